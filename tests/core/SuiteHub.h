// SuiteHub: the catalogue hub filled once for a whole test suite, with the
// log's printing off meanwhile (the refusing rules write a line per row they
// are asked about; captures still see every line).
#pragma once

#include "engine/Log.h"
#include "tables/GameConfig.h"

class SuiteHub {
public:
    static GameConfig* Fill() {
        printing_ = wf::Log::IsEnabled();
        wf::Log::SetEnabled(false);
        hub_ = new GameConfig();
        GameConfig::Instance = hub_;
        hub_->Init();
        return hub_;
    }
    static void Release() {
        GameConfig::Instance = nullptr;
        delete hub_;
        hub_ = nullptr;
        wf::Log::SetEnabled(printing_);
    }

private:
    static inline GameConfig* hub_ = nullptr;
    static inline bool printing_ = true;
};

// SuiteHub: the catalogue hub filled once for a whole test suite, with the
// log's printing off meanwhile (the refusing rules write a line per row they
// are asked about; captures still see every line).
#pragma once

#include <memory>

#include "TestContext.h"
#include "tables/GameConfig.h"

class SuiteHub {
public:
    static GameConfig* Fill() {
        context_ = std::make_unique<wf::test::TestContext>();
        context_->Quiet();
        return &context_->NewHub();
    }
    static void Release() { context_.reset(); }

private:
    static inline std::unique_ptr<wf::test::TestContext> context_;
};

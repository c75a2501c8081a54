// TipsView: the dialog and toast layer. For now a toast is written to the log
// only; the layer comes with the main panels.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tables/texts/TextType.h"

class TipsView : public wf::Component {
public:
    // A short message under the title `titleType`, shown for `time` seconds.
    void ShowInformation(TextType titleType, const std::string& text, float time) {
        wf::Log::Info("ShowInformation:" + NameOf(titleType) + "," + text + "," + std::to_string(time));
    }
    // Hides every open dialog (toasts stay).
    void Close() { wf::Log::Info("TipsView.Close"); }
};

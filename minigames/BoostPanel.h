// BoostPanel: what the five boost panels share beyond HostedPanel: a redraw
// once per game second while shown (UpdataTimer against the tick counter),
// child lookups below the panel's body, and a redraw callback that the boost
// calls after a start, which does nothing once the panel is gone.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "minigames/HostedPanel.h"
#include "core/state/TextType.h"

class BoostPanel : public HostedPanel {
public:
    // The tick number of the next once-a-second redraw.
    float UpdataTimer = 0;

protected:
    void Update() override;
    // The once-a-second redraw.
    virtual void Refresh() {}

    wf::GameObject* At(const std::string& path);
    void SetShown(const std::string& path, bool shown);
    void SetText(const std::string& path, const std::string& text);
    static std::string Text(TextType type);
    // Calls `redraw` on this panel while it exists.
    template <class Panel>
    CallbackFun Redraw(void (Panel::*redraw)()) {
        wf::Handle<wf::Component> self = GetHandle();
        return [self, redraw] {
            if (wf::Component* panel = self.Get()) (static_cast<Panel*>(panel)->*redraw)();
        };
    }
};

// HostedPanel: the part every panel of the mini-game host shares. When it wakes
// it writes its headline "Popup/Headline/Text" below its body (the panel, or
// the child named by `body`): the name of catalogue row
// `gameID`, else the text `headline`, else the template's own words, and binds
// its close button "Popup/Close Button" to Close, which closes the host. The
// panels of the single games derive from it; a template that names HostedPanel
// itself is the titled, still empty frame of a panel yet to be filled.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"

class HostedPanel : public wf::Component {
public:
    // The mini-game catalogue row whose name heads the panel; 0 for none.
    int gameID = 0;
    // The TextType name of the headline, for panels without a catalogue row.
    std::string headline;
    // The child that holds the panel's parts ("" for the panel itself).
    std::string body;

    static void Fields(wf::FieldList<HostedPanel>& f) { AddHostedPanelFields(f); }
    // The fields above, for the panels derived from it.
    template <class C>
    static void AddHostedPanelFields(wf::FieldList<C>& f) {
        f.template Add<int>("gameID", &C::gameID);
        f.template Add<std::string>("headline", &C::headline);
        f.template Add<std::string>("body", &C::body);
    }

    // Closes the host, and this panel with it.
    void Close();
    // The object the panel's child paths start from.
    wf::GameObject& Body();

protected:
    void Awake() override;
};

// GameAgreementView: the reader of the user agreement (flag 1) and the privacy
// policy (any other flag), over the description screen. Each text sits in its
// own scroll view ("ScrollViewConversation1", "ScrollViewConversation2": a
// ScrollList of one row whose child "Text" holds the whole text); the
// headline "Popup/Headline/Text" is always in Simplified Chinese.
#pragma once

#include "engine/GameObject.h"

class GameAgreementView : public wf::Component {
public:

    void Show(int flag);
    void Close();

protected:
    void Awake() override;

private:
    void Wired();
    bool m_Wired = false;
};

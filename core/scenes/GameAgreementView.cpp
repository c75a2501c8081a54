/*
 * Both texts are laid out once, by Wired; after that Show and Close merely switch objects on and
 * off. Awake and Show each call Wired, and m_Wired makes whichever comes second return at once.
 * Close keeps the filled scroll views, so reopening costs a headline and two active flags.
 */
#include "core/scenes/GameAgreementView.h"

#include <algorithm>

#include "core/view/SceneButtons.h"
#include "engine/Handle.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace {

// One row holding the whole text, as tall as the text needs.
void FillScrollView(wf::GameObject* root, const char* path, const std::string& body) {
    wf::GameObject* view = root->Find(path);
    wf::ScrollList* list = view ? view->GetComponent<wf::ScrollList>() : nullptr;
    if (!list) return;
    wf::GameObject* prototype = list->rowTemplate.Get();
    wf::GameObject* text = prototype ? prototype->Find("Text") : nullptr;
    wf::Text* measure = text ? text->GetComponent<wf::Text>() : nullptr;
    // The row template is measured with the real text, so a preferred height of 300 gives a row of
    // 324. The floor of 1 keeps the row height positive.
    if (measure) {
        measure->SetText(body);
        list->rowHeight = std::max(measure->PreferredSize().y + 24.0f, 1.0f);
    }
    // The binder holds its own copy of the text, so it does not depend on the caller's string
    // staying alive.
    list->SetRowBinder([body](wf::GameObject& row, int) { SceneButtons::SetText(&row, "Text", body); });
    list->SetTotalCount(1);
    list->SetScrollOffset(0);
}

}  // namespace

void GameAgreementView::Awake() { Wired(); }

// Wakes only once shown; Show may come first, so both wire once.
void GameAgreementView::Wired() {
    if (m_Wired) return;
    m_Wired = true;
    wf::GameObject* self = &Owner();
    SceneButtons::Wire(self, "ButtonPlay", SceneButtons::Bound(this, &GameAgreementView::Close), AudioClipType::ButtonClick);
    SceneButtons::SetText(self, "ButtonPlay/Text", SceneButtons::Catalogue(ScreenText::AgreementClose));
    FillScrollView(self, "ScrollViewConversation1", SceneButtons::Catalogue(ScreenText::AgreementBody));
    FillScrollView(self, "ScrollViewConversation2", SceneButtons::Catalogue(ScreenText::PrivacyBody));
}

void GameAgreementView::Show(int flag) {
    wf::GameObject* self = &Owner();
    self->SetActive(true);
    Wired();
    SceneButtons::SetText(self, "Popup/Headline/Text", flag == 1 ? "用户协议" : "隐私政策");
    // The two conditions are opposites, so one text shows and the other hides for whatever flag
    // comes in.
    SceneButtons::SetActive(self, "ScrollViewConversation1", flag == 1);
    SceneButtons::SetActive(self, "ScrollViewConversation2", flag != 1);
}

void GameAgreementView::Close() { Owner().SetActive(false); }

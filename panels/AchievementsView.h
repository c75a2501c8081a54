// AchievementsView: the achievement panel, a system panel. One AchievementItem
// row per achievement group shows the group's first unclaimed achievement and
// claims its reward once reached. The panel shows the achievement level (one
// per 25 achievements reached) and how many are reached of all, keeps the red
// dot of the achievement button, and opens the full achievement list.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text" (the level), "Num",
// "Button" (opens the full list) and the list "Vertical Scroll View", whose row
// template holds an AchievementItem.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "panels/SystemView.h"

namespace wf {
class ScrollList;
}

class AchievementsView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<AchievementsView>& f);

    wf::Handle<wf::GameObject> m_Title, m_Num;
    wf::Handle<wf::ScrollList> m_ScrollView;

    // SetNum, then the red dot: on while any achievement is reached and unclaimed.
    void CheckRedDot();
    void SetNum();
    void ButtonShow();

protected:
    void Awake() override;
    // The dot once the bottom bar has registered its buttons (in its own wake).
    void Start() override;
    void Refresh() override { SetNum(); }
};

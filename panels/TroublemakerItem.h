// TroublemakerItem: one row of the troublemaker list: the picture, its frame
// and stars of the grade its kill count has reached, the grade's gold bonus,
// and the kills against the grade's upper bound. A bound row redraws once a
// game second; a count past the last grade shows the last grade (logged).
#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace wf {
class Image;
class Text;
}  // namespace wf

class TroublemakerItem : public wf::Component {
public:
    static void Fields(wf::FieldList<TroublemakerItem>& f);

    // The troublemaker shown; -1 while unbound.
    int dataIndex = -1;
    wf::Ref<wf::Image> m_Avatar;
    wf::Ref<wf::Image> m_Border;
    wf::Ref<wf::GameObject> m_Stars;
    wf::Ref<wf::GameObject> m_Bar;
    wf::Ref<wf::Text> m_TextAction;
    wf::Ref<wf::Text> m_TextNum;
    float UpdataTimer = 0;

    // Binds an index below the number of troublemakers and redraws; others are ignored.
    void onUpdateItem(int index);
    void updateItem();

protected:
    void Update() override;
};

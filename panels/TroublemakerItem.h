// TroublemakerItem: one row of the troublemaker list: the picture, its frame
// and stars of the grade its kill count has reached, the grade's gold bonus,
// and the kills against the grade's upper bound. A bound row redraws once a
// game second; a count past the last grade shows the last grade (logged).
#pragma once

#include "engine/Fields.h"
#include "panels/ListRow.h"

namespace wf {
class Image;
class Text;
}  // namespace wf

class TroublemakerItem : public ListRow {
public:
    static void Fields(wf::FieldList<TroublemakerItem>& f);

    wf::Ref<wf::Image> m_Avatar;
    wf::Ref<wf::Image> m_Border;
    wf::Ref<wf::GameObject> m_Stars;
    wf::Ref<wf::GameObject> m_Bar;
    wf::Ref<wf::Text> m_TextAction;
    wf::Ref<wf::Text> m_TextNum;

    void updateItem() override;

protected:
    // The troublemakers (64).
    int SourceCount() const override;
    bool LiveNumbers() const override { return true; }
};

// ListRow: the base of the rows of the recycling scroll lists. The list tells a
// row its data index (onUpdateItem); the row binds only an index below its
// source's count, keeps it in dataIndex (-1 while unbound) and redraws. Rows
// with live numbers also redraw once per game second: each frame a bound row
// compares UpdataTimer with the controller's second counter.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "core/state/TextType.h"

namespace wf {
class ScrollList;
}

class ListRow : public wf::Component {
public:
    int dataIndex = -1;
    float UpdataTimer = 0;

    void onUpdateItem(int index);
    // Fills the row from the entry at dataIndex; nothing while unbound.
    virtual void updateItem() = 0;

    // Makes `list` hand each row it shows to its ListRow.
    static void BindRows(wf::ScrollList* list);

protected:
    // How many entries the row's source holds now.
    virtual int SourceCount() const = 0;
    // True for rows that redraw once per game second.
    virtual bool LiveNumbers() const { return false; }
    void Update() override;
};

// ShopRow: a row with live numbers and an action button ("ButtonTr"), wired
// to onClick with the click sound while the row is active.
class ShopRow : public ListRow {
public:
    wf::Handle<wf::GameObject> m_ButtonTr;

    virtual void onClick() = 0;

protected:
    bool LiveNumbers() const override { return true; }
    // The button's label from the text catalogue; Empty leaves it.
    virtual TextType ButtonLabel() const { return TextType::Empty; }
    void OnEnable() override;
    void OnDisable() override;
};

// ListRow: the base of the rows of the recycling scroll lists. The list tells a
// row its data index (onUpdateItem); the row binds only an index below its
// source's count, keeps it in dataIndex (-1 while unbound) and redraws. Rows
// with live numbers also redraw once per game second: each frame a bound row
// compares UpdataTimer with the controller's second counter.
#pragma once

#include "engine/GameObject.h"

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

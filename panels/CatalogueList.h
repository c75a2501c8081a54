// CatalogueList: the two full-screen lists of whole catalogues inside the
// full-screen frame: ShowBuffsView (every recipe, BuffItem rows) and
// ShowAchieviementsView (every achievement, AchItem rows). What the player owns
// is drawn opaque, the rest translucent. Each time a list becomes visible its
// count is set to the catalogue's row count; its close button closes the frame.
//
// Template (m_Prefab): "Popup" with "Headline/Text", "Close Button" and the
// list "Vertical Scroll View", whose row template holds the list's row type.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "panels/ListRow.h"
#include "core/state/TextType.h"

namespace wf {
class ScrollList;
}

class CatalogueList : public wf::Component {
public:
    std::string m_Prefab;
    wf::Handle<wf::ScrollList> scrollView;

    // Sets the list count to the catalogue's row count.
    void Show();
    // Closes the full-screen frame.
    void Close();

protected:
    void Awake() override;
    void OnEnable() override { Show(); }
    virtual int RowCount() const = 0;
    virtual TextType Title() const = 0;
};

class ShowBuffsView : public CatalogueList {
public:
    static void Fields(wf::FieldList<ShowBuffsView>& f) { f.template Add<std::string>("m_Prefab", &ShowBuffsView::m_Prefab); }

protected:
    int RowCount() const override;
    TextType Title() const override { return TextType::ButtonBuffs; }
};

class ShowAchieviementsView : public CatalogueList {
public:
    static void Fields(wf::FieldList<ShowAchieviementsView>& f) { f.template Add<std::string>("m_Prefab", &ShowAchieviementsView::m_Prefab); }

protected:
    int RowCount() const override;
    TextType Title() const override { return TextType::ButtonAchievements; }
};

// A row of a catalogue list: "Icon", "Name" and "Desc" of the catalogue row at
// dataIndex, the icon opaque when the player owns it (bought, claimed). A row
// without a save record logs "null:" + id and leaves its icon untinted.
class CatalogueItem : public ListRow {
public:
    wf::Handle<wf::GameObject> Icon, Name, Desc;

    void updateItem() override;

protected:
    struct Entry {
        int id = 0;
        std::string icon, name, desc;
        // Whether the player has a record of it, and owns it.
        bool recorded = false, owned = false;
    };
    virtual bool Read(int index, Entry& entry) const = 0;
    void Awake() override;
    void OnEnable() override;
};

class BuffItem : public CatalogueItem {
protected:
    int SourceCount() const override;
    bool Read(int index, Entry& entry) const override;
};

class AchItem : public CatalogueItem {
protected:
    int SourceCount() const override;
    bool Read(int index, Entry& entry) const override;
};

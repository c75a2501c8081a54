// ShopsFixture: the frame (FrameFixture) with the building shop, the recipe
// shop and the achievement panel on their own templates, and short ways to
// reach the rows a list shows and to click a widget of one, as a player would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "panels/BuildingsView.h"

class ShopsFixture : public FrameFixture {
protected:
    std::string FramePanels() const override {
        return Panel("BuildingsView") + "," + Panel("BuffsView") + "," + Panel("AchievementsView") + "," +
               FrameFixture::FramePanels();
    }
    static std::string View(const std::string& panel, const std::string& path = "") {
        return "Canvas/UIControl/" + panel + "/View" + (path.empty() ? "" : "/" + path);
    }

    wf::ScrollList* List(const std::string& panel) {
        wf::GameObject* list = Find(View(panel, "Vertical Scroll View"));
        return list ? list->GetComponent<wf::ScrollList>() : nullptr;
    }
    // The row the panel's list shows for data index `index`, or nullptr.
    wf::GameObject* Row(const std::string& panel, int index) {
        wf::ScrollList* list = List(panel);
        if (!list) return nullptr;
        for (const auto& [i, row] : list->ShownRows()) {
            if (i == index) return row;
        }
        return nullptr;
    }
    std::string RowText(wf::GameObject* row, const std::string& path) {
        wf::GameObject* object = row ? row->Find(path) : nullptr;
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    bool Interactable(wf::GameObject* row, const std::string& path) {
        wf::GameObject* object = row ? row->Find(path) : nullptr;
        wf::Button* button = object ? object->GetComponent<wf::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // A press and release on the widget at `path` under `row`; false when
    // something else is under the pointer there.
    bool ClickIn(wf::GameObject* row, const std::string& path) {
        wf::GameObject* object = row ? row->Find(path) : nullptr;
        if (!object || !object->ActiveInHierarchy()) return false;
        if (wf::AudioSource* source = ClickSource()) source->SetClip(nullptr);
        const wf::Vec2 at = wf::EventSystem::CentreOf(*object);
        wf::GameObject* hit = events_->Raycast(at);
        bool inside = false;
        for (wf::GameObject* o = hit; o; o = o->Parent()) inside = inside || o == object;
        if (!inside) return false;
        events_->PointerDown(at);
        events_->PointerUp(at);
        return true;
    }
    // The panel `name` made anew from its template (as a new load of the main
    // scene makes it), so that it wakes on the player state as it is now.
    void RebuildPanel(const std::string& name, ViewType type) {
        wf::Engine& engine = runner_->GetEngine();
        if (wf::GameObject* old = Find("Canvas/UIControl/" + name)) engine.DestroyImmediate(old);
        auto source = wf::Template::Parse(Panel(name), name);
        ASSERT_TRUE(source);
        wf::GameObject* panel = engine.Instantiate(source, Find("Canvas/UIControl"));
        panel->SetSiblingIndex(0);  // under the bars and the dialog layer
        UIControl::Instance->Init(type, name);
        Step();
    }
    void Own(int inheritID) { player_->InheritDatas.Insert(inheritID, InheritData{InfoState::B}); }
    // Lets the rows take their once-a-second redraw.
    void NextSecond() { Seconds(1); }
};

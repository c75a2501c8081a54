// The rows of the demo scene's list, filled the same in every demo picture.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace wf::test {

// Row content depends on the index alone, so it comes out the same however often a row is bound.
// Index 7 shows icon 7 % 5 = 2 (Gummy Bear), "Candy row 8 of 1000", 200 gold and ×1. The row
// template must have Icon, Name and Info children.
inline void BindDemoRows(ScrollList& list) {
    list.SetRowBinder([](GameObject& row, int index) {
        static const char* kIcons[] = {"Art/Buildings/Candy Shop", "Art/Buildings/Witch Hut", "Art/Recipes/Gummy Bear",
                                       "Art/Recipes/Lollipop", "Art/Character/Helper 2"};
        row.Find("Icon")->GetComponent<Image>()->SetSprite(kIcons[index % 5]);
        row.Find("Name")->GetComponent<Text>()->SetText("Candy row " + std::to_string(index + 1) + " of 1000");
        row.Find("Info")->GetComponent<Text>()->SetText("<color=#FFD45C><b>" + std::to_string((index + 1) * 25) +
                                                        "</b></color> gold · 糖果 ×" + std::to_string(index % 7 + 1));
    });
}

}  // namespace wf::test

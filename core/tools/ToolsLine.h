// ToolsLine: straight UI lines between two rectangles (the links of the
// rebirth tree): a copy of a line template, 25 units wide, as long as the
// distance between the two, turned to join them and drawn behind them.
#pragma once

#include <string>

#include "engine/Math.h"

namespace wf {
class GameObject;
}

class ToolsLine {
public:
    // A line between obj1 and obj2 (children of one parent) under parentObj,
    // named obj1's name + "_" + obj2's name; nullptr (logged) when a part is missing.
    static wf::GameObject* CreateLine(wf::GameObject* obj1, wf::GameObject* obj2, const wf::GameObject* lineObj,
                                      wf::GameObject* parentObj);
    // A line named name under obj between its children named id and id2.
    static wf::GameObject* CreateLine(wf::GameObject* obj, const wf::GameObject* lineObj, int id, int id2,
                                      const std::string& name);
    // The midpoint, found on the line through the two points.
    static wf::Vec2 GetBetweenPoint(wf::Vec2 start, wf::Vec2 end);
    // The signed angle in degrees from end - start to straight down; positive to the left.
    static float GetAngle(wf::Vec2 start, wf::Vec2 end);
};

/*
 * Builds a line by copying a template, naming and activating the copy, then letting Lay fit it
 * between two points. Lay takes the centre from GetBetweenPoint, the turn from GetAngle and the
 * length from the distance. Both CreateLine forms check their parts before copying, so a failure
 * leaves no stray object. The copy must be under its final parent before Lay runs, because the
 * local position and the sibling order belong to that parent.
 */
#include "core/tools/ToolsLine.h"

#include <algorithm>
#include <cmath>

#include "core/tools/CTUtils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

wf::Vec2 PositionOf(const wf::GameObject& object) {
    wf::Vec3 p = object.LocalPosition();
    return {p.x, p.y};
}

// Places, turns and sizes a fresh line between s and e and puts it behind its siblings.
void Lay(wf::GameObject& line, wf::Vec2 s, wf::Vec2 e) {
    wf::Vec2 at = ToolsLine::GetBetweenPoint(s, e);
    CTUtils::SetLocalPosition(line, {at.x, at.y, 0});
    wf::RectTransform& t = line.Transform();
    // The sign is turned round: from (0, 0) to (-10, -10) GetAngle gives 45 and the rotation
    // becomes -45.
    t.rotation = -ToolsLine::GetAngle(s, e);
    t.localScale = {1, 1, 1};
    wf::Vec2 d = e - s;
    // The length lies along y, so (0, 0) to (30, 40) gives 50. Points that coincide still get a
    // length of 1.
    t.sizeDelta = {25, std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.0f)};
    line.SetAsFirstSibling();
}

}  // namespace

wf::GameObject* ToolsLine::CreateLine(wf::GameObject* obj1, wf::GameObject* obj2, const wf::GameObject* lineObj,
                                      wf::GameObject* parentObj) {
    wf::Engine* engine = parentObj ? parentObj->GetEngine() : nullptr;
    if (!obj1 || !obj2 || !lineObj || !engine) {
        wf::Log::Error("CreateLine: a rectangle, the line or its parent is missing");
        return nullptr;
    }
    wf::GameObject* line = engine->Instantiate(*lineObj, parentObj);
    line->SetName(obj1->Name() + "_" + obj2->Name());
    line->SetActive(true);
    Lay(*line, PositionOf(*obj1), PositionOf(*obj2));
    return line;
}

wf::GameObject* ToolsLine::CreateLine(wf::GameObject* obj, const wf::GameObject* lineObj, int id, int id2,
                                      const std::string& name) {
    wf::GameObject* a = obj ? obj->Find(wf::ObjectPath(std::to_string(id))) : nullptr;
    wf::GameObject* b = obj ? obj->Find(wf::ObjectPath(std::to_string(id2))) : nullptr;
    wf::Engine* engine = obj ? obj->GetEngine() : nullptr;
    if (!a || !b || !lineObj || !engine) {
        wf::Log::Error("CreateLine:" + std::to_string(id) + "_" + std::to_string(id2));
        return nullptr;
    }
    wf::GameObject* line = engine->Instantiate(*lineObj);
    line->SetName(name);
    line->SetActive(true);
    line->SetParent(obj);
    Lay(*line, PositionOf(*a), PositionOf(*b));
    return line;
}

wf::Vec2 ToolsLine::GetBetweenPoint(wf::Vec2 start, wf::Vec2 end) {
    const float y = start.y + (end.y - start.y) * 0.5f;
    if (start.x == end.x) return {start.x, y};
    // A level line has slope 0, which cannot be solved for x, so its ends are tilted by 0.1 in
    // opposite directions. The middle stays put: (0, 5) to (10, 5) gives slope 0.02 and x = (5 -
    // 4.9) / 0.02 = 5.
    if (start.y == end.y) {
        start.y -= 0.1f;
        end.y += 0.1f;
    }
    const float m = (end.y - start.y) / (end.x - start.x);
    const float x = m == 0 ? 0 : (y - (start.y - start.x * m)) / m;
    return {x, y};
}

float ToolsLine::GetAngle(wf::Vec2 start, wf::Vec2 end) {
    const wf::Vec2 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
    const float cosine = std::clamp(-d.y / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // acos only yields 0 to 180, so the side comes from d.x. Straight down gives 0 and straight up
    // gives +180.
    return d.x <= 0 ? angle : -angle;
}

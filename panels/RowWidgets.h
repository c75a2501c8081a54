// RowWidgets: the small writes the list rows share: a child by path, a text,
// a picture by resource path, the tint of a picture.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace wf {
class GameObject;
}

wf::Handle<wf::GameObject> RowChild(wf::GameObject& row, const std::string& path);
void SetRowText(const wf::Handle<wf::GameObject>& widget, const std::string& text);
void SetRowSprite(const wf::Handle<wf::GameObject>& widget, const std::string& path);
void SetRowTint(const wf::Handle<wf::GameObject>& widget, wf::Color color);

/*
 * Finds a list row's widgets once as handles and writes to them later. RowChild logs a missing
 * path, while the setters quietly skip a dead handle or an object without the needed component, so
 * a misspelt path shows up in the log when the row is built, not at each write.
 */
#include "panels/RowWidgets.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

wf::Handle<wf::GameObject> RowChild(wf::GameObject& row, const std::string& path) {
    wf::GameObject* child = row.Find(wf::ObjectPath(path));
    if (!child) wf::Log::Error(row.Name() + ": no " + path);
    return child ? child->GetHandle() : wf::Handle<wf::GameObject>();
}

void SetRowText(const wf::Handle<wf::GameObject>& widget, const std::string& text) {
    wf::GameObject* object = widget.Get();
    if (wf::Text* label = object ? object->GetComponent<wf::Text>() : nullptr) label->SetText(text);
}

void SetRowSprite(const wf::Handle<wf::GameObject>& widget, const std::string& path) {
    wf::GameObject* object = widget.Get();
    if (wf::Image* image = object ? object->GetComponent<wf::Image>() : nullptr) image->SetSprite(path);
}

void SetRowTint(const wf::Handle<wf::GameObject>& widget, wf::Color color) {
    wf::GameObject* object = widget.Get();
    if (wf::Image* image = object ? object->GetComponent<wf::Image>() : nullptr) image->color = color;
}

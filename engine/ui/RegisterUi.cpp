/*
 * Fills the ComponentRegistry in one function, pairing each presentation component type with the
 * string that names it, after the sprite loaders are registered.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace wf {

void RegisterUi() {
    RegisterSpriteLoaders();
    // The strings are independent of the C++ class names: renaming a class leaves templates
    // working, while changing a string breaks the ones that use the old name. A component added to
    // this set needs its own include and its own line here.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollList>("ScrollList");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace wf

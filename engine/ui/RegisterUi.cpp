#include "engine/ui/RegisterUi.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace wf {

void RegisterUi() {
    RegisterSpriteLoaders();
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
}

}  // namespace wf

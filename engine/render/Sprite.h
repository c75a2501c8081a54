// Sprite: a picture to draw: a texture, the part of it in pixels (from the
// top-left) and the resource key it was loaded by. Sprites come from
// Resources::Load<Sprite>("Art/Icons/Gold") (see SpriteLoaders.h); a key with no
// file behind it is drawn as a placeholder card (see Placeholder.h).
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace wf {

struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect source;  // empty: the whole texture
    std::string key;

    Vec2 PixelSize() const {
        if (source.width > 0 && source.height > 0) return {source.width, source.height};
        return texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} : Vec2{};
    }
};

}  // namespace wf

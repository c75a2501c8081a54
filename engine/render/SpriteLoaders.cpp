/*
 * Registers one loader per asset type for the same two extensions. Both read the file through
 * Texture::Load, so a sprite gets a texture object of its own rather than one taken from
 * Resources.
 */
#include "engine/render/SpriteLoaders.h"

#include <SDL_image.h>

#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace wf {

void RegisterSpriteLoaders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::vector<std::string> extensions = {".png", ".jpg"};
    Resources::RegisterLoader<Texture>(extensions, [](const std::string& file) { return Texture::Load(file); });
    Resources::RegisterLoader<Sprite>(extensions, [](const std::string& file) -> std::shared_ptr<Sprite> {
        std::shared_ptr<Texture> texture = Texture::Load(file);
        // A failed read gives no sprite at all, so none leaves here without a texture.
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::move(texture);
        sprite->key = file;
        return sprite;
    });
}

}  // namespace wf

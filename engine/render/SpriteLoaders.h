// SpriteLoaders: teaches Resources to load textures and sprites from PNG and JPG
// files (SDL_image): Resources::Load<Texture>("Art/Back") and
// Resources::Load<Sprite>("Art/Icons/Gold"), the sprite covering the whole
// picture. Call once at start-up (RegisterUi does).
#pragma once

namespace wf {

void RegisterSpriteLoaders();

}  // namespace wf

// Texture: an RGBA image held in memory (an SDL surface, 32-bit RGBA). Renderers
// upload it on first use and again whenever its version changes (a glyph atlas
// grows, a text is re-rendered); each texture has a process-unique id so that a
// renderer's upload cache never confuses two textures. Loaded from PNG/JPG by the
// sprite loaders, or made in code (placeholders, glyph pages).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace wf {

class Texture {
public:
    // A blank (transparent) texture; nullptr when SDL cannot make the surface.
    static std::shared_ptr<Texture> Create(int width, int height);
    // Takes ownership of `surface` (converted to RGBA32 when it is in another format).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // PNG or JPG through SDL_image; nullptr (and a warning) when the file is unusable.
    static std::shared_ptr<Texture> Load(const std::string& file);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    SDL_Surface* Surface() const { return surface_; }
    uint64_t Id() const { return id_; }
    uint32_t Version() const { return version_; }
    // Call after changing the pixels so renderers upload them again.
    void MarkChanged() { ++version_; }
    // Linear filtering (default) or nearest.
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }

    // The pixel at (x, y) from the top-left; transparent black outside.
    Color PixelAt(int x, int y) const;

    // Called with a texture id when a texture dies, so renderers drop its upload.
    using ForgetHook = void (*)(uint64_t id);
    static void SetForgetHook(ForgetHook hook);

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* surface_;
    uint64_t id_;
    uint32_t version_ = 0;
    bool smooth_ = true;
};

}  // namespace wf

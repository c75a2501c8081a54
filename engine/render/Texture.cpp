/*
 * Wraps an SDL surface in a shared image object that owns and frees it. Pictures read from disk
 * pass through FromSurface, which brings them to the RGBA32 layout that PixelAt relies on; blank
 * ones are created in it. Each new texture draws its id from one shared counter, and its
 * destructor reports that id to the forget hook.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>

#include "engine/Log.h"

namespace wf {

namespace {
std::atomic<uint64_t> nextId{1};
Texture::ForgetHook forgetHook = nullptr;
}  // namespace

Texture::Texture(SDL_Surface* surface) : surface_(surface), id_(nextId++) {}

Texture::~Texture() {
    if (forgetHook) forgetHook(id_);
    SDL_FreeSurface(surface_);
}

void Texture::SetForgetHook(ForgetHook hook) { forgetHook = hook; }

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Texture: cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(s, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The input is freed whether or not the conversion worked, so the caller must not touch it
        // after this call.
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error(std::string("Texture: cannot convert a surface: ") + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        Log::Warning("Texture: cannot read " + file + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(s);
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows lie pitch bytes apart, which may be more than 4 * width because of padding.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace wf

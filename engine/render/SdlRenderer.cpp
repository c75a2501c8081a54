/*
 * Turns canvas-space triangles, rounded boxes and clips into SDL drawing on a window's renderer or
 * an owned surface. BeginFrame measures the output and sets the viewport and scale that the
 * coordinate conversions use, so it comes before any drawing. Axis-aligned quads become pixel
 * rectangles, which can be written straight into the owned surface while no soft clip is open;
 * other shapes go through SDL. The clip stack decides both the clip rectangle and the render
 * target: a soft clip redirects drawing to a pooled layer, which PopClip fades and blends onto the
 * target below.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>

#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/RectMath.h"
#include "engine/render/SurfaceFill.h"
#include "engine/render/Texture.h"

namespace wf {

namespace {
// The list is built on first use, so a renderer can register during static initialisation too. It
// does not own the renderers: the constructor adds each one and the destructor takes it out.
std::vector<SdlRenderer*>& LiveRenderers() {
    static std::vector<SdlRenderer*> live;
    return live;
}

// Clamping first keeps the cast within 0 to 255, and the added 0.5 rounds to nearest instead of
// cutting off: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// The smaller of the two ratios is used so that the whole canvas fits. For the 720 x 1280 canvas
// in a 1080 x 2400 output the ratios are 1.5 and 1.875, so the canvas becomes 1080 x 1920 at y =
// (2400 - 1920) / 2 = 240.
SDL_Rect SdlRenderer::FitCanvas(int width, int height) {
    float scale = std::min(static_cast<float>(width) / kCanvasWidth, static_cast<float>(height) / kCanvasHeight);
    int cw = static_cast<int>(kCanvasWidth * scale + 0.5f);
    int ch = static_cast<int>(kCanvasHeight * scale + 0.5f);
    return {(width - cw) / 2, (height - ch) / 2, cw, ch};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

// Passing a surface is what makes this object the owner of both the surface and the renderer; with
// a null surface the destructor leaves the renderer to the caller.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    owned_ = surface != nullptr;
    fillsDirectly_ = owned_ && surfacefill::Supports(surface);
    // There is one hook for all renderers, so the first one alive installs it and the last one to
    // go clears it.
    if (LiveRenderers().empty()) Texture::SetForgetHook(&SdlRenderer::ForgetEverywhere);
    LiveRenderers().push_back(this);
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("SdlRenderer: no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    // The software renderer draws into the surface without taking ownership of it, so the surface
    // has to be freed separately, here on failure and otherwise in the destructor.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("SdlRenderer: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor that takes ownership is private, which rules out std::make_unique.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
    auto& live = LiveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (live.empty()) Texture::SetForgetHook(nullptr);
    // SDL textures belong to the renderer that made them, so they are destroyed before it. The
    // renderer in turn goes before the surface it draws into.
    for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
    for (SDL_Texture* layer : freeLayers_) SDL_DestroyTexture(layer);
    for (auto& [radius, disc] : cornerDiscs_) disc.Free();
    // A clip still open holds a layer that is not in the free pool, so the loop over freeLayers_
    // does not reach it.
    for (const Clip& clip : clips_) {
        if (clip.layer) SDL_DestroyTexture(clip.layer);
    }
    if (owned_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

// Each renderer has uploads of its own for the same texture id, so one forgotten texture has to be
// dropped from every live renderer.
void SdlRenderer::ForgetEverywhere(uint64_t id) {
    for (SdlRenderer* r : LiveRenderers()) r->Forget(id);
}

void SdlRenderer::Forget(uint64_t id) {
    auto it = uploads_.find(id);
    // A texture that was not drawn by this renderer has no upload here, which is a normal case.
    if (it == uploads_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
}

void SdlRenderer::BeginFrame(Color background) {
    // Layers left by an unbalanced frame go back to the pool; the target is the output again.
    while (!clips_.empty()) PopClip();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Pooled layers have the size of the output they were made for. After a resize they no longer
    // match, so they are dropped and TakeLayer makes new ones when needed.
    if (w != outputW_ || h != outputH_) {
        for (SDL_Texture* layer : freeLayers_) SDL_DestroyTexture(layer);
        freeLayers_.clear();
        outputW_ = w;
        outputH_ = h;
    }
    viewport_ = FitCanvas(w, h);
    // The scale comes from the rounded viewport width, not from the exact ratio, so the canvas's
    // right edge lands on the viewport's right edge.
    scale_ = static_cast<float>(viewport_.w) / kCanvasWidth;
    // The background fill below obeys the clip rectangle, so one left from earlier would cut it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Open soft clips are composited first, otherwise their content would stay in the layers and miss
// the frame. An offscreen renderer has no window to present to; the flush makes queued drawing
// reach surface_.
void SdlRenderer::EndFrame() {
    while (!clips_.empty()) PopClip();
    if (owned_) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

SDL_Rect SdlRenderer::CanvasViewport() const { return viewport_; }

// Canvas y goes up and pixel y goes down, so y is flipped. With scale 1.5 and a viewport at (0,
// 240), canvas point (0, 1280) becomes (0, 240) and (720, 0) becomes (1080, 2160).
Vec2 SdlRenderer::CanvasToPixels(Vec2 c) const {
    return {static_cast<float>(viewport_.x) + c.x * scale_, static_cast<float>(viewport_.y) + (kCanvasHeight - c.y) * scale_};
}

Vec2 SdlRenderer::PixelsToCanvas(Vec2 p) const {
    if (scale_ <= 0) return {};
    return {(p.x - static_cast<float>(viewport_.x)) / scale_, kCanvasHeight - (p.y - static_cast<float>(viewport_.y)) / scale_};
}

// Rounds the edges, not the size, so two rectangles that share an edge on the canvas share it in
// pixels, with no gap or overlap. At scale 1.5 and viewport x 0, the spans 0 to 1 and 1 to 2
// become pixels 0 to 2 and 2 to 3.
SDL_Rect SdlRenderer::ToPixels(const Rect& r) const {
    Vec2 topLeft = CanvasToPixels({r.x, r.y + r.height});
    Vec2 bottomRight = CanvasToPixels({r.x + r.width, r.y});
    int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    int x1 = static_cast<int>(std::lround(bottomRight.x)), y1 = static_cast<int>(std::lround(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Texture* SdlRenderer::Prepare(const Texture& texture) {
    // For a new id this inserts an empty entry, which the failure path below erases again so that
    // UploadCount counts real textures.
    Upload& up = uploads_[texture.Id()];
    if (up.texture && up.version == texture.Version()) return up.texture;
    SDL_Surface* s = texture.Surface();
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        // An SDL texture keeps the size it was created with. A new version of the same size reuses
        // it and just rewrites its pixels.
        if (w != s->w || h != s->h) {
            SDL_DestroyTexture(up.texture);
            up.texture = nullptr;
        }
    }
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (!up.texture) {
            Log::Error(std::string("SdlRenderer: cannot upload a texture: ") + SDL_GetError());
            uploads_.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(up.texture, texture.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(up.texture, nullptr, s->pixels, s->pitch);
    up.version = texture.Version();
    ++uploadsMade_;
    return up.texture;
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    // Nothing can show through an empty clip. Checking before Prepare also avoids uploading a
    // texture for a hidden draw.
    if (!clips_.empty() && (clips_.back().rect.width <= 0 || clips_.back().rect.height <= 0)) return;
    SDL_Texture* sdlTexture = texture ? Prepare(*texture) : nullptr;
    // Without this a failed upload would draw the shape as a plain fill in the vertex colours.
    if (texture && !sdlTexture) return;
    // The buffer is a member so that its memory is reused between draws. DrawAsRects reads the
    // converted positions and colours from it, so it is filled before that call.
    vertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = CanvasToPixels(v.position);
        vertices_[i] = {{p.x, p.y}, {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)}, {v.uv.x, v.uv.y}};
    }
    if (DrawAsRects(sdlTexture, texture, vertices, indices)) return;
    SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Quads that stay axis-aligned with one colour (most fills, glyphs and sprites) go
// through the rectangle fill and copy paths, several times faster than triangles in
// the software renderer. The batch is drawn this way only when every quad qualifies.
bool SdlRenderer::DrawAsRects(SDL_Texture* sdlTexture, const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    // A quad is two triangles, six indices.
    if (indices.size() % 6 != 0) return false;
    rects_.clear();
    for (size_t q = 0; q < indices.size(); q += 6) {
        int a = indices[q];
        const int pattern[6] = {a, a + 1, a + 2, a, a + 2, a + 3};
        // The range check comes first, since the code below reads four vertices starting at a.
        if (a < 0 || static_cast<size_t>(a) + 3 >= vertices_.size() || !std::equal(pattern, pattern + 6, indices.begin() + static_cast<long>(q))) {
            return false;
        }
        const SDL_Vertex* v = &vertices_[static_cast<size_t>(a)];
        auto sameColour = [](const SDL_Color& x, const SDL_Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
        // The accepted corner order is lower-left, lower-right, upper-right, upper-left, with
        // pixel y growing downward. The strict comparisons also turn away quads of zero width or
        // height, and mirrored ones.
        bool aligned = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                       v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
                       v[0].position.x < v[1].position.x && v[3].position.y < v[0].position.y;
        if (!aligned || !sameColour(v[0].color, v[1].color) || !sameColour(v[0].color, v[2].color) || !sameColour(v[0].color, v[3].color)) {
            return false;
        }
        SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[3].position.x, v[1].position.y - v[3].position.y};
        SDL_Rect src{};
        if (texture) {
            const Vertex* cv = &vertices[static_cast<size_t>(a)];
            if (cv[0].uv.x != cv[3].uv.x || cv[1].uv.x != cv[2].uv.x || cv[0].uv.y != cv[1].uv.y || cv[2].uv.y != cv[3].uv.y ||
                cv[0].uv.x > cv[1].uv.x || cv[3].uv.y > cv[0].uv.y) {
                return false;  // flipped or turned within the texture
            }
            float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
            // Texture coordinates become whole texels, starting from the upper-left corner: on a
            // texture 64 wide, u from 0.25 to 0.5 gives x = 16 and a width of 16.
            src = {static_cast<int>(std::lround(cv[3].uv.x * w)), static_cast<int>(std::lround(cv[3].uv.y * h)),
                   static_cast<int>(std::lround((cv[1].uv.x - cv[3].uv.x) * w)), static_cast<int>(std::lround((cv[1].uv.y - cv[3].uv.y) * h))};
        }
        rects_.push_back({dst, src, v[0].color});
    }
    // Drawing starts once the whole batch has qualified. A false return above therefore leaves
    // nothing drawn, and the caller can send the full batch as triangles without drawing a quad
    // twice.
    for (const RectDraw& r : rects_) {
        if (sdlTexture) {
            CopyBox(sdlTexture, texture->Surface(), r.source, r.dest, r.color);
        } else {
            FillBox(r.dest, r.color);
        }
    }
    // The tint is state of the cached texture, which outlives this call, so it is put back to
    // neutral.
    if (sdlTexture) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    return true;
}

// The clip SDL draws within, in pixels (set in `storage`), or nullptr for none.
const SDL_Rect* SdlRenderer::PixelClip(SDL_Rect& storage) const {
    if (clips_.empty()) return nullptr;
    // Direct writes to the surface bypass SDL's own clip rectangle. Using the same conversion as
    // ApplyClip makes both paths cut at the same pixels.
    storage = ToPixels(clips_.back().rect);
    return &storage;
}

// A blended copy on the offscreen surface is written here as SDL would write it (see FillBox).
void SdlRenderer::CopyBox(SDL_Texture* sdlTexture, const SDL_Surface* pixels, const SDL_Rect& source, const SDL_FRect& dest, SDL_Color c) {
    SDL_Rect clip{};
    // surface_ is the output itself, so writing to it is right only while no soft clip has
    // redirected drawing to a layer. When CopyBlended returns false, the copy is done by SDL
    // below.
    if (fillsDirectly_ && pixels && !ParentLayer() && surfacefill::CopyBlended(surface_, PixelClip(clip), pixels, source, dest, c)) return;
    SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sdlTexture, c.a);
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &dest);
}

// An opaque fill needs no blending, which the software renderer does per pixel even at full alpha.
// On the offscreen surface the pixels are written here, as SDL would write them but several
// times faster; a window's renderer (or a soft clip's layer) fills through SDL.
void SdlRenderer::FillBox(const SDL_FRect& rect, SDL_Color c) {
    if (fillsDirectly_ && !ParentLayer()) {
        SDL_Rect clip{};
        surfacefill::Fill(surface_, PixelClip(clip), surfacefill::PixelRect(rect), c, c.a != 255);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    // Blending is the mode the constructor and BeginFrame leave set, so it is restored after an
    // opaque fill.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The pointers are not reset, so the owner has to drop the entry right after this call, as
// CornerDisc does by clearing the map.
void SdlRenderer::CornerPiece::Free() {
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
}

// The returned pointer refers to an entry of cornerDiscs_. Adding other radii does not move it,
// but a later miss with the cache full frees it, so callers use it at once and do not keep it.
const SdlRenderer::CornerPiece* SdlRenderer::CornerDisc(int radius) {
    auto found = cornerDiscs_.find(radius);
    if (found != cornerDiscs_.end()) return &found->second;
    // A radius that changes every frame (a box in a tween) must not pile discs up.
    if (cornerDiscs_.size() >= kMaxCornerDiscs) {
        for (auto& [r, disc] : cornerDiscs_) disc.Free();
        cornerDiscs_.clear();
    }
    const int side = 2 * radius;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("SdlRenderer: cannot make a corner piece: ") + SDL_GetError());
        return nullptr;
    }
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    // The colour stays white everywhere and the loop below changes just the alpha, so a tint gives
    // the exact box colour. Rows are addressed by pitch, which may be larger than side * 4.
    for (int y = 0; y < side; ++y) std::memset(pixels + static_cast<ptrdiff_t>(y) * surface->pitch, 255, static_cast<size_t>(side) * 4);
    // Coverage from 4 x 4 samples a pixel: smooth without a visible halo.
    constexpr int kSamples = 4;
    const float r2 = static_cast<float>(radius) * static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel and are measured
                // from the disc's centre at (radius, radius).
                const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - static_cast<float>(radius);
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - static_cast<float>(radius);
                    inside += dx * dx + dy * dy <= r2 ? 1 : 0;
                }
            }
            // Alpha is the share of the 16 samples inside, rounded. With radius 1 the upper-left
            // pixel has 13 inside, so (13 * 255 + 8) / 16 = 207. Offset 3 is the alpha byte of
            // RGBA32.
            pixels[static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(x) * 4 + 3] =
                static_cast<Uint8>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    SDL_Texture* disc = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!disc) {
        Log::Error(std::string("SdlRenderer: cannot make a corner piece: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_UpdateTexture(disc, nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(disc, SDL_ScaleModeLinear);
    return &cornerDiscs_.emplace(radius, CornerPiece{disc, surface}).first->second;
}

// Three straight fills (the middle column, the two side strips between the
// corners) and four corner pieces, none overlapping, so a translucent box
// blends once everywhere. Edges fall on whole pixels, as the triangle path puts them.
bool SdlRenderer::FillRoundedBox(const Rect& box, Vec2 radii, Color color) {
    // A true result means the box is dealt with, even if nothing is visible; false asks the caller
    // to draw it another way. No pixels have been drawn at any point that returns false.
    if (!clips_.empty() && (clips_.back().rect.width <= 0 || clips_.back().rect.height <= 0)) return true;
    const Vec2 topLeft = CanvasToPixels({box.x, box.y + box.height});
    const Vec2 bottomRight = CanvasToPixels({box.x + box.width, box.y});
    const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    const int x1 = static_cast<int>(std::lround(bottomRight.x)), y1 = static_cast<int>(std::lround(bottomRight.y));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;
    // Half the side is the limit, so opposite corners cannot overlap. A 100 x 40 pixel box with
    // radii of 30 gets rx = 30 and ry = 20.
    const int rx = std::min(static_cast<int>(std::lround(radii.x * scale_)), w / 2);
    const int ry = std::min(static_cast<int>(std::lround(radii.y * scale_)), h / 2);
    if (rx <= 0 || ry <= 0) return false;  // square corners: the caller draws a plain rectangle
    // The disc is made for the larger radius, so the smaller axis is shrunk and neither is
    // enlarged: for rx = 30 and ry = 20 a 30 x 30 quarter is drawn as 30 x 20.
    const int radius = std::max(rx, ry);
    if (radius > kMaxCornerRadius) return false;  // a disc that size is not worth keeping
    const CornerPiece* disc = CornerDisc(radius);
    if (!disc) return false;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // For a 100 x 40 box with radii of 10 the fills are 80 x 40 and twice 10 x 20, and the corners
    // four times 10 x 10: 3200 + 400 + 400 = 4000 pixels, the whole box covered once. When ry is
    // half the height the side strips are empty and skipped.
    const SDL_Rect fills[3] = {{x0 + rx, y0, w - 2 * rx, h}, {x0, y0 + ry, rx, h - 2 * ry}, {x1 - rx, y0 + ry, rx, h - 2 * ry}};
    for (const SDL_Rect& f : fills) {
        if (f.w > 0 && f.h > 0) FillBox({static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.w), static_cast<float>(f.h)}, c);
    }
    const SDL_Rect sources[4] = {{0, 0, radius, radius}, {radius, 0, radius, radius}, {0, radius, radius, radius}, {radius, radius, radius, radius}};
    // The order matches sources: upper-left, upper-right, lower-left, lower-right.
    const SDL_Rect corners[4] = {{x0, y0, rx, ry}, {x1 - rx, y0, rx, ry}, {x0, y1 - ry, rx, ry}, {x1 - rx, y1 - ry, rx, ry}};
    for (int i = 0; i < 4; ++i) {
        const SDL_FRect dest{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), static_cast<float>(corners[i].w),
                             static_cast<float>(corners[i].h)};
        CopyBox(disc->texture, disc->pixels, sources[i], dest, c);
    }
    SDL_SetTextureColorMod(disc->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(disc->texture, 255);
    return true;
}

// With no clip open this is the whole canvas, so the outermost PushClip is also cut to the canvas.
Rect SdlRenderer::CurrentClip() const { return clips_.empty() ? Rect{0, 0, kCanvasWidth, kCanvasHeight} : clips_.back().rect; }

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = ToPixels(clips_.back().rect);
    SDL_RenderSetClipRect(renderer_, &r);
}

// Returns nullptr when render targets are unsupported or the layer cannot be made; the clip then
// works as a hard one. A reused layer still holds its old pixels until PushClip clears it.
SDL_Texture* SdlRenderer::TakeLayer() {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* layer = nullptr;
    if (!freeLayers_.empty()) {
        layer = freeLayers_.back();
        freeLayers_.pop_back();
    } else {
        // A layer is as large as the output, so pixel positions are the same on both and drawing
        // needs no offset.
        layer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, outputW_, outputH_);
        if (!layer) return nullptr;
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    }
    return layer;
}

void SdlRenderer::PushClip(const Rect& rect, float softness) {
    Clip clip;
    clip.rect = Intersect(CurrentClip(), rect);
    clip.softness = std::max(0.0f, softness);
    // Taken from the clip's own rectangle, before the cut by its parent, so the fade follows this
    // clip's edges and not the line where the parent cuts it off.
    clip.edgeRect = ToPixels(rect);
    if (clip.softness > 0 && clip.rect.width > 0 && clip.rect.height > 0) clip.layer = TakeLayer();
    clips_.push_back(clip);
    if (clip.layer) {
        SDL_SetRenderTarget(renderer_, clip.layer);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    // Comes after the change of target, as switching targets can change the clip rectangle SDL has
    // in force.
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) return;
    Clip clip = clips_.back();
    // The clip leaves the stack before compositing, so that ParentLayer() finds the target below
    // it and not its own layer.
    clips_.pop_back();
    if (clip.layer) {
        CompositeLayer(clip);
        SDL_SetRenderTarget(renderer_, ParentLayer());
        ApplyClip();
        // The layer returns to the pool only after CompositeLayer has read it.
        freeLayers_.push_back(clip.layer);
        return;
    }
    ApplyClip();
}

// The target under the top of the clip stack: the nearest soft clip's layer, or the output.
SDL_Texture* SdlRenderer::ParentLayer() const {
    // Hard clips have no layer and are passed over: with a hard clip inside a soft one, the soft
    // clip's layer is still the target. The nullptr for the output is also what
    // SDL_SetRenderTarget takes for the default target.
    for (auto it = clips_.rbegin(); it != clips_.rend(); ++it) {
        if (it->layer) return it->layer;
    }
    return nullptr;
}

// The layer holds premultiplied colour (blending onto transparent black makes it so);
// the visible part is read back, un-premultiplied, faded by the distance to the clip's
// edges and drawn onto the parent target with ordinary blending.
void SdlRenderer::CompositeLayer(const Clip& clip) {
    SDL_Rect area = ToPixels(clip.rect);
    if (area.w <= 0 || area.h <= 0) return;
    std::vector<Uint8> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This reads the current target, which is still the clip's layer because PopClip switches back
    // after this call.
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4) != 0) return;
    // Greater than zero for a positive scale, since PushClip takes a layer only when softness is
    // above zero; the fade divides by it.
    float softPx = clip.softness * scale_;
    const SDL_Rect& e = clip.edgeRect;
    for (int y = 0; y < area.h; ++y) {
        float py = static_cast<float>(area.y + y) + 0.5f;
        float dy = std::min(py - static_cast<float>(e.y), static_cast<float>(e.y + e.h) - py);
        for (int x = 0; x < area.w; ++x) {
            Uint8* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(area.w) + static_cast<size_t>(x)) * 4];
            // An empty pixel has nothing to fade, and its zero alpha would be a divisor below.
            if (p[3] == 0) continue;
            float px = static_cast<float>(area.x + x) + 0.5f;
            float dx = std::min(px - static_cast<float>(e.x), static_cast<float>(e.x + e.w) - px);
            // The nearest edge decides: with a softness of 20 pixels, a pixel centre 5 pixels
            // inside gets 0.25. Points outside the edges clamp to 0.
            float fade = std::clamp(std::min(dx, dy) / softPx, 0.0f, 1.0f);
            float a = p[3];
            // A premultiplied 64 at alpha 128 becomes 64 * 255 / 128 + 0.5 = 128. The limit of 255
            // covers values that rounding in the layer left slightly above alpha.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(std::min(255.0f, p[c] * 255.0f / a + 0.5f));
            p[3] = static_cast<Uint8>(a * fade + 0.5f);
        }
    }
    SDL_Texture* faded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (!faded) return;
    SDL_UpdateTexture(faded, nullptr, pixels.data(), area.w * 4);
    SDL_SetTextureBlendMode(faded, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, ParentLayer());
    // The area is already cut to the parent clips, so no clip rectangle is needed for the copy.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, faded, nullptr, &area);
    // Runs the queued copy while the temporary texture still exists.
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(faded);
}

Color SdlRenderer::ReadPixel(int x, int y) {
    SDL_RenderFlush(renderer_);
    Uint8 p[4] = {};
    SDL_Rect r{x, y, 1, 1};
    // A failed read gives transparent black.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return {0, 0, 0, 0};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool SdlRenderer::SavePng(const std::string& file) {
    SDL_RenderFlush(renderer_);
    // An offscreen renderer already has its pixels in surface_, so that is saved directly. A
    // window's output is read back into a temporary surface, sized as BeginFrame last measured it.
    SDL_Surface* shot = surface_;
    bool made = false;
    if (!shot) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
            Log::Error(std::string("Screenshot: cannot read the screen: ") + SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
        made = true;
    }
    bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + file + ": " + IMG_GetError());
    // Frees only the temporary copy; surface_ stays in use by the renderer.
    if (made) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace wf

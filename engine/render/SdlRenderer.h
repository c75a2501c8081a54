// SdlRenderer: the Renderer on an SDL_Renderer: either a window's (not owned) or
// an offscreen software renderer on a surface of its own (headless runs,
// screenshots, pixel tests). The reference canvas is scaled to fit the output and
// centred; the rest is black bars. Textures are uploaded on first use and again
// when their version changes; a soft clip draws into a layer that is faded at its
// edges when the clip is popped.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace wf {

class SdlRenderer : public Renderer {
public:
    // Draws through `renderer`, which stays the caller's.
    explicit SdlRenderer(SDL_Renderer* renderer);
    // An offscreen renderer of `width` x `height` pixels; nullptr (error line) when SDL refuses.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width = 720, int height = 1280);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color background) override;
    void EndFrame() override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void PushClip(const Rect& rect, float softness = 0) override;
    void PopClip() override;
    Rect CurrentClip() const override;
    float PixelsPerUnit() const override { return scale_; }
    Vec2 OutputSize() const override { return {static_cast<float>(outputW_), static_cast<float>(outputH_)}; }

    // Where the canvas sits in the output, in pixels (from the top-left).
    SDL_Rect CanvasViewport() const;
    Vec2 CanvasToPixels(Vec2 canvas) const;
    Vec2 PixelsToCanvas(Vec2 pixels) const;
    // The pixel at (x, y) of the output, from the top-left (reads back; slow).
    Color ReadPixel(int x, int y);
    // Writes the output as PNG; false (error line) when it cannot.
    bool SavePng(const std::string& file);
    SDL_Renderer* Handle() const { return renderer_; }
    // Textures uploaded and still held (tests of the upload cache).
    size_t UploadCount() const { return uploads_.size(); }
    size_t UploadsMade() const { return uploadsMade_; }

    // The canvas fitted into an output of `width` x `height` pixels, centred.
    static SDL_Rect FitCanvas(int width, int height);

protected:
    bool FillRoundedBox(const Rect& box, Vec2 radii, Color color) override;

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    struct Clip {
        Rect rect;  // canvas units, already intersected with the parent's
        float softness = 0;
        SDL_Texture* layer = nullptr;  // soft clips draw here
        SDL_Rect edgeRect{};  // the clip's own rect in pixels, for the fade
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    struct RectDraw {
        SDL_FRect dest;
        SDL_Rect source;
        SDL_Color color;
    };
    SDL_Texture* Prepare(const Texture& texture);
    // A white disc of `radius` pixels in a square of twice that, its edge
    // anti-aliased; its quarters are the corner pieces of rounded boxes.
    struct CornerPiece {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // what the texture holds, for copies made by hand
        void Free();
    };
    const CornerPiece* CornerDisc(int radius);
    static constexpr int kMaxCornerRadius = 128;
    static constexpr size_t kMaxCornerDiscs = 64;
    const SDL_Rect* PixelClip(SDL_Rect& storage) const;
    void FillBox(const SDL_FRect& rect, SDL_Color color);
    void CopyBox(SDL_Texture* sdlTexture, const SDL_Surface* pixels, const SDL_Rect& source, const SDL_FRect& dest, SDL_Color tint);
    bool DrawAsRects(SDL_Texture* sdlTexture, const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void ApplyClip();
    SDL_Rect ToPixels(const Rect& canvas) const;
    SDL_Texture* TakeLayer();
    void CompositeLayer(const Clip& clip);
    SDL_Texture* ParentLayer() const;
    void Forget(uint64_t id);
    static void ForgetEverywhere(uint64_t id);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool owned_ = false;
    bool fillsDirectly_ = false;  // fills written into surface_ by hand
    int outputW_ = 0, outputH_ = 0;
    SDL_Rect viewport_{};
    float scale_ = 1;
    std::unordered_map<uint64_t, Upload> uploads_;
    size_t uploadsMade_ = 0;
    std::vector<Clip> clips_;
    std::vector<SDL_Texture*> freeLayers_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<RectDraw> rects_;
    std::unordered_map<int, CornerPiece> cornerDiscs_;
};

}  // namespace wf

/*
 * Draws one textured quad per sprite, transforming its corners by the item's matrix, or the
 * placeholder when a named sprite could not be loaded.
 */
#include "engine/ui/SpriteRenderer.h"

namespace wf {

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite).Add("color", &SpriteRenderer::color);
    f.Add("sortingLayer", &SpriteRenderer::sortingLayer).Add("sortingOrder", &SpriteRenderer::sortingOrder);
    f.Add("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit).Add("flipX", &SpriteRenderer::flipX).Add("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
    const Sprite* loaded = slot_.Get(sprite);
    Color tint{color.r, color.g, color.b, color.a * ctx.alpha};
    const Affine2& m = ctx.transform;
    if (!loaded) {
        if (!sprite.empty()) slot_.GetPlaceholder().Draw(ctx.renderer, m, ctx.rect, sprite, tint);
        return;
    }
    Vec2 px = loaded->PixelSize();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // Half sizes, negated to flip: 64 pixels at 32 per unit give hx = 1. A negative hx swaps the
    // left and right corners while the source rectangle stays the same, which mirrors the picture.
    float hx = px.x / ppu / 2 * (flipX ? -1.0f : 1.0f), hy = px.y / ppu / 2 * (flipY ? -1.0f : 1.0f);
    ctx.renderer.DrawQuad(loaded->texture.get(), loaded->source,
                          {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})}, tint);
}

}  // namespace wf

/*
 * Draws in stages, each narrowing the rectangle the next one uses: fit to the sprite's aspect, cut
 * to the fill amount, then map through the transform. The sprite's source area is cut along with
 * the rectangle, so a filled image is cropped, not squeezed. What is drawn last depends on whether
 * a sprite is loaded, only a key is named, or neither.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/EnumField.h"

namespace wf {

bool FieldTraits<FillMethod>::Read(FillMethod& out, const JsonValue& v) {
    // The order must follow the enum, because a name's index becomes the value.
    static constexpr std::array<std::string_view, 3> kNames = {"None", "Horizontal", "Vertical"};
    return ReadEnumByName(out, v, kNames);
}

void Image::Fields(FieldList<Image>& f) {
    AddGraphicFields(f);
    f.Add("sprite", &Image::sprite).Add("fillMethod", &Image::fillMethod).Add("fillAmount", &Image::fillAmount);
    f.Add("fillOrigin", &Image::fillOrigin).Add("cornerRadius", &Image::cornerRadius);
    f.Add("preserveAspect", &Image::preserveAspect);
}

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    // The key has to be read before the next line moves the pointer away. A null sprite clears the
    // key too.
    sprite = value ? value->key : "";
    slot_.Set(std::move(value));
}

// Asks with the current key each time, since sprite and overrideSprite are public and can change
// without a call.
const Sprite* Image::LoadedSprite() { return slot_.Get(ShownKey()); }

void Image::Draw(const DrawContext& ctx) {
    Color tint = DrawColor(ctx);
    // Returns before the sprite is asked for, so a fully transparent image does not request its
    // picture.
    if (tint.a <= 0) return;
    Rect r = ctx.rect;
    const Sprite* s = LoadedSprite();
    if (s && preserveAspect) {
        Vec2 px = s->PixelSize();
        // The smaller ratio makes the whole picture fit: 200 by 100 pixels in a 100 by 100
        // rectangle scale by 0.5 to 100 by 50, centred with 25 above and below. The lower bound of
        // 1 avoids dividing by zero.
        float scale = std::min(r.width / std::max(px.x, 1.0f), r.height / std::max(px.y, 1.0f));
        Vec2 size{px.x * scale, px.y * scale};
        r = {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
    }
    Rect source = s ? s->source : Rect{};
    if (s && source.width <= 0) source = {0, 0, s->PixelSize().x, s->PixelSize().y};
    if (fillMethod != FillMethod::None) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        // Cut the quad and its texture area alike; textures count rows from the top.
        if (fillMethod == FillMethod::Horizontal) {
            // With amount 0.25 from the right, a width of 200 over 100 source pixels becomes 50
            // over 25, moved right by 150 and 75.
            float w = r.width * amount, sw = source.width * amount;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                source.x += source.width - sw;
            }
            r.width = w;
            source.width = sw;
        } else {
            // The rectangle's y grows upwards but texture rows go down, so filling from the bottom
            // moves the source and filling from the top moves the rectangle.
            float h = r.height * amount, sh = source.height * amount;
            if (fillOrigin == 1) {
                r.y += r.height - h;
            } else {
                source.y += source.height - sh;
            }
            r.height = h;
            source.height = sh;
        }
    }
    const Affine2& m = ctx.transform;
    if (s) {
        ctx.renderer.DrawQuad(s->texture.get(), source,
                              {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                               m.Apply({r.x, r.y + r.height})},
                              tint);
    } else if (!ShownKey().empty()) {
        slot_.GetPlaceholder().Draw(ctx.renderer, m, r, ShownKey(), tint);
    } else {
        // The corners are rounded after the cut, so a partly filled bar has rounded corners at its
        // cut edge too.
        ctx.renderer.FillRoundedRectMapped(r, cornerRadius, tint, [&](Vec2 p) { return m.Apply(p); });
    }
}

}  // namespace wf

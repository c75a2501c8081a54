// Image: a sprite (by resource key) drawn over the object's rectangle, tinted, or
// a plain fill (optionally with rounded corners) when no sprite is named. A key
// with no picture behind it draws the placeholder card. A filled image shows only
// fillAmount (0..1) of itself, cut horizontally or vertically from fillOrigin.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSlot.h"

namespace wf {

enum class FillMethod { None, Horizontal, Vertical };

template <>
struct FieldTraits<FillMethod> {
    static constexpr const char* kExpected = "one of None, Horizontal, Vertical";
    static bool Read(FillMethod& out, const JsonValue& v);
};

class Image : public Graphic {
public:
    std::string sprite;  // resource key; "" draws a plain fill
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;  // 0: from the left / bottom, 1: from the right / top
    float cornerRadius = 0;  // plain fills only
    bool preserveAspect = false;
    // Drawn instead of `sprite` while not empty (a selectable's sprite swap; not a template field).
    std::string overrideSprite;

    static void Fields(FieldList<Image>& f);

    void SetSprite(std::string key) { sprite = std::move(key); }
    // A sprite at hand (its key is kept for placeholders and comparison).
    void SetSprite(std::shared_ptr<const Sprite> value);
    // The loaded sprite, or nullptr (no key, or a key with no picture).
    const Sprite* LoadedSprite();
    // The key drawn now: the override or the sprite.
    const std::string& ShownKey() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(const DrawContext& ctx) override;

private:
    SpriteSlot slot_;
};

}  // namespace wf

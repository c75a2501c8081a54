// Placeholder: how a picture that does not exist yet is drawn, so screens read
// before their art exists: a card tinted by a stable hash of the key (hues kept
// to the palette's violets, pinks, mints and golds), its shape shared by every key
// of the same folder ("Art/Buildings/..."), and a 2-4 character label from the
// key's last part in the main text colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Affine2.h"
#include "engine/ui/TextLayout.h"

namespace wf {

class Renderer;
class Texture;

class Placeholder {
public:
    enum class Shape { Card, Circle, Hexagon, Octagon, Diamond, Shield };

    static Color TintFor(std::string_view key);
    static Shape ShapeFor(std::string_view key);
    static std::string LabelFor(std::string_view key);
    static constexpr Color kLabelColor{0xFF / 255.0f, 0xF6 / 255.0f, 0xFF / 255.0f, 1};

    // Draws the card for `key` filling `rect` (local units) mapped through `transform`,
    // its colours multiplied by `multiply` (the image's tint and alpha).
    void Draw(Renderer& renderer, const Affine2& transform, const Rect& rect, std::string_view key, Color multiply);

    // Cards drawn so far and kept for reuse (all placeholders share them).
    static size_t CachedCards();

private:
    // The card's shapes, anti-aliased, rendered once per key, pixel size and
    // multiply colour; the last one drawn is held here to skip the lookup.
    std::shared_ptr<Texture> card_;
    std::string cardKey_;
    int cardWidth_ = 0, cardHeight_ = 0;
    uint32_t cardMultiply_ = 0;
    TextLayout label_;
    std::string labelKey_;
    Rect labelBox_;
    bool laidOut_ = false;
};

}  // namespace wf

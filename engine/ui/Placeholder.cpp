#include "engine/ui/Placeholder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace wf {

namespace {
constexpr float kPi = 3.14159265358979f;

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string_view Folder(std::string_view key) {
    size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : key.substr(0, slash);
}

std::string_view LastPart(std::string_view key) {
    size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

Color FromHsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Outline of `shape` inside `r`, counter-clockwise.
std::vector<Vec2> Outline(Placeholder::Shape shape, const Rect& r) {
    Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
    float rx = r.width / 2, ry = r.height / 2;
    auto polygon = [&](int sides, float turn) {
        std::vector<Vec2> out;
        for (int i = 0; i < sides; ++i) {
            float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            out.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
        }
        return out;
    };
    switch (shape) {
        case Placeholder::Shape::Circle: return polygon(40, 0);
        case Placeholder::Shape::Hexagon: return polygon(6, kPi / 2);
        case Placeholder::Shape::Octagon: return polygon(8, kPi / 8);
        case Placeholder::Shape::Diamond: return polygon(4, kPi / 2);
        case Placeholder::Shape::Shield:
            return {{c.x, r.y}, {r.x + r.width, r.y + r.height * 0.35f}, {r.x + r.width, r.y + r.height},
                    {r.x, r.y + r.height}, {r.x, r.y + r.height * 0.35f}};
        case Placeholder::Shape::Card: break;
    }
    return Renderer::RoundedOutline(r, std::min(r.width, r.height) * 0.18f);
}

// Marks in `inside` which of the points (xs[j], y) of one row of samples lie in
// the convex `polygon`: none of its edges has the point on its left while
// another has it on its right. The xs run one way (they come from a column
// index through monotone steps), and each edge's cross product is monotone
// along them, so each "left" or "right" holds on a prefix or a suffix of the
// row, found by bisection with the very same products a test point by point
// would compute: the marks are exactly those, at a fraction of the work.
void RowInside(const std::vector<Vec2>& polygon, float y, const std::vector<float>& xs, std::vector<uint8_t>& inside,
               std::vector<int>& lefts, std::vector<int>& rights) {
    const int n = static_cast<int>(xs.size());
    lefts.assign(static_cast<size_t>(n) + 1, 0);
    rights.assign(static_cast<size_t>(n) + 1, 0);
    // Adds one over the samples where `holds` holds, given that it holds on a prefix or a suffix.
    const auto mark = [n](std::vector<int>& count, const auto& holds) {
        const bool first = holds(0);
        if (first == holds(n - 1)) {
            if (first) ++count[0], --count[static_cast<size_t>(n)];
            return;
        }
        int lo = 0, hi = n - 1;  // holds(lo) == first, holds(hi) != first
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (holds(mid) == first ? lo : hi) = mid;
        }
        if (first) {
            ++count[0], --count[static_cast<size_t>(hi)];
        } else {
            ++count[static_cast<size_t>(hi)], --count[static_cast<size_t>(n)];
        }
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float across = (b.x - a.x) * (y - a.y);
        const float slope = b.y - a.y;
        const auto cross = [&](int j) { return across - slope * (xs[static_cast<size_t>(j)] - a.x); };
        mark(lefts, [&](int j) { return cross(j) > 0; });
        mark(rights, [&](int j) { return cross(j) < 0; });
    }
    inside.resize(static_cast<size_t>(n));
    int left = 0, right = 0;
    for (int j = 0; j < n; ++j) {
        left += lefts[static_cast<size_t>(j)];
        right += rights[static_cast<size_t>(j)];
        inside[static_cast<size_t>(j)] = !(left > 0 && right > 0);
    }
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t PackedColour(Color c) {
    return static_cast<uint32_t>(Byte(c.r)) << 24 | static_cast<uint32_t>(Byte(c.g)) << 16 |
           static_cast<uint32_t>(Byte(c.b)) << 8 | Byte(c.a);
}

// The rim and the inner shape of `rect` (local units) in a `width` x `height`
// picture, 4 x 4 samples a pixel. Each pixel holds what drawing the rim and
// then the inner shape at alpha `alpha` onto nothing leaves, so the picture
// blended once gives what the two shapes blended in turn did.
std::shared_ptr<Texture> RenderCard(const std::vector<Vec2>& rimShape, const std::vector<Vec2>& innerShape, const Rect& rect,
                                    int width, int height, Color rim, Color inner, float alpha) {
    std::shared_ptr<Texture> card = Texture::Create(width, height);
    if (!card) return nullptr;
    SDL_Surface* surface = card->Surface();
    constexpr int kSamples = 4;
    // The samples' x run along the row, the same for every row.
    std::vector<float> xs(static_cast<size_t>(width) * kSamples);
    for (int x = 0; x < width; ++x) {
        for (int sx = 0; sx < kSamples; ++sx) {
            xs[static_cast<size_t>(x * kSamples + sx)] =
                rect.x + rect.width * (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(width);
        }
    }
    std::vector<uint8_t> rowRim, rowInner;
    std::vector<int> lefts, rights;
    std::vector<int> rimCounts(static_cast<size_t>(width)), innerCounts(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        std::fill(rimCounts.begin(), rimCounts.end(), 0);
        std::fill(innerCounts.begin(), innerCounts.end(), 0);
        for (int sy = 0; sy < kSamples; ++sy) {
            // Rows run from the top; local y runs up.
            const float ly = rect.y + rect.height * (1 - (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(height));
            RowInside(rimShape, ly, xs, rowRim, lefts, rights);
            RowInside(innerShape, ly, xs, rowInner, lefts, rights);
            for (size_t j = 0; j < xs.size(); ++j) {
                rimCounts[j / kSamples] += rowRim[j];
                innerCounts[j / kSamples] += rowInner[j];
            }
        }
        for (int x = 0; x < width; ++x) {
            const int inRim = rimCounts[static_cast<size_t>(x)], inInner = innerCounts[static_cast<size_t>(x)];
            const float ar = alpha * static_cast<float>(inRim) / (kSamples * kSamples);
            const float ai = alpha * static_cast<float>(inInner) / (kSamples * kSamples);
            const float a = ai + ar * (1 - ai);
            uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
            if (a <= 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            const auto mix = [&](float i, float r) { return (i * ai + r * ar * (1 - ai)) / a; };
            p[0] = Byte(mix(inner.r, rim.r));
            p[1] = Byte(mix(inner.g, rim.g));
            p[2] = Byte(mix(inner.b, rim.b));
            p[3] = Byte(a);
        }
    }
    card->MarkChanged();
    return card;
}

// Shared by every placeholder; emptied when it grows past a screenful of fades.
std::unordered_map<std::string, std::shared_ptr<Texture>>& Cards() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cards;
    return cards;
}
constexpr size_t kMaxCards = 512;
// Larger cards are drawn as shapes each frame rather than held as pictures:
// a card that grows in a tween would otherwise render a large picture a frame.
constexpr int kMaxCardPixels = 256;

}  // namespace

size_t Placeholder::CachedCards() { return Cards().size(); }

Color Placeholder::TintFor(std::string_view key) {
    // The palette's hue bands: violet, candy pink, mint, gold.
    static constexpr float kBands[4][2] = {{262, 286}, {318, 340}, {164, 178}, {38, 48}};
    uint32_t h = Hash(key);
    const float* band = kBands[h % 4];
    float t = static_cast<float>((h >> 8) % 1000) / 999.0f;
    float value = 0.72f + 0.14f * static_cast<float>((h >> 20) % 100) / 99.0f;
    return FromHsv(band[0] + (band[1] - band[0]) * t, 0.58f, value);
}

Placeholder::Shape Placeholder::ShapeFor(std::string_view key) {
    std::string_view folder = Folder(key);
    if (folder.empty()) return Shape::Card;
    return static_cast<Shape>(Hash(folder) % 6);
}

std::string Placeholder::LabelFor(std::string_view key) {
    std::u32string name = richtext::Decode(LastPart(key));
    // Words: split at blanks and punctuation, lower-to-upper steps and letter/digit steps.
    std::vector<std::u32string> words;
    std::u32string word;
    auto isAlnum = [](char32_t c) { return c >= 0x80 || std::isalnum(static_cast<int>(c)); };
    auto isDigit = [](char32_t c) { return c < 0x80 && std::isdigit(static_cast<int>(c)); };
    auto isUpper = [](char32_t c) { return c < 0x80 && std::isupper(static_cast<int>(c)); };
    for (char32_t c : name) {
        if (!isAlnum(c)) {
            if (!word.empty()) words.push_back(std::move(word)), word.clear();
            continue;
        }
        if (!word.empty()) {
            char32_t last = word.back();
            bool step = (isUpper(c) && !isUpper(last) && !isDigit(last)) || (isDigit(c) != isDigit(last));
            if (step) words.push_back(std::move(word)), word.clear();
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::u32string label;
    if (words.empty()) {
        label = U"?";
    } else if (words.size() == 1 || words[0][0] >= 0x80) {
        label = words[0].substr(0, words[0][0] >= 0x80 ? 2 : 4);  // CJK glyphs are wide
    } else {
        bool number = isDigit(words.back()[0]);
        size_t letters = std::min<size_t>(number ? 2 : 3, words.size() - (number ? 1 : 0));
        for (size_t i = 0; i < letters; ++i) label += words[i][0];
        if (number) label += words.back().substr(0, 4 - label.size());
        if (label.size() < 2) label = words[0].substr(0, 2) + label.substr(1);
    }
    std::string out;
    for (char32_t c : label) richtext::AppendUtf8(out, c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c);
    return out;
}

void Placeholder::Draw(Renderer& renderer, const Affine2& transform, const Rect& rect, std::string_view key, Color multiply) {
    Shape shape = ShapeFor(key);
    Color base = TintFor(key);
    Color tint{base.r * multiply.r, base.g * multiply.g, base.b * multiply.b, multiply.a};
    Color rim{tint.r * 0.7f, tint.g * 0.7f, tint.b * 0.7f, multiply.a};
    float inset = std::min(rect.width, rect.height) * 0.05f;
    Rect inner{rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
    const float scale = renderer.PixelsPerUnit();
    const Vec2 across = transform.ApplyVector({rect.width, 0}), up = transform.ApplyVector({0, rect.height});
    const int width = static_cast<int>(std::ceil(std::sqrt(across.x * across.x + across.y * across.y) * scale - 0.01f));
    const int height = static_cast<int>(std::ceil(std::sqrt(up.x * up.x + up.y * up.y) * scale - 0.01f));
    if (width > 0 && height > 0 && width <= kMaxCardPixels && height <= kMaxCardPixels) {
        const uint32_t packed = PackedColour(multiply);
        if (!card_ || cardKey_ != key || cardWidth_ != width || cardHeight_ != height || cardMultiply_ != packed) {
            std::string cacheKey = std::string(key) + '|' + std::to_string(width) + 'x' + std::to_string(height) + '|' +
                                   std::to_string(packed);
            auto& cards = Cards();
            auto found = cards.find(cacheKey);
            if (found == cards.end()) {
                if (cards.size() >= kMaxCards) cards.clear();
                found = cards.emplace(std::move(cacheKey),
                                      RenderCard(Outline(shape, rect), Outline(shape, inner), rect, width, height, rim, tint, multiply.a))
                            .first;
            }
            card_ = found->second;
            cardKey_ = key;
            cardWidth_ = width;
            cardHeight_ = height;
            cardMultiply_ = packed;
        }
    } else {
        card_.reset();
    }
    if (card_) {
        renderer.DrawQuad(card_.get(), {},
                          {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x + rect.width, rect.y}),
                           transform.Apply({rect.x + rect.width, rect.y + rect.height}), transform.Apply({rect.x, rect.y + rect.height})},
                          {1, 1, 1, 1});
    } else {
        for (auto [r, c] : {std::pair{rect, rim}, std::pair{inner, tint}}) {
            std::vector<Vec2> points = Outline(shape, r);
            for (Vec2& p : points) p = transform.Apply(p);
            renderer.FillConvex(points, c);
        }
    }
    if (!laidOut_ || labelKey_ != key || labelBox_ != rect) {
        std::string label = LabelFor(key);
        TextStyle style;
        // Four letters must still fit inside the narrower shapes.
        float share = richtext::VisibleLength(label) >= 4 ? 0.22f : 0.3f;
        style.fontSize = std::clamp(static_cast<int>(std::min(rect.width, rect.height) * share), 10, 48);
        style.bold = true;
        style.rich = false;
        style.wrap = false;
        style.alignment = TextAnchor::MiddleCenter;
        label_ = TextLayout::Build(label, style, rect);
        labelKey_ = key;
        labelBox_ = rect;
        laidOut_ = true;
    }
    label_.Draw(renderer, transform, {kLabelColor.r, kLabelColor.g, kLabelColor.b, multiply.a});
}

}  // namespace wf

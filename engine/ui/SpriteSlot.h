// SpriteSlot: the sprite a component draws, loaded once per key (again only when
// the key changes), with the placeholder card for a key that has no picture.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Placeholder.h"

namespace wf {

class SpriteSlot {
public:
    // The sprite for `key`, or nullptr (empty key, or nothing behind it).
    const Sprite* Get(const std::string& key);
    // A sprite at hand under its key.
    void Set(std::shared_ptr<const Sprite> sprite);
    Placeholder& GetPlaceholder() { return placeholder_; }

private:
    std::shared_ptr<const Sprite> loaded_;
    std::string key_;
    bool looked_ = false;
    Placeholder placeholder_;
};

}  // namespace wf

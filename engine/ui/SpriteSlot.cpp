/*
 * Remembers the latest lookup, failed ones included, so a key with nothing behind it is not loaded
 * again on every Get.
 */
#include "engine/ui/SpriteSlot.h"

#include "engine/Resources.h"

namespace wf {

const Sprite* SpriteSlot::Get(const std::string& key) {
    if (!looked_ || key_ != key) {
        loaded_ = key.empty() ? nullptr : Resources::Load<Sprite>(key);
        key_ = key;
        looked_ = true;
    }
    return loaded_ && loaded_->texture ? loaded_.get() : nullptr;
}

void SpriteSlot::Set(std::shared_ptr<const Sprite> sprite) {
    // Filed under the sprite's own key, so a Get with that key returns it without loading.
    key_ = sprite ? sprite->key : "";
    loaded_ = std::move(sprite);
    looked_ = true;
}

}  // namespace wf

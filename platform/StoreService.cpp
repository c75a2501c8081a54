/*
 * Gives the game its process-wide store, kept in SharedService's slot; Shared() fills an empty
 * slot with a new DesktopStore.
 */
#include "platform/StoreService.h"

#include "platform/DesktopStore.h"
#include "platform/SharedService.h"

namespace wf {

StoreService& StoreService::Shared() {
    return SharedService<StoreService>::Get([] { return std::make_shared<DesktopStore>(); });
}

std::shared_ptr<StoreService> StoreService::SetShared(std::shared_ptr<StoreService> store) {
    return SharedService<StoreService>::Set(std::move(store));
}

}  // namespace wf

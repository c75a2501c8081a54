#include "platform/StoreService.h"

#include "platform/DesktopStore.h"

namespace wf {

namespace {
std::shared_ptr<StoreService>& SharedStore() {
    static std::shared_ptr<StoreService> store;
    return store;
}
}  // namespace

StoreService& StoreService::Shared() {
    std::shared_ptr<StoreService>& store = SharedStore();
    if (!store) store = std::make_shared<DesktopStore>();
    return *store;
}

std::shared_ptr<StoreService> StoreService::SetShared(std::shared_ptr<StoreService> store) {
    std::shared_ptr<StoreService> previous = std::move(SharedStore());
    SharedStore() = std::move(store);
    return previous;
}

}  // namespace wf

#include "platform/VibrationService.h"

#include "platform/DesktopVibration.h"

namespace wf {

namespace {
std::shared_ptr<VibrationService>& SharedVibration() {
    static std::shared_ptr<VibrationService> service;
    return service;
}
}  // namespace

VibrationService& VibrationService::Shared() {
    std::shared_ptr<VibrationService>& service = SharedVibration();
    if (!service) service = std::make_shared<DesktopVibration>();
    return *service;
}

std::shared_ptr<VibrationService> VibrationService::SetShared(std::shared_ptr<VibrationService> service) {
    std::shared_ptr<VibrationService> previous = std::move(SharedVibration());
    SharedVibration() = std::move(service);
    return previous;
}

}  // namespace wf

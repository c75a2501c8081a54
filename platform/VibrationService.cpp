#include "platform/VibrationService.h"

#include "platform/DesktopVibration.h"
#include "platform/SharedService.h"

namespace wf {

// The lambda runs only when the slot is empty, so no DesktopVibration is made if another service
// was set before first use.
VibrationService& VibrationService::Shared() {
    return SharedService<VibrationService>::Get([] { return std::make_shared<DesktopVibration>(); });
}

std::shared_ptr<VibrationService> VibrationService::SetShared(std::shared_ptr<VibrationService> service) {
    return SharedService<VibrationService>::Set(std::move(service));
}

}  // namespace wf

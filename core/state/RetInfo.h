// RetInfo: the server's reply to the account operations; `userInfo` is absent
// when the reply carries none (the previous values are kept then).
#pragma once

#include <optional>
#include <string>

#include "core/state/UserInfo.h"

struct RetInfo {
    std::string ret;
    int value = 0;
    int timestamp = 0;
    int dayOfYear = 0;
    std::optional<UserInfo> userInfo;

    bool operator==(const RetInfo&) const = default;
};

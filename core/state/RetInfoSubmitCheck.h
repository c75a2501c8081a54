// RetInfoSubmitCheck: the server's reply to a gift code; `value` is the amount
// as decimal text.
#pragma once

#include <optional>
#include <string>

#include "core/state/UserInfo.h"

struct RetInfoSubmitCheck {
    std::string ret;
    std::string type;
    std::string id;
    std::string value;
    std::optional<UserInfo> userInfo;

    bool operator==(const RetInfoSubmitCheck&) const = default;
};

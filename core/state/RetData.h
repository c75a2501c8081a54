// RetData: the server's reply to the player-state download; `data` is the
// saved text, empty when the server holds none.
#pragma once

#include <string>

struct RetData {
    std::string ret;
    int value = 0;
    int timestamp = 0;
    int dayOfYear = 0;
    std::string data;

    bool operator==(const RetData&) const = default;
};

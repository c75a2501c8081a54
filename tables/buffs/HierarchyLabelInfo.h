// HierarchyLabelInfo: one stratum label ("Class: White" ...) that a building
// tier recipe shows once the player has reached its stratum and group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HierarchyLabelInfo {
public:
    std::vector<std::string> Name;
    // A format text with one placeholder "{0}".
    std::vector<std::string> Desc;
    // Red, green, blue, alpha on a 0-255 scale, as written.
    std::vector<float> Color;

    void InitName(std::string_view str);
    void InitDesc(std::string_view str);
    std::string GetName() const;
    // The description with "{0}" replaced by value as plain decimal text (1.25 -> "1.25").
    std::string GetDesc(double value) const;
};

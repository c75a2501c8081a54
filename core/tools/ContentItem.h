// ContentItem: one entry of the recipe shop's list, ordered by price with
// ToolsManager::DictonarySort.
#pragma once

struct ContentItem {
    int ID = 0;
    double BuyCoin = 0;
    bool Flag = false;
};

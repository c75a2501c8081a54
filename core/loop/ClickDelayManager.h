// ClickDelayManager: the click throttle. A key added with n ticks is held for
// n ticks of the one-second loop; a press whose key is held is dropped after a
// toast. Keys are per action ("CDK", the purchase and ad buttons ...); two
// buttons that share a key block each other.
#pragma once

#include <string>
#include <vector>

#include "engine/OrderedMap.h"

class ButtonInfo {
public:
    // Ticks left before the key is free again.
    int timer = 0;
};

class ClickDelayManager {
public:
    // One tick: every key loses one tick; keys that run out are released.
    void Update();
    // True (after the toast "操作过于频繁请稍后再试！") when `name` is held, and the
    // caller drops the press; otherwise holds `name` for `ticks` ticks and answers false.
    bool Check(const std::string& name, int ticks);
    // Holds `name` for `timer` ticks; a key already held logs "name:" + name and stays as it is.
    void Add(const std::string& name, int timer);

    wf::OrderedMap<std::string, ButtonInfo> m_Dic;

private:
    // The keys a tick releases; scratch space of Update.
    std::vector<std::string> otherStus;
};

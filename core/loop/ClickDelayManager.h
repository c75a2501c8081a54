// ClickDelayManager: the click throttle. A key added with n ticks is held for
// n ticks of the one-second loop; a press whose key is held is dropped after a
// toast. Keys are per action ("CDK", the purchase and ad buttons ...).
#pragma once

#include <string>

#include "engine/OrderedMap.h"

class ClickDelayManager {
public:
    // One tick: every key loses one tick; keys that run out are released.
    void Update();
    // True (after the toast "操作过于频繁请稍后再试！") when `name` is held, and the
    // caller drops the press; otherwise holds `name` for `ticks` ticks and answers false.
    bool Check(const std::string& name, int ticks);

    wf::OrderedMap<std::string, int> m_Dic;
};

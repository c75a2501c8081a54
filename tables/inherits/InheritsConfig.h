// InheritsConfig: the rebirth tree. Holds the 304 node rows in filing order,
// turns locked nodes buyable once their prerequisites are bought, applies the
// bought nodes' effects when the effect table is rebuilt, and performs the
// reset of a rebirth. The player's state of a node is its InheritData record.
#pragma once

#include <string_view>

#include "engine/OrderedMap.h"
#include "tables/inherits/InheritInfo.h"

class InheritsConfig {
public:
    InheritsConfig() = default;
    // Adds the 304 rows in their fixed order (the order new players' records
    // are created in, and the order set effects are applied in).
    void Init();
    // Files one row; a repeated id is logged and the row left out.
    bool InitInherits(int id, std::string_view name, EffectType effectType, std::string_view dataValue,
                      std::string_view desc, std::string_view needID, std::string_view buyCoin);

    const wf::OrderedMap<int, InheritInfo>& GetInheritInfos() const { return m_InheritInfos; }
    // The row, or nullptr with the log line "m_InheritInfos:" + id.
    const InheritInfo* GetInheritInfosByID(int id) const;

    // Applies every bought node's effect through the hub's effect rule, in the
    // records' order with the attacker-form nodes first, and returns how many
    // bought nodes were applied.
    int CalcInheritEffect();
    // The unlock pass: a locked node whose prerequisites are all bought becomes U.
    void CheckInheritUlocked();
    // The reset of a rebirth; ends by reloading the main scene. Returns false.
    bool StartInherit();
    // Records, for each non-zero prerequisite of info, whether it is U or B;
    // true when at least one is.
    bool GetCheckInheritUlocked(const InheritInfo& info, wf::OrderedMap<int, bool>& dic) const;
    void DebugCount() {}

    int m_Count = 0;

private:
    wf::OrderedMap<int, InheritInfo> m_InheritInfos;
};

// OthersConfig: the building-level milestones of the building shop and the
// candle values of the production calculation.
#pragma once

#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"

class OthersConfig {
public:
    // Answer of GetLevelUpNode past the last milestone.
    static constexpr int kNoMilestone = 100000;

    OthersConfig() = default;
    void Init();

    // The first milestone above currentLevel, or kNoMilestone past the last.
    int GetLevelUpNode(int currentLevel) const;
    // Recipe id -> candle value, in filing order.
    const wf::OrderedMap<int, double>& GetCandleBuffs() const { return m_CandleBuffs; }
    const std::vector<int>& GetLevelUpNodes() const { return m_LevelUpNode; }

    // Replaces the milestones by the numbers of a comma-separated text; a
    // piece that is not a whole number is logged and skipped.
    void InitLevelUpNode(std::string_view text);

private:
    wf::OrderedMap<int, double> m_CandleBuffs;
    std::vector<int> m_LevelUpNode;
};

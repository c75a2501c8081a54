// DevilsEyeConfig: the five outcomes of a tapped golden coin, with their draw
// weights (percent, summing to 100) and their reward in troublemakers' gold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/OrderedMap.h"

enum class DevilsEyeType : int32_t {
    CoinTimer = 0,
};

// One outcome. Its picture is the icon "Coin" + ID, so the row holds none.
class DevilsEyeInfo {
public:
    int ID = 0;
    DevilsEyeType Type = DevilsEyeType::CoinTimer;
    std::vector<std::string> Name;
    std::vector<std::string> Desc;
    int Pro = 0;
    // The outcome pays the gold of this many troublemakers at the current level.
    int Value1 = 0;

    void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
    void InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }
    std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
    std::string GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }
};

class DevilsEyeConfig {
public:
    DevilsEyeConfig() = default;
    void Init();
    // Adds one outcome; an id filed twice is logged and not added (false).
    bool InitDevilsEye(int id, std::string_view name, std::string_view desc, int pro, DevilsEyeType type,
                       int value);

    const wf::OrderedMap<int, DevilsEyeInfo>& GetDevilsEyes() const { return m_DevilsEyeInfos; }
    // The outcome, or nullptr with the log line "id:" + id.
    const DevilsEyeInfo* GetDevilsEyeByID(int id) const;

private:
    wf::OrderedMap<int, DevilsEyeInfo> m_DevilsEyeInfos;
};

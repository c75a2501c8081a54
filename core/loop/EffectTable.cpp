/*
 * Keeps one number per effect type in a map owned by the caller. Init has to create the entries
 * first, because the writers change existing entries and never insert one. Rebuild then resets the
 * numbers and replays the rebirth nodes and bought recipes, whose effects come back through Set,
 * Add and Mult.
 */
#include "core/loop/EffectTable.h"

#include <limits>
#include <string>

#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/buildings/TruncateToInt.h"

namespace {

constexpr int kEffectTypeCount = 41;  // EffectType 0 (Empty) to 40 (End)

std::string EffectLine(EffectType type, int id, double data) {
    return "EffectType:" + NameOf(type) + ",id:" + std::to_string(id) + ",data:" + ToolsManager::NumberText(data);
}

}  // namespace

void EffectTable::Init() {
    for (int t = 0; t < kEffectTypeCount; ++t) {
        const EffectType type = static_cast<EffectType>(t);
        // TryAdd leaves an existing entry alone, so a second Init resets nothing. A new entry
        // holds 0, and Mult on it stays 0 until Rebuild or a writer gives it another value.
        values_.TryAdd(type, DataValue{type, 0});
    }
}

double EffectTable::Get(EffectType type) const {
    const DataValue* value = values_.Find(type);
    if (!value) {
        wf::Log::Error("EffectType:" + NameOf(type));
        // The lowest double fails any ordinary "at least" test, so a missing entry can't pass for
        // a reached threshold.
        return std::numeric_limits<double>::lowest();
    }
    return value->Data;
}

void EffectTable::Set(EffectType type, int id, double data) {
    if (DataValue* value = values_.Find(type)) {
        value->Data = data;
    } else {
        wf::Log::Info(EffectLine(type, id, data));
    }
}

void EffectTable::Add(EffectType type, int id, double data) {
    if (DataValue* value = values_.Find(type)) {
        value->Data = value->Data + data;
    } else {
        wf::Log::Info(EffectLine(type, id, data));
    }
}

void EffectTable::Mult(EffectType type, int id, double data) {
    DataValue* value = values_.Find(type);
    if (!value) {
        wf::Log::Info(EffectLine(type, id, data));
        return;
    }
    value->Data = value->Data * data;
    // Panels that show prices redraw on it, whatever the type.
    wf::EventBus::Shared().Publish("BuffTotalPriceChange");
}

void EffectTable::Debug(EffectType type) const {
    if (const DataValue* value = values_.Find(type)) {
        wf::Log::Error("EffectType:" + NameOf(type) + ",Data:" + ToolsManager::NumberText(value->Data));
    } else {
        wf::Log::Error("EffectType:" + NameOf(type));
    }
}

void EffectTable::Rebuild(GameConfig* hub, SavedData* data) {
    wf::Log::Info("Calc");
    for (int t = 0; t < kEffectTypeCount; ++t) {
        if (DataValue* value = values_.Find(static_cast<EffectType>(t))) value->Clear();
    }
    // These two starting values must follow the clearing loop and precede the recipes, since
    // effect Qimeila multiplies the first and replaces the second.
    if (DataValue* value = values_.Find(EffectType::OfflineRevenuePro)) value->Data = 0.3;
    if (DataValue* value = values_.Find(EffectType::OfflineRevenueBestSecondTime)) value->Data = 10800;

    if (!hub) {
        wf::Log::Error("Calc: no GameConfig");
        return;
    }
    // Building factors are multiplied in place, so clearing has to come before any effect is
    // applied; otherwise a second Rebuild would compound them.
    hub->m_BuildingsConfig.ClearPro();
    // The nodes come first: the recipes' label rule reads the node effects 32
    // and 33, and the miner's starting level below is a node effect.
    hub->m_InheritsConfig.CalcInheritEffect();

    if (data) {
        BuildingData* miner = data->BuildingDatas.Find(1001);
        // Only a miner still at level 0 gets the starting level, so a later Rebuild never
        // overwrites levels the player has gained. The new level is written into the player state
        // itself.
        if (miner && miner->L == 0) miner->L = TruncateToInt(Get(EffectType::MinerInitLevel));
    }
    // Label multipliers applied before this point are discarded.
    for (auto& [id, info] : hub->m_BuildingsConfig.GetBuildingInfos()) info.ResetHierarchyLabelPro();

    // Without player data the table keeps the starting values and whatever the nodes applied.
    if (!data) return;
    // By index: the map is walked in record order and never grows during the walk.
    const wf::OrderedMap<int, BuffData>& buffs = data->BuffDatas;
    for (size_t i = 0; i < buffs.size(); ++i) {
        if (buffs.ValueAt(i).S == InfoState::B) hub->m_BuffsConfig.CalcBuffEffect(buffs.KeyAt(i));
    }
}

// CatalogueFiling: adding one literal row to a catalogue map. A key filed
// twice is a data error of the rows: it is logged as "<map>:<key> filed twice",
// the first row stays, and the caller stops filing on false.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/state/EnumNames.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"

template <typename K>
std::string CatalogueKeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return NameOf(key);
    } else if constexpr (std::is_arithmetic_v<K>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

template <typename K, typename V>
bool FileCatalogueRow(wf::OrderedMap<K, V>& map, std::string_view mapName, const K& key, V value) {
    if (map.TryAdd(key, std::move(value))) return true;
    wf::Log::Error(std::string(mapName) + ":" + CatalogueKeyText(key) + " filed twice");
    return false;
}

/*
 * Builds each outcome in full before filing it under its id, and looks outcomes up by that id.
 */
#include "tables/small/DevilsEyeConfig.h"

#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

bool DevilsEyeConfig::InitDevilsEye(int id, std::string_view name, std::string_view desc, int pro,
                                    DevilsEyeType type, int value) {
    DevilsEyeInfo info;
    info.ID = id;
    info.Type = type;
    info.InitName(name);
    info.InitDesc(desc);
    info.Pro = pro;
    info.Value1 = value;
    return FileCatalogueRow(m_DevilsEyeInfos, "m_DevilsEyeInfos", id, std::move(info));
}

// A miss is logged and still returned as nullptr, so test the result before reading a field.
const DevilsEyeInfo* DevilsEyeConfig::GetDevilsEyeByID(int id) const {
    const DevilsEyeInfo* info = m_DevilsEyeInfos.Find(id);
    if (info == nullptr) wf::Log::Error("id:" + std::to_string(id));
    return info;
}

// The fight's enumerations: the state of one fight, and the kind of a hit.
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

enum class GameStateType : int32_t {
    GameStart = 0,
    GameVictory = 1,
    GameFail = 2,
    GameProgress = 3,
};

template <>
struct EnumNames<GameStateType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "GameStart"}, {1, "GameVictory"}, {2, "GameFail"}, {3, "GameProgress"},
    };
};

// A particle of a stream, a tap on an attacker, a drawn gesture.
enum class SkillAttType : int32_t {
    NormalAttack = 0,
    SkillAttack = 1,
    AngerAttack = 2,
};

template <>
struct EnumNames<SkillAttType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "NormalAttack"}, {1, "SkillAttack"}, {2, "AngerAttack"},
    };
};

// SmallGameManager: owns every mini-game, season, festival and boost object,
// built once per loaded player state (when the account reply arrives) and kept
// for the run. Callers reach an object through its property.
#pragma once

#include "minigames/GameBoosts.h"
#include "minigames/GameEvents.h"
#include "minigames/GameFestivals.h"
#include "minigames/GameSeasons.h"
#include "minigames/MinGames.h"

class SmallGameManager {
public:
    SmallGameManager() = default;
    SmallGameManager(const SmallGameManager&) = delete;
    SmallGameManager& operator=(const SmallGameManager&) = delete;

    // The start step of every object, at every start of the main scene.
    void Init();
    // The one-second turn: the two threshold seasons, the golden coin, the
    // news ticker and the match game, in that order.
    void Update();

    GameNews News{9018, 7104};
    GameCandyBar CandyBar{9011, 7135};
    GameDevilsEye DevilsEye{9501, 0};
    GameMusic Music{9014, 0};
    GameChristmas Christmas{9003, 7105};
    GameEaster Easter{9004, 7105};
    GameValentinesDay ValentinesDay{9005, 7105};
    GameHalloween Halloween{9006, 7105};
    GameBusinessFestival BusinessFestival{9007, 7105};
    GameLaborDay LaborDay{10006, 7155};
    GameChildrenDay ChildrenDay{10007, 7156};
    GameDuanFestival DuanFestival{10008, 7188};
    GamePumpkinCake PumpkinCake{10011, 7244};
    GameFestival10012 Festival10012{10012, 7249};
    GameFestival10013 Festival10013{10013, 7254};
    GameFestival10016 Festival10016{10016, 7259};
    GameFestival10017 Festival10017{10017, 7268};
    GameFestival10018 Festival10018{10018, 7271};
    GameFestival10019 Festival10019{10019, 7274};
    GameFestival10020 Festival10020{10020, 7278};
    GameFestival10021 Festival10021{10021, 7281};
    GameFestival10022 Festival10022{10022, 7284};
    GameFestival10023 Festival10023{10023, 7287};
    GameFestival10024 Festival10024{10024, 7289};
    GameFestival10025 Festival10025{10025, 7292};
    GameFestival10026 Festival10026{10026, 7295};
    GameFestival10027 Festival10027{10027, 7298};
    GameFestival10028 Festival10028{10028, 7302};
    GameFestival10029 Festival10029{10029, 7306};
    GameFestival10030 Festival10030{10030, 7309};
    GameFestival10031 Festival10031{10031, 7316};
    GameFestival10032 Festival10032{10032, 7319};
    GameShiningVeil ShiningVeil{9017, 0};
    GameGoldMusic GoldMusic{9008, 0};
    GameGoldSwitch GoldSwitch{9016, 0};
    GamePositiveEnergy PositiveEnergy{10005, 0};
    MinGameDoubleSpeed MinDoubleSpeed{0, 0};
    MinGameDoubleAtt MinDoubleAtt{0, 0};
    MinGameMonsters MinMonsters{0, 0};
    MinGameAD MinAD{0, 0};
    MinGameMagicCoin MinMagicCoin{0, 0};
    MinGameMatch MinMatch{0, 0};
    GameWorldHealthDay WorldHealthDay{10009, 7210};
    GameNationalDay NationalDay{10010, 7212};
};

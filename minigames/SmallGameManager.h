// SmallGameManager: owns every mini-game, season, festival and boost object,
// built once per loaded player state (when the account reply arrives) and kept
// for the run. Callers reach an object through its property.
//
// The objects are made in a fixed order that differs from the order of the
// properties, and some constructors write the player state (round stamps of
// the festivals' recipes, in insertion order). C++ builds members in their
// declaration order, so the objects live in m_Made, declared in the making
// order, and the properties are references to them.
#pragma once

#include "core/view/MiniGamePort.h"
#include "minigames/GameBoosts.h"
#include "minigames/GameEvents.h"
#include "minigames/GameFestivals.h"
#include "minigames/GameSeasons.h"
#include "minigames/MinGames.h"

class SmallGameManager final : public MiniGamePort {
    struct Made {
        GameEaster Easter{9004, 7105};
        GameHalloween Halloween{9006, 7105};
        GameValentinesDay ValentinesDay{9005, 7105};
        GameBusinessFestival BusinessFestival{9007, 7105};
        GameLaborDay LaborDay{10006, 7155};
        GameChildrenDay ChildrenDay{10007, 7156};
        GameDuanFestival DuanFestival{10008, 7188};
        GameChristmas Christmas{9003, 7105};
        GameDevilsEye DevilsEye{9501, 0};
        GameNews News{9018, 7104};
        GameCandyBar CandyBar{9011, 7135, -20};
        GameGoldMusic GoldMusic{9008, 0};
        GameMusic Music{9014, 0};
        GameShiningVeil ShiningVeil{9017, 0};
        GameGoldSwitch GoldSwitch{9016, 0};
        GamePositiveEnergy PositiveEnergy{10005, 0};
        GameWorldHealthDay WorldHealthDay{10009, 7210};
        GameNationalDay NationalDay{10010, 7212};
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
        MinGameDoubleSpeed MinDoubleSpeed{0, 0};
        MinGameDoubleAtt MinDoubleAtt{0, 0};
        MinGameMonsters MinMonsters{0, 0};
        MinGameAD MinAD{0, 0};
        MinGameMagicCoin MinMagicCoin{0, 0};
        MinGameMatch MinMatch{0, 0};
    };
    Made m_Made;

public:
    // Installs itself as the mini-game port; the destructor uninstalls it.
    SmallGameManager();
    ~SmallGameManager() override;
    SmallGameManager(const SmallGameManager&) = delete;
    SmallGameManager& operator=(const SmallGameManager&) = delete;

    // The start step of every object, at every start of the main scene: the
    // activity entries of what the player may open, and the boosts' flags.
    void Init() override;
    // The one-second turn: the two threshold seasons, the golden coin, the
    // news ticker and the match game, in that order.
    void Update() override;

    int PlayingFestivalID() const override;
    double DoubleAttPro() const override;
    double GoldSwitchPro() const override;
    double DoubleSpeedPro() const override;
    double ShiningVeilPro() const override;
    int CandyBarPro() const override;
    int ChristmasUpgrade1Buy() const override;
    const UpgradeList& EasterUpgrade() const override;
    int FestivalKeepNode(int id) const override;
    std::shared_ptr<const wf::AudioClip> GoldClickMusic() const override;
    void SetMusic(int idx) override;
    void AddShowADCount() override;
    void CheckLaborDayBuff() override;

    GameNews& News = m_Made.News;
    GameCandyBar& CandyBar = m_Made.CandyBar;
    GameDevilsEye& DevilsEye = m_Made.DevilsEye;
    GameMusic& Music = m_Made.Music;
    GameChristmas& Christmas = m_Made.Christmas;
    GameEaster& Easter = m_Made.Easter;
    GameValentinesDay& ValentinesDay = m_Made.ValentinesDay;
    GameHalloween& Halloween = m_Made.Halloween;
    GameBusinessFestival& BusinessFestival = m_Made.BusinessFestival;
    GameLaborDay& LaborDay = m_Made.LaborDay;
    GameChildrenDay& ChildrenDay = m_Made.ChildrenDay;
    GameDuanFestival& DuanFestival = m_Made.DuanFestival;
    GamePumpkinCake& PumpkinCake = m_Made.PumpkinCake;
    GameFestival10012& Festival10012 = m_Made.Festival10012;
    GameFestival10013& Festival10013 = m_Made.Festival10013;
    GameFestival10016& Festival10016 = m_Made.Festival10016;
    GameFestival10017& Festival10017 = m_Made.Festival10017;
    GameFestival10018& Festival10018 = m_Made.Festival10018;
    GameFestival10019& Festival10019 = m_Made.Festival10019;
    GameFestival10020& Festival10020 = m_Made.Festival10020;
    GameFestival10021& Festival10021 = m_Made.Festival10021;
    GameFestival10022& Festival10022 = m_Made.Festival10022;
    GameFestival10023& Festival10023 = m_Made.Festival10023;
    GameFestival10024& Festival10024 = m_Made.Festival10024;
    GameFestival10025& Festival10025 = m_Made.Festival10025;
    GameFestival10026& Festival10026 = m_Made.Festival10026;
    GameFestival10027& Festival10027 = m_Made.Festival10027;
    GameFestival10028& Festival10028 = m_Made.Festival10028;
    GameFestival10029& Festival10029 = m_Made.Festival10029;
    GameFestival10030& Festival10030 = m_Made.Festival10030;
    GameFestival10031& Festival10031 = m_Made.Festival10031;
    GameFestival10032& Festival10032 = m_Made.Festival10032;
    GameShiningVeil& ShiningVeil = m_Made.ShiningVeil;
    GameGoldMusic& GoldMusic = m_Made.GoldMusic;
    GameGoldSwitch& GoldSwitch = m_Made.GoldSwitch;
    GamePositiveEnergy& PositiveEnergy = m_Made.PositiveEnergy;
    MinGameDoubleSpeed& MinDoubleSpeed = m_Made.MinDoubleSpeed;
    MinGameDoubleAtt& MinDoubleAtt = m_Made.MinDoubleAtt;
    MinGameMonsters& MinMonsters = m_Made.MinMonsters;
    MinGameAD& MinAD = m_Made.MinAD;
    MinGameMagicCoin& MinMagicCoin = m_Made.MinMagicCoin;
    MinGameMatch& MinMatch = m_Made.MinMatch;
    GameWorldHealthDay& WorldHealthDay = m_Made.WorldHealthDay;
    GameNationalDay& NationalDay = m_Made.NationalDay;
};

/*
 * Builds and drives the whole set of mini-game objects and answers the rest of the game through
 * the mini-game port. Construction makes the objects and then installs the port; Init later starts
 * them, and Update gives a few of them their regular turn. Most port methods just forward to one
 * object, while FestivalKeepNode searches the recipe lists of many. Since SmallGame has no virtual
 * operations, every call here names its object.
 */
#include "minigames/SmallGameManager.h"

#include "core/loop/UserControl.h"
#include "engine/audio/AudioClip.h"

// The delete stands here, where the class is complete, so code that sees only a forward
// declaration can still hold and destroy a unique_ptr to the manager.
void std::default_delete<SmallGameManager>::operator()(SmallGameManager* games) const { delete games; }

std::unique_ptr<SmallGameManager> MakeSmallGameManager() { return std::make_unique<SmallGameManager>(); }

// The members are built before this body runs, so the port is installed only once every object
// exists. For the same reason, the objects' own constructors cannot count on reaching this manager
// through the port.
SmallGameManager::SmallGameManager() { InstallMiniGames(this); }

// The body runs before the members are destroyed, so the port is withdrawn while the objects
// behind it still exist.
SmallGameManager::~SmallGameManager() { UninstallMiniGames(this); }

int SmallGameManager::PlayingFestivalID() const {
    // A null festival becomes 0, so callers can compare ids without a pointer test.
    const Festival* festival = Christmas.GetFestivalByID();
    return festival ? festival->FestivalID : 0;
}

// These forwards let code that knows only the port read the boosts without including the mini-game
// headers.
double SmallGameManager::DoubleAttPro() const { return MinDoubleAtt.GetPro(); }
double SmallGameManager::GoldSwitchPro() const { return GoldSwitch.GetPro(); }
double SmallGameManager::DoubleSpeedPro() const { return MinDoubleSpeed.GetPro(); }
double SmallGameManager::ShiningVeilPro() const { return ShiningVeil.GetPro(); }
int SmallGameManager::CandyBarPro() const { return CandyBar.GetPro(); }
int SmallGameManager::ChristmasUpgrade1Buy() const { return Christmas.GetUpgrade1Buy(); }
const UpgradeList& SmallGameManager::EasterUpgrade() const { return Easter.GetUpgrade(); }

// Maps a recipe id to the node paired with its list, or to 0 when no list holds it; an id found
// first in Easter's list gives 7146. Christmas, World Health Day and National Day are searched
// through GetUpgrade2, not GetUpgrade. A new festival needs its own row, or its recipes answer 0.
int SmallGameManager::FestivalKeepNode(int id) const {
    // The first list holding the id decides, in this order: 10020 and 10021
    // are asked before 10016 to 10019.
    const struct {
        const UpgradeList& list;
        int keepNode;
    } sets[] = {
        {Christmas.GetUpgrade2(), 7147},      {Easter.GetUpgrade(), 7146},
        {Halloween.GetUpgrade(), 7148},       {ValentinesDay.GetUpgrade(), 7149},
        {BusinessFestival.GetUpgrade(), 7150}, {LaborDay.GetUpgrade(), 7157},
        {ChildrenDay.GetUpgrade(), 7158},     {News.GetUpgrade(), 7172},
        {DuanFestival.GetUpgrade(), 7189},    {WorldHealthDay.GetUpgrade2(), 7211},
        {NationalDay.GetUpgrade2(), 7213},    {PumpkinCake.GetUpgrade(), 7245},
        {Festival10012.GetUpgrade(), 7250},   {Festival10013.GetUpgrade(), 7255},
        {Festival10020.GetUpgrade(), 7279},   {Festival10021.GetUpgrade(), 7282},
        {Festival10016.GetUpgrade(), 7260},   {Festival10017.GetUpgrade(), 7269},
        {Festival10018.GetUpgrade(), 7272},   {Festival10019.GetUpgrade(), 7275},
        {Festival10022.GetUpgrade(), 7285},   {Festival10023.GetUpgrade(), 7288},
        {Festival10024.GetUpgrade(), 7290},   {Festival10025.GetUpgrade(), 7293},
        {Festival10026.GetUpgrade(), 7296},   {Festival10027.GetUpgrade(), 7299},
        {Festival10028.GetUpgrade(), 7303},   {Festival10029.GetUpgrade(), 7307},
        {Festival10030.GetUpgrade(), 7310},   {Festival10031.GetUpgrade(), 7317},
        {Festival10032.GetUpgrade(), 7320},
    };
    for (const auto& set : sets) {
        if (set.list.Contains(id)) return set.keepNode;
    }
    return 0;
}

std::shared_ptr<const wf::AudioClip> SmallGameManager::GoldClickMusic() const { return GoldMusic.GetMusic(); }
void SmallGameManager::SetMusic(int idx) { Music.SetMusic(idx); }
void SmallGameManager::AddShowADCount() { MinAD.AddShowADCount(); }
void SmallGameManager::CheckLaborDayBuff() { LaborDay.CheckBuff(); }

// Nothing starts an object by itself: one added to Made but not listed here is built and never
// started.
void SmallGameManager::Init() {
    Christmas.Start();
    Easter.Start();
    Halloween.Start();
    ValentinesDay.Start();
    BusinessFestival.Start();
    MinAD.Start();
    GoldMusic.Start();
    Music.Start();
    // The candy bar has no start of its own: its flag is set here.
    CandyBar.IsCalcBuildingsProduce = CandyBar.IsOpen() == ActivityStatus::Open;
    ShiningVeil.Start();
    GoldSwitch.Start();
    News.Start();
    DevilsEye.Start();
    PositiveEnergy.Start();
    LaborDay.Start();
    ChildrenDay.Start();
    DuanFestival.Start();
    MinDoubleSpeed.Start();
    MinDoubleAtt.Start();
    // This start is empty, so the gems drawn in the constructor stay as they are when the main
    // scene starts again.
    MinMonsters.Start();
    MinMagicCoin.Start();
    MinMatch.Start();
    WorldHealthDay.Start();
    NationalDay.Start();
    PumpkinCake.Start();
    Festival10012.Start();
    Festival10013.Start();
    Festival10016.Start();
    Festival10017.Start();
    Festival10018.Start();
    Festival10019.Start();
    Festival10020.Start();
    Festival10021.Start();
    Festival10022.Start();
    Festival10023.Start();
    Festival10024.Start();
    Festival10025.Start();
    Festival10026.Start();
    Festival10027.Start();
    Festival10028.Start();
    Festival10029.Start();
    Festival10030.Start();
    Festival10031.Start();
    Festival10032.Start();
}

// The other objects get no turn from here; many of the seasons are instead checked from
// SeasonDrops when something happens in play.
void SmallGameManager::Update() {
    ValentinesDay.Update();
    BusinessFestival.Update();
    DevilsEye.Update();
    News.Update();
    MinMatch.Update();
}

void MinGameMatch::Update() {
    const UserControl* control = UserControl::Instance;
    if (!control) return;
    const float now = static_cast<float>(control->m_CurrentTimer);
    if (UpdateTimer <= now) UpdateTimer = now + 1;
}

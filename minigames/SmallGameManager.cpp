#include "minigames/SmallGameManager.h"

#include <algorithm>

#include "core/loop/UserControl.h"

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

void SmallGameManager::Update() {
    ValentinesDay.Update();
    BusinessFestival.Update();
    DevilsEye.Update();
    News.Update();
    MinMatch.Update();
}

int GameDevilsEye::GetAD_DevilsEye_Num() const {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return 0;
    // The video slots of the day (counts 0, 2, 4, 6 and 8) already passed.
    const int count = control->m_SData->ADDevilsEyeCount;
    return count <= 0 ? 0 : std::min(5, (count + 1) / 2);
}

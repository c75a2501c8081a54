/*
 * Runs the golden coin from its timer to the payout. Update compares server time with the stamp in
 * the player's saved data and shows a coin when the interval is over. A tap goes through
 * ClickGoldenCoin, which draws an outcome, works out the sum and opens a dialog. The dialog's
 * answer reaches ClickGoldenCoinTimer, the only place here that pays. Timer stamp and counters
 * live in the saved data, not in this object.
 */
#include "minigames/GameDevilsEye.h"

#include <algorithm>
#include <cmath>

#include "core/loop/UserControl.h"
#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/FeelControl.h"
#include "minigames/SeasonDrops.h"
#include "minigames/SmallGameManager.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

SavedData* Player() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SData.get() : nullptr;
}

}  // namespace

GameDevilsEye::GameDevilsEye(int ID, int tagetID) : ActivityGame(ID, tagetID) {
    for (int id : {6001, 6002, 6513}) m_Upgrade.Insert(id, UpgradeType::Buff);
    for (int id : {7085, 7106, 7108, 7109, 7110, 7092}) m_Upgrade.Insert(id, UpgradeType::Inherit);
    m_Upgrade.Insert(6003, UpgradeType::Buff);
    for (int id : {7086, 7107}) m_Upgrade.Insert(id, UpgradeType::Inherit);
}

int64_t GameDevilsEye::GetInterval() const {
    UserControl* control = UserControl::Instance;
    double factor = 1;
    if (control && control->m_SmallGameManager) {
        if (const Festival* season = control->m_SmallGameManager->Christmas.GetFestivalByID()) factor = season->Data;
    }
    double effect = control ? control->GetEffectDataValue(EffectType::GoldenCookiesPro) : 1;
    // An effect of 0 would make the interval 0 and bring a coin on each turn.
    if (effect == 0) effect = 1;
    // Fractions are dropped: with a season factor of 1 and an effect of 0.33, 39.6 becomes 39
    // seconds.
    return static_cast<int64_t>(std::trunc(factor * (m_LimitTimer * effect)));
}

void GameDevilsEye::Update() {
    UserControl* control = UserControl::Instance;
    SavedData* player = Player();
    // A player implies a control, since Player() reads through it, so control needs no test of its
    // own.
    if (!IsStart || !player) return;
    const int64_t now = control->GetTime();
    // With a stamp of 1000 and an interval of 120, the first coin comes at 1120. The stamp then
    // moves to the present time, not on by one interval, so a long absence yields one coin and no
    // backlog.
    if (now - GetInterval() - player->GameDevilsEyeTimer >= 0) {
        player->GameDevilsEyeTimer = now;
        ShowGoldenCoin();
    }
    const int day = ToolsManager::GetDayOfYear();
    // Tests for a different day, not a later one, so the step from the year's last day to day 1
    // resets the count too.
    if (day != player->ADDevilsEyeDay) {
        player->ADDevilsEyeDay = day;
        player->ADDevilsEyeCount = 0;
    }
}

void GameDevilsEye::ShowGoldenCoin() {
    UserControl* control = UserControl::Instance;
    if (!control) return;
    const float effect = static_cast<float>(control->GetEffectDataValue(EffectType::GoldenCookiesLoadTimePro));
    Views().ShowDevilsEye(m_ExistTimer * effect);
}

bool GameDevilsEye::GetGoldenCookiesProducePro() {
    if (!CheckNodeBought(7094) || !GameConfig::Instance) return false;
    // A setting of 10 wins on draws 1 to 10 of the 99 possible; 0 never wins, and 99 or more wins
    // each time.
    return GameConfig::Instance->DevilsEyeDouble >= ToolsManager::GetRandom(1, 100);
}

const DevilsEyeInfo* GameDevilsEye::PickOutcome(int r) {
    if (!GameConfig::Instance) return nullptr;
    int sum = 0;
    for (const auto& [id, info] : GameConfig::Instance->m_DevilsEyeConfig.GetDevilsEyes()) {
        // With weights 50, 30 and 20, a draw of 50 takes the first entry, 51 the second and 81 the
        // third. If the weights add up to only 80, draws 81 to 100 find nothing.
        sum += info.Pro;
        if (sum >= r) return &info;
    }
    return nullptr;
}

void GameDevilsEye::ClickGoldenCoin(wf::GameObject* /*coin*/, const std::string& name) {
    SavedData* player = Player();
    if (name != "GoldenCoin" || !player || !GameConfig::Instance) return;
    // Comes before the outcome is drawn, so a tap that ends without an offer still has its chance
    // of a recipe and is counted.
    SeasonDrops::GoldenCoinTapped();
    const bool doubled = GetGoldenCookiesProducePro();
    ++player->DevilsEyeClickGoldenCookiesNum;
    const DevilsEyeInfo* outcome = PickOutcome(ToolsManager::GetRandom(1, 101));
    if (!outcome || outcome->Type != DevilsEyeType::CoinTimer) return;
    const GameConfig& config = *GameConfig::Instance;
    double sum = config.m_MonstersConfig.BossCoins(0) * outcome->Value1;
    // The floor of 1 applies before the doubling, so the smallest doubled offer is 2.
    if (sum <= 0) sum = 1;
    std::string title = outcome->GetName();
    if (doubled) {
        title = config.m_TextConfig.GetText(TextType::Config156, std::string_view(title));
        sum *= 2;
    }
    m_Sum = sum;
    Views().ShowDevilsEyeDouble(title, [this, sum](CallbackType type) { ClickGoldenCoinTimer(type, sum); }, sum,
                                doubled, outcome);
}

void GameDevilsEye::ClickGoldenCoinTimer(CallbackType type, double sum) {
    UserControl* control = UserControl::Instance;
    SavedData* player = Player();
    if (!player || !GameConfig::Instance) return;
    Views().ShowEffects("GoldenCoin");
    TextType title = TextType::InformationTitle;
    // The multiplier works on the sum offered, including a free doubling: with a BuyDevilsEyePro
    // of 10, an offer of 400 pays 4000 and a doubled 800 pays 8000.
    if (type != CallbackType::Cancel) {
        ++player->ADDevilsEyeCount;
        sum *= GameConfig::Instance->BuyDevilsEyePro;
        title = TextType::InformationCelebrateTitle;
    }
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(AudioClipType::ButtonClick);
    m_Sum = sum;
    control->SetCoins(CoinType::GoldenCoin, sum, false);
    Views().ShowInformation(title, GameConfig::Instance->m_TextConfig.GetText(TextType::Config142,
                                                                               std::string_view(ToolsManager::NumFormat(sum))),
                            1);
}

int GameDevilsEye::GetAD_DevilsEye_Num() const {
    const SavedData* player = Player();
    if (!player) return 0;
    // The video slots of the day (counts 0, 2, 4, 6 and 8) already passed.
    const int count = player->ADDevilsEyeCount;
    // Counts 1 and 2 give 1, 3 and 4 give 2, and 9 gives 5; higher counts stay at 5.
    return count <= 0 ? 0 : std::min(5, (count + 1) / 2);
}

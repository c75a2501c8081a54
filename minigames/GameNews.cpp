/*
 * Runs the news ticker and lets a tapped special report unlock a recipe. Start sets the chance and
 * the flags; Update picks an ordinary line or, by chance, one tied to a locked recipe, and sends
 * it out with that recipe's id. The id comes back through OnClickNews, which moves the recipe from
 * state N to U.
 */
#include "minigames/GameNews.h"

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

void GameNews::Start() {
    CheckBuffAllBuy();
    if (CheckNodeBought(7104)) m_AddBuff = true;
    ActivityGame::Start();
    // Set anew at every start, so a rebirth does not stack it.
    if (GameConfig::Instance) GameConfig::Instance->NewsPro = kNewsProBase + (CheckNodeBought(7151) ? 2 : 0);
}

void GameNews::Update() {
    if (!IsUpdate(m_RefreahTimer) || !GameConfig::Instance) return;
    const NewsConfig& news = GameConfig::Instance->m_NewsConfig;
    std::string line = news.GetNewsText();
    int buffID = 0;
    // The chance includes its own value: at 2 the draws 0, 1 and 2 pass.
    if (m_AddBuff && m_BuffsNotBuy && GameConfig::Instance->NewsPro >= ToolsManager::GetRandom(0, 100)) {
        // m_BuffsNotBuy is never set back, so the list is built afresh and may be empty; the
        // ordinary line then stays.
        const std::vector<int> candidates = GetBuffAllBuy();
        if (!candidates.empty()) {
            buffID = candidates[static_cast<size_t>(ToolsManager::GetRandom(0, static_cast<int>(candidates.size())))];
            line = news.GetNewsText(buffID % 6200 - 1);
            if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource0();
        }
    }
    ShowNews(line, buffID);
}

void GameNews::OnClickNews(int buffID) {
    // An ordinary line with id 0 replaces the tapped one at once, so a further tap unlocks
    // nothing.
    if (GameConfig::Instance) ShowNews(GameConfig::Instance->m_NewsConfig.GetNewsText(), 0);
    UserControl* control = UserControl::Instance;
    if (buffID <= 0 || !control || !control->m_SData) return;
    BuffData* record = control->GetBuffDatasByID(buffID);
    // A recipe that has left state N since the line was shown is not touched.
    if (!record || record->S != InfoState::N) return;
    record->SetState(buffID, InfoState::U);
    CheckBuffAllBuy();
}

void GameNews::CheckBuffAllBuy() {
    if (!GetBuffAllBuy().empty()) m_BuffsNotBuy = true;
}

std::vector<int> GameNews::GetBuffAllBuy() const {
    std::vector<int> ids;
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return ids;
    for (const auto& [id, type] : m_Upgrade) {
        const BuffData* record = control->GetBuffDatasByID(id);
        if (record && record->S == InfoState::N) ids.push_back(id);
    }
    return ids;
}

void GameNews::ShowNews(const std::string& line, int buffID) {
    // Without the currency bar the line is dropped; the next comes on time.
    Views().ShowNews(line, buffID);
}

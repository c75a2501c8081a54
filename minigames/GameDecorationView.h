// The decoration panels of the three seasons with a level chain (Christmas,
// national day, world health day): the level list bought piece by piece, the
// drop list found by chance, a buy bar offering the next level recipe with its
// price, and the buttons that open (buy) the season or end it. The three
// differ only in their season and four texts.
//
// While shown a panel redraws on "BuffsStateBuy" and "GoldenCoinChange", so
// both prices turn red or back as the gold changes.
#pragma once

#include <string_view>

#include "core/loop/UserControl.h"
#include "engine/EventBus.h"
#include "minigames/HostedPanel.h"
#include "minigames/SmallGameManager.h"
#include "core/state/TextType.h"

// The texts that tell the three panels apart.
struct DecorationTexts {
    TextType levelCounter;  // "{0} of {1}" for the level list
    TextType dropDesc;      // how the drop list's recipes are found
    TextType dropCounter;   // "{0} of {1}" for the drop list
    TextType complete;      // the buy bar once the chain is complete
};

class DecorationView : public HostedPanel {
public:
    // Redraws the lists, the buy bar, the open or quit button and the state line.
    void Show();
    void CallBackBarThinBlueButton();
    void CallBackButtonOpen();
    void CallBackButtonClose();
    void OnGameEvent(std::string_view name);

    wf::GameObject* Upgrade = nullptr;
    wf::GameObject* Upgrade2 = nullptr;
    wf::GameObject* BarThinBlueBody = nullptr;
    wf::GameObject* BarThinBlueEnd = nullptr;
    wf::GameObject* BarThinBlueEndText = nullptr;
    wf::GameObject* BarThinBlueIcon = nullptr;
    wf::GameObject* BarThinBlueName = nullptr;
    wf::GameObject* BarThinBlueDesc = nullptr;
    wf::GameObject* BarThinBlueButton = nullptr;
    wf::GameObject* ButtonPlay = nullptr;
    wf::GameObject* ButtonQuit = nullptr;

protected:
    explicit DecorationView(DecorationTexts texts) : m_Texts(texts) {}

    // The season the panel shows, from the mini-game manager; nullptr without one.
    virtual TwoListSeason* Season() = 0;
    virtual bool SeasonIsOpen() = 0;
    virtual void OpenSeason() = 0;
    virtual void CloseSeason() = 0;
    virtual bool SeasonLevelUp() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBar(TwoListSeason& season, double gold);

    DecorationTexts m_Texts;
    wf::Subscription m_Listen;
};

// The panel of one season class M, found in the manager by `Of`.
template <class M, M& (*Of)(SmallGameManager&)>
class DecorationViewOf : public DecorationView {
public:
    M* Model = nullptr;

protected:
    using DecorationView::DecorationView;

    TwoListSeason* Season() override { return Find(); }
    bool SeasonIsOpen() override { return Find() && Model->IsOpen(); }
    void OpenSeason() override {
        if (Find()) Model->Opened();
    }
    void CloseSeason() override {
        if (Find()) Model->Closed();
    }
    bool SeasonLevelUp() override { return Find() && Model->LevelUp(); }

private:
    M* Find();
};

inline GameChristmas& ChristmasOf(SmallGameManager& m) { return m.Christmas; }
inline GameNationalDay& NationalDayOf(SmallGameManager& m) { return m.NationalDay; }
inline GameWorldHealthDay& WorldHealthDayOf(SmallGameManager& m) { return m.WorldHealthDay; }

class GameChristmasView : public DecorationViewOf<GameChristmas, &ChristmasOf> {
public:
    GameChristmasView()
        : DecorationViewOf({TextType::UpgradeNumChristmas1, TextType::Config38, TextType::UpgradeNumChristmas2,
                            TextType::Config37}) {}
    static void Fields(wf::FieldList<GameChristmasView>&) {}
};

class GameNationalDayView : public DecorationViewOf<GameNationalDay, &NationalDayOf> {
public:
    GameNationalDayView()
        : DecorationViewOf({TextType::WPText114, TextType::WPText113, TextType::WPText115, TextType::WPText112}) {}
    static void Fields(wf::FieldList<GameNationalDayView>&) {}
};

class GameWorldHealthDayView : public DecorationViewOf<GameWorldHealthDay, &WorldHealthDayOf> {
public:
    GameWorldHealthDayView()
        : DecorationViewOf({TextType::UpgradeNumWorldhealth1, TextType::Config39, TextType::UpgradeNumWorldhealth2,
                            TextType::Config40}) {}
    static void Fields(wf::FieldList<GameWorldHealthDayView>&) {}
};

template <class M, M& (*Of)(SmallGameManager&)>
M* DecorationViewOf<M, Of>::Find() {
    // Looked up each time: a loaded player state comes with a new manager.
    UserControl* control = UserControl::Instance;
    Model = control && control->m_SData && control->m_SmallGameManager ? &Of(*control->m_SmallGameManager) : nullptr;
    return Model;
}

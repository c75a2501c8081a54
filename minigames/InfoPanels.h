// The information panels of the mini-game host: the golden coin's and the
// news ticker's explanations with the recipes and nodes that improve them,
// the community link of the positive-energy event, the round's magic coins,
// and the spin wheel.
#pragma once

#include <string>
#include <string_view>

#include "engine/EventBus.h"
#include "minigames/HostedPanel.h"
#include "minigames/SmallGame.h"
#include "core/state/TextType.h"

class GameDevilsEye;
class GameNews;
class MinGameMagicCoin;
class GamePositiveEnergy;

// The texts of one explanation panel.
struct UpgradeInfoTexts {
    TextType functionTitle;
    TextType functionDesc;
    TextType upgradeTitle;
    TextType upgradeDesc;
    TextType counter;
};

// A panel with the event's explanation ("Function") and its list of
// improvements ("Upgrade"), under `body`; it redraws on "BuffsStateBuy" while shown.
class UpgradeInfoView : public HostedPanel {
public:
    void Show();

    // Places a list's rows in a grid from its top-left corner (the template's row skipped).
    static void LayoutRows(wf::GameObject* upgrade, int columns);

protected:
    explicit UpgradeInfoView(UpgradeInfoTexts texts) : m_Texts(texts) {}
    virtual const UpgradeList* List() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    wf::GameObject* m_View = nullptr;

private:
    UpgradeInfoTexts m_Texts;
    wf::Subscription m_Listen;
};

class GameDevilsEyeView : public UpgradeInfoView {
public:
    GameDevilsEyeView();
    static void Fields(wf::FieldList<GameDevilsEyeView>&) {}
    GameDevilsEye* Model = nullptr;

protected:
    const UpgradeList* List() override;
};

class GameNewsView : public UpgradeInfoView {
public:
    GameNewsView();
    static void Fields(wf::FieldList<GameNewsView>&) {}
    GameNews* Model = nullptr;

protected:
    const UpgradeList* List() override;
};

// Only a way to the players' community group.
class GamePositiveEnergyView : public HostedPanel {
public:
    static void Fields(wf::FieldList<GamePositiveEnergyView>&) {}
    GamePositiveEnergy* Model = nullptr;

protected:
    void Awake() override;
};

// The round's magic coins, what the next rebirth pays, and the gold still
// needed for the next lifetime magic coin; refreshed once a game second while shown.
class GameMagicCoinView : public HostedPanel {
public:
    static void Fields(wf::FieldList<GameMagicCoinView>&) {}
    MinGameMagicCoin* Model = nullptr;
    wf::GameObject* m_MagicCoin = nullptr;
    wf::GameObject* m_CoinsBar3 = nullptr;
    float UpdataTimer = 0;

    // Closes the host and opens the rebirth tree.
    void CallBakcMagicBook();
    // The bar's gold since the last whole lifetime magic coin and the gold the next one needs.
    static void MagicCoinProgress(double sumMagicCoin, double& progress, double& target);
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
};

// A wheel ("SpinWheel") that only turns: "Button" spins it, nothing reads
// where it stops, and nothing is paid.
class GameSpinWheelView : public wf::Component {
public:
    static void Fields(wf::FieldList<GameSpinWheelView>&) {}
    wf::GameObject* m_SpinWheel = nullptr;
    wf::GameObject* m_Bar = nullptr;
    wf::GameObject* m_BarText = nullptr;
    float UpdataTimer = 0;  // not used
    bool m_Spinning = false;

    // Starts a spin unless one is running.
    void Spin();
    void Close();

protected:
    void Awake() override;
    void OnDisable() override;
};

// Opens the players' community group (a setting), logging when it cannot.
void OpenCommunityLink();

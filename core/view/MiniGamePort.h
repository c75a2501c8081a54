// MiniGamePort: what the layers below the mini-games ask of the mini-game
// manager (queries for the formulas, the start and turn calls, a few
// notifications). SmallGameManager implements it and installs itself while
// it lives: the newest living manager answers MiniGames(), and nullptr
// means there is none (the callers then log and fall back as before).
//
// UserControl owns the manager as std::unique_ptr<SmallGameManager> without
// seeing its definition: the deleter below is specialized here and defined
// with the manager, so any owner that includes this header may hold, reset
// and destroy the manager through an incomplete type.
#pragma once

#include <memory>

#include "core/state/UpgradeList.h"

class SmallGameManager;

namespace wf {
class AudioClip;
}

template <>
struct std::default_delete<SmallGameManager> {
    void operator()(SmallGameManager* games) const;
};

class MiniGamePort {
public:
    virtual ~MiniGamePort() = default;

    // The start step at every start of the main scene, and the one-second turn.
    virtual void Init() = 0;
    virtual void Update() = 0;

    // The festival id of the season being played, 0 when none runs.
    virtual int PlayingFestivalID() const = 0;
    // The boosts' factors.
    virtual double DoubleAttPro() const = 0;
    virtual double GoldSwitchPro() const = 0;
    virtual double DoubleSpeedPro() const = 0;
    virtual double ShiningVeilPro() const = 0;
    virtual int CandyBarPro() const = 0;
    // Christmas's bought first-list recipes; Easter's recipe list.
    virtual int ChristmasUpgrade1Buy() const = 0;
    virtual const UpgradeList& EasterUpgrade() const = 0;
    // The rebirth node that keeps festival recipe `id` through a rebirth:
    // the node of the first festival list holding it, 0 when none does.
    virtual int FestivalKeepNode(int id) const = 0;
    // The golden click's sound.
    virtual std::shared_ptr<const wf::AudioClip> GoldClickMusic() const = 0;

    // The player chose background music `idx`.
    virtual void SetMusic(int idx) = 0;
    // A rewarded video was watched to its end.
    virtual void AddShowADCount() = 0;
    // The Labour Day festival checks its drop after a purchase.
    virtual void CheckLaborDayBuff() = 0;
};

// The live manager's port, nullptr when none is made.
MiniGamePort* MiniGames();
void InstallMiniGames(MiniGamePort* port);
// Takes `port` out; the one installed before it answers again.
void UninstallMiniGames(MiniGamePort* port);

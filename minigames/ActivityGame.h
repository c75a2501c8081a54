// ActivityGame: the activity-panel behaviour shared by every listed mini-game
// object. At each start of the main scene its Start lists the object in the
// activity panel when its rebirth node is bought; the entry's tap is the
// object's OnClick, which opens the hosted panel `F` in the mini-game host.
#pragma once

#include "core/state/FunType.h"
#include "minigames/SmallGame.h"

// The node that lists an object: its own TagetID, none (always listed), or a fixed node id.
inline constexpr int kListedByTaget = -1;
inline constexpr int kAlwaysListed = 0;

template <class Base, FunType F, int Node = kListedByTaget>
class ActivityGame : public Base {
public:
    using Base::Base;

    void Start() {
        const int node = Node == kListedByTaget ? this->TagetID : Node;
        if (node == kAlwaysListed || SmallGame::CheckNodeBought(node)) this->AddActivity([this] { OnClick(); });
    }
    void OnClick() { SmallGame::ShowHostedView(F); }
};

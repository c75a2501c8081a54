// SmallGameView: the host of the mini-game panels, showing one at a time.
#pragma once

#include "engine/GameObject.h"

class SmallGameView : public wf::Component {};

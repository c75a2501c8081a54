// TopButtonBarView: the top button bar: the boosts on the left, paper, candy bar and offline on the right.
#pragma once

#include "engine/GameObject.h"

class TopButtonBarView : public wf::Component {};

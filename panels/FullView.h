// FullView: the host of the full-screen panels.
#pragma once

#include "engine/GameObject.h"

class FullView : public wf::Component {};

// FloatingView: the floating-text layer: floating damage numbers, the devil's-eye coin and information boxes are placed in its rectangle.
#pragma once

#include "engine/GameObject.h"

class FloatingView : public wf::Component {};

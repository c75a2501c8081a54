#include "core/loop/UserControl.h"

UserControl* UserControl::Instance = nullptr;

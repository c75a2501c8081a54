// PanelToast: a toast of the main scene's dialog layer from any panel; nothing
// without the layer.
#pragma once

#include <string>

#include "core/state/TextType.h"

void PanelToast(TextType title, const std::string& text, float time = 2);
// An error toast (InformationErrorTitle), 2 s.
void PanelError(const std::string& text);

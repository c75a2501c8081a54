/*
 * Finds the tips panel afresh on each call and hands it the toast; PanelError fixes the title and
 * duration.
 */
#include "panels/PanelToast.h"

#include "panels/TipsView.h"
#include "panels/UIControl.h"

void PanelToast(TextType title, const std::string& text, float time) {
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) tips->ShowInformation(title, text, time);
}

void PanelError(const std::string& text) { PanelToast(TextType::InformationErrorTitle, text, 2); }

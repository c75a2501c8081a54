// PanelsViewPort: the screen of the rules drawn by the main scene's panels.
// Each call finds its panel in the panel registry as it is called; a panel
// the registry lacks is skipped (the registry logs it).
#pragma once

#include "core/view/ViewPort.h"

class PanelsViewPort final : public ViewPort {
public:
    void ShowInformation(TextType title, const std::string& text, float time) override;
    void CloseTips() override;
    void ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                             const DevilsEyeInfo* info) override;
    void ShowEffects(const std::string& name) override;
    void ChangeCoin(double value) override;
    void ChangeMagicBottle(int value) override;
    void ChangeMagicCoinRound() override;
    bool ShowNews(const std::string& line, int buffID) override;
    void ShowRedDot(FunType type, bool flag) override;
    void InitButtonPaper() override;
    void StartBattle() override;
    void InitMonsters() override;
    void ChangeAttack() override;
    bool ShowHostedView(FunType type) override;
    void CloseHostedView() override;
    void ShowFullView(FullViewType type, bool flag) override;
    void AddActivityEntry(int gameID, CallbackFun call) override;
    void ShowDevilsEye(float timer) override;
    void ShowLetter(int code) override;
    wf::Handle<wf::Object> DefaultRequester() override;
};

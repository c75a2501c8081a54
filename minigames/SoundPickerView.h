// The two sound pickers: four exclusive toggles "View/O0" to "View/O3" named
// after the sounds, the saved choice switched on. Switching one on plays a
// sound and keeps the choice: the golden-click picker previews its own sound,
// the music picker clicks and restarts the background loop.
#pragma once

#include "minigames/GameEvents.h"
#include "minigames/HostedPanel.h"
#include "core/state/TextType.h"

class SoundPickerView : public HostedPanel {
public:
    void Show();

protected:
    SoundPickerView(TextType desc, TextType pickTitle) : m_Desc(desc), m_PickTitle(pickTitle) {}
    virtual int Saved() const = 0;
    virtual std::string Name(int idx) const = 0;
    // Plays the choice's sound and keeps it.
    virtual void Choose(int idx) = 0;

    void OnEnable() override { Show(); }

private:
    TextType m_Desc;
    TextType m_PickTitle;
};

class GameGoldMusicView : public SoundPickerView {
public:
    GameGoldMusicView() : SoundPickerView(TextType::Config34, TextType::YinXiaoXuanZe) { gameID = 9008; }
    static void Fields(wf::FieldList<GameGoldMusicView>&) {}
    GameGoldMusic* Model = nullptr;

protected:
    void Awake() override;
    int Saved() const override;
    std::string Name(int idx) const override;
    void Choose(int idx) override;
};

class GameMusicView : public SoundPickerView {
public:
    GameMusicView() : SoundPickerView(TextType::Config33, TextType::QuMuXuanZe) { gameID = 9014; }
    static void Fields(wf::FieldList<GameMusicView>&) {}
    GameMusic* Model = nullptr;

protected:
    void Awake() override;
    int Saved() const override;
    std::string Name(int idx) const override;
    void Choose(int idx) override;
};

// ToolsManager's loaders (what they log on a miss, no cache of their own) and its scene change (tweens
// stop where they stand, without completing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tools/ToolsManager.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace {

class ToolsManagerLoadTest : public ::testing::Test {
protected:
    // The resource root is shared by the whole program, so the destructor points it at the assets
    // again for the tests that follow.
    ToolsManagerLoadTest() { wf::Resources::SetRoot(std::string(WF_TEST_DIR) + "/core/resources"); }
    ~ToolsManagerLoadTest() override { wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets"); }
};

// The load returns a bool so that loaders of different resource types fit in one table.
struct MissCase {
    const char* what;
    std::function<bool()> load;  // true when something came back
    const char* line;  // nullptr: nothing logged
};

TEST_F(ToolsManagerLoadTest, AMissGivesNullAndTheLoadersLine) {
    // Lines are compared whole, so the prefix counts: a texture miss logs with the sprite prefix
    // and a material miss with the template one.
    const MissCase cases[] = {
        {"sprite, quiet", [] { return ToolsManager::ResourcesLoadSprite("Art/Buffs/9999", false) != nullptr; }, nullptr},
        {"sprite", [] { return ToolsManager::ResourcesLoadSprite("Art/Buffs/9999", true) != nullptr; },
         "ResourcesLoadSprite url:Art/Buffs/9999"},
        {"texture, quiet", [] { return ToolsManager::ResourcesLoadTexture("Art/Monsters/Ice", false) != nullptr; }, nullptr},
        {"texture", [] { return ToolsManager::ResourcesLoadTexture("Art/Monsters/Ice", true) != nullptr; },
         "ResourcesLoadSprite url:Art/Monsters/Ice"},
        {"clip", [] { return ToolsManager::ResourcesLoadAudioClip("Sounds/Halloween/Owl") != nullptr; },
         "ResourcesLoadAudioClip url:Sounds/Halloween/Owl"},
        {"template", [] { return ToolsManager::ResourcesLoadPrefabs("UIPrefabs/SmallGameView/GameNone") != nullptr; },
         "ResourcesLoadPrefabs url:UIPrefabs/SmallGameView/GameNone"},
        {"material", [] { return ToolsManager::ResourcesLoadMaterial("Materials/Glow") != nullptr; },
         "ResourcesLoadPrefabs url:Materials/Glow"},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew per case, so the count of lines below covers this load alone.
        wf::LogCapture log;
        EXPECT_FALSE(c.load());
        if (c.line) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].text, c.line);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(ToolsManagerLoadTest, PresentResourcesLoadSilently) {
    wf::LogCapture log;
    // The flag asks for a line on a miss, so the empty log at the end is a real check.
    auto sprite = ToolsManager::ResourcesLoadSprite("Art/Buffs/1101", true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelSize(), (wf::Vec2{4, 4}));
    EXPECT_NE(ToolsManager::ResourcesLoadTexture("Art/Buffs/1101", true), nullptr);
    auto clip = ToolsManager::ResourcesLoadAudioClip("Sounds/Click/Alert (2)");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Alert (2)");
    auto prefab = ToolsManager::ResourcesLoadPrefabs("UIPrefabs/SmallGameView/GameSpinWheel");
    EXPECT_NE(prefab, nullptr);
    EXPECT_NE(ToolsManager::ResourcesLoadPrefabs("UIPrefabs/SmallGameView/GameSpinWheel"), prefab)
        << "each call reads the file afresh";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ToolsManagerLoadTest, LoadSceneStopsTweensWhereTheyStand) {
    wf::HeadlessRunner runner(0.25);
    wf::GameObject* coin = runner.GetEngine().CreateObject("Coin");
    bool completed = false;
    // From 1 to 2 over 1 s in frames of 0.25 s: after two frames the scale is 1.5, which a float
    // holds exactly, so it can be compared without a tolerance.
    wf::Tweens::Scale(*coin, 2, 1).SetEase(wf::Ease::Linear).OnComplete([&] { completed = true; });
    runner.Step(2);
    ASSERT_EQ(coin->Transform().localScale.x, 1.5f);

    // From inside a frame, as a button press would: the change comes at the frame's end.
    float scaleAtChange = 0;
    wf::GameObject* keeper = runner.GetEngine().CreateObject("Keeper");
    // Kept across the scene change so that its position can still be read; its tween has to be
    // stopped by the change, not by the object's end.
    runner.GetEngine().DontDestroyOnLoad(keeper);
    wf::Tweens::LocalMoveX(*keeper, 100, 1).SetEase(wf::Ease::Linear).OnComplete([&] { completed = true; });
    runner.GetEngine().AddHook(wf::FramePhase::PreUpdate, [&] {
        // scaleAtChange is 1.5 after the first run and so serves as the flag that lets later
        // frames neither load again nor reach for coin, which is not kept.
        if (scaleAtChange != 0) return;
        scaleAtChange = coin->Transform().localScale.x;
        ToolsManager::LoadScene("Main");
    });
    runner.Step();
    EXPECT_EQ(runner.GetEngine().SceneName(), "Main");
    EXPECT_NE(runner.Find("UIControl"), nullptr);
    float x = keeper->LocalPosition().x;
    // A tween still alive in this frame would have moved it by 100 * 0.25 = 25.
    EXPECT_EQ(x, 0) << "the kept object's tween was stopped before it moved";
    // Eight frames are 2 s, twice the length of either tween, so a surviving one would have moved
    // keeper or set completed.
    runner.Step(8);
    EXPECT_EQ(keeper->LocalPosition().x, x);
    EXPECT_FALSE(completed);
    EXPECT_EQ(wf::TweenManager::For(runner.GetEngine()).ActiveCount(), 0u);
}

}  // namespace

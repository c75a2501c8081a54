// The demo scene with motion on top: a coin stream flying from a row's button to
// the gold counter (each landing coin pulses the counter), a toast sliding in as
// a tween sequence, and a speech line being typed; drawn offscreen to a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "DemoRows.h"
#include "TestOutput.h"
#include "UiTestSupport.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/RegisterFx.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"

namespace wf::test {
namespace {

bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class MotionDemoTest : public UiTest {
protected:
    MotionDemoTest() { RegisterFx(); }

    // Pixels near `color` inside a canvas rectangle, sampled every 4 units.
    int CountNear(SdlRenderer& renderer, Rect area, Color color, float tolerance = 0.06f) {
        int count = 0;
        for (float y = area.y; y < area.y + area.height; y += 4) {
            for (float x = area.x; x < area.x + area.width; x += 4) {
                Vec2 p = renderer.CanvasToPixels({x, y});
                count += Near(renderer.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)), color, tolerance) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(MotionDemoTest, TypingParticlesAndASequenceShowInTheDemo) {
    auto scene = Template::LoadFile(std::string(WF_TEST_DIR) + "/engine/templates/Demo.json");
    auto motion = Template::LoadFile(std::string(WF_TEST_DIR) + "/engine/templates/DemoMotion.json");
    ASSERT_TRUE(scene && motion);
    auto renderer = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    runner.GetEngine().LoadScene(scene, "Demo");
    runner.GetEngine().Instantiate(motion, Find("Canvas"));
    auto* list = Get<ScrollList>("Canvas/List");
    ASSERT_TRUE(list);
    BindDemoRows(*list);

    auto* speech = Get<Text>("Canvas/Motion/Speech/Text");
    ASSERT_TRUE(speech);
    const std::string line = "Witch: <b>Sweet!</b> Your <color=#FFD45C>candy</color> sells out tonight.";
    Tweens::Typing(*speech, line, 3);

    GameObject* toast = Find("Canvas/Motion/Toast");
    toast->Transform().anchoredPosition.x = 700;  // off the right edge
    Sequence& slide = Tweens::NewSequence();
    slide.Append(Tweens::LocalMoveX(*toast, 230, 0.35f).SetEase(Ease::OutQuart))
        .Append(Tweens::Scale(*toast, 1.12f, 0.1f))
        .Append(Tweens::Scale(*toast, 1, 0.2f));
    TweenId slideId = slide.Id();  // the sequence is freed once it ends

    GameObject* gold = Find("Canvas/Header/Gold");
    int landed = 0;
    Get<ParticleEmitter>("Canvas/Motion/Coin Stream")->particleFinished.AddListener([&] {
        ++landed;
        Tweens::CompleteAll(*gold);
        gold->Transform().localScale = {1, 1, 1};
        Sequence& pulse = Tweens::NewSequence();
        pulse.Append(Tweens::Scale(*gold, 1.05f, 0.1f)).Append(Tweens::Scale(*gold, 1, 0.2f));
    });

    runner.Step(89);
    Presenter presenter(runner.GetEngine(), *renderer);  // draws the last frame only: 1.5 s in
    runner.Step();
    const std::string file = OutputFile("demo_motion.png");
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("motion demo screenshot: %s\n", file.c_str());

    EXPECT_GT(landed, 0) << "coins reached the counter";
    EXPECT_FALSE(TweenManager::For(runner.GetEngine()).IsActive(slideId)) << "the toast's sequence has ended";
    EXPECT_EQ(toast->Transform().anchoredPosition.x, 230);
    EXPECT_EQ(toast->Transform().localScale.x, 1);
    Vec2 toastPixel = renderer->CanvasToPixels({490, 1092});
    EXPECT_TRUE(Near(renderer->ReadPixel(static_cast<int>(toastPixel.x), static_cast<int>(toastPixel.y)), *Color::FromHex("#FF6FB1")));

    // Coins between the row's button and the counter.
    EXPECT_GT(CountNear(*renderer, {400, 620, 300, 480}, *Color::FromHex("#FFD45C")), 5);

    // Half the line typed: letters at the bubble's left, bare bubble at its right.
    EXPECT_GT(speech->maxVisibleCharacters, 10);
    EXPECT_LT(speech->maxVisibleCharacters, speech->VisibleCharacterCount());
    EXPECT_GT(CountNear(*renderer, {44, 50, 200, 30}, *Color::FromHex("#FFF6FF"), 0.25f), 5);
    EXPECT_EQ(CountNear(*renderer, {560, 50, 110, 30}, *Color::FromHex("#FFF6FF"), 0.25f), 0);
}

}  // namespace
}  // namespace wf::test

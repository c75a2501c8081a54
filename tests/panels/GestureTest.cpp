// The gesture reader on the Main scene: the recognizer with the game's own
// templates names recorded strokes of every template (scaled, moved, shaky,
// drawn either way) and refuses degenerate ones; a stroke drawn on the screen
// fires the balls showing its gem, a tap fires nothing, and the bottom tenth
// of the screen records nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FightFixture.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/Screen.h"
#include "panels/GestureDetector.h"

namespace {

using Stroke = std::vector<wf::GesturePoint>;

// A template's outline as a player's finger records it: 60 points along the
// outline, `size` pixels across, moved, shaken by up to 3 pixels.
Stroke Recorded(const Stroke& outline, float size, wf::GesturePoint at, bool reversed, int shake) {
    // Entry i holds the distance along the outline from its first point to point i, so the last
    // entry is the total length. The outline needs at least two points, because the sampling below
    // reads index 1 at once.
    std::vector<float> lengths{0};
    for (size_t i = 1; i < outline.size(); ++i) {
        lengths.push_back(lengths.back() + std::hypot(outline[i].x - outline[i - 1].x, outline[i].y - outline[i - 1].y));
    }
    Stroke stroke;
    const int n = 60;
    for (int k = 0; k < n; ++k) {
        // Dividing by n - 1 makes k = 0 land on the outline's start and k = 59 exactly on its end,
        // with equal steps of length between.
        const float d = lengths.back() * static_cast<float>(k) / (n - 1);
        size_t i = 1;
        while (i + 1 < outline.size() && lengths[i] < d) ++i;
        // Two equal neighbouring points give a span of 0; t then stays 0 instead of dividing by
        // zero.
        const float span = lengths[i] - lengths[i - 1];
        const float t = span > 0 ? (d - lengths[i - 1]) / span : 0;
        const float jitter = static_cast<float>(((k * 7 + shake) % 7) - 3);
        stroke.push_back({at.x + size * (outline[i - 1].x + t * (outline[i].x - outline[i - 1].x)) + jitter,
                          at.y + size * (outline[i - 1].y + t * (outline[i].y - outline[i - 1].y)) - jitter});
    }
    // The points stay where they are and just their order flips, as if the finger had started at
    // the other end.
    if (reversed) std::reverse(stroke.begin(), stroke.end());
    return stroke;
}

class GestureTest : public FightFixture {
protected:
    // Looked up on each call, so after LoadMain it belongs to the scene now loaded. The scene must
    // be up, since nothing here checks for null.
    GestureDetector& Detector() { return *At("GestureDetector")->GetComponent<GestureDetector>(); }
    // The name stored in the template must equal the one asked for, because the tests compare
    // Classify's answer with that name.
    Stroke Outline(const std::string& name) {
        std::string read;
        Stroke points;
        EXPECT_TRUE(GestureDetector::LoadTemplate("Gestures/" + name, read, points)) << name;
        EXPECT_EQ(read, name);
        return points;
    }
    // Draws a stroke with the pointer, one frame per point (screen pixels, y up).
    void Draw(const Stroke& stroke) {
        // Strokes are in screen pixels but the event system takes canvas coordinates, so each
        // point is converted first.
        auto canvas = [](wf::GesturePoint p) { return wf::Screen::ScreenToCanvas({p.x, p.y}); };
        events_.PointerDown(canvas(stroke.front()));
        for (size_t i = 1; i < stroke.size(); ++i) {
            events_.PointerMove(canvas(stroke[i]));
            runner_.Step(1, kFrame);
        }
        // No frame follows the release, so checks made right after Draw rely on the stroke being
        // handled within PointerUp itself.
        events_.PointerUp(canvas(stroke.back()));
    }
    float Height() { return static_cast<float>(wf::Screen::Height()); }
    float Width() { return static_cast<float>(wf::Screen::Width()); }
};

TEST_F(GestureTest, EveryTemplateIsNamedFromRecordedStrokes) {
    const wf::PointCloudRecognizer& recognizer = *Detector().recognizer;
    ASSERT_EQ(recognizer.TemplateCount(), 8u);
    for (const char* gem : MinGameMonsters::kGems) {
        const Stroke outline = Outline(gem);
        int variant = 0;
        // Two sizes in two directions give four strokes per gem, with variant running from 0 to 3.
        // The size also moves the stroke: x starts at 130 for 120 and at 200 for 400.
        for (float size : {120.0f, 400.0f}) {
            for (bool reversed : {false, true}) {
                float distance = 0;
                const Stroke stroke = Recorded(outline, size, {100 + size / 4, 500}, reversed, variant++);
                EXPECT_EQ(recognizer.Classify(stroke, &distance), gem)
                    << gem << " size " << size << (reversed ? " reversed" : "") << " distance " << distance;
            }
        }
    }
}

TEST_F(GestureTest, DegenerateStrokesAndShapesFarFromEveryTemplateAreUnknown) {
    const wf::PointCloudRecognizer& recognizer = *Detector().recognizer;
    const Stroke cases[] = {{}, {{300, 600}}, {{300, 600}, {300, 600}, {300, 600}}, {{300, 400}, {300, 900}}};
    // The cases have 0, 1, 3 and 2 points, so the printed size tells which one failed.
    for (const Stroke& stroke : cases) EXPECT_EQ(recognizer.Classify(stroke), "UNKNOWN") << stroke.size();
}

TEST_F(GestureTest, ADrawnShapeFiresTheChargedBallsShowingItAndATapFiresNothing) {
    // Both balls are unlocked before LoadMain because the panels set themselves up from the
    // player's data when the scene loads.
    Unlock(2001);
    Unlock(2002);
    LoadMain();
    StartFight();
    // Overwritten once the fight is up, so that the two balls show different, known gems whatever
    // the fight had chosen.
    Gems().m_Dic[2001].SkillID = "Z";
    Gems().m_Dic[2002].SkillID = "Round";
    Attacker(2001).M = 150;
    Attacker(2002).M = 160;

    // Press, one move and release at the same spot: a recorded stroke of zero length.
    Draw({{360, 700}, {360, 700}});
    EXPECT_EQ(Attacker(2001).M, 150) << "a tap is no gesture";
    EXPECT_FALSE(Emitter(1, "AlignToDirection")->IsPlaying());

    Draw(Recorded(Outline("Z"), 300, {200, 600}, false, 0));
    EXPECT_TRUE(Emitter(1, "AlignToDirection")->IsPlaying());
    EXPECT_EQ(Attacker(2001).M, 0);
    EXPECT_FALSE(Emitter(2, "AlignToDirection")->IsPlaying());
    // The second ball is charged as well, so its untouched charge shows that the stroke's gem
    // picks the ball, not the charge alone.
    EXPECT_EQ(Attacker(2002).M, 160);
}

TEST_F(GestureTest, TheTrailFollowsTheStrokeAndTheBottomTenthRecordsNothing) {
    StartFight();
    // On a screen 1280 high these are 64 and 640, on either side of the bottom tenth's edge at
    // 128.
    const float low = 0.05f * Height(), high = 0.5f * Height();
    events_.PointerDown(wf::Screen::ScreenToCanvas({100, low}));
    runner_.Step(1, kFrame);
    EXPECT_TRUE(Detector().recognizer->Recorded().empty()) << "a press on the bottom bar";
    events_.PointerMove(wf::Screen::ScreenToCanvas({100, high}));
    events_.PointerMove(wf::Screen::ScreenToCanvas({400, high}));
    runner_.Step(1, kFrame);
    // Both moves came before a single frame, so points are taken per pointer event. The press
    // below the edge is not among them, yet it does not stop the rest of the stroke from being
    // recorded.
    ASSERT_EQ(Detector().recognizer->Recorded().size(), 2u);
    ASSERT_FALSE(Detector().lines.empty());
    EXPECT_EQ(Detector().lines.front()->PositionCount(), 2);
    EXPECT_EQ(Detector().lines.front()->positions[0].z, -5);
    events_.PointerUp(wf::Screen::ScreenToCanvas({400, high}));
    runner_.Step(1, kFrame);
    // The line object stays in the list with no positions, so front() is still valid after the
    // release.
    EXPECT_EQ(Detector().lines.front()->PositionCount(), 0) << "the trail goes with the release";
    EXPECT_TRUE(Detector().recognizer->Recorded().empty());
}

}  // namespace

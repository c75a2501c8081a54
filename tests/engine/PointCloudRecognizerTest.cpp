/*
 * Checks that strokes are matched to named templates by shape alone, that poor input gives
 * "UNKNOWN", and that recording filters its points. Stroke and Circle build the point lists, both
 * for the templates that Trained loads and for the distorted strokes to classify. The last test
 * feeds points one by one instead, and classifying empties that recording.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gesture/PointCloudRecognizer.h"

using wf::GesturePoint;
using wf::PointCloudRecognizer;

namespace {

// A polyline through the corners, densely sampled the way a finger records it.
std::vector<GesturePoint> Stroke(std::initializer_list<GesturePoint> corners, float scale = 1, float dx = 0,
                                 float dy = 0) {
    std::vector<GesturePoint> out;
    std::vector<GesturePoint> c(corners);
    for (size_t i = 1; i < c.size(); ++i) {
        // The fraction stops at 19/20, since the next segment starts on the shared corner and
        // would repeat it. The final corner is added after the loop, so n corners give 20 * (n -
        // 1) + 1 points: 81 for the five of a W.
        for (int k = 0; k < 20; ++k) {
            float t = static_cast<float>(k) / 20.0f;
            out.push_back({dx + scale * (c[i - 1].x + t * (c[i].x - c[i - 1].x)),
                           dy + scale * (c[i - 1].y + t * (c[i].y - c[i - 1].y))});
        }
    }
    out.push_back({dx + scale * c.back().x, dy + scale * c.back().y});
    return out;
}

std::vector<GesturePoint> Circle(float r, float cx, float cy) {
    std::vector<GesturePoint> out;
    // Both ends are included, so the 65th point falls back on the first and closes the circle.
    for (int i = 0; i <= 64; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 64.0f;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

PointCloudRecognizer Trained() {
    // The first number caps how far a stroke may be from its best template; the second is the
    // minimum distance between recorded points, which plays no part when whole strokes are
    // classified.
    PointCloudRecognizer r(3.0f, 0.0f);
    r.AddTemplate("Line", Stroke({{0, 0}, {10, 0}}));
    r.AddTemplate("UpArrow", Stroke({{0, 0}, {5, 8}, {10, 0}}));
    r.AddTemplate("W", Stroke({{0, 8}, {2.5f, 0}, {5, 8}, {7.5f, 0}, {10, 8}}));
    r.AddTemplate("Z", Stroke({{0, 8}, {10, 8}, {0, 0}, {10, 0}}));
    r.AddTemplate("Round", Circle(5, 5, 5));
    return r;
}

}  // namespace

TEST(PointCloudRecognizer, NamesShapesWhateverTheirSizeAndPlace) {
    auto r = Trained();
    // Corners are bent a little as well as scaled and moved: the arrow's tip (5, 7) lands on (12 *
    // 5 - 40, 12 * 7 + 3) = (20, 87).
    struct Case {
        const char* expected;
        std::vector<GesturePoint> stroke;
    } cases[] = {
        {"Line", Stroke({{0, 0}, {10, 0.4f}}, 30, 100, 200)},
        {"UpArrow", Stroke({{0, 0}, {5, 7}, {10, 0.5f}}, 12, -40, 3)},
        {"W", Stroke({{0, 8}, {2, 0}, {5, 7}, {8, 0}, {10, 8}}, 20)},
        {"Z", Stroke({{0, 8}, {10, 8}, {0.5f, 0}, {10, 0}}, 5, 7, 7)},
        {"Round", Circle(80, 300, 400)},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Classify(c.stroke), c.expected) << c.expected;
}

TEST(PointCloudRecognizer, RejectsDotsAndStrokesBeyondTheCap) {
    auto r = Trained();
    EXPECT_EQ(r.Classify({{5, 5}}), "UNKNOWN");
    // Repeated points have no extent, so there is no shape to scale up, however many there are.
    EXPECT_EQ(r.Classify({{5, 5}, {5, 5}, {5, 5}}), "UNKNOWN");
    PointCloudRecognizer strict(0.01f, 0.0f);
    strict.AddTemplate("Line", Stroke({{0, 0}, {10, 0}}));
    EXPECT_EQ(strict.Classify(Circle(5, 0, 0)), "UNKNOWN");
    // Without templates even a generous cap of 10 finds no match.
    PointCloudRecognizer empty(10.0f, 0.0f);
    EXPECT_EQ(empty.Classify(Stroke({{0, 0}, {10, 0}})), "UNKNOWN");
}

TEST(PointCloudRecognizer, RecordsInsideTheRectAtTheMinimumDistanceThenForgets) {
    PointCloudRecognizer r(3.0f, 5.0f);
    r.AddTemplate("Line", Stroke({{0, 0}, {10, 0}}));
    r.SetRecordingRect({0, 0, 100, 100});
    r.Record({10, 10});
    r.Record({12, 10});   // closer than 5 to the last point
    r.Record({200, 10});  // outside the rect
    // It lies 10 from (10, 10), the last point kept, so it is the second of the three recorded.
    r.Record({20, 10});
    r.Record({90, 11});
    EXPECT_EQ(r.Recorded().size(), 3u);
    EXPECT_EQ(r.ClassifyAndClear(), "Line");
    EXPECT_TRUE(r.Recorded().empty());
    EXPECT_EQ(r.ClassifyAndClear(), "UNKNOWN");
}

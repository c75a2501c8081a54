/*
 * Recognizes strokes by matching point clouds. Templates and drawn strokes go through the same
 * ToCloud step, which gives each kSamplePoints evenly spaced points in a common scale and
 * position. Classify then runs a greedy match against each template and keeps the smallest
 * distance, passing the best so far along as a bound so that hopeless matches end early. Record
 * gathers a stroke point by point for ClassifyAndClear.
 */
#include "engine/gesture/PointCloudRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wf {

namespace {

float SquaredDistance(GesturePoint a, GesturePoint b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float Distance(GesturePoint a, GesturePoint b) { return std::sqrt(SquaredDistance(a, b)); }

float PathLength(const std::vector<GesturePoint>& pts) {
    float length = 0;
    for (size_t i = 1; i < pts.size(); ++i) length += Distance(pts[i - 1], pts[i]);
    return length;
}

// Needs at least one point and n above 1. Points at 0 and 10 on a line with n = 5 give an interval
// of 2.5 and the output 0, 2.5, 5, 7.5, 10. The stroke is taken by value because cut points are
// inserted into it.
std::vector<GesturePoint> Resample(std::vector<GesturePoint> pts, int n) {
    const float interval = PathLength(pts) / static_cast<float>(n - 1);
    std::vector<GesturePoint> out{pts.front()};
    float walked = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        float d = Distance(pts[i - 1], pts[i]);
        // Repeated points have d = 0 and must not reach the division below.
        if (d > 0 && walked + d >= interval) {
            float t = (interval - walked) / d;
            GesturePoint q{pts[i - 1].x + t * (pts[i].x - pts[i - 1].x), pts[i - 1].y + t * (pts[i].y - pts[i - 1].y)};
            out.push_back(q);
            pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(i), q);  // q starts the next segment
            walked = 0;
        } else {
            walked += d;
        }
    }
    // Rounding can leave the last point out.
    while (static_cast<int>(out.size()) < n) out.push_back(pts.back());
    // The size must be exact, since CloudDistance uses one cloud's size to index both.
    out.resize(static_cast<size_t>(n));
    return out;
}

// Scales to a unit box (keeping the aspect) and moves the centroid to the origin.
void Normalize(std::vector<GesturePoint>& pts) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (auto p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // One divisor for both axes: a stroke of 200 by 100 becomes 1 by 0.5. It is zero for a stroke
    // without extent, which is why callers check HasExtent first.
    const float size = std::max(maxX - minX, maxY - minY);
    float cx = 0, cy = 0;
    for (auto& p : pts) {
        p.x = (p.x - minX) / size;
        p.y = (p.y - minY) / size;
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<float>(pts.size());
    cy /= static_cast<float>(pts.size());
    for (auto& p : pts) {
        p.x -= cx;
        p.y -= cy;
    }
}

bool HasExtent(const std::vector<GesturePoint>& pts) {
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].x != pts[0].x || pts[i].y != pts[0].y) return true;
    }
    return false;
}

// Greedy matching of each point of a to its nearest unmatched point of b,
// starting at `start`; earlier matches weigh more. Gives up once the sum
// passes `bound`, since it can then no longer be the best match.
float CloudDistance(const std::vector<GesturePoint>& a, const std::vector<GesturePoint>& b, size_t start,
                    float bound) {
    const size_t n = a.size();
    std::vector<bool> matched(n, false);
    float sum = 0;
    size_t i = start;
    do {
        float best = std::numeric_limits<float>::max();
        size_t index = 0;
        for (size_t j = 0; j < n; ++j) {
            if (matched[j]) continue;
            float d = SquaredDistance(a[i], b[j]);  // the root only of the nearest
            if (d < best) {
                best = d;
                index = j;
            }
        }
        matched[index] = true;
        // With n = 32 and start 8, point 8 weighs 1, point 9 weighs 31/32 and point 7, the last,
        // 1/32. Adding n first keeps the unsigned subtraction from wrapping.
        float weight = 1.0f - static_cast<float>((i + n - start) % n) / static_cast<float>(n);
        sum += weight * std::sqrt(best);
        // The terms are never negative, so the sum cannot fall below the bound again, and the
        // caller's min then keeps its old best.
        if (sum >= bound) return sum;
        i = (i + 1) % n;
    } while (i != start);
    return sum;
}

float GreedyCloudMatch(const std::vector<GesturePoint>& pts, const std::vector<GesturePoint>& tmpl, float bound) {
    const size_t n = pts.size();
    // For 32 points the step is 5, so the match is tried from 7 starting points: 0, 5 and so on up
    // to 30.
    const size_t step = static_cast<size_t>(std::floor(std::pow(static_cast<double>(n), 0.5)));
    float best = bound;
    for (size_t i = 0; i < n; i += step) {
        best = std::min(best, CloudDistance(pts, tmpl, i, best));
        // Greedy matching gives different sums depending on which cloud picks first, so both
        // directions are tried.
        best = std::min(best, CloudDistance(tmpl, pts, i, best));
    }
    // Equals bound when nothing was better, so in Classify a tie goes to the template added first.
    return best;
}

std::vector<GesturePoint> ToCloud(const std::vector<GesturePoint>& stroke) {
    auto cloud = Resample(stroke, PointCloudRecognizer::kSamplePoints);
    Normalize(cloud);
    return cloud;
}

}  // namespace

bool GestureRect::Contains(GesturePoint p) const {
    if (IsEmpty()) return true;
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
}

PointCloudRecognizer::PointCloudRecognizer(float errorCap, float minDistanceBetweenPoints)
    : errorCap_(errorCap), minDistance_(minDistanceBetweenPoints) {}

// Names need not be unique: several strokes may be added under one name, and any of them can win
// for it.
void PointCloudRecognizer::AddTemplate(const std::string& name, const std::vector<GesturePoint>& stroke) {
    if (stroke.size() < 2 || !HasExtent(stroke)) return;  // a dot can never be matched
    templates_.push_back({name, ToCloud(stroke)});
}

void PointCloudRecognizer::Record(GesturePoint p) {
    if (!rect_.Contains(p)) return;
    // Measured from the last point kept, not the last one offered, so slow movement is still
    // recorded once it adds up to the minimum.
    if (!recorded_.empty() && Distance(recorded_.back(), p) < minDistance_) return;
    recorded_.push_back(p);
}

std::string PointCloudRecognizer::ClassifyAndClear() {
    std::string name = Classify(recorded_);
    recorded_.clear();
    return name;
}

std::string PointCloudRecognizer::Classify(const std::vector<GesturePoint>& stroke, float* distance) const {
    // Set before the early return, so the caller gets a value even when nothing is compared.
    if (distance) *distance = std::numeric_limits<float>::max();
    if (stroke.size() < 2 || !HasExtent(stroke) || templates_.empty()) return kUnknown;
    const auto cloud = ToCloud(stroke);
    float best = std::numeric_limits<float>::max();
    const Template* winner = nullptr;
    for (const auto& t : templates_) {
        float d = GreedyCloudMatch(cloud, t.cloud, best);
        if (d < best) {
            best = d;
            winner = &t;
        }
    }
    // Reported even when it exceeds the cap and the name comes back as kUnknown.
    if (distance) *distance = best;
    return winner && best <= errorCap_ ? winner->name : kUnknown;
}

}  // namespace wf

// PointCloudRecognizer: names a drawn stroke by the closest of its templates,
// comparing them as unordered point clouds (resampled, scaled, centred), so
// the direction and start of the stroke matter little. Strokes too far from
// every template, too short or without extent are "UNKNOWN".
#pragma once

#include <string>
#include <vector>

namespace wf {

struct GesturePoint {
    float x = 0;
    float y = 0;
};

struct GestureRect {
    float x = 0, y = 0, width = 0, height = 0;  // an empty rect records everywhere
    bool Contains(GesturePoint p) const;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class PointCloudRecognizer {
public:
    static constexpr const char* kUnknown = "UNKNOWN";
    static constexpr int kSamplePoints = 32;

    PointCloudRecognizer(float errorCap, float minDistanceBetweenPoints);

    void AddTemplate(const std::string& name, const std::vector<GesturePoint>& stroke);
    size_t TemplateCount() const { return templates_.size(); }

    void SetRecordingRect(GestureRect rect) { rect_ = rect; }
    // Records p when it lies in the recording rect and is at least the minimum
    // distance away from the last recorded point.
    void Record(GesturePoint p);
    const std::vector<GesturePoint>& Recorded() const { return recorded_; }

    // Names the recorded stroke and forgets it.
    std::string ClassifyAndClear();
    // Names any stroke; the best distance found goes to *distance when given.
    std::string Classify(const std::vector<GesturePoint>& stroke, float* distance = nullptr) const;

private:
    struct Template {
        std::string name;
        std::vector<GesturePoint> cloud;
    };

    float errorCap_;
    float minDistance_;
    GestureRect rect_;
    std::vector<Template> templates_;
    std::vector<GesturePoint> recorded_;
};

}  // namespace wf

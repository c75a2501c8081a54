// Test components shared by the engine tests: Recorder writes each lifecycle call
// as "<label>.<Call>" into a journal the test reads back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Template.h"

namespace wf::test {

// A static inside an inline function is one object for the whole program, so all test sources
// share this journal. It is returned by reference so that callers can append and clear.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
public:
    std::string label = "?";
    Ref<GameObject> target;
    std::function<void(Recorder&)> onUpdate;  // test hook, not a template field

    // The strings are the keys a template uses to fill the members.
    static void Fields(FieldList<Recorder>& f) { f.Add("label", &Recorder::label).Add("target", &Recorder::target); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Update is journaled before the hook runs, so the hook already finds its own entry, and
        // anything it triggers is written after it.
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    // With label "A", Awake is written as "A.Awake"; the dot lets JournalOf select by label.
    void Note(const char* what) { Journal().push_back(label + "." + what); }
};

// Extra test fields: every built-in field type once.
class Sampler : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double exact = 0;
    std::string text;
    Vec2 offset;
    Vec3 point;
    Color tint;
    std::vector<int> steps;
    Ref<Recorder> recorder;
    std::vector<Ref<GameObject>> marks;

    // The Ref members point at a component or an object, and marks holds a list of them, so
    // references are covered both singly and in a vector.
    static void Fields(FieldList<Sampler>& f) {
        f.Add("flag", &Sampler::flag).Add("count", &Sampler::count).Add("speed", &Sampler::speed);
        f.Add("exact", &Sampler::exact).Add("text", &Sampler::text).Add("offset", &Sampler::offset);
        f.Add("point", &Sampler::point).Add("tint", &Sampler::tint).Add("steps", &Sampler::steps);
        f.Add("recorder", &Sampler::recorder).Add("marks", &Sampler::marks);
    }
};

// Also empties the journal left by earlier tests, so call it before creating any objects whose
// entries matter.
inline void RegisterTestComponents() {
    ComponentRegistry::Register<Recorder>("Recorder");
    ComponentRegistry::Register<Sampler>("Sampler");
    Journal().clear();
}

inline std::string TemplatePath(const std::string& name) { return std::string(WF_TEST_DIR) + "/engine/templates/" + name; }

// Journal entries that start with `prefix` (e.g. "A.").
inline std::vector<std::string> JournalOf(const std::string& prefix) {
    // Keeps the journal's order. Include the dot in the prefix: "A." does not match "AB.Start",
    // but "A" would.
    std::vector<std::string> out;
    for (const auto& line : Journal()) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

}  // namespace wf::test

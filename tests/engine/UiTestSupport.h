// Shared set-up of the presentation tests: the UI components registered, a
// headless engine with an event system, scenes built from JSON text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/HeadlessRunner.h"
#include "engine/Template.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RegisterUi.h"

namespace wf::test {

class UiTest : public ::testing::Test {
protected:
    UiTest() { RegisterUi(); }

    // Loads a scene whose roots are the JSON nodes in `children` (an array's inside).
    void LoadChildren(const std::string& children) {
        auto scene = Template::Parse(R"({"name": "Test", "children": [)" + children + "]}", "test scene");
        ASSERT_TRUE(scene);
        runner.GetEngine().LoadScene(scene, "Test");
        runner.Step();
    }
    // A canvas root holding the JSON nodes in `children`.
    void LoadCanvas(const std::string& children) {
        LoadChildren(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}");
    }
    GameObject* Find(const std::string& path) { return runner.Find(path); }
    template <typename T>
    T* Get(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    HeadlessRunner runner;
    EventSystem events{runner.GetEngine()};
};

}  // namespace wf::test

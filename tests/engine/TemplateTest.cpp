/*
 * Checks how templates and other resources are loaded and how frame time is counted. Broken
 * template files must give null and one exact error line, while a resource that is simply not
 * found gives null and logs nothing. The resource tests point the shared root at a folder of their
 * own and set it back to the assets at the end, since the root outlives the test. The time test
 * steps a HeadlessRunner by hand and follows the clocks from step to step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "TestOutput.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace wf;
using namespace wf::test;

TEST(Templates, MalformedDocumentsNameFilePlaceAndExpectation) {
    RegisterTestComponents();
    struct Case {
        const char* file;
        const char* message;  // after "Template error in <file>"
    };
    // Each message gives the place as a path into the document, so /children/0/active is the
    // "active" key of the first child and a lone / is the root. The syntax error has a line and
    // column instead, as there is no parsed document to point into.
    const Case cases[] = {
        {"Syntax.json", ": JSON syntax error at line 3, column 1: Missing a comma or ']' after an array element."},
        {"NotAnObject.json", " at /: expected an object, found an array"},
        {"NoName.json", " at /: expected a \"name\", found none"},
        {"UnknownKey.json", " at /: expected only the keys name, active, rect, components, children, found the key \"visible\""},
        {"ActiveNotBool.json", " at /children/0/active: expected true or false, found a string"},
        {"UnknownType.json", " at /components/0/type: expected a registered component type, found \"Sparkle\""},
        {"FieldType.json", " at /components/0/fields/count: expected an integer, found a string"},
        {"UnknownField.json", " at /components/0/fields: expected fields of Sampler (flag, count, speed, exact, text, "
                              "offset, point, tint, steps, recorder, marks), found the field \"cuont\""},
        {"DanglingRef.json", " at /components/0/fields/recorder: expected a path to an object below the template root "
                             "(or an absolute path), found \"Nowhere/Else\", which leads nowhere"},
        {"RectShape.json", " at /children/0/rect/pivot: expected [x, y], found an array"},
        {"BadColour.json", " at /components/0/fields/tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], found a string"},
        {"ArrayItem.json", " at /children/0/components/0/fields/steps/1: expected an integer, found a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = TemplatePath(std::string("bad/") + c.file);
        // A new capture for each file, so the count of one line below belongs to this file alone.
        LogCapture log;
        EXPECT_EQ(Template::LoadFile(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "Template error in " + path + c.message);
    }
    LogCapture log;
    EXPECT_EQ(Template::LoadFile(TemplatePath("bad/Absent.json")), nullptr);
    EXPECT_TRUE(log.Contains("Absent.json: the file cannot be read"));
}

TEST(Resources, LoadByPathWithoutExtensionWithCacheAndLoaderHook) {
    RegisterTestComponents();
    Resources::SetRoot(std::string(WF_TEST_DIR) + "/engine");
    auto panel = Resources::LoadTemplate("templates/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Root().Name(), "Panel (Shop)");
    // Comparing the pointers shows that the second load returned the same object; a template
    // parsed again would differ.
    EXPECT_EQ(Resources::LoadTemplate("templates/Panel"), panel);  // cached
    HeadlessRunner runner;
    EXPECT_NE(runner.GetEngine().Instantiate(panel), nullptr);
    // The load misses and yields null, and Instantiate passes that on as a null object.
    EXPECT_EQ(runner.GetEngine().Instantiate(Resources::LoadTemplate("templates/Nothing")), nullptr);
    auto text = Resources::LoadText("resources/Notes & Tips (v2)");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "plain text\n");
    {
        LogCapture log;
        EXPECT_EQ(Resources::LoadTemplate("templates/Missing"), nullptr);
        // This path leads back to the very file loaded above, so it fails because it climbs out of
        // the root and not because nothing is there.
        EXPECT_EQ(Resources::LoadText("../engine/resources/Notes & Tips (v2)"), nullptr);
        EXPECT_EQ(Resources::LoadText("/etc/hostname"), nullptr);
        EXPECT_TRUE(log.Lines().empty());  // a miss is the caller's to report
    }
    // A typed loader, as the presentation layer adds for sprites and sounds: the
    // first extension in the search order that exists wins (.png before .wav).
    struct Blob {
        std::string file;
    };
    // The list names .wav first, yet the .png file is expected below: the order comes from the
    // search in Resources and not from the order given here.
    Resources::RegisterLoader<Blob>({".wav", ".png"}, [](const std::string& file) { return std::make_shared<Blob>(Blob{file}); });
    auto blob = Resources::Load<Blob>("resources/Tone");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->file, Resources::Root() + "/resources/Tone.png");
    EXPECT_EQ(Resources::Load<Blob>("resources/None"), nullptr);
    Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
}

TEST(Resources, AMissIsLookedForAgainAndAnUncachedLoadReadsTheFile) {
    const std::filesystem::path root = wf::test::OutputFile("resources-later");
    // A Later.txt left by an earlier run would turn the first lookup, which has to miss, into a
    // hit.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Resources::SetRoot(root.string());
    // Replaces the whole file, and the temporary stream closes at the end of the statement, so the
    // next load sees the full text.
    const auto write = [&](const char* text) { std::ofstream(root / "Later.txt") << text; };
    EXPECT_EQ(Resources::LoadText("Later"), nullptr);
    write("first");
    auto first = Resources::LoadText("Later");
    ASSERT_NE(first, nullptr) << "a file that appears after a miss is found";
    EXPECT_EQ(*first, "first");
    write("second");
    // The file now says "second", but the cache answers with the object from the first successful
    // load.
    EXPECT_EQ(Resources::LoadText("Later"), first) << "a found file stays cached";
    auto fresh = Resources::LoadUncached<std::string>("Later");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(*fresh, "second");
    EXPECT_EQ(Resources::LoadText("Later"), first) << "an uncached load leaves the cache alone";
    Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
}

TEST(Time, ScaledAndUnscaledFrameTimes) {
    HeadlessRunner runner(0.1);
    runner.Step(10);
    EXPECT_EQ(Time::FrameCount(), 10);
    EXPECT_EQ(Time::ScaledTime(), 1.0);  // whole microseconds: ten steps of 0.1 s are exactly 1 s
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    // Scale 0 stops scaled time, while the unscaled clock still moves on by 0.1 to 1.1.
    Time::SetTimeScale(0);
    runner.Step();
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::ScaledTime(), 1.0);
    Time::SetTimeScale(2);
    // This step lasts 0.25 s. At scale 2 it adds 0.5 to scaled time, 1.0 to 1.5, and 0.25 to
    // unscaled time, 1.1 to 1.35.
    runner.Step(1, 0.25);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_EQ(Time::ScaledTime(), 1.5);
    EXPECT_EQ(Time::UnscaledTime(), 1.35);
    // At scale 1 the capped step can be compared with MaximumDeltaTime directly. The unscaled
    // clocks take the full 10 s, hence 1.35 + 10 = 11.35 at the end.
    Time::SetTimeScale(1);
    runner.Step(1, 10.0);  // a long stall is one capped step of scaled time
    EXPECT_NEAR(Time::DeltaTime(), Time::MaximumDeltaTime(), 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 10.0f);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 11.35);
}

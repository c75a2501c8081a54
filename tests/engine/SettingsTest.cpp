/*
 * Checks the Settings store against real files: values are set through one Settings object and
 * read back through a second one or as raw file text, so a passing test proves what reached the
 * disk. The fixture gives each test an empty folder of its own and removes it afterwards. Other
 * tests cover files the store must skip in part, set aside or fail to write, a reader racing the
 * writer, and the default path taken from the environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"

using namespace wf;
namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
// The s suffix keeps the length, so the text after the embedded nul is part of the string; built
// from a plain literal it would end at the nul.
const std::string kOdd = "quote \" slash \\ newline \n tab \t nul \0 end 魔法"s;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        dir_ = fs::temp_directory_path() / ("wf-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path File() const { return dir_ / "settings.json"; }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the next line runs. Binary mode keeps the bytes as given.
    void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no fixed order; sorting makes the lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Returns the keys in the order Values() yields them, unsorted, because the callers check the
    // insertion order.
    static std::vector<std::string> Keys(const Settings& s) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : s.Values()) keys.push_back(key);
        return keys;
    }

    fs::path dir_;
};

TEST_F(SettingsTest, RoundTripKeepsValuesAndInsertionOrderAndCreatesTheFolder) {
    // Neither "new" nor "deeper" exists yet, so the store has to create two levels of folder
    // before it can write.
    const fs::path file = dir_ / "new" / "deeper" / "settings.json";
    {
        Settings s(file);
        EXPECT_EQ(s.Count(), 0u);
        s.SetString("TQGUID", "Android_0123456789abcdef0123456789abcdef");
        s.SetString("LoginState", "LoginOK");
        s.SetString("Odd", kOdd);
        s.SetInt("Volume", -42);
        s.SetFloat("Scale", 0.1f);
        s.SetString("Gone", "x");
        s.DeleteKey("Gone");
        s.SetString("TQGUID", "Android_ffff");  // an existing key keeps its place
    }
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"settings.json"});  // no temp file left

    Settings again(file);
    EXPECT_EQ(Keys(again), (std::vector<std::string>{"TQGUID", "LoginState", "Odd", "Volume", "Scale"}));
    EXPECT_EQ(again.GetString("TQGUID"), "Android_ffff");
    EXPECT_EQ(again.GetString("Odd"), kOdd);
    EXPECT_EQ(again.GetInt("Volume"), -42);
    EXPECT_EQ(again.GetFloat("Scale"), 0.1f);
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_EQ(again.GetString("Gone", "fallback"), "fallback");
    EXPECT_EQ(again.GetInt("LoginState", 7), 7);  // not a number
    // A value stored with SetInt can be read as a float: the stored -42 wins over the fallback
    // 1.5.
    EXPECT_EQ(again.GetFloat("Volume", 1.5f), -42.0f);

    again.DeleteAll();
    // A fresh Settings on the same path shows that the deletion reached the file and not just the
    // object in memory.
    EXPECT_EQ(Settings(file).Count(), 0u);
    EXPECT_EQ(Read(file), "{}\n");
}

TEST_F(SettingsTest, ReadsAnyFlatStringObjectAndSkipsOtherValues) {
    // Two of the six entries are no strings, a number and a nested object. They are dropped with a
    // log line each, and the other four load in file order.
    Write(File(), R"({"ServerScheme":"http","ServerHost":"127.0.0.1","ServerPort":83,
                      "SignPiece1":"s3cr3","Extra":{"a":1},"CommunityUrl":"https://example.org/g"})");
    LogCapture log;
    Settings s(File());
    EXPECT_EQ(Keys(s), (std::vector<std::string>{"ServerScheme", "ServerHost", "SignPiece1", "CommunityUrl"}));
    EXPECT_EQ(s.GetString("SignPiece1"), "s3cr3");
    EXPECT_TRUE(log.Contains("\"ServerPort\" is not a string"));
    EXPECT_TRUE(log.Contains("\"Extra\" is not a string"));
    EXPECT_TRUE(log.Contains(File().string()));
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("s3cr3"), std::string::npos);  // values stay private
    EXPECT_TRUE(fs::exists(File()));  // a readable file is not set aside
}

TEST_F(SettingsTest, CorruptFileIsReportedAndSetAsideNeverOverwritingAnEarlierOne) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"{\"LoginState\":\"LoginOK\"", "is not valid JSON"},
        {"", "is not valid JSON"},
        {"[\"a\",\"b\"]", "does not hold a JSON object"},
        {"\"just text\"", "does not hold a JSON object"},
    };
    // Names used so far. The first corrupt file becomes settings.json.corrupt, and the next three
    // take the suffixes .1, .2 and .3 because the earlier ones are still in the folder.
    std::vector<std::string> asides;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(File(), c.text);
        LogCapture log;
        Settings s(File());
        EXPECT_EQ(s.Count(), 0u);
        EXPECT_TRUE(log.Contains(File().string() + " " + c.problem));
        EXPECT_FALSE(fs::exists(File()));
        // Each corrupt file gets its own name and keeps its bytes.
        std::string aside = asides.empty() ? "settings.json.corrupt" : "settings.json.corrupt." + std::to_string(asides.size());
        EXPECT_TRUE(log.Contains("moved to " + (dir_ / aside).string()));
        EXPECT_EQ(Read(dir_ / aside), c.text);
        asides.push_back(aside);

        s.SetString("LoginState", "LoginOK");  // the store works on after the loss
        EXPECT_EQ(Settings(File()).GetString("LoginState"), "LoginOK");
        fs::remove(File());
    }
}

TEST_F(SettingsTest, WriteIsAtomicForAConcurrentReader) {
    // Large values make a torn write (truncate, then write) visible to a reader.
    const std::string a(300000, 'a'), b(200000, 'b');
    Settings s(File());
    s.SetString("Blob", a);
    // The complete file text for each of the two values. Every later write produces one of these
    // two, so a reader that sees anything else has caught a write half done.
    const std::string oldText = Read(File());
    s.SetString("Blob", b);
    const std::string newText = Read(File());

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0}, torn{0};
    std::thread reader([&] {
        while (!stop) {
            std::string text = Read(File());
            // A file that is absent for a moment reads as empty text, which matches neither state
            // and so counts as torn too.
            if (text != oldText && text != newText) ++torn;
            ++reads;
        }
    });
    // The file starts out holding b, and even passes write a while odd ones write b, so each write
    // changes the content. The loop ends after 100 reads or, with a slow reader, after 400 writes.
    for (int i = 0; i < 400 && reads < 100; ++i) s.SetString("Blob", i % 2 ? b : a);
    stop = true;
    // The thread uses locals of this test by reference, so it must end before they go out of scope
    // and before torn is judged.
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheValuesInMemory) {
    // A regular file stands where the parent folder would have to be, so creating that folder
    // fails whatever rights the user running the test has.
    Write(dir_ / "blocker", "a file where the folder should be");
    LogCapture log;
    Settings s(dir_ / "blocker" / "settings.json");
    s.SetString("LoginState", "LoginOK");
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_EQ(s.GetString("LoginState"), "LoginOK");
    EXPECT_FALSE(s.Save());
}

TEST(SettingsPath, FollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* xdg;  // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/cfg/xdg", "/cfg/xdg/wrenfell/settings.json"},
        {nullptr, "/home/wren/.config/wrenfell/settings.json"},
        {"", "/home/wren/.config/wrenfell/settings.json"},
        {"relative/dir", "/home/wren/.config/wrenfell/settings.json"},  // only absolute paths count
    };
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied into strings because the pointers from getenv need not stay valid once setenv changes
    // the environment.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/wren", 1);
    for (const Case& c : cases) {
        if (c.xdg) ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Settings::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment belongs to the whole process, so later tests must find the variable as it
    // was. Unset and empty are kept apart by testing the pointer and not the saved text.
    if (oldXdg) ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace

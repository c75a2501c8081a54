// The game's command line as a user meets it: the real program, started with
// the options and the environment of each case, its exit code and what it
// printed. A case that hangs fails after a few seconds instead of stalling ctest.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "Processes.h"
#include "server/ServerHarness.h"

namespace {

using wf::server::test::TempDir;
using wf::test::Outcome;

// Runs the game with `args`; `env` entries "NAME=value" are set, bare "NAME" entries removed.
Outcome RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> argv{WF_GAME_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    return wf::test::Run(argv, env, 20);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Case : wf::test::NamedCase {
    std::vector<std::string> args;  // "{dir}" stands for a fresh folder
    std::vector<std::string> env;
    int code;
    std::vector<std::string> printed;  // each appears in the output
};

const Case kCases[] = {
    {"Help", {"--help"}, {}, 0, {"usage: wrenfell", "--headless", "--log FILE"}},
    {"UnknownOption", {"--fly"}, {}, 2, {"wrenfell: unknown option --fly", "usage: wrenfell"}},
    {"ScreenshotIntoAMissingFolder",
     {"--headless", "--frames", "1", "--screenshot", "{dir}/missing/shot.png"},
     {},
     1,
     {"wrenfell: cannot write the screenshot: the folder {dir}/missing does not exist"}},
    {"ScreenshotOverAFolder",
     {"--headless", "--frames", "1", "--screenshot", "{dir}"},
     {},
     1,
     {"wrenfell: cannot write the screenshot: {dir} is a folder"}},
    {"LogIntoAMissingFolder",
     {"--headless", "--frames", "1", "--log", "{dir}/missing/game.log"},
     {},
     1,
     {"wrenfell: cannot write the log to {dir}/missing/game.log: No such file or directory"}},
    // As on a machine without a desktop: SDL would fall back to drawing nowhere and run unseen.
    {"NoDisplay",
     {},
     {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
     1,
     {"no display is available", "run with --headless"}},
};

std::string Fill(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, ExitsWithItsCodeAndSaysWhy) {
    const Case& c = GetParam();
    TempDir dir;
    std::vector<std::string> args;
    for (const auto& a : c.args) args.push_back(Fill(a, dir.path));
    Outcome run = RunGame(args, c.env);
    EXPECT_EQ(run.code, c.code) << run.output;
    for (const auto& text : c.printed) EXPECT_NE(run.output.find(Fill(text, dir.path)), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Game, CommandLine, ::testing::ValuesIn(kCases), wf::test::CaseName());

// The game switches printing off at start; the file still gets every line, and a refused
// connection shows there with its address, the signature hidden.
TEST(CommandLineLog, TheLogFileHoldsTheFailureAndNoSecret) {
    TempDir dir;
    int closed = socket(AF_INET, SOCK_STREAM, 0);  // bound, never listening: connections are refused
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));
    const std::string pieces[] = {"Pc1Ab", "Q2z", "SecretPieceThree18", "StoreClientTokenSecret0123456789abcdefgh"};
    std::filesystem::create_directories(dir.path + "/config/wrenfell");
    std::ofstream(dir.path + "/config/wrenfell/settings.json")
        << R"({"ServerScheme":"http","ServerHost":"127.0.0.1","ServerPort":")" << port << R"(","SignPiece1":")"
        << pieces[0] << R"(","SignPiece2":")" << pieces[1] << R"(","SignPiece3":")" << pieces[2]
        << R"(","StoreClientToken":")" << pieces[3]
        // Signed in before: the start passes the description and the sign-in by itself.
        << R"(","LoginState":"LoginOK","DesktopStoreOpenId":"returning","DesktopStoreName":"Mia","DesktopStoreSignedIn":"1"})";
    const std::string logFile = dir.path + "/game.log";

    Outcome run = RunGame({"--headless", "--frames", "600", "--log", logFile}, {"XDG_CONFIG_HOME=" + dir.path + "/config"});
    close(closed);
    ASSERT_EQ(run.code, 0) << run.output;
    std::string log = ReadFile(logFile);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << "printing stays off: " << run.output;
    EXPECT_NE(log.find("[info] GetPlayerData"), std::string::npos) << log;
    EXPECT_NE(log.find("error:"), std::string::npos) << log;
    EXPECT_NE(log.find("http://127.0.0.1:" + port + "/api/GetPlayerData.php?"), std::string::npos) << log;
    for (const auto& piece : pieces) EXPECT_EQ(log.find(piece), std::string::npos) << piece;
    const std::regex signature("[?&]s=([^&\\s]*)");
    int signatures = 0;
    for (std::sregex_iterator m(log.begin(), log.end(), signature), end; m != end; ++m, ++signatures)
        EXPECT_EQ((*m)[1].str(), "hidden") << log;
    EXPECT_GT(signatures, 0) << log;
}

}  // namespace

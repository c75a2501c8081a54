// The game's command line as a user meets it: the real program, started with
// the options and the environment of each case, its exit code and what it
// printed. A case that hangs fails after a few seconds instead of stalling ctest.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "server/ServerHarness.h"

extern char** environ;

namespace {

using wf::server::test::TempDir;

struct Outcome {
    int code = -1;  // -1: killed after the time ran out
    std::string output;  // stdout and stderr together
};

// Runs the game with `args`; `env` entries "NAME=value" are set, bare "NAME" entries removed.
Outcome RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (const std::string& change : env) {
        std::string name = change.substr(0, change.find('='));
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos) environment.push_back(change);
    }
    std::vector<std::string> argvText{WF_GAME_BIN};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argvText) argv.push_back(a.data());
    for (auto& e : environment) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, WF_GAME_BIN, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Outcome run;
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool timedOut = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0) {
            timedOut = true;
            break;
        }
        char buffer[4096];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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

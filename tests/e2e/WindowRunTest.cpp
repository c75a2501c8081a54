// The real game in a real window: a virtual X display (Xvfb), the real server on
// a loopback port, and the `wrenfell` program with fresh settings. A new player
// clicks through the description, the login scene and the sign-in dialog with
// window events from xdotool (the X test extension: pointer and keys as a
// person's), the window is captured from the display with xwd, and the game
// ends on SIGTERM, which SDL turns into the same quit as closing the window.
// Skipped only when no X display can be started. Every wait has a deadline.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Processes.h"
#include "TestOutput.h"
#include "engine/Application.h"
#include "engine/render/SdlRenderer.h"
#include "server/ServerHarness.h"

namespace {

using wf::server::test::ServerHarness;
using wf::server::test::TempDir;
using Clock = std::chrono::steady_clock;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb Hex(const char* text) {
    unsigned value = static_cast<unsigned>(std::strtoul(text + 1, nullptr, 16));
    return {static_cast<int>(value >> 16 & 255), static_cast<int>(value >> 8 & 255), static_cast<int>(value & 255)};
}

bool Near(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Name(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// A window's picture as xwd writes it: a big-endian header, the window's name, a
// colour table, then rows of 24- or 32-bit true-colour pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;

    static std::optional<Picture> FromXwd(const std::string& data) {
        auto field = [&](int i) {
            const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
            return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        };
        if (data.size() < 100) return std::nullopt;
        const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                       bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
        const size_t start = headerSize + size_t{colours} * 12;
        if ((bitsPerPixel != 24 && bitsPerPixel != 32) || data.size() < start + size_t{bytesPerLine} * height) {
            return std::nullopt;
        }
        Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
        picture.pixels.reserve(size_t{width} * height);
        const size_t step = bitsPerPixel / 8;
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + start + y * bytesPerLine + x * step;
                // Least significant byte first: blue, green, red; else the other way round.
                picture.pixels.push_back(byteOrder == 0 ? Rgb{p[2], p[1], p[0]}
                                                        : Rgb{p[step - 3], p[step - 2], p[step - 1]});
            }
        }
        return picture;
    }

    // Where a canvas point (720 x 1280 units, origin lower left) shows in the window.
    std::pair<int, int> FromCanvas(float x, float y) const {
        SDL_Rect view = wf::SdlRenderer::FitCanvas(width, height);
        float scale = static_cast<float>(view.w) / 720.0f;
        return {view.x + static_cast<int>(x * scale), view.y + static_cast<int>((1280.0f - y) * scale)};
    }
    Rgb At(float x, float y) const {
        auto [px, py] = FromCanvas(x, y);
        if (px < 0 || py < 0 || px >= width || py >= height) return {};
        return pixels[static_cast<size_t>(py) * width + px];
    }
    size_t Colours() const {
        std::set<int> seen;
        for (const Rgb& c : pixels) seen.insert(c.r << 16 | c.g << 8 | c.b);
        return seen.size();
    }
    bool SavePng(const std::string& file) const {
        std::vector<unsigned char> bytes;
        for (const Rgb& c : pixels) bytes.insert(bytes.end(), {static_cast<unsigned char>(c.r),
                                                               static_cast<unsigned char>(c.g),
                                                               static_cast<unsigned char>(c.b)});
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
        bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The points the test looks at and clicks, in canvas units (the objects' centres in their templates).
struct Spot {
    const char* what;
    float x, y;
};
constexpr Spot kAgree{"the description's agree button (Canvas/PrivacyControl/GameDesc/Buttons/Play)", 360, 360};
constexpr Spot kSignIn{"the login scene's sign-in button (Canvas/ButtonPlay)", 360, 340};
constexpr Spot kName{"the sign-in dialog's name field (DesktopSignIn/Panel/Name)", 360, 757};
constexpr Spot kConfirm{"the sign-in dialog's confirm button (DesktopSignIn/Panel/Confirm)", 360, 645};
constexpr Spot kCurrencyBar{"the currency bar", 12, 1240};
constexpr Spot kBottomBar{"the bottom bar", 360, 4};

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!StartDisplay()) GTEST_SKIP() << "no X display: Xvfb cannot start here (" << why_ << ")";
        ASSERT_GT(server_.port, 0);
        server_.version.VersionAndroid = wf::Application::Version();  // up to date: no update panel
        std::filesystem::create_directories(dir_.path + "/config/wrenfell");
        std::ofstream(dir_.path + "/config/wrenfell/settings.json")
            << R"({"ServerScheme":"http","ServerHost":"127.0.0.1","ServerPort":")" << server_.port
            << R"(","SignPiece1":")" << ServerHarness::kPieces[0] << R"(","SignPiece2":")" << ServerHarness::kPieces[1]
            << R"(","SignPiece3":")" << ServerHarness::kPieces[2] << R"("})";
    }

    // Xvfb picks a free display number itself and writes it to descriptor 3.
    bool StartDisplay() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return why_ = "no pipe", false;
        bool started = xvfb_.Start({"Xvfb", "-displayfd", "3", "-screen", "0", "540x960x24", "-nolisten", "tcp"}, {},
                                   -1, fds[1]);
        close(fds[1]);
        std::string number;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (started && number.find('\n') == std::string::npos && Clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            number += c;
        }
        close(fds[0]);
        if (!started || number.find('\n') == std::string::npos) {
            why_ = started ? "it said no display number within 10 s" : "the program is not there";
            xvfb_.Kill();
            return false;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }

    std::vector<std::string> DisplayEnv() const { return {"DISPLAY=" + display_, "WAYLAND_DISPLAY"}; }

    bool StartGame() {
        output_ = open((dir_.path + "/game.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        std::vector<std::string> env = DisplayEnv();
        // ./test runs everything on SDL's dummy drivers; this one program gets the real display.
        env.insert(env.end(), {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + dir_.path + "/config"});
        // In the sanitizer build: the X and D-Bus libraries that SDL loads for a window keep some memory
        // to the end, reported from modules already unloaded; the game's own leaks are checked headless.
        env.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=0");
        return game_.Start({WF_GAME_BIN, "--log", LogFile()}, env, output_);
    }
    std::string LogFile() const { return dir_.path + "/game.log"; }
    std::string GameOutput() const { return ReadFile(dir_.path + "/game.out"); }

    // Runs an X client (xdotool, xwd) on the test display.
    wf::test::Outcome X(const std::vector<std::string>& args) { return wf::test::Run(args, DisplayEnv(), 5, false); }

    bool FindWindow() {
        return Until([&] {
            wf::test::Outcome found = X({"xdotool", "search", "--onlyvisible", "--name", "^Wrenfell "});
            std::istringstream lines(found.output);
            return static_cast<bool>(lines >> window_);
        });
    }
    std::optional<Picture> Capture() {
        wf::test::Outcome shot = X({"xwd", "-silent", "-id", window_});
        if (shot.code != 0) return std::nullopt;
        return Picture::FromXwd(shot.output);
    }
    // Waits until the window shows `colour` at the spot.
    bool Shows(const Spot& spot, const std::function<bool(Rgb)>& colour) {
        return Until([&] {
            last_ = Capture();
            return last_ && colour(last_->At(spot.x, spot.y));
        });
    }
    bool Click(const Spot& spot) {
        if (!last_) return false;
        auto [x, y] = last_->FromCanvas(spot.x, spot.y);
        return X({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"})
                   .code == 0;
    }
    bool Logged(const std::string& line) {
        return Until([&] { return ReadFile(LogFile()).find(line) != std::string::npos; });
    }
    // Polls `done` for at most 10 s; false when the game has ended meanwhile.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            if (done()) return true;
            if (game_.Running() && (game_.Wait(0), !game_.Running())) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    std::string Seen(const Spot& spot) const {
        return std::string(spot.what) + " shows " + (last_ ? Name(last_->At(spot.x, spot.y)) : "nothing") +
               "\n--- game log:\n" + ReadFile(LogFile()) + "--- game output:\n" + GameOutput();
    }

    TempDir dir_;
    wf::test::ChildProcess xvfb_;
    wf::test::ChildProcess game_;
    ServerHarness server_;
    std::string display_, window_, why_;
    std::optional<Picture> last_;
    int output_ = -1;

    void TearDown() override {
        game_.Kill();
        xvfb_.Kill();
        if (output_ >= 0) close(output_);
    }
};

TEST_F(WindowRun, ANewPlayerClicksIntoMainAndTheGameEndsCleanly) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(FindWindow()) << "no game window on " << display_ << "\n" << GameOutput();
    const Rgb pink = Hex("#FF6FB1");

    ASSERT_TRUE(Shows(kAgree, [&](Rgb c) { return Near(c, pink); })) << Seen(kAgree);
    ASSERT_TRUE(Click(kAgree));
    ASSERT_TRUE(Logged("当前未登录")) << "the login scene finds nobody signed in\n" << Seen(kSignIn);
    ASSERT_TRUE(Shows(kSignIn, [&](Rgb c) { return Near(c, pink); })) << Seen(kSignIn);
    ASSERT_TRUE(Click(kSignIn));
    // The dialog is up once its field is drawn and its confirm button, dimmed while no name is typed, has
    // faded in: it looks the same in two pictures in a row.
    ASSERT_TRUE(Shows(kName, [](Rgb c) { return Near(c, Hex("#1B1030")); })) << Seen(kName);
    std::optional<Rgb> before;
    ASSERT_TRUE(Shows(kConfirm, [&](Rgb c) {
        bool still = before && Near(c, *before, 0) && !Near(c, Hex("#1B1030"));
        before = c;
        return still;
    })) << Seen(kConfirm);
    ASSERT_TRUE(Click(kName));
    ASSERT_EQ(X({"xdotool", "type", "--delay", "30", "Mia"}).code, 0);
    ASSERT_TRUE(Shows(kConfirm, [&](Rgb c) { return Near(c, pink); })) << "a typed name wakes the button\n"
                                                                        << Seen(kConfirm);
    ASSERT_TRUE(Click(kConfirm));

    ASSERT_TRUE(Logged("GameState Empty to: StartGame")) << "the main scene goes into play\n" << Seen(kCurrencyBar);
    const Rgb panel = Hex("#2A1A4A");
    ASSERT_TRUE(Shows(kBottomBar, [&](Rgb c) { return Near(c, panel); })) << Seen(kBottomBar);
    ASSERT_TRUE(last_);
    const std::string file = wf::test::OutputFile("window_main.png");
    ASSERT_TRUE(last_->SavePng(file));
    std::printf("window screenshot: %s\n", file.c_str());
    EXPECT_TRUE(Near(last_->At(kCurrencyBar.x, kCurrencyBar.y), panel)) << Seen(kCurrencyBar);
    EXPECT_GT(last_->Colours(), 200u) << "a drawn screen, not a flat one";
    EXPECT_TRUE(ReadFile(LogFile()).find("服务端没有存储数据") != std::string::npos) << "a new player on the server";

    game_.Signal(SIGTERM);
    EXPECT_EQ(game_.Wait(10), 0) << GameOutput();
}

}  // namespace

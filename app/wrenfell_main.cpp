// wrenfell: the game. Opens the window and runs the first scene; with --headless it
// runs a number of frames of 1/60 s on a manual clock without a window and exits.
#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/ApplicationOptions.h"
#include "game/RegisterGameComponents.h"
#include "panels/SettingsView.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Window.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"

namespace {

// Serves both as the default of --scene and as the name printed in the usage text, so the two
// cannot drift apart.
constexpr const char* kFirstScene = "Boot";

// Used as a printf format with exactly one argument, the first scene's name for the single %s. A
// literal percent sign added here must be doubled.
constexpr const char* kUsage =
    "usage: wrenfell [--headless] [--frames N] [--assets DIR] [--scene NAME] [--screenshot FILE] [--log FILE]\n"
    "                [--developer]\n"
    "  --headless     run without a window (60 frames unless --frames says otherwise)\n"
    "  --frames N     stop after N frames\n"
    "  --assets DIR   read assets from DIR instead of the repository's assets/ (also $WF_ASSETS)\n"
    "  --scene NAME   start with assets/Scenes/NAME.json instead of \"%s\"\n"
    "  --screenshot FILE  with --headless: draw offscreen and write the last frame to FILE (PNG)\n"
    "  --log FILE     write the log to FILE, whether or not the game prints it\n"
    "  --developer    show the developer console in the settings panel (for testing; never for players)\n"
    "  --help         print this and exit\n";

// Returns the exit code so that main can report and leave in one statement. 2 means a bad command
// line; main returns 1 when the arguments were well formed but the work failed.
int Usage(const char* problem) {
    std::fprintf(stderr, "wrenfell: %s\n", problem);
    std::fprintf(stderr, kUsage, kFirstScene);
    return 2;
}

// Says why a screenshot could not be written there, before the frames run; empty when it can be.
std::string ScreenshotProblem(const std::string& file) {
    namespace fs = std::filesystem;
    // A bare name such as "shot.png" has an empty parent path, which would not test as a folder,
    // so the current folder is used instead.
    fs::path folder = fs::path(file).parent_path();
    if (folder.empty()) folder = ".";
    // With an error code passed in, the is_directory calls do not throw. A path that cannot be
    // queried simply counts as not being a folder.
    std::error_code ec;
    if (fs::is_directory(file, ec)) return file + " is a folder";
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder.string() + ": " + std::strerror(errno);
    return {};
}

struct Options {
    bool headless = false;
    // -1 means not given: 60 frames when headless, no limit in a window. Since 0 is a valid
    // request, the test for "given" must be >= 0.
    long frames = -1;
    std::string scene = kFirstScene;
    std::string screenshot;
    std::string log;
};

}  // namespace

int main(int argc, char** argv) {
    RegisterGameComponents();
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Guards each argv[++i] below. The next argument is taken as the value whatever it looks
        // like, so "--log --headless" logs to a file named "--headless".
        bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::printf(kUsage, kFirstScene);
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!hasValue) return Usage("--frames needs a number");
            std::string_view text = argv[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.frames);
            // Three ways to fail: the error code catches "abc" and numbers too large for a long,
            // the end pointer catches trailing text as in "12x", and the sign test catches "-5".
            if (ec != std::errc() || end != text.data() + text.size() || options.frames < 0) {
                return Usage("--frames needs a whole number of frames");
            }
        } else if (arg == "--assets") {
            if (!hasValue) return Usage("--assets needs a folder");
            // Takes effect during parsing rather than through Options, as does --developer; both
            // are therefore set before a scene loads.
            wf::Resources::SetRoot(argv[++i]);
        } else if (arg == "--screenshot") {
            if (!hasValue) return Usage("--screenshot needs a file");
            options.screenshot = argv[++i];
        } else if (arg == "--log") {
            if (!hasValue) return Usage("--log needs a file");
            options.log = argv[++i];
        } else if (arg == "--developer") {
            SettingsView::DeveloperSwitch = true;
        } else if (arg == "--scene") {
            if (!hasValue) return Usage("--scene needs a name");
            options.scene = argv[++i];
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }

    // Tested after the loop so that --screenshot and --headless may come in either order.
    if (!options.screenshot.empty() && !options.headless) return Usage("--screenshot needs --headless");
    if (!options.screenshot.empty()) {
        if (std::string problem = ScreenshotProblem(options.screenshot); !problem.empty()) {
            std::fprintf(stderr, "wrenfell: cannot write the screenshot: %s\n", problem.c_str());
            return 1;
        }
    }
    if (std::string error; !options.log.empty() && !wf::Log::OpenFile(options.log, error)) {
        std::fprintf(stderr, "wrenfell: cannot write the log to %s: %s\n", options.log.c_str(), error.c_str());
        return 1;
    }

    if (options.headless) {
        wf::HeadlessRunner runner(1.0 / 60.0);
        wf::Engine& engine = runner.GetEngine();
        // Declared before the presenter, which is built on it, so that destruction in reverse
        // order removes the presenter first. Both stay null without --screenshot, and the frames
        // then run undrawn.
        std::unique_ptr<wf::SdlRenderer> offscreen;
        std::unique_ptr<wf::Presenter> presenter;
        if (!options.screenshot.empty()) {
            offscreen = wf::SdlRenderer::CreateOffscreen();
            if (!offscreen) return 1;
            presenter = std::make_unique<wf::Presenter>(engine, *offscreen);
        }
        ApplyApplicationOptions();
        engine.LoadScene(options.scene);
        // The engine's current scene name tells whether the load succeeded; the windowed path
        // makes the same test.
        if (engine.SceneName() != options.scene) return 1;
        long frames = options.frames < 0 ? 60 : options.frames;
        // A quit request through either the engine or the application ends the run early, and the
        // screenshot is still written after it. The default 60 steps of 1/60 s make one second of
        // game time.
        for (long f = 0; f < frames && !engine.QuitRequested() && !wf::Application::QuitRequested(); ++f) runner.Step();
        if (offscreen && !offscreen->SavePng(options.screenshot)) {
            std::fprintf(stderr, "wrenfell: cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                         SDL_GetError());
            return 1;
        }
        return 0;
    }

    wf::Window window;
    if (!window.Open("Wrenfell " + wf::Application::Version(), 405, 720)) return 1;
    wf::Engine engine;
    // Events are pumped inside the frame, in its input phase. This hook and the listener below
    // capture locals of main by reference, which is valid because Run returns before they are
    // destroyed.
    engine.AddHook(wf::FramePhase::Input, [&] { window.PumpEvents(engine); });
    // Draws through the window's own renderer, so it can only be made once Open has succeeded.
    wf::SdlRenderer renderer(window.Renderer());
    wf::Presenter presenter(engine, renderer);
    wf::EventSystem events(engine);
    window.SetEventListener([&](const SDL_Event& e) { events.HandleSdlEvent(e, window); });
    if (options.frames >= 0) {
        // The limit is checked after the updates of a frame. With --frames 0 the condition already
        // holds at the first check.
        engine.AddHook(wf::FramePhase::PostUpdate, [&] {
            if (wf::Time::FrameCount() >= options.frames) engine.Quit();
        });
    }
    ApplyApplicationOptions();
    engine.LoadScene(options.scene);
    if (engine.SceneName() != options.scene) return 1;
    engine.Run();
    return 0;
}

/*
 * Keeps the application's settings in one process-wide struct that the static methods read and
 * write without locking. Quitting is a flag that is raised here and has to be polled, and several
 * setters just store their value. Two calls reach SDL: the sleep timeout switches the screen saver
 * once video is up, and a link is opened after its scheme has been checked.
 */
#include "engine/Application.h"

#include <SDL.h>

#include "engine/Log.h"

#ifndef WF_VERSION
#define WF_VERSION "0.1.0"
#endif

namespace wf {

namespace {
struct Settings {
    bool quit = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Application::kSystemSetting;
    bool runInBackground = false;
    ThreadPriority loadingPriority = ThreadPriority::Normal;
    int uploadTimeSlice = 2;
    int uploadBufferSize = 4;
};
Settings g_app;

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}
}  // namespace

// Nothing stops here; the request stays raised until ClearQuit.
void Application::Quit() { g_app.quit = true; }
bool Application::QuitRequested() { return g_app.quit; }
void Application::ClearQuit() { g_app.quit = false; }

bool Application::OpenURL(std::string_view url) {
    // A string_view need not end in a null character, which SDL's C interface requires, hence the
    // copy.
    std::string text(url);
    if (!HasScheme(url, "http://") && !HasScheme(url, "https://") && !HasScheme(url, "mailto:")) {
        Log::Error("OpenURL: refused \"" + text + "\" (only http, https and mailto links open)");
        return false;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Error("OpenURL: \"" + text + "\" failed: " + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Application::Version() {
    // The static lives to the end of the program, so the returned reference stays valid.
    static const std::string version = WF_VERSION;
    return version;
}

int Application::TargetFrameRate() { return g_app.targetFrameRate; }
// Zero and negative rates all become -1, the same value as the default, so a reader has a single
// "no target" case to test.
void Application::SetTargetFrameRate(int fps) { g_app.targetFrameRate = fps > 0 ? fps : -1; }
int Application::VSyncCount() { return g_app.vSyncCount; }
void Application::SetVSyncCount(int count) { g_app.vSyncCount = count < 0 ? 0 : count; }

int Application::SleepTimeout() { return g_app.sleepTimeout; }
void Application::SetSleepTimeout(int seconds) {
    // Stored before the video check, so a value set early is kept for the window to pick up.
    g_app.sleepTimeout = seconds;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // the window applies it when it opens
    // SDL is told just on or off. Any value other than kNeverSleep, a number of seconds included,
    // turns the screen saver back on, and the number itself is not passed on.
    if (seconds == kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Application::RunInBackground() { return g_app.runInBackground; }
void Application::SetRunInBackground(bool run) { g_app.runInBackground = run; }

ThreadPriority Application::BackgroundLoadingPriority() { return g_app.loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) { g_app.loadingPriority = priority; }
int Application::AsyncUploadTimeSlice() { return g_app.uploadTimeSlice; }
void Application::SetAsyncUploadTimeSlice(int milliseconds) { g_app.uploadTimeSlice = milliseconds; }
int Application::AsyncUploadBufferSize() { return g_app.uploadBufferSize; }
void Application::SetAsyncUploadBufferSize(int megabytes) { g_app.uploadBufferSize = megabytes; }

}  // namespace wf

// Application: process-wide services and settings of the running game: quit,
// open a URL in the browser, the version text, frame pacing (target frame rate,
// vertical sync), the screen-sleep timeout, run-in-background, and the loading
// settings a phone build would pass on (stored only; nothing to do on desktop).
// Pause/resume notifications reach components as Component::OnApplicationPause.
#pragma once

#include <string>
#include <string_view>

namespace wf {

enum class ThreadPriority { Low, BelowNormal, Normal, High };

class Application {
public:
    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // Opens an http, https or mailto URL with the desktop's handler (SDL_OpenURL, no
    // shell). Other schemes are refused: the URL may come from a server. False on failure.
    static bool OpenURL(std::string_view url);

    // The project's version, e.g. "0.1.0".
    static const std::string& Version();

    // Frames per second the loop aims at when vertical sync is off; -1: as fast as vsync allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // 0: off, 1: every vertical blank (default).
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Seconds of inactivity before the screen may sleep; kNeverSleep keeps it awake.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    // When off (the default), the loop does not update while the window is minimised or unfocused.
    static bool RunInBackground();
    static void SetRunInBackground(bool run);

    static ThreadPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    // Milliseconds per frame and megabytes of buffer for asynchronous texture uploads.
    static int AsyncUploadTimeSlice();
    static void SetAsyncUploadTimeSlice(int milliseconds);
    static int AsyncUploadBufferSize();
    static void SetAsyncUploadBufferSize(int megabytes);
};

}  // namespace wf

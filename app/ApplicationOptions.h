// The options the whole program runs with, set once at start before the first
// scene loads (and so before the catalogues fill): 60 frames a second with no
// vertical sync, paused in the background, the screen kept awake, low-priority
// background loading, texture uploads of 4 ms a frame from a 32 MB buffer, and
// the log printing nothing (a log file still gets every line).
#pragma once

#include "engine/Application.h"
#include "engine/Log.h"

inline void ApplyApplicationOptions() {
    wf::Application::SetTargetFrameRate(60);
    wf::Application::SetRunInBackground(false);
    wf::Log::SetEnabled(false);
    wf::Application::SetSleepTimeout(wf::Application::kNeverSleep);
    wf::Application::SetBackgroundLoadingPriority(wf::ThreadPriority::Low);
    wf::Application::SetVSyncCount(0);
    wf::Application::SetAsyncUploadTimeSlice(4);
    wf::Application::SetAsyncUploadBufferSize(32);
}

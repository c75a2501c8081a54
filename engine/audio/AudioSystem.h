// AudioSystem: the process's one audio backend. The first use opens the SDL2_mixer
// backend; when the mixer cannot open (no audio device), the null backend takes
// its place, with one warning. Tests install the null backend themselves.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace wf {

class AudioSystem {
public:
    static AudioBackend& Backend();
    // Replaces the backend (nullptr: open the mixer again on next use). Voices of the old one end.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace wf

/*
 * Holds the backend in one function-local slot and fills it on demand: the mixer if it opens,
 * otherwise the silent backend, which then stays until SetBackend replaces it.
 */
#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/Log.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace wf {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

AudioBackend& AudioSystem::Backend() {
    std::unique_ptr<AudioBackend>& backend = Slot();
    if (backend) return *backend;
    auto mixer = std::make_unique<MixerAudioBackend>();
    std::string error;
    if (mixer->Open(error)) {
        backend = std::move(mixer);
    } else {
        Log::Warning("Audio: the mixer cannot open (" + error + "); sounds are silent");
        backend = std::make_unique<NullAudioBackend>();
    }
    return *backend;
}

// Assigning destroys the old backend; an empty slot makes the next Backend call choose again.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

}  // namespace wf

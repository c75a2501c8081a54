/*
 * Turns clips into SDL_mixer chunks and plays each on a free channel. Open must succeed first, or
 * Play returns 0. Two tables tie voices to channels: voiceChannel_ finds the channel of a voice,
 * and channelVoice_ tells which voice started that channel last. Stop, IsPlaying and SetVolume go
 * through ChannelOf, which needs both to agree, so a late call on an old voice cannot touch the
 * sound that took its channel.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace wf {

namespace {

constexpr int kChannels = 16;
constexpr int kMaxChannels = 256;

// The range 0..1 becomes 0..128, rounded: 0.5 gives 64.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Seconds of a decoded chunk in the mixer's output format.
double ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    double frameBytes = (SDL_AUDIO_BITSIZE(format) / 8.0) * channels;
    return frameBytes > 0 && frequency > 0 ? chunk.alen / frameBytes / frequency : 0;
}

Mix_Chunk* Decode(const AudioClip& clip) {
    if (clip.IsTone()) {
        const auto& bytes = clip.WavBytes();
        // The final 1 has the mixer close the stream once it has read the bytes.
        return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    return Mix_LoadWAV(clip.File().c_str());
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() : id_(NextBackendId()) {}

// Only a successful Open leaves something to undo here; its failing paths clean up after
// themselves.
MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // a missing decoder only loses that format
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    open_ = true;
    return true;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    // A chunk made by another backend instance does not match id_, so the clip is decoded again
    // for this one.
    auto chunk = std::static_pointer_cast<Mix_Chunk>(clip.Native(id_));
    if (!chunk) {
        Mix_Chunk* decoded = Decode(clip);
        if (!decoded) {
            Log::Warning("Audio clip \"" + clip.Name() + "\" cannot be played: " + Mix_GetError());
            return 0;
        }
        // Freeing a chunk also halts the channels still playing it.
        chunk = std::shared_ptr<Mix_Chunk>(decoded, Mix_FreeChunk);
        clip.SetNative(id_, chunk, ChunkSeconds(*decoded));
    }
    int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    // A negative channel means none was free. Doubling goes 16, 32, 64, 128, 256; with 256 busy,
    // the new sound is dropped with voice 0 and the running ones go on.
    if (channel < 0 && channelVoice_.size() < kMaxChannels) {
        channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<size_t>(channel) >= channelVoice_.size()) return 0;
    Mix_Volume(channel, MixVolume(volume));
    // The channel was free, so its earlier voice has ended; dropping that entry keeps
    // voiceChannel_ from growing. A channel not used before holds 0, which is no voice's id.
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    VoiceId voice = NextVoiceId();
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace wf

/*
 * Builds clips from sound files or from a generated beep, and finds them by resource path. Load
 * registers FromFile with Resources before asking for a clip; LoadOrTone tries Load first and
 * falls back to a remembered Tone. Length is set here for .wav files and tones; for other files it
 * stays 0 until a backend reports it through SetNative.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace wf {

namespace {

constexpr int kToneRate = 22050;
constexpr double kToneHertz = 880;

// Writes the lowest byte first, as .wav requires: 22050 (0x5622) in two bytes gives 0x22, 0x56.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A mono 16-bit .wav of a soft sine beep with short fades, so it never clicks.
std::vector<uint8_t> ToneWav() {
    // 0.15 s at 22050 Hz is cut to 3307 samples, so 6614 data bytes.
    const int samples = static_cast<int>(kToneRate * AudioClip::kToneSeconds);
    const int fade = kToneRate / 100;
    std::vector<uint8_t> wav;
    uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLe(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, kToneRate, 4);
    PutLe(wav, kToneRate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLe(wav, dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        // Rises from 0 over the first 220 samples and falls over the last 220; the factor 0.3
        // keeps peaks near 9830 of 32767.
        double envelope = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - i) / fade});
        double v = 0.3 * envelope * std::sin(2 * 3.14159265358979 * kToneHertz * i / kToneRate);
        PutLe(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
    }
    return wav;
}

// Seconds of a .wav file, 0 when it cannot be read.
double WavSeconds(const std::string& file) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    // Bytes of one sample on all channels: 16-bit stereo gives 4, so 176400 bytes at 44100 Hz last
    // 1 second.
    double frameBytes = (SDL_AUDIO_BITSIZE(wav.format) / 8.0) * wav.channels;
    return frameBytes > 0 && wav.freq > 0 ? bytes / frameBytes / wav.freq : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->file_ = file;
    std::filesystem::path path(file);
    clip->name_ = path.stem().string();
    if (path.extension() == ".wav") clip->length_ = WavSeconds(file);
    return clip;
}

// The bytes are generated once and copied into each tone. file_ stays empty, which is what IsTone
// tests.
std::shared_ptr<AudioClip> AudioClip::Tone(std::string name) {
    static const std::vector<uint8_t> wav = ToneWav();
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->wav_ = wav;
    clip->length_ = kToneSeconds;
    return clip;
}

void AudioClip::RegisterLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<AudioClip>({".wav", ".ogg", ".mp3"}, [](const std::string& file) { return FromFile(file); });
        return true;
    }();
    (void)registered;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

std::shared_ptr<const AudioClip> AudioClip::LoadOrTone(std::string_view path) {
    if (auto clip = Load(path)) return clip;
    // One tone per missing path, so its warning is written once.
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> tones;
    auto it = tones.find(path);
    if (it != tones.end()) return it->second;
    Log::Warning("Audio clip \"" + std::string(path) + "\" is missing: a tone plays instead");
    return tones.emplace(std::string(path), Tone(std::string(path))).first->second;
}

// There is one slot, so a second backend's form replaces the first. A length of 0 keeps the one
// already known.
void AudioClip::SetNative(uint64_t owner, std::shared_ptr<void> native, double length) const {
    nativeOwner_ = owner;
    native_ = std::move(native);
    if (length > 0) length_ = length;
}

}  // namespace wf

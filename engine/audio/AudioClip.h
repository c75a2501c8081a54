// AudioClip: a sound to play: a file (.wav, .ogg, .mp3) or a generated tone, with
// its length in seconds where it is known (read from .wav files when loaded; for
// other formats once a mixer has decoded it; 0 until then). Clips are loaded by
// resource path without extension, like every asset ("Sounds/Click/Alert (2)").
// A backend may keep its decoded form of a clip in the clip (Native/SetNative).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class AudioClip {
public:
    static constexpr float kToneSeconds = 0.15f;

    static std::shared_ptr<AudioClip> FromFile(const std::string& file);
    // The short beep that stands in for a missing clip; `name` says which one.
    static std::shared_ptr<AudioClip> Tone(std::string name);

    // Through Resources (cached); nullptr when no file is there. The loader is registered on first use.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // As Load, but a missing clip gives a tone named after the path, with one warning per path.
    static std::shared_ptr<const AudioClip> LoadOrTone(std::string_view path);
    // Registers the clip loader with Resources (done by Load; call it before Resources::Load<AudioClip>).
    static void RegisterLoader();

    // The file name without folder and extension, or the name given to a tone.
    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    // A generated clip holds its sound as the bytes of a .wav file.
    const std::vector<uint8_t>& WavBytes() const { return wav_; }
    bool IsTone() const { return file_.empty(); }
    double Length() const { return length_; }

    // A backend's decoded form of this clip, tagged with the backend that made it.
    std::shared_ptr<void> Native(uint64_t owner) const { return nativeOwner_ == owner ? native_ : nullptr; }
    void SetNative(uint64_t owner, std::shared_ptr<void> native, double length) const;

private:
    AudioClip() = default;

    std::string name_;
    std::string file_;
    std::vector<uint8_t> wav_;
    mutable double length_ = 0;
    mutable std::shared_ptr<void> native_;
    mutable uint64_t nativeOwner_ = 0;
};

}  // namespace wf

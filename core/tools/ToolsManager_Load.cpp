// ToolsManager: loading pictures, sounds and panel templates by path, and the
// game's one way of changing scene.
#include "core/tools/ToolsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"

namespace {

// The picture loaders are the UI's; make sure they are known before the first picture.
void EnsurePictureLoaders() {
    // The static's initialiser runs once, on the first picture load, and C++ makes other threads
    // wait for it to finish; later calls just pass over it.
    static const bool registered = [] {
        wf::RegisterSpriteLoaders();
        return true;
    }();
    (void)registered;
}

// Shared by the loaders below. A failed load is not an error here: the null pointer goes back to
// the caller, who has to test it, and `log` decides whether a warning with `what` and the url is
// written.
template <typename T>
std::shared_ptr<const T> LoadOrLog(const std::string& url, bool log, const char* what) {
    std::shared_ptr<const T> loaded = wf::Resources::LoadUncached<T>(url);
    if (!loaded && log) wf::Log::Warning(what + url);
    return loaded;
}

}  // namespace

std::shared_ptr<const wf::Sprite> ToolsManager::ResourcesLoadSprite(const std::string& url, bool flag) {
    EnsurePictureLoaders();
    return LoadOrLog<wf::Sprite>(url, flag, "ResourcesLoadSprite url:");
}

std::shared_ptr<const wf::Texture> ToolsManager::ResourcesLoadTexture(const std::string& url, bool flag) {
    EnsurePictureLoaders();
    return LoadOrLog<wf::Texture>(url, flag, "ResourcesLoadSprite url:");
}

std::shared_ptr<const wf::AudioClip> ToolsManager::ResourcesLoadAudioClip(const std::string& url) {
    // Runs before each clip load, with no once-guard here, so the registration has to bear being
    // repeated.
    wf::AudioClip::RegisterLoader();
    return LoadOrLog<wf::AudioClip>(url, true, "ResourcesLoadAudioClip url:");
}

std::shared_ptr<const wf::Template> ToolsManager::ResourcesLoadPrefabs(const std::string& url) {
    return LoadOrLog<wf::Template>(url, true, "ResourcesLoadPrefabs url:");
}

std::shared_ptr<const std::string> ToolsManager::ResourcesLoadMaterial(const std::string& url) {
    return LoadOrLog<std::string>(url, true, "ResourcesLoadPrefabs url:");
}

void ToolsManager::LoadScene(const std::string& name) {
    wf::Engine* engine = wf::Engine::Current();
    // Without a running engine there are no tweens to reach and nothing to load the scene, so the
    // request is logged and dropped.
    if (!engine) {
        wf::Log::Error("LoadScene:" + name + " (no engine is running)");
        return;
    }
    // The tweens go first, so that none started for the old scene is left to run on while the
    // engine changes over.
    wf::TweenManager::For(*engine).KillAll();
    engine->LoadScene(name);
}

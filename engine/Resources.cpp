/*
 * Finds asset files under one root and turns them into typed objects through a table of loaders
 * keyed by type. A load looks up the loader, then the cache, then the disk, and stores the result
 * if a file was found. Root, loaders and cache live in one state object built on first use.
 * Changing the root or adding a loader empties the cache, because its entries may no longer match.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/OrderedMap.h"
#include "engine/Template.h"

#ifndef WF_SOURCE_DIR
#define WF_SOURCE_DIR "."
#endif

namespace wf {

namespace {

struct Loader {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::string&)> load;
};

struct State {
    std::string root;
    OrderedMap<std::type_index, Loader> loaders;
    OrderedMap<std::string, std::shared_ptr<const void>> cache;  // only paths whose file was found
    bool builtIns = false;
};

State& GetState() {
    static State state = [] {
        State s;
        const char* env = std::getenv("WF_ASSETS");
        // An empty WF_ASSETS counts as unset.
        s.root = env && *env ? env : WF_SOURCE_DIR "/assets";
        return s;
    }();
    return state;
}

const std::vector<std::string>& SearchOrder() {
    static const std::vector<std::string> order = {".txt", ".json", ".png", ".jpg", ".wav", ".ogg", ".mp3"};
    return order;
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

void AddBuiltIns(State& s) {
    if (s.builtIns) return;
    s.builtIns = true;
    s.loaders.Insert(typeid(std::string), Loader{{".txt", ".json"}, [](const std::string& file) -> std::shared_ptr<void> {
                         auto text = std::make_shared<std::string>();
                         if (!Resources::ReadFile(file, *text)) return nullptr;
                         return text;
                     }});
    s.loaders.Insert(typeid(Template), Loader{{".json"}, [](const std::string& file) -> std::shared_ptr<void> {
                         return Template::LoadFile(file);
                     }});
}

}  // namespace

void Resources::SetRoot(std::string folder) {
    GetState().root = std::move(folder);
    ClearCache();
}

const std::string& Resources::Root() { return GetState().root; }

void Resources::ClearCache() { GetState().cache.clear(); }

bool Resources::ReadFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    // For an empty file this sets the fail bit of `text`, not the bad bit of `in`, so the read
    // still succeeds with an empty string.
    text << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

std::string Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafe(path)) return "";
    std::string base = Root() + "/" + std::string(path);
    // The order here decides which file wins, not the order of `extensions`. An extension absent
    // from this list is never found.
    for (const std::string& ext : SearchOrder()) {
        bool wanted = false;
        for (const std::string& e : extensions) wanted = wanted || e == ext;
        if (!wanted) continue;
        // With an error code the check answers false on a file system error instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
    }
    return "";
}

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader) {
    State& s = GetState();
    // Built-ins go in first, so a loader registered for std::string or Template replaces the
    // built-in one instead of being overwritten by it later.
    AddBuiltIns(s);
    s.loaders.Insert(type, Loader{std::move(extensions), std::move(loader)});
    s.cache.clear();
}

std::shared_ptr<const void> Resources::LoadAny(std::type_index type, std::string_view path, bool useCache) {
    State& s = GetState();
    AddBuiltIns(s);
    const Loader* loader = s.loaders.Find(type);
    if (!loader) return nullptr;
    std::string key;
    if (useCache) {
        // The type is part of the key because one path can be loaded as several types, such as a
        // .json file as text and as a template.
        key = std::string(type.name()) + '|' + std::string(path);
        if (const auto* cached = s.cache.Find(key)) return *cached;
    }
    std::string file = FindFile(path, loader->extensions);
    std::shared_ptr<const void> loaded = file.empty() ? nullptr : loader->load(file);
    // A null result from a loader is stored too, so an unusable file is not parsed again until the
    // cache is cleared.
    if (useCache && !file.empty()) s.cache.Insert(key, loaded);
    return loaded;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) { return Load<std::string>(path); }

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) { return Load<Template>(path); }

}  // namespace wf

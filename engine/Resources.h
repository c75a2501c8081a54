// Resources: assets loaded by path without extension ("UIPrefabs/Shop Row (Big)")
// under one root folder, cached by type and path once a file was found (a path
// with no file is looked for again next time, so a file that appears later is seen). The root is the repository's
// assets/ (WF_SOURCE_DIR "/assets") unless $WF_ASSETS or SetRoot says otherwise.
// Built in: raw text (.txt, .json) and templates (.json). Other types (sprites,
// textures, audio clips) come from loaders registered by the layers that know them,
// each with its file extensions; files are tried in the order
// .txt .json .png .jpg .wav .ogg .mp3. A miss answers nullptr and logs nothing
// (the caller knows whether it matters); a malformed template logs its error once.
// Paths must be relative and must not climb out of the root ("..").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace wf {

class Template;

class Resources {
public:
    static void SetRoot(std::string folder);  // also clears the cache
    static const std::string& Root();

    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    // A loader turns a found file into a T (nullptr when the file is unusable).
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::string& file)> loader) {
        AddLoader(typeid(T), std::move(extensions),
                  [loader = std::move(loader)](const std::string& file) -> std::shared_ptr<void> { return loader(file); });
    }
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAny(typeid(T), path, true));
    }
    // A fresh load from the file, past the cache and leaving it as it was: for
    // callers that keep what they load themselves.
    template <typename T>
    static std::shared_ptr<const T> LoadUncached(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAny(typeid(T), path, false));
    }

    // The file `path` names with one of `extensions`, or "" when there is none.
    static std::string FindFile(std::string_view path, const std::vector<std::string>& extensions);
    static void ClearCache();
    // Whole-file read; false when the file cannot be read.
    static bool ReadFile(const std::string& file, std::string& out);

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string& file)>;
    static void AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
    static std::shared_ptr<const void> LoadAny(std::type_index type, std::string_view path, bool useCache);
};

}  // namespace wf

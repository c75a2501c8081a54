// Template: a tree of objects read from JSON (the one format of scenes and panel
// templates, written down in docs/TEMPLATES.md), held as free-standing prototype
// objects that are never woken. Engine::Instantiate clones the root; LoadScene
// makes the top node's children the scene's roots. A malformed document gives an
// error line naming the file, the place in the document (a JSON pointer) and what
// was expected, and a null template; nothing is thrown.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace wf {

class Template {
public:
    // `source` names the document in error lines (usually its file path).
    static std::shared_ptr<Template> Parse(std::string_view json, std::string source);
    static std::shared_ptr<Template> LoadFile(const std::string& path);

    const GameObject& Root() const { return *root_; }
    const std::string& Source() const { return source_; }

private:
    class Parser;
    std::unique_ptr<GameObject> root_;
    std::string source_;
};

}  // namespace wf

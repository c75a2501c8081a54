// SceneWalk: the frame's draw list. Walks the engine's active objects once and
// lists every enabled Drawable with its local-to-canvas transform, rectangle,
// inherited alpha and clip, plus clip push/pop marks for masks. World objects come
// first, ordered by (sorting layer, order) with tree order breaking ties; then the
// canvases by sortingOrder, each in tree order (parents before children, siblings
// in order). Drawing runs the list forwards; hit-testing runs it backwards.
#pragma once

#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/Drawable.h"

namespace wf {

class Engine;

struct WalkItem {
    enum class Kind { Draw, PushClip, PopClip };
    Kind kind = Kind::Draw;
    Drawable* drawable = nullptr;
    GameObject* object = nullptr;
    Affine2 transform;
    Rect rect;  // local rectangle (Draw), or the clip in canvas units (PushClip)
    float alpha = 1;
    float softness = 0;  // PushClip
    Rect clip;  // the clip in force, canvas units
    bool blocksRaycasts = true;
    bool world = false;
};

class SceneWalk {
public:
    void Build(const Engine& engine);
    const std::vector<WalkItem>& Items() const { return items_; }

private:
    struct State {
        Affine2 matrix;
        Rect parentRect;
        Vec2 parentSize;
        float alpha = 1;
        Rect clip;
        bool blocksRaycasts = true;
        bool world = false;
    };
    void Visit(GameObject& object, State state, std::vector<WalkItem>& out);

    std::vector<WalkItem> items_;
    std::vector<WalkItem> world_;
    std::vector<GameObject*> canvases_;
};

}  // namespace wf

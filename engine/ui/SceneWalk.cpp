#include "engine/ui/SceneWalk.h"

#include <algorithm>

#include "engine/render/RectMath.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace wf {

namespace {
const Rect kWholeCanvas{0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};

}  // namespace

void SceneWalk::Build(const Engine& engine) {
    items_.clear();
    world_.clear();
    canvases_.clear();
    Vec2 rootSize = GameObject::RootSize();
    State root;
    root.parentRect = {-rootSize.x / 2, -rootSize.y / 2, rootSize.x, rootSize.y};
    root.parentSize = rootSize;
    root.clip = kWholeCanvas;

    State world = root;
    world.world = true;
    world.matrix = Camera::WorldToCanvasMatrix(Camera::Main());
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        GameObject* object = engine.Root(i);
        if (!object->ActiveInHierarchy()) continue;
        if (object->GetComponent<Canvas>()) {
            canvases_.push_back(object);
        } else {
            Visit(*object, world, world_);
        }
    }
    std::stable_sort(world_.begin(), world_.end(),
                     [](const WalkItem& a, const WalkItem& b) { return a.drawable->Sorting() < b.drawable->Sorting(); });
    items_.insert(items_.end(), world_.begin(), world_.end());

    std::stable_sort(canvases_.begin(), canvases_.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    State canvas = root;
    canvas.matrix = layout::CanvasRootToCanvas();
    for (GameObject* object : canvases_) Visit(*object, canvas, items_);
}

void SceneWalk::Visit(GameObject& object, State state, std::vector<WalkItem>& out) {
    if (!object.ActiveSelf()) return;
    const RectTransform& t = object.Transform();
    Rect rect = t.LocalRect(state.parentSize);
    state.matrix = state.matrix * layout::LocalMatrix(t, state.parentRect);
    state.parentRect = rect;
    state.parentSize = {rect.width, rect.height};

    RectMask* mask = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!c->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            mask = m;
        }
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* drawable = dynamic_cast<Drawable*>(object.ComponentAt(i));
        if (!drawable || !drawable->Enabled()) continue;
        WalkItem& item = out.emplace_back();
        item.drawable = drawable;
        item.object = &object;
        item.transform = state.matrix;
        item.rect = rect;
        item.alpha = state.alpha;
        item.clip = state.clip;
        item.blocksRaycasts = state.blocksRaycasts;
        item.world = state.world;
    }
    // Masks clip on the canvas; world objects are sorted, so a clip could not bracket them.
    bool clips = mask && !state.world && object.ChildCount() > 0;
    if (clips) {
        WalkItem& push = out.emplace_back();
        push.kind = WalkItem::Kind::PushClip;
        push.object = &object;
        push.rect = BoundsOf(state.matrix, rect);
        push.softness = mask->softness;
        state.clip = Intersect(state.clip, push.rect);
        push.clip = state.clip;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), state, out);
    if (clips) {
        WalkItem& pop = out.emplace_back();
        pop.kind = WalkItem::Kind::PopClip;
        pop.object = &object;
    }
}

}  // namespace wf

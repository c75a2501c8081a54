/*
 * Flattens the object tree into one list by recursion. Build prepares one starting State for world
 * objects and another for canvases, and Visit takes its State by value, so what an object changes
 * reaches its descendants but not its siblings. World objects are gathered in a vector of their
 * own because they must be sorted before they join the list, while canvas objects are appended
 * straight to it, between their clip marks.
 */
#include "engine/ui/SceneWalk.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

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

// What the walk does with a component, found once per component class: three
// dynamic casts on every component of every object, every frame, were most of
// the walk's time. Every role is a single, non-virtual line from Component,
// so the static casts below land where the dynamic ones did.
struct Roles {
    bool group = false;
    bool mask = false;
    bool drawable = false;
};
const Roles& RolesOf(Component& c) {
    // One map per thread, so no lock is needed. The returned reference stays valid when later
    // classes are added, since an unordered_map does not move its elements on a rehash.
    thread_local std::unordered_map<const std::type_info*, Roles> known;
    auto [it, added] = known.try_emplace(&typeid(c));
    if (added) {
        it->second.group = dynamic_cast<CanvasGroup*>(&c) != nullptr;
        it->second.mask = dynamic_cast<RectMask*>(&c) != nullptr;
        it->second.drawable = dynamic_cast<Drawable*>(&c) != nullptr;
    }
    return it->second;
}

}  // namespace

void SceneWalk::Build(const Engine& engine) {
    items_.clear();
    world_.clear();
    canvases_.clear();
    Vec2 rootSize = GameObject::RootSize();
    State root;
    // Centred on the origin: a root size of 1920 x 1080 gives {-960, -540, 1920, 1080}.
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
    // The comparison needs a drawable in each item. That holds because Visit adds clip marks,
    // which have none, only outside the world pass.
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
    // Uses the parent's rectangle, so it must run before the next two lines replace that with this
    // object's own for the children.
    state.matrix = state.matrix * layout::LocalMatrix(t, state.parentRect);
    state.parentRect = rect;
    state.parentSize = {rect.width, rect.height};

    // Groups and masks are gathered in a pass of their own, so a group also affects drawables
    // listed before it on the same object. Alphas multiply (0.5 inside 0.5 gives 0.25), and once a
    // group stops blocking raycasts nothing below can turn it back on. With several enabled masks
    // the last one counts.
    RectMask* mask = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!c->Enabled()) continue;
        const Roles& roles = RolesOf(*c);
        if (roles.group) {
            auto* group = static_cast<CanvasGroup*>(c);
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        } else if (roles.mask) {
            mask = static_cast<RectMask*>(c);
        }
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!RolesOf(*c).drawable) continue;
        auto* drawable = static_cast<Drawable*>(c);
        if (!drawable->Enabled()) continue;
        // Added before the mask's push mark and with the inherited clip, so a mask clips its
        // object's children but not the object's own drawables.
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
        // This reference is good only until the next item is added, so the mark is filled in
        // completely before the children are visited.
        WalkItem& push = out.emplace_back();
        push.kind = WalkItem::Kind::PushClip;
        push.object = &object;
        push.rect = BoundsOf(state.matrix, rect);
        push.softness = mask->softness;
        // Nested masks narrow each other: push.rect is this mask alone, push.clip what is left of
        // it inside the masks above.
        state.clip = Intersect(state.clip, push.rect);
        push.clip = state.clip;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), state, out);
    // Tests the same flag as the push, so the marks stay paired.
    if (clips) {
        WalkItem& pop = out.emplace_back();
        pop.kind = WalkItem::Kind::PopClip;
        pop.object = &object;
    }
}

}  // namespace wf

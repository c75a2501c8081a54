/*
 * Starts one endless linear tween on waking; Restart jumps back to the beginning after each pass
 * instead of reversing.
 */
#include "core/scenes/BGMove.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

void BGMove::Awake() {
    m_BG = Owner().Find(kChildName);
    if (!m_BG) {
        wf::Log::Error(std::string("BGMove: no child ") + kChildName + " under " + Owner().Name());
        return;
    }
    wf::Tweens::LocalMoveX(*m_BG, 25, 300).SetEase(wf::Ease::Linear).SetLoops(wf::Tween::kForever, wf::LoopType::Restart);
}

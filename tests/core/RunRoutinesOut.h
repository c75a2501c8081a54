// RunRoutinesOut: steps a headless engine until its routines have ended
// (a production run waits one frame per producing building), failing the test
// when some are still running after `frames` frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/HeadlessRunner.h"

inline void RunRoutinesOut(wf::HeadlessRunner& runner, int frames = 40) {
    for (int i = 0; i < frames && runner.GetEngine().RoutineCount() > 0; ++i) runner.Step();
    ASSERT_EQ(runner.GetEngine().RoutineCount(), 0u);
}

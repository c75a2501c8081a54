// ScriptedRandom: makes the game's shared generator give chosen draws next,
// by seeding it with the first seed whose draws match the script, and tells
// afterwards how many draws the code under test took from it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Random.h"

class ScriptedRandom {
public:
    // One scripted draw: makes the draw on the generator and says whether it is the wanted one.
    using Draw = std::function<bool(wf::Random&)>;

    // An integer draw in [0, bound) that comes out as `value`.
    static Draw Int(int bound, int value) {
        return [=](wf::Random& r) { return r.Range(0, bound) == value; };
    }
    // A floating draw in [0, 100] that comes out in [low, high).
    static Draw Float(float low, float high) {
        return [=](wf::Random& r) {
            const float v = r.Range(0.0f, 100.0f);
            return v >= low && v < high;
        };
    }

    // Seeds the shared generator so that its next draws follow `draws`.
    void Script(std::vector<Draw> draws) {
        draws_ = std::move(draws);
        for (uint64_t seed = 1; seed < 2000000; ++seed) {
            wf::Random r;
            r.Seed(seed);
            bool all = true;
            for (const Draw& d : draws_) all = all && d(r);
            if (all) {
                seed_ = seed;
                wf::Random::Shared().Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the scripted draws";
    }

    // Whether exactly `n` of the scripted draws were taken from the shared generator since Script.
    bool Drawn(size_t n) const {
        wf::Random r;
        r.Seed(seed_);
        for (size_t i = 0; i < n && i < draws_.size(); ++i) draws_[i](r);
        wf::Random shared = wf::Random::Shared();
        return r.Range(0, 1 << 30) == shared.Range(0, 1 << 30);
    }

private:
    std::vector<Draw> draws_;
    uint64_t seed_ = 0;
};

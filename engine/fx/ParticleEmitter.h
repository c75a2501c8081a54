// ParticleEmitter: a UI particle stream. Particles are simulated in canvas units:
// each leaves the emitter's pivot at startSpeed in the emitter's up direction
// (turned at random by up to spreadAngle degrees either way), lives `lifetime`
// seconds and is drawn as the texture (a sprite key; a round dot when there is
// none) startSize units across. With an attractor, particles curve towards the
// attractor's pivot and reach it exactly at the end of their life.
//
// A cycle lasts `duration` seconds: `burst` particles at its start, then
// rateOverTime per second; a looping emitter starts the next cycle, another one
// stops emitting. Stop ends emission at once; particles in flight still finish.
// Events: particleFinished once per particle that lives out its life (Clear
// finishes none); stopped once emission has ended and the last particle is gone.
// Particles come from a pool of maxParticles, allocated once; a full pool skips
// emission. Time is the scaled frame time; a disabled emitter stops and clears.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/ui/SpriteSlot.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class ParticleEmitter : public Drawable {
public:
    bool loop = true;
    float duration = 5;
    float rateOverTime = 10;
    int burst = 0;
    float lifetime = 1;
    float startSpeed = 100;
    float startSize = 20;
    float spreadAngle = 0;
    std::string texture;
    Color color{1, 1, 1, 1};
    bool fadeOut = false;  // alpha falls to 0 over the last third of a life
    Ref<GameObject> attractor;
    bool playOnAwake = true;
    int maxParticles = 1000;

    UiEvent<> particleFinished;
    UiEvent<> stopped;

    static void Fields(FieldList<ParticleEmitter>& f);

    // Starts a new cycle (a running one starts over); particles in flight fly on.
    void Play();
    void Stop();
    // Removes every particle at once, without their finished events.
    void Clear();
    // From Play until Stop, or, for a cycle that ended by itself, until its last particle is gone.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    size_t ParticleCount() const { return particles_.size(); }
    // Reseeds the emitter's own generator (particles draw no numbers from the game's one).
    void Seed(uint64_t seed) { random_.seed(seed); }

    // One step of `seconds` (Update runs it with the frame time).
    void Simulate(float seconds);
    void Draw(const DrawContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        Vec2 position;
        float age;
        float size;
    };
    void Emit(int count);
    void Move(Particle& p) const;
    float Spread();

    std::vector<Particle> particles_;
    std::mt19937 random_{1};
    double cycleTime_ = 0;
    double owed_ = 0;  // particles due but not yet emitted (fractions carry over)
    Vec2 emitPoint_;
    Vec2 emitUp_{0, 1};
    Vec2 target_;
    bool hasTarget_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;
    bool burstDue_ = false;
    SpriteSlot sprite_;
};

}  // namespace wf

/*
 * Moves a stream of particles forward one frame at a time and draws it. Simulate does the main
 * work: it finds the emitter and attractor on the canvas, ages and places the live particles, runs
 * the emission cycles for the elapsed time and fires events at the end. Play and Stop emit nothing
 * themselves; they set flags that the next Simulate acts on.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/render/Layout.h"

namespace wf {

namespace {
// A zero or negative duration is raised to this, so every pass of the emission loop has a cycle of
// some length to use up.
constexpr double kShortestCycle = 1e-3;
// Guards the emission loop against a tiny duration meeting a long frame.
constexpr int kMostCyclesPerStep = 1000;

// A vector too short to give a direction, as from an emitter scaled to zero, becomes straight up
// instead of dividing by zero.
Vec2 Normalized(Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-6f ? Vec2{v.x / length, v.y / length} : Vec2{0, 1};
}
}  // namespace

void ParticleEmitter::Fields(FieldList<ParticleEmitter>& f) {
    f.Add("loop", &ParticleEmitter::loop).Add("duration", &ParticleEmitter::duration);
    f.Add("rateOverTime", &ParticleEmitter::rateOverTime).Add("burst", &ParticleEmitter::burst);
    f.Add("lifetime", &ParticleEmitter::lifetime).Add("startSpeed", &ParticleEmitter::startSpeed);
    f.Add("startSize", &ParticleEmitter::startSize).Add("spreadAngle", &ParticleEmitter::spreadAngle);
    f.Add("texture", &ParticleEmitter::texture).Add("color", &ParticleEmitter::color);
    f.Add("fadeOut", &ParticleEmitter::fadeOut).Add("attractor", &ParticleEmitter::attractor);
    f.Add("playOnAwake", &ParticleEmitter::playOnAwake).Add("maxParticles", &ParticleEmitter::maxParticles);
}

void ParticleEmitter::Awake() { particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0))); }

void ParticleEmitter::OnEnable() {
    if (playOnAwake) Play();
}

// Dropping stopPending_ as well means that disabling the emitter does not fire stopped.
void ParticleEmitter::OnDisable() {
    playing_ = emitting_ = stopPending_ = false;
    Clear();
}

void ParticleEmitter::Update() { Simulate(Time::DeltaTime()); }

// The burst is only marked as due here and leaves in the next Simulate. Clearing stopPending_
// cancels a stopped event still owed from an earlier Stop.
void ParticleEmitter::Play() {
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    playing_ = emitting_ = true;
    stopPending_ = false;
    cycleTime_ = 0;
    owed_ = 0;
    burstDue_ = true;
}

// The stopped event is left to Simulate, which fires it once no particles remain. After a cycle
// has ended by itself playing_ is still true, so Stop then ends the playing state early.
void ParticleEmitter::Stop() {
    if (!emitting_ && !playing_) return;
    emitting_ = false;
    playing_ = false;
    stopPending_ = true;
}

void ParticleEmitter::Clear() { particles_.clear(); }

float ParticleEmitter::Spread() {
    // Written as a negation so that NaN gives 0 too; the distribution needs its lower bound to be
    // no greater than its upper one.
    if (!(spreadAngle > 0)) return 0;
    return std::uniform_real_distribution<float>(-spreadAngle, spreadAngle)(random_);
}

void ParticleEmitter::Emit(int count) {
    size_t room = static_cast<size_t>(std::max(maxParticles, 0));
    float speed = std::isfinite(startSpeed) ? startSpeed : 0;
    for (int i = 0; i < count && particles_.size() < room; ++i) {
        float turn = Spread() * 3.14159265358979f / 180.0f;
        float c = std::cos(turn), s = std::sin(turn);
        // Rotates the up direction counter-clockwise: up {0, 1} turned by 90 degrees gives {-1,
        // 0}.
        Vec2 direction{emitUp_.x * c - emitUp_.y * s, emitUp_.x * s + emitUp_.y * c};
        particles_.push_back(Particle{emitPoint_, direction * speed, emitPoint_, 0, startSize});
    }
}

void ParticleEmitter::Move(Particle& p) const {
    // Computed afresh from origin and age, not from the last position, so the pull below does not
    // build up from frame to frame.
    p.position = p.origin + p.velocity * p.age;
    if (!hasTarget_) return;
    // Pulled in more and more strongly, so the particle leaves along its own path
    // and lands on the target exactly as its life ends.
    float t = lifetime > 0 ? p.age / lifetime : 1;
    // With a lifetime of 2 and an age of 1, t is 0.5 and the particle is a quarter of the way from
    // its free path to the target.
    float pull = t * t;
    p.position = p.position + (target_ - p.position) * pull;
}

void ParticleEmitter::Simulate(float seconds) {
    double dt = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    Affine2 toCanvas = layout::LocalToCanvas(Owner());
    emitPoint_ = toCanvas.Apply({0, 0});
    emitUp_ = Normalized(toCanvas.ApplyVector({0, 1}));
    GameObject* target = attractor.Get();
    hasTarget_ = target != nullptr;
    if (target) target_ = layout::LocalToCanvas(*target).Apply({0, 0});

    int finished = 0;
    for (Particle& p : particles_) {
        p.age += static_cast<float>(dt);
        if (p.age >= lifetime) {
            ++finished;
        } else {
            Move(p);
        }
    }
    // Erased before emission, so the places of finished particles can be filled in the same step.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });

    double cycle = std::max<double>(duration, kShortestCycle);
    double left = dt;
    // One pass per cycle touched by the step. With duration 1, cycleTime_ 0.9 and a step of 0.3, a
    // looping emitter spends 0.1 finishing the cycle, then emits the burst and spends 0.2 in the
    // next.
    for (int cycles = 0; emitting_ && cycles < kMostCyclesPerStep; ++cycles) {
        if (burstDue_) {
            burstDue_ = false;
            Emit(burst);
        }
        double step = std::min(left, cycle - cycleTime_);
        // At 10 per second a step of 0.25 owes 2.5 particles: 2 leave now and 0.5 carries over.
        owed_ += std::max(0.0f, rateOverTime) * step;
        cycleTime_ += step;
        left -= step;
        // A hair of tolerance, so that 20 frames of 0.05 s at 10 per second make 10.
        auto due = static_cast<int>(std::floor(owed_ + 1e-6));
        owed_ = std::max(0.0, owed_ - due);
        Emit(due);
        if (cycleTime_ < cycle) break;
        cycleTime_ = 0;
        if (loop) {
            burstDue_ = true;
        } else {
            emitting_ = false;
            stopPending_ = true;
        }
        if (left <= 0) break;
    }

    // Events last: a listener may play, stop or clear the emitter.
    for (int i = 0; i < finished; ++i) particleFinished.Invoke();
    // Tested after the listeners have run, so a Play from one of them prevents stopped. The flags
    // are cleared before Invoke so that a Play from a stopped listener is not undone.
    if (stopPending_ && !emitting_ && particles_.empty()) {
        stopPending_ = false;
        playing_ = false;
        stopped.Invoke();
    }
}

void ParticleEmitter::Draw(const DrawContext& ctx) {
    const Sprite* sprite = sprite_.Get(texture);
    for (const Particle& p : particles_) {
        float alpha = color.a * ctx.alpha;
        // The factor is 1 until two thirds of the life have passed; with a lifetime of 3 and an
        // age of 2.5 it is 0.5.
        if (fadeOut && lifetime > 0) alpha *= std::clamp(3 * (1 - p.age / lifetime), 0.0f, 1.0f);
        Color tint{color.r, color.g, color.b, alpha};
        if (sprite && sprite->texture) {
            ctx.renderer.DrawSprite(*sprite->texture, sprite->source, p.position, {p.size, p.size}, 0, tint);
        } else {
            ctx.renderer.FillCircle(p.position, p.size / 2, tint);
        }
    }
}

}  // namespace wf

/*
 * Plays a pretend rewarded video on the desktop. Load() waits out the configured delay on a timer
 * object in the current engine, then answers with an error or with a video object. Showing that
 * video builds an overlay whose Update() counts down and calls the listener as it goes. The video
 * and its overlay share one VideoState, through which a release on the video's side reaches the
 * overlay. The process-wide service sits in one slot and is made from the settings store when
 * first asked for.
 */
#include "platform/RewardedVideoStandIn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kOverlayName = "RewardedVideo";

// A missing key gives nullopt quietly, a bad text gives it with a warning. The whole text has to
// be one finite number, zero or more: "2.5" gives 2.5, while "2.5s" stops before the end, "-1" is
// negative and "inf" is not finite, so these three leave the caller's default in place.
std::optional<float> ReadFloat(const wf::Settings& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        wf::Log::Warning("RewardedVideoStandIn: the setting " + key + " is not a number of seconds; kept the default");
        return std::nullopt;
    }
    return value;
}

// Runs delayed actions from the frame, on unscaled time.
class StandInTimers : public wf::Component {
public:
    struct Entry {
        // A point on the unscaled clock, not a span left to wait.
        double due;
        std::function<void()> action;
    };
    std::vector<Entry> entries;

protected:
    void Update() override {
        const double now = wf::Time::UnscaledTime();
        // Due entries are moved out before one of them runs, because an action may come back
        // through After() and push to `entries`, which would upset the iterators of this loop.
        // What it adds waits for a later Update(). Actions due in the same frame run in the order
        // they were added, not by due time.
        std::vector<Entry> due;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        for (Entry& entry : due) entry.action();
    }
};

// The shared state of one loaded video and its overlay.
struct VideoState {
    RewardedVideoStandInSettings settings;
    RewardedVideoShowListener listener;
    wf::Handle<wf::GameObject> overlay;
    // Set by the first successful Show() and not cleared again, so a loaded video plays once.
    bool shown = false;
    // Set by Release() and by the video's destructor; the overlay looks at it at the start of each
    // frame and in Report().
    bool released = false;
};

wf::GameObject* MakeChild(wf::Engine& engine, wf::GameObject* parent, const char* name, wf::Vec2 position, wf::Vec2 size) {
    wf::GameObject* child = engine.CreateObject(name, parent);
    child->Transform().anchoredPosition = position;
    child->Transform().sizeDelta = size;
    return child;
}

// `raycast` is true for the parts that must take presses (backdrop, picture, buttons) and false
// for decoration. The parsed colour is dereferenced unchecked, so `hex` has to be a valid colour
// text.
wf::Image* AddImage(wf::GameObject* object, const char* hex, float radius, bool raycast) {
    auto* image = object->AddComponent<wf::Image>();
    image->color = *wf::Color::FromHex(hex);
    image->cornerRadius = radius;
    image->raycastTarget = raycast;
    return image;
}

wf::Text* AddLabel(wf::GameObject* object, const std::string& text, int size, const char* hex) {
    auto* label = object->AddComponent<wf::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = *wf::Color::FromHex(hex);
    label->alignment = wf::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

// The video on screen: plays, counts down, and reports through the listener.
class RewardedVideoOverlay : public wf::Component {
public:
    // Has to be set before Build(), which already reads the countdown from it.
    std::shared_ptr<VideoState> state;

    void Build() {
        wf::Engine& engine = *GetEngine();
        wf::GameObject& root = Owner();
        root.AddComponent<wf::Canvas>()->sortingOrder = 10000;
        // The backdrop takes every press, so nothing of the game reacts while the video plays.
        wf::GameObject* backdrop = MakeChild(engine, &root, "Backdrop", {0, 0}, {0, 0});
        backdrop->Transform().anchorMin = {0, 0};
        backdrop->Transform().anchorMax = {1, 1};
        AddImage(backdrop, "#0B0714", 0, true);

        // The picture: a night sky with candies bobbing in turn; a tap on it is an ad click.
        wf::GameObject* screen = MakeChild(engine, &root, "Screen", {0, 40}, {640, 900});
        AddImage(screen, "#2A1A4A", 24, true);
        // The click listener holds a handle instead of `this`, so a click that arrives after the
        // overlay is gone finds null and does nothing.
        screen->AddComponent<wf::Button>()->onClick.AddListener([handle = GetHandle()] {
            auto* self = static_cast<RewardedVideoOverlay*>(handle.Get());
            if (self) self->Report(self->state->listener.onClicked);
        });
        const char* colours[] = {"#FF6FB1", "#7FE0D6", "#FFD45C", "#C77DFF"};
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Candy" + std::to_string(i + 1);
            // The four stand 140 apart around the middle, at x -210, -70, 70 and 210, and each
            // starts to bob 0.15 s after the one before.
            wf::GameObject* candy = MakeChild(engine, screen, "Candy", {-210.0f + 140.0f * i, -60}, {96, 96});
            candy->SetName(name);
            AddImage(candy, colours[i], 48, false);
            wf::Tweens::LocalMoveY(*candy, candy->LocalPosition().y + 120, 0.6f)
                .SetEase(wf::Ease::InOutSine)
                .SetLoops(-1, wf::LoopType::Yoyo)
                .SetDelay(0.15f * i)
                .SetUnscaled();
        }
        wf::GameObject* star = MakeChild(engine, screen, "Star", {0, 240}, {120, 120});
        AddImage(star, "#FFF6FF", 12, false);
        wf::Tweens::Rotate(*star, 360, 2).SetEase(wf::Ease::Linear).SetLoops(-1).SetUnscaled();
        wf::GameObject* badge = MakeChild(engine, screen, "Badge", {-270, 410}, {76, 44});
        AddImage(badge, "#FFD45C", 10, false);
        AddLabel(MakeChild(engine, badge, "Text", {0, 0}, {76, 44}), "AD", 24, "#1B1030");

        wf::GameObject* track = MakeChild(engine, &root, "Progress", {0, -430}, {640, 12});
        AddImage(track, "#1B1030", 6, false);
        wf::GameObject* fill = MakeChild(engine, track, "Fill", {0, 0}, {640, 12});
        progress_ = AddImage(fill, "#FF6FB1", 6, false);
        progress_->fillMethod = wf::FillMethod::Horizontal;
        progress_->fillAmount = 0;

        wf::GameObject* count = MakeChild(engine, &root, "Countdown", {290, 560}, {84, 84});
        AddImage(count, "#4B3378", 42, false);
        countdown_ = AddLabel(MakeChild(engine, count, "Text", {0, 0}, {84, 84}), "", 36, "#FFF6FF");

        // The two button actions capture `this` and rely on MakeButton() to check the overlay's
        // handle before calling them.
        skip_ = MakeButton(engine, root, "ButtonSkip", {-250, 560}, "»", "#4B3378", "#FFF6FF", [this] { Skip(); });
        close_ = MakeButton(engine, root, "ButtonClose", {290, 560}, "×", "#FF6FB1", "#1B1030", [this] { Close(); });
        // The close button has the same place as the countdown disc, so one of the two stays
        // hidden until ShowClose() swaps them.
        close_->SetActive(false);
        ShowRemaining();
    }

protected:
    void Update() override {
        if (!state || state->released || ended_) return;
        if (!started_) {
            // onShown goes out from the first counted frame, not from inside Show(). to_string
            // writes six decimals, so a load delay of 0.5 is reported as "load:0.500000".
            started_ = true;
            Report(state->listener.onShown, "price:0,network:desktop,load:" + std::to_string(state->settings.loadDelay));
        }
        elapsed_ += wf::Time::UnscaledDeltaTime();
        const RewardedVideoStandInSettings& s = state->settings;
        // The smaller limit counts, so a countdown shorter than errorAfter still ends in the
        // error: with errorAfter 1 and countdown 0.5 it comes at 0.5 s, before the completion
        // below can be reached.
        if (s.ending == RewardedVideoStandInSettings::Ending::Error && elapsed_ >= std::min(s.errorAfter, s.countdown)) {
            ended_ = true;
            countdown_->text = "!";
            if (state->listener.onError) state->listener.onError(-2, "the video could not be played");
            ShowClose();
            return;
        }
        // Drawn before the end test, so the last frame shows 0 and a full bar.
        ShowRemaining();
        if (elapsed_ < s.countdown) return;
        // Completion goes out before the reward. If the listener releases the video in the first
        // callback, Report() holds the second one back.
        Report(state->listener.onCompleted);
        Report(state->listener.onRewardVerified);
        // A yes restarts the countdown in the same overlay. `started_` stays set, so onShown is
        // not repeated, but completion and reward are reported again after the next round, and the
        // question is put again.
        if (s.offersAgain && state->listener.onPlayAgain && state->listener.onPlayAgain(1)) {
            wf::Log::Info("RewardedVideoStandIn: one more video");
            elapsed_ = 0;
            return;
        }
        ended_ = true;
        ShowClose();
    }

private:
    wf::GameObject* MakeButton(wf::Engine& engine, wf::GameObject& root, const char* name, wf::Vec2 at, const char* label,
                               const char* fill, const char* ink, std::function<void()> onClick) {
        wf::GameObject* button = MakeChild(engine, &root, name, at, {84, 84});
        AddImage(button, fill, 42, true);
        button->AddComponent<wf::Button>()->onClick.AddListener([handle = GetHandle(), onClick] {
            if (handle.Get()) onClick();
        });
        AddLabel(MakeChild(engine, button, "Text", {0, -2}, {84, 84}), label, 44, ink);
        return button;
    }

    void ShowRemaining() {
        // The floor keeps a countdown of 0 from dividing by zero. With countdown 5 and 1.2 s
        // elapsed, 3.8 s are left, which rounds up to "4", and the bar stands at 0.24.
        const float total = std::max(state->settings.countdown, 0.001f);
        const float left = std::max(0.0f, state->settings.countdown - elapsed_);
        countdown_->text = std::to_string(static_cast<int>(std::ceil(left)));
        progress_->fillAmount = std::min(1.0f, elapsed_ / total);
    }
    void ShowClose() {
        skip_->SetActive(false);
        // The label's parent is the disc behind the number, so both vanish together.
        countdown_->Owner().Parent()->SetActive(false);
        close_->SetActive(true);
    }
    // Reports onSkipped and then, through Close(), onClosed; this round brings no completion or
    // reward. Once the video has ended, a press does nothing.
    void Skip() {
        if (ended_) return;
        ended_ = true;
        Report(state->listener.onSkipped);
        Close();
    }
    void Close() {
        if (closed_) return;
        // Marked before the callback runs, so a call that comes back in here returns at once.
        closed_ = true;
        // The listener may release the video; the overlay goes either way.
        auto onClosed = state->listener.onClosed;
        if (!state->released && onClosed) onClosed();
        wf::Destroy(&Owner());
    }
    template <typename... Args, typename F>
    void Report(const F& callback, Args&&... args) {
        if (!state->released && callback) callback(std::forward<Args>(args)...);
    }

    wf::Image* progress_ = nullptr;
    wf::Text* countdown_ = nullptr;
    wf::GameObject* skip_ = nullptr;
    wf::GameObject* close_ = nullptr;
    float elapsed_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool closed_ = false;
};

class StandInVideo : public RewardedVideo {
public:
    explicit StandInVideo(RewardedVideoStandInSettings settings) : state_(std::make_shared<VideoState>()) {
        state_->settings = settings;
    }
    // The overlay holds the state too, so it still sees this flag when the video object is gone,
    // and stops counting and reporting.
    ~StandInVideo() override { state_->released = true; }

    bool IsReady() const override { return !state_->shown && !state_->released; }
    void Show(RewardedVideoShowListener listener) override {
        wf::Engine* engine = wf::Engine::Current();
        if (!IsReady() || !engine) {
            // The listener is dropped here without a callback, so a caller that needs an answer
            // has to ask IsReady() first.
            wf::Log::Warning("RewardedVideoStandIn: the video is not ready to show");
            return;
        }
        state_->shown = true;
        state_->listener = std::move(listener);
        wf::GameObject* root = engine->CreateObject(kOverlayName);
        engine->DontDestroyOnLoad(root);
        state_->overlay = root;
        auto* overlay = root->AddComponent<RewardedVideoOverlay>();
        overlay->state = state_;
        overlay->Build();
    }
    void Release() override {
        state_->released = true;
        // Before Show() the handle is empty and there is nothing to destroy. onClosed is not
        // called on this path.
        if (wf::GameObject* overlay = state_->overlay.Get()) wf::Destroy(overlay);
    }

private:
    std::shared_ptr<VideoState> state_;
};

}  // namespace

struct RewardedVideoStandIn::Host {
    wf::Handle<StandInTimers> timers;
};

RewardedVideoStandInSettings RewardedVideoStandInSettings::FromSettings(const wf::Settings& store) {
    RewardedVideoStandInSettings s;
    // Only the four exact texts count; "yes" or "TRUE" keep the fallback.
    auto flag = [&](const char* key, bool fallback) {
        if (!store.HasKey(key)) return fallback;
        const std::string text = store.GetString(key);
        if (text == "0" || text == "false") return false;
        if (text == "1" || text == "true") return true;
        return fallback;
    };
    s.loads = flag("RewardedVideoLoads", s.loads);
    s.offersAgain = flag("RewardedVideoOffersAgain", s.offersAgain);
    if (store.GetString("RewardedVideoEnding") == "error") s.ending = Ending::Error;
    if (auto v = ReadFloat(store, "RewardedVideoLoadDelay")) s.loadDelay = *v;
    if (auto v = ReadFloat(store, "RewardedVideoCountdown")) s.countdown = *v;
    return s;
}

RewardedVideoStandIn::RewardedVideoStandIn(RewardedVideoStandInSettings s) : settings(s), host_(std::make_unique<Host>()) {}
// Defaulted here and not in the header because unique_ptr needs the complete Host type to delete
// it.
RewardedVideoStandIn::~RewardedVideoStandIn() = default;

wf::GameObject* RewardedVideoStandIn::Overlay() {
    wf::Engine* engine = wf::Engine::Current();
    return engine ? engine->Find(kOverlayName) : nullptr;
}

void RewardedVideoStandIn::After(float seconds, std::function<void()> action) {
    wf::Engine* engine = wf::Engine::Current();
    // Without an engine there is no frame to run the action from, so it is dropped and the
    // caller's callback does not come.
    if (!engine) {
        wf::Log::Error("RewardedVideoStandIn: no engine runs; the answer is lost");
        return;
    }
    StandInTimers* timers = host_->timers.Get();
    // The timer object belongs to one engine. When the handle is empty or another engine is
    // current, a new one is made; entries waiting on the earlier one are not carried over.
    if (!timers || timers->GetEngine() != engine) {
        wf::GameObject* object = engine->CreateObject("RewardedVideoStandIn");
        engine->DontDestroyOnLoad(object);
        timers = object->AddComponent<StandInTimers>();
        host_->timers = timers;
    }
    timers->entries.push_back({wf::Time::UnscaledTime() + seconds, std::move(action)});
}

void RewardedVideoStandIn::Init(const RewardedVideoInitConfig& config, std::function<void(bool, const std::string&)> done) {
    ++initCount_;
    config_ = config;
    After(0, [done = std::move(done)] {
        if (done) done(true, "desktop stand-in ready");
    });
}

void RewardedVideoStandIn::Load(const RewardedVideoRequest& request, RewardedVideoLoadListener listener) {
    ++loadCount_;
    request_ = request;
    // The settings are copied now, so a change during the delay does not touch this load. The
    // action holds copies and not `this`, so it can still run after the service is destroyed.
    const RewardedVideoStandInSettings now = settings;
    After(now.loadDelay, [now, listener = std::move(listener)] {
        if (!now.loads) {
            if (listener.onError) listener.onError(-1, "no fill");
            return;
        }
        if (listener.onLoaded) listener.onLoaded(std::make_shared<StandInVideo>(now));
    });
}

namespace {
// A function-local static is built on first use, so the slot is ready even for calls made while
// other globals are being set up.
std::shared_ptr<RewardedVideoService>& SharedSlot() {
    static std::shared_ptr<RewardedVideoService> slot;
    return slot;
}
}  // namespace

RewardedVideoService& RewardedVideoService::Shared() {
    auto& slot = SharedSlot();
    // The settings store is read at this moment only; later changes to it reach the service once
    // the slot has been emptied and filled again.
    if (!slot) slot = std::make_shared<RewardedVideoStandIn>(RewardedVideoStandInSettings::FromSettings(wf::Settings::Shared()));
    return *slot;
}

std::shared_ptr<RewardedVideoService> RewardedVideoService::SetShared(std::shared_ptr<RewardedVideoService> service) {
    // Moving out leaves the slot null, so passing null makes the next Shared() build a fresh
    // default.
    auto previous = std::move(SharedSlot());
    SharedSlot() = std::move(service);
    return previous;
}

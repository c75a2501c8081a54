/*
 * Plays the store's part locally, with the settings store as its account record. Login queues a
 * task and opens one dialog; the player's answer writes the name, open id and signed-in mark,
 * makes a token, and settles the queued tasks together. Requests for the token or profile check
 * that same mark. Answers pass through Later, which defers them to a frame hook and drops them if
 * the store has been destroyed.
 */
#include "platform/DesktopStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace wf {

namespace {

// A setting key added to the class belongs here too, since OwnSettingKeys reports this array.
// Static storage keeps the returned span valid.
constexpr std::array<const char*, 4> kOwnKeys{DesktopStore::kOpenIdKey, DesktopStore::kNameKey,
                                              DesktopStore::kSignedInKey, DesktopStore::kKitResultKey};

// Also used when an update page is requested without a web address.
constexpr int kNoDialog = -1;
constexpr int kNotSignedIn = 0;

// Random bytes; empty when the system has none to give.
std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes reports success only with 1; on anything else the zero-filled buffer must not
    // pass for random data.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) return {};
    return bytes;
}

// An open id in the form stores hand out: 24 characters of standard Base64
// (so it may hold "/" and "+").
std::string NewOpenId() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // 18 bytes make six groups of three, and each group's 24 bits give four characters, so the id
    // has 24 characters and needs no padding. The bytes 0, 0, 1 become "AAAB". With no bytes the
    // loop does not run and the id is empty.
    const std::string bytes = RandomBytes(18);
    std::string id;
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) id += kAlphabet[(v >> shift) & 63];
    }
    return id;
}

// Twenty bytes become 40 lowercase hex digits, high half first: 0x3F gives "3f".
std::string NewToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : RandomBytes(20)) {
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    return token;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here, since substr throws when started at npos. For " Ann " the first
    // and last positions are 1 and 3, which gives "Ann".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct KitAnswer {
    int code;
    const char* message;
};
// The fallback in ConfiguredKitAnswer takes the first entry, so "play allowed" has to stay at the
// top.
constexpr KitAnswer kKitAnswers[] = {
    {StoreService::kKitPlayAllowed, "play allowed"},
    {StoreService::kKitVerificationStopped, "real-name verification stopped"},
    {StoreService::kKitOutsideAllowedHours, "outside the allowed play hours"},
    {StoreService::kKitPlayTimeUsedUp, "play time used up for today"},
    {StoreService::kLoginCancelled, "login cancelled"},
};

// The answer the setting asks for; 500 when unset or not one of the kit's answers.
KitAnswer ConfiguredKitAnswer() {
    const std::string text = Settings::Shared().GetString(DesktopStore::kKitResultKey);
    int code = StoreService::kKitPlayAllowed;
    if (!text.empty()) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
        // The whole text must be a number. from_chars leaves `code` untouched when it fails, so
        // without the reset "abc" would pass as 500 with no warning; "1030x" is turned down
        // because parsing stops before the end.
        if (ec != std::errc() || end != text.data() + text.size()) code = 0;
    }
    for (const KitAnswer& answer : kKitAnswers)
        if (answer.code == code) return answer;
    Log::Warning(std::string("DesktopStore: ") + DesktopStore::kKitResultKey +
                 " is not one of 500, 9002, 1030, 1050, 80002; answering 500");
    return kKitAnswers[0];
}

template <typename T>
T* Widget(GameObject* root, const char* path) {
    GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

template <typename T>
StoreTaskPtr<T> NewTask() {
    return std::make_shared<StoreTask<T>>();
}

}  // namespace

// alive_ carries no data: pending hooks hold it weakly and learn from its expiry that the store is
// gone.
DesktopStore::DesktopStore(UrlOpener opener)
    : alive_(std::make_shared<char>(0)), opener_(opener ? std::move(opener) : UrlOpener(&Application::OpenURL)) {}

// The dialog's button listeners hold a bare `this`, so the dialog must not outlast the store.
DesktopStore::~DesktopStore() { CloseDialog(); }

void DesktopStore::Later(std::function<void()> action) {
    Engine* engine = Engine::Current();
    if (!engine) {
        action();
        return;
    }
    // The hook's id is known only after AddHook returns, so the closure reads it through a shared
    // cell. It unhooks itself before acting, to fire once.
    auto id = std::make_shared<HookId>(0);
    std::weak_ptr<char> alive = alive_;
    *id = engine->AddHook(FramePhase::PreUpdate, [engine, id, alive, action = std::move(action)] {
        engine->RemoveHook(*id);
        if (alive.lock()) action();
    });
}

// ---- compliance kit ---------------------------------------------------------

void DesktopStore::SetupKit(const StoreKitConfig& /*config*/, KitResultHandler handler) { kitHandler_ = std::move(handler); }

void DesktopStore::StartKit(const std::string& playerId, bool /*isStoreUser*/) {
    kitStarts_.push_back(playerId);
    // The setting is read at the call, but the handler is looked up on delivery, so one installed
    // in between still gets the answer.
    const KitAnswer answer = ConfiguredKitAnswer();
    Later([this, answer] {
        if (kitHandler_) kitHandler_(answer.code, answer.message);
    });
}

void DesktopStore::EnterGame() { ++enterGameCount_; }

// ---- SDK and login ----------------------------------------------------------

void DesktopStore::InitLogin(const std::string& /*clientId*/) {}

void DesktopStore::Setup(const StoreConfig& /*config*/) { setUp_ = true; }

bool DesktopStore::IsSignedIn() const {
    const Settings& settings = Settings::Shared();
    // The mark alone is not enough: a profile without an open id would name no player.
    return settings.GetString(kSignedInKey) == "1" && !settings.GetString(kOpenIdKey).empty();
}

StoreTaskPtr<std::string> DesktopStore::GetCachedAccessToken() {
    auto task = NewTask<std::string>();
    Later([this, task] {
        // Checked on delivery, so a Logout made after the request turns it into a failure.
        if (!IsSignedIn()) {
            task->Fail({kNotSignedIn, "no player is signed in"});
            return;
        }
        // Tokens are not stored, so a player still signed in from an earlier run gets one at the
        // first request; it is then reused until Logout or a new sign-in.
        if (token_.empty()) token_ = NewToken();
        task->Complete(token_);
    });
    return task;
}

StoreTaskPtr<std::string> DesktopStore::Login() {
    auto task = NewTask<std::string>();
    logins_.push_back(task);
    // Calls made while the dialog is open share it, and their tasks wait in logins_ for the same
    // answer. An existing signed-in mark is not consulted here.
    if (!dialog_.Get()) ShowDialog();
    return task;
}

StoreTaskPtr<StoreProfile> DesktopStore::FetchProfile() {
    auto task = NewTask<StoreProfile>();
    Later([this, task] {
        if (!IsSignedIn()) {
            task->Fail({kNotSignedIn, "no player is signed in"});
            return;
        }
        const Settings& settings = Settings::Shared();
        task->Complete({settings.GetString(kOpenIdKey), settings.GetString(kNameKey)});
    });
    return task;
}

void DesktopStore::Logout() {
    token_.clear();
    // The open id and name stay, so the next sign-in is the same player with the name already
    // filled in.
    Settings::Shared().DeleteKey(kSignedInKey);
}

std::string DesktopStore::OpenId() {
    Settings& settings = Settings::Shared();
    std::string id = settings.GetString(kOpenIdKey);
    if (id.empty()) {
        id = NewOpenId();
        // A failed attempt stores nothing, so the next call tries again.
        if (!id.empty()) settings.SetString(kOpenIdKey, id);
    }
    return id;
}

void DesktopStore::ShowDialog() {
    Engine* engine = Engine::Current();
    GameObject* dialog = engine ? engine->Instantiate(Resources::LoadTemplate(kDialogTemplate)) : nullptr;
    Button* confirm = Widget<Button>(dialog, "Panel/Confirm");
    Button* cancel = Widget<Button>(dialog, "Panel/Cancel");
    InputField* name = Widget<InputField>(dialog, "Panel/Name");
    // A dialog lacking one of these widgets could not be answered, so it is destroyed and the
    // waiting logins fail.
    if (!confirm || !cancel || !name) {
        if (dialog) engine->Destroy(dialog);
        Later([this] {
            // The list is emptied before the tasks are settled, so a Login made from a task's
            // handler does not alter the list being walked.
            for (auto& task : std::exchange(logins_, {})) task->Fail({kNoDialog, "the sign-in dialog cannot be shown"});
        });
        return;
    }
    // The logins wait on this dialog, so it has to survive a scene change.
    engine->DontDestroyOnLoad(dialog);
    dialog_ = dialog;
    // The confirm button works once a name is typed; the last name is offered again.
    Handle<Button> confirmHandle(confirm);
    name->onValueChanged.AddListener([confirmHandle](const std::string& text) {
        if (Button* button = confirmHandle.Get()) button->SetInteractable(!Trimmed(text).empty());
    });
    name->SetText(Settings::Shared().GetString(kNameKey));
    // Set directly as well, so the first state does not depend on SetText raising the change
    // event.
    confirm->SetInteractable(!Trimmed(name->GetText()).empty());
    confirm->onClick.AddListener([this] { AnswerDialog(true); });
    cancel->onClick.AddListener([this] { AnswerDialog(false); });
}

void DesktopStore::AnswerDialog(bool confirmed) {
    GameObject* dialog = dialog_.Get();
    if (!dialog) return;
    if (confirmed) {
        InputField* field = Widget<InputField>(dialog, "Panel/Name");
        const std::string name = field ? Trimmed(field->GetText()) : std::string();
        // A blank name leaves the dialog open and the logins waiting.
        if (name.empty()) return;
        // Obtained before anything is written, so a failure here leaves no name or signed-in mark
        // behind.
        const std::string id = OpenId();
        if (id.empty()) {
            Log::Error("DesktopStore: no random bytes for an open id");
            return;
        }
        Settings& settings = Settings::Shared();
        settings.SetString(kNameKey, name);
        settings.SetString(kSignedInKey, "1");
        token_ = NewToken();
    }
    CloseDialog();
    // Copied now, so a Logout before the next frame does not empty the token these logins receive.
    const std::string token = token_;
    Later([this, confirmed, token] {
        for (auto& task : std::exchange(logins_, {})) {
            if (confirmed) {
                task->Complete(token);
            } else {
                task->Fail({kLoginCancelled, "login cancelled"});
            }
        }
    });
}

void DesktopStore::CloseDialog() {
    if (GameObject* dialog = dialog_.Get()) {
        // Hidden at once, whenever the engine carries out the destruction.
        dialog->SetActive(false);
        if (Engine* engine = dialog->GetEngine()) engine->Destroy(dialog);
    }
    dialog_ = {};
}

GameObject* DesktopStore::Dialog() const { return dialog_.Get(); }

// ---- analytics and update page ----------------------------------------------

void DesktopStore::SetAnalyticsUserId(const std::string& id) { analyticsUserId_ = id; }
void DesktopStore::SetAnalyticsUserName(const std::string& name) { analyticsUserName_ = name; }

StoreTaskPtr<bool> DesktopStore::OpenUpdatePage(const std::string& /*appId*/, const std::string& webUrl) {
    // No store application on the desktop: the game's page opens in the browser.
    auto task = NewTask<bool>();
    // The page opens during the call and only the answer is deferred. An opener that returns false
    // still completes the task, with false; an empty address skips the opener and fails the task.
    const bool opened = !webUrl.empty() && opener_(webUrl);
    Later([task, opened, empty = webUrl.empty()] {
        if (empty) {
            task->Fail({kNoDialog, "no web address for the update"});
        } else {
            task->Complete(opened);
        }
    });
    return task;
}

std::span<const char* const> DesktopStore::OwnSettingKeys() const { return kOwnKeys; }

}  // namespace wf

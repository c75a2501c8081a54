// RecordingViewPort: a screen for the rules' tests. While it lives it is the
// installed view port and writes down every call, with its arguments, in
// order; a test then asks what the rules showed instead of reading panels.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/state/EnumNames.h"
#include "core/view/ViewPort.h"

class RecordingViewPort final : public ViewPort {
public:
    struct Call {
        std::string name;
        std::string args;  // the arguments, comma-separated; enums by name
    };

    // The members are already built when the body runs, so calls that arrive as soon as this port
    // is installed find a ready list.
    RecordingViewPort() { InstallViews(this); }
    ~RecordingViewPort() override { UninstallViews(this); }
    // InstallViews() is given this very address, so a copy would be a second recorder that is not
    // the installed one.
    RecordingViewPort(const RecordingViewPort&) = delete;
    RecordingViewPort& operator=(const RecordingViewPort&) = delete;

    std::vector<Call> calls;
    // The answers ShowNews and ShowHostedView give.
    bool newsTaken = true;
    bool hostShown = true;

    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
    }
    // Compares the whole argument string, so numbers must be written as Put() prints them: a time
    // of 2.0f is "2", and 1234567.0 comes out as "1.23457e+06".
    bool Has(const std::string& name, const std::string& args) const {
        return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name && c.args == args; });
    }
    // The arguments of the last call of `name`, "" without one.
    std::string Last(const std::string& name) const {
        // Walks backwards so that the newest matching call wins. A call recorded without arguments
        // gives "" too; Count() tells that apart from no call.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->name == name) return it->args;
        }
        return {};
    }
    // Forgets the calls only; the preset answers and devilsEyeAnswer stay.
    void Clear() { calls.clear(); }

    void ShowInformation(TextType title, const std::string& text, float time) override {
        Record("ShowInformation", title, text, time);
    }
    void CloseTips() override { Record("CloseTips"); }
    void ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                             const DevilsEyeInfo*) override {
        // The callback is moved out here and stays out of the recorded arguments, as does the info
        // pointer; the next dialog replaces it.
        devilsEyeAnswer = std::move(call);
        Record("ShowDevilsEyeDouble", title, sum, isDoub);
    }
    void ShowEffects(const std::string& name) override { Record("ShowEffects", name); }
    void ChangeCoin(double value) override { Record("ChangeCoin", value); }
    void ChangeMagicBottle(int value) override { Record("ChangeMagicBottle", value); }
    void ChangeMagicCoinRound() override { Record("ChangeMagicCoinRound"); }
    bool ShowNews(const std::string& line, int buffID) override {
        Record("ShowNews", line, buffID);
        return newsTaken;
    }
    void ShowRedDot(FunType type, bool flag) override { Record("ShowRedDot", type, flag); }
    void InitButtonPaper() override { Record("InitButtonPaper"); }
    void StartBattle() override { Record("StartBattle"); }
    void InitMonsters() override { Record("InitMonsters"); }
    void ChangeAttack() override { Record("ChangeAttack"); }
    bool ShowHostedView(FunType type) override {
        Record("ShowHostedView", type);
        return hostShown;
    }
    void CloseHostedView() override { Record("CloseHostedView"); }
    void ShowFullView(FullViewType type, bool flag) override { Record("ShowFullView", type, flag); }
    void AddActivityEntry(int gameID, CallbackFun) override { Record("AddActivityEntry", gameID); }
    void ShowDevilsEye(float timer) override { Record("ShowDevilsEye", timer); }
    void ShowLetter(int code) override { Record("ShowLetter", code); }

    // The answer of the last golden-coin dialog, for a test to press.
    CallbackFun0 devilsEyeAnswer;

private:
    template <typename T>
    static void Put(std::ostringstream& out, const T& value) {
        // An enum type passed to Record() needs a NameOf() that accepts it; if constexpr drops
        // this branch for the other types, which have no such name.
        if constexpr (std::is_enum_v<T>) {
            out << NameOf(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            // A stream prints a bool as 1 or 0 by default, so the words are written out to keep it
            // apart from a number.
            out << (value ? "true" : "false");
        } else {
            out << value;
        }
    }

    template <typename... Args>
    void Record(const char* name, const Args&... args) {
        std::ostringstream out;
        // Starts empty and becomes a comma after the first argument, so "a" and 2 give "a,2".
        // Without arguments the fold does nothing and the variable goes unused. Commas inside a
        // text are not escaped.
        [[maybe_unused]] const char* sep = "";
        ((out << sep, Put(out, args), sep = ","), ...);
        calls.push_back({name, out.str()});
    }
};

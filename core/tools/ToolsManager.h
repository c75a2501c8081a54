// ToolsManager: the game's static helpers, grouped by concern: the text, number,
// time, random, sorting and parsing helpers (ToolsManager.cpp,
// ToolsManager_Number.cpp, ToolsManager_Time.cpp, ToolsManager_Misc.cpp),
// resource loading (ToolsManager_Load.cpp) and button wiring, looping sounds
// and information boxes (ToolsManager_Buttons.cpp).
// Every helper reads the player's settings at the moment of the call and keeps
// nothing between calls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Callbacks.h"
#include "core/state/EnumNames.h"
#include "core/tools/ContentItem.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"
#include "core/state/AudioClipType.h"
#include "core/state/TextType.h"

namespace wf {
class AudioClip;
class Button;
class Camera;
class GameObject;
class Template;
class Texture;
class Toggle;
struct Sprite;
}  // namespace wf

// The side of a target on which an information box is placed.
enum class Direction : int32_t { up = 0, down = 1, left = 2, right = 3 };

// A local calendar date and time (the device's time zone).
struct LocalDateTime {
    int64_t Year = 1970;
    int Month = 1;        // 1-12
    int Day = 1;          // 1-31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    int DayOfWeek = 4;    // Sunday 0 ... Saturday 6
    int DayOfYear = 1;    // 1-366
};

class ToolsManager {
public:
    // ---- Texts and languages -------------------------------------------------
    // Splits a stored text at every backquote; empty pieces are kept, so the
    // list always has at least one entry.
    static std::vector<std::string> SetTextLanguage(std::string_view text);
    // The variant of the player's language: entry [index] when 1 <= index <
    // count, else entry 0. No list gives "".
    static std::string GetTextLanguage(const std::vector<std::string>* list);
    static std::string GetTextLanguage(const std::vector<std::string>& list);
    // The language index a new or repaired player state starts with.
    static int GetCurrentGameLanguage();
    // The player's language as every helper reads it: SettingsLanguage when it
    // names a language (0-2), else 0; 0 without a player state.
    static int GetLanguageIndex();
    // Fills "{0}", "{1}", ... with args. Anything that is not a placeholder with
    // an argument (stray braces, "{5}" with two arguments) stays as written.
    static std::string FormatText(std::string_view pattern,
                                  std::initializer_list<std::string_view> args);
    // The default text form of a number inside a text: the shortest digits that
    // read back to the same value, exponent form ("1E+15", "1E-05") outside
    // 1E-04 <= |v| < 1E+15.
    static std::string NumberText(double value);
    static std::string NumberText(float value);

    // ---- Amounts and durations -----------------------------------------------
    // The amount as shown: NumFormat2 without a trailing ".00".
    static std::string NumFormat(double num);
    // The amount with two decimals ("N2") up to six digits; above that the unit
    // form (lead digits, two cut digits, unit word) or, with units off or no
    // word, two significant digits ("G2").
    static std::string NumFormat2(double num);
    // A duration as a clock: "s", "mm:ss", "hh:mm:ss" or, with days, "d:hh:mm",
    // "d:hh" or "d:hh:mm:ss".
    static std::string SecondToHour2(double time);

    // ---- Dates and days (64-bit seconds, the device's time zone) --------------
    static LocalDateTime GetTime(int64_t TimeStamp, bool AccurateToMilliseconds);
    // "yyyy-MM-dd HH:mm:ss".
    static std::string GetDateString(int64_t timestamp);
    static LocalDateTime ConvertLongToDateTime2(int64_t timeStamp);
    // Whole seconds since the epoch, never negative.
    static int64_t ConvertDateTimeToLong2();
    // The game's day number, which every daily counter compares with: the
    // account's day count while UserControl exists (1 until the first account
    // reply), else the device's day of the year (1-366).
    static int GetDayOfYear();
    // The device's day of the year (1-366), GetDayOfYear without a controller.
    static int DeviceDayOfYear();
    // Today's weekday: Sunday 0, Monday 1 ... Saturday 6.
    static int GetWeekFirstDayMon();
    static std::string GetWeekFirstDayMonToString();
    // Replaces the device clock (seconds since the epoch); nullptr restores it.
    static void SetClock(int64_t (*now)());

    // ---- Random draws (the engine's shared generator) -------------------------
    // In [min, max); max <= min gives min.
    static int GetRandom(int min, int max);
    // In [min, max], both ends possible; max <= min gives min.
    static float GetRandom(float min, float max);
    // 49 in 100: a draw in [0, positive); else minus a draw in [0, |negative|).
    static int GetRandomPN(int positive, int negative);

    // ---- Parsing, sorting and small string helpers ---------------------------
    // "a.b.c" as a*100000 + b*1000 + c*10 (missing pieces 0, a fourth and later
    // ignored). A piece that is not a decimal integer, or a result beyond 64
    // bits, is logged and gives nothing.
    static std::optional<int64_t> GetStringToNum(std::string_view value);
    // Appends dic's entries to refDic cheapest first; equal prices keep dic's
    // order. A key refDic already holds is logged and left as it is.
    static void DictonarySort(const wf::OrderedMap<int, ContentItem>& dic,
                              wf::OrderedMap<int, ContentItem>& refDic);
    static void DictonarySort(const wf::OrderedMap<int, ContentItem>& dic,
                              wf::OrderedMap<int, int>& refDic);
    static bool CheckString(std::string_view str, std::string_view checkStr);
    static std::string ArrToString(const std::vector<std::string>& arr);
    static std::vector<std::string> StringToArr(std::string_view str);
    // The pieces between separators, empty ones kept (at least one piece).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The value T names; a text that names none gives T's zero value.
    template <typename T>
    static T ToEnum(std::string_view str) {
        return ParseEnum<T>(str).value_or(static_cast<T>(0));
    }

    // ---- Resources and scenes (ToolsManager_Load.cpp) ------------------------
    // Paths are relative to the resource root, without extension. A miss gives
    // nullptr and a warning line naming the path (for sprites and textures only
    // when flag is true). Every call reads the file afresh: the caller keeps what
    // it loaded.
    static std::shared_ptr<const wf::Sprite> ResourcesLoadSprite(const std::string& url, bool flag);
    static std::shared_ptr<const wf::Texture> ResourcesLoadTexture(const std::string& url, bool flag);
    static std::shared_ptr<const wf::AudioClip> ResourcesLoadAudioClip(const std::string& url);
    static std::shared_ptr<const wf::Template> ResourcesLoadPrefabs(const std::string& url);
    // The engine draws without materials: this gives a material's description text.
    static std::shared_ptr<const std::string> ResourcesLoadMaterial(const std::string& url);
    // Every scene change of the game: stops all tweens where they stand (no
    // completion callbacks), then loads the scene in place of the current one.
    static void LoadScene(const std::string& name);

    // ---- Button and toggle wiring (ToolsManager_Buttons.cpp) -----------------
    // Every form removes the control's listeners first, then adds one that plays
    // the click sound `type` (Empty: silent; skipped while there is no
    // FeelControl) and calls func with the values given here. Labelled forms set
    // the child "Text" from the text catalogue unless name is Empty. A control
    // without a Button (Toggle) logs "transform:" + its name and is not wired; a
    // null func is wired, and each click logs "transform:" + the name instead.
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun func, AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun func, AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun2 func, int value1, AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun2 func, int value1, AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFun3 func, int value1, int value2,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun3 func, int value1, int value2, AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun10 func, int value1, int value2, int value3,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun7 func, ViewType vi, wf::GameObject* go,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, CallbackFun9 func, UnlockType unlockType, int id,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunType func, FunType funType,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunGo func, wf::GameObject* go,
                                   AudioClipType type);
    static void OnClickAddListener(wf::GameObject* tr, TextType name, CallbackFunGoID func, wf::GameObject* go,
                                   int value1, AudioClipType type);
    // Toggles act only when switched on.
    static void OnClickToggleAddListener(wf::GameObject* tr, CallbackFun func, AudioClipType type);
    static void OnClickToggleAddListener(wf::GameObject* tr, CallbackFun2 func, int value, AudioClipType type);
    static void OnClickToggleAddListener(wf::GameObject* tr, CallbackFun8 func, const std::string& data,
                                         AudioClipType type);
    static void OnClickToggleAddListener(wf::GameObject* tr, CallbackFun7 func, ViewType vi, wf::GameObject* go,
                                         AudioClipType type);
    // For callers that add their own listener: the control with its listeners
    // removed, or nullptr ("transform:" + name). OnClickAddListener1 also sets
    // the label: "Text", else "Reward/Text" with "Reward/Image" hidden.
    static wf::Button* OnClickAddListener1(wf::GameObject* tr, TextType textType);
    static wf::Button* OnRemoveAllListeners(wf::GameObject* tr);
    static wf::Toggle* OnClickToggleAddListener1(wf::GameObject* tr);

    // ---- Looping sounds and information boxes (ToolsManager_Buttons.cpp) -----
    // Gives go a looping audio source (added when it has none) with the
    // player's click mute and volume, and starts it unless it plays already.
    static void AddMusicAudioSource(wf::GameObject* go, AudioClipType type);
    static void AddMusicAudioSource(wf::GameObject* go, std::shared_ptr<const wf::AudioClip> clip);
    // A world point as a local point of the floating-text layer's rectangle;
    // (0, 0) with a log line when the layer is not registered.
    static wf::Vec2 WorldPointToUILocalPoint(wf::Vec3 mousePos, const wf::Camera* camera);
    // Pops go in and places it beside tr on side dir (go is a child of the
    // floating-text layer). Without that layer or the main scene's
    // controller it logs and places nothing.
    static void ShowInfomationView(wf::GameObject* go, wf::GameObject* tr, Direction dir);
};

// Callbacks: the delegate types that carry results between the game's layers:
// dialogs and ads answer with a CallbackType, web requests with
// (success, reply text or error, the value echoed from the request).
#pragma once

#include <functional>
#include <string>

#include "core/state/EnumNames.h"
#include "core/state/FunType.h"
#include "core/state/GameEnums.h"
#include "core/state/ViewType.h"

namespace wf {
class GameObject;
}

enum class CallbackType : int32_t {
    Empty = 0,
    Confirm = 1,
    Cancel = 2,
};

template <>
struct EnumNames<CallbackType> {
    static constexpr std::pair<int, std::string_view> entries[] = {{0, "Empty"}, {1, "Confirm"}, {2, "Cancel"}};
};

using CallbackFun = std::function<void()>;
using CallbackFun0 = std::function<void(CallbackType type)>;
using CallbackFun1 = std::function<void(CallbackType type, double value)>;
using CallbackFun2 = std::function<void(int value)>;
using CallbackFun3 = std::function<void(int value1, int value2)>;
using CallbackFun5 = std::function<void(bool ret, const std::string& str, int value)>;
using CallbackFun7 = std::function<void(ViewType vi, wf::GameObject* go)>;
using CallbackFun8 = std::function<void(const std::string& data)>;
using CallbackFun9 = std::function<void(UnlockType type, int id)>;
using CallbackFun10 = std::function<void(int value1, int value2, int value3)>;
using CallbackFunType = std::function<void(FunType type)>;
// The object of a wiring is handed over as it is at click time: null once destroyed.
using CallbackFunGo = std::function<void(wf::GameObject* go)>;
using CallbackFunGoID = std::function<void(wf::GameObject* go, int value)>;

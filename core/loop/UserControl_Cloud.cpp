// UserControl: account operations and the cloud save: the start-up download
// (or a new player), the account fetch, magic bottles, gift codes, deletion
// of the server data and the upload of the player state.
#include <rapidjson/document.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/scenes/StartGameControl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/JsonReader.h"
#include "core/tools/ToolsJson.h"
#include "core/tools/ToolsManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "panels/BaseBarView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"
#include "wire/Replies.h"

namespace {

void ShowLetter(int code) {
    if (StartGameControl::Instance) StartGameControl::Instance->ShowLetter(code);
}

std::string Text(TextType type) { return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type) : ""; }

template <typename T>
std::string Text(TextType type, T param) {
    return GameConfig::Instance ? GameConfig::Instance->m_TextConfig.GetText(type, param) : "";
}

void ShowTip(TextType title, const std::string& text, float time) {
    if (auto* tips = UIControl::Find<TipsView>(ViewType::TipsView)) tips->ShowInformation(title, text, time);
}

void ChangeMagicBottle(int change) {
    if (auto* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView)) bar->ChangeMagicBottle(change);
}

// Whether the download reply holds `data` as a string. A reply without it (or
// with null) is not "the server holds nothing": treating it so would make a
// new player whose first upload replaces the stored state.
bool HasStoredText(const std::string& reply) {
    std::string buffer, error;
    rapidjson::Document doc;
    if (!JsonReader::Parse(reply, buffer, doc, error) || !doc.IsObject()) return false;
    auto member = doc.FindMember(wire::kDataKey);
    return member != doc.MemberEnd() && member->value.IsString();
}

// A gift amount: a decimal number (white space around it allowed) that is finite
// and lies within [low, high]; nothing otherwise.
std::optional<double> ReadAmount(std::string_view text, double low, double high) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed | std::chars_format::scientific);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

const char* GiftErrorText(const std::string& ret) {
    if (ret == wire::kGiftUnknown) return "礼包码不存在";
    if (ret == wire::kGiftAlreadyRedeemed) return "礼包码已兑换";
    if (ret == wire::kGiftExpired) return "礼包码已过期";
    return "未知错误";
}

}  // namespace

void UserControl::GetPlayerData() {
    wf::Log::Info("GetPlayerData");
    SendGet(GetUrl(AppInfo::GET_PLAYER_DATA_URL(), "0"), &UserControl::CallGetPlayerData, 0);
}

std::string UserControl::GetRetPlayerData(bool ret, const std::string& str) {
    if (!ret) {
        wf::Log::Error(str);
        return {};
    }
    std::optional<RetData> reply = ToolsJson::JsonDecode<RetData>(str);
    if (!reply) {
        wf::Log::Error("str:" + str);
        return {};
    }
    return reply->ret == wire::kOk ? reply->data : std::string();
}

void UserControl::CallGetPlayerData(bool ret, const std::string& str, int /*value*/) {
    if (!ret) return ShowLetter(1);  // the request has logged
    std::optional<RetData> reply = ToolsJson::JsonDecode<RetData>(str);
    if (!reply) {
        wf::Log::Error("str:" + str);
        return ShowLetter(1);
    }
    // Only "OK" with an empty text means a new player; anything else could
    // hide a state the server holds.
    if (reply->ret != wire::kOk) {
        wf::Log::Error("ret:" + reply->ret);
        return ShowLetter(1);
    }
    std::string message;
    if (reply->data.empty() && HasStoredText(str)) {
        // Installed before Init: resetting the record reaches it through the controller.
        InstallPlayerData(std::make_shared<SavedData>());
        m_SData->Init();
        message = "服务端没有存储数据";
    } else {
        std::unique_ptr<SavedData> loaded = ToolsJson::LoadJsonFile3<SavedData>(reply->data);
        if (!loaded) {
            ShowLetter(2);
            wf::Log::Error("服务端有存储数据，但是版本不兼容！");
            return;
        }
        InstallPlayerData(std::shared_ptr<SavedData>(std::move(loaded)));
        message = "服务端有存储数据";
    }
    m_SData->CheckData();
    SendGet(GetUrl(AppInfo::INFO_URL(), "0"), &UserControl::CallGetInfo, 0);
    wf::Log::Info(message);
}

void UserControl::CallGetInfo(bool ret, const std::string& str, int /*value*/) {
    if (!SetRetInfo(ret, str)) {
        wf::Log::Error(std::string("ret:") + (ret ? "True" : "False") + "," + str);
        return ShowLetter(1);
    }
    StartSession();
}

std::optional<RetInfo> UserControl::SetRetInfo(bool ret, const std::string& str) {
    if (!ret) {
        wf::Log::Error(str);
        return std::nullopt;
    }
    std::optional<RetInfo> reply = ToolsJson::JsonDecode<RetInfo>(str);
    if (!reply) {
        wf::Log::Error("str:" + str);
        return std::nullopt;
    }
    m_Timestamp.Set(reply->timestamp, reply->dayOfYear);  // whatever ret says
    if (reply->ret != wire::kOk) return std::nullopt;
    if (reply->userInfo) m_UData = *reply->userInfo;
    return reply;
}

bool UserControl::DelCurrency(CallbackFun5 fun, int magicBottle) {
    if (magicBottle == 0) {
        wf::Log::Error("magicBottle:" + std::to_string(magicBottle));
        return false;
    }
    if (static_cast<int64_t>(magicBottle) + m_UData.MagicBottle < 0) {
        ShowTip(TextType::InformationErrorTitle, Text(TextType::Config149), 1);
        return false;
    }
    // The balance changes only by the server's reply.
    SendGet(GetUrl(AppInfo::DEL_CURRENCY_URL(), std::to_string(magicBottle)), std::move(fun), magicBottle);
    return true;
}

std::optional<RetInfo> UserControl::GetCurrency(bool ret, const std::string& str, bool flag) {
    std::optional<RetInfo> reply = SetRetInfo(ret, str);
    if (reply && reply->value > 0 && flag) ShowTip(TextType::InformationTitle, Text(TextType::Config138, reply->value), 2);
    return reply;
}

void UserControl::CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle) {
    if (GetCurrency(ret, str, true) && magicBottle != 0) ChangeMagicBottle(magicBottle);
}

void UserControl::GetSubmitCheck(const std::string& gift_code) {
    SendGet(GetUrl(AppInfo::SUBMIT_CHECK_URL(), gift_code), &UserControl::CallGetSubmitCheckUrl, 0);
}

void UserControl::CallGetSubmitCheckUrl(bool ret, const std::string& str, int /*value*/) {
    if (!ret) return wf::Log::Error(str);
    std::optional<RetInfoSubmitCheck> reply = ToolsJson::JsonDecode<RetInfoSubmitCheck>(str);
    if (!reply) return wf::Log::Error("str:" + str);
    if (reply->ret != wire::kOk) return ShowTip(TextType::InformationErrorTitle, GiftErrorText(reply->ret), 2);

    if (reply->type == wire::kGiftCoin) {
        std::optional<double> amount = ReadAmount(reply->value, 0, std::numeric_limits<double>::max());
        if (!amount) return wf::Log::Error("CallGetSubmitCheckUrl: bad amount in reply:" + str);
        SetCoins(CoinType::GoldenCoin, *amount, false);
        ShowTip(TextType::InformationTitle, Text(TextType::Config142, ToolsManager::NumFormat(*amount)), 2);
    } else if (reply->type == wire::kGiftMagicBottle) {
        // Truncated to an int, so the range is that of an int.
        std::optional<double> amount = ReadAmount(reply->value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max());
        if (!amount) return wf::Log::Error("CallGetSubmitCheckUrl: bad amount in reply:" + str);
        if (reply->userInfo) m_UData = *reply->userInfo;
        const int n = static_cast<int>(std::trunc(*amount));
        if (n != 0) {
            ShowTip(TextType::InformationTitle, Text(TextType::Config138, n), 2);
            ChangeMagicBottle(n);
        }
    }
}

void UserControl::DelGameData() {
    wf::Log::Info("DelGameData");
    StartRoutine(DelGameDataAfterUploads());
}

wf::Routine UserControl::DelGameDataAfterUploads() {
    // An upload still on its way could reach the server after the deletion and
    // bring the player's data back; the deletion is sent once none is left.
    co_await wf::WaitUntil([this] { return m_UploadsInFlight == 0; });
    SendGet(GetUrl(AppInfo::CLEAR_USER_URL(), "0"), &UserControl::CallDelGameData, 0);
}

void UserControl::CallDelGameData(bool ret, const std::string& str, int /*value*/) {
    // Only a reply that says so counts as deleted: quitting after a failure
    // would tell the player the data is gone while the server still holds it.
    std::optional<RetInfo> reply = ret ? ToolsJson::JsonDecode<RetInfo>(str) : std::nullopt;
    if (!reply || reply->ret != wire::kOk) {
        wf::Log::Error("DelGameData failed:" + str);
        ShowTip(TextType::InformationErrorTitle, Text(TextType::Config62), 2);
        // Nothing was deleted: the game goes on as it was, saves included.
        m_DataDeleted = false;
        if (m_SData && m_SData->IsGameState == GameState::DelReStartGame) m_SData->IsGameState = m_StateBeforeDelete;
        return;
    }
    const auto flag = [] { return std::string(wf::Application::RunInBackground() ? "True" : "False"); };
    wf::Log::Error("Application.runInBackground1:" + flag());
    wf::Application::SetRunInBackground(false);
    wf::Log::Error("Application.runInBackground2:" + flag() + "," + (m_SData ? NameOf(m_SData->IsGameState) : ""));
    AppInfo::DeletePlayerSettings();
    wf::Application::Quit();
}

void UserControl::SetPlayerData(const std::string& data, ExitGameType exitGameType) {
    wf::Log::Info("SetPlayerData:" + NameOf(exitGameType) + "," + std::to_string(data.size()));
    StartRoutine(Upload(GetUrl(AppInfo::SET_PLAYER_DATA_URL(), "0"), data, exitGameType));
}

void UserControl::PhilanthropistReceive(int value) {
    SendGet(GetUrl(AppInfo::DEL_USER_URL(), std::to_string(value)), &UserControl::CallPhilanthropistReceive,
            value);
}

void UserControl::CallPhilanthropistReceive(bool ret, const std::string& str, int value) {
    const int before = m_UData.MagicBottle;
    if (SetRetInfo(ret, str) && value != 0) ChangeMagicBottle(m_UData.MagicBottle - before);
}

#include "core/loop/CloudSaveChain.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/loop/RequestClient.h"
#include "core/loop/Wallet.h"
#include "core/net/AppInfo.h"
#include "core/net/Timestamp.h"
#include "core/state/RecordMembers.h"
#include "core/state/SavedData.h"
#include "core/state/UserInfo.h"
#include "core/tools/JsonReader.h"
#include "core/tools/ToolsJson.h"
#include "core/tools/ToolsManager.h"
#include "core/view/ViewPort.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "wire/Replies.h"

namespace {

void ShowLetter(int code) { Views().ShowLetter(code); }

std::string Text(const GameConfig* hub, TextType type) { return hub ? hub->m_TextConfig.GetText(type) : ""; }

template <typename T>
std::string Text(const GameConfig* hub, TextType type, T param) {
    return hub ? hub->m_TextConfig.GetText(type, param) : "";
}

void ShowTip(TextType title, const std::string& text, float time) { Views().ShowInformation(title, text, time); }

void ChangeMagicBottle(int change) { Views().ChangeMagicBottle(change); }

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

void CloudSaveChain::GetPlayerData() {
    wf::Log::Info("GetPlayerData");
    client_.SendGet(client_.GetUrl(AppInfo::GET_PLAYER_DATA_URL(), "0"), Reply(&CloudSaveChain::CallGetPlayerData), 0);
}

std::string CloudSaveChain::GetRetPlayerData(bool ret, const std::string& str) const {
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

void CloudSaveChain::CallGetPlayerData(bool ret, const std::string& str) {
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
        session_.install(std::make_shared<SavedData>());
        data_->Init();
        message = "服务端没有存储数据";
    } else {
        std::unique_ptr<SavedData> loaded = ToolsJson::LoadJsonFile3<SavedData>(reply->data);
        if (!loaded) {
            ShowLetter(2);
            wf::Log::Error("服务端有存储数据，但是版本不兼容！");
            return;
        }
        session_.install(std::shared_ptr<SavedData>(std::move(loaded)));
        message = "服务端有存储数据";
    }
    data_->CheckData();
    client_.SendGet(client_.GetUrl(AppInfo::INFO_URL(), "0"), Reply(&CloudSaveChain::CallGetInfo), 0);
    wf::Log::Info(message);
}

void CloudSaveChain::CallGetInfo(bool ret, const std::string& str) {
    if (!SetRetInfo(ret, str)) {
        wf::Log::Error(std::string("ret:") + (ret ? "True" : "False") + "," + str);
        return ShowLetter(1);
    }
    session_.start();
}

std::optional<RetInfo> CloudSaveChain::SetRetInfo(bool ret, const std::string& str) {
    if (!ret) {
        wf::Log::Error(str);
        return std::nullopt;
    }
    std::optional<RetInfo> reply = ToolsJson::JsonDecode<RetInfo>(str);
    if (!reply) {
        wf::Log::Error("str:" + str);
        return std::nullopt;
    }
    clock_.Set(reply->timestamp, reply->dayOfYear);  // whatever ret says
    if (reply->ret != wire::kOk) return std::nullopt;
    if (reply->userInfo) account_ = *reply->userInfo;
    return reply;
}

bool CloudSaveChain::DelCurrency(CallbackFun5 fun, int magicBottle) {
    if (magicBottle == 0) {
        wf::Log::Error("magicBottle:" + std::to_string(magicBottle));
        return false;
    }
    if (static_cast<int64_t>(magicBottle) + account_.MagicBottle < 0) {
        ShowTip(TextType::InformationErrorTitle, Text(hub_, TextType::Config149), 1);
        return false;
    }
    // The balance changes only by the server's reply.
    client_.SendGet(client_.GetUrl(AppInfo::DEL_CURRENCY_URL(), std::to_string(magicBottle)), std::move(fun), magicBottle);
    return true;
}

std::optional<RetInfo> CloudSaveChain::GetCurrency(bool ret, const std::string& str, bool flag) {
    std::optional<RetInfo> reply = SetRetInfo(ret, str);
    if (reply && reply->value > 0 && flag) ShowTip(TextType::InformationTitle, Text(hub_, TextType::Config138, reply->value), 2);
    return reply;
}

void CloudSaveChain::CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle) {
    if (GetCurrency(ret, str, true) && magicBottle != 0) ChangeMagicBottle(magicBottle);
}

void CloudSaveChain::GetSubmitCheck(const std::string& gift_code) {
    client_.SendGet(client_.GetUrl(AppInfo::SUBMIT_CHECK_URL(), gift_code), Reply(&CloudSaveChain::CallGetSubmitCheckUrl), 0);
}

void CloudSaveChain::CallGetSubmitCheckUrl(bool ret, const std::string& str) {
    if (!ret) return wf::Log::Error(str);
    std::optional<RetInfoSubmitCheck> reply = ToolsJson::JsonDecode<RetInfoSubmitCheck>(str);
    if (!reply) return wf::Log::Error("str:" + str);
    if (reply->ret != wire::kOk) return ShowTip(TextType::InformationErrorTitle, GiftErrorText(reply->ret), 2);

    if (reply->type == wire::kGiftCoin) {
        std::optional<double> amount = ReadAmount(reply->value, 0, std::numeric_limits<double>::max());
        if (!amount) return wf::Log::Error("CallGetSubmitCheckUrl: bad amount in reply:" + str);
        wallet_.SetCoins(CoinType::GoldenCoin, *amount, false);
        ShowTip(TextType::InformationTitle, Text(hub_, TextType::Config142, ToolsManager::NumFormat(*amount)), 2);
    } else if (reply->type == wire::kGiftMagicBottle) {
        // Truncated to an int, so the range is that of an int.
        std::optional<double> amount = ReadAmount(reply->value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max());
        if (!amount) return wf::Log::Error("CallGetSubmitCheckUrl: bad amount in reply:" + str);
        if (reply->userInfo) account_ = *reply->userInfo;
        const int n = static_cast<int>(std::trunc(*amount));
        if (n != 0) {
            ShowTip(TextType::InformationTitle, Text(hub_, TextType::Config138, n), 2);
            ChangeMagicBottle(n);
        }
    }
}

CallbackFun5 CloudSaveChain::Reply(void (CloudSaveChain::*handler)(bool, const std::string&)) {
    // The owner's routines end with it, and the chain lives as long as the owner.
    return [this, handler](bool ret, const std::string& str, int) { (this->*handler)(ret, str); };
}

void CloudSaveChain::BeginDelete(GameState previous) {
    stateBeforeDelete_ = previous;
    dataDeleted_ = true;
}

void CloudSaveChain::DelGameData() {
    wf::Log::Info("DelGameData");
    owner_.StartRoutine(DelGameDataAfterUploads());
}

wf::Routine CloudSaveChain::DelGameDataAfterUploads() {
    // An upload still on its way could reach the server after the deletion and
    // bring the player's data back; the deletion is sent once none is left.
    co_await wf::WaitUntil([this] { return client_.UploadsInFlight() == 0; });
    client_.SendGet(client_.GetUrl(AppInfo::CLEAR_USER_URL(), "0"), Reply(&CloudSaveChain::CallDelGameData), 0);
}

void CloudSaveChain::CallDelGameData(bool ret, const std::string& str) {
    // Only a reply that says so counts as deleted: quitting after a failure
    // would tell the player the data is gone while the server still holds it.
    std::optional<RetInfo> reply = ret ? ToolsJson::JsonDecode<RetInfo>(str) : std::nullopt;
    if (!reply || reply->ret != wire::kOk) {
        wf::Log::Error("DelGameData failed:" + str);
        ShowTip(TextType::InformationErrorTitle, Text(hub_, TextType::Config62), 2);
        // Nothing was deleted: the game goes on as it was, saves included.
        dataDeleted_ = false;
        if (data_ && data_->IsGameState == GameState::DelReStartGame) data_->IsGameState = stateBeforeDelete_;
        return;
    }
    const auto flag = [] { return std::string(wf::Application::RunInBackground() ? "True" : "False"); };
    wf::Log::Error("Application.runInBackground1:" + flag());
    wf::Application::SetRunInBackground(false);
    wf::Log::Error("Application.runInBackground2:" + flag() + "," + (data_ ? NameOf(data_->IsGameState) : ""));
    AppInfo::DeletePlayerSettings();
    wf::Application::Quit();
}

void CloudSaveChain::SetPlayerData(const std::string& data, ExitGameType exitGameType) {
    wf::Log::Info("SetPlayerData:" + NameOf(exitGameType) + "," + std::to_string(data.size()));
    client_.SendUpload(client_.GetUrl(AppInfo::SET_PLAYER_DATA_URL(), "0"), data, exitGameType);
}

void CloudSaveChain::PhilanthropistReceive(int value) {
    client_.SendGet(client_.GetUrl(AppInfo::DEL_USER_URL(), std::to_string(value)), 
                    [this](bool ret, const std::string& str, int v) { CallPhilanthropistReceive(ret, str, v); }, value);
}

void CloudSaveChain::CallPhilanthropistReceive(bool ret, const std::string& str, int value) {
    const int before = account_.MagicBottle;
    if (SetRetInfo(ret, str) && value != 0) ChangeMagicBottle(account_.MagicBottle - before);
}

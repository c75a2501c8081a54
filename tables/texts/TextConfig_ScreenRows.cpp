// The start screens' texts: Simplified Chinese, Traditional Chinese and
// English joined by backquotes, in ScreenText order.
#include "tables/texts/TextConfig.h"

namespace {

// Each text holds two backquotes and so gives variants 0, 1 and 2; one more inside a sentence
// would shift the languages after it. Adjacent literals join with nothing between them, which is
// why the later variants of a long text open with the backquote and a line broken inside an
// English sentence keeps a space before its closing quote. DescBody quotes the labels of
// AgreementLink, PrivacyLink and Play, so a changed label has to be changed there too, in all
// three languages. Each variant of UpdateVersions needs both {0} and {1}, since the same arguments
// fill whichever is chosen.
constexpr TextConfig::ScreenRow kScreenRows[] = {
    {ScreenText::DescTitle, "欢迎来到女巫的糖果工坊`歡迎來到女巫的糖果工坊`Welcome to the Witch's Candy Workshop"},
    {ScreenText::DescBody,
     "夜深了，女巫的糖果工坊还亮着灯。招募助手，熬制魔法，用糖果赶走捣蛋鬼，赚取金币，把小工坊变成整座糖果小镇。\n\n"
     "开始之前，请阅读《用户协议》和《隐私政策》。点击“同意并开始”，即表示你已阅读并同意它们。"
     "`夜深了，女巫的糖果工坊還亮著燈。招募助手，熬製魔法，用糖果趕走搗蛋鬼，賺取金幣，把小工坊變成整座糖果小鎮。\n\n"
     "開始之前，請閱讀《用戶協議》和《隱私政策》。點擊「同意並開始」，即表示你已閱讀並同意它們。"
     "`Night has fallen, but the witch's candy workshop is still aglow. Hire assistants, brew magic, chase off "
     "troublemakers with candy and earn gold until your little workshop is a whole candy town.\n\n"
     "Before you begin, please read the User Agreement and the Privacy Policy. Tapping \"Agree and Play\" means you "
     "have read and accept them."},
    {ScreenText::AgreementLink, "《用户协议》`《用戶協議》`User Agreement"},
    {ScreenText::PrivacyLink, "《隐私政策》`《隱私政策》`Privacy Policy"},
    {ScreenText::Play, "同意并开始`同意並開始`Agree and Play"},
    {ScreenText::Quit, "暂不同意`暫不同意`Not Now"},
    {ScreenText::Reopen, "阅读说明`閱讀說明`Read the Notice"},
    {ScreenText::AgreementBody,
     "1. 本游戏免费游玩。你在游戏中收集的金币、魔法糖果、配方和其他物品只能在游戏中使用，不能兑换现金。\n\n"
     "2. 你的游戏进度保存在游戏服务器上，与你登录的账号绑定。请保管好你的账号，不要与他人共用。\n\n"
     "3. 请不要使用外挂、修改器或利用漏洞。发现这类行为时，我们可能重置相关的进度或奖励。\n\n"
     "4. 未成年玩家请在监护人同意后游戏，并遵守防沉迷系统的实名认证和游戏时间限制。\n\n"
     "5. 我们会不断更新游戏和本协议。更新之后继续游戏，即表示你接受更新后的协议。"
     "`1. 本遊戲免費遊玩。你在遊戲中收集的金幣、魔法糖果、配方和其他物品只能在遊戲中使用，不能兌換現金。\n\n"
     "2. 你的遊戲進度保存在遊戲伺服器上，與你登入的帳號綁定。請保管好你的帳號，不要與他人共用。\n\n"
     "3. 請不要使用外掛、修改器或利用漏洞。發現這類行為時，我們可能重置相關的進度或獎勵。\n\n"
     "4. 未成年玩家請在監護人同意後遊戲，並遵守防沉迷系統的實名認證和遊戲時間限制。\n\n"
     "5. 我們會不斷更新遊戲和本協議。更新之後繼續遊戲，即表示你接受更新後的協議。"
     "`1. The game is free to play. Gold, magic candy, recipes and everything else you collect can only be used in "
     "the game and cannot be exchanged for money.\n\n"
     "2. Your progress is kept on the game's server and tied to the account you sign in with. Keep your account to "
     "yourself.\n\n"
     "3. Do not use cheats, editors or bugs. Where we find them, we may reset the progress or rewards they brought.\n\n"
     "4. Young players need a guardian's consent and must follow the real-name check and the play-time limits.\n\n"
     "5. We keep improving the game and this agreement. Playing on after an update means you accept the new "
     "agreement."},
    {ScreenText::PrivacyBody,
     "1. 我们收集：登录时商店提供的账号标识和昵称，以及你的游戏进度。\n\n"
     "2. 我们用它们来：保存和读取你的进度，发放礼包码奖励，防止作弊。我们不会出售你的信息。\n\n"
     "3. 观看奖励视频时，广告服务商可能收到设备信息，只用于播放广告。\n\n"
     "4. 你的进度保存在游戏服务器上。你可以在游戏中删除存档，服务器上的数据会随之删除。\n\n"
     "5. 这台设备上只保存设置、设备标识和登录状态；退出登录会把它们清除。"
     "`1. 我們收集：登入時商店提供的帳號標識和暱稱，以及你的遊戲進度。\n\n"
     "2. 我們用它們來：保存和讀取你的進度，發放禮包碼獎勵，防止作弊。我們不會出售你的資訊。\n\n"
     "3. 觀看獎勵影片時，廣告服務商可能收到裝置資訊，只用於播放廣告。\n\n"
     "4. 你的進度保存在遊戲伺服器上。你可以在遊戲中刪除存檔，伺服器上的資料會隨之刪除。\n\n"
     "5. 這台裝置上只保存設定、裝置標識和登入狀態；登出會把它們清除。"
     "`1. What we collect: the account id and nickname the store gives us when you sign in, and your game "
     "progress.\n\n"
     "2. What for: to save and load your progress, to hand out gift-code rewards and to stop cheating. We never sell "
     "your data.\n\n"
     "3. When you watch a reward video, the ad service may receive device details, used only to show the ad.\n\n"
     "4. Your progress is kept on the game's server. Deleting your save in the game deletes it there too.\n\n"
     "5. This device keeps only your settings, a device id and your sign-in state; signing out clears them."},
    {ScreenText::AgreementClose, "我知道了`我知道了`Got It"},
    {ScreenText::UpdateTitle, "发现新版本`發現新版本`New Version Available"},
    {ScreenText::UpdateDesc,
     "新版本已经发布，带来新的内容和修复。`新版本已經發佈，帶來新的內容和修復。`A new version is out, with new content and fixes."},
    {ScreenText::UpdateForcedDesc,
     "这个版本已停止使用，请更新后继续游戏。`這個版本已停止使用，請更新後繼續遊戲。`This version is no longer supported. Please "
     "update to keep playing."},
    {ScreenText::UpdateVersions, "当前版本 {0}，最新版本 {1}`當前版本 {0}，最新版本 {1}`Your version {0}, newest {1}"},
    {ScreenText::UpdateContinue, "稍后再说`稍後再說`Later"},
    {ScreenText::UpdateNow, "立即更新`立即更新`Update Now"},
};

}  // namespace

// Init() stores each row under the key it carries, so lookups go by key and not by position; the
// enum order is kept for the reader. There are 16 rows for the 16 keys before End, which itself
// has none. The compiler does not tie the two together: a key added to ScreenText without a row
// here still builds, and GetText() then logs an error and gives "unknown" as the text to show. The
// texts are literals in a static array, so the span stays valid for the whole run.
std::span<const TextConfig::ScreenRow> TextConfig::ScreenRows() { return kScreenRows; }

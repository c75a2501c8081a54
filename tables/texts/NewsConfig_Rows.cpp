// The rows of the news ticker: 26 special lines (row i goes with news recipe
// 6201 + i), the separator, then the random lines. The two tips stored five
// times each are meant to come up five times as often.
#include "tables/texts/NewsConfig.h"

namespace {

// Fills rows 47 to 51. The ticker has no weight column: a line's weight is the number of rows that
// hold it. The random part runs from row 27 to row 56, 30 rows, so an even draw shows this tip 5
// times in 30 and a line stored once 1 time in 30. Each random line added lowers that share, to 5
// in 31 for the first. Sharing one constant keeps the five copies alike when the wording changes.
constexpr const char kTipSwipe[] =
    "游戏提示：彩色攻击球CD时间满了后，手指滑动对应的图形，可以获得额外的攻击力！`遊戲提示：彩色攻擊球CD時間滿了後，手指滑動對應的圖形，可以獲得額外的攻擊力！`Game Tip: After the CD time of the colored attack ball is full, slide the corresponding graphics with your fingers to gain additional attack power!";
// Fills rows 52 to 56, with the same weight as the tip above; together the two take 10 of the 30
// random rows. The second variant repeats the first word for word, and it has to be there:
// variants are found by position, so with only two pieces the English text would move from index 2
// to index 1. For the same reason a backquote can't be used as punctuation inside a variant, as it
// would push the later ones along.
constexpr const char kTipDraw[] =
    "游戏提示：根据彩球旁的图案划线，释放彩色攻击力！划线越大越容易识别！`游戏提示：根据彩球旁的图案划线，释放彩色攻击力！划线越大越容易识别！`Game Tip: Use the pattern next to the colored ball to draw lines and unleash colorful attack power! The larger the line, the easier it is to recognize!";

// The position of a row is its meaning, so order matters here. A special line inserted or removed
// above the separator shifts the ones after it to another recipe: row 19 goes with 6219, and one
// row added before it would make it 6220. Random lines can be added, removed or reordered freely
// below the separator, apart from the change in their odds. The separator row must equal
// kSeparator in NewsConfig.cpp character for character and holds no backquote, because Init
// compares it with the first variant of each row. The trailing numbers are the row indices.
constexpr const char* kRows[] = {
    "魔法使者：请赐予我更多的黄金魔法能量!`魔法使者：请赐予我更多的黄金魔法能量!`Magician: Please grant me more golden magical energy!",  // 0
    "魔法使者：请赐予我更多的星辰魔法能量!`魔法使者：请赐予我更多的星辰魔法能量!`Magician: Please grant me more star magic energy!",  // 1
    "魔法使者：请赐予我更多的炽焰魔法能量!`魔法使者：请赐予我更多的炽焰魔法能量!`Magician: Please grant me more fiery magical energy!",  // 2
    "魔法使者：请赐予我更多的邪恶魔法能量!`魔法使者：请赐予我更多的邪恶魔法能量!`Magician: Please grant me more evil magic energy!",  // 3
    "魔法使者：请赐予我更多的纯净风暴魔法能量!`魔法使者：请赐予我更多的纯净风暴魔法能量!`Magician: Please grant me more pure storm magic energy!",  // 4
    "魔法使者：请赐予我更多的活力风暴魔法能量!`魔法使者：请赐予我更多的活力风暴魔法能量!`Magician: Please grant me more vitality, storm magic energy!",  // 5
    "魔法使者：请赐予我更多的暗夜风暴魔法能量!`魔法使者：请赐予我更多的暗夜风暴魔法能量!`Magician: Please grant me more Dark Storm magic energy!",  // 6
    "魔法使者：请赐予我更多的烈焰风暴魔法能量!`魔法使者：请赐予我更多的烈焰风暴魔法能量!`Magic Messenger: Please grant me more Flame Storm magic energy!",  // 7
    "魔法使者：请赐予我更多的黑暗风暴魔法能量!`魔法使者：请赐予我更多的黑暗风暴魔法能量!`Magician: Please grant me more Dark Storm magic energy!",  // 8
    "魔法使者：请赐予我更多的阳光旋转魔法能量!`魔法使者：请赐予我更多的阳光旋转魔法能量!`Magician: Please grant me more sunlight to spin magic energy!",  // 9
    "魔法使者：请赐予我更多的紫雾旋转魔法能量!`魔法使者：请赐予我更多的紫雾旋转魔法能量!`Magician: Please grant me more Purple Fog Rotating Magic Energy!",  // 10
    "魔法使者：请赐予我更多的赤焰旋转魔法能量!`魔法使者：请赐予我更多的赤焰旋转魔法能量!`Magician: Please grant me more Red Flame Rotating Magic Energy!",  // 11
    "魔法使者：请赐予我更多的森林旋转魔法能量!`魔法使者：请赐予我更多的森林旋转魔法能量!`Magician: Please grant me more forest spinning magic energy!",  // 12
    "魔法使者：请赐予我更多的诅咒旋转魔法能量!`魔法使者：请赐予我更多的诅咒旋转魔法能量!`Magician: Please grant me more curse spinning magic energy!",  // 13
    "魔法使者：请赐予我更多的幻觉尖叫魔法能量!`魔法使者：请赐予我更多的幻觉尖叫魔法能量!`Magician: Please grant me more illusion scream magic energy!",  // 14
    "魔法使者：请赐予我更多的搞笑陷阱魔法能量!`魔法使者：请赐予我更多的搞笑陷阱魔法能量!`Magician: Please grant me more fun trap magic energy!",  // 15
    "魔法使者：请赐予我更多的毒液陷阱魔法能量!`魔法使者：请赐予我更多的毒液陷阱魔法能量!`Magician: Please grant me more venom trap magic energy!",  // 16
    "魔法使者：请赐予我更多的幻影潜行魔法能量!`魔法使者：请赐予我更多的幻影潜行魔法能量!`Magician: Please grant me more magical energy for phantom stealth!",  // 17
    "魔法使者：请赐予我更多的跳跳糖魔法能量!`魔法使者：请赐予我更多的跳跳糖魔法能量!`Magician: Please grant me more jumping candy magic energy!",  // 18
    "阴影使者：现在，你将获得黑魔法的帮助，成本将会降低。`阴影使者：现在，你将获得黑魔法的帮助，成本将会降低。`Shadow Messenger: Now, you will receive the help of black magic, and the cost will be reduced.",  // 19
    "阴影使者：现在，你将获得黑魔法的帮助，攻击力将会提升。`阴影使者：现在，你将获得黑魔法的帮助，攻击力将会提升。`Shadow Messenger: Now, you will receive the help of black magic and your attack power will increase.",  // 20
    "阴影使者：现在，你将获得黑魔法的帮助，离线收益将会提升。`阴影使者：现在，你将获得黑魔法的帮助，离线收益将会提升。`Shadow Messenger: Now, you will receive the help of black magic, and offline revenue will increase.",  // 21
    "阴影使者：黑魔法的力量正在觉醒。`阴影使者：黑魔法的力量正在觉醒。`Shadow bringer: The power of black magic is awakening.",  // 22
    "阴影使者：你对力量的需求已经被我察觉。`阴影使者：你对力量的需求已经被我察觉。`Shadow Messenger: Your need for power has been detected by me.",  // 23
    "独家：您将立即获得50%的当前储存金币。`独家：您将立即获得50%的当前储存金币。`Exclusive: You will immediately receive 50% of the current stored coins.",  // 24
    "独家：您将获得1000位捣蛋鬼的金币收益。`独家：您将获得1000位捣蛋鬼的金币收益。`Exclusive: You will receive gold coins from 1000 troublemakers.",  // 25
    "----------------------",  // 26
    "不给糖就捣蛋！`不給糖就搗蛋！`Trick or treat!",  // 27
    "糖果或者恶作剧！`糖果或者惡作劇！`Candy or pranks!",  // 28
    "糖果，糖果，不给就把门关！`糖果，糖果，不給就把門關！`Candy, candy, close the door if you don't give it!",  // 29
    "嗨，我是甜品食品检查员，需要测试你家的糖果是否合格！`嗨，我是甜品食品檢查員，需要測試你家的糖果是否合格！`Hi, I am a dessert inspector and I need to test if your candy is qualified!",  // 30
    "有谁看到我的糖果捕手吗？我听说这附近有许多美味的糖果！`有誰看到我的糖果捕手嗎？我聽說這附近有許多美味的糖果！`Has anyone seen my candy catcher? I heard there are many delicious candies around here!",  // 31
    "你有多少糖果？我在尝试打破今天的收集纪录！`你有多少糖果？我在嘗試打破今天的收集紀錄！`How many candies do you have? I am trying to break today's collection record!",  // 32
    "我有个魔法词，叫‘请给我糖果’，你信不信？`我有個魔法詞，叫‘請給我糖果’，你信不信？`I have a magic word called 'Please give me candy', do you believe it?",  // 33
    "我答应只会用糖果施展魔法，不会做恶作剧！`我答應只會用糖果施展魔法，不會做惡作劇！`I promise to only use candy to cast magic and not play pranks!",  // 34
    "如果我得到糖果，我会在你家门前放一盆惊喜……当然，只是好的惊喜！`如果我得到糖果，我會在你家門前放一盆驚喜……當然，只是好的驚喜！`If I get candy, I will put a surprise pot in front of your house... of course, it's just a good surprise!",  // 35
    "感谢你为万圣节增添了甜蜜的味道！`感謝你為萬聖節增添了甜蜜的味道！`Thank you for adding a sweet taste to Halloween!",  // 36
    "在这个特别的日子里，给予甜美的糖果是多么美好的一件事！`在這個特別的日子裏，給予甜美的糖果是多麼美好的一件事！`What a wonderful thing it is to give sweet candy on this special day!",  // 37
    "你的糖果将在我心中留下难忘的回忆，谢谢你！`你的糖果將在我心中留下難忘的回憶，謝謝你！`Your candy will leave unforgettable memories in my heart, thank you!",  // 38
    "糖果是我的魔力来源，你有几颗糖果愿意分享吗？`糖果是我的魔力來源，你有幾顆糖果願意分享嗎？`Candy is my source of magic. Do you have a few candies to share?",  // 39
    "我可以为你唱一首万圣节歌曲，只要你给我一颗糖果作为酬劳！`我可以為你唱一首萬聖節歌曲，只要你給我一顆糖果作為酬勞！`I can sing a Halloween song for you, as long as you give me a candy as a reward!",  // 40
    "我会向你展示我最好的恶魔跳舞，只要你提供一点甜点能量！`我會向你展示我最好的惡魔跳舞，只要你提供一點甜點能量！`I will show you my best devil dance, as long as you provide some dessert energy!",  // 41
    "我是糖果怪兽，只有糖果可以平息我的食欲！`我是糖果怪獸，只有糖果可以平息我的食欲！`I am a candy monster, only candy can quell my appetite!",  // 42
    "你能看到我的超级英雄斗篷吗？我是‘甜蜜保卫者’，我需要糖果来充实我的力量！`你能看到我的超級英雄斗篷嗎？我是‘甜蜜保衛者’，我需要糖果來充實我的力量！`Can you see my superhero cloak? I am the 'Sweet Defender', I need candy to enrich my strength!",  // 43
    "我是你家门前的万圣节使者，你愿意赏赐我一些糖果吗？`我是你家門前的萬聖節使者，你願意賞賜我一些糖果嗎？`I am the Halloween messenger in front of your house. Would you like to give me some candy?",  // 44
    "游戏提示：要及时点击万圣南瓜，里面有高额的金币奖励！`遊戲提示：要及時點擊萬生南瓜，裏面有高額的金幣獎勵！`Game Tip: You should click on the Wansheng pumpkin in a timely manner, which contains a high gold coin reward!",  // 45
    "游戏提示：点击助手之力图标，可以获得额外的攻击力！`遊戲提示：點擊助手之力圖標，可以獲得額外的攻擊力！`Game Tip: Click on the Assistant Power icon to gain additional attack power!",  // 46
    kTipSwipe,  // 47
    kTipSwipe,  // 48
    kTipSwipe,  // 49
    kTipSwipe,  // 50
    kTipSwipe,  // 51
    kTipDraw,  // 52
    kTipDraw,  // 53
    kTipDraw,  // 54
    kTipDraw,  // 55
    kTipDraw,  // 56
};

}  // namespace

// Hands the table to Init, which files the rows one by one through InitNewsText. The span takes
// its length from the array, so a new row needs no count changed elsewhere. The array lives as
// long as the program, so the span and the pointers in it stay valid for any caller, and being
// static the method can be called without a NewsConfig object. These are the raw texts with all
// their variants; the line in the player's language comes from GetNewsText.
std::span<const char* const> NewsConfig::Rows() { return kRows; }

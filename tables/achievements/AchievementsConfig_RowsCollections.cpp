// Achievement rows, collections: recipes, golden coins, festivals, rebirths, chests.
// One row per rung, in filing order: that order is the ladder the unlock pass climbs.
// Columns: id, title, kind, subject, threshold, description, reward kind, reward amount.
#include "tables/achievements/AchievementRows.h"

// Thresholds have to rise down the table, because the unlock pass leaves a group at the first
// record still in N whose test fails. When 20705 (300) fails, 20706 to 20714 are not looked at in
// that pass, so a lower threshold placed after it would wait for 300 as well. Reward kinds are
// mixed within the ladder, and a claim pays what the rung's own row says: 30 of G for 20701, 5 of
// M for 20702.
constexpr AchievementRow kAchievementRows_BuffsNum[] = {
    {20701, "配方合成师`配方合成師`Buyer assistant", UnlockType::BuffsNum, "0", "20", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 30},
    {20702, "配方收集者`配方收集者`Junior buyer", UnlockType::BuffsNum, "0", "50", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20703, "配方收藏家`配方收藏家`Intermediate buyer", UnlockType::BuffsNum, "0", "100", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 45},
    {20704, "配方探险家`配方探險家`Senior buyer", UnlockType::BuffsNum, "0", "200", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20705, "配方战略家`配方戰略家`Star buyer", UnlockType::BuffsNum, "0", "300", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 60},
    {20706, "配方创造者`配方創造者`Senior buyer", UnlockType::BuffsNum, "0", "400", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20707, "配方守护者`配方守護者`Buyer manager", UnlockType::BuffsNum, "0", "500", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 90},
    {20708, "配方王者`配方王者`Product Director", UnlockType::BuffsNum, "0", "600", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20709, "配方征服者`配方征服者`Formula Conqueror", UnlockType::BuffsNum, "0", "700", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 90},
    {20710, "配方投资人`配方投资人`Formula investor", UnlockType::BuffsNum, "0", "800", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20711, "配方主理人`配方主理人`Formula Manager", UnlockType::BuffsNum, "0", "900", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 10},
    {20712, "配方研究员`配方研究员`Formula Researcher", UnlockType::BuffsNum, "0", "1000", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::G, 90},
    {20713, "传奇炼金术`传奇炼金术`Legendary Alchemy", UnlockType::BuffsNum, "0", "1100", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 5},
    {20714, "成就炼金术`成就炼金术`Achievement Alchemy", UnlockType::BuffsNum, "0", "1200", "购买{0}个配方`購買{0}個配方`Purchase {0} recipes`", RewardType::M, 10},
};
// The span takes its length from the array, so adding a row needs no count changed here. It views
// the rows without copying them, which works because the array has static storage. With constinit
// the compiler rejects any initialiser that would have to run at start-up, so other units can read
// the span during their own initialisation.
constinit const std::span<const AchievementRow> AchievementRows_BuffsNum{kAchievementRows_BuffsNum};

// Position in the table decides the ladder, not the id: 20838 stands between 20807 and 20808
// because its threshold of 2777 lies between 777 and 7777. Sorted by id it would come after 20810,
// and the pass would not reach it until the 17777 rung had been passed. Keep it in this place when
// rows are added or tidied.
constexpr AchievementRow kAchievementRows_ClickGoldenCookiesNum[] = {
    {20803, "幸运一击`幸運一擊`Lucky Strike", UnlockType::ClickGoldenCookiesNum, "0", "1", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 5},
    {20804, "幸运加倍`幸運加倍`Double lucky", UnlockType::ClickGoldenCookiesNum, "0", "7", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::G, 45},
    {20805, "天随人愿`天隨人願`God willing", UnlockType::ClickGoldenCookiesNum, "0", "27", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 5},
    {20806, "三生有幸`三生有幸`Fortunately", UnlockType::ClickGoldenCookiesNum, "0", "77", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::G, 60},
    {20807, "时来运转`時來運轉`Every dog \u200B\u200Bhas his day", UnlockType::ClickGoldenCookiesNum, "0", "777", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 5},
    {20838, "世界幸运儿`世界幸運兒`Lucky dog", UnlockType::ClickGoldenCookiesNum, "0", "2777", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::G, 90},
    {20808, "福星高照`福星高照`Have a good luck", UnlockType::ClickGoldenCookiesNum, "0", "7777", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 5},
    {20809, "幸运骰子`幸运骰子`Lucky Dice", UnlockType::ClickGoldenCookiesNum, "0", "12777", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 10},
    {20810, "幸运之子`幸运之子`hild of Fortune", UnlockType::ClickGoldenCookiesNum, "0", "17777", "点击{0}个万圣南瓜`點擊{0}個萬聖南瓜`Click {0} Halloween pumpkins`", RewardType::M, 10},
};
constinit const std::span<const AchievementRow> AchievementRows_ClickGoldenCookiesNum{kAchievementRows_ClickGoldenCookiesNum};

// The kind is what groups these rows and selects their test; the titles and descriptions play no
// part in unlocking. The unlock pass works from the id, the kind, the two numbers and the reward
// kind, so the theme of the texts can change without moving a rung, while changing the kind would
// put the row on another ladder.
constexpr AchievementRow kAchievementRows_ChristmaLevel[] = {
    {20822, "不给糖`不給糖`Delicious dishes", UnlockType::ChristmaLevel, "0", "7", "制作{0}个万圣节标语`製作{0}個萬聖節標語`Create {0} Halloween slogans`", RewardType::G, 15},
    {20823, "就捣蛋`就搗蛋`Formal banquet", UnlockType::ChristmaLevel, "0", "15", "制作{0}个万圣节标语`製作{0}個萬聖節標語`Create {0} Halloween slogans`", RewardType::M, 5},
};
constinit const std::span<const AchievementRow> AchievementRows_ChristmaLevel{kAchievementRows_ChristmaLevel};

// Each title holds Simplified Chinese, Traditional Chinese and English in that order, parted by
// backticks, and the descriptions follow the same order. A new text has to keep the three parts in
// place. The {0} leaves room for a number in each language, so a changed threshold does not need
// the sentence rewritten.
constexpr AchievementRow kAchievementRows_BuyEggs[] = {
    {20827, "猫猫大挑战`貓貓大挑戰`Traditional mooncake", UnlockType::BuyEggs, "0", "1", "购买{0}个猫咪派对元素`購買{0}個貓咪派對元素`Purchase {0} cat party elements`", RewardType::G, 15},
    {20828, "魔法猫手套`魔法貓手套`Cute Jade Rabbit", UnlockType::BuyEggs, "0", "7", "购买{0}个猫咪派对元素`購買{0}個貓咪派對元素`Purchase {0} cat party elements`", RewardType::M, 5},
    {20829, "梦幻猫派对`夢幻貓派對`Delicate Jade Rabbit", UnlockType::BuyEggs, "0", "14", "购买{0}个猫咪派对元素`購買{0}個貓咪派對元素`Purchase {0} Mid-Autumn Festival gift.`", RewardType::G, 30},
    {20830, "神奇猫之夜`神奇貓之夜`Mid-Autumn Night", UnlockType::BuyEggs, "0", "19", "购买{0}个猫咪派对元素`購買{0}個貓咪派對元素`Purchase {0} Mid-Autumn Festival gift.`", RewardType::M, 5},
};
constinit const std::span<const AchievementRow> AchievementRows_BuyEggs{kAchievementRows_BuyEggs};

// Subject and threshold are written as text and turned into numbers at filing, where an unreadable
// one counts as a filing error. Write them as plain digits, "100" and not "1,000" style grouping.
// The three rungs grow tenfold, 1, 10 and 100, and a player between 10 and 100 stays on the last
// one.
constexpr AchievementRow kAchievementRows_MagicStartNum[] = {
    {20832, "糖果狂欢开启者`糖果狂歡開啟者`Golden touch", UnlockType::MagicStartNum, "0", "1", "启动糖果乐园{0}次`啟動糖果樂園{0}次`Start Candy Park {0} times`", RewardType::G, 15},
    {20833, "糖果乐园常客`糖果樂園常客`Protean", UnlockType::MagicStartNum, "0", "10", "启动糖果乐园{0}次`啟動糖果樂園{0}次`Start Candy Park {0} times`", RewardType::G, 90},
    {20834, "糖果乐园大师`糖果樂園大師`Make trouble", UnlockType::MagicStartNum, "0", "100", "启动糖果乐园{0}次`啟動糖果樂園{0}次`Start Candy Park {0} times`", RewardType::M, 5},
};
constinit const std::span<const AchievementRow> AchievementRows_MagicStartNum{kAchievementRows_MagicStartNum};

// The 288 written for 20836 is not the figure the pass compares with: filing puts the node count
// of the rebirth-tree catalogue in its place, so the rung follows the tree when nodes are added.
// That is why this row depends on the tree being filled before the achievements. For the ladder to
// keep rising, the count has to stay above the 100 of 20835.
constexpr AchievementRow kAchievementRows_InheritsNum[] = {
    {20835, "糖果梦想家`糖果夢想家`Magic achievement", UnlockType::InheritsNum, "0", "100", "拥有{0}个糖果乐园力量`擁有{0}個糖果樂園力量`Possess {0} candy park power`", RewardType::G, 90},
    {20836, "糖果传奇`糖果傳奇`Unlock all magic", UnlockType::InheritsNum, "0", "288", "拥有{0}个糖果乐园力量`擁有{0}個糖果樂園力量`Possess {0} candy park power`", RewardType::M, 5},
};
constinit const std::span<const AchievementRow> AchievementRows_InheritsNum{kAchievementRows_InheritsNum};

// The five chest ladders share one shape: seven rungs at 1, 20, 50, 100, 200, 300 and 500. The
// subject column, "0" in the tables above, carries the chest number here and agrees with the digit
// that ends the kind, "1" with ChestOpenNum1. When a table is copied for another chest, both have
// to change together, since both are handed to the unlock test.
constexpr AchievementRow kAchievementRows_ChestOpenNum1[] = {
    {20901, "木宝箱新人`木寶箱新人`Wooden Chest Newcomer", UnlockType::ChestOpenNum1, "1", "1", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 5},
    {20902, "木宝箱先锋`木寶箱先鋒`Wooden Chest Pioneer", UnlockType::ChestOpenNum1, "1", "20", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 5},
    {20903, "征服木宝箱`征服木寶箱`Conquer Wooden Chest", UnlockType::ChestOpenNum1, "1", "50", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 10},
    {20904, "掌控木宝箱`掌控木寶箱`Master Wooden Chest", UnlockType::ChestOpenNum1, "1", "100", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 10},
    {20905, "狂热木宝箱`狂熱木寶箱`Wooden Chest Fanatic", UnlockType::ChestOpenNum1, "1", "200", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 15},
    {20906, "炙热木宝箱`炙热木宝箱`Hot Wood Treasure Chest", UnlockType::ChestOpenNum1, "1", "300", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 15},
    {20907, "木宝箱猎人`木宝箱猎人`Wooden Treasure Chest Hunter", UnlockType::ChestOpenNum1, "1", "500", "开启{0}个木宝箱`開啟{0}個木寶箱`Open {0} wooden treasure chests`", RewardType::M, 15},
};
constinit const std::span<const AchievementRow> AchievementRows_ChestOpenNum1{kAchievementRows_ChestOpenNum1};

// Having a kind of its own makes this ladder independent of the wooden one. If all chests shared a
// kind, a failing 20907 (500 wooden chests) would end the pass before 21001 was tested, and a
// first silver chest would unlock nothing.
constexpr AchievementRow kAchievementRows_ChestOpenNum2[] = {
    {21001, "银宝箱新人`銀寶箱新人`Silver Treasure Box Newcomer", UnlockType::ChestOpenNum2, "2", "1", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 5},
    {21002, "银宝箱先锋`銀寶箱先鋒`Silver Treasure Box Pioneer", UnlockType::ChestOpenNum2, "2", "20", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 5},
    {21003, "征服银宝箱`征服銀寶箱`Conquering Silver Treasure Chest", UnlockType::ChestOpenNum2, "2", "50", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 10},
    {21004, "掌控银宝箱`掌控銀寶箱`Control the Silver Treasure Chest", UnlockType::ChestOpenNum2, "2", "100", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 10},
    {21005, "狂热银宝箱`狂熱銀寶箱`Fantastic Silver Treasure Chest", UnlockType::ChestOpenNum2, "2", "200", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 15},
    {21006, "炙热银宝箱`炙热银宝箱`Hot Silver Treasure Chest", UnlockType::ChestOpenNum2, "2", "300", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 15},
    {21007, "银宝箱猎人`银宝箱猎人`Silver Treasure Chest Hunter", UnlockType::ChestOpenNum2, "2", "500", "开启{0}个银宝箱`開啟{0}個銀寶箱`Open {0} silver treasure chests`", RewardType::M, 15},
};
constinit const std::span<const AchievementRow> AchievementRows_ChestOpenNum2{kAchievementRows_ChestOpenNum2};

// Ids cannot be worked out from the chest number: the blocks start at 20901, 21001, 22001, 23001
// and 24001, a step of 100 followed by steps of 1000. Look a rung up by its id or kind and do not
// compute it.
constexpr AchievementRow kAchievementRows_ChestOpenNum3[] = {
    {22001, "金宝箱新人`金寶箱新人`Golden Treasure Box Newcomer", UnlockType::ChestOpenNum3, "3", "1", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 5},
    {22002, "金宝箱先锋`金寶箱先鋒`Pioneer of the Golden Treasure Chest", UnlockType::ChestOpenNum3, "3", "20", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 5},
    {22003, "征服金宝箱`征服金寶箱`Conquer the Golden Treasure Chest", UnlockType::ChestOpenNum3, "3", "50", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 10},
    {22004, "掌控金宝箱`掌控金寶箱`Control the Golden Treasure Chest", UnlockType::ChestOpenNum3, "3", "100", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 10},
    {22005, "狂热金宝箱`狂熱金寶箱`Fantastic Gold Treasure Chest", UnlockType::ChestOpenNum3, "3", "200", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 15},
    {22006, "炙热金宝箱`炙热金宝箱`Hot Gold Treasure Chest", UnlockType::ChestOpenNum3, "3", "300", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 15},
    {22007, "金宝箱猎人`金宝箱猎人`Golden Treasure Chest Hunter", UnlockType::ChestOpenNum3, "3", "500", "开启{0}个金宝箱`開啟{0}個金寶箱`Open {0} Gold Treasure Chests`", RewardType::M, 15},
};
constinit const std::span<const AchievementRow> AchievementRows_ChestOpenNum3{kAchievementRows_ChestOpenNum3};

// Every chest rung pays in M, 5, 5, 10, 10, 15, 15 and 15, which makes 75 for a full ladder. Each
// claim pays one rung. If 23001 to 23004 are unlocked and the claim of 23001 is still under way, a
// further claim passes over it and starts 23002.
constexpr AchievementRow kAchievementRows_ChestOpenNum4[] = {
    {23001, "珍宝箱新人`珍寶箱新人`Treasure Box Newcomer", UnlockType::ChestOpenNum4, "4", "1", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 5},
    {23002, "珍宝箱先锋`珍寶箱先鋒`Treasure Box Pioneer", UnlockType::ChestOpenNum4, "4", "20", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 5},
    {23003, "征服珍宝箱`征服珍寶箱`Conquering Treasure Chest", UnlockType::ChestOpenNum4, "4", "50", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 10},
    {23004, "掌控珍宝箱`掌控珍寶箱`Control the Treasure Chest", UnlockType::ChestOpenNum4, "4", "100", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 10},
    {23005, "狂热珍宝箱`狂熱珍寶箱`Fantastic Treasure Chest", UnlockType::ChestOpenNum4, "4", "200", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 15},
    {23006, "炙热珍宝箱`炙热珍宝箱`Hot Treasure Chest", UnlockType::ChestOpenNum4, "4", "300", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 15},
    {23007, "珍宝箱猎人`珍宝箱猎人`Treasure Chest Hunter", UnlockType::ChestOpenNum4, "4", "500", "开启{0}个珍宝箱`開啟{0}個珍寶箱`Open {0} treasure chests`", RewardType::M, 15},
};
constinit const std::span<const AchievementRow> AchievementRows_ChestOpenNum4{kAchievementRows_ChestOpenNum4};

// A new rung goes where its threshold fits, so one for 400 chests belongs between 24006 and 24007.
// Its id must be new to the whole catalogue and not just to this table, because the catalogue also
// maps every id to a single kind. Records that have already left N do not stop the pass, so a rung
// put in below them is still tested.
constexpr AchievementRow kAchievementRows_ChestOpenNum5[] = {
    {24001, "皇宝箱新人`皇寶箱新人`Royal Treasure Chest Newcomer", UnlockType::ChestOpenNum5, "5", "1", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 5},
    {24002, "皇宝箱先锋`皇寶箱先鋒`Pioneer of the Royal Treasure Chest", UnlockType::ChestOpenNum5, "5", "20", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 5},
    {24003, "征服皇宝箱`征服皇寶箱`Conquering the Imperial Treasure Chest", UnlockType::ChestOpenNum5, "5", "50", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 10},
    {24004, "掌控皇宝箱`掌控皇寶箱`Control the Imperial Treasure Chest", UnlockType::ChestOpenNum5, "5", "100", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 10},
    {24005, "狂热皇宝箱`狂熱皇寶箱`Fantastic Emperor Treasure Chest", UnlockType::ChestOpenNum5, "5", "200", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 15},
    {24006, "炙热皇宝箱`炙热皇宝箱`Hot Imperial Treasure Chest", UnlockType::ChestOpenNum5, "5", "300", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 15},
    {24007, "皇宝箱猎人`皇宝箱猎人`Imperial Treasure Chest Hunter", UnlockType::ChestOpenNum5, "5", "500", "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`", RewardType::M, 15},
};
constinit const std::span<const AchievementRow> AchievementRows_ChestOpenNum5{kAchievementRows_ChestOpenNum5};

// The mini-game rows in activity-panel order: seasons, the festival family,
// the sound pickers, the boosts, the golden coin, the news and the supporter
// programme. Names have one variant, shown in every language.
#include "tables/small/SmallGameConfig.h"

namespace {

struct GameRow {
    int id;
    const char* name;
};

constexpr GameRow kRows[] = {
    {9003, "南瓜派对"},
    {9004, "猫咪聚会"},
    {9005, "硬糖派对"},
    {9006, "小丑派对"},
    {9007, "扭结糖果派对"},
    {10006, "珍宝珠派对"},
    {10007, "女巫派对"},
    {10008, "风暴派对"},
    {10009, "幽灵派对"},
    {10010, "果汁软糖派对"},
    {10011, "南瓜蛋糕派对"},
    {10012, "眼球蛋糕派对"},
    {10013, "圣诞派对"},
    {10016, "卡通变装舞会"},
    {10017, "魔女变装舞会"},
    {10018, "狂欢祭变装舞会"},
    {10019, "草莓糖派对"},
    {10020, "诡谲变装舞会"},
    {10021, "交错变装舞会"},
    {10022, "薄荷糖派对"},
    {10023, "橘子糖派对"},
    {10024, "灯火变装舞会"},
    {10025, "葡萄糖派对"},
    {10026, "哥特变装舞会"},
    {10027, "樱桃硬糖派对"},
    {10028, "童话变装舞会"},
    {10029, "清凉糖派对"},
    {10030, "喵呜变装舞会"},
    {10031, "面具变装舞会"},
    {10032, "精灵女孩舞会"},
    {9008, "南瓜节拍"},
    {9014, "咒语节拍"},
    {9011, "万圣南瓜合剂"},
    {9016, "恶魔之瞳"},
    {9017, "南瓜福袋"},
    {9501, "万圣南瓜"},
    {9018, "小镇播报"},
    {10005, "正义之翼计划"},
};

}  // namespace

void SmallGameConfig::Init() {
    for (const GameRow& r : kRows) {
        if (!InitGames(r.id, r.name)) return;
    }
}

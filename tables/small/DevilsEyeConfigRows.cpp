// The golden-coin outcomes. Outcome 3 promises 48 troublemakers and pays 50:
// the text and the payout are separate columns, and players are paid the payout.
#include "tables/small/DevilsEyeConfig.h"

namespace {

struct DevilsEyeRow {
    int id;
    const char* name;
    const char* desc;
    int pro;
    int value;
};

constexpr DevilsEyeRow kRows[] = {
    {1, "欢乐的驱散者`欢乐的驱散者`The Disperser of Joy",
     "立即击退30位捣蛋鬼`立即击退30位捣蛋鬼`Immediately repel 30 troublemakers", 70, 30},
    {2, "糖果守护者`糖果守护者`Candy Guardian",
     "立即击退45位捣蛋鬼`立即击退45位捣蛋鬼`Immediately repel 45 troublemakers", 20, 45},
    {3, "捣蛋赶走者`捣蛋赶走者`Troublemaker",
     "立即击退48位捣蛋鬼`立即击退48位捣蛋鬼`Immediately repel 48 troublemakers", 6, 50},
    {4, "鬼怪无惧`鬼怪无惧`Ghosts are fearless",
     "立即击退60位捣蛋鬼`立即击退60位捣蛋鬼`Immediately repel 60 troublemakers", 3, 60},
    {5, "恶作剧终结者`恶作剧终结者`The Terminator of the prank",
     "立即击退90位捣蛋鬼`立即击退90位捣蛋鬼`Immediately repel 90 troublemakers", 1, 90},
};

}  // namespace

void DevilsEyeConfig::Init() {
    for (const DevilsEyeRow& r : kRows) {
        if (!InitDevilsEye(r.id, r.name, r.desc, r.pro, DevilsEyeType::CoinTimer, r.value)) return;
    }
}

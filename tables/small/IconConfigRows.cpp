// The icon rows: folder and file name of every picture the panels pick by
// key, in filing order. The key is the file name alone, so names are unique
// across folders. The troublemaker pictures, one per index below
// ChallengeMaxBoss, are filed between the chests and the borders.
#include "tables/small/IconConfig.h"

#include <string>

#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// One picture before filing. The two parts stay apart because InitIcons needs the name by itself
// as the key and joins folder and name only for the stored path.
struct IconRow {
    // Ends in a slash, since nothing is put between folder and name when they are joined.
    const char* folder;
    const char* name;
};

// Up to the button backgrounds; the two textures are filed after these.
constexpr IconRow kIconsFirst[] = {
    {"Art/Common/", "StarGrey"},
    {"Art/Common/", "StarYellow"},
    {"Art/Common/", "RedSkullWrappedCandy"},
    {"Art/Common/", "Video"},
    {"Art/Common/", "HalloweenCandy"},
    {"Art/Other/", "pingfen1"},
    {"Art/Other/", "pingfen2"},
    {"Art/Buttons/Rectangle/", "Blue 1"},
    {"Art/Buttons/Rectangle/", "Gray 1"},
    {"Art/Buttons/Rectangle/", "Green 1"},
    {"Art/Buttons/Rectangle/", "Orange 1"},
    {"Art/Buttons/Rectangle/", "Purple 1"},
    {"Art/Buttons/Rectangle/", "Red 1"},
    {"Art/Buttons/Rectangle/", "Teal 1"},
    {"Art/Buttons/Rectangle/", "Violet 1"},
};

// Some names here are tied to other tables. "Coin1" to "Coin5" answer the golden-coin ids 1 to 5,
// so a sixth outcome needs a "Coin6" row. "9003" to "10032" are mini-game ids and give the same
// path as the Icon of that game's row. The "0_", "1_" and "2_" rows are language variants; a plain
// "tag_already_have" row would be found first and hide them.
constexpr IconRow kIconsThen[] = {
    {"Art/gem/", "Line"},
    {"Art/gem/", "UpArrow"},
    {"Art/gem/", "DownArrow"},
    {"Art/gem/", "W"},
    {"Art/gem/", "Z"},
    {"Art/gem/", "Thunder"},
    {"Art/gem/", "Round"},
    {"Art/gem/", "Special1"},
    {"Art/Games/", "9003"},
    {"Art/Games/", "9004"},
    {"Art/Games/", "9005"},
    {"Art/Games/", "9006"},
    {"Art/Games/", "9007"},
    {"Art/Games/", "10006"},
    {"Art/Games/", "10007"},
    {"Art/Games/", "10008"},
    {"Art/Games/", "10009"},
    {"Art/Games/", "10010"},
    {"Art/Games/", "10011"},
    {"Art/Games/", "10012"},
    {"Art/Games/", "10013"},
    {"Art/Games/", "10016"},
    {"Art/Games/", "10017"},
    {"Art/Games/", "10018"},
    {"Art/Games/", "10019"},
    {"Art/Games/", "10020"},
    {"Art/Games/", "10021"},
    {"Art/Games/", "10022"},
    {"Art/Games/", "10023"},
    {"Art/Games/", "10024"},
    {"Art/Games/", "10025"},
    {"Art/Games/", "10026"},
    {"Art/Games/", "10027"},
    {"Art/Games/", "10028"},
    {"Art/Games/", "10029"},
    {"Art/Games/", "10030"},
    {"Art/Games/", "10031"},
    {"Art/Games/", "10032"},
    {"Art/Common/", "Coin1"},
    {"Art/Common/", "Coin2"},
    {"Art/Common/", "Coin3"},
    {"Art/Common/", "Coin4"},
    {"Art/Common/", "Coin5"},
    {"Art/Sprites/", "NotUnlocked"},
    {"Art/Sprites/", "UnlockedNotBuy"},
    {"Art/Sprites/", "Unlocked"},
    {"Art/Sprites/", "Buy"},
    {"Art/Sprites/", "0_tag_already_have"},
    {"Art/Sprites/", "1_tag_already_have"},
    {"Art/Sprites/", "2_tag_already_have"},
    {"Art/Equipment/", "2000_1"},
    {"Art/Equipment/", "2000_2"},
    {"Art/Equipment/", "2000_3"},
    {"Art/Equipment/", "2000_4"},
    {"Art/Equipment/", "2000_5"},
    {"Art/Equipment/", "2001_1"},
    {"Art/Equipment/", "2001_2"},
    {"Art/Equipment/", "2001_3"},
    {"Art/Equipment/", "2001_4"},
    {"Art/Equipment/", "2001_5"},
    {"Art/Equipment/", "2002_1"},
    {"Art/Equipment/", "2002_2"},
    {"Art/Equipment/", "2002_3"},
    {"Art/Equipment/", "2002_4"},
    {"Art/Equipment/", "2002_5"},
    {"Art/Equipment/", "2003_1"},
    {"Art/Equipment/", "2003_2"},
    {"Art/Equipment/", "2003_3"},
    {"Art/Equipment/", "2003_4"},
    {"Art/Equipment/", "2003_5"},
    {"Art/Equipment/", "2004_1"},
    {"Art/Equipment/", "2004_2"},
    {"Art/Equipment/", "2004_3"},
    {"Art/Equipment/", "2004_4"},
    {"Art/Equipment/", "2004_5"},
    {"Art/Equipment/", "2005_1"},
    {"Art/Equipment/", "2005_2"},
    {"Art/Equipment/", "2005_3"},
    {"Art/Equipment/", "2005_4"},
    {"Art/Equipment/", "2005_5"},
    {"Art/Equipment/", "2006_1"},
    {"Art/Equipment/", "2006_2"},
    {"Art/Equipment/", "2006_3"},
    {"Art/Equipment/", "2006_4"},
    {"Art/Equipment/", "2006_5"},
    {"Art/ChestIcon/", "Effects_Chest_01"},
    {"Art/ChestIcon/", "Effects_Chest_02"},
    {"Art/ChestIcon/", "Icon_Chest_Close_01"},
    {"Art/ChestIcon/", "Icon_Chest_Close_02"},
    {"Art/ChestIcon/", "Icon_Chest_Close_03"},
    {"Art/ChestIcon/", "Icon_Chest_Close_04"},
    {"Art/ChestIcon/", "Icon_Chest_Close_05"},
    {"Art/ChestIcon/", "Icon_Chest_Open_01"},
    {"Art/ChestIcon/", "Icon_Chest_Open_02"},
    {"Art/ChestIcon/", "Icon_Chest_Open_03"},
    {"Art/ChestIcon/", "Icon_Chest_Open_04"},
    {"Art/ChestIcon/", "Icon_Chest_Open_05"},
};

// These go into the texture map that GetTexture reads, so they cannot clash with a sprite of the
// same name.
constexpr IconRow kTextures[] = {
    {"Art/Monsters/", "IceBubble"},
    {"Art/Monsters/", "ColorBubble"},
};

// Filed last, so a key filed twice in any earlier table leaves all the borders out.
constexpr IconRow kBorders[] = {
    {"Art/Other/", "Border1"},
    {"Art/Other/", "Border2"},
    {"Art/Other/", "Border3"},
    {"Art/Other/", "Border4"},
    {"Art/Other/", "Border5"},
    {"Art/Other/", "Border6"},
    {"Art/Other/", "Border7"},
};

}  // namespace

// A false from any row ends the whole method, not just its loop: rows already filed stay and the
// later tables are skipped. Call it once per object, since a second call stops at "StarGrey",
// which is already filed.
void IconConfig::Init() {
    for (const IconRow& r : kIconsFirst) {
        if (!InitIcons(r.folder, r.name)) return;
    }
    for (const IconRow& r : kTextures) {
        if (!InitIconsTexture(r.folder, r.name)) return;
    }
    for (const IconRow& r : kIconsThen) {
        if (!InitIcons(r.folder, r.name)) return;
    }
    // GameConfig::Instance has to be set before this runs. Without it only the troublemaker
    // pictures are left out, and filing goes on with the borders.
    if (GameConfig::Instance == nullptr) {
        wf::Log::Error("IconConfig: GameConfig.Instance not set, no troublemaker pictures");
    } else {
        // The bound is exclusive: a ChallengeMaxBoss of 3 files the keys "0", "1" and "2", the
        // last as "Art/Challenge/2", and 0 files none. These bare numbers share the sprite map
        // with the mini-game ids, so a value above 9003 would meet "9003" again and stop before
        // the borders.
        for (int i = 0; i < GameConfig::Instance->ChallengeMaxBoss; ++i) {
            if (!InitIcons("Art/Challenge/", std::to_string(i))) return;
        }
    }
    for (const IconRow& r : kBorders) {
        if (!InitIcons(r.folder, r.name)) return;
    }
}

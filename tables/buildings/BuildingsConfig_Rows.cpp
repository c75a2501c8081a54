// The twenty buildings in catalogue order. Names read the same in every
// language; the quality description is the first variant of the description.
#include "tables/buildings/BuildingRow.h"

namespace {

// Each row holds an id, a name, two numbers kept as text and a description. The ids run from 1001
// to 1020 without a gap or a repeat, and both numbers rise from row to row. A backquote separates
// the description's three variants, Simplified Chinese, Traditional Chinese and English in that
// order, so a text must not contain a backquote of its own. The numbers need a floating-point
// parser: row 1013 holds "773999999.999999", and from 1017 on the first number has an exponent,
// where "7.1E+19" already exceeds the largest unsigned 64-bit integer, about 1.8E+19.
constexpr BuildingRow kRows[] = {
        {1001, "女巫助手", "15", "1",
         "女巫助手`女巫助手`Witch's Assistant"},
        {1002, "黄金魔法", "25", "4",
         "黄金魔法为糖果添加黄金元素，给与糖果闪耀的光泽感，拥有黄金般富贵的外表。`黃金魔法為糖果添加黃金元素，給與糖果閃耀的光澤感，擁有黃金般富貴的外表。`Golden Magic adds a golden element to candies, giving them a shining luster and a luxurious appearance."},
        {1003, "星辰魔法", "300", "30",
         "星辰魔法为糖果带来绚丽多彩的星光效果，同时为糖果赋能星座力量。`星辰魔法為糖果帶來絢麗多彩的星光效果，同時為糖果賦能星座力量。`Stellar Magic brings dazzling and colorful starlight effects to candies, infused with the power of constellations."},
        {1004, "炽焰魔法", "3000", "170",
         "炽焰魔法为糖果注入火焰力量，为糖果带来熔浆爆裂的口感。`熾焰魔法為糖果注入火焰力量，為糖果帶來熔漿爆裂的口感。`Blazing Magic infuses candies with the power of flames, creating a sensation of molten lava bursting in the mouth."},
        {1005, "邪恶魔法", "30000", "888",
         "邪恶魔法为糖果注入黑暗力量，使糖果具有魅惑效果，迷惑这群捣蛋的小孩。`邪惡魔法為糖果注入黑暗力量，使糖果具有魅惑效果，迷惑這群搗蛋的小孩。`Dark Magic injects candies with dark power, enchanting them with a mesmerizing effect to bewilder those mischievous kids."},
        {1006, "纯净风暴魔法", "400000", "4480",
         "纯净风暴魔法是一种高贵而神圣的魔法净糖果的能力，创造出闪耀如星光般美丽的糖果。`純淨風暴魔法是一種高貴而神聖的魔法淨糖果的能力，創造出閃耀如星光般美麗的糖果。`Pure Storm Magic is a noble and sacred candy-crafting ability, creating candies that shine like starlight, exquisite in beauty."},
        {1007, "活力风暴魔法", "7000000", "23400",
         "活力风暴魔法为糖果注入活力与能量。`活力風暴魔法為糖果注入活力與能量。`Vitality Storm Magic injects candies with vigor and energy."},
        {1008, "暗夜风暴魔法", "140000000", "123200",
         "暗黑风暴魔法可以制作出黑暗深渊中涌动的糖果，这些黑暗糖果充满威胁，谨慎！`暗黑風暴魔法可以製作出黑暗深淵中湧動的糖果，這些黑暗糖果充滿威脅，謹慎！`Dark Storm Magic creates candies that surge like the depths of darkness, these dark candies are full of threats, be cautious!"},
        {1009, "烈焰风暴魔法", "3000000000", "676000",
         "烈焰风暴魔法使糖果具有引燃的能力，此类糖果不可食用且具有强大的破坏性。`烈焰風暴魔法使糖果具有引燃的能力，此類糖果不可食用且具有強大的破壞性。`Flame Storm Magic empowers candies with the ability to ignite, these candies are not edible and possess great destructive power."},
        {1010, "黑暗风暴魔法", "65000000000", "3840000",
         "黑暗风暴魔法使糖果具有黑色外表和不安的属性。品尝后可以让人感受到未知和恐惧。`黑暗風暴魔法使糖果具有黑色外表和不安的屬性。品嘗後可以讓人感受到未知和恐懼。`Dark Storm Magic makes candies appear black and unsettling. Tasting them evokes feelings of the unknown and fear."},
        {1011, "阳光旋转魔法", "1000000000000", "22000000",
         "阳光旋转魔法是一种充满温暖和明亮的魔法，制作的糖果具有恢复和治愈的效果。`陽光旋轉魔法是一種充滿溫暖和明亮的魔法，製作的糖果具有恢復和治癒的效果。`Sunlight Rotation Magic is a warm and bright magic, crafting candies with healing and curative effects."},
        {1012, "紫雾旋转魔法", "14000000000000", "130000000",
         "紫雾旋转魔法可以用幻化力量制作糖果，能够创造出独特而迷幻的紫炫糖果。`紫霧旋轉魔法可以用幻化力量製作糖果，能夠創造出獨特而迷幻的紫炫糖果。`Purple Mist Rotation Magic employs illusionary powers to create unique and mesmerizing purple-glowing candies."},
        {1013, "赤焰旋转魔法", "170000000000000", "773999999.999999",
         "赤焰旋转魔法将普通的糖果材料融合于赤焰之中，使糖果充满激情与威力。`赤焰旋轉魔法將普通的糖果材料融合於赤焰之中，使糖果充滿激情與威力。`Crimson Flame Rotation Magic merges ordinary candy materials with crimson flames, making candies brim with passion and power."},
        {1014, "森林旋转魔法", "2100000000000000", "4640000000",
         "森林旋转魔法可以创造出充满自然气息的森青糖果。`森林旋轉魔法可以創造出充滿自然氣息的森青糖果。`Forest Rotation Magic creates candies infused with a natural aura of verdant green."},
        {1015, "诅咒旋转魔法", "26000000000000000", "29400000000",
         "诅咒旋转魔法充满诅咒与禁忌，能够创造出独特而令人生畏的咒术糖果。`詛咒旋轉魔法充滿詛咒與禁忌，能夠創造出獨特而令人生畏的咒術糖果。`Curse Rotation Magic is filled with curses and taboos, creating unique and awe-inspiring curse-infused candies."},
        {1016, "幻觉尖叫魔法", "310000000000000000", "180000000000",
         "幻觉尖叫魔法是高级糖果魔法，过度使用可使糖果制造幻象。`幻覺尖叫魔法是高級糖果魔法，過度使用可使糖果製造幻象。`Illusion Scream Magic is an advanced candy magic, excessive use can create illusions in the candy world."},
        {1017, "搞笑陷阱魔法", "7.1E+19", "1100000000000",
         "搞笑陷阱魔法是高级糖果魔法，给糖果世界添加欢笑和趣味。`搞笑陷阱魔法是高級糖果魔法，給糖果世界添加歡笑和趣味。`Comical Trap Magic is an advanced candy magic, bringing laughter and amusement to the candy world."},
        {1018, "毒液陷阱魔法", "1.2E+22", "8300000000000",
         "毒液陷阱魔法是高级糖果魔法，创造出致命的毒液糖果。`毒液陷阱魔法是高級糖果魔法，創造出致命的毒液糖果。`Venom Trap Magic is an advanced candy magic, producing deadly venomous candies."},
        {1019, "幻影潜行魔法", "1.9E+24", "64000000000000",
         "幻影潜行魔法是高级糖果魔法，可以使糖果具有隐身效果。`幻影潛行魔法是高級糖果魔法，可以使糖果具有隱身效果。`Phantom Stealth Magic is an advanced candy magic, enabling candies to have invisibility effects."},
        {1020, "跳跳糖魔法", "3.2E+26", "540000000000000",
         "跳跳糖魔法是高级糖果魔法，制作出的糖果可使人成为跳跃大师。`跳跳糖魔法是高級糖果魔法，製作出的糖果可使人成為跳躍大師。`Bounce Candy Magic is an advanced candy magic, crafting candies that turn people into jumping masters."},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run and may be kept
// without copying the rows. Its length follows from the initialiser list, so adding a row needs no
// count changed here. Because the array is constexpr, the rows are ready before any dynamic
// initialisation, and a global's constructor can already read them. The span keeps the order in
// which the rows are written, so moving a row changes what a caller walking it meets first.
std::span<const BuildingRow> BuildingRows() { return kRows; }

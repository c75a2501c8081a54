// The rows of the number-unit catalogue: one row per decimal exponent 0-100,
// Simplified Chinese, Traditional Chinese and English. Chinese words step by
// ten-thousands, English ones by thousands; rows 0-5 are never shown.
#include "tables/texts/NumberSystemConfig.h"

namespace {

// Past row 6 the Chinese word changes where the exponent is a multiple of 4 and the English one
// where it is a multiple of 3, so both change together at multiples of 12. Row 7 goes with 10^7,
// which is 1000万 or 10 Million; row 11 goes with 10^11, which is 1000亿 or 100 Billion. Rows 80 to
// 99 build compounds on 霁澜极, which starts at 10^76: row 84 puts 亿, 10^8, before it, and 8 + 76
// gives 84. A new word must keep both steps, or amounts would be read at the wrong scale.
constexpr NumberSystemConfig::Row kRows[] = {
    {"x", "x", "x"},  // 0
    {"x", "x", "x"},  // 1
    {"x", "x", "x"},  // 2
    {"x", "x", "x"},  // 3
    {"x", "x", "x"},  // 4
    {"x", "x", "x"},  // 5
    {"万", "萬", "Million"},  // 6
    {"万", "萬", "Million"},  // 7
    {"亿", "億", "Million"},  // 8
    {"亿", "億", "Billion"},  // 9
    {"亿", "億", "Billion"},  // 10
    {"亿", "億", "Billion"},  // 11
    {"兆", "兆", "Trillion"},  // 12
    {"兆", "兆", "Trillion"},  // 13
    {"兆", "兆", "Trillion"},  // 14
    {"兆", "兆", "Quadrillion"},  // 15
    {"京", "京", "Quadrillion"},  // 16
    {"京", "京", "Quadrillion"},  // 17
    {"京", "京", "Quintillion"},  // 18
    {"京", "京", "Quintillion"},  // 19
    {"垓", "垓", "Quintillion"},  // 20
    {"垓", "垓", "Sextillion"},  // 21
    {"垓", "垓", "Sextillion"},  // 22
    {"垓", "垓", "Sextillion"},  // 23
    {"秭", "秭", "Septillion"},  // 24
    {"秭", "秭", "Septillion"},  // 25
    {"秭", "秭", "Septillion"},  // 26
    {"秭", "秭", "Octillion"},  // 27
    {"穰", "穰", "Octillion"},  // 28
    {"穰", "穰", "Octillion"},  // 29
    {"穰", "穰", "Nonillion"},  // 30
    {"穰", "穰", "Nonillion"},  // 31
    {"沟", "溝", "Nonillion"},  // 32
    {"沟", "溝", "Decillion"},  // 33
    {"沟", "溝", "Decillion"},  // 34
    {"沟", "溝", "Decillion"},  // 35
    {"涧", "澗", "Undecillion"},  // 36
    {"涧", "澗", "Undecillion"},  // 37
    {"涧", "澗", "Undecillion"},  // 38
    {"涧", "澗", "Duodecillion"},  // 39
    {"正", "正", "Duodecillion"},  // 40
    {"正", "正", "Duodecillion"},  // 41
    {"正", "正", "Tredecillion"},  // 42
    {"正", "正", "Tredecillion"},  // 43
    {"载", "載", "Tredecillion"},  // 44
    {"载", "載", "Quattuordecillion"},  // 45
    {"载", "載", "Quattuordecillion"},  // 46
    {"载", "載", "Quattuordecillion"},  // 47
    {"极", "極", "Quindecillion"},  // 48
    {"极", "極", "Quindecillion"},  // 49
    {"极", "極", "Quindecillion"},  // 50
    {"极", "極", "Sexdecillion"},  // 51
    {"恒河沙", "恒河沙", "Sexdecillion"},  // 52
    {"恒河沙", "恒河沙", "Sexdecillion"},  // 53
    {"恒河沙", "恒河沙", "Septendecillion"},  // 54
    {"恒河沙", "恒河沙", "Septendecillion"},  // 55
    {"阿僧祇", "阿僧祇", "Septendecillion"},  // 56
    {"阿僧祇", "阿僧祇", "Octodecillion"},  // 57
    {"阿僧祇", "阿僧祇", "Octodecillion"},  // 58
    {"阿僧祇", "阿僧祇", "Octodecillion"},  // 59
    {"那由他", "那由他", "Novemdecillion"},  // 60
    {"那由他", "那由他", "Novemdecillion"},  // 61
    {"那由他", "那由他", "Novemdecillion"},  // 62
    {"那由他", "那由他", "Vigintillion"},  // 63
    {"不可思议", "不可思議", "Vigintillion"},  // 64
    {"不可思议", "不可思議", "Vigintillion"},  // 65
    {"不可思议", "不可思議", "Unvigintillion"},  // 66
    {"不可思议", "不可思議", "Unvigintillion"},  // 67
    {"无量", "無量", "Unvigintillion"},  // 68
    {"无量", "無量", "Duovigintillion"},  // 69
    {"无量", "無量", "Duovigintillion"},  // 70
    {"无量", "無量", "Duovigintillion"},  // 71
    {"大数", "大數", "Tresvigintillion"},  // 72
    {"大数", "大數", "Tresvigintillion"},  // 73
    {"大数", "大數", "Tresvigintillion"},  // 74
    {"大数", "大數", "Quattorvigintillion"},  // 75
    {"霁澜极", "霁澜极", "Quattorvigintillion"},  // 76
    {"霁澜极", "霁澜极", "Quattorvigintillion"},  // 77
    {"霁澜极", "霁澜极", "Quinvigintillion"},  // 78
    {"霁澜极", "霁澜极", "Quinvigintillion"},  // 79
    {"万霁澜极", "萬霁澜极", "Quinvigintillion"},  // 80
    {"万霁澜极", "萬霁澜极", "Sesvigintillion"},  // 81
    {"万霁澜极", "萬霁澜极", "Sesvigintillion"},  // 82
    {"万霁澜极", "萬霁澜极", "Sesvigintillion"},  // 83
    {"亿霁澜极", "億霁澜极", "Septenvigintillion"},  // 84
    {"亿霁澜极", "億霁澜极", "Septenvigintillion"},  // 85
    {"亿霁澜极", "億霁澜极", "Septenvigintillion"},  // 86
    {"亿霁澜极", "億霁澜极", "Octovigintillion"},  // 87
    {"兆霁澜极", "兆霁澜极", "Octovigintillion"},  // 88
    {"兆霁澜极", "兆霁澜极", "Octovigintillion"},  // 89
    {"兆霁澜极", "兆霁澜极", "Novemvigintillion"},  // 90
    {"兆霁澜极", "兆霁澜极", "Novemvigintillion"},  // 91
    {"京霁澜极", "京霁澜极", "Novemvigintillion"},  // 92
    {"京霁澜极", "京霁澜极", "Trigintillion"},  // 93
    {"京霁澜极", "京霁澜极", "Trigintillion"},  // 94
    {"京霁澜极", "京霁澜极", "Trigintillion"},  // 95
    {"垓霁澜极", "垓霁澜极", "Untrigintillion"},  // 96
    {"垓霁澜极", "垓霁澜极", "Untrigintillion"},  // 97
    {"垓霁澜极", "垓霁澜极", "Untrigintillion"},  // 98
    {"垓霁澜极", "垓霁澜极", "Duotrigintillion"},  // 99
    {"古戈尔", "古戈爾", "Duotrigintillion"},  // 100
};

}  // namespace

// Rows carry no exponent of their own: Init() appends them in this order and GetNumberSystem()
// looks them up by position, so the numbers beside them are only a reader's aid, and a row added
// or dropped in the middle would shift each later word by one. The array takes its length from its
// initialiser, 101 rows for exponents 0 to 100, and that length bounds the lookup after Init();
// kRowCount in the header is a separate number to be kept equal. The array is constant data with
// static storage, so the span stays valid for the whole run.
std::span<const NumberSystemConfig::Row> NumberSystemConfig::Rows() { return kRows; }

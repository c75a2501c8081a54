// JsonReader: parses the game's JSON texts with RapidJSON. Besides standard
// JSON it takes what the game's own writer emits: the escapes \a and \0, raw
// control characters inside strings, the words NaN, Infinity, -Infinity, and
// \u escapes of a surrogate without its partner (read as U+FFFD).
#pragma once

#include <string>
#include <string_view>

#include <rapidjson/document.h>

class JsonReader {
public:
    // In place on the normalised text; numbers come as tokens (see NumberValue).
    static constexpr unsigned kParseFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;

    // Parses `text` into `doc`. The document's strings point into `buffer`,
    // which must outlive it. On failure returns false and sets `error`.
    static bool Parse(std::string_view text, std::string& buffer, rapidjson::Document& doc, std::string& error);

    // `text` with the game's extra string escapes turned into standard \u escapes.
    static void Normalise(std::string_view text, std::string& out);

    // The value of a number token: one with ".", "e", "E" or a word is a double,
    // any other an integer (a double when it exceeds 64 bits). A double beyond
    // the largest finite value reads as an infinity, as IEEE rounding gives it.
    // False for a token that is no number.
    static bool NumberValue(std::string_view token, rapidjson::Value& out);
};

// JsonWriter: the exact text form of the game's JSON (the saved state and its
// indented form). Doubles keep 15 significant digits and always show ".", "E"
// or a word; strings escape quotes, backslashes, seven control characters and
// every non-ASCII character as lower-case \u units. In compact form nothing
// separates tokens and spaces are dropped from string values too: the server
// keeps the upload text as sent, and stored states are in this form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    enum class Form { Compact, Indented };

    explicit JsonWriter(Form form = Form::Compact);

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    // Keys are member names (ASCII) and are written as they are.
    void Key(std::string_view name);
    void Int(int64_t value);
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view text);
    void Null();

    const std::string& Text() const { return out_; }
    std::string TakeText() { return std::move(out_); }

    // The number form alone: "25.0", "1E+15", "1E-05", "NaN", "-Infinity".
    static void AppendDouble(std::string& out, double value);
    // The quoted, escaped form; `dropSpaces` leaves out every U+0020.
    static void AppendString(std::string& out, std::string_view utf8, bool dropSpaces);

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine(size_t depth);

    Form form_;
    std::string out_;
    std::vector<int> counts_;  // items written so far at each open level
    bool afterKey_ = false;
};

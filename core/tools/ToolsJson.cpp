/*
 * Holds the parts of the JSON helpers that need no record type: plain file access, random codes
 * and the ciphered file form. Saving runs text through AES, then Base64, then SaveCDK, and loading
 * undoes these steps in reverse, so both need the same key and IV strings. Saving logs its own
 * failures, while loading only words them in error and leaves the logging to its caller.
 */
#include "core/tools/ToolsJson.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Random.h"

bool ToolsJson::SaveCDK(std::string_view text, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open leaves the stream in a fail state, in which the write does nothing, so this
    // one test covers both.
    return static_cast<bool>(file);
}

bool ToolsJson::CheckExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool ToolsJson::DelFile(const std::string& path) {
    // Needed because remove would also delete an empty directory; only regular files get past this
    // test.
    if (!CheckExists(path)) return false;
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

std::string ToolsJson::GenerateRandomPassword(int length) {
    // Leaves out I, O, l, o and 0, which are easily misread: 24 capitals, 24 small letters and 9
    // digits make 57.
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz123456789";
    static_assert(kAlphabet.size() == 57);
    std::string code;
    for (int i = 0; i < length; ++i) {
        code += kAlphabet[static_cast<size_t>(wf::Random::Shared().Range(0, static_cast<int>(kAlphabet.size())))];
    }
    return code;
}

bool ToolsJson::SaveCiphered(const std::string& text, const std::string& path, std::string_view key,
                             std::string_view iv) {
    const auto ciphered = Symmetric::AesEncrypt(Symmetric::Bytes(text.begin(), text.end()), key, iv);
    if (!ciphered) {
        wf::Log::Error("SaveJsonFile: the text could not be ciphered");
        return false;
    }
    if (!SaveCDK(Symmetric::Base64Encode(*ciphered), path)) {
        wf::Log::Error("SaveJsonFile: could not write " + path);
        return false;
    }
    return true;
}

bool ToolsJson::LoadCiphered(const std::string& path, std::string_view key, std::string_view iv, std::string& text,
                             std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "Could not open " + path;
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string base64((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto ciphered = Symmetric::Base64Decode(base64);
    if (!ciphered) {
        error = "The file is not Base64.";
        return false;
    }
    const auto plain = Symmetric::AesDecrypt(*ciphered, key, iv);
    if (!plain) {
        error = "The file could not be deciphered.";
        return false;
    }
    // text is assigned only here, after every step has succeeded; on a failure it keeps what the
    // caller had in it.
    text.assign(plain->begin(), plain->end());
    return true;
}

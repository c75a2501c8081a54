/*
 * Checks the ciphers, digests and Base64 helpers against fixed results, then the JSON file
 * functions that take a key and an initial vector. The cipher calls return an optional, so a
 * failed decryption is an empty value and not an exception. The file test saves a player, loads it
 * with the right key and then with a wrong one, which must give null and a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/state/RecordMembers.h"
#include "core/tools/Symmetric.h"
#include "core/tools/ToolsJson.h"
#include "engine/Log.h"

namespace {

// \"<error>\" holds characters that Base64 does not use, so a failed encryption cannot match an
// expected ciphertext.
std::string Base64Of(const std::optional<Symmetric::Bytes>& bytes) {
    return bytes ? Symmetric::Base64Encode(*bytes) : "<error>";
}

}  // namespace

// Expected ciphertexts come from the openssl command line with the same keys.
TEST(Symmetric, CiphersMatchKnownVectorsAndRoundTrip) {
    // At 18 bytes the text fills no whole number of blocks in either cipher. Padding brings it to
    // 32 bytes with AES's 16-byte blocks and to 24 with DES's 8-byte ones.
    const std::string plain = "Wrenfell save text";
    const auto aes = Symmetric::AesEncrypt(plain, "0123456789abcdef0123456789abcdef", "fedcba9876543210");
    EXPECT_EQ(Base64Of(aes), "W9Dy7nFDIHoOQLCT59MYwXwqPmm7GkBnZatxqed+B/U=");
    EXPECT_EQ(Symmetric::AesDecrypt(*aes, "0123456789abcdef0123456789abcdef", "fedcba9876543210"),
              Symmetric::Bytes(plain.begin(), plain.end()));

    const auto des = Symmetric::DesEncrypt(plain, "key12345", "iv876543");
    EXPECT_EQ(Base64Of(des), "wYg+aGn797NYkPzPGfLMC+gwIuY0mHww");
    EXPECT_EQ(Symmetric::DesDecrypt(*des, "key12345", "iv876543"), Symmetric::Bytes(plain.begin(), plain.end()));

    // Short strings are filled with zero bytes; an empty text is one padding block.
    EXPECT_EQ(Base64Of(Symmetric::AesEncrypt(std::string_view(""), "short", "iv")), "KvY1BEoipN0vEVdRy93cfw==");
    // A wrong key fails on the padding instead of giving garbage.
    EXPECT_EQ(Symmetric::AesDecrypt(*aes, "another key", "fedcba9876543210"), std::nullopt);
}

TEST(Symmetric, FixedLengthKeysAndDigests) {
    // The Chinese character takes three bytes in UTF-8 but becomes a single '?'. That makes four
    // bytes, and zeros fill the rest up to 6. Longer text is cut, as the next line shows.
    EXPECT_EQ(Symmetric::StringEncodeFixedLengthArray("ab中c", 6), (Symmetric::Bytes{'a', 'b', '?', 'c', 0, 0}));
    EXPECT_EQ(Symmetric::StringEncodeFixedLengthArray("abcdef", 3), (Symmetric::Bytes{'a', 'b', 'c'}));

    EXPECT_EQ(Symmetric::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Symmetric::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Symmetric::md5("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    // A digest depends on the bytes, so the same two characters give different results in GB2312
    // and UTF-8. An unknown charset name falls back to GB2312, while plain md5 matches the UTF-8
    // result.
    EXPECT_EQ(Symmetric::GetMD5("中文", "GB2312"), "bcce109775e8e1972e9f5fcda3e12895");
    EXPECT_EQ(Symmetric::GetMD5("中文", "no-such-charset"), "bcce109775e8e1972e9f5fcda3e12895");
    EXPECT_EQ(Symmetric::GetMD5("中文", "UTF-8"), "a7bac2239fcdcb3a067903d8077c4a07");

    EXPECT_EQ(Symmetric::Base64Decode("YWI="), (Symmetric::Bytes{'a', 'b'}));
    // Missing padding is refused and not filled in.
    EXPECT_EQ(Symmetric::Base64Decode("YWI"), std::nullopt);
}

TEST(ToolsJson, CipheredFileRoundTripsAndABadFileIsLogged) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("wf_symmetric_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "save.dat").string();
    SavedData s;
    s.UserName = "Ann Lee";
    s.BuffNum.Insert(6201, -1);
    ASSERT_TRUE(ToolsJson::SaveJsonFile(s, path, "file key", "file iv"));
    auto back = ToolsJson::LoadJsonFile<SavedData>(path, "file key", "file iv");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);  // the indented text keeps spaces

    // Capture starts after the good load, so the message found below belongs to the failed one.
    wf::LogCapture log;
    EXPECT_EQ(ToolsJson::LoadJsonFile<SavedData>(path, "other key", "file iv"), nullptr);
    EXPECT_TRUE(log.Has("Player Data Load Error:The file could not be deciphered."));
    EXPECT_TRUE(ToolsJson::DelFile(path));
    EXPECT_FALSE(ToolsJson::CheckExists(path));
    // Deleting a file that is already gone reports false.
    EXPECT_FALSE(ToolsJson::DelFile(path));
    std::filesystem::remove_all(dir);
}

TEST(ToolsJson, RandomCodesUseTheUnambiguousAlphabet) {
    // A long code makes it very likely that a forbidden character would turn up if the alphabet
    // held one.
    const std::string code = ToolsJson::GenerateRandomPassword(400);
    EXPECT_EQ(code.size(), 400u);
    EXPECT_EQ(code.find_first_of("IOlo0 "), std::string::npos);
    EXPECT_EQ(ToolsJson::GenerateRandomPassword(0), "");
}

// The saved-state read goes straight from the parser's events and falls back
// to the tree for forms it does not stream; either way the record must be the
// one the tree reader gives.
#include <gtest/gtest.h>

#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"

namespace {

std::unique_ptr<SavedData> ReadThroughTree(std::string_view text) {
    std::string buffer, error;
    rapidjson::Document doc;
    auto record = std::make_unique<SavedData>();
    JsonReadError readError;
    if (!JsonReader::Parse(text, buffer, doc, error) || !doc.IsObject() || !JsonCodec::Read(doc, *record, readError)) {
        return nullptr;
    }
    return record;
}

TEST(SavedJsonStream, ReadsWhatTheTreeReads) {
    const std::string_view cases[] = {
        // the writer's own forms
        R"({"MagicArrayNum":7,"BuffDatas":[{"Key":6201,"Value":{"S":"B"}},{"Key":6202,"Value":{"S":1}}]})",
        R"({"AchievementDatas":{"BuyEggs":[{"Key":1,"Value":{"S":"U","T":"M"}}]},"Coins":{"GoldenCoin":2.5}})",
        // entries in another order, with extra or repeated members, repeated keys
        R"({"BuffDatas":[{"Value":{"S":"B"},"Key":6201},{"Key":6202,"Value":{"S":"U"},"Note":1}]})",
        R"({"BuffDatas":[{"Key":6201,"Key":6202,"Value":{"S":"B"}}],"BuffNum":{"5":1,"5":2}})",
        R"({"BuffDatas":[{"Key":6201,"Value":{"S":"B"}},{"Key":6201,"Value":null}]})",
        // unknown members of any shape, nulls, members out of order, big and odd numbers
        R"({"Unknown":{"a":[1,{"b":[]}]},"UserName":null,"MagicArrayNum":1.0,"Version":"2","MagicArrayNum":1E+1})",
        R"({"MagicCoinCurrent":1.7976931348623157e308,"MagicCoinHistory":-4.9e-324,"GoldenCoinHistory":Infinity,"MagicArrayNum":-0})",
        R"({"UserName":"\u9b54\u5973\ud83d\ude00\"\\/","ChallengeDatas":{"KN":3,"Auto":true}})",
    };
    for (std::string_view text : cases) {
        auto tree = ReadThroughTree(text);
        ASSERT_TRUE(tree) << text;
        auto streamed = ToolsJson::LoadJsonFile3<SavedData>(text);
        ASSERT_TRUE(streamed) << text;
        EXPECT_EQ(*streamed, *tree) << text;
    }
}

TEST(SavedJsonStream, AFaultAfterAStreamedPartLeavesNothingOfIt) {
    // The streamed part is dropped: the reply record reads again from scratch and fails whole.
    auto reply = ToolsJson::JsonDecode<RetInfo>(R"({"ret":"OK","value":10,"timestamp":"x"})");
    EXPECT_EQ(reply, std::nullopt);
    auto record = std::make_unique<SavedData>();
    std::string error;
    EXPECT_FALSE(ToolsJson::TryRead(R"({"MagicArrayNum":5,"BuffDatas":[{"Key":1,"Value":{"S":"X"}}]})", *record, error));
    EXPECT_EQ(error, "Requested value 'X' was not found. Path 'BuffDatas[0].Value.S'.");
}

}  // namespace

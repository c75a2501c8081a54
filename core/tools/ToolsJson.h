// ToolsJson: encoding and decoding of the game's records as JSON text: the
// saved player state (upload text and its reader), the server's replies, and
// ciphered file and settings variants. Records are described by their
// JsonMembers tables (core/state/RecordMembers.h for the game's records).
//
// Reading never throws: a failure is logged and gives null, never a partly
// read record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/tools/JsonCodec.h"
#include "core/tools/JsonReader.h"
#include "core/tools/JsonStream.h"
#include "core/tools/JsonWriter.h"
#include "core/tools/Symmetric.h"
#include "engine/Log.h"

class ToolsJson {
public:
    // The upload text of a record: no whitespace between tokens and no space
    // left in any string value. The caller posts it (SetPlayerData).
    template <typename T>
    static std::string SaveJsonFile2(const T& record) {
        return Encode(record, JsonWriter::Form::Compact);
    }

    // The indented text: four spaces a level, one member per line.
    template <typename T>
    static std::string JsonEncode(const T& record) {
        return Encode(record, JsonWriter::Form::Indented);
    }

    // The saved-state reader: null for an empty text (no log) and for any failure
    // (logged with "Player Data Load Error:" and the text).
    template <typename T>
    static std::unique_ptr<T> LoadJsonFile3(std::string_view fileContents) {
        if (fileContents.empty()) return nullptr;
        auto record = std::make_unique<T>();
        std::string error;
        if (TryRead(fileContents, *record, error)) return record;
        wf::Log::Error("Player Data Load Error:" + error + ",fileContents:" + std::string(fileContents));
        return nullptr;
    }

    // The reply decoder: nothing for any failure, an empty text included
    // (logged with "TryDeserialize Error:").
    template <typename T>
    static std::optional<T> JsonDecode(std::string_view text) {
        std::optional<T> record(std::in_place);
        std::string error = "The text is empty.";
        if (!text.empty() && TryRead(text, *record, error)) return record;
        wf::Log::Error("TryDeserialize Error:" + error);
        return std::nullopt;
    }

    // Ciphered file form: the indented text, AES-ciphered with the given key
    // and IV strings, in Base64. False (logged) when it cannot be written.
    template <typename T>
    static bool SaveJsonFile(const T& record, const std::string& path, std::string_view key, std::string_view iv) {
        return SaveCiphered(JsonEncode(record), path, key, iv);
    }

    template <typename T>
    static std::unique_ptr<T> LoadJsonFile(const std::string& path, std::string_view key, std::string_view iv) {
        std::string text;
        std::string error;
        auto record = std::make_unique<T>();
        if (LoadCiphered(path, key, iv, text, error) && TryRead(text, *record, error)) return record;
        wf::Log::Error("Player Data Load Error:" + error);
        return nullptr;
    }

    // Reads the record kept under "ts.data" of a settings store (GetString,
    // DeleteAll); a stored text that does not read clears the whole store.
    template <typename T, typename Store>
    static std::unique_ptr<T> LoadJsonFile2(Store& settings) {
        const std::string text = settings.GetString("ts.data");
        if (text.empty()) return nullptr;
        auto record = std::make_unique<T>();
        std::string error;
        if (TryRead(text, *record, error)) return record;
        wf::Log::Error("Player Data Load Error:" + error);
        settings.DeleteAll();
        return nullptr;
    }

    // Writes the text to the file, replacing it; false when it cannot.
    static bool SaveCDK(std::string_view text, const std::string& path);
    static bool CheckExists(const std::string& path);
    // True when the file existed (and was deleted).
    static bool DelFile(const std::string& path);
    // A code of `length` characters from the 57 unambiguous letters and digits.
    static std::string GenerateRandomPassword(int length);

    // Parses and reads `text` into `record` (made by its constructor); on
    // failure `error` says why and where.
    template <typename T>
    static bool TryRead(std::string_view text, T& record, std::string& error) {
        std::string buffer;
        if constexpr (JsonCodec::Record<T>) {
            if (JsonStream::Read(text, buffer, record)) return true;
            // Read again through the tree: it takes the rarer forms and words the error.
            record = T{};
        }
        rapidjson::Document doc;
        if (!JsonReader::Parse(text, buffer, doc, error)) return false;
        if (!doc.IsObject()) {
            error = "The text is not a JSON object.";
            return false;
        }
        JsonReadError readError;
        if (JsonCodec::Read(doc, record, readError)) return true;
        error = readError.Text();
        return false;
    }

private:
    template <typename T>
    static std::string Encode(const T& record, JsonWriter::Form form) {
        JsonWriter writer(form);
        JsonCodec::Write(writer, record);
        return writer.TakeText();
    }

    static bool SaveCiphered(const std::string& text, const std::string& path, std::string_view key,
                             std::string_view iv);
    static bool LoadCiphered(const std::string& path, std::string_view key, std::string_view iv, std::string& text,
                             std::string& error);
};

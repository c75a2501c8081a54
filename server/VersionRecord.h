// VersionRecord: the version check's reply, sent as the client's `CheckAntiInfo`
// object with these nine members in this order.
#pragma once

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace wf::server {

struct VersionRecord {
    std::int32_t FlagAndroid = 0;  // 1: the newer version must be installed
    std::string VersionAndroid;    // dotted numbers, such as "1.2.3"
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    std::int32_t FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;

    std::string ToJson() const;
    void WriteTo(rapidjson::Value& object, rapidjson::Document::AllocatorType& alloc) const;
    // Members that are absent keep their values; a member of the wrong kind throws std::runtime_error.
    void ReadFrom(const rapidjson::Value& object);

    // Empty, or numbers joined by single dots.
    static bool IsDottedVersion(const std::string& text);
};

}  // namespace wf::server

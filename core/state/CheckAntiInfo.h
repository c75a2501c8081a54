// CheckAntiInfo: the version record the version check answers with: per phone
// platform an update flag, the newest version, a compliance version and the
// store page's web address, and the sign-in page's address. Only the first
// platform's values are read.
#pragma once

#include <cstdint>
#include <string>

struct CheckAntiInfo {
    int32_t FlagAndroid = 0;  // 1: a newer version must be installed; else it is offered
    std::string VersionAndroid;
    std::string VersionAntiAndroid;
    std::string UrlAndroid;
    int32_t FlagIos = 0;
    std::string VersionIos;
    std::string VersionAntiIos;
    std::string UrlIos;
    std::string SignInUrl;

    int32_t GetFlag() const { return FlagAndroid; }
    const std::string& GetVersion() const { return VersionAndroid; }
    const std::string& GetAntiVersion() const { return VersionAntiAndroid; }
    // All nine members as one error-level log line.
    void MyDebug() const;

    // Whether `newest` is a later version than `current`: their first three
    // dotted parts compared as whole numbers, one after the other (a missing
    // part is 0, a fourth and later parts are ignored whatever they hold).
    // A part among the first three that is not a decimal number, on either
    // side, means no update; numbers of any length compare without overflow.
    static bool IsNewer(const std::string& current, const std::string& newest);
};

/*
 * Converts the version record to and from JSON through a single list of names and fields. WriteTo
 * and ReadFrom each hand ForEachMember a lambda that chooses string or integer handling from the
 * field's type, so a field added to the list is both written and read. The list's order is also
 * the order of the output.
 */
#include "server/VersionRecord.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

namespace wf::server {

namespace {

// The members by name, in the order the client declares them.
template <class Record, class Visit>
void ForEachMember(Record& r, Visit&& visit) {
    // Record is deduced const for WriteTo and mutable for ReadFrom. Names must be literals, since
    // WriteTo stores them by pointer.
    visit("FlagAndroid", r.FlagAndroid);
    visit("VersionAndroid", r.VersionAndroid);
    visit("VersionAntiAndroid", r.VersionAntiAndroid);
    visit("UrlAndroid", r.UrlAndroid);
    visit("FlagIos", r.FlagIos);
    visit("VersionIos", r.VersionIos);
    visit("VersionAntiIos", r.VersionAntiIos);
    visit("UrlIos", r.UrlIos);
    visit("SignInUrl", r.SignInUrl);
}

}  // namespace

void VersionRecord::WriteTo(rapidjson::Value& object, rapidjson::Document::AllocatorType& alloc) const {
    object.SetObject();
    ForEachMember(*this, [&](const char* name, const auto& value) {
        rapidjson::Value v;
        // Chosen at compile time, as neither branch compiles for the other type. The text is
        // copied into alloc, so the JSON value may outlive this record.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            v.SetString(value.data(), static_cast<rapidjson::SizeType>(value.size()), alloc);
        else
            v.SetInt(value);
        object.AddMember(rapidjson::StringRef(name), v, alloc);
    });
}

std::string VersionRecord::ToJson() const {
    rapidjson::Document doc;
    WriteTo(doc, doc.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void VersionRecord::ReadFrom(const rapidjson::Value& object) {
    if (!object.IsObject()) throw std::runtime_error("the version record must be a JSON object");
    // Fields are assigned as they are visited: if a later one throws, earlier ones already hold
    // their new values.
    ForEachMember(*this, [&](const char* name, auto& value) {
        auto found = object.FindMember(name);
        // Leaves only this visit; the remaining members are still looked up.
        if (found == object.MemberEnd()) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            if (!found->value.IsString()) throw std::runtime_error(std::string(name) + " must be a string");
            value.assign(found->value.GetString(), found->value.GetStringLength());
        } else {
            // IsInt also checks the 32-bit range, so 2147483648 throws instead of wrapping.
            if (!found->value.IsInt()) throw std::runtime_error(std::string(name) + " must be an integer");
            value = found->value.GetInt();
        }
    });
}

bool VersionRecord::IsDottedVersion(const std::string& text) {
    bool digitBefore = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '.' && digitBefore) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    // A trailing dot leaves digitBefore false, so "1." fails here, while ".1" and "1..2" already
    // failed in the loop.
    return text.empty() || digitBefore;
}

}  // namespace wf::server

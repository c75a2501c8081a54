#include "server/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace wf::server {

std::string JsonStringLiteral(std::string_view text) {
    rapidjson::StringBuffer buffer;
    buffer.Reserve(text.size() + text.size() / 8 + 2);
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace wf::server

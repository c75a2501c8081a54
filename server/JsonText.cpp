/*
 * Converts between plain text and its JSON string literal with RapidJSON, passing explicit lengths
 * both ways so that a zero byte inside the text does not cut it short.
 */
#include "server/JsonText.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

namespace wf::server {

std::string JsonStringLiteral(std::string_view text) {
    rapidjson::StringBuffer buffer;
    // Room for both quotes and some escapes: 800 bytes reserve 902. The buffer still grows if more
    // are needed.
    buffer.Reserve(text.size() + text.size() / 8 + 2);
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string JsonStringText(std::string_view literal) {
    rapidjson::Document doc;
    doc.Parse(literal.data(), literal.size());
    if (doc.HasParseError() || !doc.IsString()) throw std::runtime_error("a stored save is not a JSON string");
    return std::string(doc.GetString(), doc.GetStringLength());
}

}  // namespace wf::server

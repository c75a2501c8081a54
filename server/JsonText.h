// JsonText: a text as a JSON string literal, quotes included, written exactly
// as the replies write strings. Saved texts are turned into this form once, when
// they are stored, so a download copies bytes instead of escaping them again.
#pragma once

#include <string>
#include <string_view>

namespace wf::server {

std::string JsonStringLiteral(std::string_view text);
// The text a literal made by JsonStringLiteral stands for; throws std::runtime_error
// when `literal` is not one JSON string.
std::string JsonStringText(std::string_view literal);

}  // namespace wf::server

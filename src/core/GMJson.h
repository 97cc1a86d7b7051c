#pragma once

#include <rapidjson/document.h>

#include <string_view>

// The one reader of JSON text from outside the client (servers, HTTP replies, the platform's
// kits): strict (a raw byte below 0x20 inside a string is an error) and iterative, so a text
// nested deeper than the stack allows is an error rather than a crash.
namespace GMJson {

// False when the text does not parse.
bool parse(std::string_view text, rapidjson::Document& document);

}  // namespace GMJson

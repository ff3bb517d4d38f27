#pragma once
// Quoting file content in messages. A file may hold any bytes, and a log line ends up in JSON
// writers that refuse text that is not UTF-8, so content is always quoted through these.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The text with control bytes and bytes that are not UTF-8 written as \xNN; the rest kept.
std::string escapeText(const std::string& text);
// The text in double quotes, escaped as above, with inner quotes and backslashes escaped.
std::string quoteText(const std::string& text);
// A short, bounded picture of a value for a message: scalars as written (long strings cut),
// arrays and objects by their kind and size, so no value can make a message huge or deep.
std::string excerpt(const nlohmann::json& value);
// Whether the value nests arrays and objects more than `limit` levels deep; walks without
// recursion, so it is safe on any value.
bool nestsDeeperThan(const nlohmann::json& value, int limit);

}  // namespace engine

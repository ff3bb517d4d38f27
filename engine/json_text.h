#pragma once
// JSON text that people and outside tools write and read: parse errors name the line and column
// (numbers too large for a double too), nesting has a limit so a hostile file cannot exhaust the
// stack of the code that walks it, and writing never fails on bytes that are not UTF-8.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

constexpr int kMaxJsonDepth = 256;
// Scene, template and level files: deeper values are left out rather than the file refused.
constexpr int kMaxValueDepth = 128;

// What to do with arrays and objects nested deeper than the limit.
enum class DeepValues { Refuse, LeaveOut };

struct JsonParse {
  nlohmann::json value;
  // Empty when the text was read; else why not, escaped for a message: "not valid JSON: parse
  // error at line 1, column 11: ...", or "arrays and objects nested more than 256 deep".
  std::string error;
  bool pruned = false;  // with DeepValues::LeaveOut: values nested too deep became null
  bool ok() const { return error.empty(); }
};

JsonParse parseJsonText(const std::string& text, int maxDepth = kMaxJsonDepth, DeepValues deep = DeepValues::Refuse);
// A scene, template or level file: nesting past kMaxValueDepth is left out.
JsonParse parseContent(const std::string& text);
// The message for a file whose too-deep values were left out.
std::string prunedMessage();

// Bytes that are not UTF-8 (in strings or keys) are written as U+FFFD; indent < 0 is one line.
std::string writeJson(const nlohmann::json& j, int indent = -1);

}  // namespace engine

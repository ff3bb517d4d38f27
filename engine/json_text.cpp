#include "engine/json_text.h"

namespace engine {

namespace {

using Dom = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

// "line 3, column 7" for the byte offset the parser stopped at.
std::string placeOf(const std::string& text, size_t offset) {
  size_t line = 1, column = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The document builder with a nesting limit and errors kept instead of thrown. The parser calls
// these members on this type, so they stand in for the builder's own.
class CheckedDom : public Dom {
 public:
  CheckedDom(nlohmann::json& root, const std::string& text, int maxDepth)
      : Dom(root, false), text_(text), maxDepth_(maxDepth) {}

  bool start_object(std::size_t n) { return deeper() && Dom::start_object(n); }
  bool end_object() {
    --depth_;
    return Dom::end_object();
  }
  bool start_array(std::size_t n) { return deeper() && Dom::start_array(n); }
  bool end_array() {
    --depth_;
    return Dom::end_array();
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
    std::string what = ex.what();
    const size_t cut = what.find("parse error");
    if (cut != std::string::npos) {
      error = "not valid JSON: " + what.substr(cut);
    } else {
      const size_t bracket = what.find("] ");
      error = "not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)) + " at " +
              placeOf(text_, position);
    }
    return false;
  }

  std::string error;

 private:
  bool deeper() {
    if (++depth_ <= maxDepth_) return true;
    error = "arrays and objects nested more than " + std::to_string(maxDepth_) + " deep";
    return false;
  }

  const std::string& text_;
  int maxDepth_;
  int depth_ = 0;
};

}  // namespace

JsonParse parseJsonText(const std::string& text, int maxDepth) {
  JsonParse out;
  CheckedDom dom(out.value, text, maxDepth);
  try {
    const bool ok = nlohmann::json::sax_parse(text, &dom);
    if (!ok) out.error = dom.error.empty() ? "not valid JSON" : dom.error;
  } catch (const nlohmann::json::exception& e) {
    out.error = std::string("not valid JSON: ") + e.what();
  } catch (const std::bad_alloc&) {
    out.error = "too large to read";
  }
  if (!out.ok()) out.value = nullptr;
  return out;
}

std::string writeJson(const nlohmann::json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine

#include "engine/json_text.h"

#include "engine/quoting.h"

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
// these members on this type, so they stand in for the builder's own. Leaving a value out puts
// null in its place and swallows every event until the value closes.
class CheckedDom : public Dom {
 public:
  CheckedDom(nlohmann::json& root, const std::string& text, int maxDepth, DeepValues deep)
      : Dom(root, false), text_(text), maxDepth_(maxDepth), deep_(deep) {}

  bool null() { return skipping_ > 0 || Dom::null(); }
  bool boolean(bool v) { return skipping_ > 0 || Dom::boolean(v); }
  bool number_integer(nlohmann::json::number_integer_t v) { return skipping_ > 0 || Dom::number_integer(v); }
  bool number_unsigned(nlohmann::json::number_unsigned_t v) { return skipping_ > 0 || Dom::number_unsigned(v); }
  bool number_float(nlohmann::json::number_float_t v, const std::string& s) {
    return skipping_ > 0 || Dom::number_float(v, s);
  }
  bool string(std::string& v) { return skipping_ > 0 || Dom::string(v); }
  bool binary(nlohmann::json::binary_t& v) { return skipping_ > 0 || Dom::binary(v); }
  bool key(std::string& k) { return skipping_ > 0 || Dom::key(k); }

  bool start_object(std::size_t n) { return open() && (skipping_ > 0 || Dom::start_object(n)); }
  bool end_object() { return close() || Dom::end_object(); }
  bool start_array(std::size_t n) { return open() && (skipping_ > 0 || Dom::start_array(n)); }
  bool end_array() { return close() || Dom::end_array(); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
    std::string what = ex.what();
    const size_t cut = what.find("parse error");
    if (cut != std::string::npos) {
      error = "not valid JSON: " + escapeText(what.substr(cut));
    } else {
      const size_t bracket = what.find("] ");
      error = "not valid JSON: " + escapeText(bracket == std::string::npos ? what : what.substr(bracket + 2)) + " at " +
              placeOf(text_, position);
    }
    return false;
  }

  std::string error;
  bool pruned = false;

 private:
  // False stops the parse; true with skipping_ set means the value is being left out.
  bool open() {
    if (skipping_ > 0) {
      ++skipping_;
      return true;
    }
    if (++depth_ <= maxDepth_) return true;
    if (deep_ == DeepValues::Refuse) {
      error = "arrays and objects nested more than " + std::to_string(maxDepth_) + " deep";
      return false;
    }
    --depth_;
    pruned = true;
    skipping_ = 1;
    return Dom::null();
  }
  // True when the closing bracket belongs to a value being left out.
  bool close() {
    if (skipping_ > 0) {
      --skipping_;
      return true;
    }
    --depth_;
    return false;
  }

  const std::string& text_;
  int maxDepth_;
  DeepValues deep_;
  int depth_ = 0;
  int skipping_ = 0;
};

}  // namespace

JsonParse parseJsonText(const std::string& text, int maxDepth, DeepValues deep) {
  JsonParse out;
  CheckedDom dom(out.value, text, maxDepth, deep);
  try {
    const bool ok = nlohmann::json::sax_parse(text, &dom);
    if (!ok) out.error = dom.error.empty() ? "not valid JSON" : dom.error;
  } catch (const nlohmann::json::exception& e) {
    out.error = "not valid JSON: " + escapeText(e.what());
  } catch (const std::bad_alloc&) {
    out.error = "too large to read";
  }
  if (!out.ok()) out.value = nullptr;
  out.pruned = out.ok() && dom.pruned;
  return out;
}

JsonParse parseContent(const std::string& text) { return parseJsonText(text, kMaxValueDepth, DeepValues::LeaveOut); }

std::string prunedMessage() {
  return "values nested deeper than " + std::to_string(kMaxValueDepth) + " levels are left out";
}

std::string writeJson(const nlohmann::json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine

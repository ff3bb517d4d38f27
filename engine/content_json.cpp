#include "engine/content_json.h"

#include "engine/quoting.h"

namespace engine {

ParsedContent parseContent(const std::string& text) {
  ParsedContent out;
  bool pruned = false;
  // Returning false on the start of a too-deep array or object drops it from its parent while
  // the parser goes on; the parser itself keeps its nesting on the heap.
  nlohmann::json::parser_callback_t keepShallow = [&pruned](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= kMaxValueDepth) {
      pruned = true;
      return false;
    }
    return true;
  };
  try {
    out.doc = nlohmann::json::parse(text, keepShallow);
  } catch (const nlohmann::json::exception& e) {
    out.doc = nullptr;
    out.error = escapeText(e.what());
  } catch (const std::exception& e) {
    out.doc = nullptr;
    out.error = escapeText(e.what());
  }
  if (out.ok() && out.doc.is_discarded()) {
    out.doc = nullptr;
    out.error = "it nests deeper than " + std::to_string(kMaxValueDepth) + " levels";
  }
  out.pruned = pruned && out.ok();
  return out;
}

std::string prunedMessage() {
  return "values nested deeper than " + std::to_string(kMaxValueDepth) + " levels are left out";
}

}  // namespace engine

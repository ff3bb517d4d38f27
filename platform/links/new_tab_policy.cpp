/*
 * Judges an address by its text alone and returns the first reason to refuse it.
 */
#include "platform/links/new_tab_policy.h"

#include <cctype>

namespace platform {

std::string newTabRefusal(const std::string& url) {
  const std::string scheme = "https://";
  // Requiring a byte beyond the scheme also keeps the host check below in range.
  if (url.size() <= scheme.size()) return "not an https address";
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return "not an https address";
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return "the address holds spaces or control characters";
  if (url[scheme.size()] == '/') return "the address names no host";
  return {};
}

}  // namespace platform

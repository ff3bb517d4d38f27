/*
 * Keeps settings as tagged text in a StringStorage, with a decoded copy in cache_. The constructor
 * reads the entries under the prefix and decodes them into the cache, reporting those it cannot
 * read. Each setter changes the cache first and then writes the encoded text, so a failed write
 * still leaves the new value in the cache.
 */
#include "platform/store/string_settings_store.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/quoting.h"

namespace platform {

std::string encodeInt(int v) { return "i:" + std::to_string(v); }

std::string encodeFloat(float v) {
  std::ostringstream out;
  // The classic locale keeps the decimal point a point whatever the global locale is; 0.1f becomes
  // f:0.100000001.
  out.imbue(std::locale::classic());
  out << std::setprecision(9) << v;  // 9 digits always read back as the same float
  return "f:" + out.str();
}

std::string encodeString(const std::string& v) { return "s:" + v; }

// Returns an empty string on success, otherwise the reason, with the store left unchanged.
std::string decodeInto(engine::SettingsStore& store, const std::string& key, const std::string& text) {
  if (text.size() < 2 || text[1] != ':') return "not a stored value (expected i:, f: or s: before it)";
  const std::string body = text.substr(2);
  switch (text[0]) {
    case 'i': {
      if (body.empty()) return "an empty whole number";
      char* end = nullptr;
      // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would be
      // mistaken for a new one.
      errno = 0;
      long long v = std::strtoll(body.c_str(), &end, 10);
      // strtoll also takes leading blanks and a plus sign, which encodeInt never writes.
      if (*end != '\0' || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '-'))
        return "not a whole number";
      // For example, 3000000000 fits a long long but not an int, and is refused here.
      if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return "a whole number out of range";
      store.setInt(key, static_cast<int>(v));
      return {};
    }
    case 'f': {
      std::istringstream in(body);
      in.imbue(std::locale::classic());
      double v = 0;
      // Reading must reach the end of the text: 1.5 does, while 1.5x stops at the x and is
      // refused.
      if (body.empty() || !(in >> v) || !in.eof()) return "not a number";
      // Checked while still a double, because narrowing a value beyond the float range is
      // undefined.
      if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return "a number out of range";
      store.setFloat(key, static_cast<float>(v));
      return {};
    }
    case 's':
      store.setString(key, body);
      return {};
    case '?':  // the storage could not read it; the text says why
      return body;
    default:
      return "not a stored value (expected i:, f: or s: before it)";
  }
}

StringSettingsStore::StringSettingsStore(std::shared_ptr<StringStorage> storage, std::string prefix, Reporter reporter)
    : storage_(std::move(storage)), prefix_(std::move(prefix)), reporter_(std::move(reporter)) {
  // Calling an empty std::function throws, so a do-nothing one takes its place before the loop can
  // report.
  if (!reporter_) reporter_ = [](const std::string&) {};
  for (auto& item : storage_->readAll(prefix_)) {
    // With the prefix "game." an entry "game.volume" becomes the key "volume".
    const std::string key = item.first.substr(prefix_.size());
    std::string why = decodeInto(cache_, key, item.second);
    if (!why.empty())
      reporter_("settings: stored " + engine::quoteText(key) + " = " + engine::quoteText(item.second.substr(0, 60)) +
                " is " + why + "; using the default");
  }
}

void StringSettingsStore::setInt(const std::string& key, int v) {
  cache_.setInt(key, v);
  write(key, encodeInt(v));
}

void StringSettingsStore::setFloat(const std::string& key, float v) {
  cache_.setFloat(key, v);
  write(key, encodeFloat(v));
}

void StringSettingsStore::setString(const std::string& key, const std::string& v) {
  cache_.setString(key, v);
  write(key, encodeString(v));
}

void StringSettingsStore::write(const std::string& key, const std::string& text) {
  std::string why = storage_->write(prefix_ + key, text);
  // Only the first failure is reported, though later changes are still passed to the storage.
  if (why.empty() || writeFailureReported_) return;
  writeFailureReported_ = true;
  reporter_("settings: " + engine::quoteText(key) + " cannot be kept (" + why +
            "); changes last only while the page is open");
}

}  // namespace platform

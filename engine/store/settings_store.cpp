/*
 * Keeps typed settings in a sorted in-memory map and exchanges them with JSON. Each value is a
 * variant that remembers its kind, and the getters share one template that gives the default on a
 * mismatch. dump writes the map out; applyJsonToStore goes the other way for any SettingsStore,
 * checking every member in a first pass and writing through the setters in a second.
 */
#include "engine/store/settings_store.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// The shortest decimal that reads back as f, as a double, so dump() shows
// 1.3f as 1.3 rather than 1.2999999523162842. Streams with the classic locale
// keep this independent of the process locale.
double shortestDouble(float f) {
  // Infinities and NaN have no decimal to search for, so they go back as they are.
  if (!std::isfinite(f)) return f;
  for (int digits = 6; digits <= 9; ++digits) {  // 9 digits always round-trip
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(digits) << f;
    std::istringstream in(out.str());
    in.imbue(std::locale::classic());
    double d = 0;
    // The test is made on the float, not the double: 1.3f prints as 1.3 with 6 digits, and the
    // double 1.3 narrows to the same float, so the loop ends there.
    if (in >> d && static_cast<float>(d) == f) return d;
  }
  return f;
}

}  // namespace

template <class T>
T MemoryStore::read(const std::string& key, const T& def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : def;
}

int MemoryStore::getInt(const std::string& key, int def) const { return read(key, def); }
float MemoryStore::getFloat(const std::string& key, float def) const { return read(key, def); }
std::string MemoryStore::getString(const std::string& key, const std::string& def) const { return read(key, def); }

void MemoryStore::setInt(const std::string& key, int v) { values_[key] = v; }
void MemoryStore::setFloat(const std::string& key, float v) { values_[key] = v; }
void MemoryStore::setString(const std::string& key, const std::string& v) { values_[key] = v; }

bool MemoryStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<SettingsStore::Kind> MemoryStore::kindOf(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // The variant's index serves as the Kind's number, 1 being both float and Kind::Float, so
  // reordering one list without the other would report wrong kinds.
  return static_cast<Kind>(it->second.index());
}

nlohmann::json MemoryStore::dump() const {
  // Starting from an explicit object makes an empty store dump as {} rather than null.
  nlohmann::json out = nlohmann::json::object();  // std::map inside: sorted by key
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      out[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // Kept as a double, a whole value such as 2.0f stays a JSON float, so applyJsonToStore
      // restores it as a float and not an int.
      out[key] = shortestDouble(*f);
    } else {
      out[key] = std::get<std::string>(value);
    }
  }
  return out;
}

void applyJsonToStore(SettingsStore& store, const nlohmann::json& obj) {
  if (!obj.is_object()) throw std::invalid_argument("settings JSON must be an object");

  // Check everything first so a bad member leaves the store untouched.
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    const auto bad = [&key](const char* why) { return std::invalid_argument("settings key \"" + key + "\": " + why); };
    // Must come before the is_number_integer test, which is true for unsigned values too:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
        throw bad("integer out of range");
    } else if (value.is_number_integer()) {
      const auto i = value.get<std::int64_t>();
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) throw bad("integer out of range");
    } else if (value.is_number_float()) {
      const double d = value.get<double>();
      // Casting a finite double beyond the float range is undefined.
      if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        throw bad("number out of float range");
    } else if (!value.is_string()) {
      throw bad("value must be an integer, a number or a string");
    }
  }

  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    // Takes signed and unsigned integers alike; the first pass has bounded both, so neither the
    // int64 read nor the cast to int loses anything.
    if (value.is_number_integer()) {
      store.setInt(key, static_cast<int>(value.get<std::int64_t>()));
    } else if (value.is_number_float()) {
      store.setFloat(key, static_cast<float>(value.get<double>()));
    } else {
      store.setString(key, value.get<std::string>());
    }
  }
}

}  // namespace engine

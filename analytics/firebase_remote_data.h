#pragma once
// One remote-configuration entry: its key, which default applies, the defaults, and the event
// raised with the entry once its value was fetched (the fetched JSON in DefaultValue_Json).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/codec.h"

namespace analytics {

struct FirebaseRemoteData;

// An event carrying one entry; listeners are added by code, never loaded from scene data.
struct RemoteEvent {
  std::vector<std::function<void(FirebaseRemoteData&)>> listeners;
  void AddListener(std::function<void(FirebaseRemoteData&)> f) { listeners.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners.clear(); }
  void Invoke(FirebaseRemoteData& data) {
    auto now = listeners;  // a listener may add others; they wait for the next time
    for (auto& f : now) f(data);
  }
};

struct FirebaseRemoteData {
  enum class DataType : std::int32_t { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };

  std::string name;
  DataType type = DataType::NUMBER;
  int DefaultValue_Number = 0;
  std::string DefaultValue_String;
  bool DefaultValue_Boolean = false;
  std::string DefaultValue_Json;
  RemoteEvent onFetched;
};

const char* dataTypeName(FirebaseRemoteData::DataType type);

}  // namespace analytics

namespace engine {
// {"name", "type": "JSON", "DefaultValue_Number", "DefaultValue_String", "DefaultValue_Boolean",
//  "DefaultValue_Json"}; every key optional.
template <>
struct Codec<analytics::FirebaseRemoteData> {
  using Entry = analytics::FirebaseRemoteData;
  static nlohmann::json save(const Entry& e);
  static void load(Entry& e, const nlohmann::json& j, LoadContext& ctx);
  static void copy(Entry& d, const Entry& s, const CloneMap&);
  static Object* target(const Entry&) { return nullptr; }
};
}  // namespace engine

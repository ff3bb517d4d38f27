/*
 * Names the data types of a remote-configuration entry and converts entries to and from JSON. The
 * event's listeners are neither saved nor loaded, and copying an entry drops them, so code has to
 * attach them again.
 */
#include "analytics/firebase_remote_data.h"

namespace analytics {

const char* dataTypeName(FirebaseRemoteData::DataType type) {
  switch (type) {
    case FirebaseRemoteData::DataType::NUMBER:
      return "NUMBER";
    case FirebaseRemoteData::DataType::STRING:
      return "STRING";
    case FirebaseRemoteData::DataType::BOOLEAN:
      return "BOOLEAN";
    case FirebaseRemoteData::DataType::JSON:
      return "JSON";
  }
  return "UNKNOWN";
}

}  // namespace analytics

namespace engine {

using analytics::FirebaseRemoteData;

nlohmann::json Codec<FirebaseRemoteData>::save(const Entry& e) {
  return {{"name", e.name},
          {"type", analytics::dataTypeName(e.type)},
          {"DefaultValue_Number", e.DefaultValue_Number},
          {"DefaultValue_String", e.DefaultValue_String},
          {"DefaultValue_Boolean", e.DefaultValue_Boolean},
          {"DefaultValue_Json", e.DefaultValue_Json}};
}

// Writes only the keys that are present; the others keep what the entry already held. Keys are
// applied one by one, so a throw leaves the earlier ones in place.
void Codec<FirebaseRemoteData>::load(Entry& e, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("a remote entry is an object {\"name\", \"type\", \"DefaultValue_...\"}");
  for (auto& [key, v] : j.items()) {
    if (key == "name") {
      Codec<std::string>::load(e.name, v, ctx);
    } else if (key == "type") {
      bool known = false;
      // The bound is the number of data types and must grow with the enumeration.
      for (int i = 0; i < 4 && !known; ++i) {
        auto t = static_cast<FirebaseRemoteData::DataType>(i);
        // Takes the exact name or its integer: "JSON" and 3 mean the same, while 3.0 is refused.
        if ((v.is_string() && v.get<std::string>() == analytics::dataTypeName(t)) ||
            (v.is_number_integer() && v == i)) {
          e.type = t;
          known = true;
        }
      }
      if (!known) throw FieldError("type: NUMBER, STRING, BOOLEAN or JSON, got " + v.dump());
    } else if (key == "DefaultValue_Number") {
      Codec<int>::load(e.DefaultValue_Number, v, ctx);
    } else if (key == "DefaultValue_String") {
      Codec<std::string>::load(e.DefaultValue_String, v, ctx);
    } else if (key == "DefaultValue_Boolean") {
      Codec<bool>::load(e.DefaultValue_Boolean, v, ctx);
    } else if (key == "DefaultValue_Json") {
      Codec<std::string>::load(e.DefaultValue_Json, v, ctx);
    } else {
      // A misspelt key is reported here instead of quietly leaving a default in force.
      throw FieldError("unknown key \"" + key + "\" in a remote entry");
    }
  }
}

void Codec<FirebaseRemoteData>::copy(Entry& d, const Entry& s, const CloneMap&) {
  d = s;
  // A listener may be tied to the source's owner, so the copy must not raise it.
  d.onFetched.RemoveAllListeners();
}

}  // namespace engine

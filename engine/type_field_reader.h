#pragma once
// A "Type.field" path resolved once for a watcher that reads it every frame: the type and field
// are looked up at the first read that finds them, not parsed and looked up again at each read.
// A read gives what peekFieldPath gives for the same path.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class World;
struct TypeInfo;
struct FieldInfo;

class TypeFieldReader {
 public:
  TypeFieldReader(std::string typeName, std::string fieldName);
  // The field on the first component of the type (an active one before an inactive one); null
  // when the loaded scenes hold none, or the type or field is unknown.
  nlohmann::json read(World& world);

 private:
  const TypeInfo* type_ = nullptr;
  const FieldInfo* field_ = nullptr;
  std::string typeName_;
  std::string fieldName_;  // looked up again on a component whose own table is a derived type's
};

}  // namespace engine

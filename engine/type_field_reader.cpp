/*
 * Reads one named field from a live component, keeping the type and field lookup but finding the
 * component afresh each time.
 */
#include "engine/type_field_reader.h"

#include "engine/engine.h"

namespace engine {

TypeFieldReader::TypeFieldReader(std::string typeName, std::string fieldName)
    : typeName_(std::move(typeName)), fieldName_(std::move(fieldName)) {}

nlohmann::json TypeFieldReader::read(World& world) {
  // A failed lookup leaves field_ null, so the next read tries again.
  if (!field_) {
    type_ = world.types().find(typeName_);
    field_ = type_ ? type_->field(fieldName_) : nullptr;
    if (!field_) return nullptr;
  }
  // An active one first, as a path read does.
  Component* c = world.findObjectOfType(*type_, false);
  if (!c) c = world.findObjectOfType(*type_, true);
  if (!c) return nullptr;
  const FieldInfo* f = &c->typeInfo() == type_ ? field_ : c->typeInfo().field(fieldName_);
  return f ? f->get(*c) : nullptr;
}

}  // namespace engine

#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Persistent key-value settings of the game. Every key holds exactly one kind
// of value; reading it as another kind yields the caller's default.
class SettingsStore {
 public:
  enum class Kind { Int, Float, String };

  virtual ~SettingsStore() = default;

  // Missing key, or key stored with another kind -> def.
  virtual int getInt(const std::string& key, int def = 0) const = 0;
  virtual float getFloat(const std::string& key, float def = 0.f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;

  // Overwrites whatever kind the key held before.
  virtual void setInt(const std::string& key, int v) = 0;
  virtual void setFloat(const std::string& key, float v) = 0;
  virtual void setString(const std::string& key, const std::string& v) = 0;

  virtual bool hasKey(const std::string& key) const = 0;

  // Forces a full, durable sync.
  virtual void save() = 0;

  // Every key, sorted: ints as JSON integers, floats as JSON floats (shortest
  // decimal that reads back as the same float), strings as strings.
  virtual nlohmann::json dump() const = 0;
};

// Volatile store; also the read cache of persistent backends.
class MemoryStore : public SettingsStore {
 public:
  int getInt(const std::string& key, int def = 0) const override;
  float getFloat(const std::string& key, float def = 0.f) const override;
  std::string getString(const std::string& key, const std::string& def = "") const override;
  void setInt(const std::string& key, int v) override;
  void setFloat(const std::string& key, float v) override;
  void setString(const std::string& key, const std::string& v) override;
  bool hasKey(const std::string& key) const override;
  void save() override {}
  nlohmann::json dump() const override;

  // Kind stored under key, if any.
  std::optional<Kind> kindOf(const std::string& key) const;

 private:
  // Alternative order matches Kind.
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T read(const std::string& key, const T& def) const;

  std::map<std::string, Value> values_;
};

// Writes every member of a JSON object: integer -> setInt, other number ->
// setFloat (so `1.0` in JSON text forces a float), string -> setString.
// Throws std::invalid_argument naming the key for anything else (or for a
// number out of range); nothing is written then.
void applyJsonToStore(SettingsStore& store, const nlohmann::json& obj);

}  // namespace engine

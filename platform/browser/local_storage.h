#pragma once
// The browser's localStorage as a StringStorage. Each write is kept by the browser before the
// call returns; a browser that refuses (storage full, private mode, storage switched off) says
// so through write()'s result.
#include "platform/store/string_storage.h"

namespace platform {

class LocalStorage : public StringStorage {
 public:
  std::map<std::string, std::string> readAll(const std::string& prefix) const override;
  std::string write(const std::string& key, const std::string& text) override;
};

}  // namespace platform

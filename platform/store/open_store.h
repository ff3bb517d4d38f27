#pragma once
// The player's settings store of this build: a SQLite file at `where` on the desktop, the
// browser's localStorage under the key prefix `where` in the web build. Problems go to report;
// the store never throws.
#include <functional>
#include <memory>
#include <string>

#include "engine/store/settings_store.h"

namespace platform {

std::shared_ptr<engine::SettingsStore> openSettingsStore(const std::string& where,
                                                         std::function<void(const std::string&)> report);

}  // namespace platform

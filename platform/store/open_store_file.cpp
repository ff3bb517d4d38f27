/*
 * Builds the desktop settings store as a SqliteStore on the file `where`, handing over the
 * reporter.
 */
#include "platform/store/open_store.h"
#include "platform/store/sqlite_store.h"

namespace platform {

std::shared_ptr<engine::SettingsStore> openSettingsStore(const std::string& where,
                                                         std::function<void(const std::string&)> report) {
  return std::make_shared<SqliteStore>(where, std::move(report));
}

}  // namespace platform

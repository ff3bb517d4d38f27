/*
 * Builds the web build's settings store by putting a StringSettingsStore over a new LocalStorage
 * and handing it `where` and the reporter.
 */
#include "platform/browser/local_storage.h"
#include "platform/store/open_store.h"
#include "platform/store/string_settings_store.h"

namespace platform {

std::shared_ptr<engine::SettingsStore> openSettingsStore(const std::string& where,
                                                         std::function<void(const std::string&)> report) {
  return std::make_shared<StringSettingsStore>(std::make_shared<LocalStorage>(), where, std::move(report));
}

}  // namespace platform

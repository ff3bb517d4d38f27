#pragma once
// Which addresses the browser build opens in a new tab: https ones only, so a stored or remote
// link cannot run script (javascript:), read local data (data:, file:) or go out unencrypted.
#include <string>

namespace platform {

// Empty when the address may be opened, else why it is refused.
std::string newTabRefusal(const std::string& url);

}  // namespace platform

#pragma once
// Opens https addresses in a new browser tab; refuses any other with one line to report.
#include <functional>
#include <string>

#include "engine/device.h"

namespace platform {

class NewTabOpener : public engine::UrlOpener {
 public:
  explicit NewTabOpener(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
  void openUrl(const std::string& url) override;

 private:
  std::function<void(const std::string&)> report_;
};

}  // namespace platform

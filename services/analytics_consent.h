#pragma once
// The analytics service's consent settings as the stand-in keeps them: the last map it was
// given, in order, and how many times one was given.
#include <string>
#include <utility>
#include <vector>

namespace services {

struct AnalyticsConsent {
  std::vector<std::pair<std::string, std::string>> consent;  // type -> status
  int grants = 0;

  // The four types, all granted, in the order the game passes them.
  void grantAll() {
    consent = {{"AdUserData", "Granted"},
               {"AnalyticsStorage", "Granted"},
               {"AdPersonalization", "Granted"},
               {"AdStorage", "Granted"}};
    ++grants;
  }
};

}  // namespace services

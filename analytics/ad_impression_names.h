#pragma once
// The name each ad kind is reported under when it is about to show or has loaded; null for the
// kinds that report nothing.
#include "services/ad_requests.h"

namespace analytics {

const char* adImpressionName(services::AdType type);
const char* adImpressionName(services::BannerAdTypes type);

}  // namespace analytics

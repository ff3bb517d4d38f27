#pragma once
// A delivered local notification as the phone would show it: a card across the top of the
// screen with the title and the text, above every panel, gone after a few seconds or when tapped.
#include <string>

namespace engine {
class World;
}

namespace services {

inline constexpr const char* kNotificationBannerName = "NotificationBanner";

void showNotificationBanner(engine::World& world, const std::string& title, const std::string& text, double seconds);
bool notificationBannerShowing(engine::World& world);

}  // namespace services

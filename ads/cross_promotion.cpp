/*
 * Keeps the rotation's position in the persistent store: start reads it, writes back the position
 * for the next start, then copies the chosen entry's clip, link and name into place.
 * OnClickCrossPromotion works from those copies, so start has to run first for a tap to match the
 * clip.
 */
#include "ads/cross_promotion.h"

#include "game/keys/persistent_keys.h"
#include "game/manager/game_manager.h"

namespace ads {

namespace {

std::string entryOf(const std::vector<std::string>& list, size_t i) {
  return i < list.size() ? list[i] : std::string();
}

// Only secure web pages: a stored or edited link must not run script or read local files.
bool secureAddress(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace

void CrossPromotionVideoController::start() {
  namespace k = game::keys;
  auto& store = world().store();
  const int current = k::read(store, k::CurrenVideo);
  // A stored 0 shows entry 0 and stores 1; 1 shows entry 1 and stores 2; 2 or a stray value such
  // as 7 shows entry 2 and stores 0, which brings the rotation back into range.
  size_t entry = current == 0 ? 0 : current == 1 ? 1 : 2;
  k::write(store, k::CurrenVideo, entry == 2 ? 0 : static_cast<int>(entry) + 1);
  if (player) {
    player->clip = entryOf(videos, entry);
    player->Play();
  }
  CurrentGameLink = entryOf(gameLinks, entry);
  CurrenGameName = entryOf(gameNames, entry);
}

void CrossPromotionVideoController::OnClickCrossPromotion() {
  if (secureAddress(CurrentGameLink))
    world().urlOpener().openUrl(CurrentGameLink);
  else
    world().log().warning("Cross-promotion link refused (https addresses only): \"" + CurrentGameLink + "\"");
  // The click is reported even when the link was refused.
  game::GameManager::FireBaseEvents(world(), "CrossPromotion_Click_" + CurrenGameName);
}

void CrossPromotionVideoController::reflect(engine::TypeBuilder<CrossPromotionVideoController>& b) {
  using C = CrossPromotionVideoController;
  b.field("player", &C::player)
      .field("videos", &C::videos)
      .field("gameNames", &C::gameNames)
      .field("gameLinks", &C::gameLinks)
      .field("CurrentGameLink", &C::CurrentGameLink)
      .field("CurrenGameName", &C::CurrenGameName)
      .op("OnClickCrossPromotion", &C::OnClickCrossPromotion);
}

}  // namespace ads

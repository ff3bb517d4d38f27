/*
 * Writes the launch values into statics of the player, track, ads and economy code one by one and
 * leaves the purchase and app-open ones to a helper. Nothing collects such statics by itself: a
 * new one that outlives a scene load needs a line here or in that helper.
 */
#include "app/boot/launch_state.h"

#include "cameras/camera_follow.h"
#include "cameras/camera_follow_forward.h"
#include "economy/reward/horizontal_spiner.h"
#include "economy/spin/spin_prize.h"
#include "game/level/level_manager.h"
#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/number_value.h"
#include "player/object_mover.h"
#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/ads_ids.h"
#include "ads/audio_mob_manager.h"
#include "app/boot/app_open_launch_state.h"
#include "analytics/pelmo_analysis_manager.h"
#include "track/greater_number_finish.h"
#include "track/ground_check.h"
#include "track/trigger_controller.h"

namespace boot {

void resetLaunchState() {
  player::ObjectMover::HorizontalInput = 0;
  track::GroundCheck::isGrounded = false;
  ads::AdController::clearEvents();
  ads::AdsIds::reset();
  ads::AudioMobManager::IsAudioAdActive = false;
  economy::SpinPrize::Is_Claim = false;
  boot::resetAppOpenAndPurchaseState();
}

}  // namespace boot

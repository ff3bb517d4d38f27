/*
 * Gathers the coins, the two upgrade prices and the video state once per physics step, puts them
 * through a pure rule and writes the answer to the button. If the ad service, the button or a
 * needed price source is absent, the step ends early and the button keeps its state.
 */
#include "economy/popups/check_is_rewarded_avaliable.h"

#include "engine/ui/button.h"
#include "game/keys/persistent_keys.h"
#include "player/number.h"
#include "services/ad_requests.h"

namespace economy {

bool buttonUsable(const ButtonGuardInput& in, bool current) {
  bool usable = current;
  // The rules run in order and a later one overwrites an earlier one, so Other wins over IsCash,
  // and IsCash over IsIncome. With 101 coins against a price of 100 no video is needed.
  if (in.IsIncome) usable = in.cash > in.incomePrice || in.videoReady;
  if (in.IsCash) usable = in.cash > in.numberPrice || in.videoReady;
  if (in.Other) usable = in.videoReady;
  return usable;
}

void CheckIsRewardedAvaliable::fixedUpdate() {
  services::AdRequests* ads = services::adRequests(world());
  if (!ads) return;
  auto* button = gameObject().getComponent<engine::Button>();
  if (!button) return;
  auto* number = player::Number::Instance(world()).get();
  if ((IsIncome || IsCash) && !number) return;  // the prices live on the player's number
  const ButtonGuardInput in{IsIncome,
                            IsCash,
                            Other,
                            game::keys::read(world().store(), game::keys::TotalCash),
                            number ? number->IncreaseIncome : 0,
                            number ? number->IncreaseNumPrice : 0,
                            ads->IsRewardedAdAvailable()};
  button->interactable = buttonUsable(in, button->interactable);
}

void CheckIsRewardedAvaliable::reflect(engine::TypeBuilder<CheckIsRewardedAvaliable>& b) {
  b.field("IsIncome", &CheckIsRewardedAvaliable::IsIncome)
      .field("IsCash", &CheckIsRewardedAvaliable::IsCash)
      .field("Other", &CheckIsRewardedAvaliable::Other);
}

}  // namespace economy

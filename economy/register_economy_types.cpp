/*
 * Adds the component types of coins, reward screens, pop-ups and skins to the registry passed in.
 * The registry is the only thing touched, and each type is named explicitly, so a new component
 * needs both its include and its own line here.
 */
#include "economy/register_economy_types.h"

#include "economy/coins/coin_manager.h"
#include "economy/coins/coin_reward.h"
#include "economy/coins/coin_split_animation.h"
#include "economy/popups/check_is_rewarded_avaliable.h"
#include "economy/popups/pop_up_pannels.h"
#include "economy/popups/revive_pannel_control.h"
#include "economy/reward/complete_pannel_reward.h"
#include "economy/reward/dial_pointer.h"
#include "economy/reward/horizontal_spiner.h"
#include "economy/reward/reward_screen_choice.h"
#include "economy/reward/slider_handle.h"
#include "economy/skins/new_skin_filler.h"
#include "economy/skins/skin_selecter.h"
#include "economy/spin/spin_prize.h"
#include "engine/type_registry.h"
#include "player/non_player_mesh_change.h"

namespace economy {

void registerEconomyTypes(engine::TypeRegistry& types) {
  types.add<CoinManager>();
  types.add<CoinSplitAnimation>();
  types.add<coinReward>();
  types.add<CompletePannelReward>();
  // Declared in the same header as CompletePannelReward, hence no include of its own.
  types.add<RewardMultiplier>();
  types.add<horizontalSpiner>();
  types.add<DialPointer>();
  types.add<RewardScreenChoice>();
  types.add<SliderHandle>();
  types.add<SpinPrize>();
  types.add<PopUpPannels>();
  types.add<RevivePannelControl>();
  types.add<CheckIsRewardedAvaliable>();
  types.add<SkinSelecter>();
  types.add<NewSkinFiller>();
  // Comes from the player namespace but is registered here with the skin types.
  types.add<player::NonPlayerMeshChange>();
}

}  // namespace economy

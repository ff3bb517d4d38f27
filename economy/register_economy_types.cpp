#include "economy/register_economy_types.h"

#include "economy/popups/check_is_rewarded_avaliable.h"
#include "economy/popups/pop_up_pannels.h"
#include "economy/popups/revive_pannel_control.h"
#include "economy/skins/new_skin_filler.h"
#include "economy/skins/non_player_mesh_change.h"
#include "economy/skins/skin_selecter.h"
#include "engine/type_registry.h"

namespace economy {

void registerEconomyTypes(engine::TypeRegistry& types) {
  types.add<PopUpPannels>();
  types.add<RevivePannelControl>();
  types.add<CheckIsRewardedAvaliable>();
  types.add<SkinSelecter>();
  types.add<NewSkinFiller>();
  types.add<NonPlayerMeshChange>();
}

}  // namespace economy

#pragma once
// The cross-promotion spot: each start shows the next of three promoted entries (a clip on the
// video player and a link); a tap opens the entry's link and reports the click.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/video_player.h"

namespace ads {

class CrossPromotionVideoController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CrossPromotionVideoController";

  engine::Ref<services::VideoPlayer> player;
  std::vector<std::string> videos{"ClashTracks", "HoleTracks", "NumeralStyles"};
  // The entries, in the order of videos: a CamelCase title key and the page it links to.
  std::vector<std::string> gameNames{"ClashTracks", "HoleTracks", "NumeralStyles"};
  std::vector<std::string> gameLinks{"https://numberrun.example/clash", "https://numberrun.example/holes",
                                     "https://numberrun.example/numerals"};
  std::string CurrentGameLink;
  std::string CurrenGameName;

  void start() override;
  void OnClickCrossPromotion();

  static void reflect(engine::TypeBuilder<CrossPromotionVideoController>& b);
};

}  // namespace ads

#pragma once
// A number shown on the track (a loose number, a finish block, a multiplier, a stair step, a
// crowd's head count): the Text beside it is written in the stored numeral style, whatever code
// or data wrote its text, and switches when the player picks another style. Put it after every
// component of its object that writes the text, so it sees their text of the same frame.
#include <string>

#include "engine/engine.h"
#include "player/numeral_style.h"

namespace player {

class NumeralLabel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NumeralLabel";

  void start() override;
  // After the frame's writers: a text changed since it was last restyled is restyled again.
  void lateUpdate() override;
  // The stored style again (the player changed it).
  void ChangeModernNum();

  static void reflect(engine::TypeBuilder<NumeralLabel>& b);

 private:
  void restyle();

  NumeralStyle style_ = NumeralStyle::Modern;
  std::string written_;  // the text as last restyled
};

}  // namespace player

/*
 * Shows which numeral style is chosen and applies a new choice. At start the highlight is read
 * back from the settings store; a tap then moves the highlight, sends an event, writes the style
 * and hands the index to the Number instance. The Codec functions at the end save, load and clone
 * one entry of the card list.
 */
#include "player/numeral_selecter.h"

#include "game/manager/game_manager.h"
#include "player/number.h"
#include "player/numeral_style.h"
#include "player/trigger_controller.h"

namespace player {

void ModernNumberSelecter::start() { mark(static_cast<int>(storedNumeralStyle(world().store()))); }

// Switches every entry on or off in one pass, so the previous choice is cleared by the same call.
// An index outside the list, such as -1, leaves all entries off.
void ModernNumberSelecter::mark(int index) {
  for (size_t i = 0; i < modernNumberData.size(); ++i) {
    const bool on = static_cast<int>(i) == index;
    if (modernNumberData[i].CardImage) modernNumberData[i].CardImage->setActive(on);
    if (modernNumberData[i].SelectButtonTick) modernNumberData[i].SelectButtonTick->setActive(on);
  }
}

// The index is both a list position and a style number: 1 lights the second entry and stores
// Arabic.
void ModernNumberSelecter::OnClickSelectNumBtns(int index) {
  mark(index);
  const NumeralStyle style = numeralStyleOf(index);
  const char* event = style == NumeralStyle::Modern  ? "Onclick_ModernNum_Btn_Select"
                      : style == NumeralStyle::Hindi ? "Onclick_HindiNum_Btn_Select"
                                                     : "Onclick_ArabicNum_Btn_Select";
  game::GameManager::FireBaseEvents(world(), event);
  // Stored before the Number is told, so anything that reads the store from there on finds the new
  // style.
  writeNumeralStyle(world().store(), style);
  if (Number* number = Number::Instance(world()).get()) number->ChangeModernNumber(index);
  if (track::TriggerController* rules = track::TriggerController::Instance(world()).get())
    rules->playOneShot(rules->NumAddsound);
}

void ModernNumberSelecter::reflect(engine::TypeBuilder<ModernNumberSelecter>& b) {
  b.field("modernNumberData", &ModernNumberSelecter::modernNumberData)
      .op("OnClickSelectNumBtns", &ModernNumberSelecter::OnClickSelectNumBtns);
}

}  // namespace player

namespace engine {

using Entry = player::ModernNumberSelecter::ModernNumberData;

nlohmann::json Codec<Entry>::save(const Entry& e) {
  return {{"CardImage", Codec<Ref<GameObject>>::save(e.CardImage)},
          {"SelectButtonTick", Codec<Ref<GameObject>>::save(e.SelectButtonTick)}};
}

// A key that is left out keeps the reference the entry already had; an unknown key is an error, so
// a misspelt name cannot pass unnoticed.
void Codec<Entry>::load(Entry& e, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object())
    throw FieldError("expected a style entry as {\"CardImage\", \"SelectButtonTick\"}, got " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "CardImage")
      Codec<Ref<GameObject>>::load(e.CardImage, it.value(), ctx);
    else if (it.key() == "SelectButtonTick")
      Codec<Ref<GameObject>>::load(e.SelectButtonTick, it.value(), ctx);
    else
      throw FieldError("unknown key \"" + it.key() + "\" in a style entry");
  }
}

void Codec<Entry>::copy(Entry& d, const Entry& s, const CloneMap& m) {
  Codec<Ref<GameObject>>::copy(d.CardImage, s.CardImage, m);
  Codec<Ref<GameObject>>::copy(d.SelectButtonTick, s.SelectButtonTick, m);
}

}  // namespace engine

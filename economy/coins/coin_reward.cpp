#include "economy/coins/coin_reward.h"

#include "engine/saturating_int.h"
#include "engine/store/settings_store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/keys/persistent_keys.h"

namespace economy {

using engine::Ease;

void coinReward::CountCoins() {
  engine::GameObject& pile = pileOfCoins.deref();
  pile.setActive(true);
  auto& tw = world().tweens();
  engine::Transform* badge = nullptr;
  if (counter && counter->transform().parent() && counter->transform().parent()->childCount() > 0)
    badge = counter->transform().parent()->child(0);
  float delay = 0;
  for (engine::Transform* coin : pile.transform().children()) {
    tw.scale(*coin, 1.f, 0.3f).setDelay(delay).setEase(Ease::OutBack);
    if (auto* rect = coin->gameObject().getComponent<engine::RectTransform>())
      tw.anchorPos(*rect, counterPosition, 0.8f).setDelay(delay + 0.5f).setEase(Ease::InBack);
    tw.rotate(*coin, {0, 0, 0}, 0.5f).setDelay(delay + 0.5f).setEase(Ease::Flash);
    tw.scale(*coin, 0.f, 0.3f).setDelay(delay + 1.5f).setEase(Ease::OutBack);
    // One pulse per coin, all on the same beat so they overlap into one. Each starts from the
    // badge's resting scale, not from what the pulse before it has already written, so the
    // badge ends where it began.
    if (badge) {
      const engine::Vec3 rest = badge->localScale;
      tw.to<engine::Vec3>([rest] { return rest; }, [badge](engine::Vec3 v) { badge->localScale = v; },
                          {1.1f, 1.1f, 1.1f}, 0.1f, *badge)
          .setDelay(1.2f)
          .setLoops(10, engine::LoopType::Yoyo)
          .setEase(Ease::InOutSine);
    }
    delay += 0.1f;
  }
  showCoins();
  count_ = Count::Waiting;
  startRoutine(CountDollars());
}

// The counter is read as the player's coins, so it shows the balance as every other coin text
// does; the pile's own running total is kept, not shown.
void coinReward::showCoins() {
  if (counter) counter->setText(std::to_string(game::keys::read(world().store(), game::keys::TotalCash)));
}

engine::Routine coinReward::CountDollars() {
  co_await engine::waitRealtime(0.5);
  count();
}

void coinReward::onDisable() {
  if (count_ == Count::Waiting) count();
}

void coinReward::count() {
  if (count_ == Count::Done) return;
  count_ = Count::Done;
  namespace k = game::keys;
  auto& store = world().store();
  int total = engine::saturatingAdd(engine::saturatingAdd(k::read(store, k::CountDollar), k::read(store, k::BPrize)),
                                    kAmountPerPlay);
  k::write(store, k::CountDollar, total);
  showCoins();
  k::write(store, k::BPrize, 0);
}

void coinReward::reflect(engine::TypeBuilder<coinReward>& b) {
  b.field("pileOfCoins", &coinReward::pileOfCoins)
      .field("counter", &coinReward::counter)
      .field("counterPosition", &coinReward::counterPosition);
}

}  // namespace economy

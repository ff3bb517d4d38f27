/*
 * Keeps a stream of coins in flight with one routine that spaces the launches and a further
 * routine for each coin. SpawnCoins starts MoveCoin without waiting for it, so flights overlap,
 * and each MoveCoin destroys its own coin at the end.
 */
#include "economy/coins/coin_manager.h"

#include <algorithm>

namespace economy {

void CoinManager::PlayAnim() { startRoutine(SpawnCoins()); }

engine::Routine CoinManager::SpawnCoins() {
  for (int i = 0; i < numberOfCoins; ++i) {
    engine::GameObject& templ = coinPrefab.deref();
    engine::Transform* parent = templ.transform().parent();
    engine::GameObject* coin = world().instantiate(templ, parent);  // the last child: drawn on top
    // The copy is placed before it is switched on, so an inactive template does not flash up at
    // its own position.
    coin->transform().setPosition(StartPos.deref().transform().position());
    coin->setActive(true);
    // The target is read now: a coin keeps the spot it was sent to even if the counter moves.
    startRoutine(MoveCoin(engine::Ref<engine::GameObject>(coin), targetPosition.deref().transform().position()));
    // With 10 coins and 1 s, a coin leaves every 0.1 s. A count of zero never reaches this
    // division.
    co_await engine::wait(animationDuration / static_cast<float>(numberOfCoins));
  }
}

engine::Routine CoinManager::MoveCoin(engine::Ref<engine::GameObject> coin, engine::Vec3 target) {
  if (!coin) co_return;
  const engine::Vec3 start = coin->transform().position();
  float elapsed = 0;
  while (elapsed < animationDuration) {
    // The coin may have been destroyed while the routine waited for the next frame.
    if (!coin) co_return;
    float t = std::clamp(elapsed / animationDuration, 0.f, 1.f);
    // Measured from the fixed start, not the current place, so uneven frames do not bend or
    // stretch the path.
    coin->transform().setPosition(start + (target - start) * t);
    co_await engine::nextFrame();
    elapsed += static_cast<float>(world().time().deltaTime);
  }
  if (!coin) co_return;
  // The loop stops without drawing t = 1. A duration of zero skips it altogether and the coin ends
  // here at once.
  coin->transform().setPosition(target);
  world().destroy(coin.get());
}

void CoinManager::reflect(engine::TypeBuilder<CoinManager>& b) {
  b.field("coinPrefab", &CoinManager::coinPrefab)
      .field("StartPos", &CoinManager::StartPos)
      .field("targetPosition", &CoinManager::targetPosition)
      .field("numberOfCoins", &CoinManager::numberOfCoins)
      .field("animationDuration", &CoinManager::animationDuration)
      .op("PlayAnim", &CoinManager::PlayAnim);
}

}  // namespace economy

// The ad controller's event lists: subscriptions from several threads at once are all kept, and
// a removal takes out exactly its own entry.
#include "ads/ad_event_list.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(AdEventList, ConcurrentAddsAreAllKept) {
  ads::AdEventList<> list;
  int calls = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&list, &calls] {
      // The threads only add. The callbacks, and with them the plain int they raise, run in
      // raise() after the joins, so the counter needs no lock.
      for (int i = 0; i < 200; ++i) list.add([&calls] { ++calls; });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(list.size(), 800u);
  list.raise();
  EXPECT_EQ(calls, 800);
}

TEST(AdEventList, ConcurrentRemovesTakeOnlyTheirOwn) {
  ads::AdEventList<bool> list;
  std::vector<int> ids;
  for (int i = 0; i < 400; ++i) ids.push_back(list.add([](bool) {}));
  int kept = 0;
  // This id is not handed to the threads, so it is the one entry that must outlive their removals.
  const int keptId = list.add([&kept](bool on) { kept += on ? 1 : 0; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&list, &ids, t] {
      // Thread t takes the ids at t, t + 4, t + 8 and so on, so the four split all 400 without
      // overlap.
      for (size_t i = static_cast<size_t>(t); i < ids.size(); i += 4) list.remove(ids[i]);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(list.size(), 1u);
  list.raise(true);
  EXPECT_EQ(kept, 1);
  list.remove(keptId);
  list.remove(keptId);  // a second removal finds nothing
  EXPECT_EQ(list.size(), 0u);
}

TEST(AdEventList, ACallbackMayChangeTheListWhileItIsRaised) {
  ads::AdEventList<> list;
  int later = 0;
  int self = 0;
  // Captured by reference, because the id is known only once add() has returned.
  self = list.add([&] {
    list.remove(self);
    list.add([&later] { ++later; });
  });
  list.raise();
  EXPECT_EQ(later, 0) << "the raise ran the version it started with";
  list.raise();
  EXPECT_EQ(later, 1);
}

}  // namespace

#pragma once
// A level index that headless runs play instead of the stored "CurrentLevel"; carried by the
// world so nothing is written to the settings store.
namespace game {

struct LevelOverride {
  int index = 0;
};

}  // namespace game

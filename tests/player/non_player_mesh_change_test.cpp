// A digit on a track object follows the player's numeral style: it joins the level's list once
// per enabling and takes its digit's mesh from the style's set.
#include "player/non_player_mesh_change.h"

#include <gtest/gtest.h>

#include "engine/mesh/mesh_filter.h"
#include "game/level/level_manager.h"
#include "player/number.h"
#include "tests/support/game_fixture.h"

namespace {

struct TrackDigit : test::GameFixture {
  player::NonPlayerMeshChange* digit = nullptr;
  engine::MeshFilter* filter = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    // The level is loaded first, so that its manager and the player's number are there when the
    // new component is enabled and joins the list.
    loadGameplay();
    engine::GameObject* go = world->createObject("TrackDigit");
    filter = go->addComponent<engine::MeshFilter>();
    digit = go->addComponent<player::NonPlayerMeshChange>();
  }
  // Counts the entries that point to this digit instead of taking the list's size, so entries of
  // other objects do not disturb the result.
  size_t listed() {
    size_t n = 0;
    for (auto& r : game::LevelManager::Instance(*world)->AllNOnPlayerMesh) n += r.get() == &digit->gameObject();
    return n;
  }
};

TEST_F(TrackDigit, JoinsTheLevelListAtEachEnabling) {
  EXPECT_EQ(listed(), 1u);
  digit->gameObject().setActive(false);
  digit->gameObject().setActive(true);
  // Disabling removes nothing and duplicates are not filtered: one entry from creation and one
  // from the second enabling make 2.
  EXPECT_EQ(listed(), 2u);
}

TEST_F(TrackDigit, TakesItsDigitFromEachStyle) {
  digit->DigitId = 7;
  auto& number = *player::Number::Instance(*world);
  digit->ChangeMeshArabic();
  EXPECT_EQ(filter->mesh, number.ArabicNumber[7].mesh);
  digit->ChangeMeshHindi();
  EXPECT_EQ(filter->mesh, number.HindiNumber[7].mesh);
  digit->ChangeMeshEnglish();
  EXPECT_EQ(filter->mesh, number.OrignalMesh[7].mesh);
  // The bounds have to change along with the mesh, or the filter would go on giving the previous
  // figure's size.
  EXPECT_EQ(filter->localBounds.size, number.OrignalMesh[7].localBounds.size);
}

TEST_F(TrackDigit, ADigitOutsideTheSetIsReportedAndKeepsItsMesh) {
  digit->DigitId = 12;
  // A known mesh name set beforehand shows that the refused change left the filter alone.
  filter->mesh = "box";
  digit->ChangeMeshArabic();
  EXPECT_EQ(filter->mesh, "box");
  EXPECT_TRUE(logged("NonPlayerMeshChange: TrackDigit shows digit 12, which the numeral style does not have"));
}

}  // namespace

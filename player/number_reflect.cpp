// The fields and operations of Number as scene data, buttons and delayed calls name them.
#include "engine/physics/collider.h"
#include "player/number.h"

namespace engine {

// Writes the object form, even for a set that was loaded from a bare array.
nlohmann::json Codec<player::Data>::save(const player::Data& d) {
  return {{"AllDigits", Codec<std::vector<Ref<GameObject>>>::save(d.AllDigits)}};
}

// Takes two forms: a bare array of paths, or an object whose single allowed key is AllDigits.
// Other JSON, such as a number or a string, throws a FieldError that quotes the value. The
// position in the array is the digit, so the path for 0 comes first.
void Codec<player::Data>::load(player::Data& d, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_array()) {
    Codec<std::vector<Ref<GameObject>>>::load(d.AllDigits, j, ctx);
    return;
  }
  if (!j.is_object()) throw FieldError("expected a digit set as {\"AllDigits\": [paths]}, got " + j.dump());
  // An unknown key throws instead of being skipped, so a misspelling shows up at load:
  // {"AllDigit": [...]} fails with unknown part "AllDigit" of a digit set. An empty object passes
  // and leaves AllDigits as it was.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "AllDigits")
      Codec<std::vector<Ref<GameObject>>>::load(d.AllDigits, it.value(), ctx);
    else
      throw FieldError("unknown part \"" + it.key() + "\" of a digit set");
  }
}

// The references are all a digit set holds, so the copy is left to their codec, which also
// receives the clone map.
void Codec<player::Data>::copy(player::Data& d, const player::Data& s, const CloneMap& m) {
  Codec<std::vector<Ref<GameObject>>>::copy(d.AllDigits, s.AllDigits, m);
}

}  // namespace engine

namespace player {

// The strings are the names that the outside uses, so a member can be renamed in C++ but its
// string has to stay as long as data or a call refers to it. This covers odd spellings such as
// IncreseNumberPriceText and SpwaningList. The delayed calls invoke("SetMeshes") and
// invoke("ReloadScene") also go by these strings, and the compiler does not check them.
void Number::reflect(engine::TypeBuilder<Number>& b) {
  // Working state is registered beside the settings: digits, SpwaningList, beforeupdatecash and
  // totalcollectedcash are overwritten as the game runs. Figures listed in SpwaningList by scene
  // data would be destroyed by the first AddNum, which clears the row before it builds a new one.
  // NumbersList goes through the Data codec above. The private helpers and the static gapFor and
  // payout have no entry here, so they can't be reached by name.
  b.field("number", &Number::number)
      .field("digits", &Number::digits)
      .field("NumbersList", &Number::NumbersList)
      .field("AllNumber", &Number::AllNumber)
      .field("DestroyMat", &Number::DestroyMat)
      .field("IncreaseNumPrice", &Number::IncreaseNumPrice)
      .field("IncreseNumberPriceText", &Number::IncreseNumberPriceText)
      .field("NumbersParent", &Number::NumbersParent)
      .field("AllNumberCollider", &Number::AllNumberCollider)
      .field("IncreaseIncome", &Number::IncreaseIncome)
      .field("IncreseIncomePriceText", &Number::IncreseIncomePriceText)
      .field("LeftColliderRay", &Number::LeftColliderRay)
      .field("RightColliderRay", &Number::RightColliderRay)
      .field("OrignalMesh", &Number::OrignalMesh)
      .field("FlagMesh", &Number::FlagMesh)
      .field("RainbowMesh", &Number::RainbowMesh)
      .field("GreenMesh", &Number::GreenMesh)
      .field("BlueMesh", &Number::BlueMesh)
      .field("WaterMelon", &Number::WaterMelon)
      .field("YellowMesh", &Number::YellowMesh)
      .field("PurpleMesh", &Number::PurpleMesh)
      .field("GreenHeartSkinMesh", &Number::GreenHeartSkinMesh)
      .field("ArabicNumber", &Number::ArabicNumber)
      .field("HindiNumber", &Number::HindiNumber)
      .field("OrignalMaterial", &Number::OrignalMaterial)
      .field("FlagMaterial", &Number::FlagMaterial)
      .field("RainbowMaterial", &Number::RainbowMaterial)
      .field("GreenMaterial", &Number::GreenMaterial)
      .field("BlueMaterial", &Number::BlueMaterial)
      .field("WatermelonMaterial", &Number::WatermelonMaterial)
      .field("YellowMaterial", &Number::YellowMaterial)
      .field("PurpleMaterial", &Number::PurpleMaterial)
      .field("LastSkinMaterial", &Number::LastSkinMaterial)
      .field("IsOrignal", &Number::IsOrignal)
      .field("IsFlag", &Number::IsFlag)
      .field("IsRainbow", &Number::IsRainbow)
      .field("OutlineColor", &Number::OutlineColor)
      .field("StartAnim", &Number::StartAnim)
      .field("startnumber", &Number::startnumber)
      .field("numtoadd", &Number::numtoadd)
      .field("SpwaningList", &Number::SpwaningList)
      .field("spacing", &Number::spacing)
      .field("spacingDistance", &Number::spacingDistance)
      .field("tempParent", &Number::tempParent)
      .field("beforeupdatecash", &Number::beforeupdatecash)
      .field("totalcollectedcash", &Number::totalcollectedcash)
      .field("digitPrefabs", &Number::digitPrefabs)
      .field("spacingnew", &Number::spacingnew)
      .field("numbernew", &Number::numbernew)
      .field("Spacing1", &Number::Spacing1)
      .field("spaceAmount", &Number::spaceAmount)
      .field("SpacingMultiplier", &Number::SpacingMultiplier)
      .op("AddNum", &Number::AddNum)
      .op("AddNum1", &Number::AddNum1)
      .op("AddSpacing", &Number::AddSpacing)
      .op("ApplySpacing", &Number::ApplySpacing)
      .op("SetCollider", &Number::SetCollider)
      .op("ResetPosition", &Number::ResetPosition)
      .op("ReplaceMat", &Number::ReplaceMat)
      .op("BreakMesh", &Number::BreakMesh)
      .op("ReduceNum", &Number::ReduceNum)
      .op("AddCash", &Number::AddCash)
      .op("ReloadScene", &Number::ReloadScene)
      .op("SkinController", &Number::SkinController)
      .op("OrignalNum", &Number::OrignalNum)
      .op("NewSkinAssign", &Number::NewSkinAssign)
      .op("ChangeModernNumber", &Number::ChangeModernNumber)
      .op("SetMeshes", &Number::SetMeshes)
      .op("NumBerIncreaseBtn", &Number::NumBerIncreaseBtn)
      .op("RewardNow", &Number::RewardNow)
      .op("OnClickIncoMe", &Number::OnClickIncoMe)
      .op("RewardNowIncome", &Number::RewardNowIncome)
      .op("temp", &Number::temp)
      .op("OnClickNoIncrease", &Number::OnClickNoIncrease)
      .op("ReplayGame", &Number::ReplayGame)
      .op("updatednumber", &Number::updatednumber)
      .op("ClickcLight", &Number::ClickcLight)
      .op("ClickCont", &Number::ClickCont);
}

}  // namespace player

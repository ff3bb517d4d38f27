// Curves from scene data: straight lines between keys, held flat past either end.
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using engine::AnimationCurve;
using nlohmann::json;

// Goes through the codec that scene loading uses, so the tests cover the reading and sorting of
// keys together with the evaluation.
AnimationCurve curveOf(const json& j) {
  AnimationCurve c;
  engine::LoadContext ctx;
  engine::Codec<AnimationCurve>::load(c, j, ctx);
  return c;
}

struct EvalCase {
  const char* name;
  json keys;
  float time, value;
};

class CurveValues : public testing::TestWithParam<EvalCase> {};

TEST_P(CurveValues, AreTheLineBetweenTheKeysAround) {
  const EvalCase& c = GetParam();
  EXPECT_NEAR(curveOf(c.keys).evaluate(c.time), c.value, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveValues,
                         testing::Values(EvalCase{"NoKeysIsZero", json::array(), 3, 0},
                                         EvalCase{"OneKeyIsFlat", {{2, 7}}, -5, 7},
                                         EvalCase{"Between", {{0, 0}, {2, 10}}, 0.5f, 2.5f},
                                         EvalCase{"BeforeTheFirst", {{1, 4}, {2, 8}}, 0, 4},
                                         EvalCase{"AfterTheLast", {{1, 4}, {2, 8}}, 9, 8},
                                         EvalCase{"KeysOutOfOrderAreSorted", {{2, 10}, {0, 0}, {1, 20}}, 1.5f, 15}),
                         test::ByName());

TEST(CurveData, RefusesWhatIsNotAListOfPairs) {
  // A text, a key of three numbers, and an object: nlohmann reads braces holding only pairs that
  // start with a string as an object.
  for (const json& bad : {json("flat"), json{{1, 2, 3}}, json{{"a", 1}}}) {
    AnimationCurve c;
    engine::LoadContext ctx;
    EXPECT_THROW(engine::Codec<AnimationCurve>::load(c, bad, ctx), engine::FieldError) << bad.dump();
  }
}

TEST(CurveData, SavesAsItReads) {
  // nlohmann compares integers and floats by value, so a saved 1.0 still equals 1.
  const json keys = {{0, 1}, {2.5, -3}};
  EXPECT_EQ(engine::Codec<AnimationCurve>::save(curveOf(keys)), keys);
}

}  // namespace

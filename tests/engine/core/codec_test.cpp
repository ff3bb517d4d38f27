/*
 * Checks how JSON values are read into typed fields, how refusals are worded, and how JSON text is
 * parsed and written. The number cases sit in one table per C++ type and all run through
 * expectRead, so adding a row is enough to add a case. A refusal is a FieldError whose message
 * must begin with the row's text. The later tests cover vectors, colours, shortened excerpts, and
 * text that is malformed, nested too deep or not UTF-8.
 */
#include "engine/codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/json_text.h"
#include "tests/support/case_names.h"

namespace {

using nlohmann::json;

// A value read into a field of each kind: the number it becomes, or the start of the refusal.
struct NumberCase {
  const char* name;
  json value;
  // A long double, because a double cannot hold the largest 64-bit integers exactly; this relies
  // on a platform where long double has at least 64 bits of mantissa.
  std::optional<long double> reads;  // empty: refused
  // Only the start is compared, so a row may stop before the range is listed. Rows that read leave
  // it empty.
  const char* error = "";
};

// Loads the row's value into a T and compares either the number or the start of the error. An
// exception of another type is not caught here, so it fails the test as well.
template <class T>
void expectRead(const NumberCase& c) {
  T v{};
  engine::LoadContext ctx;
  if (c.reads) {
    ASSERT_NO_THROW(engine::Codec<T>::load(v, c.value, ctx)) << c.value.dump();
    EXPECT_EQ(static_cast<long double>(v), *c.reads);
    return;
  }
  try {
    engine::Codec<T>::load(v, c.value, ctx);
    // FAIL() records the failure and returns, so it does not end up in the catch below.
    FAIL() << "read " << c.value.dump() << " as " << +v;
  } catch (const engine::FieldError& e) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
  }
}

// JSON text cannot express these, so they are put into json values directly. dump() would print
// them as null, while the messages must name them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// 4294967297 is 2^32 + 1 and would become 1 if simply cut to 32 bits, so the range has to be
// checked before the cast. Fractions are cut toward zero. Short flat arrays are quoted in the
// message, while long or nested ones are only counted.
const NumberCase kIntCases[] = {
    {"Whole", 5, 5},
    {"Largest", 2147483647, 2147483647},
    {"Smallest", -2147483648LL, -2147483648.0L},
    {"FractionCutTowardZero", 2.9, 2},
    {"NegativeFractionCutTowardZero", -2.9, -2},
    {"TrueIsOne", true, 1},
    {"OneAboveLargest", 2147483648LL, {}, "2147483648 is out of range (-2147483648 to 2147483647)"},
    {"OneBelowSmallest", -2147483649LL, {}, "-2147483649 is out of range"},
    {"WouldWrapToOne", 4294967297ULL, {}, "4294967297 is out of range"},
    {"LargestUnsigned", std::numeric_limits<std::uint64_t>::max(), {}, "18446744073709551615 is out of range"},
    {"FloatBeyondRange", 1e10, {}, "10000000000.0 is out of range"},
    {"FloatFarBelowRange", -1e300, {}, "-1e+300 is out of range"},
    {"FloatJustAboveLargest", 2147483648.5, {}, "2147483648.5 is out of range"},
    {"NaN", kNaN, {}, "NaN is out of range"},
    {"Infinity", kInf, {}, "infinity is out of range"},
    {"Text", "5", {}, "expected an integer, got \"5\""},
    {"ShortArray", json::array({1, 2}), {}, "expected an integer, got [1,2]"},
    {"LongArray", json(std::vector<int>(9, 1)), {}, "expected an integer, got an array of 9 values"},
    {"NestedArray", json::array({json::array({1})}), {}, "expected an integer, got an array of 1 value"},
    {"Null", nullptr, {}, "expected an integer, got null"},
};

// The range applies after the fraction is cut: -0.5 becomes 0 and reads, while -1 is refused.
const NumberCase kUnsignedCases[] = {
    {"Largest", 4294967295ULL, 4294967295.0L},
    {"SmallNegativeFractionIsZero", -0.5, 0},
    {"Negative", -1, {}, "-1 is out of range (0 to 4294967295)"},
    {"OneAboveLargest", 4294967296ULL, {}, "4294967296 is out of range"},
};

// The largest int64 rounds up to 2^63 when turned into a double, so a check of the form "not above
// the maximum" made in doubles would let 2^63 through.
const NumberCase kInt64Cases[] = {
    {"Largest", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0L},
    {"OneAboveLargest", 9223372036854775808ULL, {}, "9223372036854775808 is out of range"},
    {"FloatAtTwoToThe63", 9223372036854775808.0, {}, "9.223372036854776e+18 is out of range"},
};

// The same edge at 2^64, which is also the double nearest to the largest uint64.
const NumberCase kUint64Cases[] = {
    {"Largest", std::numeric_limits<std::uint64_t>::max(), 18446744073709551615.0L},
    {"FloatAtTwoToThe64", 18446744073709551616.0, {}, "1.8446744073709552e+19 is out of range"},
};

// 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so it is refused
// instead of turning into infinity.
const NumberCase kFloatCases[] = {
    {"Fraction", 1.5, 1.5},
    {"Integer", 7, 7},
    {"TrueIsOne", true, 1},
    {"LargestFloat", double(std::numeric_limits<float>::max()), std::numeric_limits<float>::max()},
    {"BeyondFloatRange", 1e39, {}, "1e+39 is out of range for a float"},
    {"NaN", kNaN, {}, "expected a finite number, got NaN"},
    {"MinusInfinity", -kInf, {}, "expected a finite number, got -infinity"},
    {"Text", "x", {}, "expected a number, got \"x\""},
};

// Unlike int and float, a double field refuses true. The cast keeps 1e300 as the double nearest to
// it, which is what the JSON value holds.
const NumberCase kDoubleCases[] = {
    {"Large", 1e300, static_cast<long double>(1e300)},
    {"Infinity", kInf, {}, "expected a finite number, got infinity"},
    {"True", true, {}, "expected a number, got true"},
};

// The name is passed on as it stands, so each must be unique in its table and use only characters
// GoogleTest allows in test names, with no spaces.
std::string caseName(const testing::TestParamInfo<NumberCase>& i) { return i.param.name; }

// Each field type has its own suite, so row names such as Largest can appear in several tables
// without clashing.
class IntField : public testing::TestWithParam<NumberCase> {};
TEST_P(IntField, ReadsInRangeAndRefusesTheRest) { expectRead<int>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, IntField, testing::ValuesIn(kIntCases), caseName);

class UnsignedField : public testing::TestWithParam<NumberCase> {};
TEST_P(UnsignedField, ReadsInRangeAndRefusesTheRest) { expectRead<unsigned>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, UnsignedField, testing::ValuesIn(kUnsignedCases), caseName);

class Int64Field : public testing::TestWithParam<NumberCase> {};
TEST_P(Int64Field, ReadsInRangeAndRefusesTheRest) { expectRead<std::int64_t>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, Int64Field, testing::ValuesIn(kInt64Cases), caseName);

class Uint64Field : public testing::TestWithParam<NumberCase> {};
TEST_P(Uint64Field, ReadsInRangeAndRefusesTheRest) { expectRead<std::uint64_t>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, Uint64Field, testing::ValuesIn(kUint64Cases), caseName);

class FloatField : public testing::TestWithParam<NumberCase> {};
TEST_P(FloatField, ReadsFiniteFloatsAndRefusesTheRest) { expectRead<float>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, FloatField, testing::ValuesIn(kFloatCases), caseName);

class DoubleField : public testing::TestWithParam<NumberCase> {};
TEST_P(DoubleField, ReadsFiniteNumbersAndRefusesTheRest) { expectRead<double>(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Codec, DoubleField, testing::ValuesIn(kDoubleCases), caseName);

TEST(Codec, VectorsAndColoursRefuseWhatTheirPartsRefuse) {
  engine::LoadContext ctx;
  engine::Vec3 v;
  EXPECT_THROW(engine::Codec<engine::Vec3>::load(v, json::array({0, 1e39, 0}), ctx), engine::FieldError);
  EXPECT_THROW(engine::Codec<engine::Vec3>::load(v, json{{"x", kNaN}}, ctx), engine::FieldError);
  v = {1, 2, 3};
  // The first two parts are fine and only the third is refused, so this catches a loader that
  // writes the parts into the field as it goes.
  EXPECT_THROW(engine::Codec<engine::Vec3>::load(v, json::array({7, 8, 1e39}), ctx), engine::FieldError);
  EXPECT_EQ(v.x, 1) << "a refused value leaves the field as it was";
  engine::Color c;
  // Both strings are as long as "#rrggbb", and a lenient number parser would accept pairs such as
  // "-1" or " 1". Only hex digits may pass.
  EXPECT_THROW(engine::Codec<engine::Color>::load(c, "#-1-1-1", ctx), engine::FieldError);
  EXPECT_THROW(engine::Codec<engine::Color>::load(c, "# 1 2 3", ctx), engine::FieldError);
  engine::Codec<engine::Color>::load(c, "#ff000080", ctx);
  EXPECT_FLOAT_EQ(c.r, 1.f);
  // 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

TEST(Codec, MessagesStayShortAndNeverThrowOnBytesThatAreNotUtf8) {
  // The stray byte comes out as the four visible characters \xff, so the message itself is plain
  // text.
  EXPECT_EQ(engine::excerpt(std::string("a\xff")), "\"a\\xff\"");
  const std::string described = engine::excerpt(std::string(500, 'x'));
  EXPECT_LT(described.size(), 80u);
  EXPECT_EQ(described.substr(described.size() - 3), "...");
  EXPECT_EQ(engine::excerpt(json::object({{"a", json::object()}})), "an object of 1 key");
}

// ---- JSON text

struct TextCase {
  const char* name;
  std::string text;
  const char* error;  // start of the error; empty when the text reads
};

const TextCase kTextCases[] = {
    {"Valid", R"({"a": [1, 2.5, "x"]})", ""},
    {"SyntaxErrorNamesLineAndColumn", "{\n  \"a\": }", "not valid JSON: parse error at line 2, column 8"},
    {"NumberTooLargeForADouble", "{\n  \"a\": 1e400}",
     "not valid JSON: number overflow parsing '1e400' at line 2, column 12"},
    {"BytesThatAreNotUtf8", "{\"a\": \"\xff\"}", "not valid JSON: parse error at line 1, column 8"},
    {"NestedToTheLimit", std::string(256, '[') + std::string(256, ']'), ""},
    {"NestedBeyondTheLimit", std::string(257, '[') + std::string(257, ']'),
     "arrays and objects nested more than 256 deep"},
    {"DeepHostileArrays", std::string(1000000, '['), "arrays and objects nested more than 256 deep"},
    {"Empty", "", "not valid JSON: parse error at line 1, column 1"},
};

class JsonTextRead : public testing::TestWithParam<TextCase> {};

TEST_P(JsonTextRead, ReadsOrSaysWhereItStopped) {
  const engine::JsonParse p = engine::parseJsonText(GetParam().text);
  // An empty error text marks a row that must read.
  if (!*GetParam().error) {
    EXPECT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.value, json::parse(GetParam().text));
  } else {
    EXPECT_EQ(p.error.rfind(GetParam().error, 0), 0u) << p.error;
    // A failed parse leaves no half-built value behind.
    EXPECT_TRUE(p.value.is_null());
  }
}

INSTANTIATE_TEST_SUITE_P(Codec, JsonTextRead, testing::ValuesIn(kTextCases), test::ByName());

TEST(JsonText, WritingReplacesBytesThatAreNotUtf8InValuesAndKeys) {
  // 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and cannot continue it. Only the first
  // byte is replaced, by EF BF BD, the UTF-8 form of U+FFFD, and the bracket stays.
  json doc{{"log", {std::string("ok"), std::string("bad \xc3\x28 byte")}}, {std::string("k\xff"), 1}};
  std::string out;
  ASSERT_NO_THROW(out = engine::writeJson(doc, 2));
  // Parsing is strict about UTF-8, so reading the text back also shows that no bad byte got
  // through.
  const json back = json::parse(out);
  EXPECT_EQ(back["log"][1], "bad \xef\xbf\xbd( byte");
  EXPECT_EQ(back["k\xef\xbf\xbd"], 1);
}

}  // namespace

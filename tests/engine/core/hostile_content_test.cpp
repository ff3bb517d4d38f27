// Scene and template files written to break the loader: each gives its message, the rest of the
// scene loads, and every log line stays text a JSON writer accepts.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/quoting.h"
#include "engine/scene_loader.h"
#include "tests/support/case_names.h"

namespace {

using nlohmann::json;

// Gives the scenes one reflected Vec3 to aim at: the sound entry loads [1, 2, 3] into it, and
// hostile ones put a value there that is nested far too deep.
class Holder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Holder";
  engine::Vec3 offset;
  static void reflect(engine::TypeBuilder<Holder>& b) { b.field("offset", &Holder::offset); }
};

// Repeats open and close equally often around inner, so nested("[", "1", "]", 3) gives [[[1]]].
// The brackets balance at any depth, which leaves the depth as the only thing wrong with the text,
// and the loops use no stack however deep it goes.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// Templates T0..T5, each listing the next ten times: a million objects if nothing stops it.
void addFanOut(engine::MemoryAssets& a) {
  // One T0 makes 1 + 10 + 100 + 1000 + 10000 + 100000 = 111111 objects, just past the limit of
  // 100000 named in the FanOut message. With one level fewer it would be 11111 and the limit would
  // not be reached.
  for (int i = 0; i < 6; ++i) {
    // At i = 5 this names T6, which has no file; the i < 5 test below gives T5 an empty list, so
    // T6 is not asked for.
    std::string next = "{\"template\": \"T" + std::to_string(i + 1) + "\"}";
    std::string children;
    for (int k = 0; k < 10; ++k) children += (k ? ", " : "") + next;
    a.files["prefabs/T" + std::to_string(i) + ".json"] =
        "{\"name\": \"T" + std::to_string(i) + "\", \"children\": [" + (i < 5 ? children : "") + "]}";
  }
}

// One row of the table: the files to add, the entry to put in the scene and the text to look for
// in the log. The files stay empty when the entry itself is at fault.
struct HostileCase {
  const char* name;
  std::map<std::string, std::string> files;  // besides the scene
  std::string object;                        // the hostile entry of the scene
  // Matched as part of a line, so a row may leave out the file prefix or the tail.
  const char* message;                       // appears exactly once
};

// Rows with broken bytes use ordinary literals, where \xff becomes one raw byte; a raw string
// would keep the four characters. The expected message doubles the backslash because the log holds
// the escaped text, not the byte.
const HostileCase kHostile[] = {
    {"NumberTooLargeForADouble",
     {{"prefabs/Huge.json", R"({"name": "Huge", "position": [1e400, 0, 0]})"}},
     R"({"template": "Huge"})",
     "template \"Huge\": prefabs/Huge.json is not valid JSON: number overflow parsing '1e400'"},
    {"ByteThatIsNotUtf8",
     {{"prefabs/Raw.json", "{\"name\": \"Ga\xff\xfe\"}"}},
     R"({"template": "Raw"})",
     "ill-formed UTF-8 byte; last read: '\"Ga\\xff'"},
    {"ControlByteInAString",
     {{"prefabs/Ctl.json", "{\"name\": \"A\x01\"}"}},
     R"({"template": "Ctl"})",
     "prefabs/Ctl.json is not valid JSON"},
    {"DeepArrayInAValue",
     {{"prefabs/Deep.json", "{\"name\": \"Deep\", \"components\": [{\"type\": \"Holder\", \"offset\": " +
                                nested("[", "1", "]", 100000) + "}]}"}},
     R"({"template": "Deep"})",
     "template \"Deep\": prefabs/Deep.json: values nested deeper than 128 levels are left out"},
    {"DeepObjects",
     {{"prefabs/Tower.json", nested("{\"name\": \"F\", \"children\": [", "{}", "]}", 100000)}},
     R"({"template": "Tower"})",
     "prefabs/Tower.json: values nested deeper than 128 levels are left out"},
    {"TemplateListingItselfTwice",
     {{"prefabs/Self.json", R"({"name": "Self", "children": [{"template": "Self"}, {"template": "Self"}]})"}},
     R"({"template": "Self"})",
     "template \"Self\": includes itself (prefabs/Self.json -> prefabs/Self.json); left out"},
    {"TemplateCycle",
     {{"prefabs/A.json", R"({"name": "A", "children": [{"template": "B"}]})"},
      {"prefabs/B.json", R"({"name": "B", "children": [{"template": "A"}]})"}},
     R"({"template": "A"})",
     "includes itself (prefabs/A.json -> prefabs/B.json -> prefabs/A.json); left out"},
    {"TemplateThatIsItsOwnBase",
     {{"prefabs/Loop.json", R"({"template": "Loop", "name": "Loop"})"}},
     R"({"template": "Loop"})",
     "template \"Loop\": includes itself (prefabs/Loop.json -> prefabs/Loop.json); left out"},
    {"FilePullingItselfIn",
     {{"levels/L.json", R"({"name": "L", "children": [{"file": "levels/L.json"}]})"}},
     R"({"file": "levels/L.json"})",
     "file \"levels/L.json\": includes itself (levels/L.json -> levels/L.json); left out"},
    {"FanOut", {}, R"({"template": "T0"})", "the load makes more than 100000 objects; the rest are left out"},
    {"NameThatIsNotAString", {}, R"({"name": 5, "tag": [1]})", "object \"GameObject\": object name must be a string"},
    {"ListsThatAreNotLists",
     {},
     R"({"name": "L", "components": {"type": "Holder"}, "children": 3})",
     "object \"L\": \"components\" must be an array"},
    {"TemplateThatIsNotAnObject",
     {{"prefabs/List.json", "[1, 2]"}},
     R"({"template": "List"})",
     "template \"List\": prefabs/List.json is not a JSON object"},
    {"MisspelledKey", {}, R"({"name": "K", "componentz": []})", "object \"K\": unknown key \"componentz\""},
};

// Each test gets its own assets and world. The world shares the assets, so files added after SetUp
// are still found by the load. The plain TEST_F below uses this fixture with no parameter, so
// SetUp must not call GetParam().
struct HostileScene : testing::TestWithParam<HostileCase> {
  std::shared_ptr<engine::MemoryAssets> assets = std::make_shared<engine::MemoryAssets>();
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    engine::WorldSetup setup;
    setup.assets = assets;
    world = std::make_unique<engine::World>(setup);
    world->types().add<Holder>();
    addFanOut(*assets);
  }
};

// The hostile entry stands between two sound ones: Fine must keep its loaded value, and After
// shows that the load went on past the problem.
TEST_P(HostileScene, ReportsOnceLoadsTheRestAndKeepsTheLogWritable) {
  const HostileCase& c = GetParam();
  for (auto& f : c.files) assets->files[f.first] = f.second;
  // The entry is pasted in as text, so it must be one complete JSON object without a comma at
  // either end.
  assets->files["scenes/S.json"] =
      R"({"objects": [{"name": "Fine", "components": [{"type": "Holder", "offset": [1, 2, 3]}]}, )" + c.object +
      R"(, {"name": "After"}]})";
  // Problems in the content go to the log; the load itself must still succeed.
  ASSERT_TRUE(world->loadSceneNow("S"));
  size_t mentions = 0;
  for (auto& line : world->log().texts()) {
    // dump() throws on a string that is not valid UTF-8, so a raw byte copied from a bad file into
    // a message fails here.
    EXPECT_NO_THROW(json(line).dump()) << engine::escapeText(line);
    if (line.find(c.message) != std::string::npos) ++mentions;
  }
  // Zero means the problem passed in silence; two or more mean it was repeated, as could happen
  // for the template that lists itself twice.
  EXPECT_EQ(mentions, 1u) << testing::PrintToString(world->log().texts());
  ASSERT_NE(world->find("Fine"), nullptr);
  EXPECT_EQ(world->find("Fine")->getComponent<Holder>()->offset, (engine::Vec3{1, 2, 3}));
  // FanOut passes the object limit by itself, so After may be among the objects left out and is
  // not asked for.
  if (std::string(c.name) != "FanOut") {
    EXPECT_NE(world->find("After"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileScene, testing::ValuesIn(kHostile), test::ByName());

// Documents handed over whole (a scenario's inline level) were never bounded by the parser.
TEST_F(HostileScene, InlineDocumentsAreBoundedToo) {
  // Built as values from the inside out, so no parser has cut the depth. The inner value is moved
  // at each turn, since a copy would walk through all the levels again.
  json deep = 1;
  for (int i = 0; i < 100000; ++i) {
    json wrap = json::array();
    wrap.push_back(std::move(deep));
    deep = std::move(wrap);
  }
  json tower = json::object();
  // The objects are nested 200 deep, well past the limit of 64, around an empty one.
  for (int i = 0; i < 200; ++i) tower = {{"name", "F"}, {"children", json::array({std::move(tower)})}};
  json objects = json::array();
  objects.push_back({{"name", "Fine"}});
  objects.push_back(
      {{"name", "D"}, {"position", json::array({1, 2, 3})}, {"components", json::array({{{"type", "Holder"}}})}});
  // Index 1 is D, pushed second. Only its component gets the deep value; the position beside it
  // must still load, as the last check shows.
  objects[1]["components"][0]["offset"] = std::move(deep);
  objects.push_back(std::move(tower));
  world->loadSceneFromJson("Inline", {{"objects", std::move(objects)}});
  EXPECT_TRUE(world->log().contains("<inline>: object \"D\": Holder.offset: nested deeper than 128 levels; left out"));
  // Each comparison adds 0 or 1, so the total counts lines: one for the whole tower, not one for
  // each object left out.
  size_t tooDeep = 0;
  for (auto& line : world->log().texts())
    tooDeep += line.find("objects nest deeper than 64 levels; the deeper ones are left out") != std::string::npos;
  EXPECT_EQ(tooDeep, 1u) << testing::PrintToString(world->log().texts());
  EXPECT_NE(world->find("Fine"), nullptr);
  EXPECT_EQ(world->find("D")->transform().localPosition, (engine::Vec3{1, 2, 3}));
}

TEST(Quoting, EscapesControlAndBrokenBytesAndKeepsRealCharacters) {
  EXPECT_EQ(engine::quoteText("Gate"), "\"Gate\"");
  EXPECT_EQ(engine::quoteText("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(engine::escapeText("tab\there\n"), "tab\\x09here\\x0a");
  EXPECT_EQ(engine::escapeText("\xff\xfe ok"), "\\xff\\xfe ok");
  // Both inputs have the shape of a three-byte character, so looking only at lead and continuation
  // bytes would let them pass. The first would decode to zero, the second to U+D800.
  EXPECT_EQ(engine::escapeText("\xe0\x80\x80"), "\\xe0\\x80\\x80");  // an overlong form
  EXPECT_EQ(engine::escapeText("\xed\xa0\x80"), "\\xed\\xa0\\x80");  // a surrogate
  EXPECT_EQ(engine::escapeText("caf\xc3\xa9 \xd9\xa3 \xe0\xa5\xa9"), "caf\xc3\xa9 \xd9\xa3 \xe0\xa5\xa9");
  // The last character of the line above without its third byte: both bytes that remain are
  // escaped.
  EXPECT_EQ(engine::escapeText("cut \xe0\xa5"), "cut \\xe0\\xa5");
  EXPECT_EQ(engine::excerpt(json::array({1, 2})), "[1,2]");
  // A nested array is only counted, while the flat one above is printed whole.
  EXPECT_EQ(engine::excerpt(json::array({json::array(), 2})), "an array of 2 values");
  EXPECT_EQ(engine::excerpt(json(std::string(100, 'x'))), "\"" + std::string(60, 'x') + "\"...");
}

}  // namespace

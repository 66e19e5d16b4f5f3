// Scene files, prefabs and the type registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core_test_support.h"

using namespace coretest;

namespace {

namespace fs = std::filesystem;

// Each test gets its own engine, but the journal is one static list for the whole process, so it
// has to be emptied before each test. The types are registered before any scene is loaded, because
// scene files refer to components by their registered names. Unlike CoreFixture there is no load
// helper: these tests inspect the report themselves, and many of them expect the load to fail.
class CoreSceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    registerTestTypes(e.types());
  }
  engine::Engine e{fixtureOptions()};
};

TEST_F(CoreSceneData, PrefabInstancesResolveTheirOwnPathsAndTakeOverrides) {
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("Lifecycle", report)) << report.text();
  engine::SceneObject* crate = e.find("CrateA");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->transform().position(), engine::Vec3(5, 0, 0));
  engine::SceneObject* lid = crate->findChild("Lid");
  // Comparing pointers proves that the reference landed on this crate's own Lid and not merely on
  // some object with the same name.
  EXPECT_EQ(crate->getComponent<Recorder>()->target.get(), lid);
  EXPECT_EQ(lid->getComponent<Recorder>()->label, "lidA");
  EXPECT_EQ(lid->getComponent<Recorder>()->target.get(), e.find("First"));
  EXPECT_EQ(lid->transform().position(), engine::Vec3(5, 1, 0));
  // The setting is handed back as JSON text and compared as a string, so spacing counts.
  EXPECT_EQ(e.sceneSetting("navigation"), R"({"agentRadius":0.3})");
}

TEST_F(CoreSceneData, APrefabInstancesOwnComponentsAreAddedToItsRootOrReported) {
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("PrefabWithComponents", report)) << report.text();
  engine::SceneObject* crate = e.find("CrateB");
  ASSERT_NE(crate, nullptr);
  // Asking for the derived type singles out the component the scene added. The count further down
  // asks for Recorder, which matches derived types as well, so it sees both this one and the
  // prefab's.
  auto* extra = crate->getComponent<LoudRecorder>();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->label, "extra");
  EXPECT_EQ(extra->target.get(), e.find("First"));  // references resolve in the scene's file
  EXPECT_EQ(crate->getComponents<Recorder>().size(), 2u);  // the prefab's own one stays
  // A journal line begins with the label at the time of the call, so finding "extra.awake" also
  // proves that the fields were filled in before awake ran.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "extra.awake"), 1);

  // A second report keeps the messages of this load apart from those of the first.
  engine::SceneReport bad;
  EXPECT_FALSE(e.loadSceneNow("PrefabWithUnknownComponent", bad));
  std::string text = bad.text();
  EXPECT_NE(text.find("scenes/PrefabWithUnknownComponent.json"), std::string::npos) << text;
  EXPECT_NE(text.find("unknown component type \"NoSuchRecorder\""), std::string::npos) << text;
}

TEST_F(CoreSceneData, EveryProblemIsReportedWithFileAndPathAndNothingIsBuilt) {
  // Stands for the scene already running; it must still be there after the failed load.
  e.createObject("Survivor");
  engine::SceneReport report;
  EXPECT_FALSE(e.loadSceneNow("Broken", report));
  std::string text = report.text();
  struct Expected {
    const char* where;
    const char* says;
  };
  // The path must match exactly, while the message only has to contain the given words. Issues may
  // come in any order, as the whole list is searched for each expectation.
  for (Expected x : {Expected{"/objects/0/components/0/type", "did you mean \"Recorder\""},
                     Expected{"/objects/1/components/0/lable", "did you mean \"label\""},
                     Expected{"/objects/2/components/0/hits", "expected a whole number"},
                     Expected{"/objects/3/components/0/target", "no object at path \"Nowhere/Child\""},
                     Expected{"/objects/4/prefab", "NoSuchPrefab"},
                     Expected{"/objects/5/components/0", "Needy needs \"must\" to be set"}}) {
    bool found = false;
    for (const auto& issue : report.issues)
      if (issue.where == x.where && issue.message.find(x.says) != std::string::npos) {
        found = true;
        EXPECT_EQ(issue.file, "scenes/Broken.json");
      }
    EXPECT_TRUE(found) << x.where << " should say " << x.says << "\n" << text;
  }
  // The scene that was there stays, and nothing of the broken one was kept or awoken.
  EXPECT_NE(e.find("Survivor"), nullptr);
  EXPECT_EQ(e.find("Ghost"), nullptr);
  // A Recorder writes to the journal from awake onwards, so an empty journal shows that none of
  // the broken scene's recorders got that far.
  EXPECT_TRUE(journal().empty());
}

TEST_F(CoreSceneData, UnreadableJsonNamesTheLine) {
  engine::SceneReport report;
  EXPECT_FALSE(e.loadSceneNow("Truncated", report));
  // Fatal on purpose: the checks below index the first issue.
  ASSERT_EQ(report.issues.size(), 1u);
  EXPECT_EQ(report.issues[0].file, "scenes/Truncated.json");
  EXPECT_NE(report.issues[0].message.find("line 1"), std::string::npos) << report.text();
}

// Objects nested `depth` deep through "children", the innermost named "Deepest".
std::string nestedScene(int depth, const std::string& innermost = R"({"name": "Deepest"})") {
  std::string text = R"({"objects": [)";
  // Each level opens an object and its children array, and the second loop closes both. Depth 2
  // gives n > n > Deepest, three objects in a chain.
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += innermost;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST(CoreSceneFiles, DamagedFilesAreReportedWithFileAndPlace) {
  struct Case {
    const char* scene;
    std::string text;
    const char* says;  // in the report, after the file name
  };
  // Columns count from 1 and point at the start of the offending number: in "Overflow" 36
  // characters come before 1e400, hence column 37. The number cases fail at different stages:
  // 1e400 does not fit a double and is refused by the parser, while 1e300 parses and is refused by
  // the field's own range. 3000000000 is whole but above the int maximum of 2147483647.
  const Case cases[] = {
      {"Overflow", R"({"objects": [{"name": "A", "layer": 1e400}]})",
       "scenes/Overflow.json: not valid JSON at line 1, column 37: a number out of range"},
      {"DeepChildren", nestedScene(50000), "scenes/DeepChildren.json: not valid JSON at line 1, column "},
      {"DeepValue", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "hits": )" +
                        std::string(50000, '[') + "]}]}", "nested deeper than 256 levels"},
      {"HugeLayer", R"({"objects": [{"name": "A", "layer": 1e300}]})",
       "scenes/HugeLayer.json: /objects/0/layer (object \"A\"): expected a layer number 0-31, found 1e+300"},
      {"HugeInt", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "hits": 1e300}]}]})",
       "/objects/0/components/0/hits (object \"A\"): expected a whole number in int range"},
      {"WideInt", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "hits": 3000000000}]}]})",
       "/objects/0/components/0/hits (object \"A\"): expected a whole number in int range, found 3000000000"},
      {"HugeFloat", R"({"objects": [{"name": "A", "position": [0, 1e300, 0]}]})",
       "/objects/0/position/1 (object \"A\"): expected a number (in float range)"},
      {"LongValue", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "hits": ")" +
                        std::string(100000, 'x') + "\"}]}]}", "found \"xxxxxxxx"},
      {"LongKey", R"({"objects": [{"name": "A", ")" + std::string(100000, 'k') + R"(": 1}]})", "unknown key \"kkkk"},
      {"LongType", R"({"objects": [{"name": "A", "components": [{"type": ")" + std::string(100000, 'T') + "\"}]}]}",
       "unknown component type \"TTTT"},
      {"BadPrefab", R"({"objects": [{"prefab": "Overflowing"}]})",
       "prefabs/Overflowing.json: not valid JSON at line 1, column 24: a number out of range"},
  };
  const fs::path assets = fs::path(::testing::TempDir()) / "damaged_scene_files";
  // An ofstream does not create missing folders, so both must exist before the files are written.
  fs::create_directories(assets / "scenes");
  fs::create_directories(assets / "prefabs");
  std::ofstream(assets / "prefabs" / "Overflowing.json") << R"({"name": "P", "layer": 1e999})";
  // The temporary stream is closed at the end of its statement, so each file is complete on disk
  // before an engine reads it.
  for (const Case& c : cases) std::ofstream(assets / "scenes" / (std::string(c.scene) + ".json")) << c.text;

  engine::EngineOptions options = fixtureOptions();
  // Only the folder is replaced; strictScenes stays on from the fixture options.
  options.assetDir = assets.string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A fresh engine for each case, so nothing from one damaged file can carry over into the next.
    engine::Engine e(options);
    registerTestTypes(e.types());
    engine::SceneReport report;
    EXPECT_FALSE(e.loadSceneNow(c.scene, report));
    EXPECT_NE(report.text().find(c.says), std::string::npos) << report.text();
    EXPECT_LT(report.text().size(), 400u) << "a message quotes only a short prefix of a value";
  }
  fs::remove_all(assets);
}

TEST(CoreSceneFiles, DeepButAllowedNestingLoads) {
  const fs::path assets = fs::path(::testing::TempDir()) / "deep_scene_files";
  fs::create_directories(assets / "scenes");
  // Each level costs two levels of JSON, an object and an array. 120 levels make 240, the outer
  // object and its array add 2 and the innermost object 1: 243, just under the limit of 256 named
  // in the test above.
  std::ofstream(assets / "scenes" / "Deep.json") << nestedScene(120);
  engine::EngineOptions options = fixtureOptions();
  options.assetDir = assets.string();
  engine::Engine e(options);
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("Deep", report)) << report.text();
  engine::SceneObject* deepest = nullptr;
  // Follows the first child down to the leaf. The loop variable ends as null, so the last object
  // visited is kept in deepest, which stays null if "n" was not found.
  for (engine::SceneObject* o = e.find("n"); o; o = o->children().empty() ? nullptr : o->children()[0]) deepest = o;
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(deepest->name(), "Deepest");
  const std::string path = deepest->path();
  // The chain has 121 objects, 120 named "n" plus "Deepest", so the path has 120 separators.
  EXPECT_EQ(std::count(path.begin(), path.end(), '/'), 120);
  fs::remove_all(assets);
}

TEST_F(CoreSceneData, SceneNamesCannotLeaveTheAssetFolder) {
  // In the last name the ".." comes after an ordinary folder, so looking only at how a name begins
  // would not catch it. The existence query and the load must both refuse.
  for (const char* name : {"../core/scenes/Next", "/etc/passwd", "", "scenes/../../x"}) {
    EXPECT_FALSE(e.sceneExists(name)) << name;
    engine::SceneReport report;
    EXPECT_FALSE(e.loadSceneNow(name, report)) << name;
  }
}

TEST_F(CoreSceneData, CallByNameReachesTheMostDerivedOperation) {
  engine::SceneObject* o = e.createObject("O");
  auto* plain = o->addComponent<Recorder>();
  auto* loud = o->addComponent<LoudRecorder>();
  EXPECT_TRUE(e.call(*plain, "Hit"));
  // LoudRecorder registers no operation of its own. The call finds Recorder's "Hit", whose pointer
  // to a virtual member lands in the override, adding 10 instead of 1.
  EXPECT_TRUE(e.call(*loud, "Hit"));
  EXPECT_EQ(plain->hits, 1);
  EXPECT_EQ(loud->hits, 10);
  e.callOnObject(*o, "Hit");
  // callOnObject reaches both components: plain goes from 1 to 2 and loud from 10 to 20.
  EXPECT_EQ(plain->hits + loud->hits, 22);
  // An unknown operation returns false and leaves a log line naming the type and the operation.
  EXPECT_FALSE(e.call(*plain, "Miss"));
  EXPECT_TRUE(e.log().contains("Recorder.Miss"));
  // Fields are found through the base type too.
  auto [field, owner] = e.types().find("LoudRecorder")->findField("label");
  ASSERT_NE(field, nullptr);
  // The owner is the type that declared the field, not the one the search started from.
  EXPECT_EQ(owner->name, "Recorder");
}

}  // namespace

// Small components that record what the engine does to them, for the core tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneLoader.h"

namespace coretest {

// Every hook call, as "<label>.<hook>", in the order they happened.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Recorder : public engine::Component {
 public:
  std::string label;
  int hits = 0;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Recorder> partner;
  std::vector<engine::Ref<engine::SceneObject>> targets;

  void note(const char* hook) { journal().push_back(label + "." + hook); }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  virtual void Hit() { ++hits; note("Hit"); }

  static void describe(engine::TypeBuilder<Recorder>& t) {
    t.field("label", &Recorder::label)
        .field("hits", &Recorder::hits)
        .field("target", &Recorder::target)
        .field("partner", &Recorder::partner)
        .field("targets", &Recorder::targets)
        .op("Hit", &Recorder::Hit);
  }
};

// Runs before every other component.
class EarlyRecorder : public Recorder {
 public:
  static void describe(engine::TypeBuilder<EarlyRecorder>& t) { t.base<Recorder>().executionOrder(-100); }
};

// Overrides the operation that delayed calls reach by name.
class LoudRecorder : public Recorder {
 public:
  void Hit() override { hits += 10; note("LoudHit"); }
  static void describe(engine::TypeBuilder<LoudRecorder>& t) { t.base<Recorder>(); }
};

// A component whose reference scene data must set.
class Needy : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> must;
  static void describe(engine::TypeBuilder<Needy>& t) { t.field("must", &Needy::must).required(); }
};

inline void registerTestTypes(engine::TypeRegistry& r) {
  r.add<Needy>("Needy");
  r.add<Recorder>("Recorder");
  r.add<EarlyRecorder>("EarlyRecorder");
  r.add<LoudRecorder>("LoudRecorder");
}

inline engine::EngineOptions fixtureOptions() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/core";
  o.strictScenes = true;
  return o;
}

// One frame at 60 fps.
inline void step(engine::Engine& e, int frames = 1) {
  for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
}

// A fresh engine on the core fixtures with the recorder types and an empty journal.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    registerTestTypes(e.types());
  }
  void load(const std::string& scene) {
    engine::SceneReport report;
    ASSERT_TRUE(e.loadSceneNow(scene, report)) << report.text();
  }
  engine::Engine e{fixtureOptions()};
};

inline std::vector<std::string> journalWith(const std::string& hook) {
  std::vector<std::string> out;
  for (const auto& line : journal())
    if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0)
      out.push_back(line);
  return out;
}

}  // namespace coretest

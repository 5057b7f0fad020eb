#include <gtest/gtest.h>

#include "core/MonoSingleton.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

namespace {

struct Counted : core::MonoSingleton<Counted> {
  static inline int inits = 0;

 protected:
  void Init() override { ++inits; }
};

struct Placed : core::MonoSingleton<Placed> {
  static inline int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class MonoSingletonTest : public ::testing::Test {
 protected:
  test::ManualClock clock;
  engine::Engine engine{clock};
  void SetUp() override { Counted::inits = Placed::inits = 0; }
};

TEST_F(MonoSingletonTest, InitRunsOncePerInstanceAndAgainAfterDestruction) {
  EXPECT_FALSE(Counted::HasInstance());
  EXPECT_FALSE(Counted::HasInstance());  // asking never creates
  EXPECT_EQ(engine.Find("ManagerRoot", true), nullptr);

  Counted* first = Counted::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Counted::instance(), first);
  EXPECT_EQ(Counted::inits, 1);
  EXPECT_TRUE(Counted::isTemporaryInstance());
  EXPECT_EQ(first->GetObject().Parent()->Name(), "ManagerRoot");
  EXPECT_EQ(first->GetObject().Name(), core::DemangledTypeName(typeid(Counted)));

  engine.Destroy(&first->GetObject());
  EXPECT_FALSE(Counted::HasInstance());
  EXPECT_FALSE(Counted::IsInitialized());
  engine.Frame();

  Counted* second = Counted::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Counted::inits, 2);
  // One manager root for all.
  EXPECT_EQ(engine.FindComponents<Counted>(true).size(), 1u);
  engine.Destroy(&second->GetObject());
}

TEST_F(MonoSingletonTest, PlacedInstanceIsFoundAndASecondDestroysItself) {
  test::LogCapture logs;
  engine::Object* scene = engine.CreateObject("Scene");
  Placed* placed = scene->AddComponent<Placed>();  // its wake registers and initialises it
  EXPECT_EQ(Placed::inits, 1);
  EXPECT_EQ(Placed::instance(), placed);
  EXPECT_EQ(Placed::inits, 1);

  Placed* duplicate = engine.CreateObject("Other")->AddComponent<Placed>();
  EXPECT_TRUE(duplicate->IsDestroyed());
  EXPECT_TRUE(logs.Contains("is already exist! Destroying self..."));
  EXPECT_EQ(Placed::instance(), placed);  // the duplicate's destruction forgets nothing
  EXPECT_EQ(Placed::inits, 1);
  engine.Destroy(scene);
}

TEST_F(MonoSingletonTest, ApplicationQuitForgetsTheInstance) {
  Counted* c = Counted::instance();
  ASSERT_NE(c, nullptr);
  engine.Quit();
  EXPECT_FALSE(Counted::HasInstance());
  EXPECT_FALSE(Counted::IsInitialized());
}

}  // namespace

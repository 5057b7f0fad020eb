/*
 * Checks how views join the hub's list and hear its hooks, above all when the list changes in the
 * middle of a fan-out. A view is made as an engine component, registers during the next Frame and
 * then gets Init. Notify calls one hook on the listed views in order, and each view writes to a
 * journal shared by the fixture, so order and omissions can be read from one vector. Destroying an
 * object takes its view off the list at once, while its memory lasts until a later Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Engine.h"
#include "support/CoreServices.h"
#include "support/ManualClock.h"

namespace {

struct View : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  // Runs inside the wallet hook, after the view has written its name, so a test can change the
  // list while Notify is still walking it.
  std::function<void()> onWallet;
  int inits = 0;
  bool registeredAtInit = false;
  test::FakeHub* hub = nullptr;

  void Init() override {
    ++inits;
    // Remembers whether registration was already done when Init ran, an order that views may rely
    // on.
    registeredAtInit = hub && hub->list.Contains(*this);
  }
  void OnUpdateWalletInfo() override {
    journal->push_back(name);
    if (onWallet) onWallet();
  }
  void OnChangeEmperor(const std::string& lordId) override {
    journal->push_back(name + ":" + lordId);
  }
  // Views override hooks of forward-declared records and enumerations the same way.
  void OnStartHammerTimer(const packet_client2continent::HammerObj&) override {}
  void OnEndRankingEvent(nDataTables::ActionPointRankingGroupType type) override {
    journal->push_back(name + ":rank" + std::to_string(static_cast<int>(type)));
  }
  void OnUpdatePrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>&) override {}
};

class GameNotificationTest : public ::testing::Test {
 protected:
  // Declared before the engine because members are initialised in this order and the engine is
  // built from the clock.
  test::ManualClock clock;
  engine::Engine engine{clock};
  test::ScopedCoreServices services;
  std::vector<std::string> journal;

  // The engine owns the component, so the returned pointer is valid until the object is destroyed
  // and a Frame has passed. The fields are filled after AddComponent, which works because Init
  // does not run before the next Frame.
  View* MakeView(const std::string& name) {
    View* v = engine.CreateObject(name)->AddComponent<View>();
    v->journal = &journal;
    v->name = name;
    v->hub = &services.hub;
    return v;
  }
  void Wallet() {
    services.hub.list.Notify([](core::GameNotification& v) { v.OnUpdateWalletInfo(); });
  }
};

TEST_F(GameNotificationTest, RegisteredViewsHearHooksInRegistrationOrder) {
  View* a = MakeView("a");
  View* b = MakeView("b");
  engine.Frame();  // start hooks register, then Init
  EXPECT_EQ(a->inits, 1);
  EXPECT_TRUE(a->registeredAtInit);
  Wallet();
  services.hub.list.Notify([](core::GameNotification& v) { v.OnChangeEmperor("L1"); });
  services.hub.list.Notify([](core::GameNotification& v) {
    v.OnEndRankingEvent(nDataTables::ActionPointRankingGroupType{3});
  });
  // A hook nobody overrides is an empty call.
  services.hub.list.Notify([](core::GameNotification& v) { v.OnUpdateLordInfo(); });
  // One fan-out reaches both views before the next begins, hence the pairs.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a:L1", "b:L1", "a:rank3", "b:rank3"}));
  (void)b;
}

TEST_F(GameNotificationTest, ViewDestroyedDuringFanOutIsNotCalledAfterIt) {
  View* a = MakeView("a");
  View* b = MakeView("b");
  View* c = MakeView("c");
  engine.Frame();
  // Strikes while a is being called, before b has had its turn.
  a->onWallet = [&] { engine.Destroy(&b->GetObject()); };
  Wallet();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));  // c is not skipped either
  // Reading b is still allowed here, as its memory is not released until the Frame below; after
  // that the pointer must not be used.
  EXPECT_TRUE(b->destroyed);
  EXPECT_FALSE(services.hub.list.Contains(*b));
  journal.clear();
  // Without this, the next wallet call would run the lambda again and reach for b after its memory
  // is gone.
  a->onWallet = nullptr;
  engine.Frame();  // b's memory goes here
  Wallet();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
  (void)c;
}

TEST_F(GameNotificationTest, ViewRegisteredDuringFanOutHearsTheRest) {
  View* a = MakeView("a");
  engine.Frame();
  // Created after the Frame, so its own registration has not run yet and the Attach below is what
  // puts it on the list.
  View* late = MakeView("late");
  a->onWallet = [&] { services.hub.list.Attach(*late); };
  Wallet();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}));
}

TEST_F(GameNotificationTest, DestroyedBeforeStartOrAfterHubShutdownLeavesTheListAlone) {
  View* early = MakeView("early");
  engine.Destroy(&early->GetObject());
  EXPECT_TRUE(early->destroyed);
  EXPECT_EQ(services.hub.attachCalls, 0);
  // Destroying a view asks the hub to detach it even if it was not registered, so detaching an
  // unknown view has to be harmless.
  EXPECT_EQ(services.hub.detachCalls, 1);  // asked, found nothing
  EXPECT_EQ(services.hub.list.Count(), 0u);

  View* v = MakeView("v");
  engine.Frame();
  services.hub.initialized = false;  // the hub's quit hook ran
  engine.Destroy(&v->GetObject());
  // The count stays at 1: a hub that has shut down is no longer asked, so the destroyed view
  // remains listed.
  EXPECT_EQ(services.hub.detachCalls, 1);
  EXPECT_TRUE(services.hub.list.Contains(*v));
  Wallet();  // the stale entry is skipped
  EXPECT_TRUE(journal.empty());
}

}  // namespace

// The UI test client with the request hub installed over recording fakes, for the option,
// account and lord pages: what the hub sends is in svc_->net, its notices in svc_->popups.
#pragma once

#include <memory>

#include "login/OptionPages.h"
#include "routine/GameRoutine.h"
#include "support/RoutineFakes.h"
#include "ui/UITestSupport.h"

namespace login::testing {

class OptionUITest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    svc_ = std::make_unique<test::ScopedRoutineServices>();
    svc_->sdk.AttachTo(*engine_);
    routine::GameRoutine::InstallServices();
    RegisterOptionPopups();
  }
  void TearDown() override {
    // The fakes go first, so the services they replaced are back before the engine goes.
    svc_.reset();
    UITest::TearDown();
    routine::GameRoutine::UninstallServices();
  }
  std::unique_ptr<test::ScopedRoutineServices> svc_;
};

}  // namespace login::testing

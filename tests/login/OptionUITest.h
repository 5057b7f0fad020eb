// The UI test client with the request hub installed over recording fakes, for the option,
// account and lord pages: what the hub sends is in svc_->net, its notices in svc_->popups.
#pragma once

#include <memory>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/OptionPages.h"
#include "protocol/LoginCommands.h"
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
  // A fresh town holder and the login reply naming the own lord.
  static void LogInAs(const std::string& lordId) {
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    auto login = std::make_shared<packet_client2continent::RspLogin_data>();
    login->LordID = lordId;
    core::GameData::rspLogin_data = login;
  }
  std::unique_ptr<test::ScopedRoutineServices> svc_;
};

}  // namespace login::testing

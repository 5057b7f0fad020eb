// The card battle's test fixture: the shipped texts, the replay's small tables with the shipped
// unit-group names, a device store, and the town battle of tests/battle opened as the mail replay
// opens it; helpers read the screen by path and tap as a person does.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleLogicPlayer.h"
#include "battle/ReplayFixture.h"
#include "battle/card/CardBattleLog.h"
#include "battle/card/CardBattlePopups.h"
#include "battle/card/CardBattleUI.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/DeviceStore.h"
#include "engine/Resources.h"
#include "rules/device/LocalSave.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace cardbattletest {

namespace pc = packet_client2continent;
using battle::CardBattleUI;
using Key = nDataTables::LocalSaveKey;

class CardBattleTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    core::ApplicationData::SetDeviceStore(&store_);
    for (auto& g : tables_.units.UnitGroup_Attribute)
      g.UnitGroupNameStringKey = static_cast<int32_t>(g.UnitGroupTypeName);  // shipped names
    tables_.Install();
    battle::RegisterCardBattlePopups();
  }
  void TearDown() override {
    engine_.reset();
    core::ApplicationData::SetDeviceStore(nullptr);
    shipped_.reset();
    UITest::TearDown();
  }

  // The report played and opened as the mail replay opens it; the player defended.
  CardBattleUI* Open(bool myAttack = false) {
    report_ = std::make_shared<pc::BattleReportMailBody>(replaytest::TowerWeaponReport());
    report_->DefenserLordNickname = "Aldwin";
    report_->DefenserLordLv = 12;
    report_->AttackerLordNickname = "Corvin";
    report_->AttackerLordLv = 9;
    auto player = std::make_shared<battle::BattleLogicPlayer>();
    player->SetData(*report_);
    player->PlayBattle();
    EXPECT_FALSE(player->Failed()) << player->FailureMessage();
    protocol::MailBody mail{.desc = &pc::BattleReportMailBody::kClientRecordDesc,
                            .record = report_};
    battle::CardBattlePopup::OpenPlayback(player, mail, /*win=*/true, myAttack);
    Frames(2);  // the screen starts, then its cards
    return ui_->GetPopupObj<CardBattleUI>(ui::PopupType::CardBattle);
  }
  // Runs frames of a 30th of a second until the screen plays the step (or the time is up).
  void UntilStep(CardBattleUI* ui, size_t step, double seconds = 30) {
    for (int i = 0; i < seconds * 30 && ui->CurrentStep() < step; ++i) Frames(1);
  }
  // The active log lines, oldest first, each with its side.
  std::vector<std::string> LogLines() {
    std::vector<std::string> out;
    engine::Object* table = widgets::FindByPath(*root_, "CardBattlePopup(Clone)/Log/Table");
    if (!table) return out;
    for (auto* line : table->Children()) {
      auto* view = line->GetComponent<battle::CardBattleLog>();
      if (view && view->curLabel)
        out.push_back((view->isLeftLog ? "L " : "R ") + view->curLabel->Text());
    }
    return out;
  }

  std::optional<test::ShippedData> shipped_;
  replaytest::Tables tables_;
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
  std::shared_ptr<pc::BattleReportMailBody> report_;
};

}  // namespace cardbattletest

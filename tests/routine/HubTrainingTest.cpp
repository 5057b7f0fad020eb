// The training slots on local patches: a start takes its length's row, completion the server's
// record (the notice shows the slot's experience), the bubble countdown the earliest end, and a
// reply naming a slot not held patches nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HubItemFixture.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/GreatmanRules.h"
#include "tables/groups/GreatmanTable.h"

namespace hubtest {
namespace {

using nDataTables::GreatmanGetExpType;
using nDataTables::GreatmanTrainingSlotType;
using nDataTables::GreatManType;
using pc::CommandID;

// Stands at index 0 of the great man list and in slot 3; kTrained is at index 1 and in slot 2.
constexpr auto kTrainee = GreatManType::GMT_Greatman01;
constexpr auto kTrained = GreatManType::GMT_Greatman02;
// EndTime counts in units of which a thousand million make one second.
constexpr int64_t kTrainSec = 1000000000;

// Takes the place of the screens: it keeps the slots it is told of in order of arrival and counts
// the bubble refreshes, so a test can also show that nothing was announced.
class TrainingHooks : public core::GameNotification {
 public:
  std::vector<GreatmanTrainingSlotType> updated, completed;
  int bubbles = 0;
  void OnUpdateGreatmanTrainInfo(GreatmanTrainingSlotType s) override { updated.push_back(s); }
  void OnCompleteTrainedGreatman(GreatmanTrainingSlotType s) override { completed.push_back(s); }
  void OnUpdateUniversityBubbleIcon() override { ++bubbles; }
};

class HubTrainingTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto men = std::make_shared<nDataTables::cGreatmanTable>();
    men->Greatman_GetEXP.emplace_back();
    men->Greatman_GetEXP[0].GreatmanGetExpType = GreatmanGetExpType::GGET_Type1;
    men->Greatman_GetEXP[0].TrainingTimeSec = 30;
    men->Greatman_GetEXP[0].GetExpAmount = 50;
    datatables::Install(men);
    Install();
    hooks_ = engine_->CreateObject("training hooks")->AddComponent<TrainingHooks>();
    Frames(1, 0.0);
    // State 4 is what a start of training sets, and 5 is what a cancel leaves.
    core::GameData::GreatmanInfo->greatmanInfoList = {Man(kTrainee, 5), Man(kTrained, 4)};
    auto list = std::make_shared<pc::RspGetTrainingGreatmanInfoList_data>();
    // Slot 1 is empty, shown by a type of 0. Slot 2 ends after 20 seconds and slot 3 after 10, so
    // the earliest end is not the first one in the list. There is no slot 4, which the cancel test
    // relies on.
    list->TrainingList = std::vector<pc::GreatmanTrainingSlotInfo>{
        Slot(1, GreatManType{}, 0, 0), Slot(2, kTrained, svc_.net.time + 20 * kTrainSec, 300),
        Slot(3, kTrainee, svc_.net.time + 10 * kTrainSec, 40)};
    core::GameData::GreatmanInfo->getTrainingGreatmanInfoList = list;
  }
  // Grade is not set here; the test that checks the level cap sets it itself.
  static pc::GreatmanInfo Man(GreatManType t, uint16_t state) {
    pc::GreatmanInfo m;
    m.GreatmanType = static_cast<uint16_t>(t);
    m.State = state;
    m.Level = 5;
    return m;
  }
  static pc::GreatmanTrainingSlotInfo Slot(uint16_t n, GreatManType t, int64_t end, int64_t exp) {
    pc::GreatmanTrainingSlotInfo s;
    s.SlotNum = n;
    s.IsOpen = true;
    s.GreatmanType = static_cast<uint16_t>(t);
    s.EndTime = end;
    s.AddExp = exp;
    return s;
  }
  // The index counts from 0 while slot numbers start at 1, so Held(2) is slot 3. The reference
  // points into the live list and holds until that list is replaced.
  static pc::GreatmanTrainingSlotInfo& Held(std::size_t i) {
    return (*core::GameData::GreatmanInfo->getTrainingGreatmanInfoList->TrainingList)[i];
  }
  TrainingHooks* hooks_ = nullptr;
};

TEST_F(HubTrainingTest, AStartTakesItsLengthsRowAndCompletionTheServersRecord) {
  Held(2).GreatmanType = 0;  // the trainee is free for this case
  hub_->ReqTrainGreatman(GreatmanTrainingSlotType::GTST_Slot_1, kTrainee,
                         GreatmanGetExpType::GGET_Type1);
  const int64_t sentAt = svc_.net.time;
  // The reply is empty, so the end and the experience follow from the request and its table row:
  // 30 seconds after sending, and 50 points.
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspTrainGreatman_data>());
  EXPECT_EQ(Held(0).GreatmanType, static_cast<uint16_t>(kTrainee));
  EXPECT_EQ(Held(0).EndTime, sentAt + 30 * kTrainSec);
  EXPECT_EQ(Held(0).AddExp, 50);
  EXPECT_EQ(core::GameData::GreatmanInfo->greatmanInfoList[0].State, 4);

  svc_.localization.texts[{"String_UI_GreatMan", 50069}] = "{0}: EXP +{1}";
  hub_->ReqCompleteTrainedGreatman(GreatmanTrainingSlotType::GTST_Slot_2);
  auto done = std::make_shared<pc::RspCompleteTrainedGreatman_data>();
  done->Info = std::make_shared<pc::GreatmanInfo>(Man(kTrained, 5));
  done->Info->Level = 7;
  done->Info->Exp = 3;
  svc_.net.Reply(svc_.net.sent.size() - 1, done);
  const pc::GreatmanInfo& man = core::GameData::GreatmanInfo->greatmanInfoList[1];
  EXPECT_EQ(man.Level, 7);  // the server's record, not 5 plus a local sum
  EXPECT_EQ(man.Exp, 3);
  EXPECT_EQ(Held(1).GreatmanType, 0);
  ASSERT_FALSE(svc_.popups.notices.empty());
  // The 300 is not in the reply. It is the AddExp of slot 2, which this same completion empties,
  // so it has to be taken from the slot before it is lost.
  EXPECT_NE(svc_.popups.notices.back().text.find("EXP +300"), std::string::npos)
      << svc_.popups.notices.back().text;
  EXPECT_EQ(hooks_->completed, (std::vector{GreatmanTrainingSlotType::GTST_Slot_2}));
  EXPECT_GE(hooks_->bubbles, 1);
}

TEST_F(HubTrainingTest, TheBubbleRefreshesWhenTheEarlierTrainingEndsAndOnlyThen) {
  hub_->StartGreatManTrainTimer();
  Frames(9, 1.0);
  EXPECT_EQ(hooks_->bubbles, 0);
  Frames(2, 1.0);  // slot 3 ends at 10 s
  EXPECT_EQ(hooks_->bubbles, 1);
  Frames(12, 1.0);  // the later end is not waited for without a restart
  EXPECT_EQ(hooks_->bubbles, 1);
  // After 23 seconds both ends are past and both slots still hold their great men, so the new
  // timer has nothing left to wait for and reports within one frame.
  hub_->StartGreatManTrainTimer();
  Frames(1, 1.0);
  EXPECT_EQ(hooks_->bubbles, 2);
}

TEST_F(HubTrainingTest, ACancelOfASlotNotHeldPatchesNothing) {
  hub_->ReqCancleTrainingGreatman(GreatmanTrainingSlotType::GTST_Slot_4);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspCancleTrainingGreatman_data>());
  EXPECT_TRUE(hooks_->updated.empty());
  EXPECT_TRUE(logs_.Contains("not held"));
  // For a held slot the same request goes through: the slot is emptied and the great man is in
  // state 5 at an unchanged level.
  hub_->ReqCancleTrainingGreatman(GreatmanTrainingSlotType::GTST_Slot_3);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspCancleTrainingGreatman_data>());
  EXPECT_EQ(Held(2).GreatmanType, 0);
  EXPECT_EQ(core::GameData::GreatmanInfo->greatmanInfoList[0].State, 5);  // no experience
  EXPECT_EQ(core::GameData::GreatmanInfo->greatmanInfoList[0].Level, 5);
}

// The picker and the training screen's check share one rule: idle or holding a class, not basic,
// below the grade's cap.
TEST_F(HubTrainingTest, OnlyIdleOrAppointedGreatMenBelowTheirCapAreTrainable) {
  // Replaces the table from SetUp; its single grade row puts the cap for grade 1 at level 10.
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  men->Greatman_Grade.emplace_back();
  men->Greatman_Grade[0].GreatmanGradeTypeGroup = 1;
  men->Greatman_Grade[0].GreatmanMaxLv = 10;
  datatables::Install(men);
  // The refused rows differ from {5, 9, 1} in one field, so each shows one reason. Level 9 is
  // below the cap of 10 and passes, level 10 has reached it and fails, and the last row fails on
  // its type alone.
  struct Case {
    uint16_t state;
    uint16_t level;
    uint16_t type;
    bool trainable;
  } cases[] = {{5, 9, 1, true},
               {6, 9, 1, true},
               {4, 9, 1, false},
               {3, 9, 1, false},
               {2, 9, 1, false},
               {1, 9, 1, false},
               {5, 10, 1, false},
               {5, 9, static_cast<uint16_t>(core::GameConst::BasicGreatmanStartEnumIDX), false}};
  for (const Case& c : cases) {
    pc::GreatmanInfo m = Man(static_cast<GreatManType>(c.type), c.state);
    // Matches the GreatmanGradeTypeGroup of the row above, so that the cap of 10 applies.
    m.Grade = 1;
    m.Level = c.level;
    EXPECT_EQ(rules::GameUtils::IsTrainableGreatman(m), c.trainable)
        << "state " << c.state << " level " << c.level << " type " << c.type;
  }
  // The single great man held is in state 4, which the cases above refuse, so there is none to
  // train.
  core::GameData::GreatmanInfo->greatmanInfoList = {Man(kTrainee, 4)};
  EXPECT_FALSE(rules::GameUtils::ExistTraingAbleGreatman());
}

}  // namespace
}  // namespace hubtest

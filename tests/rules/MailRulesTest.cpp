// Mail as the mailbox reads it: every mail type's body class and detail popup, the resources
// and items a mail gathers (plunder, hunting order, attachments before rewards), a body that
// does not decode, and the mail list questions.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MailInfo.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "rules/social/MailConversion.h"
#include "rules/social/MailRules.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "tables/DataTables.h"
#include "tables/groups/MailTable.h"

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;

// Markers for the popup column where no single popup number fits. They are zero or negative so
// that they cannot collide with the real numbers in the table, which run from 156 to 183.
constexpr int kMailNoPopup = 0, kMailInvitation = -1, kMailScoutRule = -2, kMailItemsRule = -3;

// One expected mapping of a mail type, checked against both the body class lookup and the popup
// choice. A new mail type needs a row here and a new count in the test that walks the table.
struct MailTypeRow {
  int type;
  const char* body;  // the record's name, "text", or "" for none
  // A popup number, or one of the kMail markers that selects a special case in the switch of the
  // table test.
  int popup;
};

// clang-format off
const MailTypeRow kMailTypeRows[] = {
    {1, "BattleReportMailBody", 156},
    {2, "BattleReportMailBody", 156},
    {3, "BattleReportMailBody", 156},
    {4, "BattleReportMailBody", 156},
    {5, "BattleReportMailBody", 156},
    {6, "ScoutReportMailBody", kMailScoutRule},
    {7, "SufferedScoutMailBody", 166},
    {8, "HuntingResultMailBody", 182},
    {9, "GatheringReportMailBody", 168},
    {10, "SystemMailBody", kMailItemsRule},
    {11, "", kMailNoPopup},
    {12, "SystemUpdateMailBody", 168},
    {13, "SystemUseLetterMailBody", 169},
    {14, "InviteMoveTownMailBody", 167},
    {15, "InviteToJoinAllianceMailBody", kMailInvitation},
    {16, "AllianceAdmissionMailBody", 167},
    {17, "AllianceAdmissionMailBody", 167},
    {18, "RuinsResultMailBody", 180},
    {19, "AllianceContributionRankingMailBody", 166},
    {20, "AllianceMemberKickMailBody", 167},
    {21, "AllianceChangePrivilegeGroupLevelMailBody", 167},
    {22, "AllianceChangePrivilegeGroupLevelMailBody", 167},
    {23, "", kMailNoPopup},
    {24, "", kMailNoPopup},
    {25, "AllianceChangeLeaderMailBody", 167},
    {26, "AllianceContributionRankingRewardMailBody", 168},
    {27, "Alliance1stJoinMailBody", 168},
    {28, "GiveResourceRecvMailBody", 168},
    {29, "TreasureBoxResultMailBody", 168},
    {30, "RaidMonsterAttackResultMailBody", 181},
    {31, "RaidMonsterFinishAttackRewardMailBody", 168},
    {32, "RaidMonsterAttackRankRewardMailBody", 168},
    {33, "TownMovedBySystemMailBody", 166},
    {34, "MarchFailReportMailBody", 166},
    {35, "SupportTroopRecvMailBody", 178},
    {36, "GreatmanBePlunderMailBody", 167},
    {37, "GreatmanPlunderMailBody", 167},
    {38, "GreatmanBePlunderReturnDeportMailBody", 167},
    {39, "GreatmanPlunderReturnDeportMailBody", 167},
    {40, "GreatmanBePlunderReturnReleaseMailBody", 167},
    {41, "GreatmanPlunderReturnReleaseMailBody", 167},
    {42, "GreatmanBePlunderReturnLiberationMailBody", 167},
    {43, "GreatmanPlunderReturnLiberationMailBody", 167},
    {44, "GreatmanSuccessLiberationMailBody", 166},
    {45, "GreatmanPlunderReleaseAllMailBody", 166},
    {46, "text", kMailItemsRule},
    {47, "MissionEventPointRewardMailBody", 168},
    {48, "MissionEventRankRewardMailBody", 168},
    {49, "MissionEventRankRewardMailBody", 168},
    {50, "GiveResourceSendMailBody", 168},
    {51, "SupportTroopSendMailBody", 178},
    {52, "SystemPalaceTreasureMailBody", 169},
    {53, "EventNewbieEndRewardMailBody", 168},
    {54, "GreatmanBePlunderReturnAmnestyMailBody", 167},
    {55, "GreatmanPlunderReturnAmnestyMailBody", 166},
    {56, "CashChargeEventMailBody", 168},
    {57, "CouponRewardMailBody", 168},
    {58, "OutsideLinkRewardMailBody", 166},
    {59, "SeasonalEventAccumulateReward", 168},
    {60, "DestroyWonderMailBody", 166},
    {61, "CompleteWonderMailBody", 166},
    {62, "GMSendMailMultiLanguageBody", kMailItemsRule},
    {63, "AccessEventRewardBody", kMailItemsRule},
    {64, "UpdateMailBody", 168},
    {65, "EliteBanditAttackResultMailBody", 158},
    {66, "AllianceMonsterAttackResultMailBody", 157},
    {67, "AllianceMonsterWinResultMailBody", 168},
    {68, "ChangeWonderStateMailBody", 166},
    {69, "UserCancelRallyMultiMarchMailBody", 167},
    {70, "NormalCashPackageAllianceRewardMailBody", 168},
    {71, "ActionPointRankingRewardMailBody", 168},
    {72, "AllianceMemberForceRecallMarchMailBody", 166},
    {73, "ActionPointRankingJoinRewardMailBody", 168},
    {74, "WorldTreasureByFieldBoxBody", 166},
    {75, "WorldTreasurePlunderGetBody", 166},
    {76, "WorldTreasurePlunderLostBody", 166},
    {77, "WorldTreasureSleepUserBody", 166},
    {78, "WorldTreasureByFieldBoxToAllianceBody", 166},
    {79, "WorldTreasurePlunderGetToAllianceBody", 166},
    {80, "WorldTreasurePlunderLostToAllianceBody", 166},
    {81, "WorldTreasureSkillMjolnirDamageBody", 166},
    {82, "MonsterInvadeBattleResultMailBody", 159},
    {83, "MonsterInvadeFailMailBody", 166},
    {84, "MonsterInvadeRewardMailBody", 168},
    {85, "AllianceFameGradeUpMailBody", 183},
    {86, "AllianceAchieveRewardMailBody", 168},
    {87, "ReliefGoodsMailBody", 168},
    {88, "AllianceDefenseLeaderBuffOnMailBody", 166},
    {89, "BattleReportMailBody", 166},
    {90, "ManyGiftMailBody", 166},
    {91, "PopularPointRankResultMailBody", 166},
    {92, "GroupCashPackageAllianceRewardMailBody", 168},
};
// clang-format on

pc::MailObj RulesMail(int type, std::string body, int64_t id = 1) {
  pc::MailObj m;
  m.ID = id;
  // The UUID follows from the id, so a test can name a mail without keeping it: id 5 gives "m5",
  // which the protected mail check looks up.
  m.UUID = "m" + std::to_string(id);
  m.MailType = static_cast<uint16_t>(type);
  m.Body = std::move(body);
  return m;
}

// Gives each test empty data tables and a logged-in lord "lord-me". Tests that need table rows
// install their own after SetUp.
class MailRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table store is one shared instance, so rows left by an earlier test would change the
    // answers here.
    datatables::DataTables::instance().Reset();
    // A fresh login record, because converting a whole mail page takes no lord id as an argument
    // and its entries still come out with "lord-me".
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
  }
  void TearDown() override { datatables::DataTables::instance().Reset(); }
  test::ScopedCoreServices services_;
  test::ScopedGameDataReset gameData_;
};

TEST_F(MailRulesTest, EveryMailTypeHasItsBodyClassAndDetailPopup) {
  // Ties the table to its expected length, so a row lost or added by accident fails here and not
  // silently in the loop.
  ASSERT_EQ(std::size(kMailTypeRows), 92u);
  for (const MailTypeRow& row : kMailTypeRows) {
    SCOPED_TRACE(row.type);
    const auto type = static_cast<nDataTables::MailType>(row.type);
    // A kind has a form and a record description. A text body is recognised by its form; a type
    // with neither text nor description compares as the empty name.
    const protocol::MailBodyKind kind = protocol::MailBodyKindOf(type);
    const std::string body = kind.form == protocol::MailBodyForm::kText ? "text"
                             : kind.desc                                ? kind.desc->name
                                                                        : "";
    EXPECT_EQ(body, row.body);
    // A text body is a JSON string, so it needs the inner quotes. The record types get an empty
    // object, which leaves their fields at the defaults and shows the popup chosen without any
    // content.
    const std::string text = kind.form == protocol::MailBodyForm::kText ? "\"hello\"" : "{}";
    core::ClaMailObj plain = GU::ConvertMailObjToClaMailObj(RulesMail(row.type, text), "lord-me");
    // The markers need more than one look at the mail, as their popup depends on the body or the
    // attachments; the default branch compares the number directly.
    switch (row.popup) {
      case kMailInvitation:
        EXPECT_TRUE(GU::IsAllianceInvitationMail(plain));
        // An invitation is known by its own question and yields no popup number, so a caller has
        // to ask IsAllianceInvitationMail as well.
        EXPECT_FALSE(GU::GetMailDetailPopup(plain));
        break;
      case kMailScoutRule: {
        EXPECT_EQ(GU::GetMailDetailPopup(plain), 166);  // a failed scout reads as text
        // The same type with Result 1 in the body opens 163 and not 166, so the choice reads the
        // decoded body and not just the mail type.
        const auto seen =
            GU::ConvertMailObjToClaMailObj(RulesMail(row.type, R"({"Result":1})"), "");
        EXPECT_EQ(GU::GetMailDetailPopup(seen), 163);
        break;
      }
      case kMailItemsRule: {
        EXPECT_EQ(GU::GetMailDetailPopup(plain), 166);
        // The same body with one attached item moves the popup from 166 to 168: for these types
        // the gathered items decide.
        pc::MailObj withItems = RulesMail(row.type, text);
        withItems.AttachItems = R"([{"ItemType":7,"ItemCount":2}])";
        EXPECT_EQ(GU::GetMailDetailPopup(GU::ConvertMailObjToClaMailObj(withItems, "")), 168);
        break;
      }
      case kMailNoPopup:
        EXPECT_FALSE(GU::GetMailDetailPopup(plain));
        break;
      default:
        EXPECT_EQ(GU::GetMailDetailPopup(plain), row.popup);
    }
  }
  // Beyond the table nothing opens.
  EXPECT_FALSE(GU::GetMailDetailPopup(GU::ConvertMailObjToClaMailObj(RulesMail(93, "{}"), "")));
  EXPECT_FALSE(GU::GetMailDetailPopup(GU::ConvertMailObjToClaMailObj(RulesMail(0, "{}"), "")));
}

// A town attack: the attackers carried off iron 100, food 50 and silver 70; the defender's own
// losses of troops are in MyBattleLordInfo.
std::string TownAttackBody(const std::string& defender) {
  // The raw string is cut twice to insert the defender, once as DefenserLordID and once in the
  // Defensers list. Both must name the same lord for the report to read as his own town's defence.
  // The effects are listed as 9 then 3, out of order on purpose for the sorting check.
  return R"({"BattleType":2,"AttackerLordID":"lord-att","DefenserLordID":")" + defender +
         R"(","Attackers":[{"LordID":"lord-att"}],"Defensers":[{"LordID":")" + defender +
         R"("}],"AttackerTotalBattleInfo":{"Resources":[{"Type":2,"Amount":100},)"
         R"({"Type":3,"Amount":50},{"Type":6,"Amount":70}]},)"
         R"("AttackerApplyEffect":[{"EffectTypeID":9},{"EffectTypeID":3}]})";
}

TEST_F(MailRulesTest, APlunderedDefenderSeesHisLossesNegativeWithoutSilver) {
  // Type 4 is read here by the lord who is named as defender, the one combination in this test
  // that yields losses.
  const auto defender =
      GU::ConvertMailObjToClaMailObj(RulesMail(4, TownAttackBody("lord-me")), "lord-me");
  // The body holds three resources and the list two, since the entry of Type 6 is left out.
  ASSERT_EQ(defender.resourceList.size(), 2u);
  EXPECT_EQ(defender.resourceList[0].Type, 2);
  // The amount carried off by the attackers is 100, so the defender's entry has its sign turned.
  // The order of the remaining resources stays that of the body.
  EXPECT_EQ(defender.resourceList[0].Amount, -100);
  EXPECT_EQ(defender.resourceList[1].Amount, -50);
  auto report = defender.data.As<pc::BattleReportMailBody>();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->AttackerApplyEffect->front().EffectTypeID, 3);  // sorted by effect
  // The body has no DefenserTotalBattleInfo at all, so conversion creates the record as well as
  // its empty Units list. A screen can then read the list without testing each level for null.
  ASSERT_TRUE(report->DefenserTotalBattleInfo && report->DefenserTotalBattleInfo->Units);
  // The attacker's copy of the same report, and a reinforcing defender's, lose nothing.
  EXPECT_TRUE(GU::ConvertMailObjToClaMailObj(RulesMail(2, TownAttackBody("lord-me")), "lord-att")
                  .resourceList.empty());
  EXPECT_TRUE(GU::ConvertMailObjToClaMailObj(RulesMail(4, TownAttackBody("lord-other")), "lord-me")
                  .resourceList.empty());
  // An annihilation decodes the same body and gathers nothing.
  EXPECT_TRUE(GU::ConvertMailObjToClaMailObj(RulesMail(89, TownAttackBody("lord-me")), "lord-me")
                  .resourceList.empty());
}

// Amounts are signed, so only a list of nothing but zeros is dropped: a defender who lost 100
// iron and took 100 food sums to 0 and still reads both.
TEST_F(MailRulesTest, OnlyAResourceListOfZerosIsDropped) {
  // The single amount is 0, so the list holds nothing but zeros and comes out empty.
  EXPECT_TRUE(GU::ConvertMailObjToClaMailObj(
                  RulesMail(9, R"({"GainedResource":{"Type":2,"Amount":0}})"), "lord-me")
                  .resourceList.empty());
  // The attackers' total gives the defender -100 of Type 2, and his own MyBattleLordInfo gives
  // +100 of Type 1. They stay two entries because the types differ.
  const std::string body =
      R"({"BattleType":2,"DefenserLordID":"lord-me","Defensers":[{"LordID":"lord-me"}],)"
      R"("AttackerTotalBattleInfo":{"Resources":[{"Type":2,"Amount":100}]},)"
      R"("MyBattleLordInfo":{"Resources":[{"Type":1,"Amount":100}]}})";
  const auto mail = GU::ConvertMailObjToClaMailObj(RulesMail(4, body), "lord-me");
  ASSERT_EQ(mail.resourceList.size(), 2u);
  // The sum is 0 although neither amount is, which is why a test on the sum would be the wrong way
  // to find an empty list.
  EXPECT_EQ(mail.resourceList[0].Amount + mail.resourceList[1].Amount, 0);
}

// Lists given as null are absent after decoding; the report screens get empty ones for the
// battle parts of the report types that need them, and nothing else changes.
TEST_F(MailRulesTest, BattleReportListsAreRepairedByType) {
  // Lists are given as null in the lord's part, in both totals and at the top level, so one body
  // shows which of them conversion fills for each mail type.
  constexpr const char* kReport =
      R"({"Attackers":null,"MyBattleLordInfo":{"Units":null,"Items":null},)"
      R"("AttackerTotalBattleInfo":{"Units":null},"DefenserTotalBattleInfo":{"KillUnit":null}})";
  // The expected repair for one mail type: whether the lord's part, the attackers' total and the
  // defenders' total get empty lists in place of absent ones.
  struct Case {
    int type;
    bool lordRepaired, attackerRepaired, defenderRepaired;
  };
  // Types 1 and 89 share a body class and still differ, so the repair goes by mail type. A rule
  // keyed on the record class would wrongly fill the lists of type 89.
  const Case cases[] = {{1, true, true, true},     {5, true, true, true},
                        {89, false, false, false}, {30, true, false, false},
                        {65, true, true, false},   {66, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Keeps the decoded body for the whole iteration, because the pointers taken from it below do
    // not own what they point to.
    const protocol::MailBody body =
        GU::ConvertMailObjToClaMailObj(RulesMail(c.type, kReport), "lord-me").data;
    ASSERT_NE(body.record, nullptr);
    // Every type here decodes into a record with these parts; read them by field.
    auto nested = [&](const char* name) -> void* {
      // Looks the part up by its name in the record's description, so one lambda serves several
      // record classes. A record without such a field gives null, and the matching block below is
      // then skipped.
      const base::FieldDesc* f = body.desc->FindField(name);
      return f ? f->type->record->ops->shared_get(f->In(body.record.get())) : nullptr;
    };
    // The lambda returns void*, so nothing checks this cast. The type written here has to be the
    // one the named field really holds; change both together.
    if (auto* lord = static_cast<pc::BattleLordDetailInfo*>(nested("MyBattleLordInfo"))) {
      EXPECT_EQ(lord->Units.has_value(), c.lordRepaired);
      EXPECT_EQ(lord->Items.has_value(), c.lordRepaired);
    }
    if (auto* total = static_cast<pc::BattleTotalInfo*>(nested("AttackerTotalBattleInfo"))) {
      // An empty list and an absent one differ here: has_value is true for a repaired list even
      // though it holds no unit.
      EXPECT_EQ(total->Units.has_value(), c.attackerRepaired);
    }
    if (auto* total = static_cast<pc::BattleTotalInfo*>(nested("DefenserTotalBattleInfo"))) {
      // The defenders' total is tested through KillUnit, the list that the body gives as null
      // there.
      EXPECT_EQ(total->KillUnit.has_value(), c.defenderRepaired);
    }
    // As gives a null result when the body is some other record class, so this part applies to the
    // battle report types in the table and is passed over for the monster results.
    if (auto report = body.As<pc::BattleReportMailBody>()) {
      EXPECT_FALSE(report->Attackers.has_value()) << "only the battle parts are repaired";
    }
  }
}

TEST_F(MailRulesTest, GainsAndLossesThatCancelOutAreStillListed) {
  // Amounts +40 and -40 sum to 0, yet both are kept, here from a mail whose own body lists them
  // and not from a battle.
  const auto mail = GU::ConvertMailObjToClaMailObj(
      RulesMail(28, R"({"Resources":[{"Type":2,"Amount":40},{"Type":3,"Amount":-40}]})"), "");
  EXPECT_EQ(mail.resourceList.size(), 2u);
}

TEST_F(MailRulesTest, AnEndMarkerKeepsOnlyItsRecord) {
  // A body and attachments that would fill any other mail.
  pc::MailObj marker =
      RulesMail(28, R"({"Resources":[{"Type":2,"Amount":40}]})", core::ClaMailObj::kEndMarkerID);
  // Attachments are set too, so the empty lists below come from the marker id and not from a mail
  // with nothing to gather.
  marker.AttachItems = R"([{"ItemType":7,"ItemCount":2}])";
  // The marker is recognised by its ID alone; the mail type and the body are those of an ordinary
  // mail.
  const core::ClaMailObj entry = GU::ConvertMailObjToClaMailObj(marker, "lord-me");
  EXPECT_TRUE(entry.IsEndMarker());
  // The record itself must survive, since IsEndMarker and the list code have nothing else to tell
  // the entry by.
  ASSERT_TRUE(entry.mailObj);
  EXPECT_EQ(entry.mailObj->ID, core::ClaMailObj::kEndMarkerID);
  EXPECT_TRUE(entry.resourceList.empty());
  EXPECT_TRUE(entry.invenItemList.empty());
  EXPECT_FALSE(entry.attachmentUnshown);
  EXPECT_TRUE(entry.data.Empty());  // the body is not decoded
}

TEST_F(MailRulesTest, AHuntingReportListsItsItemsReversedFirstKillLast) {
  // The groups are gathered as first kill, fixed random, fixed, random and event, and the whole
  // list is then reversed. ItemType 1 comes twice, in the first kill items and the fixed items, so
  // six entries become five.
  const auto mail = GU::ConvertMailObjToClaMailObj(
      RulesMail(
          8,
          R"({"FirstKillItems":[{"ItemType":1,"ItemCount":1}],)"
          R"("FixedRandomItems":[{"ItemType":2,"ItemCount":1}],)"
          R"("FixedItems":[{"ItemType":3,"ItemCount":1},{"ItemType":1,"ItemCount":4}],)"
          R"("RandomItems":[{"ItemType":4,"ItemCount":1}],"EventItems":[{"ItemType":5,"ItemCount":1}]})"),
      "");
  std::vector<int> order;
  for (const auto& i : mail.invenItemList) order.push_back(i.ItemType);
  // Gathering gives 1, 2, 3, 4, 5 with the second 1 merged into the first; reversed, that is 5, 4,
  // 3, 2, 1.
  EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 2, 1}));
  // The merge adds the counts, 1 + 4 = 5, and keeps the place of the earlier entry, which the
  // reversal then puts last.
  EXPECT_EQ(mail.invenItemList.back().ItemCount, 5);  // the fixed copy merged into the first
}

TEST_F(MailRulesTest, PendingAttachmentsHideAPendingRewardUntilTaken) {
  pc::MailObj mail = RulesMail(10, R"({"Subject":"s"})");
  mail.AttachItems = R"([{"ItemType":7,"ItemCount":2}])";
  // The mail now has both kinds of gift pending. The question returns one answer, so the steps
  // below take the gifts one at a time to show their order.
  mail.CommonRewardType = 1;
  mail.CommonRewardIDX = 3;
  EXPECT_EQ(GU::CheckExistNotReceiveMailItem(mail), GU::AttachMailItemType::AttachItem);
  // The one item is the attachment; the pending reward adds nothing to the list at this stage.
  EXPECT_EQ(GU::ConvertMailObjToClaMailObj(mail, "").invenItemList.size(), 1u);
  // With the attachments taken, the reward comes to light. Setting these flags in the other order
  // would never show the Reward answer.
  mail.AttachItemsReceived = true;
  EXPECT_EQ(GU::CheckExistNotReceiveMailItem(mail), GU::AttachMailItemType::Reward);
  mail.CommonRewardReceived = true;
  // Receive is the answer once nothing is left to take.
  EXPECT_EQ(GU::CheckExistNotReceiveMailItem(mail), GU::AttachMailItemType::Receive);
  pc::MailObj none = RulesMail(10, "{}");
  // An empty JSON list is text but holds no item. It must not count as pending, or this mail would
  // ask for attachments forever, as AttachItemsReceived is still false.
  none.AttachItems = "[]";
  none.CommonRewardType = 1;
  none.CommonRewardReceived = true;
  EXPECT_EQ(GU::CheckExistNotReceiveMailItem(none), GU::AttachMailItemType::Receive);
}

TEST_F(MailRulesTest, AMailWhoseBodyDoesNotDecodeKeepsItsPlaceAndItsSecretsOutOfTheLog) {
  // Must exist before the conversion, so that whatever a failed decode writes to the log is
  // captured.
  test::LogCapture logs;
  // The first body is valid JSON with a number where the name belongs, the second is broken JSON,
  // and the third is good. The two failures take different ways through decoding and have to end
  // alike.
  const std::vector<pc::MailObj> page = {
      RulesMail(15, R"({"CouponCode":"SECRET-COUPON-7", "AllianceName": 12})", 1),
      RulesMail(15, R"({"CouponCode":"SECRET-COUPON-8" oops)", 2),
      RulesMail(10, R"({"Subject":"ok"})", 3)};
  const auto entries = GU::GetMailObjListToClaMailObjList(page);
  // A failed mail keeps its entry, so the entries still match the page by position.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].data.Empty());
  EXPECT_TRUE(entries[1].data.Empty());
  EXPECT_FALSE(entries[2].data.Empty());
  // An entry that failed to decode still carries the reader's lord id, taken from the login
  // record.
  EXPECT_EQ(entries[0].lordID, "lord-me");
  // Both bad bodies share this prefix, so one search covers them. A log line for a failed decode
  // may not quote the body.
  EXPECT_FALSE(logs.Contains("SECRET-COUPON"));
}

TEST_F(MailRulesTest, TheListQuestionsSkipTheEndMarkerAndProtectedMail) {
  // A reference into the shared mail data, so the rows pushed here are the ones the questions
  // below read.
  auto& list = core::GameData::MailInfo->DicClaMailObj[MailCategoryType::MCT_System];
  list.push_back(core::ClaMailObj::EndMarker());
  pc::MailObj locked = RulesMail(10, "{}", 5);
  locked.IsProtectedByDelete = true;
  list.push_back(GU::ConvertMailObjToClaMailObj(locked, ""));
  // Neither entry counts, so there is no mail left that could be unchecked and the answer is true,
  // as for an empty list.
  EXPECT_TRUE(GU::CheckAllCheckedExceptLockMail(MailCategoryType::MCT_System));
  // The marker in the list tells that the last page has been read. The notice category has no
  // marker, so it can still ask for more.
  EXPECT_TRUE(GU::CheckMailListEndNetwork(MailCategoryType::MCT_System));
  EXPECT_FALSE(GU::CheckMailListEndNetwork(MailCategoryType::MCT_Notice));
  EXPECT_FALSE(GU::CheckExistCheckedMail(MailCategoryType::MCT_System, false));
  list.front().isChecked = true;  // the marker ticked counts for nothing
  EXPECT_FALSE(GU::CheckExistCheckedMail(MailCategoryType::MCT_System, false));
  // The id list is matched against UUIDs: "m5" is the locked mail, while "m9" matches nothing and
  // so counts as unprotected.
  EXPECT_TRUE(GU::CheckProtectMailByDelete({"m5"}, MailCategoryType::MCT_System));
  EXPECT_FALSE(GU::CheckProtectMailByDelete({"m9"}, MailCategoryType::MCT_System));
  // A category without a mail list gives an empty result and no failure.
  EXPECT_EQ(GU::GetUUIDCheckMail(MailCategoryType::MCT_None), std::vector<std::string>{});
}

TEST_F(MailRulesTest, NamesJoinAndVersionsCompare) {
  EXPECT_EQ(GU::ConvertNicknameListToString({"Aldwin"}), "Aldwin");
  EXPECT_EQ(GU::ConvertNicknameListToString({}), "");
  // Two or more names are joined through a text key, so the test looks for the key and not for a
  // fixed separator.
  EXPECT_NE(GU::ConvertNicknameListToString({"A", "B"}).find("String_UI_Mail:10147"),
            std::string::npos);
  struct Case {
    // The game's version comes first and the mail's second, the reverse of the text form further
    // down.
    std::vector<int64_t> current, mail;
    bool ok;
  };
  // Numbers are compared from the left and the first difference decides: 1.3.0 passes 1.2.11 at
  // the second number, and 10 is above 9 where text order would say otherwise. A game version that
  // runs out first is refused, so 1.2 does not take a mail for 1.2.0.
  for (const Case& c : std::vector<Case>{{{1, 2, 10}, {1, 2, 9}, true},
                                         {{1, 3, 0}, {1, 2, 11}, true},
                                         {{1, 2}, {1, 2, 0}, false},
                                         {{1, 2, 9}, {1, 2, 10}, false},
                                         {{1, 2, 9}, {1, 2, 9}, true}})
    EXPECT_EQ(GU::ReceiveableVersion(c.current, c.mail), c.ok);
  // The text form (mail version, game version) splits both and compares the numbers.
  struct TextCase {
    // The mail's version comes first here, in the order of ReceiveableUpdateMail's arguments.
    // Swapping the two would turn most of the unequal rows around.
    const char* mail;
    const char* game;
    bool ok;
  };
  // A part that is not a plain number refuses the mail, whichever side it is on. Two identical
  // texts pass even when they are no version at all, as "abc" and the empty text show, so equality
  // has to be settled before the split.
  for (const TextCase& c : std::vector<TextCase>{{"1.2.9", "1.2.9", true},
                                                 {"1.2.10", "1.2.9", false},
                                                 {"1.2.9", "1.2.10", true},
                                                 {"1.2.0", "1.2", false},
                                                 {"2.0.0", "1.9.9", false},
                                                 {"1.02", "1.2", true},  // the same numbers
                                                 {"1.x", "1.3", false},
                                                 {"1.3", "1.x", false},
                                                 {"1..2", "1..3", false},
                                                 {"-1.2", "1.2", false},
                                                 {"", "", true},
                                                 {"abc", "abc", true}})
    EXPECT_EQ(GU::ReceiveableUpdateMail(c.mail, c.game), c.ok) << c.mail << " / " << c.game;
}

// A mail kind's category is its first row's; a kind without a row has none.
TEST_F(MailRulesTest, AMailKindsCategoryIsItsFirstRow) {
  using nDataTables::MailType;
  auto table = std::make_shared<nDataTables::cMailTable>();
  // The two rows differ in the category alone, so the answer shows which of them the lookup takes.
  table->Mail_CategoryMapping = {
      {.MailType = MailType::MT_System, .MailCategoryType = MailCategoryType::MCT_System},
      {.MailType = MailType::MT_System, .MailCategoryType = MailCategoryType::MCT_Notice}};
  datatables::Install(table);
  EXPECT_EQ(GU::GetMailTypeToMailCategoryType(MailType::MT_System), MailCategoryType::MCT_System);
  // A type without a row answers MCT_None, the value for which the mail list questions find no
  // mail.
  EXPECT_EQ(GU::GetMailTypeToMailCategoryType(MailType::MT_TownDefenseWin),
            MailCategoryType::MCT_None);
}

TEST_F(MailRulesTest, AccessEventTextsTakeOnlyAWhole32BitKey) {
  // The key becomes part of a text id, and a negative number is accepted as well.
  EXPECT_EQ(GU::GetAccessEventMailTitleString("7"), "String_Name_AccessEventMail:7");
  EXPECT_EQ(GU::GetAccessEventMailContentString("-3"), "String_Explain_AccessEventMail:-3");
  // The whole text has to be the number: "1x" has a rest, " 1" a leading blank that many parsers
  // skip, and 2147483648 is one above the largest 32-bit value, 2147483647. A refused key gives an
  // empty text, not a text id that no table holds.
  for (const char* key : {"", "x1", "1x", "1.5", " 1", "2147483648"}) {
    EXPECT_EQ(GU::GetAccessEventMailTitleString(key), "") << '"' << key << '"';
    EXPECT_EQ(GU::GetAccessEventMailContentString(key), "") << '"' << key << '"';
  }
}

}  // namespace

// The mailbox against a recording hub: the per-type row texts, the arrows' moves around the end
// marker, the share selectors, the unread count text, and the window's paging and check-mode
// actions as the requests they send.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "core/MailInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubFixture.h"
#include "routine/social/HubMail.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/device/TableCache.h"
#include "rules/social/MailRules.h"
#include "social/mail/MailBasePopup.h"
#include "social/mail/MailList.h"
#include "social/mail/MailPopup.h"
#include "social/mail/MailRowTexts.h"
#include "social/mail/MailUnreadCount.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MailTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/groups/SpecialEventTable.h"

namespace social {
namespace {

namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;
using nDataTables::MailType;
using pc::CommandID;

// Drives the mail code through a fake hub: a case builds mails from ids and JSON bodies, installs
// the table rows and texts it reads, and compares the results as plain strings. Window cases
// attach the popup to an object, step frames so it sends its requests, then answer a request by
// its index in svc_.net.sent. Tables live in a process-wide singleton and texts in svc_, so they
// must be in place before the code under test reads them. A key without a registered text appears
// in the expectations as "sheet:key".
constexpr auto kSys = MailCategoryType::MCT_System;
constexpr const char* kM = "String_UI_Mail";

// Derives everything from the id, so a higher id is also a newer mail: id 20 gives UUID "mail-20"
// and SendTime 20000, ahead of mail-19. The default body is an empty JSON object rather than an
// empty string.
pc::MailObj Mail(int64_t id, MailType type, std::string body = "{}") {
  pc::MailObj m;
  m.ID = id;
  m.UUID = "mail-" + std::to_string(id);
  m.SendTime = id * 1000;
  m.MailType = static_cast<uint16_t>(type);
  m.Body = std::move(body);
  return m;
}

// Base fixture for the cases that need a logged-in lord and a mail table. MailWindowTest builds on
// it and adds an open popup.
class MailboxTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    // The owner's id decides which side of a battle report is "ours". The defence case lists
    // "lord-x" as the attacker, so this lord is read as the defender.
    core::GameData::rspLogin_data->LordID = "lord-me";
    auto table = std::make_shared<nDataTables::cMailTable>();
    using MT = MailType;
    // These three kinds get no string keys, so their titles and texts have to come from the mail
    // body or from the String_UI_Mail sheet.
    for (MT t : {MT::MT_System, MT::MT_UserSendItem, MT::MT_GMSendMaill})
      table->Mail_CategoryMapping.push_back({.MailType = t, .MailCategoryType = kSys});
    // Title key 2 and explain key 1 belong to different sheets and differ in number, so taking one
    // for the other changes the expected text.
    table->Mail_CategoryMapping.push_back({.MailType = MT::MT_TownDefenseWin,
                                           .MailCategoryType = MailCategoryType::MCT_PvPReport,
                                           .MailListTitleStringKey = 2,
                                           .MailListExplainStringKey = 1});
    table->Mail_CategoryMapping.push_back({.MailType = MT::MT_ChangeWonderStateMail,
                                           .MailCategoryType = kSys,
                                           .MailListTitleStringKey = 7,
                                           .MailListExplainStringKey = 8});
    // The check-mode cases run in the system category, and this row switches on its delete,
    // read-all and protect actions.
    table->Mail_CategoryAttribute.push_back({.MailCategoryType = kSys,
                                             .CanDelete = 1,
                                             .CanDeleteAll = 1,
                                             .CanReadAllOnce = 1,
                                             .CanProtect = 1,
                                             .CanAddItem = 1});
    // Cases add their own rows afterwards through datatables::MailTable(), which reaches this
    // installed table.
    datatables::Install(table);
  }
  void TearDown() override {
    // The tables outlive the fixture object, so without the reset one case's rows would still be
    // there for the next.
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  // A text "<key>(<values>)" for each key a case reads, with `args` placeholders.
  void Text(const char* sheet, int key, int args) {
    // Key 21 with three arguments becomes "21({0}|{1}|{2})" and key 7 with none becomes "7()". The
    // output thus shows both which key was picked and which values were filled in.
    std::string t = std::to_string(key) + "(";
    for (int i = 0; i < args; ++i) t += (i ? "|{" : "{") + std::to_string(i) + "}";
    // The sheet is part of the map key, so number 7 in the name sheet and number 7 in the explain
    // sheet stay separate. Registering the same pair again replaces its text.
    svc_.localization.texts[{sheet, key}] = t + ")";
  }
  // Passes the same owner id that SetUp stores in the login data. The two must agree for the
  // battle report case.
  core::ClaMailObj Converted(const pc::MailObj& m) {
    return routine::HubMail::ConvertMailObjToClaMailObj(m, "lord-me");
  }
  // Counts requests that were already answered as well, so a case compares running totals.
  std::size_t Sent(CommandID c) const { return svc_.net.Count(c); }
};

// ---- Row texts ------------------------------------------------------------------------------

TEST_F(MailboxTest, RowTextsFollowTheTypeTables) {
  // The placeholder count given for each key must match the values the row text supplies, because
  // the expected strings spell out every value.
  for (int k : {10022, 10025, 10026, 10029, 10247, 10019, 10020}) Text(kM, k, 0);
  for (int k : {10023, 10024, 10027, 10028, 10149}) Text(kM, k, 1);
  for (int k : {25, 26}) Text(kM, k, 2);
  for (int k : {21, 22}) Text(kM, k, 3);
  for (int k : {49, 50}) Text(kM, k, 1);
  // A kind mapped to key 0 takes its first value as the text, or shows nothing.
  datatables::MailTable()->Mail_CategoryMapping.push_back(
      {.MailType = MailType::MT_AllianceBuildingForcedReturn,
       .MailCategoryType = MailCategoryType::MCT_Alliance});
  Text("String_Name_Mail", 2, 2);
  Text("String_Name_Mail", 7, 0);
  Text("String_Explain_Mail", 1, 2);
  Text("String_Explain_Mail", 8, 0);
  // Read from the game helper instead of written out, so the expectations follow whatever name it
  // returns. Bodies with FOType 5 are expected to print this name.
  const std::string keep = rules::GameUtils::GetFieldObjectName(nDataTables::FieldObjType::FO_Town);
  // A case that leaves out portrait expects none. The user's item mail is the one that sets it, to
  // the 3 in its LordGreatmanType.
  struct Case {
    MailType type;
    const char* body;
    std::string title, text;
    std::optional<uint16_t> portrait;
  };
  // Scouting picks its keys by Result: 2 gives title 10025 and text 10024, 1 gives 10022 and
  // 10023. An alliance initial goes in parentheses before the nickname and is left out when the
  // body has none. In the defence report the kills are 1500 + 5, printed as "1,505", and the
  // losses are 10 dead + 20 injured = 30; the attacker's 900 must not appear. Its title starts
  // with an empty value because the body names nobody.
  const Case cases[] = {
      {MailType::MT_Scout,
       R"({"Result":2,"TargetLordAllianceInitial":"IRON","TargetLordNickname":"Ragnar"})",
       "10025()", "10024((IRON)Ragnar)"},
      {MailType::MT_Scout, R"({"Result":1,"TargetLordNickname":"Ragnar"})", "10022()",
       "10023(Ragnar)"},
      {MailType::MT_SufferedScout, R"({"Result":2,"Nickname":"Garrick"})", "10029()",
       "10028(Garrick)"},
      {MailType::MT_UserSendItem,
       R"({"LordNickname":"Brenna","LordGreatmanType":3,"Content":"Hello"})", "10149(Brenna)",
       "Hello", 3},
      {MailType::MT_System, R"({"Subject":"Welcome","Content":"To the continent"})", "Welcome",
       "To the continent"},
      {MailType::MT_GMSendMaill, R"("Maintenance at midnight")", "10247()",
       "Maintenance at midnight"},
      // Only some actions have texts of their own; the others keep the sheet's.
      {MailType::MT_ChangeWonderStateMail, R"({"FOType":5,"ActionType":3})", "7()", "8()"},
      {MailType::MT_ChangeWonderStateMail, R"({"FOType":5,"ActionType":7})", "49(" + keep + ")",
       "50(" + keep + ")"},
      {MailType::MT_DestroyWonder, R"({"FOType":5,"LordAllianceName":"Iron Fist"})",
       "25(" + keep + "|Iron Fist)", "26(" + keep + "|Iron Fist)"},
      // A wonder lost by a change of state names its taker as the destroy mail does.
      {MailType::MT_ChangeWonderStateMail,
       R"({"FOType":5,"ActionType":5,"LordAllianceName":"Iron Fist"})",
       "25(" + keep + "|Iron Fist)", "26(" + keep + "|Iron Fist)"},
      {MailType::MT_ChangeWonderStateMail,
       R"({"FOType":5,"ActionType":6,"LordAllianceInitial":"IRON","LordNickname":"Garrick",
           "LordAllianceName":"Iron Fist"})",
       "21(" + keep + "|(IRON)Garrick|Iron Fist)", "22(" + keep + "|(IRON)Garrick|Iron Fist)"},
      {MailType::MT_AllianceBuildingForcedReturn, R"({"FieldObjType":5})", "", keep},
      // The owner defended and the defenders won: a victory, with the defending side's figures.
      {MailType::MT_TownDefenseWin,
       R"({"BattleWinnerRole":2,"Attackers":[{"LordID":"lord-x"}],
           "AttackerTotalBattleInfo":{"KillUnit":[{"Type":1,"KillCount":900}]},
           "DefenserTotalBattleInfo":{"KillUnit":[{"Type":1,"KillCount":1500},{"Type":2,"KillCount":5}],
                                      "Units":[{"Type":1,"DeathCount":10,"InjuredCount":20}]}})",
       "2(|10019())", "1(1,505|30)"},
      {MailType::MT_Event, "{}", "", ""},  // no sheet row, no values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.type) + " " + c.body);
    // The body enters as raw JSON and passes through both the conversion and MailRowTexts, so a
    // mismatch can come from either step.
    const MailRowText t = MailRowTexts(Converted(Mail(1, c.type, c.body)));
    EXPECT_EQ(t.title, c.title);
    EXPECT_EQ(t.text, c.text);
    // Comparing the optionals also fails when a portrait turns up on a row that should have none.
    EXPECT_EQ(t.portrait, c.portrait);
  }
}

TEST_F(MailboxTest, EventPackageAndRankingRowsNameWhatTheyAreFor) {
  using MT = MailType;
  auto mailTable = datatables::MailTable();
  // Title 7 takes no value, while explain 5 takes two: the package name and the item name.
  mailTable->Mail_CategoryMapping.push_back({.MailType = MT::MT_GroupCashPackage_AllianceReward,
                                             .MailCategoryType = MailCategoryType::MCT_Alliance,
                                             .MailListTitleStringKey = 7,
                                             .MailListExplainStringKey = 5});
  // Keys 9 and 7 are frames with one placeholder each. The ranking's own texts are put inside
  // them, giving "9(8())" and "7(6())".
  mailTable->Mail_CategoryMapping.push_back({.MailType = MT::MT_RankingJoinReward,
                                             .MailCategoryType = kSys,
                                             .MailListTitleStringKey = 9,
                                             .MailListExplainStringKey = 7});
  // Mapped without string keys, so the expected titles and texts use the String_UI_Mail keys from
  // 100006 up.
  for (MT t : {MT::MT_NotCollectReward, MT::MT_AccumulateEventMail})
    mailTable->Mail_CategoryMapping.push_back({.MailType = t, .MailCategoryType = kSys});
  // The single row of inner texts, and it belongs to the raid event group. A mail that resolves to
  // another group would find nothing here.
  mailTable->Mail_RankJoinRewardMapping.push_back(
      {.ActionPointRankingGroupType = nDataTables::ActionPointRankingGroupType::APRGT_RaidEvent,
       .RankMailListTitleStringKey = 8,
       .RankMailListExplainStringKey = 6});
  auto ranking = std::make_shared<nDataTables::cRankingTable>();
  // Leads from a ranking to its group. The second ranking mail carries RankingGroupType 2, which
  // has no inner texts, together with RankingType 1; it reaches texts 8 and 6 through this row.
  ranking->Ranking_Attribute.push_back(
      {.ActionPointRankingType = nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord,
       .ActionPointRankingGroupType = nDataTables::ActionPointRankingGroupType::APRGT_RaidEvent});
  datatables::Install(ranking);
  auto packages = std::make_shared<nDataTables::cCashPackageTable>();
  packages->GroupCashPackage_Display.push_back(
      {.GroupCashPackageType = nDataTables::GroupCashPackageType::GRCPT_Normal,
       .DetailPackageName = 1});
  // Second half of the package text: the package type gives the item type, Item_Display turns that
  // into name key 8, and the item sheet holds "Stamina 10" under it.
  packages->AllianceGroupCashPackageMapping.push_back(
      {.GroupCashPackageType = nDataTables::GroupCashPackageType::GRCPT_Normal,
       .ItemType = nDataTables::ItemType::IT_Stamina1});
  datatables::Install(packages);
  auto newbie = std::make_shared<nDataTables::cSpecialEventTable>();
  // The mail's EventIDX 4 is matched with EventNewbieIDX, and EventName 1 then picks "Newcomer's
  // Week" from the event name sheet.
  newbie->EventNewbie_Attribute.push_back({.EventNewbieIDX = 4, .EventName = 1});
  datatables::Install(newbie);
  auto charge = std::make_shared<nDataTables::cCashchargeEventTable>();
  // EventName 3 is looked up in String_Name_Event. The mail type itself has no row in the category
  // mapping and still gets title 11 and text 12.
  charge->CashChargeEvent.push_back(
      {.CashChargeEventType = nDataTables::CashChargeEventType(1), .EventName = 3});
  datatables::Install(charge);
  auto seasonal = std::make_shared<nDataTables::cSeasonalEventTable>();
  // DiaplayType in the mail is matched with DisplayOder here. Type 2 finds "Harvest Festival";
  // type 9 has no row and gives the Korean placeholder with the 9 in front.
  seasonal->SeasonalEvent_Display.push_back({.DisplayOder = 2, .EventName = 2});
  datatables::Install(seasonal);
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_Display.push_back(
      {.ItemTypeNum = nDataTables::ItemType::IT_Stamina1, .ItemNameStringKey = 8});
  datatables::Install(items);
  // Done after the tables are installed and before the first row text is built, so nothing the
  // dictionary held earlier takes part in the cases.
  rules::GameUtils::DataDictionary().Reset();
  svc_.localization.texts[{"String_Name_Event", 1}] = "Newcomer's Week";
  svc_.localization.texts[{"String_Name_Event", 2}] = "Harvest Festival";
  svc_.localization.texts[{"String_Name_Event", 3}] = "First Purchase Bonus";
  svc_.localization.texts[{"String_Name_CashPackage", 1}] = "Bounty Pack";
  svc_.localization.texts[{"String_Name_Item", 8}] = "Stamina 10";
  Text("String_Name_Mail", 7, 0);
  Text("String_Explain_Mail", 5, 2);
  Text("String_Name_Mail", 8, 0);
  Text("String_Explain_Mail", 6, 0);
  Text("String_Name_Mail", 9, 1);
  Text("String_Explain_Mail", 7, 1);
  for (int k : {11, 12, 100006, 100007, 100010, 100011}) Text(kM, k, 1);
  struct Case {
    MailType type;
    const char* body;
    std::string title, text;
  };
  const Case cases[] = {
      {MT::MT_GroupCashPackage_AllianceReward, R"({"GroupCashPacketType":1})", "7()",
       "5(Bounty Pack|Stamina 10)"},
      // By the group, or by the group of the ranking when the mail names one.
      {MT::MT_RankingJoinReward, R"({"RankingGroupType":1})", "9(8())", "7(6())"},
      {MT::MT_RankingJoinReward, R"({"RankingGroupType":2,"RankingType":1})", "9(8())", "7(6())"},
      {MT::MT_NotCollectReward, R"({"EventIDX":4})", "100010(Newcomer's Week)",
       "100011(Newcomer's Week)"},
      {MT::MT_AccumulateEventMail, R"({"DiaplayType":2})", "100006(Harvest Festival)",
       "100007(Harvest Festival)"},
      // The event's name as the event hall shows it, not a mail text of the same key.
      {MT::MT_CashChargeEventReward, R"({"CashChargeEventType":1})", "11(First Purchase Bonus)",
       "12(First Purchase Bonus)"},
      // Rows the sheets lack say so rather than leaving the name out.
      {MT::MT_AccumulateEventMail, R"({"DiaplayType":9})", "100006(9 디스플레이 타입 없음)",
       "100007(9 디스플레이 타입 없음)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.type) + " " + c.body);
    const MailRowText t = MailRowTexts(Converted(Mail(1, c.type, c.body)));
    EXPECT_EQ(t.title, c.title);
    EXPECT_EQ(t.text, c.text);
  }
}

TEST_F(MailboxTest, GroupTitlesAndAges) {
  pc::QuillTalkGroupInfo g;
  const auto member = [](const char* n) {
    pc::LordShortInfo l;
    l.Nickname = n;
    return l;
  };
  // The list has to be assigned before the later push_back calls, which write into it through the
  // arrow. A group whose sole member is the viewer falls back to the viewer's own name.
  g.MemberShortInfo = std::vector<pc::LordShortInfo>{member("Aldwin")};
  EXPECT_EQ(QuillTalkGroupTitle(g, "Aldwin"), "Aldwin");
  // With two members the title is the other one's nickname, so the viewer's own name must be
  // skipped.
  g.MemberShortInfo->push_back(member("Brenna"));
  EXPECT_EQ(QuillTalkGroupTitle(g, "Aldwin"), "Brenna");
  g.MemberShortInfo->push_back(member("Cedric"));
  // Key 10080 is given no text and so shows as "String_UI_Mail:10080" inside the title. The 3 in
  // "10081(3)" counts the viewer too.
  Text(kM, 10082, 2);
  Text(kM, 10081, 1);
  EXPECT_EQ(QuillTalkGroupTitle(g, "Aldwin"), "10082(String_UI_Mail:10080|10081(3))");

  Text("String_UI_Alliance", 10007, 1);
  Text("String_UI_Alliance", 10008, 1);
  EXPECT_EQ(MailAgeText(0, 20), "10008(1)");  // under a minute still counts one
  // 10859 seconds are three whole hours; the remaining 59 seconds are dropped, not rounded up.
  EXPECT_EQ(MailAgeText(0, 3 * 3600 + 59), "10007(3)");
  // The date shown is that of the first argument, the sending time. The second one, 86400, would
  // already be 1970.01.02 in UTC.
  EXPECT_EQ(MailAgeText(0, 24 * 3600), "1970.01.01");  // a whole day: the date
}

// ---- The popup base -------------------------------------------------------------------------

TEST(MailMoveTest, TheEndMarkerAndTheLoadedEndsStopTheArrows) {
  // Fills in the mail object directly without the conversion, so these cases need no tables or
  // fixture.
  const auto entry = [](int64_t id) {
    core::ClaMailObj m;
    m.mailObj = std::make_shared<pc::MailObj>(Mail(id, MailType::MT_System));
    return m;
  };
  // Stored order is newest first with the end marker in front, so the mails take indexes 1 to 3.
  // The marker says that no older mail remains on the server.
  const std::vector<core::ClaMailObj> marked = {core::ClaMailObj::EndMarker(), entry(3), entry(2),
                                                entry(1)};
  const std::vector<core::ClaMailObj> open = {entry(3), entry(2)};
  using K = MailMove::Kind;
  struct Case {
    const std::vector<core::ClaMailObj>* list;
    const char* uuid;
    // True moves towards newer mail, which is a lower index; false moves towards older mail.
    bool back;
    K kind;
    std::size_t index;
  };
  // From mail-2 at index 2 of the marked list, back gives index 1 and forward gives index 3. At
  // either end the move reports the mail's own index along with Newest or Oldest. An unknown uuid
  // gives None.
  const Case cases[] = {
      {&marked, "mail-3", true, K::Newest, 1},  // behind the marker it is still the newest
      {&marked, "mail-2", true, K::Target, 1},  {&marked, "mail-2", false, K::Target, 3},
      {&marked, "mail-1", false, K::Oldest, 3}, {&open, "mail-3", true, K::Newest, 0},
      {&open, "mail-2", false, K::Oldest, 1},  // older mail not loaded yet is not fetched
      {&open, "mail-9", true, K::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.uuid) + (c.back ? " back" : " forward"));
    const MailMove move = FindMailMove(*c.list, c.uuid, c.back);
    EXPECT_EQ(move.kind, c.kind);
    // For None there is no target, so the index is left unchecked.
    if (move.kind != K::None) {
      EXPECT_EQ(move.index, c.index);
    }
  }
}

TEST(MailShareTest, ReportsShareAsTheirChatLinesAndOtherMailNot) {
  using C = nDataTables::ChattingMessageType;
  // Several kinds share one selector: a town attack and a field battle both become a battle report
  // link. An empty optional marks mail that cannot be shared.
  const std::pair<MailType, std::optional<C>> cases[] = {
      {MailType::MT_TownAttackWin, C::CMT_BattleReportSystemLink},
      {MailType::MT_FieldBattle, C::CMT_BattleReportSystemLink},
      {MailType::MT_SufferedScout, C::CMT_ScoutReportSystemLink},
      {MailType::MT_HuntingResult, C::CMT_MonsterReportSystemLink},
      {MailType::MT_RaidMonsterAttackResult, C::CMT_RaidMonsterKill},
      {MailType::MT_Annihilation, C::CMT_Annihilation},
      {MailType::MT_System, std::nullopt},
  };
  for (const auto& [type, selector] : cases) EXPECT_EQ(MailShareSelector(type), selector);
}

// ---- Counters -------------------------------------------------------------------------------

TEST_F(MailboxTest, CountsAboveTheMaximumShowTheMaximumText) {
  auto consts = std::make_shared<nDataTables::cConstValueTable>();
  nDataTables::cConstValue row;
  row.ConstValueType = nDataTables::ConstValueType::CVT_MailNotiMaxCount;
  // The limit itself still prints as a number: 99 gives "99". From 100 on, the text carries the
  // limit and not the real count, hence "89(99)".
  row.Int_value = 99;
  consts->ConstValue.push_back(row);
  datatables::Install(consts);
  Text(kM, 89, 1);
  EXPECT_EQ(MailUnreadCount::GetUnreadCountText(99), "99");
  EXPECT_EQ(MailUnreadCount::GetUnreadCountText(100), "89(99)");

  auto* counts = engine_->CreateObject("counts")->AddComponent<MailUnreadCount>();
  auto* total = engine_->CreateObject("total")->AddComponent<widgets::UILabel>();
  auto* pve = engine_->CreateObject("pve")->AddComponent<widgets::UILabel>();
  // The labels must be wired up before the first frame, because that frame already hides the total
  // and sends the count request.
  counts->allCountLabel = total->WeakAs<widgets::UILabel>();
  counts->pveCountLabel = pve->WeakAs<widgets::UILabel>();
  Frame(0.01);
  EXPECT_FALSE(total->GetObject().ActiveSelf());
  ASSERT_EQ(Sent(CommandID::GetUnreadMailCount), 1u);
  auto rsp = std::make_shared<pc::RspGetUnreadMailCount_data>();
  // Neither count passes 99 alone, but 60 + 50 = 110 does, so the capped text proves that the
  // total is summed before it is limited.
  rsp->SystemMailCount = 60;
  rsp->QuillTalkCount = 50;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(total->Text(), "89(99)");  // the sum of all seven, capped alike
  // A category whose count stayed at zero keeps its label hidden even after the reply.
  EXPECT_FALSE(pve->GetObject().ActiveSelf());
}

// ---- The window -----------------------------------------------------------------------------

TEST_F(MailboxTest, TheInvitationBannerOpensTheAllianceTabOnce) {
  core::GameData::MailInfo = std::make_shared<core::cMailInfo>();
  // Has to be set before the popup's first frame, which chooses the starting tab and sends that
  // tab's request.
  core::GameData::MailInfo->mailShortCutType = core::MailShortCutType::AllianceInvite;
  auto* box = engine_->CreateObject("MailPopup(Clone)")->AddComponent<MailPopup>();
  Frame(0.01);
  ASSERT_EQ(Sent(CommandID::RecentMailList), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqRecentMailList_data>(0)->MailCategoryType,
            static_cast<uint16_t>(MailCategoryType::MCT_Alliance));
  // Clearing the shortcut once it is used is what keeps a later opening from jumping to the
  // alliance tab again.
  EXPECT_EQ(core::GameData::MailInfo->mailShortCutType, core::MailShortCutType::None);
  (void)box;
}

// Opens the popup and answers its first request with an empty page, so each case starts on a
// settled notices tab with one RecentMailList request already counted.
class MailWindowTest : public MailboxTest {
 protected:
  void SetUp() override {
    MailboxTest::SetUp();
    box_ = engine_->CreateObject("MailPopup(Clone)")->AddComponent<MailPopup>();
    Frame(0.01);  // starts on the notices: their first page is asked for
    svc_.net.Reply(Last(CommandID::RecentMailList), Page<pc::RspRecentMailList_data>(0, 0));
    ASSERT_EQ(box_->currentMailCategoryType, MailCategoryType::MCT_Notice);
  }
  // Works for both recent and backward replies, as each holds its mails in Mails. Ids count down
  // from newest: Page(20, 3) holds 20, 19 and 18. A count of 0 gives an empty list that is
  // present, not a missing one.
  template <class Rsp>
  std::shared_ptr<Rsp> Page(int64_t newest, int count) {
    auto rsp = std::make_shared<Rsp>();
    rsp->Mails = std::vector<pc::MailObj>{};
    for (int i = 0; i < count; ++i) rsp->Mails->push_back(Mail(newest - i, MailType::MT_System));
    return rsp;
  }
  // Finds the latest request of a kind, as a tab change leaves older ones of the same command in
  // the list. The result is an index for Reply and Request. The loop tests before it decrements,
  // so the unsigned index reaches 0 without wrapping. If nothing matches, the test is marked
  // failed and 0 is returned.
  std::size_t Last(CommandID c) const {
    for (std::size_t i = svc_.net.sent.size(); i-- > 0;)
      if (svc_.net.sent[i].command == c) return i;
    ADD_FAILURE() << "not sent";
    return 0;
  }
  void OpenSystem(int count) {
    // The toggle sends the request at once, so the Last call below finds this tab's request and
    // not the notices' one. Replying before switching would answer the wrong category.
    box_->GetObject()
        .Find("Tabs")
        ->Find("MCT_System")
        ->GetComponent<widgets::UIToggle>()
        ->Set(true);
    svc_.net.Reply(Last(CommandID::RecentMailList), Page<pc::RspRecentMailList_data>(20, count));
    // Gives the popup a frame to build rows from the reply before a case looks them up.
    Frame(0.01);
  }
  // The stored entry (a short page puts the end marker in front).
  core::ClaMailObj& Stored(const std::string& uuid) {
    // Returns the cached entry itself, so writing to it changes what the popup works with. The
    // uuid must belong to a loaded mail, since the result is dereferenced without a check.
    return *rules::GameUtils::GetClaMailObj(kSys, uuid);
  }
  // Rows are found by object name, which is the mail's uuid. A mail that is loaded but has no
  // shown row gives null, so callers that use the result directly rely on short lists.
  MailList* Row(const std::string& uuid) {
    for (MailList* row : box_->ShownRows())
      if (row->GetObject().Name() == uuid) return row;
    return nullptr;
  }
  MailPopup* box_ = nullptr;
};

TEST_F(MailWindowTest, ATabLoadsOnceAndTheListEndPagesUntilAShortPage) {
  // Loads ids 20 down to 14. Seven mails still count as a full page, so the list stays open for
  // older ones.
  OpenSystem(7);
  // One request for the notices in SetUp and one for the system tab.
  EXPECT_EQ(Sent(CommandID::RecentMailList), 2u);
  ASSERT_EQ(box_->ListedCount(), 7u);
  Frames(3, 0.01);
  EXPECT_EQ(Sent(CommandID::BackwardMailList), 0u);  // seven rows overflow the view
  // Back and forth: the cached list serves, nothing is asked again.
  box_->GetObject().Find("Tabs")->Find("MCT_Notice")->GetComponent<widgets::UIToggle>()->Set(true);
  box_->GetObject().Find("Tabs")->Find("MCT_System")->GetComponent<widgets::UIToggle>()->Set(true);
  EXPECT_EQ(Sent(CommandID::RecentMailList), 2u);

  box_->scrollView->MoveRelative({0, 400, 0});  // the last row comes up to the bottom edge
  Frame(0.01);
  ASSERT_EQ(Sent(CommandID::BackwardMailList), 1u);
  // The next page is asked for from the oldest mail held: 20 - 7 + 1 = 14.
  EXPECT_EQ(
      svc_.net.Request<pc::ReqBackwardMailList_data>(Last(CommandID::BackwardMailList))->BaseID,
      14);
  Frames(2, 0.01);
  EXPECT_EQ(Sent(CommandID::BackwardMailList), 1u);  // one page at a time
  // Mails 13, 12 and 11 join the seven held, making 10. Three are too few for a full page, which
  // sets the end marker.
  svc_.net.Reply(Last(CommandID::BackwardMailList), Page<pc::RspBackwardMailList_data>(13, 3));
  EXPECT_EQ(box_->ListedCount(), 10u);
  box_->scrollView->MoveRelative({0, 400, 0});
  Frames(3, 0.01);
  EXPECT_EQ(Sent(CommandID::BackwardMailList), 1u);  // the short page ended the list
}

TEST_F(MailWindowTest, EveryIdListsAndAMailThatComesAgainIsHeldOnce) {
  box_->GetObject().Find("Tabs")->Find("MCT_System")->GetComponent<widgets::UIToggle>()->Set(true);
  auto rsp = Page<pc::RspRecentMailList_data>(0, 0);
  // Zero and the lowest 64-bit value are valid ids here and must not be taken for a missing mail
  // or for the end marker.
  const std::pair<int64_t, const char*> mails[] = {
      {7, "seven"}, {0, "zero"}, {std::numeric_limits<int64_t>::min(), "lowest"}};
  int64_t sent = 100;
  for (const auto& [id, uuid] : mails) {
    // Starts from id 0 and sets the real values afterwards, because Mail multiplies the id by 1000
    // and the lowest id would overflow.
    pc::MailObj m = Mail(0, MailType::MT_System);
    m.ID = id;
    m.UUID = uuid;
    // Times fall 100, 99, 98, so the mails arrive newest first whatever their ids are.
    m.SendTime = sent--;
    rsp->Mails->push_back(m);
  }
  // Copied before the uuid is changed, so the first reply keeps "seven".
  auto again = std::make_shared<pc::RspRecentMailList_data>(*rsp);
  (*again->Mails)[0].UUID = "seven-again";  // the id decides: still the held mail
  svc_.net.Reply(Last(CommandID::RecentMailList), rsp);
  Frame(0.01);
  for (const auto& [id, uuid] : mails) EXPECT_NE(Row(uuid), nullptr) << uuid;
  EXPECT_EQ(box_->ListedCount(), 3u);
  // The same mails again are the same mails; the short pages leave one end marker.
  routine::HubMail::AddClaMailObjList(kSys, routine::HubMail::Page(&*again->Mails, true));
  const auto& stored = rules::GameUtils::MailListOf(kSys);
  // Three mails plus one end marker; ListedCount leaves the marker out, which is why it gave 3.
  EXPECT_EQ(stored.size(), 4u);
  EXPECT_EQ(std::count_if(stored.begin(), stored.end(),
                          [](const core::ClaMailObj& m) { return m.IsEndMarker(); }),
            1);
  // The held entry stays as it was: a repeat with the same id neither joins the list nor
  // overwrites the uuid.
  EXPECT_EQ(std::count_if(stored.begin(), stored.end(),
                          [](const core::ClaMailObj& m) { return m.UUID() == "seven-again"; }),
            0);
}

TEST_F(MailWindowTest, AHugePageOpensWithAFewRowsAndScrollingReachesEveryMailBothWays) {
  box_->GetObject().Find("Tabs")->Find("MCT_System")->GetComponent<widgets::UIToggle>()->Set(true);
  constexpr int kMails = 10000;
  svc_.net.Reply(Last(CommandID::RecentMailList), Page<pc::RspRecentMailList_data>(kMails, kMails));
  Frame(0.01);
  ASSERT_EQ(box_->ListedCount(), std::size_t{kMails});
  // Six rows fill the view: a few more row objects at most, made or pooled.
  constexpr std::size_t kMostRows = 12;
  // Counts every child of the table, pooled rows included, so a row object that is made and then
  // hidden still counts against the limit.
  const auto rowObjects = [&] { return box_->contentTable->GetObject().Children().size(); };
  EXPECT_LE(rowObjects(), kMostRows);
  // Steps of two-thirds of the view until the far end shows; every mail passes on the way.
  const auto sweep = [&](float step, const std::string& far) {
    // A set, because neighbouring steps overlap and show many rows twice. Its final size matches
    // the mail count if no mail was skipped.
    std::set<std::string> seen;
    const auto look = [&] {
      for (MailList* row : box_->ShownRows()) seen.insert(row->GetObject().Name());
    };
    // Taken before the first move, or the rows visible at the start could scroll away unrecorded.
    look();
    // The step limit ends the loop even if the far mail never appears; the size check then fails
    // instead of the test hanging.
    for (int i = 0; i < kMails && !seen.contains(far); ++i) {
      box_->scrollView->MoveRelative({0, step, 0});
      Frame(0.01);
      look();
      // This assertion returns from the lambda, not from the test, so the following sweep still
      // runs.
      ASSERT_LE(rowObjects(), kMostRows) << "step " << i;
    }
    EXPECT_EQ(seen.size(), std::size_t{kMails});
  };
  sweep(400, "mail-1");
  // Starts from the old end where the first sweep stopped, with a fresh set, so the way back has
  // to show all the mails by itself.
  sweep(-400, "mail-10000");
}

// A hard drag carries every row out of the view at once; once the list settles it shows as many
// rows as fit again, short list or long, at either end.
struct HardDrag {
  // Size of the page handed to OpenSystem, counted down from mail 20: 5 mails are 20 to 16, 20
  // mails are 20 to 1.
  int mails;
  float dy;  // a negative drag starts from the far end
  // The fewest rows that must touch the view at rest; more are accepted.
  std::size_t rows;
  // A mail that must be among them, which tells at which end the list came to rest.
  const char* shown;
};

class MailHardDragTest : public MailWindowTest, public ::testing::WithParamInterface<HardDrag> {};

TEST_P(MailHardDragTest, TheViewFillsAgainOnceTheListSettles) {
  const HardDrag& c = GetParam();
  OpenSystem(c.mails);
  // A finger's drag in five quick steps, as a hard swipe makes it, then the list left alone.
  const auto fling = [&](float dy) {
    box_->scrollView->Press(true);
    for (int step = 0; step < 5; ++step) {
      // 3000 in five steps is 600 each, a full view height, so no row on screen before a step can
      // still be there after it.
      box_->scrollView->MoveRelative({0, dy / 5, 0});
      Frame(1.0 / 30);
    }
    box_->scrollView->Press(false);
    // 600 frames at a thirtieth of a second are 20 seconds, time for the movement after the
    // release to die down.
    Frames(600, 1.0 / 30);
  };
  // For -3000 this first flings 3000 the other way, so the drag under test starts from the far
  // end.
  if (c.dy < 0) fling(-c.dy);
  fling(c.dy);
  const float top = box_->tScrollViewTop->Position().y;
  const float bottom = box_->tScrollViewBottom->Position().y;
  std::set<std::string> shown;
  for (MailList* row : box_->ShownRows()) {
    const widgets::Bounds b = widgets::CalculateAbsoluteWidgetBounds(row->GetObject());
    // A row counts when any part of it lies between the two edges. The check is needed because
    // ShownRows may also hold rows outside the view; the strict comparisons leave out a row that
    // merely touches an edge.
    if (b.Max().y > bottom && b.Min().y < top) shown.insert(row->GetObject().Name());
  }
  std::string names;
  for (const std::string& n : shown) names += n + " ";
  EXPECT_GE(shown.size(), c.rows) << names;
  EXPECT_TRUE(shown.contains(c.shown)) << names;
}

// A short list has to show all five mails again, while a long one needs the six that fill the
// view.
INSTANTIATE_TEST_SUITE_P(ShortAndLong, MailHardDragTest,
                         ::testing::Values(HardDrag{5, 3000, 5, "mail-20"},
                                           HardDrag{5, -3000, 5, "mail-16"},
                                           HardDrag{20, 3000, 6, "mail-1"},
                                           HardDrag{20, -3000, 6, "mail-20"}));

TEST_F(MailWindowTest, DeletingKeepsProtectedAndItemHoldingMailAndSendsNothingEmpty) {
  OpenSystem(3);
  // The three mails now differ: 20 is protected, 19 holds an item and 18 is plain. Each refusal
  // below depends on which of them are ticked.
  Stored("mail-20").mailObj->IsProtectedByDelete = true;
  Stored("mail-19").mailObj->AttachItems = R"([{"ItemType":1,"ItemCount":1}])";
  // Counts requests of every kind, so anything sent by a refused delete shows up.
  const std::size_t before = svc_.net.sent.size();

  box_->OnDelete();
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Mail:10009|String_UI_OK:50004");  // nothing ticked

  // One protected mail among the ticked ones refuses the whole delete, the plain mail-18 included.
  Row("mail-20")->SetCheck(true);
  Row("mail-18")->SetCheck(true);
  box_->OnDelete();
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Mail:10234|String_UI_OK:50009");

  // Tick all leaves the protected mail as it was: still ticked by hand here.
  box_->OnAllCheck();
  EXPECT_TRUE(Stored("mail-20").isChecked);
  EXPECT_TRUE(Stored("mail-19").isChecked);
  // Unticking these two leaves mail-19, ticked by tick all, as the single choice.
  Row("mail-20")->SetCheck(false);
  Row("mail-18")->SetCheck(false);
  box_->OnDelete();  // only the one that still holds an item: nothing to delete
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Mail:10267|String_UI_OK:50004");
  EXPECT_EQ(svc_.net.sent.size(), before);

  Row("mail-18")->SetCheck(true);
  box_->OnDelete();  // the item mail is kept, the other asked for
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Mail:10267|String_UI_OK:50004");
  // The popup text is the same as in the refused case above; what tells them apart is that
  // confirming leads to a request.
  ASSERT_TRUE(svc_.popups.okButton);
  svc_.popups.okButton();
  ASSERT_EQ(Sent(CommandID::DeleteMailByUUID), 1u);
  // mail-19 was still ticked but holds an item, so it must be missing from the uuids.
  EXPECT_EQ(
      *svc_.net.Request<pc::ReqDeleteMailByUUID_data>(Last(CommandID::DeleteMailByUUID))->MailUUIDs,
      std::vector<std::string>{"mail-18"});
}

TEST_F(MailWindowTest, MarkingReadSendsTheTickedUnreadMailOnly) {
  OpenSystem(3);
  // Set on the cached entry, so the mail counts as read without any request.
  Stored("mail-19").mailObj->IsRead = true;
  Row("mail-19")->SetCheck(true);
  box_->OnRead();  // ticked but read: nothing sent, ticks cleared
  EXPECT_EQ(Sent(CommandID::SetMailReadByUUID), 0u);
  EXPECT_FALSE(Stored("mail-19").isChecked);
  // Ticked again because the previous call cleared it. Now one read and one unread mail are
  // ticked, and the request must name mail-18 alone.
  Row("mail-19")->SetCheck(true);
  Row("mail-18")->SetCheck(true);
  box_->OnRead();
  ASSERT_EQ(Sent(CommandID::SetMailReadByUUID), 1u);
  EXPECT_EQ(*svc_.net.Request<pc::ReqSetMailReadByUUID_data>(Last(CommandID::SetMailReadByUUID))
                 ->MailUUIDs,
            std::vector<std::string>{"mail-18"});
  // The reply is left at its defaults and names no mail, so the read flag and the cleared tick
  // checked below have to come from what was asked for.
  svc_.net.Reply(Last(CommandID::SetMailReadByUUID),
                 std::make_shared<pc::RspSetMailReadByUUID_data>());
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Mail:10109");
  EXPECT_TRUE(Stored("mail-18").mailObj->IsRead);
  EXPECT_FALSE(Stored("mail-18").isChecked);
}

}  // namespace
}  // namespace social

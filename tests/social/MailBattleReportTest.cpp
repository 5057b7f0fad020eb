// The battle report popups on the shipped sheets and texts: the resources won or lost, the
// item cells' cap and the blank-slot text, a report without a winner, and an elite bandit
// rally's contribution.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameData.h"
#include "core/MailInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodies.h"
#include "routine/HubCore.h"
#include "routine/social/HubMail.h"
#include "rules/field/FieldNames.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailBattleDetailInfoPopup.h"
#include "social/mail/MailBattleMonsterPopups.h"
#include "social/mail/MailBattlePopup.h"
#include "social/mail/MailDetailScoutList.h"
#include "social/mail/MailReportScreens.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::MailType;

// Each test turns a mail body into a client mail, opens its popup and reads the result from the
// text dump of the widget tree. The lord reading the mail is "lord-me" throughout, which is what
// decides whether a body's attacker or defender is the own side.
class MailBattleReportTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    social::RegisterMailReportPopups();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
  }
  // The engine is dropped first, so the popups it holds go while the services and the shipped
  // tables are still there. UITest's own TearDown comes last, mirroring SetUp.
  void TearDown() override {
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // The body passes through the hub's own conversion, so a test also covers the parsing of the
  // JSON. The second argument names the reader and matches the LordID put into the login data by
  // SetUp.
  static core::ClaMailObj Report(MailType type, const std::string& body) {
    pc::MailObj m;
    m.ID = 1;
    m.UUID = "mail-1";
    m.MailType = static_cast<uint16_t>(type);
    m.Body = body;
    return routine::HubMail::ConvertMailObjToClaMailObj(m, "lord-me");
  }
  // A null popup is handed back instead of being used, so the caller's ASSERT_NE reports it. The
  // frame after SetInfo lets the view settle before a test takes its dump.
  template <class T>
  T* Open(ui::PopupType type, const core::ClaMailObj& mail) {
    auto* p = ui_->MakePopup<T>(type);
    if (p) p->SetInfo(mail);
    Frames(1);
    return p;
  }
  // The dump's line of the widget at `path`.
  std::string Line(const std::string& path) {
    const std::string dump = Dump();
    // The blank after the path ends the widget's name, so ".../Arrow" does not match ".../Arrow2".
    // The path may be a tail of the full one, as the search takes its first occurrence anywhere.
    // No match gives an empty string, which tests use as proof that a widget is absent.
    const auto i = dump.find(path + " ");
    return i == std::string::npos ? std::string() : dump.substr(i, dump.find('\n', i) - i);
  }
  std::string Text(const std::string& path) {
    const std::string dump = Dump();
    const std::string at = path + " UILabel";
    const auto i = dump.find(at);
    if (i == std::string::npos) return "<none>";
    const auto q = dump.find("text=\"", i) + 6;
    return dump.substr(q, dump.find('"', q) - q);
  }

  test::ScopedRoutineServices svc_;
  // Held as an optional so that SetUp and TearDown choose when the tables come and go, rather than
  // the fixture's construction and destruction.
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

// A lost town defence: the lord defended and the attacker won.
constexpr const char* kLostDefence = R"({"BattleWinnerRole":1,"BattleType":2,"BattleFOType":5,
  "AttackerLordID":"lord-foe","AttackerLordNickname":"Ragnar",
  "Attackers":[{"LordID":"lord-foe","LordNickname":"Ragnar"}],
  "DefenserLordID":"lord-me","DefenserLordNickname":"Aldwin","DefenserTownLv":3,
  "Defensers":[{"LordID":"lord-me","LordNickname":"Aldwin"}]})";

TEST_F(MailBattleReportTest, ResourcesShowLossesBareAndGainsAsTheirText) {
  core::ClaMailObj mail = Report(MailType::MT_TownAttackWin, R"({"BattleWinnerRole":1,
    "BattleType":2,"BattleFOType":5,"AttackerLordID":"lord-me","AttackerLordNickname":"Aldwin",
    "Attackers":[{"LordID":"lord-me","LordNickname":"Aldwin"}],"DefenserLordNickname":"Ragnar",
    "Defensers":[{"LordID":"lord-foe","LordNickname":"Ragnar"}]})");
  // The list is set on the converted mail, not in the body. Type 3 fills Food and type 2 Iron;
  // Wood has no entry and must read the same as an amount of 0.
  mail.resourceList = {{.Type = 3, .Amount = -1500}, {.Type = 2, .Amount = 0}};
  ASSERT_NE(Open<social::MailBattlePopup>(ui::PopupType::MailBattle, mail), nullptr);
  const std::string at = "UI Root/MailBattlePopup(Clone)/Resources/";
  // A loss is the bare number with its sign and thousands separator. An amount of 0 goes through
  // text 78, the form used for gains.
  EXPECT_EQ(Text(at + "Food"), "-1,500");
  EXPECT_EQ(Text(at + "Iron"), rules::LocalText("String_UI_Mail", 78, "0"));
  EXPECT_EQ(Text(at + "Wood"), rules::LocalText("String_UI_Mail", 78, "0"));  // no entry
}

TEST_F(MailBattleReportTest, ItemCellsStopAtTheCapAndNoItemsShowTheBlankText) {
  std::string items;
  // Eight items are two more than the popup has cells for. The comma is put before each item but
  // the first, which keeps the array valid JSON.
  for (int i = 0; i < 8; ++i)
    items += std::string(i ? "," : "") + R"({"ItemType":1,"ItemCount":1})";
  const std::string won = R"({"BattleWinnerRole":1,"BattleType":2,"BattleFOType":5,
    "AttackerLordID":"lord-me","AttackerLordNickname":"Aldwin","DefenserTownLv":7,
    "Attackers":[{"LordID":"lord-me","LordNickname":"Aldwin"}],"DefenserLordNickname":"Ragnar",
    "MyBattleLordInfo":{"Items":[)" +
                          items + "]}}";
  ASSERT_NE(Open<social::MailBattlePopup>(ui::PopupType::MailBattle,
                                          Report(MailType::MT_TownAttackWin, won)),
            nullptr);
  const std::string dump = Dump();
  size_t cells = 0;
  // A cell has several lines in the dump, so it is counted by its ItemName line alone. The offset
  // 11 is the length of "Items/Grid/": from there the next slash ends the cell's own name,
  // whatever suffix it has, and the 10 characters compared are "/ItemName ".
  for (size_t at = dump.find("Items/Grid/ItemListObj"); at != std::string::npos;
       at = dump.find("Items/Grid/ItemListObj", at + 1))
    cells += dump.compare(dump.find('/', at + 11), 10, "/ItemName ") == 0;
  EXPECT_EQ(cells, 6u);

  // The first report is closed and a frame run before the second opens under the same type, so
  // that the next dump belongs to the second one.
  ui_->ClosePopup(ui::PopupType::MailBattle);
  Frames(1);
  // The town at level 3 is below the occupier level of the sheet's row.
  ASSERT_NE(Open<social::MailBattlePopup>(ui::PopupType::MailBattle,
                                          Report(MailType::MT_TownDefenseLose, kLostDefence)),
            nullptr);
  EXPECT_NE(Dump().find("Spirit/Count"), std::string::npos);  // a lost defence counts spirits
}

TEST_F(MailBattleReportTest, AReportWithoutAWinnerReadsAsALossForBothSides) {
  std::string body = kLostDefence;
  // The 20 characters are the exact length of the key with its value, so the rest of the body
  // stays as it was. If the key were not found, replace would throw and the test would fail
  // instead of passing on an unchanged body.
  body.replace(body.find("\"BattleWinnerRole\":1"), 20, "\"BattleWinnerRole\":0");
  auto* p = Open<social::MailBattlePopup>(ui::PopupType::MailBattle,
                                          Report(MailType::MT_TownDefenseLose, body));
  ASSERT_NE(p, nullptr);
  // Role 0 names neither side as winner. The result is a loss and not a third state, and the
  // enemy's banner below reads defeat as well instead of being the opposite of the own one.
  EXPECT_EQ(p->resultType, nDataTables::BattleResultType::BRT_Lose);
  const std::string at = "UI Root/MailBattlePopup(Clone)/";
  EXPECT_NE(Line(at + "Ally/Result").find("sprite=text_defeat"), std::string::npos);
  EXPECT_NE(Line(at + "Enemy/Result").find("sprite=text_defeat"), std::string::npos);
  EXPECT_EQ(Text("UI Root/MailBattlePopup(Clone)/Ally/LosePower"),
            rules::LocalText("String_UI_Mail", 10064));
}

TEST_F(MailBattleReportTest, ABanditRallyCountsTheLordsShareOnlyWhenWon) {
  // The share is the fallen part of the monster's power times the lord's start rate: 4 of 10 units
  // fell, so 0.4 * 0.25 = 0.1, shown as 10. With a single unit type the power of one unit cancels
  // out.
  const std::string rally = R"({"IsWin":true,"EliteBanditType":1,"AttackerLordNickname":"Aldwin",
    "Attackers":[{"LordID":"lord-me","LordNickname":"Aldwin"}],
    "MyBattleLordInfo":{"StartPowerRate":0.25},
    "MonsterUnits":[{"Units":[{"Type":1,"OriginCount":10,"DeathCount":4}]}]})";
  const std::string at = "UI Root/MailBattleBanditPopup(Clone)/";
  ASSERT_NE(
      Open<social::MailBattleBanditPopup>(ui::PopupType::MailBattleBandit,
                                          Report(MailType::MT_EliteBanditAttackResult, rally)),
      nullptr);
  EXPECT_EQ(Text(at + "Contribution"), rules::LocalText("String_UI_Mail", 36, "10"));
  EXPECT_EQ(Text(at + "Title"), rules::LocalText("String_UI_Mail", 76));
  ui_->ClosePopup(ui::PopupType::MailBattleBandit);
  Frames(1);
  std::string lost = rally;
  // IsWin stands first in the body, so the first "true" found is its value. The deaths and the
  // start rate stay the same, which leaves the lost result as the one reason for the 0 expected
  // below.
  lost.replace(lost.find("true"), 4, "false");
  ASSERT_NE(Open<social::MailBattleBanditPopup>(ui::PopupType::MailBattleBandit,
                                                Report(MailType::MT_EliteBanditAttackResult, lost)),
            nullptr);
  EXPECT_EQ(Text(at + "Contribution"), rules::LocalText("String_UI_Mail", 36, "0"));
  EXPECT_NE(Line(at + "Ally/Result").find("sprite=text_defeat"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(MailBattleReportTest, AnAllianceMonsterWithoutAFullPowerShowsNothingLeft) {
  // Level 999 has no row: its full power is 0 and nothing divides by it.
  const std::string rally = R"({"AllianceMonsterLevel":999,"AttackerLordNickname":"Aldwin",
    "Attackers":[{"LordID":"lord-me","LordNickname":"Aldwin"}],
    "MonsterUnits":[{"Units":[{"Type":1,"OriginCount":10,"DeathCount":5}]}]})";
  ASSERT_NE(Open<social::MailBattleAllianceMonsterPopup>(
                ui::PopupType::MailBattleAllianceMonster,
                Report(MailType::MT_AllianceMonsterAttackResult, rally)),
            nullptr);
  const std::string at = "UI Root/MailBattleAllianceMonsterPopup(Clone)/";
  // Five of ten units are still alive, yet the remainder reads 0, because without a full power
  // there is nothing to take a percentage of.
  EXPECT_EQ(Text(at + "RemainPower"), rules::LocalText("String_UI_Mail", 45, "0"));
  // Shown won or not: half of the monster's power fell, the lord's start rate is 0.
  EXPECT_EQ(Text(at + "Contribution"), rules::LocalText("String_UI_Mail", 36, "0"));
}

}  // namespace

namespace {

TEST_F(MailBattleReportTest, AScoutRowShowsItsCountOnlyInTheCountForm) {
  auto* row = engine_->CreateObject("ScoutRow", root_)->AddComponent<social::MailDetailScoutList>();
  // The presence of the second argument picks the form, not its content: an empty text still
  // leaves the label switched on, while the call below without it switches the label off.
  row->SetInfo(nDataTables::UnitType(1), "");
  ASSERT_NE(row->countLabel.Get(), nullptr);
  EXPECT_TRUE(row->countLabel->GetObject().ActiveSelf());  // empty, but shown
  EXPECT_EQ(row->countLabel->Text(), "");
  EXPECT_FALSE(row->unitNameLabel->Text().empty());
  // The same row is filled a second time, so this also checks that SetInfo undoes the form left by
  // the call before.
  row->SetInfo(nDataTables::UnitType(1));
  EXPECT_FALSE(row->countLabel->GetObject().ActiveSelf());
}

}  // namespace

// The replay's detail is the mail's view: the same rows (a lord, a side's total, a defending
// town's archer tower) under both popup types, and a summary whose power is truncated.
TEST_F(MailBattleReportTest, TheReplayDetailShowsTheMailRowsAndATruncatedPower) {
  // Two rows are prepared, one for a named lord and one for a side's total, and both are given to
  // the two popup types through one helper, so a difference in the result can come from the view
  // alone.
  rules::GameUtils::BattleDetailRow lord;
  lord.nickname = "Aldwin";
  lord.troopCount = 1;
  pc::BattleUnitInfo swords;
  swords.Type = 1;
  swords.OriginCount = 10;
  swords.DeathCount = 2;
  swords.InjuredCount = 3;
  lord.units.push_back(swords);
  // The total starts as a copy of the lord's row and so has the same units. The cleared nickname
  // and the TownDefence form are what set it apart, and the form is what brings the archer tower's
  // line.
  rules::GameUtils::BattleDetailRow total = lord;
  total.nickname.clear();
  total.troopCount = 3;
  total.form = rules::GameUtils::BattleDetailRow::Form::TownDefence;
  total.killCountFromArcherTower = 4;
  total.defenserTownLv = 1;
  auto rowsOf = [&](ui::PopupType type, const std::string& root) {
    auto* view = ui_->MakePopup<social::MailBattleDetailInfoPopup>(type);
    // ASSERT_NE returns without a value and cannot be used in a lambda that returns a string,
    // hence the EXPECT and the explicit return.
    EXPECT_NE(view, nullptr);
    if (!view) return std::string();
    view->AddRow(true, lord);
    view->AddRow(false, total);
    view->SetShortBattleResultUI(true, 1234.9, 5, 6, 7, 1000);
    Frames(1);
    std::string rows;
    std::string dump = Dump();
    // Each line is cut behind the popup's root name, since the two popups differ in that name and
    // their dumps could not be compared otherwise.
    for (size_t at = dump.find(root); at != std::string::npos; at = dump.find(root, at + 1)) {
      const std::string line =
          dump.substr(at + root.size(), dump.find('\n', at) - at - root.size());
      // Lines outside the tables are left out: the replay has a summary under Result that the
      // mail's view lacks, and it would make the two texts differ.
      if (line.find("/Table/") != std::string::npos) rows += line + "\n";
    }
    ui_->ClosePopup(type);
    Frames(1);
    return rows;
  };
  const std::string mail =
      rowsOf(ui::PopupType::MailBattleDetailInfo, "MailBattleDetailInfoPopup(Clone)/");
  const std::string replay =
      rowsOf(ui::PopupType::MailReplayCardBattleDetail, "MailReplayCardBattleDetailPopup(Clone)/");
  // These two checks come before the comparison because two empty strings would be equal as well.
  EXPECT_NE(mail.find("Ally/Table/0/Name"), std::string::npos) << mail;
  EXPECT_NE(mail.find("Enemy/Table/0/Grid/ArcherTower"), std::string::npos) << mail;
  EXPECT_EQ(mail, replay);
  // The popup is opened afresh with no rows, as the summary does not depend on them. 1234.9 must
  // read 1,234; rounding would give 1,235.
  ui_->MakePopup<social::MailBattleDetailInfoPopup>(ui::PopupType::MailReplayCardBattleDetail)
      ->SetShortBattleResultUI(true, 1234.9, 5, 6, 7, 1000);
  Frames(1);
  EXPECT_EQ(Text("MailReplayCardBattleDetailPopup(Clone)/Ally/Result/RemainPower"),
            "Remaining power 1,234");
  EXPECT_EQ(Text("MailReplayCardBattleDetailPopup(Clone)/Ally/Result/Kill"), "1,000");
}

// Back closes a mail popup by the type it was opened as; a controller the manager never opened
// has no type, so its back is logged and closes nothing rather than raising from a button.
TEST_F(MailBattleReportTest, BackClosesByTheOpenedTypeAndAnUnopenedPopupClosesNothing) {
  const core::ClaMailObj mail = Report(MailType::MT_TownAttackWin, "{}");
  auto* opened = Open<social::MailBattlePopup>(ui::PopupType::MailBattle, mail);
  ASSERT_NE(opened, nullptr);
  // This second controller has the class and the object name of the open popup but was added by
  // hand. Its back button must not close the open one on the strength of either.
  auto* loose =
      engine_->CreateObject("MailBattlePopup(Clone)")->AddComponent<social::MailBattlePopup>();
  EXPECT_NO_THROW(loose->OnClickBackButton());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::MailBattle));
  opened->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MailBattle));
}

TEST_F(MailBattleReportTest, TheMailViewHasNoSummaryToFill) {
  // The call is made on the view that has no Result widgets: it must pass without them and must
  // not create them.
  ui_->MakePopup<social::MailBattleDetailInfoPopup>(ui::PopupType::MailBattleDetailInfo)
      ->SetShortBattleResultUI(true, 1234.9, 5, 6, 7, 1000);
  Frames(1);
  EXPECT_EQ(Dump().find("/Result/"), std::string::npos) << Dump();
}

// A row's header closes its lines and opens them again; the arrow tells which, and the table
// follows the row while it moves.
TEST_F(MailBattleReportTest, ALordRowCollapsesAndOpensThroughItsAnimation) {
  auto* view =
      ui_->MakePopup<social::MailBattleDetailInfoPopup>(ui::PopupType::MailBattleDetailInfo);
  ASSERT_NE(view, nullptr);
  // One column stacks the rows, so the second row's height on screen depends on how tall the first
  // one is. That makes its y the measure of the animation.
  view->allyTable->columns = 1;
  rules::GameUtils::BattleDetailRow lord;
  lord.nickname = "Aldwin";
  pc::BattleUnitInfo swords{.Type = 1, .OriginCount = 10, .InjuredCount = 3, .DeathCount = 2};
  lord.units = {swords};
  view->AddRow(true, lord);
  view->AddRow(true, lord);
  Frames(1);
  const std::string row = "MailBattleDetailInfoPopup(Clone)/Ally/Table/0";
  engine::Object* second = root_->Find("MailBattleDetailInfoPopup(Clone)/Ally/Table/1");
  ASSERT_NE(second, nullptr);
  const float openY = second->LocalPosition().y;
  Press(row + "/Button");
  // Three frames stop inside the animation and ten more bring it to its end. The position is read
  // in between, since a table laid out at the end alone would pass a check made there.
  Frames(3);
  EXPECT_NE(second->LocalPosition().y, openY);  // the table follows the row mid-way
  Frames(10);
  EXPECT_NE(Line("UI Root/" + row + "/Arrow").find("sprite=BigArrow2"), std::string::npos)
      << Line("UI Root/" + row + "/Arrow");
  Press(row + "/Button");
  Frames(10);
  // "sprite=BigArrow" is also the beginning of "sprite=BigArrow2", so find would accept the closed
  // arrow too. The line must end with the name.
  EXPECT_TRUE(Line("UI Root/" + row + "/Arrow").ends_with("sprite=BigArrow"))
      << Line("UI Root/" + row + "/Arrow");
  EXPECT_FLOAT_EQ(second->LocalPosition().y, openY);
}

// One component fills three kinds of row: a lord with his name and portrait, a side's total
// without a lord, and a monster named by its type and level.
TEST_F(MailBattleReportTest, RowsFillThemselvesFromALordsTotalsOrAMonsters) {
  engine::Object* table = engine_->CreateObject("Rows", root_);
  pc::BattleTotalInfo total;
  // The survivors are worked out as 10 - 3 - 2 = 5, the injured being taken off along with the
  // dead. Kills come from their own list and are matched to the unit line by Type.
  total.Units = std::vector<pc::BattleUnitInfo>{
      {.Type = 1, .OriginCount = 10, .InjuredCount = 3, .DeathCount = 2}};
  total.KillUnit = std::vector<pc::KillUnitInfo>{{.Type = 1, .KillCount = 4}};
  auto* lordRow =
      engine_->CreateObject("Lord", table)->AddComponent<social::MailBattleDetailInfoLordList>();
  pc::BattleLordInfo lord;
  lord.AllianceInitial = "DAWN";
  lord.LordNickname = "Aldwin";
  lord.LordID = "lord-me";
  lord.LordGreatmanType = 1;
  // The 5 after the totals is the archer tower's kills and gets a line of its own in the grid. It
  // happens to equal the survivors, so the paths below tell the two apart.
  lordRow->SetInfo(total, 5, 3, nDataTables::NationType::NT_East, &lord);
  auto* unnamed =
      engine_->CreateObject("Total", table)->AddComponent<social::MailBattleDetailInfoLordList>();
  // Without a lord the name falls back to text 15 and no portrait is built. With 0 archer tower
  // kills that line is left out altogether rather than shown as 0.
  unnamed->SetInfo(total, 0, 3, nDataTables::NationType::NT_East, nullptr);
  auto* monster =
      engine_->CreateObject("Monster", table)->AddComponent<social::MailBattleDetailInfoLordList>();
  monster->SetInfoForMonster(total, nDataTables::FieldObjType::FO_SmallMonster, 2);
  Frames(1);
  EXPECT_EQ(Text("Rows/Lord/Name"), "(DAWN)Aldwin");
  EXPECT_EQ(Text("Rows/Lord/Grid/UGT_Swordman/Survivor"), "5");
  EXPECT_EQ(Text("Rows/Lord/Grid/UGT_Swordman/Kill"), "4");
  EXPECT_EQ(Text("Rows/Lord/Grid/ArcherTower/Kill"), "5");
  EXPECT_EQ(Text("Rows/Total/Name"), rules::LocalText("String_UI_Mail", 15));
  EXPECT_EQ(Line("UI Root/Rows/Total/Portrait"), "");
  EXPECT_EQ(Text("Rows/Total/Grid/ArcherTower/Kill"), "<none>");
  EXPECT_EQ(Text("Rows/Monster/Name"),
            rules::GameUtils::GetMonsterLevelName(nDataTables::FieldObjType::FO_SmallMonster, 2));
  EXPECT_EQ(Line("UI Root/Rows/Monster/Portrait"), "");
}

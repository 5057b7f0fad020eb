// The mail popups against a recording hub: which texts a text mail shows by body class, the
// scout report's sections by visible kind (exact forms replacing vague ones), the approximate
// counts, the raid's experience, the ruin's units, and the messenger conversation's first rows,
// sending and refusal to a blocked partner. Mail bodies stay out of every log text.
#include <gtest/gtest.h>

#include "base/Record.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubFixture.h"
#include "routine/social/HubMail.h"
#include "rules/social/MailConversion.h"
#include "social/ChatLine.h"
#include "social/mail/MailBasePopup.h"
#include "social/mail/MailBattleBuffInfoPopup.h"
#include "social/mail/MailQuillTalkPopup.h"
#include "social/mail/MailResultPopups.h"
#include "social/mail/MailRowTexts.h"
#include "social/mail/MailScoutPopup.h"
#include "social/mail/MailTextPopups.h"
#include "social/mail/MailWidgets.h"
#include "tables/DataTables.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/DeckManagerTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MailTable.h"
#include "widgets/Controls.h"
#include "widgets/Markup.h"
#include "widgets/ViewTemplate.h"

namespace social {
namespace {

namespace pc = packet_client2continent;
using nDataTables::MailType;
using K = nDataTables::ScoutInfoType;
constexpr const char* kMailSheet = "String_UI_Mail";

// The tables and texts are built by hand, so an expected string comes from the test itself and not
// from shipped data. Keys 7 and 8 are the category's title and text, which a mail falls back on
// when its kind has nothing of its own to show.
class MailPopupsTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
    auto mail = std::make_shared<nDataTables::cMailTable>();
    // Just these two kinds get a mapping. A test that needs another kind's category installs its
    // own mail table in place of this one.
    for (MailType t : {MailType::MT_System, MailType::MT_ChangeWonderStateMail})
      mail->Mail_CategoryMapping.push_back(
          {.MailType = t, .MailTitleStringKey = 7, .MailExplainStringKey = 8});
    datatables::Install(mail);
    svc_.localization.texts[{"String_Name_Mail", 7}] = "category title";
    svc_.localization.texts[{"String_Explain_Mail", 8}] = "category text";
  }
  // The tables and the GameData members outlive a test, so they are emptied here. Otherwise a
  // block list or a conversation would carry over into the next test.
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    core::GameData::QuillTalkInfo.reset();
    core::GameData::MyTownInfo.reset();
    HubTest::TearDown();
  }
  // Sets one text of the mail sheet. A test names the keys it expects to see used, with short
  // formats that make the order of the arguments visible in the result.
  void Text(int key, const std::string& text) { svc_.localization.texts[{kMailSheet, key}] = text; }
  // The mail goes through the hub's conversion as a received one does. With items set it carries
  // one attachment, type 1 with a count of 2, which is what separates an item mail from a plain
  // one.
  core::ClaMailObj Mail(MailType type, const std::string& body, bool items = false) {
    pc::MailObj m;
    m.ID = 1;
    m.UUID = "mail-1";
    m.MailType = static_cast<uint16_t>(type);
    m.Body = body;
    if (items) m.AttachItems = R"([{"ItemType":1,"ItemCount":2}])";
    return routine::HubMail::ConvertMailObjToClaMailObj(m, "lord-me");
  }
};

// ---- Text mail ------------------------------------------------------------------------------

// A kind whose mapping names key 0 (no sheet row) shows its value, or nothing, never the sheet's
// name and key.
TEST_F(MailPopupsTest, AKindMappedToKeyZeroShowsNoSheetKey) {
  auto mail = std::make_shared<nDataTables::cMailTable>();
  // Both string keys keep their default of 0, which is the case under test. The installed table
  // replaces the one from SetUp.
  mail->Mail_CategoryMapping.push_back({.MailType = MailType::MT_AllianceBuildingForcedReturn});
  datatables::Install(mail);
  const MailTextView v = TextMailView(
      Mail(MailType::MT_AllianceBuildingForcedReturn, R"({"FieldObjType":1,"FieldObjPos":0})"));
  EXPECT_EQ(v.title, "");
  // A failed lookup would show up as the sheet's name, which begins with "String_". The next check
  // makes sure that the text was not simply emptied to avoid it.
  EXPECT_EQ(v.text.find("String_"), std::string::npos) << v.text;
  EXPECT_FALSE(v.text.empty());
}

TEST_F(MailPopupsTest, TextMailShowsWhatItsBodyClassNames) {
  Text(10015, "{0}: {1}");
  Text(10088, "rejected");
  Text(10087, "accepted");
  Text(10205, "{0} said no");
  Text(10204, "{0} said yes");
  Text(10206, "Find an alliance");
  Text(10191, "gathered");
  Text(10192, "{0}");
  // Six slots with distinct separators: commas between the first three and bars before the rest,
  // so the result shows which slots were filled.
  Text(10213, "{0},{1},{2}|{3}|{4}|{5}");
  Text(10090, "ranking");
  const auto system = R"({"AdminNickname":"GM","Subject":"Hi","Content":"Welcome"})";
  // A system mail with items is the item popup: the game master's name and the bare text.
  MailTextView item = TextItemMailView(Mail(MailType::MT_System, system, true));
  EXPECT_EQ(item.title, "GM");
  EXPECT_EQ(item.text, "Welcome");
  MailTextView text = TextMailView(Mail(MailType::MT_System, system));
  // The body is the one used for the item popup, but without attachments the subject joins the
  // content through text 10015, giving "Hi: Welcome".
  EXPECT_EQ(text.title, "GM");
  EXPECT_EQ(text.text, "Hi: Welcome");
  // Only a refusal offers to look for another alliance.
  MailTextView no =
      TextImageMailView(Mail(MailType::MT_AllianceJoinRejection, R"({"AllianceName":"Iron"})"));
  EXPECT_EQ(no.text, "Iron said no");
  EXPECT_EQ(no.action, MailTextAction::FindAlliance);
  EXPECT_TRUE(no.allianceSymbol);
  // Names and letters from other lords stay plain text on the label.
  const MailTextView marked = TextImageMailView(
      Mail(MailType::MT_AllianceJoinRejection, R"({"AllianceName":"[ff0000]Iron"})"));
  // StripMarkup takes out working tags. The brackets are still there afterwards, so the name had
  // been escaped before it was put into the label's text.
  EXPECT_EQ(widgets::StripMarkup(marked.text), "[ff0000]Iron said no");
  const MailTextView letter = TextItemImageMailView(
      Mail(MailType::MT_UserSendItem, R"({"LordNickname":"Brenna","Content":"[url=x]go[/url]"})"));
  EXPECT_EQ(widgets::StripMarkup(letter.text), "[url=x]go[/url]");
  MailTextView yes =
      TextImageMailView(Mail(MailType::MT_AllianceJoinAgree, R"({"AllianceName":"Iron"})"));
  // The answer to a join request differs from the refusal in its title and text and in having no
  // action, although both bodies carry the same alliance name.
  EXPECT_EQ(yes.title, "accepted");
  EXPECT_EQ(yes.action, MailTextAction::None);
  // A gathering report keeps its items but offers no receive button.
  MailTextView gather =
      TextItemMailView(Mail(MailType::MT_GatheringResult, R"({"FOLevel":3})", true));
  EXPECT_EQ(gather.title, "gathered");
  // The items are passed in here on purpose: the button is hidden because of the kind of mail, not
  // because there is nothing attached.
  EXPECT_TRUE(gather.hideReceive);
  // A wonder-state action without texts of its own keeps the category's.
  MailTextView wonder =
      TextMailView(Mail(MailType::MT_ChangeWonderStateMail, R"({"ActionType":3})"));
  // ActionType 3 has no text of its own, so keys 7 and 8 from the fixture's mapping come through
  // for both the title and the text.
  EXPECT_EQ(wonder.title, "category title");
  EXPECT_EQ(wonder.text, "category text");
  // A wonder lost by its alliance names the alliance, as a destroy mail does.
  Text(28, "{0} of {1} was destroyed.");
  MailTextView lost = TextMailView(Mail(MailType::MT_ChangeWonderStateMail,
                                        R"({"ActionType":5,"LordAllianceName":"Iron Fist"})"));
  EXPECT_NE(lost.text.find("of Iron Fist was destroyed."), std::string::npos) << lost.text;
  // A ranking with fewer rankers than the text names leaves the missing ones empty.
  MailTextView ranking = TextMailView(
      Mail(MailType::MT_AllianceContributionRank, R"({"RankerNicknames":["Aldwin"]})"));
  // One ranker fills the first of six slots. The other five become empty strings, which leaves the
  // two commas and three bars, and no raw "{1}" reaches the player.
  EXPECT_EQ(ranking.text, "Aldwin,,|||");
  EXPECT_EQ(ranking.action, MailTextAction::Contribution);
}

// A body or an attachment the client cannot read: the mail opens with the kind's name and says
// so; the known items stay, unknown kinds are dropped, and the receipt is still offered.
TEST_F(MailPopupsTest, AMailThatCannotBeReadSaysSo) {
  Text(10022, "Scout report");
  Text(10330, "unreadable");
  Text(10332, "items unshown");
  auto items = std::make_shared<nDataTables::cItemTable>();
  // Type 1 is the one item this table knows. That is what makes type 999 an unknown kind in the
  // attachment cases further down.
  items->Item_List.push_back({.ItemTypeNum = nDataTables::ItemType(1)});
  datatables::Install(items);
  // Three ways of failing: text that is not JSON, JSON that is not an object, and an object with a
  // value of the wrong type. They must all lead to the same notice.
  for (const char* body : {"<html>502 Bad Gateway</html>", R"("a text")", R"({"Result":"x"})"}) {
    SCOPED_TRACE(body);
    const core::ClaMailObj scout = Mail(MailType::MT_Scout, body);
    EXPECT_TRUE(scout.data.unreadable);
    // The popup is chosen by the unreadable flag before the kind, so the scout popup does not open
    // on an empty report. The row in the mail list gives the same notice.
    EXPECT_EQ(rules::GameUtils::GetMailDetailPopup(scout),
              static_cast<int32_t>(ui::PopupType::MailText));
    const MailTextView v = TextMailView(scout);
    EXPECT_EQ(v.title, "Scout report");
    EXPECT_EQ(v.text, "unreadable");
    EXPECT_EQ(MailRowTexts(scout).text, "unreadable");
  }
  // A JSON null is a body without content and not a damaged one, so it does not raise the flag.
  EXPECT_FALSE(Mail(MailType::MT_Scout, "null").data.unreadable);
  // A battle report that did not read opens the text popup too, not its own on an empty record.
  EXPECT_EQ(rules::GameUtils::GetMailDetailPopup(Mail(MailType::MT_TownAttackWin, "{broken")),
            static_cast<int32_t>(ui::PopupType::MailText));

  const auto system = R"({"AdminNickname":"GM","Subject":"Hi","Content":"Welcome"})";
  // Each case gives the raw attachment text, how many items survive the conversion, and whether
  // the mail has to say that something was left out.
  struct Case {
    const char* attach;
    std::size_t shown;
    bool unshown;
  };
  // The unknown type 999 is dropped while its known neighbour stays. A negative count drops its
  // item, and a text that is not JSON yields none at all; both raise the flag. An empty array is a
  // valid answer and raises nothing.
  for (const Case& c :
       {Case{R"([{"ItemType":1,"ItemCount":2},{"ItemType":999,"ItemCount":5}])", 1, true},
        Case{R"([{"ItemType":1,"ItemCount":-3}])", 0, true}, Case{"not json", 0, true},
        Case{"[]", 0, false}}) {
    SCOPED_TRACE(c.attach);
    pc::MailObj m;
    m.ID = 2;
    m.UUID = "mail-2";
    m.MailType = static_cast<uint16_t>(MailType::MT_System);
    m.Body = system;
    m.AttachItems = c.attach;
    const core::ClaMailObj gift = routine::HubMail::ConvertMailObjToClaMailObj(m, "lord-me");
    EXPECT_EQ(gift.invenItemList.size(), c.shown);
    EXPECT_EQ(gift.attachmentUnshown, c.unshown);
    // The flag alone is enough for the item popup, even with no item left to show, because that is
    // the view that offers the receipt. With the empty array the mail is a plain text.
    EXPECT_EQ(
        rules::GameUtils::GetMailDetailPopup(gift),
        static_cast<int32_t>(c.unshown ? ui::PopupType::MailTextItem : ui::PopupType::MailText));
    // The notice is added on a line of its own, so the sender's text stays readable and is not
    // replaced as it is for an unreadable body.
    if (c.unshown) EXPECT_EQ(TextItemMailView(gift).text, "Welcome\nitems unshown");
  }
}

// ---- Scout report ---------------------------------------------------------------------------

TEST_F(MailPopupsTest, ApproximateCountsKeepTheLeadingDigit) {
  // Every digit after the first becomes zero: 3456 keeps its 3 and gives 3000, while 7 and 10 are
  // unchanged. The rows of nines guard against a digit count taken from a rounded logarithm, which
  // could come out one too high. The last case needs 64-bit arithmetic throughout, as the power of
  // ten reached is 10 to the 18th.
  const std::pair<int64_t, int64_t> cases[] = {
      {0, 0},
      {7, 7},
      {10, 10},
      {19, 10},
      {999, 900},
      {3456, 3000},
      {1000000, 1000000},
      // Nines all the way keep their leading nine, however many there are.
      {9999999, 9000000},
      {999999999, 900000000},
      {999999999999999, 900000000000000},
      {INT64_MAX, 9000000000000000000}};
  for (const auto& [x, approx] : cases) EXPECT_EQ(ScoutApproxValue(x), approx) << x;
}

TEST_F(MailPopupsTest, VisibleKindsFollowTheLevelAndTheTarget) {
  // Each row gives a kind, the lowest level that reveals it and the target columns it applies to.
  // A column left unset stays 0 and excludes the row for that target.
  std::vector<nDataTables::cScoutInfo_Data> rows = {
      {.ScoutInfoList = K::SIT_TargetPos,
       .ScoutBuildingLimitLevel = 1,
       .ScoutTown = 1,
       .ScoutResource = 1},
      {.ScoutInfoList = K::SIT_WallPoint, .ScoutBuildingLimitLevel = 1, .ScoutTown = 1},
      {.ScoutInfoList = K::SIT_MaxWallPoint, .ScoutBuildingLimitLevel = 5, .ScoutTown = 1},
      // The wonder column is not read: wonders go by the alliance-building column.
      {.ScoutInfoList = K::SIT_Buff, .ScoutBuildingLimitLevel = 1, .WonderBuilding = 1},
  };
  using F = nDataTables::FieldObjType;
  // Level 4 misses the limit of 5 on the maximum wall points, and level 5 just reaches it, so the
  // limit itself is included. The buff row passes on level but has no town column.
  EXPECT_EQ(ScoutVisibleKinds(rows, 4, F::FO_Town),
            (std::set<K>{K::SIT_TargetPos, K::SIT_WallPoint}));
  EXPECT_EQ(ScoutVisibleKinds(rows, 5, F::FO_Town).size(), 3u);
  // A food field is judged by the ScoutResource column, which the first row alone has set.
  EXPECT_EQ(ScoutVisibleKinds(rows, 5, F::FO_Food), (std::set<K>{K::SIT_TargetPos}));
  EXPECT_TRUE(ScoutVisibleKinds(rows, 5, F::FO_Wonder1).empty());
}

TEST_F(MailPopupsTest, ScoutSectionsShowTheExactFormOverTheVagueOne) {
  // The tilde marks the vague form, so a case can tell from the text whether an approximate or an
  // exact number was written.
  Text(10251, "~{0}");
  Text(10079, "{0}/{1}");
  auto battle = std::make_shared<nDataTables::cBattleTable>();
  // Kinds 2 to 28 all get a row, so no section is held back for want of table data and each case
  // is steered by its set of kinds alone.
  for (int k = 2; k <= 28; ++k)
    battle->ScoutInfo_Data.push_back({.ScoutInfoList = static_cast<K>(k)});
  datatables::Install(battle);
  // The component is put on a bare object and given a frame before its widgets are used. The body
  // is then written straight into the popup, without a mail or a SetInfo.
  auto* popup = engine_->CreateObject("MailScoutPopup(Clone)")->AddComponent<MailScoutPopup>();
  Frame(0.01);
  popup->body.TotalDefenderUnitCount = 3456;
  popup->body.TotalSupportUnitCount = 19;
  popup->body.WallPoint = 800;
  popup->body.MaxWallPoint = 1000;
  popup->body.SupportUnits = std::vector<pc::UnitObj>{{1, 5}};
  popup->body.Supporters = std::vector<pc::SupportLordTroopInfo>(1);
  (*popup->body.Supporters)[0].LordNickname = "Brenna";
  struct Case {
    std::set<K> kinds;
    std::string defense, support, wall;
    bool lordBlock;
  };
  // In the first case 3456 becomes ~3,000 and 19 becomes ~10. In the second the exact total wins
  // although the vague kind is visible too, and the maximum turns 800 into 800/1,000. In the third
  // the supporters' details are visible and the lord's block appears.
  const Case cases[] = {
      {{K::SIT_UnclearUnitCount, K::SIT_UnclearSupportUnitCount, K::SIT_WallPoint},
       "~3,000",
       "~10",
       "800",
       false},
      {{K::SIT_UnclearUnitCount, K::SIT_TotalDefenderTroop, K::SIT_WallPoint, K::SIT_MaxWallPoint},
       "3,456",
       "",
       "800/1,000",
       false},
      {{K::SIT_UnclearSupportUnitCount, K::SIT_SupportersTroopUnClearCount, K::SIT_SupportLordInfo},
       "",
       "~10",
       "",
       true},
  };
  for (const Case& c : cases) {
    // One popup serves all the cases, and a section whose kind is not visible does not have to
    // write its label. Without the clearing, the "" expected in a case could meet the text of the
    // case before.
    popup->lbDefenseTroop->SetText("");
    popup->lbSupportTroop->SetText("");
    popup->lbWallDurability->SetText("");
    mailui::ClearChildren(&popup->supportTroopTable->GetObject());
    // The removed children go at the end of the frame. Without it the lord's block or a unit row
    // from an earlier case could still be found.
    Frame(0.01);
    popup->liScoutInfoType = c.kinds;
    popup->RunSteps();
    EXPECT_EQ(popup->lbDefenseTroop->Text(), c.defense);
    EXPECT_EQ(popup->lbSupportTroop->Text(), c.support);
    EXPECT_EQ(popup->lbWallDurability->Text(), c.wall);
    // The lords' blocks replace the supporters' unit rows.
    const auto* table = &popup->supportTroopTable->GetObject();
    // Row names are the evidence: "Lord0" is the first lord's block and "0" would be the first
    // unit row. SupportUnits is filled, yet the unit row is expected in none of the three cases.
    EXPECT_EQ(widgets::FindByPath(*table, "Lord0") != nullptr, c.lordBlock);
    EXPECT_EQ(widgets::FindByPath(*table, "0") != nullptr, false);
  }
  // A target with both coordinates negative has no cell to link: the unknown-position text.
  Text(10072, "at {0}");
  svc_.localization.texts[{"String_UI_Alliance", 50000}] = "nowhere";
  // The link needs a real cell. With -1, -1 the place is taken from the alliance sheet's text
  // 50000 and set into the usual "at {0}" format.
  popup->body.TargetFOPos = std::vector<int32_t>{-1, -1};
  popup->liScoutInfoType = {K::SIT_TargetPos};
  popup->RunSteps();
  EXPECT_EQ(popup->lbTargetPos->Text(), "at nowhere");
}

// ---- Raid and ruins -------------------------------------------------------------------------

TEST_F(MailPopupsTest, RaidExperienceCountsExperienceItemsOnly) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_ExpItem.push_back({.ItemTypeNum = nDataTables::ItemType(101), .ExpAmount = 100});
  items->Item_ExpItem.push_back({.ItemTypeNum = nDataTables::ItemType(102), .ExpAmount = 500});
  datatables::Install(items);
  // 2 * 100 + 1 * 500 = 700. Type 7 has no row among the experience items, so its 50 pieces add
  // nothing.
  EXPECT_EQ(RaidGainedExp({{101, 2}, {102, 1}, {7, 50}}), 700);
  pc::RaidMonsterAttackResultMailBody body;
  body.MyBattleLordInfo = std::make_shared<pc::BattleLordDetailInfo>();
  // The unit list is made absent rather than empty. Both power sums must then give 0 instead of
  // reading a list that is not there.
  body.MyBattleLordInfo->Units.reset();
  EXPECT_EQ(RaidTroopPower(body), 0.f);
  EXPECT_EQ(RaidLostPower(body), 0.f);
}

TEST_F(MailPopupsTest, RuinUnitsAndTheEmptyMarker) {
  Text(10081, "{0} units");
  auto* popup = engine_->CreateObject("MailRuinPopup(Clone)")->AddComponent<MailRuinPopup>();
  Frame(0.01);
  // An empty list is a known result of no injured units, so the count reads 0 and the marker stays
  // off. Only the null below, a list that was not given, switches the marker on.
  popup->SetInfo(Mail(MailType::MT_RuinsResult, R"({"InjuredUnits":[]})"));
  EXPECT_FALSE(popup->emptyUnit->ActiveSelf());
  EXPECT_TRUE(popup->troopGrid->GetObject().Children().empty());
  EXPECT_EQ(popup->troopCountLabel->Text(), "0 units");
  popup->SetInfo(Mail(MailType::MT_RuinsResult, R"({"InjuredUnits":null})"));
  EXPECT_TRUE(popup->emptyUnit->ActiveSelf());
}

// ---- Messenger ------------------------------------------------------------------------------

class QuillTalkPopupTest : public MailPopupsTest {
 protected:
  // The conversation data and the block list are created empty on top of the mail fixture, whose
  // TearDown clears them again. A test fills them before it calls Open.
  void SetUp() override {
    MailPopupsTest::SetUp();
    core::GameData::QuillTalkInfo = std::make_shared<core::cQuilltalkInfo>();
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  }
  // Replaces all groups with a single one under the fixed id "group-1", the id that Open asks for.
  // The members carry just a nickname, which is what the blocked partner is matched by.
  void Group(std::vector<std::string> members) {
    auto info = std::make_shared<pc::QuillTalkGroupInfo>();
    info->GroupUUID = "group-1";
    info->MemberShortInfo = std::vector<pc::LordShortInfo>{};
    for (auto& m : members) {
      pc::LordShortInfo l;
      l.Nickname = m;
      info->MemberShortInfo->push_back(l);
    }
    core::GameData::QuillTalkInfo->claQuillTalkGroupList = {{info}};
  }
  pc::QuillTalkMessage Line(int64_t id, const std::string& who) {
    pc::QuillTalkMessage m;
    m.ID = id;
    // "Aldwin" stands for the player: his lines carry the logged-in LordID and so count as the own
    // ones, while another name gets an id of its own.
    m.LordID = who == "Aldwin" ? "lord-me" : "lord-" + who;
    m.Nickname = who;
    m.Msg = "line " + std::to_string(id);
    return m;
  }
  // Needs Group and the message list to be set beforehand, as SetInfo builds the rows from them.
  // The input field is created before the popup component, so it is in place when the popup looks
  // for it.
  MailQuillTalkPopup* Open() {
    engine::Object* o = engine_->CreateObject("MailQuillTalkPopup(Clone)");
    // The input field with its label, as the view template holds it.
    engine::Object* field = o->CreateChild("Input");
    field->AddComponent<widgets::UIInput>();
    field->CreateChild("Label")->AddComponent<widgets::UILabel>();
    auto* p = o->AddComponent<MailQuillTalkPopup>();
    Frame(0.01);
    p->SetInfo("group-1");
    return p;
  }
};

TEST_F(QuillTalkPopupTest, OpensOnTheLastTwentyEntriesAndTheOwnSendRebuilds) {
  Text(10227, "Write");
  Group({"Aldwin", "Brenna"});
  auto& lines = core::GameData::QuillTalkInfo->quillTalkMessageList;
  // Odd ids are Brenna's lines and even ids the player's own. With 25 lines held, the last twenty
  // are 25 down to 6.
  for (int64_t id = 1; id <= 25; ++id) lines.push_back(Line(id, id % 2 ? "Brenna" : "Aldwin"));
  MailQuillTalkPopup* p = Open();
  auto rows = p->ActiveRows();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows.front()->GetObject().Name(), "25");  // the newest at the bottom
  EXPECT_EQ(rows.back()->GetObject().Name(), "6");
  // The front row is 25, odd and therefore Brenna's; the one after it is 24 and the player's own.
  EXPECT_TRUE(rows.front()->isMine == false && rows[1]->isMine);
  ASSERT_NE(p->input->label, nullptr);
  EXPECT_EQ(p->input->label->MaxLineCount(), 1);
  EXPECT_EQ(p->input->DefaultText(), "Write");

  p->input->Set("on my way", false);
  p->OnSend();
  ASSERT_EQ(svc_.net.Count(pc::CommandID::SendMessageToQuillTalkGroup), 1u);
  // The server's answer empties the input and leaves checkSend raised. The line itself is not
  // added here; it arrives with the forwarded message.
  p->OnSendMessageToQuillTalkGroup();
  EXPECT_EQ(p->input->Value(), "");
  EXPECT_TRUE(p->checkSend);
  // The line is added to the shared list first and then announced. The handler sees one of the
  // player's own lines, lowers checkSend and rebuilds the rows, which puts 26 at the bottom.
  lines.push_back(Line(26, "Aldwin"));
  p->OnForwardMessageByQuillTalkGroup({lines.back()});
  EXPECT_FALSE(p->checkSend);
  EXPECT_EQ(p->ActiveRows().front()->GetObject().Name(), "26");
}

TEST_F(QuillTalkPopupTest, ABlockedPartnerStopsOnlyATwoLordConversation) {
  Text(10141, "blocked");
  pc::LordRelation blocked;
  blocked.Nickname = "Brenna";
  core::GameData::MyTownInfo->BlockLordList = {blocked};
  Group({"Aldwin", "Brenna"});
  MailQuillTalkPopup* p = Open();
  p->input->Set("hello", false);
  p->OnSend();
  // No request goes out at all: the popup itself turns the message down before the network is
  // reached.
  EXPECT_EQ(svc_.net.Count(pc::CommandID::SendMessageToQuillTalkGroup), 0u);
  // With a third lord present the same block no longer stops the message. The count of 1 below
  // belongs to this send, since the first one left none.
  Group({"Aldwin", "Brenna", "Garrick"});
  p = Open();
  p->input->Set("hello", false);
  p->OnSend();
  EXPECT_EQ(svc_.net.Count(pc::CommandID::SendMessageToQuillTalkGroup), 1u);
}

// The one line menu: another lord's line offers his entries, a tap on any line while it is open
// only closes it.
TEST_F(QuillTalkPopupTest, ALineMenuOpensOnTheLineAndAnyTapClosesIt) {
  auto mail = std::make_shared<nDataTables::cMailTable>();
  using A = nDataTables::AdditionFunctionType;
  // IsMe splits the entries between other lords' lines and the player's own. Another's line gets
  // both entries in table order, and an own line gets Copy alone.
  mail->Mail_CheckAdditionFunction = {{.IsMe = 0, .AdditionFunctionType = A::ADFT_Copy},
                                      {.IsMe = 0, .AdditionFunctionType = A::ADFT_Block},
                                      {.IsMe = 1, .AdditionFunctionType = A::ADFT_Copy}};
  datatables::Install(mail);
  Group({"Aldwin", "Brenna"});
  core::GameData::QuillTalkInfo->quillTalkMessageList = {Line(1, "Brenna"), Line(2, "Aldwin")};
  MailQuillTalkPopup* p = Open();
  auto rows = p->ActiveRows();  // the newest first
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->GetAdditionFunctionTypeArray(), (std::vector<A>{A::ADFT_Copy, A::ADFT_Block}));
  EXPECT_EQ(rows[0]->GetAdditionFunctionTypeArray(), (std::vector<A>{A::ADFT_Copy}));
  // The frame comes first because a closed menu is removed at its end. Counting over all rows
  // shows that no second menu is open elsewhere.
  const auto menus = [&] {
    Frame(0.01);
    int n = 0;
    for (auto* r : rows) n += r->GetObject().Find("AdditionFunction") ? 1 : 0;
    return n;
  };
  rows[1]->OnClick();
  EXPECT_EQ(menus(), 1);
  EXPECT_NE(rows[1]->GetObject().Find("AdditionFunction"), nullptr);
  // The tap lands on a different row from the one with the open menu. It closes that menu and does
  // not open its own, hence 0 and not 1.
  rows[0]->OnClick();
  EXPECT_EQ(menus(), 0);
}

// A short conversation starts with its invitation; the start marker is never a row, and the top
// asks for no older page.
TEST_F(QuillTalkPopupTest, AShortConversationShowsItsStartAndAsksForNothingOlder) {
  Group({"Aldwin", "Brenna"});
  auto& lines = core::GameData::QuillTalkInfo->quillTalkMessageList;
  pc::QuillTalkMessage start;
  // The smallest possible id marks the start of the conversation, so in order of ids it comes
  // before everything else, the invitation with id 0 included.
  start.ID = std::numeric_limits<int64_t>::min();
  pc::QuillTalkMessage invite;
  invite.ID = 0;
  invite.Msg = "begun";
  lines = {start, invite, Line(3, "Brenna")};
  MailQuillTalkPopup* p = Open();
  ASSERT_EQ(p->ActiveRows().size(), 2u);
  // The invitation's row is named by its text and its id, not by the id alone as for ordinary
  // lines. Three entries give two rows, as the marker is left out.
  EXPECT_EQ(p->ActiveRows().back()->GetObject().Name(), "begun,0");
  // Reaching the top would normally be the cue to request older lines. With the start marker held,
  // no request is sent and the rows stay as they are.
  p->OnTopEmptyList(&p->ActiveRows().back()->GetObject());
  EXPECT_EQ(svc_.net.Count(pc::CommandID::BackwardMessageByQuillTalkGroup), 0u);
  EXPECT_EQ(p->ActiveRows().size(), 2u);
}

TEST_F(MailPopupsTest, MailAndMessengerTextsStayOutOfLogTexts) {
  // One unmistakable text is put into the four records that carry what a player wrote. The check
  // runs on the descriptors the log uses, so a field added there without being held back would
  // show it.
  const std::string sentinel = "secret-body-7731";
  pc::MailObj mail;
  mail.Body = sentinel;
  pc::QuillTalkMessage line;
  line.Msg = sentinel;
  pc::ReqSendMessageToQuillTalkGroup_data send;
  send.Msg = sentinel;
  pc::ReqComposeMailUseLetter_data letter;
  letter.Msg = sentinel;
  for (const std::string& text :
       {base::RecordToLogText(pc::MailObj::kClientRecordDesc, &mail),
        base::RecordToLogText(pc::QuillTalkMessage::kClientRecordDesc, &line),
        base::RecordToLogText(pc::ReqSendMessageToQuillTalkGroup_data::kClientRecordDesc, &send),
        base::RecordToLogText(pc::ReqComposeMailUseLetter_data::kClientRecordDesc, &letter)})
    EXPECT_EQ(text.find(sentinel), std::string::npos) << text;
}

}  // namespace
}  // namespace social

namespace social {
namespace {

// The sender's frame: the first decoration row of the flags that names a frame; a row naming
// none or "0" shows nothing, and each new flag replaces the frame shown before.
TEST_F(MailPopupsTest, ALineShowsTheFrameOfItsDecorationOnly) {
  auto decks = std::make_shared<nDataTables::cDeckManagerTable>();
  // Three kinds of row: one naming a frame, one with "0" and one with an empty name. The last two
  // match a flag but must show nothing.
  decks->Deck_Display = {{.Frame = "frame_a", .RankFlag = 1},
                         {.Frame = "0", .RankFlag = 2},
                         {.Frame = "", .RankFlag = 3}};
  datatables::Install(decks);
  // The loader knows a single template and gives no value for the rest, so a frame appears only if
  // exactly this path is asked for.
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    if (path == "RankerDecoration/MessageFrame/frame_a") return R"({"name": "frame_a"})";
    return std::nullopt;
  });
  auto* line = engine_->CreateObject("Line")->AddComponent<MessageBaseList>();
  Frame(0.01);
  // The sender is not the logged-in lord, so the line uses its side for others. The frame's parent
  // is therefore read from that side.
  line->SetCheckMyMessage("lord-other");
  engine::Object* root = line->other.deckRoot.Get();
  const auto frames = [&] {
    Frame(0.01);  // destruction lands at the frame's end
    return root->Children().size();
  };
  // The flags are a bit set and RankFlag is the number of the bit: 1 << 1 selects the row with
  // RankFlag 1.
  line->SetDeck(uint64_t{1} << 1);
  EXPECT_EQ(frames(), 1u);
  EXPECT_EQ(root->Children().front()->Name(), "frame_a");
  // Setting the same flag again must leave one frame, not stack a second one on top of the first.
  line->SetDeck(uint64_t{1} << 1);
  EXPECT_EQ(frames(), 1u);
  for (uint64_t flag : {uint64_t{1} << 2, uint64_t{1} << 3, uint64_t{0}}) {
    // The frame is put back before each flag, so a count of 0 proves that the new flag removed it.
    // The last flag, 0, has no bit set and matches no row.
    line->SetDeck(uint64_t{1} << 1);
    line->SetDeck(flag);
    EXPECT_EQ(frames(), 0u) << flag;
  }
  // The loader and the cache belong to the class and not to the test, so both are put back for the
  // tests that follow.
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
}

}  // namespace
}  // namespace social

namespace social {
namespace {

// A reported enemy's name is shown as written, never as the label's own mark-up.
TEST_F(MailPopupsTest, TheBuffComparisonShowsNamesAsText) {
  auto* buff = engine_->CreateObject("MailBattleBuffInfoPopup(Clone)")
                   ->AddComponent<MailBattleBuffInfoPopup>();
  Frame(0.01);
  buff->SetInfo_Left("DAWN", "[ff0000]Aldwin", 10, nDataTables::GreatManType::GMT_None, {});
  // The tag is still present after StripMarkup, so the name was escaped. The alliance's initials
  // are put before it in brackets.
  EXPECT_EQ(widgets::StripMarkup(buff->allyName->Text()), "(DAWN)[ff0000]Aldwin");
}

// A template that names its arrows gets them wired, switched off or not, and its last nested
// "MoveButton" becomes the popup's arrows.
TEST_F(MailPopupsTest, NamedArrowsAreWiredAndTheLastMoveButtonIsKept) {
  engine::Object* host = engine_->CreateObject("MailTextPopup(Clone)");
  engine::Object* frame = host->CreateChild("Frame");
  auto* back = frame->CreateChild("MoveBackButton")->AddComponent<widgets::UIButton>();
  auto* forward = frame->CreateChild("MoveForwardButton")->AddComponent<widgets::UIButton>();
  // One arrow is switched off before the popup looks for them: the search has to take in inactive
  // objects, or the arrow would do nothing once it is shown.
  forward->GetObject().SetActive(false);
  // Two objects share the name, one directly under the frame and one nested deeper. The deeper one
  // comes last in the tree and is the one to be kept.
  frame->CreateChild("MoveButton");
  engine::Object* last = frame->CreateChild("Deep")->CreateChild("MoveButton");
  auto* popup = host->AddComponent<MailBasePopup>();
  // The handlers are counted after the popup was added and before SetMoveEvent, so the one extra
  // handler on each arrow is that call's own.
  const size_t backBefore = back->onClick.size(), forwardBefore = forward->onClick.size();
  popup->SetMoveEvent();
  popup->SetMoveButton();
  EXPECT_EQ(back->onClick.size(), backBefore + 1);
  EXPECT_EQ(forward->onClick.size(), forwardBefore + 1);
  EXPECT_EQ(popup->moveButton.Get(), last);
}

// A power with a fraction is shown to the nearest whole.
TEST_F(MailPopupsTest, TheBuffComparisonRoundsThePowerToTheNearestWhole) {
  Text(10068, "Power {0}");
  auto* buff = engine_->CreateObject("MailBattleBuffInfoPopup(Clone)")
                   ->AddComponent<MailBattleBuffInfoPopup>();
  Frame(0.01);
  // 12345.6 goes up to 12,346 and 12345.4 down to 12,345, which rules out both cutting off and
  // rounding up. 999 has no fraction and gets no separator.
  const struct {
    float power;
    const char* shown;
  } cases[] = {{12345.6f, "Power 12,346"}, {12345.4f, "Power 12,345"}, {999.f, "Power 999"}};
  for (const auto& c : cases) {
    buff->SetInfo_Left("DAWN", "Aldwin", c.power, nDataTables::GreatManType::GMT_None, {});
    EXPECT_EQ(buff->allyPower->Text(), c.shown) << c.power;
  }
}

}  // namespace
}  // namespace social

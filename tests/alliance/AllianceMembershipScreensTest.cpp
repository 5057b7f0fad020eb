// Applications on both sides, the privilege editor, the national flag and the invitation list.
#include "alliance/AllianceAdmissionPopups.h"
#include "alliance/AllianceDetailRightPopup.h"
#include "alliance/AllianceEntryFixture.h"
#include "alliance/AllianceInvitePopups.h"
#include "alliance/AllianceNationalFlagPopup.h"

namespace alliance_test {
namespace {

using pc::CommandID;
// Privileges are given to Join as pairs of rank and function, so {5, kDeclare} lets rank 5 use
// function 8. The table lists its rows in function order, so the same number also picks the grid
// row: kDeclare is "Grid/8".
constexpr uint16_t kDeclare = 8, kFlagRight = 37;

// ---- Applications ---------------------------------------------------------------------------

class AllianceAdmissionTest : public AllianceEntryTest {
 protected:
  // Swaps in a new application list without telling an open popup, so a test that changes the list
  // while the popup is up must also call OnUpdateAllianceAdmissionList.
  static void Pending(int count) {
    auto& mine = *core::GameData::MyAllianceInfo;
    mine.AllianceAdmissionList_data = std::make_shared<pc::RspAllianceAdmissionList_data>();
    std::vector<pc::AllianceAdmission> list;
    for (int i = 0; i < count; ++i) {
      pc::AllianceAdmission a;
      // The number counts from 0 while grid rows count from 1, so "adm-0" is the application shown
      // in "Grid/1".
      a.UUID = "adm-" + std::to_string(i);
      a.Lord = std::make_shared<pc::LordProfile>();
      a.Lord->Nickname = "Applicant" + std::to_string(i);
      a.Power = 12345;
      a.Intro = "Let me in " + std::to_string(i);
      list.push_back(a);
    }
    // Assigned even when nothing was added: a count of 0 gives an answer with an empty list.
    mine.AllianceAdmissionList_data->List = list;
  }
};

TEST_F(AllianceAdmissionTest, AnEmptyLetterIsSentEmptyAndALongOneIsCut) {
  auto* p = Open<alliance::AllianceAdmissionLetterPopup>(ui::PopupType::AllianceAdmissionLetter);
  pc::AllianceInfo4Join target = Alliance("al-strict", "Strict");
  target.AdmissionType = 1;
  p->SetInfo(target);
  engine::Object& o = p->GetObject();
  Type(o, "LetterInput", std::string(901, 'a'));
  // One character past the limit is typed, so the test sits on the boundary: 901 go in and 900
  // stay.
  EXPECT_EQ(o.Find("LetterInput")->GetComponent<widgets::UIInput>()->Value().size(), 900u);
  Type(o, "LetterInput", "");
  Press(o, "SendButton");
  // LastSent gives null when no request of that type went out, hence the assertion before the
  // fields are read.
  auto apply = LastSent<pc::ReqApplyToAlliance_data>();
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->AllianceUUID, "al-strict");
  EXPECT_EQ(apply->Intro, "");
  // The test feeds no reply, so the letter is expected to close on sending.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceAdmissionLetter));
}

TEST_F(AllianceAdmissionTest, TheReviewerListsApplicationsOrShowsNone) {
  Join(5);
  Pending(0);
  auto* p = Open<alliance::AllianceMemberAdmissionPopup>(ui::PopupType::AllianceMemberAdmission);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Count"), "0");
  EXPECT_TRUE(Shown(o, "None"));
  Pending(2);
  // Pending changed only the data, so the refresh is called by hand, as when a new list arrives.
  p->OnUpdateAllianceAdmissionList();
  EXPECT_EQ(Text(o, "Count"), "2");
  EXPECT_FALSE(Shown(o, "None"));
  // Row 2 shows the application at index 1, hence "Applicant1".
  EXPECT_EQ(Text(o, "Grid/2/Name"), "Applicant1");
  EXPECT_EQ(Text(o, "Grid/2/Power"), "12,345");
  // A shorter list hides the rows it no longer needs.
  Pending(1);
  p->OnUpdateAllianceAdmissionList();
  EXPECT_FALSE(Shown(o, "Grid/2"));

  // After the shrink to one application, row 1 is "adm-0". The letter's text, the question and the
  // request below must all refer to that same application.
  Press(o, "Grid/1/LetterButton");
  auto* letter = ui_->GetPopupObj(ui::PopupType::AllianceMemberAdmissionLetter);
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(Text(*letter, "Intro"), "Let me in 0");
  Press(*letter, "RejectButton");
  // Rejecting asks first. The request is looked for after the question is confirmed.
  EXPECT_EQ(OkText(), "Reject the application of Applicant0?");
  PressOk();
  auto reject = LastSent<pc::ReqRejectAllianceAdmission_data>();
  ASSERT_NE(reject, nullptr);
  EXPECT_EQ(reject->AllianceAdmissionUUID, "adm-0");
  // The popup's closing is checked a frame after the request.
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceMemberAdmissionLetter));
}

// The cap is tested on both sides: at 50 members the approval ends in a notice, at 49 it goes out.
TEST_F(AllianceAdmissionTest, ApprovingAtTheCapSendsNothing) {
  // Join returns a reference to the alliance itself, so the later changes to MemberCount reach the
  // popup that is already open.
  auto& own = Join(5);
  Pending(1);
  own.MemberCount = 50;  // the cap without member-count effects
  auto* p = Open<alliance::AllianceMemberAdmissionPopup>(ui::PopupType::AllianceMemberAdmission);
  Press(p->GetObject(), "Grid/1/ApproveButton");
  EXPECT_EQ(OkText(), "Admit Applicant0 to the alliance?");
  PressOk();
  // The question came up even at the cap, and confirming it replaced it with this notice: the
  // count is checked after the confirmation, before sending.
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 40126));
  EXPECT_EQ(LastSent<pc::ReqApproveAllianceAdmission_data>(), nullptr);
  // Dismisses the notice, so that the next PressOk answers the new question and not this message.
  PressOk();

  // One place is free now. The popup is not reopened, so this passes only if the count is read
  // again on approval.
  own.MemberCount = 49;
  Press(p->GetObject(), "Grid/1/ApproveButton");
  PressOk();
  auto approve = LastSent<pc::ReqApproveAllianceAdmission_data>();
  ASSERT_NE(approve, nullptr);
  EXPECT_EQ(approve->AllianceAdmissionUUID, "adm-0");
}

// ---- Privileges -----------------------------------------------------------------------------

class AllianceDetailRightTest : public AllianceEntryTest {
 protected:
  // The table callback is called directly instead of through a reply, and one frame runs before
  // the rows are read. Join must come first, because the marks come from the alliance's
  // privileges.
  alliance::AllianceDetailRightPopup* OpenTable() {
    auto* p = Open<alliance::AllianceDetailRightPopup>(ui::PopupType::AllianceDetailRight);
    p->OnAlliancePrivilegeFunction();
    Frames(1);
    return p;
  }
  // The button of a rank in the row of a function (rows in function order, buttons rank 5
  // first).
  static std::string Button(uint16_t function, int rank) {
    // Ranks run down from 5 while child names run up from 1, so 6 - rank converts them: rank 5 is
    // "Grades/1" and rank 1 is "Grades/5".
    return "Grid/" + std::to_string(function) + "/Grades/" + std::to_string(6 - rank) + "/Button";
  }
  // Reads the mark as drawn. While a flip is pending it can differ from Held, which reads the
  // stored table, and the flip test relies on that difference.
  static bool Marked(engine::Object& o, uint16_t function, int rank) {
    return Shown(
        o, "Grid/" + std::to_string(function) + "/Grades/" + std::to_string(6 - rank) + "/Mark");
  }
  // Reads the stored privilege table, which must already be present, since its pointers are
  // followed without a check.
  static bool Held(uint16_t function, uint16_t rank) {
    for (const auto& f : *core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction->List)
      if (f.Function == function && f.Group == rank) return f.Value;
    // A pair of function and rank that is not listed counts as not granted.
    return false;
  }
};

TEST_F(AllianceDetailRightTest, AFunctionTheServerLeftOutHasNoMarks) {
  Join(5, {{5, kDeclare}, {4, kDeclare}});
  auto* p = OpenTable();
  engine::Object& o = p->GetObject();
  EXPECT_TRUE(Marked(o, kDeclare, 5));
  EXPECT_TRUE(Marked(o, kDeclare, 4));
  EXPECT_FALSE(Marked(o, kDeclare, 1));
  // Function 10 was not granted to anyone in Join, so its row must show five empty places. The
  // rank is added to the message to tell which place failed.
  for (int rank = 1; rank <= 5; ++rank) EXPECT_FALSE(Marked(o, 10, rank)) << rank;
  // Confirms that a row's number is its function's number, which Button and Marked depend on.
  EXPECT_EQ(Text(o, "Grid/8/Title"), "Change the declaration");
}

TEST_F(AllianceDetailRightTest, FlipsAreCopiesUntilTheServerAcceptsAndSurviveBackingOut) {
  Join(5, {{5, kDeclare}});
  auto* p = OpenTable();
  engine::Object& o = p->GetObject();
  // View mode ignores clicks.
  Press(o, Button(kDeclare, 1));
  EXPECT_FALSE(Marked(o, kDeclare, 1));

  Press(o, "SettingButton");
  // isBlindMode is true while viewing and false while editing. The flips below need the editor, so
  // the test stops here if it did not open.
  ASSERT_FALSE(p->isBlindMode);
  // Rank 3 is never editable.
  Press(o, Button(kDeclare, 3));
  EXPECT_FALSE(Marked(o, kDeclare, 3));
  // A second flip of the same button takes the change back; settings only leaves the editor.
  Press(o, Button(kDeclare, 1));
  Press(o, Button(kDeclare, 1));
  // Flipping back removes the pending entry instead of storing one with the old value, so there is
  // nothing left to send.
  EXPECT_TRUE(p->m_TempDatas.empty());
  // Counts requests of every type, so that anything sent on leaving the editor would be noticed.
  const auto sent = svc_.net.sent.size();
  Press(o, "SettingButton");
  EXPECT_TRUE(p->isBlindMode);
  EXPECT_EQ(svc_.net.sent.size(), sent);

  // Back out of the editor: view mode, nothing sent, the flip still shown and pending, and the
  // held table never changed.
  Press(o, "SettingButton");
  Press(o, Button(kDeclare, 2));
  EXPECT_TRUE(Marked(o, kDeclare, 2));
  // The flip is drawn but lives only in m_TempDatas; the stored table still has the old value.
  EXPECT_FALSE(Held(kDeclare, 2));
  const auto beforeBack = svc_.net.sent.size();
  p->OnClickBackButton();
  EXPECT_TRUE(p->isBlindMode);
  EXPECT_EQ(svc_.net.sent.size(), beforeBack);
  EXPECT_TRUE(Marked(o, kDeclare, 2));
  EXPECT_EQ(p->m_TempDatas.size(), 1u);
  // Back has left the editor but not the popup, so the kept flip can still be saved.
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceDetailRight));

  // Sent by the next edit-and-save: the update carries the kept flip; the table changes with
  // the reply.
  Press(o, "SettingButton");
  // The first press enters the editor and the second saves. The same second press sent nothing
  // earlier, when no flip was pending.
  Press(o, "SettingButton");
  auto update = LastSent<pc::ReqUpdateAlliancePrivilegeFunction_data>();
  ASSERT_NE(update, nullptr);
  ASSERT_EQ(update->List->size(), 1u);
  EXPECT_EQ((*update->List)[0].Group, 2);
  EXPECT_TRUE((*update->List)[0].Value);
  // Sending alone must not grant the privilege; the stored table waits for the server's answer.
  EXPECT_FALSE(Held(kDeclare, 2));
  // Reply takes the index of the request it answers. The update was the last one sent, so that is
  // size - 1.
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspUpdateAlliancePrivilegeFunction_data>());
  Frames(1);
  EXPECT_TRUE(Held(kDeclare, 2));
  EXPECT_TRUE(Marked(o, kDeclare, 2));
}

// Only the two lowest ranks of a function the sheet lets change are drawn gold; every other
// button, a locked function's too, is grey.
TEST_F(AllianceDetailRightTest, EditableButtonsAreGoldAndTheRestGrey) {
  Join(5, {{5, kDeclare}});
  auto* p = OpenTable();
  const widgets::Color gold{170 / 255.0f, 150 / 255.0f, 87 / 255.0f, 1};
  const widgets::Color grey{66 / 255.0f, 66 / 255.0f, 66 / 255.0f, 1};
  // Function 8 is editable for ranks 1 and 2 but not for 3 and 5. Function 1 is locked, so even
  // its rank 1 button must be grey.
  const struct {
    uint16_t function;
    int rank;
    bool editable;
  } cases[] = {{kDeclare, 1, true}, {kDeclare, 2, true}, {kDeclare, 3, false},
               {kDeclare, 5, false}, {1, 1, false}};
  for (const auto& c : cases) {
    auto* sprite =
        p->GetObject().Find(Button(c.function, c.rank))->GetComponent<widgets::UISprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->color, c.editable ? gold : grey) << c.function << " rank " << c.rank;
  }
}

// Rank 4, the next below the leader, already sees a label in place of the button.
TEST_F(AllianceDetailRightTest, OnlyTheLeaderGetsTheSettingsButton) {
  Join(4);
  auto* p = OpenTable();
  EXPECT_FALSE(Shown(p->GetObject(), "SettingButton"));
  EXPECT_TRUE(Shown(p->GetObject(), "SettingLabel"));
}

// ---- National flag --------------------------------------------------------------------------

class AllianceFlagTest : public AllianceEntryTest {
 protected:
  // Grid rows count from 1 and match the flag numbers: flag 3 is the toggle in row 3.
  static bool On(engine::Object& o, int row) {
    return o.Find("Grid/" + std::to_string(row) + "/Toggle")
        ->GetComponent<widgets::UIToggle>()
        ->Value();
  }
};

TEST_F(AllianceFlagTest, TheCurrentFlagIsSelectedAndOnlyTheRightMayChange) {
  auto& own = Join(5, {{5, kFlagRight}});
  // Set before the popup opens, because row 3 must be selected from the start.
  own.NationalFlag = 3;
  auto* p = Open<alliance::AllianceNationalFlagPopup>(ui::PopupType::AllianceNationalFlag);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Tip"), Local("String_UI_Alliance", 23));
  EXPECT_TRUE(Enabled(o, "ChangeButton"));
  EXPECT_TRUE(On(o, 3));
  EXPECT_FALSE(On(o, 1));
  // Unchanged: the request refuses it and sends nothing.
  Press(o, "ChangeButton");
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceNationalFlag_data>(), nullptr);
  Press(o, "Grid/5/Toggle");
  Press(o, "ChangeButton");
  auto change = LastSent<pc::ReqChangeAllianceNationalFlag_data>();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->NationalFlag, 5);
  // Accepts the change request, the last one sent, after which the popup is expected to close by
  // itself.
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspChangeAllianceNationalFlag_data>());
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceNationalFlag));
}

TEST_F(AllianceFlagTest, WithoutTheRightTheFlagsCanOnlyBeBrowsedAndNoFlagSelectsNone) {
  Join(1);
  auto* p = Open<alliance::AllianceNationalFlagPopup>(ui::PopupType::AllianceNationalFlag);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Tip"), Local("String_UI_Alliance", 22));
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  // Join is given no flag here, so none of the six rows may be selected, not even the first as a
  // default.
  for (int row = 1; row <= 6; ++row) EXPECT_FALSE(On(o, row)) << row;
}

// ---- Invitations ----------------------------------------------------------------------------

pc::NoAllianceLordInfo Lord(const std::string& id, const std::string& nick, bool online,
                            uint8_t level, int64_t power) {
  pc::NoAllianceLordInfo l;
  l.LordID = id;
  l.Nickname = nick;
  l.Online = online;
  l.TownLevel = level;
  l.Power = power;
  return l;
}

std::vector<std::string> Ids(const std::vector<pc::NoAllianceLordInfo>& lords) {
  std::vector<std::string> out;
  // A lord without an id still adds an entry, so the result keeps the length and order of the
  // input.
  for (const auto& l : lords) out.push_back(l.LordID.value_or(""));
  return out;
}

// The offline lord comes last despite the highest level and power, and Cy's level 7 beats level 3
// despite less power. Ann and Bea tie on all of these and Ann goes first. The input is in reverse
// order, so keeping ties as they stood would fail.
TEST(AllianceInviteOrder, BrowseAndSearchOrders) {
  std::vector<pc::NoAllianceLordInfo> lords = {
      Lord("d", "Zed", false, 25, 900), Lord("c", "Bea", true, 3, 10),
      Lord("b", "Ann", true, 3, 10), Lord("a", "Cy", true, 7, 5)};
  // The sorts work in place, so each gets its own copy of the unsorted list.
  auto browse = lords;
  alliance::AllianceInvitePopup::SortForBrowse(browse);
  EXPECT_EQ(Ids(browse), (std::vector<std::string>{"a", "b", "c", "d"}));
  auto search = lords;
  alliance::AllianceInvitePopup::SortForSearch(search);
  EXPECT_EQ(Ids(search), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(AllianceEntryTest, TheInviteListKeepsRecommendedLordsOnceAndPagesEachListOnItsOwn) {
  Join(5, {{5, 10}});
  auto* p = Open<alliance::AllianceInvitePopup>(ui::PopupType::AllianceInvite);
  std::vector<pc::NoAllianceLordInfo> page;
  for (int i = 0; i < 20; ++i) page.push_back(Lord("l" + std::to_string(i), "L", true, 1, i));
  // Lord "l3" is both recommended and on the page: 1 + 20 entries with one duplicate leave 20. The
  // recommended entry comes first and is the one kept, as its nickname "Rec" shows.
  p->SetInfo({Lord("l3", "Rec", true, 1, 3)}, page);
  EXPECT_EQ(p->currentLordInfoList.size(), 20u);
  EXPECT_EQ(p->currentLordInfoList[0].Nickname, "Rec");

  // Going through the 20 rows to the end asks for more. Pages count from 0, so the request is for
  // page 1.
  for (int i = 0; i < 20; ++i) p->SetDataCB(nullptr, i);
  auto next = LastSent<pc::ReqNoAllianceLordList_data>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Page, 1);
  // A page that never gets its reply stops the browse list's paging, however long it waits.
  Frames(30 * 30);
  p->SetDataCB(nullptr, 19);
  // Getting the same request object back means that no newer one was sent.
  EXPECT_EQ(LastSent<pc::ReqNoAllianceLordList_data>(), next);

  // Searching while a browse page is pending still asks for the search's first page.
  engine::Object& o = p->GetObject();
  Type(o, "SearchInput", "Brenna");
  Press(o, "SearchButton");
  // Searching has its own request type and page count, so it starts at page 0 while browse page 1
  // is still unanswered.
  auto search = LastSent<pc::ReqSearchNoAllianceLordList_data>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->SearchWord, "Brenna");
  EXPECT_EQ(search->Page, 0);
  // An empty search restores the earlier list.
  Type(o, "SearchInput", "");
  Press(o, "SearchButton");
  EXPECT_FALSE(p->isSearchMode);
  EXPECT_EQ(p->currentLordInfoList.size(), 20u);
}

}  // namespace
}  // namespace alliance_test

// The prisoner list: expiry in the frame a term ends, prisoners without a term, the release of
// all, capacity raised by effects, the effect row chosen by the total level, and the page.
#include "ScreenTestSupport.h"
#include "town/buildings/PrisonerInfoListPopup.h"
#include "ui/Popups.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;

// Builds a record with just the fields these tests vary. Pass 0 as the end for a prisoner without
// a term; elsewhere the end is a server tick, such as 103 * kSec.
pc::PrisonerInfo Prisoner(const char* owner, int type, uint16_t state, int level, int64_t end) {
  pc::PrisonerInfo p;
  p.GreatmanOwnerNickname = owner;
  p.GreatmanType = static_cast<uint16_t>(type);
  p.State = state;
  p.TotalGreatmanLevel = level;
  p.PlunderEndTick = end;
  return p;
}

// Sets up a prison with a base capacity of 5, effect rows starting at total levels 5 and 10, and a
// clock at 100 seconds. A test adds its bonuses and texts, then calls Open, and moves the clock or
// calls the observers by hand to play the server's part.
class PrisonerInfoListTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Buildings().push_back(Building(20, BuildingType::BT_Prison, 1));
    auto& sheets = BuildingSheets();
    sheets.BuildingAbility_Prison = {{1, 5}};
    // Emptied first so that the two rows below are the only ones a total level can select.
    sheets.Prison_Incarcerate_Effect.clear();
    for (auto [lv, v] : {std::pair{5, 12.34f}, {10, 0.0f}}) {
      nDataTables::cPrison_Incarcerate_Effect row;
      row.PrisonGreatmanLv = lv;
      row.Effect1Value = v;
      sheets.Prison_Incarcerate_Effect.push_back(row);
    }
    // The effect texts differ in their prefix, so a label shows which key was chosen: 7 gives "=0"
    // for a zero value, 8 gives "+12.3" for a positive one.
    Text("String_UI_Prison", 1, "{0}/{1}");
    Text("String_UI_Prison", 7, "={0}");
    Text("String_UI_Prison", 8, "+{0}");
    Text("String_UI_Prison", 20025, "Held");
    // Terms are measured against this tick, so an end of 103 * kSec leaves three seconds.
    services_.transport.serverTick = 100 * kSec;
  }
  // Fills the popup through SetInfo and runs two frames before handing it back, so tests can read
  // labels and tap rows at once. Rows are addressed by their index in the list, as in
  // "List/1/Term".
  PrisonerInfoListPopup* Open(std::vector<pc::PrisonerInfo> list) {
    auto* p = ui_->MakePopup<PrisonerInfoListPopup>(ui::PopupType::PrisonerInfoList);
    p->SetInfo(list);
    Frames(2);
    return p;
  }
};

TEST_F(PrisonerInfoListTest, TermsEndInTheirFrameAndHeldPrisonersStay) {
  // The bonus is a percentage of the base capacity: 5 * 1.2 = 6.
  Bonus(nDataTables::EffectGroupType::EG_PrisoncampCount, 20);  // 5 raised to 6
  PrisonerInfoListPopup* p =
      Open({Prisoner("Ann", 1, 0, 3, 103 * kSec), Prisoner("Bob", 2, 1, 4, 0)});
  engine::Object* o = &p->GetObject();
  EXPECT_EQ(Label(o, "Count"), "2/6");
  EXPECT_EQ(Label(o, "List/1/Term"), "Held");
  EXPECT_TRUE(Enabled(o, "ReleaseAllButton"));
  // Total level 7 selects the row of level 5, its 12.34 shown with one decimal.
  EXPECT_TRUE(Shown(o, "Effects"));
  EXPECT_EQ(Label(o, "Effects/Label0"), "+12.3");
  EXPECT_EQ(Label(o, "Effects/Label1"), "=0");

  // One tick past Ann's end, followed by a single frame: her removal, the new count and the hidden
  // effects must all arrive in that frame.
  services_.transport.serverTick = 103 * kSec + 1;
  Frames(1);
  ASSERT_EQ(p->prisonerInfoList.size(), 1u);
  EXPECT_EQ(Label(o, "Count"), "1/6");
  // Only a prisoner without a term is left: nothing to release, and level 4 is below every row.
  EXPECT_FALSE(Enabled(o, "ReleaseAllButton"));
  EXPECT_FALSE(Shown(o, "Effects"));
  EXPECT_TRUE(Shown(o, "EffectTip"));
}

TEST_F(PrisonerInfoListTest, ReleaseOfAllConfirmsSendsAndKeepsHeldPrisoners) {
  bool sent = false;
  ScreenRequests().reqAllReleasedPrisoner = [&] { sent = true; };
  PrisonerInfoListPopup* p =
      Open({Prisoner("Ann", 1, 0, 5, 900 * kSec), Prisoner("Bob", 2, 1, 4, 0),
            Prisoner("Cy", 3, 0, 1, 900 * kSec)});
  Tap(&p->GetObject(), "ReleaseAllButton");
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  ok->OnClickOKButton();
  EXPECT_TRUE(sent);
  // The replaced request only records that it was sent, so the list is still whole here. The reply
  // is delivered by hand through the observer, and it drops Ann and Cy, whose state is 0, while
  // Bob with state 1 stays.
  p->GetObject().GetComponent<PrisonerObserver>()->OnReleaseAllPrisoner();
  ASSERT_EQ(p->prisonerInfoList.size(), 1u);
  EXPECT_EQ(p->prisonerInfoList[0]->GreatmanOwnerNickname, "Bob");

  // A deleted record is removed by identity: an equal copy changes nothing.
  const pc::PrisonerInfo copy = *p->prisonerInfoList[0];
  p->OnDeletePrisoner(&copy);
  EXPECT_EQ(p->prisonerInfoList.size(), 1u);
  // The pointer held by the list itself is the one that matches, and removing the last entry
  // brings up the empty marker.
  p->OnDeletePrisoner(p->prisonerInfoList[0].get());
  EXPECT_TRUE(p->prisonerInfoList.empty());
  EXPECT_TRUE(Shown(&p->GetObject(), "Empty"));
}

TEST_F(PrisonerInfoListTest, PageFollowsTheListAndClosesWhenItsPrisonerLeft) {
  PrisonerInfoListPopup* p = Open({Prisoner("Ann", 1, 0, 5, 900 * kSec)});
  Tap(&p->GetObject(), "List/0/Button");
  auto* page = ui_->GetPopupObj<PrisonerManagePopup>(ui::PopupType::PrisonerManage);
  ASSERT_NE(page, nullptr);
  // Same owner and same type, so the page takes over the new record and its state.
  page->OnUpdatePrisonerInfoList({Prisoner("Ann", 1, 1, 5, 0)});
  EXPECT_EQ(page->prisonerInfo->State, 1);
  // The owner is the same but the type is now 2, which is not the page's prisoner: a match on the
  // name alone would wrongly keep the page open.
  page->OnUpdatePrisonerInfoList({Prisoner("Ann", 2, 0, 5, 0)});
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::PrisonerManage));
}

TEST_F(PrisonerInfoListTest, EffectTableHighlightsTheRowOfTheTotalLevel) {
  // A row covers its own level up to, but not including, the next row's. With 5 and 10, a total of
  // 9 is still in the first row and 10 is in the second; a null next level leaves the last row
  // without an upper end, so 99 fits.
  const int next = 10;
  const struct {
    int total;
    bool first, last;
  } cases[] = {
      {4, false, false}, {5, true, false}, {9, true, false}, {10, false, true}, {99, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(InPrisonEffectRange(5, &next, c.total), c.first) << c.total;
    EXPECT_EQ(InPrisonEffectRange(10, nullptr, c.total), c.last) << c.total;
  }
  Text("String_UI_Prison", 14, "{0}-{1}");
  PrisonerInfoListPopup* p = Open({Prisoner("Ann", 1, 0, 5, 900 * kSec)});
  Tap(&p->GetObject(), "EffectDetailButton");
  engine::Object* detail = ui_->GetPopupObj(ui::PopupType::PrisonerEffectDetail);
  ASSERT_NE(detail, nullptr);
  // The upper end shown is the next row's level less one, 10 - 1 = 9; the last row leaves it
  // blank.
  EXPECT_EQ(Label(detail, "Rows/0/Range"), "5-9");
  EXPECT_EQ(Label(detail, "Rows/1/Range"), "10-");
  EXPECT_TRUE(Shown(detail, "Rows/0/Highlight"));
  EXPECT_FALSE(Shown(detail, "Rows/1/Highlight"));
}

}  // namespace
}  // namespace town::testing

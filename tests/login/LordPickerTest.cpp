/*
 * Checks the lord picker popup against a fake network: how it lays lords out in rows, fills a
 * cell, pages through a search, recycles rows and closes after palace actions. The fixture opens
 * one picker per test, SetInfo gives it an opening list, and scripted replies stand in for the
 * server. Requests are addressed by the order they were sent, so a test must answer them by that
 * index. Scrolling is simulated by moving the list object and running frames, because rows and
 * page requests appear only while frames run.
 */
#include <gtest/gtest.h>

#include "OptionUITest.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "login/LordPicker.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/groups/GreatmanTable.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using Type = SelectLordPopup::SelectLordPopupType;

// Ids are the prefix plus an index from 0, so Lords(5, "a") yields a0 to a4 with nicknames "Lord
// a0" to "Lord a4". Fields not set here keep their defaults; n = 0 gives an empty list.
std::vector<pc::SearchLordInfo> Lords(int n, const std::string& prefix) {
  std::vector<pc::SearchLordInfo> out(n);
  for (int i = 0; i < n; ++i) {
    out[i].LordID = prefix + std::to_string(i);
    out[i].Nickname = "Lord " + prefix + std::to_string(i);
  }
  return out;
}

class LordPickerTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    picker_ = ui_->MakePopup<SelectLordPopup>(ui::PopupType::SelectLord);
  }
  // Answers the i-th request sent. The request index goes into the prefix, so reply 2 carries
  // p2-0, p2-1 and so on, and no id repeats across pages. ScrollToEnd relies on that when it
  // recognises the last row by its id.
  void Reply(size_t i, int lords, nDataTables::ErrorCode error = nDataTables::ErrorCode::EC_None) {
    auto rsp = std::make_shared<pc::RspSearchLordListByNickname_data>();
    rsp->Error = error;
    rsp->LordList = Lords(lords, "p" + std::to_string(i) + "-");
    svc_->net.Reply(i, rsp);
  }
  // The player drags the list up until it is drawn out: the recycling scroll asks for rows
  // (and for the next page) as room opens below the lowest one.
  void ScrollToEnd() {
    engine::Object& list = picker_->grid->GetObject();
    // A finger holds the list the whole way, so it may be pulled past its end.
    widgets::UIScrollView& view = *picker_->scrollView;
    view.Press(true);
    view.Drag({0, 0});
    // The destructor lets go of the list on every way out: the two early returns and the return
    // inside FAIL().
    struct Release {
      widgets::UIScrollView& view;
      ~Release() { view.Press(false); }
    } release{view};
    const float bottom = picker_->bottomMarker->LocalPosition().y;
    // Bounds the drag at 400 steps of 60 units, 24000 in all, so a list that keeps growing fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 400; ++frame) {
      const size_t sent = svc_->net.sent.size();
      Frames(1);
      // A new request ends the drag at once, leaving the test to answer it before scrolling on.
      if (svc_->net.sent.size() != sent) return;
      for (auto* g : picker_->ActiveGroups()) {
        // Compares with the last entry of the data, not the last row object, since rows are reused
        // for other entries.
        const bool last = g->GetLastLordID() == picker_->searchLordInfoList.back().LordID;
        if (last && list.LocalPosition().y + g->GetObject().LocalPosition().y > bottom + 150)
          return;  // the end is well on screen and nothing more was asked
      }
      list.SetLocalPosition(list.LocalPosition() + engine::Vec3{0, 60, 0});
    }
    // FAIL() records the failure and returns from this helper only; the calling test runs on.
    FAIL() << "the list never reached its end";
  }
  int Page(size_t i) { return svc_->net.Request<pc::ReqSearchLordListByNickname_data>(i)->Page; }

  SelectLordPopup* picker_ = nullptr;
};

TEST_F(LordPickerTest, GroupsHoldGroupCountLordsAndAChoiceKeepsThePickerOpen) {
  std::string chosen;
  // Set before SetInfo, which builds the rows from it: five lords at two per row give rows of 2, 2
  // and 1.
  picker_->groupCount = 2;
  picker_->SetInfo(Lords(5, "a"), Type::Friend,
                   [&](const std::string& id, const std::string&) { chosen = id; });
  ASSERT_EQ(picker_->groups.size(), 3u);
  EXPECT_EQ(picker_->groups[2]->infoList.size(), 1u);
  // Five lords are less than a full page, so there is nothing further to ask for. The paging test
  // shows the flag set at 30 entries and cleared after a reply of 29.
  EXPECT_FALSE(picker_->getableState);
  picker_->groups[1]->list[1]->OnClickList();
  // Row 1, cell 1 at two per row is entry 1 * 2 + 1 = 3.
  EXPECT_EQ(chosen, "a3");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectLord));
  EXPECT_EQ(picker_->emptyLabel->Text(), "String_UI_Docks:1");
}

TEST_F(LordPickerTest, ACellShowsTheHeroPortraitAndAMemberProfileHasNoLanguage) {
  auto heroes = std::make_shared<nDataTables::cGreatmanTable>();
  for (int type : {1, 2}) {
    nDataTables::cGreatman_Attribute a;
    a.GreatManType = static_cast<nDataTables::GreatManType>(type);
    a.GreatmanIMG = "greatman0" + std::to_string(type);
    heroes->Greatman_Attribute.push_back(a);
  }
  // The table and the resources must be in place before SetInfo, because the cell picks its
  // portrait while it is being filled.
  datatables::Install(heroes);
  engine::Resources shipped{test::SourceDir() / "resources/3_AssetBundle"};
  core::Resmanager::SetBuiltInResources(&shipped);
  std::string chosen;
  auto lords = Lords(1, "s");
  lords[0].MainGreatmanType = 2;
  lords[0].UserLanguageData = "SLT_English";
  picker_->SetInfo(lords, Type::Common, [&](const std::string& id, const std::string& nick) {
    chosen = id + "/" + nick;
  });
  SelectLordList* cell = picker_->groups.at(0)->list.at(0);
  EXPECT_EQ(cell->lordTexture->mainTexture, "LordImage/greatman02");
  EXPECT_NE(cell->languageLabel->Text(), "");

  pc::AllianceLordProfile member;
  member.LordID = "m1";
  member.Nickname = "Edda";
  member.MainGreatmanType = 1;
  member.Power = 4200;
  member.UserLanguageData = "SLT_English";
  // Refills the same cell from the other record type and hands back its own callback, so the click
  // below still writes to chosen.
  cell->SetInfo(cell->selectLordCB, member);
  EXPECT_EQ(cell->lordTexture->mainTexture, "LordImage/greatman01");
  EXPECT_EQ(cell->powerLabel->Text(), "4200");
  EXPECT_EQ(cell->languageLabel->Text(), "");
  cell->OnClickList();
  EXPECT_EQ(chosen, "m1/Edda");
  // The manager was given the address of a local, so it is cleared before shipped goes out of
  // scope.
  core::Resmanager::SetBuiltInResources(nullptr);
}

TEST_F(LordPickerTest, PagingStopsAfterAShortPageAndSurvivesAFailedOne) {
  picker_->groupCount = 10;
  picker_->SetInfo(Lords(30, "o"), Type::Friend, nullptr);
  EXPECT_TRUE(picker_->getableState);
  ScrollToEnd();  // an opening list never pages
  EXPECT_TRUE(svc_->net.sent.empty());

  picker_->input->SetValue("lordname");
  picker_->OnSearch();
  Reply(0, 30);
  // Search mode is checked once the first reply is in; from here on scrolling may ask for more
  // pages.
  ASSERT_TRUE(picker_->searchMode);
  ScrollToEnd();
  ASSERT_EQ(svc_->net.sent.size(), 2u);
  EXPECT_EQ(Page(1), 1);

  // A failed page leaves paging and searching usable.
  Reply(1, 0, nDataTables::ErrorCode::EC_Apifail);
  EXPECT_FALSE(picker_->isNetworkState);
  ScrollToEnd();
  ASSERT_EQ(svc_->net.sent.size(), 3u);
  // The failed reply did not advance the page number, so page 1 is asked for again; only its
  // success moves on to page 2.
  EXPECT_EQ(Page(2), 1);
  Reply(2, 30);
  ScrollToEnd();
  ASSERT_EQ(svc_->net.sent.size(), 4u);
  EXPECT_EQ(Page(3), 2);
  Reply(3, 29);  // short: the last page
  EXPECT_FALSE(picker_->getableState);
  ScrollToEnd();
  EXPECT_EQ(svc_->net.sent.size(), 4u);
  // 30 + 30 + 29: the failed page added nothing, and the opening list is not mixed into the
  // results.
  EXPECT_EQ(picker_->searchLordInfoList.size(), 89u);

  // Clearing the search returns to the opening list without a request.
  picker_->input->SetValue("");
  picker_->OnSearch();
  EXPECT_FALSE(picker_->searchMode);
  // The 30 opening lords were kept aside during the search and are put back from memory.
  EXPECT_EQ(picker_->searchLordInfoList.size(), 30u);
  EXPECT_EQ(svc_->net.sent.size(), 4u);
}

TEST_F(LordPickerTest, AShortSearchTextSendsNothing) {
  picker_->SetInfo({}, Type::Friend, nullptr);
  // Two characters are too few to search for, while the eight of the paging test are sent.
  picker_->input->SetValue("ab");
  picker_->OnSearch();
  EXPECT_TRUE(svc_->net.sent.empty());
}

// Rows that scrolled far away are switched off and reused; scrolling back refills them from
// the entries before the topmost row.
TEST_F(LordPickerTest, ScrollingAwayAndBackShowsTheFirstLordsAgain) {
  picker_->groupCount = 2;
  picker_->SetInfo(Lords(30, "a"), Type::Friend, nullptr);
  // Row count after the first layout, compared at the end to show that scrolling both ways reuses
  // rows.
  const size_t made = picker_->groups.size();
  ScrollToEnd();
  auto shows = [&](const std::string& id) {
    for (auto* g : picker_->ActiveGroups())
      if (g->GetFirstLordID() == id) return true;
    return false;
  };
  EXPECT_FALSE(shows("a0"));
  // With two lords per row, the 15th and last row starts at index 28, so its first id is a28.
  EXPECT_TRUE(shows("a28"));
  engine::Object& list = picker_->grid->GetObject();
  // Moves down by the same 60 units a frame and stops as soon as the first row is back, or after
  // 200 frames.
  for (int frame = 0; frame < 200 && !shows("a0"); ++frame) {
    list.SetLocalPosition(list.LocalPosition() - engine::Vec3{0, 60, 0});
    Frames(1);
  }
  EXPECT_TRUE(shows("a0"));
  EXPECT_FALSE(shows("a28"));
  EXPECT_EQ(picker_->groups.size(), made);  // no row made beyond the first layout
  EXPECT_TRUE(svc_->net.sent.empty());
}

TEST_F(LordPickerTest, APalaceActionDoneFromThePickerClosesIt) {
  using Hook = void (*)(core::GameNotification&);
  // Lambdas without captures convert to plain function pointers, which lets one loop send three
  // different notifications.
  const Hook hooks[] = {
      [](core::GameNotification& v) { v.OnSetPalacePost(); },
      [](core::GameNotification& v) { v.OnChangeEmperor("lord-2"); },
      [](core::GameNotification& v) { v.OnSendPalaceTreasure(); },
  };
  for (Hook hook : hooks) {
    // The first pass uses the picker opened by SetUp. Each later pass needs a new one, because the
    // pass before it closed the popup; picker_ is not used here for that reason.
    if (!ui_->IsOpenPopup(ui::PopupType::SelectLord))
      ui_->MakePopup<SelectLordPopup>(ui::PopupType::SelectLord);
    Frames(1);
    ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectLord));
    routine::Hub<routine::HubCore>()->Notify(hook);
    Frames(1);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectLord));
  }
}

}  // namespace
}  // namespace login

// The screens that carry resources and troops for members: the trading post's cargo, tax and
// receiver checks, the depot's storage limits and modes, a march's troops in their three forms,
// and the embassy's empty list and capacity.
#include "AllianceScreensFixture.h"

#include "alliance/AllianceResourceScreens.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/AllianceStoragePopup.h"
#include "alliance/AllianceTradingPostUI.h"
#include "alliance/SupportTroopPopups.h"
#include "core/FieldInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/text/LocalText.h"
#include "widgets/ScreenDump.h"

namespace alliancetest {
namespace {

using nDataTables::BuildingType;
using nDataTables::StackableType;
// These paths start at the popup's own object and leave out "UI Root/", which TypeInto puts in
// front itself.
constexpr const char* kPost = "AllianceTradingPostPopup(Clone)/";
constexpr const char* kStorage = "AllianceStoragePopup(Clone)/";

// Gives the lord a small town and wallet whose numbers the tests calculate with. A change to a
// level or an amount here shifts the expected labels in several tests below.
class AlliancePostScreensTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceResourceScreens();
    // Castle 3: stone (castle 5) and iron (castle 10) stay locked; a trading post of level 1
    // carries 1,000 at a tax of 12.5%; an embassy of level 1 takes 5,000.
    auto& town = *core::GameData::MyTownInfo;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    // Buildings is optional, so emplace creates the list, and the reference lets the loop fill it
    // in place.
    auto& list = town.MyBuildingInfo_data->Buildings.emplace();
    for (auto [type, level] : {std::pair{BuildingType::BT_Castle, 3},
                               {BuildingType::BT_Farm, 1},
                               {BuildingType::BT_LumberCamp, 1},
                               {BuildingType::BT_TradingPost, 1},
                               {BuildingType::BT_Embassy, 1}}) {
      pc::BuildingObj b;
      b.Type = static_cast<uint16_t>(type);
      b.Level = static_cast<uint8_t>(level);
      list.push_back(b);
    }
    town.MyWalletInfo_data = std::make_shared<pc::RspMyWalletInfo_data>();
    town.MyWalletInfo_data->Wallet = std::make_shared<pc::Wallet>();
    // Food is more than the post's cargo of 1,000 and wood is less, so one set-up covers both
    // limits: wood stops at what the lord has, food at the room left.
    town.MyWalletInfo_data->Wallet->RcsWallet =
        std::vector<pc::Resource>{{static_cast<uint16_t>(StackableType::RT_Food), 5000},
                                  {static_cast<uint16_t>(StackableType::RT_Wood), 200}};
  }
  // Types and then submits, because the tests read the corrected amount after the entry is
  // finished. A failed step reports the driver's own error and lets the test go on.
  void TypeInto(const std::string& path, const std::string& text) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Type("UI Root/" + path, text)) << screen.LastError();
    EXPECT_TRUE(screen.Submit("UI Root/" + path)) << screen.LastError();
    Frames(1);
  }
  // Gives "-" when the path or its input is missing, so that a wrong path fails the comparison and
  // cannot be mistaken for an empty input.
  std::string Input(const std::string& path) {
    engine::Object* o = Find(path);
    auto* in = o ? o->GetComponent<widgets::UIInput>() : nullptr;
    return in ? in->Value() : "-";
  }
  // Opens the post for a receiver whose town level decides which resources he can take. The
  // default id passes as a member of the alliance; the test of a lord who left gives another one.
  alliance::AllianceTradingPostUI* OpenPost(uint8_t receiverLevel,
                                            const char* lordID = "lord-friend-1") {
    pc::AllianceLordProfile brenna;
    brenna.LordID = lordID;
    brenna.Nickname = "Brenna";
    brenna.TownLv = receiverLevel;
    brenna.TownPos = std::vector<int32_t>{508, 496};
    alliance::AllianceTradingPostUI::Open(brenna);
    Frames(2);
    return ui_->GetPopupObj<alliance::AllianceTradingPostUI>(ui::PopupType::AllianceTradingPost);
  }
};

TEST_F(AlliancePostScreensTest, TradingPostKeepsTheCargoAndShowsWhatArrivesAfterTax) {
  ASSERT_NE(OpenPost(12), nullptr);
  const std::string p = kPost;
  EXPECT_EQ(Text(p + "LabelRate"), "-12.5%");
  EXPECT_EQ(Text(p + "LabelTarget"), "To Brenna");
  EXPECT_EQ(Text(p + "LabelCur"), "0/1000");
  // The receiver's town is level 12, past both thresholds, so stone and iron are locked by the
  // lord's own castle of level 3. A locked row says so in place of its numbers.
  EXPECT_EQ(Text(p + "Rows/Stone/Keep"), "Not available yet");
  EXPECT_EQ(Input(p + "Rows/Iron/Input"), "Not available yet");
  // More wood than the lord has selects what he has; food then fills only the cargo left.
  TypeInto(p + "Rows/Wood/Input", "5000");
  // 5,000 are typed but only 200 are held, so the input is corrected to 200.
  EXPECT_EQ(Input(p + "Rows/Wood/Input"), "200");
  TypeInto(p + "Rows/Food/Input", "5000");
  // Wood already takes 200 of the 1,000 cargo, which leaves 800 for food although 5,000 are held.
  EXPECT_EQ(Input(p + "Rows/Food/Input"), "800");
  EXPECT_EQ(Text(p + "LabelCur"), "1000/1000");
  // The tax of 12.5% takes 100 of the 800, so 700 arrive. The lord still gives up the full 800,
  // hence 5,000 - 800 = 4,200 kept.
  EXPECT_EQ(Text(p + "Rows/Food/Received"), "700");
  EXPECT_EQ(Text(p + "Rows/Food/Keep"), "4,200");
  Press(p + "Rows/Wood/Add");  // a full cargo takes nothing more
  EXPECT_EQ(Input(p + "Rows/Wood/Input"), "200");
  Press(p + "Rows/Wood/Sub");  // but gives back
  EXPECT_EQ(Input(p + "Rows/Wood/Input"), "199");
  TypeInto(p + "Rows/Food/Input", "7");
  // 7 less 12.5% is 6.125, shown as the whole number 6.
  EXPECT_EQ(Text(p + "Rows/Food/Received"), "6");
  TypeInto(p + "Rows/Food/Input", "seven");  // not a number: the amount stays
  EXPECT_EQ(Input(p + "Rows/Food/Input"), "7");
}

TEST_F(AlliancePostScreensTest, TradingPostLocksWhatTheReceiversTownCannotTake) {
  ASSERT_NE(OpenPost(0), nullptr);
  // Food needs a town of level 1: the lord's own farm does not matter.
  EXPECT_EQ(Text(std::string(kPost) + "Rows/Food/Keep"), "Not available yet");
  // Pressing Add on a locked row must not replace the notice with an amount.
  Press(std::string(kPost) + "Rows/Food/Add");
  EXPECT_EQ(Input(std::string(kPost) + "Rows/Food/Input"), "Not available yet");
}

TEST_F(AlliancePostScreensTest, TradingPostSendsNothingToALordWhoLeft) {
  auto* post = OpenPost(12, "lord-gone");
  ASSERT_NE(post, nullptr);
  Press(std::string(kPost) + "SupportButton");  // nothing chosen: no question
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
  // With an amount chosen the same button now asks its question, even though this receiver has
  // left; the refusal comes after the confirmation.
  Press(std::string(kPost) + "Rows/Food/Add");
  Press(std::string(kPost) + "SupportButton");
  Frames(1);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  Press("OKPopup(Clone)/OkButton");
  Frames(2);
  // The notice, and the screen stays for another receiver.
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceTradingPost));
  // Searches the whole screen dump, so the check does not depend on which popup carries the
  // notice.
  EXPECT_NE(Dump().find("That lord is no longer in your alliance."), std::string::npos);
}

// Builds a depot holding the given food and an entry of 0 wood. The amount stored today is
// separate from the amount held, so a test can use up the day's limit without filling the depot.
pc::FieldAllianceDepotDetailInfo Depot(uint8_t level, int64_t food, int64_t today) {
  pc::FieldAllianceDepotDetailInfo d;
  // The viewport test uses this same position to say whether the depot is still on the map.
  d.Pos = std::vector<int32_t>{516, 484};
  d.Level = level;
  d.Type = static_cast<uint16_t>(nDataTables::FieldObjType::FO_AllianceDepot);
  d.MyStoredDepotInfo = std::make_shared<pc::StoredDepotInfo>();
  d.MyStoredDepotInfo->StoredWallet =
      std::vector<pc::Resource>{{static_cast<uint16_t>(StackableType::RT_Food), food},
                                {static_cast<uint16_t>(StackableType::RT_Wood), 0}};
  d.MyStoredDepotInfo->CurrentDailyStoredAmount = today;
  return d;
}

TEST_F(AlliancePostScreensTest, StorageKeepsADepositWithinTodaysRoom) {
  // Castle 3 gives 10,000 a day of 60,000; depot level 2 doubles both for the whole load, while
  // one resource may still take only the castle's 10,000 less today's 9,000.
  alliance::AllianceStoragePopup::Open(Depot(2, 100, 9'000), true);
  Frames(2);
  const std::string s = kStorage;
  // The depot's level 2 doubles the daily 10,000 to 20,000, and 9,000 of it are used. The total
  // limit doubles too, from 60,000 to 120,000.
  EXPECT_EQ(Text(s + "LabelCur"), "9,000/20,000");
  EXPECT_EQ(Text(s + "LabelTarget2"), "Stored 100 / 120,000");
  TypeInto(s + "Rows/Food/Input", "4000");
  // The load has room for 11,000 more, but one resource is held to the castle's 10,000 less
  // today's 9,000, so 4,000 becomes 1,000.
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "1000");
  EXPECT_EQ(Text(s + "LabelCur"), "10,000/20,000");
  // Both sides follow the chosen amount before anything is sent: 5,000 - 1,000 stay in the town
  // and 100 + 1,000 will be in the depot.
  EXPECT_EQ(Text(s + "Rows/Food/Source"), "4,000");
  EXPECT_EQ(Text(s + "Rows/Food/Target"), "1,100");
  Press(s + "Rows/Food/Add");
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "1000");
  Press(s + "Rows/Food/Sub");
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "999");
  TypeInto(s + "Rows/Food/Input", "");  // empty counts as 0
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "0");
  EXPECT_EQ(Text(s + "Rows/Stone/Source"), "Locked");
  // A day already past the castle's share closes every row.
  ui_->CloseAllPopup();
  // Lets the first popup finish closing before the same type is opened again.
  Frames(2);
  alliance::AllianceStoragePopup::Open(Depot(2, 100, 12'000), true);
  Frames(2);
  Press(s + "Rows/Food/Add");
  // 10,000 less 12,000 is below zero and must count as no room. The load's own limit of 20,000
  // would still have allowed 8,000.
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "0");
}

// The second argument of Open picks the mode: true deposits, false withdraws. When withdrawing,
// the limit is what the depot holds, and LabelCur shows what would be left there.
TEST_F(AlliancePostScreensTest, StorageWithdrawsWhatIsStoredAndKeepsEmptyRowsOpen) {
  alliance::AllianceStoragePopup::Open(Depot(1, 300, 0), false);
  Frames(2);
  const std::string s = kStorage;
  EXPECT_EQ(Text(s + "LabelTitle"), "Withdraw resources");
  EXPECT_EQ(Text(s + "LabelCur"), "300");
  TypeInto(s + "Rows/Food/Input", "1000");
  EXPECT_EQ(Input(s + "Rows/Food/Input"), "300");
  // The town's 5,000 and the 300 taken out. Withdrawing turns the two sides round, so Target is
  // now the town.
  EXPECT_EQ(Text(s + "Rows/Food/Target"), "5,300");
  EXPECT_EQ(Text(s + "LabelCur"), "0");
  // Nothing stored of wood: its row is open, with nothing to take.
  auto* storage = ui_->GetPopupObj<alliance::AllianceStoragePopup>(ui::PopupType::AllianceStorage);
  ASSERT_NE(storage, nullptr);
  // Wood is listed in the depot with 0, which keeps its row open. The next row stays disabled, so
  // an empty row and a closed one are told apart.
  EXPECT_TRUE(storage->rows[1].input->Enabled());
  EXPECT_FALSE(storage->rows[2].input->Enabled());
}

TEST_F(AlliancePostScreensTest, StorageWaitsForTheDailyResetAndClosesWhenTheDepotIsGone) {
  alliance::AllianceStoragePopup::Open(Depot(1, 0, 0), true);
  Frames(2);
  const std::string s = kStorage;
  // Chooses an amount first, so that the pending reset, and not an empty selection, is what holds
  // the deposit back.
  Press(s + "Rows/Food/Add");
  // The day's reset still pending: the notice, nothing sent, the screen stays.
  Hub()->DelayedRepeatWorkTypeList.push_back(
      nDataTables::RepeatWorkType::RWT_AllianceDepotDailyCapacityResetTime);
  Press(s + "SupportButton");
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceStorage));
  // Ends the pending reset before the second half, which is about the viewport alone.
  Hub()->DelayedRepeatWorkTypeList.clear();
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  // A viewport that still holds the depot keeps the screen; one without it closes it.
  auto viewport = std::make_shared<pc::RspFieldViewport_data>();
  pc::FieldAllianceDepotShortInfo depot;
  // Only the position is filled in, and that is enough for the screen to find its depot in the
  // viewport.
  depot.Pos = std::vector<int32_t>{516, 484};
  viewport->FieldAlDepot = std::vector<pc::FieldAllianceDepotShortInfo>{depot};
  // The game data shares this object, so clearing the list below also changes what the screen
  // reads.
  core::GameData::FieldInfo()->RspFieldViewport_data = viewport;
  auto* storage = ui_->GetPopupObj<alliance::AllianceStoragePopup>(ui::PopupType::AllianceStorage);
  ASSERT_NE(storage, nullptr);
  storage->OnFieldViewport();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceStorage));
  // Leaves the list present but empty: the viewport now reports no depots at all, and the screen
  // must close.
  viewport->FieldAlDepot->clear();
  storage->OnFieldViewport();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceStorage));
}

std::vector<pc::UnitObj> Units(std::initializer_list<std::pair<uint16_t, int32_t>> list) {
  std::vector<pc::UnitObj> out;
  for (auto [type, count] : list) out.push_back({type, count});
  return out;
}

TEST_F(AlliancePostScreensTest, TroopInformationSortsUnitsAndOffersItsOneAction) {
  pc::SupportTroopInfo supporter;
  supporter.MarchUUID = "m-1";
  supporter.LordNickname = "Brenna";
  // Given out of order on purpose. Sorted by type, the rows are type 1 with 300, type 3 with 5 and
  // type 4 with 120, and the total is 425.
  supporter.Units = Units({{4, 120}, {1, 300}, {3, 5}});
  // The arguments travel as std::any, which gives a value back only under its exact type. The type
  // of the first one tells a supporter from an occupying march, and the vector further down is
  // spelled out for the same reason.
  alliance::OpenWithArgs(ui::PopupType::SupportTroopInfo, {std::any(supporter)});
  Frames(2);
  const std::string i = "SupportTroopInfoPopup(Clone)/";
  EXPECT_EQ(Text(i + "LabelTitle"), "Brenna's troops");
  EXPECT_EQ(Text(i + "Grid/1/UnitCount"), "300");
  EXPECT_EQ(Text(i + "Grid/3/UnitCount"), "120");
  EXPECT_EQ(Text(i + "LabelCount"), "425");
  EXPECT_EQ(Text(i + "Button/Label"), "Send home");
  // The next form uses the same popup type, so this one is closed and given two frames first.
  ui_->ClosePopup(ui::PopupType::SupportTroopInfo);
  Frames(2);

  // A palace occupier of another lord, without the right to hand over: no button.
  pc::OccupyingMarchInfo other;
  other.LordNickname = "Garrick";
  other.Units = Units({{2, 10}});
  alliance::OpenWithArgs(ui::PopupType::SupportTroopInfo,
                         {std::any(other), std::any(false), std::any(std::vector<int32_t>{1, 2}),
                          std::any(false), std::any(false)});
  Frames(2);
  EXPECT_FALSE(Shown(i + "Button"));
  ui_->ClosePopup(ui::PopupType::SupportTroopInfo);
  Frames(2);
  // Only the second argument differs from the call before: with true the lord may hand over, and
  // the button appears.
  alliance::OpenWithArgs(ui::PopupType::SupportTroopInfo,
                         {std::any(other), std::any(true), std::any(std::vector<int32_t>{1, 2}),
                          std::any(false), std::any(false)});
  Frames(2);
  EXPECT_EQ(Text(i + "Button/Label"), "Hand over");
}

TEST_F(AlliancePostScreensTest, EmbassyWithoutSupportersSaysWhy) {
  // An answer without troops, so the popup has an empty list to explain while the lord is still in
  // an alliance.
  core::GameData::MyAllianceInfo->rspGetMyAllianceSupportTroops_data =
      std::make_shared<pc::RspGetMyAllianceSupportTroops_data>();
  ui_->MakePopup(ui::PopupType::EmbassySupportTroop);
  Frames(2);
  const std::string e = "EmbassySupportTroopPopup(Clone)/";
  EXPECT_EQ(Text(e + "lbNothingness"), "No allied troops are stationed in your town.");
  // The 5000 is the capacity of the level 1 embassy from SetUp.
  EXPECT_EQ(Text(e + "lbSupportTroopCount"), "Supporting troops 0 / 5000");
  ui_->CloseAllPopup();
  Frames(2);
  // The same empty list now has another reason, and the popup is opened again to show the text for
  // a lord without an alliance.
  LeaveAlliance();
  ui_->MakePopup(ui::PopupType::EmbassySupportTroop);
  Frames(2);
  EXPECT_EQ(Text(e + "lbNothingness"), rules::LocalText("String_UI_Alliance", 10162));
}

}  // namespace
}  // namespace alliancetest

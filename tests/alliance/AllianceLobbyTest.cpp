// The lobby: its tabs, the banner of my alliance, the notice's edit button by rank, a banner
// kept once I am out, and the alliance package button's refusal or opening.
#include "AllianceScreensFixture.h"

#include "alliance/AllianceLobbyUI.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "tables/groups/CashPackageTable.h"

namespace alliancetest {
namespace {

using alliance::AllianceLobbyUI;
// Paths in these tests are this prefix plus a path inside the popup, so the trailing slash has to
// stay.
constexpr const char* kLobby = "AllianceLobbyPopup(Clone)/";

// The tests mix two ways in: the pointer from Open() for direct calls such as SetUI, and text
// paths under kLobby for what the popup displays.
class AllianceLobbyTest : public AllianceScreensTest {
 protected:
  // Goes through ui_ so that the popup gets its tab as an opening argument. std::any(1) holds an
  // int, and std::any_cast matches the exact type, so an unsigned or short 1 would not be read
  // back as an int. The object is fetched after two frames, and callers assert that it is not
  // null.
  AllianceLobbyUI* Open() {
    ui_->OpenPopupWithArgs(core::services::HubPopup::AllianceLobby, true,
                           {std::any(1)});  // as the hub opens it
    Frames(2);
    return ui_->GetPopupObj<AllianceLobbyUI>(ui::PopupType::AllianceLobby);
  }
  std::string Banner(const char* label) { return Text(std::string(kLobby) + "Banner/" + label); }
};

// Tabs count from 1 and toggle from 0, so tab 2 expects toggle[1] alone. 0 and 4 lie just outside
// the range and must light nothing.
TEST_F(AllianceLobbyTest, OpensOnTheGivenTabOnly) {
  AllianceLobbyUI* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  const struct {
    int tab;
    std::vector<bool> on;
  } cases[] = {{1, {true, false, false}},
               {2, {false, true, false}},
               {3, {false, false, true}},
               {0, {false, false, false}},
               {4, {false, false, false}}};
  // The cases share one popup, so each also checks that the previous toggle goes off: tab 0
  // follows tab 3 and has to clear toggle[2].
  for (const auto& c : cases) {
    lobby->SetUI(c.tab);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(lobby->toggle[i]->Value(), c.on[i]) << c.tab << "/" << i;
  }
}

// Walks one open popup through three states: as opened, after a changed record, and after leaving.
// The order matters, since the last check relies on the name drawn in the second state.
TEST_F(AllianceLobbyTest, ShowsMyAllianceAndKeepsItOnceIAmOut) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Banner("Name"), "(DAWN)Dawn Riders");  // no space after the initial
  EXPECT_EQ(Banner("Leader"), "Leader: Aldwin");
  EXPECT_EQ(Banner("Power"), "Power: 1,234,567");
  EXPECT_EQ(Banner("Members"), "Members: 3/50");  // my own cap, not the record's
  EXPECT_EQ(Banner("Type"), "Anyone may join");
  EXPECT_EQ(Banner("Honor"), "12,345");
  EXPECT_EQ(Text(std::string(kLobby) + "Notice/Scroll/Label"), "Ride at dawn");
  EXPECT_TRUE(Shown(std::string(kLobby) + "Notice/EditButton"));
  EXPECT_NE(Find(std::string(kLobby) + "Banner/Symbol/AllianceSymbolIcon"), nullptr);

  // An empty initial must take its brackets with it: "(DAWN)Dawn Riders" becomes "Dawn Riders",
  // not "()Dawn Riders".
  Mine().Initial = "";
  Mine().AdmissionType = 1;
  Hub()->NotifyOnModifiedAllianceInfo();
  EXPECT_EQ(Banner("Name"), "Dawn Riders");
  EXPECT_EQ(Banner("Type"), "Joining by application");

  // The name changes before leaving so that a kept banner can be told from a redrawn one. Had the
  // notification copied the record again, the label would read "Dusk Riders".
  Mine().Name = "Dusk Riders";
  LeaveAlliance();
  Hub()->NotifyOnModifiedAllianceInfo();
  EXPECT_EQ(Banner("Name"), "Dawn Riders");
}

// Starts with an empty grant list, set before Open() so that the opening itself runs without
// rights, then grants one right while the lobby stays open.
TEST_F(AllianceLobbyTest, RanksDecideTheEditButtonAndTheAdmissionRequest) {
  GrantRank5({});
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Shown(std::string(kLobby) + "Notice/EditButton"));
  Frames(1);
  EXPECT_EQ(Dump().find("NotifyPopup"), std::string::npos);  // no toast for the missing right
  // This zero is the baseline that ties the single request counted at the end to the press on
  // Member.
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceAdmissionList), 0u);

  // The lobby is not reopened, so the press has to go by the rights held at that moment.
  GrantRank5({nDataTables::AlliancePrivilegeFunction::ALPF_ViewAllianceAdmission});
  Press(std::string(kLobby) + "Buttons/Member");
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceAdmissionList), 1u);
}

// Town, package and category stay the same throughout; BuyCnt alone decides. 2 bought of
// MaxBuyCount 2 is refused, 1 of 2 opens the shop.
TEST_F(AllianceLobbyTest, AnAlliancePackageOpensTheShopAtItsCategoryUnlessSoldOut) {
  auto table = std::make_shared<nDataTables::cCashPackageTable>();
  using nDataTables::NormalCashPackageType;
  // The same type goes into the package, its display row, the alliance mapping and the bought
  // count. It is what links them, so change it in one place for all four.
  const auto type = static_cast<NormalCashPackageType>(7);
  table->NormalCashPackageCategoryDisplay.push_back(
      {.NormalCashPackageUIGroupType = nDataTables::NormalCashPackageUIGroupType::NCPUGT_Alliance,
       .CastleLv = 1});
  nDataTables::cNormalCashPackage package;
  package.NormalCashPackageType = type;
  package.LimitBuy = 1;
  package.MaxBuyCount = 2;
  package.TownLevelMin = 1;
  package.TownLevelMax = 30;
  table->NormalCashPackage.push_back(package);
  nDataTables::cNormalCashPackageDisplay display;
  display.NormalCashPackageType = type;
  table->NormalCashPackageDisplay.push_back(display);
  nDataTables::cAllianceCashPackageMapping mapping;
  mapping.NormalCashPackageType = type;
  table->AllianceCashPackageMapping.push_back(mapping);
  datatables::Install(table);
  // A reference to the shared pointer, so the assignment below fills GameData itself; a copy would
  // leave the global null.
  auto& town = core::GameData::MyTownInfo;
  if (!town) town = std::make_shared<core::cMyTownInfo>();
  town->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  // Castle level 5 lies within the package's 1 to 30 and above the category's CastleLv 1.
  town->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{
      {.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle), .Level = 5}};
  auto states = std::make_shared<pc::RspGetNormalCashPackageInfo_data>();
  states->PackageList = std::vector<pc::NormalCashPackageInfo>{
      {.NormalCashPackageType = static_cast<uint16_t>(type), .BuyCnt = 2}};
  core::GameData::NormalCashPackageInfoList = states;

  AllianceLobbyUI* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  // A castle level the package accepts, so only the sold-out state refuses it.
  lobby->OnClickOpenAlliancePackageShopBtn();
  Frames(1);
  EXPECT_NE(Dump().find("text=\"No alliance package is on sale for you now.\""), std::string::npos);
  // Nothing sent so far, by the opening or by the refused tap, so sent[0] below belongs to the
  // second tap.
  EXPECT_EQ(svc_.net.sent.size(), 0u);

  // Still on sale, it opens the gold shop on its normal packages at the alliance category.
  core::GameData::NormalCashPackageInfoList->PackageList->front().BuyCnt = 1;
  auto* shop = routine::Hub<routine::HubCashPackage>();
  // Any value but 0 would do: the final check for 0 then proves that the tap reset the tab.
  shop->GoldShopTabType = 3;  // left from an earlier opening
  lobby->OnClickOpenAlliancePackageShopBtn();
  Frames(1);
  // An ASSERT, because the next line indexes sent[0].
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, pc::CommandID::GetNormalRecommendCashPackageInfo);
  EXPECT_EQ(shop->GoldShopCategoryType, nDataTables::NormalCashPackageUIGroupType::NCPUGT_Alliance);
  EXPECT_EQ(shop->GoldShopTabType, 0);
}

}  // namespace
}  // namespace alliancetest

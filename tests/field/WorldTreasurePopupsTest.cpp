// The world-treasure popups headless: the history's paging (one request at a time, a failed page
// that may be asked again, a short page that ends it), its lines, and the information popup's
// paging round the treasures and its refusal of a treasure it does not know, and the map camera's
// glide to a chosen treasure.
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/QuestEventHolders.h"
#include "field/FieldTestSupport.h"
#include "field/WorldTreasurePopups.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubCore.h"
#include "support/RoutineFakes.h"

namespace field::testing {
namespace {

using nDataTables::WorldTreasureType;

// Every entry is alike because the paging tests care only about the count: a page of 30 leaves the
// list open for more, one of 5 ends it.
std::vector<pc::WorldTreasureHistoryInfo> HistoryPage(int count) {
  std::vector<pc::WorldTreasureHistoryInfo> page(static_cast<std::size_t>(count));
  for (auto& e : page) {
    e.HistoryType = 1;
    e.WorldTreasureType = 1;
    e.OwnerNickname = "Brenna";
    e.OwnerAllianceInitial = "DAWN";
  }
  return page;
}

// Puts a fake hub net behind the popups, so that each request lands in net_.sent and is answered
// by hand, when and how the test chooses.
class WorldTreasurePopupsTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // Set hands back the service it replaces; that pointer is kept so TearDown can put it back.
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
  }
  void TearDown() override {
    // Restored while net_ still lives, since the service slot would otherwise point at a fake
    // destroyed with the fixture.
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  // Lists the offsets of the history requests in the order sent. Requests of another kind yield
  // null and are skipped, so they cannot upset the comparisons.
  std::vector<int64_t> Offsets() const {
    std::vector<int64_t> out;
    for (std::size_t i = 0; i < net_.sent.size(); ++i)
      if (auto req = net_.Request<pc::ReqGetWorldTreasureHistory_data>(i))
        out.push_back(req->Offset);
    return out;
  }
  // Replies to the newest request, so something must have been sent: with an empty list, size() -
  // 1 would wrap round. A reply without Historys reaches the popup as an empty page, and one with
  // an error reaches it only as the net's reply.
  void Answer(WorldTreasureRecordUI& popup,
              std::shared_ptr<pc::RspGetWorldTreasureHistory_data> rsp) {
    net_.Reply(net_.sent.size() - 1, rsp);
    // The hub's fan-out reaches the hub service's views, a fake here: the popup hears it now.
    if (rsp->Error == nDataTables::ErrorCode::EC_None)
      popup.OnAddWorldTreasureHistory(
          rsp->Historys.value_or(std::vector<pc::WorldTreasureHistoryInfo>{}));
  }
  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
};

TEST_F(WorldTreasurePopupsTest, TheHistoryAsksOnePageAtATimeAndAgainAfterAFailedOne) {
  auto* popup = ui_->MakePopup<WorldTreasureRecordUI>(ui::PopupType::WorldTreasureRecord);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo(HistoryPage(30));
  Frames(2);
  EXPECT_FALSE(popup->isEndOfList);
  engine::Object* row = engine_->CreateObject("row", root_);
  // Forgets whatever opening the popup sent, so Offsets counts from here.
  net_.sent.clear();
  // Rows 28 and 29 are the last two of 30 and would each ask for more, but the first request is
  // still unanswered. One goes out, its offset the number of entries already held.
  for (int index : {28, 29, 28}) popup->SetListCB(row, index);
  EXPECT_EQ(Offsets(), (std::vector<int64_t>{30}));

  auto failed = std::make_shared<pc::RspGetWorldTreasureHistory_data>();
  failed->Error = nDataTables::ErrorCode::EC_InvalidParam;
  Answer(*popup, failed);
  EXPECT_FALSE(popup->isEndOfList) << "a failed page ends nothing";
  // The failure added no entries, so the same offset, 30, is asked for a second time; a pending
  // mark left set would block it.
  popup->SetListCB(row, 29);
  EXPECT_EQ(Offsets(), (std::vector<int64_t>{30, 30}));

  auto shortPage = std::make_shared<pc::RspGetWorldTreasureHistory_data>();
  shortPage->Historys = HistoryPage(5);
  Answer(*popup, shortPage);
  EXPECT_TRUE(popup->isEndOfList);
  // The short page is still appended before the list ends: 30 + 5 = 35.
  EXPECT_EQ(popup->historyList.size(), 35u);
  // Row 34 is the last of the 35, where an open list would ask again; the count stays at the two
  // earlier requests.
  popup->SetListCB(row, 34);
  EXPECT_EQ(Offsets().size(), 2u);
}

TEST_F(WorldTreasurePopupsTest, AShortOrEmptyFirstPageEndsTheList) {
  auto* popup = ui_->MakePopup<WorldTreasureRecordUI>(ui::PopupType::WorldTreasureRecord);
  popup->SetInfo({});
  Frames(2);
  EXPECT_TRUE(popup->isEndOfList);
  EXPECT_TRUE(popup->emptyObj->ActiveSelf());
  engine::Object* row = engine_->CreateObject("row", root_);
  net_.sent.clear();
  // No entry stands behind row 0, so the callback refuses it, and being at the end it asks for
  // nothing.
  EXPECT_FALSE(popup->SetListCB(row, 0));
  EXPECT_TRUE(Offsets().empty());
}

TEST_F(WorldTreasurePopupsTest, HistoryLinesNameOwnersByTheirAlliance) {
  engine::Object* o = engine_->CreateObject("line", root_);
  auto* line = o->AddComponent<WorldTreasureRecordList>();
  pc::WorldTreasureHistoryInfo e;
  e.WorldTreasureType = 2;
  e.OwnerNickname = "Garrick";
  e.OwnerAllianceInitial = "IRON";
  e.LostOwnerNickname = "Cedric";
  // One entry and one line serve all the cases, with only HistoryType changing. The names not
  // wanted stay filled in, so type 1 must leave Cedric out by itself. Type 0 comes last to show
  // that an unknown type clears the text left by type 3.
  struct Case {
    uint16_t type;
    std::string text;
  } cases[] = {{1, "(IRON)Garrick has taken Ban Gobu."},
               {2, "(IRON)Garrick has taken Ban Gobu from Cedric."},
               {3, "Cedric has lost Ban Gobu."},
               {0, ""}};
  for (const Case& c : cases) {
    e.HistoryType = c.type;
    line->SetInfo(e);
    EXPECT_EQ(line->explainLabel->Text(), c.text) << c.type;
  }
  EXPECT_FALSE(line->timeLabel->Text().empty());
}

TEST_F(WorldTreasurePopupsTest, InformationPagesRoundTheTreasuresAndRefusesAnUnknownOne) {
  auto* info = ui_->MakePopup<WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo);
  ASSERT_NE(info, nullptr);
  std::vector<WorldTreasureType> told;
  info->SetInfo(
      WorldTreasureType::WTT_Mjolnir, WorldTreasureUIType::Dictionary,
      [&told](WorldTreasureType t) { told.push_back(t); }, nullptr);
  // Mjolnir has the lowest order, yet the left arrow shows, because paging wraps round.
  EXPECT_TRUE(info->leftArrowObj->ActiveSelf());
  EXPECT_FALSE(info->shareButtonObj->ActiveSelf());
  info->OnClickLeftButton();  // from the lowest order to the highest
  EXPECT_EQ(info->nameLabel->Text(), "Ban Gobu");
  info->OnClickRightButton();  // and from the highest back to the lowest
  EXPECT_EQ(info->nameLabel->Text(), "Mjolnir");
  // The callback hears the two page turns but not the treasure first passed to SetInfo.
  EXPECT_EQ(told, (std::vector<WorldTreasureType>{WorldTreasureType::WTT_BanGobu,
                                                  WorldTreasureType::WTT_Mjolnir}));

  // A chat link from another player naming no treasure of ours shows nothing.
  info->SetInfo(WorldTreasureType::WTT_CroceaMors, WorldTreasureUIType::Shared);
  Frames(2);
  // The popup was still open on Mjolnir, so the refusal has to close it, not just ignore the new
  // treasure.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::WorldTreasureInfo));
}

// The owner's id is made from x, so treasures held at different x belong to different lords: 995
// gives "lord-995". FieldPos is x, then y.
pc::WorldTreasureOwnerInfo Held(WorldTreasureType type, int x, int y) {
  pc::WorldTreasureOwnerInfo o;
  o.WorldTreasureType = static_cast<uint16_t>(type);
  o.OwnerUUID = "lord-" + std::to_string(x);
  o.Nickname = "Brenna";
  o.FieldPos = std::vector<int32_t>{x, y};
  return o;
}

TEST_F(WorldTreasurePopupsTest, ChoosingAHeldTreasureGlidesTheMapCameraInsideTheMap) {
  auto rsp = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  rsp->IsOn = true;
  rsp->OwnerInfos = std::vector<pc::WorldTreasureOwnerInfo>{
      Held(WorldTreasureType::WTT_Mjolnir, 995, 3), Held(WorldTreasureType::WTT_BanGobu, 512, 506)};
  // Stored before the popup is made, so that it opens with both owners known.
  core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = rsp;
  auto* map = ui_->MakePopup<WorldTreasureUI>(ui::PopupType::WorldTreasure);
  ASSERT_NE(map, nullptr);
  Frames(2);
  ASSERT_EQ(map->selectTreasureType, WorldTreasureType::WTT_Mjolnir);
  engine::Object& cam = map->mapCamera->GetObject();
  // Rounds x and y to hundredths so that exact comparison survives float error, as with 733.33; z
  // is compared as it is.
  auto at = [&cam] {
    const engine::Vec3 p = cam.LocalPosition();
    return std::vector<float>{std::round(p.x * 100) / 100, std::round(p.y * 100) / 100, p.z};
  };
  // Mjolnir is already selected, but the camera rests at the middle instead of near 995, 3:
  // opening the popup does not glide.
  EXPECT_EQ(at(), (std::vector<float>{500, 500, 492}));

  // Over 0.3 s, not at once.
  map->OnChangeSelectType(WorldTreasureType::WTT_BanGobu);
  Frames(4);
  // Half a unit clear of both ends, 500 and 512, so the camera must have left and not yet arrived.
  EXPECT_GT(cam.LocalPosition().x, 500.5f);
  EXPECT_LT(cam.LocalPosition().x, 511.5f);
  Frames(12);
  EXPECT_EQ(at(), (std::vector<float>{512, 506, 492}));

  // Near the corner the view stops at the map's edges: the 300-unit-high view is 533 wide.
  map->OnChangeSelectType(WorldTreasureType::WTT_Mjolnir);
  Frames(16);
  // Half the view is 266.67 by 150, and the map is 1000 wide. So x 995 is held to 1000 - 266.67 =
  // 733.33, and y 3 is raised to 150.
  EXPECT_EQ(at(), (std::vector<float>{733.33f, 150, 492}));

  // The chosen one again, or one nobody holds: the camera stays.
  map->OnChangeSelectType(WorldTreasureType::WTT_Mjolnir);
  map->OnChangeSelectType(WorldTreasureType::WTT_CroceaMors);
  Frames(16);
  EXPECT_EQ(at(), (std::vector<float>{733.33f, 150, 492}));
}

}  // namespace
}  // namespace field::testing

namespace field::testing {
namespace {

// Replaces the whole building list with a lone castle. Popups already open are not told, so a test
// must prompt them itself. The level is narrowed to 8 bits, so it has to stay within 0 to 255.
void SetCastleLevel(int level) {
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj castle;
  castle.Pos = 1;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = static_cast<uint8_t>(level);
  buildings->Buildings = std::vector<pc::BuildingObj>{castle};
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
}

TEST_F(WorldTreasurePopupsTest, TheSkillDetailWantsItsCastleLevelAndShowsItsFullCoolTime) {
  using nDataTables::WorldTreasureSkillType;
  SetCastleLevel(9);  // the shipped skill wants 10
  auto* detail =
      WorldTreasureSkillQuickSlotDetailUI::Open(WorldTreasureSkillType::WTST_MjolnirSkill_1);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->treasureNameLabel->Text(), "Mjolnir");
  EXPECT_TRUE(detail->limitLevelLabelObj->ActiveSelf());
  EXPECT_FALSE(detail->useButton->IsEnabled());
  // The full duration, one hour, is shown even while the castle level bars the skill.
  EXPECT_EQ(detail->coolTimeLabel->Text(), "Cool time 01:00:00");

  SetCastleLevel(12);
  // This handler makes the open popup read the castle level again; 12 meets the required 10, so
  // the limit label goes.
  detail->OnChangeWorldTreasureSkillCoolTime();
  EXPECT_FALSE(detail->limitLevelLabelObj->ActiveSelf());
  EXPECT_FALSE(detail->useCntLabelObj->ActiveSelf()) << "a buff skill has no use count";
}

}  // namespace
}  // namespace field::testing

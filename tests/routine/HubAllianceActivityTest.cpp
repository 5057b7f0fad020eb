// The alliance activity families: war lists and history, help, the shop, bookmarks and polls,
// lookup and the offer to join, and the seen-content snapshot on the device.
#include <algorithm>
#include <functional>
#include <set>

#include "HubFixture.h"
#include "base/RecordJson.h"
#include "core/AllianceNotiInfo.h"
#include "core/AllianceWarInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"

namespace hubtest {
namespace {

// Turns each hook into one word in the shared journal, where it appears behind the view's name,
// such as "v:war". Tests compare the whole journal, so an extra, missing or misplaced hook call
// shows up.
struct ActivityView : View {
  void OnUpdateAllianceWarInfo() override { Write("war"); }
  void OnAllianceWarHistoryList() override { Write("history"); }
  void OnAssembleEndTime() override { Write("assemble"); }
  void OnRequestAllianceHelp(nDataTables::AllianceHelpType t) override {
    Write("asked " + std::to_string(static_cast<int>(t)));
  }
  void OnUpdateAllianceHelpList() override { Write("help"); }
  void OnBuyAtShopByAllianceHonor() override { Write("honor"); }
  void OnUpdateAllianceTechHonor() override { Write("techhonor"); }
  void OnBuyAtShopByAllianceToken() override { Write("token"); }
  void OnAddAllianceBookmark(const std::vector<int32_t>&) override { Write("mark+"); }
  void OnRemoveAllianceBookmark(const std::vector<int32_t>&) override { Write("mark-"); }
  void OnRspCheckAllianceName(bool free) override { Write(free ? "free" : "taken"); }
  void OnUpdateRecommendAlliance() override { Write("recommend"); }
  void OnChangedAllianceNotification() override { Write("seen"); }
};

class HubAllianceActivityTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The tables and the data dictionary are reached through shared accessors and outlive a test.
    // They are reset both before and after, so that no sheet installed here leaks into another
    // test.
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    auto* v = engine_->CreateObject("v")->AddComponent<ActivityView>();
    v->journal = &journal_;
    v->name = "v";
    Frame(0.01);
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  // The lord "lord-1" in the alliance `uuid` (empty: in none).
  void JoinAlliance(const std::string& uuid) {
    // Builds new login and alliance records on each call, so a reference into the previous Info
    // must not be used afterwards. References to MyAllianceInfo itself stay good. The rules
    // service's inAlliance answer is set along with the UUID, to keep the two in agreement.
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-1";
    auto info = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    info->Info = std::make_shared<pc::MyAllianceInfo>();
    info->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    info->Info->MyAlliance->UUID = uuid;
    core::GameData::MyAllianceInfo->MyAllianceInfo_data = info;
    svc_.rules.inAlliance = !uuid.empty();
  }
  // Lists the commands in sending order, which is also the index that net.Reply takes.
  std::vector<CommandID> Commands() const {
    std::vector<CommandID> out;
    for (const auto& s : svc_.net.sent) out.push_back(s.command);
    return out;
  }
  // The key begins with the lord's id, so this matches what the hub saves only after JoinAlliance
  // has set "lord-1".
  std::string Stored() const { return svc_.store.GetString("lord-1_LSK_AlliancePublicNotice"); }
};

// ---- War ------------------------------------------------------------------------------------

TEST_F(HubAllianceActivityTest, TheWarBoardOpensOnlyAfterTheFifthListAndEachReplyIsKept) {
  hub_->OpenPopupForAllianceWarInfo();
  // All five requests leave at once, without waiting for each other's answers. The indices 0 to 4
  // in the replies below follow this order.
  ASSERT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::AllianceGoingSingleMarchWarInfoList,
                                    CommandID::AllianceCommingSingleMarchWarInfoList,
                                    CommandID::AllianceGoingMultiMarchWarInfoList,
                                    CommandID::AllianceCommingMultiMarchWarInfoList,
                                    CommandID::AllianceCommingMonsterMarchWarInfoList}));
  for (const auto& s : svc_.net.sent) EXPECT_EQ(s.sendType, net::SendType::NotIndicator);
  auto going = std::make_shared<pc::RspAllianceGoingSingleMarchWarInfoList_data>();
  auto coming = std::make_shared<pc::RspAllianceCommingSingleMarchWarInfoList_data>();
  auto rallies = std::make_shared<pc::RspAllianceGoingMultiMarchWarInfoList_data>();
  auto attacks = std::make_shared<pc::RspAllianceCommingMultiMarchWarInfoList_data>();
  svc_.net.Reply(0, going);
  svc_.net.Reply(1, coming);
  svc_.net.Reply(2, rallies);
  svc_.net.Reply(3, attacks);
  // Four answers are in and nothing has been shown: it is the monster list, the last request, that
  // triggers the hook and the board.
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(svc_.popups.Count("popup:"), 0);

  // A failed monster list: no hook, no board.
  auto failed = std::make_shared<pc::RspAllianceCommingMonsterMarchWarInfoList_data>();
  failed->Error = nDataTables::ErrorCode::EC_InvalidParam;
  svc_.net.Reply(4, failed);
  EXPECT_TRUE(journal_.empty());

  // The same request is answered a second time, now without an error, to show that the failure did
  // not block the board for good.
  auto monsters = std::make_shared<pc::RspAllianceCommingMonsterMarchWarInfoList_data>();
  svc_.net.Reply(4, monsters);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:war"});
  EXPECT_EQ(svc_.popups.Last(), "popup:242");
  const auto& wars = *core::GameData::MyAllianceInfo->AllianceWarInfo;
  // These compare shared pointers, so the hub must hold the very objects that were delivered, not
  // copies of them.
  EXPECT_EQ(wars.rspAllianceGoingSingleMarchWarInfoList_data, going);
  EXPECT_EQ(wars.rspAllianceCommingSingleMarchWarInfoList_data, coming);
  EXPECT_EQ(wars.rspAllianceGoingMultiMarchWarInfoList_data, rallies);
  EXPECT_EQ(wars.rspAllianceCommingMultiMarchWarInfoList_data, attacks);
  EXPECT_EQ(wars.monsterInvade, monsters);
}

// The total is two single-march answers with six lists each, two multi-march answers with seven
// each, and one monster list: 12 + 14 + 1 = 27.
TEST_F(HubAllianceActivityTest, TheWarCountSumsTheBoardsTwentySevenListsAndOnlyInAnAlliance) {
  auto wars = std::make_shared<core::AllianceWarInfo>();
  // One entry the board would list: a lord on the other side of a camp or farm.
  auto one = [](auto& list) {
    list.emplace(1);
    // The entry types differ, and the nickname is set just on those that have one. Without it a
    // camp or farm entry would look like a march on an empty place and would not count.
    if constexpr (requires { list->front().DstLordNickname; })
      list->front().DstLordNickname = "Ragnar";
  };
  auto singles = [&](auto& rsp) {
    rsp->SingleWarInfo = std::make_shared<pc::AllianceSingleWarInfo>();
    auto& w = *rsp->SingleWarInfo;
    one(w.TownWarList), one(w.CampWarList), one(w.FarmWarList);
    one(w.AllianceFortressWarList), one(w.PalaceWarList), one(w.WonderWarList);
  };
  auto multis = [&](auto& rsp) {
    rsp->MultiWarInfo = std::make_shared<pc::AllianceMultiWarInfo>();
    auto& w = *rsp->MultiWarInfo;
    one(w.TownWarList), one(w.RaidMonsterWarList), one(w.BanditNestWarList);
    one(w.AllianceBuildingWarList), one(w.PalaceWarList), one(w.WonderWarList);
    one(w.AlMonsterWarList);
  };
  // The helpers fill the answers without creating them, so they rely on a new AllianceWarInfo
  // already holding its answer objects.
  singles(wars->rspAllianceGoingSingleMarchWarInfoList_data);
  singles(wars->rspAllianceCommingSingleMarchWarInfoList_data);
  multis(wars->rspAllianceGoingMultiMarchWarInfoList_data);
  multis(wars->rspAllianceCommingMultiMarchWarInfoList_data);
  wars->monsterInvade->MonsterWarInfo = std::make_shared<pc::AllianceMonsterWarInfo>();
  one(wars->monsterInvade->MonsterWarInfo->MonsterWarList);
  // Marches on an empty camp and an empty farm, and one without its base record: the board
  // shows none of them, so none counts.
  auto& going = *wars->rspAllianceGoingSingleMarchWarInfoList_data->SingleWarInfo;
  // These three entries make the lists longer without raising the expected count, so a plain sum
  // of list sizes would give 30 and fail.
  going.CampWarList->emplace_back();
  going.FarmWarList->emplace_back();
  going.TownWarList->emplace_back().BaseWarInfo = nullptr;
  core::GameData::MyAllianceInfo->AllianceWarInfo = wars;

  // The lists are already in place here, so the zero comes from the missing alliance and not from
  // missing data.
  hub_->SetAllianceWarCount();
  EXPECT_EQ(core::GameData::MyAllianceInfo->warListCount, 0);  // not in an alliance
  JoinAlliance("al-1");
  hub_->SetAllianceWarCount();
  EXPECT_EQ(core::GameData::MyAllianceInfo->warListCount, 27);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(HubAllianceActivityTest, TheAssemblyEndIsTheFirstWaitingOutgoingRally) {
  // Builds a town rally with its march state and start tick. In the cases below state 1 is a
  // waiting rally and state 2 one on the move.
  auto rally = [](uint16_t state, int64_t start) {
    pc::TownMultiWarInfo w;
    w.BaseWarInfo = std::make_shared<pc::BaseMultiWarInfo>();
    w.BaseWarInfo->MarchCurrentState = state;
    w.BaseWarInfo->MarchStartTick = start;
    return w;
  };
  struct Case {
    const char* name;
    std::vector<pc::TownMultiWarInfo> rallies;
    int64_t expected;
  } cases[] = {
      {"moving then waiting", {rally(2, 100), rally(1, 200)}, 200},
      {"two waiting: the first in order", {rally(1, 300), rally(1, 900)}, 300},
      {"none waiting: left as it was", {rally(2, 100)}, 7},
  };
  JoinAlliance("al-1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 7 is a marker that no rally uses as its start, so finding it afterwards proves the value was
    // not touched.
    core::GameData::MyAllianceInfo->assembleEndTick = 7;
    svc_.net.sent.clear();
    journal_.clear();
    hub_->UpdateAllianceWarInfoEndTime();
    auto going = std::make_shared<pc::RspAllianceGoingMultiMarchWarInfoList_data>();
    going->MultiWarInfo = std::make_shared<pc::AllianceMultiWarInfo>();
    going->MultiWarInfo->TownWarList = c.rallies;
    // Index 2 is the outgoing rally list and index 4 the monster list. The other three requests
    // stay unanswered, and the end time is still worked out.
    svc_.net.Reply(2, going);
    svc_.net.Reply(4, std::make_shared<pc::RspAllianceCommingMonsterMarchWarInfoList_data>());
    EXPECT_EQ(core::GameData::MyAllianceInfo->assembleEndTick, c.expected);
    // An unchanged tick must also be silent: the hook runs once when a waiting rally was found and
    // not at all for the marker value 7.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "v:assemble"), c.expected == 7 ? 0 : 1);
  }
  svc_.net.sent.clear();
  JoinAlliance("");
  hub_->UpdateAllianceWarInfoEndTime();
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(HubAllianceActivityTest, TheWarHistoryIsHeldNewestFirst) {
  hub_->ReqAllianceWarHistoryList();
  auto rsp = std::make_shared<pc::RspAllianceWarHistoryList_data>();
  // The times arrive as 5, 9, 7, which is neither rising nor falling, so reversing the list would
  // not produce the expected 9, 7, 5.
  rsp->WarList.emplace(3);
  (*rsp->WarList)[0].WarTime = 5;
  (*rsp->WarList)[1].WarTime = 9;
  (*rsp->WarList)[2].WarTime = 7;
  svc_.net.Reply(0, rsp);
  const auto& held = *core::GameData::MyAllianceInfo->rspAllianceWarHistoryList_data->WarList;
  EXPECT_EQ(held[0].WarTime, 9);
  EXPECT_EQ(held[1].WarTime, 7);
  EXPECT_EQ(held[2].WarTime, 5);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:history"});
}

// ---- Help -----------------------------------------------------------------------------------

TEST_F(HubAllianceActivityTest, AHelpAskedForAFinishedWorkIsToldButNotRecorded) {
  svc_.localization.texts[{"String_UI_Alliance", 10160}] = "Help requested";
  JoinAlliance("al-1");
  hub_->ReqRequestAllianceHelp(nDataTables::AllianceHelpType::ALHT_TownTech);
  // The answer names help type 2, the same as the request. No research is set up in the town, so
  // there is no work to tie the help to: the notice and the hook still come, but no entry is
  // stored and no new list is requested.
  auto rsp = std::make_shared<pc::RspRequestAllianceHelp_data>();
  rsp->HelpType = 2;
  svc_.net.Reply(0, rsp);  // no research runs in the town any more
  EXPECT_EQ(svc_.popups.Last(), "notify:Help requested");
  EXPECT_EQ(journal_, std::vector<std::string>{"v:asked 2"});
  EXPECT_EQ(svc_.net.sent.size(), 1u);  // no list refresh
  const auto& mine = core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data;
  // A missing record, a missing list and an empty list all mean that nothing was recorded.
  EXPECT_TRUE(!mine || !mine->AlreadyRequestHelpTypes || mine->AlreadyRequestHelpTypes->empty());
}

// A help given drops the first entry of its id from the alliance's list and says so.
TEST_F(HubAllianceActivityTest, AHelpGivenDropsTheFirstEntryOfItsId) {
  JoinAlliance("al-1");
  // Two entries share the id "h-1". The third carries HelpType 4 so that the survivor can be told
  // from the one removed.
  auto list = std::make_shared<pc::RspGetAllianceHelpList_data>();
  list->HelpList = std::vector<pc::AllianceHelp>(3);
  (*list->HelpList)[0].UUID = "h-1";
  (*list->HelpList)[1].UUID = "h-2";
  (*list->HelpList)[2].UUID = "h-1";
  (*list->HelpList)[2].HelpType = 4;
  core::GameData::MyAllianceInfo->AllianceHelpList_data = list;
  hub_->ReqGiveAllianceHelp("h-1");
  ASSERT_EQ(svc_.net.Count(CommandID::GiveAllianceHelp), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGiveAllianceHelp_data>(0)->HelpUUID, "h-1");
  svc_.net.Reply(0, std::make_shared<pc::RspGiveAllianceHelp_data>());
  // The outcome is h-2 followed by the entry with type 4. Removing by id alone would leave one
  // entry, and removing the last match would lose the type 4.
  const auto& held = *core::GameData::MyAllianceInfo->AllianceHelpList_data->HelpList;
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].UUID.value_or(""), "h-2");
  EXPECT_EQ(held[1].HelpType, 4);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:help"});
}

// ---- Shop -----------------------------------------------------------------------------------

class HubAllianceShopTest : public HubAllianceActivityTest {
 protected:
  static constexpr int kHonourGoods = 501;
  static constexpr int kScroll = 11;
  void SetUp() override {
    // The base set-up has to run first, since it resets the tables and would wipe the sheets
    // installed below.
    HubAllianceActivityTest::SetUp();
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_List = {
        {.ItemTypeNum = nDataTables::ItemType(kScroll),
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory}};
    datatables::Install(items);
    auto shop = std::make_shared<nDataTables::cShopTable>();
    shop->Item_Goods_Mapping.push_back({.GoodsType = nDataTables::GoodsType(kHonourGoods),
                                        .ItemType = nDataTables::ItemType(kScroll),
                                        .Amount = 1});
    shop->AllianceTokenShop_GoodsMapping.push_back(
        {.GoodsLineUp = 1,
         .GoodsType = nDataTables::GoodsType(kHonourGoods),
         .Token = 15,
         .Honor = 40});
    datatables::Install(shop);
    // Creates the Info record that the two balances are then written to, so it must come before
    // them.
    JoinAlliance("al-1");
    auto& info = *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info;
    info.MyAlHonor = 500;
    info.AllianceToken = 900;
  }
};

// Three goods at 40 honour each take 500 down to 380, and at one item apiece they add three to the
// inventory. The answers sent back are empty, so the hub works these figures out from the sheets.
TEST_F(HubAllianceShopTest, HonourBuysLowerTheHonourAndFillTheInventoryTokensChangeNothing) {
  hub_->ReqBuyAtShopByAllianceHonor(nDataTables::GoodsType(kHonourGoods), 3);
  svc_.net.Reply(0, std::make_shared<pc::RspBuyAtShopByAllianceHonor_data>());
  // Held by reference, so the checks after the later purchases read the current balances.
  const auto& info = *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info;
  EXPECT_EQ(info.MyAlHonor, 380);
  const auto& inven = core::GameData::MyTownInfo->Inventory_data;
  ASSERT_TRUE(inven && inven->Inven && inven->Inven->size() == 1);
  EXPECT_EQ((*inven->Inven)[0].Item->ItemCount, 3);
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::BuyItem);
  EXPECT_EQ(svc_.popups.notices[0].value, kScroll);
  EXPECT_EQ(svc_.popups.notices[0].count, 3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:honor", "v:techhonor"}));

  journal_.clear();
  hub_->ReqBuyAtShopByAllianceToken(nDataTables::GoodsType(kHonourGoods), 2);
  svc_.net.Reply(1, std::make_shared<pc::RspBuyAtShopByAllianceToken_data>());
  // Two goods at 15 tokens would have left 870. The tokens stay at 900 and the item count at 3, so
  // this answer changes neither on the client.
  EXPECT_EQ(info.MyAlHonor, 380);
  EXPECT_EQ(info.AllianceToken, 900);
  EXPECT_EQ((*inven->Inven)[0].Item->ItemCount, 3);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:token"});

  // Goods the sheets do not know: nothing lowered, no notice, the screens still hear.
  journal_.clear();
  hub_->ReqBuyAtShopByAllianceHonor(nDataTables::GoodsType(999), 1);
  svc_.net.Reply(2, std::make_shared<pc::RspBuyAtShopByAllianceHonor_data>());
  EXPECT_EQ(info.MyAlHonor, 380);
  // The count covers the whole test: one notice from the first honour purchase and one from the
  // token purchase, with none added for the unknown goods.
  EXPECT_EQ(svc_.popups.notices.size(), 2u);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:honor", "v:techhonor"}));
}

TEST_F(HubAllianceShopTest, TheGoodsListKeepsTheTokensAndPrunesTheSeenGoods) {
  auto seen = std::make_shared<core::AllianceNotiInfo>();
  // Just 501 is on offer in the answer below, so 777 and the 0 entry must both disappear.
  seen->shopNotiInfoList = {kHonourGoods, 777, 0};
  core::GameData::MyAllianceInfo->allianceNotiInfo = seen;
  hub_->ReqGetListShopByAllianceHonor();
  auto rsp = std::make_shared<pc::RspGetListShopByAllianceHonor_data>();
  rsp->AllianceToken = 1234;
  rsp->GoodsInfo.emplace(1);
  (*rsp->GoodsInfo)[0].GoodsType = kHonourGoods;
  svc_.net.Reply(0, rsp);
  // The balance in the answer replaces the 900 from the set-up; it is not added to it.
  EXPECT_EQ(core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->AllianceToken, 1234);
  ASSERT_EQ(core::GameData::MyAllianceInfo->goodsList.size(), 1u);
  EXPECT_EQ(seen->shopNotiInfoList, std::vector<uint16_t>{kHonourGoods});
  EXPECT_TRUE(Stored().empty());  // a prune writes nothing
}

// A technology notice is kept only while the technology is still recommended.
TEST_F(HubAllianceActivityTest, TheTechnologyNoticesKeepOnlyTheRecommendedOnes) {
  // Technology 7 is still recommended and stays, while 9 and the 0 entry go. The caller's own
  // snapshot object is changed in place, which is why seen can be checked directly.
  auto seen = std::make_shared<core::AllianceNotiInfo>();
  seen->techNotiInfoList = {7, 9, 0};
  core::GameData::MyAllianceInfo->allianceNotiInfo = seen;
  core::GameData::MyAllianceInfo->recommendTechList = {7};
  hub_->RemoveAllianceTechNotiInfo();
  EXPECT_EQ(seen->techNotiInfoList, std::vector<uint16_t>{7});
}

// ---- Bookmarks and polls --------------------------------------------------------------------

TEST_F(HubAllianceActivityTest, BookmarkPushesChangeTheListOncePerCellAndIgnoreStrayCells) {
  svc_.localization.texts[{"String_UI_Alliance", 10129}] = "Alliance mark";
  pc::NotiAllianceBookmarkAdd_data add;
  add.Pos = std::vector<int32_t>{120, 340};
  add.MarkImageType = 2;
  hub_->OnNotiAllianceBookmarkAdd(add);
  // The repeated push must leave one mark, one notice and one hook call, so the duplicate is
  // dropped before anything is announced.
  hub_->OnNotiAllianceBookmarkAdd(add);  // the same cell again
  // This reference is used until the end of the test, so it depends on later pushes editing the
  // same list instead of replacing it.
  const auto& list = *core::GameData::MyAllianceInfo->rspGetAllianceBookmarkList->BookmarkList;
  ASSERT_EQ(list.size(), 1u);
  // The push carries no text of its own, so the mark takes the localized default.
  EXPECT_EQ(list[0].Msg, "Alliance mark");
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].coordinate, (std::vector<int32_t>{120, 340}));
  EXPECT_EQ(journal_, std::vector<std::string>{"v:mark+"});

  // Each position breaks one rule: 1000 lies just past the last valid coordinate, -1 before the
  // first, and the last has a single coordinate where two are needed.
  for (const std::vector<int32_t>& stray :
       {std::vector<int32_t>{1000, 5}, std::vector<int32_t>{-1, 5}, std::vector<int32_t>{5}}) {
    pc::NotiAllianceBookmarkAdd_data bad;
    bad.Pos = stray;
    hub_->OnNotiAllianceBookmarkAdd(bad);
  }
  EXPECT_EQ(list.size(), 1u);

  journal_.clear();
  pc::NotiAllianceBookmarkDel_data del;
  // Deleting from a cell without a mark must not reach the screens, so the journal stays empty
  // until the real cell is removed.
  del.Pos = std::vector<int32_t>{1, 2};  // no mark there
  hub_->OnNotiAllianceBookmarkDel(del);
  EXPECT_TRUE(journal_.empty());
  del.Pos = std::vector<int32_t>{120, 340};
  hub_->OnNotiAllianceBookmarkDel(del);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(journal_, std::vector<std::string>{"v:mark-"});
}

TEST_F(HubAllianceActivityTest, TheBookmarkListGivesEmptyTextsTheDefaultMarkAndDropsStrayCells) {
  svc_.localization.texts[{"String_UI_Alliance", 10129}] = "Alliance mark";
  hub_->ReqGetAllianceBookmarkList();
  auto rsp = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  // The first mark has an empty text and gets the default. The second sits at 999, the last valid
  // coordinate, and must be kept. The third is one step too far and is dropped.
  rsp->BookmarkList.emplace(3);
  (*rsp->BookmarkList)[0].Msg = "";
  (*rsp->BookmarkList)[0].Pos = std::vector<int32_t>{1, 2};
  (*rsp->BookmarkList)[1].Msg = "Gather here";
  (*rsp->BookmarkList)[1].Pos = std::vector<int32_t>{999, 0};
  (*rsp->BookmarkList)[2].Pos = std::vector<int32_t>{4, 1000};  // off the continent
  svc_.net.Reply(0, rsp);
  // The checks read the delivered answer itself, so the hub cleans that object in place.
  ASSERT_EQ(rsp->BookmarkList->size(), 2u);
  EXPECT_EQ((*rsp->BookmarkList)[0].Msg, "Alliance mark");
  EXPECT_EQ((*rsp->BookmarkList)[1].Msg, "Gather here");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(HubAllianceActivityTest, APollIsSentAsItsJsonTextAndAnUnreadablePollOpensNothing) {
  hub_->ReqAllianceStartNewPll(nDataTables::VoteType::VT_Assemble, "Rally at \"dawn\"");
  auto req = svc_.net.Request<pc::ReqAllianceStartNewPoll_data>(0);
  ASSERT_TRUE(req && req->Msg);
  // The vote type is written as its number and the quotes in the message are escaped, so the text
  // can be read back as JSON.
  EXPECT_EQ(*req->Msg, R"({"voteType":2,"msg":"Rally at \"dawn\""})");

  pc::NotiStartNewPoll_data noti;
  noti.PollID = 4;
  noti.Msg = "not a poll {";
  hub_->OnNotiStartNewPoll(noti);
  EXPECT_EQ(svc_.popups.Count("popup:"), 0);
  // Feeds the text the hub produced back in as a push, so writer and reader are tested against
  // each other.
  noti.Msg = *req->Msg;
  hub_->OnNotiStartNewPoll(noti);
  EXPECT_EQ(svc_.popups.Last(), "popup:310");
}

// ---- Lookup ---------------------------------------------------------------------------------

TEST_F(HubAllianceActivityTest, TheNameCheckReadsEveryAnswer) {
  using nDataTables::ErrorCode;
  // A found alliance means the name is taken, and "not found" is the good answer, so it must not
  // raise the common error. Another error reports the name as taken, so a failed check does not
  // offer it as free, and raises the common error as well.
  struct Case {
    ErrorCode error;
    const char* heard;
    bool commonError;
  } cases[] = {{ErrorCode::EC_None, "v:taken", false},
               {ErrorCode::EC_ObjectNotFound, "v:free", false},
               {ErrorCode::EC_InvalidParam, "v:taken", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.error));
    svc_.net.sent.clear();
    svc_.net.errors.clear();
    journal_.clear();
    hub_->ReqCheckAllianceName("Dawn");
    auto rsp = std::make_shared<pc::RspAllianceInfoByName_data>();
    rsp->Error = c.error;
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(journal_, std::vector<std::string>{c.heard});
    EXPECT_EQ(svc_.net.errors.size(), c.commonError ? 1u : 0u);
  }
}

// Three requests follow one another: the alliance, its privilege level names, then its public
// members. Each is sent on the answer to the one before, and the popup opens on the third answer.
TEST_F(HubAllianceActivityTest, TheInformationPopupFollowsTheAllianceItsNamesAndItsMembers) {
  hub_->OpenAllianceInfoPopupByUUID("al-9");
  ASSERT_EQ(Commands(), std::vector<CommandID>{CommandID::AllianceInfoByUUID});
  svc_.net.Reply(0, std::make_shared<pc::RspAllianceInfoByUUID_data>());
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::AlliancePrivilegeLevelNamesByAllianceUUID);
  auto names = std::make_shared<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>();
  names->Names = std::vector<std::string>{"Chief", "", "", "", ""};
  svc_.net.Reply(1, names);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::AllianceMemberPublicList);
  // The UUID from the first call has to be carried through the chain, since none of the answers
  // here supplies it.
  EXPECT_EQ(svc_.net.Request<pc::ReqAllianceMemberPublicList_data>(2)->AllianceUUID, "al-9");
  EXPECT_EQ(svc_.popups.Count("popup:"), 0);
  svc_.net.Reply(2, std::make_shared<pc::RspAllianceMemberPublicList_data>());
  EXPECT_EQ(svc_.popups.Last(), "popup:211");
  ASSERT_EQ(svc_.popups.popupArgs.size(), 4u);
  EXPECT_FALSE(std::any_cast<bool>(svc_.popups.popupArgs[3]));
  // Another alliance's names are not the own.
  EXPECT_EQ(core::GameData::MyAllianceInfo->privilegeLvNameList[0], "");
}

TEST_F(HubAllianceActivityTest, TheRecommendationDrawsAShownEntryAndIsEmptiedInAnAlliance) {
  hub_->ReqGetRecommendAllianceInfoList();
  auto one = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
  // With a single entry the draw has one possible result, so index 0 can be checked exactly.
  one->AllianceList.emplace(1);
  svc_.net.Reply(0, one);
  EXPECT_EQ(core::GameData::MyTownInfo->recommendAllianceIdx, 0);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:recommend"});

  std::set<int> drawn;
  // The index is random, so the draw is repeated until a missing value is practically impossible:
  // with even odds one given index stays undrawn with a chance of 0.8 to the power 200, about 4 in
  // 10^20. An index outside 0 to 4 would fail as well.
  for (int i = 0; i < 200; ++i) {
    hub_->ReqGetRecommendAllianceInfoList();
    auto five = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
    five->AllianceList.emplace(5);
    // Requests pile up in the sent list, so the newest one is always the last index.
    svc_.net.Reply(svc_.net.sent.size() - 1, five);
    drawn.insert(core::GameData::MyTownInfo->recommendAllianceIdx);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));

  JoinAlliance("al-1");
  const auto sent = svc_.net.sent.size();
  bool done = false;
  // Inside an alliance no request goes out, yet the callback must still run, and during the call
  // itself, or a caller waiting for it would hang. The list drawn earlier is emptied.
  hub_->ReqGetRecommendAllianceInfoList([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(svc_.net.sent.size(), sent);
  EXPECT_TRUE(core::GameData::MyTownInfo->RecommendAllianceInfoList->AllianceList->empty());
}

// Frames of one second drive the waits: 1800 seconds to the first offer and 7200 to the next. The
// lord starts at level 10, low enough to get offers.
TEST_F(HubAllianceActivityTest, TheOfferToJoinWaitsForTheHudThenComesEveryTwoHoursBelowTheLevel) {
  auto& town = core::GameData::MyTownInfo;
  town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  town->MyLordInfo_data->LordInfo->Level = 10;
  hub_->StartRoutineSuggestionAlliance();
  Frames(5, 1.0);  // no HUD yet: the half hour has not started
  svc_.popups.mainUI = true;
  // One second short of the half hour counted from the HUD's appearance. Had the five earlier
  // seconds counted, the offer would already be here.
  Frames(1799, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 0);
  svc_.popups.anyPopupOpen = true;  // the offer waits behind an open popup
  // The half hour passes at 1802 seconds, but the open popup holds the offer back. It is delayed
  // and not lost, as the next frames show.
  Frames(3, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 0);
  svc_.popups.anyPopupOpen = false;
  Frames(2, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 1);
  // Stays just short of the 7200 seconds, so the count remains 1 while the level is still low.
  Frames(7190, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 1);
  town->MyLordInfo_data->LordInfo->Level = 18;  // reached while waiting: no further offer
  // Carries the wait past two hours. The level is therefore looked at when the offer falls due,
  // not when the wait began.
  Frames(20, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 1);
}

// An error answer to a lookup runs the common error action and nothing else: no popup, no hook.
TEST_F(HubAllianceActivityTest, ALookupAnsweredWithAnErrorOpensNothing) {
  // Runs one lookup, answers it with an error and checks the result. The request log, errors and
  // journal are cleared for each case but the popup events are not, so the popup check also covers
  // the cases before it.
  auto check = [&](const char* name, auto ask, auto rsp) {
    SCOPED_TRACE(name);
    svc_.net.sent.clear();
    svc_.net.errors.clear();
    journal_.clear();
    ask();
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    rsp->Error = nDataTables::ErrorCode::EC_InvalidParam;
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(svc_.net.errors.size(), 1u);
    // Still one request: the error must not start a follow-up.
    EXPECT_EQ(svc_.net.sent.size(), 1u);
    EXPECT_EQ(svc_.popups.Count("popup:"), 0);
    EXPECT_TRUE(journal_.empty());
  };
  check(
      "list", [&] { hub_->OpenPopupForAllianceList(); },
      std::make_shared<pc::RspAllianceListByPower4Join_data>());
  check(
      "search", [&] { hub_->ReqSearchAllianceNameIniByPower4Join(0, "Guard"); },
      std::make_shared<pc::RspSearchAllianceNameIniByPower4Join_data>());
  // A good answer here would lead to the request for the privilege level names, so this case shows
  // that the chain stops at its first step.
  check(
      "info", [&] { hub_->OpenAllianceInfoPopupByUUID("al-9"); },
      std::make_shared<pc::RspAllianceInfoByUUID_data>());
}

// A restart stops the hub's routines: the offer to join waits no more.
TEST_F(HubAllianceActivityTest, TheOfferToJoinEndsWithTheHubsRoutines) {
  auto& town = core::GameData::MyTownInfo;
  town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  town->MyLordInfo_data->LordInfo->Level = 10;
  svc_.popups.mainUI = true;
  hub_->StartRoutineSuggestionAlliance();
  // Ten minutes in, the routine is still inside its first half-hour wait when it is stopped. Six
  // hours then pass, enough for several offers had it lived on.
  Frames(600, 1.0);
  hub_->StopAllCoroutin();
  Frames(3 * 7200, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:221"), 0);
}

// ---- The seen-content snapshot ----------------------------------------------------------------

TEST_F(HubAllianceActivityTest, TheSnapshotRoundTripsAndIsRebuiltForAnotherAlliance) {
  JoinAlliance("al-1");
  svc_.net.time = 0;
  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.goodsList.resize(1);
  alliance.goodsList[0].GoodsType = 501;
  alliance.recommendTechList = {7};
  hub_->LoadAllianceNotiInfo();  // nothing stored: everything now counts as seen
  // One hook call for each of the five parts that the stored text holds besides the alliance's id.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "v:seen"), 5);
  const std::string first = Stored();
  EXPECT_EQ(first, R"({"allianceUUID":"al-1","missionNotiInfo":{"type":0,"time":0,"noti":false},)"
                   R"("wonderNotiInfoList":[],"buildingNotiInfoList":[],"shopNotiInfoList":[501],)"
                   R"("techNotiInfoList":[7]})");

  // Stored for this alliance: kept as it is, even though the goods have changed.
  alliance.goodsList[0].GoodsType = 502;
  // Dropping the copy in memory makes the next load take the snapshot from the device.
  core::GameData::MyAllianceInfo->allianceNotiInfo.reset();
  journal_.clear();
  hub_->LoadAllianceNotiInfo();
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(alliance.allianceNotiInfo->shopNotiInfoList, std::vector<uint16_t>{501});

  // Another alliance, and a text that does not read: rebuilt from what exists now.
  for (const char* stored : {"", "{not json"}) {
    SCOPED_TRACE(stored);
    if (*stored) svc_.store.SetString("lord-1_LSK_AlliancePublicNotice", stored);
    if (!*stored) JoinAlliance("al-2");
    hub_->LoadAllianceNotiInfo();
    // The goods were changed to 502 earlier, so 502 shows a rebuild and 501 would show that the
    // old snapshot was kept.
    EXPECT_EQ(alliance.allianceNotiInfo->shopNotiInfoList, std::vector<uint16_t>{502});
    EXPECT_NE(Stored().find(R"("allianceUUID":"al-2")"), std::string::npos);
  }

  // Out of the alliance: cleared and saved.
  JoinAlliance("");
  hub_->LoadAllianceNotiInfo();
  // The text is saved with an empty id and empty lists instead of being removed, so nothing seen
  // in the old alliance carries over.
  EXPECT_EQ(Stored(), R"({"allianceUUID":"","missionNotiInfo":{"type":0,"time":0,"noti":false},)"
                      R"("wonderNotiInfoList":[],"buildingNotiInfoList":[],"shopNotiInfoList":[],)"
                      R"("techNotiInfoList":[]})");
}

// Saving first records the farm but not the fortress still under construction. The prune then
// compares those entries with the buildings as they stand.
TEST_F(HubAllianceActivityTest, TheTerritoryPruneDropsBuildingsNoLongerStanding) {
  JoinAlliance("al-1");
  auto fo = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  fo->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  fo->AlFOInfo->FarmInfoList.emplace(1);
  (*fo->AlFOInfo->FarmInfoList)[0].Type = 24;
  (*fo->AlFOInfo->FarmInfoList)[0].ResourceType = 3;
  (*fo->AlFOInfo->FarmInfoList)[0].FarmStateType = 3;
  fo->AlFOInfo->FortressInfoList.emplace(1);
  (*fo->AlFOInfo->FortressInfoList)[0].Type = 19;
  (*fo->AlFOInfo->FortressInfoList)[0].FortressStateType = 2;  // still being built
  core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = fo;
  hub_->SaveAllianceBuildingNotiInfo();
  auto& seen = core::GameData::MyAllianceInfo->allianceNotiInfo->buildingNotiInfoList;
  ASSERT_EQ(seen.size(), 1u);  // the unfinished fortress is not seen yet
  // The farm's resource type is kept with the entry, which lets the prune tell a rebuilt farm from
  // the one already seen.
  EXPECT_EQ(seen[0].stackableType, 3);

  // Rebuilt with another resource: the old entry goes, kinds the prune does not know stay.
  (*fo->AlFOInfo->FarmInfoList)[0].ResourceType = 4;
  // An entry of type 25 has no building behind it in this test. It must survive, while the farm
  // entry with resource 3 goes because the farm now yields 4.
  core::AllianceBuildingNotiInfo other;
  other.type = 25;
  seen.push_back(other);
  hub_->RemoveAllianceTerritoryNotiInfo();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, 25);
}

}  // namespace
}  // namespace hubtest

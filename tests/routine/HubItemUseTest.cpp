/*
 * Checks how the hub uses items, spends and refills stacks, and re-reads lists and buffs. A test
 * writes rows into the fixture's item table, installs it, sets the held stacks and calls the hub;
 * requests collect in svc_.net.sent and are answered by index, so effects before and after the
 * reply can be told apart. ItemView adds notifications to the fixture's journal, while steps that
 * tell no view are looked for in the log. When an item row changes after Install, the lookup
 * dictionary has to be reset so that the hub sees the new values.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"

namespace hubtest {
namespace {

using nDataTables::InventoryLocationType;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using testsupport::kSec;

// Writes a short word for the hooks overridden here, so a test can check both which were heard and
// their order.
struct ItemView : core::GameNotification {
  // Has to be set before the first notification, as W writes through it unchecked.
  std::vector<std::string>* journal = nullptr;
  void W(const std::string& s) { journal->push_back(s); }
  void OnChangeInvenItem() override { W("inven"); }
  void OnChangeTicketInvenItem() override { W("ticket"); }
  // Keeps the used type and drops the reward list; a reward shows through the hook of the list it
  // lands in.
  void OnNotiUseItem(const pc::InvenItem& used, const std::vector<pc::InvenItem>&) override {
    W("used " + std::to_string(used.ItemType));
  }
  void OnUpdateLordExperience() override { W("exp"); }
  void OnUpdateLordStamina() override { W("stamina"); }
  void OnChangeEffect() override { W("effect"); }
  void OnStartVIPActiveTimer() override { W("vipTimer"); }
  void OnUpdateTownUnit() override { W("townunit"); }
};

class HubItemUseTest : public HubItemFixture {
 protected:
  static constexpr uint16_t kItem = 900;
  static constexpr uint16_t kTicket = 901;

  void SetUp() override {
    HubItemFixture::SetUp();
    core::ApplicationData::SetbShowDebugLog(true);  // waiting steps and skipped rows log
    view_ = engine_->CreateObject("v")->AddComponent<ItemView>();
    view_->journal = &journal_;
    Frame(0.01);
  }
  // New rows join the end of the table, so the first call in a test makes Item_List[0], which some
  // tests later edit in place.
  void AddRow(uint16_t type, ItemUseType use,
              InventoryLocationType where = InventoryLocationType::ILT_Inventory,
              int duplicated = 1) {
    nDataTables::cItem_List row;
    row.ItemTypeNum = static_cast<ItemType>(type);
    row.ItemUseType = use;
    row.InventoryLocationType = where;
    row.DuplicatedUse = duplicated;
    items_->Item_List.push_back(row);
  }
  // A level-1 castle whose troop room is `room`.
  void SetRoom(int32_t room) {
    // Troop room takes two records that agree on the level: the castle row in the table and a
    // standing level-1 castle in the town. The same castle also serves the town-level gate.
    auto buildings = std::make_shared<nDataTables::cBuildingTable>();
    nDataTables::cBuildingAbility_Castle castle;
    castle.Level = 1;
    castle.MaxTroops = room;
    buildings->BuildingAbility_Castle.push_back(castle);
    datatables::Install(buildings);
    auto& data = core::GameData::MyTownInfo->MyBuildingInfo_data;
    data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj b;
    b.Type = U16(nDataTables::BuildingType::BT_Castle);
    b.Level = 1;
    b.Pos = 1;
    data->Buildings = std::vector<pc::BuildingObj>{b};
  }
  // Commands sent from the given index on, so a test can leave out the request it has just
  // answered.
  std::vector<CommandID> Commands(std::size_t from = 0) const {
    std::vector<CommandID> out;
    for (std::size_t i = from; i < svc_.net.sent.size(); ++i)
      out.push_back(svc_.net.sent[i].command);
    return out;
  }

  ItemView* view_ = nullptr;
};

// Each use type's pre-check (refused with a popup, taken over, or sent), and after the reply the
// step it applies besides spending the item, the wallet request and the toast.
TEST_F(HubItemUseTest, EveryUseTypeHasItsPreCheckAndAfterStep) {
  // Send means the call returns true with a use request out; Placeholder shows a popup in its
  // place; Refuse covers the others that return false.
  enum Outcome { Send, Placeholder, Refuse };
  // Members left out of a case are empty, which the checks read as nothing further sent and
  // nothing to listen for.
  struct Case {
    ItemUseType use;
    Outcome pre;
    std::vector<CommandID> alsoSentAfter;  // after the wallet request
    std::string heard;                     // a hook the views hear, or a waiting step's name
  };
  using C = CommandID;
  const std::vector<Case> cases = {
      {ItemUseType::IUT_None, Placeholder},
      {ItemUseType::IUT_Resource, Send},
      {ItemUseType::IUT_Timebuff, Send, {C::MyBuffEffectInfo}},
      {ItemUseType::IUT_Special, Send},  // an item of no special behaviour: placeholder, then sent
      {ItemUseType::IUT_FixedRewardBox, Send, {}, "ticket"},
      {ItemUseType::IUT_RandomRewardBox, Send, {}, "ticket"},
      {ItemUseType::IUT_Exp, Send, {}, "exp"},
      {ItemUseType::IUT_Acceleration, Placeholder},
      {ItemUseType::IUT_VIPpoint, Send},
      {ItemUseType::IUT_WriteItemMail, Refuse, {}, ""},
      {ItemUseType::IUT_BuildHammer, Refuse},
      {ItemUseType::IUT_MoveTown, Refuse},
      {ItemUseType::IUT_MarchAcc, Refuse},  // no speed-up popup names a march
      {ItemUseType::IUT_VIPTimeAtive, Send, {}, "vipTimer"},
      {ItemUseType::IUT_DailyQuestPoint, Placeholder},
      {ItemUseType::IUT_ArtifactFragment, Placeholder},
      {ItemUseType::IUT_Stamina, Send, {}, "stamina"},
      {ItemUseType::IUT_ResourceBoost, Refuse},
      {ItemUseType::IUT_RandomFixRewardBox, Send, {}, "ticket"},
      {ItemUseType::IUT_FreeWish, Send},
      {ItemUseType::IUT_HuntTicket, Send},
      {ItemUseType::IUT_RepairWall, Refuse},  // not the wall-repair item itself
      {ItemUseType::IUT_ResetLordSkill, Send},
      {ItemUseType::IUT_SummonUnit, Send, {}, "townunit"},
      {ItemUseType::IUT_GachaBox, Send},
      {ItemUseType::IUT_MiniGame, Placeholder},
      {ItemUseType::IUT_IncreaseTrainingCount, Placeholder},
      {ItemUseType::IUT_GreatmanSummon, Placeholder},
      {ItemUseType::IUT_StoryDungeonTicket, Send},
      {ItemUseType::IUT_EliteBanditWinAddReward, Placeholder},
      {ItemUseType::IUT_AllianceDonation, Placeholder},
      {ItemUseType::IUT_TimeQuestResetTicket, Send, {C::TimeQuestInfo}},
      {ItemUseType::IUT_EventTicket, Placeholder},
      {ItemUseType::IUT_RestingPlaceCoin, Placeholder},
      {ItemUseType::IUT_IntegratedShop, Placeholder},
      {ItemUseType::IUT_WorldConquest, Placeholder},
      {ItemUseType::IUT_FlowerGift, Placeholder},
  };
  // A use type added to the enum without a case here fails at once.
  ASSERT_EQ(cases.size(), nDataTables::EnumCountOf(ItemUseType{}));
  // kItem must be the first row: the loop turns Item_List[0] into one use type after another.
  AddRow(kItem, ItemUseType::IUT_None);
  // The reward belongs to the ticket list, so a box's grant is heard as ticket and not mixed up
  // with the spent item's inven.
  AddRow(kTicket, ItemUseType::IUT_None, InventoryLocationType::ILT_Ticket);
  // The detail rows carry kItem too, since one item plays the use types in turn.
  items_->Item_Stamina.push_back({.ItemTypeNum = ItemType(kItem), .StaminaRecoverAmount = 10});
  items_->Item_SummonUnit.push_back(
      {.ItemTypeNum = ItemType(kItem), .UnitType = nDataTables::UnitType(101), .SummonAmount = 5});
  items_->Item_VIPTimeAtiveItem.push_back({.ItemTypeNum = ItemType(kItem), .ActivTimeSec = 60});
  Install();
  // Gives the town a castle, with room enough that the five summoned troops are not refused.
  SetRoom(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.use));
    items_->Item_List[0].ItemUseType = c.use;
    rules::GameUtils::DataDictionary().Reset();
    // What the previous case left is dropped, or its requests, popups and log lines could satisfy
    // this one.
    Inven().clear();
    Hold(kItem, 3);
    svc_.net.sent.clear();
    svc_.popups.events.clear();
    journal_.clear();
    logs_.Clear();
    // Starts blocked so that the letter case can show the block being lifted.
    svc_.ui.inputBlocked = true;
    const bool sent = hub_->ReqUseItem_AfterCheck(kItem, 1);
    EXPECT_EQ(sent, c.pre == Send);
    if (c.pre == Placeholder) {
      // The placeholder speaks the game's language: no sample Korean, no code name.
      ASSERT_FALSE(svc_.popups.Last().empty());
      EXPECT_EQ(svc_.popups.Last().find("의 사용방법은?"), std::string::npos);
      EXPECT_EQ(svc_.popups.Last().find(base::EnumName(ItemType(kItem))), std::string::npos);
    }
    if (!sent) {
      EXPECT_EQ(svc_.net.Count(C::UseItem), 0u);
      // Nothing is spent without a request, so the stack is still the full 3.
      EXPECT_EQ(Held(kItem), 3);
      if (!c.heard.empty()) {
        EXPECT_TRUE(logs_.Contains(c.heard));
      }
      // A letter is used by writing it: the shop gives way to an empty mail.
      if (c.use == ItemUseType::IUT_WriteItemMail) {
        EXPECT_EQ(svc_.popups.Last(), "popup:154");
        EXPECT_FALSE(svc_.ui.inputBlocked);
      }
      // What follows concerns the reply, which a case without a request does not have.
      continue;
    }
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    ASSERT_EQ(svc_.net.sent[0].command, C::UseItem);
    auto rsp = std::make_shared<pc::RspUseItem_data>();
    pc::InvenItem reward;
    reward.ItemType = kTicket;
    reward.ItemCount = 2;
    rsp->RewardItemList = std::vector<pc::InvenItem>{reward};
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(Held(kItem), 2);  // one spent
    std::vector<CommandID> expected{C::MyWalletInfo};
    expected.insert(expected.end(), c.alsoSentAfter.begin(), c.alsoSentAfter.end());
    // Index 0 is the use request itself and is skipped. Order counts as well: the wallet is asked
    // for first, the case's own request after it.
    EXPECT_EQ(Commands(1), expected);
    EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::UseItem);
    // The reset's own notice goes up first; the use toast shares its slot and follows it.
    if (c.use == ItemUseType::IUT_ResetLordSkill) {
      ASSERT_GE(svc_.popups.notices.size(), 2u);
      const auto& before = svc_.popups.notices[svc_.popups.notices.size() - 2];
      EXPECT_EQ(before.notifyType, core::services::NotifyKind::Text);
      EXPECT_NE(before.text.find("10105"), std::string::npos) << before.text;
    }
    // Last in the journal: views hear of the use after its effects have been announced.
    EXPECT_EQ(journal_.back(), "used " + std::to_string(kItem));
    if (!c.heard.empty()) {
      // Some steps tell a view and others just log, so either one counts.
      const bool heard = std::find(journal_.begin(), journal_.end(), c.heard) != journal_.end();
      EXPECT_TRUE(heard || logs_.Contains(c.heard));
    }
  }
}

TEST_F(HubItemUseTest, CastleLevelGateAndSummonRoomCountEveryItem) {
  AddRow(kItem, ItemUseType::IUT_SummonUnit);
  // The castle is level 1, so a limit of 2 shuts the gate; a limit of 1, being equal, opens it
  // further down.
  items_->Item_List[0].UseItemLimitTownLevel = 2;
  items_->Item_SummonUnit.push_back(
      {.ItemTypeNum = ItemType(kItem), .UnitType = nDataTables::UnitType(101), .SummonAmount = 5});
  Install();
  SetRoom(12);
  EXPECT_FALSE(hub_->ReqUseItem_AfterCheck(kItem, 1));  // castle below level 2
  EXPECT_EQ(svc_.popups.Count("ok:"), 1);
  items_->Item_List[0].UseItemLimitTownLevel = 1;  // the castle's own level passes
  rules::GameUtils::DataDictionary().Reset();
  EXPECT_TRUE(hub_->ReqUseItem_AfterCheck(kItem, 2));   // 10 arriving fit in 12
  // The first 10 have not landed yet, so the room is still 12 and 15 fails on its own.
  EXPECT_FALSE(hub_->ReqUseItem_AfterCheck(kItem, 3));  // 15 do not
  Hold(kItem, 5);
  auto rsp = std::make_shared<pc::RspUseItem_data>();
  // Index 0 is the use of two, since the call refused by the gate sent nothing. The count comes
  // from that request: 2 * 5 = 10 troops.
  svc_.net.Reply(0, rsp);
  const auto& units = core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units;
  ASSERT_EQ(units->size(), 1u);
  EXPECT_EQ(units->at(0).Count, 10);
}

TEST_F(HubItemUseTest, StacksSpendSaturateAndAnnounceTheirList) {
  AddRow(kItem, ItemUseType::IUT_Resource);
  AddRow(kTicket, ItemUseType::IUT_None, InventoryLocationType::ILT_Ticket);
  AddRow(902, ItemUseType::IUT_None, InventoryLocationType::ILT_Immediately);
  Install();
  Hold(kItem, 5);
  hub_->DecreaseItem(kItem, 4);
  EXPECT_EQ(Held(kItem), 1);
  // 1 is left, so spending 5 removes the slot; the count does not go negative.
  hub_->DecreaseItem(kItem, 5);
  EXPECT_TRUE(Inven().empty());
  hub_->DecreaseItem(kItem, 1);  // not held: still announced
  EXPECT_EQ(journal_, (std::vector<std::string>{"inven", "inven", "inven"}));
  journal_.clear();
  hub_->DecreaseItem(902, 1);   // used at once: nothing
  hub_->DecreaseItem(7777, 1);  // no row: nothing, logged
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(logs_.Contains("no item row"));
  // The overload that takes a location announces its list even when handed no items.
  hub_->DecreaseItem(InventoryLocationType::ILT_Ticket, {});
  EXPECT_EQ(journal_, std::vector<std::string>{"ticket"});
  hub_->IncreaseItem(kItem);  // one when no count is given
  EXPECT_EQ(Held(kItem), 1);
  // 1 + INT64_MAX would overflow a signed sum; the count stops at the maximum, and ten more leave
  // it there.
  hub_->IncreaseItem(kItem, INT64_MAX);
  hub_->IncreaseItem(kItem, 10);
  EXPECT_EQ(Held(kItem), INT64_MAX);

  // The lists are asked for again: four requests, and a reply replaces the list it was asked for.
  svc_.net.sent.clear();
  // No list is requested for this location, in keeping with items that are used at once.
  hub_->UpdateInventory(InventoryLocationType::ILT_Immediately);
  EXPECT_TRUE(svc_.net.sent.empty());
  hub_->UpdateInventory();
  ASSERT_EQ(svc_.net.sent.size(), 4u);
  auto rsp = std::make_shared<pc::RspInventory_data>();
  // Present but empty, so storing it wipes the list it lands in.
  rsp->Inven.emplace();
  const uint16_t order[] = {1, 3, 4, 5};  // inventory, fragment storeroom, tickets, materials
  for (std::size_t i = 0; i < 4; ++i) {
    auto req = svc_.net.Request<pc::ReqInventory_data>(i);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->InventoryType, order[i]) << i;
  }
  // Nothing set in the reply names its list; the request it answers does. Were it taken for the
  // general list, kItem would be gone.
  svc_.net.Reply(2, rsp);  // the ticket list, asked third
  EXPECT_EQ(Held(kItem), INT64_MAX);
  EXPECT_TRUE(core::GameData::MyTownInfo->TicketInventoryList.empty());
}

// The landed speed-up reply spends its item through the town service, which now reaches the
// hub's own stacks.
TEST_F(HubItemUseTest, SpeedUpByItemLowersTheHeldCountByOne) {
  AddRow(kItem, ItemUseType::IUT_Acceleration);
  // TimeShorten is in seconds: 600 left on the hammer less 60 gives the 540 checked at the end.
  items_->Item_AccelerationItem.push_back(
      {.ItemTypeNum = ItemType(kItem),
       .AccelerationItem = nDataTables::AccelerationType::AIT_All,
       .TimeShorten = 60});
  Install();
  Hold(kItem, 3);
  auto& hammers = core::GameData::MyTownInfo->MyHammerInfo_data;
  hammers = std::make_shared<pc::RspMyHammerInfo_data>();
  pc::HammerObj slot;
  slot.Slot = 1;
  slot.EndTick = svc_.net.tick + 600 * kSec;
  hammers->Hammers = std::vector<pc::HammerObj>{slot};
  pc::InvenItem use;
  use.ItemType = kItem;
  use.ItemCount = 1;
  hub_->ReqAccelerateHammer(slot, use);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspAccelerateHammer_data>());
  EXPECT_EQ(Held(kItem), 2);
  // Read from the town's list, because slot is a separate copy of the hammer.
  EXPECT_EQ(hammers->Hammers->at(0).EndTick, svc_.net.tick + 540 * kSec);
}

TEST_F(HubItemUseTest, BuffReplyIsKeptWholeAndOnlyGatheringBuffsRefreshMarches) {
  auto rsp = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  rsp->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  hub_->RspMyBuffEffectInfo(rsp);
  // Pointer equality: the reply object itself is stored, so nothing in it is lost.
  EXPECT_EQ(core::GameData::MyTownInfo->MyBuffEffectInfo_data, rsp);
  EXPECT_EQ(journal_, std::vector<std::string>{"effect"});

  auto& marches = core::GameData::MyTownInfo->MyMarchList_data;
  marches = std::make_shared<pc::RspMyMarchList_data>();
  // A march that has arrived at a food field, which the hub counts as gathering.
  pc::SingleMarchInfo gather;
  gather.CurrentState = U16(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest);
  gather.FOType = U16(nDataTables::FieldObjType::FO_Food);
  marches->SingleInfoList = std::vector<pc::SingleMarchInfo>{gather};
  svc_.net.sent.clear();
  // Buff 29 asks for nothing although a gathering march is there; 37 makes the hub read the march
  // list and then the staying marches again.
  hub_->ProgressAfterChagneBuff(29);
  EXPECT_TRUE(svc_.net.sent.empty());
  hub_->ProgressAfterChagneBuff(37);
  EXPECT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::MyMarchList, CommandID::MySingleMarchStayingInfo}));
  // With no march left there is nothing to refresh, so buff 121 sends no request.
  marches->SingleInfoList->clear();
  svc_.net.sent.clear();
  hub_->ProgressAfterChagneBuff(121);
  EXPECT_TRUE(svc_.net.sent.empty());
}

}  // namespace
}  // namespace hubtest

// The root's hooks driven through the root, each by the effect its contract names: an answer that
// differs from the unset hook's, a popup opened, a request sent or a view changed. Every row sets
// the smallest holder state its hook reads, so a fill that does nothing fails its row.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "alliance/AllianceBookmarkPopups.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceMonsterPopups.h"
#include "alliance/AllianceNotification.h"
#include "alliance/territory/TerritoryDetailInfoPopup.h"
#include "app/WiringTest.h"
#include "battle/card/CardBattleUI.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "content/items/InventoryShopPopupUI.h"
#include "content/items/UseBoostItemUI.h"
#include "content/items/UseWorkAmountBoostItemPopup.h"
#include "engine/Application.h"
#include "content/package/GroupPackageRows.h"
#include "content/package/GrowthPackageRows.h"
#include "content/package/LimitPackageShopUI.h"
#include "content/package/LimitedPackageUI.h"
#include "content/package/RepresentativePackageUI.h"
#include "content/quest/QuestScreens.h"
#include "content/shop/TicketShopUI.h"
#include "content/shop/VIPScreens.h"
#include "core/CashPackageHolders.h"
#include "core/ChattingInfo.h"
#include "core/EventInfo.h"
#include "core/FieldMarches.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "field/ContinentMap.h"
#include "field/DraggableObject.h"
#include "field/FieldBattleIcon.h"
#include "field/FieldBookmark.h"
#include "field/FieldBookmarkMarks.h"
#include "field/FieldMarches.h"
#include "field/FieldMoves.h"
#include "field/FieldObjects.h"
#include "field/FieldShopMarchPopups.h"
#include "field/FieldShopPopup.h"
#include "field/FieldUI.h"
#include "field/MarchActionBtn.h"
#include "field/MarchCountLackPopup.h"
#include "field/MarchInfo.h"
#include "field/MarchUI.h"
#include "field/Tile.h"
#include "field/TileActionBtn.h"
#include "field/TileActionInfoHandlers.h"
#include "field/WorldTreasurePopups.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "login/LoginUI.h"
#include "login/LordPicker.h"
#include "login/OptionCommunity.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/alliance/HubAllianceNation.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/hero/GreatmanSceneHooks.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/package/HubCashPackage.h"
#include "routine/quest/HubQuest.h"
#include "routine/social/HubChat.h"
#include "routine/social/HubMail.h"
#include "routine/world/HubWorldObserve.h"
#include "routine/world/HubWorldRaid.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/march/MarchPath.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/package/VoucherRules.h"
#include "rules/quest/PhaseQuestRules.h"
#include "rules/quest/QuestRules.h"
#include "rules/town/TownHolder.h"
#include "social/ChatWindow.h"
#include "social/mail/MailBattleDetailInfoPopup.h"
#include "social/mail/MailList.h"
#include "social/mail/MailPopup.h"
#include "social/mail/MailWritePopup.h"
#include "support/LogCapture.h"
#include "support/ShippedData.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/TroopTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "tables/groups/WreckBoxTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownNPC.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/buildings/WorkingListPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/BuffListPopup.h"
#include "ui/EventHall.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/SmallPopups.h"
#include "ui/UseBuyButton.h"
#include "widgets/Tween.h"

namespace {

namespace pcl = packet_client2continent;
namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::ItemType;

// My town: a castle and a pub at the level given.
void HoldTown(int level) {
  // The whole building record is built afresh and put in place at the end, so a call here drops
  // whatever buildings were held before, those of HoldBuilding included. Tests that need both call
  // HoldTown first.
  auto buildings = std::make_shared<pcl::RspMyBuildingInfo_data>();
  buildings->Buildings.emplace();
  for (auto [pos, type] :
       {std::pair{1, BuildingType::BT_Castle}, std::pair{2, BuildingType::BT_Pub}}) {
    pcl::BuildingObj b;
    // The id follows from the position: the castle at 1 becomes "b-1", the pub at 2 becomes "b-2".
    // HoldBuilding forms its ids the same way, so a position used twice would give two buildings
    // one id.
    b.UUID = "b-" + std::to_string(pos);
    b.Pos = pos;
    b.Type = static_cast<uint16_t>(type);
    b.Level = level;
    buildings->Buildings->push_back(b);
  }
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
}

// One more building of my town, at the point given.
void HoldBuilding(BuildingType type, int pos) {
  // Adds to the record HoldTown made and reads through it without a check, so HoldTown must have
  // run before. Positions 1 and 2 are taken by the castle and the pub; the callers here use 3.
  pcl::BuildingObj b;
  b.UUID = "b-" + std::to_string(pos);
  b.Pos = pos;
  b.Type = static_cast<uint16_t>(type);
  b.Level = 1;
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->push_back(b);
}

// One of every speed-up item in my inventory.
void HoldEverySpeedUpItem() {
  // Replaces the inventory as a whole. Each acceleration row of the item table becomes a slot of
  // its own with a count of 1, so a boost list that picks by kind finds items for each kind the
  // table has.
  auto inventory = std::make_shared<pcl::RspInventory_data>();
  inventory->Inven.emplace();
  for (const auto& row : datatables::ItemTable()->Item_AccelerationItem) {
    pcl::InvenSlot slot;
    slot.Item =
        std::make_shared<pcl::InvenItem>(pcl::InvenItem{static_cast<uint16_t>(row.ItemTypeNum), 1});
    inventory->Inven->push_back(slot);
  }
  core::GameData::MyTownInfo->Inventory_data = inventory;
}

// The controller of an open popup; fails the test where it is not up.
template <class Controller>
Controller* Popup(ui::PopupType type) {
  // A missing popup is recorded with EXPECT and not ASSERT, because a fatal assertion cannot be
  // used in a function that returns a value. The test therefore runs on after a failure, and
  // callers must check the pointer for null before reading it.
  auto* popup = ui::UIManager::instance()->GetPopupObj<Controller>(type);
  EXPECT_NE(popup, nullptr) << "the popup is not up";
  return popup;
}

// The end tick a march popup was handed; -1 while it is not up.
template <class Controller>
int64_t EndTickOf(ui::PopupType type) {
  // The -1 differs from the end tick the callers compare with, 777 seconds, so a row whose popup
  // is not up fails on the value too, besides the expectation recorded by Popup.
  const auto* popup = Popup<Controller>(type);
  return popup ? popup->endTick : -1;
}

// The first row of its kind in the open package shop; null where none is shown.
template <class Row>
const Row* ShopRow() {
  // The row is looked for below the shop's own object, so the caller has to open the shop on a tab
  // that lists such a row first. A null answer covers both a closed shop and a tab without the
  // row.
  const auto* shop = Popup<content::LimitPackageShopUI>(ui::PopupType::LimitPackageShop);
  return shop ? shop->GetObject().GetComponentInChildren<Row>(true) : nullptr;
}

// One row of the question table. The loop runs hold and then answered, and puts the name into the
// trace of a failure. Nothing is reset between rows, so a row also sees what the rows above it
// left in the holders.
struct Question {
  const char* name;
  std::function<void()> hold;  // the holder state the hook reads
  // True where the hook's answer is the rule's and not the unset hook's default.
  std::function<bool()> answered;
};

// The HUD's questions of the quest, offer and event holders, each through the root's fill.
TEST_F(WiringTest, TheHudsHolderQuestionsAnswerFromTheRules) {
  test::ShippedData::SetLanguage("SLT_US");
  namespace G = rules::GameUtils;
  // Taken by reference: a row calls whatever is set in the hook at that moment, not a copy made
  // here.
  auto& quests = ui::MainUI::questRules;
  auto& offers = ui::MainUI::offerRules;
  // The rows write through these two references, so they change the holder objects the rules read.
  // Replacing QuestInfo or EventInfo itself in the middle of the test would leave the references
  // on the old objects.
  auto& questInfo = *core::GameData::QuestInfo;
  auto& events = *core::GameData::EventInfo;
  const auto& recommended = datatables::QuestTable()->Quest_Recommend;
  // The first row's answer and trace both read the table's front element, which needs at least one
  // entry.
  ASSERT_FALSE(recommended.empty());
  // A seasonal event's sub-information that grants one buff.
  auto addBuffSub = [&](const char* id) {
    // The sub-information carries an id and a list with one default-made buff, but no end time. An
    // end can come only from a seasonal event with the same id, which is what the two
    // eventBuffEnds rows tell apart.
    core::SeasonEventSubInfo sub;
    sub.eventID = id;
    sub.rspGetSeasonEventSubInfo_data = std::make_shared<pcl::RspGetSeasonEventSubInfo_data>();
    sub.rspGetSeasonEventSubInfo_data->BuffTypeEventList =
        std::vector<pcl::SeasonalEventBuffInfo>(1);
    events.seasonEventSubInfoList.push_back(sub);
  };
  // The order of the rows matters in places. The questBoardProgress row reads the two entries of
  // the row before it, and the row for the unlisted event expects the end of season-1 ahead of its
  // own.
  const Question questions[] = {
      {"questRules.recommendQuestName", [] {},
       [&] {
         // The hook is compared with the rule it should reach, and the name must also be
         // non-empty, since two empty names would be equal and prove nothing.
         const std::string name = quests.recommendQuestName(recommended.front());
         return !name.empty() && name == G::GetRecommendQuestName(recommended.front());
       }},
      {"questRules.currentRecommendQuestCnt",
       [&] {
         // With LastRewardIdx at 0, the single entry {1, 7} is the one that follows the last
         // reward, and the expected answer is its second figure, 7. An answer of 0 or 1 would not
         // pass.
         auto list = std::make_shared<pcl::RspGetRecommendQuestList_data>();
         list->LastRewardIdx = 0;
         list->RecommandQuestList = std::vector<pcl::RecommendQuest>{{1, 7}};
         questInfo.RecommendQuestList_data = list;
       },
       [&] { return quests.currentRecommendQuestCnt() == 7; }},
      {"questRules.questCumulativeRewardCnt",
       [&] {
         // One achievement is held with a count of a million, and the expected answer is 1. The
         // figure asked for is thus not the achievement's own count, and a hook that handed that
         // through would fail.
         auto list = std::make_shared<pcl::RspGetAchievementList_data>();
         pcl::Achievement done;
         done.AchievementType =
             static_cast<uint16_t>(nDataTables::AchievementQuestType::AQT_QuestComplete);
         done.AchievementCount = 1'000'000;
         list->AchievementList = std::vector{done};
         questInfo.AchievementList_data = list;
       },
       [&] { return quests.questCumulativeRewardCnt() == 1; }},
      {"questRules.questBoardClearAbleCount",
       [&] {
         // Sets the castle to level 30 before the entries are added. Both entries are complete and
         // are appended to the list, so the expected 2 holds only if no complete entry was there
         // before.
         HoldTown(30);
         for (int i = 0; i < 2; ++i) {
           core::QuestBoardProgressData entry;
           entry.resData = std::make_shared<pcl::QuestBoardQuestInfo>();
           entry.resData->Progress =
               static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Complete);
           questInfo.QuestBoardData.push_back(entry);
         }
       },
       [&] { return quests.questBoardClearAbleCount() == 2; }},
      {"QuestNotification::questBoardProgress", [] {},
       [] {
         // This row holds nothing itself: the two completed entries come from the
         // questBoardClearAbleCount row above. Moved ahead of that row, it would find no entries
         // and fail.
         const auto progress = ui::QuestNotification::questBoardProgress();
         return progress.size() == 2 &&
                progress[0] ==
                    static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Complete);
       }},
      {"questRules.timeQuestRewardReceivable",
       [&] {
         questInfo.myTimeQuestInfo = std::make_shared<pcl::MyTimeQuestInfo>();
         questInfo.myTimeQuestInfo->CurrentQuestID = 1;
         questInfo.myTimeQuestInfo->CurrentQuestEndTick = 0;  // long over
       },
       [&] { return quests.timeQuestRewardReceivable(); }},
      {"questRules.progressingHeroQuest",
       [&] {
         // The first step of a hero act in the shipped rows, held as the reply keeps it.
         const auto table = datatables::PhaseQuestTable();
         // Finds the first step whose group type also has a limit row for no particular nation.
         // The emptiness test comes first in the condition, so the loops run on to the end of the
         // tables but add no second group.
         std::vector<pcl::PhaseQuestGroupInfo> groups;
         for (const auto& step : table->PhaseQuest_PhaseReward)
           for (const auto& limit : table->PhaseQuest_Limit)
             if (groups.empty() && limit.PhaseQuestGroupType == step.PhaseQuestGroupType &&
                 limit.LimitNationType == nDataTables::NationType::NT_None) {
               pcl::PhaseQuestGroupInfo group;
               group.QuestType = static_cast<uint16_t>(step.PhaseQuestGroupType);
               group.Grade = step.PhaseQuestStep;
               groups.push_back(group);
             }
         // A fatal assertion inside a lambda leaves just the lambda. If it fails, the loop still
         // goes on to ask this row's question, so a second failure for the same row can follow.
         ASSERT_FALSE(groups.empty()) << "the shipped rows hold no hero act";
         questInfo.PhaseQuestInfo_data = std::make_shared<pcl::RspGetPhaseQuestInfo_data>();
         questInfo.PhaseQuestInfo_data->QuestManList = groups;
       },
       [&] {
         // The pointers are compared, not the contents: the hook must hand out the same held group
         // the rule finds. The null check comes first because two null answers would also be
         // equal.
         const auto* group = quests.progressingHeroQuest(true);
         return group && group == G::GetProgressingHeroQuest(true);
       }},
      {"offerRules.representativePackage",
       [] {
         // The end time and the icon are put in two different parts of the data group, PackageInfo
         // and RepresentationDisplay. The answer must bring both together in one offer, so a fill
         // that copies one part alone fails.
         auto rep = std::make_shared<core::RepresentativePackageDataGroup>();
         rep->PackageInfo.EndTime = 4321 * testsupport::kSec;
         rep->RepresentationDisplay.RepresentativePackageIcon = "icon_rep";
         core::CashPackageHolders::RepresentativePackage = rep;
       },
       [&] {
         const auto offer = offers.representativePackage();
         return offer && offer->EndTime == 4321 * testsupport::kSec &&
                offer->RepresentativePackageIcon == "icon_rep";
       }},
      {"offerRules.limitedPackageActive / earliestLimitedPackageEnd",
       [] {
         // This row asks two hooks at once. One package with a purchase left and an end at 9000
         // seconds makes the offer active, and being the only one added here, its own end is the
         // earliest expected.
         pcl::LordActionCashPackageState action;
         action.ActionCashPackageType = 1;
         action.RemainBuyCnt = 1;
         action.ExpireTime = 9000 * testsupport::kSec;
         core::GameData::lordActionCashPackageStateList->push_back(action);
       },
       [&] {
         return offers.limitedPackageActive() &&
                offers.earliestLimitedPackageEnd() == 9000 * testsupport::kSec;
       }},
      {"offerRules.receivableVoucherPackage",
       [] {
         pcl::LordVoucherCashPackageState voucher;
         voucher.VoucherCashPackageType = 1;
         // The largest tick there is, so the voucher cannot have run out whatever the test's clock
         // shows.
         voucher.ExpireTime = std::numeric_limits<int64_t>::max();
         core::GameData::LimitCashPackageList->VoucherCashPackageStateList = std::vector{voucher};
       },
       [&] { return offers.receivableVoucherPackage(); }},
      {"offerRules.growthPackageRewardReady",
       [] {
         // The castle level is set in the row itself, because the growth rewards are judged
         // against it and the row should not lean on an earlier row's town. The answer is then
         // checked both through the hook and by the rule directly.
         HoldTown(30);
         pcl::LordGrowthCashPackageState growth;  // bought, nothing taken yet
         growth.GrowthCashPackageType = 1;
         core::GameData::LimitCashPackageList->GrowthCashPackageStateList = std::vector{growth};
       },
       [&] {
         return offers.growthPackageRewardReady() && G::CheckGrowthPackageRewardRelievableState();
       }},
      {"offerRules.newbieEventEnable / newbieEventRewardAble",
       [&] {
         // One day with one reward ready is enough for both questions of this row: that the event
         // is on, and that something can be taken from it.
         auto newbie = std::make_shared<pcl::RspGetEventNewbieLordInfo_data>();
         pcl::EventNewbieLordInfo day;
         pcl::EventNewbieLordRewardInfo reward;
         reward.RewardState = 1;  // ready to take
         day.RewardList = std::vector{reward};
         newbie->DayInfo = std::vector{day};
         events.rspGetEventNewbieLordInfo_data = newbie;
       },
       [&] { return offers.newbieEventEnable() && offers.newbieEventRewardAble(); }},
      {"offerRules.canTakeGoldShopFreeGift",
       [] {
         // A next take time of 0 lies in the past for any clock at or after tick 0, so the gift is
         // due. The reward list is filled as well, so that there is something to take.
         auto gift = std::make_shared<pcl::RspGetGoldShopFreeGiftInfo_data>();
         gift->NextTakeTime = 0;
         gift->RewardList =
             std::vector<pcl::InvenItem>{{static_cast<uint16_t>(ItemType::IT_Food1), 1}};
         core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data = gift;
       },
       [&] { return offers.canTakeGoldShopFreeGift(); }},
      {"MainUI::voucherBuffs / LobbyBuffInfoUI::voucherPackageBuffs",
       [] {
         // Every buff the lord might hold: the voucher display rows pick theirs.
         auto buffs = std::make_shared<pcl::RspMyBuffEffectInfo_data>();
         buffs->BuffEffectInfo = std::make_shared<pcl::MyBuffEffectObj>();
         buffs->BuffEffectInfo->BuffList.emplace();
         for (uint16_t id = 1; id < 1000; ++id) {
           pcl::Buff b;
           b.BuffID = id;
           // The same end on each buff lets the first one shown be checked for 7000 seconds
           // without knowing which ids the voucher rows pick.
           b.EndTick = 7000 * testsupport::kSec;
           buffs->BuffEffectInfo->BuffList->push_back(b);
         }
         core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
       },
       [] {
         // The rule's list is the measure for both hooks. It must be non-empty, since otherwise
         // three empty lists would agree and the row would pass without any buff.
         const auto held = G::GetActiveVoucherPackageBuffList();
         const auto shown = ui::MainUI::voucherBuffs();
         return !held.empty() && shown.size() == held.size() &&
                shown.front().EndTick == 7000 * testsupport::kSec &&
                ui::LobbyBuffInfoUI::voucherPackageBuffs().size() == held.size();
       }},
      {"MainUI::eventBuffEnds / LobbyBuffInfoUI::seasonEventSubInfos",
       [&] {
         // The end time stands here and the buff in the sub-information, tied by the id
         // "season-1". To answer 5555 seconds the hook has to join the two; reading either holder
         // alone cannot give it.
         pcl::SeasonalEventInfo season;
         season.EventID = "season-1";
         season.EndTime = 5555 * testsupport::kSec;
         events.seasonalEventList.push_back(season);
         addBuffSub("season-1");
       },
       [] {
         return ui::MainUI::eventBuffEnds() == std::vector<int64_t>{5555 * testsupport::kSec} &&
                ui::LobbyBuffInfoUI::seasonEventSubInfos().size() == 1;
       }},
      {"MainUI::eventBuffEnds for a buff event the seasonal list does not name",
       [&] {
         // Adds the sub-information without a seasonal entry, so no end can be looked up for it.
         // The answer expects two ends, which also needs the season-1 data of the row before.
         addBuffSub("season-unlisted");
       },
       [] {
         // After season-1's: its end, then the unnamed one's end of time.
         return ui::MainUI::eventBuffEnds() ==
                std::vector<int64_t>{5555 * testsupport::kSec, std::numeric_limits<int64_t>::max()};
       }},
      {"MainUI::chatSource",
       [] {
         // The message goes in as "[b]hello[/b]" and is expected back as "hello": the source must
         // take the markup out, while the id and the nickname pass through unchanged.
         core::ClaMessage line;
         line.ID = 42;
         line.SendLordNickname = "Brenna";
         line.Msg = "[b]hello[/b]";
         core::GameData::ChattingInfo->Chats[nDataTables::ChattingType::CTT_Continent] = {line};
       },
       [] {
         const auto lines = ui::MainUI::chatSource(nDataTables::ChattingType::CTT_Continent);
         return lines.size() == 1 && lines[0].ID == 42 && lines[0].SendLordNickname == "Brenna" &&
                lines[0].Msg == "hello";
       }},
      {"MainUI::freeSlotMachine / freeCardGame",
       [] {
         // The login lets this lord see the mini games.
         core::GameData::rspLoginByExtAuthkey =
             std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
         core::GameData::rspLoginByExtAuthkey->IsShowMiniGame = true;
         // Both mini games are asked for together, so one missing ticket fails the row. The town
         // is held anew at level 30, which replaces the record left by the rows above.
         HoldTown(30);
         for (const ItemType ticket :
              {ItemType::IT_SlotMachineFreeTicket, ItemType::IT_CardGameFreeTicket}) {
           pcl::InvenSlot slot;  // the tickets keep their own inventory
           slot.Item =
               std::make_shared<pcl::InvenItem>(pcl::InvenItem{static_cast<uint16_t>(ticket), 1});
           core::GameData::MyTownInfo->TicketInventoryList.push_back(slot);
         }
       },
       [] { return ui::MainUI::freeSlotMachine() && ui::MainUI::freeCardGame(); }},
      {"MainUI::existMonsterInvadeMarch / monsterInvadeLook",
       [] {
         // The stage is taken from the shipped rows rather than made up, so that a sprite exists
         // for it.
         const auto& stages = datatables::MonsterInvadeTable()->MonsterInvade_Stage;
         ASSERT_FALSE(stages.empty());
         core::MarchInfoFromWatchTower_MonsterInvade invasion;
         invasion.invade.InvadeStage = stages.front().MonsterInvadeStage;
         core::GameData::FieldInfo()->watchMarchInfo.monsterInvade.push_back(invasion);
       },
       [] {
         // The sprite must be non-empty and equal to the rule's for the present stage. Equality
         // alone would let two empty names through.
         const auto look = ui::MainUI::monsterInvadeLook();
         return ui::MainUI::existMonsterInvadeMarch() && !look.sprite.empty() &&
                look.sprite == G::GetMonsterInvadeSprite(G::GetMonsterInvadeStage());
       }},
      {"OptionGiftCodeUI::clipboardText",
       [] { core::services::Get<platform::AndroidServices>()->SetClipboardText("GIFT-2027"); },
       [] { return login::OptionGiftCodeUI::clipboardText() == "GIFT-2027"; }},
      {"LoginUI::internetReachable",
       [] {
         // The service is reached through its interface, but the reachability can be set only on
         // the local implementation, hence the cast. If another implementation were registered,
         // the assertion below would report it before the pointer is used.
         auto* device = dynamic_cast<platform::LocalAndroidServices*>(
             core::services::Get<platform::AndroidServices>());
         ASSERT_NE(device, nullptr);
         device->SetInternetReachable(true);
       },
       [] { return login::LoginUI::internetReachable(); }},
      {"NetworkManager::contentCacheReady", [] {},
       [] { return net::NetworkManager::instance()->contentCacheReady(); }},
      {"NetworkManager::stopRequested", [this] { stopAsked = true; },
       [] { return net::NetworkManager::instance()->stopRequested(); }},
      {"MainUI::eventHallOffers",
       [&] {
         // Joins season-1 in the seasonal list; nothing is taken out of it.
         pcl::SeasonalEventInfo open;
         open.EventID = "season-2";
         open.StartTime = -1;  // under way
         events.seasonalEventList.push_back(open);
       },
       [] {
         const auto offers = ui::MainUI::eventHallOffers();
         // Searched by id and not compared as a whole, because the list may also offer the events
         // that earlier rows left in the holder.
         return std::any_of(offers.seasonalEvents.begin(), offers.seasonalEvents.end(),
                            [](const auto& e) { return e.EventID == "season-2"; });
       }},
      {"noticeRules.mayCallAllianceMonster",
       [] {
         // A member whose grade the alliance lets summon its monster.
         auto mine = std::make_shared<pcl::RspGetMyAllianceInfo_data>();
         mine->Info = std::make_shared<pcl::MyAllianceInfo>();
         mine->Info->MyAlliance = std::make_shared<pcl::AllianceInfo4Join>();
         mine->Info->MyAlliance->UUID = "al-1";
         // The grade and the granted row must name the same group. Here both are 2, and the row
         // gives that group the summon function with the value true; for a member of another group
         // this row would grant nothing.
         mine->Info->MyAlPrivilegeLevelGroup = 2;
         core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
         pcl::AllianceGroup2Function summon;
         summon.Group = 2;
         summon.Function = static_cast<uint16_t>(
             nDataTables::AlliancePrivilegeFunction::ALPF_AllianceMonsterSummon);
         summon.Value = true;
         auto matrix = std::make_shared<pcl::RspAlliancePrivilegeFunction_data>();
         matrix->List = std::vector{summon};
         // The two replies are held side by side: the first says who the lord is in the alliance,
         // the second what each group may do. The question needs both.
         core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = matrix;
       },
       [] { return ui::MainUI::noticeRules.mayCallAllianceMonster(); }},
      {"MainUI::battleMailSource",
       [] {
         // A hunting report of mine, decoded, in the monster reports.
         auto hunting = std::make_shared<pcl::HuntingResultMailBody>();
         // The monster's level is set in the decoded body and the mail type in the envelope. The
         // answer must carry both, 7 and 1, so a source that reads the envelope alone fails.
         hunting->MonsterLv = 7;
         core::ClaMailObj mail;
         mail.mailObj = std::make_shared<pcl::MailObj>();
         mail.mailObj->UUID = "mail-1";
         mail.mailObj->MailType = 1;
         // The record is held without its type, so the descriptor next to it has to name the same
         // type. One that named another would have the fields read wrongly.
         mail.data = {.desc = &pcl::HuntingResultMailBody::kClientRecordDesc, .record = hunting};
         // Created only when absent, so a holder that is already in place keeps its other
         // categories. The category written here is then replaced as a whole by the one mail.
         if (!core::GameData::MailInfo)
           core::GameData::MailInfo = std::make_shared<core::cMailInfo>();
         core::GameData::MailInfo->DicClaMailObj[nDataTables::MailCategoryType::MCT_PvEReport] = {
             mail};
       },
       [] {
         const auto shown =
             ui::MainUI::battleMailSource(nDataTables::MailCategoryType::MCT_PvEReport);
         return shown && shown->MailType == 1 && shown->MonsterLv == 7;
       }},
  };
  // Each row is asked at once after its state is held, with no frames in between, since these
  // hooks only read. The expectation is not fatal, so one wrong fill does not hide the rows after
  // it.
  for (const Question& q : questions) {
    SCOPED_TRACE(q.name);
    q.hold();
    EXPECT_TRUE(q.answered()) << "the fill answers as the unset hook does";
  }
}

// The popups the march ring, the field's troop buttons and the shop's replies open or fill
// through the root's hooks: each row's popup is up (or holds the figure handed to it) after it.
TEST_F(WiringTest, TheMarchAndPackageHooksOpenAndFillTheirPopups) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  // Sets up the lord's own town before the popups that need a start for a march. The targets used
  // below, such as {503, 497}, lie a few cells away from it.
  OwnTownAt500();
  HoldTown(10);
  using P = ui::PopupType;
  using FO = nDataTables::FieldObjType;
  auto& march = routine::GetMarchPopupHooks();
  auto& cash = routine::GetCashPackageHooks();
  // The end and the total differ on purpose: were a fill to hand them over in the wrong order, the
  // popup would hold 900 seconds where 777 is expected. Being static, they can be used in the
  // lambdas without a capture.
  static constexpr int64_t kEnd = 777 * testsupport::kSec, kTotal = 900 * testsupport::kSec;
  // The inner lambda copies the type, because it runs long after this factory has returned. The
  // factories below keep their parameters by value for the same reason.
  auto opened = [](P type) { return [type] { return UI().IsOpenPopup(type); }; };
  // The speed-up and recall popups are opened by type, then handed their march.
  auto handTo = [](P type, std::function<void()> hand) {
    return [type, hand] {
      // The popup must be up before the hook runs, since the hooks handed in here get ids and
      // ticks but no popup, and have to find the open one themselves.
      UI().MakePopup(type);
      hand();
    };
  };
  // Knows two popups: the speed-up popup by its type, and for any other type the recall popup. A
  // row for a third popup would need a branch of its own, or it would be read with the wrong
  // controller.
  auto endTickIs = [](P type) -> std::function<bool()> {
    return [type] {
      return (type == P::FieldShopMarchAcc
                  ? EndTickOf<field::FieldShopMarchAccPopup>(type)
                  : EndTickOf<field::FieldShopMarchReturnPopup>(type)) == kEnd;
    };
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  // Declared outside the table so that the value the hook returns in act can be checked in done.
  // The row asks for both: a controller handed back and the popup up.
  field::SelectUnitPopup_Base* selection = nullptr;
  const Case cases[] = {
      {"MarchPopupHooks::selectUnit", [&] { selection = march.selectUnit(FO::FO_SmallMonster); },
       [&] { return selection != nullptr && UI().IsOpenPopup(P::SelectUnit); }},
      {"MarchPopupHooks::selectMultiMarchTime",
       [&] {
         march.selectMultiMarchTime({503, 497}, FO::FO_SmallMonster, 0, 5, 0, 1, "Brenna", "", "");
       },
       opened(P::SelectMultiMarchTime)},
      {"MarchPopupHooks::supportTroop",
       [&] {
         march.supportTroop({503, 497}, FO::FO_Town, 1, 0, 5, 0,
                            nDataTables::SingleMarchPurpose::SMPP_SupportTroop, "Brenna", "", "");
       },
       opened(P::SupportTroop)},
      {"MarchPopupHooks::allianceStorage",
       [&] { march.allianceStorage(pcl::FieldAllianceDepotDetailInfo{}, true); },
       opened(P::AllianceStorage)},
      {"MarchPopupHooks::tradingPost", [&] { march.tradingPost(pcl::AllianceLordProfile{}); },
       opened(P::AllianceTradingPost)},
      {"MarchPopupHooks::fieldScoutInfo",
       [&] {
         march.fieldScoutInfo(FO::FO_Town, 1, {503, 497}, 0, "", "Brenna", "lord-b", false, 0);
       },
       opened(P::FieldScoutInfo)},
      {"MarchUI::setInfoForSingleMarch",
       handTo(P::FieldShopMarchAcc,
              [] { field::MarchUI::setInfoForSingleMarch("m-1", kEnd, kTotal); }),
       endTickIs(P::FieldShopMarchAcc)},
      {"MarchUI::setInfoForMultiMarch",
       handTo(P::FieldShopMarchAcc,
              [] { field::MarchUI::setInfoForMultiMarch("r-1", kEnd, kTotal); }),
       endTickIs(P::FieldShopMarchAcc)},
      {"MarchActionBtn::speedUpParticipantMarch",
       handTo(P::FieldShopMarchAcc,
              [] { field::MarchActionBtn::speedUpParticipantMarch("m-1", "r-1", kEnd, kTotal); }),
       endTickIs(P::FieldShopMarchAcc)},
      {"MarchActionBtn::returnSingleMarch",
       handTo(P::FieldShopMarchReturn,
              [] { field::MarchActionBtn::returnSingleMarch("m-1", kEnd, kTotal); }),
       endTickIs(P::FieldShopMarchReturn)},
      {"MarchActionBtn::returnMultiMarch",
       handTo(P::FieldShopMarchReturn,
              [] { field::MarchActionBtn::returnMultiMarch("r-1", kEnd, kTotal); }),
       endTickIs(P::FieldShopMarchReturn)},
      {"MarchCountLackPopup::showVipActivationItems",
       [&] {
         // The popup is first put on the Point view, so that finding it on Active afterwards is
         // the hook's doing and not the state it opened with.
         UI().MakePopup(P::VIPItemUse);
         if (auto* vip = Popup<content::VIPItemUseUI>(P::VIPItemUse))
           vip->UIType = content::VIPItemUseUI::eType::Point;
         field::MarchCountLackPopup::showVipActivationItems();
       },
       [] {
         const auto* vip = Popup<content::VIPItemUseUI>(P::VIPItemUse);
         return vip && vip->UIType == content::VIPItemUseUI::eType::Active;
       }},
      {"CashPackageHooks::openVoucherBuff",
       [&] {
         // Default-made arguments are enough, as the row asks whether the popup opens and not what
         // it shows.
         cash.openVoucherBuff(nDataTables::VoucherPackageBuyPopup{},
                              pcl::VoucherCashPackageScheduleInfo{});
       },
       opened(P::VoucherBuff)},
      {"CashPackageHooks::openResult", [&] { cash.openResult({}); }, opened(P::CashPackageResult)},
  };
  // Each row acts, gets two frames and is then judged. The trace names the row, since all of them
  // fail through the same expectation.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Frames(2);
    EXPECT_TRUE(c.done()) << "the fill opened or filled nothing";
    // Several rows look for the same type: three for the speed-up popup and two for the recall
    // popup. A popup left open would let the next row pass on the earlier row's end tick.
    UI().CloseAllPopup();
    Frames(2);
  }
}

// A login server the test watches: the world list asks it first.
class WorldWatchingNet : public test::FakeHubNet {
 public:
  // The operations in the order they were asked for. The map's other requests do not land here;
  // those are counted with Count from the base class.
  std::vector<net::WorldPacketType> worldSent;
  // Records the operation and drops the rest. The callbacks are not called, so a request to the
  // world list stays unanswered in this test.
  void WorldSend(net::WorldPacketType op, std::any, std::string, std::string, core::NetworkCallBack,
                 core::stringDelegate) override {
    worldSent.push_back(op);
  }
};

// The world map's hooks of the continent map, the battle icons and the march ring, each on the
// live map through the root: a request sent, a timer of the hub started or stopped, an icon on its
// tile, the ring up or down.
TEST_F(WiringTest, TheMapsHooksReachTheHubAndTheTiles) {
  test::ShippedData::SetLanguage("SLT_US");
  WorldWatchingNet world;
  // Put in place before the field is entered, so that the hub's requests from then on go to this
  // net. The one it replaces is kept in previousNet.
  previousNet = core::services::Set<routine::HubNet>(&world);
  field::FieldObject* map = EnterFieldAroundMyTown();
  ASSERT_NE(map, nullptr);
  using FO = nDataTables::FieldObjType;
  const std::vector<int32_t> cell{501, 501};
  // The rows below read through this tile without a check, so its presence is settled here, once.
  ASSERT_NE(map->GetTile(cell), nullptr);
  // Counts the icons instead of asking whether there is one, so that a second icon on the same
  // tile fails the rows that expect exactly 1.
  auto iconsOn = [&](const std::vector<int32_t>& at) {
    return field::FieldBattleIcon::GetIconList(map->GetTile(at)).size();
  };
  auto& continent = field::ContinentMapHooks::hooks();
  auto& icons = field::FieldObject::battleIcons;
  // The two hubs are kept by pointer because the timer rows look at the hubs' own coroutines; a
  // hook that returned without reaching its hub would leave those unchanged.
  auto* raid = routine::Hub<routine::HubWorldRaid>();
  auto* observe = routine::Hub<routine::HubWorldObserve>();
  ASSERT_TRUE(raid && observe);
  // Carries the opaque list from the GetMoveInfoList row to the SetMoveInfoList row, as a rebuilt
  // layout would between taking the icons off and putting them back.
  std::shared_ptr<void> carried;
  // The farm's icon, found in one row and moved in the next. It stays in use until the Clear row
  // takes it off the tile, so it must not be read after that.
  engine::Object* icon = nullptr;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
    // Rows that give no figure get 30 frames before they are judged. A row with 0 is judged right
    // after its act.
    int frames = 30;  // the ring closes itself once its march is off the screen: none for it
  };
  // The rows build on each other. The stop of the raid timer means something because the row
  // before started it, and the battle icon rows form a chain: made, collected, put back, cleared,
  // then made again by a march.
  const Case cases[] = {
      {"ContinentMapHooks::ReqGetContinentMinimap", [&] { continent.ReqGetContinentMinimap(); },
       [&] { return world.Count(pc::CommandID::GetContinentMinimap) == 1; }},
      {"ContinentMapHooks::StartContinentMapRaidTimer",
       [&] { continent.StartContinentMapRaidTimer(); },
       [&] { return raid->IEContinentMapRaidTimer.IsRunning(); }},
      {"ContinentMapHooks::StopContinentMapRaidTimer",
       [&] { continent.StopContinentMapRaidTimer(); },
       [&] { return !raid->IEContinentMapRaidTimer.IsRunning(); }},
      {"ContinentMapHooks::StopWorldTickCoroutine",
       [&] {
         // The answer to a world list is played in by hand to get the tick going. Without the
         // check that it runs, a stop that did nothing could pass on a timer that had never
         // started.
         observe->RspListContinentByPage({}, {});  // the world list ticks
         ASSERT_TRUE(observe->IEWorldTick.IsRunning());
         continent.StopWorldTickCoroutine();
       },
       [&] { return !observe->IEWorldTick.IsRunning(); }},
      {"ContinentMapHooks::OpenWorldMapList",
       [&] {
         // The request to the login server is built from the login data, which must therefore be
         // held before the list is opened. It leaves by WorldSend, so the row looks at worldSent
         // and not at the count of ordinary requests.
         core::GameData::worldLoginData =
             std::make_shared<packet_client2login::ReqLoginByExtAuthkey>();
         continent.OpenWorldMapList();
       },
       [&] { return !world.worldSent.empty(); }},
      {"ContinentMapHooks::attachAllianceMarks",
       [&] {
         // The attach hook is not called directly. Opening the continent map should run it, and
         // its trace is the bookmark component found on the popup's object.
         routine::GetFieldHooks().openContinentMap({500, 500});
       },
       [&] {
         auto* popup = UI().GetPopupObj<field::ContinentMapPopup>(ui::PopupType::ContinentMap);
         return popup &&
                popup->GetObject().GetComponent<field::AllianceBookmarkModifyInContinentMap>();
       }},
      {"FieldHooks::createFarmBattleIcon",
       [&] {
         // The farm changed hands between two lords of different alliances: they fought there.
         pcl::FieldFarmShortInfo before, after;
         // Both lists name the same tile and the same kind of farm, and differ only in the holder
         // and the alliance. The change of hands is thus the one thing that can call for an icon,
         // and exactly one is expected.
         before.Pos = after.Pos = cell;
         before.Type = after.Type = static_cast<uint16_t>(FO::FO_Food);
         before.OccupierLordUUID = "lord-a", before.AllianceUUID = "al-a";
         after.OccupierLordUUID = "lord-b", after.AllianceUUID = "al-b";
         routine::GetFieldHooks().createFarmBattleIcon({before}, {after});
       },
       [&] { return iconsOn(cell) == 1; }},
      {"FieldObject::battleIcons.GetMoveInfoList",
       [&] {
         // The icon is looked up first and the list taken after it, so that the next row can check
         // the same object and not another made in its place.
         icon = field::FieldBattleIcon::GetIcon(map->GetTile(cell));
         carried = icons.GetMoveInfoList();
       },
       [&] { return icon && carried; }},
      {"FieldObject::battleIcons.SetMoveInfoList",
       [&] {
         ASSERT_NE(icon, nullptr);
         // Hangs the icon on the map's own object, so that being back under the tile afterwards is
         // the work of SetMoveInfoList. Without this step the parent would be right before the
         // hook ran.
         icon->SetParent(&map->GetObject(), false);  // off its tile, as a new layout leaves it
         icons.SetMoveInfoList(carried);
       },
       [&] { return icon && icon->Parent() == &map->GetTile(cell)->GetObject(); }},
      {"FieldObject::battleIcons.Clear", [&] { icons.Clear(*map->GetTile(cell)); },
       [&] { return iconsOn(cell) == 0; }},
      {"FieldHooks::createMarchBattleIcon",
       [&] {
         // My march reached a monster: a fight there.
         core::FieldSingleMarch_Cla march;
         // The three fields together make the fight: a march moving to its target, with the
         // purpose to attack, at a tile with a monster.
         march.CurrentState = field::marchcode::kMovingToDest;
         march.Purpose = field::marchcode::kAttack;
         march.DstFOType = static_cast<uint16_t>(FO::FO_SmallMonster);
         march.Line = std::make_shared<pcl::MarchLineInfo>();
         march.Line->PosTo = std::make_shared<pcl::MarchLinePos>();
         // The line's end is a position in floats and not a cell, so the cell is turned into the
         // centre that belongs to this kind of object. The icon is then looked for on the same
         // cell.
         march.Line->PosTo->Pos =
             rules::GameUtils::ConvertCoordinateToCenterPos(cell, FO::FO_SmallMonster);
         // The row expects one icon in all, which also relies on the Clear row having taken the
         // farm's icon off this tile.
         routine::GetFieldHooks().createMarchBattleIcon({march}, {}, false);
       },
       [&] { return iconsOn(cell) == 1; }},
      {"FieldHooks::setAllTileObject",
       [&] {
         // A town shown on its tile, then a farm in its place in the held viewport.
         const std::vector<int32_t> at{499, 499};
         auto& viewport = *core::GameData::FieldInfo()->RspFieldViewport_data;
         pcl::FieldTownShortInfo town;
         town.Pos = at;
         town.LordID = "lord-s";
         town.LordNickname = "Sample";
         town.CastleLevel = 5;
         viewport.FieldTownObjs = std::vector{town};
         map->GetTile(at)->SetTileObject();
         // Settles that the tile shows a town before the change. Without it the last check could
         // not tell a refreshed tile from one that had been a farm all along.
         ASSERT_EQ(map->GetTile(at)->fieldObjType, FO::FO_Town);
         pcl::FieldFarmShortInfo farm;
         farm.Pos = at;
         farm.Level = 1;
         farm.Type = static_cast<uint16_t>(FO::FO_Food);
         // The town has to go before the farm comes in, or the viewport would hold two objects for
         // one tile.
         viewport.FieldTownObjs->clear();
         viewport.FieldFarmObjs = std::vector{farm};
         // Nothing but the held viewport was changed, and the tile is not touched here. That it
         // shows FO_Food afterwards can only come from the hook going over the tiles.
         routine::GetFieldHooks().setAllTileObject();
       },
       [&] {
         return map->GetTile({499, 499})->fieldObjType == FO::FO_Food;
       },
       0},
      {"FieldUI::marchActionBtnShown",
       [&] {
         pcl::FieldSingleMarch march;
         march.MarchUUID = "m-1";
         march.DstFOType = static_cast<uint16_t>(FO::FO_SmallMonster);
         // The ring is put up directly, because the hook of this row merely reports whether it is
         // shown. The row is judged with no frames in between.
         field::MarchActionBtn::Get(map->GetObject())->SetInfo(march);
       },
       [] { return field::FieldUI::marchActionBtnShown(); }, 0},
      {"FieldUI::closeMarchActionBtn",
       [] {
         // Uses the ring the row before put up. This check makes sure there is something to close;
         // otherwise a hook that did nothing would pass.
         ASSERT_TRUE(field::MarchActionBtn::Shown());
         field::FieldUI::closeMarchActionBtn();
       },
       [] { return !field::MarchActionBtn::Shown(); }, 0},
  };
  // Popups are left as they are between the rows, and so is the state of the map, which the later
  // rows partly need.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Frames(c.frames);
    EXPECT_TRUE(c.done()) << "the fill did nothing";
  }
}

// The town screens', the use-or-buy button's, the nation choice's, the lord popup's and the mail's
// requests through the root:
// each sends its request or opens its popup (a confirmation, a shop) by the hub's families.
TEST_F(WiringTest, TheScreensRequestsActThroughTheHub) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  // The buildings are held before the town is entered, as in the other tests here that enter it,
  // so that they are there from the start.
  EnterOwnTown();
  auto& screens = town::ScreenRequests();
  auto& useBuy = ui::UseBuyButton::hooks();
  const std::vector<pcl::UnitObj> units{{static_cast<uint16_t>(1), 10}};
  // A buff voucher of the resting place's offer on sale, as the package list keeps it.
  constexpr auto kResting = nDataTables::VoucherPackageBuyPopup::VPBP_RestingPlace;
  // The loop does not stop at a match, so the last row of the group gives the type. If no row
  // matched, the type would stay at its default, and the check that the voucher can be bought
  // would report it further down.
  pcl::VoucherCashPackageScheduleInfo sale;
  for (const auto& row : datatables::CashPackageTable()->VoucherCashPackage)
    if (row.VoucherCashPackageGroupType ==
        nDataTables::VoucherCashPackageGroupType::VCPGT_BuffVoucher_1)
      sale.VoucherCashPackageType = static_cast<uint16_t>(row.VoucherCashPackageType);
  // An end at the largest tick keeps the voucher on sale for any clock.
  sale.EndTime = std::numeric_limits<int64_t>::max();
  core::GameData::LimitCashPackageList->VoucherCashPackageList = std::vector{sale};
  const auto& goodsRows = datatables::ShopTable()->Item_Goods_Mapping;
  ASSERT_FALSE(goodsRows.empty());
  // Taken from the shipped mapping, so that the shop popup is asked for goods it can find.
  const auto& goods = goodsRows.front();
  // The package hook is handed a way out for when it has no package to open. Counting the calls
  // lets the loop accept that as an effect, as whether a package is on offer depends on the data
  // held.
  int fallbacks = 0;
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // The rows have no check of their own: a request, a popup or a call of the fallback is judged in
  // the loop for all alike. Some names end in a second pair of brackets, because the function
  // hands out the hook, which is then called.
  const Case cases[] = {
      {"ScreenRequests().reqRiseSpirit", [&] { screens.reqRiseSpirit(units, false); }},
      {"ScreenRequests().reqRiseSpiritWithGoldCoin",
       [&] { screens.reqRiseSpiritWithGoldCoin(units); }},
      {"ScreenRequests().openBuyPackage",
       [&] { screens.openBuyPackage(nDataTables::BuyGoldActionType{}, [&] { ++fallbacks; }); }},
      {"ScreenRequests().reqGetAchievementReward",
       [&] {
         screens.reqGetAchievementReward(nDataTables::AchievementQuestType::AQT_QuestComplete, 1);
       }},
      {"ScreenRequests().openOkPopupForReleasePrisonerBySlot",
       [&] { screens.openOkPopupForReleasePrisonerBySlot(std::make_shared<pcl::PrisonerInfo>()); }},
      {"ScreenRequests().reqAllReleasedPrisoner", [&] { screens.reqAllReleasedPrisoner(); }},
      {"ScreenRequests().reqGetPrisonHistory", [&] { screens.reqGetPrisonHistory(1, [] {}); }},
      {"ScreenRequests().reqSendAllianceChat", [&] { screens.reqSendAllianceChat("help"); }},
      {"ScreenRequests().buyableVoucherPackage / openVoucherBuffPopup",
       [&] {
         // The question comes first and is fatal for the row: a popup for a voucher that is not on
         // offer would say nothing about the hook.
         ASSERT_TRUE(screens.buyableVoucherPackage(kResting)) << "the voucher is not on offer";
         screens.openVoucherBuffPopup(kResting);
       }},
      {"UseBuyButton::hooks().openPopupItemUseBuy",
       [&] { useBuy.openPopupItemUseBuy(static_cast<int32_t>(ItemType::IT_Food1)); }},
      {"UseBuyButton::hooks().openPopupItemShopBuy",
       [&] { useBuy.openPopupItemShopBuy(static_cast<int32_t>(goods.GoodsType)); }},
      {"UseBuyButton::hooks().buyAtShopByGoldCoin",
       [&] { useBuy.buyAtShopByGoldCoin(1, static_cast<int32_t>(ItemType::IT_Food1), 1); }},
      {"BuildingUpgradeUI::openNationChoice",
       [] {
         // The callback ignores the choice, as the row ends with the popup being up and no nation
         // is picked.
         town::BuildingUpgradeUI::openNationChoice(ui::PopupType::ChooseCivilization, [](auto) {});
       }},
      {"HubAllianceNation::openNationChange",
       [] { routine::HubAllianceNation::openNationChange([](auto) {}); }},
      {"InfoActionHooks::openLordPopup",
       [] { field::GetInfoActionHooks().openLordPopup("lord-b"); }},
      {"MailWritePopup::openItemSelector()", [] { social::MailWritePopup::openItemSelector()(); }},
      {"ScreenRequests().moveCurrentMonsterInvadePos",
       [&] {
         HoldBuilding(BuildingType::BT_WatchTower, 3);  // the tower that sees the invasion
         screens.moveCurrentMonsterInvadePos("inv-1");
       }},
      {"BookMarkList::shareBookMark",
       [] {
         // The mark gets just a name and a coordinate, which is what there is to share in a chat
         // line.
         core::BookMarkInfo mark;
         mark.Name = "Ford";
         mark.Coordinate = std::vector<int32_t>{503, 497};
         field::BookMarkList::shareBookMark(mark);
       }},
      {"WorldTreasureInfoUI::shareToChat",
       [] {
         // The type comes from the first shipped row, so that the shared line can name a treasure
         // the tables know.
         const auto& rows = datatables::WorldTreasureTable()->WorldTreasure_Attribute;
         ASSERT_FALSE(rows.empty());
         field::WorldTreasureInfoUI::shareToChat(
             rows.front().WorldTreasureType, "Brenna",
             static_cast<int>(nDataTables::ChattingMessageType::CMT_UserMessage));
       }},
      {"CardBattleUI::storyHooks.openResult",
       [] { battle::CardBattleUI::storyHooks.openResult(true, false, false); }},
      {"CardBattleUI::storyHooks.takeReward",
       [] { battle::CardBattleUI::storyHooks.takeReward([] {}); }},
      {"CardBattleUI::storyHooks.openLeaveCheck",
       [] { battle::CardBattleUI::storyHooks.openLeaveCheck([] {}); }},
      {"StoryDungeonHooks().openExplore",
       [&] {
         routine::GetStoryDungeonHooks().openExplore(
             1, units, std::make_shared<pcl::RspStartStoryDungeonExplore_data>());
       }},
      {"CardBattleReplayHooks().showOk",
       [] { rules::GameUtils::GetCardBattleReplayHooks().showOk("The replay is gone"); }},
      {"questRules.moveToQuestTarget",
       [] {
         // Made with braces, so that all fields but the action type are empty or zero. Where the
         // move leads is decided by the action type alone.
         nDataTables::cQuest_Recommend row{};
         row.UserActionType = nDataTables::UserActionType::UAT_StartTimeQuestCount;
         ui::MainUI::questRules.moveToQuestTarget(row);
       }},
      {"QuestBoardDetailPopup::moveToQuestTarget",
       [] {
         content::QuestBoardDetailPopup::moveToQuestTarget(
             nDataTables::UserActionType::UAT_ResourceBoxItemUseCountAnywhere, "", 1);
       }},
  };
  // Waiting popups are counted with the open ones, because a popup asked for while another is up
  // may be queued and is still the hook's work.
  auto popups = [] { return UI().PopupList().size() + UI().WaitPopupList().size(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken afresh for each row. The list of sent requests is not emptied between rows, so only
    // its growth tells what this row did.
    const std::size_t sent = net.sent.size(), shown = popups();
    const int ran = fallbacks;
    c.act();
    Frames(2);
    // Any one of the three effects will do, since the rows differ in which they have. The check
    // therefore shows that a hook acted, not that it sent the right request.
    EXPECT_TRUE(net.sent.size() > sent || popups() > shown || fallbacks > ran)
        << "no request and no popup";
    // Closes what the row opened, so that the next row's count starts from a clean list and its
    // popup does not have to wait behind this one.
    UI().CloseAllPopup();
    Frames(2);
  }
}

// The working list's and the field families' view hooks on the live map, and the hooks that set a
// shop's or a boost list's first tab: the view moves or the popup shows the tab asked for.
TEST_F(WiringTest, TheViewAndTabHooksMoveTheMapAndPickTheTab) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  // The field is entered first because several rows read the map's centre, its ring or its
  // draggable object. The rows about tabs need nothing but the popup they open.
  field::FieldObject* map = EnterFieldAroundMyTown();
  ASSERT_NE(map, nullptr);
  using P = ui::PopupType;
  auto& list = town::GetWorkingListHooks();
  auto& fieldHooks = routine::GetFieldHooks();
  // Copies the coordinate into the check, which runs after the row's act. The centre is read from
  // the holder at that time, so it must have moved by then.
  auto centreIs = [](std::vector<int32_t> c) {
    return [c] { return core::GameData::FieldInfo()->centerCoordinate == c; };
  };
  // Shared between act and done of the row about the tile button's movement: one starts the
  // spring, the other looks whether it has been stopped.
  widgets::SpringPosition* spring = nullptr;
  // The popup of the type, opened for the hook to set.
  auto open = [](P type) -> engine::Object& {
    // Makes the popup and hands out its object, for hooks that set a popup they are given. Rows
    // whose hook takes no object call it just for the popup to be there.
    engine::Object* popup = UI().MakePopup(type);
    EXPECT_NE(popup, nullptr);
    return *popup;
  };
  // One member of my alliance, shown online in the member panel.
  pcl::AllianceLordProfile member;
  member.LordID = "lord-b";
  auto membersShown = [] {
    // Serves the two rows that fill the member panel, one for the lobby and one for the
    // information popup. The list must hold exactly the one member and the online view must be on,
    // which is the last argument both hooks are given.
    const auto* p = Popup<alliance::AllianceMemberPopup>(P::AllianceMember);
    return p && p->liAllianceLordProfile.size() == 1 && p->isShowOnline;
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"WorkingListHooks::followMarch",
       [&] {
         // The targets of this row and the next are mirrored, {506, 494} and {494, 506}. The
         // second row can therefore not pass on the centre the first one left behind.
         list.followMarch({506, 494}, "m-1");
       },
       centreIs({506, 494})},
      {"WorkingListHooks::moveToTile",
       [&] {
         list.moveToTile({494, 506});
       },
       centreIs({494, 506})},
      {"FieldHooks::clearActionBtn",
       [&] {
         // On the tile's own cell the ring opens without waiting for the viewport's reply.
         map->MoveViewport({501, 501});
         Frames(2);
         // Asks for a move that ends with the tile's ring open. As the centre is already on {501,
         // 501}, there is no way to go, and the frames below give the ring time to come up.
         rules::GameUtils::MoveFieldWithActionBtn({501, 501});
         Frames(120);
         // The ring must be up before it is cleared, or the check for its absence would hold
         // without the hook.
         ASSERT_TRUE(field::FieldUI::CheckActiveActionBtn());
         fieldHooks.clearActionBtn();
       },
       [] { return !field::FieldUI::CheckActiveActionBtn(); }},
      {"FieldHooks::stopTileActionButtonMoved",
       [&] {
         engine::Object& rig = map->GetDraggableObject()->GetObject();
         // Starts a spring to a point 640 to the side of where the rig stands. The distance keeps
         // it busy, so that it is still under way when the hook is called straight after.
         spring = widgets::SpringPosition::Begin(rig, rig.LocalPosition() + engine::Vec3{640, 0, 0},
                                                 13);  // a ring's spring under way
         ASSERT_NE(spring, nullptr);
         // The spring is expected to be switched off, not removed: the pointer from Begin is read
         // again in the check for its enabled state.
         fieldHooks.stopTileActionButtonMoved();
       },
       [&] { return spring && !spring->Enabled(); }},
      {"WorkingListHooks::setBoostItem",
       [&] {
         HoldEverySpeedUpItem();  // the research list has its own to show
         // The hook gets the popup's object and the kind. The check then reads the popup's own
         // kind, so the translation from the working list's kind to the popup's is covered as
         // well.
         list.setBoostItem(open(P::UseBoostItem), town::BoostItemKind::TownTechResearch, nullptr);
       },
       [] {
         const auto* p = Popup<content::UseBoostItemUI>(P::UseBoostItem);
         return p && p->curBoostType == content::UseBoostItemUI::eBoostType::TownTechResearch;
       }},
      {"WorkingListHooks::setShopStartTab", [&] { list.setShopStartTab(open(P::InventoryShop)); },
       [] {
         const auto* p = Popup<content::InventoryShopPopupUI>(P::InventoryShop);
         return p && p->curPopupType == content::InventoryShopPopupUI::PopupToggleType::Shop;
       }},
      {"ItemViewUI::setCardGameTab", [&] { ui::ItemViewUI::setCardGameTab(open(P::TicketShop)); },
       [] {
         const auto* p = Popup<content::TicketShopUI>(P::TicketShop);
         return p && p->ticketShopType == content::TicketShopUI::TicketShopType::CardGameTicket;
       }},
      {"CashPackageHooks().setLimitShopTab",
       [&] {
         open(P::LimitPackageShop);
         // The hook is given the category alone and has to find the open shop by itself, which is
         // why the shop is opened in the line before.
         routine::GetCashPackageHooks().setLimitShopTab(
             nDataTables::PackageCategoryType::PCT_GrowthPackage);
       },
       [] {
         const auto* p = Popup<content::LimitPackageShopUI>(P::LimitPackageShop);
         return p && p->targetCategoryType == nDataTables::PackageCategoryType::PCT_GrowthPackage;
       }},
      {"AllianceLobbyUI::setMemberPanel",
       [&] {
         // The popup stands in for the lobby's panel. The empty list in the middle stays empty, so
         // the one member shown can come only from the first list.
         alliance::AllianceLobbyUI::setMemberPanel(open(P::AllianceMember), {member}, {}, true);
       },
       membersShown},
      {"AllianceInfoPopup::fillMemberPanel",
       [&] {
         alliance::AllianceInfoPopup::fillMemberPanel(open(P::AllianceMember), {member}, {}, true);
       },
       membersShown},
      {"MainUI::decorateAllianceButton",
       [&] { ui::MainUI::decorateAllianceButton(open(P::AllianceMember)); },
       [] {
         // The member popup's object serves as the button here, since the hook decorates whatever
         // object it is given. The trace it leaves is the notification component on that object.
         const auto* button = UI().GetPopupObj(P::AllianceMember);
         return button && button->GetComponent<alliance::AllianceNotification>();
       }},
      {"InventoryShopPopupUI::attachToMail()",
       [&] {
         open(P::MailWrite);
         // The first call hands out the hook and the second attaches the item. The popup for
         // writing must be open by then, because the hook is not told which mail is meant.
         content::InventoryShopPopupUI::attachToMail()(
             pcl::InvenItem{static_cast<uint16_t>(ItemType::IT_Food1), 3});
       },
       [] {
         const auto* p = Popup<social::MailWritePopup>(P::MailWrite);
         // Both the type and the count of 3 are checked, so a hook that attached a single piece of
         // the right item would fail.
         return p && p->attachedItem.ItemType == static_cast<uint16_t>(ItemType::IT_Food1) &&
                p->attachedItem.ItemCount == 3;
       }},
      {"StoryDungeonHooks().closeSelectUnit",
       [&] {
         open(P::StoryDungeonSelectUnit);
         // Settles that the popup did open. A popup that had never come up would also count as
         // closed in the check that follows.
         ASSERT_TRUE(UI().IsOpenPopup(P::StoryDungeonSelectUnit));
         routine::GetStoryDungeonHooks().closeSelectUnit();
       },
       [] { return !UI().IsOpenPopup(P::StoryDungeonSelectUnit); }},
      {"StoryDungeonTicketViewUI::setTicketTab",
       [&] { battle::StoryDungeonTicketViewUI::setTicketTab(open(P::FieldShop)); },
       [] {
         const auto* p = Popup<field::FieldShopPopup>(P::FieldShop);
         return p && p->fieldShopPopupType == field::FieldShopPopupType::StoryDungeonTicket;
       }},
  };
  // Each row ends with its popups closed, which matters here because both member panel rows use
  // one type and would otherwise share the list already shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Frames(2);
    EXPECT_TRUE(c.done()) << "the fill did nothing";
    UI().CloseAllPopup();
    Frames(2);
  }
}

// The notices, the prices, the alliance answer and the moves that alliance and event screens ask
// of the root: a popup up, a figure from the rules, the map or the town shown where asked.
TEST_F(WiringTest, TheNoticeAndAllianceHooksActThroughTheRoot) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  // Entered for the rows that move the map or open the continent map. It also gives the last row
  // its starting point, as being in my town afterwards has to be a change.
  ASSERT_NE(EnterFieldAroundMyTown(), nullptr);
  using P = ui::PopupType;
  using FO = nDataTables::FieldObjType;
  auto& notices = rules::GameUtils::GetStartEventNoticeHooks();
  // Filled in the act of the continent map row and compared in its check. Outside that row it has
  // no meaning.
  engine::Vec3 cameraBefore{};
  // Gives the zero vector while no continent map is open. If the map failed to open at all, both
  // readings would be zero, and the row would fail for want of a difference.
  auto continentCamera = [] {
    auto* map = UI().GetPopupObj<field::ContinentMapPopup>(P::ContinentMap);
    return map ? map->mapCamera->GetObject().LocalPosition() : engine::Vec3{};
  };
  // A notice opens the notice popup, closed before each.
  auto noticeUp = [] { return UI().IsOpenPopup(P::Notify); };
  // Both notice rows look for the same popup, so each must start without one. The close gets two
  // frames to take effect before the absence is checked.
  auto noNotice = [&] {
    UI().ClosePopup(P::Notify);
    Frames(2);
    ASSERT_FALSE(UI().IsOpenPopup(P::Notify));
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"StartEventNoticeHooks().raid",
       [&] {
         noNotice();
         notices.raid();
       },
       noticeUp},
      {"StartEventNoticeHooks().invade",
       [&] {
         noNotice();
         notices.invade("They come");
       },
       noticeUp},
      {"BuyNeedResUI::exchangeResourceToGoldCoin", [] {},
       [] {
         // The hook takes the screen's own kind of need and the rule takes resources, so the same
         // type and amount are given in both forms. The price must be above zero, as two zero
         // prices would be equal as well.
         pcl::Resource food;
         food.Type = static_cast<uint16_t>(nDataTables::StackableType::RT_Food);
         food.Amount = 100'000;
         const int64_t price = ui::BuyNeedResUI::exchangeResourceToGoldCoin(
             {ui::BuyNeedResUI::Need{food.Type, food.Amount}});
         const std::vector<pcl::Resource> missing{food};
         return price > 0 && price == rules::GameUtils::ExchangeResourceToGoldCoin(missing);
       }},
      {"SelectLordPopup::isInAlliance",
       [] {
         // The alliance's id is the only thing filled in, so it has to be enough for the answer
         // yes.
         auto mine = std::make_shared<pcl::RspGetMyAllianceInfo_data>();
         mine->Info = std::make_shared<pcl::MyAllianceInfo>();
         mine->Info->MyAlliance = std::make_shared<pcl::AllianceInfo4Join>();
         mine->Info->MyAlliance->UUID = "al-1";
         core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
       },
       [] { return login::SelectLordPopup::isInAlliance(); }},
      {"AllianceMonsterPopup::moveToGate",
       [] {
         // The target lies away from the middle of the field at the start, so the centre must
         // really move there. The loop's longer wait leaves time for the way.
         alliance::AllianceMonsterPopup::moveToGate({507, 493});
       },
       [] {
         return core::GameData::FieldInfo()->centerCoordinate == std::vector<int32_t>{507, 493};
       }},
      {"AllianceTerritoryDetailInfoPopup::setUpWorkAmountBoost",
       [] {
         HoldEverySpeedUpItem();  // the building's list has its own to show
         engine::Object* popup = UI().MakePopup(P::UseWorkAmountBoostItem);
         // The object is read in the next line, so a popup that did not open has to end the act
         // here.
         ASSERT_NE(popup, nullptr);
         alliance::AllianceTerritoryDetailInfoPopup::setUpWorkAmountBoost(*popup,
                                                                          FO::FO_AllianceFarm1);
       },
       [] {
         const auto* p = Popup<content::UseWorkAmountBoostItemPopup>(P::UseWorkAmountBoostItem);
         return p && p->fieldObjType == FO::FO_AllianceFarm1;
       }},
      {"AllianceBookmarkModifyPopup::moveContinentMap",
       [&] {
         routine::GetFieldHooks().openContinentMap({500, 500});
         Frames(30);
         // Read after the map has had 30 frames, so that a movement of the opening itself is not
         // taken for the hook's. The target {700, 300} is far from the {500, 500} it opened on.
         cameraBefore = continentCamera();
         alliance::AllianceBookmarkModifyPopup::moveContinentMap({700, 300});
       },
       [&] { return continentCamera() != cameraBefore; }},
      {"HubFlowerGift::ShowFlowerBedHook()", [] { routine::HubFlowerGift::ShowFlowerBedHook()(); },
       [] { return UI().GetCurGameState() == ui::GameState::MyTown; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    // More frames than in the other tests, because rows here wait for a moving view or for the
    // change from the field to the town. That change comes in the last row: rows that need the
    // field have to stay ahead of it.
    Frames(180);
    EXPECT_TRUE(c.done()) << "the fill did nothing";
    UI().CloseAllPopup();
    Frames(2);
  }
}

// The map's own hooks through the root: the march lists it hands out, my march's row in the
// field HUD shown and cleared, a drag stopped, the support count asked of the hub.
TEST_F(WiringTest, TheMapsListAndHudHooksActThroughTheRoot) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  field::FieldObject* map = EnterFieldAroundMyTown();
  ASSERT_NE(map, nullptr);
  auto& fieldHooks = routine::GetFieldHooks();
  // My march of the first shown slot row, as my march list keeps it.
  const nDataTables::cTroopSlotUI_SingleMarch* slot = nullptr;
  for (const auto& row : datatables::TroopTable()->TroopSlotUI_SingleMarch)
    if (!slot && row.TroopSlotType != nDataTables::TroopSlotType::TST_FollowMultiMarch &&
        row.SingleMarchCurrentState != nDataTables::SingleMarchCurrentState::SMCS_BeingTeleported)
      slot = &row;
  ASSERT_NE(slot, nullptr) << "the shipped rows show no march";
  // Counts the rows of the field HUD that are switched on, as the rows exist also while they show
  // nothing. Without a HUD the answer is -1, which none of the checks for 0 or 1 takes for a
  // count.
  auto shown = [] {
    auto* hud = field::FieldUI::Current();
    return hud ? std::count_if(hud->liMarchUI.begin(), hud->liMarchUI.end(),
                               [](field::MarchUI* row) { return row->GetObject().ActiveSelf(); })
               : -1;
  };
  const auto& attributes = datatables::WorldTreasureTable()->WorldTreasure_Attribute;
  ASSERT_FALSE(attributes.empty());
  // For rows whose effect has to be caught inside act: a value the hook returns, or a state the
  // next frames would change anyway. Each row that uses it sets it anew.
  bool answered = false;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"FieldMarches::singleMarchList / multiMarchList",
       [] {
         auto held = std::make_shared<core::RspMarchListByViewport_data>();
         // The two lists get different sizes, 1 and 2, so that hooks handing out each other's list
         // would be noticed.
         held->SingleMarchList.resize(1);
         held->MultiMarchList.resize(2);
         core::GameData::FieldInfo()->rspMarchListByViewport_data = held;
       },
       [] {
         const auto* single = field::FieldMarches::singleMarchList();
         const auto* multi = field::FieldMarches::multiMarchList();
         return single && single->size() == 1 && multi && multi->size() == 2;
       }},
      {"FieldWorldTreasure::GetWorldTreasureSpriteName", [] {},
       [&] {
         // The hook's name must match the rule's and be non-empty, so that a default answer cannot
         // pass by being equal to an empty one.
         const auto type = attributes.front().WorldTreasureType;
         const std::string sprite =
             field::FieldWorldTreasure::hooks().GetWorldTreasureSpriteName(type);
         return !sprite.empty() && sprite == rules::GameUtils::GetWorldTreasureSpriteName(type);
       }},
      {"FieldWorldTreasure::GetUsersWorldTreasureTypeList",
       [&] {
         // One owner with one treasure is held, and the answer must be a list with exactly that
         // type. The number kept in the reply has to come back as the table's type.
         pcl::WorldTreasureOwnerInfo owner;
         owner.OwnerUUID = "lord-b";
         owner.WorldTreasureType = static_cast<uint16_t>(attributes.front().WorldTreasureType);
         auto info = std::make_shared<pcl::RspGetWorldTreasureInfo_data>();
         info->OwnerInfos = std::vector{owner};
         core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = info;
       },
       [&] {
         return field::FieldWorldTreasure::hooks().GetUsersWorldTreasureTypeList("lord-b") ==
                std::vector{attributes.front().WorldTreasureType};
       }},
      {"FieldWorldTreasure::CheckWorldtreasureDurationSkillActiveTime",
       [] {
         // A treasure's lasting skill running.
         const auto& skills = datatables::WorldTreasureTable()->WorldTreasureSkill_Active;
         ASSERT_FALSE(skills.empty());
         pcl::DurationActive running;
         running.DurationActiveSkillType =
             static_cast<uint16_t>(skills.front().DurationActiveSkillType);
         // Runs to the largest tick and has a use left, so the skill counts as active for any
         // clock.
         running.EndTick = std::numeric_limits<int64_t>::max();
         running.RemainCount = 1;
         core::GameData::durationActiveSkillList =
             std::make_shared<std::vector<pcl::DurationActive>>(std::vector{running});
       },
       [] {
         return field::FieldWorldTreasure::hooks().CheckWorldtreasureDurationSkillActiveTime();
       }},
      {"FieldHooks::setMarchUI",
       [&] {
         auto mine = std::make_shared<pcl::RspMyMarchList_data>();
         pcl::SingleMarchInfo march;
         march.MarchUUID = "m-1";
         // The object type, the state and the purpose are copied from the slot row chosen above.
         // The HUD picks what to show by these, so a march made up freely might match no row and
         // stay hidden.
         march.FOType = static_cast<uint16_t>(slot->FieldObjType);
         march.CurrentState = static_cast<uint16_t>(slot->SingleMarchCurrentState);
         march.Purpose = static_cast<uint16_t>(slot->SingleMarchPurpose);
         march.DstPos = std::vector<int32_t>{503, 497};
         mine->SingleInfoList = std::vector{march};
         core::GameData::MyTownInfo->MyMarchList_data = mine;
         // No row may be shown before the hook runs, so that the one found afterwards is the march
         // just held.
         ASSERT_EQ(shown(), 0);
         fieldHooks.setMarchUI();
       },
       [&] { return shown() == 1; }},
      {"FieldHooks::clearMarchUI", [&] { answered = fieldHooks.clearMarchUI("m-1"); },
       [&] { return answered && shown() == 0; }},
      {"UIManager::clearFieldMarchUI (the restart's clearing)",
       [&] {
         // The march list is still held from the setMarchUI row, so calling the hook again brings
         // the row back that clearMarchUI took away. The restart's clearing then has something to
         // clear.
         fieldHooks.setMarchUI();
         ASSERT_EQ(shown(), 1);
         answered = ui::UIManager::instance()->ClearAllMarchUI();
       },
       [&] { return answered && shown() == 0; }},
      {"FieldHooks::setDragStop",
       [&] {
         // A drag under way, stopped at once (the next frames end an untouched drag anyway).
         auto* drag = map->GetDraggableObject();
         // All three values are set away from their resting state, so each has to be put back by
         // the hook for the row to pass.
         drag->checkMoveState = true;
         drag->dragStartTick = 12345;
         drag->dragSpringPower = 30;
         fieldHooks.setDragStop();
         answered =
             !drag->CheckMoveState() && drag->dragStartTick == 0 && drag->dragSpringPower == 0;
       },
       [&] { return answered; }},
      {"TileActionBtn::supportTroopCount",
       [&] {
         // The request goes out within the call, so the count is compared right here. The callback
         // takes any arguments and ignores them, as no reply is played in.
         const std::size_t sent = net.sent.size();
         field::TileActionBtn::supportTroopCount("lord-b", [](auto&&...) {});
         answered = net.sent.size() > sent;
       },
       [&] { return answered; }},
  };
  // Nothing is closed or reset between these rows, because the rows on the march display use what
  // the ones before them held.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Frames(2);
    EXPECT_TRUE(c.done()) << "the fill did nothing";
  }
}

// The town camera's hooks through the root, in my town: each moves the camera.
TEST_F(WiringTest, TheTownCameraHooksMoveTheCamera) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  // Needed by the row on the recommended quest, whose target is the barrack. It has to stand in
  // the town before the town is entered, and takes position 3 behind the castle and the pub.
  HoldBuilding(BuildingType::BT_FootmanBarrack, 3);
  EnterOwnTown();
  auto* view = town::MyTownUI::Current();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->TownCamera(), nullptr);
  // Reads the position at each call, so the same lambda gives the place before and after a row's
  // act.
  auto camera = [view] { return view->TownCamera()->GetObject().LocalPosition(); };
  auto& notices = ui::MainUI::noticeRules;
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // Each row starts where the last one left the camera, so neighbouring rows must lead to
  // different places. The same target twice in a row would leave the camera still and fail the
  // second.
  const Case cases[] = {
      {"noticeRules.moveTownCameraTo",
       [&] {
         // The target is set off from where the camera stands, so it is a move wherever the test
         // has got to.
         notices.moveTownCameraTo(camera() + engine::Vec3{300, 200, 0});
       }},
      {"noticeRules.moveTownCamera", [&] { notices.moveTownCamera(BuildingType::BT_Pub, false); }},
      {"MainUIHammer::focusBuildPoint", [] { ui::MainUIHammer::focusBuildPoint(1); }},
      {"MainUIHammer::goToNextRecommendQuest",
       [] {
         // The next recommended quest trains axemen: the camera goes to the footman barrack.
         const auto& rows = datatables::QuestTable()->Quest_Recommend;
         const auto row = std::find_if(rows.begin(), rows.end(),
                                       [](const auto& r) { return r.QuestPurpose == "UT_Axeman"; });
         ASSERT_NE(row, rows.end());
         auto list = std::make_shared<pcl::RspGetRecommendQuestList_data>();
         // The next quest is the one after the last reward, so the last reward is set one lower:
         // for a quest with the index 12 it would be 11.
         list->LastRewardIdx = row->QuestIDX - 1;
         core::GameData::QuestInfo->RecommendQuestList_data = list;
         EXPECT_TRUE(ui::MainUIHammer::goToNextRecommendQuest());
       }},
      {"noticeRules.wreckObjPoint",
       [view] {
         // A wreck washed up: the hub tells the town, and the HUD's notice goes to it.
         const auto& kinds = datatables::WreckBoxTable()->Wreck_Attribute;
         ASSERT_FALSE(kinds.empty());
         auto wreck = std::make_shared<pcl::RspTownShipwreckInfo_data>();
         wreck->Info = std::make_shared<pcl::MyTownShipwreckInfo>();
         // The kind of wreck comes from the first shipped row, so that the town has a figure for
         // it.
         wreck->Info->NextReward = static_cast<uint16_t>(kinds.front().WreckItemType);
         core::GameData::MyTownInfo->TownShipwreck = wreck;
         // Called by hand in place of the hub's message, after the wreck is held, because the town
         // reads the wreck from the holder. The HUD's button then asks the hook for the wreck's
         // place and moves the camera there.
         view->OnNotiReciveAbleWreckBox();
         ASSERT_NE(ui::MainUI::Current(), nullptr);
         ui::MainUI::Current()->SelectWreckBoxNotiBtn();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each row, just before its act. The 120 frames after the act leave the camera
    // time to get under way; the check wants a change and not a particular place.
    const engine::Vec3 before = camera();
    c.act();
    Frames(120);
    EXPECT_NE(camera(), before) << "the camera did not move";
  }
}

// The horn hooks through the root, with the chat window up and a line typed: the horn goes out
// by the item or by gold (or the shop for the gold the lord lacks opens).
TEST_F(WiringTest, TheHornHooksSendFromTheOpenChatWindow) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(30);
  EnterOwnTown();
  auto lord = std::make_shared<pcl::RspMyLordInfo_data>();
  lord->LordInfo = std::make_shared<pcl::MyLordObj>();
  lord->LordInfo->Level = 30;  // old enough to shout
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  auto inventory = std::make_shared<pcl::RspInventory_data>();
  pcl::InvenSlot horn;
  // One horn is in the inventory, enough for the hook that pays with the item. The other hook pays
  // with gold and does not need it.
  horn.Item = std::make_shared<pcl::InvenItem>(
      pcl::InvenItem{static_cast<uint16_t>(ItemType::IT_Notification_Horn), 1});
  inventory->Inven = std::vector{horn};
  core::GameData::MyTownInfo->Inventory_data = inventory;
  // Read before the chat opens, since the check below depends on whether the application had a
  // data folder at that time.
  const bool noDataFolder =
      engine::Engine::Current()->GetApplication().PersistentDataPath().empty();
  UI().MakePopup(ui::PopupType::Chatting);
  Frames(2);
  auto* chat = social::ChattingPopup::Current();
  ASSERT_NE(chat, nullptr);
  // Without a data folder the background picture has no folder: none is made where we run.
  if (noDataFolder) {
    EXPECT_FALSE(std::filesystem::exists(core::GameData::ChattingInfo->BackgroundPicturePath));
  }
  // The line is put both in the input field and in the text the window keeps beside it, as typing
  // would leave it. An empty line would give the hooks nothing to send.
  chat->inputChat->SetValue("Gather at the gate");
  chat->cashingText = "Gather at the gate";
  auto& hooks = routine::HubChat::ChatWindowHooks();
  auto popups = [] { return UI().PopupList().size() + UI().WaitPopupList().size(); };
  // Holds pointers to the hooks, so that the loop calls what the root has set in them and not
  // copies.
  const std::pair<const char*, core::voidDelegate*> cases[] = {
      {"ChatWindowHooks().sendNoticeUseHorn", &hooks.sendNoticeUseHorn},
      {"ChatWindowHooks().sendNoticeUseGoldCoin", &hooks.sendNoticeUseGoldCoin},
  };
  for (const auto& [name, hook] : cases) {
    SCOPED_TRACE(name);
    // The chat window is already among the popups counted here, so it is not taken for an effect.
    // Nothing is closed between the two rows, as the second hook needs the window open too.
    const std::size_t sent = net.sent.size(), shown = popups();
    (*hook)();
    Frames(2);
    EXPECT_TRUE(net.sent.size() > sent || popups() > shown) << "the horn did not go out";
  }
}

}  // namespace

// The offer popups' fills and the forced town move's close, each through the root: the count the
// HUD reads, the row or popup filled from the held offer, the move's effect marked.
TEST_F(WiringTest, TheOfferFillsAndTheForcedMoveActThroughTheRoot) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  OwnTownAt500();
  HoldTown(10);
  using P = ui::PopupType;
  auto& offers = ui::MainUI::offerRules;
  // One offer without a buying limit, shown in the limited popup, for a castle of level 1 to 30.
  auto normal = std::make_shared<pcl::RspGetNormalCashPackageInfo_data>();
  // The same offer serves two rows: it is the one counted as buyable in the limited popup, and its
  // type is what the row in the small popup has to show.
  pcl::NormalCashPackageInfo offer;
  offer.NormalCashPackageType =
      static_cast<uint16_t>(nDataTables::NormalCashPackageType::NCPAT_Normal_BuildingAcc_2);
  offer.NormalCashPackageGroupType =
      static_cast<uint16_t>(nDataTables::NormalCashPackageGroupType::NCPAGT_Normal_BuildingAcc_1);
  offer.EndTime = 9000 * testsupport::kSec;
  normal->PackageList = std::vector{offer};
  core::GameData::NormalCashPackageInfoList = normal;
  auto rep = std::make_shared<core::RepresentativePackageDataGroup>();
  // The first icon is Icon_Package_2. The row on the representative package puts in one with
  // Icon_Package_1, so the sprite tells which of the two the popup was filled from.
  rep->DisplayData.IconName = "Icon_Package_2";
  core::CashPackageHolders::RepresentativePackage = rep;
  // Growth package 1 owned with no level taken: the growth tab lists it for its rewards.
  pcl::LordGrowthCashPackageState growth;
  growth.GrowthCashPackageType = 1;
  core::GameData::LimitCashPackageList->GrowthCashPackageStateList = std::vector{growth};
  // The package shop opened on the tab of the category given, as its openers do: the tab is
  // named before the shop starts.
  auto shopTab = [this](nDataTables::PackageCategoryType category) {
    // Gives back the act of a row and does nothing yet. The category is copied into it, as the
    // call comes later from the loop.
    return [this, category] {
      UI().MakePopup(P::LimitPackageShop);
      // Comes between the making of the popup and its first frames. After those frames the shop
      // would have started on another tab, and the row looked for might not be listed.
      routine::GetCashPackageHooks().setLimitShopTab(category);
      Frames(2);
    };
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  // Takes the count from act to done. It starts at 0, so a hook that is not reached cannot pass
  // for the expected 1.
  int buyable = 0;
  const Case cases[] = {
      {"offerRules.buyableNormalPackageInLimitedPopup",
       [&] { buyable = offers.buyableNormalPackageInLimitedPopup(); },
       [&] { return buyable == 1; }},
      {"PackageRowHooks::goldShopSmall", [] { UI().MakePopup(P::LimitedPackageSmall); },
       [&] {
         // The popup is opened without being told of any offer; its row must have been filled from
         // the held list through the hook. Comparing the type shows that it is this offer and not
         // an empty row.
         const auto* popup = Popup<content::LimitedPackageSmallUI>(P::LimitedPackageSmall);
         const auto* row =
             popup ? popup->GetObject().GetComponentInChildren<content::GoldShopPackageSmallList>()
                   : nullptr;
         return row && row->PackageInfo.NormalCashPackageType == offer.NormalCashPackageType;
       }},
      {"offerRules.setRepresentativePackage",
       [&] {
         // The popup opens on the package held; the HUD then hands it the one held now.
         engine::Object* popup = UI().MakePopup(P::RepresentativePackage);
         auto next = std::make_shared<core::RepresentativePackageDataGroup>();
         next->DisplayData.IconName = "Icon_Package_1";
         // The held package is exchanged while the popup is already up. Only the call in the next
         // line can then bring the new icon to it.
         core::CashPackageHolders::RepresentativePackage = next;
         if (popup) offers.setRepresentativePackage(*popup);
       },
       [] {
         auto* popup = Popup<content::RepresentativePackageUI>(P::RepresentativePackage);
         return popup && popup->GoldIconSprite->SpriteName() == "Icon_Package_1";
       }},
      {"PackageShopRowHooks::groupGroup",
       shopTab(nDataTables::PackageCategoryType::PCT_TodayPackage),
       [] { return ShopRow<content::GroupCashPackageGroup>() != nullptr; }},
      {"PackageShopRowHooks::growthProduct",
       shopTab(nDataTables::PackageCategoryType::PCT_GrowthPackage),
       [] {
         // The display type is checked as well as the row's presence, as a row that was made but
         // not filled would not name the first castle growth package.
         const auto* row = ShopRow<content::GrowthPackageProduct>();
         return row && row->display.GrowthCashPackageType ==
                           nDataTables::GrowthCashPackageType::GCPT_Castle_Growth_1;
       }},
      {"ForceMovedTownUI::setForceMoveTownEffect",
       [] {
         UI().MakePopup(P::ForceMovedTown);
         // The hook runs when the popup is left by its back button, so the popup has to be up for
         // the row to reach it at all.
         if (auto* popup = Popup<ui::ForceMovedTownUI>(P::ForceMovedTown))
           popup->OnClickBackButton();
       },
       [] { return core::GameData::MyTownInfo->checkForceMoveTownEffectReady; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Frames(2);
    EXPECT_TRUE(c.done()) << "the fill answered, filled or marked nothing";
    // Two rows open the package shop on different tabs, so the shop is closed in between and
    // starts anew on the tab named for it.
    UI().CloseAllPopup();
    Frames(2);
  }
}

// The hooks that read the march objects on the live map, each through the root: my march walking
// from my town is found at its target and under its shown position, and tapping it opens its
// action button.
TEST_F(WiringTest, TheMarchObjectHooksFindMyMarchOnTheMap) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  field::FieldObject* map = EnterFieldAroundMyTown();
  ASSERT_NE(map, nullptr);
  core::FieldSingleMarch_Cla march;
  march.MarchUUID = "m-1";
  march.LordID = "lord-a";
  march.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Food);
  march.CurrentState = 1;  // on its way
  march.Purpose = 1;
  march.Line = std::make_shared<pcl::MarchLineInfo>();
  // The three times agree: from tick 0 to 200 seconds, with a duration of 200 seconds. They are
  // what the march's place on its line is worked out from.
  march.Line->BeginTick = 0;
  march.Line->EndTick = 200 * testsupport::kSec;
  march.Line->BaseDuration = 200 * testsupport::kSec;
  march.Line->PosFrom = std::make_shared<pcl::MarchLinePos>();
  // Positions on the line are cell centres: {500.5, 500.5} is the middle of cell {500, 500}. The
  // end at {505.5, 505.5} is the same point the FirstAtTarget row asks for later.
  march.Line->PosFrom->Pos = std::vector<float>{500.5f, 500.5f};
  march.Line->PosTo = std::make_shared<pcl::MarchLinePos>();
  march.Line->PosTo->Pos = std::vector<float>{505.5f, 505.5f};
  auto held = std::make_shared<core::RspMarchListByViewport_data>();
  held->SingleMarchList = {march};
  // The list is held before the map is told, because the call that follows takes the marches from
  // the holder.
  core::GameData::FieldInfo()->rspMarchListByViewport_data = held;
  // Called by hand in place of the reply for marches in view. It makes the object that all three
  // rows below depend on, so the search for it ends the test if it is not there.
  map->OnMarchListByViewportOfBoth();
  Frames(10);
  field::MarchObject* shown = nullptr;
  for (field::MarchObject* m : field::FieldMarches::Objects())
    if (m->marchInfo.MarchUUID == "m-1") shown = m;
  ASSERT_NE(shown, nullptr) << "the march is not on the map";
  struct Case {
    const char* name;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"FieldMarchLookup::FirstAtTarget",
       [] {
         // The purpose is compared with the 1 set on the march above, so that an answer with
         // nothing filled in does not pass.
         const auto at = field::FieldMarchLookup::hooks().FirstAtTarget({505.5f, 505.5f});
         return at && at->purpose == 1;
       }},
      {"GameUtils::visibleMarchPos",
       [] {
         // Without its line, only the shown object tells where the march is.
         pcl::SingleMarchInfo mine;
         mine.MarchUUID = "m-1";
         return rules::GameUtils::GetCoordinateUnderMarch(mine, 0).has_value();
       }},
      {"FieldObject::openMarchActionButton",
       [shown] {
         // Stands for a tap on the march. The ring is looked at straight after, with no frames in
         // which it could close itself again.
         shown->OnActionBtn(nullptr);
         return field::MarchActionBtn::Shown();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.done()) << "the fill found or opened nothing";
  }
}

// The great men's figures in town, through the root: the quest board's badge shown over the great
// man named, then every badge hidden, and a new great man's walk into town.
TEST_F(WiringTest, TheQuestBoardNpcHooksSetTheGreatMensBadges) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);  // the quest board is open from castle level 3
  const auto& rows = datatables::GreatmanTable()->Greatman_Attribute;
  // Not each great man has a figure for the town. One without a character name could not be found
  // there, so the first row that has one is used.
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [](const auto& r) { return !r.TownGreatmanCharacter.empty(); });
  ASSERT_NE(row, rows.end()) << "no great man walks in town";
  pcl::GreatmanInfo hero;
  hero.GreatmanType = static_cast<uint16_t>(row->GreatManType);
  hero.SceneViewed = true;
  if (!core::GameData::GreatmanInfo)
    core::GameData::GreatmanInfo = std::make_shared<core::cGreatmanInfo>();
  // The list is set as a whole, so this hero is the only great man held when the town is entered
  // and the only one the town has to place.
  core::GameData::GreatmanInfo->greatmanInfoList = {hero};
  EnterOwnTown();
  auto* view = town::MyTownUI::Current();
  ASSERT_NE(view, nullptr);
  town::TownNPCObject* figure = nullptr;
  // The town keeps handles that may have lost their object, hence the null check on each. Ordinary
  // townspeople are of the same class and are left out by isNPC, so that a type number of theirs
  // is not taken for the hero's.
  for (const auto& handle : view->mytownNpcObjects)
    if (engine::Object* o = handle.Get())
      if (auto* npc = o->GetComponentInChildren<town::TownNPCObject>(true);
          npc && !npc->isNPC && npc->greatManType == hero.GreatmanType)
        figure = npc;
  ASSERT_NE(figure, nullptr) << "the great man is not in town";
  auto& npcs = routine::GetQuestBoardNpcHooks();
  {
    SCOPED_TRACE("QuestBoardNpcHooks::setPart");
    // The part is handed over as a plain number, as the hook does not know the town's own type.
    // Both the hook's answer and the figure's state are checked, since an answer of true alone
    // would not show a badge.
    EXPECT_TRUE(npcs.setPart(row->GreatManType,
                             static_cast<int>(town::TownNPCPartsType::QuestBoardProgress), true));
    EXPECT_EQ(figure->curPartsType, town::TownNPCPartsType::QuestBoardProgress);
  }
  {
    SCOPED_TRACE("QuestBoardNpcHooks::hideAll");
    // Relies on the badge shown in the block before. On a figure without one, the state None would
    // be there without the hook.
    npcs.hideAll();
    EXPECT_EQ(figure->curPartsType, town::TownNPCPartsType::None);
  }
  {
    // Another great man joins: he walks into town.
    SCOPED_TRACE("GreatmanSceneHooks::playTownEntrance");
    auto inTown = [view](nDataTables::GreatManType type) {
      for (const auto& handle : view->mytownNpcObjects)
        if (engine::Object* o = handle.Get())
          if (auto* npc = o->GetComponentInChildren<town::TownNPCObject>(true);
              npc && npc->greatManType == static_cast<int32_t>(type))
            return true;
      return false;
    };
    // Looks for a great man who has a figure and is not in town yet. Taking one already there
    // would make the entrance meaningless.
    const auto next = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return !r.TownGreatmanCharacter.empty() && !inTown(r.GreatManType);
    });
    ASSERT_NE(next, rows.end());
    const size_t before = view->mytownNpcObjects.size();
    EXPECT_TRUE(routine::GetGreatmanSceneHooks().playTownEntrance(next->GreatManType));
    // Exactly one figure more: the newcomer is added, and nobody is put in twice or taken out.
    EXPECT_EQ(view->mytownNpcObjects.size(), before + 1);
  }
}

// A hunting report's replay through the root, as the HUD's replay button starts it: the losses
// are weighed, the battle is played by the replay engine and the card battle opens on it.
TEST_F(WiringTest, AHuntingReportsReplayOpensTheCardBattle) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  const auto axemen = static_cast<uint16_t>(nDataTables::UnitType::UT_Axeman);
  auto hunting = std::make_shared<pcl::HuntingResultMailBody>();
  hunting->IsWin = true;
  pcl::BattleMonsterInfo hunter, monster;
  // The figures fit a won hunt: of 100 axemen 5 are injured and 5 dead, while all 10 of the
  // monster's side are dead.
  hunter.Units = std::vector<pcl::BattleUnitInfo>{
      {.Type = axemen, .OriginCount = 100, .InjuredCount = 5, .DeathCount = 5}};
  monster.Units = std::vector<pcl::BattleUnitInfo>{
      {.Type = axemen, .OriginCount = 10, .InjuredCount = 0, .DeathCount = 10}};
  hunting->AttackerUnits = std::vector{hunter};
  hunting->MonsterUnits = std::vector{monster};
  // Both sides get a start index for the replay's random numbers, since the battle is played anew
  // from the report and not stored in it.
  hunting->AttackerStartRandomIdx = hunting->MonsterStartRandomIdx = 1;
  ui::MainUI::BattleMail mail;
  mail.MailType = 1;
  mail.lordID = "lord-a";
  // The body is handed over decoded, with the descriptor of its own type beside it, and the mail
  // type set above goes with it.
  mail.data = {.desc = &pcl::HuntingResultMailBody::kClientRecordDesc, .record = hunting};
  // Reached here: replayBattle, playBattle and openPlayback; any of them doing
  // nothing leaves the card battle closed.
  ui::MainUI::replayBattle(mail);
  Frames(2);
  // The two expectations go together. A refused replay shows itself by an OK popup, so its absence
  // tells a refusal apart from a hook that did nothing.
  EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::CardBattle));
  EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::OK)) << "the replay was refused";
}

// A lord's field battle report through the root, as the HUD's replay button and the result's
// detail button use it: each side's losses and kills come from the report, so the replay opens,
// and the detail popup is filled from the same report.
TEST_F(WiringTest, AFieldBattleReportsReplayAndDetailReadTheReport) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  // Makes the attacker of the report the lord who is logged in. The sides called mine and the
  // enemy's below follow from that.
  core::GameData::rspLogin_data = std::make_shared<pcl::RspLogin_data>();
  core::GameData::rspLogin_data->LordID = "lord-a";
  const auto axemen = static_cast<uint16_t>(nDataTables::UnitType::UT_Axeman);
  // Builds one side's totals from its strength, its dead and what it killed. There are no injured,
  // so the losses are the dead alone.
  auto army = [axemen](int origin, int dead, int killed) {
    auto info = std::make_shared<pcl::BattleTotalInfo>();
    info->Units = std::vector<pcl::BattleUnitInfo>{
        {.Type = axemen, .OriginCount = origin, .InjuredCount = 0, .DeathCount = dead}};
    info->KillUnit = std::vector<pcl::KillUnitInfo>{{.Type = axemen, .KillCount = killed}};
    return info;
  };
  auto report = std::make_shared<pcl::BattleReportMailBody>();
  report->BattleType = static_cast<uint16_t>(nDataTables::BattleTypeGroup::BTG_FieldBattle);
  report->BattleWinnerRole = static_cast<uint16_t>(nDataTables::BattleRollTypeGroup::BRTG_Attack);
  report->AttackerLordID = "lord-a";
  report->AttackerLordNickname = "Corvin";
  report->Attackers =
      std::vector<pcl::BattleLordInfo>{{.LordID = "lord-a", .LordNickname = "Corvin"}};
  report->DefenserLordID = "lord-b";
  report->DefenserLordNickname = "Aldwin";
  report->Defensers =
      std::vector<pcl::BattleLordInfo>{{.LordID = "lord-b", .LordNickname = "Aldwin"}};
  // The two sides mirror each other: the attacker loses 5 and kills 10, the defender loses 10 and
  // kills 5. Losses and kills that did not match across the sides would make a report no battle
  // could produce.
  report->AttackerTotalBattleInfo = army(100, 5, 10);
  report->DefenserTotalBattleInfo = army(10, 10, 5);
  report->AttackerStartRandomIdx = report->DefenserStartRandomIdx = 1;
  report->DefenserTownLv = 5;  // the round count goes by it
  // Used by both blocks below, so the replay and the detail popup read the same record.
  const protocol::MailBody body{.desc = &pcl::BattleReportMailBody::kClientRecordDesc,
                                .record = report};
  {
    // Without both sides' losses and kills the replay is refused.
    SCOPED_TRACE("CardBattleReplayHooks::reportSide");
    ui::MainUI::BattleMail mail;
    mail.ownLordAttacked = true;
    mail.lordID = "lord-a";
    mail.data = body;
    ui::MainUI::replayBattle(mail);
    Frames(2);
    EXPECT_TRUE(UI().IsOpenPopup(ui::PopupType::CardBattle));
    EXPECT_FALSE(UI().IsOpenPopup(ui::PopupType::OK)) << "the replay was refused";
    // The card battle is closed before the next block, which opens the result popup on its own.
    UI().CloseAllPopup();
    Frames(2);
  }
  {
    SCOPED_TRACE("MailReplayCardBattleResultUI::fillDetail");
    auto* result = UI().MakePopup<battle::MailReplayCardBattleResultUI>(
        ui::PopupType::MailReplayCardBattleResult);
    ASSERT_NE(result, nullptr);
    result->SetInfo(body, /*win=*/true, /*myAttack=*/true, /*myKillPower=*/20,
                    /*enemyKillPower=*/5);
    Frames(2);
    // The detail popup is not opened by the test: the button does it, and the fill hook has to run
    // on that way for the name to appear.
    result->OnClickDetailButton();
    Frames(2);
    auto* detail =
        Popup<social::MailBattleDetailInfoPopup>(ui::PopupType::MailReplayCardBattleDetail);
    ASSERT_NE(detail, nullptr);
    // With the lord as attacker, the own side's leader is Corvin. If the sides were mixed up, the
    // label would read Aldwin.
    EXPECT_EQ(detail->allyLeaderName->Text(), "Corvin");
  }
}

// The open mailbox through the root: a mail the hub's reply marks read shows read in its row.
TEST_F(WiringTest, AMailMarkedReadShowsReadInTheOpenMailbox) {
  test::ShippedData::SetLanguage("SLT_US");
  UseFakeNet();
  HoldTown(10);
  core::GameData::rspLogin_data = std::make_shared<pcl::RspLogin_data>();
  core::GameData::rspLogin_data->LordID = "lord-a";
  // Finds the newest request of a command by going backwards, which matters here because the
  // mailbox asks for its list twice. For three requests the index runs 2, 1, 0. A miss is recorded
  // as a failure and answered with 0, as the lambda has to return something.
  auto last = [this](pcl::CommandID command) {
    for (std::size_t i = net.sent.size(); i-- > 0;)
      if (net.sent[i].command == command) return i;
    ADD_FAILURE() << "not sent";
    return std::size_t{0};
  };
  auto* box = UI().MakePopup<social::MailPopup>(ui::PopupType::Mail);
  ASSERT_NE(box, nullptr);
  Frames(2);  // opens on the notices: none
  // Answers the first list request, the one for the notices, with an empty page, so that it is not
  // left open when the next one goes out.
  net.Reply(last(pcl::CommandID::RecentMailList), std::make_shared<pcl::RspRecentMailList_data>());
  // Switching the tab makes the mailbox ask for the system mails. The reply further down is meant
  // for this second request.
  box->GetObject().Find("Tabs")->Find("MCT_System")->GetComponent<widgets::UIToggle>()->Set(true);
  Frames(2);
  auto page = std::make_shared<pcl::RspRecentMailList_data>();
  pcl::MailObj unread;
  unread.ID = 20;
  unread.UUID = "mail-20";
  unread.SendTime = 20000;
  unread.MailType = static_cast<uint16_t>(nDataTables::MailType::MT_System);
  // An empty JSON object, so that there is a body to decode but nothing in it.
  unread.Body = "{}";
  page->Mails = std::vector{unread};
  net.Reply(last(pcl::CommandID::RecentMailList), page);
  Frames(2);
  social::MailList* row = nullptr;
  // The rows are told apart by their object's name, which is the mail's id string.
  for (social::MailList* r : box->ShownRows())
    if (r->GetObject().Name() == "mail-20") row = r;
  ASSERT_NE(row, nullptr) << "the mail is not listed";
  // The row must start out unread, or the change checked at the end would not be one.
  ASSERT_TRUE(row->unReadSprite->GetObject().ActiveSelf());
  SCOPED_TRACE("HubMail::resetMailBaseListIcon");
  // The mailbox stays open throughout. The request alone does not settle it: the reply below is
  // played in first, and the row is then expected to follow without the list being asked for
  // again.
  routine::Hub<routine::HubMail>()->ReqSetMailReadByUUID(nDataTables::MailCategoryType::MCT_System,
                                                         {"mail-20"}, nullptr);
  net.Reply(last(pcl::CommandID::SetMailReadByUUID),
            std::make_shared<pcl::RspSetMailReadByUUID_data>());
  Frames(2);
  // Both pictures are checked, since a row that showed the read one without hiding the other would
  // be half changed.
  EXPECT_TRUE(row->readSprite->GetObject().ActiveSelf());
  EXPECT_FALSE(row->unReadSprite->GetObject().ActiveSelf());
}

// The tutorial's restore through the root: the login requests it names go out again to the
// network manager (here refused for want of a connection, which it logs).
TEST_F(WiringTest, TheTutorialsRestoreSendsTheNamedLoginRequestsAgain) {
  SCOPED_TRACE("TutorialManager::refetchLoginData");
  // The hook has to be set before it is called below; if it is not, the test ends here with a
  // plain failure.
  ASSERT_TRUE(tutorial::TutorialManager::refetchLoginData);
  // Starts before the call, so that the line logged during it is caught. No fake net is set in
  // this test, because the log of the network manager is what is looked at.
  test::LogCapture logs;
  const std::array<std::string_view, 1> methods{"ReqGetPhaseQuestInfo"};
  tutorial::TutorialManager::refetchLoginData(methods);
  // The method is named with a leading Req, while the log is searched for the command's name
  // without it. On a failure the whole log is printed, to show what was sent instead.
  EXPECT_TRUE(logs.Contains("GetPhaseQuestInfo")) << logs.All();
}

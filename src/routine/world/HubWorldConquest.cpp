// World conquest requests. The client keeps its own copy of the explored tiles and the islands,
// changed in place by each reply, so the map shows a result before the next full state.
#include "routine/world/HubWorldConquest.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/WorldConquestTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ItemType;
using Area = HubWorldConquest::Area;
using Island = HubWorldConquest::Island;

namespace {

// Null until the conquest data holder exists, so callers test the pointer before they use it.
core::cWorldConquestData* Data() { return core::GameData::WorldConquestData.get(); }

// Needs the conquest table to be loaded: the pointer is dereferenced as it comes, with no fallback
// like the null test in Data().
const nDataTables::cWorldConquestTable& Table() { return *datatables::WorldConquestTable(); }

// The records carry areas, islands, item types and ranking types as 16-bit numbers, so enum values
// go through here both when a request is filled and when a record is compared. A value above 65535
// would wrap.
uint16_t U16(auto v) { return static_cast<uint16_t>(v); }

// Finds the area's entry in the lord's stored conquest state. The pointer reaches into the list
// itself, so a write through it changes the client's copy, and it must not be kept across a reply:
// ReqGetLordConquestInfo replaces the whole record. Null when the state is not loaded or has no
// entry for the area.
pc::LordConquestInfo* AreaInfo(Area area) {
  auto* data = Data();
  if (!data || !data->LordConquestInfo || !data->LordConquestInfo->ConquestInfo) return nullptr;
  for (pc::LordConquestInfo& info : *data->LordConquestInfo->ConquestInfo)
    if (info.ExplorationType == U16(area)) return &info;
  return nullptr;
}

// An island has an entry here only if the server's state listed it or ReqWorldConquestExplore
// added it on completion. Use the pointer at once, because adding another island to the list can
// move the elements.
pc::IslandInfo* IslandOf(Area area, Island island) {
  pc::LordConquestInfo* info = AreaInfo(area);
  if (!info || !info->IslandList) return nullptr;
  for (pc::IslandInfo& i : *info->IslandList)
    if (i.IslandType == U16(island)) return &i;
  return nullptr;
}

// Goes through the global instance because this helper has no hub at hand; without an instance the
// items are not counted.
void AddItems(const std::vector<pc::InvenItem>& items) {
  if (GameRoutine::HasInstance()) GameRoutine::instance()->IncreaseItem(items);
}

// A count of zero or less is ignored, so a caller can split a price over two item types and pass
// the remainder on unchecked.
void Decrease(ItemType type, int64_t count) {
  if (count <= 0) return;
  if (auto* town = core::services::Get<core::services::HubTown>())
    town->DecreaseItem(U16(type), count);
}

}  // namespace

void HubWorldConquest::OpenWorldConquestReady() {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupOfType(core::services::HubPopup::WorldConquestReady, true);
}

void HubWorldConquest::OpenUI_WorldConquestProfitInfoPopup() {
  pc::ReqLordRankInfoListBy_data req;
  // RankingTypeList is optional in the request and has to be created before the loop can append to
  // it.
  req.RankingTypeList.emplace();
  // One ranking type goes out for each area display row, in table order. The popup opens only when
  // the reply is in, with an empty list if the reply carries none.
  for (const auto& row : Table().WorldConquest_AreaDisplay)
    req.RankingTypeList->push_back(U16(row.LordRankingType));
  Send(req, [](const std::shared_ptr<pc::RspLordRankInfoListBy_data>& rsp) {
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->OpenPopupWithArgs(
          core::services::HubPopup::WorldConquestProgress, false,
          {std::any(rsp->LordRankingList.value_or(std::vector<pc::LordRankingInfo>{}))});
  });
}

// The focus is stored first and the game state changes last, after the area's tile map has
// arrived, so the conquest view does not start on the tiles of another area. With no island given,
// the focus is the enum's zero value.
void HubWorldConquest::EnterWorldConquest(Area area, Island island) {
  if (auto* data = Data()) {
    data->FocusWorldConquestIslandType = static_cast<int32_t>(island);
    data->curWorldConquestAreaType = static_cast<int32_t>(area);
  }
  // ReqGetTileInfoByArea runs this callback after it has stored the tile map; changing the state
  // outside the callback would break that order.
  ReqGetTileInfoByArea(area, [] {
    if (auto* views = core::services::Get<core::services::WorldViews>())
      views->ChangeGameState(core::services::NetGameState::WorldConquest, {});
  });
}

void HubWorldConquest::ReqGetTileInfoByArea(Area area, core::voidDelegate callback) {
  pc::ReqGetConquestTileInfoByArea_data req;
  req.ExplorationType = U16(area);
  Send(req, [area, callback = std::move(callback)](
                const std::shared_ptr<pc::RspGetConquestTileInfoByArea_data>& rsp) {
    // A reply without a tile map hands over an empty one, so the area is still set as the current
    // one.
    rules::GameUtils::SetCurWorldConquestServerTileMap(
        area, rsp->TileMap.value_or(std::vector<uint64_t>{}));
    if (callback) callback();
  });
}

// Replaces the stored conquest state as a whole, which also drops the changes made locally by
// earlier replies in favour of what the server reports.
void HubWorldConquest::ReqGetLordConquestInfo(net::SendType sendType) {
  Send(
      pc::ReqGetLordConquestInfo_data{},
      [this](const std::shared_ptr<pc::RspGetLordConquestInfo_data>& rsp) {
        auto* data = Data();
        if (!data) return;
        // The old day has to be read before the record is replaced below. Without an earlier
        // record it counts as 0, so a first load with day type 3 notifies, while a reload that
        // still says 3 stays silent.
        const uint16_t oldDay =
            data->LordConquestInfo ? data->LordConquestInfo->ContentScheduleDayType : 0;
        data->LordConquestInfo = rsp;
        // The free ticket that comes with the state is added to the inventory count here; a ticket
        // entry with a count of 0 adds nothing.
        if (rsp->FreeTicket && rsp->FreeTicket->ItemCount >= 1)
          Self().IncreaseItem(rsp->FreeTicket->ItemType, rsp->FreeTicket->ItemCount);
        // Notified after the new record is stored, so a listener that reads the state finds the
        // new day.
        if (rsp->ContentScheduleDayType != oldDay) NotifyOnChangeCurrentWorldConquestAreaType();
      },
      sendType);
}

void HubWorldConquest::ReqDailyProfitTakeReward(Area area) {
  pc::ReqTakeConquestDailyProfitReward_data req;
  req.ExplorationType = U16(area);
  Send(req, [this, area](const std::shared_ptr<pc::RspTakeConquestDailyProfitReward_data>& rsp) {
    RspDailyProfitTakeReward(area, *rsp);
  });
}

// The effect and the inventory change depend on a profit in the reply, but the area is marked as
// taken and the listeners are told even without one.
void HubWorldConquest::RspDailyProfitTakeReward(
    Area area, const pc::RspTakeConquestDailyProfitReward_data& rsp) {
  if (rsp.Profit) {
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->MakeGatheringItemEff(rsp.Profit->ItemType, rsp.Profit->ItemCount);
    Self().IncreaseItem(rsp.Profit->ItemType, rsp.Profit->ItemCount);
  }
  // Set locally because no reload of the conquest state follows; it comes before the notification
  // so listeners see the taken mark.
  if (pc::LordConquestInfo* info = AreaInfo(area)) info->TakeProfit = true;
  NotifyOnRecieveWorldConquestProfit(area);
}

// Expects `pos` as {x, y}. A granted exploration updates the inventory, the tile map, the area's
// count and perhaps the island list, and notifies only after these, so listeners find the finished
// state.
void HubWorldConquest::ReqWorldConquestExplore(Area area, const std::vector<int32_t>& pos,
                                               core::voidDelegate onError) {
  pc::ReqConquestExplore_data req;
  req.ExplorationType = U16(area);
  req.Pos = pos;
  Send(
      req,
      [this, area, pos,
       onError = std::move(onError)](const std::shared_ptr<pc::RspConquestExplore_data>& rsp) {
        // The send type keeps the common error action away, so a refusal arrives here. The
        // caller's `onError` runs first, then IsError handles the code, and none of the local
        // state changes.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          if (onError) onError();
          if (HubNet* net = HubNet::Current())
            net->IsError(pc::CommandID::ConquestExplore, rsp->Error);
          return;
        }
        const std::vector<pc::InvenItem> reward =
            rsp->RewardItemList.value_or(std::vector<pc::InvenItem>{});
        AddItems(reward);
        // A missing coordinate becomes -1, so a short `pos` does not read past the end of the
        // vector.
        const int32_t x = pos.size() > 0 ? pos[0] : -1;
        const int32_t y = pos.size() > 1 ? pos[1] : -1;
        // Has to come before the island test below: that test reads tile states, and without this
        // step the tile just explored would still count as open and its island would not complete.
        // It takes no area, since it works on the current tile map.
        rules::GameUtils::SetCurWorldConquestServerTileMapData(x, y);
        pc::LordConquestInfo* info = AreaInfo(area);
        if (info) ++info->ExploreCount;
        // Stays at the enum's zero value unless this tile completes an island, and tells the
        // listeners that none opened.
        Island opened{};
        const auto& tiles = Table().WorldConquestArea_Island;
        // Looks for the island the tile belongs to. A tile without an island row skips the
        // completion test.
        auto hit = std::find_if(tiles.begin(), tiles.end(), [&](const auto& r) {
          return r.WorldConquestAreaType == area && r.IslandMapX == x && r.IslandMapY == y;
        });
        if (hit != tiles.end()) {
          const Island island = hit->WorldConquestIslandType;
          // Rows of other areas or islands pass at once, so only this island's tiles decide. For
          // an island of three tiles, exploring the third after the other two gives true;
          // exploring the second gives false while the third is still open.
          const bool all = std::all_of(tiles.begin(), tiles.end(), [&](const auto& r) {
            return r.WorldConquestAreaType != area || r.WorldConquestIslandType != island ||
                   rules::GameUtils::GetWorldConquestTileState(area, r.IslandMapX, r.IslandMapY) ==
                       nDataTables::WorldConquestTileStateType::WCTST_ExplorationCompletionTile;
          });
          // The new island needs the area's entry to be stored in. Without that entry nothing is
          // added, and the notification reports no opened island either.
          if (all && info) {
            pc::IslandInfo found;
            found.IslandType = U16(island);
            if (!info->IslandList) info->IslandList.emplace();
            info->IslandList->push_back(found);
            opened = island;
          }
        }
        NotifyOnFinishWorldConquestExplore(area, pos, reward, opened);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubWorldConquest::NotifyOnFinishWorldConquestExplore(
    Area area, const std::vector<int32_t>& pos, const std::vector<pc::InvenItem>& reward,
    Island openIsland) {
  Notify([&](core::GameNotification& v) {
    v.OnFinishWorldConquestExplore(area, pos, reward, openIsland);
  });
}

// Counts the try and passes the reply on, but does not raise the upgrade step;
// ProcessUpgradeIsland does that separately. The request is captured by value because it goes back
// to the callback after this function has returned.
void HubWorldConquest::ReqUpgradeIsland(Area area, Island island, core::NetworkCallBack callback) {
  pc::ReqConquestUpgradeIsland_data req;
  req.ExplorationType = U16(area);
  req.IslandType = U16(island);
  Send(req, [this, area, island, req, callback = std::move(callback)](
                const std::shared_ptr<pc::RspConquestUpgradeIsland_data>& rsp) {
    // A failed try uses one up as well.
    if (pc::IslandInfo* i = IslandOf(area, island)) ++i->UseUpgradeCount;
    NotifyOnChangeIslandUpgradeTryCnt(area, island);
    // Both arguments are std::any around a shared_ptr, so the receiver has to cast to exactly the
    // shared_ptr of the request and of the reply record, not to the records themselves.
    if (callback)
      callback(std::any(std::make_shared<pc::ReqConquestUpgradeIsland_data>(req)), std::any(rsp));
  });
}

// Sends nothing: it raises the local step by one per call, so a second call for the same upgrade
// would count it twice. The notification goes out even when the island has no entry.
void HubWorldConquest::ProcessUpgradeIsland(Area area, Island island) {
  if (pc::IslandInfo* i = IslandOf(area, island)) ++i->UpgradeStep;
  NotifyOnChangeIslandUpgradeStep(area, island);
}

void HubWorldConquest::ReqResetUpgradeByUseTicket(Area area, Island island) {
  pc::ReqConquestResetUpgradeByUseTicket_data req;
  req.ExplorationType = U16(area);
  req.IslandType = U16(island);
  Send(req,
       [this, area, island](const std::shared_ptr<pc::RspConquestResetUpgradeByUseTicket_data>&) {
         // Price and free tickets are read before anything is spent or reset. Free tickets go
         // first: with a need of 5 and 3 free, 3 free and 2 ordinary tickets are taken; with 8
         // free, 5 free ones cover it. With none free, the first Decrease does nothing.
         const int64_t need = rules::GameUtils::GetNeedIslandResetTicketCnt(area, island);
         const int64_t free = rules::GameUtils::GetIslandResetFreeTicketCnt();
         if (free < need) {
           Decrease(ItemType::IT_IslandUpgradeResetFreeTicket, free);
           Decrease(ItemType::IT_IslandUpgradeResetTicket, need - free);
         } else {
           Decrease(ItemType::IT_IslandUpgradeResetFreeTicket, need);
         }
         pc::IslandInfo* i = IslandOf(area, island);
         // The tickets are already taken off at this point; an island without an entry only skips
         // the reset and its notifications.
         if (!i) return;
         // Both counters are cleared before either notification, so a listener to one does not
         // read an old value of the other.
         i->UpgradeStep = 0;
         i->UseUpgradeCount = 0;
         NotifyOnChangeIslandUpgradeTryCnt(area, island);
         NotifyOnChangeIslandUpgradeStep(area, island);
       });
}

namespace {
// Looked up for each call and not kept, because the scene can come and go between calls. Null
// without the data holder or without a scene, and the view moves then do nothing.
core::WorldConquestScene* Scene() {
  auto* data = Data();
  return data ? data->curWorldConquestObj : nullptr;
}
}  // namespace

void HubWorldConquest::WorldConquestViewPortMove(int32_t x, int32_t y) {
  if (auto* scene = Scene()) scene->MoveViewPortCamera(x, y);
}
void HubWorldConquest::WorldConquestViewPortMoveToShip() {
  if (auto* scene = Scene()) scene->MoveViewPortToShip();
}
void HubWorldConquest::WorldConquestViewPortMoveToIsland(Island island) {
  if (auto* scene = Scene()) scene->MoveViewPortCameraToIsland(static_cast<int32_t>(island));
}
void HubWorldConquest::WorldConquestAfterReconnect() {
  if (auto* scene = Scene()) scene->ProcessAfterReconnect();
}

// The position is only passed on to the listeners; nothing is stored here.
void HubWorldConquest::NotifyOnChangeWorldConquestShipPos(const std::vector<int32_t>& pos) {
  Notify([&](core::GameNotification& v) { v.OnChangeWorldConquestShipPos(pos); });
}
void HubWorldConquest::NotifyOnChangeWorldConquestViewPort(const std::vector<int32_t>& pos) {
  Notify([&](core::GameNotification& v) { v.OnChangeWorldConquestViewPort(pos); });
}
void HubWorldConquest::NotifyOnDragStartWorldConquestObject() {
  Notify([](core::GameNotification& v) { v.OnDragStartWorldConquestObject(); });
}
void HubWorldConquest::NotifyOnChangeCurrentWorldConquestAreaType() {
  Notify([](core::GameNotification& v) { v.OnChangeCurrentWorldConquestAreaType(); });
}
void HubWorldConquest::NotifyOnRecieveWorldConquestProfit(Area area) {
  Notify([area](core::GameNotification& v) { v.OnRecieveWorldConquestProfit(area); });
}
// Carries the area and island but not the new count, so listeners have to look it up. Callers
// therefore change the stored record first and notify afterwards; the same holds for the upgrade
// step below.
void HubWorldConquest::NotifyOnChangeIslandUpgradeTryCnt(Area area, Island island) {
  Notify([=](core::GameNotification& v) { v.OnChangeIslandUpgradeTryCnt(area, island); });
}
void HubWorldConquest::NotifyOnChangeIslandUpgradeStep(Area area, Island island) {
  Notify([=](core::GameNotification& v) { v.OnChangeIslandUpgradeStep(area, island); });
}

}  // namespace routine

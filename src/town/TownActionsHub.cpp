/*
 * Turns the town's requests by name into calls, mostly on GameRoutine. InstallTownActionsHub makes
 * HubActions the current TownActions; its Request looks the name up in kRequests and runs that
 * entry's send with the hub and the number it was given. The entries share one signature, so many
 * ignore the number and a few read it as something other than a build point. Construct and Notify
 * bypass the table and call GameRoutine directly.
 */
#include "town/TownActionsHub.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "login/LordRelations.h"
#include "protocol/AllianceCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/ItemUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/LanguageTable.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace town {
namespace {

using nDataTables::BuildingType;
using routine::GameRoutine;

// A locked building is activated as the first building type of its point's group.
BuildingType FirstTypeOfPoint(int32_t pos) {
  const auto* point = PointAttribute(pos);
  if (!point) return BuildingType::BT_None;
  // The first match in table order wins: if the rows of the point's group hold types A, A, B, the
  // answer is A, so the order of the table's rows matters. BT_None stands both for a point without
  // attributes and for a group without rows.
  for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
    if (row.BuildingGroup == point->BuildingGroup) return row.BuildingType;
  }
  return BuildingType::BT_None;
}

// The toast of the boost item a production building has just used.
void ShowUsedBoostItem(int32_t pos) {
  // The building is looked up afresh from its point, because the callback carries nothing else.
  // Without town data, without a building there, or for a type with no boost item, no toast is
  // shown.
  const auto& t = core::GameData::MyTownInfo;
  const packet_client2continent::BuildingObj* b = t ? t->GetBuildingObjAt(pos) : nullptr;
  if (!b) return;
  const auto item = rules::GameUtils::GetResourceBosstItemType(static_cast<BuildingType>(b->Type));
  if (item == nDataTables::ItemType::IT_None) return;
  ui::NotifyUI::OpenNotifyPopup(std::make_shared<ui::NotifyObj>(ui::eNotifyType::UseItem, item, 1));
}

// The opener is a template argument, not a captured value, so each link becomes a plain function
// whose address fits HubRequest::send. Without a current engine the request does nothing.
template <bool (*Open)(engine::Application&,
                       std::span<const nDataTables::cWebSiteLink_LanguageMapping>)>
void OpenLink(GameRoutine&, int32_t) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  Open(e->GetApplication(), datatables::LanguageTable()->WebSiteLink_LanguageMapping);
}

// send is a plain function pointer, so the lambdas put directly in the table can't capture; those
// passed on to the hub may. name is only a view and needs text that lives as long as the table, as
// the literals do.
struct HubRequest {
  std::string_view name;
  void (*send)(GameRoutine& hub, int32_t pos);
};

// clang-format off
constexpr HubRequest kRequests[] = {
  {"ReqActivateLockedBuilding", [](GameRoutine& h, int32_t p) {
     // Only the point arrives, while the hub call also needs a type, hence the lookup. With
     // BT_None nothing is sent.
     const BuildingType type = FirstTypeOfPoint(p);
     if (type != BuildingType::BT_None) h.ReqActivateLockedBuilding(type, p);
   }},
  {"ReqBoostResourceBuildingInPos", [](GameRoutine& h, int32_t p) {
     // The first argument tells the two ways to pay apart: false uses the held item, true in the
     // next entry pays with gold coins. p is captured by value because the callback may run after
     // this function has returned.
     h.ReqBoostResourceBuildingInPos(false, p, [p] { ShowUsedBoostItem(p); });
   }},
  {"ReqBoostResourceBuildingInPosWithGoldCoin", [](GameRoutine& h, int32_t p) {
     h.ReqBoostResourceBuildingInPos(true, p, [p] { ShowUsedBoostItem(p); });
   }},
  {"ReqCollectDefenseWeapon", [](GameRoutine& h, int32_t) { h.ReqCollectDefenseWeapon(); }},
  {"ReqCollectResource", [](GameRoutine& h, int32_t p) { h.ReqCollectResource(p); }},
  {"ReqCollectTownRuinsReward", [](GameRoutine& h, int32_t) { h.ReqCollectTownRuinsReward(); }},
  {"ReqCollectTownTech", [](GameRoutine& h, int32_t) { h.ReqCollectTownTech(); }},
  {"ReqCollectTrainedUnit", [](GameRoutine& h, int32_t p) { h.ReqCollectTrainedUnit(p); }},
  {"ReqCollectTreatedTroop", [](GameRoutine& h, int32_t) { h.ReqCollectTreatedTroop(); }},
  {"ReqFinishCraftDefenseWeapon", [](GameRoutine& h, int32_t) {
     h.ReqFinishCraftDefenseWeapon();
   }},
  // The slot travels in place of the point; work that ended meanwhile sends nothing.
  {"ReqFinishHammerTask", [](GameRoutine& h, int32_t slot) {
     // The slot is resolved when the request is made, and the hammer found is handed on at once,
     // not kept.
     if (const auto* hammer = HammerInSlot(slot)) h.ReqFinishHammerTask(*hammer);
   }},
  {"ReqFinishHammerTaskFree", [](GameRoutine& h, int32_t slot) {
     if (const auto* hammer = HammerInSlot(slot)) h.ReqFinishHammerTaskFree(*hammer);
   }},
  {"ReqFinishResearchTownTechInProgress", [](GameRoutine& h, int32_t) {
     h.ReqFinishResearchTownTechInProgress();
   }},
  {"ReqFinishTrainingInPos", [](GameRoutine& h, int32_t p) { h.ReqFinishTrainingInPos(p); }},
  {"ReqGatherTownCoachItem", [](GameRoutine& h, int32_t) { h.ReqGatherTownCoachItem(); }},
  {"ReqGatherTownShipwreckItem", [](GameRoutine& h, int32_t) { h.ReqGatherTownShipwreckItem(); }},
  {"ReqGetFountainInfo", [](GameRoutine& h, int32_t) { h.ReqGetFountainInfo(); }},
  {"ReqGiveAllAllianceHelp", [](GameRoutine& h, int32_t) { h.ReqGiveAllAllianceHelp(); }},
  {"OpenUI_AllianceHelp", [](GameRoutine& h, int32_t) { h.OpenUI_AllianceHelp(); }},
  // The help kind travels in place of the point.
  {"ReqRequestAllianceHelp", [](GameRoutine& h, int32_t kind) {
     // The number must already be an AllianceHelpType value; the cast doesn't turn a build point
     // into one.
     h.ReqRequestAllianceHelp(static_cast<nDataTables::AllianceHelpType>(kind));
   }},
  // The recommended-alliance building: the recommendations, or the alliance list without any.
  {"ReqGetRecommendAllianceInfoList", [](GameRoutine& h, int32_t) {
     // The callback gets no arguments and reads the list from MyTownInfo when it runs. It captures
     // nothing, not even h, and asks for the hub again, so it holds no reference to a hub that may
     // be gone by then.
     h.ReqGetRecommendAllianceInfoList([] {
       const auto& town = core::GameData::MyTownInfo;
       const auto& list = town ? town->RecommendAllianceInfoList : nullptr;
       // A null town, list or AllianceList counts the same as an empty one and leads to the
       // alliance popup.
       if (list && list->AllianceList && !list->AllianceList->empty()) {
         if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceRecommend);
       } else if (auto* hub = GameRoutine::instance()) {
         hub->OpenAlliancePopup();
       }
     });
   }},
  {"ReqGetMyAllianceSupportTroopsForPopup", [](GameRoutine& h, int32_t) {
     h.ReqGetMyAllianceSupportTroopsForPopup();
   }},
  {"OpenPopupForAllianceWarInfo", [](GameRoutine& h, int32_t) {
     h.OpenPopupForAllianceWarInfo();
   }},
  {"ReqTownMarketInfoForMarketPopup", [](GameRoutine& h, int32_t) {
     h.ReqTownMarketInfoForMarketPopup();
   }},
  {"OpenIntegratedShopPopup", [](GameRoutine& h, int32_t) { h.OpenIntegratedShopPopup(); }},
  {"ReqFinishTreatment", [](GameRoutine& h, int32_t) { h.ReqFinishTreatment(); }},
  {"ReqUpgradeBuilding", [](GameRoutine& h, int32_t p) { h.ReqUpgradeBuilding(p); }},
  {"ReqHealHomeTownWall", [](GameRoutine& h, int32_t) { h.ReqHealHomeTownWall(); }},
  {"ReqEndHomeTownWallFire", [](GameRoutine& h, int32_t) { h.ReqEndHomeTownWallFire(); }},
  // The skill type travels in place of the point.
  {"ReqUseStatueSkill", [](GameRoutine& h, int32_t skill) {
     h.ReqUseStatueSkill(static_cast<nDataTables::StatueBuffSkillType>(skill));
   }},
  {"OpenPopupWhenStart", [](GameRoutine& h, int32_t) { h.OpenPopupWhenStart(); }},
  {"PlayForcedTuto", [](GameRoutine&, int32_t) {
     // Goes to the tutorial service, not to the hub; if that service isn't registered the request
     // does nothing.
     if (auto* tutorial = core::services::Get<core::services::HubTutorial>()) tutorial->PlayForcedTuto();
   }},
  {"ReqGetLordRelationListForOpenFreindListPopup", [](GameRoutine&, int32_t) {
     login::ReqGetLordRelationListForOpenFreindListPopup();
   }},
  {"MoveInitField", [](GameRoutine&, int32_t) {
     // The hook is read at each request, so one set later is picked up; while it is empty nothing
     // happens.
     if (const auto& move = routine::GetFieldHooks().moveInitField) move();
   }},
  {"ReqGetNoticeList", [](GameRoutine& h, int32_t) { h.ReqGetNoticeList(); }},
  {"OpenAlliancePopup", [](GameRoutine& h, int32_t) { h.OpenAlliancePopup(); }},
  {"OpenUI_QuestInfoPopup", [](GameRoutine& h, int32_t) { h.OpenUI_QuestInfoPopup(); }},
  {"OpenEventHallPopup", [](GameRoutine& h, int32_t) { h.OpenEventHallPopup(); }},
  {"OpenPopup_FlowerGiftRanking", [](GameRoutine& h, int32_t) { h.OpenPopup_FlowerGiftRanking(false); }},
  {"OpenPopup_FlowerGiftMyPassion", [](GameRoutine& h, int32_t) { h.OpenPopup_FlowerGiftMyPassion(false); }},
  {"ReqGetSeasonalEventHistoryForOpenPopup",
   [](GameRoutine& h, int32_t) { h.ReqGetSeasonalEventHistoryForOpenPopup(); }},
  {"OpenLimitPackageShop", [](GameRoutine& h, int32_t) { h.OpenLimitPackageShop(); }},
  {"OpenUI_PrisonerInfoList", [](GameRoutine& h, int32_t) { h.OpenUI_PrisonerInfoList(); }},
  {"OpenUI_PrisonerHistoryList", [](GameRoutine& h, int32_t) { h.OpenUI_PrisonerHistoryList(); }},
  {"OpenWorldTreasurePopup", [](GameRoutine& h, int32_t) { h.OpenWorldTreasurePopup(); }},
  {"OpenWorldConquestReady", [](GameRoutine& h, int32_t) { h.OpenWorldConquestReady(); }},
  {"OpenUI_NationalTreasureInfoUI", [](GameRoutine& h, int32_t) {
     h.OpenUI_NationalTreasureInfoUI();
   }},
  {"OpenUI_GreatManFragmentSummon", [](GameRoutine& h, int32_t) {
     h.OpenUI_GreatManFragmentSummon();
   }},
  {"ShowAppearGreatmanScene", [](GameRoutine& h, int32_t) { h.ShowAppearGreatmanScene(); }},
  {"OpenCSWebLink", &OpenLink<&rules::GameUtils::OpenCSWebLink>},
  {"OpenDiscordWebLink", &OpenLink<&rules::GameUtils::OpenDiscordWebLink>},
  {"OpenHarrowmereWebLink", &OpenLink<&rules::GameUtils::OpenHarrowmereWebLink>},
};
// clang-format on

const HubRequest* Find(std::string_view name) {
  // Compares whole names, case included, so "ReqFinishHammerTask" can't land on
  // "ReqFinishHammerTaskFree" whatever their order. The first match wins: a second entry with the
  // same name would never be reached. The pointer returned leads into the constant table and stays
  // valid.
  auto it = std::find_if(std::begin(kRequests), std::end(kRequests),
                         [name](const HubRequest& r) { return r.name == name; });
  return it == std::end(kRequests) ? nullptr : &*it;
}

class HubActions final : public TownActions {
 public:
  void Request(std::string_view name, int32_t pos) override {
    if (const HubRequest* r = Find(name)) {
      r->send(*GameRoutine::instance(), pos);
    } else {
      // A misspelt name ends here as well, not in a build error, so a new request name needs its
      // entry in kRequests.
      routine::LogNotInHubYet(name);
    }
  }
  // Replaces the base version, which drops the type and sends "ReqConstructBuilding" by name. That
  // name has no entry in kRequests, so a building has to be asked for through Construct, not
  // Request.
  void Construct(BuildingType type, int32_t pos) override {
    GameRoutine::instance()->ReqConstructBuilding(type, pos);
  }
  void Notify(const std::string& text) override { GameRoutine::instance()->OpenNotifyPopup(text); }
};

}  // namespace

// Uses the same lookup as Request, so true means an entry will run, not that something is sent:
// "ReqFinishHammerTask" with an empty slot still sends nothing.
bool HubHasTownRequest(std::string_view name) { return Find(name) != nullptr; }

// The names come in table order, and the views stay valid after the vector is gone, since they
// refer to the literals.
std::vector<std::string_view> HubTownRequestNames() {
  std::vector<std::string_view> names;
  for (const HubRequest& r : kRequests) names.push_back(r.name);
  return names;
}

// The object is static, so the pointer handed to Set stays valid after the return, and a second
// call installs the same object again. The hub isn't touched here; GameRoutine has to exist by the
// first request, not yet at this call.
void InstallTownActionsHub() {
  static HubActions actions;
  TownActions::Set(&actions);
}

}  // namespace town

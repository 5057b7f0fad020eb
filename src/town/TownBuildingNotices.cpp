// The notices of the pub, the university, the recommended-alliance building and the
// world-conquest ship: each refresh clears what it drew before and draws what applies now.
#include <string>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/AllianceViews.h"
#include "core/services/Services.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/enums/EffectEnums.h"
#include "town/MyTownUI.h"
#include "town/TownData.h"
#include "town/TownShipAndFlag.h"
#include "town/TownWorkParts.h"
#include "ui/UIManager.h"

namespace town {

namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::DisplayEffect;

namespace {

void Open(ui::PopupType type, bool hideBelow = false) {
  ui::UIManager::instance()->MakePopup(type, hideBelow);
}

// A notice icon with its one tap, added unless a part of that name is there.
void ShowNotice(MyTownUI& town, int pos, std::string_view name, std::function<void()> tap) {
  if (engine::Object* icon =
          EnsureNamedPart(town, pos, "UI/MyTown/Common/" + std::string(name), name)) {
    SetPartTap(*icon, std::move(tap), false);
  }
}

}  // namespace

// Only the effect and the three icon names are removed here, while the other refreshes call
// ClearBuildingParts for the whole position. Without a pub nothing is touched.
void MyTownUI::SetPubIconEffect() {
  const packet_client2continent::BuildingObj* pub = GetBuildingObjByType(BuildingType::BT_Pub);
  if (!pub) return;
  const int pos = pub->Pos;
  RemoveBuildingParts(pos, DisplayEffect::DE_effect_Common_Pub_00);
  // This list must hold every icon name used in the branches below. A name left out would stay on
  // the building after its condition ended, and could then stand beside the next icon.
  for (std::string_view name : {"PubIconObj", "SlotMachineIconObj", "CardGameIconObj"}) {
    RemoveBuildingParts(pos, name);
  }
  // One icon at most, daily rewards first.
  if (G::GetDailyMissionRewardCnt() >= 1) {
    // The order of the tests is the priority: with 2 rewards waiting and a free slot game as well,
    // only this icon appears. The next refresh shows the slot machine once the reward count is 0.
    ShowNotice(*this, pos, "PubIconObj", [] { Open(ui::PopupType::Mission); });
  } else if (G::CheckPlayAbleFreeSlotMachine()) {
    ShowNotice(*this, pos, "SlotMachineIconObj", [] { Open(ui::PopupType::SlotMachine); });
  } else if (G::CheckPlayAbleFreeCardGame()) {
    ShowNotice(*this, pos, "CardGameIconObj", [] { Open(ui::PopupType::CardGame); });
  } else {
    // With nothing to announce, the effect removed above must stay off, so the method ends before
    // the effect is played.
    return;
  }
  if (!FindBuildingParts(pos, DisplayEffect::DE_effect_Common_Pub_00)) {
    PlayBuildingEffect(*this, pos, DisplayEffect::DE_effect_Common_Pub_00);
  }
}

// Shows one notice at most, in the order of the tests, and the sleeping part when none applies.
// Everything at the position is cleared first, so a refresh can switch from one state to another.
void MyTownUI::SetUniversityIcon() {
  const packet_client2continent::BuildingObj* university =
      GetBuildingObjByType(BuildingType::BT_University);
  if (!university) return;
  const int pos = university->Pos;
  ClearBuildingParts(pos);
  // A tap can come after this view has gone. The weak handle then yields null and the tap does
  // nothing.
  auto self = WeakAs<MyTownUI>();
  // Wraps a notice's action so that the building's buttons close before it runs. The returned
  // lambda holds copies of the handle and the action, because it outlives this call.
  auto closeRingThen = [self](std::function<void(MyTownUI&)> then) {
    return [self, then] {
      if (MyTownUI* v = self.Get()) {
        v->CloseBuildingBtns();
        then(*v);
      }
    };
  };
  if (G::CheckExistSummonAbleGreatman()) {
    ShowNotice(*this, pos, "GreatmanSummonableIconObj",
               closeRingThen([](MyTownUI&) { Open(ui::PopupType::GreatManManage); }));
  } else if (G::CheckAbleFreeSummonFragment(ServerTick())) {
    // The action uses the view passed to it instead of capturing this, which keeps the weak check
    // above effective.
    ShowNotice(*this, pos, "GreatmanFreeSummonObj", closeRingThen([](MyTownUI& v) {
      v.MakePopupAfterBuildingCheck(ui::PopupType::GreatManFragmentSummon,
                                    BuildingType::BT_University);
    }));
  } else if (G::CheckExistCompletedGreatmanTraining(ServerTime())) {
    ShowNotice(*this, pos, "GreatmTrainCompleteObj",
               closeRingThen([](MyTownUI&) { Open(ui::PopupType::GreatManTraining); }));
  } else {
    // The sleeping part gets no SetPartTap, unlike the notices.
    EnsureNamedPart(*this, pos, "UI/MyTown/Common/BuildingSleep", "buildingSleep");
  }
}

void MyTownUI::SetRecommendAllianceFlagPart() {
  const packet_client2continent::BuildingObj* place =
      GetBuildingObjByType(BuildingType::BT_RecommendAlliance);
  if (!place) return;
  const int pos = place->Pos;
  ClearBuildingParts(pos);
  // The limit is tested after the clearing, so a flag drawn earlier disappears when the content is
  // not open.
  if (!G::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_RecommendAlliance)) return;
  // The flag has no tap of its own: the building's tap asks for the recommendations.
  if (engine::Object* flag =
          AddNamedPart(*this, pos, G::LoadAllianceSymbol3D(), "RecommendAllianceFlag")) {
    // Without the alliance view service the flag part stays, only without being filled in here.
    if (auto* views = core::services::Get<core::services::AllianceViews>())
      views->ShowRecommendAllianceFlag(*flag);
  }
}

void MyTownUI::SetWorldConquestBuildingParts() {
  const packet_client2continent::BuildingObj* dock =
      GetBuildingObjByType(BuildingType::BT_WorldConquest);
  if (!dock) return;
  const int pos = dock->Pos;
  ClearBuildingParts(pos);
  engine::Object* ship =
      AddNamedPart(*this, pos, "WorldConquestObject/Ship/WorldConquestShip", "WorldConquestShip");
  if (!ship) return;
  // The component is added only when the ship lacks it, so a ship that already carries one does
  // not get a second.
  auto* obj = ship->GetComponent<MyTownWorldConquestShipObj>();
  if (!obj) obj = ship->AddComponent<MyTownWorldConquestShipObj>();
  const auto& held = core::GameData::WorldConquestData;
  // Either the whole conquest record or its lord part may be absent. Both cases give a null info,
  // and the ship is then told day type 0.
  const auto* info = held ? held->LordConquestInfo.get() : nullptr;
  obj->SetInfo(info ? info->ContentScheduleDayType : uint16_t{0});
}

}  // namespace town

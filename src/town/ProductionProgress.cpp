// The town view's drawing of the rest of the town's work: the harvest icon and boost effect of
// the resource buildings, the academy's research, the ruins' exploration, the coach, the
// shipwreck box and the fire on a burning wall.
#include <any>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "rules/item/IconWidgets.h"
#include "tables/enums/EffectEnums.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/WreckBoxTable.h"
#include "tables/readers/ContentReaders.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownNPC.h"
#include "town/TownWidgets.h"
#include "town/TownWorkParts.h"
#include "ui/HudWidgets.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::AllianceHelpType;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::DisplayEffect;

namespace {

// OnNotiGetCompleteWreckBox matches the box's group against these two to choose its popup; a group
// with any other number opens none.
constexpr int32_t kWreckGoods = 1, kWreckBottle = 2;  // WreckItemGroupType

// The pointer is borrowed from the game data and is null when the town, its shipwreck record or
// the record's Info is absent. Callers fetch it anew on each call and do not keep it.
const pc::MyTownShipwreckInfo* Shipwreck() {
  const auto& t = core::GameData::MyTownInfo;
  return t && t->TownShipwreck ? t->TownShipwreck->Info.get() : nullptr;
}

// The table's enum becomes a plain number here so that it can be compared with the constants above
// and used as a key of WreckObjList. A type without a group gives an empty optional, which callers
// must test.
std::optional<int32_t> WreckGroupOf(uint16_t wreckItemType) {
  const auto group =
      datatables::WreckGroupOf(datatables::WreckBoxTable()->Wreck_Attribute,
                               static_cast<nDataTables::WreckItemType>(wreckItemType));
  return group ? std::optional<int32_t>(static_cast<int32_t>(*group)) : std::nullopt;
}

// The coach building and its point, when the point shows it.
pc::BuildingObj* ShownCoach(MyTownUI& town) {
  // The pointer is not const because the start and finish handlers of the coach write its State
  // through it. Null makes each coach timer handler return before it touches any part.
  pc::BuildingObj* coach = town.GetBuildingObjByType(BuildingType::BT_Coach);
  return coach && town.FindBuildingObj(coach->Pos) ? coach : nullptr;
}

}  // namespace

// ---- Production ----------------------------------------------------------------------------

void MyTownUI::OnStartResourceProductionTimer(const pc::BuildingObj& b) {
  // No part is added at the start; the harvest icon and the boost effect first appear through the
  // update handler.
  SetBuildingAtPoint(b.Pos);
}

// Runs again and again while the timer lives, so each step must bear repeating: parts are looked
// up by name and made when absent, then switched on or off. The boost effect is refreshed before
// the gatherable test, so it can show while the harvest icon is hidden.
void MyTownUI::OnUpdateResourceProductionTimer(const pc::BuildingObj& b, int64_t last,
                                               int64_t total, int64_t remain, float progress) {
  (void)last;
  (void)total;
  (void)remain;
  const int pos = b.Pos;
  if (!FarmInfoAt(pos)) return;
  UpdateProductionAccEff(pos);
  // The record held for the point is preferred to the one passed in, as its state decides whether
  // the icon shows; the argument serves when the point holds none.
  const pc::BuildingObj* held = GetBuildingObjAtPoint(pos);
  const pc::BuildingObj& building = held ? *held : b;
  const bool gatherable = HasState(building, BuildingState::BuildingState_ResourceGatheringAble) ||
                          HasState(building, BuildingState::BuildingState_ProduceResourcehalf);
  if (!gatherable) {
    // The icon is hidden and not removed, so the next gatherable update can switch the same object
    // on again.
    if (engine::Object* icon = FindBuildingParts(pos, "harvestIcon")) icon->SetActive(false);
    return;
  }
  engine::Object* icon = EnsureNamedPart(*this, pos, "UI/MyTown/Common/HarvestIcon", "harvestIcon");
  if (!icon) return;
  icon->SetActive(true);
  auto* part = icon->GetComponent<TownPartIcon>();
  if (!part) part = icon->AddComponent<TownPartIcon>();
  // The sprite must be in place before SetBGProgress is called; it is looked up once and then kept
  // on the part.
  if (!part->progressSprite)
    part->progressSprite = EnsureComponentAt<widgets::UISprite>(*icon, "BG");
  part->SetBGProgress(progress);
  // A building type with no resource kind leaves the icon's sprite as it was.
  if (const ResourceKind* kind = KindOf(building.Type)) {
    rules::GameUtils::SetCommonIconSprite(
        EnsureComponentAt<widgets::UISprite>(*icon, "Sprite/Sprite"),
        rules::GameUtils::GetResourceIcon(kind->resource));
  }
  // The tap can come long after this call, so it holds a weak handle to the view and a copy of the
  // position, not a reference to the building.
  auto self = WeakAs<MyTownUI>();
  SetPartTap(
      *icon,
      [self, pos] {
        if (MyTownUI* v = self.Get()) v->SelectBuildPoint(pos);
      },
      true);
}

// Shows the boost effect from the server's clock alone. A begin tick of 0 means no boost. The end
// is begin plus duration in nanoseconds: begin 5,000,000,000 with 60 seconds ends at
// 65,000,000,000, and the effect still shows on that very tick but not on the next. The saturating
// add keeps a huge sum from wrapping negative, which would read as long over.
void MyTownUI::UpdateProductionAccEff(int pointIdx) {
  const pc::TownFarmInfo* farm = FarmInfoAt(pointIdx);
  if (!farm) return;
  const auto effect = DisplayEffect::DE_effect_accelate_Farm;
  engine::Object* shown = FindBuildingParts(pointIdx, effect);
  const bool running =
      farm->BoostBeginTick > 0 &&
      base::SaturatingAdd(farm->BoostBeginTick,
                          base::SecToNano(static_cast<int64_t>(farm->BoostDurSec))) >= ServerTick();
  if (!running) {
    if (shown) shown->SetActive(false);
    return;
  }
  // The effect is created at the first running boost; later ones reactivate the object that was
  // hidden.
  if (!shown) shown = PlayBuildingEffect(*this, pointIdx, effect);
  if (shown) shown->SetActive(true);
}

// The amount sits two levels deep in the reply, and a gap at either level counts as 0. With
// nothing gained, neither the effect nor the label is shown.
void MyTownUI::OnCollectedResource(const pc::RspCollectResource_data& res) {
  const int64_t amount = res.CollectedResource && res.CollectedResource->Resource
                             ? res.CollectedResource->Resource->Amount
                             : 0;
  if (amount <= 0) return;
  const int pos = res.BuildingPos;
  SetBuildingAtPoint(pos);
  const pc::BuildingObj* b = GetBuildingObjAtPoint(pos);
  // The completion effect needs a building with a resource kind. The label below does not, so the
  // gain is still shown when the kind is unknown.
  if (const ResourceKind* kind = b ? KindOf(b->Type) : nullptr) {
    PlayBuildingEffect(*this, pos, kind->complete);
  }
  if (engine::Object* label =
          AddNamedPart(*this, pos, "UI/MyTown/Common/IncreaseLabel", "IncreaseLabel")) {
    // The pattern groups thousands and keeps at least one digit, so 12500 reads "+12,500".
    EnsureComponentAt<widgets::UILabel>(*label, "Label")
        ->SetText(base::Format("+{0:##,##0}", amount));
  }
}

// ---- Research ------------------------------------------------------------------------------

namespace {

// The start and update handlers both build the gauge here, so it carries the one name by which the
// update finds it.
void AddResearchGauge(MyTownUI& town, const pc::BuildingObj& academy) {
  AddWorkGauge(town, academy.Pos, WorkGauge::Normal, "progressGauge", &academy);
}

}  // namespace

// Clearing has to come first: it empties the point of earlier parts, and would take the new gauge
// and help icon along if it ran after them.
void MyTownUI::OnStartResearchTownTechTimer(const pc::BuildingObj& b) {
  const int pos = b.Pos;
  ClearBuildingParts(pos);
  SetBuildingAtPoint(pos);
  AddResearchGauge(*this, b);
  // The research's help icon keeps the template's own place.
  AddAllianceHelpIcon(*this, pos, AllianceHelpType::ALHT_TownTech, /*removeOnTap=*/true,
                      /*keepTemplatePlace=*/true);
}

void MyTownUI::OnUpdateResearchTownTechTimer(const pc::BuildingObj& b, int64_t remain,
                                             float progress) {
  engine::Object* gauge = FindBuildingParts(b.Pos, "progressGauge");
  // An update may find no gauge, for instance when no start came before it, so it builds one and
  // looks it up again.
  if (!gauge) {
    AddResearchGauge(*this, b);
    gauge = FindBuildingParts(b.Pos, "progressGauge");
  }
  SetWorkGauge(gauge, progress, remain);
}

// Replaces the gauge with an icon whose tap asks for the finished technology. The tap captures
// just the position and never touches the view, so it needs no weak handle. The icon stays until
// OnCollectedTownTech clears the point.
void MyTownUI::OnFinishResearchTownTechTimer(const pc::BuildingObj& b) {
  const int pos = b.Pos;
  ClearBuildingParts(pos);
  SetBuildingAtPoint(pos);
  if (engine::Object* collect =
          AddNamedPart(*this, pos, "UI/MyTown/Common/CollectTownTechIcon", "collectUnitIcon")) {
    SetPartTap(
        *collect, [pos] { TownActions::Get().Request("ReqCollectTownTech", pos); }, false);
  }
}

// Cancelling leaves no collect icon, just the cleared and refreshed point.
void MyTownUI::OnCancelResearchTownTechTimer(const pc::BuildingObj& b) {
  ClearBuildingParts(b.Pos);
  SetBuildingAtPoint(b.Pos);
}

void MyTownUI::OnCollectedTownTech(const pc::BuildingObj& b) {
  ClearBuildingParts(b.Pos);
  SetBuildingAtPoint(b.Pos);
}

// ---- Exploration ---------------------------------------------------------------------------

namespace {

// The dig's gauge over the ruins: the bar while it runs, then only the finish icon, whose tap
// collects; the collect reply removes it.
engine::Object* ExploreGauge(MyTownUI& town, int pos) {
  // The gauge is found by name or built. The finish icon is made and its tap bound once, when the
  // gauge is built, and it starts hidden. As a child of the gauge it goes away with it, so the
  // collect reply removes a single part.
  engine::Object* gauge = town.FindBuildingParts(pos, "progressGauge");
  if (!gauge) {
    gauge = AddWorkGauge(town, pos, WorkGauge::Explore, "progressGauge", nullptr);
    if (!gauge) return nullptr;
    engine::Object* icon = gauge->Find("finishIcon");
    if (!icon) icon = gauge->CreateChild("finishIcon");
    EnsureComponentAt<widgets::UISprite>(*icon, "Icon")
        ->SetSpriteName("icon_artifact_explore_done");
    SetPartTap(
        *icon, [] { TownActions::Get().Request("ReqCollectTownRuinsReward", 0); }, false);
    icon->SetActive(false);
  }
  return gauge;
}

// Bar and time are the opposite of the icon, so the two sides are never switched on together. A
// null gauge, which ExploreGauge gives when it cannot build one, is ignored.
void ShowExploreFinished(engine::Object* gauge, bool finished) {
  if (!gauge) return;
  for (const char* bar : {"Bar", "Time"})
    if (engine::Object* o = gauge->Find(bar)) o->SetActive(!finished);
  if (engine::Object* icon = gauge->Find("finishIcon")) icon->SetActive(finished);
}

}  // namespace

void MyTownUI::OnStartArtifactExploreTimer() {
  const pc::BuildingObj* ruins = GetBuildingObjByType(BuildingType::BT_Ruins);
  if (!ruins) return;
  const int pos = ruins->Pos;
  ClearBuildingParts(pos);
  SetBuildingAtPoint(pos);
  ShowExploreFinished(ExploreGauge(*this, pos), false);
}

// Changes just the bar and the time text; which side of the gauge is visible is left to the start
// and finish handlers.
void MyTownUI::OnUpdateArtifactExploreTimer(int64_t _RemainTime, float _Progress) {
  const pc::BuildingObj* ruins = GetBuildingObjByType(BuildingType::BT_Ruins);
  if (!ruins) return;
  SetWorkGauge(ExploreGauge(*this, ruins->Pos), _Progress, _RemainTime);
}

// Unlike the research, the parts are not cleared here, since the finish icon lives inside the
// gauge. If no gauge exists, ExploreGauge builds one, so a dig that is already over still gets its
// icon.
void MyTownUI::OnFinishArtifactExploreTimer() {
  const pc::BuildingObj* ruins = GetBuildingObjByType(BuildingType::BT_Ruins);
  if (!ruins) return;
  SetBuildingAtPoint(ruins->Pos);
  ShowExploreFinished(ExploreGauge(*this, ruins->Pos), true);
}

void MyTownUI::OnCollectTownRuinsArtifact(const pc::RspCollectTownRuinsReward_data& data) {
  (void)data;
  if (const pc::BuildingObj* ruins = GetBuildingObjByType(BuildingType::BT_Ruins)) {
    RemoveBuildingParts(ruins->Pos, "progressGauge");
    PlayBuildingEffect(*this, ruins->Pos, DisplayEffect::DE_complete_ArtifactExplore);
  }
}

// ---- Coach ---------------------------------------------------------------------------------

void MyTownUI::OnStartTownCoachTimer() {
  pc::BuildingObj* coach = ShownCoach(*this);
  if (!coach) return;
  const int pos = coach->Pos;
  ClearBuildingParts(pos);
  // The copy keeps the template's own rotation and place over the coach.
  AddWorkGauge(*this, pos, WorkGauge::Coach, "getherTownCoachGauge", nullptr, nullptr, true);
  // The state is written straight into the held record: waiting while the timer runs, then able to
  // be collected once OnFinishTownCoachTimer has run.
  coach->State = static_cast<uint16_t>(BuildingState::BuildingState_CoachGetRewardWait);
}

void MyTownUI::OnUpdateTownCoachTimer(int64_t remain) {
  pc::BuildingObj* coach = ShownCoach(*this);
  if (!coach) return;
  engine::Object* gauge = FindBuildingParts(coach->Pos, "getherTownCoachGauge");
  if (!gauge) {
    gauge = AddWorkGauge(*this, coach->Pos, WorkGauge::Coach, "getherTownCoachGauge", nullptr);
  }
  // The bar stays empty; the label counts down to the gather time.
  SetWorkGauge(gauge, 0.0f, remain);
}

// The countdown gauge is cleared before the gather icon is added. The state changes even if the
// icon could not be made.
void MyTownUI::OnFinishTownCoachTimer() {
  pc::BuildingObj* coach = ShownCoach(*this);
  if (!coach) return;
  const int pos = coach->Pos;
  ClearBuildingParts(pos);
  if (engine::Object* icon =
          AddNamedPart(*this, pos, "UI/MyTown/Common/GatherTownCoachIcon", "GatherTownCoachIcon")) {
    auto* action = icon->GetComponent<BuildingActionIcon>();
    if (!action) action = icon->AddComponent<BuildingActionIcon>();
    auto weak = WeakAs<MyTownUI>();
    action->SetOnClick([weak] {
      if (auto* self = weak.Get()) self->OpenGatherTownCoachPopup();
    });
  }
  coach->State = static_cast<uint16_t>(BuildingState::BuildingState_CoachGetRewardAble);
}

void MyTownUI::OpenGatherTownCoachPopup() {
  const auto& t = core::GameData::MyTownInfo;
  const auto& coach = t ? t->TownCoachInfo_data : nullptr;
  auto* popup =
      ui::UIManager::instance()->MakePopup<ui::GatherTownCoachUI>(ui::PopupType::GatherTownCoach);
  if (!popup) return;
  // The popup opens even without coach data and then shows a default item. The reward is copied,
  // so the popup does not depend on the record staying as it is.
  pc::InvenItem reward;
  if (coach && coach->Info && coach->Info->NextReward) reward = *coach->Info->NextReward;
  auto weak = WeakAs<MyTownUI>();
  popup->SetData(reward, [weak] {
    if (auto* self = weak.Get()) self->GatherTownCoachItem();
  });
}

void MyTownUI::GatherTownCoachItem() { TownActions::Get().Request("ReqGatherTownCoachItem", -1); }

// ---- Shipwreck box -------------------------------------------------------------------------

void MyTownUI::OnClickWreckBox() {
  const pc::MyTownShipwreckInfo* wreck = Shipwreck();
  // The box opens strictly after its time: with CanGatherTime 1000, a tap at 1000 is ignored and
  // one at 1001 goes on. The tap is also ignored when there is no shipwreck record.
  if (!wreck || wreck->CanGatherTime >= ServerTime()) return;
  const auto& t = core::GameData::MyTownInfo;
  const int castle = t ? t->GetCastleLevel() : 0;
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data) {
    if (row.ContentTypeGroup != nDataTables::ContentTypeGroup::CTG_WreckBox) continue;
    if (castle >= row.OpenCastleLevel) {
      TownActions::Get().Request("ReqGatherTownShipwreckItem", -1);
    }
    // The first wreck box row settles the matter whether or not the castle is high enough. Without
    // town data the castle counts as level 0.
    return;
  }
}

// Puts the box into the town once. The map from group to template path is built on the first call
// and kept for later ones.
void MyTownUI::OnNotiReciveAbleWreckBox() {
  if (!WreckObjList) {
    WreckObjList.emplace();
    for (const auto& row : datatables::WreckBoxTable()->WreckBoxObjMapping) {
      (*WreckObjList)[static_cast<int32_t>(row.WreckItemGroupType)] =
          "Building_Atlas_Common/" + row.ObjectType;
    }
  }
  // One box at a time: a repeated notice leaves the box that already lies there untouched.
  if (WreckObj.Get()) return;
  const pc::MyTownShipwreckInfo* wreck = Shipwreck();
  const auto group = wreck ? WreckGroupOf(wreck->NextReward) : std::nullopt;
  if (!group) return;
  auto it = WreckObjList->find(*group);
  // No object for that group: nothing lies in the town, so no tutorial either.
  if (it == WreckObjList->end()) return;
  engine::Object* anchor = widgets::FindOrCreatePath(GetObject(), "WreckObjPoint");
  engine::Object* obj = widgets::ViewTemplates::Instantiate(GetEngine(), it->second, anchor);
  // If the template gives no object, a bare child named after the last part of the path stands in,
  // so the tap and the later clean-up still have something to work on. A path
  // "Building_Atlas_Common/Crate" would give "Crate".
  if (!obj) obj = anchor->CreateChild(it->second.substr(it->second.rfind('/') + 1));
  auto self = WeakAs<MyTownUI>();
  SetPartTap(
      *obj,
      [self] {
        if (MyTownUI* v = self.Get()) v->OnClickWreckBox();
      },
      false);
  WreckObj = obj->Weak();
  wreckGroupType = *group;
  // OnNotiGetCompleteWreckBox switches the anchor off, so each new box has to switch it on again.
  anchor->SetActive(true);
}

// Gives the place of the anchor, not of the box itself, and nothing when the box is gone, detached
// or its anchor is off.
std::optional<engine::Vec3> MyTownUI::WreckObjPoint() const {
  const engine::Object* obj = WreckObj.Get();
  const engine::Object* anchor = obj ? obj->Parent() : nullptr;
  if (!anchor || !anchor->ActiveSelf()) return std::nullopt;
  return anchor->LocalPosition();
}

void MyTownUI::OnNotiGetCompleteWreckBox(const pc::RspGatherTownShipwreckItem_data& data) {
  widgets::FindOrCreatePath(GetObject(), "WreckObjPoint")->SetActive(false);
  const pc::MyTownShipwreckInfo* wreck = Shipwreck();
  const auto group = wreck ? WreckGroupOf(wreck->NextReward) : std::nullopt;
  const std::vector<pc::InvenItem> rewards = data.Rewards.value_or(std::vector<pc::InvenItem>{});
  // Opened at once with the rewards handed to the popup: these kinds never wait in the queue.
  auto open = [](ui::PopupType type, std::vector<std::any> args) {
    ui::Sound::instance()->PlaySE("drift_object");
    // By type, so the popup gets its own screen's controller.
    engine::Object* popup = ui::UIManager::instance()->MakePopup(type, true);
    if (auto* controller = popup ? popup->GetComponent<ui::PopupController>() : nullptr)
      controller->SetQueuedArgs(args);
  };
  // An empty group equals neither constant, so no popup opens, yet the clean-up below still runs.
  // The argument order matters to the popup: the bottle's list has the documentary type first and
  // the rewards second, while the goods' list has just the rewards.
  if (group == kWreckBottle) {
    open(ui::PopupType::WreckBoxRecieve, {data.RewardGreatmanDocumentaryType, rewards});
  } else if (group == kWreckGoods) {
    open(ui::PopupType::WreckBoxItem, {rewards});
  }
  wreckGroupType = 0;
  // The box is detached before it is destroyed, so the anchor is rid of it at once. Resetting
  // WreckObj lets the next notice pass its one-box check.
  if (engine::Object* obj = WreckObj.Get()) {
    obj->SetParent(nullptr, false);
    obj->GetEngine().Destroy(obj);
  }
  WreckObj = {};
}

// ---- Wall fire -----------------------------------------------------------------------------

void MyTownUI::OnUpdateWallBurnTimer(int64_t last, int64_t total, int64_t remain, float progress) {
  (void)last;
  (void)total;
  (void)remain;
  (void)progress;
  // The fire has no stages, so the timer's values go unused. It is switched on just when it is
  // off, which makes repeated updates harmless.
  engine::Object* fire = widgets::FindOrCreatePath(GetObject(), "WallBurnObject");
  if (!fire->ActiveSelf()) fire->SetActive(true);
}

void MyTownUI::OnFinishWallBurnTimer() {
  widgets::FindOrCreatePath(GetObject(), "WallBurnObject")->SetActive(false);
}

}  // namespace town

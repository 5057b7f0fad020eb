// The town view's drawing of construction work: scaffold and gauge while a hammer runs, the
// free-finish icon inside the free window, and the redraw when the work ends.
#include <algorithm>
#include <string>

#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "town/TownWidgets.h"
#include "town/TownWorkParts.h"
#include "ui/ListWidgets.h"
#include "ui/MainUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

using nDataTables::AllianceHelpType;
using nDataTables::BuildHammerSlot;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;
using packet_client2continent::HammerObj;

namespace {

// The building's own group, not the point's: it sizes the gauge and places the icons.
bool OnOutField(const BuildingObj& b) {
  // The first row of the type decides. A type without a row counts as not in the out field and
  // gets the long gauge.
  for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
    if (row.BuildingType == static_cast<BuildingType>(b.Type))
      return row.BuildingGroup == nDataTables::BuildingGroupType::BG_OutField;
  }
  return false;
}

}  // namespace

// Draws a point afresh when work starts on it. The building is redrawn and its old parts are
// cleared before the new ones are added, so a repeated start leaves no second scaffold or gauge.
// Without a building at the point it ends after the clearing.
void MyTownUI::OnStartHammerTimer(const HammerObj& hammer) {
  const int32_t pos = hammer.BuildingPos;
  SetBuildingAtPoint(pos);
  ClearBuildingParts(pos);
  const BuildingObj* b = GetBuildingObjAtPoint(pos);
  if (!b) return;
  std::string group;
  const auto* mapping = datatables::BuildingTable()->GetBuildingMappingData(
      static_cast<BuildingType>(b->Type), group);
  // Only types whose mapping names a construction animation get a scaffold; the others go straight
  // to the gauge.
  if (mapping && !mapping->BuildConstructionAni.empty()) {
    if (engine::Object* scaffold =
            AddBuildingParts(pos, "Building_Atlas_Common/" + mapping->BuildConstructionAni)) {
      scaffold->SetName("formBuilding");
    }
  }
  const bool outField = OnOutField(*b);
  engine::Object* gauge = AddBuildingParts(
      pos, outField ? "UI/MyTown/Common/UpgradeGaugeShort" : "UI/MyTown/Common/UpgradeGauge");
  // If the gauge resource yields no object, a bare child takes its place. The steps below add
  // whatever component is missing, so both ways end with a working bar and time label.
  if (!gauge) {
    engine::Object* parts = FindBuildingPartsTarget(pos);
    if (!parts) return;
    gauge = parts->CreateChild("upgradeGauge");
  }
  // OnUpdateHammerTimer finds the gauge by this name, so the two must match.
  gauge->SetName("upgradeGauge");
  auto* progress = gauge->GetComponent<ui::ProgressUI>();
  if (!progress) progress = gauge->AddComponent<ui::ProgressUI>();
  progress->progressBar = EnsureComponentAt<widgets::UIProgressBar>(*gauge, "Bar");
  progress->timeLabel = EnsureComponentAt<widgets::UILabel>(*gauge, "Time");
  SetGaugeIcon(*gauge, *b);

  // Only building work can be helped, and only while it still runs; activation and demolition
  // cannot.
  const bool helpable =
      b->State == static_cast<uint16_t>(BuildingState::BuildingState_Upgrading) ||
      b->State == static_cast<uint16_t>(BuildingState::BuildingState_GateDamagedUpgrade);
  if (!helpable || !InAlliance() || hammer.EndTick <= ServerTick()) return;
  // The help type follows the hammer slot: the first slot gives ALHT_Hammer0, the second
  // ALHT_Hammer1, and any other ALHT_None.
  const auto slot = static_cast<BuildHammerSlot>(hammer.Slot);
  const AllianceHelpType helpType =
      slot == BuildHammerSlot::BHS_First    ? AllianceHelpType::ALHT_Hammer0
      : slot == BuildHammerSlot::BHS_Second ? AllianceHelpType::ALHT_Hammer1
                                            : AllianceHelpType::ALHT_None;
  if (engine::Object* help = AddAllianceHelpIcon(*this, pos, helpType, false)) {
    if (outField) help->SetLocalPosition({0, -50, 0});
  }
}

// Starts the tutorial only for a castle of level 2 or higher with time left. A castle at level 1,
// another building or a remaining time below 1 ends it without effect.
void MyTownUI::PlayBuildAccTuto(const HammerObj& _Hammer, int64_t _Remain) {
  if (_Remain < 1) return;
  const BuildingObj* b = GetBuildingObjAtPoint(_Hammer.BuildingPos);
  if (!b || static_cast<BuildingType>(b->Type) != BuildingType::BT_Castle || b->Level < 2) return;
  if (auto* hubTown = core::services::Get<core::services::HubTown>()) {
    hubTown->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_BuildAcc);
  }
}

// Refreshes the gauge first, then decides what else the point shows. An activating building stops
// after the gauge. Outside the free window the tutorial gets its chance, and inside it the
// free-finish icon is set up once.
void MyTownUI::OnUpdateHammerTimer(const HammerObj& hammer, int64_t last, int64_t total,
                                   int64_t remain, float progress) {
  (void)last;
  (void)total;
  const int32_t pos = hammer.BuildingPos;
  SetWorkGauge(FindBuildingParts(pos, "upgradeGauge"), progress, remain);
  const BuildingObj* b = GetBuildingObjAtPoint(pos);
  // An upgrading resource building keeps showing a running boost.
  if (b && b->Type >= static_cast<uint16_t>(BuildingType::BT_Farm) &&
      b->Type <= static_cast<uint16_t>(BuildingType::BT_IronMine)) {
    UpdateProductionAccEff(pos);
  }
  if (!b || b->State == static_cast<uint16_t>(BuildingState::BuildingState_BuildingActivating)) {
    return;
  }
  // The free time is given in seconds and is converted to the unit of remain before the two are
  // compared. With a window of 300 seconds, 301 seconds left lead to the tutorial check, while
  // exactly 300 already show the icon.
  const int64_t window =
      base::SecToNano(static_cast<int64_t>(rules::GameUtils::GetFreeBuildSecTime()));
  if (remain < 1 || remain > window) {
    PlayBuildAccTuto(hammer, remain);
    return;
  }
  // The icon marks that the setup below is done, so later updates in the window end here. That
  // depends on the name given to it further down.
  if (FindBuildingParts(pos, "freeBuildIcon")) return;
  RemoveBuildingParts(pos, "allianceHelp");
  engine::Object* icon = AddBuildingParts(pos, "UI/MyTown/Common/FreeBuildIcon");
  if (!icon) {
    engine::Object* parts = FindBuildingPartsTarget(pos);
    if (!parts) return;
    icon = parts->CreateChild("freeBuildIcon");
  }
  icon->SetName("freeBuildIcon");
  if (OnOutField(*b)) icon->SetLocalPosition({0, -40, 0});
  auto self = WeakAs<MyTownUI>();
  // The callback runs on a later tap, when the hammer passed in by reference may be gone, so it
  // keeps a copy.
  const HammerObj h = hammer;
  auto finishFree = [self, h] {
    MyTownUI* v = self.Get();
    if (!v) return;
    v->CloseBuildingBtns();
    // The record is looked up at the time of the tap, so curBuildingObjData gets its present state
    // and not that of the setup.
    if (const BuildingObj* at = v->GetBuildingObjAtPoint(h.BuildingPos))
      v->curBuildingObjData = *at;
    TownActions::Get().Request("ReqFinishHammerTaskFree", h.Slot);
  };
  auto* button = icon->GetComponent<widgets::UIButton>();
  if (!button) button = icon->AddComponent<widgets::UIButton>();
  widgets::EventDelegate::Set(button->onClick, finishFree);
  // A tap anywhere on the building finishes it too.
  if (engine::Object* point = FindBuildPoint(pos)) {
    auto* pb = point->GetComponent<widgets::UIButton>();
    if (!pb) pb = point->AddComponent<widgets::UIButton>();
    widgets::EventDelegate::Set(pb->onClick, finishFree);
  }
}

// Clears the work parts and redraws according to what now stands at the point. No building there
// means a bare redraw. A castle also refreshes the resource forests and may open a new age, and
// any other building is redrawn and celebrated through BuildingUpgraded.
void MyTownUI::OnFinishHammerTimer(const HammerObj& hammer, const BuildingObj& _BuildingObj,
                                   bool _Demolish) {
  const int32_t pos = hammer.BuildingPos;
  BuildingObj* b = GetBuildingObjAtPoint(pos);
  ClearBuildingParts(pos);
  if (!b) {
    SetBuildingAtPoint(pos);
  } else if (static_cast<BuildingType>(b->Type) == BuildingType::BT_Castle) {
    SetResourceForest();
    const auto& ages = datatables::NationTable()->Ages;
    const int level = b->Level;
    // A new age begins when the castle's level equals a required level exactly. With a row
    // requiring 10, reaching 10 counts and reaching 11 does not, unless another row requires 11.
    const bool newAge = std::any_of(ages.begin(), ages.end(), [level](const auto& row) {
      return row.BuildingType == BuildingType::BT_Castle && row.AgeReqLv == level;
    });
    if (newAge) {
      auto self = WeakAs<MyTownUI>();
      // Copied because the callback may run after the record b points to has changed or gone.
      const BuildingObj castle = *b;
      core::voidDelegate redraw = [self] {
        if (MyTownUI* v = self.Get()) v->UpdateBuildingPoint();
      };
      core::voidDelegate upgraded = [self, castle] {
        if (MyTownUI* v = self.Get()) v->BuildingUpgraded(castle);
      };
      // The redraw and the level-up steps are handed to the period popup as callbacks, so they
      // must not run here as well.
      ui::UIManager::instance()->MakePopup(ui::PopupType::ReplacePeriod, true,
                                           {redraw, true, upgraded});
      return;
    }
    UpdateBuildingPoint();
    BuildingUpgraded(*b);
  } else {
    SetBuildingAtPoint(b->Pos);
    BuildingUpgraded(*b);
  }
  ResetUpgradeableIcon(b, _Demolish, _BuildingObj);
}

// Removes the scaffold, gauge and icons and redraws the building, without the sound and effects of
// finished work.
void MyTownUI::OnCancelHammerTimer(const HammerObj& hammer) {
  ClearBuildingParts(hammer.BuildingPos);
  SetBuildingAtPoint(hammer.BuildingPos);
}

// Shows the result of finished work, reached directly from OnFinishHammerTimer or through the
// callback of the period popup. A castle gets its own popup in addition to the redraw, sound and
// effect that every building gets.
void MyTownUI::BuildingUpgraded(const BuildingObj& building) {
  if (static_cast<BuildingType>(building.Type) == BuildingType::BT_Castle) {
    ui::UIManager::instance()->MakePopup(ui::PopupType::CastleLevelUp, true,
                                         {static_cast<uint8_t>(building.Level)});
  }
  SetBuildingAtPoint(building.Pos);
  ui::Sound::instance()->PlaySE("build_complete");
  PlayBuildingEffect(*this, building.Pos, nDataTables::DisplayEffect::DE_Building_LevelUp);
  // The power gain is shown only while the main UI exists; the rest does not depend on it.
  if (ui::MainUI::Current()) FlyPowerGain(building.Pos);
}

}  // namespace town

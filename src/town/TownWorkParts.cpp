/*
 * Hangs gauges, icons, pointers and display effects on a build point as named children of its
 * "parts" object, and finds them again by that name. AddNamedPart is the base for most of them: it
 * copies a view template, or makes a bare object when there is none, and the callers then add the
 * components they need. Work displays make a gauge once with AddWorkGauge and then feed it through
 * SetWorkGauge, which holds recently used bars to avoid a lookup per frame. Because parts are
 * known by name alone, whoever adds, finds or removes one must use the same name.
 */
#include "town/TownWorkParts.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "engine/HeldComponent.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/DisplayEffectTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownWidgets.h"
#include "ui/EffectManager.h"
#include "ui/HudWidgets.h"
#include "ui/ListWidgets.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace town {

namespace {
using nDataTables::BuildingType;
using nDataTables::DisplayEffect;
using nDataTables::StackableType;
constexpr ResourceKind kResourceKinds[] = {
    {BuildingType::BT_Farm, StackableType::RT_Food, DisplayEffect::DE_complete_food},
    {BuildingType::BT_LumberCamp, StackableType::RT_Wood, DisplayEffect::DE_complete_wood},
    {BuildingType::BT_Quarry, StackableType::RT_Stone, DisplayEffect::DE_complete_stone},
    {BuildingType::BT_IronMine, StackableType::RT_Iron, DisplayEffect::DE_complete_metal},
};
}  // namespace

std::span<const ResourceKind> ResourceKinds() { return kResourceKinds; }

// The building type arrives as the raw 16-bit number of the records, so each entry's enum is
// narrowed to that width before comparing.
const ResourceKind* KindOf(uint16_t buildingType) {
  for (const ResourceKind& k : kResourceKinds) {
    if (static_cast<uint16_t>(k.building) == buildingType) return &k;
  }
  return nullptr;
}

namespace pc = packet_client2continent;

namespace {

std::string_view GaugeTemplate(WorkGauge kind) {
  switch (kind) {
    case WorkGauge::Short:
      return "UI/MyTown/Common/UpgradeGaugeShort";
    case WorkGauge::Explore:
      return "UI/MyTown/Common/ArtifactExploreGauge";
    case WorkGauge::Coach:
      return "UI/MyTown/Common/GetherTownCoachGauge";
    // Breaks out to the return below the switch, which also serves a value outside the enum. With
    // no default case, a compiler that checks switches can point out a kind added later and not
    // handled here.
    case WorkGauge::Normal:
      break;
  }
  return "UI/MyTown/Common/UpgradeGauge";
}

const nDataTables::cDisplayEffectMapping* EffectRow(nDataTables::DisplayEffect effect) {
  for (const auto& row : datatables::DisplayEffectTable()->DisplayEffectMapping) {
    if (row.DisplayEffect == effect) return &row;
  }
  return nullptr;
}

// The name a shown effect goes by among a point's parts.
std::string EffectPartName(nDataTables::DisplayEffect effect) {
  // Falls back to the enum's own name when the effect has no row or its row names no prefab, so a
  // part always has a name to be found by.
  const auto* row = EffectRow(effect);
  return row && !row->PrefabName.empty() ? row->PrefabName : std::string(base::EnumName(effect));
}

// The same name handed to `use` without a copy: the town asks for some effects every frame.
template <class Use>
auto WithEffectPartName(nDataTables::DisplayEffect effect, Use&& use) {
  // Must choose exactly as EffectPartName does, or a part named there could not be found or
  // removed here. The view is good only during the call, so `use` must not keep it.
  const auto* row = EffectRow(effect);
  if (row && !row->PrefabName.empty()) return use(std::string_view(row->PrefabName));
  return use(std::string_view(base::EnumName(effect)));
}

}  // namespace

// Adds a new part on each call, even when one of that name exists; use EnsureNamedPart to get at
// most one.
engine::Object* AddNamedPart(MyTownUI& town, int pos, std::string_view templatePath,
                             std::string_view name, bool keepTemplatePlace) {
  engine::Object* part = keepTemplatePlace ? nullptr : town.AddBuildingParts(pos, templatePath);
  // Null here can mean a missing template, a missing point or a request to keep the template's
  // place. Looking up the point tells them apart: no point gives null, while an existing point
  // gets at least a bare object.
  if (!part) {
    engine::Object* point = town.FindBuildPoint(pos);
    if (!point) return nullptr;
    engine::Object* parts = point->Find("parts");
    if (!parts) parts = point->CreateChild("parts");
    if (keepTemplatePlace && widgets::ViewTemplates::Exists(templatePath)) {
      part = widgets::ViewTemplates::Instantiate(town.GetEngine(), templatePath, parts);
    }
    if (!part) part = parts->CreateChild(std::string(name));
  }
  // A copy may come with a name of its own, while FindBuildingParts and RemoveBuildingParts go by
  // the name given here.
  part->SetName(std::string(name));
  return part;
}

engine::Object* EnsureNamedPart(MyTownUI& town, int pos, std::string_view templatePath,
                                std::string_view name) {
  // A part already there is returned as it is, whatever template it was made from and whether or
  // not it is active.
  if (engine::Object* found = town.FindBuildingParts(pos, name)) return found;
  return AddNamedPart(town, pos, templatePath, name);
}

engine::Object* AddWorkGauge(MyTownUI& town, int pos, WorkGauge kind, std::string_view name,
                             const pc::BuildingObj* building, const pc::TownTrainingInfo* training,
                             bool keepTemplatePlace) {
  engine::Object* gauge = AddNamedPart(town, pos, GaugeTemplate(kind), name, keepTemplatePlace);
  if (!gauge) return nullptr;
  auto* progress = gauge->GetComponent<ui::ProgressUI>();
  if (!progress) progress = gauge->AddComponent<ui::ProgressUI>();
  progress->progressBar = EnsureComponentAt<widgets::UIProgressBar>(*gauge, "Bar");
  progress->timeLabel = EnsureComponentAt<widgets::UILabel>(*gauge, "Time");
  progress->progressThumbCtr =
      progress->progressBar->GetObject().GetComponent<ui::UIProgressThumbCtr>();
  if (building) SetGaugeIcon(*gauge, *building, training);
  return gauge;
}

void SetGaugeIcon(engine::Object& gauge, const pc::BuildingObj& building,
                  const pc::TownTrainingInfo* training) {
  auto* icon = gauge.GetComponent<ui::BuildingGaugeIcon>();
  if (!icon) icon = gauge.AddComponent<ui::BuildingGaugeIcon>();
  if (training) {
    icon->SetData(building, *training);
  } else {
    icon->SetData(building);
  }
  // A gauge made by a reply is drawn in that frame, before it starts: it shows its icon at once
  // rather than the template's for a frame, and a gauge kept for new work shows the new icon.
  icon->InitUI();
}

namespace {

// The timers refresh the same few gauges every frame, so their bars are held rather than
// looked up. A miss is not kept: a gauge without its bar yet finds it once it has one.
ui::ProgressUI* GaugeBar(engine::Object& gauge) {
  using Held = engine::HeldComponent<ui::ProgressUI>;
  // Sixteen slots keyed by the gauge's address, shared by all callers without a lock, which holds
  // only while gauges are updated from one thread.
  static std::array<std::pair<const engine::Object*, Held>, 16> held;
  static std::size_t next = 0;
  auto* slot =
      std::find_if(held.begin(), held.end(), [&gauge](const auto& h) { return h.first == &gauge; });
  if (slot == held.end()) {
    // Slots are reused in turn: the 17th new gauge takes slot 0 again. With more than sixteen
    // gauges in a frame the results stay right, but the bars are looked up anew.
    slot = &held[next++ % held.size()];
    slot->first = &gauge;
  }
  ui::ProgressUI* bar = slot->second.On(gauge);
  // Clears the key along with the empty result, so the next call for this gauge starts afresh.
  if (!bar) *slot = {};
  return bar;
}

}  // namespace

void SetWorkGauge(engine::Object* gauge, float progress, int64_t remain) {
  // Lets callers pass the result of a part lookup straight in, found or not.
  if (!gauge) return;
  if (auto* p = GaugeBar(*gauge)) p->SetData(progress, remain);
}

void BuildingActionIcon::SetOnClick(std::function<void()> onClick) {
  // Uses the trigger already on the object before adding one, and keeps it in the field, so later
  // calls change the same click list.
  if (!trigger) trigger = GetObject().GetComponent<widgets::UIEventTrigger>();
  if (!trigger) trigger = GetObject().AddComponent<widgets::UIEventTrigger>();
  widgets::EventDelegate::Set(trigger->onClick, std::move(onClick));
}

void SetPartTap(engine::Object& part, std::function<void()> action, bool dragOver) {
  auto* trigger = part.GetComponent<widgets::UIEventTrigger>();
  if (!trigger) trigger = part.AddComponent<widgets::UIEventTrigger>();
  // The click list gets a copy because the drag list may take the original; moving it here would
  // leave the drag with an empty function.
  widgets::EventDelegate::Set(trigger->onClick, action);
  if (dragOver) {
    widgets::EventDelegate::Set(trigger->onDragOver, std::move(action));
  } else {
    // A part can be given a new tap while it stays on the point; without this, an earlier drag
    // action would go on running beside the new click.
    trigger->onDragOver.clear();
  }
}

engine::Object* MyTownUI::FindBuildingParts(int pointIdx, nDataTables::DisplayEffect effect) {
  return WithEffectPartName(
      effect, [&](std::string_view name) { return FindBuildingParts(pointIdx, name); });
}

void MyTownUI::RemoveBuildingParts(int pointIdx, nDataTables::DisplayEffect effect) {
  WithEffectPartName(effect, [&](std::string_view name) { RemoveBuildingParts(pointIdx, name); });
}

engine::Object* MyTownUI::FindBuildingParts(nDataTables::BuildingType type,
                                            nDataTables::DisplayEffect effect) {
  const auto* b = GetBuildingObjByType(type);
  // Null both when the town has no building of that type and when its point doesn't show the
  // effect.
  return b ? FindBuildingParts(b->Pos, effect) : nullptr;
}

void MyTownUI::MakeBuildingPointer(int pointIdx) {
  if (engine::Object* o =
          EnsureNamedPart(*this, pointIdx, "UI/MyTown/Common/BuildingPointer", "buildingPointer")) {
    // The pointer may be an earlier one that was hidden, so it is switched on each time rather
    // than only when made.
    o->SetActive(true);
  }
}

engine::Object* PlayBuildingEffect(MyTownUI& town, int pos, nDataTables::DisplayEffect effect) {
  engine::Object* point = town.FindBuildPoint(pos);
  if (!point) return nullptr;
  engine::Object* parts = point->Find("parts");
  if (!parts) parts = point->CreateChild("parts");
  const std::string name = EffectPartName(effect);
  engine::Object* shown = nullptr;
  // Effects without a table row are never passed to the manager. They get a bare child below, as
  // they do when no manager exists or Play returns null, so a later search by effect still finds a
  // part.
  if (EffectRow(effect)) {
    if (auto* fx = ui::EffectManager::instance()) shown = fx->Play(effect, parts);
  }
  if (!shown) shown = parts->CreateChild(name);
  // Gives the played copy the name that the lookups by effect compute, whatever name it came with.
  shown->SetName(name);
  return shown;
}

bool HasState(const packet_client2continent::BuildingObj& b, nDataTables::BuildingState state) {
  return b.State == static_cast<uint16_t>(state);
}

bool InAlliance() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance && alliance->IsAllianceMember();
}

engine::Object* AddAllianceHelpIcon(MyTownUI& town, int pos, nDataTables::AllianceHelpType type,
                                    bool removeOnTap, bool keepTemplatePlace) {
  // Checked before anything is made, so a point carries at most one help icon; null therefore also
  // means that one is already there.
  if (town.FindBuildingParts(pos, "allianceHelp")) return nullptr;
  const auto& myTown = core::GameData::MyTownInfo;
  if (!myTown || !myTown->CheckAllowedRequestAllianceHelp(type, InAlliance())) return nullptr;
  engine::Object* help = AddNamedPart(town, pos, "UI/MyTown/Common/AllianceHelpIcon",
                                      "allianceHelp", keepTemplatePlace);
  if (!help) return nullptr;
  // The icon's action can outlive the town view, so it holds a weak handle. Once the view is gone
  // the icon removal is skipped, but the help request is still sent.
  auto self = town.WeakAs<MyTownUI>();
  SetPartTap(
      *help,
      [self, pos, type, removeOnTap] {
        if (MyTownUI* v = self.Get(); v && removeOnTap) v->RemoveBuildingParts(pos, "allianceHelp");
        TownActions::Get().Request("ReqRequestAllianceHelp", static_cast<int32_t>(type));
      },
      false);
  return help;
}

void ShowPowerGain(MyTownUI& town, int pos) {
  ui::MainUI* hud = ui::MainUI::Current();
  // With no HUD there is no label to update and nothing for the effect to fly to, so the gain
  // isn't shown.
  if (!hud) return;
  // Under a popup the effect would fly behind it: the label is simply rewritten.
  if (ui::UIManager::instance()->IsOpenPopup()) {
    hud->SetLordPower();
  } else {
    town.FlyPowerGain(pos);
  }
}

}  // namespace town

// The town view's figures and camera: the NPC and hero models, the forests, the thieves, the
// drill ground with its walk-outs, and the town camera with its drag callback. The figures are
// the components of TownNPC.h, ResourceForest.h, TownThieves.h and DrillGround.h; this file
// places them under the view's objects and feeds them from the holders and the sheets.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/SmallHolders.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ThiefTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/readers/ContentReaders.h"
#include "town/DrillGround.h"
#include "town/MyTownUI.h"
#include "town/ResourceForest.h"
#include "town/TownCamera.h"
#include "town/TownData.h"
#include "town/TownNPC.h"
#include "town/TownServices.h"
#include "town/TownThieves.h"
#include "town/WaypointFollower.h"
#include "town/rewards/PlayTimeRewardPopups.h"
#include "widgets/Controls.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace town {

using nDataTables::ContentTypeGroup;
using nDataTables::GreatManType;
using nDataTables::UnitType;

namespace {

// A hero in these states is away from the town.
bool AwayFromTown(uint16_t state) { return state == 1 || state == 2; }

// Searches the model's children too. Callers take nullptr to mean that the object is no usable
// figure.
TownNPCObject* NpcOf(const engine::Object& model) {
  return model.GetComponentInChildren<TownNPCObject>(true);
}

// The position in this list is the index into TownNPCObject's iconTemplates, so the order must
// match what that class expects.
constexpr std::array<const char*, 5> kIconNames = {"PlayTimeRewardIcon", "TipRewardIcon",
                                                   "QuestBoardCompleteIcon",
                                                   "QuestBoardProgressIcon", "QuestBoardWaitIcon"};

// SetBaseNPC creates them in this order, and the order also sets the index each one is given. The
// elder and the secretary double as the reward givers.
constexpr std::array<GreatManType, 9> kBaseNPCs = {
    GreatManType::GMT_Npc_Man,       GreatManType::GMT_Npc_Woman,
    GreatManType::GMT_Npc_Boy,       GreatManType::GMT_Npc_Clown,
    GreatManType::GMT_Npc_Beggar,    GreatManType::GMT_Npc_WomanKnight,
    GreatManType::GMT_Npc_ManKnight, GreatManType::GMT_Elder,
    GreatManType::GMT_Secretary};

// The town camera's view before any template setting: one UI unit per pixel of the 720-unit
// screen height, zooming between half and one and a half of it.
void SetUpDefaultCamera(engine::Object& camObj, engine::Object& bounds) {
  // A camera that came with the object keeps its settings; the orthographic size is half the
  // visible height, so 360 shows 720 units.
  if (!camObj.GetComponent<engine::Camera>()) {
    auto* cam = camObj.AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 360;
  }
  auto* town = camObj.AddComponent<UIDraggableTownCamera>();
  town->rootForBounds = &bounds;
  town->scale = {1.0f / 360, 1.0f / 360};
  town->ZoomMin = 180;
  town->ZoomMax = 540;
  town->bound = 36;
  town->ZoomSpeed = 1.8f;
}

}  // namespace

// Loads a template once per path and returns the shared original. Callers copy it with Instantiate
// and must not place or change it, as later figures are made from the same object.
engine::Object* MyTownUI::LoadFigureTemplate(const std::string& path) {
  auto it = figureTemplates_.find(path);
  // A miss is remembered as an empty handle.
  if (it != figureTemplates_.end()) return it->second.Get();
  // Kept under an inactive holder: nothing in a template wakes until it is copied.
  engine::Object* holder = Child("FigureTemplates");
  holder->SetActive(false);
  // A path without a template is an ordinary case that gives nullptr, so callers check the result
  // or pass the gap on.
  engine::Object* o = widgets::ViewTemplates::Exists(path)
                          ? widgets::ViewTemplates::Instantiate(GetEngine(), path, holder)
                          : nullptr;
  figureTemplates_[path] = o ? o->Weak() : engine::WeakHandle<engine::Object>{};
  return o;
}

// Creates the camera with its defaults on first use. The other methods here call this instead of
// keeping a pointer, so the order in which they run does not matter.
UIDraggableTownCamera* MyTownUI::TownCamera() {
  engine::Object* camObj = Child("TownCamera");
  auto* cam = camObj->GetComponent<UIDraggableTownCamera>();
  if (!cam) {
    SetUpDefaultCamera(*camObj, *Child("TownBGTarget"));
    cam = camObj->GetComponent<UIDraggableTownCamera>();
  }
  return cam;
}

void MyTownUI::InitTownFigures() {
  UIDraggableTownCamera* cam = TownCamera();
  cam->SaveCurrentPosZoom();
  auto self = WeakAs<MyTownUI>();
  // The camera keeps this callback, so it holds the view weakly and does nothing after the view is
  // gone.
  cam->SetOnDragCallback([self](bool value) {
    if (MyTownUI* v = self.Get()) v->OnDragTownCamera(value);
  });
  // Forgets the old figures before building new ones. CreateGreatmanModel returns a listed model
  // of the same type, so a stale entry would stand in the way of a fresh one.
  mytownNpcObjects.clear();
  engine::Object* npcs = Child("NPCObject");
  // Loops over a copy of the child list, because detaching takes children out of the original.
  for (engine::Object* c : std::vector<engine::Object*>(npcs->Children())) Detach(c);
  // The figures do not depend on the drawn build points, so they are placed before them.
  InitDrillGroundUnit();
  SetResourceForest();
  InitNPC();
  InitThief();
}

// ---------------------------------------------------------------------------------------------
// NPCs and heroes

engine::Object* MyTownUI::CreateGreatmanModel(GreatManType type, bool isNPC) {
  // Creation is refused when the services report that the player is elsewhere; without services it
  // goes ahead.
  if (auto* s = Services(); s && !s->IsInTown()) return nullptr;
  // Keeps one model per type: a second request returns the model already standing and ignores
  // isNPC, so the flag of the first call stays.
  for (const auto& h : mytownNpcObjects) {
    engine::Object* o = h.Get();
    TownNPCObject* npc = o ? NpcOf(*o) : nullptr;
    if (npc && npc->greatManType == static_cast<int32_t>(type)) return o;
  }
  const nDataTables::cGreatman_Attribute* row = nullptr;
  for (const auto& r : datatables::GreatmanTable()->Greatman_Attribute) {
    if (r.GreatManType == type) {
      row = &r;
      break;
    }
  }
  // A type without a table row or a character name has no town figure.
  if (!row || row->TownGreatmanCharacter.empty()) return nullptr;
  const engine::Object* tpl =
      LoadFigureTemplate(base::Format("Town_Unit/Greatman/{0}", row->TownGreatmanCharacter));
  // The template is tested for its TownNPCObject before it is copied, because the copy's component
  // is used below without a check.
  if (!tpl || !NpcOf(*tpl)) return nullptr;
  engine::Object* model = GetEngine().Instantiate(*tpl, Child("NPCObject"));
  TownNPCObject* npc = NpcOf(*model);
  // The index is the list size before this model is added, so the first figure gets 0 and the
  // second 1. The push_back has to stay below this call.
  npc->SetGreatmanType(static_cast<int32_t>(type), static_cast<int>(mytownNpcObjects.size()),
                       isNPC);
  for (size_t i = 0; i < kIconNames.size(); ++i)
    npc->iconTemplates[i] = LoadFigureTemplate(base::Format("Town_Unit/Parts/{0}", kIconNames[i]));
  mytownNpcObjects.push_back(model->Weak());
  return model;
}

void MyTownUI::SetBaseNPC() {
  // While NPCs are locked the reward setter is not set up either, since both reward icons hang on
  // figures made here.
  if (!rules::GameUtils::CheckContentsLimit(ContentTypeGroup::CTG_NPC)) return;
  for (GreatManType type : kBaseNPCs) {
    engine::Object* model = CreateGreatmanModel(type, true);
    // A figure that cannot be made is passed over, and a reward handle keeps its earlier value.
    if (!model) continue;
    if (type == GreatManType::GMT_Elder) tipRewardNPC = model->Weak();
    if (type == GreatManType::GMT_Secretary) playTimeRewardNPC = model->Weak();
  }
  // Reuses the component on later calls. Both handles are assigned before Init so that it starts
  // from the current figures.
  auto* setter = GetObject().GetComponent<PlayTimeAndTipRewardSetter>();
  if (!setter) setter = GetObject().AddComponent<PlayTimeAndTipRewardSetter>();
  setter->playTimeRewardNPC = playTimeRewardNPC;
  setter->tipRewardNPC = tipRewardNPC;
  setter->Init();
}

// Brings the figures in line with the hero list in three steps: place the fixed NPCs, remove
// heroes who are gone or away, then add those who are missing. Running it again does not double a
// figure.
void MyTownUI::InitNPC() {
  SetBaseNPC();
  const auto& info = core::GameData::GreatmanInfo;
  // Gives the reference below something empty to bind to when there is no hero data; it is static
  // so that the object outlives the call.
  static const std::vector<packet_client2continent::GreatmanInfo> none;
  const auto& heroes = info ? info->greatmanInfoList : none;
  auto heroOf = [&heroes](int32_t type) -> const packet_client2continent::GreatmanInfo* {
    for (const auto& h : heroes)
      if (h.GreatmanType == type) return &h;
    return nullptr;
  };
  for (auto it = mytownNpcObjects.begin(); it != mytownNpcObjects.end();) {
    engine::Object* o = it->Get();
    TownNPCObject* npc = o ? NpcOf(*o) : nullptr;
    // The fixed NPCs do not depend on the hero list and stay.
    if (npc && npc->isNPC) {
      ++it;
      continue;
    }
    const auto* hero = npc ? heroOf(npc->greatManType) : nullptr;
    if (npc && hero && !AwayFromTown(hero->State)) {
      ++it;
      continue;
    }
    // Reached by heroes who left the list or the town, and by entries whose object or NPC
    // component is gone, so o can be nullptr here. The iterator moves on through erase, not by an
    // increment.
    Detach(o);
    it = mytownNpcObjects.erase(it);
  }
  for (const auto& h : heroes) {
    // A hero whose scene has not been viewed is not placed yet. For heroes kept by the loop above,
    // the call finds the standing model and changes nothing.
    if (h.SceneViewed && !AwayFromTown(h.State))
      CreateGreatmanModel(static_cast<GreatManType>(h.GreatmanType), false);
  }
  if (auto* s = Services()) s->ReqGetQuestBoardInfo();
}

// ---------------------------------------------------------------------------------------------
// Forests

void MyTownUI::SetResourceForest() {
  // Collects what PlaceForests decides from: the town level at which each point group becomes
  // active, the groups already owned and the castle's level.
  std::vector<ForestRow> rows;
  for (const auto& r : datatables::BuildingTable()->BuildingPointGroup_Attribute)
    rows.push_back({r.BuildingPointGroup, r.BuildingPoingGroupActiveTownLevel});
  std::vector<int16_t> owned;
  const auto& t = core::GameData::MyTownInfo;
  // Any link of this chain may be missing before the data has arrived; the forests are then placed
  // as if no group were owned.
  if (t && t->MyLordInfo_data && t->MyLordInfo_data->LordInfo &&
      t->MyLordInfo_data->LordInfo->OwnedBuildingPointList) {
    for (uint16_t g : *t->MyLordInfo_data->LordInfo->OwnedBuildingPointList)
      owned.push_back(static_cast<int16_t>(g));
  }
  engine::Object* points = Child("ResourceForestPoints");
  auto self = WeakAs<MyTownUI>();
  PlaceForests(
      *points, rows, owned, CastleLevel(),
      [this](int n) {
        return LoadFigureTemplate(base::Format("Building_Atlas_Common/ResourceForest_{0}", n));
      },
      [self] {
        // Starts over from the current data instead of reusing the lists above, which are out of
        // date by the time this runs. The weak handle covers a view that is gone.
        if (MyTownUI* v = self.Get()) v->SetResourceForest();
      });
  // Dragging on a forest moves the town.
  UIDraggableTownCamera* cam = TownCamera();
  // Runs after PlaceForests so that the forwarders on newly placed forests are reached too.
  for (auto* drag : points->GetComponentsInChildren<UIDragTownCamera>(true))
    drag->draggableCamera = cam;
}

// ---------------------------------------------------------------------------------------------
// Thieves

void MyTownUI::InitThief() {
  engine::Object* root = Child("ThiefObject");
  auto* thieves = root->GetComponent<TownThieves>();
  if (!thieves) thieves = root->AddComponent<TownThieves>();
  thieves->ThiefObject = root;
  // Root and camera are set before the content check, so the component is wired up even while the
  // thieves are locked.
  thieves->townCamera = TownCamera();
  if (!rules::GameUtils::CheckContentsLimit(ContentTypeGroup::CTG_CatchTheThief)) return;
  // Emptied first, or a second call would list each walking point twice.
  thieves->thiefPointList.clear();
  for (engine::Object* point : root->Children()) {
    if (auto* f = point->GetComponent<WaypointFollower>()) thieves->thiefPointList.push_back(f);
  }
  std::vector<const engine::Object*> templates;
  const auto* age = rules::GameUtils::GetMyAge();
  // Without an age there are no templates, and InitThief below is called with an empty list.
  if (age) {
    for (const std::string& path :
         datatables::ThiefTemplates(datatables::ThiefTable()->ThiefSpawn_DATA, age->AgeType)) {
      if (const engine::Object* tpl = LoadFigureTemplate(path)) templates.push_back(tpl);
    }
  }
  thieves->InitThief(templates);
  // Each thief's button is its tap; its floating texts come from the two shared templates.
  engine::Object* damageText = LoadFigureTemplate("Town_Unit/Thief_Unit/ThiefDamageText");
  engine::Object* rewardText = LoadFigureTemplate("Town_Unit/Thief_Unit/ThiefGetResource");
  // InitThief fills these two lists, so this must follow it. Together they cover the thieves
  // waiting and those already walking.
  std::vector<engine::Object*> all = thieves->deadThiefList;
  all.insert(all.end(), thieves->walkingThiefList.begin(), thieves->walkingThiefList.end());
  for (engine::Object* thief : all) {
    auto* info = thief->GetComponent<ThiefInfo>();
    if (!info) continue;
    // A thief that brings its own text template keeps it; just the gaps are filled.
    if (!info->DamageTextEffObj) info->DamageTextEffObj = damageText;
    if (!info->GetResoruceEffObj) info->GetResoruceEffObj = rewardText;
    auto* button = thief->GetComponentInChildren<widgets::UIButton>(true);
    if (!button) continue;
    // The click handler holds the thief weakly, so a tap that arrives after the thief is gone does
    // nothing.
    auto handle = info->WeakAs<ThiefInfo>();
    widgets::EventDelegate::Set(button->onClick, [handle] {
      if (ThiefInfo* i = handle.Get()) i->OnClickThief();
    });
  }
}

// ---------------------------------------------------------------------------------------------
// Drill ground

namespace {
// Finds or creates the one DrillGround on the points object, so the layout, the templates and the
// walk-outs share the same component. The callback is set at creation and asks the services for a
// new layout when a squad's run ends.
DrillGround& GroundOf(engine::Object& points) {
  auto* ground = points.GetComponent<DrillGround>();
  if (!ground) {
    ground = points.AddComponent<DrillGround>();
    ground->DrillGroundUnitPoints = &points;
    ground->onWalkOutEnd = [] {
      if (auto* s = Services()) s->NotifyUpdateDrillGroundUnit();
    };
  }
  return *ground;
}
}  // namespace

void MyTownUI::InitDrillGroundUnit() {
  DrillGround& ground = GroundOf(*Child("DrillGroundUnitPoints"));
  const auto units = datatables::UnitTable();
  // Walks the enum by number, which needs its values to run from 0 without gaps.
  for (size_t v = 0; v < base::EnumCount<UnitType>(); ++v) {
    const auto type = static_cast<UnitType>(v);
    const auto* display = units->FindUnitDisplay(type);
    if (!display) continue;
    engine::Object* tpl = LoadFigureTemplate(
        base::Format("Town_Unit/Ground_Unit/Ground_{0}", display->UnitPrefab_File));
    // The first template registered for a type stays. A type without one is left out of the
    // dictionary, and the layout then skips its units.
    if (tpl && !ground.DrillgroundUnitObjDic.count(type)) ground.DrillgroundUnitObjDic[type] = tpl;
  }
  // Comes after the templates are registered, because the layout passes over types that have none.
  UpdateDrillGroundUnit();
}

void MyTownUI::UpdateDrillGroundUnit() {
  DrillGround& ground = GroundOf(*Child("DrillGroundUnitPoints"));
  const auto& t = core::GameData::MyTownInfo;
  // Without town data the ground keeps the models it has; it is not emptied.
  if (!t) return;
  const auto units = datatables::UnitTable();
  std::vector<DrillUnitRow> rows;
  std::vector<std::pair<UnitType, int64_t>> idle;
  for (const auto& u : t->GetTotalReadyInTownUnitList()) {
    const auto type = static_cast<UnitType>(u.Type);
    // The count is passed on even when the type has no attribute row. The layout goes through the
    // rows, so such a type draws nothing.
    idle.emplace_back(type, u.Count);
    if (const auto* attr = units->FindUnitAttribute(type)) {
      rows.push_back({type, attr->UnitGroupTypeName, attr->UnitTier,
                      attr->NationType != nDataTables::NationType::NT_None});
    }
  }
  ground.UpdateDrillGroundUnit(rows, idle);
}

// Shows the end of a training: the squad runs out, the building is redrawn and the collect effect
// plays. The squad is optional. Without a walk template or a unit model the rest still happens and
// nullptr is returned.
engine::Object* MyTownUI::MoveTraningUnit(int pointIdx, UnitType value) {
  engine::Object* point = FindBuildPoint(pointIdx);
  if (!point) return nullptr;
  // Each build point has its own walk route: point 12 uses "Town_Unit/12_unit_walk".
  const engine::Object* walk =
      LoadFigureTemplate(base::Format("Town_Unit/{0}_unit_walk", pointIdx));
  const engine::Object* model = nullptr;
  if (const auto& paths = core::GameData::PathData()) {
    for (const auto& p : paths->FieldUnitPathList) {
      // The first entry for the type decides; when its template cannot be loaded, later entries
      // are not tried.
      if (p.type == value) {
        model = LoadFigureTemplate(p.path);
        break;
      }
    }
  }
  engine::Object* group = nullptr;
  if (walk && model)
    group = GroundOf(*Child("DrillGroundUnitPoints")).MoveTraningUnit(*point, *walk, model);
  SetBuildingAtPoint(pointIdx);
  auto* s = Services();
  if (!s) return group;
  s->PlayDisplayEffect(nDataTables::DisplayEffect::DE_collect_unit, *point);
  // The flying power gain is left out while a popup is open.
  if (!s->IsOpenPopup()) FlyPowerGain(pointIdx);
  return group;
}

void MyTownUI::FlyPowerGain(int pointIdx) {
  engine::Object* point = FindBuildPoint(pointIdx);
  auto* s = Services();
  if (!point || !s) return;
  engine::Camera* cam = TownCamera()->GetObject().GetComponent<engine::Camera>();
  if (!cam) return;
  // The effect is placed in screen coordinates, so the point's world position is projected through
  // the town camera as it stands now; a later camera move does not change the values passed on.
  const engine::Vec3 screen = cam->WorldToScreenPoint(point->Position());
  s->MakeGetPowerEff(screen.x, screen.y);
}

}  // namespace town

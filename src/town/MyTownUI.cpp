/*
 * Draws the player's town as numbered build points and answers the taps on them. InitBuildings
 * fills BuildPointDic from the children of BuildPoints, and SetBuildingAtPoint redraws one point
 * from the shared town data and the building tables, so code here that changes a building's state
 * calls it afterwards with that building's Pos. A tap runs SelectBuildPoint, which opens a popup,
 * sends a request through TownActions or opens the ring of action buttons. The ring's handlers
 * read curBuildingObjData and curBuild_BuildingData, so both are filled before a button gets its
 * click action. RegisterMyTownView installs the factory that creates this view for the MyTown
 * state.
 */
#include "town/MyTownUI.h"

#include <initializer_list>

#include <array>
#include <charconv>
#include <vector>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/alliance/AllianceWarLists.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/SoundTable.h"
#include "text/QorLocal.h"
#include "town/ActionButtons.h"
#include "town/TownActions.h"
#include "town/TownCamera.h"
#include "town/TownData.h"
#include "town/TownDragOptions.h"
#include "town/TownEffectView.h"
#include "town/TownPopups.h"
#include "town/TownServices.h"
#include "town/TownThieves.h"
#include "town/TownWidgets.h"
#include "town/TownWorkParts.h"
#include "town/buildings/BuildingBuildUI.h"
#include "town/buildings/BuildingInfoUI.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/WorkingListPopup.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace town {

using nDataTables::BuildingState;
using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;

namespace {

// The handle is weak, so it does not keep the view alive. It is empty until Start has run and
// again once the view is gone, which is why users of Current() test for null.
engine::WeakHandle<MyTownUI>& CurrentRef() {
  static engine::WeakHandle<MyTownUI> current;
  return current;
}

// The picture-set name of the type in the town's age, resolved for the own nation.
std::string AtlasFor(BuildingType type, const nDataTables::cBuildingMapping_DATA** mapping) {
  // The mapping lookup fills group as well as returning the row, so it has to run before group is
  // used for the atlas name below. The row may be null, and callers test it before they read an
  // image name.
  std::string group;
  *mapping = datatables::BuildingTable()->GetBuildingMappingData(type, group);
  const auto nationTable = datatables::NationTable();
  // Both nations stay 0 while the town info has not arrived, and the atlas name is then worked out
  // from 0.
  uint16_t nation = 0, wannabe = 0;
  const auto& t = core::GameData::MyTownInfo;
  if (t && t->MyTownInfo_data && t->MyTownInfo_data->TownInfo) {
    nation = t->MyTownInfo_data->TownInfo->Nation;
    wannabe = t->MyTownInfo_data->TownInfo->WannabeNation;
  }
  return rules::GameUtils::GetBuildingAtlasName(group, static_cast<nDataTables::NationType>(nation),
                                                static_cast<nDataTables::NationType>(wannabe),
                                                nationTable->Nation);
}

// Accepts a name only when the whole of it is a decimal integer that fits an int: "12" gives 12,
// while "12a", "parts" and an empty name give nothing. The end pointer check is what rejects
// trailing characters, since from_chars stops at them without an error.
std::optional<int> ParsePointNumber(const std::string& name) {
  int value = 0;
  const char* end = name.data() + name.size();
  auto r = std::from_chars(name.data(), end, value);
  if (name.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Chooses between a building's two finished pictures in SetBuildingAtPoint: the listed states use
// Image_Complete_Active, and any other state, such as BuildingState_None or
// BuildingState_Upgrading, uses Image_Complete_Inactive. A new state that should look busy has to
// be added here.
bool IsActiveBuildingState(uint16_t state) {
  switch (static_cast<BuildingState>(state)) {
    case BuildingState::BuildingState_Research:
    case BuildingState::BuildingState_Restoring:
    case BuildingState::BuildingState_Digging:
    case BuildingState::BuildingState_CraftingDefenseWeapon:
    case BuildingState::BuildingState_ProduceResourcehalf:
    case BuildingState::BuildingState_ActivingWatchTower:
    case BuildingState::BuildingState_ActivingEmbassy:
    case BuildingState::BuildingState_ActivingHallOfWar:
    case BuildingState::BuildingState_ActivingEventHall:
    case BuildingState::BuildingState_GateDamaged:
    case BuildingState::BuildingState_GateDamagedUpgrade:
    case BuildingState::BuildingState_ActivingBank:
    case BuildingState::BuildingState_ActivingFlowerBed:
      return true;
    default:
      return false;
  }
}

MyTownUI* MyTownUI::Current() { return CurrentRef().Get(); }

// The newest view to start becomes the one that Current() returns, replacing an earlier one.
void MyTownUI::Start() {
  CurrentRef() = WeakAs<MyTownUI>();
  core::GameNotification::Start();
}

void MyTownUI::OnDestroy() { core::GameNotification::OnDestroy(); }

// Creates the missing parts of the path, so callers use the result without a null test. For a
// lookup that must not create anything, use Find or FindByPath instead.
engine::Object* MyTownUI::Child(std::string_view name) {
  return widgets::FindOrCreatePath(GetObject(), name);
}

// Accepts null, so callers can pass a lookup result straight in. Unparenting comes first so that
// name lookups and child counts under the old parent stop seeing the object at once, whenever the
// destruction itself takes effect. SetBuildingAtPoint depends on this, as it adds a new object of
// the same name right after.
void MyTownUI::Detach(engine::Object* object) {
  if (!object) return;
  object->SetParent(nullptr, false);
  object->GetEngine().Destroy(object);
}

// Returns null when no template exists at the path, which callers treat as a missing picture and
// not as a failure. With an empty rename the copy keeps the name that Instantiate gave it.
engine::Object* MyTownUI::AddTemplateCopy(engine::Object& parent, std::string_view path,
                                          std::string_view rename) {
  if (!widgets::ViewTemplates::Exists(path)) return nullptr;
  engine::Object* o = widgets::ViewTemplates::Instantiate(GetEngine(), path, &parent);
  if (o && !rename.empty()) o->SetName(std::string(rename));
  return o;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void MyTownUI::Init() {
  // The order matters: the template cache is emptied and BuildingLevelPanelObj is set before
  // UpdateBuildingPoint, because drawing the buildings fills the cache and reads that flag to
  // decide on level badges. EnterTown comes last, when the points are already drawn.
  InitTownFigures();
  ToggleBuildingNameParts(false);
  BuildingObjects.clear();
  templateLookups_ = 0;
  BuildingLevelPanelObj = widgets::ViewTemplates::Exists("Building_Atlas_Common/Common_Level");
  UpdateBuildingPoint();
  StartGameTimer();
  InitTownNotices();
  EnterTown();
}

// What is due once the town is drawn: the alarm already running, the field the login asked for,
// the entry popups and notices, and, after a finished login, the tutorial and the heroes' scene.
void MyTownUI::EnterTown() {
  SetActiveWatchTowerEffect(core::GameData::FieldInfo()->ExistBeCloseBeAttackMarch);
  TownActions& hub = TownActions::Get();
  hub.Request("MoveInitField", 0);
  hub.Request("OpenPopupWhenStart", 0);
  hub.Request("ReqGetNoticeList", 0);
  // The requests above go out on any entry; the ones below wait for a completed login.
  if (!core::GameData::isLoginStateComplete) return;
  hub.Request("PlayForcedTuto", 0);
  const auto& heroes = core::GameData::GreatmanInfo;
  // The flag lives in the shared game data and not in this view, so a view created later does not
  // ask for the scene again.
  if (heroes && !heroes->checkViewAppearScene) {
    hub.Request("ShowAppearGreatmanScene", 0);
    heroes->checkViewAppearScene = true;
  }
}

// Buildings come first, so the later steps find BuildPointDic filled and the build points drawn.
void MyTownUI::UpdateBuildingPoint() {
  InitBuildings();
  InitNPC();
  UpdateTownBG();
  StartTownCoachTimer();
  StartWreckBoxTimer();
}

// Rebuilds the point index from the scene: the name of each child of BuildPoints is its point
// number, and children with other names are skipped. The child list is copied, so the loop does
// not depend on the tree staying unchanged while points are drawn.
void MyTownUI::InitBuildings() {
  BuildPointDic.clear();
  engine::Object* points = Child("BuildPoints");
  const std::vector<engine::Object*> children = points->Children();
  for (engine::Object* c : children) {
    const auto n = ParsePointNumber(c->Name());
    if (!n) continue;
    // Stored before the draw, so that FindBuildPoint inside SetBuildingAtPoint hits the index
    // instead of searching by name.
    BuildPointDic[*n] = c->Weak();
    SetBuildingAtPoint(*n);
  }
}

// Replaces the background with the one for the town's current age. Without an age row the present
// background stays; with a row but no matching template the target is left empty, since the old
// picture is removed first.
void MyTownUI::UpdateTownBG() {
  const auto* age = rules::GameUtils::GetMyAge();
  if (!age) return;
  engine::Object* target = Child("TownBGTarget");
  if (target->ChildCount() > 0) Detach(target->GetChild(0));
  AddTemplateCopy(*target, rules::GameUtils::GetUIPath(
                               base::Format("UI/MyTown/TownBG/{0}", age->TownBackGroundImg)));
}

// Hides the name plates through the panel's alpha and not by deactivating them, so plates can
// still be found, added and removed while hidden. The panel component is added on first use.
void MyTownUI::ToggleBuildingNameParts(bool value) {
  engine::Object* panel = Child("BuildingNamePanel");
  auto* p = panel->GetComponent<widgets::UIPanel>();
  if (!p) p = panel->AddComponent<widgets::UIPanel>();
  p->alpha = value ? 1.0f : 0.0f;
  widgets::ShowAlphaOnDump(*panel);
}

void MyTownUI::OnDragTownCamera(bool value) {
  const auto& t = core::GameData::MyTownInfo;
  // Plates follow the drag only when the player's town info has this option on; otherwise they
  // keep their current visibility.
  if (t && t->checkShowBuildingNameOnDrag) ToggleBuildingNameParts(value);
}

// The hall of war lights while the alliance has any war under way.
void MyTownUI::UpdateCheckActiveHallOfWar() {
  BuildingObj* hall = GetBuildingObjByType(BuildingType::BT_HallOfWar);
  // The hall pointer refers to the shared town data, so the state written below is seen by other
  // readers of that data, not just by this view.
  if (!hall || !InAlliance()) return;
  namespace G = rules::GameUtils;
  const bool atWar =
      core::GameData::MyAllianceInfo->AllianceWarInfo &&
      (!G::GetTownSingleWarInfoList().empty() || !G::GetCampSingleWarInfoList().empty() ||
       !G::GetFarmSingleWarInfoList().empty() || !G::GetTownMultiWarInfoList().empty() ||
       !G::GetAllianceWonderSingleWarInfoList().empty() ||
       !G::GetRaidMonsterMultiWarInfoList().empty());
  const auto none = static_cast<uint16_t>(BuildingState::BuildingState_None);
  const auto lit = static_cast<uint16_t>(BuildingState::BuildingState_ActivingHallOfWar);
  // Switches only between the idle and the lit state. A hall in another state, for example one
  // being upgraded, keeps it, because overwriting that state would lose the record of the work
  // going on.
  if (atWar && hall->State == none) {
    hall->State = lit;
  } else if (!atWar && hall->State == lit) {
    hall->State = none;
  } else {
    // Nothing changed, so the redraw is skipped; a redraw would also close an open button ring on
    // this point.
    return;
  }
  SetBuildingAtPoint(hall->Pos);
}

void MyTownUI::UpdateCheckActiveWatchTower() {
  BuildingObj* tower = GetBuildingObjByType(BuildingType::BT_WatchTower);
  if (!tower) return;
  const auto& watch = core::GameData::FieldInfo()->watchMarchInfo;
  const bool seen = !watch.single.empty() || !watch.multi.empty();  // invasions do not count
  const auto none = static_cast<uint16_t>(BuildingState::BuildingState_None);
  const auto alarm = static_cast<uint16_t>(BuildingState::BuildingState_ActivingWatchTower);
  // As with the hall of war, only the idle and the alarm state are exchanged, so an upgrade or
  // other work in progress at the tower is not overwritten.
  if (seen && tower->State == none) {
    tower->State = alarm;
  } else if (!seen && tower->State == alarm) {
    tower->State = none;
  } else {
    return;  // a steady town redraws nothing
  }
  SetBuildingAtPoint(tower->Pos);
}

// Asked every frame while the condition holds: the tutorial plays each one once, and only when
// nothing else plays or is open.
void MyTownUI::UpdateCheckTutorial() {
  auto* tutor = core::services::Get<core::services::HubTutorial>();
  auto* s = Services();
  // An open popup ends the check before any condition is looked at; since this is asked again each
  // frame, the tutorial is only delayed.
  if (!tutor || !s || s->CheckOpenPopupForTuto()) return;
  using G = nDataTables::ContentsTutorialGroupType;
  using W = nDataTables::WreckItemGroupType;
  if (wreckGroupType == static_cast<int32_t>(W::WIGT_WreckGoods)) {
    tutor->PlayContentsTuto(G::CTGT_WreckBox);
  } else if (wreckGroupType == static_cast<int32_t>(W::WIGT_WreckBottle)) {
    tutor->PlayContentsTuto(G::CTGT_WreckBottle);
  }
  // The checks from here on are independent of the wreck item above, so one call may ask for more
  // than one tutorial and PlayContentsTuto settles which one plays.
  if (engine::Object* root = Child("ThiefObject")) {
    const auto* thieves = thieves_.On(*root);
    if (thieves && !thieves->walkingThiefList.empty())
      tutor->PlayContentsTuto(G::CTGT_HuntingToTownThief);
  }
  const BuildingObj* embassy = GetBuildingObjByType(BuildingType::BT_Embassy);
  if (embassy && embassy->Level >= core::GameConst::RecommendAllienceTutorialTrigger)
    tutor->PlayContentsTuto(G::CTGT_RecommendAllience);
}

// ---------------------------------------------------------------------------------------------
// Build points

engine::Object* MyTownUI::FindBuildPoint(int pointIdx) {
  // Tries the index first. An entry whose object has been destroyed is erased, and the point is
  // then searched by name and stored again, so a replaced scene object is picked up without
  // running InitBuildings. A point that does not exist is logged as an error and gives null.
  if (auto it = BuildPointDic.find(pointIdx); it != BuildPointDic.end()) {
    if (engine::Object* o = it->second.Get()) return o;
    BuildPointDic.erase(it);
  }
  engine::Object* o = Child("BuildPoints")->Find(std::to_string(pointIdx));
  if (!o) {
    core::Debug::LogError("Buildpoint Error " + std::to_string(pointIdx));
    return nullptr;
  }
  BuildPointDic[pointIdx] = o->Weak();
  return o;
}

// The "parts" child holds the extras of a point, such as the sleep or lock mark, beside the
// building object and not inside it. That is why they survive RemoveBuildingObject.
engine::Object* MyTownUI::FindBuildingPartsTarget(int pointIdx) {
  engine::Object* p = FindBuildPoint(pointIdx);
  return p ? p->Find("parts") : nullptr;
}

engine::Object* MyTownUI::FindBuildingParts(int pointIdx, std::string_view partsName) {
  engine::Object* parts = FindBuildingPartsTarget(pointIdx);
  return parts ? parts->Find(partsName) : nullptr;
}

engine::Object* MyTownUI::FindBuildingObj(int pointIdx) {
  engine::Object* p = FindBuildPoint(pointIdx);
  return p ? p->Find(buildingObjName) : nullptr;
}

engine::Object* MyTownUI::AddBuildingParts(int pointIdx, std::string_view templatePath) {
  return PlaceBuildingParts(
      pointIdx, [&](engine::Object& parts) { return AddTemplateCopy(parts, templatePath); });
}

// Copies an existing object instead of a template. It takes the original's name explicitly, so
// that FindBuildingParts and RemoveBuildingParts can find the copy by that name.
engine::Object* MyTownUI::AddBuildingParts(int pointIdx, const engine::Object& original) {
  return PlaceBuildingParts(pointIdx, [&](engine::Object& parts) {
    engine::Object* o = GetEngine().Instantiate(original, &parts);
    o->SetName(original.Name());
    return o;
  });
}

// Shared body of both AddBuildingParts overloads: make creates the object under the "parts" child
// and this method normalizes it. The result is null when the point is unknown or make produced
// nothing. It does not look for an existing part of the same name, so callers that want a single
// one check first.
engine::Object* MyTownUI::PlaceBuildingParts(
    int pointIdx, const std::function<engine::Object*(engine::Object& parts)>& make) {
  engine::Object* p = FindBuildPoint(pointIdx);
  if (!p) return nullptr;
  engine::Object* parts = p->Find("parts");
  // ClearBuildingParts removes the whole container, so it may have to be created anew here.
  if (!parts) parts = p->CreateChild("parts");
  engine::Object* o = make(*parts);
  if (!o) return nullptr;
  // The transform is reset so the part sits exactly on the container whatever offset its source
  // had, and it takes the container's layer so that it is drawn along with it.
  o->SetLocalPosition({});
  o->SetLocalRotation({});
  o->SetLocalScale(engine::Vec3::One());
  o->SetLayer(parts->Layer());
  o->SetActive(true);
  return o;
}

void MyTownUI::RemoveBuildingParts(int pointIdx, std::string_view partsName) {
  Detach(FindBuildingParts(pointIdx, partsName));
}

// Removes the container together with its parts; the next AddBuildingParts or AddBuildingObject
// creates a new one.
void MyTownUI::ClearBuildingParts(int pointIdx) { Detach(FindBuildingPartsTarget(pointIdx)); }

// Goes by the buildings in the town data, so marks on points without a building, such as a lock,
// keep their visibility.
void MyTownUI::SetActiveAllParts(bool active) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyBuildingInfo_data || !t->MyBuildingInfo_data->Buildings) return;
  for (const BuildingObj& b : *t->MyBuildingInfo_data->Buildings) {
    if (engine::Object* parts = FindBuildingPartsTarget(b.Pos)) parts->SetActive(active);
  }
}

// Resolves a picture to its template path and remembers the answer, including a negative one.
// Atlas "A" and sprite "B" give the key "A_B" and the path "<folder of A>/A_B". The stored empty
// optional means a missing template is looked up once and not at each redraw, though it is logged
// each time it is asked for.
std::optional<std::string> MyTownUI::GetBuildingObject(const std::string& atlasName,
                                                       const std::string& spriteName) {
  const std::string key = base::Format("{0}_{1}", atlasName, spriteName);
  const std::string path =
      base::Format("{0}/{1}", rules::GameUtils::GetBuildingAtlasFolder(atlasName), key);
  auto it = BuildingObjects.find(key);
  if (it == BuildingObjects.end()) {
    // Counts real lookups only, so repeated draws of the same picture leave it unchanged. Init
    // sets it back to 0 together with the cache.
    ++templateLookups_;
    std::optional<std::string> found;
    if (widgets::ViewTemplates::Exists(path)) found = path;
    it = BuildingObjects.emplace(key, std::move(found)).first;
  }
  if (!it->second) core::Debug::Log("<color=red>buildingObj is Null</color> : " + path);
  return it->second;
}

// Returns the container even when the picture has no template, so the caller always has an object
// to work on and FindBuildingObj finds the point's building. The caller removes the previous
// building first, as this method adds without looking for one.
engine::Object* MyTownUI::AddBuildingObject(engine::Object& point, const std::string& atlasName,
                                            const std::string& spriteName) {
  engine::Object* building = point.CreateChild(buildingObjName);
  if (!point.Find("parts")) point.CreateChild("parts");
  if (auto path = GetBuildingObject(atlasName, spriteName)) {
    // The fixed name replaces the sprite's own, since the level badge and the upgrade arrow are
    // looked up by paths that begin with "buildingobj/".
    if (engine::Object* copy = AddTemplateCopy(*building, *path, "buildingobj")) {
      copy->SetActive(true);
    }
  }
  return building;
}

void MyTownUI::RemoveBuildingObject(int pointIdx) { Detach(FindBuildingObj(pointIdx)); }

void MyTownUI::AddBuildingNameParts(int pointIdx,
                                    const nDataTables::cBuildingDisplay_Data* display) {
  if (!display) {
    core::Debug::Log("no building display row for point " + std::to_string(pointIdx));
    return;
  }
  switch (display->BuildingType) {
    // These types get no name plate at all.
    case BuildingType::BT_Drillground:
    case BuildingType::BT_Coach:
    case BuildingType::BT_WorldConquest:
      return;
    case BuildingType::BT_RecommendAlliance:
      // While this content is still closed the building stays unnamed, which matches
      // SelectContentBuilding, where a tap on it then does nothing.
      if (!rules::GameUtils::CheckContentsLimit(
              nDataTables::ContentTypeGroup::CTG_RecommendAlliance)) {
        return;
      }
      break;
    default:
      break;
  }
  // Plates hang under BuildingNamePanel by point number and not under the point itself, so that
  // one alpha value shows or hides them together.
  engine::Object* anchor = Child("BuildingNamePanel/" + std::to_string(pointIdx));
  engine::Object* plate = anchor->Find("buildingName");
  // An existing plate is reused and only its text is set. If the template is missing, a bare
  // object takes its place, so the label still has somewhere to go.
  if (!plate) {
    plate = AddTemplateCopy(*anchor, rules::GameUtils::GetUIPath("UI/MyTown/Common/BuildingName"),
                            "buildingName");
    if (!plate) plate = anchor->CreateChild("buildingName");
  }
  auto* label = EnsureComponentAt<widgets::UILabel>(*plate, "name");
  label->SetText(base::Format("[b]{0}[/b]",
                              text::QorLocal::Get("String_Name_Building", display->Building_Name)));
  // In an alliance the plate names the own alliance's house instead of the recommendation.
  if (display->BuildingType == BuildingType::BT_RecommendAlliance && InAlliance()) {
    label->SetText(text::QorLocal::Get("String_Name_Building", 51));
  }
}

void MyTownUI::RemoveBuildingNameParts(int pointIdx) {
  engine::Object* panel = Child("BuildingNamePanel");
  // Only the plate goes; the numbered anchor stays for the next one. FindByPath is used because
  // Child would create the plate just to remove it.
  Detach(widgets::FindByPath(*panel, std::to_string(pointIdx) + "/buildingName"));
}

// The result points into the shared town data and is null while that data is not loaded or no such
// building stands. Writing through it changes the data for other readers too.
BuildingObj* MyTownUI::GetBuildingObjByType(BuildingType type) const {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetBuildingObj(type) : nullptr;
}

BuildingObj* MyTownUI::GetBuildingObjAtPoint(int pointIdx) const {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetBuildingObjAt(pointIdx) : nullptr;
}

// Redraws one point from scratch: removes the old building and plate, then draws either the
// standing building, a greyed preview of a building that can be unlocked, or nothing. It can be
// called again at any time, since what it adds is either removed first or checked for.
void MyTownUI::SetBuildingAtPoint(int pointIdx) {
  engine::Object* point = FindBuildPoint(pointIdx);
  if (!point) return;
  RemoveBuildingObject(pointIdx);
  RemoveBuildingNameParts(pointIdx);
  // The ring was built for the old state of this building, so a redraw closes it. Rings on other
  // points stay open.
  if (pointIdx == curBuildPointIdx) CloseBuildingBtns();

  BuildingObj* b = GetBuildingObjAtPoint(pointIdx);
  const auto* attr = PointAttribute(pointIdx);
  if (!attr) {
    core::Debug::LogError("buildingPoint_Attribute is null : " + std::to_string(pointIdx));
    return;
  }
  const int castle = CastleLevel();
  auto buildings = datatables::BuildingTable();
  // Castle level and town data must both allow the building. A point below its Open_level draws no
  // building even if the data has one.
  if (castle >= attr->Open_level && b) {
    const auto type = static_cast<BuildingType>(b->Type);
    const nDataTables::cBuildingMapping_DATA* mapping = nullptr;
    const std::string atlas = AtlasFor(type, &mapping);
    const std::string sprite =
        mapping ? (IsActiveBuildingState(b->State) ? mapping->Image_Complete_Active
                                                   : mapping->Image_Complete_Inactive)
                : std::string();
    engine::Object* building = AddBuildingObject(*point, atlas, sprite);
    // The badge appears only if the picture has a place for it and Init found the badge template.
    if (engine::Object* anchor = widgets::FindByPath(*building, "buildingobj/Common_Level");
        anchor && BuildingLevelPanelObj) {
      if (engine::Object* panel = AddTemplateCopy(*anchor, "Building_Atlas_Common/Common_Level")) {
        auto* label = EnsureComponentAt<widgets::UILabel>(*panel, "Level");
        label->SetText(base::Format("[b]{0}[b]", static_cast<int>(b->Level)));
      }
    }
    ResetUpgradeableIcon(*building, *b);
    const auto* display = buildings->GetBuildingDisplayData(type);
    AddBuildingNameParts(pointIdx, display);
    // Parts outlive the building object across redraws, so without the lookup each redraw of an
    // idle building would add another sleep mark.
    if (display && display->BuildingInactiveDisplay == 1 &&
        b->State == static_cast<uint16_t>(BuildingState::BuildingState_None) &&
        !FindBuildingParts(pointIdx, "buildingSleep")) {
      if (engine::Object* sleep = AddBuildingParts(
              pointIdx, rules::GameUtils::GetUIPath("UI/MyTown/Common/BuildingSleep"))) {
        sleep->SetName("buildingSleep");
      }
    }
    SetBuildingTypeParts(pointIdx, *b);
    // The first pass leaves an idle event hall or flower bed with the inactive picture. Its state
    // is then changed and the point drawn again with the active one. The second pass no longer
    // finds BuildingState_None, so the recursion ends after one level.
    const bool idle = b->State == static_cast<uint16_t>(BuildingState::BuildingState_None);
    if (idle && (type == BuildingType::BT_EventHall || type == BuildingType::BT_FlowerBed)) {
      // Shown as always active; the next building data from the server replaces the state.
      b->State = static_cast<uint16_t>(type == BuildingType::BT_EventHall
                                           ? BuildingState::BuildingState_ActivingEventHall
                                           : BuildingState::BuildingState_ActivingFlowerBed);
      SetBuildingAtPoint(pointIdx);
    }
  } else if (castle >= attr->Open_level &&
             attr->InactiveBuildingDisplayImg != BuildingType::BT_None &&
             castle >= attr->InactiveBuildingOpenLevel) {
    // An empty point that announces its building. With InactiveBuildingOpenLevel 4 and
    // InactiveBuildingActiveLevel 6, castle level 3 shows nothing, levels 4 and 5 show the grey
    // picture with a lock, and level 6 shows it with the unlock mark.
    const nDataTables::cBuildingMapping_DATA* mapping = nullptr;
    const std::string atlas = AtlasFor(attr->InactiveBuildingDisplayImg, &mapping);
    engine::Object* building =
        AddBuildingObject(*point, atlas, mapping ? mapping->Image_Complete_Inactive : "");
    for (auto* w : building->GetComponentsInChildren<widgets::UIWidget>(true)) {
      w->color = widgets::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
    // Old parts are dropped first, so a lock from an earlier draw does not remain beside the
    // unlock mark once the castle level is reached.
    ClearBuildingParts(pointIdx);
    const bool locked = castle < attr->InactiveBuildingActiveLevel;
    const char* mark = locked ? "buildingLock" : "buildingUnLock";
    if (!FindBuildingParts(pointIdx, mark)) {
      if (engine::Object* o = AddBuildingParts(
              pointIdx, rules::GameUtils::GetUIPath(locked ? "UI/MyTown/Common/BuildingLock"
                                                           : "UI/MyTown/Common/BuildingUnLock"))) {
        o->SetName(mark);
      }
    }
  }

  // Reached on each path that has a table row, so empty and locked points answer taps too. The
  // button is reused and Set replaces its handlers, so repeated redraws do not make one tap fire
  // several times.
  auto* button = point->GetComponent<widgets::UIButton>();
  if (!button) button = point->AddComponent<widgets::UIButton>();
  // The handler holds a weak handle and the point number, not pointers, so a tap after the view is
  // gone does nothing.
  auto self = WeakAs<MyTownUI>();
  widgets::EventDelegate::Set(button->onClick, [self, pointIdx] {
    if (MyTownUI* v = self.Get()) v->SelectBuildPoint(pointIdx);
  });
}

// ---------------------------------------------------------------------------------------------
// Upgrade arrows

namespace {

// Finds the row that describes the upgrade from the current level: a building at level 4 gets the
// row for level 5. Null means there is no further level, which callers use as the sign that no
// upgrade is possible.
const nDataTables::cBuild_Buildings* NextLevelRow(const BuildingObj& b) {
  for (const auto& row : datatables::BuildingTable()->Build_Buildings) {
    if (row.BuildingType == static_cast<BuildingType>(b.Type) && row.Level == b.Level + 1) {
      return &row;
    }
  }
  return nullptr;
}

struct Requirement {
  BuildingType type;
  int32_t level;
};

// Gathers the row's five numbered column pairs so that they can be looped over. Unused pairs have
// the type BT_None and are to be skipped.
std::array<Requirement, 5> Requirements(const nDataTables::cBuild_Buildings& r) {
  return {{{r.BuildTree1, r.BuildingLevel1},
           {r.BuildTree2, r.BuildingLevel2},
           {r.BuildTree3, r.BuildingLevel3},
           {r.BuildTree4, r.BuildingLevel4},
           {r.BuildTree5, r.BuildingLevel5}}};
}

}  // namespace

// Shows the arrow when the building is neither being upgraded nor demolished, is above level 0 and
// below its maximum, and each building that the next level requires stands at the needed level.
// For a building at level 4, a requirement of level 5 is met by another building at 5 or more, and
// a missing one counts as not met.
void MyTownUI::ResetUpgradeableIcon(engine::Object& _Obj, const BuildingObj& _Data) {
  const bool free = _Data.State != static_cast<uint16_t>(BuildingState::BuildingState_Upgrading) &&
                    _Data.State != static_cast<uint16_t>(BuildingState::BuildingState_Demolishing);
  // The value -1 marks a type without an attribute row, as no real level is below 0.
  int maxLevel = -1;
  for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
    if (row.BuildingType == static_cast<BuildingType>(_Data.Type)) {
      maxLevel = row.BuildingLimitMaxLevel;
      break;
    }
  }
  const bool atMax = maxLevel < 0 || _Data.Level == maxLevel;  // no row: no arrow
  bool met = false;
  if (!atMax) {
    if (const auto* next = NextLevelRow(_Data)) {
      met = true;
      for (const Requirement& q : Requirements(*next)) {
        if (q.type == BuildingType::BT_None) continue;
        const BuildingObj* have = GetBuildingObjByType(q.type);
        if (!have || have->Level < q.level) met = false;
      }
    }
  }
  engine::Object* anchor = widgets::FindByPath(_Obj, "buildingobj/Upgread_Arrow_Coordinates");
  if (!anchor) return;
  // The arrow is created once and then only switched on or off. The bare substitute makes sure
  // that GetChild(0) has a child to return when the template is missing.
  if (anchor->ChildCount() == 0) {
    AddTemplateCopy(*anchor, "UI/MyTown/Common/UpgradeArrow");
    if (anchor->ChildCount() == 0) anchor->CreateChild("UpgradeArrow");
  }
  anchor->GetChild(0)->SetActive(free && met && !atMax && _Data.Level != 0);
}

// Refreshes the arrows of buildings that depend on one that has changed. After a demolition,
// _DemolishedData gives the type and _Data may be null; otherwise _Data is the building at its new
// level.
void MyTownUI::ResetUpgradeableIcon(const BuildingObj* _Data, bool _Demolish,
                                    const BuildingObj& _DemolishedData) {
  if (!_Data && !_Demolish) return;
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyBuildingInfo_data || !t->MyBuildingInfo_data->Buildings) return;
  for (const BuildingObj& d : *t->MyBuildingInfo_data->Buildings) {
    const auto* next = NextLevelRow(d);
    if (!next) continue;
    bool dependant = false;
    for (const Requirement& q : Requirements(*next)) {
      if (_Demolish) {
        // Losing a building can break a requirement of any level, so the type alone decides.
        dependant = dependant || q.type == static_cast<BuildingType>(_DemolishedData.Type);
      } else {
        // Only a requirement equal to the new level can have just become met. When a building
        // reaches 7, a row that needs 7 is refreshed; one that needs 6 was met before and one that
        // needs 8 is still open.
        dependant = dependant ||
                    (q.type == static_cast<BuildingType>(_Data->Type) && q.level == _Data->Level);
      }
    }
    if (!dependant) continue;
    core::Debug::Log("upgrade arrow of the building at " + std::to_string(d.Pos));
    // Tested here because FindBuildPoint would log an error for a building whose point is not in
    // this scene.
    if (BuildPointDic.count(d.Pos) == 0) continue;
    if (engine::Object* o = FindBuildingObj(d.Pos)) ResetUpgradeableIcon(*o, d);
  }
}

// ---------------------------------------------------------------------------------------------
// Taps

namespace {

// Lists what may be built on points of one group, in table order. One entry means the choice is
// already made, and several mean the player has to pick.
std::vector<const nDataTables::cBuilding_Attribute*> TypesOfGroup(
    nDataTables::BuildingGroupType g) {
  std::vector<const nDataTables::cBuilding_Attribute*> out;
  for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
    if (row.BuildingGroup == g) out.push_back(&row);
  }
  return out;
}

std::string BuildingName(BuildingType type) {
  const auto* d = datatables::BuildingTable()->GetBuildingDisplayData(type);
  return d ? text::QorLocal::Get("String_Name_Building", d->Building_Name) : std::string();
}

void OKPopup(const std::string& text) {
  if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK)) {
    ok->SetPopup(text);
  }
}

// A tap on a building of one of these types opens its popup or sends its request, whatever its
// state; the request names are the hub's.
struct TypeTap {
  // A non-null request takes precedence and popup is then unused; otherwise popup is opened and
  // hideBefore is passed on to MakePopup.
  BuildingType type;
  ui::PopupType popup;
  bool hideBefore;
  const char* request;
};
constexpr TypeTap OpensPopup(BuildingType type, ui::PopupType popup, bool hideBefore = false) {
  return {type, popup, hideBefore, nullptr};
}
constexpr TypeTap SendsRequest(BuildingType type, const char* request) {
  return {type, {}, false, request};
}
constexpr TypeTap kTypeTaps[] = {
    OpensPopup(BuildingType::BT_BoardResources, ui::PopupType::ResourcesInfo),
    SendsRequest(BuildingType::BT_BoardEvent, "ReqGetSeasonalEventHistoryForOpenPopup"),
    OpensPopup(BuildingType::BT_Bank, ui::PopupType::Bank),
    OpensPopup(BuildingType::BT_StoryDungeon, ui::PopupType::StoryDungeonStage),
    OpensPopup(BuildingType::BT_RestingPlace, ui::PopupType::Spirit, true),
    OpensPopup(BuildingType::BT_GemMuseum, ui::PopupType::GemMuseum),
    OpensPopup(BuildingType::BT_Statue, ui::PopupType::StatueInfo, true),
    OpensPopup(BuildingType::BT_Ruins, ui::PopupType::ArtifactRuin, true),
    OpensPopup(BuildingType::BT_Drillground, ui::PopupType::DrillGroundInfo),
    SendsRequest(BuildingType::BT_EventHall, "OpenEventHallPopup"),
};

// Finished work waiting at a building: a tap collects it instead of opening the ring.
struct StateTap {
  // This table is consulted after kTypeTaps, so a state listed here has no effect on a building
  // whose type is listed there.
  BuildingState state;
  const char* request;
  bool hideHarvestIcon;
};
constexpr StateTap CollectsWith(BuildingState state, const char* request,
                                bool hideHarvestIcon = false) {
  return {state, request, hideHarvestIcon};
}
constexpr StateTap kStateTaps[] = {
    CollectsWith(BuildingState::BuildingState_TrainingDone, "ReqCollectTrainedUnit"),
    CollectsWith(BuildingState::BuildingState_ResourceGatheringAble, "ReqCollectResource", true),
    CollectsWith(BuildingState::BuildingState_ProduceResourcehalf, "ReqCollectResource", true),
    CollectsWith(BuildingState::BuildingState_CraftingDone, "ReqCollectDefenseWeapon"),
    CollectsWith(BuildingState::BuildingState_ResearchDone, "ReqCollectTownTech"),
    CollectsWith(BuildingState::BuildingState_TreatmentInjuredDone, "ReqCollectTreatedTroop"),
};

}  // namespace

// Needs an exact match of type and state. An empty result means the tap is silent.
std::string SelectSound(const BuildingObj& b) {
  for (const auto& row : datatables::SoundTable()->Sound_SelectBuilding) {
    if (row.BuildingType == static_cast<BuildingType>(b.Type) &&
        static_cast<uint16_t>(row.BuildingState) == b.State) {
      return row.SoundName;
    }
  }
  return {};
}

// Types whose tap depends on an open content group; false when the type is not one of them.
bool MyTownUI::SelectContentBuilding(const BuildingObj& b) {
  using nDataTables::ContentTypeGroup;
  // Returning true means the tap is used up, even when the content is closed and nothing was
  // opened. Otherwise SelectBuildPoint would go on and open the button ring for these types.
  switch (static_cast<BuildingType>(b.Type)) {
    case BuildingType::BT_RecommendAlliance:
      if (rules::GameUtils::CheckContentsLimit(ContentTypeGroup::CTG_RecommendAlliance)) {
        if (InAlliance()) {
          TownActions::Get().Request("OpenAlliancePopup", b.Pos);
        } else {
          // Its reply opens the recommendations, or the alliance list when there are none.
          TownActions::Get().Request("ReqGetRecommendAllianceInfoList", b.Pos);
        }
      }
      return true;
    case BuildingType::BT_WorldConquest:
      if (rules::GameUtils::CheckContentsLimit(ContentTypeGroup::CTG_WorldConquest, true)) {
        TownActions::Get().Request("OpenWorldConquestReady", b.Pos);
      }
      return true;
    default:
      return false;
  }
}

namespace {

void SaveTownView(MyTownUI& town) {
  if (UIDraggableTownCamera* camera = town.TownCamera()) camera->SaveCurrentPosZoom();
}

}  // namespace

// Goes through the cases in a fixed order, and the first that applies ends the tap: no group,
// castle level too low, a standing building, then an empty point. For a standing building the type
// is tried before the state, and the ring is what remains when neither claims the tap.
void MyTownUI::SelectBuildPoint(int pointIdx) {
  // Has to come before curBuildPointIdx is set, because closing the ring resets that index to -1.
  CloseBuildingBtns();
  engine::Object* point = FindBuildPoint(pointIdx);
  curBuildPointIdx = pointIdx;
  BuildingObj* b = GetBuildingObjAtPoint(pointIdx);
  // A copy, so the ring's handlers keep working on the tapped building even if the town data is
  // replaced meanwhile. For an empty point it is reset, which keeps the previous building from
  // lingering.
  curBuildingObjData = b ? *b : BuildingObj{};
  const auto* attr = PointAttribute(pointIdx);
  if (!attr || !point) return;
  ui::UIManager* ui = ui::UIManager::instance();
  const int castle = CastleLevel();
  if (attr->BuildingGroup == nDataTables::BuildingGroupType::BG_None) {
    if (attr->UseBuildNotiPopup == 1) {
      TownActions::Get().Notify(text::QorLocal::Get("String_Explain_NotiPopUp", 56));
    } else {
      core::Debug::LogError("build point without a group: " + std::to_string(pointIdx));
    }
    return;
  }
  if (castle < attr->Open_level) {
    // Only a point for one kind has a building to name; one for several stays silent.
    const auto types = TypesOfGroup(attr->BuildingGroup);
    if (types.size() == 1)
      TownActions::Get().Notify(text::QorLocal::Format(
          "String_UI_BuildingMove", 20005, BuildingName(types[0]->BuildingType), attr->Open_level));
    return;
  }
  if (b) {
    const auto type = static_cast<BuildingType>(b->Type);
    const auto state = static_cast<BuildingState>(b->State);
    if (const std::string sound = SelectSound(*b); !sound.empty()) {
      if (TownServices* services = Services()) services->PlaySE(sound);
    }
    // A building that is just being activated gives its sound but opens nothing.
    if (state == BuildingState::BuildingState_BuildingActivating) return;
    // Saved before anything opens, so the camera can return to this place and zoom afterwards.
    SaveTownView(*this);
    if (SelectContentBuilding(*b)) return;
    // The coach reacts only in its two reward states; in other states the tap ends here without a
    // ring.
    if (type == BuildingType::BT_Coach) {
      if (state == BuildingState::BuildingState_CoachGetRewardAble) {
        OpenGatherTownCoachPopup();
      } else if (state == BuildingState::BuildingState_CoachGetRewardWait) {
        TownActions::Get().Notify(text::QorLocal::Get("String_UI_GatherTownCoach", 10003));
      }
      return;
    }
    for (const TypeTap& tap : kTypeTaps) {
      if (tap.type != type) continue;
      if (tap.request) {
        TownActions::Get().Request(tap.request, pointIdx);
      } else {
        ui->MakePopup(tap.popup, tap.hideBefore);
      }
      return;
    }
    for (const StateTap& tap : kStateTaps) {
      if (tap.state != state) continue;
      if (tap.hideHarvestIcon) {
        // The icon is hidden at once, without waiting for the reply to the collect request.
        if (engine::Object* icon = FindBuildingParts(pointIdx, "harvestIcon")) {
          icon->SetActive(false);
        }
      }
      TownActions::Get().Request(tap.request, pointIdx);
      return;
    }
    OpenBuildingBtns(pointIdx, *point, *b);
    return;
  }
  // Compares against the level at which the point becomes usable, which is separate from
  // Open_level checked above.
  const bool able = castle >= attr->InactiveBuildingActiveLevel;
  const auto types = TypesOfGroup(attr->BuildingGroup);
  if (attr->InactiveBuildingDisplayImg == BuildingType::BT_None) {
    // Table errors: the player sees a localized notice, the details go to the log.
    if (!able || types.empty()) {
      core::Debug::LogError("build point " + std::to_string(pointIdx) +
                            (able ? " allows no building type" : " is not buildable yet"));
      OKPopup(text::QorLocal::Get("String_UI_BuildingBuild", able ? 10003 : 10002));
      return;
    }
    SaveTownView(*this);
    // Several allowed types open a menu to choose from; a single one goes straight to its
    // construction screen.
    if (types.size() > 1) {
      if (auto* menu = ui->MakePopup<BuildingBuildUI>(ui::PopupType::BuildingBuild, true)) {
        menu->SetData(pointIdx, point);
      }
    } else if (auto* construct =
                   ui->MakePopup<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true)) {
      // The null building tells this call apart from the one in OnABT_Upgrade: nothing stands here
      // yet, so only the type is given. types[0] exists because the empty list was turned away
      // above.
      construct->SetData(pointIdx, point, nullptr, types[0]->BuildingType);
    }
    return;
  }
  // The greyed preview building is not constructed through a popup. A tap asks for its activation
  // once the castle level allows it, and before that names the level needed.
  if (able && !types.empty()) {
    TownActions::Get().Request("ReqActivateLockedBuilding", pointIdx);
    ui->CloseAllPopup();
  } else if (!able) {
    OKPopup(text::QorLocal::Format("String_UI_BuildingBuild", 10001,
                                   attr->InactiveBuildingActiveLevel));
  }
}

// Builds the ring for one building and records what its handlers will work on. It does not close
// an earlier ring; both callers do that first.
void MyTownUI::OpenBuildingBtns(int pointIdx, engine::Object& buildPoint,
                                const BuildingObj& buildingObjData) {
  // Set again here because the other overload has just closed the old ring, which leaves the index
  // at -1.
  curBuildPointIdx = pointIdx;
  engine::Object* panel = Child("BuildingBtnPanel");
  engine::Object* ring =
      widgets::ViewTemplates::Instantiate(GetEngine(), BuildingBtnChainUI::kTemplatePath, panel);
  // Without the template a bare object carries the ring component, so the buttons can still be
  // bound.
  if (!ring) ring = panel->CreateChild("BuildingBtnChain");
  ring->SetActive(true);
  const engine::Vec3 p = buildPoint.LocalPosition();
  ring->SetLocalPosition({p.x, p.y + 30.0f, p.z});
  curBuildingBtns = ring->Weak();
  curBuildingObjData = buildingObjData;
  // Stays null if the tables have no row for this type and level, and OnABT_DetailInfo passes it
  // on as it is.
  curBuild_BuildingData = nullptr;
  for (const auto& row : datatables::BuildingTable()->Build_Buildings) {
    if (row.BuildingType == static_cast<BuildingType>(buildingObjData.Type) &&
        row.Level == buildingObjData.Level) {
      curBuild_BuildingData = &row;
      break;
    }
  }
  auto* chain = ring->GetComponent<BuildingBtnChainUI>();
  if (!chain) chain = ring->AddComponent<BuildingBtnChainUI>();
  chain->SetData(buildingObjData);
  auto self = WeakAs<MyTownUI>();
  for (const ActionButtonRow& row : ActionButtonRows()) {
    // Rows without an action get no click handler. The others capture their type by value, since
    // the handler runs long after this loop has ended.
    if (!row.Bound()) continue;
    chain->SetOnClick(static_cast<int>(row.type), [self, type = row.type] {
      if (MyTownUI* v = self.Get()) RunActionButton(*v, type);
    });
  }
  // Glide until the whole ring is on screen, with a small margin at the sides.
  if (UIDraggableTownCamera* camera = TownCamera()) {
    // Movement left over from a drag is stopped first, so that it does not work against the glide.
    // The bounds are taken only now, after the ring has been placed and filled.
    camera->StopMovement();
    const widgets::Bounds bounds = widgets::CalculateAbsoluteWidgetBounds(*ring);
    camera->ConstrainToBounds(camera->CalculateConstrainOffset(bounds, 0.0f, 0.0f, 0.02f, 0.02f),
                              false);
  }
}

// Opens the ring without a tap. If the building's point cannot be found, the old ring is closed
// all the same and none is open afterwards.
void MyTownUI::OpenBuildingBtns(const BuildingObj& buildingObjData) {
  CloseBuildingBtns();
  if (engine::Object* point = FindBuildPoint(buildingObjData.Pos)) {
    OpenBuildingBtns(buildingObjData.Pos, *point, buildingObjData);
  }
}

// Can be called with no ring open. curBuildingObjData is left as it was, so an action that closes
// the ring can still read which building it belongs to.
void MyTownUI::CloseBuildingBtns() {
  Detach(curBuildingBtns.Get());
  curBuildingBtns = {};
  curBuildPointIdx = -1;
}

void MyTownUI::MakePopupAfterBuildingCheck(ui::PopupType popup, BuildingType type) {
  // The town's refusals go through the town's own notice seam.
  ui::UIManager::instance()->MakePopup_AfterBuildingCheck(
      popup, type, [](const std::string& text) { TownActions::Get().Notify(text); });
}

// ---------------------------------------------------------------------------------------------
// Ring handlers

void MyTownUI::OnABT_GoldCoinResourceBoost() { ui::UIManager::instance()->OpenNotYetRealization(); }

void MyTownUI::OnABT_DetailInfo() {
  if (auto* info =
          ui::UIManager::instance()->MakePopup<BuildingInfoUI>(ui::PopupType::BuildingInfo, true)) {
    info->SetData(FindBuildPoint(curBuildingObjData.Pos), curBuildingObjData,
                  curBuild_BuildingData);
  }
}

void MyTownUI::OnABT_Upgrade() {
  // Closing the upgrade screen brings the camera back here.
  if (UIDraggableTownCamera* camera = TownCamera()) camera->SaveCurrentPosZoom();
  // Checked here because the ring may offer the button regardless; without a next row there is
  // nothing for the upgrade screen to show.
  if (!NextLevelRow(curBuildingObjData)) return;  // at the top level
  if (auto* upgrade = ui::UIManager::instance()->MakePopup<BuildingUpgradeUI>(
          ui::PopupType::BuildingUpgrade, true)) {
    upgrade->SetData(curBuildingObjData.Pos, FindBuildPoint(curBuildingObjData.Pos),
                     &curBuildingObjData, static_cast<BuildingType>(curBuildingObjData.Type));
  }
}

namespace {

using Gold = ui::UseGoldCoinUI;

// Finds the work going on at a build point, or null when none is or the data has not arrived. The
// pointer leads into the shared list, so callers copy what they need before waiting for the
// player.
const packet_client2continent::HammerObj* HammerAt(int32_t pos) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return nullptr;
  for (const auto& h : *t->MyHammerInfo_data->Hammers) {
    if (h.BuildingPos == pos) return &h;
  }
  return nullptr;
}

const packet_client2continent::TownTrainingInfo* TrainingAt(int32_t pos) {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetTrainingAt(pos) : nullptr;
}

Gold* OpenUseGoldCoin() {
  return ui::UIManager::instance()->MakePopup<Gold>(ui::PopupType::UseGoldCoin);
}

// Opens the gold confirmation for building or demolishing. The slot is copied out of the hammer,
// because the confirmation comes later, when the list entry may have been replaced.
void OpenHammerAcc(int32_t pos, Gold::eTimerType type) {
  const auto* hammer = HammerAt(pos);
  if (!hammer) return;  // the work ended since the ring opened
  const int32_t slot = hammer->Slot;
  // Priced when the popup opens: a confirmation never shows or sends 0 for work that costs gold.
  const int64_t price = Gold::PriceOfWork(hammer->EndTick, true);
  if (Gold* g = OpenUseGoldCoin()) {
    g->SetData(price, type, pos, [slot] {
      // Popups are closed before the request goes out, so the confirmation cannot be pressed a
      // second time.
      ui::UIManager::instance()->CloseAllPopup();
      TownActions::Get().Request("ReqFinishHammerTask", slot);
    });
  }
}

// For work that is identified by its timer type alone, so neither a price nor a point is passed to
// the popup.
void OpenTimerAcc(Gold::eTimerType type, std::function<void()> confirm) {
  if (Gold* g = OpenUseGoldCoin()) g->SetData(type, std::move(confirm));
}

void OpenTimerAcc(Gold::eTimerType type, const char* request) {
  // Only the pointer is captured, so request must outlive the popup; the callers pass string
  // literals. The -1 stands where other requests pass a point, as this work is not tied to one.
  OpenTimerAcc(type, [request] { TownActions::Get().Request(request, -1); });
}

}  // namespace

// This and the following five handlers open the same boost item screen and differ only in the kind
// of work. They act on the building copied at the tap.
void MyTownUI::OnABT_BuildAcc() {
  OpenBoostItem(BoostItemKind::BuildingUpgrade, &curBuildingObjData);
}
void MyTownUI::OnABT_DemolishAcc() {
  OpenBoostItem(BoostItemKind::BuildingDemolish, &curBuildingObjData);
}
void MyTownUI::OnABT_TrainAcc() { OpenBoostItem(BoostItemKind::UnitTraining, &curBuildingObjData); }
void MyTownUI::OnABT_TechAcc() {
  OpenBoostItem(BoostItemKind::TownTechResearch, &curBuildingObjData);
}
void MyTownUI::OnABT_CureAcc() { OpenBoostItem(BoostItemKind::UnitTreatment, &curBuildingObjData); }
void MyTownUI::OnABT_CraftAcc() {
  OpenBoostItem(BoostItemKind::DefenseWeaponCraft, &curBuildingObjData);
}

// Building and demolishing both occupy a hammer, so both go through OpenHammerAcc and differ only
// in the timer type given to the popup.
void MyTownUI::OnABT_GoldCoinBuildAcc() {
  OpenHammerAcc(curBuildingObjData.Pos, Gold::eTimerType::BuildBuilding);
}
void MyTownUI::OnABT_GoldCoinDemolishAcc() {
  OpenHammerAcc(curBuildingObjData.Pos, Gold::eTimerType::BuildDestroing);
}
void MyTownUI::OnABT_GoldCoinTrainAcc() {
  const int32_t pos = curBuildingObjData.Pos;
  // Looked up again at the press, since the training may have ended while the ring was open; then
  // no popup appears. The price comes from the current end tick, and the confirmation keeps only
  // the position.
  const auto* training = TrainingAt(pos);
  if (!training) return;
  const int64_t price = Gold::PriceOfWork(training->EndTick, false);
  if (Gold* g = OpenUseGoldCoin()) {
    g->SetData(price, Gold::eTimerType::UnitTraining, pos, [pos] { FinishTrainingForGold(pos); });
  }
}
void MyTownUI::OnABT_GoldCoinTechAcc() {
  OpenTimerAcc(Gold::eTimerType::AcademyTech, "ReqFinishResearchTownTechInProgress");
}
void MyTownUI::OnABT_GoldCoinCureAcc() {
  OpenTimerAcc(Gold::eTimerType::UnitTreatment, "ReqFinishTreatment");
}
void MyTownUI::OnABT_GoldCoinCraftAcc() {
  // Passes a function instead of a request name, so finishing the crafting takes its own path
  // after the confirmation.
  OpenTimerAcc(Gold::eTimerType::DefenseWeaponeCrafting, &FinishCraftingForGold);
}

void MyTownUI::OnABT_AllianceWar() {
  auto* rules = core::services::Get<core::services::HubRules>();
  // Without an alliance, or when the rules service is not available, the button leads to the
  // alliance popup instead of the war list.
  TownActions::Get().Request(
      rules && rules->CheckJoinAlliance() ? "OpenPopupForAllianceWarInfo" : "OpenAlliancePopup",
      curBuildingObjData.Pos);
}

// ---------------------------------------------------------------------------------------------

void RegisterMyTownView() {
  RegisterTownDragOptions();
  RegisterTownPopups();
  // The factory makes the town scene on demand. If the template is missing it starts from a bare
  // object, and it adds each component only when the template did not bring it, so neither ends up
  // twice on the object.
  ui::UIManager::SetStateViewFactory(ui::GameState::MyTown, [](engine::Object* parent) {
    if (!parent) return static_cast<engine::Object*>(nullptr);
    engine::Engine& e = parent->GetEngine();
    RegisterTownTemplateKinds();
    engine::Object* o = widgets::ViewTemplates::Instantiate(e, MyTownUI::kTemplatePath, parent);
    if (!o) o = e.CreateObject("MyTown", parent);
    if (!o->GetComponent<MyTownUI>()) o->AddComponent<MyTownUI>();
    if (!o->GetComponent<TownEffectView>()) o->AddComponent<TownEffectView>();
    return o;
  });
  // The result says whether the back action was used up: true when an open ring was closed, false
  // when there was none or no town is present, which leaves the action to the caller.
  ui::UIManager::instance()->onTownBack = [] {
    MyTownUI* town = MyTownUI::Current();
    if (!town || !town->curBuildingBtns.Get()) return false;
    town->CloseBuildingBtns();
    return true;
  };
}

}  // namespace town

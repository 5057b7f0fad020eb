/*
 * Runs a sea map of tiles: the whole map is held as anchors and a navigation graph, while a small
 * pool of visible tiles is repositioned as the point under the camera moves. A tap goes from a
 * pool tile to the scene, which places a button; pressing it can send the ship along the graph,
 * and arrival either saves the ship's tile or asks the hub to explore the goal. Awake builds the
 * parts, Init then loads the area, and Update does nothing until Init has finished. The flags
 * isSailing, isSailingForExplore and exploreLocked say where a trip stands and steer taps, redraws
 * and arrival. A separate camera brain moves the real camera after the ship, with a blend, once
 * the scene turns following on.
 */
#include "conquest/WorldConquestObject.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Random.h"
#include "conquest/ConquestKit.h"
#include "conquest/IslandInfoUI.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "routine/GameRoutine.h"
#include "rules/device/DeviceSettings.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/field/WorldConquestPower.h"
#include "tables/readers/ContentReaders.h"
#include "town/DraggableCamera.h"
#include "town/MaterialLook.h"
#include "ui/EffectManager.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"

namespace conquest {

namespace pc = packet_client2continent;
using nDataTables::WorldConquestTileStateType;
using State = WorldConquestTileStateType;

namespace {

constexpr int kHalfW = 6;  // WorldConquestViewPortW / 2
constexpr int kHalfH = 5;  // WorldConquestViewPortH / 2
constexpr float kCameraHeight = 10.0f;
// A finger's pixel moves the camera by this many tiles.
constexpr float kDragScale = 0.01f;
// A wheel notch glides the view by about a tile and a half.
constexpr float kWheelFactor = 0.5f;

// Can be null, so callers test the result before reading the area, the focus island or the scene
// pointer.
core::cWorldConquestData* Data() { return core::GameData::WorldConquestData.get(); }

// Reuses a child of that name and creates one only if it is missing, so building over a template
// makes no duplicates. The active state is set either way: a part that must start visible has to
// pass true, even if it already existed.
engine::Object* Child(engine::Object& parent, const std::string& name, bool active = false) {
  engine::Object* o = parent.Find(name);
  if (!o) o = parent.CreateChild(name);
  o->SetActive(active);
  return o;
}

// A look with a sprite so that the dump names what the tile shows.
engine::Object* Look(engine::Object& parent, const std::string& name, const std::string& sprite) {
  engine::Object* o = Child(parent, name);
  if (!o->GetComponent<widgets::UISprite>())
    o->AddComponent<widgets::UISprite>()->SetSpriteName(sprite);
  return o;
}

// Takes null, so optional parts can be switched without a test at each call.
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// A missing coordinate prints as 0: {3, 4} gives "3,4" and an empty position gives "0,0", so the
// name alone does not prove that a position was valid.
std::string TileName(const TilePos& p) {
  return base::Format("{0},{1}", p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0);
}

// A position with fewer than two coordinates matches nothing, not even another empty one. The trip
// code leans on this: once destinationTilePos or ExploreGoalPos is cleared, no tile compares equal
// to it.
bool SameTile(const TilePos& a, const TilePos& b) {
  return a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1];
}

void PlayTutorial(nDataTables::ContentsTutorialGroupType type) {
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(type);
}

// One generator with a fixed seed serves both the scale of out-of-map tiles and the pick in
// GetCanExploreTile, so an extra draw in one place shifts the values that the other gets.
base::Random& TileRandom() {
  static base::Random random{7};
  return random;
}

// The drawing layers of the sea's ship and of the walking figure.
constexpr int kShipLayer = 10;      // "Ship"
constexpr int kCharacterLayer = 9;  // "3DCharacter"

void SetLayerRecursively(engine::Object& o, int layer) {
  o.SetLayer(layer);
  for (engine::Object* c : o.Children()) SetLayerRecursively(*c, layer);
}

routine::GameRoutine* Hub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

// Sends the pressed pool tile's position to the scene as the sea's click there.
class SeaTap : public engine::Clonable<SeaTap>, public widgets::UIEventHandler {
 public:
  void OnClick() override {
    // The position is read at the moment of the click because pool tiles are moved about: the same
    // object can stand for another map tile after the view has scrolled.
    auto* tile = GetObject().GetComponent<WorldConquestTile>();
    auto* scene = GetObject().GetComponentInParent<WorldConquestObject>();
    if (tile && scene) scene->OnClickMap(tile->pos);
  }
};

// The tile is taken by value because the coroutine reads it again after the wait, when the
// caller's variable may be gone. While it waits isSailing is still false, so UpdateShipState does
// not take the pause for an arrival.
engine::Routine ExploreMoveRoutine(WorldConquestObject* self, TilePos tile) {
  self->BeginExploreMove(tile);
  // The navigation graph takes the lifted obstacle into account from the next frame.
  co_await engine::NextFrame{};
  self->SetSailingDestination(tile);
}

// Turning on the two virtual cameras in separate frames is what creates the blend. The brain first
// sees the origin camera alone and rests on it, then sees the live camera change from origin to
// follow, and blends only when there was a live camera before the change.
engine::Routine BlendRoutine(WorldConquestObject* self) {
  // The origin camera stands where the view is now, so the blend starts from there.
  if (self->originVCam && self->mainCamera)
    self->originVCam->SetPosition(self->mainCamera->GetObject().Position());
  Show(self->originVCam, true);
  co_await engine::NextFrame{};
  Show(self->followVCam, true);
}

// Eases in and out, so the view neither jumps off nor stops hard.
float BlendCurve(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The camera rig

engine::Object* WorldConquestCameraBrain::Live() const {
  // The follow camera wins while both are live: it is switched on last.
  for (const auto* weak : {&followVCam, &originVCam})
    if (auto* cam = weak->Get(); cam && cam->ActiveInHierarchy()) return cam;
  return nullptr;
}

engine::Vec3 WorldConquestCameraBrain::PoseOf(engine::Object& vcam) const {
  const auto* rig = vcam.GetComponent<WorldConquestVirtualCamera>();
  engine::Object* target = rig ? rig->follow.Get() : nullptr;
  engine::Object* centre = viewPortCenter.Get();
  // A camera without a target, such as the origin camera, simply stands at its own position. The
  // same holds until InitViewPortCenter has made the centre marker.
  if (!target || !centre) return vcam.Position();
  // The camera keeps its height; the point under the screen's middle goes onto the target.
  const engine::Vec3 at = GetObject().Position();
  // With the marker at x 2, z 3 and the target at x 5, z 7, the camera is moved by 3 and 4. The
  // marker is a child of the camera, so their distance is fixed and the result does not depend on
  // how far a blend has already moved the camera.
  const engine::Vec3 d = target->Position() - centre->Position();
  return {at.x + d.x, at.y, at.z + d.z};
}

// The camera is placed in the late step, so it uses the ship position that the frame's normal
// updates have left behind.
void WorldConquestCameraBrain::LateUpdate() { Follow(GetEngine().DeltaTime()); }

// Notices a change of the live virtual camera, then either snaps to its pose or eases towards it.
// With no camera live it leaves the view alone, which lets dragging and MoveViewPortCamera place
// the camera freely.
void WorldConquestCameraBrain::Follow(float dt) {
  engine::Object* live = Live();
  engine::Object* before = live_.Get();
  if (live != before) {
    live_ = live ? live->Weak() : engine::WeakHandle<engine::Object>{};
    // Going from no camera to one snaps; only a switch between two live cameras blends.
    blending_ = live && before;
    blendElapsed_ = 0;
    // The length is copied when the change is seen, so SetBlendDuration can shorten the running
    // blend without touching blendTime for later ones.
    blendDuration_ = blendTime;
    blendFrom_ = GetObject().Position();
  }
  // With no camera live the view rests where it was last placed.
  if (!live) {
    blending_ = false;
    return;
  }
  // The goal is worked out anew each frame while blendFrom_ stays fixed, so the blend still ends
  // on a ship that has moved in the meantime.
  const engine::Vec3 to = PoseOf(*live);
  live->SetPosition(to);
  if (!blending_) {
    GetObject().SetPosition(to);
    return;
  }
  blendElapsed_ += dt;
  // A zero duration counts as finished at once, which also avoids dividing by zero. At a quarter
  // of the duration t is 0.25 and the curve gives about 0.16; at half it gives 0.5.
  const float t = blendDuration_ > 0 ? std::min(blendElapsed_ / blendDuration_, 1.0f) : 1.0f;
  const float k = BlendCurve(t);
  GetObject().SetPosition(blendFrom_ + (to - blendFrom_) * k);
  if (t >= 1.0f) blending_ = false;
}

// ---------------------------------------------------------------------------------------------
// Rules of the pool, the rim and the speed rows

TilePos RecycleViewPortPos(const TilePos& pos, const TilePos& o, const TilePos& d) {
  TilePos p = pos;
  if (p.size() < 2 || o.size() < 2 || d.size() < 2) return p;
  auto axis = [](int32_t& v, int32_t centre, int32_t move, int32_t size, int32_t half) {
    // With centre 10, a move of 1 and a half of 6, the new window runs from 5 to 17: a tile at 4
    // is raised by the full size, and one at 5 stays where it is.
    if (std::abs(move) < size) {
      if (v > centre + half + move)
        v -= size;
      else if (v < centre + move - half)
        v += size;
    } else {
      // After a jump of at least the window's size one wrap might not reach the new window, so the
      // tile shifts by the whole move and keeps its place relative to the centre.
      v += move;
    }
  };
  axis(p[0], o[0], d[0], core::GameConst::WorldConquestViewPortW, kHalfW);
  axis(p[1], o[1], d[1], core::GameConst::WorldConquestViewPortH, kHalfH);
  return p;
}

// Tells which of a hexagon's six sides lie on the map's rim. Here boundary holds the last valid
// indices, not the sizes. Sides 0 and 5 face higher y, 2 and 3 lower y, 1 higher x and 4 lower x;
// a position outside the map gets none.
std::array<bool, 6> RimEdges(const TilePos& pos, const TilePos& boundary) {
  std::array<bool, 6> e{};
  if (pos.size() < 2 || boundary.size() < 2) return e;
  const int x = pos[0], y = pos[1], bx = boundary[0], by = boundary[1];
  const bool odd = (y & 1) != 0;
  if (x == 0 && y >= 0 && y <= by) {
    e[4] = true;
    // Rows are staggered, so at low x the even rows show two more free sides, and at high x the
    // odd rows do. With boundary {9, 9}, tile {0, 0} gets sides 2, 3, 4 and 5, while {9, 3} gets
    // 0, 1 and 2.
    if (!odd) e[5] = e[3] = true;
  }
  if (x == bx && y >= 0 && y <= by) {
    e[1] = true;
    if (odd) e[0] = e[2] = true;
  }
  if (y == 0 && x >= 0 && x <= bx) e[2] = e[3] = true;
  if (y == by && x >= 0 && x <= bx) e[0] = e[5] = true;
  return e;
}

// Returns an index rather than a pointer, or nothing if no row fits the length.
std::optional<size_t> TileMoveRowFor(
    const std::vector<nDataTables::cWorldConquest_TileMoveDisplay>& rows, float length) {
  const auto* row = datatables::ShipMoveRow(rows, length);
  if (!row) return std::nullopt;
  // The subtraction is valid only while ShipMoveRow returns a pointer into this same vector.
  return static_cast<size_t>(row - rows.data());
}

// Adds up the straight pieces between corners: (0,0,0), (3,0,0), (3,0,4) gives 7. A path with no
// corner or a single one has length 0.
float PathLength(const std::vector<engine::Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i)
    length += engine::Vec3::Distance(corners[i - 1], corners[i]);
  return length;
}

// ---------------------------------------------------------------------------------------------
// A pool tile

void WorldConquestTile::Build() {
  engine::Object& o = GetObject();
  cloudTileObject = Look(o, "Cloud", "wc_tile_cloud");
  alphaTile_Normal = Look(o, "AlphaNormal", "wc_tile_alpha");
  alphaTile_Island = Look(o, "AlphaIsland", "wc_tile_alpha_island");
  openTileObject = Look(o, "Open", "wc_tile_open");
  noDateOpenTileObject = Look(o, "NoDateOpen", "wc_tile_open_offday");
  outOfMapTileObject = Look(o, "OutOfMap", "wc_tile_outofmap");
  outOfMapTileTransform = outOfMapTileObject;
  unusedTile = Look(o, "Unused", "wc_tile_unused");
  noDateTileObject = Look(o, "NoDate", "wc_tile_offday");
  for (size_t i = 0; i < edgeObjList.size(); ++i)
    edgeObjList[i] = Look(o, "Edge" + std::to_string(i), "wc_tile_edge");
}

// Stores everything first and redraws afterwards, because SetTileObject and SetEdgeLine read the
// fields and not the arguments. The object is renamed too, so that its name follows the map tile
// it now stands for.
void WorldConquestTile::SetInfo(const TilePos& _pos, WorldConquestTileStateType state,
                                bool _equalsData, bool _enoughPower, bool _isOnIsland) {
  GetObject().SetName(TileName(_pos));
  pos = _pos;
  tileState = state;
  equalsData = _equalsData;
  enoughPower = _enoughPower;
  isOnIsland = _isOnIsland;
  SetTileObject();
  SetEdgeLine();
}

// Hides all looks and then shows at most one, so nothing remains from the map tile that this pool
// tile stood for before. A state without a case shows no look.
void WorldConquestTile::SetTileObject() {
  for (engine::Object* look :
       {cloudTileObject, alphaTile_Normal, alphaTile_Island, openTileObject, noDateOpenTileObject,
        outOfMapTileObject, unusedTile, noDateTileObject})
    Show(look, false);
  switch (tileState) {
    case State::WCTST_CloudTile:
      Show(cloudTileObject, true);
      break;
    case State::WCTST_CloudRemovalTile:
      // A tile that could be explored is drawn as such only on the area's own day; then the look
      // depends on whether an island covers it. On other days it gets the off-day look.
      if (!equalsData)
        Show(noDateTileObject, true);
      else
        Show(isOnIsland ? alphaTile_Island : alphaTile_Normal, true);
      break;
    case State::WCTST_ExplorationCompletionTile:
    case State::WCTST_ExplorationReservationTile:
      Show(equalsData ? openTileObject : noDateOpenTileObject, true);
      break;
    case State::WCTST_MapOverUnusedTile:
      Show(outOfMapTileObject, true);
      if (outOfMapTileTransform) {
        engine::Vec3 s = outOfMapTileTransform->LocalScale();
        // The scale is drawn afresh each time the tile is set, so out-of-map tiles differ from one
        // another and a recycled tile may change its shape.
        s.z = TileRandom().Range(0.1f, 0.6f);
        outOfMapTileTransform->SetLocalScale(s);
      }
      break;
    case State::WCTST_MapInUnusedTile:
      Show(unusedTile, true);
      break;
    default:
      break;
  }
}

// Needs pos and boundaryPos to be set beforehand. Each side is switched explicitly on or off, so a
// recycled tile loses the rim lines of its old place.
void WorldConquestTile::SetEdgeLine() {
  const std::array<bool, 6> edges = RimEdges(pos, boundaryPos);
  for (size_t i = 0; i < edges.size(); ++i) Show(edgeObjList[i], edges[i]);
}

// ---------------------------------------------------------------------------------------------
// Islands and their name tags

void IslandNameTag::Build() {
  engine::Object& o = GetObject();
  // The tag's template brings its own parts; a bare tag gets them made.
  infoObj = o.Find("Info");
  if (!infoObj) infoObj = Child(o, "Info");
  auto label = [](engine::Object& parent, const std::string& name) {
    engine::Object* l = parent.Find(name);
    // Find is tried first because Child would also set the active state; a label that the template
    // brings keeps its own.
    if (!l) l = Child(parent, name, true);
    auto* c = l->GetComponent<widgets::UILabel>();
    return c ? c : l->AddComponent<widgets::UILabel>();
  };
  nameLabel = label(o, "Name");
  upgradeLabel = label(*infoObj, "Upgrade");
}

void IslandNameTag::SetInfo(WorldConquestAreaType area, WorldConquestIslandType island) {
  worldConquestAreaType = area;
  worldConquestIslandType = island;
  UpdateUI();
}

// Reads the open state and upgrade counts anew on each call, so the island calls it again after an
// upgrade or an opening and passes no values along.
void IslandNameTag::UpdateUI() {
  const auto area = worldConquestAreaType;
  const auto island = worldConquestIslandType;
  Show(infoObj, rules::GameUtils::CheckWorldConquestIslandOpenState(area, island));
  if (nameLabel) nameLabel->SetText(rules::GameUtils::GetWorldConquestIslandNameStr(island));
  const int cur = rules::GameUtils::GetCurIslandUpgradeCnt(area, island);
  const int max = rules::GameUtils::GetMaxIslandUpgradeCnt(area, island);
  // A finished island gets a fixed text and others a counter: 3 of 5 shows the two numbers, 5 of 5
  // the fixed text. If both counts are 0 the island counts as finished.
  if (upgradeLabel)
    upgradeLabel->SetText(cur >= max ? ui::LocalText(kConquestSheet, 150)
                                     : ui::LocalFormat(kConquestSheet, 48, cur, max));
}

void WorldConquestIslandObject::SetInfo(WorldConquestAreaType area,
                                        WorldConquestIslandType island) {
  worldConquestAreaType = area;
  worldConquestIslandType = island;
  // The loop does not stop at a match, so the last row for this island wins; without a match
  // display keeps its earlier value. SetMaxLevelEffect comes after it because it reads display.
  for (const auto& row : datatables::WorldConquestTable()->WorldConquestArea_IslandDisplay)
    if (row.WorldConquestIslandType == island) display = row;
  SetMaxLevelEffect();
}

void WorldConquestIslandObject::AddTargetObj() {
  nameTagTargetObj = Child(GetObject(), "nameTagTarget", true);
  effectTargetObj = Child(GetObject(), "effectTarget", true);
}

// SetInfo of the island has to run first, since the tag takes its area and island type from the
// fields set there. A second call reuses the existing tag, whatever template path it is given.
void WorldConquestIslandObject::AddNameTag(const std::string& templatePath, int layer) {
  if (!nameTagTargetObj) AddTargetObj();
  engine::Object* tag = nameTagTargetObj->Find("NameTag");
  if (!tag) {
    // The tag's art differs by island size; the parts are the same.
    tag = widgets::AddChild(*nameTagTargetObj, templatePath);
    if (tag)
      tag->SetName("NameTag");
    else
      tag = nameTagTargetObj->CreateChild("NameTag");
  }
  SetLayerRecursively(*tag, layer);
  tag->SetTag(templatePath);
  nameTag = tag->GetComponent<IslandNameTag>();
  // Only a tag without the component gets one and is built here; one that already carries it goes
  // straight to SetInfo.
  if (!nameTag) {
    nameTag = tag->AddComponent<IslandNameTag>();
    nameTag->Build();
  }
  nameTag->SetInfo(worldConquestAreaType, worldConquestIslandType);
}

// Rebuilds the effect from nothing, so it can be called after each upgrade step without stacking
// copies.
void WorldConquestIslandObject::SetMaxLevelEffect() {
  if (!effectTargetObj) AddTargetObj();
  engine::Object* max = effectTargetObj->Find("MaxLevelEffect");
  if (!max) max = effectTargetObj->CreateChild("MaxLevelEffect");
  // Walks a copy of the child list, because destroying a child may change the list being read.
  for (engine::Object* c : std::vector<engine::Object*>(max->Children())) c->GetEngine().Destroy(c);
  const int cur =
      rules::GameUtils::GetCurIslandUpgradeCnt(worldConquestAreaType, worldConquestIslandType);
  const int steps =
      rules::GameUtils::GetMaxIslandUpgradeCnt(worldConquestAreaType, worldConquestIslandType);
  // Below the last step the method ends here, after the old effect has been removed. At 4 of 5
  // nothing is shown; at 5 of 5 the effect is copied in, if the island has one.
  if (cur < steps || display.IslandUpgradeMaxEffect == nDataTables::DisplayEffect::DE_None) return;
  if (engine::Object* original =
          ui::EffectManager::instance()->GetOriginalObject(display.IslandUpgradeMaxEffect)) {
    engine::Object* copy = GetEngine().Instantiate(*original, max);
    copy->SetName(original->Name());
    copy->SetActive(true);
  }
}

void WorldConquestIslandObject::SetOpenEffect(nDataTables::DisplayEffect effect) {
  // An island without an opening effect shows none.
  if (effect == nDataTables::DisplayEffect::DE_None) return;
  // The effect needs an anchor, so the targets are made now if neither the template nor an earlier
  // call supplied one.
  if (!effectTargetObj) AddTargetObj();
  ui::EffectManager::instance()->Play(effect, effectTargetObj);
}

void WorldConquestIslandObject::OnChangeIslandUpgradeStep(WorldConquestAreaType area,
                                                          WorldConquestIslandType island) {
  // The notice can concern another island, so each one picks out its own by area and type.
  if (area != worldConquestAreaType || island != worldConquestIslandType) return;
  SetMaxLevelEffect();
  if (nameTag) nameTag->UpdateUI();
}

void WorldConquestIslandObject::OnFinishWorldConquestExplore(WorldConquestAreaType area,
                                                             const std::vector<int32_t>&,
                                                             const std::vector<pc::InvenItem>&,
                                                             WorldConquestIslandType openIsland) {
  if (area != worldConquestAreaType || openIsland != worldConquestIslandType) return;
  // Opening changes only the tag here, whose info part depends on the open state; the opening
  // effect is started by the scene in SetExploreEffect.
  if (nameTag) nameTag->UpdateUI();
}

// ---------------------------------------------------------------------------------------------
// The scene

void WorldConquestObject::Awake() {
  Build();
  if (auto* data = Data()) data->curWorldConquestObj = this;
}

void WorldConquestObject::OnDestroy() {
  // Clears the shared pointer only if it still names this scene, so that a newer scene which has
  // already registered itself keeps its entry.
  if (auto* data = Data(); data && data->curWorldConquestObj == this)
    data->curWorldConquestObj = nullptr;
  core::GameNotification::OnDestroy();
}

void WorldConquestObject::Build() {
  engine::Object& o = GetObject();
  // The scene works in world units: undo the scale of the root it hangs under.
  if (engine::Object* parent = o.Parent()) {
    const engine::Vec3 s = parent->LossyScale();
    // A parent scale of 0.5 gives a local scale of 2, so one unit here is one world unit. A zero
    // on any axis has no inverse, and the scale is then left as it is.
    if (s.x != 0 && s.y != 0 && s.z != 0) o.SetLocalScale({1 / s.x, 1 / s.y, 1 / s.z});
  }
  defaulTileRoot = Child(o, "DefaultTiles", true);
  boundaryTileRoot = Child(o, "BoundaryTiles", true);
  viewPortTileRoot = Child(o, "ViewPortTiles", true);
  destinationEffectRoot = Child(o, "DestinationEffectRoot", true);
  shipObj = Child(o, "Ship", true);
  agent = shipObj->GetComponent<engine::NavAgent>();
  if (!agent) agent = shipObj->AddComponent<engine::NavAgent>();
  shipOnOceanObj = Look(*shipObj, "OnOcean", "wc_ship");
  shipRenderer = town::ModelRenderer(*shipOnOceanObj);
  flagRenderer = town::ModelRenderer(*Child(*shipOnOceanObj, "Flag", true));
  shipOnIslandObj = Look(*shipObj, "OnIsland", "wc_ship_walker");
  // An animator that is already there is kept with its clips. SetWalk plays "Walk" and "Idle" by
  // name, so both names must exist on it.
  shipOnIslandObjAnimator = shipOnIslandObj->GetComponent<engine::Animation>();
  if (!shipOnIslandObjAnimator) {
    shipOnIslandObjAnimator = shipOnIslandObj->AddComponent<engine::Animation>();
    for (const char* clip : {"Idle", "Walk"})
      shipOnIslandObjAnimator->AddClip(
          std::make_shared<engine::AnimationClip>(clip, 1.0f, engine::WrapMode::Loop));
    shipOnIslandObjAnimator->Play("Idle");
  }
  waveObj = Child(*shipObj, "Wave", true);
  if (engine::Object* foam = Child(*waveObj, "Foam", true);
      !foam->GetComponent<engine::ParticleSystem>()) {
    auto* p = foam->AddComponent<engine::ParticleSystem>();
    p->loop = true;
    p->particles = {"wc_wave_foam"};
  }
  waveEffectObj = Child(*shipObj, "WaveEffect", true);
  tileButtonObj = Child(o, "TileButton");
  if (!tileButtonObj->GetComponent<widgets::BoxCollider>())
    tileButtonObj->AddComponent<widgets::BoxCollider>();
  if (!tileButtonObj->GetComponent<widgets::UISprite>())
    tileButtonObj->AddComponent<widgets::UISprite>()->SetSpriteName("wc_tile_button");
  tileButton = tileButtonObj->GetComponent<widgets::UIButton>();
  if (!tileButton) tileButton = tileButtonObj->AddComponent<widgets::UIButton>();
  tileButtonUseObj = Look(*tileButtonObj, "Use", "wc_tile_button_use");
  tileButtonUnUseObj = Look(*tileButtonObj, "UnUse", "wc_tile_button_unuse");
  engine::Object* cam = Child(o, "MainCamera", true);
  mainCamera = cam->GetComponent<engine::Camera>();
  if (!mainCamera) mainCamera = cam->AddComponent<engine::Camera>();
  dragCamera = cam->GetComponent<town::UIDraggableWorldConquestCamera>();
  if (!dragCamera) dragCamera = cam->AddComponent<town::UIDraggableWorldConquestCamera>();
  // The sea has no widgets to bound the view: the rectangle of the late clamp does.
  dragCamera->rootForBounds = Child(o, "CameraBounds", true);
  dragCamera->dragEffect = town::DragEffect::Momentum;
  dragCamera->scale = {kDragScale, kDragScale};
  dragCamera->scrollWheelFactor = kWheelFactor;
  dragCamera->cameraBoundsOffset = 1;
  cam->SetLocalPosition({0, kCameraHeight, 0});
  // The camera looks straight down at the sea: screen right is +x, screen up is +z.
  cam->SetLocalRotation(engine::Quat::Euler(90, 0, 0));
  originVCam = Child(o, "OriginVCam");
  followVCam = Child(o, "FollowVCam");
  for (engine::Object* v : {originVCam, followVCam})
    if (!v->GetComponent<WorldConquestVirtualCamera>())
      v->AddComponent<WorldConquestVirtualCamera>();
  brain = cam->GetComponent<WorldConquestCameraBrain>();
  if (!brain) brain = cam->AddComponent<WorldConquestCameraBrain>();
  // Weak handles are passed because the brain may run after a camera object has gone; it tests
  // each handle before using it.
  brain->originVCam = originVCam->Weak();
  brain->followVCam = followVCam->Weak();
}

// The order of steps matters. Map size, date and power come before tiles are drawn; the map
// anchors come before the islands' and the button's use of them; the centre marker gives the pool
// its middle; and the ship's tile must be known before the view is moved to it.
void WorldConquestObject::Init() {
  Show(tileButtonObj, false);
  auto* data = Data();
  worldConquestAreaType =
      static_cast<WorldConquestAreaType>(data ? data->curWorldConquestAreaType : 0);
  const auto area = worldConquestAreaType;
  mapMaxSizePos = rules::GameUtils::GetWorldConquestMapMaxCount(area);
  // Without a usable size the map counts as empty: InMap then rejects each tile, and it can still
  // index both entries without a test.
  if (mapMaxSizePos.size() < 2) mapMaxSizePos = {0, 0};
  islandMapData = rules::GameUtils::GetIslandMapData(area);
  enoughPower = rules::GameUtils::CheckWorldConquestExploreEnoughPower(area);
  equalsDate = rules::GameUtils::CheckWorldConquestTodaysAreaType(area);
  InitDefaultTile();
  InitViewPortCenter();
  InitViewPortTile();
  InitShip();
  // The follow camera looks at and follows the ship.
  isFollowCamera = false;
  if (auto* rig = followVCam->GetComponent<WorldConquestVirtualCamera>()) {
    rig->lookAt = shipObj->Weak();
    rig->follow = shipObj->Weak();
  }
  if (viewPortCenterObj) brain->viewPortCenter = viewPortCenterObj->Weak();
  Show(originVCam, false);
  Show(followVCam, false);
  InitViewPortPosition();
  // Set last, so that Update does not work on a half-loaded scene.
  init = true;
  if (equalsDate && enoughPower)
    PlayTutorial(nDataTables::ContentsTutorialGroupType::CTGT_WorldConquestArea);
}

// The size is an exclusive limit: on a map 10 wide, x runs from 0 to 9. Code that indexes
// mapTileObjects or obstacleList with a given tile tests it here first.
bool WorldConquestObject::InMap(const TilePos& t) const {
  return t.size() >= 2 && t[0] >= 0 && t[1] >= 0 && t[0] < mapMaxSizePos[0] &&
         t[1] < mapMaxSizePos[1];
}

// The rules give positions in the scene's own space; this turns them into world space. Missing
// coordinates count as 0, so an empty position yields the centre of tile {0, 0} and callers must
// test it if that matters.
engine::Vec3 WorldConquestObject::TileCentre(const TilePos& t) const {
  const auto p =
      rules::GameUtils::GetTileWorldPos(t.size() > 0 ? t[0] : 0, t.size() > 1 ? t[1] : 0);
  return GetObject().TransformPoint({p[0], p[1], p[2]});
}

// The way back from world space to a tile. Height is dropped, so the ship and the centre marker
// can be looked up whatever their y.
TilePos WorldConquestObject::TileUnder(engine::Vec3 world) const {
  const engine::Vec3 l = GetObject().InverseTransformPoint(world);
  return rules::GameUtils::GetTilePos({l.x, 0, l.z});
}

WorldConquestTileStateType WorldConquestObject::TileState(const TilePos& t) const {
  if (t.size() < 2) return State::WCTST_MapOverUnusedTile;
  return rules::GameUtils::GetWorldConquestTileState(worldConquestAreaType, t[0], t[1]);
}

// Rebuilds the whole map for the current area: a ring of objects outside it, an anchor and a graph
// node per tile, the links between them, and the islands. Everything from an earlier area is
// cleared first, so no stale island pointer stays in islandObjectDic.
void WorldConquestObject::InitDefaultTile() {
  for (engine::Object* root : {defaulTileRoot, boundaryTileRoot})
    for (engine::Object* c : std::vector<engine::Object*>(root->Children()))
      c->GetEngine().Destroy(c);
  obstacleList.clear();
  mapTileObjects.clear();
  islandObjectDic.clear();
  graph_ = engine::WaypointGraph{};
  const int mx = mapMaxSizePos[0], my = mapMaxSizePos[1];
  auto ring = [&](int x, int y) {
    engine::Object* t = boundaryTileRoot->CreateChild(TileName({x, y}));
    t->SetPosition(TileCentre({x, y}));
  };
  // The x loop runs one past both ends and so covers the four corners; the y loop below leaves
  // them out. A 10 by 8 map gets 24 plus 16, that is 40 ring tiles.
  for (int x = -1; x <= mx; ++x) {
    ring(x, -1);
    ring(x, my);
  }
  for (int y = 0; y < my; ++y) {
    ring(-1, y);
    ring(mx, y);
  }
  // Each tile starts blocked; the pass over the tile states further down opens the explored ones.
  obstacleList.assign(static_cast<size_t>(mx), std::vector<bool>(static_cast<size_t>(my), true));
  mapTileObjects.assign(static_cast<size_t>(mx),
                        std::vector<engine::Object*>(static_cast<size_t>(my), nullptr));
  for (int x = 0; x < mx; ++x) {
    for (int y = 0; y < my; ++y) {
      engine::Object* t = defaulTileRoot->CreateChild(TileName({x, y}));
      t->SetPosition(TileCentre({x, y}));
      mapTileObjects[x][y] = t;
      // Nodes are added with x outside and y inside, so on a 10 by 8 map tile {2, 3} becomes node
      // 19, counting from 0. NodeOf must count in the same order, because the index is not stored
      // anywhere here.
      graph_.AddNode(TileCentre({x, y}));
    }
  }
  // The ring's obstacles are the graph's edge: no node lies beyond the map.
  for (int x = 0; x < mx; ++x)
    for (int y = 0; y < my; ++y)
      for (const auto& n :
           rules::GameUtils::GetWorldConquestNearTilePos(worldConquestAreaType, x, y))
        if (n.size() >= 2 && InMap(n) && NodeOf(n[0], n[1]) > NodeOf(x, y))
          graph_.Connect(NodeOf(x, y), NodeOf(n[0], n[1]));
  // Only explored tiles are open to the ship. Any other tile has to be opened on purpose, as
  // BeginExploreMove does for its goal.
  for (int x = 0; x < mx; ++x)
    for (int y = 0; y < my; ++y)
      SetDefaultTileObstacleState(x, y,
                                  TileState({x, y}) != State::WCTST_ExplorationCompletionTile);

  for (const auto& island : islandMapData) {
    // An island whose anchor lies outside the map is skipped and gets no entry in islandObjectDic,
    // so lookups there must allow for a miss.
    if (!InMap(island.objectPos)) continue;
    engine::Object* anchor = mapTileObjects[island.objectPos[0]][island.objectPos[1]];
    const std::string name(base::EnumName(island.worldConquestIslandType));
    engine::Object* io = nullptr;
    if (const auto& paths = core::GameData::PathData())
      for (const auto& row : paths->WorldConquestIslandPathList)
        if (row.worldConquestIslandType == island.worldConquestIslandType) {
          io = widgets::AddChild(*anchor, row.path);
          break;
        }
    // Covers both a missing path row and a template that could not be added, so the island still
    // exists with its tag and effects.
    if (!io) io = anchor->CreateChild(name);
    io->SetName(name);
    auto* obj = io->GetComponent<WorldConquestIslandObject>();
    if (!obj) obj = io->AddComponent<WorldConquestIslandObject>();
    // The template's anchors; a bare island gets them made.
    obj->nameTagTargetObj = io->Find("nameTagTarget");
    obj->effectTargetObj = io->Find("effectTarget");
    if (!obj->nameTagTargetObj || !obj->effectTargetObj) obj->AddTargetObj();
    obj->SetInfo(worldConquestAreaType, island.worldConquestIslandType);
    // The number of tiles the island covers picks the tag's template.
    obj->AddNameTag(GetIslandNameTagObj(static_cast<int>(island.tilePos.size())), 5);
    islandObjectDic[island.worldConquestIslandType] = obj;
  }
}

std::string WorldConquestObject::GetIslandNameTagObj(int tileCount) const {
  static const std::map<int, std::string> kTags = {{1, "WorldConquestObject/UI/IslandNameTag_1"},
                                                   {3, "WorldConquestObject/UI/IslandNameTag_3"},
                                                   {7, "WorldConquestObject/UI/IslandNameTag_7"}};
  auto it = kTags.find(tileCount);
  // Only sizes 1, 3 and 7 have a tag of their own; an island of, say, 4 tiles gets the one for a
  // single tile.
  return rules::GameUtils::GetUIPath(it != kTags.end() ? it->second : kTags.at(1));
}

// Keeps the obstacle list and the graph in step, so changes should go through here. An active
// obstacle means a disabled node; a tile outside the map is ignored.
void WorldConquestObject::SetDefaultTileObstacleState(int32_t x, int32_t y, bool active) {
  if (!InMap({x, y})) return;
  obstacleList[x][y] = active;
  graph_.SetEnabled(NodeOf(x, y), !active);
}

// Makes a marker at the point of the sea under the middle of the screen and hangs it on the
// camera, so it travels along. Its tile is the centre of the pool, and its distance to a target
// tells how far the camera must move.
void WorldConquestObject::InitViewPortCenter() {
  if (viewPortCenterObj) return;
  engine::Object& cam = mainCamera->GetObject();
  // The ray through the screen's middle, met with the sea's plane.
  const engine::Screen& screen = mainCamera->GetEngine().GetScreen();
  const engine::Vec2 middle{screen.Width() * 0.5f, screen.Height() * 0.5f};
  const engine::Ray ray = mainCamera->ScreenPointToRay(middle);
  // A ray level with the sea does not meet it, and a negative t below would put the meeting point
  // behind the camera. In both cases no marker is made, which is why its users test for null.
  if (std::abs(ray.direction.y) < 1e-6f) return;
  // From a height of 10 straight down, direction.y is -1 and t comes to 10.
  const float t = -ray.origin.y / ray.direction.y;
  if (t < 0) return;
  const engine::Vec3 hit = ray.origin + ray.direction * t;
  viewPortCenterObj = cam.CreateChild("viewPortCenter");
  viewPortCenterObj->SetLocalRotation(engine::Quat{});
  viewPortCenterObj->SetLocalScale(engine::Vec3::One());
  viewPortCenterObj->SetPosition({hit.x, 0, hit.z});
  befViewPortCenterPos = TileUnder(viewPortCenterObj->Position());
  InitCameraBounds();
}

// Keeps the marker, and not the camera itself, within the map less a margin of cameraBoundsOffset
// tiles. With an offset of 1 and a map 10 wide, x may run from tile 1 to tile 8.
void WorldConquestObject::InitCameraBounds() {
  const int k = dragCamera->cameraBoundsOffset;
  const int mx = mapMaxSizePos[0], my = mapMaxSizePos[1];
  dragCamera->SetTarget(viewPortCenterObj);
  dragCamera->SetBounds(TileCentre({k, 0}).x, TileCentre({0, k}).z, TileCentre({mx - 1 - k, 1}).x,
                        TileCentre({0, my - 1 - k}).z);
}

// Needs befViewPortCenterPos from InitViewPortCenter, as the pool is laid out around it. The
// number of tiles stays the same afterwards; scrolling only moves them.
void WorldConquestObject::InitViewPortTile() {
  for (engine::Object* c : std::vector<engine::Object*>(viewPortTileRoot->Children()))
    c->GetEngine().Destroy(c);
  viewPortTileList.clear();
  for (const auto& pos : rules::GameUtils::GetViewPortTileList(befViewPortCenterPos)) {
    engine::Object* o = viewPortTileRoot->CreateChild(TileName(pos));
    auto* tile = o->AddComponent<WorldConquestTile>();
    tile->Build();
    o->AddComponent<widgets::UISprite>()->SetSpriteName("wc_tile");
    o->AddComponent<widgets::BoxCollider>();
    o->AddComponent<SeaTap>();
    o->AddComponent<town::UIDragWolrdConquestCamera>()->draggableCamera = dragCamera;
    // Holds the last valid indices, {9, 7} for a 10 by 8 map, and must be set before
    // SetViewPortTile because the rim is drawn from it.
    tile->boundaryPos = {mapMaxSizePos[0] - 1, mapMaxSizePos[1] - 1};
    viewPortTileList.push_back(tile);
    SetViewPortTile(*tile, pos);
  }
}

void WorldConquestObject::SetViewPortTile(WorldConquestTile& tile, const TilePos& pos) {
  State state = TileState(pos);
  // The goal of a running exploration is marked by the scene's own flag and not by the stored tile
  // state. Setting or clearing isSailingForExplore and ExploreGoalPos therefore has to come before
  // the tile is redrawn.
  if (isSailingForExplore && SameTile(pos, ExploreGoalPos))
    state = State::WCTST_ExplorationReservationTile;
  const auto island = GetIslandTypeInPos(pos);
  tile.GetObject().SetPosition(TileCentre(pos));
  tile.SetInfo(pos, state, equalsDate, enoughPower, island != WorldConquestIslandType::WCIT_None);
}

void WorldConquestObject::Update() {
  if (!init) return;
  CheckMoveViewport();
  UpdateShipState();
}

// Compares the tile under the marker with the last one, so movement within a tile costs nothing.
// It serves the per-frame check as well as direct camera jumps.
void WorldConquestObject::CheckMoveViewport() {
  if (!viewPortCenterObj) return;
  const TilePos c = TileUnder(viewPortCenterObj->Position());
  if (SameTile(c, befViewPortCenterPos)) return;
  const TilePos move{c[0] - befViewPortCenterPos[0], c[1] - befViewPortCenterPos[1]};
  // Has to run before the old centre is overwritten, because MoveViewPort works from the old
  // centre plus the move.
  MoveViewPort(move);
  befViewPortCenterPos = c;
  if (auto* hub = Hub()) hub->NotifyOnChangeWorldConquestViewPort(c);
}

void WorldConquestObject::MoveViewPort(const TilePos& move) {
  lastRedrawCount = 0;
  for (WorldConquestTile* tile : viewPortTileList) {
    const TilePos p = RecycleViewPortPos(tile->pos, befViewPortCenterPos, move);
    // A tile that keeps its place is not redrawn, and lastRedrawCount leaves it out.
    if (SameTile(p, tile->pos)) continue;
    SetViewPortTile(*tile, p);
    ++lastRedrawCount;
  }
}

// Does nothing if the tile is not in the pool at the moment; it will be drawn with its current
// state when the view reaches it.
void WorldConquestObject::ResetViewPortTile(const TilePos& pos) {
  for (WorldConquestTile* tile : viewPortTileList)
    if (SameTile(tile->pos, pos)) SetViewPortTile(*tile, pos);
}

void WorldConquestObject::ResetAllViewPortTile() {
  // A copy of the position is passed, so that the argument is not the very field SetInfo writes
  // to.
  for (WorldConquestTile* tile : viewPortTileList) SetViewPortTile(*tile, TilePos(tile->pos));
}

WorldConquestIslandType WorldConquestObject::GetIslandTypeInPos(const TilePos& pos) const {
  for (const auto& island : islandMapData)
    for (const auto& t : island.tilePos)
      if (SameTile(t, pos)) return island.worldConquestIslandType;
  return WorldConquestIslandType::WCIT_None;
}

void WorldConquestObject::InitViewPortPosition() {
  auto* data = Data();
  const int32_t focus = data ? data->FocusWorldConquestIslandType : 0;
  if (focus != 0)
    MoveViewPortCameraToIsland(focus);
  else
    MoveViewPortToShip();
}

void WorldConquestObject::MoveViewPortCamera(int32_t x, int32_t y) {
  // Following must end first, or the brain would pull the camera back to the ship in its next late
  // step.
  SetFollowVirtualCamera(false);
  if (!viewPortCenterObj) return;
  engine::Object& cam = mainCamera->GetObject();
  // Moves the camera by the gap between the tile and the marker. The marker rides along and ends
  // up on the tile, while the view angle stays the same.
  cam.SetPosition(cam.Position() + (TileCentre({x, y}) - viewPortCenterObj->Position()));
  // Called directly so the pool is in place at once; during Init this is needed because Update
  // still returns early.
  CheckMoveViewport();
}

void WorldConquestObject::MoveViewPortToShip() {
  if (curShipOnTilePos.size() >= 2) MoveViewPortCamera(curShipOnTilePos[0], curShipOnTilePos[1]);
}

// An island type that is not in the area leaves the view where it is.
void WorldConquestObject::MoveViewPortCameraToIsland(int32_t islandType) {
  for (const auto& island : islandMapData)
    if (static_cast<int32_t>(island.worldConquestIslandType) == islandType &&
        island.objectPos.size() >= 2) {
      MoveViewPortCamera(island.objectPos[0], island.objectPos[1]);
      return;
    }
}

// Repeated calls with the same value do nothing, so a running blend is not restarted. StopSailing
// relies on this when it turns following off without asking whether it was on.
void WorldConquestObject::SetFollowVirtualCamera(bool active) {
  if (active == isFollowCamera) return;
  if (active) {
    blend_.Stop();
    blend_ = StartRoutine(BlendRoutine(this));
  } else {
    // The blend ends where it stands; the scene camera stays where it was last placed.
    if (brain && brain->IsBlending()) brain->SetBlendDuration(brain->BlendElapsed());
    blend_.Stop();
    Show(originVCam, false);
    Show(followVCam, false);
  }
  isFollowCamera = active;
}

// ---------------------------------------------------------------------------------------------
// The ship

void WorldConquestObject::InitShip() {
  town::WearMaterial(shipRenderer,
                     rules::GameUtils::GetWorldConquestShipMaterial(worldConquestAreaType));
  town::WearMaterial(flagRenderer,
                     rules::GameUtils::GetWorldConquestFlagMaterial(worldConquestAreaType));
  SetLayerRecursively(*shipOnOceanObj, kShipLayer);
  SetLayerRecursively(*waveObj, kShipLayer);
  SetLayerRecursively(*shipOnIslandObj, kCharacterLayer);
  curShipOnTilePos = rules::GameUtils::GetWorldConquestLastShipTilePos(worldConquestAreaType);
  // Collected before ShipInstantMove, which through UpdateShipModelObj already switches these
  // systems for sea or island.
  waveParticleSystems = waveObj->GetComponentsInChildren<engine::ParticleSystem>(true);
  ShipInstantMove(curShipOnTilePos);
}

// Puts the ship on a tile without sailing, ending any trip first. Since those stop calls clear
// ExploreGoalPos and destinationTilePos, neither may be passed as the argument, which is a
// reference.
void WorldConquestObject::ShipInstantMove(const TilePos& tile) {
  if (isSailingForExplore)
    StopSailingForExplore();
  else
    StopSailing();
  Show(waveEffectObj, false);
  // The agent is off and without a path while the position is set, so it neither steers against
  // the jump nor sails on from the new place.
  agent->SetEnabled(false);
  agent->ResetPath();
  shipObj->SetPosition(TileCentre(tile));
  agent->SetEnabled(true);
  Show(waveEffectObj, true);
  curShipOnTilePos = tile;
  UpdateShipModelObj();
  if (auto* hub = Hub()) hub->NotifyOnChangeWorldConquestShipPos(tile);
}

void WorldConquestObject::UpdateShipModelObj() {
  isShipOnIsland = GetIslandTypeInPos(curShipOnTilePos) != WorldConquestIslandType::WCIT_None;
  Show(shipOnIslandObj, isShipOnIsland);
  Show(shipOnOceanObj, !isShipOnIsland);
  // A stopped wave emits nothing: its object rests until the ship is at sea again.
  for (engine::ParticleSystem* p : waveParticleSystems) Show(&p->GetObject(), !isShipOnIsland);
}

void WorldConquestObject::OnClickMap(const TilePos& tile) {
  // While an exploration waits for its outcome, taps are dropped so that no second trip can start
  // from the goal tile.
  if (exploreLocked) return;
  if (InMap(tile)) SetTileButton(tile);
}

// Decides by the tile's state what a tap offers: exploring, sailing, opening an island's upgrade
// view, or nothing. The button is hidden first, so each early return leaves it hidden.
void WorldConquestObject::SetTileButton(const TilePos& tile) {
  if (!InMap(tile)) return;
  const State state = TileState(tile);
  tileButtonObj->SetPosition(mapTileObjects[tile[0]][tile[1]]->Position());
  Show(tileButtonObj, false);
  const bool onShip = SameTile(tile, curShipOnTilePos);
  // The click handlers hold a weak handle, as they stay on the button and may be called when the
  // scene is gone.
  auto weak = WeakAs<WorldConquestObject>();
  const auto area = worldConquestAreaType;
  if (state == State::WCTST_CloudRemovalTile) {
    if (onShip || !equalsDate) return;
    Show(tileButtonObj, true);
    Show(tileButtonUseObj, enoughPower);
    Show(tileButtonUnUseObj, !enoughPower);
    // Without enough power the button still appears, in its unusable look, and pressing it opens a
    // notice instead of starting a trip.
    if (enoughPower) {
      widgets::EventDelegate::Set(tileButton->onClick, [weak, tile] {
        if (auto* self = weak.Get()) self->StartMove(tile, true);
      });
    } else {
      widgets::EventDelegate::Set(tileButton->onClick, [weak, area] {
        if (auto* hub = Hub())
          hub->OpenNotifyPopup(ui::LocalFormat(
              kConquestSheet, 118, rules::GameUtils::GetWorldConquestAreaNameStr(area)));
        if (auto* self = weak.Get()) Show(self->tileButtonObj, false);
      });
    }
  } else if (state == State::WCTST_ExplorationCompletionTile) {
    const auto island = GetIslandTypeInPos(tile);
    // Tested before the ship's own tile is ruled out, so an open island can be upgraded while the
    // ship is on it.
    if (island != WorldConquestIslandType::WCIT_None &&
        rules::GameUtils::CheckWorldConquestIslandOpenState(area, island)) {
      OpenIslandUpgrade(area, island);
      return;
    }
    if (onShip) return;
    Show(tileButtonObj, true);
    Show(tileButtonUseObj, true);
    Show(tileButtonUnUseObj, false);
    widgets::EventDelegate::Set(tileButton->onClick, [weak, tile] {
      if (auto* self = weak.Get()) self->StartMove(tile, false);
    });
  }
}

void WorldConquestObject::StartMove(const TilePos& tile, bool forExplore) {
  if (exploreLocked) return;
  // Ends the former trip before the new one is set up. It also switches walking and following off,
  // so both must be turned on again after it, at the end of this method.
  StopMove();
  if (forExplore) {
    // Stops a routine that may still be waiting for its next frame, so that it cannot set an older
    // goal after this one.
    exploreMove_.Stop();
    exploreMove_ = StartRoutine(ExploreMoveRoutine(this, tile));
  } else {
    SetSailingDestination(tile);
  }
  SetWalk(true);
  SetFollowVirtualCamera(true);
}

void WorldConquestObject::SetWalk(bool walk) {
  if (!shipOnIslandObjAnimator) return;
  const char* clip = walk ? "Walk" : "Idle";
  // Restarting a clip that already plays would throw it back to its first frame.
  if (!shipOnIslandObjAnimator->IsPlaying(clip)) shipOnIslandObjAnimator->Play(clip);
}

// Used when a trip is given up for another one. An abandoned exploration goal is closed to the
// ship again, whereas StopSailingForExplore leaves it open.
void WorldConquestObject::StopMove() {
  if (isSailingForExplore) {
    // Copied because the field has to be empty before ResetViewPortTile runs, or the tile would be
    // drawn as reserved again.
    const TilePos g = ExploreGoalPos;
    isSailingForExplore = false;
    ExploreGoalPos.clear();
    ResetViewPortTile(g);
    if (g.size() >= 2) SetDefaultTileObstacleState(g[0], g[1], true);
  }
  StopSailing();
}

void WorldConquestObject::BeginExploreMove(const TilePos& tile) {
  if (isSailingForExplore) StopSailingForExplore();
  isSailingForExplore = true;
  ExploreGoalPos = tile;
  ResetViewPortTile(tile);
  // The goal is not explored yet, so its node is disabled; without opening it no path could end
  // there.
  if (tile.size() >= 2) SetDefaultTileObstacleState(tile[0], tile[1], false);
}

void WorldConquestObject::SetSailingDestination(const TilePos& tile) {
  // Choosing the current goal again only hides the button. StopSailing clears destinationTilePos,
  // so the same tile can be chosen once more after a stop.
  if (!SameTile(tile, destinationTilePos)) {
    if (!destinationEffect)
      destinationEffect = Look(*destinationEffectRoot, "Destination", "wc_destination");
    isSailing = true;
    destinationTilePos = tile;
    const engine::Vec3 target = TileCentre(tile);
    destinationEffect->SetPosition(target);
    Show(destinationEffect, true);
    const engine::NavPath path = graph_.CalculatePath(shipObj->Position(), target);
    const float length = PathLength(path.corners);
    const auto& rows = datatables::WorldConquestTable()->WorldConquest_TileMoveDisplay;
    // The speed values depend on the length of the whole path. If no row fits, the agent keeps the
    // values of its last trip.
    if (auto row = TileMoveRowFor(rows, length)) {
      agent->speed = rows[*row].Speed;
      agent->angularSpeed = rows[*row].AngularSpeed;
      agent->acceleration = rows[*row].Acceleration;
    }
    agent->SetPath(path);
    if (path.status == engine::NavPath::Status::Invalid) {
      std::string corners;
      for (const auto& c : path.corners) corners += base::Format("({0}, {1}, {2}) ", c.x, c.y, c.z);
      const engine::Vec3 at = shipObj->Position();
      core::Debug::Log(base::Format(
          "길찾기 실패 / 목적지 : ({0}, {1}, {2}) / 현재위치 : ({3}, {4}, {5}) \n Path : {6}",
          target.x, target.y, target.z, at.x, at.y, at.z, corners));
    }
  }
  Show(tileButtonObj, false);
}

// Resets the scene's side of a trip but leaves the agent's path alone; a new destination replaces
// that path and ShipInstantMove clears it.
void WorldConquestObject::StopSailing() {
  isSailing = false;
  destinationTilePos.clear();
  Show(destinationEffect, false);
  Show(tileButtonObj, false);
  SetWalk(false);
  SetFollowVirtualCamera(false);
}

void WorldConquestObject::StopSailingForExplore() {
  // The goal stays open: the ship is on its way into it or waits there for the reply.
  const TilePos g = ExploreGoalPos;
  isSailingForExplore = false;
  ExploreGoalPos.clear();
  ResetViewPortTile(g);
  StopSailing();
}

// Follows a trip frame by frame: it first handles a change of tile, then the end of the path. Both
// can happen in the same frame, and the tile has to be up to date before arrival uses it.
void WorldConquestObject::UpdateShipState() {
  if (!isSailing) return;
  const TilePos tile = TileUnder(shipObj->Position());
  if (curShipOnTilePos.size() < 2 || !SameTile(curShipOnTilePos, tile)) {
    // Keeps the tile the ship came from. After sailing from {2, 3} into the goal {3, 3}, a refused
    // exploration puts the ship back on {2, 3}.
    beforeShipOnTilePos = curShipOnTilePos;
    curShipOnTilePos = tile;
    if (auto* hub = Hub()) hub->NotifyOnChangeWorldConquestShipPos(tile);
    if (isSailingForExplore && SameTile(tile, ExploreGoalPos)) {
      // The lock is set on entering the goal tile, before the path has ended, so no tap can
      // redirect the ship in between.
      exploreLocked = true;
      Show(tileButtonObj, false);
    }
    UpdateShipModelObj();
  }
  if (isSailing && !agent->HasPath()) {
    if (isSailingForExplore) {
      // Copied because StopSailingForExplore clears the field before Explore needs it.
      const TilePos g = ExploreGoalPos;
      StopSailingForExplore();
      Explore(g);
    } else {
      // An ordinary trip is saved on arrival; an exploration is saved in
      // OnFinishWorldConquestExplore, after its result is known.
      rules::GameUtils::SetWorldConquestLastShipTilePos(worldConquestAreaType, curShipOnTilePos);
      StopSailing();
    }
  }
}

void WorldConquestObject::Explore(const TilePos& tile) {
  auto* hub = Hub();
  if (!hub) return;
  // The lock is set only when the ship's tile has become the goal, so a trip that ends without it
  // stopped elsewhere. The request is sent all the same, with the goal and not the ship's tile.
  if (!exploreLocked)
    engine::log::Info(
        base::Format("the ship stopped short of ({0}, {1}); the server judges the goal",
                     tile.size() > 0 ? tile[0] : 0, tile.size() > 1 ? tile[1] : 0));
  auto weak = WeakAs<WorldConquestObject>();
  hub->ReqWorldConquestExplore(worldConquestAreaType, tile, [weak, tile] {
    auto* self = weak.Get();
    if (!self) return;
    self->exploreLocked = false;
    // The refused goal is closed water again.
    if (tile.size() >= 2) self->RefreshExploredTile(tile);
    self->ShipInstantMove(self->beforeShipOnTilePos);
  });
}

// Reads the tile's state again and brings both the graph and the visible tile into line with it,
// so callers need not know what has changed.
void WorldConquestObject::RefreshExploredTile(const TilePos& tile) {
  if (!InMap(tile)) return;
  SetDefaultTileObstacleState(tile[0], tile[1],
                              TileState(tile) != State::WCTST_ExplorationCompletionTile);
  ResetViewPortTile(tile);
}

void WorldConquestObject::ProcessAfterReconnect() {
  // The lock shows that an exploration was still waiting when the connection dropped; otherwise
  // there is nothing to undo.
  if (!exploreLocked) return;
  exploreLocked = false;
  // A goal whose reply was lost stays closed until the server says otherwise.
  if (curShipOnTilePos.size() >= 2) RefreshExploredTile(curShipOnTilePos);
  ShipInstantMove(beforeShipOnTilePos);
}

void WorldConquestObject::OnFinishWorldConquestExplore(WorldConquestAreaType area,
                                                       const std::vector<int32_t>& pos,
                                                       const std::vector<pc::InvenItem>&,
                                                       WorldConquestIslandType openIsland) {
  if (area != worldConquestAreaType) return;
  Show(tileButtonObj, false);
  exploreLocked = false;
  rules::GameUtils::SetWorldConquestLastShipTilePos(worldConquestAreaType, curShipOnTilePos);
  // The explored tile is refreshed in any case, because the full redraw below changes only looks
  // and would leave its graph node as it was.
  RefreshExploredTile(pos);
  const bool p = rules::GameUtils::CheckWorldConquestExploreEnoughPower(area);
  // Exploring can change the neighbours' states, so they are refreshed too. If the power check has
  // flipped, all pool tiles are redrawn instead, as each one stores that flag.
  if (p == enoughPower) {
    if (pos.size() >= 2)
      for (const auto& n : rules::GameUtils::GetWorldConquestNearTilePos(area, pos[0], pos[1]))
        RefreshExploredTile(n);
  } else {
    enoughPower = p;
    ResetAllViewPortTile();
  }
  using CT = nDataTables::ContentsTutorialGroupType;
  if (openIsland != WorldConquestIslandType::WCIT_None) {
    tutorialIslandType = openIsland;
    PlayTutorial(CT::CTGT_WorldConquestIsland);
  } else {
    PlayTutorial(CT::CTGT_WorldConquestExploration);
  }
  ui::Sound::instance()->PlaySE(
      openIsland != WorldConquestIslandType::WCIT_None ? "Islandunlook" : "ExplorationCompletion");
  SetExploreEffect(pos, openIsland);
}

// An opened island plays its own effect at its own anchor; a plain tile plays the common one. A
// tile outside the map or an island without an object shows nothing.
void WorldConquestObject::SetExploreEffect(const TilePos& tile,
                                           WorldConquestIslandType openIsland) {
  if (openIsland == WorldConquestIslandType::WCIT_None) {
    if (InMap(tile))
      ui::EffectManager::instance()->Play(nDataTables::DisplayEffect::DE_WorldConquest_TileOpen,
                                          mapTileObjects[tile[0]][tile[1]]);
    return;
  }
  auto it = islandObjectDic.find(openIsland);
  if (it != islandObjectDic.end() && it->second)
    it->second->SetOpenEffect(it->second->display.IslandOpenEffect);
}

void WorldConquestObject::OnChangeCurrentWorldConquestAreaType() {
  const bool today = rules::GameUtils::CheckWorldConquestTodaysAreaType(worldConquestAreaType);
  // All visible tiles store this flag, so a full redraw is worth doing only when it has flipped.
  if (today == equalsDate) return;
  equalsDate = today;
  ResetAllViewPortTile();
}

void WorldConquestObject::OnUpdateLordPower() {
  const bool p = rules::GameUtils::CheckWorldConquestExploreEnoughPower(worldConquestAreaType);
  if (p == enoughPower) return;
  enoughPower = p;
  ResetAllViewPortTile();
}

// Writes the path to the log, one line per piece: three corners give two lines. The colour is only
// a word in the text that tells a complete path from any other.
void WorldConquestObject::DrawPath(const engine::NavPath& path) const {
  const char* colour = path.status == engine::NavPath::Status::Complete ? "green" : "red";
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const engine::Vec3 a = path.corners[i - 1], b = path.corners[i];
    core::Debug::Log(base::Format("path {0}: ({1}, {2}, {3}) -> ({4}, {5}, {6})", colour, a.x, a.y,
                                  a.z, b.x, b.y, b.z));
  }
}

// Looks only at the pool, so the tile it picks is one currently laid out around the view. The
// states stored in the tiles are used, which leaves out a goal that is already reserved.
std::optional<TilePos> WorldConquestObject::GetCanExploreTile() const {
  std::vector<TilePos> can;
  for (const WorldConquestTile* tile : viewPortTileList)
    if (tile->tileState == State::WCTST_CloudRemovalTile) can.push_back(tile->pos);
  if (can.empty()) {
    core::Debug::Log("탐험 가능한 타일이 없음");
    return std::nullopt;
  }
  // The index stays valid only as long as the integer Range leaves out its upper bound; with 3
  // candidates it must yield 0, 1 or 2.
  return can[static_cast<size_t>(TileRandom().Range(0, static_cast<int>(can.size())))];
}

// Shows the same button as a tap on the tile would, and nothing happens if no tile qualifies.
void WorldConquestObject::OpenActionBtn_Tuto() {
  if (auto tile = GetCanExploreTile()) SetTileButton(*tile);
}

// ---------------------------------------------------------------------------------------------

void RegisterWorldConquestScene() {
  ui::UIManager::SetStateViewFactory(ui::GameState::WorldConquest, [](engine::Object* parent) {
    // The cast gives both returns the same type, which the lambda needs for its return type to be
    // deduced.
    if (!parent) return static_cast<engine::Object*>(nullptr);
    engine::Object* o = parent->GetEngine().CreateObject("WorldConquestObject", parent);
    // Adding the component does not load an area; whoever opens the view still has to call Init.
    o->AddComponent<WorldConquestObject>();
    return o;
  });
}

}  // namespace conquest

// The march object's frame work: its line, the viewport test, the states from the first reveal
// to the arrival and the teardown, the camera follow and the tap on its troops.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "field/DraggableObject.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MarchTroops.h"
#include "field/Tile.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/text/TimeUtils.h"
#include "ui/Sound.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

using namespace marchcode;
constexpr float T = MarchObject::kTileSize, kHalf = MarchObject::kTileSize / 2;

// An id as the lists' index reads it (absent as empty), without a copy.
std::string_view IdOf(const std::optional<std::string>& id) {
  // The view borrows the record's string, so it must not outlive the record.
  return id ? std::string_view(*id) : std::string_view();
}

// A position of {12.7, 3.2} gives "X:12 Y:3"; one with fewer than two values gives an empty text.
std::string MarchCellText(const std::vector<double>& pos) {
  if (pos.size() < 2) return "";
  return "X:" + std::to_string(base::TruncSaturate<int>(pos[0])) +
         " Y:" + std::to_string(base::TruncSaturate<int>(pos[1]));
}

// Without a notification hub the call is dropped, not run at once.
void Delay(float seconds, core::voidDelegate call) {
  if (auto* hub = core::services::Get<core::services::NotificationHub>())
    hub->DelayVoidDelegate(seconds, std::move(call));
}

// The line's look on its dump line: length, turn, texture repeats, scroll, step and tint, all
// drawn by the material and the transform, which the sprite's own words do not show.
class MarchLineOnDump : public engine::Clonable<MarchLineOnDump>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const engine::Object& line = GetObject();
    const auto* renderer = line.GetComponent<engine::Renderer>();
    const auto* march = line.GetComponentInParent<MarchObject>(true);
    if (!renderer || !renderer->material || !march) return {};
    const engine::Material& m = *renderer->material;
    // Reads through find, because operator[] would add missing entries to the material just by
    // dumping it.
    auto value = [&](const char* name) {
      auto it = m.floats.find(name);
      return it == m.floats.end() ? 0.0f : it->second;
    };
    const engine::Vec3 scale = line.LocalScale();
    // The turn is read from the parent, since InitMarch rotates MarchEffect and leaves the sprite
    // below it unrotated.
    const float turn = line.Parent() ? line.Parent()->LocalRotation().EulerAngles().y : 0;
    std::string tint;
    if (auto it = m.colors.find("_TintColor"); it != m.colors.end())
      tint = widgets::Color{it->second[0], it->second[1], it->second[2], it->second[3]}.ToHex(true);
    using widgets::DumpFixed2;
    return "line=" + DumpFixed2(scale.x) + "x" + DumpFixed2(scale.y) + " turn=" + DumpFixed2(turn) +
           " tiles=" + DumpFixed2(value("_MainTex_ScaleX")) +
           " scroll=" + DumpFixed2(value("_MainTex_OffsetX")) +
           " step=" + DumpFixed2(march->lineStep) + " tint=" + tint;
  }
};

}  // namespace

// The weak handle saves the lookup by name. It is trusted only while the node is alive and still
// hangs under this object.
engine::Object* MarchObject::Troops() {
  if (engine::Object* troops = troops_.Get(); troops && troops->Parent() == &GetObject())
    return troops;
  engine::Object* troops = FieldChild(GetObject(), "Troops");
  troops_ = troops->Weak();
  return troops;
}

// Turns cells into world units, with the cell's second coordinate on the z axis. A missing
// position gives the origin.
engine::Vec3 MarchObject::GetCurPos() const {
  const auto& p = marchInfo.curPos;
  if (p.size() < 2) return {};
  return {static_cast<float>(p[0] * T), 0, static_cast<float>(p[1] * T)};
}

// The tested area is a square, as the half width serves both axes. With a width of 20 and the
// centre at 100, x must lie strictly between 90 and 110, so a march exactly on the edge is
// outside.
bool MarchObject::CheckTroopInViewport() const {
  const auto& c = core::GameData::FieldInfo()->centerCoordinate;
  if (c.size() < 2 || marchInfo.curPos.size() < 2) return false;
  const float half = static_cast<float>(core::GameConst::ViewPortW / 2);
  const engine::Vec3 p = GetCurPos();
  return p.x > (c[0] - half) * T && p.x < (c[0] + half) * T && p.z > (c[1] - half) * T &&
         p.z < (c[1] + half) * T;
}

// Rallies and single marches number their progress differently: 2 means moving for a rally but
// arrived for a single march. Progress must therefore never be compared without looking at
// isMulti.
bool MarchObject::CheckMarchToDes() const {
  return marchInfo.isMulti ? marchInfo.Progress == kMultiMovingToDest
                           : marchInfo.Progress == kMovingToDest;
}

bool MarchObject::CheckWaitState() const {
  return marchInfo.isMulti ? marchInfo.Progress == kMultiArrived : marchInfo.Progress == kArrived;
}

void MarchObject::SetActiveEffectPathEffect(bool shown) {
  engine::Object* line = FieldChild(GetObject(), "MarchEffect");
  if (line->ActiveSelf() != shown) line->SetActive(shown);
}

// --- Set-up -------------------------------------------------------------------------------------

void MarchObject::InitInfo(const MarchInfo& info) {
  // Clearing the flag lets an object that last showed a bookmark follow the clock and the viewport
  // again.
  checkAllianceBookmarkMarch = false;
  ForgetShownProgress();
  // UpdateCheckOutViewport passes the object's own marchInfo to rebuild it, and then there is
  // nothing to copy.
  if (&info != &marchInfo) marchInfo = info;
  GetObject().SetName(marchInfo.isMulti ? "Rally" : "March");
  GetObject().SetActive(true);
  if (auto* tuto = core::services::Get<core::services::HubTutorial>();
      tuto && tuto->IsForcedTutoState()) {
    // The first field scene holds the fight long enough to be watched.
    const bool viewField =
        tuto->CurForcedTutorialGroup() == nDataTables::ForcedTutorialGroupType::FTGT_ViewField;
    moveToBattlePosTime = viewField ? core::GameConst::AttackTroopSpreadingSecForTutorial0
                                    : core::GameConst::AttackTroopSpreadingSecForTutorial;
    battleTime = viewField ? core::GameConst::AttackTroopAttackingSecForTutorial0
                           : core::GameConst::AttackTroopAttackingSecForTutorial;
    moveToGatheringePosTime = core::GameConst::GatheringTroopSpreadingSecForTutorial;
  }
  // The root and the line are set up before the troops are built on the object.
  InitMarch();
  MarchTroops::Build(*this);
}

engine::Material& MarchObject::LineMaterial() {
  // The material is resolved once and then kept. UpdateMovePath holds a pointer into its floats,
  // so it must not be swapped for another one afterwards.
  if (lineMaterial_) return *lineMaterial_;
  engine::Object& line =
      FieldPart<widgets::UISprite>(GetObject(), "MarchEffect/E_march_effect")->GetObject();
  auto* renderer = line.GetComponent<engine::Renderer>();
  if (!renderer) renderer = line.AddComponent<engine::Renderer>();
  // Each line scrolls and tints on its own: a shared material would move every line at once.
  if (!renderer->material || renderer->material.use_count() > 1)
    renderer->material = std::make_shared<engine::Material>(
        renderer->material ? *renderer->material : engine::Material{"march_line"});
  lineMaterial_ = renderer->material;
  return *lineMaterial_;
}

// The material carries its own tint beside the sprite's colour. Both SetColor and InitMarch apply
// it, so the two may run in either order.
void MarchObject::TintLine() {
  LineMaterial().colors["_TintColor"] = {lineColor.r, lineColor.g, lineColor.b, lineColor.a};
}

void MarchObject::InitMarch() {
  const auto& from = marchInfo.PosFrom;
  // The root stands at the start point, shifted back by half a tile on both axes. UpdateMarch
  // counts on this same shift when it places the troops.
  if (from.size() >= 2) GetObject().SetLocalPosition({from[0] * T - kHalf, 0, from[1] * T - kHalf});
  // A unit quad stretched from the start point along the march, one texture repeat per 64 units.
  float length = 0;
  // A march from (0, 0) to (3, 4) is 5 tiles, so its length is 5 * T.
  if (from.size() >= 2 && marchInfo.PosTo.size() >= 2)
    length = std::hypot(marchInfo.PosTo[0] - from[0], marchInfo.PosTo[1] - from[1]) * T;
  // Coordinates that are not finite give a line of no length, which keeps NaN and infinity out of
  // the scale and the texture repeats.
  if (!std::isfinite(length)) length = 0;
  engine::Object* effect = FieldChild(GetObject(), "MarchEffect");
  const engine::Vec3 forward{marchInfo.direction[0], 0, marchInfo.direction[2]};
  // A zero vector has no heading to look along, so the rotation is left as it was.
  if (forward.x != 0 || forward.z != 0)
    effect->SetLocalRotation(engine::Quat::LookRotation(forward));
  auto* line = FieldPart<widgets::UISprite>(GetObject(), "MarchEffect/E_march_effect");
  line->SetDimensions(1, 1);
  line->GetObject().SetLocalScale({length, 64, 0});
  // The quad is stretched about its middle, so moving it by half its length puts its near end on
  // the start point.
  line->GetObject().SetLocalPosition({0, 0, length * 0.5f});
  line->color = lineColor;
  engine::Material& material = LineMaterial();
  // A line of 640 units gets 640 * 0.015625 = 10 repeats.
  material.floats["_MainTex_ScaleX"] = length * 0.015625f;
  material.floats["_MainTex_ScaleY"] = 1;
  TintLine();
  // InitMarch runs again each time the march comes back into view, so the component is added only
  // when absent.
  if (!line->GetObject().GetComponent<MarchLineOnDump>())
    line->GetObject().AddComponent<MarchLineOnDump>();
  // A march that has arrived shows no path.
  SetActiveEffectPathEffect(!CheckWaitState());
}

void MarchObject::InitInfoForAllianceBookmark(const pc::AllianceBookmark& bookmark) {
  const auto town = FieldMarches::OwnTownCell();
  const auto cell = bookmark.Pos.value_or(std::vector<int32_t>{});
  // With either cell unknown the object keeps what it showed before.
  if (town.size() < 2 || cell.size() < 2) return;
  marchInfo = MarchInfo{};
  marchInfo.PosFrom = GU::ConvertCoordinateToCenterPos(town, FieldObjType::FO_Town);
  marchInfo.PosTo = GU::ConvertCoordinateToCenterPos(cell, FieldObjType::FO_None);
  // The largest tick keeps the end from ever passing. BeginTick stays 0, so duration and span are
  // equal and UpdateMovePath scrolls at the minimum speed.
  marchInfo.EndTick = marchInfo.MarchDuration = std::numeric_limits<int64_t>::max();
  marchInfo.curPos = {marchInfo.PosTo[0], marchInfo.PosTo[1]};
  checkAllianceBookmarkMarch = true;
  checkObjInViewport = false;
  ForgetShownProgress();
  GetObject().SetName("BookmarkLine");
  GetObject().SetActive(true);
  // A bookmark has no walking troops. Their node is moved aside and stays there, because Update
  // does not call UpdateMarch for a bookmark.
  Troops()->SetLocalPosition({-1000, -1000, -1000});
  InitMarch();
  // Update skips an object in state None, so the line needs the March state to scroll. With
  // checkObjInViewport false it takes the branch for marches out of view, which only moves the
  // texture.
  curMarchState = MarchState::March;
  FieldPart<widgets::UILabel>(GetObject(), "lbTime")
      ->SetText(MarchCellText({marchInfo.PosTo[0], marchInfo.PosTo[1]}));
}

void MarchObject::SetColor(rules::MarchType type) {
  using MT = rules::MarchType;
  auto rgb = [](int r, int g, int b) { return widgets::Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
  switch (type) {
    case MT::AttackToMe:
      // The colour correction setting turns the red of an attack on the player into blue.
      lineColor = core::GameData::MyTownInfo && core::GameData::MyTownInfo->checkCorrectionColor
                      ? rgb(0, 0, 255)
                      : rgb(255, 0, 0);
      break;
    case MT::Mine:
      lineColor = rgb(0, 135, 51);
      break;
    case MT::AttackToAlly:
    case MT::AttackFromMonsterInvade:
      lineColor = rgb(118, 81, 0);
      break;
    case MT::Allys:
      lineColor = rgb(0, 79, 124);
      break;
    case MT::Else:
      lineColor = rgb(255, 255, 255);
      break;
    default:
      // An unlisted type leaves the colour, the sprite and the tint unchanged.
      return;
  }
  auto* line = FieldPart<widgets::UISprite>(GetObject(), "MarchEffect/E_march_effect");
  // The sprite name carries the enum's number, so renumbering MarchType would pick other sprites.
  line->SetSpriteName("march_line_" + std::to_string(static_cast<int>(type)));
  line->color = lineColor;
  TintLine();
}

void MarchObject::SetMoveToBattle() {
  ++battleSwitches;
  // The sound plays only for a march whose lord is identified as the user.
  if (GU::GetIdentificationFriendOrFoeTypeUseLordID(marchInfo.lordID) ==
      nDataTables::IdentificationFriendOrFoeType::IFFT_User)
    if (auto* sound = ui::Sound::instance()) sound->PlaySEOneShot("battle_start");
  // In this state Update skips the viewport test, so leaving the view does not clear the troops
  // while they spread out.
  curMarchState = MarchState::MoveToBattlePos;
}

void MarchObject::SetMarchIntervalTime() {
  ++intervalResets;
  MarchTroops::SetMarchIntervalTime(*this, ObservedServerTick());
}

// --- Every frame --------------------------------------------------------------------------------

void MarchObject::Update() {
  if (curMarchState == MarchState::None) return;
  // Read once, so that every step of this frame works with the same tick.
  const int64_t now = ObservedServerTick();
  // Runs before the switch because it can change both the state and checkObjInViewport. Bookmarks
  // are left out, as the test could rebuild them as ordinary marches.
  if (!checkAllianceBookmarkMarch && curMarchState != MarchState::Destroy &&
      curMarchState != MarchState::MoveToBattlePos)
    UpdateCheckOutViewport();
  // UpdateDestroy ends by destroying this object, so nothing below may run after it.
  if (curMarchState == MarchState::Destroy) {
    UpdateDestroy();
    return;
  }
  if (checkObjInViewport) {
    switch (curMarchState) {
      case MarchState::Gen:
        // A march being revealed is already walking: it is moved first, then the reveal advances.
        UpdateMovePath();
        UpdateMarch(now);
        UpdateGen(GetEngine().DeltaTime());
        break;
      case MarchState::MoveToBattlePos:
        UpdateMovePath();
        UpdateMoveToBattlePos(now);
        break;
      case MarchState::Battle:
        UpdateBattle(now);
        break;
      case MarchState::March:
        UpdateMovePath();
        UpdateMarch(now);
        break;
      case MarchState::MoveToGathering:
        UpdateMovePath();
        UpdateMoveToGathering(now);
        break;
      case MarchState::Gathering:
        UpdateGathering(now);
        break;
      default:
        break;
    }
  } else {
    switch (curMarchState) {
      case MarchState::March:
        UpdateMovePath();
        if (!checkAllianceBookmarkMarch) {
          UpdateMarch(now);
          // Out of view the end tick alone ends the march. The teardown itself runs on the next
          // Update.
          if (marchInfo.EndTick < now) curMarchState = MarchState::Destroy;
        }
        break;
      case MarchState::None:
        break;
      // Out of view there are no spreading, fighting or gathering scenes to play, so every other
      // state falls back to plain marching.
      default:
        curMarchState = MarchState::March;
        break;
    }
  }
  // Runs after the movement so the labels show this frame's position. A bookmark is skipped
  // because its time label holds the target cell.
  if (!checkAllianceBookmarkMarch && curMarchState != MarchState::None) ShowProgress(now);
}

void MarchObject::UpdateCheckOutViewport() {
  // The test reads the centre and the march's position only: while neither moved, and nothing
  // else changed the state it left, its answer stands.
  const auto& c = core::GameData::FieldInfo()->centerCoordinate;
  const auto& p = marchInfo.curPos;
  // NAN marks a missing coordinate. The comparison below counts two NANs as equal, or a march
  // without a position would be tested again every frame.
  const std::array<double, 4> inputs{c.size() >= 2 ? c[0] : NAN, c.size() >= 2 ? c[1] : NAN,
                                     p.size() >= 2 ? p[0] : NAN, p.size() >= 2 ? p[1] : NAN};
  if (viewTested_ && checkObjInViewport == viewInside_ &&
      std::equal(inputs.begin(), inputs.end(), viewInputs_.begin(),
                 [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }))
    return;
  const bool inside = CheckTroopInViewport();
  if (checkObjInViewport && !inside) {
    // Clear drops the troops but keeps marchInfo for the return. It also sets the state to None,
    // so March has to be set after it, or Update would ignore the march from then on.
    Clear(false);
    curMarchState = MarchState::March;
  } else if (!checkObjInViewport && inside) {
    // The troops were cleared when the march left the view, so coming back builds them anew from
    // the kept marchInfo.
    checkObjInViewport = true;
    InitInfo(marchInfo);
  }
  viewTested_ = true;
  viewInside_ = checkObjInViewport;
  viewInputs_ = inputs;
}

void MarchObject::UpdateMovePath() {
  // The scroll speed follows the planned duration against the real span. A duration of 600 s over
  // a span of 200 s gives r = 2, which is 20 percent of the way from the minimum to the maximum
  // speed; from r = 10 on the maximum holds. A span of zero or less counts as r = 0.
  const int64_t span = base::SaturatingSub(marchInfo.EndTick, marchInfo.BeginTick);
  float r =
      span > 0 ? static_cast<float>(marchInfo.MarchDuration) / static_cast<float>(span) - 1 : 0;
  r = std::clamp(r, 0.0f, 10.0f);
  const float step = marchEffMinSpeed + (marchEffMaxSpeed - marchEffMinSpeed) * (r * 0.1f);
  lineStep = step * 3;
  lineOffset += lineStep;
  // Wrapping keeps the offset small, and 50 is a whole number of repeats, so a repeating texture
  // shows no jump.
  if (lineOffset > 50) lineOffset -= 50;
  // Keeps the address of the map entry to save a lookup per frame. The entry must not be erased
  // while the pointer is in use.
  if (!lineOffsetSlot_) lineOffsetSlot_ = &LineMaterial().floats["_MainTex_OffsetX"];
  *lineOffsetSlot_ = lineOffset;
}

void MarchObject::UpdateMarch(int64_t now) {
  // A single march that has arrived keeps its place; a rally goes on being placed from the clock.
  if (!marchInfo.isMulti && marchInfo.Progress == kArrived) return;
  if (marchInfo.invadeStage != 0)
    marchInfo.SetCurpos_MonsterInvade(now);
  else
    marchInfo.SetCurpos(now);
  engine::Object* troops = Troops();
  // The world position is only needed by a march the camera follows.
  const engine::Vec3 before = isMoveCameraState ? troops->Position() : engine::Vec3{};
  // Takes back the half tile in the root's position. With the start at x = 10 and the march at x =
  // 12, that is 12T - (10T - kHalf) - kHalf = 2T along x.
  troops->SetLocalPosition(GetCurPos() - GetObject().LocalPosition() -
                           engine::Vec3{kHalf, 0, kHalf});
  NetworkLastMarch();
  // The camera is given this frame's displacement, so it is computed only after the troops have
  // moved.
  if (isMoveCameraState) SetMoveCamera(troops->Position() - before);
}

void MarchObject::NetworkLastMarch() {
  // Works once per object: after the first frame in which the march is missing from its list, the
  // flag stops further requests.
  if (lastNetwork) return;
  if (StillListed()) return;
  lastNetwork = true;
  // The delayed calls capture nothing of this object, which may be destroyed before they run. The
  // hook is tested when the call fires, and the requests below likewise read the centre at that
  // moment.
  Delay(createTimer, [] {
    if (FieldObject::createMarchObject) FieldObject::createMarchObject(false);
  });
  const auto cell = GU::ConvertCenterPosToCoordinate(marchInfo.PosTo,
                                                     static_cast<FieldObjType>(marchInfo.FOType));
  // When a normal monster is still known at the destination, the request for the field objects is
  // left out; the march list is asked for either way.
  const bool monsterStays =
      GU::CheckFieldTypeNormalMonster(static_cast<FieldObjType>(marchInfo.FOType)) &&
      GU::GetFieldMonsterShortInfo(cell) != nullptr;
  if (!monsterStays)
    Delay(networkObjectTimer, [] {
      FieldRequests::Get().ReqObjectByFieldViewportBoth(
          core::GameData::FieldInfo()->centerCoordinate);
    });
  Delay(networkMarchTimer, [] {
    FieldRequests::Get().ReqMarchListByViewportOfBoth(
        core::GameData::FieldInfo()->centerCoordinate);
  });
}

const std::vector<int32_t>& MarchObject::DstPos() {
  // Converted on first use and kept until Clear empties it, so the returned reference must not be
  // held past a Clear.
  if (dstPos.empty())
    dstPos = GU::ConvertCenterPosToCoordinate(marchInfo.PosTo,
                                              static_cast<FieldObjType>(marchInfo.FOType));
  return dstPos;
}

// --- Teardown -----------------------------------------------------------------------------------

void MarchObject::UpdateDestroy() {
  const auto kind = static_cast<FieldObjType>(marchInfo.FOType);
  // Only a march that was heading for a monster touches the destination tile.
  if (CheckMarchToDes() && GU::CheckFieldTypeMonster(kind))
    if (FieldObject* v = FieldObject::Current())
      if (Tile* tile = v->GetTile(DstPos())) {
        // If the field data no longer has a monster there, the march objects are rebuilt once this
        // one is gone.
        if (!GU::CheckFieldTypeMonster(
                GU::ConvertFieldDataToFieldObjType(GU::GetFieldData(DstPos()))))
          checkResetMarchAfterDestroy = true;
        tile->SetTileObject();
      }
  // The flag is taken into a local because Clear(true) destroys this object. The rebuild comes
  // last, after the march has been cleared.
  const bool reset = checkResetMarchAfterDestroy;
  checkResetMarchAfterDestroy = false;
  Clear(true);
  if (reset && FieldObject::createMarchObject) FieldObject::createMarchObject(false);
}

// With false the object and its marchInfo stay, ready for the march to come back into view; with
// true both go.
void MarchObject::Clear(bool checkDestroyThis) {
  if (!core::services::Get<core::services::Transport>()) return;  // the application is going down
  curMarchState = MarchState::None;
  checkAllianceBookmarkMarch = false;
  ClearMonster();
  MarchTroops::Clear(*this);
  // The path is switched back on as the resting state; InitMarch hides it again for a march that
  // has arrived.
  SetActiveEffectPathEffect(true);
  curActiveLine = 0;
  activeTime = 0;
  dstPos.clear();
  checkObjInViewport = false;
  startMoveToBattlePosTick = startMoveToGatheringPosTick = startBattleTick = 0;
  if (checkDestroyThis) {
    // Must come before marchInfo is emptied, because stopping the camera reads the march's
    // position and id.
    SetStopMoveCamera();
    marchInfo = MarchInfo{};
    GetEngine().Destroy(&GetObject());
  }
}

void MarchObject::OnDestroy() {
  // Covers a destruction that did not go through Clear. After Clear(true) it returns at once,
  // since the follow flag is already off.
  SetStopMoveCamera();
  // These two roots are destroyed explicitly; a handle whose object is already gone gives null and
  // is skipped.
  for (auto* h : {&battlePosRootObject, &gatheringPosRootObject})
    if (engine::Object* o = h->Get()) o->GetEngine().Destroy(o);
}

// --- Camera follow and taps ---------------------------------------------------------------------

void MarchObject::SetMoveToMarchState() {
  FieldObject* v = FieldObject::Current();
  // Without a field or a position there is nothing to centre on, and the follow flag stays as it
  // was.
  if (!v || marchInfo.curPos.size() < 2) return;
  v->SetCameraPos({base::TruncSaturate<int32_t>(marchInfo.curPos[0]),
                   base::TruncSaturate<int32_t>(marchInfo.curPos[1])});
  if (DraggableObject* drag = v->GetDraggableObject()) drag->SetMoveToMarchState();
  isMoveCameraState = true;
}

void MarchObject::SetMoveCamera(engine::Vec3 move) {
  if (!isMoveCameraState) return;
  const int64_t grace = static_cast<int64_t>(core::GameConst::IntervalServerCalc * GU::BaseSec);
  // Following goes on for a grace time after the end tick, converted from seconds to ticks. The
  // saturating sum keeps a very large EndTick from overflowing into the past.
  if (base::SaturatingAdd(marchInfo.EndTick, grace) < ObservedServerTick()) {
    SetStopMoveCamera();
    return;
  }
  if (FieldObject* v = FieldObject::Current())
    if (DraggableObject* drag = v->GetDraggableObject())
      drag->UpdateMoveToMarchState({move.x, 0, move.z});
}

void MarchObject::SetStopMoveCamera() {
  // Makes repeated calls do nothing, so the viewport request below goes out once per follow.
  if (!isMoveCameraState) return;
  isMoveCameraState = false;
  FieldObject* v = FieldObject::Current();
  if (v)
    if (DraggableObject* drag = v->GetDraggableObject()) drag->SetDragStop();
  const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  const auto& p = marchInfo.curPos;
  // The field is requested only when the march stands on another cell than the loaded centre: at
  // (12.7, 3.2) with the centre on (12, 3) nothing is sent. An unknown centre also leads to a
  // request, provided the march has a position.
  if (p.size() < 2 || centre.size() < 2 || base::TruncSaturate<int32_t>(p[0]) != centre[0] ||
      base::TruncSaturate<int32_t>(p[1]) != centre[1]) {
    if (p.size() >= 2)
      FieldRequests::Get().ReqFieldViewport(
          {base::TruncSaturate<int32_t>(p[0]), base::TruncSaturate<int32_t>(p[1])});
  }
  core::Debug::Log("march " + marchInfo.MarchUUID + ": the camera stops following");
}

void MarchObject::OnActionBtn(engine::Object* squad) {
  if (!marchInfo.isMulti && marchInfo.Progress == kArrived) return;
  // The tap belongs to a field object lying under the march, so the march does not react.
  if (core::GameData::FieldInfo()->checkClickFieldObjectUnderMarch) return;
  auto& hud = FieldHud::hooks();
  // With action buttons already open, a tap only closes them; the next one opens those of the
  // march.
  if (hud.CheckActiveActionBtn && hud.CheckActiveActionBtn()) {
    if (hud.ClearActionBtn) hud.ClearActionBtn();
    return;
  }
  if (hud.ClearActionBtn) hud.ClearActionBtn();
  if (FieldObject::openMarchActionButton)
    FieldObject::openMarchActionButton(marchInfo.isMulti ? marchInfo.multiMarchUUID
                                                         : marchInfo.MarchUUID);
  // A tapped squad has the ring over it, along the march, not over the head of the column.
  if (squad)
    if (engine::Object* ring = Troops()->Find("MarchActionBtn"); ring && ring->ActiveSelf()) {
      // Uses the middle of the squad's collider, or its origin without one. The button has to be
      // opened before this, since only an active ring is moved.
      const auto* collider = squad->GetComponent<widgets::BoxCollider>();
      const engine::Vec3 centre =
          squad->TransformPoint(collider ? collider->center : engine::Vec3{});
      ring->SetLocalPosition({0, 0, Troops()->InverseTransformPoint(centre).z});
    }
  SetMoveToMarchState();
}

// --- The dump -----------------------------------------------------------------------------------

void MarchObject::ShowProgress(int64_t now) {
  int64_t end = marchInfo.EndTick;
  // A march staying on a resource field counts down its gathering, which the field holds.
  const bool staying = curMarchState == MarchState::Gathering || marchInfo.Progress == kArrived;
  if (staying && marchInfo.PosTo.size() >= 2)
    if (const auto* farm = StayingFarm(); farm && farm->GatherEndTick > 0)
      end = farm->GatherEndTick;
  // The texts follow the clock, the end and the position only: on the same ones they stand.
  const auto& at = marchInfo.curPos;
  const std::array<double, 2> shownAt =
      at.size() >= 2 ? std::array<double, 2>{at[0], at[1]} : std::array<double, 2>{NAN, NAN};
  auto samePos = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  // The label handles are part of the test, so a destroyed label is made again even when the
  // values stand still.
  if (progressShown_ && now == shownNow_ && end == shownEnd_ && samePos(shownAt[0], shownAt_[0]) &&
      samePos(shownAt[1], shownAt_[1]) && lbTime_.Get() && lbPos_.Get())
    return;
  shownNow_ = now;
  shownEnd_ = end;
  shownAt_ = shownAt;
  // A march past its end shows zero, not a negative time.
  const int64_t left = std::max<int64_t>(0, base::SaturatingSub(end, now));
  auto label = [this](engine::WeakHandle<widgets::UILabel>& handle, const char* name) {
    widgets::UILabel* l = handle.Get();
    if (l && l->GetObject().Parent() == &GetObject()) return l;
    l = FieldPart<widgets::UILabel>(GetObject(), name);
    handle = l->WeakAs<widgets::UILabel>();
    progressShown_ = false;  // a new label shows nothing yet
    return l;
  };
  // Both labels are fetched before either text is compared: making one anew clears progressShown_,
  // and then both texts are written.
  widgets::UILabel* time = label(lbTime_, "lbTime");
  widgets::UILabel* pos = label(lbPos_, "lbPos");
  // The time text shows whole seconds, the position text whole cells.
  const int64_t seconds = GU::ChangeNanoToSec(left);
  const auto& p = marchInfo.curPos;
  const bool cellValid = p.size() >= 2;
  const std::array<int, 2> cell =
      cellValid ? std::array<int, 2>{base::TruncSaturate<int>(p[0]), base::TruncSaturate<int>(p[1])}
                : std::array<int, 2>{};
  // Frames within the same whole second, or on the same cell, do not set the text again.
  if (!progressShown_ || seconds != shownSeconds_) time->SetText(GU::GetTimeTextUseSec(seconds));
  if (!progressShown_ || cellValid != shownCellValid_ || cell != shownCell_)
    pos->SetText(MarchCellText(p));
  shownSeconds_ = seconds;
  shownCell_ = cell;
  shownCellValid_ = cellValid;
  progressShown_ = true;
}

// Needed when the labels may hold something else, such as the cell a bookmark writes into lbTime
// without updating the remembered values.
void MarchObject::ForgetShownProgress() { progressShown_ = false; }

const pc::FieldFarmShortInfo* MarchObject::StayingFarm() {
  const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  const auto* list = reply && reply->FieldFarmObjs ? &*reply->FieldFarmObjs : nullptr;
  // Two owner_before tests that both fail mean the same shared reply, without locking the weak
  // pointer. The address and count of the list are compared before farm_ is dereferenced, so the
  // pointer is followed only into unchanged storage; its cell then shows whether the record was
  // overwritten.
  const bool same = list && !farmReply_.expired() && !farmReply_.owner_before(reply) &&
                    !reply.owner_before(farmReply_) && farmList_ == list->data() &&
                    farmCount_ == list->size() && farmPosTo_ == marchInfo.PosTo &&
                    (!farm_ || farm_->Pos == farmCell_);
  if (!same) {
    farmCell_ = GU::ConvertCenterPosToCoordinate(marchInfo.PosTo, FieldObjType::FO_Food);
    // A lookup that finds nothing is remembered too, until the reply, its list or the destination
    // changes.
    farm_ = GU::GetFieldFarmShortInfo(farmCell_);
    farmReply_ = reply;
    farmList_ = list ? list->data() : nullptr;
    farmCount_ = list ? list->size() : 0;
    farmPosTo_ = marchInfo.PosTo;
  }
  return farm_;
}

bool MarchObject::StillListed() {
  const void* list = nullptr;
  std::size_t count = 0;
  if (marchInfo.isMulti) {
    // The list hooks may be unset; the list then counts as null and empty.
    if (const auto* l = FieldMarches::multiMarchList ? FieldMarches::multiMarchList() : nullptr)
      list = l->data(), count = l->size();
  } else if (const auto* l =
                 FieldMarches::singleMarchList ? FieldMarches::singleMarchList() : nullptr) {
    list = l->data(), count = l->size();
  }
  const uint64_t generation = FieldMarches::IndexGeneration();
  // The remembered record may be read only while list, count and index generation are unchanged,
  // as the pointer could otherwise refer to freed storage. These tests must stay ahead of the
  // casts below.
  if (listedRecord_ && list == listedIn_ && count == listedCount_ &&
      generation == listedGeneration_) {
    // The same storage under the same count: the record is still there unless renamed.
    if (marchInfo.isMulti) {
      if (IdOf(static_cast<const pc::FieldMultiMarch*>(listedRecord_)->MultiMarchUUID) ==
          marchInfo.multiMarchUUID)
        return true;
    } else if (IdOf(static_cast<const core::FieldSingleMarch_Cla*>(listedRecord_)->MarchUUID) ==
               marchInfo.MarchUUID) {
      return true;
    }
  }
  // Searches by id and remembers the place for the next frame. A null result is never taken from
  // memory, so a missing march is searched again on the next call.
  listedRecord_ = marchInfo.isMulti
                      ? static_cast<const void*>(FieldMarches::FindMulti(marchInfo.multiMarchUUID))
                      : static_cast<const void*>(FieldMarches::FindSingle(marchInfo.MarchUUID));
  listedIn_ = list;
  listedCount_ = count;
  listedGeneration_ = generation;
  return listedRecord_ != nullptr;
}

}  // namespace field

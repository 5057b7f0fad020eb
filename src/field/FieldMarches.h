// The march objects of the world map: one object per single march or rally in view, plus the
// standing lines from the own town to the alliance's bookmarks. Each round reconciles them with
// the viewport march lists (battle, gathering and destruction by server time), applies
// speed-ups and creates the missing objects one per frame. The lists come from the field
// holder's stored march reply through `singleMarchList` and `multiMarchList`.
//
//   field::FieldMarches::singleMarchList = [] { return &storedReply->SingleMarchList; };
//   field::FieldMarches::Install();   // the view's march hooks now reconcile
//   auto pos = someMarch->marchInfo.curPos;   // where it stands now, moved every frame
//
// Hazards: main thread only; objects in Destroy remove themselves in their next frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldMarches.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "field/MarchInfo.h"
#include "protocol/MarchRecords.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchPath.h"
#include "tables/enums/UnitEnums.h"
#include "widgets/Widget.h"

namespace engine {
struct Material;
}

namespace packet_client2continent {
struct AllianceBookmark;
struct FieldFarmShortInfo;
struct RspFieldViewport_data;
}  // namespace packet_client2continent

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

namespace field {

enum class MarchState {
  None = 0,
  Gen = 1,
  Destroy = 2,
  MoveToBattlePos = 3,
  Battle = 4,
  March = 5,
  MoveToGathering = 6,
  Gathering = 7
};

class TroopObject;

// One squad of a march column (or one figure group of a gathering march).
struct SquadTypeInfo {
  std::string npcType;
  nDataTables::UnitGroupType squadType{};
  int32_t count = 0;
  int32_t lineUpBySquadType = 0;
  std::vector<packet_client2continent::UnitObj> liUnitObj;
  // The figures: their line in the whole column and their slot object.
  struct MarchTroopInfo {
    int32_t lineUpByMarch = 0;
    engine::WeakHandle<engine::Object> troop;
    float totalDistance = 0;
    engine::Vec3 direction, startPos;
  };
  std::vector<MarchTroopInfo> liMarchTroopInfo;
  engine::WeakHandle<engine::Object> troopObject;
  // The formation's tap area, held once found (the lines it enables come every few seconds).
  engine::WeakHandle<widgets::UIButton> tapArea;
  // The formation's own squad component, looked for once (a column without one has none).
  engine::WeakHandle<TroopObject> troopComponent;
  bool troopComponentLooked = false;
  int32_t grade = 1;
};

enum class MarchObjectType { Scout = 0, Battle = 1, Gathering = 2, SupportResource = 3 };

class MarchObject : public engine::Clonable<MarchObject> {
 public:
  static constexpr int kTileSize = 128;
  float createTimer = 1, networkObjectTimer = 1, networkMarchTimer = 1;
  float marchEffMinSpeed = 0.01f, marchEffMaxSpeed = 0.085f;
  MarchInfo marchInfo;
  rules::MarchType marchType{};
  MarchState curMarchState = MarchState::None;
  bool checkAllianceBookmarkMarch = false;
  bool isMoveCameraState = false;
  float activeTime = 0;
  int64_t startMoveToBattlePosTick = 0, startMoveToGatheringPosTick = 0, startBattleTick = 0;
  float moveToGatheringePosTime = 3.0f, moveToBattlePosTime = 4.0f, battleTime = 4.0f;
  std::vector<SquadTypeInfo> liSquadTypeInfo;
  int32_t curActiveLine = 0;
  MarchObjectType marchObjectType = MarchObjectType::Battle;
  float marchIntervalTime = 3.0f;
  int32_t lineCount = 0;
  bool checkResetMarchAfterDestroy = false;
  bool isStartGathering = false;
  std::vector<int32_t> dstPos;
  bool checkObjInViewport = false;
  bool lastNetwork = false;
  int32_t moveBackDistanceForLeaderIcon = -50;
  float lineOffset = 0;
  float lineStep = 0;  // the scroll of the last frame, faster on a sped-up march
  widgets::Color lineColor = widgets::Color::White();
  int battleSwitches = 0;
  int intervalResets = 0;
  // The formations at the destination (children of the march group) and their positions, in
  // world units: the battle one by unit group, the gathering one by figure name.
  engine::WeakHandle<engine::Object> battlePosRootObject, gatheringPosRootObject,
      curGatheringEffectObj, monsterObj;
  std::vector<std::pair<nDataTables::UnitGroupType, std::vector<engine::Vec3>>> battlePos;
  std::vector<std::pair<std::string, std::vector<engine::Vec3>>> gatheringPos;

  void InitInfo(const MarchInfo& info);
  void InitInfoForAllianceBookmark(const packet_client2continent::AllianceBookmark& bookmark);
  void SetColor(rules::MarchType type);
  void SetDestroy() { curMarchState = MarchState::Destroy; }
  void SetDestroyWithResetMarch() {
    checkResetMarchAfterDestroy = true;
    curMarchState = MarchState::Destroy;
  }
  void SetBattle() { curMarchState = MarchState::Battle; }
  void InitAllianceBookmarkTrrop() { curMarchState = MarchState::March; }
  void SetMoveToBattle();
  void SetMoveToGathering() { curMarchState = MarchState::MoveToGathering; }
  void SetMarchIntervalTime();
  void OnActionBtn(engine::Object* squad = nullptr);
  void SetMoveToMarchState();
  void SetStopMoveCamera();
  void Clear(bool checkDestroyThis = true);
  // The line's own material: its texture repeat, scroll and tint.
  // The line's own material, found and made once: the move path scrolls it every frame.
  engine::Material& LineMaterial();
  std::shared_ptr<engine::Material> lineMaterial_;
  float* lineOffsetSlot_ = nullptr;  // the material's scroll offset (a map node: stays put)

  engine::Vec3 GetCurPos() const;
  bool CheckTroopInViewport() const;
  bool CheckMarchToDes() const;
  bool CheckWaitState() const;
  engine::Object* Troops();
  // A march object holds the monster of that kind standing at that origin cell (it fights it).
  static bool HoldsMonsterAt(const std::vector<int32_t>& cell, nDataTables::FieldObjType kind);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class MarchTroops;
  void InitMarch();
  void UpdateCheckOutViewport();
  void UpdateMovePath();
  void UpdateMarch(int64_t now);
  void NetworkLastMarch();
  void SetMoveCamera(engine::Vec3 move);
  void UpdateDestroy();
  void UpdateGen(float dt);
  void UpdateMoveToBattlePos(int64_t now);
  void UpdateBattle(int64_t now);
  void UpdateMoveToGathering(int64_t now);
  void UpdateGathering(int64_t now);
  bool CheckExistObjectInFieldViewport();
  void InitMonsterObj();
  void MakeGatheringFormation(engine::Vec3 local);
  void HideWagon(SquadTypeInfo& wagon, bool delayParticles = false);
  void ClearMonster();
  void PlayBattleIcon();
  void SpreadStep(int64_t start, float seconds, int64_t now);
  const std::vector<int32_t>& DstPos();
  void ShowProgress(int64_t now);
  void SetActiveEffectPathEffect(bool shown);
  void TintLine();
  void ForgetShownProgress();
  const packet_client2continent::FieldFarmShortInfo* StayingFarm();
  bool StillListed();

  // The parts the frame touches, found once, and what their labels show: a label is only
  // set again when its value changes, which for a crowded map is most of the frame.
  engine::WeakHandle<engine::Object> troops_;
  engine::WeakHandle<widgets::UILabel> lbTime_, lbPos_;
  int64_t shownSeconds_ = 0;
  std::array<int, 2> shownCell_{};
  bool shownCellValid_ = false;
  bool progressShown_ = false;
  int64_t shownNow_ = 0, shownEnd_ = 0;
  std::array<double, 2> shownAt_{};
  // The viewport test's last inputs (centre x, y, position x, y) and the state it left.
  std::array<double, 4> viewInputs_{};
  bool viewTested_ = false, viewInside_ = false;
  // The resource field the march stays on, looked up again only when the stored viewport
  // reply, its field list or the march's target changes.
  std::weak_ptr<const packet_client2continent::RspFieldViewport_data> farmReply_;
  const void* farmList_ = nullptr;
  std::size_t farmCount_ = 0;
  std::vector<float> farmPosTo_;
  std::vector<int32_t> farmCell_;
  const packet_client2continent::FieldFarmShortInfo* farm_ = nullptr;
  // The record that listed the march, found again only when the stored list changes.
  const void* listedIn_ = nullptr;
  std::size_t listedCount_ = 0;
  uint64_t listedGeneration_ = 0;
  const void* listedRecord_ = nullptr;
};

class FieldMarches {
 public:
  static inline std::function<std::vector<core::FieldSingleMarch_Cla>*()> singleMarchList;
  static inline std::function<const std::vector<packet_client2continent::FieldMultiMarch>*()>
      multiMarchList;
  // Fills the view's march hooks with this reconciliation.
  static void Install();
  static std::vector<MarchObject*> Objects();
  // The records of the stored lists by id (an index built once per list); null when missing.
  static const core::FieldSingleMarch_Cla* FindSingle(const std::string& id);
  static const packet_client2continent::FieldMultiMarch* FindMulti(const std::string& id);
  static void InvalidateIndex();
  // Counts the invalidations: a record found under one count is where it was while the count
  // and the list's storage stay the same.
  static uint64_t IndexGeneration();
  // The own town's cell; empty before the town record is in.
  static std::vector<int32_t> OwnTownCell();
  // Every march object stops following with the camera.
  static void StopMoveCamera();
  static void CreateMarchObject(bool _OpenActionBtn);
  static void ChangeMarchObjectState();
  static void ChangeMarchSpeed();
  // The occupied resource fields of the viewport reply become gathering records of the
  // stored single list; a changed list starts a round without button.
  static void SetGatherMarchInMarchByViewport(
      const std::vector<packet_client2continent::FieldFarmShortInfo>& farms);
  static void Clear();

 private:
  static engine::Routine SingleCreation(bool openActionBtn);
  static engine::Routine MultiCreation(bool openActionBtn);
  static MarchObject* GetMarchEffect(rules::MarchType type);
  static void CreateMarch(const core::FieldSingleMarch_Cla& record);
  static void CreateMarch(const packet_client2continent::FieldMultiMarch& record);
  static void Recolour(MarchObject& m);
  static void CreateMarchForAllianceBookmark(
      const packet_client2continent::AllianceBookmark& bookmark);
  static void ReconcileBookmarkLines();
};

}  // namespace field

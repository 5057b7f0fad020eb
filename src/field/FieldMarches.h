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

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldMarches.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/MarchRecords.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchPath.h"

namespace packet_client2continent {
struct AllianceBookmark;
struct FieldFarmShortInfo;
}  // namespace packet_client2continent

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

struct MarchInfo {
  std::string MarchUUID, multiMarchUUID;
  bool isMulti = false;
  uint16_t Progress = 0, Purpose = 0, FOType = 0;
  int64_t BeginTick = 0, EndTick = 0;
  std::vector<float> PosFrom, PosTo;
  std::vector<double> curPos;
  std::vector<packet_client2continent::EntryMarchObj> liEntryUnitObj;
  // The timed walk from the begin tick; empty for a line off the continent or of no length.
  std::vector<rules::MarchSpeedByTile> liMarchSpeedByTile;

  static MarchInfo From(const core::FieldSingleMarch_Cla& record);
  static MarchInfo From(const packet_client2continent::FieldMultiMarch& record);
  // A speed-up: the rest of the walk after `now` is stretched or squeezed to end at `endTick`.
  void ResetliMarchSpeedByTile(int64_t endTick, int64_t now);
  // Moves curPos to where the walk is at `now` (the end point once it is over).
  void UpdateCurPos(int64_t now);
};

class MarchObject : public engine::Clonable<MarchObject> {
 public:
  MarchInfo marchInfo;
  rules::MarchType marchType{};
  MarchState curMarchState = MarchState::None;
  bool checkAllianceBookmarkMarch = false;
  int battleSwitches = 0;
  int intervalResets = 0;
  void InitInfo(const MarchInfo& info);
  void InitInfoForAllianceBookmark(const packet_client2continent::AllianceBookmark& bookmark);
  void SetColor(rules::MarchType type);
  void SetDestroy() { curMarchState = MarchState::Destroy; }
  void SetMoveToBattle();
  void SetMoveToGathering() { curMarchState = MarchState::MoveToGathering; }
  void SetMarchIntervalTime() { ++intervalResets; }

 protected:
  void Update() override;

 private:
  void ShowProgress();
};

class FieldMarches {
 public:
  static inline std::function<std::vector<core::FieldSingleMarch_Cla>*()> singleMarchList;
  static inline std::function<const std::vector<packet_client2continent::FieldMultiMarch>*()>
      multiMarchList;
  // Fills the view's march hooks with this reconciliation.
  static void Install();
  static std::vector<MarchObject*> Objects();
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
  static void CreateMarchForAllianceBookmark(
      const packet_client2continent::AllianceBookmark& bookmark);
  static void ReconcileBookmarkLines();
};

}  // namespace field

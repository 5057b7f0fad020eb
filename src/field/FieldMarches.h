// The march objects of the world map: one object per single march in view, reconciled with each
// viewport march list (battle, gathering and destruction by server time) and created one per
// frame. The list comes from the field holder's stored march reply through `singleMarchList`.
//
//   field::FieldMarches::singleMarchList = [] { return &storedReply->SingleMarchList; };
//   field::FieldMarches::Install();   // the view's march hooks now reconcile
//
// Hazards: main thread only; objects in Destroy remove themselves in their next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/MarchRecords.h"
#include "rules/MarchKinds.h"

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
  std::string MarchUUID;
  bool isMulti = false;
  uint16_t Progress = 0, Purpose = 0, FOType = 0;
  int64_t EndTick = 0;
  std::vector<float> PosFrom, PosTo;
};

class MarchObject : public engine::Clonable<MarchObject> {
 public:
  MarchInfo marchInfo;
  rules::MarchType marchType{};
  MarchState curMarchState = MarchState::None;
  int battleSwitches = 0;
  void InitInfo(const MarchInfo& info);
  void SetDestroy() { curMarchState = MarchState::Destroy; }
  void SetMoveToBattle();
  void SetMoveToGathering() { curMarchState = MarchState::MoveToGathering; }

 protected:
  void Update() override;
};

class FieldMarches {
 public:
  static inline std::function<const std::vector<packet_client2continent::FieldSingleMarch>*()>
      singleMarchList;
  // Fills the view's march hooks with this reconciliation.
  static void Install();
  static std::vector<MarchObject*> Objects();
  static void CreateMarchObject(bool _OpenActionBtn);
  static void ChangeMarchObjectState();
  static void ChangeMarchSpeed();
  static void Clear();

 private:
  static engine::Routine SingleCreation(bool openActionBtn);
  static MarchObject* GetMarchEffect(rules::MarchType type);
  static void CreateMarch(const packet_client2continent::FieldSingleMarch& record);
};

}  // namespace field

// The base of every script that draws one field object on a tile: the coordinate and the
// viewport record it was built from, drawing depth by position, friend-or-foe colouring of
// its name label and level icon, and the leader-buff icon's countdown. FieldObjectTag is the
// plain display used for kinds whose own script has not landed: one label naming the kind,
// the owner, the level and the name, which the screen dump shows.
//
//   auto* o = obj->AddComponent<field::FieldObjectTag>();
//   o->Init({500, 500}, rules::GameUtils::GetFieldData({500, 500}));
//   o->SetTimer(buff->LeaderBuffEndTick, leaderIcon);   // -1: the buff never ends
//
// Hazards: Init may run several times on one object; it keeps what it created.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "rules/field/FieldCoordinates.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace field {

class BaseObject : public core::GameNotification {
 public:
  std::vector<int32_t> liCoordinate;
  rules::FieldData viewPortData;
  std::string allianceUUID;
  std::string occupiedAllianceUUID;
  std::string occupiedLordID;
  widgets::UILabel* nameLabel = nullptr;
  widgets::UISprite* lvSprite = nullptr;
  engine::RoutineHandle timer;

  virtual void Init(const std::vector<int32_t>& _LiCoordinate,
                    const rules::FieldData& _ViewPortData);

  int GetDepthByTableIndex() const { return GetDepthByTableIndex(3000); }
  int GetDepthByTableIndex(int _StandardDepth) const;

  // Shows the object and hides it once the server tick reaches the end tick; -1 never ends.
  void SetTimer(int64_t _Tick, engine::Object* _ActiveObj);

  // The flag shows the nation's flag (type 0: the first flag).
  static void SetNationalFlag(widgets::UISprite* _Renderer, uint16_t _AllianceNationalFlagType);

  void SetIdentify(const std::string& _AllianceUUID, const std::string& _OccupiedAllianceUUID,
                   const std::string& _LordUUID, widgets::UILabel* _Label,
                   widgets::UISprite* _Sprite);
  void SetIdentify(const std::string& _AllianceUUID, const std::string& _OccupiedAllianceUUID,
                   widgets::UILabel* _Label) {
    SetIdentify(_AllianceUUID, _OccupiedAllianceUUID, "", _Label, nullptr);
  }
  void SetIdentify(const std::string& _AllianceUUID, const std::string& _OccupiedAllianceUUID,
                   const std::string& _LordUUID, widgets::UILabel* _Label) {
    SetIdentify(_AllianceUUID, _OccupiedAllianceUUID, _LordUUID, _Label, nullptr);
  }

  void OnModifiedAllianceInfo() override { Reidentify(); }
  void OnLeaveAlliance() override { Reidentify(); }

 private:
  void Reidentify() {
    SetIdentify(allianceUUID, occupiedAllianceUUID, occupiedLordID, nameLabel, lvSprite);
  }
  static engine::Routine Timer(BaseObject* self, int64_t tick,
                               engine::WeakHandle<engine::Object> obj);
};

// One label: "<kind> Lv.<level> <name> (<owner>)", coloured friend or foe.
class FieldObjectTag : public engine::Clonable<FieldObjectTag, BaseObject> {
 public:
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  // The label's text for a record (also used by tests and the dump's reader).
  static std::string DescribeFieldData(const rules::FieldData& data);
};

}  // namespace field

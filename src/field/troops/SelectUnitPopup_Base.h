// The troop selection: one row per unit type in town, the automatic fills (strongest,
// balanced, fastest, most load, a saved preset), the facts of the march (units against the cap,
// stamina, power, march time, attack-leader price) and the common part of sending. It sits on
// the popup beside its host (SelectUnitPopup_Manager), which owns the widgets; a subclass per
// target kind decides what the march button finally sends.
//
//   auto* popup = hub->OpenPopup_SelectUnit(FO_SmallMonster);
//   popup->SetInfo(FO_SmallMonster, 0, GameUtils::GetOnceMarchMaxUnitCount(), pos, SMPP_Attack,
//   lv);
//
// SetInfo runs once and fixes the mode (single march or rally) for the popup's life. Every row
// change, fill and hub event ends in SetMarchInfo. A refused send leaves the popup open with the
// selection intact; the completion closes every popup.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace field {

class SelectUnitList;
class SelectUnitPopup_Manager;

class SelectUnitPopup_Base : public core::GameNotification {
 public:
  using UnitObj = packet_client2continent::UnitObj;

  std::vector<engine::WeakHandle<SelectUnitList>> unitList;
  std::vector<int32_t> pos;
  engine::WeakHandle<SelectUnitPopup_Manager> manager;
  nDataTables::FieldObjType foType = nDataTables::FieldObjType::FO_None;
  nDataTables::SingleMarchPurpose singlePurpose{};
  nDataTables::MultiMarchPurpose multiPurpose{};
  nDataTables::RallyStandbyTimeType timeType{};
  int32_t curSupportUnitCount = 0;
  int32_t maxSupportUnitCount = 0;
  int32_t marchableUnitCount = 0;
  int32_t foLv = 0;
  int32_t curSelectedUnitCount = 0;
  int32_t onceUnitCount = 0;
  bool autoHunt = false;
  bool banditAddReward = false;
  bool attackLeader = false;
  bool isAssemble = false;
  std::string nickname;
  std::string occupierAlName;
  std::string ownerAlName;
  // March seconds per unit type, for this opening; dropped when the buffs or effects change.
  std::map<nDataTables::UnitType, float> marchTimeDic;

  // Single march.
  virtual void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
                       int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                       nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv);
  // Rally.
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::RallyStandbyTimeType _TimeType, int32_t _FOLv,
               const std::string& _Nickname, const std::string& _OccupierAlName,
               const std::string& _OwnerAlName);
  virtual std::vector<UnitObj> Sort_List();
  virtual void Sort();
  virtual void SetMarchInfo();
  virtual void SetTime();
  virtual void SetStamina();
  virtual void OnSort_Loadge();
  virtual void OnToggle_AutoHunt(bool value) { autoHunt = value; }
  virtual void OnToggle_BanditAddReward(bool value) { banditAddReward = value; }
  virtual void OnToggle_AttackLeader(bool value) { attackLeader = value; }
  virtual void OnMarch_CB() {}
  virtual void OnMarch_CB_CB();

  // Fills.
  void OnSort_Power(int32_t _MaxUnitCount);
  void OnSort_Power() { OnSort_Power(onceUnitCount); }
  void OnSort_Balance();
  void OnSort_Speed();
  void OnSort_Preset(nDataTables::MarchPresetType type);
  void OnSort_Clear();
  void OnSort_Clear_Set();

  void OnMarch();
  std::vector<UnitObj> GetAllUnitObjList() const;
  std::vector<UnitObj> GetSelectedUnitObjList() const;

  void SetUnitCount();
  void SetPower();
  void SetAttackLeader();
  float GetTime(nDataTables::UnitType type);
  void SetOnceUnitCount();
  void AlertUnitCount();
  void SetList();
  void SetCurSelectedUnitCount();
  // The rows, live ones only, in display order.
  std::vector<SelectUnitList*> Rows() const;
  // Sets the row of that unit type (no row: nothing).
  void SetRowValue(nDataTables::UnitType type, int64_t count);
  SelectUnitList* RowOf(nDataTables::UnitType type) const;

  // Hub events.
  void OnChangeSelectUnitList() override;
  void OnFieldViewport() override;
  void OnUpdateTownUnit() override;
  void OnUpdateLordInfo() override { SetMarchInfo(); }
  void OnChangeBuffInfo() override;
  void OnChangeEffect() override;
  void OnNotiUseLordSkill(nDataTables::LordSkillType) override { SetMarchInfo(); }
  void OnStartVIPActiveTimer() override { SetMarchInfo(); }
  void OnFinishHammerTimer(const packet_client2continent::HammerObj&,
                           const packet_client2continent::BuildingObj&, bool) override {
    SetMarchInfo();
  }
  void OnFinishVIPActiveTimer() override { SetMarchInfo(); }
  void OnCollectedTownTech(const packet_client2continent::BuildingObj&) override { SetMarchInfo(); }

 protected:
  SelectUnitPopup_Manager* Host() const;
  // The town's troops as the hub holds them.
  static std::vector<UnitObj> TownTroops();
  // The first step of every SetInfo: the host on the same view and the shared fields.
  void StoreCommon(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos, int32_t _FOLv);
  // Fills the rows in the copy's order, each with at most `remaining` of what is left: the
  // speed and load fills.
  void FillInOrder(const std::vector<UnitObj>& order);
  // What a successful send ends with: every popup closes, and the map asks for its marches at
  // once so the new march shows without waiting for the next refresh.
  static void FinishSend();
  // Whether the lord's castle allows the attack-leader row.
  bool AttackLeaderOffered() const;
  // Set by each recount, so a row's change that the hub did not bring back is recounted here.
  bool recounted_ = false;
};

}  // namespace field

// The selection components by target kind: what each one's march button finally sends, and the
// extra information rows some of them show. The host picks one by the target's kind
// (SelectUnitPopup_Manager::GetPopupComponentType); a rally join always gets the town's.
//
//   auto* farm = static_cast<field::SelectUnitPopup_Farm*>(hub->OpenPopup_SelectUnit(FO_Food));
//   farm->SetInfo(FO_Food, 0, once, cell, SMPP_Attack, lv, remainAmount, RT_Food);
//
// Every send passes a completion that runs only once the server accepted the march; a refused
// march leaves the popup open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/troops/SelectUnitPopup_Base.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct ReqSingleMarch_data;
struct RspSingleMarch_data;
}  // namespace packet_client2continent

namespace field {

// Gathering: the fewest strong carriers that take what the tile still holds.
class SelectUnitPopup_Farm : public SelectUnitPopup_Base {
 public:
  int64_t farmableAmount = -1;  // -1: not given
  nDataTables::StackableType stackableType{};

  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv, int64_t _FarmableAmount,
               nDataTables::StackableType _StackableType);
  std::vector<UnitObj> Sort_List() override;
  void Sort() override;
  void SetMarchInfo() override;
  void OnSort_Loadge() override;
  void OnMarch_CB() override;
  void OnMarch_CB_CB() override { SelectUnitPopup_Base::OnMarch_CB_CB(); }

  double GetAmountEffectedValue(double _Amount) const;
  int64_t GetLoadageSec(double _Amount, nDataTables::StackableType _Type) const;
  void SetLoadage();
  // What one load unit stands for of the resource; 0 without its row.
  double ResourceWeight() const;

 protected:
  virtual bool AllianceFarm() const { return false; }
  void Send();
};

class SelectUnitPopup_AlFarm : public SelectUnitPopup_Farm {
 public:
  void OnMarch_CB() override { Send(); }

 protected:
  bool AllianceFarm() const override { return true; }
};

class SelectUnitPopup_Camp : public SelectUnitPopup_Base {
 public:
  void OnMarch_CB() override;
};

class SelectUnitPopup_AlDepot : public SelectUnitPopup_Base {
 public:
  void OnMarch_CB() override;
};

// Towns, and every rally join.
class SelectUnitPopup_Town : public SelectUnitPopup_Base {
 public:
  std::string multiMarchUUID;

  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv,
               const std::string& _MultiMarchUUID,
               nDataTables::FieldObjType _RallyTarget = nDataTables::FieldObjType::FO_Town);
  void SetMarchInfo() override;
  void OnMarch_CB() override;
  void SetAddReward();

 private:
  // The rally's own target, for a join: a bandit nest shows the extra-reward row.
  nDataTables::FieldObjType rallyTarget_ = nDataTables::FieldObjType::FO_Town;
};

class SelectUnitPopup_Monster : public SelectUnitPopup_Base {
 public:
  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv) override;
  void SetMarchInfo() override;
  void OnMarch_CB() override;
  void RspSingleMarch(const packet_client2continent::ReqSingleMarch_data& _Req,
                      const packet_client2continent::RspSingleMarch_data& _Rsp);

 private:
  bool autoHuntShown_ = false;
};

class SelectUnitPopup_Raid : public SelectUnitPopup_Base {
 public:
  void SetMarchInfo() override;
  void OnMarch_CB() override;
  void OnMarch_CB_CB() override;
  void SetRaidTicket();
};

class SelectUnitPopup_Bandit : public SelectUnitPopup_Base {
 public:
  nDataTables::EliteBanditType banditType{};

  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::RallyStandbyTimeType _TimeType,
               nDataTables::EliteBanditType _BanditType, int32_t _FOLv);
  void SetMarchInfo() override;
  void OnMarch_CB() override;
  void OnMarch_CB_CB() override;
  void OnFieldViewport() override;
  void SetAddReward();
};

// Alliance monsters, fortresses, wonders and the palace: single marches and rallies.
class SelectUnitPopup_AlMonster : public SelectUnitPopup_Base {
 public:
  void OnMarch_CB() override;
};
class SelectUnitPopup_AlFortress : public SelectUnitPopup_Base {
 public:
  void OnMarch_CB() override;
};
class SelectUnitPopup_Wonder : public SelectUnitPopup_AlFortress {};
class SelectUnitPopup_Palace : public SelectUnitPopup_Base {
 public:
  void OnMarch_CB() override;
};

class SelectUnitPopup_Ruin : public SelectUnitPopup_Base {
 public:
  nDataTables::RuinsExploreTimeType ruinTimeType{};

  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv,
               nDataTables::RuinsExploreTimeType _TimeType);
  void OnMarch_CB() override;
};

// The forced tutorial's: a fixed march time, nothing sent.
class SelectUnitPopup_Tutorial : public SelectUnitPopup_Base {
 public:
  int32_t forcedMarchSec = 0;
  nDataTables::ForcedTutorialGroupType tutoGroupType{};

  using SelectUnitPopup_Base::SetInfo;
  void SetInfo(nDataTables::FieldObjType _Type, int32_t _CurSupportUnitCount,
               int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
               nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv, int32_t _ForcedMarchSec,
               nDataTables::ForcedTutorialGroupType _TutoGroupType);
  void SetMarchInfo() override;
  void SetTime() override;
  void OnFieldViewport() override {}
  void SetLoadage();
};

}  // namespace field

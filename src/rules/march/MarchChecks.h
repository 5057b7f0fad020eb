// The local checks run before a march request is sent. Each check reads one argument record,
// answers whether the march may go on and, when it may not, explains itself (a toast or a popup
// through the NoticeSink). A chain runs its checks in order, stops at the first that fails, and
// runs the caller's send callback itself when all pass. The server still decides.
//
//   rules::GameUtils::CheckMarch_Attack(type, lv, shield, wonderTick, pos, [&] { SendAttack(); });
//
// The callback runs at most once: at the end of the chain, or later from the OK button of the
// shield warning (never when that popup is closed otherwise).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules {

enum class CheckMarchType : int32_t {
  JoinAlliance = 0,
  AlreadyStartMultiMarch = 1,
  AbleOpponentTownShield = 2,
  AbleOpponentWonderShield = 3,
  OccupationableTile = 4,
  OverlapSupportTroop = 5,
  AbleStaminaForMulti = 6,
  BreakMyShieldForMulti = 7,
  AbleStaminaForSingle = 8,
  BreakMyShieldForSingle = 9,
  MyRequireBuildingLV = 10,
  FullActiveTroop = 11,
  ObjectExistForSingle = 12,
  ObjectExistForMulti = 13,
  AbleUniqueSingleMarch = 14,
  AbleUniqueMultiMarch = 15,
  EnoughResourceGatherLevel = 16,
  ChangedObject = 17,
};

using MarchSendCallback = std::function<void()>;

// The argument records, one per check. A failing check shows its notice only while openNoti.
struct BaseCheckMarchInfo {
  bool openNoti = true;
  virtual ~BaseCheckMarchInfo() = default;
};
struct JoinAllianceInfo : BaseCheckMarchInfo {};
struct AlreadyStartMultiMarchInfo : BaseCheckMarchInfo {
  nDataTables::MultiMarchCurrentState state{};
};
struct AbleOpponentTownShieldInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::SingleMarchPurpose purpose{};
  bool onShield = false;
};
struct AbleOpponentWonderShieldInfo : BaseCheckMarchInfo {
  int64_t constructedTick = 0;
  nDataTables::FieldObjType type{};
  bool isEnemy = false;
};
struct OccupationableTileInfo : BaseCheckMarchInfo {
  std::vector<int32_t> pos;
};
struct FullActiveTroopInfo : BaseCheckMarchInfo {};
struct AbleStaminaForMultiInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  uint8_t lv = 0;
};
struct BreakMyShieldForMultiInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::MultiMarchPurpose purpose{};
  MarchSendCallback cb;
};
struct AbleStaminaForSingleInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  int32_t lv = 0;
  nDataTables::SingleMarchPurpose purpose{};
};
struct BreakMyShieldForSingleInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::SingleMarchPurpose purpose{};
  std::vector<int32_t> pos;
  MarchSendCallback cb;
};
struct MyRequireBuildingLVInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::SingleMarchPurpose purpose{};
};
struct AbleUniqueSingleMarchInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::SingleMarchPurpose purpose{};
  std::vector<int32_t> pos;
};
struct AbleUniqueMultiMarchInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  nDataTables::MultiMarchPurpose purpose{};
  std::vector<int32_t> pos;
};
struct EnoughResourceGatherLevelInfo : BaseCheckMarchInfo {
  nDataTables::StackableType type{};
};
struct ChangedObjectInfo : BaseCheckMarchInfo {
  nDataTables::FieldObjType type{};
  std::vector<int32_t> pos;
};

namespace GameUtils {

// One check of the table; true means the march may go on. The checks without a rule, a value
// outside the table and a record of the wrong kind answer false without a notice.
bool CheckMarch(CheckMarchType _CheckType, const BaseCheckMarchInfo& _Info);

// The chains. True: every check passed and _CB has run. False: a notice is showing, or the
// shield warning now holds _CB.
bool CheckMarch_Common(nDataTables::FieldObjType _FOType,
                       nDataTables::SingleMarchPurpose _SinglePurpose);
bool CheckMarch_Single(nDataTables::FieldObjType _FOType, int32_t _FOLv,
                       nDataTables::SingleMarchPurpose _Purpose, const std::vector<int32_t>& _Pos,
                       MarchSendCallback _CB);
bool CheckMarch_Multi(nDataTables::FieldObjType _FOType, uint8_t _FOLv,
                      nDataTables::MultiMarchPurpose _Purpose, const std::vector<int32_t>& _Pos,
                      MarchSendCallback _CB);
bool CheckMarch_Attack(nDataTables::FieldObjType _FOType, int32_t _FOLv, bool _TownShield,
                       int64_t _WonderConstructedTick, const std::vector<int32_t>& _Pos,
                       MarchSendCallback _CB);
bool CheckMarch_Scout(nDataTables::FieldObjType _FOType, bool _OnShield, int32_t _Lv,
                      int64_t _ConstructedTick, const std::vector<int32_t>& _Pos,
                      MarchSendCallback _CB);
bool CheckMarch_Camp(const std::vector<int32_t>& _Pos, MarchSendCallback _CB);
bool CheckMarch_Farm(nDataTables::FieldObjType _FOType, int32_t _FOLv,
                     nDataTables::StackableType _StackableType, const std::vector<int32_t>& _Pos,
                     MarchSendCallback _CB);
bool CheckMarch_AlStorage(int32_t _Lv, nDataTables::SingleMarchPurpose _Purpose,
                          const std::vector<int32_t>& _Pos, MarchSendCallback _CB);
bool CheckMarch_Assemble(nDataTables::FieldObjType _FOType, uint8_t _FOLv,
                         const std::vector<int32_t>& _Pos, nDataTables::MultiMarchPurpose _Purpose,
                         bool _OnTownShield, int64_t _WonderConstrcutedTick, MarchSendCallback _CB);
bool CheckMarch_JoinMultiMarch(nDataTables::MultiMarchCurrentState _State,
                               nDataTables::MultiMarchPurpose _Purpose,
                               const std::vector<int32_t>& _Pos, nDataTables::FieldObjType _Type,
                               uint8_t _FOLv, MarchSendCallback _CB);

int GetStaminaForSingle(nDataTables::FieldObjType _Type, int _Lv,
                        nDataTables::SingleMarchPurpose _Purpose);
int GetStaminaForMulti(nDataTables::FieldObjType _Type, int _Lv);
void OpenNotiPopupForMarchFail(nDataTables::MarchFailReasonType _Type);
bool CheckFieldTypeAllianceResource(nDataTables::FieldObjType _FieldObjType);

}  // namespace GameUtils
}  // namespace rules

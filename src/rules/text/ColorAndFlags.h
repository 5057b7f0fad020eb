// Colour codes, the change-flag mask of the server's change notification, and the toast layout
// of each notice kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums/SystemEnums.h"

namespace rules {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// Notice kinds and the toast layouts that show them.
enum class eNotifyType : int32_t {
  Text = 0,
  IconText,
  Power,
  Experience,
  DailyMissionClear,
  BuildingAndUpgrade,
  Technology,
  SkillUse,
  UnitTrainning,
  ArtifactEquip,
  ArtifactLift,
  UnitDismissal,
  DefenseWeaponDiscard,
  UseStatueSkill,
  UseItem,
  BuyItem,
  AllianceTechnologyFinish,
  RaidMonsterGen,
  ChattingNotice,
  GMNotice,
  AllianceSupportGet,
  BattleResult,
  AllianceAdvertise,
  BuildingDemolish,
  LackAlliancePrivilege,
  AddAllianceBookmark,
  QuestBoardCompleteAble,
  RaidMonster,
  MonsterInvade,
  ContentsOpen,
  AllianceFameExp,
  FlowerGift,
};
enum class NotifyObjType : int32_t {
  IconText = 0,
  ExperiencePower,
  Power,
  DailyMissionClear,
  QuestBoardCompleteAble,
  Raidmonster,
  MonsterInvade,
  ContentsOpen,
  BattleResult,
  Notice,
  FlowerGift,
};

namespace GameUtils {

// Six or eight hexadecimal digits ("0x" and "#" removed after the length is checked);
// transparent black for any other length or for digits that do not parse.
Color32 ConvertHexCodeToColor32(std::string_view _HexCode);
std::string ConvertColor32ToHexCode(const Color32& _Color);

std::vector<nDataTables::ChangeDataFlag> GetULongToArrChangeDataFlag(uint64_t noti);
std::string GetChangeDataFlagLog(uint64_t _Noti);

NotifyObjType GetNotifyObjTypeByNotifyType(eNotifyType _eNotifyType,
                                           bool separateExperienceAndPower = false);

}  // namespace GameUtils
}  // namespace rules

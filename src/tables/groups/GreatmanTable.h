// Table group Greatman: its container and the records of its sheets.
// Readers: datatables::GreatmanTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDrawChance_DisPlay(F) \
  F(::nDataTables::GreatmanFragmentSummonType, GreatmanFragmentSummonType, NONE) \
  F(::nDataTables::GreatmanFragmentDrawRewardType, GreatmanFragmentDrawRewardType, NONE) \
  F(int32_t, Name_Csv, NONE) \
  F(float, Chance, NONE) \
  F(int32_t, Name_Orderid, NONE)
// Shares GreatmanFragmentDrawRewardType with cDrawChance_DisPlay, the column through which a
// chance row can be matched to its category.
#define NDT_REC_cDrawChanceCategory_DisPlay(F) \
  F(::nDataTables::GreatmanFragmentDrawRewardType, GreatmanFragmentDrawRewardType, NONE) \
  F(int32_t, Category_Csv, NONE) \
  F(int32_t, Category_Orderid, NONE)
// WorldConquestPower is 64-bit here and in the level and skill records, while BattlePoint is
// 32-bit; copying the former into an int can lose its high bits.
#define NDT_REC_cGreatman_Attribute(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(int32_t, BattlePoint, NONE) \
  F(int64_t, WorldConquestPower, NONE) \
  F(int32_t, MaxGreatmanGrade, NONE) \
  F(std::string, GreatmanProfileIMG, NONE) \
  F(std::string, GreatmanIMG, NONE) \
  F(std::string, GreatmanBackgroundIMG, NONE) \
  F(int32_t, GreatmanNameString, NONE) \
  F(int32_t, String_GreatmanDateString, NONE) \
  F(int32_t, GreatmanExplainString, NONE) \
  F(int32_t, GreatmanTalkingStringKey, NONE) \
  F(int32_t, GreatmanProfilePictureSettings, NONE) \
  F(std::string, TownGreatmanCharacter, NONE) \
  F(std::string, FieldGreatmanCharacter, NONE)
// Each EffectValue belongs to the EffectTypeID with the same number. Rows carry both GreatManType
// and GreatmanLV, so a search on the type alone stops at whichever level comes first.
#define NDT_REC_cGreatman_ClassEffect(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(int32_t, GreatmanLV, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID_1, NONE) \
  F(float, EffectValue_1, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID_2, NONE) \
  F(float, EffectValue_2, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID_3, NONE) \
  F(float, EffectValue_3, NONE)
// GetExpAmount is 32-bit but NeedEXP in cGreatman_Level is 64-bit, so a sum of amounts kept in an
// int can overflow before it reaches a large NeedEXP.
#define NDT_REC_cGreatman_GetEXP(F) \
  F(::nDataTables::GreatmanGetExpType, GreatmanGetExpType, NONE) \
  F(int32_t, TrainingTimeSec, NONE) \
  F(int32_t, GetExpAmount, NONE)
// GreatmanGradeTypeGroup is a plain int32_t despite its name, so the compiler will not catch a
// grade swapped with a level or a count.
#define NDT_REC_cGreatman_Grade(F) \
  F(int32_t, GreatmanGradeTypeGroup, NONE) \
  F(int32_t, GreatmanMaxLv, NONE) \
  F(int32_t, NeedGreatmanFragmentcount, NONE)
// There is no GreatManType column, so the experience and power of a level cannot differ between
// greatmen.
#define NDT_REC_cGreatman_Level(F) \
  F(int32_t, GreatmanLv, NONE) \
  F(int64_t, NeedEXP, NONE) \
  F(int32_t, GreatmanPower, NONE) \
  F(int64_t, WorldConquestPower, NONE)
// The three amounts sit side by side in one row, so finding the injury grade is not enough: the
// reader must also choose the column.
#define NDT_REC_cGreatman_RecoveryAmount(F) \
  F(int32_t, GreatmanInjuryGrade, NONE) \
  F(float, DeportRecoveryAmount, NONE) \
  F(float, LiverationRecoveryAmount, NONE) \
  F(float, ReleaseRecoveryAmount, NONE)
// cGreatmanTable searches this list both ways, by greatman and slot and by skill. A skill listed
// for two greatmen resolves to the earlier row. GreatmanSkillGroup must name the list that holds
// the skill's levels, or its maximum level comes out as 0.
#define NDT_REC_cGreatman_SkillMapping(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(::nDataTables::GreatmanSkillSlotType, GreatmanSkillSlotType, NONE) \
  F(::nDataTables::GreatmanSkillTypeGroup, GreatmanSkillGroup, NONE) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE)
#define NDT_REC_cGreatman_Training(F) \
  F(::nDataTables::GreatmanTrainingSlotType, GreatmanTrainingSlotType, NONE) \
  F(int32_t, LimitTownLv, NONE) \
  F(int32_t, PaymentLimit, NONE)
// Keyed by GreatManGroupType, not GreatManType; cGreatmanGet_BuyCondition carries both and so can
// link a greatman to this row. DisplayOrder is its own column, so sheet order need not be display
// order.
#define NDT_REC_cGreatmanClass_Attribute(F) \
  F(::nDataTables::GreatManGroupType, GreatManGroupType, NONE) \
  F(int32_t, ClassCount, NONE) \
  F(int32_t, DisplayOrder, NONE) \
  F(int32_t, DisplayStringKey, NONE) \
  F(std::string, GreatmanClassIcon, NONE)
// Has the same columns as cGreatmanFragment_GetItem, yet the two are distinct types in distinct
// lists. Code for both needs a template, as the skill lists have in LastSkillLevel.
#define NDT_REC_cGreatmanFragment_GetFragment(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(::nDataTables::GreatmanFragmentSummonType, GreatmanFragmentSummonType, NONE) \
  F(int32_t, GetCount, NONE) \
  F(float, GetRatio, NONE)
#define NDT_REC_cGreatmanFragment_GetItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(::nDataTables::GreatmanFragmentSummonType, GreatmanFragmentSummonType, NONE) \
  F(int32_t, GetCount, NONE) \
  F(float, GetRatio, NONE)
// GreatmanFragmentSummonType is also a column of both reward lists, so the rates here can be
// matched to the rewards there.
#define NDT_REC_cGreatmanFragment_SummonAttribute(F) \
  F(::nDataTables::GreatmanFragmentSummonType, GreatmanFragmentSummonType, NONE) \
  F(float, GetItemRate, NONE) \
  F(float, GetGreatmanFragmentRate, NONE) \
  F(int32_t, MaxFreeSummonCount, NONE) \
  F(int32_t, FreeSummonRegenTimeSec, NONE)
// FragmentCost is 64-bit, while NeedGreatmanFragmentcount in cGreatman_Grade is 32-bit; keep the
// cost in an int64_t when passing it on.
#define NDT_REC_cGreatmanGet_BuyCondition(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(::nDataTables::GreatManGroupType, GreatManGroupType, NONE) \
  F(::nDataTables::ItemType, UseFragmentItem, NONE) \
  F(int64_t, FragmentCost, NONE) \
  F(::nDataTables::UserActionType, BuyConditionUserActionType, NONE) \
  F(std::string, BuyConditionPurpose, NONE) \
  F(int32_t, BuyConditionPurposeCount, NONE) \
  F(int32_t, BuyConditionExplainStringKey, NONE)
// Like the buy condition, it pairs an action with a purpose and a count, but it has a probability
// in place of a cost. The purpose is text in both records, so a reader that wants a number has to
// parse it.
#define NDT_REC_cGreatmanGet_FreeCondition(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(::nDataTables::UserActionType, FreeGetUserActionType, NONE) \
  F(std::string, FreeGetPurpose, NONE) \
  F(int32_t, FreeGetPurposeCount, NONE) \
  F(float, FreeGetProbability_Per, NONE) \
  F(int32_t, FreeConditionExplainStringKey, NONE)
// GetGreatmanSkillMaxLevel reads SkillLev from a skill's last row, so each skill's rows must
// ascend by SkillLev. ActivSkillGreatmanLv is a separate level and plays no part in that result.
#define NDT_REC_cGreatmanSkill_Active(F) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE) \
  F(int32_t, ActivSkillGreatmanLv, NONE) \
  F(::nDataTables::ActiveEffectType, ActiveEffectType, NONE) \
  F(float, EffectValue, NONE) \
  F(int32_t, CoolTimeSec, NONE) \
  F(::nDataTables::EffectDisplayType, EffectDisplayType, NONE) \
  F(int32_t, SkillLev, NONE) \
  F(float, ReserchWorkAmount, NONE) \
  F(int32_t, ReserchFood, NONE) \
  F(int32_t, ReserchWood, NONE) \
  F(int32_t, ReserchStone, NONE) \
  F(int32_t, ReserchIron, NONE) \
  F(int32_t, ReserchSilverCoin, NONE) \
  F(int32_t, BattlePoint, NONE) \
  F(int64_t, WorldConquestPower, NONE)
// Names a BuffEffectIDType and has no EffectValue, unlike the other two skill records. Skills may
// interleave, since the level scan filters by skill: rows A1, B1, A2, B3 give 2 for A and 3 for B.
#define NDT_REC_cGreatmanSkill_Buff(F) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE) \
  F(int32_t, ActivSkillGreatmanLv, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, CoolTimeSec, NONE) \
  F(int32_t, EffectApplyCount, NONE) \
  F(int32_t, DurationTimeSec, NONE) \
  F(int32_t, SkillLev, NONE) \
  F(float, ReserchWorkAmount, NONE) \
  F(int32_t, ReserchFood, NONE) \
  F(int32_t, ReserchWood, NONE) \
  F(int32_t, ReserchStone, NONE) \
  F(int32_t, ReserchIron, NONE) \
  F(int32_t, ReserchSilverCoin, NONE) \
  F(int32_t, BattlePoint, NONE) \
  F(int64_t, WorldConquestPower, NONE)
// Has no CoolTimeSec, unlike the active and buff records, so a template over all three can use
// only shared columns such as SkillLev and the Reserch amounts.
#define NDT_REC_cGreatmanSkill_Passive(F) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE) \
  F(int32_t, ActivSkillGreatmanLv, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE) \
  F(int32_t, SkillLev, NONE) \
  F(float, ReserchWorkAmount, NONE) \
  F(int32_t, ReserchFood, NONE) \
  F(int32_t, ReserchWood, NONE) \
  F(int32_t, ReserchStone, NONE) \
  F(int32_t, ReserchIron, NONE) \
  F(int32_t, ReserchSilverCoin, NONE) \
  F(int32_t, BattlePoint, NONE) \
  F(int64_t, WorldConquestPower, NONE)
// There is no SkillLev column, so these texts cannot vary by level. GreatmanSkillIconStringKey is
// a std::string, unlike the int32_t string keys beside it.
#define NDT_REC_cGreatmanSkillDisplay(F) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE) \
  F(int32_t, GreatmanSkillNameStringKey, NONE) \
  F(int32_t, GreatmanSkillExplainStringKey, NONE) \
  F(int32_t, GreatmanSkillDetailExplainStringKey, NONE) \
  F(std::string, GreatmanSkillIconStringKey, NONE) \
  F(::nDataTables::DisplayDirection, GreatmanDisplayDirection, NONE) \
  F(::nDataTables::DisplayEffect, GreatmanSkillDisplayEffect, NONE) \
  F(::nDataTables::DetailDisplayPopup, DetailDisplayPopupDisplay, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Greatman(SHEET, GATHER, PART) \
  SHEET(DrawChance_DisPlay) \
  SHEET(DrawChanceCategory_DisPlay) \
  SHEET(Greatman_Attribute) \
  SHEET(Greatman_ClassEffect) \
  SHEET(Greatman_GetEXP) \
  SHEET(Greatman_Grade) \
  SHEET(Greatman_Level) \
  SHEET(Greatman_RecoveryAmount) \
  SHEET(Greatman_SkillMapping) \
  SHEET(Greatman_Training) \
  SHEET(GreatmanClass_Attribute) \
  SHEET(GreatmanFragment_GetFragment) \
  SHEET(GreatmanFragment_GetItem) \
  SHEET(GreatmanFragment_SummonAttribute) \
  SHEET(GreatmanGet_BuyCondition) \
  SHEET(GreatmanGet_FreeCondition) \
  SHEET(GreatmanSkill_Active) \
  SHEET(GreatmanSkill_Buff) \
  SHEET(GreatmanSkill_Passive) \
  SHEET(GreatmanSkillDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Greatman)

class cGreatmanTable {
 public:
  // Provides the lists under their SHEET names, such as Greatman_SkillMapping, so renaming a sheet
  // also means changing the methods that scan it.
  NDT_GROUP_LISTS(NDT_GROUP_Greatman)

  GreatmanSkillTypeGroup GetGreatmanSkillTypeGroup(GreatmanSkillType _GreatmanSkillType) const;
  // Type and slot must match in the same row. A GST_None result may be passed on to
  // GetGreatmanSkillMaxLevel, which gives 0 as long as no mapping row uses GST_None.
  GreatmanSkillType GetGreatmanSkillType(GreatManType _GreatManType,
                                         GreatmanSkillSlotType _GreatmanSkillSlotType) const;
  // Forwards to the enum overload. A wider integer is cut to 16 bits on the way in, so 65537
  // arrives as 1 and can match a real row.
  GreatmanSkillType GetGreatmanSkillType(uint16_t _GreatManType,
                                         uint16_t _GreatmanSkillSlotType) const;
  // Reverses the lookup by type and slot, but gets back to the same greatman only if no earlier
  // row maps the skill to another.
  GreatManType GetGreatmanType(GreatmanSkillType _GreatmanSkillType) const;
  // SkillLev of the skill's last row in its group's sheet; 0 when the skill is unmapped or
  // its sheet has no row.
  int GetGreatmanSkillMaxLevel(GreatmanSkillType _GreatmanSkillType) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Hold the returned pointer while using rows or iterators from its lists: a row pointer owns
// nothing and dangles once the last owner of the container is gone.
std::shared_ptr<nDataTables::cGreatmanTable> GreatmanTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cGreatmanTable> table);
}  // namespace datatables

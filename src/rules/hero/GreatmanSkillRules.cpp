/*
 * Answers questions about one skill by joining rows of the great man and effect tables with the
 * player's records in core::GameData. Texts, icons and open levels come from the tables alone,
 * while the state checks also read the lists of great men, cool-downs and running buffs. Most
 * look-ups start from the first row that carries the skill and go on through the IDs in that row.
 * GetGreatmanActiveSkillDataGroup joins three of the checks into one state for a given tick. The
 * code keeps no state of its own, and a missing row or record ends in an empty text, null, a
 * default value or false.
 */
#include "rules/hero/GreatmanSkillRules.h"

#include <algorithm>
#include <limits>

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatmanSkillTypeGroup;

namespace {

// The store's pointer is dereferenced unchecked, so the great man table must be loaded before a
// function here runs.
const nDataTables::cGreatmanTable& Table() { return *datatables::GreatmanTable(); }

// Works for every sheet whose rows have a GreatmanSkillType column. The result points into the
// sheet's vector and is valid only as long as those rows stay in place.
template <class Row>
const Row* SkillRow(const std::vector<Row>& rows, GreatmanSkillType skill) {
  auto it = std::find_if(rows.begin(), rows.end(),
                         [skill](const Row& r) { return r.GreatmanSkillType == skill; });
  return it == rows.end() ? nullptr : &*it;
}

const nDataTables::cGreatmanSkillDisplay* DisplayRow(GreatmanSkillType skill) {
  return SkillRow(Table().GreatmanSkillDisplay, skill);
}

// Second step of a buff skill's look-up: the skill row holds only the buff's ID, while effect type
// and value stand in this row.
const nDataTables::cBuff_Attribute* BuffRow(nDataTables::BuffEffectIDType id) {
  const auto& rows = datatables::EffectTable()->Buff_Attribute;
  auto it = std::find_if(rows.begin(), rows.end(),
                         [id](const auto& r) { return r.BuffEffectIDType == id; });
  return it == rows.end() ? nullptr : &*it;
}

// An effect without a row gives the enum's zero value, so callers still get a display type to
// format with.
nDataTables::EffectDisplayType DisplayTypeOf(nDataTables::EffectTypeID etid) {
  const auto* row = GetEffect_Attribute(etid);
  return row ? row->EffectDisplayType : nDataTables::EffectDisplayType{};
}

// Each link of the chain may be absent and is tested from the outside in before the next is
// touched. Null means there is no list; an empty list still gives a pointer. It points into
// GameData, so use it before the town info is replaced.
const std::vector<pc::Buff>* MyBuffs() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo ||
      !town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList)
    return nullptr;
  return &*town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
}

}  // namespace

std::string GetGreatmanSkillName(GreatmanSkillType skill) {
  const auto* row = DisplayRow(skill);
  return row ? LocalText("String_Name_GreatmanSkill", row->GreatmanSkillNameStringKey)
             : std::string();
}

std::string GetGreatmanSkillExplainString(GreatmanSkillType skill) {
  const auto* row = DisplayRow(skill);
  return row ? LocalText("String_Explain_GreatmanSkill", row->GreatmanSkillExplainStringKey)
             : std::string();
}

// The sheets are tried in the order active, buff, passive, and a later hit overwrites the value,
// so the order decides if a skill stands in several. Count and duration come from the buff sheet
// alone and stay empty for other skills.
std::string GetGreatmanSkillDetailExplainString(GreatmanSkillType skill) {
  const auto& t = Table();
  std::string value, count, duration;
  if (const auto* a = SkillRow(t.GreatmanSkill_Active, skill)) {
    // For EDT_Special the value is an amount of time, so it is made a whole number and written as
    // time text: 90.7 goes in as 90.
    value = a->EffectDisplayType == nDataTables::EffectDisplayType::EDT_Special
                ? GetTimeTextWithoutZero(base::TruncSaturate<int64_t>(a->EffectValue))
                : GetEffectValueString(a->EffectDisplayType, a->EffectValue);
  }
  if (const auto* b = SkillRow(t.GreatmanSkill_Buff, skill)) {
    // If the buff row is missing, the value keeps what the active sheet gave, or stays empty;
    // count and duration are still filled, as they stand in the skill row.
    if (const auto* buff = BuffRow(b->BuffEffectIDType))
      value = GetEffectValueString(buff->EffectTypeID, buff->BuffEffectValue);
    count = std::to_string(b->EffectApplyCount);
    duration = GetTimeTextWithoutZero(b->DurationTimeSec);
  }
  if (const auto* p = SkillRow(t.GreatmanSkill_Passive, skill))
    value = GetEffectValueString(p->EffectTypeID, p->EffectValue);
  const auto* display = DisplayRow(skill);
  // The text key stands in the display row, so without it the values gathered above have no
  // sentence to go into.
  if (!display) return {};
  return LocalText("String_Explain_DetailGreatmanSkill", display->GreatmanSkillExplainStringKey,
                   value, count, duration);
}

std::string GetGreatmanKillGroupTypeName(GreatmanSkillTypeGroup group) {
  switch (group) {
    case GreatmanSkillTypeGroup::GSTG_Active:
      return LocalText("String_UI_Greatman", 30021);
    case GreatmanSkillTypeGroup::GSTG_Passive:
      return LocalText("String_UI_Greatman", 30022);
    case GreatmanSkillTypeGroup::GSTG_Buff:
      return LocalText("String_UI_GreatMan", 30023);
    default:
      return {};
  }
}

std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Active& row) {
  return GetEffectValueString(row.EffectDisplayType, row.EffectValue);
}

// The value is read from the buff's row, not from the skill's. A missing buff row or a value of 0
// or less gives an empty text, which differs from the formatted zero of an unlearnt level.
std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Buff& row) {
  const auto* buff = BuffRow(row.BuffEffectIDType);
  if (!buff || buff->BuffEffectValue <= 0) return {};
  // With a value of 5, SkillLev 0 shows 0 and SkillLev 1 shows 5, both in the effect's own format.
  return GetEffectValueString(DisplayTypeOf(buff->EffectTypeID),
                              row.SkillLev < 1 ? 0.0f : buff->BuffEffectValue);
}

// The value stands in the row itself and is formatted whatever its sign, unlike in the buff
// overload.
std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Passive& row) {
  return GetEffectValueString(DisplayTypeOf(row.EffectTypeID),
                              row.SkillLev < 1 ? 0.0f : row.EffectValue);
}

void SetGreatmanSkillSprite(widgets::UISprite* sprite, GreatmanSkillType skill) {
  if (const auto* row = DisplayRow(skill))
    SetTechIconSprite(sprite, row->GreatmanSkillIconStringKey);
}

nDataTables::GreatmanSkillSlotType GetGreatmanSkillSlotType(nDataTables::GreatManType type,
                                                            GreatmanSkillType skill) {
  // Both columns must match: a skill mapped to another great man gives GSST_None here.
  for (const auto& r : Table().Greatman_SkillMapping)
    if (r.GreatManType == type && r.GreatmanSkillType == skill) return r.GreatmanSkillSlotType;
  return nDataTables::GreatmanSkillSlotType::GSST_None;
}

// The zero value stands for "no buff row", so check the skill's group first where a zero ID could
// be taken for a real one.
nDataTables::BuffEffectIDType GetBuffEffectIDTypeByGreatmanSkillType(GreatmanSkillType skill) {
  const auto* row = SkillRow(Table().GreatmanSkill_Buff, skill);
  return row ? row->BuffEffectIDType : nDataTables::BuffEffectIDType{};
}

std::optional<int> GetGreatmanSkillOpenLevel(GreatmanSkillTypeGroup group,
                                             GreatmanSkillType skill) {
  const auto& t = Table();
  // Generic because the three sheets have different row types that share the ActivSkillGreatmanLv
  // column. No row gives nullopt and not 0, since a level of 0 would count as reached.
  auto levelOf = [skill](const auto& rows) -> std::optional<int> {
    if (const auto* r = SkillRow(rows, skill)) return r->ActivSkillGreatmanLv;
    return std::nullopt;
  };
  switch (group) {
    case GreatmanSkillTypeGroup::GSTG_Buff:
      return levelOf(t.GreatmanSkill_Buff);
    case GreatmanSkillTypeGroup::GSTG_Passive:
      return levelOf(t.GreatmanSkill_Passive);
    case GreatmanSkillTypeGroup::GSTG_Active:
      return levelOf(t.GreatmanSkill_Active);
    default:
      return std::nullopt;
  }
}

// The mapping row names both the group, which picks the sheet with the required level, and the
// great man whose level is compared with it.
bool CheckLearnedGreatmanSkill(GreatmanSkillType skill) {
  const auto* mapping = SkillRow(Table().Greatman_SkillMapping, skill);
  if (!mapping) return false;
  const std::optional<int> need = GetGreatmanSkillOpenLevel(mapping->GreatmanSkillGroup, skill);
  const auto* man = GetMyGreatman(mapping->GreatManType);
  // Both results are tested before they are dereferenced, so keep this order. The bound is
  // inclusive: with a need of 10, level 10 has learned the skill and level 9 has not.
  return need && man && man->Level >= *need;
}

// Cool-downs are recorded by great man and slot, so each entry is translated into its skill
// through the table before it is compared. The first entry for the skill decides.
bool CheckGreatmanSkillInCoolTime(GreatmanSkillType skill, int64_t serverTick) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return false;
  const auto& t = Table();
  for (const pc::GreatmanSkillCoolTimeInfo& c : men->greatmanSkillCoolTimeInfoList) {
    // The end tick itself is already free: with an end of 1000, tick 999 is in cool-down and 1000
    // is not. serverTick must use the same clock and unit as CooldownEndTick.
    if (t.GetGreatmanSkillType(c.GreatmanType, c.GreatmanSkillSlotType) == skill)
      return serverTick < c.CooldownEndTick;
  }
  return false;
}

// The group is tested first because a skill of another group would give the zero buff ID, which
// must not be searched for in the list.
const pc::Buff* GetBuffByGreatmanTypeAndSkillType(nDataTables::GreatManType,
                                                  GreatmanSkillType skill) {
  if (Table().GetGreatmanSkillTypeGroup(skill) != GreatmanSkillTypeGroup::GSTG_Buff) return nullptr;
  const auto* buffs = MyBuffs();
  if (!buffs) return nullptr;
  // The ID is narrowed to 16 bits for the comparison with BuffID, so table IDs have to fit into
  // that range.
  const auto id = static_cast<uint16_t>(GetBuffEffectIDTypeByGreatmanSkillType(skill));
  auto it = std::find_if(buffs->begin(), buffs->end(),
                         [id](const pc::Buff& b) { return b.BuffID == id; });
  return it == buffs->end() ? nullptr : &*it;
}

bool CheckPossibleUseGreatmanSkill(GreatmanSkillType skill) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return false;
  const auto& t = Table();
  for (const pc::GreatmanInfo& g : men->greatmanInfoList) {
    if (!g.SkillList) continue;
    for (const pc::GreatmanSkillInfo& s : *g.SkillList) {
      if (t.GetGreatmanSkillType(g.GreatmanType, s.GreatmanSkillSlotType) != skill) continue;
      // A closed slot ends the search for this great man only; the loop goes on, as another one
      // may have the same skill open.
      if (s.IsOpen) return true;
      break;
    }
  }
  return false;
}

ActiveSkillDataGroup GetGreatmanActiveSkillDataGroup(GreatmanSkillType skill, int64_t serverTick) {
  ActiveSkillDataGroup g;
  g.isGreatmanSkill = true;
  g.greatmanSkillType = skill;
  g.isLearned = CheckLearnedGreatmanSkill(skill);
  g.isCoolDown = CheckGreatmanSkillInCoolTime(skill, serverTick);
  // Being in the buff list is what counts; no end time is compared with serverTick, so the flag is
  // as fresh as the list.
  g.isDurationTime =
      GetBuffByGreatmanTypeAndSkillType(Table().GetGreatmanType(skill), skill) != nullptr;
  return g;
}

}  // namespace rules::GameUtils

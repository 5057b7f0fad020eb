/*
 * Answers questions about great men by joining the lord's own lists, held in GameData, with the
 * rows of the great-man table. Nearly every function is a first-match search through FirstRow
 * followed by a fallback, so a holder that has not arrived reads like owning nothing. Nothing is
 * stored here: each call reads the current lists and sheets. The plunder and restore checks take
 * the server tick from the caller, so several checks can be judged at one moment.
 */
#include "rules/hero/GreatmanRules.h"

#include <algorithm>
#include <limits>

#include "base/Enum.h"
#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/device/KeptOnce.h"
#include "rules/device/TableCache.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/GreatmanTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::GreatManType;

namespace {

const nDataTables::cGreatmanTable& Table() { return *datatables::GreatmanTable(); }

// Returns a pointer into the container itself, or null without a match, so callers must test it
// and must not keep it past a change of the list. The return type is only deduced from front(),
// never evaluated, so an empty container is fine.
template <class Rows, class Pred>
auto FirstRow(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
  auto it = std::find_if(rows.begin(), rows.end(), pred);
  return it == rows.end() ? nullptr : &*it;
}

const nDataTables::cGreatman_Attribute* AttributeRow(GreatManType type) {
  return FirstRow(Table().Greatman_Attribute, [type](auto& r) { return r.GreatManType == type; });
}
const nDataTables::cGreatmanGet_BuyCondition* BuyRow(GreatManType type) {
  return FirstRow(Table().GreatmanGet_BuyCondition,
                  [type](auto& r) { return r.GreatManType == type; });
}

// 0 stands for no main great man, and is also the answer while the town or lord data is absent.
// CheckExistMainGreatman relies on this.
uint16_t MainGreatmanType() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return 0;
  return town->MyLordInfo_data->LordInfo->MainGreatManType;
}

// Judged by the state alone, without the end ticks that CheckGreatmanPlunderState also weighs.
bool IsPlunderedOrInjured(uint16_t state) {
  using S = nDataTables::GreatmanStateGroupType;
  const auto s = static_cast<S>(state);
  return s == S::GSGT_PlunderMove || s == S::GSGT_Plunder || s == S::GSGT_Injury;
}

// BattlePoint of the first skill row of the skill in its group's sheet.
double SkillBattlePoint(nDataTables::GreatmanSkillType skill, PowerScale scale) {
  const auto& t = Table();
  auto bp = [skill, scale](const auto& rows) -> double {
    const auto* row = FirstRow(rows, [skill](auto& r) { return r.GreatmanSkillType == skill; });
    if (!row) return 0;
    return scale == PowerScale::WorldConquest ? static_cast<double>(row->WorldConquestPower)
                                              : row->BattlePoint;
  };
  // The skill's group names the one sheet to search. A skill of any other group, or without a row
  // in its sheet, adds 0 to the power.
  switch (t.GetGreatmanSkillTypeGroup(skill)) {
    case nDataTables::GreatmanSkillTypeGroup::GSTG_Buff:
      return bp(t.GreatmanSkill_Buff);
    case nDataTables::GreatmanSkillTypeGroup::GSTG_Passive:
      return bp(t.GreatmanSkill_Passive);
    case nDataTables::GreatmanSkillTypeGroup::GSTG_Active:
      return bp(t.GreatmanSkill_Active);
    default:
      return 0;
  }
}

}  // namespace

const pc::GreatmanInfo* GetMyGreatman(GreatManType type) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return nullptr;
  // The records carry the type as a plain 16-bit number, so the enum is converted once before the
  // search.
  const auto want = static_cast<uint16_t>(type);
  return FirstRow(men->greatmanInfoList, [want](auto& g) { return g.GreatmanType == want; });
}

std::string GetGreatmanYearString(GreatManType type) {
  const auto* row = AttributeRow(type);
  return row ? LocalText("String_Explain_GreatmanDate", row->String_GreatmanDateString)
             : std::string();
}

std::string GetGreatmanExplain(GreatManType type) {
  const auto* row = AttributeRow(type);
  return row ? LocalText("String_Explain_Greatman", row->GreatmanExplainString) : std::string();
}

std::string GetGreatmanLevelName(int level, GreatManType type) {
  return LocalText("String_UI_GreatMan", 50002, level, GetGreatmanName(type));
}

std::string GetGreatmanBGTexture(GreatManType type) {
  const auto* row = GetGreatmanPictureRow(type);
  return row ? LoadedGreatmanPicture("LordBackgroundImage", row->GreatmanBackgroundIMG)
             : std::string();
}

std::string GetMyBigGreatManImage() {
  return GetBigGreatManImage(static_cast<GreatManType>(MainGreatmanType()));
}
std::string GetMySmallGreatManImage() {
  return GetSmallGreatManImage(static_cast<GreatManType>(MainGreatmanType()));
}

bool IsKnownGreatmanType(uint16_t type) {
  // Without the sheet (not loaded yet) no kind can be judged, and none is refused.
  if (Table().Greatman_Attribute.empty()) return true;
  // 0 means no great man, so it is refused without a look-up once the sheet has rows.
  return type != 0 && AttributeRow(static_cast<GreatManType>(type)) != nullptr;
}

std::vector<pc::GreatmanInfo> KeptGreatmen(std::vector<pc::GreatmanInfo> list) {
  // The first function gives the key by which duplicates are recognised, the second tells which
  // entries may stay. While the attribute sheet is empty the second accepts every kind, so only
  // duplicates are dropped.
  return rules::KeptOnce(
      std::move(list), "great men", [](const pc::GreatmanInfo& g) { return g.GreatmanType; },
      [](const pc::GreatmanInfo& g) { return IsKnownGreatmanType(g.GreatmanType); });
}

bool CheckExistGreatman(GreatManType type) { return GetMyGreatman(type) != nullptr; }
bool CheckMainGreatman(GreatManType type) {
  return MainGreatmanType() == static_cast<uint16_t>(type);
}
bool CheckExistMainGreatman() { return MainGreatmanType() != 0; }

bool CheckGreatmanPlunderState(GreatManType type, int64_t serverTick) {
  const auto* g = GetMyGreatman(type);
  if (!g) return false;
  using S = nDataTables::GreatmanStateGroupType;
  const auto s = static_cast<S>(g->State);
  // Either sign is enough. With PlunderEndTick 150, tick 149 answers true whatever the state; from
  // tick 150 on only the two plunder states do.
  return serverTick < g->PlunderEndTick || s == S::GSGT_PlunderMove || s == S::GSGT_Plunder;
}

bool CheckGreatmanRestoreState(GreatManType type, int64_t serverTick) {
  const auto* g = GetMyGreatman(type);
  // Only the tick counts here, not the state, and the end tick itself is already outside the
  // period.
  return g && serverTick < g->RestoreEndTick;
}

// Looks for the type in the class slots, not at the great man's own state. A missing holder, reply
// or list means no class is set.
bool IsSetGreatmanClass(GreatManType type) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men || !men->getGreatmanClassList_data || !men->getGreatmanClassList_data->ClassList)
    return false;
  const auto want = static_cast<uint16_t>(type);
  const auto& list = *men->getGreatmanClassList_data->ClassList;
  return std::any_of(list.begin(), list.end(),
                     [want](const pc::GreatmanClassSlotInfo& c) { return c.GreatmanType == want; });
}

nDataTables::GreatManGroupType GetGreatmanClass(GreatManType type) {
  const auto* row = BuyRow(type);
  // The class comes from the buy-condition sheet, not the attribute sheet. Without a row it is the
  // enum's zero value.
  return row ? row->GreatManGroupType : nDataTables::GreatManGroupType{};
}

std::string GetGreatmanClassIconName(GreatManType type) {
  const auto group = GetGreatmanClass(type);
  const auto* row = FirstRow(Table().GreatmanClass_Attribute,
                             [group](auto& r) { return r.GreatManGroupType == group; });
  return row ? row->GreatmanClassIcon : std::string();
}

std::string GetGreatmanClassBareName(nDataTables::GreatManGroupType group) {
  const auto* row = FirstRow(Table().GreatmanClass_Attribute,
                             [group](auto& r) { return r.GreatManGroupType == group; });
  return row ? LocalText("String_Name_GreatmanClass", row->DisplayStringKey) : std::string();
}

std::string GetGreatmanClassName(nDataTables::GreatManGroupType group) {
  auto name = GetGreatmanClassBareName(group);
  // An unknown class stays empty, so callers can test for it; otherwise the label would be built
  // around an empty name.
  return name.empty() ? name : LocalText("String_UI_GreatMan", 50078, name);
}

std::string GetGreatmanClassName(GreatManType type) {
  return GetGreatmanClassName(GetGreatmanClass(type));
}

int64_t GetGreatmanBuyConditionValue(GreatManType type) {
  const auto* row = BuyRow(type);
  if (!row) return 0;
  // Conditions other than building are counted by the server, so the quantity is read from the
  // list it sent; no entry means no progress yet.
  if (row->BuyConditionUserActionType != nDataTables::UserActionType::UAT_Build) {
    const auto& men = core::GameData::GreatmanInfo;
    if (!men) return 0;
    const auto want = static_cast<uint16_t>(type);
    const auto* info = FirstRow(men->greatmanBuyConditionInfoList,
                                [want](auto& c) { return c.GreatmanType == want; });
    return info ? info->Quantity : 0;
  }
  // For a building condition the purpose column holds the building type as text. Text that names
  // no building type, or a building the town does not have, gives 0.
  const auto building = base::ParseEnum<nDataTables::BuildingType>(row->BuyConditionPurpose);
  if (!building) return 0;
  const auto* b = FirstBuilding(*building);
  return b ? b->Level : 0;
}

nDataTables::ItemType GetGreatmanFragmentItemType(GreatManType type) {
  const auto* row = BuyRow(type);
  return row ? row->UseFragmentItem : nDataTables::ItemType{};
}

int GetGreatManMaxGrade(GreatManType type) {
  const auto* row = AttributeRow(type);
  return row ? row->MaxGreatmanGrade : 0;
}

// An unknown grade gives a cap of 0, which IsTrainableGreatman then reads as no room left to
// train.
int GetGreatmanGradeMaxLevel(int grade) {
  const auto* row = FirstRow(Table().Greatman_Grade,
                             [grade](auto& r) { return r.GreatmanGradeTypeGroup == grade; });
  return row ? row->GreatmanMaxLv : 0;
}

int GetGreatManMaxLevel(GreatManType type) {
  // Goes through the highest grade the type can reach, so this is the final cap. The cap at the
  // present grade comes from GetGreatmanGradeMaxLevel with the man's own Grade.
  return GetGreatmanGradeMaxLevel(GetGreatManMaxGrade(type));
}

int64_t ExchangeGreatmanExpToSilverCoin(int64_t exp) {
  return exp * core::GameConst::GreatmanExpExchangeRateSilverCoin;
}

int64_t ExchangeSilverCoinToGreatmanExp(int64_t silverCoin) {
  const int64_t rate = core::GameConst::GreatmanExpExchangeRateSilverCoin;
  // Silver below one full unit of experience is dropped: at a rate of 10, 95 coins give 9. A rate
  // of 0 gives 0 instead of dividing by it.
  return rate == 0 ? 0 : silverCoin / rate;
}

// Adds up, for each great man who counts, the power of his type, of his level and of his open
// skills. With 100 for the type, 50 for the level, two open skills of 10 and one closed skill, he
// adds 170. The scale picks the column in all three places, so ordinary and world-conquest figures
// never mix in one sum.
double GetGreatmanPower(PowerScale scale) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return 0;
  const auto& t = Table();
  double sum = 0;
  for (const pc::GreatmanInfo& g : men->greatmanInfoList) {
    // Types from this constant upward are NPCs and add nothing, even when they are in the list.
    if (g.GreatmanType >= core::GameConst::NpcTypeEnumRangeInGreatManType) continue;
    if (IsPlunderedOrInjured(g.State)) continue;
    const auto type = static_cast<GreatManType>(g.GreatmanType);
    const auto* row = AttributeRow(type);
    const int level = g.Level;
    const auto* levelRow =
        FirstRow(t.Greatman_Level, [level](auto& r) { return r.GreatmanLv == level; });
    // Both rows are needed: if either is missing the man adds nothing at all, not even his skills.
    if (!row || !levelRow) continue;
    const bool wc = scale == PowerScale::WorldConquest;
    sum += wc ? static_cast<double>(row->WorldConquestPower) : row->BattlePoint;
    sum += wc ? static_cast<double>(levelRow->WorldConquestPower) : levelRow->GreatmanPower;
    // Without a skill list the type and level power already added still count.
    if (!g.SkillList) continue;
    for (const pc::GreatmanSkillInfo& s : *g.SkillList) {
      if (!s.IsOpen) continue;
      // The skill record names only a slot; the table turns the great man's type and that slot
      // into the skill whose power is added.
      sum +=
          SkillBattlePoint(t.GetGreatmanSkillType(g.GreatmanType, s.GreatmanSkillSlotType), scale);
    }
  }
  return sum;
}

// One row per type and level carries three pairs of effect id and value, and the column picks the
// pair. A missing row gives a zero id with value 0, so callers need no separate check before
// adding the value.
GreatManclassEffectData GetGreatManClassEffect(GreatManType type, int level,
                                               GreatManClassColumnType column) {
  const auto* row = GetGreatman_ClassEffect(type, level);
  if (!row) return {};
  switch (column) {
    case GreatManClassColumnType::ColumnType1:
      return {row->EffectTypeID_1, row->EffectValue_1};
    case GreatManClassColumnType::ColumnType2:
      return {row->EffectTypeID_2, row->EffectValue_2};
    case GreatManClassColumnType::ColumnType3:
      return {row->EffectTypeID_3, row->EffectValue_3};
  }
  // Reached only by a number cast to the enum that is none of its three columns.
  return {};
}

int64_t GetGreatmanRescueDeadline(const pc::GreatmanInfo& man) {
  using C = nDataTables::ConstValueType;
  const int64_t jail = GetConstIntValue(C::CVT_MaxPlunderGreatmanJailTimeSec);
  const int64_t rescue = GetConstIntValue(C::CVT_PlunderGreatmanRescueTimeSec);
  // With a jail time of 86400 seconds and a rescue window of 3600, the deadline lies 82800 seconds
  // before PlunderEndTick, so a jail term that runs its full length leaves the first hour for a
  // rescue. The seconds are converted first, since the end is in ticks.
  return base::SaturatingSub(man.PlunderEndTick, base::SecToNano(jail - rescue));
}

// The cap is that of the grade he holds now, not the highest his type can reach, so a man at his
// cap becomes trainable again once his grade rises to one with a higher cap. The comparison is
// strict: with a cap of 20, level 19 passes and level 20 does not.
bool IsTrainableGreatman(const pc::GreatmanInfo& g) {
  using S = nDataTables::GreatmanStateGroupType;
  const auto s = static_cast<S>(g.State);
  return !CheckBaseGreatmanType(static_cast<GreatManType>(g.GreatmanType)) &&
         g.Level < GetGreatmanGradeMaxLevel(g.Grade) &&
         (s == S::GSGT_Idle || s == S::GSGT_AppointmentClass);
}

bool ExistTraingAbleGreatman() {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return false;
  // Stops at the first man who qualifies; an empty list answers false.
  return std::any_of(men->greatmanInfoList.begin(), men->greatmanInfoList.end(),
                     [](const pc::GreatmanInfo& g) { return IsTrainableGreatman(g); });
}

}  // namespace rules::GameUtils

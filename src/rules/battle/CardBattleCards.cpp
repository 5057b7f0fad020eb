/*
 * Fills in what a battle card shows and words the battle log. InitCard prepares a card: it sorts
 * the units first, then derives count, power, name and picture through the free functions, and
 * ends with InitSpecialBuff. The log functions keep no state; they choose a text key from facts
 * such as deaths, skill and siege, and LocalText puts in the names and numbers. Names, pictures
 * and percentages come from the data tables, so those must be loaded before a card or a line is
 * built.
 */
#include "rules/battle/CardBattleCards.h"

#include <algorithm>

#include "base/Format.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/StoryDungeonTable.h"

namespace rules::GameUtils {

using battle::CardBattleControllType;
using battle::CardBattleScenarioActorCardInfo;
using nDataTables::UnitGroupSkill;
using nDataTables::UnitGroupType;

namespace {

constexpr std::string_view kSheet = "String_UI_CardBattle";

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

bool IsSiege(UnitGroupType group) {
  return group == UnitGroupType::UGT_SiegeRam || group == UnitGroupType::UGT_Siegeweapon;
}

// Works for every passive skill sheet, since their row types share the UnitGroupSkill field. The
// first match wins, and the pointer refers into the table itself, so it must not outlive the
// table's rows.
template <class Row>
const Row* SkillRow(const std::vector<Row>& rows, UnitGroupSkill skill) {
  for (const auto& r : rows)
    if (r.UnitGroupSkill == skill) return &r;
  return nullptr;
}

// The pre-round lines: key by deaths and siege, the count only when someone died.
std::string PreRoundLine(const CardBattleScenarioActorCardInfo& card, int withDeaths, int without) {
  // The siege line sits right after the ordinary one. With the archer tower's 17 and 19, a siege
  // card that lost units gets 18, and one without losses gets 20.
  const int siege = IsSiege(card.UnitGroup) ? 1 : 0;
  const std::string name = GetUnitGroupName(card.UnitGroup);
  if (card.DeathCount >= 1)
    return LocalText(kSheet, withDeaths + siege, std::string(), name, card.DeathCount);
  return LocalText(kSheet, without + siege, std::string(), name);
}

}  // namespace

// A three-way result: negative when a goes first, positive when b does, 0 for a tie. A caller that
// needs a less-than must test for < 0, as InitCard does; used directly as a bool, 1 and -1 would
// both read as true.
int SortBattleCardUnit(const battle::UnitDataInBattleCard& a,
                       const battle::UnitDataInBattleCard& b) {
  if (a.UnitAttr.UnitTier != b.UnitAttr.UnitTier)
    return a.UnitAttr.UnitTier < b.UnitAttr.UnitTier ? -1 : 1;
  if (a.UnitAttr.NationType != b.UnitAttr.NationType)
    return a.UnitAttr.NationType < b.UnitAttr.NationType ? -1 : 1;
  return 0;
}

int GetBattleCardUnitCnt(const battle::BattleCardData& _battleCardData) {
  int count = 0;
  for (const auto& u : _battleCardData.CardUnitList) count += u.Unit.Count;
  return count;
}

double GetBattleCardUnitPower(const battle::BattleCardData& _battleCardData) {
  double power = 0;
  for (const auto& u : _battleCardData.CardUnitList) power += u.Unit.Count * u.UnitAttr.Power;
  return power;
}

std::string GetBattleCardName(const battle::BattleCardData& _battleCardData) {
  return GetUnitGroupName(_battleCardData.CardUnitGroupType);
}

// Expects the list to be sorted already, because it simply takes the last unit. A unit type
// without a UnitDisplay row gives an empty name too.
std::string GetBattleCardSpriteName(const battle::BattleCardData& _battleCardData) {
  if (_battleCardData.CardUnitList.empty()) return {};
  const auto type = _battleCardData.CardUnitList.back().UnitAttr.UnitTypeName;
  for (const auto& row : Units().UnitDisplay)
    if (row.UnitTypeName == type) return row.UnitImage_File;
  return {};
}

// Takes the deaths from the front of the list, so a sorted card loses its lowest tiers first. With
// counts 30 and 50 and 40 deaths, it takes 30 from the first unit and 10 from the second, and
// lowers Power by each share times that unit's own power. Deaths beyond the listed units are
// ignored, and zero or fewer change nothing.
void KillBattleCardhUnits(battle::BattleCardData& _battleCardData, int _TotalDeathCnt) {
  int removed = 0;
  double power = 0;
  for (const auto& u : _battleCardData.CardUnitList) {
    if (removed >= _TotalDeathCnt) break;
    const int take = std::min(u.Unit.Count, _TotalDeathCnt - removed);
    // The break above leaves at least one death to hand out here, so this skips just the entries
    // that have no units.
    if (take <= 0) continue;
    removed += take;
    power += take * u.UnitAttr.Power;
  }
  _battleCardData.UnitCnt -= removed;
  _battleCardData.Power -= power;
}

// The order of the tests is the priority: counter with skill, counter, skill, defence weapon,
// plain hit. A defence weapon hit therefore counts only when neither a counter nor a skill is
// involved, and then _isAttack no longer matters.
CardBattleControllType GetCardBattleControllType(bool _isAttack, UnitGroupSkill _unitGroupSkill,
                                                 bool _isCounter, bool _beHitFromDefenseWeapon) {
  const bool skill = _unitGroupSkill != UnitGroupSkill::UGS_None;
  if (_isCounter && skill)
    return _isAttack ? CardBattleControllType::SkillCounterHit
                     : CardBattleControllType::SkillCounterBeHit;
  if (_isCounter)
    return _isAttack ? CardBattleControllType::CounterHit : CardBattleControllType::CounterBeHit;
  if (skill)
    return _isAttack ? CardBattleControllType::SkillHit : CardBattleControllType::SkillBeHit;
  if (_beHitFromDefenseWeapon) return CardBattleControllType::DefenseWeaponBeHit;
  return _isAttack ? CardBattleControllType::Hit : CardBattleControllType::BeHit;
}

// The siege offset follows the unit that is hit, not the hitter. A skill hit that kills siege
// units uses key 8, the same hit on other units key 7; without deaths the keys are 15 and 14. The
// side of the log changes only the inner deaths text, 11 or 12, which is built first and passed
// into the line.
std::string GetCardBattleLogMessage(bool _isLeftLog,
                                    const CardBattleScenarioActorCardInfo& _hitActor,
                                    const CardBattleScenarioActorCardInfo& _beHitActor,
                                    UnitGroupSkill _skillType) {
  const std::string hitter = GetUnitGroupName(_hitActor.UnitGroup);
  const std::string target = GetUnitGroupName(_beHitActor.UnitGroup);
  const bool skill = _skillType != UnitGroupSkill::UGS_None;
  const int siege = IsSiege(_beHitActor.UnitGroup) ? 1 : 0;
  if (_beHitActor.DeathCount != 0) {
    const std::string deaths = LocalText(kSheet, _isLeftLog ? 11 : 12, _beHitActor.DeathCount);
    if (skill)
      return LocalText(kSheet, 7 + siege, hitter, GetUnitGroupSkillNameString(_skillType), target,
                       deaths);
    return LocalText(kSheet, 0 + siege, hitter, target, deaths);
  }
  if (skill)
    return LocalText(kSheet, 14 + siege, hitter, GetUnitGroupSkillNameString(_skillType), target);
  return LocalText(kSheet, 2 + siege, hitter, target);
}

std::string GetCardBattleLogMessage(bool /*_isLeftLog*/, UnitGroupType _unitGroupType,
                                    UnitGroupSkill _unitGroupSkill, bool _isAttackTroop,
                                    bool /*_isHitActor*/) {
  const auto& units = Units();
  auto line = [&](int key, float percent) {
    return LocalText(kSheet, key, GetUnitGroupName(_unitGroupType),
                     GetUnitGroupSkillNameString(_unitGroupSkill), percent);
  };
  // The sheets are tried in a fixed order and the first one holding the skill decides both the key
  // and the percentage column.
  if (const auto* r = SkillRow(units.ATKTurn_PassiveSkill, _unitGroupSkill))
    return line(4, r->IncreaseATK_Per);
  if (const auto* r = SkillRow(units.DEFTurn_PassiveSkill, _unitGroupSkill))
    return line(5, r->IncreaseDEF_Per);
  if (const auto* r = SkillRow(units.ReduceDmg_PassiveSkill, _unitGroupSkill))
    return line(6, r->DecreaseReduceDmg_Per);
  if (const auto* r = SkillRow(units.BattleType_PassiveSkill, _unitGroupSkill)) {
    // A battle type row has separate columns for attacker and defender. The attack bonus takes
    // precedence: ATK 0 and DEF 10 gives key 5 with 10, while ATK 5 and DEF 10 gives key 4 with 5.
    const float atk = _isAttackTroop ? r->AttackerIncreaseATK_Per : r->DefenserIncreaseATK_Per;
    const float def = _isAttackTroop ? r->AttackerIncreaseDEF_Per : r->DefenserIncreaseDEF_Per;
    return atk > 0 ? line(4, atk) : line(5, def);
  }
  return {};
}

std::string GetCardBattleLogMessageForSpecialBuff(UnitGroupType _unitGroupType,
                                                  UnitGroupSkill _unitGroupSkill, float _value,
                                                  bool _isAttackBuff) {
  const std::string group = GetUnitGroupName(_unitGroupType);
  const std::string skill = GetUnitGroupSkillNameString(_unitGroupSkill);
  // A value of 0.01 or less would show as next to nothing, so it gets a line without a number.
  // Larger values appear with at most two decimals, 12.50 as 12.5.
  if (_value > 0.01f)
    return LocalText(kSheet, _isAttackBuff ? 4 : 5, group, skill, base::Format("{0:0.##}", _value));
  return LocalText(kSheet, _isAttackBuff ? 51 : 52, group, skill);
}

std::string GetCardBattleLogMessageForArcherTower(
    const CardBattleScenarioActorCardInfo& _beHitActor) {
  return PreRoundLine(_beHitActor, 17, 19);
}

std::string GetCardBattleLogMessageForDefenseWeapon(
    const CardBattleScenarioActorCardInfo& _beHitActor) {
  return PreRoundLine(_beHitActor, 21, 23);
}

// An unknown skill yields an empty name, which the log lines then insert as it is.
std::string GetUnitGroupSkillNameString(UnitGroupSkill _unitGroupSkill) {
  const auto& rows = datatables::StoryDungeonTable()->StoryDungeon_UnitGroupSkillDisplay;
  for (const auto& row : rows)
    if (row.UnitGroupSkill == _unitGroupSkill)
      return LocalText("String_Name_UnitSkill", row.SkillNameStringKey);
  return {};
}

std::string GetCardBattleTypeExplainString(nDataTables::BattleTypeGroup _battleTypeGroup) {
  using B = nDataTables::BattleTypeGroup;
  switch (_battleTypeGroup) {
    case B::BTG_FieldBattle:
      return LocalText(kSheet, 41);
    case B::BTG_TownBattle:
      return LocalText(kSheet, 42);
    case B::BTG_MonsterBattle:
      return LocalText(kSheet, 43);
    case B::BTG_RaidMonsterBattle:
      return LocalText(kSheet, 44);
    case B::BTG_EliteBandit:
      return LocalText(kSheet, 45);
    case B::BTG_AllianceMonster:
      return LocalText(kSheet, 46);
    default:
      return {};
  }
}

// Without a registered HubTown the sound is skipped silently, so callers need no check of their
// own.
void PlayCardBattleSE(const std::string& _name) {
  if (auto* hub = core::services::Get<core::services::HubTown>()) hub->PlaySE(_name);
}

}  // namespace rules::GameUtils

namespace battle {

void BattleCardData::InitCard() {
  // A card without a group or units is left untouched: fields filled earlier keep their values,
  // the special buff included.
  if (CardUnitGroupType == nDataTables::UnitGroupType::UGT_None || CardUnitList.empty()) return;
  // Must come before the picture is chosen, which relies on the highest tier being last. Units
  // equal in tier and nation keep their order.
  std::stable_sort(CardUnitList.begin(), CardUnitList.end(),
                   [](const UnitDataInBattleCard& a, const UnitDataInBattleCard& b) {
                     return rules::GameUtils::SortBattleCardUnit(a, b) < 0;
                   });
  UnitCnt = rules::GameUtils::GetBattleCardUnitCnt(*this);
  Power = rules::GameUtils::GetBattleCardUnitPower(*this);
  CardName = rules::GameUtils::GetBattleCardName(*this);
  CardSpriteName = rules::GameUtils::GetBattleCardSpriteName(*this);
  InitSpecialBuff();
}

// Starts from zero, so calling it again does not add the bonus twice. Units without a nation are
// passed over. For the others the first matching row adds its rate times the unit count: 0.02 per
// unit and 150 units add 3.
void BattleCardData::InitSpecialBuff() {
  specialBuff_ATK = 0;
  specialBuff_DEF = 0;
  specialBuffType = nDataTables::UnitGroupSkill::UGS_None;
  const auto& skills = datatables::UnitTable()->SpecialUnit_PassiveSkill;
  for (const auto& unit : CardUnitList) {
    if (unit.UnitAttr.NationType == nDataTables::NationType::NT_None) continue;
    for (const auto& row : skills) {
      if (row.UnitType1 != unit.UnitAttr.UnitTypeName) continue;
      // The bonuses add up over all matching units, but the type is overwritten each time, so the
      // last matching unit in the list names the buff.
      specialBuffType = row.UnitGroupSkill;
      specialBuff_ATK += row.IncreaseATKPerUnit_Per * static_cast<float>(unit.Unit.Count);
      specialBuff_DEF += row.IncreaseDEFPerUnit_Per * static_cast<float>(unit.Unit.Count);
      break;
    }
  }
}

}  // namespace battle

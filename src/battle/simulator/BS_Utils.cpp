/*
 * Serves the simulator with text, storage and table copies. The upper part converts between keys,
 * enums, typed text and JSON, mostly answering with an empty string, None or zero when nothing
 * fits, and turns battle log entries into JSON and back. The lower part keeps two copies of the
 * game's unit and battle tables: a base copy for resets to read and a live copy for the editors to
 * change. The first access makes them together, and ScopedTables puts the live pair in the game's
 * place for as long as it exists.
 */
#include "battle/simulator/BS_Utils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "engine/Log.h"

namespace battle {

namespace nd = nDataTables;
using nlohmann::json;

float BS_Utils::CountAttackRate = 0;

// A developer scene: its labels are the same Korean texts whatever the game's language.
std::string BS_Utils::SimulatorText(int key) {
  // An unknown key gives an empty string. The "{0}" in key 51 is returned as it stands, not filled
  // in here.
  static constexpr std::pair<int, std::string_view> kTexts[] = {
      {1, "필드"},      {2, "타운"},      {3, "몬스터"},    {4, "레이드"},  {5, "불가사의"},
      {6, "황성"},      {11, "검병"},     {12, "창병"},     {13, "궁병"},   {14, "석궁병"},
      {15, "기병"},     {16, "궁기병"},   {17, "충차"},     {18, "투석기"}, {21, "전투 시작"},
      {31, "전투타입"}, {32, "특수유닛"}, {33, "패시브"},   {34, "액티브"}, {41, "공격시"},
      {42, "방어시"},   {43, "스플래시"}, {44, "추가공격"}, {45, "반격"},   {46, "피해감소"},
      {51, "스킬{0}"},  {52, "확정"},
  };
  for (const auto& [k, text] : kTexts)
    if (k == key) return std::string(text);
  return {};
}

namespace {

// Battle types are keys 1-6 of the simulator's sheet, unit groups 11-18.
constexpr int kBattleTypeKey = 0;
constexpr int kGroupKey = 10;

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The number must take up the whole text, or the result is zero. As int, " 12 " is 12, while "12a"
// and "12.5" stop early and "3000000000" is out of range, so all three give 0.
template <class T>
T ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && p == text.data() + text.size() ? v : T{};
}

// Reads an enum stored as a number; a missing key gives the value 0. The json passed has to be an
// object, and a field of the wrong type throws.
template <class E>
E Num(const json& j, const char* key) {
  return static_cast<E>(j.value(key, 0));
}

}  // namespace

std::string BS_Utils::BattleTypeToString(nd::BattleTypeGroup type) {
  const int i = static_cast<int>(type);
  return i >= 1 && i <= 6 ? SimulatorText(kBattleTypeKey + i) : "";
}

// The reverse of BattleTypeToString: the text has to match a label exactly, else the result is
// BTG_None.
nd::BattleTypeGroup BS_Utils::StringToBattleType(std::string_view text) {
  for (int i = 1; i <= 6; ++i)
    if (text == SimulatorText(kBattleTypeKey + i)) return static_cast<nd::BattleTypeGroup>(i);
  return nd::BattleTypeGroup::BTG_None;
}

// Group 3, for example, becomes key 10 + 3 = 13; numbers outside 1-8 give an empty string.
std::string BS_Utils::UnitGroupTypeToString(nd::UnitGroupType type) {
  const int i = static_cast<int>(type);
  return i >= 1 && i <= 8 ? SimulatorText(kGroupKey + i) : "";
}

std::string BS_Utils::GetUnitName(nd::UnitType type) {
  std::string name = nd::cUnitTable::GetUnitName(type);
  return name.empty() ? base::EnumName(type) : name;
}

int BS_Utils::StringToInt(std::string_view text) { return ParseWhole<int>(text); }
int64_t BS_Utils::StringToLong(std::string_view text) { return ParseWhole<int64_t>(text); }

// The parser reads "inf" and "nan" as floats; they become 0 here, so they cannot enter the stats
// or the injury rate.
float BS_Utils::StringToFloat(std::string_view text) {
  const float v = ParseWhole<float>(text);
  return std::isfinite(v) ? v : 0.f;
}

void BS_Utils::DataSave(const std::string& key, const json& value) {
  if (auto* store = core::ApplicationData::DeviceStore()) store->SetString(key, value.dump());
}

// No store, empty text and text that does not parse all come back as null without an exception, so
// callers test the type of the result.
json BS_Utils::DataLoad(const std::string& key) {
  auto* store = core::ApplicationData::DeviceStore();
  if (!store) return nullptr;
  const std::string text = store->GetString(key);
  if (text.empty()) return nullptr;
  json j = json::parse(text, nullptr, false);
  return j.is_discarded() ? json(nullptr) : j;
}

void BS_Utils::DataDelete(const std::string& key) {
  if (auto* store = core::ApplicationData::DeviceStore()) store->DeleteKey(key);
}

// Writes a common header plus a logObj shaped by the payload type. LogFromJson reads the same key
// names, so a key changed here has to change there too, or its field reads back as zero.
json BS_Utils::LogToJson(const BattleLogEntry& e) {
  json obj = json::object();
  std::visit(
      [&](const auto& p) {
        using P = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<P, BattleLogEntry_Attack>) {
          obj = {{"hitTroop", p.hitTroop}, {"beHitTroop", p.beHitTroop},
                 {"hitGroup", p.hitGroup}, {"beHitGroup", p.beHitGroup},
                 {"atkType", p.atkType},   {"skillType", p.skillType},
                 {"damage", p.damage},     {"deathCount", p.deathCount}};
        } else if constexpr (std::is_same_v<P, BattleLogEntry_Skill>) {
          obj = {{"rollType", p.rollType}, {"groupType", p.groupType}, {"skillType", p.skillType},
                 {"skill", p.skill},       {"rndIdx", p.rndIdx},       {"curRate", p.curRate},
                 {"needRate", p.needRate}};
        } else if constexpr (std::is_same_v<P, BattleLogEntry_ArrowTower>) {
          obj = {{"beHitTroopType", p.beHitTroopType},
                 {"beHitGroup", p.beHitGroup},
                 {"damage", p.damage},
                 {"deathCount", p.deathCount}};
        } else if constexpr (std::is_same_v<P, BattleLogEntry_DefenseWeapon>) {
          obj = {{"beHitTroopType", p.beHitTroopType}, {"beHitGroup", p.beHitGroup},
                 {"weaponType", p.weaponType},         {"criOn_rndIdx", p.criOn_rndIdx},
                 {"criOnCurRate", p.criOnCurRate},     {"criOnNeedRate", p.criOnNeedRate},
                 {"criDmg_rndIdx", p.criDmg_rndIdx},   {"criDmgCurRate", p.criDmgCurRate},
                 {"baseDamage", p.baseDamage},         {"buffDmg", p.buffDmg},
                 {"criDamage", p.criDamage},           {"applyDamage", p.applyDamage},
                 {"deathCount", p.deathCount}};
        } else if constexpr (std::is_same_v<P, BattleLogEntry_TroopCount>) {
          json units = json::array();
          for (const auto& u : p.unitList)
            units.push_back({{"groupType", u.groupType},
                             {"unitType", u.unitType},
                             {"originCount", u.originCount},
                             {"remainCount", u.remainCount}});
          obj = {{"rollType", p.rollType}, {"unitList", units}};
        }
      },
      e.logObj);
  return {{"rollType", e.rollType},
          {"logType", e.logType},
          {"round", e.round},
          {"turn", e.turn},
          {"logObj", obj}};
}

// Rebuilds an entry from LogToJson's form. Missing fields read as zero, and anything but an object
// gives a default entry.
BattleLogEntry BS_Utils::LogFromJson(const json& j) {
  BattleLogEntry e;
  if (!j.is_object()) return e;
  e.rollType = Num<nd::BattleRollTypeGroup>(j, "rollType");
  e.logType = Num<BattleLogType>(j, "logType");
  e.round = j.value("round", 0);
  e.turn = j.value("turn", 0);
  // Used when logObj is missing, so the reads below fall back to zero. It is a named static object
  // so that o can refer to it or to j's member without a copy.
  static const json kEmpty = json::object();
  const json& o = j.contains("logObj") && j["logObj"].is_object() ? j["logObj"] : kEmpty;
  auto d = [&](const char* k) { return o.value(k, 0.0); };
  auto i = [&](const char* k) { return o.value(k, 0); };
  // logType alone picks the payload, whatever keys logObj holds. The braces fill each struct by
  // position, so the reads have to follow the order of its members.
  switch (e.logType) {
    case BattleLogType::Attack:
      e.logObj = BattleLogEntry_Attack{Num<nd::BattleRollTypeGroup>(o, "hitTroop"),
                                       Num<nd::BattleRollTypeGroup>(o, "beHitTroop"),
                                       Num<nd::UnitGroupType>(o, "hitGroup"),
                                       Num<nd::UnitGroupType>(o, "beHitGroup"),
                                       Num<BattleAttackType>(o, "atkType"),
                                       Num<nd::UnitGroupSkill>(o, "skillType"),
                                       d("damage"),
                                       i("deathCount")};
      break;
    case BattleLogType::SkillActive:
      e.logObj = BattleLogEntry_Skill{Num<nd::BattleRollTypeGroup>(o, "rollType"),
                                      Num<nd::UnitGroupType>(o, "groupType"),
                                      Num<nd::UnitGroupSkillType>(o, "skillType"),
                                      Num<nd::UnitGroupSkill>(o, "skill"),
                                      i("rndIdx"),
                                      d("curRate"),
                                      d("needRate")};
      break;
    case BattleLogType::ArrowTower:
      e.logObj = BattleLogEntry_ArrowTower{Num<nd::BattleRollTypeGroup>(o, "beHitTroopType"),
                                           Num<nd::UnitGroupType>(o, "beHitGroup"), d("damage"),
                                           i("deathCount")};
      break;
    case BattleLogType::DefenseWeapon:
      e.logObj = BattleLogEntry_DefenseWeapon{Num<nd::BattleRollTypeGroup>(o, "beHitTroopType"),
                                              Num<nd::UnitGroupType>(o, "beHitGroup"),
                                              Num<nd::DefenseWeaponType>(o, "weaponType"),
                                              i("criOn_rndIdx"),
                                              d("criOnCurRate"),
                                              d("criOnNeedRate"),
                                              i("criDmg_rndIdx"),
                                              d("criDmgCurRate"),
                                              d("baseDamage"),
                                              d("buffDmg"),
                                              d("criDamage"),
                                              d("applyDamage"),
                                              i("deathCount")};
      break;
    case BattleLogType::TroopCount: {
      BattleLogEntry_TroopCount t{Num<nd::BattleRollTypeGroup>(o, "rollType"), {}};
      if (o.contains("unitList") && o["unitList"].is_array())
        for (const auto& u : o["unitList"])
          if (u.is_object())
            t.unitList.push_back({Num<nd::UnitGroupType>(u, "groupType"),
                                  Num<nd::UnitType>(u, "unitType"), u.value("originCount", 0.0),
                                  u.value("remainCount", 0.0)});
      e.logObj = std::move(t);
      break;
    }
    default:
      break;
  }
  return e;
}

std::string BS_Utils::NumberText(double value) {
  // Most cells hold a sheet's float: print the float's own shortest text ("0.01"), not that of
  // the double it widens to ("0.009999999776482582").
  const auto narrow = static_cast<float>(value);
  // The comparison tells whether the value fits a float exactly. The double 0.1 does not survive
  // the narrowing, so it goes to the json text below, which prints "0.1".
  if (std::isfinite(value) && static_cast<double>(narrow) == value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, narrow, std::chars_format::fixed);
    if (r.ec == std::errc()) return std::string(buf, r.ptr);
  }
  // json writes a whole double with ".0", which is cut: 16777217 has no exact float, so it arrives
  // here as "16777217.0" and leaves as "16777217".
  std::string s = json(value).dump();
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// Returns the row itself, so writing through the pointer changes the simulator's table. The
// pointer holds as long as the live table is neither replaced nor resized; null if the type has no
// row.
nd::cUnit_Attribute* BS_Utils::LiveUnitAttribute(nd::UnitType type) {
  for (auto& row : BS_BaseDataSave::instance()->Units().Unit_Attribute)
    if (row.UnitTypeName == type) return &row;
  return nullptr;
}

// The call stands before "&& ok", so the remaining lists are still copied after one has failed,
// while ok stays false.
#define BS_COPY_LIST_(list) ok = CopyClass(source.list, copy.list) && ok;
#define BS_COPY_GATHER_(list, parts) BS_COPY_LIST_(list)

// Copies list by list into a local table and moves it to target only when every list succeeded; on
// false, target is unchanged.
bool BS_Utils::CopyClass(const nd::cUnitTable& source, nd::cUnitTable& target) {
  nd::cUnitTable copy;
  bool ok = true;
  NDT_GROUP_Unit(BS_COPY_LIST_, BS_COPY_GATHER_, NDT_IGNORE_) if (ok) target = std::move(copy);
  return ok;
}

bool BS_Utils::CopyClass(const nd::cBattleTable& source, nd::cBattleTable& target) {
  nd::cBattleTable copy;
  bool ok = true;
  NDT_GROUP_Battle(BS_COPY_LIST_, BS_COPY_GATHER_, NDT_IGNORE_) if (ok) target = std::move(copy);
  return ok;
}

#undef BS_COPY_GATHER_
#undef BS_COPY_LIST_

namespace {

// A group copied through its JSON, or field by field should a row not read back.
template <class Group>
std::shared_ptr<const Group> BaseCopy(const Group& live) {
  auto copy = std::make_shared<Group>();
  if (!BS_Utils::CopyClass(live, *copy)) {
    engine::log::Warning(
        "battle simulator: a table does not read back from its JSON; copied as is");
    *copy = live;
  }
  return copy;
}

}  // namespace

// Takes the base copies from the tables installed at that moment, then the live ones from the
// base, so both start equal and a reset returns to that state. Running it again drops the edits
// made in the live tables.
void BS_BaseDataSave::CopyBaseData() {
  UnitTable = BaseCopy(*datatables::UnitTable());
  BattleTable = BaseCopy(*datatables::BattleTable());
  liveUnit = std::make_shared<nd::cUnitTable>(*UnitTable);
  liveBattle = std::make_shared<nd::cBattleTable>(*BattleTable);
}

nd::cUnitTable& BS_BaseDataSave::Units() {
  if (!liveUnit) CopyBaseData();
  return *liveUnit;
}

nd::cBattleTable& BS_BaseDataSave::Battle() {
  if (!liveBattle) CopyBaseData();
  return *liveBattle;
}

// Puts the live tables where the game looks for its own, so code that reads datatables sees the
// edited values while this object lives.
BS_BaseDataSave::ScopedTables::ScopedTables() {
  auto& save = *BS_BaseDataSave::instance();
  // Has to come before Install: the copies must be taken from the game's tables, and this one call
  // fills both liveUnit and liveBattle.
  save.Units();
  gameUnits_ = datatables::UnitTable();
  gameBattle_ = datatables::BattleTable();
  datatables::Install(save.liveUnit);
  datatables::Install(save.liveBattle);
}

// Runs on every normal or exceptional exit from the scope, so the tables that were installed
// before come back.
BS_BaseDataSave::ScopedTables::~ScopedTables() {
  datatables::Install(gameUnits_);
  datatables::Install(gameBattle_);
}

}  // namespace battle

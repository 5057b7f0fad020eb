// The simulator's shared helpers: the fixed names of battle types and unit groups, lenient
// number parsing, JSON values in the device store, the saved-run form of the battle log, and
// the simulator's own copy of the unit and battle tables.
//
//   BS_Utils::DataSave("BS_TroopInfo_1_injury", nlohmann::json(12.5));
//   auto rate = BS_Utils::DataLoad("BS_TroopInfo_1_injury");   // null when absent
//   BS_BaseDataSave::instance()->CopyBaseData();   // scene start: base and working copies
//   { BS_BaseDataSave::ScopedTables use;  player.PlayBattle(); }   // a run reads the copies
//
// The game's own tables are never changed: every editor writes into the working copies, a run
// installs them only while it plays, and a reset reads the base copies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MonoSingleton.h"
#include "rules/battle/CardBattleTypes.h"
#include "rules/text/GenericUtils.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/UnitTable.h"
#include "widgets/View.h"

namespace battle {

struct BS_Utils {
  // The counter-attack factor of simulator runs.
  static float CountAttackRate;
  // The simulator's fixed labels by key (battle types 1-6, unit groups 11-18, scene texts).
  static std::string SimulatorText(int key);

  static std::string BattleTypeToString(nDataTables::BattleTypeGroup type);
  static nDataTables::BattleTypeGroup StringToBattleType(std::string_view text);
  static std::string UnitGroupTypeToString(nDataTables::UnitGroupType type);
  static std::string GetUnitName(nDataTables::UnitType type);
  static int StringToInt(std::string_view text);
  static int64_t StringToLong(std::string_view text);
  static float StringToFloat(std::string_view text);

  static void DataSave(const std::string& key, const nlohmann::json& value);
  // Null when the key is missing, empty or not JSON.
  static nlohmann::json DataLoad(const std::string& key);
  static void DataDelete(const std::string& key);

  // The stored form of a log entry: rollType, logType, round, turn and logObj (the payload's
  // fields); reading picks the payload by logType.
  static nlohmann::json LogToJson(const BattleLogEntry& entry);
  static BattleLogEntry LogFromJson(const nlohmann::json& j);

  // target = a deep copy of source, written to JSON and read back; false, target untouched,
  // when the text does not read back.
  template <class T1, class T2>
  static bool CopyClass(const T1& source, T2& target) {
    return rules::GameUtils::CopyClass(source, target);
  }
  // A table group list by list, the same way.
  static bool CopyClass(const nDataTables::cUnitTable& source, nDataTables::cUnitTable& target);
  static bool CopyClass(const nDataTables::cBattleTable& source, nDataTables::cBattleTable& target);

  // A number as the editors show it: whole values without a fraction, others shortest.
  static std::string NumberText(double value);
  // The unit type's row of the simulator's working unit table, or null.
  static nDataTables::cUnit_Attribute* LiveUnitAttribute(nDataTables::UnitType type);
};

// The component T on the object at `path` below `parent`, both made when missing.
template <class T>
T* ChildPart(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  T* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

// Base copies of the unit and battle tables taken when the scene starts (every reset reads
// them) and the working copies the editors change and runs read.
class BS_BaseDataSave : public core::MonoSingleton<BS_BaseDataSave> {
 public:
  std::shared_ptr<const nDataTables::cUnitTable> UnitTable;
  std::shared_ptr<const nDataTables::cBattleTable> BattleTable;
  std::shared_ptr<nDataTables::cUnitTable> liveUnit;
  std::shared_ptr<nDataTables::cBattleTable> liveBattle;

  void CopyBaseData();
  nDataTables::cUnitTable& Units();
  nDataTables::cBattleTable& Battle();

  // While it lives, the store hands the working copies to whoever reads the two groups; the
  // game's containers come back when it ends.
  class ScopedTables {
   public:
    ScopedTables();
    ~ScopedTables();
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;

   private:
    std::shared_ptr<nDataTables::cUnitTable> gameUnits_;
    std::shared_ptr<nDataTables::cBattleTable> gameBattle_;
  };
};

}  // namespace battle

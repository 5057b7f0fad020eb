// Row caches of the most used sheets: a dictionary per sheet, built from the sheet the first
// time a row of it is asked for and kept for the whole run; and the shared small rules that
// read the constant sheet.
//
//   const nDataTables::cItem_List* row = rules::GameUtils::GetItem_List(nDataTables::ItemType(12));
//   datatables::Install(items);  // tests: the rows the caches read
//   rules::GameUtils::DataDictionary().Reset();  // tests: forget every cache
//
// A missing key, first or second, gives none. A repeated key keeps its first row (lookups
// take the first row in sheet order), except the class effects, where the later row wins.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/TwoKeyDictionary.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"

namespace rules {

// A sheet's rows, sharing ownership of the store's container, so a cache keeps its rows alive
// when a later load installs a new one.
template <class Row>
using RowList = std::shared_ptr<const std::vector<Row>>;

// A dictionary from a key column to the first row of each key, built on first use.
template <class Key, class Row>
class RowCache {
 public:
  template <class Load, class KeyOf>
  const Row* Get(const Key& key, Load&& load, KeyOf&& keyOf) {
    if (!dic_) Build(load(), keyOf);
    auto it = dic_->find(key);
    return it == dic_->end() ? nullptr : it->second;
  }
  template <class KeyOf>
  void Build(std::shared_ptr<const std::vector<Row>> rows, KeyOf&& keyOf) {
    rows_ = std::move(rows);
    dic_.emplace();
    if (!rows_) return;
    for (const Row& row : *rows_) dic_->try_emplace(keyOf(row), &row);
  }
  bool IsBuilt() const { return dic_.has_value(); }
  void Reset() {
    dic_.reset();
    rows_.reset();
  }

 private:
  std::shared_ptr<const std::vector<Row>> rows_;
  std::optional<std::unordered_map<Key, const Row*>> dic_;
};

class DataDictionaryClass {
 public:
  RowCache<nDataTables::ItemType, nDataTables::cItem_Display> Item_Display;
  RowCache<nDataTables::ItemType, nDataTables::cItem_List> Item_List;
  RowCache<nDataTables::EffectTypeID, nDataTables::cEffect_Attribute> Effect_Attribute;
  RowCache<int32_t, nDataTables::cFixReward> FixReward;
  RowCache<int32_t, nDataTables::cRandomFixReward> RandomFixReward;
  RowCache<int32_t, nDataTables::cRandomReward> RandomReward;
  std::optional<MultiKeyDictionary<nDataTables::GreatManType, int32_t,
                                   const nDataTables::cGreatman_ClassEffect*>>
      Greatman_ClassEffect;
  RowList<nDataTables::cGreatman_ClassEffect> classEffectRows;

  void Reset();
};

namespace GameUtils {

inline constexpr float Sin60 = 0.86602545f;

DataDictionaryClass& DataDictionary();

const nDataTables::cItem_Display* GetItem_Display(nDataTables::ItemType _itemType);
const nDataTables::cItem_List* GetItem_List(nDataTables::ItemType _itemType);
const nDataTables::cEffect_Attribute* GetEffect_Attribute(nDataTables::EffectTypeID _effectTypeID);
const nDataTables::cFixReward* GetFixReward(int32_t _rewardIDX);
const nDataTables::cRandomFixReward* GetRandomFixReward(int32_t _rewardIDX);
const nDataTables::cRandomReward* GetRandomReward(int32_t _rewardIDX);
const nDataTables::cGreatman_ClassEffect* GetGreatman_ClassEffect(
    nDataTables::GreatManType _greaetmanType, int32_t _level);

void SetDic_Item_Display();
void SetDic_Item_List();
void SetDic_Effect_Attribute();
void SetDic_FixReward();
void SetDic_RandomFixReward();
void SetDic_RandomReward();
void SetDic_Greatman_ClassEffect();

// The first constant row of the type; 0, 0 or the empty text without one.
int32_t GetConstIntValue(nDataTables::ConstValueType _Type);
float GetConstFloatValue(nDataTables::ConstValueType _Type);
std::string GetConstStringValue(nDataTables::ConstValueType _Type);
const nDataTables::cConstValue* FindConstValue(std::span<const nDataTables::cConstValue> rows,
                                               nDataTables::ConstValueType _Type);

int64_t Clamp(int64_t _Value, int64_t _Min, int64_t _Max);

}  // namespace GameUtils
}  // namespace rules

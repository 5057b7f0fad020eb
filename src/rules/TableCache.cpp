/*
 * Holds the rule tables in one static object and the dictionaries built over them in another, and
 * offers lookups for single rows. The item, effect and reward lookups pass their dictionary a
 * loader and a key function, while the class effects are indexed here on first use. Constants are
 * found by scanning their table directly. Set replaces the tables alone, so call Reset on the
 * dictionary afterwards, or an index already built for the class effects keeps answering from the
 * old rows.
 */
#include "rules/TableCache.h"

namespace rules {

namespace {

RuleTables& Tables() {
  static RuleTables tables;
  return tables;
}

// Captures which list to read, not its content, so the current tables are consulted when the
// loader runs.
template <class Row>
auto Loader(RuleTables::List<Row> RuleTables::*list) {
  return [list] { return Tables().*list; };
}

}  // namespace

const RuleTables& RuleTables::Get() { return Tables(); }
void RuleTables::Set(RuleTables tables) { Tables() = std::move(tables); }

void DataDictionaryClass::Reset() {
  Item_Display.Reset();
  Item_List.Reset();
  Effect_Attribute.Reset();
  FixReward.Reset();
  RandomFixReward.Reset();
  RandomReward.Reset();
  // The index holds pointers into the rows, so it goes first and the rows after it.
  Greatman_ClassEffect.reset();
  classEffectRows.reset();
}

namespace GameUtils {

namespace {

auto byItemType = [](const auto& row) { return row.ItemTypeNum; };
auto byRewardIDX = [](const auto& row) { return row.RewardIDX; };

}  // namespace

DataDictionaryClass& DataDictionary() {
  static DataDictionaryClass dictionary;
  return dictionary;
}

void SetDic_Item_Display() {
  DataDictionary().Item_Display.Build(Tables().Item_Display, byItemType);
}
void SetDic_Item_List() { DataDictionary().Item_List.Build(Tables().Item_List, byItemType); }
void SetDic_Effect_Attribute() {
  DataDictionary().Effect_Attribute.Build(
      Tables().Effect_Attribute, [](const cEffect_Attribute& r) { return r.EffectTypeID; });
}
void SetDic_FixReward() { DataDictionary().FixReward.Build(Tables().FixReward, byRewardIDX); }
void SetDic_RandomFixReward() {
  DataDictionary().RandomFixReward.Build(Tables().RandomFixReward, byRewardIDX);
}
void SetDic_RandomReward() {
  DataDictionary().RandomReward.Build(Tables().RandomReward, byRewardIDX);
}
void SetDic_Greatman_ClassEffect() {
  auto& dic = DataDictionary();
  // Keeps the list whose rows the index points to, because Set may replace the one in the tables.
  dic.classEffectRows = Tables().Greatman_ClassEffect;
  // Created before the null check, so a missing table leaves an empty index. The lookup can then
  // dereference it and doesn't rebuild on each call.
  dic.Greatman_ClassEffect.emplace();
  if (!dic.classEffectRows) return;
  for (const auto& row : *dic.classEffectRows)
    dic.Greatman_ClassEffect->Add(row.GreatManType, row.GreatmanLV, &row);
}

const cItem_Display* GetItem_Display(nDataTables::ItemType t) {
  return DataDictionary().Item_Display.Get(t, Loader(&RuleTables::Item_Display), byItemType);
}
const cItem_List* GetItem_List(nDataTables::ItemType t) {
  return DataDictionary().Item_List.Get(t, Loader(&RuleTables::Item_List), byItemType);
}
const cEffect_Attribute* GetEffect_Attribute(nDataTables::EffectTypeID id) {
  return DataDictionary().Effect_Attribute.Get(
      id, Loader(&RuleTables::Effect_Attribute),
      [](const cEffect_Attribute& r) { return r.EffectTypeID; });
}
const cFixReward* GetFixReward(int32_t idx) {
  return DataDictionary().FixReward.Get(idx, Loader(&RuleTables::FixReward), byRewardIDX);
}
const cRandomFixReward* GetRandomFixReward(int32_t idx) {
  return DataDictionary().RandomFixReward.Get(idx, Loader(&RuleTables::RandomFixReward),
                                              byRewardIDX);
}
const cRandomReward* GetRandomReward(int32_t idx) {
  return DataDictionary().RandomReward.Get(idx, Loader(&RuleTables::RandomReward), byRewardIDX);
}
const cGreatman_ClassEffect* GetGreatman_ClassEffect(nDataTables::GreatManType type,
                                                     int32_t level) {
  if (!DataDictionary().Greatman_ClassEffect) SetDic_Greatman_ClassEffect();
  return DataDictionary().Greatman_ClassEffect->Get(type, level);
}

// The first row of a type wins; later duplicates are ignored.
const nDataTables::cConstValue* FindConstValue(std::span<const nDataTables::cConstValue> rows,
                                               nDataTables::ConstValueType type) {
  for (const auto& row : rows)
    if (row.ConstValueType == type) return &row;
  return nullptr;
}

namespace {
const nDataTables::cConstValue* Const(nDataTables::ConstValueType type) {
  const auto& rows = Tables().ConstValue;
  return rows ? FindConstValue(*rows, type) : nullptr;
}
}  // namespace

// A missing table or row reads as 0, just like a stored 0. The float and string versions fall back
// to 0 and empty text in the same way.
int32_t GetConstIntValue(nDataTables::ConstValueType t) {
  const auto* row = Const(t);
  return row ? row->Int_value : 0;
}
float GetConstFloatValue(nDataTables::ConstValueType t) {
  const auto* row = Const(t);
  return row ? row->Float_value : 0.f;
}
std::string GetConstStringValue(nDataTables::ConstValueType t) {
  const auto* row = Const(t);
  return row ? row->String_value : std::string();
}

// The minimum is tested first and crossed bounds are tolerated: with minimum 10 and maximum 3, a
// value of 5 gives 10 and 12 gives 3.
int64_t Clamp(int64_t _Value, int64_t _Min, int64_t _Max) {
  if (_Value < _Min) return _Min;
  if (_Value > _Max) return _Max;
  return _Value;
}

}  // namespace GameUtils
}  // namespace rules

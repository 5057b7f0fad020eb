/*
 * Serves sheet rows by key from one shared set of dictionaries, and constants by a direct scan of
 * their sheet. A getter builds its dictionary from the table store on the first request and reads
 * only the dictionary afterwards. The SetDic functions build at once, replacing what was there.
 * The dictionaries hold plain pointers into the rows, so each is kept together with a shared
 * reference to the container it was built from.
 */
#include "rules/device/TableCache.h"

#include "tables/DataTables.h"

namespace rules {

namespace {

using datatables::DataTables;

// The rows of one list of a group's container in the store (the group loads when absent).
template <class Table, class Row>
RowList<Row> Rows(std::shared_ptr<Table> (DataTables::*group)(), std::vector<Row> Table::*list) {
  // The returned pointer addresses the one list but shares ownership of the whole group container,
  // so holding any list keeps the entire group in memory.
  std::shared_ptr<Table> table = (DataTables::instance().*group)();
  return RowList<Row>(table, &((*table).*list));
}

RowList<nDataTables::cItem_Display> ItemDisplayRows() {
  return Rows(&DataTables::ItemTable, &nDataTables::cItemTable::Item_Display);
}
RowList<nDataTables::cItem_List> ItemListRows() {
  return Rows(&DataTables::ItemTable, &nDataTables::cItemTable::Item_List);
}
RowList<nDataTables::cEffect_Attribute> EffectRows() {
  return Rows(&DataTables::EffectTable, &nDataTables::cEffectTable::Effect_Attribute);
}
RowList<nDataTables::cFixReward> FixRewardRows() {
  return Rows(&DataTables::RewardTable, &nDataTables::cRewardTable::FixReward);
}
RowList<nDataTables::cRandomFixReward> RandomFixRewardRows() {
  return Rows(&DataTables::RewardTable, &nDataTables::cRewardTable::RandomFixReward);
}
RowList<nDataTables::cRandomReward> RandomRewardRows() {
  return Rows(&DataTables::RewardTable, &nDataTables::cRewardTable::RandomReward);
}

}  // namespace

// Row pointers handed out earlier may dangle after this, since the caches give up their share of
// the containers. The next getter call builds again from the store's current rows.
void DataDictionaryClass::Reset() {
  Item_Display.Reset();
  Item_List.Reset();
  Effect_Attribute.Reset();
  FixReward.Reset();
  RandomFixReward.Reset();
  RandomReward.Reset();
  Greatman_ClassEffect.reset();
  classEffectRows.reset();
}

namespace GameUtils {

namespace {

// Generic, so one key reader serves several row types. The getter and the SetDic function of a
// sheet must use the same key, because whichever runs first decides how the dictionary is keyed.
auto byItemType = [](const auto& row) { return row.ItemTypeNum; };
auto byRewardIDX = [](const auto& row) { return row.RewardIDX; };

}  // namespace

DataDictionaryClass& DataDictionary() {
  // Created on the first call and shared by every getter and SetDic function here.
  static DataDictionaryClass dictionary;
  return dictionary;
}

void SetDic_Item_Display() { DataDictionary().Item_Display.Build(ItemDisplayRows(), byItemType); }
void SetDic_Item_List() { DataDictionary().Item_List.Build(ItemListRows(), byItemType); }
void SetDic_Effect_Attribute() {
  DataDictionary().Effect_Attribute.Build(
      EffectRows(), [](const nDataTables::cEffect_Attribute& r) { return r.EffectTypeID; });
}
void SetDic_FixReward() { DataDictionary().FixReward.Build(FixRewardRows(), byRewardIDX); }
void SetDic_RandomFixReward() {
  DataDictionary().RandomFixReward.Build(RandomFixRewardRows(), byRewardIDX);
}
void SetDic_RandomReward() { DataDictionary().RandomReward.Build(RandomRewardRows(), byRewardIDX); }
void SetDic_Greatman_ClassEffect() {
  auto& dic = DataDictionary();
  // The rows are stored beside the dictionary because it holds only their addresses.
  dic.classEffectRows =
      Rows(&DataTables::GreatmanTable, &nDataTables::cGreatmanTable::Greatman_ClassEffect);
  // Emplaced before the null test, so a missing list still counts as built and lookups then find
  // an empty dictionary.
  dic.Greatman_ClassEffect.emplace();
  if (!dic.classEffectRows) return;
  for (const auto& row : *dic.classEffectRows)
    dic.Greatman_ClassEffect->Add(row.GreatManType, row.GreatmanLV, &row);
}

const nDataTables::cItem_Display* GetItem_Display(nDataTables::ItemType t) {
  // The loader is passed as a function, not called here, so the store is touched only while the
  // dictionary is unbuilt.
  return DataDictionary().Item_Display.Get(t, ItemDisplayRows, byItemType);
}
const nDataTables::cItem_List* GetItem_List(nDataTables::ItemType t) {
  return DataDictionary().Item_List.Get(t, ItemListRows, byItemType);
}
const nDataTables::cEffect_Attribute* GetEffect_Attribute(nDataTables::EffectTypeID id) {
  return DataDictionary().Effect_Attribute.Get(
      id, EffectRows, [](const nDataTables::cEffect_Attribute& r) { return r.EffectTypeID; });
}
const nDataTables::cFixReward* GetFixReward(int32_t idx) {
  return DataDictionary().FixReward.Get(idx, FixRewardRows, byRewardIDX);
}
const nDataTables::cRandomFixReward* GetRandomFixReward(int32_t idx) {
  return DataDictionary().RandomFixReward.Get(idx, RandomFixRewardRows, byRewardIDX);
}
const nDataTables::cRandomReward* GetRandomReward(int32_t idx) {
  return DataDictionary().RandomReward.Get(idx, RandomRewardRows, byRewardIDX);
}
const nDataTables::cGreatman_ClassEffect* GetGreatman_ClassEffect(nDataTables::GreatManType type,
                                                                  int32_t level) {
  // This two-key dictionary has no build-on-demand of its own, unlike RowCache, so the check
  // stands here and the dereference below relies on it.
  if (!DataDictionary().Greatman_ClassEffect) SetDic_Greatman_ClassEffect();
  return DataDictionary().Greatman_ClassEffect->Get(type, level);
}

const nDataTables::cConstValue* FindConstValue(std::span<const nDataTables::cConstValue> rows,
                                               nDataTables::ConstValueType type) {
  // A linear scan in sheet order, so the first of several rows with the same type wins.
  for (const auto& row : rows)
    if (row.ConstValueType == type) return &row;
  return nullptr;
}

namespace {
const nDataTables::cConstValue* Const(nDataTables::ConstValueType type) {
  // Not cached: each call asks the store again, so a newly installed constant sheet takes effect
  // at once.
  return FindConstValue(datatables::ConstValueTable()->ConstValue, type);
}
}  // namespace

int32_t GetConstIntValue(nDataTables::ConstValueType t) {
  const auto* row = Const(t);
  // A result of 0 can mean either a missing row or a stored 0; FindConstValue tells them apart.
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

// The lower bound is tested first, so it wins for a value below both bounds if they are crossed:
// Clamp(1, 4, 2) gives 4.
int64_t Clamp(int64_t _Value, int64_t _Min, int64_t _Max) {
  if (_Value < _Min) return _Min;
  if (_Value > _Max) return _Max;
  return _Value;
}

}  // namespace GameUtils
}  // namespace rules

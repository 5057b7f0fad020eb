// Table group Reward: its container and the records of its sheets.
// Readers: datatables::RewardTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
// A forward declaration is enough to declare functions that return a vector of InvenItem, and it
// keeps the protocol header out of every reader of this table. Code that calls those functions or
// touches the items needs the complete type, which is why RewardTable.cpp includes
// protocol/CoreRecords.h.
struct InvenItem;
struct UnitObj;
}  // namespace packet_client2continent

namespace nDataTables {

// clang-format off
#define NDT_REC_cFixReward(F) \
  F(int32_t, RewardIDX, NONE) \
  F(std::string, GetRewardContentType, NONE) \
  F(::nDataTables::ItemType, RewardItem1, NONE) \
  F(int64_t, RewardItem1Count, NONE) \
  F(::nDataTables::ItemType, RewardItem2, NONE) \
  F(int64_t, RewardItem2Count, NONE) \
  F(::nDataTables::ItemType, RewardItem3, NONE) \
  F(int64_t, RewardItem3Count, NONE) \
  F(::nDataTables::ItemType, RewardItem4, NONE) \
  F(int64_t, RewardItem4Count, NONE) \
  F(::nDataTables::ItemType, RewardItem5, NONE) \
  F(int64_t, RewardItem5Count, NONE) \
  F(::nDataTables::ItemType, RewardItem6, NONE) \
  F(int64_t, RewardItem6Count, NONE) \
  F(::nDataTables::ItemType, RewardItem7, NONE) \
  F(int64_t, RewardItem7Count, NONE) \
  F(::nDataTables::ItemType, RewardItem8, NONE) \
  F(int64_t, RewardItem8Count, NONE) \
  F(::nDataTables::ItemType, RewardItem9, NONE) \
  F(int64_t, RewardItem9Count, NONE) \
  F(::nDataTables::ItemType, RewardItem10, NONE) \
  F(int64_t, RewardItem10Count, NONE) \
  F(::nDataTables::ItemType, RewardItem11, NONE) \
  F(int64_t, RewardItem11Count, NONE) \
  F(::nDataTables::ItemType, RewardItem12, NONE) \
  F(int64_t, RewardItem12Count, NONE) \
  F(::nDataTables::ItemType, RewardItem13, NONE) \
  F(int64_t, RewardItem13Count, NONE) \
  F(::nDataTables::ItemType, RewardItem14, NONE) \
  F(int64_t, RewardItem14Count, NONE) \
  F(::nDataTables::ItemType, RewardItem15, NONE) \
  F(int64_t, RewardItem15Count, NONE) \
  F(::nDataTables::ItemType, RewardItem16, NONE) \
  F(int64_t, RewardItem16Count, NONE) \
  F(::nDataTables::ItemType, RewardItem17, NONE) \
  F(int64_t, RewardItem17Count, NONE) \
  F(::nDataTables::ItemType, RewardItem18, NONE) \
  F(int64_t, RewardItem18Count, NONE) \
  F(::nDataTables::ItemType, RewardItem19, NONE) \
  F(int64_t, RewardItem19Count, NONE) \
  F(::nDataTables::ItemType, RewardItem20, NONE) \
  F(int64_t, RewardItem20Count, NONE) \
  F(::nDataTables::ItemType, RewardItem21, NONE) \
  F(int64_t, RewardItem21Count, NONE) \
  F(::nDataTables::ItemType, RewardItem22, NONE) \
  F(int64_t, RewardItem22Count, NONE) \
  F(::nDataTables::ItemType, RewardItem23, NONE) \
  F(int64_t, RewardItem23Count, NONE) \
  F(::nDataTables::ItemType, RewardItem24, NONE) \
  F(int64_t, RewardItem24Count, NONE) \
  F(::nDataTables::ItemType, RewardItem25, NONE) \
  F(int64_t, RewardItem25Count, NONE) \
  F(::nDataTables::ItemType, RewardItem26, NONE) \
  F(int64_t, RewardItem26Count, NONE) \
  F(::nDataTables::ItemType, RewardItem27, NONE) \
  F(int64_t, RewardItem27Count, NONE) \
  F(::nDataTables::ItemType, RewardItem28, NONE) \
  F(int64_t, RewardItem28Count, NONE) \
  F(::nDataTables::ItemType, RewardItem29, NONE) \
  F(int64_t, RewardItem29Count, NONE) \
  F(::nDataTables::ItemType, RewardItem30, NONE) \
  F(int64_t, RewardItem30Count, NONE) \
  F(::nDataTables::ItemType, RewardItem31, NONE) \
  F(int64_t, RewardItem31Count, NONE) \
  F(::nDataTables::ItemType, RewardItem32, NONE) \
  F(int64_t, RewardItem32Count, NONE) \
  F(::nDataTables::ItemType, RewardItem33, NONE) \
  F(int64_t, RewardItem33Count, NONE) \
  F(::nDataTables::ItemType, RewardItem34, NONE) \
  F(int64_t, RewardItem34Count, NONE) \
  F(::nDataTables::ItemType, RewardItem35, NONE) \
  F(int64_t, RewardItem35Count, NONE) \
  F(::nDataTables::ItemType, RewardItem36, NONE) \
  F(int64_t, RewardItem36Count, NONE) \
  F(::nDataTables::ItemType, RewardItem37, NONE) \
  F(int64_t, RewardItem37Count, NONE) \
  F(::nDataTables::ItemType, RewardItem38, NONE) \
  F(int64_t, RewardItem38Count, NONE) \
  F(::nDataTables::ItemType, RewardItem39, NONE) \
  F(int64_t, RewardItem39Count, NONE) \
  F(::nDataTables::ItemType, RewardItem40, NONE) \
  F(int64_t, RewardItem40Count, NONE) \
  F(::nDataTables::ItemType, RewardItem41, NONE) \
  F(int64_t, RewardItem41Count, NONE) \
  F(::nDataTables::ItemType, RewardItem42, NONE) \
  F(int64_t, RewardItem42Count, NONE) \
  F(::nDataTables::ItemType, RewardItem43, NONE) \
  F(int64_t, RewardItem43Count, NONE) \
  F(::nDataTables::ItemType, RewardItem44, NONE) \
  F(int64_t, RewardItem44Count, NONE) \
  F(::nDataTables::ItemType, RewardItem45, NONE) \
  F(int64_t, RewardItem45Count, NONE) \
  F(::nDataTables::ItemType, RewardItem46, NONE) \
  F(int64_t, RewardItem46Count, NONE) \
  F(::nDataTables::ItemType, RewardItem47, NONE) \
  F(int64_t, RewardItem47Count, NONE) \
  F(::nDataTables::ItemType, RewardItem48, NONE) \
  F(int64_t, RewardItem48Count, NONE) \
  F(::nDataTables::ItemType, RewardItem49, NONE) \
  F(int64_t, RewardItem49Count, NONE) \
  F(::nDataTables::ItemType, RewardItem50, NONE) \
  F(int64_t, RewardItem50Count, NONE)
#define NDT_REC_cRandomFixReward(F) \
  F(int32_t, RewardIDX, NONE) \
  F(std::string, GetRewardContentType, NONE) \
  F(::nDataTables::ItemType, RewardItem1, NONE) \
  F(int64_t, RewardItem1Count, NONE) \
  F(float, RewardItem1Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem2, NONE) \
  F(int64_t, RewardItem2Count, NONE) \
  F(float, RewardItem2Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem3, NONE) \
  F(int64_t, RewardItem3Count, NONE) \
  F(float, RewardItem3Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem4, NONE) \
  F(int64_t, RewardItem4Count, NONE) \
  F(float, RewardItem4Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem5, NONE) \
  F(int64_t, RewardItem5Count, NONE) \
  F(float, RewardItem5Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem6, NONE) \
  F(int64_t, RewardItem6Count, NONE) \
  F(float, RewardItem6Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem7, NONE) \
  F(int64_t, RewardItem7Count, NONE) \
  F(float, RewardItem7Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem8, NONE) \
  F(int64_t, RewardItem8Count, NONE) \
  F(float, RewardItem8Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem9, NONE) \
  F(int64_t, RewardItem9Count, NONE) \
  F(float, RewardItem9Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem10, NONE) \
  F(int64_t, RewardItem10Count, NONE) \
  F(float, RewardItem10Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem11, NONE) \
  F(int64_t, RewardItem11Count, NONE) \
  F(float, RewardItem11Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem12, NONE) \
  F(int64_t, RewardItem12Count, NONE) \
  F(float, RewardItem12Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem13, NONE) \
  F(int64_t, RewardItem13Count, NONE) \
  F(float, RewardItem13Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem14, NONE) \
  F(int64_t, RewardItem14Count, NONE) \
  F(float, RewardItem14Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem15, NONE) \
  F(int64_t, RewardItem15Count, NONE) \
  F(float, RewardItem15Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem16, NONE) \
  F(int64_t, RewardItem16Count, NONE) \
  F(float, RewardItem16Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem17, NONE) \
  F(int64_t, RewardItem17Count, NONE) \
  F(float, RewardItem17Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem18, NONE) \
  F(int64_t, RewardItem18Count, NONE) \
  F(float, RewardItem18Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem19, NONE) \
  F(int64_t, RewardItem19Count, NONE) \
  F(float, RewardItem19Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem20, NONE) \
  F(int64_t, RewardItem20Count, NONE) \
  F(float, RewardItem20Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem21, NONE) \
  F(int64_t, RewardItem21Count, NONE) \
  F(float, RewardItem21Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem22, NONE) \
  F(int64_t, RewardItem22Count, NONE) \
  F(float, RewardItem22Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem23, NONE) \
  F(int64_t, RewardItem23Count, NONE) \
  F(float, RewardItem23Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem24, NONE) \
  F(int64_t, RewardItem24Count, NONE) \
  F(float, RewardItem24Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem25, NONE) \
  F(int64_t, RewardItem25Count, NONE) \
  F(float, RewardItem25Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem26, NONE) \
  F(int64_t, RewardItem26Count, NONE) \
  F(float, RewardItem26Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem27, NONE) \
  F(int64_t, RewardItem27Count, NONE) \
  F(float, RewardItem27Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem28, NONE) \
  F(int64_t, RewardItem28Count, NONE) \
  F(float, RewardItem28Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem29, NONE) \
  F(int64_t, RewardItem29Count, NONE) \
  F(float, RewardItem29Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem30, NONE) \
  F(int64_t, RewardItem30Count, NONE) \
  F(float, RewardItem30Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem31, NONE) \
  F(int64_t, RewardItem31Count, NONE) \
  F(float, RewardItem31Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem32, NONE) \
  F(int64_t, RewardItem32Count, NONE) \
  F(float, RewardItem32Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem33, NONE) \
  F(int64_t, RewardItem33Count, NONE) \
  F(float, RewardItem33Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem34, NONE) \
  F(int64_t, RewardItem34Count, NONE) \
  F(float, RewardItem34Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem35, NONE) \
  F(int64_t, RewardItem35Count, NONE) \
  F(float, RewardItem35Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem36, NONE) \
  F(int64_t, RewardItem36Count, NONE) \
  F(float, RewardItem36Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem37, NONE) \
  F(int64_t, RewardItem37Count, NONE) \
  F(float, RewardItem37Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem38, NONE) \
  F(int64_t, RewardItem38Count, NONE) \
  F(float, RewardItem38Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem39, NONE) \
  F(int64_t, RewardItem39Count, NONE) \
  F(float, RewardItem39Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem40, NONE) \
  F(int64_t, RewardItem40Count, NONE) \
  F(float, RewardItem40Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem41, NONE) \
  F(int64_t, RewardItem41Count, NONE) \
  F(float, RewardItem41Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem42, NONE) \
  F(int64_t, RewardItem42Count, NONE) \
  F(float, RewardItem42Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem43, NONE) \
  F(int64_t, RewardItem43Count, NONE) \
  F(float, RewardItem43Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem44, NONE) \
  F(int64_t, RewardItem44Count, NONE) \
  F(float, RewardItem44Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem45, NONE) \
  F(int64_t, RewardItem45Count, NONE) \
  F(float, RewardItem45Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem46, NONE) \
  F(int64_t, RewardItem46Count, NONE) \
  F(float, RewardItem46Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem47, NONE) \
  F(int64_t, RewardItem47Count, NONE) \
  F(float, RewardItem47Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem48, NONE) \
  F(int64_t, RewardItem48Count, NONE) \
  F(float, RewardItem48Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem49, NONE) \
  F(int64_t, RewardItem49Count, NONE) \
  F(float, RewardItem49Rate, NONE) \
  F(::nDataTables::ItemType, RewardItem50, NONE) \
  F(int64_t, RewardItem50Count, NONE) \
  F(float, RewardItem50Rate, NONE)
// Reuses the whole column list, so a column added to RandomFixReward appears here too. The record
// types remain distinct, each with its own list, descriptor and index map: RewardIDX 12 may exist
// in both sheets without counting as a repeat, and the reward kind passed to GetRewardItemList
// decides which of the two rows is read. If the sheets ever need different columns, this line has
// to become a list of its own.
#define NDT_REC_cRandomReward(F) NDT_REC_cRandomFixReward(F)
// Several rows can share a GroupIDX, each with its own building requirement; the lookup takes the
// last one the town meets, so the order of rows within a group matters. The day columns are read
// by member name and not through the descriptor walk, so an eighth day added here would stay out
// of the result until the days array in GetSequentialAttendanceRewardItemList lists it as well.
// The enum types are written with their full namespace because a field such as BuildingType has
// the name of its own type and hides it inside the record.
#define NDT_REC_cSequentialAttendance_Reward(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE) \
  F(int32_t, GroupIDX, NONE) \
  F(::nDataTables::ItemType, Day1Type, NONE) \
  F(int32_t, Day1Value, NONE) \
  F(::nDataTables::ItemType, Day2Type, NONE) \
  F(int32_t, Day2Value, NONE) \
  F(::nDataTables::ItemType, Day3Type, NONE) \
  F(int32_t, Day3Value, NONE) \
  F(::nDataTables::ItemType, Day4Type, NONE) \
  F(int32_t, Day4Value, NONE) \
  F(::nDataTables::ItemType, Day5Type, NONE) \
  F(int32_t, Day5Value, NONE) \
  F(::nDataTables::ItemType, Day6Type, NONE) \
  F(int32_t, Day6Value, NONE) \
  F(::nDataTables::ItemType, Day7Type, NONE) \
  F(int32_t, Day7Value, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Reward(SHEET, GATHER, PART) \
  SHEET(FixReward) \
  SHEET(RandomFixReward) \
  SHEET(RandomReward) \
  SHEET(SequentialAttendance_Reward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Reward)

class cRewardTable {
 public:
  // The lists are public, and their row order carries meaning: the first row of a repeated
  // RewardIDX wins, the last fitting attendance row of a group wins, and the first attendance row
  // names the needed building. Sorting or merging rows while filling them can therefore change
  // results. After the first lookup by RewardIDX the lists must not change at all, since the index
  // keeps addresses of their elements: growth could move the rows and leave the pointers dangling,
  // and a sort would put other rows behind the same keys.
  NDT_GROUP_LISTS(NDT_GROUP_Reward)

  // The items of the row with that index in the sheet of that kind, in column order, none-items
  // left out; empty for another kind or an index without a row.
  std::vector<::packet_client2continent::InvenItem> GetRewardItemList(
      CommonRewardTypeGroup _RewardType, int _RewardIDX) const;
  // The level of the lord's building of a type, or a negative number when the town has none.
  using BuildingLevelOf = std::function<int(BuildingType)>;
  // The seven day rewards of the last row of group _IDX whose building requirement the town
  // meets (day i at position i - 1, none-items kept); empty without such a row.
  std::vector<::packet_client2continent::InvenItem> GetSequentialAttendanceRewardItemList(
      int _IDX, const BuildingLevelOf& buildingLevel) const;
  // The building of the first sequential attendance row; BT_None for an empty sheet.
  BuildingType GetNeedBuildingTypeForSequentialReward() const;

  // Rows by RewardIDX (the first row of an index; duplicates are logged once).
  const cFixReward* GetFixReward(int _RewardIDX) const;
  // Returns null when the sheet has no row with that index, so test the result before use. The
  // pointer leads into this container's RandomFixReward list and is valid only as long as the
  // container lives. Indexes are kept per sheet: an index found here says nothing about the same
  // number in FixReward or RandomReward.
  const cRandomFixReward* GetRandomFixReward(int _RewardIDX) const;
  // Null for an unknown index, with the same lifetime as the other row pointers. Use the row
  // itself when the rates are needed: GetRewardItemList makes no draw and returns every non-empty
  // item of the row without its rate. A row with item 7 at rate 0.2 and item 9 at rate 0.8 thus
  // yields both items there, and only the row tells how they are weighted.
  const cRandomReward* GetRandomReward(int _RewardIDX) const;

 private:
  // Defined in RewardTable.cpp, so the maps can change without touching this header. Holding it
  // through shared_ptr makes that possible: the deleter is fixed where the object is created, so
  // code that destroys a table never needs the complete type. A unique_ptr with its default
  // deleter would need it wherever the destructor is generated.
  struct Index;
  // Every lookup by RewardIDX goes through here. The first one, of whichever kind, builds the maps
  // of all three sheets, so a call to GetFixReward can also log repeats found in RandomReward.
  // Later calls return the same index without looking at the lists again: if a test looks up 7 and
  // then appends a row 8, that row is not found. Fill the container completely before asking it
  // anything. The attendance methods read their list directly and neither need nor trigger the
  // index.
  const Index& RewardIndex() const;
  // Built on first use: the lists never change once the container is handed out.
  mutable std::shared_ptr<const Index> index_;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The caller receives a share in the container and should keep it in a local variable while using
// row pointers taken from it. In RewardTable()->GetFixReward(5) the temporary share ends with the
// statement, and the row then lives only as long as some other owner holds the container, which is
// no longer certain once another one has been installed. Item lists are returned by value and have
// no such tie.
std::shared_ptr<nDataTables::cRewardTable> RewardTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRewardTable> table);
}  // namespace datatables

/*
 * Answers questions about my own marches from the lists held in GameData, and prepares the units
 * of a repeated auto hunt. Most lookups scan the single marches through a view that is empty until
 * the data has arrived, so they answer "none" instead of failing. Some add a second source, such
 * as the field object under the target or the staying information of a ruin. The auto hunt part is
 * the one that writes: it lowers counts in the request the caller passes in.
 */
#include "rules/march/MyMarches.h"

#include <algorithm>
#include <span>

#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/march/MarchAndTraining.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/town/Capacities.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/TroopTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using State = nDataTables::SingleMarchCurrentState;

namespace {

// The span looks straight into the stored list without copying, so it and pointers taken from it
// hold only until that list is replaced or resized.
std::span<const pc::SingleMarchInfo> Singles() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return {};
  return *town->MyMarchList_data->SingleInfoList;
}
std::span<const pc::MultiMarchInfo> Rallies() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->MultiInfoList) return {};
  return *town->MyMarchList_data->MultiInfoList;
}

bool Is(uint16_t value, State s) { return value == static_cast<uint16_t>(s); }
bool Is(uint16_t value, FieldObjType t) { return value == static_cast<uint16_t>(t); }
// Relies on the resource types being numbered without a break from FO_Food to FO_Stone; a type
// inserted between them would count as gathering.
bool Gathering(uint16_t t) {
  return t >= static_cast<uint16_t>(FieldObjType::FO_Food) &&
         t <= static_cast<uint16_t>(FieldObjType::FO_Stone);
}
const std::vector<int32_t>& Dst(const pc::SingleMarchInfo& m) {
  // Returning a reference needs an object that outlives the call, so a missing target shares this
  // one empty vector.
  static const std::vector<int32_t> none;
  return m.DstPos ? *m.DstPos : none;
}

}  // namespace

bool CheckExistGatherMarch() {
  // Singles() is called twice, but both spans view the same stored list, so begin and end belong
  // together.
  return std::any_of(Singles().begin(), Singles().end(), [](const pc::SingleMarchInfo& m) {
    return Is(m.CurrentState, State::SMCS_ArrivedAtDest) && Gathering(m.FOType);
  });
}

bool CheckExistBreakShieldMarch() {
  auto troops = datatables::TroopTable();
  auto rallies = datatables::RallyTable();
  // Without the tables there are no start conditions to judge the marches by, so the answer is no.
  if (!troops || !rallies) return false;
  return CheckExistBreakShieldMarch(Singles(), Rallies(), troops->SingleMarchStartCondition,
                                    rallies->MultiMarchStartCondition);
}

bool CheckFoodCollectMarchExist(const std::vector<int32_t>& _coordinate) {
  for (const auto& m : Singles())
    if (Is(m.FOType, FieldObjType::FO_Food) && Is(m.CurrentState, State::SMCS_ArrivedAtDest) &&
        CheckSamePos(Dst(m), _coordinate))
      return true;
  return false;
}

// Needs two things: a support march of mine heading to or standing on this farm, and a farm in a
// state that can be worked. Marches on the way home don't count.
bool CheckExistGatherMarchInAllianceFarm(const std::vector<int32_t>& _Coordinate) {
  if (_Coordinate.size() < 2) return false;
  const pc::SingleMarchInfo* mine = nullptr;
  for (const auto& m : Singles()) {
    const auto& d = Dst(m);
    // The size test must precede the indexing, as a march without a target gives an empty vector.
    if (m.Purpose == static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportTroop) &&
        !Is(m.CurrentState, State::SMCS_ReturningToHome) &&
        Is(m.FOType, FieldObjType::FO_AllianceFarm1) && d.size() >= 2 && d[0] == _Coordinate[0] &&
        d[1] == _Coordinate[1]) {
      mine = &m;
      break;
    }
  }
  if (!mine) return false;
  // The farm's state comes from the field data for this tile; if that holds no farm record, the
  // answer is false even with a march there.
  const auto* farm = FieldDataAs<pc::FieldAllianceFarmShortInfo>(GetFieldData(_Coordinate));
  if (!farm) return false;
  using F = nDataTables::AllianceFarmStateType;
  const auto s = static_cast<F>(farm->FarmStateType);
  // Names the states that rule gathering out, so a state added to the enum later would count as
  // workable.
  return s != F::AFAST_None && s != F::AFAST_Incomplete && s != F::AFAST_Building &&
         s != F::AFAST_Exhausted;
}

// True for my own town's centre as well as for a single march's target. The march's state isn't
// looked at, so one returning home still matches by its target.
bool CheckMarchWhichFaceToMe(const std::vector<float>& tableIndex) {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos &&
      CheckSamePos(tableIndex,
                   ConvertCoordinateToCenterPos(*town->MyTownInfo_data->TownInfo->FieldPos,
                                                FieldObjType::FO_Town)))
    return true;
  for (const auto& m : Singles())
    if (CheckSamePos(tableIndex, Dst(m))) return true;
  return false;
}

// Returns the first ruins march that is under way or has arrived, skipping those going home. The
// pointer leads into the stored list; use it before the marches are updated.
const pc::SingleMarchInfo* GetRuinExploreMarchCoordinate() {
  for (const auto& m : Singles())
    if (Is(m.FOType, FieldObjType::FO_Ruins) && (Is(m.CurrentState, State::SMCS_MovingToDest) ||
                                                 Is(m.CurrentState, State::SMCS_ArrivedAtDest)))
      return &m;
  return nullptr;
}

std::string GetRuinExploreMarchUUID() {
  const auto& field = core::GameData::_FieldInfo;
  const auto& staying = field ? field->rspMySingleMarchStayingInfo_data : nullptr;
  // front() on an empty vector is undefined, so emptiness is tested first.
  if (!staying || !staying->RuinsInfo || staying->RuinsInfo->empty()) return {};
  const auto& ruin = staying->RuinsInfo->front().MarchUUID;
  if (!ruin) return {};
  // The staying information and the march list are separate data, so the id counts only if a march
  // of mine still carries it.
  for (const auto& m : Singles())
    if (m.MarchUUID && *m.MarchUUID == *ruin) return *m.MarchUUID;
  return {};
}

void OpenPopupForStopAutoHunt(const std::string& marchUUID,
                              std::function<void(const std::string&)> remove) {
  static constexpr std::string_view kField = "String_UI_Field";
  const std::string text =
      base::Format("{0}\n{1}", LocalText(kField, 10133), LocalText(kField, 10134));
  // The lambda holds its own copies of the id and the callback, because it runs after this
  // function has returned. The toast appears even when no callback was given.
  ShowActionPopup(text, "", [marchUUID, remove = std::move(remove)] {
    if (remove) remove(marchUUID);
    ShowToast(LocalText(kField, 10135));
  });
}

std::vector<pc::SearchFOPos> GetMarchDspPosList() {
  std::vector<pc::SearchFOPos> out;
  auto add = [&](const std::optional<std::vector<int32_t>>& dst) {
    // Leaves out targets that are missing, too short to index, or marked by -1 in the first
    // number. Two marches to one place give two entries.
    if (!dst || dst->size() < 2 || (*dst)[0] == -1) return;
    pc::SearchFOPos pos;
    pos.Pos = *dst;
    out.push_back(pos);
  };
  for (const auto& m : Singles()) add(m.DstPos);
  for (const auto& m : Rallies()) add(m.DstPos);
  return out;
}

// Fits a stored unit list to what the town has now, then to the march limit. Say types 1 and 2
// were stored with 80 and 60, and the town has 50 and 60. The first becomes 50, the sum 110; a
// limit of 90 takes 20 more from type 1, leaving 30 and 60.
std::vector<pc::UnitObj> GetAutoHuntUnitLIst(std::vector<pc::UnitObj>& _BeforeUnitList,
                                             const std::vector<pc::UnitObj>& townUnits,
                                             int maxUnits) {
  // Pointers into the stored request: a count lowered here is lowered there too.
  std::vector<pc::UnitObj*> kept;
  for (auto& entry : _BeforeUnitList) {
    const auto have = std::find_if(townUnits.begin(), townUnits.end(),
                                   [&](const pc::UnitObj& u) { return u.Type == entry.Type; });
    // A type the town no longer has is left out of the result, while its stored entry keeps its
    // count.
    if (have == townUnits.end()) continue;
    entry.Count = std::min(entry.Count, have->Count);
    kept.push_back(&entry);
  }
  int64_t sum = 0;
  for (const auto* e : kept) sum += e->Count;
  if (sum > maxUnits) {
    // Lower types give up units first. The sort moves only the pointers, so the stored list keeps
    // its order, but a trimmed result comes out by type.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const pc::UnitObj* a, const pc::UnitObj* b) { return a->Type < b->Type; });
    int64_t excess = sum - maxUnits;
    while (excess > 0 && !kept.empty()) {
      pc::UnitObj* front = kept.front();
      // Strictly greater, so an entry exactly as large as the excess is dropped instead of staying
      // with 0 units. At a limit of 40 in the example, type 1 goes with all its 50 and type 2
      // loses the remaining 20.
      if (front->Count > excess) {
        front->Count -= static_cast<int32_t>(excess);
        break;
      }
      excess -= front->Count;
      // Removes only the pointer; the entry stays in the stored request with the count it had.
      kept.erase(kept.begin());
    }
  }
  std::vector<pc::UnitObj> out;
  for (const auto* e : kept) out.push_back(*e);
  return out;
}

// Before the town's troops are loaded the list of units at home is empty, so no stored type
// matches and the result is empty.
std::vector<pc::UnitObj> GetAutoHuntUnitLIst(std::vector<pc::UnitObj>& _BeforeUnitList) {
  std::vector<pc::UnitObj> town;
  const auto& holder = core::GameData::MyTownInfo;
  if (holder && holder->MyTroopInTown_data && holder->MyTroopInTown_data->Troop &&
      holder->MyTroopInTown_data->Troop->Units)
    town = *holder->MyTroopInTown_data->Troop->Units;
  return GetAutoHuntUnitLIst(_BeforeUnitList, town, GetOnceMarchMaxUnitCount());
}

// False while there is no field information, as the list of auto hunts lives there.
bool CheckExistAutoHunt(std::string_view _SingleMarchUUID) {
  const auto& field = core::GameData::FieldInfo();
  return field && CheckExistAutoHunt(field->autoHuntMonsterList, _SingleMarchUUID);
}

bool CheckExistAutoHuntUseTroopUUID(std::string_view _TroopUUID) {
  const auto& field = core::GameData::FieldInfo();
  return field && CheckExistAutoHuntUseTroopUUID(field->autoHuntMonsterList, _TroopUUID);
}

}  // namespace rules::GameUtils

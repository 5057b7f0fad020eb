// The own march list and staying information with their checks, and the bookkeeping between
// two replies.
#include "routine/march/HubFieldMarchList.h"

#include <algorithm>
#include <string>

#include "core/Debug.h"
#include "protocol/FieldObjectRecords.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/session/HubLogin.h"
#include "rules/field/FieldCoordinates.h"

namespace routine {

using namespace field;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;

// ---- Requests --------------------------------------------------------------------------------

void HubFieldMarchList::ReqMyMarchList() { ReqMyMarchList({}, net::SendType::None); }

// The shorter overloads all end in the one with a send type, so the request and its handler are
// written once. The callback is optional: an empty one is tested for before it is called.
void HubFieldMarchList::ReqMyMarchList(core::voidDelegate callback) {
  ReqMyMarchList(std::move(callback), net::SendType::None);
}

// The callback moves into the reply handler and runs only after a reply without an error has been
// stored. A caller that must also act on failure cannot rely on it.
void HubFieldMarchList::ReqMyMarchList(core::voidDelegate callback, net::SendType sendType) {
  Send(
      pc::ReqMyMarchList_data{},
      [this, callback = std::move(callback)](const std::shared_ptr<pc::RspMyMarchList_data>& rsp) {
        RspMyMarchList(rsp, callback);
      },
      sendType);
}

void HubFieldMarchList::RspMyMarchList(const std::shared_ptr<pc::RspMyMarchList_data>& rsp,
                                       const core::voidDelegate& callback) {
  // Replies of a send type that leaves errors to us still must not replace the list.
  if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
  // Must run before the next line, as it compares the stored list with the fresh one; after the
  // swap both would be the same list and no change would show.
  CheckMyMarchTimer(*rsp);
  TownHolder().MyMarchList_data = rsp;
  AddSingleMarchUUIDListForMarchListSort(List(rsp->SingleInfoList));
  AddMultiMarchUUIDListForMarchListSort(List(rsp->MultiInfoList));
  // Comes after the swap and the two additions, because it goes by the stored list, which by now
  // is the fresh one.
  RemoveMarchUUIDListForMarchListSort();
  RefreshMarchHud();
  // The troops noted by AddTempMarchList bridge the time until a fresh list; kept any longer, they
  // would stand beside the data that replaces them.
  As<HubLogin>().ClearTempMarchList();
  // Runs before the general notification, so the requester acts first, and both find the new list
  // in place.
  if (callback) callback();
  NotifyMyMarchList();
}

void HubFieldMarchList::ReqMySingleMarchStayingInfo() { ReqMySingleMarchStayingInfo({}); }

void HubFieldMarchList::ReqMySingleMarchStayingInfo(core::voidDelegate callback) {
  ReqMySingleMarchStayingInfo(std::move(callback), net::SendType::None);
}

void HubFieldMarchList::ReqMySingleMarchStayingInfo(core::voidDelegate callback,
                                                    net::SendType sendType) {
  Send(
      pc::ReqMySingleMarchStayingInfo_data{},
      [this, callback = std::move(callback)](
          const std::shared_ptr<pc::RspMySingleMarchStayingInfo_data>& rsp) {
        RspMySingleMarchStayingInfo(rsp, callback);
      },
      sendType);
}

void HubFieldMarchList::RspMySingleMarchStayingInfo(
    const std::shared_ptr<pc::RspMySingleMarchStayingInfo_data>& rsp,
    const core::voidDelegate& callback) {
  if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
  // Compares against the stored information, so it has to come before the assignment that replaces
  // it.
  CheckMyMarchStayingTimer(*rsp);
  Field().rspMySingleMarchStayingInfo_data = rsp;
  RefreshMarchHud();
  if (callback) callback();
}

// Looks for a march or rally that was moving to its destination in the stored list and has another
// state in the fresh one. If march A was moving and is now gathering, the staying information is
// asked for. A march missing from the fresh list does not count, and without a stored list there
// is nothing to compare.
void HubFieldMarchList::CheckMyMarchTimer(const pc::RspMyMarchList_data& fresh) {
  const pc::RspMyMarchList_data* old = MyMarchList();
  if (!old) return;
  const uint16_t singleMoving = U16(SingleMarchCurrentState::SMCS_MovingToDest);
  for (const pc::SingleMarchInfo& m : List(old->SingleInfoList)) {
    if (m.CurrentState != singleMoving) continue;
    const auto& list = List(fresh.SingleInfoList);
    auto it = std::find_if(list.begin(), list.end(), [&](const pc::SingleMarchInfo& n) {
      return n.MarchUUID == m.MarchUUID;
    });
    if (it != list.end() && it->CurrentState != singleMoving) {
      core::Debug::Log("march " + Str(m.MarchUUID) + " arrived unseen; asking for staying info");
      ReqMySingleMarchStayingInfo();
      // One request brings the information on all staying marches, so the first hit ends the check
      // and the rallies are not looked at.
      return;
    }
  }
  const uint16_t multiMoving = U16(MultiMarchCurrentState::MMCS_MovingToDest);
  for (const pc::MultiMarchInfo& m : List(old->MultiInfoList)) {
    if (m.CurrentState != multiMoving) continue;
    const auto& list = List(fresh.MultiInfoList);
    auto it = std::find_if(list.begin(), list.end(), [&](const pc::MultiMarchInfo& n) {
      return n.MultiMarchUUID == m.MultiMarchUUID;
    });
    if (it != list.end() && it->CurrentState != multiMoving) {
      core::Debug::Log("rally " + Str(m.MultiMarchUUID) +
                       " arrived unseen; asking for staying info");
      ReqMySingleMarchStayingInfo();
      return;
    }
  }
}

namespace {

// The first old entry whose march the fresh list lacks, or null.
template <class T>
const T* FirstGone(const std::optional<std::vector<T>>& old,
                   const std::optional<std::vector<T>>& fresh) {
  for (const T& entry : List(old)) {
    const auto& list = List(fresh);
    if (std::none_of(list.begin(), list.end(),
                     [&](const T& n) { return n.MarchUUID == entry.MarchUUID; }))
      return &entry;
  }
  return nullptr;
}

// Writes the id only on a hit, so a chain of calls can share one string.
template <class T>
bool Gone(const std::optional<std::vector<T>>& old, const std::optional<std::vector<T>>& fresh,
          std::string& uuid) {
  const T* entry = FirstGone(old, fresh);
  if (entry) uuid = Str(entry->MarchUUID);
  return entry != nullptr;
}

}  // namespace

// The counterpart of CheckMyMarchTimer: a staying march that has vanished means the march list is
// out of date. With farms A and B stored and only B in the fresh reply, A is gone and the list is
// requested. Entries that are new in the reply trigger nothing.
void HubFieldMarchList::CheckMyMarchStayingTimer(
    const pc::RspMySingleMarchStayingInfo_data& fresh) {
  const auto& stored = Field().rspMySingleMarchStayingInfo_data;
  if (!stored) return;
  const auto& o = *stored;
  std::string uuid;
  // The chain stops at the first kind with a vanished march, so the string names that march and at
  // most one request leaves.
  if (Gone(o.FarmInfo, fresh.FarmInfo, uuid) || Gone(o.RuinsInfo, fresh.RuinsInfo, uuid) ||
      Gone(o.AlFortressInfo, fresh.AlFortressInfo, uuid) ||
      Gone(o.AlFarmInfo, fresh.AlFarmInfo, uuid) || Gone(o.AlDepotInfo, fresh.AlDepotInfo, uuid)) {
    core::Debug::Log("staying march " + uuid + " ended unseen; asking for the march list");
    ReqMyMarchList({}, net::SendType::None);
  }
}

// ---- Bookkeeping -----------------------------------------------------------------------------

void HubFieldMarchList::AddSingleMarchInfo(const pc::SingleMarchInfo& march) {
  auto& list = TownHolder().MyMarchList_data;
  if (!list) list = std::make_shared<pc::RspMyMarchList_data>();
  Singles(*list).push_back(march);
  AddSingleMarchUUIDListForMarchListSort({march});
}

void HubFieldMarchList::AddSingleMarchUUIDListForMarchListSort(const SingleInfoList& marches) {
  Field().AddSingleMarchUUIDListForMarchListSort(marches);
}

void HubFieldMarchList::AddMultiMarchUUIDListForMarchListSort(const MultiInfoList& marches) {
  const auto before = Field().marchUUIDForMarchListSort.size();
  Field().AddMultiMarchUUIDListForMarchListSort(marches);
  const auto& order = Field().marchUUIDForMarchListSort;
  // Counts on new ids being appended at the end: with 3 ids before and 5 after, those at 3 and 4
  // are logged. Nothing is logged when none was added.
  for (auto i = before; i < order.size(); ++i)
    core::Debug::Log("march list sort: rally " + order[i]);
}

void HubFieldMarchList::RemoveMarchUUIDListForMarchListSort() {
  Field().RemoveMarchUUIDListForMarchListSort(MyMarchList());
}

// Besides removing the march, this overload notes its troops in the temporary list; the one taking
// a record does not. An unknown id leaves everything as it was.
void HubFieldMarchList::RemoveSinglemarchInfo(const std::string& singleMarchUUID) {
  pc::RspMyMarchList_data* list = MyMarchList();
  if (!list) return;
  auto& singles = Singles(*list);
  auto it = std::find_if(singles.begin(), singles.end(), [&](const pc::SingleMarchInfo& m) {
    return Str(m.MarchUUID) == singleMarchUUID;
  });
  if (it == singles.end()) return;
  // A copy is needed, as erasing the element would leave the iterator and any reference to it
  // dangling while the troops are still to be read.
  const pc::SingleMarchInfo removed = *it;
  RemoveSinglemarchInfo(removed);
  AddTempMarchList(&removed);
}

void HubFieldMarchList::RemoveSinglemarchInfo(const pc::SingleMarchInfo& march) {
  pc::RspMyMarchList_data* list = MyMarchList();
  if (!list) return;
  auto& singles = Singles(*list);
  // By record: the first with the same UUID is the record the caller holds a copy of.
  auto it = std::find_if(singles.begin(), singles.end(), [&](const pc::SingleMarchInfo& m) {
    return m.MarchUUID == march.MarchUUID;
  });
  if (it != singles.end()) {
    core::Debug::Log("march removed: " + Str(march.MarchUUID));
    singles.erase(it);
  }
  // The sort order is pruned after the erase, so that the removed march no longer counts as
  // present.
  RemoveMarchUUIDListForMarchListSort();
}

void HubFieldMarchList::RemoveMultimarchInfo(const std::string& multiMarchUUID) {
  if (pc::RspMyMarchList_data* list = MyMarchList()) {
    auto& multis = Multis(*list);
    auto it = std::find_if(multis.begin(), multis.end(), [&](const pc::MultiMarchInfo& m) {
      return Str(m.MultiMarchUUID) == multiMarchUUID;
    });
    if (it != multis.end()) multis.erase(it);
  }
  RemoveMarchUUIDListForMarchListSort();
}

// Sums the units of a removed march by type until the next march list reply clears them. Only a
// march at a camp, on its way home or at a resource field counts; others return early. With 100 of
// type 3 noted, a march of 50 of type 3 and 20 of type 5 leaves 150 and 20.
void HubFieldMarchList::AddTempMarchList(const pc::SingleMarchInfo* march) {
  if (!march) return;
  const auto type = static_cast<FieldObjType>(march->FOType);
  if (type != FieldObjType::FO_Camp &&
      march->CurrentState != U16(SingleMarchCurrentState::SMCS_ReturningToHome) &&
      !rules::GameUtils::CheckFieldTypeResource(type))
    return;
  if (!march->Troop) return;
  auto& temp = Field().tempMarchList;
  for (const pc::UnitObj& unit : List(march->Troop->Units)) {
    auto it = std::find_if(temp.begin(), temp.end(),
                           [&](const pc::UnitObj& u) { return u.Type == unit.Type; });
    if (it == temp.end()) {
      pc::UnitObj entry;
      entry.Type = unit.Type;
      entry.Count = 0;
      temp.push_back(entry);
      // push_back may move the storage, which invalidates the old iterator, so it is taken anew
      // from the end.
      it = temp.end() - 1;
    }
    it->Count += unit.Count;
  }
}

namespace {

template <class T>
void EraseFirst(std::optional<std::vector<T>>& list, const std::string& uuid) {
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(),
                         [&](const T& e) { return Str(e.MarchUUID) == uuid; });
  if (it != list->end()) list->erase(it);
}

}  // namespace

// Goes through the overload by id, so the troops can enter the temporary list as well. The staying
// lists are searched even when the march list lacks the march, and each loses at most its first
// match.
void HubFieldMarchList::RemoveSingleStayingMarchInfo(const std::string& singleMarchUUID) {
  RemoveSinglemarchInfo(singleMarchUUID);
  auto& s = Staying();
  EraseFirst(s.AlDepotInfo, singleMarchUUID);
  EraseFirst(s.AlFarmInfo, singleMarchUUID);
  EraseFirst(s.CampInfo, singleMarchUUID);
  EraseFirst(s.FarmInfo, singleMarchUUID);
  EraseFirst(s.AlFortressInfo, singleMarchUUID);
  EraseFirst(s.RuinsInfo, singleMarchUUID);
  EraseFirst(s.TroopSupportInfo, singleMarchUUID);
  EraseFirst(s.AlWonderInfo, singleMarchUUID);
  EraseFirst(s.AlMonsterInfo, singleMarchUUID);
}

// Keeps the latest arrivals, oldest first. With a limit of 3 and 3 ids held, the first is dropped
// and the new one makes 3 again. An id added twice takes two places.
void HubFieldMarchList::AddArrivalMarch(const std::string& uuid) {
  auto& list = Field().arrivalTownSingleMarchUUIDList;
  if (list.size() > core::cFieldInfo::kMaxArrivalUUIDs - 1) list.erase(list.begin());
  list.push_back(uuid);
}

bool HubFieldMarchList::CheckHaveArrivalMarch(const std::string& uuid) const {
  const auto& list = Field().arrivalTownSingleMarchUUIDList;
  return std::find(list.begin(), list.end(), uuid) != list.end();
}

// Collects the marches that arrived to attack, have not reached their end tick and stand on an
// occupied resource field within the viewport. The march alone does not tell whether its target is
// still held, so its tile is matched against the farm objects of the last viewport reply.
HubFieldMarchList::FieldSingles HubFieldMarchList::GetResourceGatherMarchListInViewport() {
  FieldSingles kept;
  const int64_t now = ServerTickCheckObserve();
  const auto& objects = Field().RspFieldViewport_data;
  for (const core::FieldSingleMarch_Cla& m : ViewportMarches().SingleMarchList) {
    // Without a centre there is no viewport to test against, so the result stays empty.
    if (Field().centerCoordinate.empty()) break;
    if (m.CurrentState != U16(SingleMarchCurrentState::SMCS_ArrivedAtDest) ||
        m.Purpose != U16(SingleMarchPurpose::SMPP_Attack) || !m.Line || !m.Line->PosTo)
      continue;
    // The line ends at a centre position that depends on the object type, so it is turned into a
    // tile coordinate before it is compared with the farm positions.
    const auto tile = rules::GameUtils::ConvertCenterPosToCoordinate(
        List(m.Line->PosTo->Pos), static_cast<FieldObjType>(m.DstFOType));
    if (!rules::GameUtils::CheckCoordinateInViewport(tile) || now >= m.Line->EndTick) continue;
    if (!objects) continue;
    const auto& farms = List(objects->FieldFarmObjs);
    if (std::any_of(farms.begin(), farms.end(), [&](const pc::FieldFarmShortInfo& f) {
          return rules::GameUtils::CheckSamePos(List(f.Pos), tile) &&
                 !Str(f.OccupierLordUUID).empty();
        }))
      kept.push_back(m);
  }
  return kept;
}

namespace {

// The marches of the old list, in its order, whose id (not empty) the new list lacks.
template <class March, class Id>
std::vector<March> RunOut(const std::vector<March>& newList, const std::vector<March>& oldList,
                          Id id) {
  std::vector<March> out;
  for (const March& old : oldList) {
    // A record without an id cannot be matched to another, so it is never reported as run out.
    if (Str(old.*id).empty()) continue;
    if (std::none_of(newList.begin(), newList.end(),
                     [&](const March& n) { return n.*id == old.*id; }))
      out.push_back(old);
  }
  return out;
}

}  // namespace

// The new list comes first and the old one second; swapped, the call would return the marches that
// have just appeared. With A and B old and B and C new, the result is A.
HubFieldMarchList::FieldSingles HubFieldMarchList::GetRunOutSingleMarch(
    const FieldSingles& newList, const FieldSingles& oldList) {
  return RunOut(newList, oldList, &core::FieldSingleMarch_Cla::MarchUUID);
}

HubFieldMarchList::FieldMultis HubFieldMarchList::GetRunOutMultiMarch(const FieldMultis& newList,
                                                                      const FieldMultis& oldList) {
  return RunOut(newList, oldList, &pc::FieldMultiMarch::MultiMarchUUID);
}

// ---- Relays ----------------------------------------------------------------------------------

void HubFieldMarchList::NotifyMyMarchList() {
  Notify([](core::GameNotification& v) { v.OnMyMarchList(); });
}

void HubFieldMarchList::NotifyMarchListByViewportOfBoth() {
  Notify([](core::GameNotification& v) { v.OnMarchListByViewportOfBoth(); });
}

void HubFieldMarchList::NotifyMarchListByViewportOfBothForCreateMoveObj(
    const std::vector<int32_t>& coordinate, FieldObjType type, nDataTables::StackableType stackable,
    bool preview) {
  // Captures by reference, so the coordinate has to stay valid only while the listeners run within
  // this call.
  Notify([&](core::GameNotification& v) {
    v.OnMarchListByViewportOfBothForCreateMoveObj(coordinate, type, stackable, preview);
  });
}

void HubFieldMarchList::NotifyMarchListByViewportOfBothForMonsterPointer(
    const std::vector<int32_t>& coordinate) {
  Notify([&](core::GameNotification& v) {
    v.OnMarchListByViewportOfBothForMonsterPointer(coordinate);
  });
}

void HubFieldMarchList::NotifyMarchListByViewportOfBothForInitField() {
  Notify([](core::GameNotification& v) { v.OnMarchListByViewportOfBothForInitField(); });
}

void HubFieldMarchList::NotifyMarchListByViewportOfBothForLogin() {
  Notify([](core::GameNotification& v) { v.OnMarchListByViewportOfBothForLogin(); });
}

}  // namespace routine

// The world map: the viewport's objects and marches, the watch tower's marches, the observed
// continent and the field's client flags. Read through GameData::FieldInfo(), which creates it
// on first use; renewed each time the login screen starts.
//
//   auto field = core::GameData::FieldInfo();
//   field->watchMarchInfo.single.push_back(info);
//   int size = field->allianceFortressSize();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/WeakHandle.h"

namespace engine {
class Object;
}
namespace packet_client2continent {
struct RspFieldViewport_data;
struct RspMySingleMarchStayingInfo_data;
struct NotiKillRaidMonster_data;
struct SingleMarchInfoFromWatchTower;
struct MultiMarchInfoFromWatchTower;
struct UnitObj;
struct SingleMarchInfo;
struct MultiMarchInfo;
struct RspMyMarchList_data;
struct SearchFOPos;
}  // namespace packet_client2continent
namespace packet_client2login {
struct ContinentConn;
}

namespace core {

struct RspMarchListByViewport_data;  // core/FieldMarches.h
struct AutoHuntMonster;              // core/FieldMarches.h
struct MarchInfoFromWatchTower_MonsterInvade;  // core/FieldMarches.h

// The kinds of field bookmark (their numbers are what the bookmark text stores).
enum class BookMarkType : int32_t { None = 0, Bookmark = 1, Ally = 2, Enemy = 3 };

// One field bookmark: the tile (x, y) and the name shown in the list; both may be unset.
struct BookMarkInfo {
  ::core::BookMarkType BookMarkType = ::core::BookMarkType::None;
  std::optional<std::vector<int32_t>> Coordinate;
  std::optional<std::string> Name;
};

// The marches the watch tower sees heading for the town.
struct MarchInfoFromWatchTower {
  std::vector<packet_client2continent::SingleMarchInfoFromWatchTower> single;
  std::vector<packet_client2continent::MultiMarchInfoFromWatchTower> multi;
  std::vector<MarchInfoFromWatchTower_MonsterInvade> monsterInvade;
};

// The last field search: the tiles found for a type and level.
struct FindFieldObjectInfo {
  std::vector<packet_client2continent::SearchFOPos> posList;
  uint16_t type = 0;
  int32_t level = 0;
  int64_t lastFindTick = 0;  // kept across searches; the find popup writes it
};

class cFieldInfo {
 public:
  template <class T>
  using Ptr = std::shared_ptr<T>;

  cFieldInfo();
  ~cFieldInfo();

  Ptr<packet_client2continent::RspFieldViewport_data> RspFieldViewport_data;
  // Never null: created with two empty lists.
  Ptr<RspMarchListByViewport_data> rspMarchListByViewport_data;
  // One entry per auto-hunting march, unique by marchUUID; shared so a reply still pending
  // keeps the entry it was sent for. Lives in memory only.
  std::vector<Ptr<AutoHuntMonster>> autoHuntMonsterList;
  MarchInfoFromWatchTower watchMarchInfo;
  Ptr<packet_client2continent::RspMySingleMarchStayingInfo_data> rspMySingleMarchStayingInfo_data;
  Ptr<packet_client2continent::NotiKillRaidMonster_data> notiKillRaidMonster_data;
  Ptr<packet_client2login::ContinentConn> observeContinentConn;  // null: none observed
  std::vector<int32_t> centerCoordinate;
  // The lord's field bookmarks, saved whole to the server after each edit.
  std::vector<BookMarkInfo> bookMarkInfoList;
  FindFieldObjectInfo findFieldObjectInfo;
  // The order the march list shows the lord's marches in: first seen, first listed.
  std::vector<std::string> marchUUIDForMarchListSort;
  bool checkZoomState = false;
  // The open relocation or placement object of the world map (at most one).
  engine::WeakHandle<engine::Object> MoveTown;
  // Closes it; its own teardown stops the map's drag.
  void CloseMoveObj();
  // The fastest terrain's march speed over the slowest, rounded up; 1 until the map is built.
  int32_t slowestSpeedRatio = 1;
  bool checkFullPopupInField = false;
  bool checkObserveContinent = false;
  bool moveContinent = false;
  bool checkClickFieldObjectUnderMarch = false;
  bool onFieldEye = false;
  int64_t observerTick = 0;
  bool ExistMarchToWatchTower = false;
  bool ExistBeAttackMarch = false;
  bool ExistBeCloseBeAttackMarch = false;
  std::vector<packet_client2continent::UnitObj> tempMarchList;
  // Teleported marches already handled, newest last; at most kMaxArrivalUUIDs.
  std::vector<std::string> arrivalTownSingleMarchUUIDList;
  static constexpr std::size_t kMaxArrivalUUIDs = 101;
  int32_t _allianceWonderSize = 0;
  int32_t _allianceFortressSize = 0;
  int32_t _allianceFlagSize = 0;

  // Territory sizes in tiles, read from the alliance building table once they are non-zero.
  int32_t allianceFortressSize();
  int32_t allianceFlagSize();
  int32_t allianceWonderSize();

  // Each march UUID not yet in marchUUIDForMarchListSort is appended, in list order.
  void AddSingleMarchUUIDListForMarchListSort(
      const std::vector<packet_client2continent::SingleMarchInfo>& marches);
  void AddMultiMarchUUIDListForMarchListSort(
      const std::vector<packet_client2continent::MultiMarchInfo>& marches);
  // Drops the UUIDs found in neither list of `marches` (the lord's march list).
  void RemoveMarchUUIDListForMarchListSort(
      const packet_client2continent::RspMyMarchList_data* marches);
};

}  // namespace core

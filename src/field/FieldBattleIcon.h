// Short-lived crossed-swords icons on the map's tiles where a march has just reached a hostile
// target or a resource field has just changed hands between enemies. The server sends no such
// event: the icons come from comparing the lists the hub receives with the ones it held. The
// icons are children named "BattleIconRoot" of the pool's tiles and travel with their cells.
//
//   field::FieldBattleIcon::Install();   // the hub's and the view's icon hooks
//   field::FieldBattleIcon::CreateFieldBattleIcon(oldFarms, newFarms);
//
// Hazards: creation does nothing outside the Field state; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/FieldMarches.h"
#include "engine/WeakHandle.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Object;
}
namespace packet_client2continent {
struct FieldFarmShortInfo;
struct FieldMultiMarch;
struct FieldSingleMarch;
}  // namespace packet_client2continent

namespace field {

class Tile;

struct FieldBattleIconInfo {
  nDataTables::FieldObjType type{};
  std::vector<int32_t> pos;
};

struct FieldBattleIconMoveInfo {
  std::vector<int32_t> pos;
  engine::WeakHandle<engine::Object> transform;
};

class FieldBattleIcon {
 public:
  static inline const std::string battleIconRootName = "BattleIconRoot";

  static void Install();

  static void CreateFieldBattleIcon(
      const std::vector<packet_client2continent::FieldFarmShortInfo>& _OldFarmList,
      const std::vector<packet_client2continent::FieldFarmShortInfo>& _NewFarmList);
  static void CreateFieldBattleIcon(
      const std::vector<core::FieldSingleMarch_Cla>& _OldSingleList,
      const std::vector<packet_client2continent::FieldMultiMarch>& _OldMultiList,
      bool _CheckEndTick);
  static void Clear(Tile* _Tile);
  static std::vector<FieldBattleIconMoveInfo> GetMoveInfoList(const std::vector<Tile*>& _TileList);
  static void SetMoveInfoList(const std::vector<Tile*>& _TileList,
                              std::vector<FieldBattleIconMoveInfo>& _MoveInfoList);
  static engine::Object* GetIcon(Tile* _Tile);
  static std::vector<engine::Object*> GetIconList(Tile* _Tile);

  static bool CheckEnemy(const std::string& _OwnerAllianceUUID,
                         const std::string& _OccupierAllianceUUID,
                         const std::string& _ObjectOccupierUUID,
                         const std::string& _MarchAllianceUUID, const std::string& _MarchLordUUID);
  static bool CheckEnemy(const std::string& _OccupierAllianceUUID,
                         const std::string& _ObjectOccupierUUID,
                         const std::string& _MarchAllianceUUID, const std::string& _MarchLordUUID);
  static bool CheckEnemy_FarmCamp(const std::string& _OccupierAllianceUUID,
                                  const std::string& _ObjectOccupierUUID,
                                  const std::string& _MarchAllianceUUID,
                                  const std::string& _MarchLordUUID);
  static bool CheckBattleMarch(const packet_client2continent::FieldSingleMarch& _OldSingleMarch,
                               bool _CheckEndTick, int64_t now);
  static bool CheckBattleMarch(const packet_client2continent::FieldMultiMarch& _FieldMultiMarch,
                               bool _CheckEndTick, int64_t now);
  static bool CheckBattleMarch(nDataTables::FieldObjType _FieldObjType,
                               const std::string& _MarchAllianceUUID,
                               const std::vector<int32_t>& _Pos, const std::string& _MarchLordUUID);
  static std::vector<FieldBattleIconInfo> GetBattlePos(
      const std::vector<core::FieldSingleMarch_Cla>& _List, bool _CheckEndTick, int64_t now);
  static std::vector<FieldBattleIconInfo> GetBattlePos(
      const std::vector<packet_client2continent::FieldMultiMarch>& _List, bool _CheckEndTick,
      int64_t now);
  // The icon's cell: the target's origin cell.
  static std::vector<int32_t> ConvertIconPos(const std::vector<float>& _CenterPos,
                                             nDataTables::FieldObjType _Type);
  static void CreateBattleIcon(const std::vector<FieldBattleIconInfo>& _IconInfoList);
};

}  // namespace field

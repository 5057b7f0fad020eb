// What the world request families (routine/world/HubWorld*.h) need of the layers above them: the
// screens that show their replies (the prison lists take a reply's list when they open), the
// game-state change with a completion, the world map's viewport, the field requests, and the
// skill effects.
//
//   auto* views = core::services::Get<core::services::WorldViews>();
//   if (views) views->OpenPrisonerInfoList(rsp->PrisonerInfoList.value_or({}));
//
// Main thread only; every call opens or closes at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "core/services/NetworkPopups.h"
#include "tables/enums/EffectEnums.h"

namespace packet_client2continent {
struct PalaceHistoryBattleInfo;
struct PalaceHistoryEmperorInfo;
struct PalaceHistoryTreasureInfo;
struct PrisonerInfo;
struct RspGetPalaceFieldObjDetailInfo_data;
struct TownPrisonResult;
struct WorldTreasureHistoryInfo;
}  // namespace packet_client2continent

namespace core::services {

// The popup type numbers the world families open and close.
enum class WorldPopup : int32_t {
  PrisonerInfoList = 291,
  PrisonerManage = 292,
  PrisonerHistoryList = 293,
  WorldTreasure = 415,
  WorldTreasureRecord = 417,
};

class WorldViews {
 public:
  virtual ~WorldViews() = default;
  virtual void OpenPrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& list) = 0;
  virtual void OpenPrisonerHistoryList(
      const std::vector<packet_client2continent::TownPrisonResult>& list) = 0;
  virtual void ClosePopup(WorldPopup popup) = 0;
  // The world-treasure popup, which reads GameData's treasure state.
  virtual void OpenWorldTreasure() = 0;
  // The same popup in its taken mode: the treasure just gained and whom it was taken from.
  virtual void OpenWorldTreasureTaken(uint16_t worldTreasureType, const std::string& oldOwner) = 0;
  virtual void OpenWorldTreasureRecord(
      const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& history) = 0;
  // UIManager::ChangeGameState to MyTown, Field or WorldConquest; `built` runs once the new
  // state's views are built.
  virtual void ChangeGameState(NetGameState state, core::voidDelegate built) = 0;
  // FieldObject::MoveViewport to a tile, without asking for its marches.
  virtual void MoveFieldViewport(const std::vector<int32_t>& pos) = 0;
};

// The palace and emperor screens the palace families open with a reply. `detail` is null when
// the palace tile opens without its details (nobody holds it, or an enemy does).
class PalaceViews {
 public:
  virtual ~PalaceViews() = default;
  virtual void OpenPalaceField(
      const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* detail) = 0;
  virtual void OpenPalaceBattleRecord(
      uint16_t fieldObjType,
      const std::vector<packet_client2continent::PalaceHistoryBattleInfo>& list) = 0;
  virtual void OpenPalaceGrantHistory(
      uint16_t royalGiftType,
      const std::vector<packet_client2continent::PalaceHistoryTreasureInfo>& list) = 0;
  virtual void OpenEmperorHall(
      const std::vector<packet_client2continent::PalaceHistoryEmperorInfo>& list) = 0;
  // A new emperor is known (the summary holds him): everyone is told, he is celebrated.
  virtual void AnnounceNewEmperor(const std::string& myLordID) = 0;
};

// The world map's palace volley: the ballistas of these field-object types shoot (the map's
// ballista objects, or the proxies of the attack group for those not drawn on the map).
class PalaceVolley {
 public:
  virtual ~PalaceVolley() = default;
  virtual void AttackPalaceBallista(const std::vector<uint16_t>& shooterTypes) = 0;
};

// The field request family's entry points that the world families call.
class WorldField {
 public:
  virtual ~WorldField() = default;
  virtual void ReqFieldViewport() = 0;
  // The objects around the field centre; `done` runs on a successful reply.
  virtual void ReqObjectByFieldViewportBoth(core::voidDelegate done) = 0;
  // The marches around the field centre; `done` runs on the reply.
  virtual void ReqMarchListByViewportOfBoth(core::voidDelegate done) = 0;
};

// The effect manager's shows of a skill. Each returns false when it cannot show (no HUD, no
// field view, no town view); `done` then never runs, and the caller applies the skill itself.
class SkillEffects {
 public:
  virtual ~SkillEffects() = default;
  // On the position's tile, or on my town's tile when `pos` is empty.
  virtual bool PlayField(nDataTables::DisplayEffect effect, const std::vector<int32_t>& pos,
                         bool moveCamera, core::voidDelegate done) = 0;
  // A fade-out of the effect on the buildings at these build positions, the camera on
  // `cameraBuildPoint`.
  virtual bool PlayBuildingFadeOut(nDataTables::DisplayEffect effect,
                                   const std::vector<int32_t>& buildingPositions,
                                   int32_t cameraBuildPoint, core::voidDelegate done) = 0;
  // The town view's artifact blessing.
  virtual bool PlayBlessing(core::voidDelegate done) = 0;
  // The main HUD's stamina effect.
  virtual bool PlayStamina(core::voidDelegate done) = 0;
  // The town view walks new units out of the barrack at that build position.
  virtual void MoveTraningUnit(int32_t buildingPos, uint16_t unitType) = 0;
};

}  // namespace core::services

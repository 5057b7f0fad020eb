// The lord's artifacts: restoration from fragments, fragment composition, collection rewards,
// upgrade by consuming artifacts, the list, the three equipment presets, equip and unequip, and
// promotion, and the ruins dig that yields fragments: start, finish for gold, collect, and its
// countdown. The held list (MyTownInfo::MyArtifactList) is patched after each reply; a reply
// naming an artifact or row that is not held skips its patch and logs.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqEquipArtifact(uuid);            // the first empty slot, or the same type's slot
//   hub->ReqEquipArtifact(uuid, AEST_Slot3);
//   hub->ReqEquipPreset(APT_Second);       // nothing is sent for the active preset
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "routine/HubCore.h"

namespace packet_client2continent {
struct Artifact;
struct InvenItem;
struct RspCollectTownRuinsReward_data;
struct RspGetMyArtifactList_data;
}  // namespace packet_client2continent

namespace nDataTables {
enum class ArtifactType : int32_t;
enum class ArtifactPresetType : int32_t;
enum class ArtifactEquipmentSlotType : int32_t;
enum class ArtifactFragmentExploreTimeType : int32_t;
}  // namespace nDataTables

namespace routine {

class HubArtifact : public virtual HubCore {
 public:
  // `failed` runs after the common error action when the restoration is refused.
  void ReqRestoreArtifact(nDataTables::ArtifactType _artifactType,
                          const std::vector<packet_client2continent::InvenItem>& _fragmentList,
                          core::voidDelegate failed = {});
  void ReqComposeArtifactFragment(const packet_client2continent::InvenItem& _InvenItem);
  void ReqTakeArtifactCollectionReward(nDataTables::ArtifactType type);
  void ReqUpgradeArtifact(const std::string& _upgradeArfUUID,
                          const std::vector<std::string>& _materialArtUUIDList);
  void ReqGetMyArtifactList();
  void ReqEquipPreset(nDataTables::ArtifactPresetType type);
  // The first empty slot of the active preset, or the slot of the same type's artifact there;
  // with neither nothing is sent.
  void ReqEquipArtifact(const std::string& _artifactUUID);
  void ReqEquipArtifact(const std::string& _artifactUUID,
                        nDataTables::ArtifactEquipmentSlotType _Slot);
  void ReqUnequipArtifact(const std::string& _artifactUUID);
  void ReqArtifactPromotion(const std::string& targetUUID);

  // The ruins dig. The explore reply starts the countdown; the finish reply ends it at its next
  // step; the collect reply clears the option and asks for the fragment storeroom again.
  engine::RoutineHandle IEArtifactExploreTimer;
  void ReqExploreTownRuins(nDataTables::ArtifactFragmentExploreTimeType type);
  void ReqFinishExploreTownRuins();
  void ReqCollectTownRuinsReward();
  // Stops the running countdown, then starts one unless no dig is under way. A dig with no
  // length reads as over.
  void StartArtifactExploreTimer();
  void StopArtifactExploreTimer();
  static engine::Routine ArtifactExploreTimer(GameRoutine* self);

  // Stores a whole list reply (the login load stores its own the same way).
  void RspGetMyArtifaceList(
      const std::shared_ptr<packet_client2continent::RspGetMyArtifactList_data>& result);
  // Whether some collected type still has its reward open.
  void ArtifactCollectionRewardNotiUpdate();

  // The town ruins' dig, told to every registered view.
  void NotifyStartArtifactExploreTimer();
  void NotifyUpdateArtifactExploreTimer(int64_t remain, float progress);
  void NotifyFinishArtifactExploreTimer();
  void NotifyCollectTownRuinsArtifact(
      const packet_client2continent::RspCollectTownRuinsReward_data& rsp);
  // The ruins building finished its construction.
  void NotifyChangeTownArtifactBuildingState();

  void NotifyOnUpdateArtifactInventory();
  void NotifyOnArtifactRestore(const packet_client2continent::Artifact& artifact);
  void NotifyComposeArtifactFragment();
  void NotifyTakeArtifactCollectionReward(nDataTables::ArtifactType type);
  void NotifyUpgradeArtifact();
  void NotifyEquipArtifactPreset();
  void NotifyOnUpdateEquipArtifact();
  void NotifyPromotionArtifact();
};

}  // namespace routine

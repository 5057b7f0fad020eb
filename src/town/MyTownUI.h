// The town view: the numbered build points of the view template "UI/MyTown/MyTown", the lord's
// building drawn on each (picture of the town's age, level panel, name plate, sleep and lock
// marks) and the parts that hang on a point (gauges, icons, effects).
//
//   town::RegisterMyTownView();                      // the UI manager builds it for MyTown
//   auto* town = town::MyTownUI::Current();          // null outside the town
//   town->SetBuildingAtPoint(1);                     // redraw the castle's point
//   engine::Object* icon = town->FindBuildingParts(4, "collectUnitIcon");
//
// The view only reads GameData::MyTownInfo and redraws from it; it writes display-only states
// (event hall 28, flower bed 32) into the held building records, which the next building data
// replaces. Objects taken off a point are detached at once and destroyed at the frame's end.
// Hazards: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "ui/PopupType.h"

namespace engine {
class Object;
}
namespace packet_client2continent {
struct BuildingObj;
}
namespace nDataTables {
struct cBuildingDisplay_Data;
enum class BuildingType : int32_t;
enum class BuildingState : int32_t;
}  // namespace nDataTables

namespace town {

// Whether a building in this state shows its active picture.
bool IsActiveBuildingState(uint16_t state);

class MyTownUI : public core::GameNotification {
 public:
  static constexpr std::string_view kTemplatePath = "UI/MyTown/MyTown";
  static MyTownUI* Current();

  std::map<int, engine::WeakHandle<engine::Object>> BuildPointDic;
  std::string buildingObjName = "building";
  // The point whose action ring is open; -1 when none.
  int curBuildPointIdx = -1;

  // --- Set-up ---
  void InitTownUI() { Init(); }
  void OnNotifyMoveBuildings() override { Init(); }
  void UpdateBuildingPoint();
  void InitBuildings();
  void UpdateTownBG();
  void ToggleBuildingNameParts(bool value);
  void OnDragTownCamera(bool value);
  // Each frame: the watch tower shows its alarm state while it sees marches.
  void UpdateCheckActiveWatchTower();

  // --- Build points ---
  engine::Object* FindBuildPoint(int pointIdx);
  engine::Object* FindBuildingPartsTarget(int pointIdx);
  engine::Object* FindBuildingParts(int pointIdx, std::string_view partsName);
  engine::Object* FindBuildingObj(int pointIdx);
  // A copy of the template under the point's "parts", named as the template's root.
  engine::Object* AddBuildingParts(int pointIdx, std::string_view templatePath);
  // A shown copy of a loaded template (an effect's) under the point's "parts".
  engine::Object* AddBuildingParts(int pointIdx, const engine::Object& original);
  void RemoveBuildingParts(int pointIdx, std::string_view partsName);
  void ClearBuildingParts(int pointIdx);
  void SetActiveAllParts(bool active);
  engine::Object* AddBuildingObject(engine::Object& point, const std::string& atlasName,
                                    const std::string& spriteName);
  void RemoveBuildingObject(int pointIdx);
  // The picture template's path, or none (a miss is remembered until the next Init).
  std::optional<std::string> GetBuildingObject(const std::string& atlasName,
                                               const std::string& spriteName);
  void AddBuildingNameParts(int pointIdx, const nDataTables::cBuildingDisplay_Data* display);
  void RemoveBuildingNameParts(int pointIdx);
  void SetBuildingAtPoint(int pointIdx);

  // --- Construction work (the hub's hammer countdowns report here) ---
  void OnStartHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& _BuildingObj,
                           bool _Demolish) override;
  void OnCancelHammerTimer(const packet_client2continent::HammerObj& hammer) override;
  void BuildingUpgraded(const packet_client2continent::BuildingObj& building);

  // --- Upgrade arrows ---
  // Shows the arrow on a building object while its next level could be started as far as the
  // other buildings are concerned (resources and research are not looked at).
  void ResetUpgradeableIcon(engine::Object& _Obj,
                            const packet_client2continent::BuildingObj& _Data);
  // After construction work ended: the buildings whose next level depends on the changed one.
  void ResetUpgradeableIcon(const packet_client2continent::BuildingObj* _Data, bool _Demolish,
                            const packet_client2continent::BuildingObj& _DemolishedData);

  // Two names, so that a number cannot pick the wrong look-up: the highest own building of a
  // type, and the own building standing on a point (both null for types the castle has not
  // opened yet).
  packet_client2continent::BuildingObj* GetBuildingObjByType(nDataTables::BuildingType type) const;
  packet_client2continent::BuildingObj* GetBuildingObjAtPoint(int pointIdx) const;

  // --- Taps and the action ring ---
  packet_client2continent::BuildingObj curBuildingObjData;  // the building of the last ring
  engine::WeakHandle<engine::Object> curBuildingBtns;       // the open ring, if any
  void SelectBuildPoint(int pointIdx);
  void OpenBuildingBtns(int pointIdx, engine::Object& buildPoint,
                        const packet_client2continent::BuildingObj& buildingObjData);
  void OpenBuildingBtns(const packet_client2continent::BuildingObj& buildingObjData);
  void CloseBuildingBtns();
  void SelectBackground() { CloseBuildingBtns(); }
  // Opens the popup when the lord's building of that type can serve; else its toast.
  void MakePopupAfterBuildingCheck(ui::PopupType popup, nDataTables::BuildingType type);

  // --- Ring handlers with steps of their own (the others are rows of ActionButtonRows) ---
  void OnABT_GoldCoinResourceBoost();
  void OnABT_DetailInfo();
  void OnABT_Upgrade();
  void OnABT_GoldCoinBuildAcc();
  void OnABT_GoldCoinDemolishAcc();
  void OnABT_GoldCoinTrainAcc();
  void OnABT_GoldCoinTechAcc();
  void OnABT_GoldCoinCureAcc();
  void OnABT_GoldCoinCraftAcc();
  void OnABT_AllianceWar();

  // Picture-template look-ups since the last Init (misses included), for the cache's tests.
  int BuildingTemplateLookups() const { return templateLookups_; }

 protected:
  void Start() override;
  void Update() override { UpdateCheckActiveWatchTower(); }
  void OnDestroy() override;
  void Init() override;

 private:
  engine::Object* PlaceBuildingParts(
      int pointIdx, const std::function<engine::Object*(engine::Object& parts)>& make);
  engine::Object* Child(std::string_view name);
  engine::Object* AddTemplateCopy(engine::Object& parent, std::string_view path,
                                  std::string_view rename = {});
  static void Detach(engine::Object* object);

  std::map<std::string, std::optional<std::string>> BuildingObjects;
  bool BuildingLevelPanelObj = false;
  int templateLookups_ = 0;
};

// Lets the UI manager build the town view for the game state MyTown.
void RegisterMyTownView();

}  // namespace town

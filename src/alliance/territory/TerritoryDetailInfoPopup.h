// One alliance building on the field (a fortress, the farm, the depot, a wonder or the monster
// gate): its icon, name, level and state, durability and troops, a live work bar while it is
// built, repaired or destroyed, the marches that hold it, the invitation to take part, the
// leader-buff row, a help line and the speed-up, demolish and transfer buttons. The farm shows
// its remaining resources and the lord's own gathering, the depot its stored total and, once
// active, its storing members. Re-read on every viewport refresh; closed when the building is
// gone or one of the lord's marches is recalled.
//
//   OpenQueued(PopupType::AllianceTerritoryDetailInfo, {std::any(rsp->FortressInfo)});
//   popup->SetInfo(*rsp->FarmInfo);                    // also the farm's re-fetch
//
// A set-up after the popup was destroyed is ignored; a refused re-fetch leaves it as it was.
// Main thread only.
#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/LeaderBuffList.h"
#include "alliance/territory/TerritoryDetailRules.h"
#include "alliance/territory/TerritorySupportEntry.h"
#include "protocol/FieldObjectRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryDetailInfoDepotList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> lordIconTexture{this, "Portrait"};
  widgets::Part<widgets::UILabel> indexLabel{this, "Index"};
  widgets::Part<widgets::UILabel> totalResourceValueLabel{this, "Total"};
  widgets::Part<widgets::UILabel> allianceInitAndNicknameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> foodLabel{this, "Food"};
  widgets::Part<widgets::UILabel> woodLabel{this, "Wood"};
  widgets::Part<widgets::UILabel> stoneLabel{this, "Stone"};
  widgets::Part<widgets::UILabel> ironLabel{this, "Iron"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};

  void SetInfo(int32_t index, const std::vector<packet_client2continent::Resource>& resources,
               const std::string& initial, const std::string& nickname,
               nDataTables::GreatManType greatman, bool questionMark);
  void SetInfoByAlliance(int32_t index,
                         const packet_client2continent::FieldAllianceDepotDetailInfo& depot);
  void SetResourceAmountText(nDataTables::StackableType type, int64_t amount, bool questionMark);
};

class AllianceTerritoryDetailInfoPopup : public ui::PopupController {
 public:
  // The row templates the march and depot lists copy; kept hidden beside the list.
  widgets::Part<engine::Object> allianceTerritoryDetailInfoListObj{this, "Table/MarchRow"};
  widgets::Part<engine::Object> allianceTerritoryDetailDepotInfoListObj{this, "Table/DepotRow"};
  widgets::Part<widgets::UISprite> buildingIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> buildingNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UIButton> accButton{this, "AccButton"};
  widgets::Part<widgets::UIButton> demolishButton{this, "DemolishButton"};
  widgets::Part<engine::Object> transfer{this, "TransferButton"};
  widgets::Part<widgets::UIButton> transferButton{this, "TransferButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<engine::Object> grid{this, "Table/Scroll/Grid"};
  widgets::Part<LeaderBuffList> leaderList{this, "Table/LeaderBuff"};
  widgets::Part<AllianceTerritoryDetailInfoEmptyList> supportList{this, "Table/Support"};
  widgets::Part<engine::Object> NoListLabelObj{this, "Table/NoList"};
  widgets::Part<engine::Object> buildingInfo{this, "BuildingInfo"};
  widgets::Part<engine::Object> troopInfo{this, "BuildingInfo/Troop"};
  widgets::Part<widgets::UILabel> durabilityLabel{this, "BuildingInfo/Durability"};
  widgets::Part<widgets::UILabel> troopCountLabel{this, "BuildingInfo/Troop/Count"};
  widgets::Part<widgets::UIProgressBar> progressUI{this, "Progress"};
  widgets::Part<widgets::UILabel> progressText{this, "Progress/Label"};
  widgets::Part<widgets::UISprite> progressUIForeSprite{this, "Progress/Fore"};
  widgets::Part<engine::Object> farmInfo{this, "FarmInfo"};
  widgets::Part<widgets::UILabel> remainResourceLabel{this, "FarmInfo/Remain"};
  widgets::Part<widgets::UILabel> gatherEndTimeLabel{this, "FarmInfo/EndTime"};
  widgets::Part<widgets::UILabel> gatherSpeedLabel{this, "FarmInfo/Speed"};
  widgets::Part<widgets::UILabel> alreadyGatherLabel{this, "FarmInfo/Gathered"};
  widgets::Part<engine::Object> depotInfo{this, "DepotInfo"};
  widgets::Part<widgets::UILabel> saveResourceLabel{this, "DepotInfo/Stored"};
  widgets::Part<widgets::UILabel> saveLordCountLabel{this, "DepotInfo/Members"};

  // Sets up the work-amount speed-up popup the accelerate button made, for this building
  // (filled by the client's composition root, where the item screens are known).
  static inline std::function<void(engine::Object& popup, nDataTables::FieldObjType type)>
      setUpWorkAmountBoost;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::vector<packet_client2continent::OccupyingMarchInfo> occupyingMarchInfoList;
  std::string buildingName;
  std::string iconName;
  std::string occupierLordUUID;
  uint8_t level = 0;
  // The rows the figures come from: the kind's level, and for a farm its resource.
  std::optional<nDataTables::cAllianceBuilding_RequirementsPerLevel>
      allianceBuilding_RequirementsPerLevel;
  std::optional<nDataTables::cAllianceFarm_Attribute> allianceFarm_Attribute;
  territory::TerritoryWork work;
  std::shared_ptr<packet_client2continent::FieldAllianceFortressDetailInfo> alFortressDetail;
  std::shared_ptr<packet_client2continent::FieldAllianceFortressShortInfo> alFortressShort;
  std::shared_ptr<packet_client2continent::FieldAllianceWonderDetailInfo> wonderDetail;
  std::shared_ptr<packet_client2continent::FieldAllianceWonderShortInfo> wonderShort;
  uint16_t fortressStateType = 0;
  packet_client2continent::LeaderBuffInfo leaderBuffInfo;
  bool IsOwner = false;
  bool IsOnlyOwner = false;
  std::string leaderNickname;
  std::vector<int32_t> pos;
  uint16_t wonderType = 0;
  std::shared_ptr<packet_client2continent::FieldAllianceFarmDetailInfo> alFarmDetail;
  uint16_t farmStateType = 0;
  std::shared_ptr<packet_client2continent::FieldAllianceDepotDetailInfo> depotDetail;
  uint16_t depotStateType = 0;
  std::shared_ptr<packet_client2continent::FieldAllianceMonsterDetailInfo> alMonstDetail;
  uint16_t monsterStateType = 0;

  void SetInfo(const packet_client2continent::FieldAllianceWonderDetailInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceWonderShortInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceFortressDetailInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceFortressShortInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceMonsterDetailInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceFarmDetailInfo& info);
  void SetInfo(const packet_client2continent::FieldAllianceDepotDetailInfo& info);
  // The record the opener queued (a shared record of one of the seven kinds).
  void SetQueuedArgs(const std::vector<std::any>& args) override;

  void OnFieldViewport();
  void OnTransferOccpier();
  void OnRecallSingleMarch(const std::string& marchUUID);
  void OnAccButton();
  void OnDemolish();
  void OnTransfer();
  void OnCloseAllPopup();

  // Requests of the farm's re-fetch sent so far (one at a time, paced).
  int FarmResetRequests() const { return farmReset_.asked; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  territory::TerritoryKind Kind() const { return territory::TerritoryKindOf(fieldObjType); }
  void Copy(uint8_t lv, uint16_t type, const std::optional<std::vector<int32_t>>& position,
            float remainWork, int64_t start, int64_t end, float wps,
            const std::optional<std::string>& occupierNickname);
  // The fields a fortress or wonder record shares, short or detail.
  template <class R>
  void CopyHeld(const R& info, const std::optional<std::string>& occupierId,
                const std::vector<packet_client2continent::OccupyingMarchInfo>& marches);
  void Finish();
  void SetWorkValue();
  void SetIsOwner();
  void SetActiveInfo();
  void SetPopup();
  void SetList();
  void SetListForDepot();
  void SetFarm();
  void UpdateFarm();
  void SetDepot();
  void SetDurabilityAndTroopCount();
  void SetDemolishButton();
  void SetHelpLabel();
  void SetAdviceList();
  void SetAdviceListForDepot();
  void SetTransfer();
  void SetDefLeaderInfo();
  void UpdateProgress();
  void UpdateNotifyAllianceBuilding();
  void RepositionList();
  bool CheckUseableAcc(uint16_t state) const;
  uint16_t OwnState() const;
  std::string StateText() const;
  bool OwnMarchByNickname() const;
  bool OwnMarchByLordID() const;
  bool TransferAllowed() const;
  void ClearGrid();
  engine::Object* NewRow(engine::Object* rowTemplate, int index, float height);

  territory::FarmResetPacer farmReset_;
};

void RegisterTerritoryDetailInfoPopup();

}  // namespace alliance

// The alliance depot's storage: how much food, wood, stone and iron the lord carries to the
// depot (deposit) or back home (withdraw), kept within the depot's room, today's capacity and
// what the source holds; the send button starts one march with the load.
//
//   hub->OpenPopup_AllianceStorage(depot, SMPP_SupportResource);   // the field's deposit button
//
// A depot given without the lord's stored part (the field's ring knows only its place and
// level) is asked for first. The daily reset reloads the depot; a viewport without the depot
// closes the screen. Also AllianceResource, the alliance's common resources. Main thread only.
#pragma once

#include <memory>

#include "alliance/ResourcePostPopup.h"
#include "core/GameNotification.h"
#include "protocol/FieldObjectRecords.h"
#include "tables/groups/AllianceBuildingTable.h"

namespace alliance {

class AllianceStoragePopup : public ResourcePostPopup {
 public:
  widgets::Part<widgets::UILabel> LabelTitle{this, "LabelTitle"};
  widgets::Part<widgets::UILabel> LabelTarget1{this, "LabelTarget1"};
  widgets::Part<widgets::UILabel> LabelTarget2{this, "LabelTarget2"};
  widgets::Part<widgets::UILabel> LabelToday{this, "LabelToday"};
  widgets::Part<widgets::UISprite> SpriteBuilding1{this, "SpriteBuilding1"};
  widgets::Part<widgets::UISprite> SpriteBuilding2{this, "SpriteBuilding2"};

  ui::UIWidgetValue* PostWallatSliderUI = nullptr;
  ui::UIWidgetValue* PostWallatUI = nullptr;
  ui::UIWidgetValue* PostWallatRateUI = nullptr;
  std::vector<Resource> myWallet2;
  int64_t CurValue = 0;
  int64_t MaxValue = 0;
  int64_t DisplayMaxValue = 0;
  int64_t SavingValue = 0;
  int64_t totalCapacity = 0;
  int64_t dailyCapacity = 0;
  packet_client2continent::FieldAllianceDepotDetailInfo buildingInfoData;
  bool isSave = true;
  nDataTables::cAllianceDepot_CapacityPerCastleLevel allianceDepot_CapacityPerCastleLevel;

  void SetInfo(const packet_client2continent::FieldAllianceDepotDetailInfo& _infoData,
               bool _isSave);
  bool SetPostWalletAmount(nDataTables::StackableType type, int64_t amount) override;
  void SetUI() override;
  void OnSupport() override;
  void OnResetAllianceDepotDailyCapacity();
  void OnFieldViewport();

  static void Open(const packet_client2continent::FieldAllianceDepotDetailInfo& depot, bool save);

 protected:
  void Awake() override;

 private:
  void SetMaxWallet();
  void SetUseWallet();
  void ReloadDepot();
  const std::vector<Resource>& StoredWallet() const;
  bool asked = false;  // the depot's stored part was asked for once
};

// The alliance's bricks and common resources, filled when the view starts.
class AllianceResource : public core::GameNotification {
 public:
  widgets::UILabel* brick = nullptr;
  widgets::UILabel* food = nullptr;
  widgets::UILabel* wood = nullptr;
  widgets::UILabel* stone = nullptr;
  widgets::UILabel* iron = nullptr;

 protected:
  void Init() override;
};

void RegisterAllianceStoragePopup();

}  // namespace alliance

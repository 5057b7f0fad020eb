// The marches that hold a territory building, one row each (portrait, name marked for the
// occupier, order, troop total, the building's state, and the recall, forced-return and troop
// buttons), and the small popup with one march's units and its recall.
//
//   row->SetInfo(march, stateText, 1, true, FO_AllianceFortress1, buffRunning, ownBuilding);
//   ui->MakePopup<AllianceTerritoryStayTroopPopup>(AllianceTerritoryStayTroop)
//       ->SetInfoForStayMarch(march, true, buffRunning);
//
// The recall and the forced return ask the hub, which confirms first. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/FieldObjectRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryDetailInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> lordIconTexture{this, "Portrait"};
  widgets::Part<widgets::UILabel> allianceInitAndLordNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> orderLabel{this, "Order"};
  widgets::Part<widgets::UILabel> troopCountLabel{this, "TroopCount"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UIButton> marchReturnButton{this, "ReturnButton"};
  widgets::Part<widgets::UIButton> forcedReturnButton{this, "ForcedReturnButton"};
  widgets::Part<widgets::UIButton> troopInfoButton{this, "TroopButton"};
  widgets::Part<engine::Object> defLeaderEffect{this, "DefLeader"};

  packet_client2continent::OccupyingMarchInfo occupyingMarchInfo;
  std::string state;
  nDataTables::FieldObjType type{};
  bool occupierLord = false;
  bool onDefLeader = false;
  bool isOnlyOwner = false;

  void SetInfo(const packet_client2continent::OccupyingMarchInfo& march, const std::string& state,
               int32_t order, bool occupier, nDataTables::FieldObjType type, bool defLeader,
               bool onlyOwner);
  void OnMarchReturn();
  void OnForecedReturn();
  void OnOpenTroopInfoPopup();

 protected:
  void Awake() override;
};

class AllianceTerritoryStayTroopPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> allianceInitAndNicknameLabel{this, "Name"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> marchReturnButton{this, "ReturnButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  packet_client2continent::OccupyingMarchInfo occupyingMarchInfo;
  bool occupierLord = false;
  bool onDefLeader = false;

  void SetInfoForStayMarch(const packet_client2continent::OccupyingMarchInfo& march, bool occupier,
                           bool defLeader);
  void OnMarchReturn();

 protected:
  void Awake() override;
};

// The total of a march's units.
int64_t TerritoryMarchUnitCount(const packet_client2continent::OccupyingMarchInfo& march);
// "({0}){1}", or the nickname alone.
std::string TerritoryMarchName(const packet_client2continent::OccupyingMarchInfo& march);

void RegisterStayTroopPopup();

}  // namespace alliance

// The marches stationed in the palace or a ballista (327) and the hand-over of an object the
// player holds to one of the other lords stationed there (FieldObjOccupierTransfer). Both open
// by popup type with their set-up arguments queued, so the tile ring, the palace tile and the
// alliance territory popups open them without including this header:
//
//   ui->MakePopup(ui::PopupType::FieldObjOccupierTransfer, true,
//                 {std::any(marches), std::any(cell), std::any(FO_Palace), std::any(buff)});
//
// Both close when the object leaves the player's alliance. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace conquest {

// One stationed march: nickname, power, units and the buttons it allows.
class PalaceOccupierList : public widgets::ClonableView<PalaceOccupierList> {
 public:
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> unitLabel{this, "Units"};
  widgets::Part<widgets::UITexture> pictureTexture{this, "Picture"};
  widgets::Part<widgets::UIButton> returnButton{this, "ReturnButton"};
  widgets::Part<widgets::UIButton> troopInfoButton{this, "TroopInfoButton"};
  widgets::Part<widgets::UIButton> transferButton{this, "TransferButton"};
  widgets::Part<engine::Object> defLeaderEffect{this, "DefLeader"};

  packet_client2continent::OccupyingMarchInfo occupyingMarchInfo;
  std::vector<int32_t> pos;
  bool possibleTransfer = false;
  bool occupierLord = false;
  bool onDefLeader = false;

  void SetInfo(const packet_client2continent::OccupyingMarchInfo& march,
               const std::vector<int32_t>& cell, bool occupierMarch, bool meOccupier,
               bool leaderBuff);
  void OnReturn();
  void OnTroopInfo();
  void OnTransfer();

 protected:
  void Awake() override;
};

class PalaceOccupierPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "List"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UILabel> totalLabel{this, "Total"};
  widgets::Part<engine::Object> leaderObj{this, "Leader"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::shared_ptr<packet_client2continent::RspGetPalaceFieldObjDetailInfo_data> palace;
  std::vector<int32_t> pos;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_Palace;
  std::string occupierLordID;

  void SetInfo(const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data& detail,
               const std::vector<int32_t>& cell, nDataTables::FieldObjType type);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnMarchListByViewportOfBoth();

 protected:
  void Awake() override;
};

// One march the occupation may go to.
class FieldObjOccupierTransferList : public widgets::ClonableView<FieldObjOccupierTransferList> {
 public:
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> unitLabel{this, "Units"};
  widgets::Part<widgets::UITexture> pictureTexture{this, "Picture"};
  widgets::Part<widgets::UIButton> transferButton{this, "TransferButton"};

  packet_client2continent::OccupyingMarchInfo occupyingMarchInfo;
  std::vector<int32_t> pos;
  std::string nickName;
  bool onDefLeader = false;

  void SetInfo(const packet_client2continent::OccupyingMarchInfo& march,
               const std::vector<int32_t>& cell, bool leaderBuff);
  void OnTransfer();

 protected:
  void Awake() override;
};

class FieldObjOccupierTransferPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "List"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<int32_t> pos;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_Palace;

  void SetInfo(const std::vector<packet_client2continent::OccupyingMarchInfo>& marches,
               const std::vector<int32_t>& cell, nDataTables::FieldObjType type, bool leaderBuff);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnMarchListByViewportOfBoth();

 protected:
  void Awake() override;
};

// The sums of the occupier's units and of everyone else's in one detail.
struct StationedUnits {
  int64_t occupier = 0;
  int64_t others = 0;
};
StationedUnits CountStationedUnits(
    const std::vector<packet_client2continent::OccupyingMarchInfo>& marches,
    const std::string& occupierLordID);
// The list's order: the occupier's marches, then by power, others before mine at equal power.
void SortOccupyingMarches(std::vector<packet_client2continent::OccupyingMarchInfo>& marches,
                          const std::string& occupierLordID);

void RegisterPalaceOccupierLists();

}  // namespace conquest

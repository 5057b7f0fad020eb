// Troops that members station with each other: the step before choosing the troops (how many the
// target still takes), the units of one stationed or supporting march with its one action
// (recall, send home, hand over), and the embassy's list of the troops other members keep in the
// lord's town with its capacity.
//
//   hub->OpenPopup_SupportTroop_Single(pos, FO_Town, lv, cur, max, 0, SMPP_SupportTroop, 0);
//   ui->OpenPopupWithArgs(SupportTroopInfo, false, {std::any(singleMarchInfo)});   // own march
//   hub->ReqGetMyAllianceSupportTroopsForPopup();            // the embassy, from its reply
//
// The information popup sorts the units it was given by type. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class SupportTroopPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Label_Title{this, "Label_Title"};
  widgets::Part<widgets::UILabel> lbPossibleSupportTroop{this, "lbPossibleSupportTroop"};
  widgets::Part<widgets::UILabel> Label_Text{this, "Label_Text"};
  widgets::Part<widgets::UIButton> supportButton{this, "supportButton"};
  widgets::Part<widgets::UIProgressBar> supportTroopProgressBar{this, "supportTroopProgressBar"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<int32_t> pos;
  int32_t curTroopCount = 0;
  int32_t maxTroopCount = 0;
  int32_t lv = 0;
  uint16_t state = 0;
  nDataTables::FieldObjType foType{};
  nDataTables::SingleMarchPurpose purpose{};
  std::string nickname, alName, ownerAlName;

  void SetInfo(const std::vector<int32_t>& _pos, nDataTables::FieldObjType _foType, int32_t _lv,
               int32_t _curTroopCount, int32_t _maxTroopCount, uint16_t _state,
               nDataTables::SingleMarchPurpose _purpose, const std::string& _nickname,
               const std::string& _alName, const std::string& _ownerAlName);
  void OnSupportTroop_Single();
  void OnSupportTroop_Multi();

 protected:
  void Awake() override;

 private:
  void SetPopup();
};

class SupportTroopInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> LabelTitle{this, "LabelTitle"};
  widgets::Part<widgets::UILabel> LabelCount{this, "LabelCount"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::SingleMarchInfo singleMarchInfo;
  packet_client2continent::SupportTroopInfo supportTroopInfo;
  std::vector<packet_client2continent::UnitObj> unitObjList;
  std::vector<int32_t> pos;
  std::string marchUUID;
  packet_client2continent::OccupyingMarchInfo occupyingMarchInfo;
  bool occupierLord = false;
  bool onDefLeader = false;

  // The palace occupier list's form.
  void SetInfo(const packet_client2continent::OccupyingMarchInfo& info, bool transferPossible,
               const std::vector<int32_t>& _pos, bool _occupierLord, bool _onDefLeader);
  // The lord's own march.
  void SetInfo(const packet_client2continent::SingleMarchInfo& info);
  // A supporter in the lord's town.
  void SetInfo(const packet_client2continent::SupportTroopInfo& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnReturnField();
  void OnReturnSupportTroop();
  void OnTransfer();

 protected:
  void Awake() override;

 private:
  enum class Action { None, ReturnField, ReturnSupportTroop, Transfer };
  void SetButton(Action action, const std::string& text);
  void SetList(std::vector<packet_client2continent::UnitObj>& units);
  Action action_ = Action::None;
};

class EmbassySupportTroopPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbSupportTroopCount{this, "lbSupportTroopCount"};
  widgets::Part<widgets::UILabel> lbNothingness{this, "lbNothingness"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<packet_client2continent::SupportTroopInfo> supportTroops;
  int32_t totalTroopCount = 0;

  void SetList();
  void SetBG();
  void OnGiveBackSupportMarchToOwner();
  void OnChangeEffect() { SetBG(); }
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

class EmbassySupportTroopList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbLordNicknameAndAllianceInitial{
      this, "lbLordNicknameAndAllianceInitial"};
  widgets::Part<widgets::UILabel> lbPower{this, "lbPower"};
  widgets::Part<widgets::UILabel> lbSupportTroopCount{this, "lbSupportTroopCount"};
  widgets::Part<widgets::UITexture> txLordIcon{this, "txLordIcon"};
  widgets::Part<widgets::UIButton> sendHomeButton{this, "SendHomeButton"};
  widgets::Part<widgets::UIButton> infoButton{this, "InfoButton"};
  packet_client2continent::SupportTroopInfo supportTroopInfo;

  void SetInfo(const packet_client2continent::SupportTroopInfo& info);
  void SetUI();
  void OnClickSupportTroop();
  void OnClickSupportInfo();

 protected:
  void Awake() override;
};

// Fills the support step's opener and registers the three popups.
void RegisterSupportTroopPopups();

}  // namespace alliance

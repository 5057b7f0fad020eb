// A completed wonder's guardians: one slot per guardian kind in the wonder detail, with the
// appointed lord and his hero's portrait, and the button with which the owning alliance's
// leader appoints a member (through the member picker) or dismisses the guardian; and the
// popup that shows one slot in detail (the kind's effects, the lord, his profile and mail).
//
//   auto* slot = alliance::WonderGuardianItem::Make(grid, 0);
//   slot->SetData(kind, displayRow, guardian, completedWonder);   // fills itself when it starts
//
// After an appointment or a dismissal the hub asks for the guardians again, and the detail
// redraws its slots from that list. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class WonderGuardianItem : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> txGreateman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbNickName{this, "Nickname"};
  widgets::Part<widgets::UILabel> lbGuardianType{this, "Type"};
  widgets::Part<widgets::UIButton> btnAppoint{this, "AppointButton"};
  widgets::Part<widgets::UILabel> lbBtnAppoint{this, "AppointButton/Label"};
  widgets::Part<widgets::UIButton> btnInformation{this, "InfoButton"};
  nDataTables::FieldObjType wonderType{};
  nDataTables::cWonderGuardian_Display displayData;
  std::optional<packet_client2continent::WonderGuardianInfo> guardianData;
  std::shared_ptr<packet_client2continent::AllianceWonderInfo> wonderInfo;

  void SetData(nDataTables::FieldObjType type, const nDataTables::cWonderGuardian_Display& display,
               const packet_client2continent::WonderGuardianInfo* guardian,
               std::shared_ptr<packet_client2continent::AllianceWonderInfo> wonder);
  void SetUI();
  void OnClickInformation();
  void OnClickAppointment();
  void SelectLordCB(const std::string& lordID, const std::string& nickname);

  // Whether the player may appoint or dismiss: the leader of the wonder's owning alliance.
  static bool CanAppoint(const packet_client2continent::AllianceWonderInfo* wonder);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string KindName() const;
};

class WonderGuardianInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbGuardianType{this, "Type"};
  widgets::Part<widgets::UITexture> txGreateman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbAllianceName{this, "AllianceName"};
  widgets::Part<widgets::UILabel> lbNickName{this, "Nickname"};
  widgets::Part<engine::Object> effects{this, "Effects"};
  widgets::Part<widgets::UIButton> btnLordInfo{this, "LordInfoButton"};
  widgets::Part<widgets::UIButton> btnContact{this, "ContactButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::shared_ptr<packet_client2continent::LordProfile> lordInfo;
  std::string allianceName;
  nDataTables::cWonderGuardian_Display displayData;

  void SetData(const nDataTables::cWonderGuardian_Display& display,
               std::shared_ptr<packet_client2continent::LordProfile> lord, const std::string& name);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetUI();
  void OnClickLordInfo();
  void OnClickContact();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool set_ = false;
};

// The effect labels a guardian popup or the wonder detail fills: label i gets text i, as far
// as there are both.
void FillWonderEffectLabels(engine::Object& parent, const std::vector<std::string>& texts,
                            int labelCount);

void RegisterWonderGuardianInfoUI();

}  // namespace alliance

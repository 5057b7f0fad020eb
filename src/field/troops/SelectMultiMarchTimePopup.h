// The step before the troop selection when the lord declares a rally: one button per waiting
// time the target kind allows; a press opens the troop selection in rally mode with that time.
//
//   hub->OpenPopup_SelectMultiMarchTime(cell, FO_Town, 0, cap, 0, shield, 0, lv, "Garrick", "",
//   "");
//   // the opener runs the rally checks, then SelectMultiMarchTimePopup::Open -> SetInfo
//
// A kind without rows of its own gets the default rows. The popup offers as many buttons as the
// largest set of rows for one kind; buttons beyond the rows keep what the view gave them.
// Main thread only; a plain popup, not an observer of the hub.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/WeakHandle.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace nDataTables {
struct cRallyStandbyTime;
}

namespace field {

class SelectMultiMarchTimePopup : public ui::PopupController {
 public:
  static constexpr int kTimeButtonCount = 4;

  widgets::Part<widgets::UIButton> timeButton0{this, "TimeButton0"};
  widgets::Part<widgets::UIButton> timeButton1{this, "TimeButton1"};
  widgets::Part<widgets::UIButton> timeButton2{this, "TimeButton2"};
  widgets::Part<widgets::UIButton> timeButton3{this, "TimeButton3"};
  widgets::Part<widgets::UILabel> timeLabel0{this, "TimeButton0/Label"};
  widgets::Part<widgets::UILabel> timeLabel1{this, "TimeButton1/Label"};
  widgets::Part<widgets::UILabel> timeLabel2{this, "TimeButton2/Label"};
  widgets::Part<widgets::UILabel> timeLabel3{this, "TimeButton3/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<engine::WeakHandle<widgets::UIButton>> liSelectAssembleBattleTimeBtn;
  std::vector<engine::WeakHandle<widgets::UILabel>> assembleLabelList;
  std::vector<int32_t> desPos;
  int32_t curSupportUnitCount = 0;
  int32_t maxSupportUnitCount = 0;
  int32_t foLv = 0;
  nDataTables::FieldObjType foType = nDataTables::FieldObjType::FO_None;
  std::string nickname;
  std::string occupierAlName;
  std::string ownerAlName;

  void SetInfo(const std::vector<int32_t>& _DesPos, nDataTables::FieldObjType _FieldObjType,
               int32_t _CurSupportUnitCount, int32_t _MaxSupportUnitCount, int32_t _SubTargetType,
               int32_t _FOLv, const std::string& _Nickname, const std::string& _OccupierAlName,
               const std::string& _OwnerAlName);
  void OnDeclare_Common(nDataTables::RallyStandbyTimeType _RallyStandbyTimeType);
  void OnDeclare_Bandit(nDataTables::RallyStandbyTimeType _RallyStandbyTimeType,
                        nDataTables::EliteBanditType _BanditType);
  void OnClickBackButton() override;

  // The waiting times a target kind offers, in table order: its own rows, else the default ones.
  static std::vector<nDataTables::cRallyStandbyTime> RowsFor(nDataTables::FieldObjType type);
  // What the hub's rally opener calls once the rally checks passed.
  static void Open(const std::vector<int32_t>& pos, nDataTables::FieldObjType type,
                   int32_t curSupportUnitCount, int32_t maxSupportUnitCount, int32_t subTargetType,
                   int32_t foLv, const std::string& lordNickname, const std::string& occupierAlName,
                   const std::string& ownerAlName);

 protected:
  void Awake() override;
  void Start() override;
};

void InstallSelectMultiMarchTimePopup();
void UninstallSelectMultiMarchTimePopup();

}  // namespace field

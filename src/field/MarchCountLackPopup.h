// Every march slot is in use: the popup says how many slots the lord has and from which VIP
// level one more comes, and points to the troop-slot research or the VIP activation items.
//
//   rules::ShowPopupByName("MarchCountLack");   // the march pre-check, when no slot is free
//
// Main thread only.
#pragma once

#include <functional>

#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace field {

class MarchCountLackPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UIButton> technologyButton{this, "TechnologyButton"};
  widgets::Part<widgets::UIButton> vipButton{this, "VIPButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  // The troop-slot research to point at: the first tier not learned, the last one at most.
  static nDataTables::TechnologyType NextTroopSlotTechnology();
  void OnTechnology();
  void OnActiveVIP();
  void OnClickBackButton() override;

  // The VIP item popup shows its activation items.
  static inline std::function<void()> showVipActivationItems;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterMarchCountLackPopup();

}  // namespace field

// The contents of one alliance gift box (AllianceGiftBoxDetail): a package's gift to the buyer's
// alliance, opened from a package's reward cell, detail or row with the box item and its count.
//
//   auto* popup =
//   manager->MakePopup<AllianceGiftBoxDetailUI>(ui::PopupType::AllianceGiftBoxDetail);
//   popup->SetInfo(box);   // InvenItem: the box and how many of it the package gives
//
// Parts: Title, Scroll/Table (rows "<n>", each a common row), ListObj (hidden row template),
// BackButton. A box without a fixed reward row shows its title alone.
#pragma once

#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

class AllianceGiftBoxDetailUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> listObj{this, "ListObj"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> table{this, "Scroll/Table"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<packet_client2continent::InvenItem> rewardList;

  void SetInfo(const packet_client2continent::InvenItem& box);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Opens the gift box popup on a box (the package screens' shared opener).
void OpenAllianceGiftBoxDetail(const packet_client2continent::InvenItem& box);

}  // namespace content

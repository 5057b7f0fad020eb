// The prison history (PopupType::PrisonerHistoryList): captures, releases, deportations,
// releases of all and amnesties in the server's order, 20 a page, the next page asked for as
// the player nears the end of what is loaded.
//
//   auto* p = ui->MakePopup<town::PrisonerHistoryListPopup>(ui::PopupType::PrisonerHistoryList);
//   p->SetInfo(reply.TownPrisonResultList);   // page 0, from the hub
//
// Rows are "List/<i>" ("Time", "Text", "Portrait"). A page that fails lets the next row ask again.
#pragma once

#include <vector>

#include "core/GameNotification.h"
#include "protocol/BattleRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {
class RecyclingScroll;
}

namespace town {

// The row text of one history entry.
std::string PrisonHistoryText(const packet_client2continent::TownPrisonResult& entry);

class PrisonerHistoryListPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<engine::Object> list{this, "List"};
  widgets::Part<widgets::UILabel> infoLabel{this, "Info"};
  widgets::Part<widgets::UIButton> listButton{this, "ListButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<packet_client2continent::TownPrisonResult> townPrisonerResultList;
  bool endOfList = false;
  bool requestNewList = false;

  void SetInfo(const std::vector<packet_client2continent::TownPrisonResult>& entries);
  bool SetData(engine::Object& row, int index);
  void OnAddPrisonerHistory(const std::vector<packet_client2continent::TownPrisonResult>& entries);
  void OnClickPrisonerListButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void ShowRows();
  ui::RecyclingScroll* rows_ = nullptr;
};

// Hands each further page to the history popup on its object.
class PrisonerHistoryObserver : public core::GameNotification {
 public:
  void OnAddPrisonerHistory(
      const std::vector<packet_client2continent::TownPrisonResult>& _townPrisonResultList) override;
};

}  // namespace town

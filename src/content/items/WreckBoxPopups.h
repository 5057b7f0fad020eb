// The wreck and documentary screens: the goods a wreck held (PopupType::WreckBoxItem), a bottle's
// documentary page with the goods that came with it (WreckBoxRecieve), the library of every
// page, twenty to a page, locked until found and marked new until read
// (GreatmanDocumentaryCollection), and one page to read (GreatmanDocumentaryRead).
//
//   popup->SetQueuedArgs({rewards});                 // the town does this for a goods wreck
//   popup->SetQueuedArgs({uint16_t{3}, rewards});    // and for a bottle, with its page
//
// Closing a wreck popup re-reads the three inventories and flies the goods to the inventory
// button. None of these screens follows a hook: the library reads the collection as it draws.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

// Title, text and writer of a documentary page.
struct DocumentaryTexts {
  std::string title, body, writer;
};
DocumentaryTexts DocumentaryTextsOf(uint16_t type);

class WreckBoxItemPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> ItemListGrid{this, "ItemListGrid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<packet_client2continent::InvenItem> itemList;

  void SetData(const std::vector<packet_client2continent::InvenItem>& items);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class WreckBoxRecievePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> bodyLabel{this, "Body"};
  widgets::Part<widgets::UILabel> WriterLabel{this, "Writer"};
  widgets::Part<widgets::UIGrid> itemGrid{this, "ItemGrid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<packet_client2continent::InvenItem> itemList;

  void SetData(uint16_t type, const std::vector<packet_client2continent::InvenItem>& items);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class WreckBoxCollectionIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> lockPart{this, "Lock"};
  widgets::Part<widgets::UISprite> newMark{this, "New"};
  uint16_t curType = 0;
  bool isLocked = true;

  void SetData(const std::string& titleStr, uint16_t type, bool _isLocked, bool isNew);
  void OnClickIconBtn();
};

class GreatmanDocumentaryCollectionPopup : public ui::PopupController {
 public:
  static constexpr int oncePagingCount = 20;

  widgets::Part<widgets::UIButton> rightButton{this, "RightButton"};
  widgets::Part<widgets::UIButton> leftButton{this, "LeftButton"};
  // A page of cells scrolls in its clip; each page starts at the top.
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<WreckBoxCollectionIcon*> scriptList;
  int curPage = 0;
  int lastPage = 0;

  void Init();
  void InitButton();
  void SetScroll();
  void OnClickRightButton();
  void OnClickLeftButton();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatmanDocumentaryReadPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> bodyLabel{this, "Body"};
  widgets::Part<widgets::UILabel> WriterLabel{this, "Writer"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetPopup(uint16_t type);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterWreckBoxPopups();

}  // namespace content

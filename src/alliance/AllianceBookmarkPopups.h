// The alliance's marks on field tiles: the add popup (314, from a tile's mark action) picks one
// of the mark images and a short message; the list popup (315, from a tile's mark-list action)
// shows every mark, moves the view to one or deletes it.
//
//   alliance::OpenWithArgs(ui::PopupType::AllianceBookmarkAdd, {std::vector<int32_t>{503, 500}});
//   ui->MakePopup(ui::PopupType::AllianceBookmarkModify);
//
// At most MaxAllianceMarkCount marks stand at a time; the server's pushes keep the list current
// and the list popup rebuilds on them. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

// One image choice of the add popup.
class AllianceBookmarkAddList : public widgets::View {
 public:
  widgets::Part<engine::Object> markRoot{this, "Mark"};
  widgets::Part<widgets::UILabel> markLabel{this, "Name"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  nDataTables::AllianceMarkImage allianceMarkImage = nDataTables::AllianceMarkImage::AMI_None;

  void SetInfo(nDataTables::AllianceMarkImage image);
  void OnSelectBookmarkImage();

 protected:
  void Awake() override;
};

class AllianceBookmarkAddPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> addButton{this, "AddButton"};
  widgets::Part<widgets::UILabel> addLabel{this, "AddButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<int32_t> coordinate;
  nDataTables::AllianceMarkImage allianceMarkImage = nDataTables::AllianceMarkImage::AMI_None;

  void SetInfo(const std::vector<int32_t>& _coordinate);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetSelectAllianceBookmarkImage(nDataTables::AllianceMarkImage image);
  void OnChangeInput();
  void OnAddBookmarkButton();
  void OnClickBackButton() override;
  void OnAddAllianceBookmarkInPopup();
  void OnAddAllianceBookmark();

  // The message sent for `typed`: an empty one takes the image's default text.
  static std::string MessageFor(const std::string& typed, nDataTables::AllianceMarkImage image);

 protected:
  void Awake() override;

 private:
  void SetTitle();
};

// One mark of the list popup.
class AllianceBookmarkModifyList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> messageLabel{this, "Message"};
  widgets::Part<widgets::UIButton> delAllianceBookmark{this, "DeleteButton"};
  widgets::Part<engine::Object> leaderCheck{this, "Leader"};
  widgets::Part<engine::Object> modelAnchor{this, "Model"};
  widgets::Part<widgets::UIButton> moveButton{this, "MoveButton"};
  bool checkInContinentMap = false;
  packet_client2continent::AllianceBookmark allianceBookmark;

  void SetInfo(const packet_client2continent::AllianceBookmark& bookmark);
  void SetList();
  void OnMovePos();
  void OnDelAllianceBookmark();

 protected:
  void Awake() override;
};

class AllianceBookmarkModifyPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  // How the open continent map moves to a cell (the map is the field's).
  static inline std::function<void(const std::vector<int32_t>&)> moveContinentMap;

  void Init();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace alliance

// The screens around a continent's emperor: the hall (330) with the current emperor and every
// emperor before him, paged from the server newest first; the emperor's one message (331); his
// privileges (329); and the celebration the new emperor sees (328).
//
//   hub->OpenPopupForEmperorHallPopup();   // the first page opens the hall
//   ui->MakePopup(ui::PopupType::EmperorMessage);
//
// Outside names and messages are shown as plain text. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conquest/palace/PalaceHistoryList.h"
#include "protocol/BattleRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace conquest {

class EmperorHallList : public widgets::ClonableView<EmperorHallList> {
 public:
  widgets::Part<widgets::UITexture> pictureTexture{this, "Picture"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> messageLabel{this, "Message"};
  packet_client2continent::PalaceHistoryEmperorInfo entry;

  void SetInfo(const packet_client2continent::PalaceHistoryEmperorInfo& e);
};

class EmperorHallPopup : public PalaceHistoryList {
 public:
  widgets::Part<engine::Object> allianceObj{this, "Emperor/Alliance"};
  widgets::Part<engine::Object> emperorObj{this, "Emperor"};
  widgets::Part<engine::Object> noEmperorObj{this, "NoEmperor"};
  widgets::Part<engine::Object> messageObj{this, "Emperor/Message"};
  widgets::Part<widgets::UILabel> generationLabel{this, "Emperor/Generation"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "Emperor/Alliance/Name"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Emperor/Nickname"};
  widgets::Part<widgets::UILabel> messageLabel{this, "Emperor/Message/Label"};
  widgets::Part<engine::Object> symbolAnchor{this, "Emperor/Alliance/Symbol"};
  widgets::Part<widgets::UITexture> pictureTexture{this, "Emperor/Picture"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<packet_client2continent::PalaceHistoryEmperorInfo> historyList;

  void SetInfo(const std::vector<packet_client2continent::PalaceHistoryEmperorInfo>& list);
  void SetPopup();
  void SetHistoryList();
  // After an emperor change: the current block at once, the first page again, and the list
  // rebuilt when the newest entry held before sits at the top of the view.
  void OnChangeEmperor();
  void OnHelp();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  std::optional<int64_t> Above(int64_t id) const override;
  std::optional<int64_t> Below(int64_t id) const override;
  void RequestOlder() override;
  void FillRow(engine::Object& row, int64_t id) override;
};

class EmperorMessagePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UISprite> validSprite{this, "Input/Valid"};
  widgets::Part<widgets::UIButton> recordButton{this, "RecordButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::string beforeMessage;

  void Init();
  void OnChangeInput();
  void OnRecord();
  void OnRecord_CB();

 protected:
  void Awake() override;
  void Start() override;
};

class EmperorPrivilegePopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Effects"};
  widgets::Part<widgets::UIGrid> gridLayout{this, "Effects"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

 protected:
  void Awake() override;
  void Start() override;
};

class EmperorCelebrationPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> symbolAnchor{this, "Symbol"};
  widgets::Part<widgets::UITexture> pictureTexture{this, "Picture"};
  widgets::Part<widgets::UILabel> generationLabel{this, "Generation"};
  widgets::Part<widgets::UILabel> celebrationLabel{this, "Celebration"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

 protected:
  void Awake() override;
  void Start() override;
};

// The handling of a new emperor for everyone: the notice naming him and, for the new emperor
// himself, the celebration.
void AnnounceNewEmperor(const std::string& myLordID);

void RegisterEmperorScreens();

}  // namespace conquest

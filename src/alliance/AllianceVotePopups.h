// Quick alliance polls: composing one (popup 312, from the chat's vote button) with a battle,
// assembly or raid call or a free text, and answering one (popup 310, opened by the poll push)
// before its window of AlliancePollTimeSec closes.
//
//   ui->MakePopup(ui::PopupType::AllianceVoteSend);
//   hub->OnNotiStartNewPoll(noti);   // opens AllianceVoteSelect with the push
//
// The voting popup can be left only by voting or by the window's end. Main thread only.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "protocol/NotificationRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

class AllianceVoteSendPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  std::array<widgets::Part<widgets::UISprite>, 3> selectSprite{
      widgets::Part<widgets::UISprite>{this, "Battle/Select"},
      widgets::Part<widgets::UISprite>{this, "Assemble/Select"},
      widgets::Part<widgets::UISprite>{this, "Raid/Select"}};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "ByteCount"};
  widgets::Part<widgets::UIButton> battleButton{this, "Battle"};
  widgets::Part<widgets::UIButton> assembleButton{this, "Assemble"};
  widgets::Part<widgets::UIButton> raidButton{this, "Raid"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UILabel> sendLabel{this, "SendButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  nDataTables::VoteType voteType = nDataTables::VoteType::VT_Battle;
  bool checkInputSelectStart = false;

  void Init();
  void OnSendBattleVote();
  void OnSendAssembleVote();
  void OnSendRaidVote();
  // `typed`: the input field's own change event (the user typed).
  void OnChangeInput(bool typed);
  void OnSendVote();
  void OnClickBackButton() override;
  void OnAllianceStartNewPll();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetPreset(nDataTables::VoteType type);
  void HideMarks();
};

class AllianceVoteSelectPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> voteMessageLabel{this, "Message"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UIButton> yesButton{this, "YesButton"};
  widgets::Part<widgets::UILabel> yesLabel{this, "YesButton/Label"};
  widgets::Part<widgets::UIButton> noButton{this, "NoButton"};
  widgets::Part<widgets::UILabel> noLabel{this, "NoButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::NotiStartNewPoll_data notiStartNewPoll;
  bool checkVote = false;

  void SetInfo(const packet_client2continent::NotiStartNewPoll_data& noti);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnYes();
  void OnNo();
  void OnClickBackButton() override;
  void OnAlliancePollVote();
  // The window's time left at `serverTime`, in nanoseconds (may be negative).
  int64_t Remaining(int64_t serverTime) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool hasPoll_ = false;
};

}  // namespace alliance

// The lord popup (PopupType::ChattingLord) opened from another lord's portrait in a chat line:
// the nickname with the lord's information, friendship, block, alliance, mail and profile
// report buttons. And the line actions menu opened from a line's bubble: copy, join, block,
// translate, report, chosen by the Chatting_CheckAdditionFunction rows for who sent the line
// and what it is. At most one menu is open.
//
//   social::OpenChattingLord(lordID, nickname);   // asks for the lord's alliance first
//   social::OpenLineMenu(line);                   // or closes the open one
//
// Hazards: main thread only; the menu lives under its line and goes with it.
#pragma once

#include <string>
#include <vector>

#include "tables/enums/SystemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace social {

class ChattingList;
class MessageBaseList;

class ChattingLordPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UIButton> lordInfoButton{this, "LordInfo"};
  widgets::Part<widgets::UIButton> friendButton{this, "Friend"};
  widgets::Part<widgets::UILabel> friendLabel{this, "Friend/Label"};
  widgets::Part<widgets::UIButton> blockButton{this, "Block"};
  widgets::Part<widgets::UILabel> blockLabel{this, "Block/Label"};
  widgets::Part<widgets::UIButton> allianceButton{this, "Alliance"};
  widgets::Part<widgets::UIButton> mailButton{this, "Mail"};
  widgets::Part<widgets::UIButton> report{this, "Report"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::string lordID, nickname, allianceUUID;
  bool haveProfile = false;

  void SetInfo(const std::string& nickname, const std::string& lordID,
               const std::string& allianceUUID);
  void UpdateRelationCB();
  void OnLordInfo();
  void OnFriend();
  void OnAddFriend();
  void OnRemoveFriend();
  void OnAlliance();
  void OnBlockButton();
  void OnBlock();
  void OnRemoveBlock();
  void OnMail();
  void OnReportProfile();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// What a line's menu acts on.
struct LineMenuEntry {
  std::string nickname, msg, lordID;
  int64_t id = 0;
};

class ChattingAdditionalFunction : public widgets::View {
 public:
  widgets::Part<widgets::UITable> table{this, "Table"};
  widgets::Part<widgets::UIButton> backButton{this, "Close"};
  widgets::Part<engine::Object> tail{this, "Tail"};  // points at the bubble

  MessageBaseList* chattingList = nullptr;  // a chat line or a messenger line
  std::string nickname, msg, lordID;
  int64_t id = 0;

  void SetInfo(ChattingList& line, const std::vector<nDataTables::AdditionFunctionType>& types);
  void SetInfo(MessageBaseList& line, const LineMenuEntry& entry,
               const std::vector<nDataTables::AdditionFunctionType>& types);
  void OnCopy();
  void OnJoin();
  void OnBlock();
  void OnTranslate() {}
  void OnReportProfile();
  void OnMessageAccusation();
  void OnClickBackButton();
  // Beside the line's bubble, on the side of the area with more room; the own line's menu
  // keeps to the right.
  void PlaceMenu();

 protected:
  void Awake() override;
  // A new touch outside the menu and outside every chat line closes it.
  void Update() override;

 private:
  uint64_t seenPresses_ = 0;
};

// The entries of a chat line's menu, in row order.
std::vector<nDataTables::AdditionFunctionType> GetAdditionFunctionTypeArray(
    const ChattingList& line);
void OpenChattingLord(const std::string& lordID, const std::string& nickname);
void OpenLineMenu(ChattingList& line);
// The one menu of chat and messenger lines, opened on `line`; a tap while one is open only
// closes it.
// The shared line menu's view template.
inline constexpr std::string_view kLineMenuTemplate = "UI/Chatting/AdditionFunction";
void OpenLineMenu(MessageBaseList& line, const LineMenuEntry& entry,
                  const std::vector<nDataTables::AdditionFunctionType>& types,
                  std::string_view templatePath = kLineMenuTemplate);
// Closes the open menu; false when none was open.
bool CloseOpenLineMenu();
// Texts the copy entry puts on the clipboard (the last one, for a run without a device).
std::string& LastCopiedText();

}  // namespace social

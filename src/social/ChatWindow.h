// The chat window (PopupType::Chatting): the continent room, split into channels, and the
// alliance room. It shows the newest lines of the room chosen, pages older lines in as the top
// of the list comes into view (one request at a time), follows new lines while the newest is
// in view, and sends lines, horn notices and stickers. The channel popup (MoveChannel) moves
// the lord to another continent channel.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::Chatting);   // the HUD's chat bar
//
// Everything shown comes from GameData::ChattingInfo, which the hub fills; the window redraws
// on the chat hooks. Lines are pooled per room and template, so at most OnceGetChatCount line
// objects exist per room whatever the history. Hazards: main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ClaMessage.h"
#include "core/GameNotification.h"
#include "core/MonoSingleton.h"
#include "engine/Routine.h"
#include "protocol/SocialRecords.h"
#include "social/ChatLine.h"
#include "tables/enums/SystemEnums.h"
#include "ui/UIInput_Arabic.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"

namespace social {

// The chat's manager in the scene; the chat window and the hub hold the chat's work.
class ChattingManager : public core::MonoSingleton<ChattingManager> {};

// A batch of chat lines with the server's answer, as a reply carries them.
struct ChattingObj {
  std::vector<packet_client2continent::ChattingMessage> chats;
  nDataTables::ErrorCode error = nDataTables::ErrorCode::EC_None;
};

// The channel typed into the channel popup, 1-based, when it is one the lord may move to:
// a whole number from 1 to `roomCount` other than the current channel (`roomNumber` 0-based).
std::optional<int32_t> ParseChannelInput(std::string_view text, int32_t roomCount,
                                         int32_t roomNumber);

// The HUD's chat preview redrawn for the room in focus.
void RefreshHudChat();

class ChattingPopup : public ui::PopupController {
 public:
  using ChatType = nDataTables::ChattingType;

  widgets::Part<widgets::UIToggle> tgContinent{this, "Tabs/tgCTT_Continent"};
  widgets::Part<widgets::UIToggle> tgAlliance{this, "Tabs/tgCTT_Alliance"};
  widgets::Part<engine::Object> notiContinent{this, "Tabs/tgCTT_Continent/New"};
  widgets::Part<engine::Object> notiAlliance{this, "Tabs/tgCTT_Alliance/New"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> tableContinent{this, "Scroll/ContinentTable"};
  widgets::Part<widgets::UITable> tableAlliance{this, "Scroll/AllianceTable"};
  widgets::Part<engine::Object> offsetTop{this, "OffsetTop"};
  widgets::Part<engine::Object> offsetBottom{this, "OffsetBottom"};
  widgets::Part<widgets::UILabel> lbBGMessage{this, "AllianceNotice"};
  widgets::Part<widgets::UIButton> btAllianceJoin{this, "AllianceNotice/JoinButton"};
  widgets::Part<widgets::UILabel> lbChannel{this, "Channel/Label"};
  widgets::Part<widgets::UIButton> gChannel{this, "Channel"};
  widgets::Part<widgets::UILabel> lbMomentBottom{this, "MomentBottom"};
  widgets::Part<widgets::UISprite> spNormalBG{this, "NormalBG"};
  widgets::Part<widgets::UISprite> spNoticeBG{this, "NoticeBG"};
  widgets::Part<widgets::UITexture> txBackGround{this, "PictureBG"};
  widgets::Part<widgets::UISprite> spNormalTypeIcon{this, "Horn/Icon"};
  widgets::Part<widgets::UIButton> gChangeNoticeIcon{this, "Horn"};
  widgets::Part<widgets::UIButton> allianceVoteSprite{this, "AllianceVote"};
  widgets::Part<widgets::UIButton> objVerticalChangeBtn{this, "Vertical"};
  widgets::Part<ui::UIInputModifySubmit> inputChat{this, "Input"};
  widgets::Part<widgets::BoxCollider> bcInputChat{this, "Input"};
  widgets::Part<widgets::UILabel> lbInput{this, "Input/Label"};
  widgets::Part<widgets::UIButton> btSend{this, "Send"};
  // The button's touch area: switched off with the button outside an alliance.
  widgets::Part<widgets::BoxCollider> bcSend{this, "Send"};
  widgets::Part<widgets::UILabel> lbSend{this, "Send/Label"};
  widgets::Part<widgets::UIButton> btEmoticon{this, "Emoticon"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  ChatType curChattingType = ChatType::CTT_Continent;
  bool isSend = false;
  bool isNoticeState = false;
  bool isUpdateScroll = false;
  std::string cashingText;
  // Top (oldest) to bottom (newest).
  std::vector<ChattingList*> liChattingList;

  static ChattingPopup* Current();

  void SetChattingType(ChatType type);
  void OnTab(ChatType type);
  void SetContinentChat();
  void SetAllianceChat();
  void EnableSending(bool on);
  void SetScroll();
  void ClearScroll();
  void UpdateScroll();
  void SetTopChattingList(const core::ClaMessage& message);
  void SetBottomChattingList(const core::ClaMessage& message);
  void SetBG();
  void SetChannel();
  void StartCoroutineMomentPopup(const std::string& text);
  widgets::UITable* GetTable();

  void OnForwardChatListByRoom(ChatType type);
  void OnBackwardChatListByRoom(ChatType type);
  void OnSendChat(bool stickercon);
  void OnUseHorn();
  void OnChangeChatRoom();
  void OnJoinInAlliance() { SetAllianceChat(); }
  void OnLeaveAlliance() { OnTab(ChatType::CTT_Continent); }

  void OnSend();
  void OnChangeChattingType();
  bool CheckHornUseAble();
  void OnChangeInput();
  void OnEmoticon();
  void OnChannelList();
  void OnAllianceVote();
  void OnClickAllianceJoin();
  void OnClickChangeVerticalUI();
  void OnClickBackButton() override;

  // Called by the hub once the lord confirmed the horn item popup.
  static void SendNoticeUseHorn();
  static void SendNoticeUseGoldCoin();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using PoolKey = std::pair<ChatType, ObjectPoolTypeForChatting>;
  ChattingList* TakeLine(const core::ClaMessage& message);
  void ReturnLine(ChattingList* line);
  void PlaceContent();
  bool TopInView();
  bool BottomInView();
  void SendHorn(bool byItem);
  void Unregister();
  std::vector<core::ClaMessage>& Room();
  std::map<PoolKey, std::vector<engine::WeakHandle<engine::Object>>> pools_;
  engine::RoutineHandle moment_;
  bool closed_ = false;
};

class MoveChannelPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbCanMoveChannel{this, "Explain"};
  widgets::Part<widgets::UIInput> inputMoveChannel{this, "Input"};
  widgets::Part<widgets::UIButton> moveButton{this, "MoveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(ChattingPopup* window);
  void OnMoveChannel();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Forwards the hub's chat hooks to the window on its object.
class ChattingPopupObserver : public core::GameNotification {
 public:
  void OnForwardChatListByRoom(nDataTables::ChattingType type) override;
  void OnRecentChatListByRoom(nDataTables::ChattingType type) override;
  void OnBackwardChatListByRoom(nDataTables::ChattingType type) override;
  void OnSendChat(bool stickercon) override;
  void OnUseHorn() override;
  void OnChangeChatRoom() override;
  void OnJoinInAlliance() override;
  void OnLeaveAlliance() override;
};

// The chat screens' popup types and the hub's seams they fill.
void RegisterChatScreens();
void UnregisterChatScreens();

}  // namespace social

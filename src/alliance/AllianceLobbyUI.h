// The lobby of my alliance (popup 212): the banner (name, leader, power, members, language,
// admission), the notice that expands, my honour, the emblem and the national flag, three tab
// toggles and the buttons to every alliance activity, with red dots on them.
//
//   hub->OpenAllianceLobbyPopupForMakeAlliance();   // opens it through the popup opener, tab 1
//   auto* lobby = ui->MakePopup<alliance::AllianceLobbyUI>(ui::PopupType::AllianceLobby, true);
//   lobby->SetUI(2);
//
// Screens not built yet open by popup type, so each works the day its screen lands. Main
// thread only.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace packet_client2continent {
struct AllianceLordProfile;
}

namespace alliance {

// The notice's height between its collapsed and its full size.
class TweenHeight : public engine::Clonable<TweenHeight, widgets::UITweener> {
 public:
  TweenHeight() = default;
  TweenHeight(const TweenHeight&) = default;
  int from = 100, to = 100;

 protected:
  void OnUpdate(float f, bool) override;
};

// A text that opens and closes (the lobby's notice, an alliance's declaration): its collider
// covers the whole text however far it runs past the label, and its arrow turns with the tween
// that just ended, sideways when open and upright when closed.
void SizeColliderToText(widgets::UILabel* label, widgets::BoxCollider* box);
void TurnArrowWithTween(widgets::UISprite* arrow);

class AllianceLobbyUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UITexture> nationalFlagTexture{this, "Banner/NationalFlag"};
  widgets::Part<widgets::UILabel> Label_Name{this, "Banner/Name"};
  widgets::Part<widgets::UILabel> Label_LeaderNicname{this, "Banner/Leader"};
  widgets::Part<widgets::UILabel> Label_Power{this, "Banner/Power"};
  widgets::Part<widgets::UILabel> Label_MemberCount{this, "Banner/Members"};
  widgets::Part<widgets::UILabel> Label_Language{this, "Banner/Language"};
  widgets::Part<widgets::UILabel> Label_Type{this, "Banner/Type"};
  widgets::Part<widgets::UILabel> Label_AlHonor{this, "Banner/Honor"};
  widgets::Part<engine::Object> symbolPos{this, "Banner/Symbol"};
  widgets::Part<widgets::UILabel> Label_Noti{this, "Notice/Scroll/Label"};
  widgets::Part<TweenHeight> Tween_Notice{this, "Notice"};
  widgets::Part<widgets::UIScrollView> Scroll_Notice{this, "Notice/Scroll"};
  widgets::Part<widgets::BoxCollider> Collider_Noti{this, "Notice/Scroll/Label"};
  widgets::Part<widgets::UISprite> arrowSprite{this, "Notice/Arrow"};
  widgets::Part<engine::Object> noticeButtonObj{this, "Notice/EditButton"};
  widgets::Part<engine::Object> MemberPopup{this, "MemberPanel"};
  std::array<widgets::Part<widgets::UIToggle>, 3> toggle{
      widgets::Part<widgets::UIToggle>{this, "Tabs/Tab1"},
      widgets::Part<widgets::UIToggle>{this, "Tabs/Tab2"},
      widgets::Part<widgets::UIToggle>{this, "Tabs/Tab3"}};
  bool isFullNotice = false;

  void SetUI(int tapButtonNum);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitUI();
  void Init_Notice();
  // The hooks the lobby follows (through its observer).
  void OnModifiedAllianceInfo();
  void OnUpdateAllianceTechHonor();
  void OnChangeAllianceSymbol();

  void SelectMemberBtn();
  void OnClickNotice();
  void OnFinishTween();
  void OnClickNoticeChange();
  void OnAllianceMission();
  void OnAllianceWarInfo();
  void OnAllianceTerritoryPopup();
  void OnWonderOverallInfoPopup();
  void OnAllianceTechnology();
  void SelectAllianceShopBtn();
  void SelectAllianceHelpBtn();
  void SelectAllianceMessage() {}
  void OnEmperorsWay();
  void OnClickOpenAlliancePackageShopBtn();
  void SelectSetNationalFlag();
  void SelectAllianceConfigBtn();
  void SelectAllianceFlagBtn();
  void SelectETCAllianceBtn();
  void SelectAllianceInviteBtn();
  void SelectAllianceContributionRankBtn();
  void SelectChatUnBlockBtn();
  void OnClickBackButton() override;
  void OnClickCloseButton();

  // The member panel's fill (members, rank names, online marks shown), set by the member list.
  static inline std::function<void(engine::Object& panel,
                                   const std::vector<packet_client2continent::AllianceLordProfile>&,
                                   const std::vector<std::string>& levelNames, bool online)>
      setMemberPanel;

  // The buttons by their handler, as the template and the scripts name them.
  static const std::vector<std::pair<const char*, void (AllianceLobbyUI::*)()>>& Buttons();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetSymbol();
  void SizeNoticeCollider();
  static engine::Routine ResizeNoticeNextFrame(AllianceLobbyUI* self);
  engine::RoutineHandle noticeResize_;
};

}  // namespace alliance

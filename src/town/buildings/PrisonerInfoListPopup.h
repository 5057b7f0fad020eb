// The prisoners held (PopupType::PrisonerInfoList): capacity, the effects the prisoners give,
// one row per prisoner with its term counting down, and the release of all; a row opens the
// prisoner's page (PopupType::PrisonerManage) with its own release.
//
//   auto* p = ui->MakePopup<town::PrisonerInfoListPopup>(ui::PopupType::PrisonerInfoList);
//   p->SetInfo(reply.PrisonerInfoList);   // the hub, with the server's list
//
// Rows are "List/<i>" ("Owner", "Term", "Button"). Hazards: a prisoner serving a term leaves
// the list by itself in the frame its term ends; State 1 prisoners stay until the server says.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/BattleRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

// A prisoner without a running term: no countdown, no expiry, not released by the release of all.
inline bool IsHeldWithoutTerm(const packet_client2continent::PrisonerInfo& p) {
  return p.State == 1;
}

class PrisonerInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UILabel> ownerLabel{this, "Owner"};
  widgets::Part<widgets::UILabel> deportTimeInfoLabel{this, "Term"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  std::shared_ptr<packet_client2continent::PrisonerInfo> prisonerInfo;

  void SetInfo(std::shared_ptr<packet_client2continent::PrisonerInfo> info);
  void OnClickPrisonerList();

 protected:
  void Awake() override;
  void Update() override;
};

class PrisonerInfoListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> releaseAllButton{this, "ReleaseAllButton"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<engine::Object> list{this, "List"};
  widgets::Part<engine::Object> effectInfoObj{this, "Effects"};
  widgets::Part<engine::Object> effectTipLabelObj{this, "EffectTip"};
  widgets::Part<widgets::UILabel> prisonerCntLabel{this, "Count"};
  widgets::Part<widgets::UIButton> historyButton{this, "HistoryButton"};
  widgets::Part<widgets::UIButton> effectDetailButton{this, "EffectDetailButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  // The list shown; entries are shared so a release removes that very record.
  std::vector<std::shared_ptr<packet_client2continent::PrisonerInfo>> prisonerInfoList;
  int canReleaseCount = 0;
  int totalPrisonerLevel = 0;

  void SetInfo(const std::vector<packet_client2continent::PrisonerInfo>& prisoners);
  void SetBG();
  void OnClickAllRealesedPrisonerButton();
  void OnClickPrisonerHistoryButton();
  void OnClickEffectDetailPopup();
  void OnClickBackButton() override;
  void OnUpdatePrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& prisoners);
  void OnDeletePrisoner(const packet_client2continent::PrisonerInfo* prisoner);
  void OnReleaseAllPrisoner();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FillRows();
  void FillReleaseAll(ui::PopupController& ok);
  engine::WeakHandle<ui::PopupController> allReleaseOKPopup_;
};

class PrisonerManagePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> termLabel{this, "Term"};
  widgets::Part<widgets::UILabel> greatmanLabel{this, "Greatman"};
  widgets::Part<widgets::UILabel> historyLabel{this, "Captured"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UIButton> releaseButton{this, "ReleaseButton"};
  std::shared_ptr<packet_client2continent::PrisonerInfo> prisonerInfo;

  void SetInfo(std::shared_ptr<packet_client2continent::PrisonerInfo> info);
  void OnClickReleaseImprisonmentBySlot();
  void OnClickBackButton() override;
  void OnUpdatePrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& prisoners);

 protected:
  void Awake() override;
  void Update() override;
};

// The prison effects by total level (PopupType::PrisonerEffectDetail); rows "Rows/<i>" with
// "Range", "Value0".."Value2" and "Highlight" on the row the total level falls in.
class PrisonerEffectDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> levelCountLabel{this, "LevelCount"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> levelExplainLabel{this, "LevelExplain"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> rows{this, "Rows"};
  int totalLevel = 0;

  void SetInfo(int total);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Whether a total level falls in an effect row's range (up to the next row's level − 1; the
// last row has no upper bound).
bool InPrisonEffectRange(int rowLevel, const int* nextLevel, int total);

// Hands the hub's prisoner hooks to the list and the page on its object.
class PrisonerObserver : public core::GameNotification {
 public:
  void OnUpdatePrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& _prisonerInfoList) override;
  void OnDeletePrisoner(const packet_client2continent::PrisonerInfo& _prisonerIfno) override;
  void OnReleaseAllPrisoner() override;
};

}  // namespace town

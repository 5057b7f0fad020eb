// The ruins dig: the ruins popup (PopupType::ArtifactRuin) with the dig's state, its progress
// and one row per option of ArtifactFragment_Explore; each row's one button starts the option,
// finishes the running dig for gold, collects it, or tells what level unlocks it. The popup
// zooms the town camera onto the ruins while open. Also the reward popup
// (PopupType::ArtifactRuinResult), which lists the fragments of a collect reply.
//
//   ui->MakePopup<content::artifacts::ArtifactRuinPopup>(ui::PopupType::ArtifactRuin);
//   ui->MakePopup<ArtifactRuinResultPopup>(ui::PopupType::ArtifactRuinResult)->SetInfo(reply);
//
// The views follow the hub's dig countdown through its hooks. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "protocol/HeroCommands.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/ListWidgets.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

// The dig hooks, forwarded to whoever sits on the same object while it lives.
class RuinsObserver : public core::GameNotification {
 public:
  std::function<void()> onStart, onFinish;
  std::function<void(int64_t, float)> onUpdate;
  std::function<void(const packet_client2continent::RspCollectTownRuinsReward_data&)> onCollect;
  void OnStartArtifactExploreTimer() override {
    if (onStart) onStart();
  }
  void OnUpdateArtifactExploreTimer(int64_t remain, float progress) override {
    if (onUpdate) onUpdate(remain, progress);
  }
  void OnFinishArtifactExploreTimer() override {
    if (onFinish) onFinish();
  }
  void OnCollectTownRuinsArtifact(
      const packet_client2continent::RspCollectTownRuinsReward_data& data) override {
    if (onCollect) onCollect(data);
  }
};

// The duration text of an option of that many seconds; empty under a minute.
std::string ExploreTimeText(int64_t seconds);

class ArtifactRuinExploreListIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> ExploreTimeLabel{this, "Time"};
  widgets::Part<widgets::UIButton> ExploreBtn{this, "Button"};
  widgets::Part<widgets::UISprite> LockSprite{this, "Button/Lock"};
  widgets::Part<widgets::UILabel> StateLabel{this, "Button/State"};
  widgets::Part<engine::Object> immediObj{this, "Button/Immediate"};
  widgets::Part<widgets::UILabel> immediLabel{this, "Button/Immediate/Price"};
  widgets::UISprite* ExploreBtnSprite = nullptr;

  nDataTables::cArtifactFragment_Explore ExploreData{};

  void SetData(const nDataTables::cArtifactFragment_Explore& row) { ExploreData = row; }
  void Init();
  void InitUI();

  void OnClickExploreBtn();
  void OnClickImmediateBtn();
  void OnClickCollectBtn();
  void OnClickLockBtn();
  void StartExplore();
  void FinishExplore();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsThisRunning() const;
  void SetSprite(const std::string& name);
  void SetClick(void (ArtifactRuinExploreListIcon::*target)());
  void OnStart();
  void OnUpdate(int64_t remain);
  void OnFinish();
};

class ArtifactRuinPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> ExploreListGrid{this, "Options"};
  widgets::Part<widgets::UILabel> StateLabel{this, "State"};
  widgets::Part<ui::ProgressUI> ExploringPorgress{this, "Progress"};

  std::vector<nDataTables::cArtifactFragment_Explore> artifactFragment_Explore;

  void Init();
  void InitUI();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  void OnClickOpenArtifactInventory();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ZoomToRuins();
  static void MoveCameraBack();
  void SetProgress(float progress, int64_t remain);
};

class ArtifactRuinResultList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UILabel> NationTypeLabel{this, "Nation"};
  widgets::Part<widgets::UILabel> lbCount{this, "Count"};
  widgets::Part<widgets::UISprite> spBG{this, "GradeBG"};
  widgets::Part<widgets::UISprite> spItem{this, "Icon"};
  widgets::Part<widgets::UISprite> spIsNationalArifact{this, "National"};

  void SetInfo(const packet_client2continent::InvenItem& item);
};

class ArtifactRuinResultPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};

  packet_client2continent::RspCollectTownRuinsReward_data rspCollectTownRuinsReward_data;

  void SetInfo(const packet_client2continent::RspCollectTownRuinsReward_data& reply);
  void SetUI();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace content::artifacts

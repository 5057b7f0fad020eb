// The VIP screens: the VIP information popup (activation state and timer, today's login bonus,
// the points towards the next level and two pages of level effects), one effect row
// (VIPEffList), the VIP item popup in its activation and point modes, and the level-up popup.
//
//   ui->MakePopup(ui::PopupType::VIPInfo, true);                     // the HUD's VIP button
//   ui->MakePopup<VIPItemUseUI>(ui::PopupType::VIPItemUse)->SetData(VIPItemUseUI::eType::Active);
//
// VIPInfoUI parts: Label_TodayPoint, Label_Point, Slider_Point, Label_Active, TimerActive
// (Label_Timer), Label_Scroll1/2, Sprite_Scroll1/2, Pool1/<i>, Pool2/<i> (effect rows: Icon,
// Name, Value, Arrow, New), Button_Left, Button_Right, Button_Active, Button_Point,
// Button_Close. VIPItemUseUI adds PointObj/PointLabel, TimerObj (TimerLabel, TimerSprite),
// Button_Active, Button_Point, BackButton, CloseAllButton to the use-item rows. VIPLevelUpUI:
// Level, Explain, Effect, Pool/<i>, BackButton. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "content/items/BaseUseItemPopup.h"
#include "tables/groups/VIPTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class VIPEffList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> EffIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> EffNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> EffCurrentValueLabel{this, "Value"};
  widgets::Part<widgets::UISprite> EffNextArrowSprite{this, "Arrow"};
  widgets::Part<engine::Object> ObjNewEffect{this, "New"};

  // A row without a before row is new; an arrow marks a value that rises.
  void SetData(const nDataTables::cVIP_Effect* beforeEff, const nDataTables::cVIP_Effect& afterEff);
};

class VIPInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Label_TodayPoint{this, "Label_TodayPoint"};
  widgets::Part<widgets::UILabel> Label_Point{this, "Label_Point"};
  widgets::Part<widgets::UIProgressBar> Slider_Point{this, "Slider_Point"};
  widgets::Part<widgets::UILabel> Label_Active{this, "Label_Active"};
  widgets::Part<engine::Object> Object_TimerActive{this, "TimerActive"};
  widgets::Part<widgets::UILabel> Label_Timer{this, "TimerActive/Label_Timer"};
  widgets::Part<widgets::UILabel> Label_Scroll1{this, "Label_Scroll1"};
  widgets::Part<widgets::UILabel> Label_Scroll2{this, "Label_Scroll2"};
  widgets::Part<widgets::UISprite> Sprite_Scroll1{this, "Sprite_Scroll1"};
  widgets::Part<widgets::UISprite> Sprite_Scroll2{this, "Sprite_Scroll2"};
  widgets::Part<widgets::UIScrollView> ScrollView1{this, "ScrollView1"};
  widgets::Part<widgets::UIGrid> Pool1{this, "ScrollView1/Pool1"};
  widgets::Part<widgets::UIGrid> Pool2{this, "ScrollView1/Pool2"};
  widgets::Part<widgets::UIButton> Button_Left{this, "Button_Left"};
  widgets::Part<widgets::UIButton> Button_Right{this, "Button_Right"};
  widgets::Part<widgets::UIButton> Button_Active{this, "Button_Active"};
  widgets::Part<widgets::UIButton> Button_Point{this, "Button_Point"};
  widgets::Part<widgets::UIButton> Button_Close{this, "Button_Close"};
  int32_t LeftVIP = 0;
  int32_t RightVIP = 0;
  int32_t level = 0;
  int32_t maxlevel = 0;

  void Init();
  void InitUI();
  void SetUI();
  void SetVIPActiveBtn();
  void SetScroll();
  void OnClickLeft();
  void OnClickRight();
  void SelectActiveBtn();
  void SelectUsePointBtn();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnUpdateVIPActiveTimer(int64_t remain);
  void OnUpdateVIPPoint();

 protected:
  void Awake() override;

 private:
  engine::RoutineHandle scrollReset_;
};

class VIPItemUseUI : public BaseUseItemPopup {
 public:
  enum class eType : int32_t { Active = 0, Point = 1 };
  struct VIPItemInfo {
    nDataTables::ItemType itemType{};
    int32_t sortingOrder = 0;
    bool isHaveItem = false;
  };
  widgets::Part<widgets::UILabel> PointLabel{this, "PointObj/PointLabel"};
  widgets::Part<widgets::UILabel> TimerLabel{this, "TimerObj/TimerLabel"};
  widgets::Part<widgets::UISprite> TimerSprite{this, "TimerObj/TimerSprite"};
  widgets::Part<engine::Object> TimerObj{this, "TimerObj"};
  widgets::Part<engine::Object> PointObj{this, "PointObj"};
  widgets::Part<widgets::UIButton> activeButton{this, "Button_Active"};
  widgets::Part<widgets::UIButton> pointButton{this, "Button_Point"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  eType UIType = eType::Active;

  void SetData(eType type);
  void InitUI();
  void SetUI();
  void OnClickActive();
  void OnClickPoint();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  void OnUpdateVIPActiveTimer(int64_t remain);

 protected:
  void Awake() override;
};

class VIPLevelUpUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> effectLabel{this, "Effect"};
  widgets::Part<widgets::UIGrid> objectPool{this, "Pool"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  int32_t beforeLevel = 0;
  int32_t currentLevel = 0;
  int64_t totalVIPBonusTime = 0;

  void SetInfo(int32_t _beforeLevel);
  // {int32_t level before}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterVIPScreens();

}  // namespace content

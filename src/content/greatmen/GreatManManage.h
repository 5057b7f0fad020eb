// The great men roster (PopupType GreatManManage): one row per owned great man who is not a town
// character, by type, then one row per fragment stack of a great man not yet owned (stacks that
// reach the price first, larger stacks first). A row shows the portrait, name and level, stars,
// class, and experience, fragment progress or a state badge with its countdown; its tap opens the
// detail, the capture popup or the conditions, or buys the great man with fragments.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::GreatManManage);   // the ring's button
//
// Rows are "Scroll/Grid/<n>" (GreatManManageList), kept and reused across rebuilds; the row view
// also serves the class appointment in its second mode. GreatManGradeProgress is the star row
// the rows, the selection popup and the dictionary share.
#pragma once

#include <cstdint>
#include <functional>

#include "core/GameNotification.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace nDataTables {
struct cGreatman_Grade;
struct cGreatman_Attribute;
}  // namespace nDataTables

namespace content {

// Stars "Stars/<i>/Front" (filled) and "Stars/<i>/Back" (socket), i from 1.
class GreatManGradeProgress : public widgets::View {
 public:
  static constexpr int kStars = 5;
  widgets::Part<widgets::UIGrid> gridStarGrade{this, "Stars"};

  void SetStarGrade(int curGrade, int maxGrade);
};

class GreatManManageList : public widgets::View {
 public:
  enum class ManageListUsingType { InManagePopup = 0, InSetClassPopup = 1 };
  using OnClickItemCallBack = std::function<void(nDataTables::GreatManType)>;

  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<GreatManGradeProgress> pgGrade{this, "Grade"};
  widgets::Part<widgets::UISprite> spGrade{this, "GradeFrame"};
  widgets::Part<engine::Object> objGreatmanType{this, "Class"};
  widgets::Part<widgets::UILabel> lbGreatmanType{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<widgets::UIProgressBar> pgExp{this, "Exp"};
  widgets::Part<widgets::UILabel> lbExp{this, "Exp/Label"};
  widgets::Part<engine::Object> objMaxLevel{this, "MaxLevel"};
  widgets::Part<engine::Object> objHeal{this, "Heal"};
  widgets::Part<engine::Object> objTimer{this, "Timer"};
  widgets::Part<widgets::UILabel> lbTimerExplain{this, "Timer/Explain"};
  widgets::Part<widgets::UILabel> lbTimer{this, "Timer/Time"};
  widgets::Part<engine::Object> objBuff{this, "Buff"};
  widgets::Part<widgets::UILabel> lbBuff{this, "Buff/Label"};
  widgets::Part<engine::Object> objDebuff{this, "Debuff"};
  widgets::Part<widgets::UILabel> lbDebuff{this, "Debuff/Label"};
  widgets::Part<engine::Object> objNormal{this, "Normal"};
  widgets::Part<widgets::UILabel> lbNormal{this, "Normal/Label"};
  widgets::Part<engine::Object> objPlunderMove{this, "PlunderMove"};
  widgets::Part<engine::Object> objFragment{this, "Fragment"};
  widgets::Part<widgets::UIProgressBar> pgFragment{this, "Fragment/Bar"};
  widgets::Part<widgets::UILabel> lbFragment{this, "Fragment/Bar/Label"};
  widgets::Part<engine::Object> objSelected{this, "Selected"};
  widgets::Part<engine::Object> objVisualEff{this, "Glow"};
  widgets::Part<engine::Object> objQuestNaviEff{this, "QuestNavi"};

  ManageListUsingType thisType = ManageListUsingType::InManagePopup;
  OnClickItemCallBack onClickCallBack;
  bool callbackOnIdle = true;
  packet_client2continent::GreatmanInfo greatmanInfo;
  packet_client2continent::GreatmanClassSlotInfo slotInfo;
  bool greatmanSummonAble = false;
  const nDataTables::cGreatman_Grade* curGradeData = nullptr;
  const nDataTables::cGreatman_Grade* nextGradeData = nullptr;
  const nDataTables::cGreatman_Attribute* greatmanAttri = nullptr;
  engine::RoutineHandle Timer;

  void SetData(const packet_client2continent::GreatmanInfo& info);
  void SetSummonAble(nDataTables::GreatManType type);
  void SetData_InSetClassPopup(const packet_client2continent::GreatmanInfo& info,
                               const packet_client2continent::GreatmanClassSlotInfo& slot,
                               OnClickItemCallBack callBack, bool onIdle);
  void SetParts_Selected(bool on);
  void SetQuestNaviEffect(bool on);
  const packet_client2continent::GreatmanInfo& GetGreatmanInfo() const { return greatmanInfo; }
  void SetUI();
  void OnClickList();
  // The row's own hooks.
  void OnChangeGreatmanInfo();
  void OnLevelUpGreatman(nDataTables::GreatManType type, int64_t addedExp, int32_t addedLv);

 protected:
  void Awake() override;

 private:
  void ClassParts();
  void ExpParts();
  void FragmentParts();
  void PromotionCheck();
  void Badge(engine::Object* shown, widgets::UILabel* label, const std::string& text);
  void StartTimer(const std::string& explain, int64_t endTick);
};

class GreatManManagePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> objEmpty{this, "Empty"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  nDataTables::GreatManType questNaviGreatmanType{};

  void Init();
  void OnClickGreatmanDictionaryBtn();
  void OnCloseAllPopup();
  void OnChangeInvenItem();
  void OnChangeGreatmanInfo();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManManageObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
  void OnChangeGreatmanInfo() override;
};

}  // namespace content

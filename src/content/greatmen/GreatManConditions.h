// Two popups about fragments. The promotion popup (PopupType GreatManPromotion) sets the owned
// great man's grade beside the next one (frame, number, level cap) and the fragments held against
// the next grade's need: with enough it promotes, else it leads to the fragment summon. The
// conditions popup (PopupType GreatManGetCondition) tells how a great man not owned yet is had:
// by fragments (a bar and a buy button), a purchase condition, a free condition, or only by
// summoning, one row ("Grid/<n>", GreatManGetConditionList) per condition.
//
//   ui->MakePopup<content::GreatManGetConditionPopup>(ui::PopupType::GreatManGetCondition)
//       ->SetInfo(type);
#pragma once

#include <cstdint>
#include <string>

#include "core/GameNotification.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManPromotionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> spBeforeGrade{this, "Before/Frame"};
  widgets::Part<widgets::UILabel> lbBeforeGrade{this, "Before/Grade"};
  widgets::Part<widgets::UILabel> lbBeforeMaxLv{this, "Before/MaxLevel"};
  widgets::Part<widgets::UISprite> spNextGrade{this, "Next/Frame"};
  widgets::Part<widgets::UILabel> lbNextGrade{this, "Next/Grade"};
  widgets::Part<widgets::UILabel> lbNextMaxLv{this, "Next/MaxLevel"};
  widgets::Part<widgets::UISprite> spFragmenItem{this, "FragmentIcon"};
  widgets::Part<widgets::UIProgressBar> pgFragment{this, "Fragment"};
  widgets::Part<widgets::UILabel> lbFragment{this, "Fragment/Label"};
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UIButton> objSummonFragmentBtn{this, "SummonFragmentButton"};
  widgets::Part<widgets::UIButton> objPromotionBtn{this, "PromotionButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::GreatManType greatmanType{};
  int32_t curGrade = 0;

  static std::string GetGradeSpriteName(int grade);
  void SetData(nDataTables::GreatManType type, int32_t grade);
  void SetUI();
  void OnClickPromotionBtn();
  void OnClickFragmenSummonBtn();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManGetConditionList : public widgets::View {
 public:
  enum class GreatmanConditionType { Buy = 0, Free = 1, OnlySummon = 2 };

  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UISprite> spClear{this, "Check"};
  widgets::Part<widgets::UIProgressBar> pgClear{this, "Progress"};
  widgets::Part<widgets::UILabel> lbClear{this, "Progress/Label"};

  nDataTables::GreatManType greatmanType{};
  nDataTables::cGreatmanGet_BuyCondition greatmanGet_BuyCondition;
  nDataTables::cGreatmanGet_FreeCondition greatmanGet_FreeCondition;
  GreatmanConditionType conditionType = GreatmanConditionType::OnlySummon;

  void SetInfo(const nDataTables::cGreatmanGet_BuyCondition& row);
  void SetInfo(const nDataTables::cGreatmanGet_FreeCondition& row);
  void SetInfo_noneContidion(nDataTables::GreatManType type);
  void SetUI();

 private:
  void Progress(int64_t progress, int64_t purpose, bool owned);
};

class GreatManGetConditionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UITexture> txGreatmanBG{this, "Background"};
  widgets::Part<widgets::UIProgressBar> pgFragment{this, "Fragment"};
  widgets::Part<widgets::UILabel> lbFragment{this, "Fragment/Label"};
  widgets::Part<widgets::UIButton> objSummonGreatmanBtn{this, "SummonGreatmanButton"};
  widgets::Part<widgets::UIButton> objSummonFragmentBtn{this, "SummonFragmentButton"};
  widgets::Part<engine::Object> objGreatmanExist{this, "Owned"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::GreatManType greatmanType{};

  void SetInfo(nDataTables::GreatManType type);
  void SetUI();
  void OnClickSummonGreatman();
  void OnClickSummonGreatmanFragment();
  void OnChangeInvenItem() { SetUI(); }

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManGetConditionObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
};

}  // namespace content

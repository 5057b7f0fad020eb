// What a granted cash package gave (popup CashPackageResult): the title names the package, then
// one line per voucher buff, the gold, the bonus gold and one line per item.
//
//   auto* popup = manager->MakePopup<CashPackageResultUI>(ui::PopupType::CashPackageResult);
//   popup->SetData(result);   // the hub's CashPackageHooks::Result
//
// Parts: Title, Scroll/Grid (lines "<n>", each a common row), SubItemObj and BuffObj (hidden line
// templates), BackButton. The hub opens it only with something to show.
#pragma once

#include "routine/package/HubCashPackage.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

class CashPackageResultUI : public ui::PopupController {
 public:
  enum class CashPackagePopupType : int32_t { Result = 0, Restore = 1 };

  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> gridObj{this, "Scroll/Grid"};
  widgets::Part<engine::Object> SubItemObj{this, "SubItemObj"};
  widgets::Part<engine::Object> buffObj{this, "BuffObj"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  routine::CashPackageHooks::Result data;

  void SetData(const routine::CashPackageHooks::Result& result);
  void AddGoldCoinList(int64_t _amount);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void InitUI();
  engine::Object* AddLine(engine::Object& lineTemplate);
  int lines_ = 0;
};

void RegisterCashPackageScreens();

}  // namespace content

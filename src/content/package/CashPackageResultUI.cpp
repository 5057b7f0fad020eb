/*
 * Shows what a cash package gave and registers the package popups. SetData keeps a copy of the
 * result, and InitUI rebuilds the whole list from it: title, buffs, gold, bonus gold, then items.
 * AddLine makes each line from one of two hidden templates, and its caller then adds the parts for
 * that kind of line and fills them in. Closing the popup may also close the gold shortage popup.
 */
#include "content/package/CashPackageResultUI.h"

#include "content/package/LimitPackageShopUI.h"
#include "content/package/LimitedPackageUI.h"

#include "content/package/AllianceGiftBoxDetailUI.h"
#include "content/package/GoldShopScreens.h"
#include "content/package/RepresentativePackageUI.h"
#include "content/package/RewardPreviewPopups.h"
#include "content/package/VoucherBuffUI.h"

#include <vector>

#include "content/package/PackageShopParts.h"
#include "rules/package/PackageRows.h"
#include "rules/social/MailNames.h"
#include "rules/text/LocalText.h"
#include "tables/groups/CashPackageTable.h"
#include "ui/CommonList.h"

namespace content {

namespace {

using namespace nDataTables;
using rules::GameUtils::package_rows::FirstOfType;

// The package's name from its kind's display row; empty without one.
std::string PackageName(CashSalesGroupType group, int type) {
  const auto t = datatables::CashPackageTable();
  // Serves the kinds whose display row has a PackageName field; a missing row gives an empty name.
  // The gold row keeps its text index in PackageNameIDX, so its case does the same by hand.
  auto name = [](const auto* row) {
    return row ? rules::LocalText("String_Name_CashPackage", row->PackageName) : std::string();
  };
  switch (group) {
    case CashSalesGroupType::CSGT_GoldCashPackage: {
      const auto* row = FirstOfType(t->GoldCashPackageDisplay,
                                    &cGoldCashPackageDisplay::GoldCashPackageType, type);
      return row ? rules::LocalText("String_Name_CashPackage", row->PackageNameIDX) : std::string();
    }
    case CashSalesGroupType::CSGT_NormalCashPackage:
      return name(FirstOfType(t->NormalCashPackageDisplay,
                              &cNormalCashPackageDisplay::NormalCashPackageType, type));
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      return name(FirstOfType(t->GrowthCashPackageDisplay,
                              &cGrowthCashPackageDisplay::GrowthCashPackageType, type));
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      return name(FirstOfType(t->VoucherCashPackageDisplay,
                              &cVoucherCashPackageDisplay::VoucherCashPackageType, type));
    case CashSalesGroupType::CSGT_ActionCashPackage:
      return name(FirstOfType(t->ActionCashPackageDisplay,
                              &cActionCashPackageDisplay::ActionCashPackageType, type));
    case CashSalesGroupType::CSGT_GroupCashPackage:
      return rules::GameUtils::GetGroupCashPackageName(static_cast<GroupCashPackageType>(type));
    default:
      return {};
  }
}

}  // namespace

void CashPackageResultUI::Awake() {
  PopupController::Awake();
  SubItemObj->SetActive(false);
  buffObj->SetActive(false);
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void CashPackageResultUI::SetData(const routine::CashPackageHooks::Result& result) {
  data = result;
  InitUI();
}

// Names lines by a running count and adds CommonList where the template has none, so callers can
// use the component without a check. The copy has to be switched on because Awake hides both
// templates.
engine::Object* CashPackageResultUI::AddLine(engine::Object& lineTemplate) {
  engine::Object* o = GetEngine().Instantiate(lineTemplate, &gridObj->GetObject());
  o->SetName(std::to_string(lines_++));
  o->SetActive(true);
  if (!o->GetComponent<ui::CommonList>()) o->AddComponent<ui::CommonList>();
  return o;
}

void CashPackageResultUI::InitUI() {
  for (engine::Object* c : std::vector<engine::Object*>(gridObj->GetObject().Children()))
    GetEngine().Destroy(c);
  lines_ = 0;
  const std::string name = PackageName(data.group, data.type);
  // Any other kind leaves the title text as it was.
  if (data.kind == static_cast<int32_t>(CashPackagePopupType::Result)) {
    lbTitle->SetText(rules::LocalText("String_UI_Package", 23, name));
  } else if (data.kind == static_cast<int32_t>(CashPackagePopupType::Restore)) {
    lbTitle->SetText(rules::LocalText("String_UI_Package", 58, name));
  }
  for (const auto& buff : data.buffs) {
    engine::Object* line = AddLine(*buffObj);
    EnsureRewardLineParts(*line, RewardLineKind::Buff);
    line->GetComponent<ui::CommonList>()->SetInfoForBuff(buff.BuffEffectIDType);
  }
  AddGoldCoinList(data.gold);
  AddGoldCoinList(data.bonusGold);
  for (const auto& item : data.items) {
    engine::Object* line = AddLine(*SubItemObj);
    EnsureRewardLineParts(*line, RewardLineKind::Item);
    line->GetComponent<ui::CommonList>()->SetInfoForItem(item);
  }
  gridObj->Reposition();
}

void CashPackageResultUI::AddGoldCoinList(int64_t _amount) {
  // Zero or less adds no line, so InitUI can pass both amounts unchecked.
  if (_amount <= 0) return;
  engine::Object* line = AddLine(*SubItemObj);
  EnsureRewardLineParts(*line, RewardLineKind::Resource);
  line->GetComponent<ui::CommonList>()->SetInfoForResource(
      static_cast<uint16_t>(StackableType::ST_GoldCoin), _amount, true);
}

void CashPackageResultUI::OnClickBackButton() {
  if (!ui::UIManager::HasInstance()) return;
  auto* m = ui::UIManager::instance();
  // From here on the code uses only locals, not members, as this popup has just been told to
  // close.
  m->ClosePopup(ui::PopupType::CashPackageResult);
  // A gold-shortage popup left with nothing to offer closes with the result.
  engine::Object* shortage = m->GetPopupObj(ui::PopupType::GoldBuy);
  // The shortage popup may not exist, or its object may lack a GoldBuyUI; in both cases buy is
  // null and nothing more is closed.
  auto* buy = shortage ? shortage->GetComponent<GoldBuyUI>() : nullptr;
  if (buy && buy->IsNullDisplayNormalPackageData()) buy->OnClickBackButton();
}

// Binds popup types to their controller classes, partly through the register functions of the
// other package screens.
void RegisterCashPackageScreens() {
  ui::UIManager::RegisterPopupController<CashPackageResultUI>(ui::PopupType::CashPackageResult);
  RegisterRepresentativePackageScreen();
  RegisterRewardPreviewPopups();
  RegisterVoucherScreens();
  RegisterLimitedPackageScreens();
  RegisterLimitPackageShopScreen();
  ui::UIManager::RegisterPopupController<AllianceGiftBoxDetailUI>(
      ui::PopupType::AllianceGiftBoxDetail);
}

}  // namespace content

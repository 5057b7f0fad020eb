/*
 * Shows one featured package from its own copy of the data. SetData stores the copy, rebuilds the
 * reward lines and writes the texts, and Update then keeps the remaining time current. The data
 * comes from a caller, from the hub's holder in Awake if no caller was first, or through the
 * observer when the hub's choice changes. The detail and purchase buttons read the same copy, so
 * they act on the package that is on screen.
 */
#include "content/package/RepresentativePackageUI.h"

#include <vector>

#include "content/package/PackageDetailInfoUI.h"
#include "core/CashPackageHolders.h"
#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/package/HubCashPackage.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/CashPackageTable.h"
#include "ui/CommonList.h"

namespace content {

namespace {

using namespace nDataTables;
namespace pc = packet_client2continent;

// Adds one line for each row of the given package type. It is a template because the reward tables
// have different row types that share the fields read here. The index is passed by reference so
// numbering runs on between tables: if the first call makes "0" and "1", the second starts at "2".
template <class Row>
void AddRewardLines(RepresentativePackageUI& popup, engine::Object& lineTemplate,
                    engine::Object& parent, const std::vector<Row>& rows, int type, int& index) {
  for (const auto& r : rows) {
    if (static_cast<int>(r.NormalCashPackageType) != type) continue;
    engine::Object* o = popup.GetEngine().Instantiate(lineTemplate, &parent);
    o->SetName(std::to_string(index++));
    // The template was hidden in Awake, so a copy of it starts hidden too.
    o->SetActive(true);
    auto* line = o->GetComponent<ui::CommonList>();
    // The template may come without a CommonList; the line then gets its own.
    if (!line) line = o->AddComponent<ui::CommonList>();
    pc::InvenItem item;
    item.ItemType = static_cast<uint16_t>(r.ItemType);
    item.ItemCount = r.Amount;
    line->SetInfoForItem(item);
  }
}

}  // namespace

void RepresentativePackageUI::Awake() {
  PopupController::Awake();
  // Hidden before any data is set below, so the template itself does not show up as a reward.
  SubItemObj->SetActive(false);
  widgets::EventDelegate::Set(PurchaseBtn->onClick, [this] { OnClickPurchaseBtn(); });
  widgets::EventDelegate::Set(DetailBtn->onClick, [this] { OnClickDetailBtn(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  // The observer must sit on this same object, because it finds the popup with GetComponent. The
  // check keeps a second one from being added.
  if (!GetObject().GetComponent<RepresentativePackageObserver>())
    GetObject().AddComponent<RepresentativePackageObserver>();
  // Opened by the hub alone: the package it holds.
  if (!data_ && core::CashPackageHolders::RepresentativePackage)
    SetData(*core::CashPackageHolders::RepresentativePackage);
}

// Keeps a copy, so the popup does not change or dangle when the hub replaces the group it holds.
// The order of the two steps is free, as both read just the stored copy.
void RepresentativePackageUI::SetData(const core::RepresentativePackageDataGroup& group) {
  data_ = std::make_shared<const core::RepresentativePackageDataGroup>(group);
  SetItemList();
  SetBG();
}

// Old lines go even when there is no data. Alliance gifts are added before the normal items and
// therefore lead the list.
void RepresentativePackageUI::SetItemList() {
  for (engine::Object* c : std::vector<engine::Object*>(grid->GetObject().Children()))
    GetEngine().Destroy(c);
  if (!data_) return;
  const auto t = datatables::CashPackageTable();
  const int type = static_cast<int>(data_->PackageData.NormalCashPackageType);
  int index = 0;
  AddRewardLines(*this, *SubItemObj, grid->GetObject(), t->AllianceCashPackageMapping, type, index);
  AddRewardLines(*this, *SubItemObj, grid->GetObject(), t->NormalCashPackageReward_Item, type,
                 index);
  // The grid is laid out before the scroll view resets, so the reset works with the new positions.
  grid->Reposition();
  scrollView->ResetPosition();
}

void RepresentativePackageUI::SetBG() {
  if (!data_) return;
  const auto& p = data_->PackageData;
  const auto& d = data_->DisplayData;
  TitleLabel->SetText(rules::LocalText("String_Name_CashPackage", d.PackageName));
  const auto& normal = core::GameData::NormalCashPackageInfoList;
  // The discount band is hidden just when the package list has arrived and asks for its removal;
  // with no list yet, it shows.
  DiscountObj->SetActive(!(normal && normal->IsRemoveBand));
  DiscountLabel->SetText(rules::LocalText("String_UI_Package", 41, d.SaleValue));
  rules::GameUtils::SetPackageTexture(PackageTexture.Get(), d.PackageTexture);
  rules::GameUtils::SetBGTexture(bgTexture.Get(),
                                 data_->RepresentationDisplay.RepresentativePackageBackground);
  GoldIconSprite->SetSpriteName(d.IconName);
  const std::string value = rules::LocalText("String_UI_Package", 68, d.GoldValue);
  GoldValueLabel_small->SetText(value);
  GoldValueLabel_big->SetText(value);
  const auto* gold = rules::GameUtils::package_rows::FirstOfType(
      datatables::CashPackageTable()->NormalCashPackageReward_Gold,
      &nDataTables::cNormalCashPackageReward_Gold::NormalCashPackageType,
      static_cast<int>(p.NormalCashPackageType));
  // A missing gold row and an amount of 0 are treated alike. An amount of 1200 writes "1200" and
  // hides the big value; 0 clears the amount text and shows the big value.
  const bool hasGold = gold && gold->GoldAmount > 0;
  // The amount itself in plain digits; without it the big value line stands in.
  GoldAmountLabel->SetText(hasGold ? std::to_string(gold->GoldAmount) : std::string());
  goldValueBigObj->SetActive(!hasGold);
  LimitBuyObj->SetActive(p.LimitBuy != 0);
  if (p.LimitBuy != 0) {
    // With MaxBuyCount 3 and BuyCnt 2, one purchase is left and the fixed text 71 is used; with
    // BuyCnt 1, text 27 receives the 2.
    const int left = p.MaxBuyCount - data_->PackageInfo.BuyCnt;
    LimitBuyLabel->SetText(left == 1 ? rules::LocalText("String_UI_Package", 71)
                                     : rules::LocalText("String_UI_Package", 27, left));
  }
  OriPriceLabel->SetText(
      rules::GameUtils::GetProductOriPrice(p.GoogleProudctID, p.OneStoreProudctID, p.IOSProductID));
  PriceLabel->SetText(
      rules::GameUtils::GetPackagePriceStr(p.GoogleProudctID, p.OneStoreProudctID, p.IOSProductID));
  // Forgets the previous package's text and runs Update at once, so the label need not wait for
  // the next frame.
  shownTime_.clear();
  Update();
}

// Works out the remaining time every frame from the server's time, but touches the label just when
// the formatted text differs from the last one written.
void RepresentativePackageUI::Update() {
  if (!data_) return;
  const int64_t left = rules::GameUtils::GetPackageDisplayEndTime(
      data_->PackageInfo.EndTime, data_->DisplayData.DisplayStandardTime_Day,
      routine::HubNet::CurrentServerTime());
  std::string text = rules::GameUtils::GetTimeTextUseNanoSec(left);
  if (text == shownTime_) return;  // the label changes once a second
  shownTime_ = text;
  ReaminTimeLabel->SetText(shownTime_);
}

void RepresentativePackageUI::OnClickDetailBtn() {
  if (data_) OpenNormalPackageDetail(data_->PackageInfo, data_->PackageData, data_->DisplayData);
}

void RepresentativePackageUI::OnClickPurchaseBtn() {
  if (!data_) return;
  const int type = static_cast<int>(data_->PackageData.NormalCashPackageType);
  const auto t = datatables::CashPackageTable();
  // A single row in the alliance mapping is enough to mark the package as one that carries an
  // alliance gift.
  const bool allianceGift =
      rules::GameUtils::package_rows::FirstOfType(
          t->AllianceCashPackageMapping, &cAllianceCashPackageMapping::NormalCashPackageType,
          type) != nullptr;
  auto* hub = routine::Hub<routine::HubCashPackage>();
  // Checked before the membership test, because the hub also shows the notice that refuses the
  // purchase.
  if (!hub) return;
  // A package with an alliance gift needs a buyer who is in an alliance; others get the notice and
  // no request is sent.
  if (allianceGift && !rules::GameUtils::CheckJoinAlliance()) {
    hub->OpenNotifyPopup(rules::LocalText("String_UI_OK", 10002));
    return;
  }
  hub->ReqPurchaseNormalCashPackage(type);
}

// An empty holder means that nothing is featured any more, so the popup closes instead of offering
// the old package.
void RepresentativePackageUI::OnChangeRepresentativePackage() {
  const auto& rep = core::CashPackageHolders::RepresentativePackage;
  if (!rep) {
    OnClickBackButton();
    return;
  }
  SetData(*rep);
}

void RepresentativePackageUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::RepresentativePackage);
}

// Closes every open popup, while the back button closes this one alone.
void RepresentativePackageUI::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// Does nothing if its object carries no representative package popup.
void RepresentativePackageObserver::OnChangeRepresentativePackage() {
  if (auto* popup = GetObject().GetComponent<RepresentativePackageUI>())
    popup->OnChangeRepresentativePackage();
}

// Ties the controller to its popup type, so the UI manager can create it when that type is opened.
void RegisterRepresentativePackageScreen() {
  ui::UIManager::RegisterPopupController<RepresentativePackageUI>(
      ui::PopupType::RepresentativePackage);
}

}  // namespace content

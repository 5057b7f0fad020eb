/*
 * Connects the package rules, the stored package data and the package views to hook slots that the
 * main UI, the lobby buff list, the package routines and the shop rows expose. Installing fills
 * the slots; from then on data is pulled through them at call time, so a hook reports the state of
 * that moment and not of the installation. Some hooks answer questions for the main UI, others
 * open or fill popups and rows. The slots are shared, program-wide state, and uninstalling empties
 * the same set that installing fills.
 */
#include "app/PackageHooks.h"

#include "content/package/CashPackageResultUI.h"
#include "content/package/GoldShopScreens.h"
#include "content/package/GroupPackageRows.h"
#include "content/package/GrowthPackageRows.h"
#include "content/package/LimitPackageShopUI.h"
#include "content/package/LimitedPackageUI.h"
#include "content/package/RepresentativePackageUI.h"
#include "content/package/VoucherBuffUI.h"
#include "core/CashPackageHolders.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/package/VoucherRules.h"
#include "ui/BuffListPopup.h"
#include "ui/MainUI.h"

namespace app {

// None of the lambdas captures anything, so they hold no reference to a popup, row or package that
// could go stale. Calling this again just overwrites the slots with equal functions. A hook added
// here needs a matching reset in UninstallPackageHooks.
void InstallPackageHooks() {
  namespace G = rules::GameUtils;
  auto& offers = ui::MainUI::offerRules;
  // The button shows the choice the hub keeps; choosing is the hub's.
  offers.representativePackage = []() -> std::optional<ui::MainUI::RepresentativeOffer> {
    const auto& rep = core::CashPackageHolders::RepresentativePackage;
    // With no representative package held, the answer is an empty optional, so the fields below
    // are read only when there is one.
    if (!rep) return std::nullopt;
    return ui::MainUI::RepresentativeOffer{rep->PackageInfo.EndTime,
                                           rep->DisplayData.DisplayStandardTime_Day,
                                           rep->RepresentationDisplay.RepresentativePackageIcon};
  };
  offers.limitedPackageActive = &G::CheckLimitedPackageActiveState;
  offers.buyableNormalPackageInLimitedPopup = [] {
    return static_cast<int>(G::GetBuyableNormalPackageInLimitedPopup().size());
  };
  offers.earliestLimitedPackageEnd = [] {
    int day = 0;
    // The call needs a day argument, but its value is dropped here; only the returned time reaches
    // the main UI.
    return G::GetRemainTimeOfEarliestLimitedPackage(day);
  };
  offers.growthPackageRewardReady = [] { return G::CheckGrowthPackageRewardRelievableState(); };
  offers.receivableVoucherPackage = &G::CheckReceiveableVoucherPackage;
  ui::MainUI::voucherBuffs = [] {
    std::vector<ui::MainUI::BuffEnd> out;
    // The needed fields go into a new vector, so the caller gets no pointers into the rules' list.
    // Entries are dereferenced unchecked, which relies on the list holding no null.
    for (const auto* b : G::GetActiveVoucherPackageBuffList())
      out.push_back({b->BuffID, b->EndTick, G::VoucherBuffPackageIcon(b->BuffID)});
    return out;
  };
  ui::LobbyBuffInfoUI::voucherPackageBuffs = [] {
    std::vector<ui::LordBuff> out;
    // Same source as the main UI's list, but these entries also carry the start tick and the
    // remaining count, and no icon.
    for (const auto* b : G::GetActiveVoucherPackageBuffList())
      out.push_back({b->BuffID, b->StartTick, b->EndTick, b->RemainCount});
    return out;
  };
  offers.setRepresentativePackage = [](engine::Object& popup) {
    const auto& rep = core::CashPackageHolders::RepresentativePackage;
    auto* view = popup.GetComponent<content::RepresentativePackageUI>();
    // Without a held package, or when the popup has no such component, the popup is left as it
    // was.
    if (rep && view) view->SetData(*rep);
  };
  routine::GetCashPackageHooks().openVoucherBuff =
      [](nDataTables::VoucherPackageBuyPopup place,
         const packet_client2continent::VoucherCashPackageScheduleInfo& schedule) {
        // The manager is tested before instance() is used, so a request made while no UI exists is
        // dropped silently.
        if (!ui::UIManager::HasInstance()) return;
        if (auto* popup = ui::UIManager::instance()->MakePopup<content::VoucherBuffUI>(
                ui::PopupType::VoucherBuff))
          popup->SetInfo(place, schedule);
      };
  routine::GetCashPackageHooks().setGoldShopTab =
      [](int32_t tab, nDataTables::NormalCashPackageUIGroupType category) {
        if (!ui::UIManager::HasInstance()) return;
        // Unlike the hooks that use MakePopup, this one looks the shop up and does nothing if
        // there is no such object or it lacks the shop component.
        auto* o = ui::UIManager::instance()->GetPopupObj(ui::PopupType::GoldPackageShop);
        auto* shop = o ? o->GetComponent<content::GoldPackageShopUI>() : nullptr;
        // The hook passes the tab as a plain number, cast unchecked: 1 becomes the ePackageTabType
        // value 1, so callers must use that enum's numbering.
        if (shop)
          shop->SetTargetTab(static_cast<content::GoldPackageShopUI::ePackageTabType>(tab),
                             category);
      };
  routine::GetCashPackageHooks().setLimitShopTab = &content::SetLimitPackageShopTab;
  content::GetPackageRowHooks().normalProduct =
      [](engine::Object& row, const G::cDisplayNormalPackageData& data, int uiType) {
        auto* view = row.GetComponent<content::NormalCashPackageProduct>();
        // The component is added only when the row has none, so filling a reused row again updates
        // the same view instead of stacking a second one.
        if (!view) view = row.AddComponent<content::NormalCashPackageProduct>();
        view->SetData(data, static_cast<content::NormalCashPackageUIType>(uiType));
      };
  content::GetPackageRowHooks().goldShopSmall = [](engine::Object& row,
                                                   const G::cDisplayNormalPackageData& data) {
    auto* view = row.GetComponent<content::GoldShopPackageSmallList>();
    if (!view) view = row.AddComponent<content::GoldShopPackageSmallList>();
    view->SetInfo(data);
  };
  content::GetPackageShopRowHooks().groupGroup = &content::SetGroupPackageBlock;
  content::GetPackageShopRowHooks().growthProduct = &content::SetGrowthPackageRow;
  routine::GetCashPackageHooks().openResult = [](const routine::CashPackageHooks::Result& r) {
    if (!ui::UIManager::HasInstance()) return;
    if (auto* popup = ui::UIManager::instance()->MakePopup<content::CashPackageResultUI>(
            ui::PopupType::CashPackageResult))
      popup->SetData(r);
  };
}

// Assigning nullptr drops the stored functions. The order of the resets does not matter, since no
// slot depends on another.
void UninstallPackageHooks() {
  auto& offers = ui::MainUI::offerRules;
  offers.representativePackage = nullptr;
  offers.limitedPackageActive = nullptr;
  offers.buyableNormalPackageInLimitedPopup = nullptr;
  offers.earliestLimitedPackageEnd = nullptr;
  offers.growthPackageRewardReady = nullptr;
  offers.receivableVoucherPackage = nullptr;
  ui::MainUI::voucherBuffs = nullptr;
  ui::LobbyBuffInfoUI::voucherPackageBuffs = nullptr;
  offers.setRepresentativePackage = nullptr;
  routine::GetCashPackageHooks().openResult = nullptr;
  routine::GetCashPackageHooks().openVoucherBuff = nullptr;
  routine::GetCashPackageHooks().setLimitShopTab = nullptr;
  routine::GetCashPackageHooks().setGoldShopTab = nullptr;
  content::GetPackageRowHooks().normalProduct = nullptr;
  content::GetPackageRowHooks().goldShopSmall = nullptr;
  content::GetPackageShopRowHooks().groupGroup = nullptr;
  content::GetPackageShopRowHooks().growthProduct = nullptr;
}

}  // namespace app

// The lord's wallet, the resource views that show it, and the shortage popup that leads to a
// package, the gold-coin offer or the resource shop.
#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::ResourcesShopTab;
using nDataTables::StackableType;

namespace {}  // namespace

// The delegate type is spelled out because a bare null or empty braces would fit the
// shared-pointer overload as well.
void HubWallet::UpdateWalletInfo() { UpdateWalletInfo(core::voidDelegate{}); }

// Asks for the wallet again. The callback runs after the new record is stored and the views are
// refreshed, so it reads the new balance.
void HubWallet::UpdateWalletInfo(core::voidDelegate callback) {
  Send(
      pc::ReqMyWalletInfo_data{},
      [this, callback](const std::shared_ptr<pc::RspMyWalletInfo_data>& rsp) {
        MyWalletInfoCB(rsp);
        if (callback) callback();
      },
      net::SendType::NotIndicator);
}

// Takes a wallet that is already at hand, without a request. Only the wallet inside the stored
// record is replaced; a record is created first if there is none. The town info must already
// exist.
void HubWallet::UpdateWalletInfo(const std::shared_ptr<pc::Wallet>& wallet) {
  auto& stored = core::GameData::MyTownInfo->MyWalletInfo_data;
  if (!stored) stored = std::make_shared<pc::RspMyWalletInfo_data>();
  stored->Wallet = wallet;
  NotifyResView();
}

void HubWallet::MyWalletInfoCB(const std::shared_ptr<pc::RspMyWalletInfo_data>& rsp) {
  // Replaces the whole record, unlike the overload above, which keeps the rest of it.
  core::GameData::MyTownInfo->MyWalletInfo_data = rsp;
  NotifyResView();
}

void HubWallet::NotifyResView() {
  // The quest board counts resources: recounted before the views read it.
  Self().UpdateQuestBoardProgressData();
  // By position with the length read afresh, like the observer fan-out: a view registered by
  // a refresh is refreshed in the same pass.
  for (std::size_t i = 0; i < onUpdateResView.size(); ++i) {
    // The handle is copied so the callback stays alive while it runs, even if it detaches itself
    // or a new view makes the list reallocate.
    OnUpdateResView view = onUpdateResView[i];
    if (view && *view) (*view)();
  }
  // General observers come after the resource views, which are up to date by then.
  Notify([](core::GameNotification& v) { v.OnUpdateWalletInfo(); });
}

// Delegates cannot be compared with each other, so the shared pointer returned serves as the
// view's identity. The caller must keep it to detach later.
GameRoutine::OnUpdateResView HubWallet::AttachResView(core::voidDelegate callback) {
  auto view = std::make_shared<core::voidDelegate>(std::move(callback));
  AttachResView(view);
  return view;
}

void HubWallet::AttachResView(const OnUpdateResView& callback) {
  // Duplicates are not filtered: a handle added twice is called twice per refresh and must be
  // detached twice.
  onUpdateResView.push_back(callback);
}

// Removes the first match only; an unknown handle is ignored.
void HubWallet::DetachResView(const OnUpdateResView& callback) {
  auto it = std::find(onUpdateResView.begin(), onUpdateResView.end(), callback);
  if (it != onUpdateResView.end()) onUpdateResView.erase(it);
}

void HubWallet::OpenUI_BuyGoldCoinPopup() {
  if (auto* ui = Popups()) ui->OpenBuyGoldCoin(nDataTables::BuyGoldActionType::BGAT_None);
}

// A package for this reason comes first. Without one, an OK popup appears, and its button leads to
// the gold-coin offer.
void HubWallet::OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType type) {
  // The fallback holds a weak handle, so it does nothing once the hub is gone.
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  OpenUI_BuyPackagePopup(type, [self, type] {
    auto* ui = Popups();
    if (!self.Get() || !ui) return;
    ui->OpenOkPopup(rules::LocalText("String_UI_Common", 100004),
                    rules::LocalText("String_UI_Common", 100003),
                    rules::LocalText("String_UI_Common", 100005), [type] {
                      // Popups are looked up again because the button is pressed later, when the
                      // earlier pointer may no longer hold.
                      if (auto* shop = Popups()) shop->OpenBuyGoldCoin(type);
                    });
  });
}

void HubWallet::OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType reason,
                                       core::voidDelegate fallback) {
  auto* rules = core::services::Get<core::services::HubRules>();
  // A missing rules service counts as having no package. When a group is found the fallback is
  // skipped.
  if (auto group = rules ? rules->CheckOpenPackage(reason) : std::nullopt) {
    if (auto* ui = Popups()) ui->OpenGoldBuy(*group);
    return;
  }
  if (fallback) fallback();
}

void HubWallet::OpenLackResourcePopup(StackableType type, int64_t lack) {
  OpenLackResourcePopup(type, lack, rules::LocalText("String_UI_WallInfo", 10008),
                        nDataTables::BuyGoldActionType::BGAT_None);
}

void HubWallet::OpenLackResourcePopup(StackableType type, int64_t lack, const std::string& format,
                                      nDataTables::BuyGoldActionType reason) {
  auto* rules = core::services::Get<core::services::HubRules>();
  const std::string name = rules ? rules->GetResourceName(type) : std::string();
  const std::string amount = base::Format("{0:N0}", lack);
  std::string explanation;
  // The format comes from the caller, and one that does not fit throws. Catching it lets the popup
  // open with a marker text.
  try {
    explanation = base::Format(format, name, amount);
  } catch (const base::FormatError&) {
    explanation = "ERR:FormatException";
  }
  const std::string button = type == StackableType::RT_SilverCoin
                                 ? rules::LocalText("String_UI_Common", 100005)
                                 : rules::LocalText("String_UI_WallInfo", 10007);
  // Left empty for types without a case. The package step tests it, so the button then does
  // nothing when no package is on offer.
  core::voidDelegate fallback;
  switch (type) {
    case StackableType::ST_GoldCoin:
      fallback = [this] { OpenUI_BuyGoldCoinPopup(); };
      break;
    case StackableType::RT_Iron:
    case StackableType::RT_Food:
    case StackableType::RT_Wood:
    case StackableType::RT_Stone:
      // Capturing this is enough here, because the fallback runs only through onButton, after its
      // handle has found the hub alive.
      fallback = [this, type] { OpenResourcesShop(GetResourcesShopTap(type)); };
      break;
    case StackableType::RT_SilverCoin:
      fallback = [] { core::Debug::Log("Silver coins cannot be bought"); };
      break;
    default:
      break;
  }
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  auto onButton = [self, reason, fallback] {
    if (auto* hub = self.Get()) hub->OpenUI_BuyPackagePopup(reason, fallback);
  };
  if (auto* ui = Popups()) ui->OpenOkPopup("", explanation, button, onButton);
}

void HubWallet::OpenResourcesShop(ResourcesShopTab tab) {
  if (auto* ui = Popups()) ui->OpenResourcesShop(tab, {});
}

void HubWallet::OpenResourcesShop(StackableType type,
                                  const std::vector<core::services::NeededResource>& needed) {
  if (auto* ui = Popups()) ui->OpenResourcesShop(GetResourcesShopTap(type), needed);
}

// The tab follows the type of the one resource needed, which is passed on as a list of one.
void HubWallet::OpenResourcesShop(const core::services::NeededResource& needed) {
  if (auto* ui = Popups()) ui->OpenResourcesShop(GetResourcesShopTap(needed.Type), {needed});
}

ResourcesShopTab HubWallet::GetResourcesShopTap(StackableType type) {
  switch (type) {
    case StackableType::RT_Food:
      return ResourcesShopTab::Food;
    case StackableType::RT_Wood:
      return ResourcesShopTab::Wood;
    case StackableType::RT_Stone:
      return ResourcesShopTab::Stone;
    case StackableType::RT_Iron:
      return ResourcesShopTab::Iron;
    case StackableType::RT_SilverCoin:
      return ResourcesShopTab::Silver;
    // Types without a tab open on Food, so ST_GoldCoin lands there too.
    default:
      return ResourcesShopTab::Food;
  }
}

}  // namespace routine

/*
 * Implements the purchase popup for missing resources, the forced town-move notice and the
 * frame-rate readout. The purchase popup works out what is lacking, prices it, and then wires its
 * button either to the caller's action or to the gold purchase, depending on the gold held at that
 * moment. The town-move notice sends its button and the back action down one path. Rules that
 * belong to the client come in through static function objects, which are checked before use where
 * they may be unset.
 */
#include "ui/SmallPopups.h"

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "ui/LordWallet.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace ui {

namespace {
// Gives null when there is no manager, so callers must check the result.
UIManager* Manager() { return UIManager::HasInstance() ? UIManager::instance() : nullptr; }
}  // namespace

std::function<int64_t(uint16_t type)> BuyNeedResUI::ownedResource = [](uint16_t type) {
  return LordResourceAmount(static_cast<nDataTables::StackableType>(type));
};

void BuyResIcon::SetBuyResIcon(uint16_t type, int64_t value) {
  icon->SetSpriteName(
      rules::GameUtils::GetResourceIcon(static_cast<nDataTables::StackableType>(type)));
  amount->SetText(rules::GameUtils::GetAmountStr(value));
}

// Needing 500 with 320 held gives 180; with 900 held it gives 0. Satisfied entries stay in the
// list with amount 0, so the result matches the input position by position. Each entry is compared
// with the full holding on its own, so a type listed twice is not added up.
std::vector<BuyNeedResUI::Need> BuyNeedResUI::GetScarceResourceList(
    const std::vector<Need>& needed) {
  std::vector<Need> out;
  for (const auto& n : needed) {
    const int64_t lack = base::SaturatingSub(n.Amount, ownedResource(n.Type));
    out.push_back({n.Type, lack > 0 ? lack : 0});
  }
  return out;
}

// Leaves buyGoldActionType as it was, BGAT_None unless something has set it.
void BuyNeedResUI::SetData(const std::vector<Need>& needResList, const std::string& explain,
                           core::voidDelegate ok) {
  SetData(needResList, explain, LocalText("String_UI_BuyNeedResources", 50002), std::move(ok));
}

void BuyNeedResUI::SetData(const std::vector<Need>& needResList, const std::string& explain,
                           nDataTables::BuyGoldActionType reason, core::voidDelegate ok) {
  // Must be stored before the call below, which copies it into the button's handler when gold is
  // short.
  buyGoldActionType = reason;
  SetData(needResList, explain, LocalText("String_UI_BuyNeedResources", 50002), std::move(ok));
}

void BuyNeedResUI::SetData(const std::vector<Need>& needResList, const std::string& explain,
                           const std::string& buttonStr, nDataTables::BuyGoldActionType reason,
                           core::voidDelegate ok) {
  buyGoldActionType = reason;
  SetData(needResList, explain, buttonStr, std::move(ok));
}

// The other overloads end here. An empty buttonStr keeps the label that the button already has.
void BuyNeedResUI::SetData(const std::vector<Need>& needResList, const std::string& explain,
                           const std::string& buttonStr, core::voidDelegate ok) {
  ExplainLabel->SetText(explain);
  if (!buttonStr.empty()) ButtonLabel->SetText(buttonStr);
  std::vector<Need> missing = GetScarceResourceList(needResList);
  priceGold = exchangeResourceToGoldCoin ? exchangeResourceToGoldCoin(missing) : 0;
  engine::Object& cells = grid->GetObject();
  for (const auto& m : missing) {
    // Entries that the lord can already cover get no icon.
    if (m.Amount < 1) continue;
    auto* cell = widgets::CreateView<BuyResIcon>(GetEngine(), "", &cells, "BuyResIcon");
    cell->SetBuyResIcon(m.Type, m.Amount);
  }
  grid->Reposition();
  int64_t gold = UseGoldCoinUI::rules().goldCoins();
  price->SetText(UseGoldCoinUI::PriceText(priceGold));
  auto weak = WeakAs<BuyNeedResUI>();
  // The choice is made once, when the data is set; gold gained while the popup is open does not
  // change the button. A price equal to the gold held still counts as affordable.
  if (gold >= priceGold) {
    OnClickOKBtn = std::move(ok);
    widgets::EventDelegate::Set(buyBtn->onClick, [weak] {
      if (auto* s = weak.Get()) s->SelectOkBtn();
    });
  } else {
    OnClickOKBtn = nullptr;
    // Copied so that the handler can open the purchase popup without touching this one, which is
    // closed afterwards only if it still exists.
    auto reason = buyGoldActionType;
    widgets::EventDelegate::Set(buyBtn->onClick, [weak, reason] {
      UseGoldCoinUI::rules().openBuyGoldCoinPopup(reason);
      if (auto* s = weak.Get()) s->OnClickBackButton();
    });
  }
}

void BuyNeedResUI::SelectOkBtn() {
  UIManager* m = Manager();
  if (m) {
    // The screens behind go first, so the action runs with them closed.
    if (auto* c = m->GetPopupObj<PopupController>(PopupType::BuildingBuild)) c->OnClickBackButton();
    if (auto* c = m->GetPopupObj<PopupController>(PopupType::BuildingUpgrade))
      c->OnClickBackButton();
    m->ClosePopup(PopupType::BuyNeedResources);
  }
  core::voidDelegate ok = OnClickOKBtn;
  if (ok) ok();
}

void ForceMovedTownUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<ForceMovedTownUI>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void ForceMovedTownUI::SetInfo(nDataTables::ForceMoveTownType type) {
  using F = nDataTables::ForceMoveTownType;
  titleLabel->SetText(LocalText("String_UI_OK", 30002));
  // A type other than these two shows an empty explanation.
  explainLable->SetText(type == F::FMTT_LongLogOutUserCastle ? LocalText("String_UI_OK", 30001)
                        : type == F::FMTT_BurnCastle         ? LocalText("String_UI_OK", 30000)
                                                             : std::string());
  buttonLabel->SetText(LocalText("String_UI_OK", 40001));
}

void ForceMovedTownUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // and the texts then stay unchanged.
  if (auto* t = std::any_cast<nDataTables::ForceMoveTownType>(&args[0])) SetInfo(*t);
}

void ForceMovedTownUI::OnClickBackButton() {
  // With a callback installed, closing the popup and changing the game state are both left to it.
  if (setForceMoveTownEffect) {
    setForceMoveTownEffect();
    return;
  }
  // Until the hub provides it: close and go to the field.
  if (UIManager* m = Manager()) {
    m->ClosePopup(PopupType::ForceMovedTown);
    m->ChangeGameState(GameStateChangeType::Field);
  }
}

// Moves a tenth of the way to the newest frame time, which steadies the readout. From 0 with
// steady 20 ms frames it goes to 2 ms, then 3.8 ms, so the first readings show far too many frames
// per second. Unscaled time keeps game speed out of the figure.
void FPSDisplay::Update() { deltaTime += (GetEngine().UnscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::Text() const {
  // Before the first update there is no time to divide by. After that, 0.02 s reads "20.0 ms (50
  // fps)".
  if (deltaTime <= 0) return "0.0 ms (0 fps)";
  return base::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0, 1.0 / deltaTime);
}

widgets::GuiText FPSDisplay::OnGUI(const engine::Screen& screen) const {
  widgets::GuiText t;
  t.width = screen.Width();
  t.height = screen.Height() * 2 / 100;
  // The cast drops the fraction: a screen 1080 high gives 21.6, hence size 21.
  t.fontSize = static_cast<int>(screen.Height() * 0.02f);
  t.r = 1, t.g = 1, t.b = 0, t.a = 1;
  t.text = Text();
  return t;
}

}  // namespace ui

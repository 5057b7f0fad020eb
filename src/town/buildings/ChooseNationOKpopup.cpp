/*
 * Shows one question in one of two modes: SetUI stores the mode and the callback, and SetButton
 * then swaps the plain button for the one with a cost. Both buttons end in RunAndClose, so the
 * mode changes what is shown and not what a click does. The cost is for display: no click here
 * compares it with what the player holds, so the caller has to settle that before it opens the
 * question. An observer on the same object calls SetButton again on a seasonal event update, and
 * SetButton works everything out afresh each time.
 */
#include "town/buildings/ChooseNationOKpopup.h"

#include <string>

#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/town/NationTreasureRules.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"

namespace town {

void ChooseNationOKpopup::Awake() {
  PopupController::Awake();
  using buildings::BindClick;
  BindClick(Button_Change.Get(), this, &ChooseNationOKpopup::OnClickChange);
  BindClick(Button_Choose.Get(), this, &ChooseNationOKpopup::OnClickChoose);
  auto weak = WeakAs<ChooseNationOKpopup>();
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  // An observer that is already on the object is kept, so one event does not refresh the price
  // twice.
  if (!GetObject().GetComponent<ChooseNationOKObserver>())
    GetObject().AddComponent<ChooseNationOKObserver>();
}

void ChooseNationOKObserver::OnUpdateSeasonalEventInfo() {
  if (auto* ok = GetObject().GetComponent<ChooseNationOKpopup>()) ok->SetButton();
}

void ChooseNationOKpopup::SetUI(const std::string& title, const std::string& text, bool change,
                                std::function<void()> callback) {
  Label_Title->SetText(title);
  Label_Ex->SetText(text);
  isChange = change;
  _Callback = std::move(callback);
  ChooseLabel->SetText(text::QorLocal::Get("String_UI_OK", 50004));
  ChangeLabel->SetText(text::QorLocal::Get("String_UI_Nation", 40012));
  SetButton();
}

void ChooseNationOKpopup::SetButton() {
  Button_Choose->GetObject().SetActive(!isChange);
  Button_Change->GetObject().SetActive(isChange);
  if (!isChange) return;
  using nDataTables::ItemType;
  const int64_t held = rules::GameUtils::GetItemCount(ItemType::IT_ChangeNation);
  // A held item comes before any gold price, and the label then shows the stock: with 3 held it
  // reads 3.
  if (held > 0) {
    rules::GameUtils::SetItemIconSprite(Sprite_Type.Get(), ItemType::IT_ChangeNation);
    Label_Value->SetText(std::to_string(held));
    return;
  }
  const auto* net = core::services::Get<core::services::Transport>();
  const auto sale = rules::GameUtils::GetNationChangeSale(net ? net->CurServerTime() : 0);
  const int64_t full = rules::GameUtils::GetChangeNationFullPrice();
  const int64_t price =
      sale ? rules::GameUtils::GetChangeNationSalePrice(full, sale->percent) : full;
  rules::GameUtils::SetResourceIcon(Sprite_Type.Get(), nDataTables::StackableType::ST_GoldCoin);
  Label_Value->SetText(
      rules::GameUtils::CheckNeedAmountStr(nDataTables::StackableType::ST_GoldCoin, price));
}

void ChooseNationOKpopup::RunAndClose() {
  // The callback may close every popup itself; the question closes by its type after it.
  auto callback = _Callback;
  // The callback and the type are both copied to locals first, so nothing after the call reads a
  // member of a popup that may be gone by then.
  const ui::PopupType own = popupType;
  if (callback) callback();
  ui::UIManager::instance()->ClosePopup(own);
}

void ChooseNationOKpopup::OnClickChange() { RunAndClose(); }

void ChooseNationOKpopup::OnClickChoose() { RunAndClose(); }

}  // namespace town

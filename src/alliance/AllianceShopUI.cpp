/*
 * Draws the alliance shop as two tabs over one goods table, sells from either tab, and lists past
 * purchases. The stock reply comes in through SetQueuedArgs, SetData or the observer hook set in
 * Awake, is kept in ListShopByAllianceHonor, and Init draws the current tab from it. A tab change
 * or a purchase hook draws nothing itself: it asks the hub for a new reply, and the drawing
 * follows when that reply's hook fires. Each cell picks its currency from the amount it is given,
 * and a buy then runs from SelectBuyBtn through the count popup to OnSelectBuyBtn and the hub. The
 * history popup stands apart: its list comes in its arguments and Start draws it.
 */
#include "alliance/AllianceShopUI.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceNotification.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/services/HubPopups.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"
#include "text/QorLocalize.h"
#include "widgets/Markup.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::BuyConditionResourceType;
constexpr const char* kShopSheet = "String_UI_Alliance";
constexpr int kShopTabGroup = 217;

// The table stays in its own order; the screen keeps a sorted copy.
std::vector<nDataTables::cAllianceTokenShop_GoodsMapping> GoodsInLineUp() {
  const auto t = datatables::ShopTable();
  std::vector<nDataTables::cAllianceTokenShop_GoodsMapping> rows =
      t ? t->AllianceTokenShop_GoodsMapping
        : std::vector<nDataTables::cAllianceTokenShop_GoodsMapping>{};
  // Stable, so goods that share a GoodsLineUp keep their table order and do not swap places
  // between draws. Line-ups 3, 1, 1 come out as the two 1s in table order, then the 3.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.GoodsLineUp < b.GoodsLineUp; });
  return rows;
}

// Maps a good to the item it delivers. A missing table or an unknown good gives 0, so callers get
// a value they can pass on without a null check.
uint16_t ItemOfGoods(uint16_t goods) {
  const auto t = datatables::ShopTable();
  if (!t) return 0;
  const auto* row = datatables::GoodsMapping(*t, static_cast<nDataTables::GoodsType>(goods));
  return row ? static_cast<uint16_t>(row->ItemType) : 0;
}

// An item without a display row gives an empty name, which leaves the label blank.
std::string ItemName(uint16_t item) {
  const auto* d = rules::GameUtils::GetItem_Display(nDataTables::ItemType(item));
  return d ? rules::LocalText("String_Name_Item", d->ItemNameStringKey) : std::string();
}

}  // namespace

void AllianceShopUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<AllianceShopUI>();
  auto* observer = Observe(*this);
  // The handler holds the popup weakly because a hook can fire after the popup is gone. The popup
  // is checked before anything else is read.
  observer->on = [weak, observer](std::string_view hook) {
    auto* s = weak.Get();
    if (!s) return;
    if (hook == "OnUpdateListShopByAllianceHonor") {
      // Stored before Init, because Init draws from this field and takes no argument.
      s->ListShopByAllianceHonor = observer->shopReply;
      return s->Init();
    }
    // A purchase changes both stock and balance, so the list is asked for again. The answer
    // returns through the hook above and redraws.
    if (hook == "OnBuyAtShopByAllianceToken" || hook == "OnBuyAtShopByAllianceHonor") s->Refresh();
  };
  if (!GetObject().GetComponent<AllianceShopNotification>())
    GetObject().AddComponent<AllianceShopNotification>();
  // The token count's caption, so the bare number says what it counts.
  text::KeyedLabel(GetObject(), "TokenCaption", "String_UI_Alliance", 95023);
  shopTab->group = itemListTab->group = kShopTabGroup;
  // Set before the handlers are attached below, so the opening selection starts no request. It
  // matches curTabType, which starts as Shop.
  shopTab->Set(true, false);
  const auto tabChanged = [weak](eTabType tab) {
    auto* s = weak.Get();
    if (!s) return;
    // Switching tabs changes two toggles, one on and one off. Only the toggle that is now on goes
    // further, so the tab being left cannot select itself again.
    if ((tab == eTabType::Shop ? s->shopTab : s->itemListTab)->Value()) s->OnChangeToggle(tab);
  };
  widgets::EventDelegate::Set(shopTab->onChange, [tabChanged] { tabChanged(eTabType::Shop); });
  widgets::EventDelegate::Set(itemListTab->onChange,
                              [tabChanged] { tabChanged(eTabType::ItemList); });
  BindAt(this, "ShopPanel/HistoryButton", &AllianceShopUI::SelectShopHistoryBtn);
  BindAt(this, "ItemListPanel/HistoryButton", &AllianceShopUI::SelectItemListHistoryBtn);
  BindAt(this, "BackButton", &AllianceShopUI::OnClickBackButton);
  BindAt(this, "CloseButton", &AllianceShopUI::OnCloseAllPopup);
}

void AllianceShopUI::SetQueuedArgs(const std::vector<std::any>& args) {
  using Ptr = std::shared_ptr<pc::RspGetListShopByAllianceHonor_data>;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
  // has to be exactly this shared_ptr type; anything else, or no argument, leaves the popup
  // without a new reply.
  if (const auto* p = args.empty() ? nullptr : std::any_cast<Ptr>(&args[0])) SetData(*p);
}

void AllianceShopUI::SetData(const std::shared_ptr<pc::RspGetListShopByAllianceHonor_data>& reply) {
  ListShopByAllianceHonor = reply;
  // An inactive popup only keeps the reply, and Start draws it later. An active one may be past
  // Start, so it has to redraw here.
  if (GetObject().ActiveInHierarchy()) Init();
}

void AllianceShopUI::Start() {
  PopupController::Start();
  Init();
}

// Redraws from the stored reply and can be called any number of times. It works without a reply
// too: the shop tab then shows its empty note and the stock list a token count of 0.
void AllianceShopUI::Init() {
  Show(widgets::FindOrCreatePath(GetObject(), "ShopPanel"), curTabType == eTabType::Shop);
  Show(widgets::FindOrCreatePath(GetObject(), "ItemListPanel"), curTabType == eTabType::ItemList);
  if (curTabType == eTabType::Shop) {
    ShowShop();
    if (auto* marker = GetObject().GetComponent<AllianceShopNotification>()) marker->Set();
  } else {
    ShowItemList();
  }
}

void AllianceShopUI::ShowShop() {
  // This is a copy of the optional list that lives to the end of the function, so the entry
  // pointers taken below stay valid throughout the loop.
  const auto& stock = ListShopByAllianceHonor ? ListShopByAllianceHonor->GoodsInfo : std::nullopt;
  int count = 0;
  for (const auto& row : GoodsInLineUp()) {
    const pc::AllianceHonorShopGoodsInfo* entry = nullptr;
    if (stock)
      for (const auto& g : *stock)
        if (g.GoodsType == static_cast<uint16_t>(row.GoodsType)) entry = &g;
    // Goods absent from the reply get no cell. The counter moves only for goods that are drawn, so
    // the cells stay contiguous in line-up order.
    if (!entry) continue;
    auto* cell = RowAt<AllianceShopProduct>(*ShopGrid, count++, 110);
    cell->SetData(row, entry->Amount);
    engine::Object& o = cell->GetObject();
    auto* marker = o.GetComponent<AllianceShopNotification>();
    // The marker is looked up first so that a cell drawn before does not collect a second one.
    if (!marker) marker = o.AddComponent<AllianceShopNotification>();
    marker->goodsType = static_cast<int32_t>(row.GoodsType);
    marker->notiType = AllianceBaseNotification::NotiType::List;
    // The good, the kind and the red dot object are all assigned before Set, which is called last
    // so that it works on this good and not on the one the cell held before.
    marker->noti = widgets::FindOrCreatePath(o, "RedDot")->Weak();
    marker->Set();
  }
  HideRowsFrom(*ShopGrid, count);
  Show(Empty.Get(), !stock || stock->empty());
  const auto* mine = OwnAllianceInfo();
  HonorLabel->SetText(base::Format("{0:##,##0}", mine ? mine->MyAlHonor : 0));
}

// Lists every good in the table, in stock or not. The amount of 0 is what makes
// AllianceShopProduct::SetData price the cell in alliance tokens.
void AllianceShopUI::ShowItemList() {
  int count = 0;
  for (const auto& row : GoodsInLineUp())
    RowAt<AllianceShopProduct>(*ItemListGrid, count++, 110)->SetData(row, 0);
  HideRowsFrom(*ItemListGrid, count);
  Show(&TokenLabel->GetObject(), true);
  TokenLabel->SetText(base::Format(
      "{0:##,##0}", ListShopByAllianceHonor ? ListShopByAllianceHonor->AllianceToken : 0));
}

void AllianceShopUI::OnChangeToggle(eTabType tab) {
  if (tab == curTabType) return;
  // The tab is recorded before the request because Init reads curTabType when the reply arrives.
  // The panels therefore swap on the reply, not on the tap.
  curTabType = tab;
  Refresh();
}

void AllianceShopUI::Refresh() {
  if (auto* hub = routine::Hub<routine::HubAllianceShop>()) hub->ReqGetListShopByAllianceHonor();
}

void AllianceShopUI::SelectShopHistoryBtn() {
  if (auto* hub = routine::Hub<routine::HubAllianceShop>())
    hub->OpenUI_AllianceShopHistoryHonorHistory();
}

void AllianceShopUI::SelectItemListHistoryBtn() {
  if (auto* hub = routine::Hub<routine::HubAllianceShop>())
    hub->OpenUI_AllianceShopHistoryTokenHistory();
}

void AllianceShopUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceShop);
}

void AllianceShopUI::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceShopUI::OnDestroy() {
  PopupController::OnDestroy();
  if (auto* hub = routine::Hub<routine::HubAllianceNoti>()) hub->SaveAllianceShopNotiInfo();
}

void AllianceShopProduct::Awake() {
  View::Awake();
  Bind(this, &buyButton->GetObject(), &AllianceShopProduct::SelectBuyBtn);
}

// The amount doubles as the mode. With 0 the cell costs row.Token, paid from the alliance's
// tokens; with 5 it costs row.Honor, paid from the member's honour, and shows 5 remaining.
// SelectBuyBtn and OnSelectBuyBtn later rely on the cashType, GoodsPrice and MyCash chosen here.
void AllianceShopProduct::SetData(const nDataTables::cAllianceTokenShop_GoodsMapping& row,
                                  int amount) {
  goodsType = static_cast<uint16_t>(row.GoodsType);
  itemType = ItemOfGoods(goodsType);
  GoodsAmount = amount;
  const auto* mine = OwnAllianceInfo();
  if (amount < 1) {
    cashType = BuyConditionResourceType::BCRT_AllianceToken;
    GoodsPrice = row.Token;
    MyCash = mine ? mine->AllianceToken : 0;
  } else {
    cashType = BuyConditionResourceType::BCRT_AllianceHonor;
    GoodsPrice = row.Honor;
    MyCash = mine ? mine->MyAlHonor : 0;
  }
  const auto* display = rules::GameUtils::GetItem_Display(nDataTables::ItemType(itemType));
  if (display) {
    ItemIconSprite->SetSpriteName(display->ItemIconName);
    const auto c = rules::GameUtils::GetItemBGColor(display->ItemIconGrade);
    // The grade colour has channels of 0 to 255 and the sprite takes 0 to 1, so 51 becomes 0.2.
    // The float divisor keeps this from being integer division.
    ItemBGSprite->color = widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  TitleLabel->SetText(ItemName(itemType));
  Show(remainCount.Get(), GoodsAmount > 0);
  remainCountLabel->SetText(rules::LocalText(kShopSheet, 189, base::Format("{0:N0}", GoodsAmount)));
  const bool token = cashType == BuyConditionResourceType::BCRT_AllianceToken;
  Show(&NumLabel->GetObject(), !token);
  if (!token) NumLabel->SetText(rules::GameUtils::GetAmountStr(GoodsAmount, false));
  CashIconSprite->SetSpriteName(token ? "icon_Allies_Tech_Point" : "icon_Allies_Tech_Honor");
  PriceLabel->SetText(rules::GameUtils::GetAmountStr(GoodsPrice, false));
}

void AllianceShopProduct::SelectBuyBtn() {
  const bool token = cashType == BuyConditionResourceType::BCRT_AllianceToken;
  // A balance equal to the price passes: 200 against 200 opens the count popup, 199 shows the
  // toast for the currency in use. MyCash is the balance at the last SetData, not a fresh reading.
  if (MyCash < GoodsPrice) return Toast(rules::LocalText(kShopSheet, token ? 10015 : 10014));
  core::services::ItemBuyOffer offer;
  offer.itemType = itemType;
  offer.goodsType = goodsType;
  offer.price = GoodsPrice;
  offer.maxCount = activity::ShopMaxCount(MyCash, GoodsPrice, GoodsAmount);
  auto weak = WeakAs<AllianceShopProduct>();
  // The count popup can outlive this cell, so the callback holds it weakly and a confirmation for
  // a vanished cell does nothing.
  offer.onBuy = [weak](int64_t count) {
    if (auto* s = weak.Get()) s->OnSelectBuyBtn(static_cast<int>(count));
  };
  if (auto* ui = ui::UIManager::instance())
    ui->OpenPopupWithArgs(core::services::HubPopup::ManyItemBuy, false, {offer, cashType});
}

// Runs on confirmation. Tokens belong to the alliance, so that side needs a rank on the privilege
// list; honour is the member's own and goes straight to the request. The request's result comes
// back through the hooks in AllianceShopUI::Awake.
void AllianceShopProduct::OnSelectBuyBtn(int buyCount) {
  auto* hub = routine::Hub<routine::HubAllianceShop>();
  if (!hub) return;
  const auto goods = static_cast<nDataTables::GoodsType>(goodsType);
  if (cashType == BuyConditionResourceType::BCRT_AllianceToken) {
    const auto function = nDataTables::AlliancePrivilegeFunction::ALPF_AllianceTokenShop;
    const auto& holder = core::GameData::MyAllianceInfo;
    const auto* me = holder ? holder->GetMyProfile() : nullptr;
    const auto allowed = rules::GameUtils::GetListGradePrivilege(function);
    // A member whose profile is not loaded counts as not allowed.
    if (!me ||
        std::find(allowed.begin(), allowed.end(), static_cast<int>(me->PGLevel)) == allowed.end())
      return routine::Hub<routine::HubAllianceSettings>()->OpenNotEnoughGradeNotiPopup(function);
    return hub->ReqBuyAtShopByAllianceToken(goods, buyCount);
  }
  hub->ReqBuyAtShopByAllianceHonor(goods, buyCount);
}

void AllianceShopHistoryUI::Awake() {
  PopupController::Awake();
  BindAt(this, "BackButton", &AllianceShopHistoryUI::OnClickBackButton);
}

void AllianceShopHistoryUI::SetQueuedArgs(const std::vector<std::any>& args) {
  using List = std::optional<std::vector<pc::AllianceShopHistory>>;
  const auto* list = args.size() > 0 ? std::any_cast<List>(&args[0]) : nullptr;
  // The kind has to be held as a std::string; a plain character pointer would not match the cast.
  // Anything but "ItemList" means the honour history.
  const auto* kind = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
  SetData(list && *list ? **list : std::vector<pc::AllianceShopHistory>{},
          kind && *kind == "ItemList" ? AllianceShopHistoryPopupType::ItemList
                                      : AllianceShopHistoryPopupType::AllianceShop);
}

void AllianceShopHistoryUI::SetData(std::vector<pc::AllianceShopHistory> list,
                                    AllianceShopHistoryPopupType kind) {
  ShopHistory = std::move(list);
  allianceShopHistoryPopupType = kind;
  // Newest first: a larger BuyTick is a later purchase. Purchases with the same tick keep the
  // order they came in.
  std::stable_sort(ShopHistory.begin(), ShopHistory.end(),
                   [](const auto& a, const auto& b) { return a.BuyTick > b.BuyTick; });
  if (GetObject().ActiveInHierarchy()) Start();
}

void AllianceShopHistoryUI::Start() {
  PopupController::Start();
  Show(EmptyObj.Get(), ShopHistory.empty());
  int count = 0;
  // Read once, so that the rows of one draw are measured against the same moment.
  const int64_t now = ServerNow();
  for (const auto& h : ShopHistory) {
    engine::Object& row = RowObjectAt(*HistoryGrid, count++, 60);
    for (const char* part : {"explain", "time"}) {
      // Creates the part and its label where the row lacks them, which is why the lookups below
      // use the results without a check.
      engine::Object* o = widgets::FindOrCreatePath(row, part);
      if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
    }
    // A nickname is free text, so its markup characters are escaped; otherwise the label would
    // read them as formatting.
    row.Find("explain")->GetComponent<widgets::UILabel>()->SetText(
        rules::LocalText(kShopSheet, 10006, widgets::EscapeMarkup(h.LordNickname.value_or("")),
                         ItemName(ItemOfGoods(h.GoodsType)), h.Amount));
    row.Find("time")->GetComponent<widgets::UILabel>()->SetText(
        rules::GameUtils::CalcNanoSecToLastTime(now - h.BuyTick));
  }
  HideRowsFrom(*HistoryGrid, count);
  historyHelpLabel->SetText(
      rules::LocalText(kShopSheet, 10005,
                       allianceShopHistoryPopupType == AllianceShopHistoryPopupType::ItemList
                           ? core::GameConst::MaxAllianceTokenShopHistoryList
                           : core::GameConst::MaxAllianceHonorShopHistoryList));
}

void AllianceShopHistoryUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceShopHistory);
}

void RegisterAllianceShopPopups() {
  ui::UIManager::RegisterPopupController<AllianceShopUI>(ui::PopupType::AllianceShop);
  ui::UIManager::RegisterPopupController<AllianceShopHistoryUI>(ui::PopupType::AllianceShopHistory);
}

}  // namespace alliance

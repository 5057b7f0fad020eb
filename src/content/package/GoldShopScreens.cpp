/*
 * Builds the gold shop popup, the gold-shortage popup and the views they show from table rows and
 * the state held in core::GameData. The shop first collects its normal and gold package data, then
 * builds the tab strip, and opening a tab clears the shared table and fills it with that tab's
 * rows. The tab opened last is kept as the target, so a rebuild returns to it if it still exists.
 * Purchase and gift buttons only send requests through the routine hubs. An observer on each
 * popup's object rebuilds the screen when the game announces new package, gift or alliance state.
 */
#include "content/package/GoldShopScreens.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <string>

#include "base/Format.h"
#include "content/items/ItemSlot.h"
#include "content/package/AllianceGiftBoxDetailUI.h"
#include "content/package/PackageDetailInfoUI.h"
#include "content/package/PackageShopParts.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "net/NetworkManager.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/event/HubAttendance.h"
#include "routine/package/HubCashPackage.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/event/AttendanceRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/ShopFreeGiftTable.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "ui/RewardItemInfoPopup.h"
#include "widgets/ViewTemplate.h"

namespace content {

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using namespace nDataTables;
using G::package_rows::FirstOfType;
using G::package_rows::Listed;
using ui::PopupType;

constexpr const char* kGoldShopPackageSheet = "String_UI_Package";

// Returns null when no UI manager exists, so that asking for one here does not create it; callers
// test the result before they open or close a popup.
ui::UIManager* GoldShopManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

void GoldShopShow(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

int64_t GoldShopServerTime() {
  auto* net = net::NetworkManager::instance();
  return net ? net->GetServerTime() : 0;
}

// A list that has not arrived counts as false, which leaves the discount label showing.
bool GoldShopRemoveBand() {
  const auto& list = core::GameData::NormalCashPackageInfoList;
  return list && list->IsRemoveBand;
}

// Reuses the named child and its component when both exist and creates whatever is lacking, so
// repeated fills do not stack up duplicates. The child is also switched on, which is how a cell
// hidden earlier comes back.
template <class T>
T* GoldShopChildView(engine::Object& parent, const std::string& name) {
  engine::Object* o = parent.Find(name);
  if (!o) o = parent.CreateChild(name);
  o->SetActive(true);
  auto* v = o->GetComponent<T>();
  return v ? v : o->AddComponent<T>();
}

// Fills the reward cells in order; surplus rows are not shown.
template <class Slot = ItemSlot>
struct GoldShopCellFill {
  engine::Object& root;
  int count;
  int next = 0;
  // Must run before the first Add: it hides cells 0 to count - 1, and Add then shows the ones it
  // fills. With 4 cells and 2 rewards, cells 0 and 1 end up visible while 2 and 3 stay hidden,
  // whatever an earlier fill left in them.
  void Begin() {
    for (int i = 0; i < count; ++i)
      GoldShopShow(widgets::FindOrCreatePath(root, std::to_string(i)), false);
  }
  // Returns null once the cells are used up, so callers must test the slot before they style it.
  // With count 4 the fifth call is the first to return null.
  Slot* Add(ItemType type, int64_t amount) {
    if (next >= count) return nullptr;
    auto* slot = GoldShopChildView<Slot>(root, std::to_string(next++));
    slot->SetData(type, amount);
    return slot;
  }
};

void OpenGoldShopRewardInfo(ItemSlot& slot) {
  auto* m = GoldShopManager();
  auto* popup = m ? m->MakePopup<ui::RewardItemInfoPopup>(PopupType::RewardItemInfo) : nullptr;
  if (!popup) return;
  // The popup takes a whole item. The slot's own item is copied when it holds one, and otherwise a
  // default item carries just the type, which is set from the slot in both cases.
  pc::InvenItem item;
  if (slot.invenSlot && slot.invenSlot->Item) item = *slot.invenSlot->Item;
  item.ItemType = static_cast<uint16_t>(slot.Type());
  popup->SetInfo(item);
}

template <class V>
void GoldShopBindClick(V* view, widgets::UIButton& button, void (V::*method)()) {
  // The button keeps a weak handle and not the view itself, so a click that comes after the view
  // is gone does nothing.
  widgets::EventDelegate::Set(button.onClick, [weak = view->template WeakAs<V>(), method] {
    if (auto* s = weak.Get()) (s->*method)();
  });
}

// Returns a reference in every case; without a state list it refers to a static empty vector, so
// callers can loop over it with no null test.
const std::vector<pc::LordGoldCashPackageState>& GoldShopStates() {
  static const std::vector<pc::LordGoldCashPackageState> kNone;
  const auto& list = core::GameData::GoldCashPackageStateList;
  return list ? Listed(list->StateList) : kNone;
}

// The pointer is borrowed from the town info, which keeps ownership. Fetch it again for each use
// and do not store it, since the held gift can be replaced.
const pc::RspGetGoldShopFreeGiftInfo_data* GoldShopHeldGift() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetGoldShopFreeGiftInfo_data.get() : nullptr;
}

// The hub's announcements the gold shop screens rebuild on.
class GoldShopObserver : public core::GameNotification {
 public:
  // The same observer class sits on both popups, so each handler looks up the screen on its own
  // object and skips the one that is not there. The shortage popup is refilled with the group it
  // already holds, and SetInfo may close it if that group has nothing left to buy.
  void OnUpdateNormalCashPackageStateList() override {
    if (auto* p = Shop()) p->Init();
    if (auto* b = GetObject().GetComponent<GoldBuyUI>()) b->SetInfo(b->normalCashPackageGroupType);
  }
  // The gift helps decide whether the recommended tab exists at all, so the tabs are rebuilt too
  // and not just the gift's block.
  void OnNotiUpdateGoldShopFreeGiftInfo() override {
    if (auto* p = Shop()) p->Init();
  }
  // Membership is an input to the buyable list that InitNormalPackageData asks for, so joining or
  // leaving needs a full rebuild.
  void OnJoinInAlliance() override {
    if (auto* p = Shop()) p->Init();
  }
  void OnLeaveAlliance() override {
    if (auto* p = Shop()) p->Init();
  }
  void OnUpdateGoldCashPackageStateList() override {
    if (auto* p = Shop()) p->OnUpdateGoldCashPackageStateList();
  }

 private:
  GoldPackageShopUI* Shop() { return GetObject().GetComponent<GoldPackageShopUI>(); }
};

// Adds the observer once per object; a second one would run every rebuild twice.
void ObserveGoldShop(engine::Object& o) {
  if (!o.GetComponent<GoldShopObserver>()) o.AddComponent<GoldShopObserver>();
}

}  // namespace

// ---- Normal package view -------------------------------------------------------------------

void NormalCashPackageProduct::Awake() {
  widgets::View::Awake();
  GoldShopBindClick(this, *NextBtn, &NormalCashPackageProduct::OnClickNextBtn);
  GoldShopBindClick(this, *DetailBtn, &NormalCashPackageProduct::OnClickDetailBtn);
  GoldShopBindClick(this, *PurchaseBtn, &NormalCashPackageProduct::OnClickPurchaseBtn);
}

// Takes all the pages of one precedence group, sorts them and shows the first. PackageList has to
// be stored before the page is shown, because InitUI reads its size to decide on the Next button.
// An empty list leaves the earlier page's content in place.
void NormalCashPackageProduct::SetData(int32_t precedenceGroup,
                                       std::vector<G::cDisplayNormalPackageData> list,
                                       NormalCashPackageUIType uiType) {
  G::SortPrecedencePages(precedenceGroup, list,
                         datatables::CashPackageTable()->NormalCashPackagePrecedenceGroup);
  PackageList = std::move(list);
  curPackageIdx = 0;
  if (!PackageList.empty()) SetData(PackageList.front(), uiType);
}

void NormalCashPackageProduct::SetData(const G::cDisplayNormalPackageData& data,
                                       NormalCashPackageUIType uiType) {
  SetData(data.PackageInfo, data.PackageData, data.DisplayData, uiType);
}

// The other overloads end here. The three records are copied into the view, so it does not depend
// on the caller's data afterwards, and InitUI runs last because it reads only these members.
void NormalCashPackageProduct::SetData(const pc::NormalCashPackageInfo& info,
                                       const cNormalCashPackage& row,
                                       const cNormalCashPackageDisplay& display,
                                       NormalCashPackageUIType uiType) {
  PackageInfo = info;
  PackageData = row;
  DisplayData = display;
  UIType = uiType;
  // The limited popups order their rows by these.
  cashSalesGroupType = CashSalesGroupType::CSGT_NormalCashPackage;
  startTime = row.NormalCashPackageSalesOder;
  InitUI();
}

// Refills every part from the stored records. It runs again for each page, so each optional part
// is switched both on and off here and does not rely on the state the last page left.
void NormalCashPackageProduct::InitUI() {
  const auto tables = datatables::CashPackageTable();
  const int type = static_cast<int>(PackageData.NormalCashPackageType);
  TitleLabel->SetText(rules::LocalText("String_Name_CashPackage", DisplayData.PackageName));
  GoldShopShow(&DiscountLabel->GetObject(), !GoldShopRemoveBand());
  DiscountLabel->SetText(rules::LocalText(kGoldShopPackageSheet, 41, DisplayData.SaleValue));
  G::SetPackageTexture(PackageTexture.Get(), DisplayData.PackageTexture);
  GoldIconSprite->SetSpriteName(DisplayData.IconName);
  const auto* gold = FirstOfType(tables->NormalCashPackageReward_Gold,
                                 &cNormalCashPackageReward_Gold::NormalCashPackageType, type);
  // A missing gold row and an amount of 0 are treated alike: the amount is hidden, the big value
  // label takes its place, and the explain text uses the form without gold.
  const bool hasGold = gold && gold->GoldAmount >= 1;
  GoldShopShow(GoldAmountObj.Get(), hasGold);
  GoldAmountLabel->SetText(hasGold ? std::to_string(gold->GoldAmount) : std::string());
  const std::string value = rules::LocalText(kGoldShopPackageSheet, 68, DisplayData.GoldValue);
  GoldValueLabel_small->SetText(value);
  GoldValueLabel_big->SetText(value);
  // Hides the label's parent, GoldValueBig, so whatever else stands under that part goes with it.
  GoldShopShow(GoldValueLabel_big->GetObject().Parent(), !hasGold);
  GoldShopShow(LimitBuyObj.Get(), PackageData.LimitBuy != 0);
  // Shows the purchases left, never below zero: a maximum of 5 with 3 bought gives 2, and 6 bought
  // gives 0 instead of -1.
  if (PackageData.LimitBuy != 0)
    LimitBuyLabel->SetText(
        rules::LocalText(kGoldShopPackageSheet, 27,
                         std::max<int64_t>(0, PackageData.MaxBuyCount - PackageInfo.BuyCnt)));
  OriPriceLabel->SetText(G::GetProductOriPrice(
      PackageData.GoogleProudctID, PackageData.OneStoreProudctID, PackageData.IOSProductID));
  PriceLabel->SetText(G::GetPackagePriceStr(
      PackageData.GoogleProudctID, PackageData.OneStoreProudctID, PackageData.IOSProductID));
  SetRemainTime();
  // A view filled with a single package, as in the shortage popup, has an empty PackageList and
  // therefore no Next button.
  GoldShopShow(NextBtnObj.Get(), PackageList.size() > 1);

  std::vector<const cAllianceCashPackageMapping*> alliance;
  for (const auto& r : tables->AllianceCashPackageMapping)
    if (static_cast<int>(r.NormalCashPackageType) == type) alliance.push_back(&r);
  std::vector<const cNormalCashPackageReward_Item*> items;
  for (const auto& r : tables->NormalCashPackageReward_Item)
    if (static_cast<int>(r.NormalCashPackageType) == type) items.push_back(&r);
  // Counts all matching rows, not just those that fit the cells. With 1 alliance reward and 5
  // items the text says 6, although the shop form has room for 4.
  const int rewards = static_cast<int>(alliance.size() + items.size());
  PackageExplainLabel->SetText(
      hasGold ? rules::LocalText(kGoldShopPackageSheet, 115,
                                 base::Format("{0:##,##0}", gold->GoldAmount), rewards)
              : rules::LocalText(kGoldShopPackageSheet, 138, rewards));
  if (UIType == NormalCashPackageUIType::Detail) {
    // The detail body lists every reward; its own purchase button buys and no detail opens.
    GoldShopShow(SlotRoot.Get(), false);
    GoldShopShow(&DetailBtn->GetObject(), false);
    engine::Object* grid = widgets::FindOrCreatePath(GetObject(), kSubItemGrid);
    auto* layout = grid->GetComponent<widgets::UIGrid>();
    if (!layout) layout = grid->AddComponent<widgets::UIGrid>();
    // The lines of an earlier fill are removed first, since InitUI can run more than once on the
    // same view.
    ClearChildren(GetEngine(), *grid);
    // One running index serves both loops: 2 alliance rewards take 0 and 1, and 3 items after them
    // take 2, 3 and 4.
    int n = 0;
    auto onGift = [weak = WeakAs<NormalCashPackageProduct>()](const pc::InvenItem& box) {
      if (auto* self = weak.Get()) self->OnClickAlliancePackageReward(box);
    };
    for (const auto* a : alliance)
      AddPackageRewardLine(GetEngine(), *grid, n++, PackageRewardItem(a->ItemType, a->Amount), true,
                           onGift);
    for (const auto* i : items)
      AddPackageRewardLine(GetEngine(), *grid, n++, PackageRewardItem(i->ItemType, i->Amount),
                           false, {});
    layout->Reposition();
    GoldShopBindClick(this, *PurchaseBtn, &NormalCashPackageProduct::OnClickPurchaseBtn);
    return;
  }
  // Alliance rewards are added first and so keep their cells when space runs out. With 1 alliance
  // reward and 5 items, the alliance one takes cell 0, three items take cells 1 to 3, and the last
  // two are not drawn; the detail view lists them all.
  GoldShopCellFill<CashPackageItemSlot> cells{*SlotRoot, kSlots};
  cells.Begin();
  for (const auto* a : alliance)
    if (auto* slot = cells.Add(a->ItemType, a->Amount)) {
      slot->IsAlliancePackageReward(true);
      slot->SetEffActive(a->EffectUse == 1);
    }
  for (const auto* i : items)
    if (auto* slot = cells.Add(i->ItemType, i->Amount)) slot->SetEffActive(i->EffectUse == 1);
}

void NormalCashPackageProduct::OnClickAlliancePackageReward(const pc::InvenItem& item) {
  OpenAllianceGiftBoxDetail(item);
}

void NormalCashPackageProduct::SetRemainTime() {
  ReaminTimeLabel->SetText(G::GetTimeTextUseNanoSec(G::GetPackageDisplayEndTime(
      PackageInfo.EndTime, DisplayData.DisplayStandardTime_Day, GoldShopServerTime())));
}

// The remaining time is written again on each update so that it counts down. The default package
// type means no package has been set yet, so there is no end time to show.
void NormalCashPackageProduct::Update() {
  widgets::View::Update();
  if (PackageData.NormalCashPackageType != NormalCashPackageType{}) SetRemainTime();
}

// Wraps round at the end: with 3 pages the index goes 0, 1, 2 and back to 0. The empty test also
// keeps the modulo from dividing by zero. The current UI type is passed on so the view keeps its
// form.
void NormalCashPackageProduct::OnClickNextBtn() {
  if (PackageList.empty()) return;
  curPackageIdx = (curPackageIdx + 1) % static_cast<int>(PackageList.size());
  SetData(PackageList[curPackageIdx], UIType);
}

void NormalCashPackageProduct::OnClickDetailBtn() {
  // A view already in detail form must not open another detail on top of itself.
  if (UIType == NormalCashPackageUIType::Detail) return;
  OpenNormalPackageDetail(PackageInfo, PackageData, DisplayData);
}

// A package tied to an alliance is refused with a notice when the player has none, before any
// request goes out. The view changes no count of its own here; new numbers come with the next
// SetData.
void NormalCashPackageProduct::OnClickPurchaseBtn() {
  const int type = static_cast<int>(PackageData.NormalCashPackageType);
  if (G::IsAllianceCashPackage(*datatables::CashPackageTable(), type) &&
      !rules::GameUtils::CheckJoinAlliance()) {
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText("String_UI_OK", 10002));
    return;
  }
  if (auto* hub = routine::HubIfAny<routine::HubCashPackage>())
    hub->ReqPurchaseNormalCashPackage(type);
}

// ---- Gold cells ----------------------------------------------------------------------------

void GoldPackageProduct::Awake() {
  widgets::View::Awake();
  GoldShopBindClick(this, *PurchaseBtn, &GoldPackageProduct::OnClickPurchaseBtn);
}

void GoldPackageProduct::SetData(const G::cDisplayGoldPackageData& entry) {
  data = entry;
  GoldShopShow(BestRibonObj.Get(), data.DisplayData.IsBest == 1);
  int nameKey = 0;
  const std::string& idx = data.DisplayData.PackageNameIDX;
  // The name key is stored as text. Digits at the start are read, so "12" gives 12, and text that
  // does not start with a number leaves the key at 0.
  std::from_chars(idx.data(), idx.data() + idx.size(), nameKey);
  TitleLabel->SetText(rules::LocalText("String_Name_CashPackage", nameKey));
  const auto& row = data.PackageData;
  GoldShopShow(&BuyCountLabel->GetObject(), row.LimitBuy == 1);
  if (row.LimitBuy == 1) {
    // The reset period picks the wording for the remaining count: daily uses 73, weekly 75 and
    // monthly 74.
    int key = 0;
    switch (row.RepeatWorkType) {
      case RepeatWorkType::RWT_CashPackageDailyReset:
        key = 73;
        break;
      case RepeatWorkType::RWT_CashPackageWeeklyReset:
        key = 75;
        break;
      case RepeatWorkType::RWT_CashPackageMonthlyReset:
        key = 74;
        break;
      default:
        break;
    }
    if (key != 0)
      BuyCountLabel->SetText(
          rules::LocalText(kGoldShopPackageSheet, key, G::GoldPackageRemainCount(data)));
  }
  PriceLabel->SetText(
      G::GetPackagePriceStr(row.GoogleProudctID, row.OneStoreProudctID, row.IOSProductID));
}

void GoldPackageProduct::OnClickPurchaseBtn() {
  // Availability is tested at the moment of the click, against the entry last given to SetData. A
  // package that cannot be bought gets a notice and no request is sent.
  if (!G::CanBuyGoldPackage(data)) {
    if (auto* m = GoldShopManager())
      if (auto* ok = m->MakePopup<ui::OKPopup>(PopupType::OK))
        ok->SetPopupTitle(std::string(), rules::LocalText(kGoldShopPackageSheet, 52));
    return;
  }
  if (auto* hub = routine::HubIfAny<routine::HubCashPackage>())
    hub->ReqPurchaseGoldCashPackage(static_cast<int>(data.PackageData.GoldCashPackageType));
}

// ---- Free gift -----------------------------------------------------------------------------

void GoldShopFreeGiftInfo::Awake() {
  widgets::View::Awake();
  GoldShopBindClick(this, *receiveButton, &GoldShopFreeGiftInfo::OnClickReceiveButton);
  GoldShopBindClick(this, *detailButton, &GoldShopFreeGiftInfo::OnClickDetailInfo);
}

// Both fields must be set before the two fill steps, which read them: the detail flag decides
// whether the detail button shows and whether the items go into the grid or the cells.
void GoldShopFreeGiftInfo::SetInfo(const cGoldShopFreeGift_Display& row, bool detail) {
  display = row;
  isDetailPopup = detail;
  SetUI();
  SetItemList();
}

void GoldShopFreeGiftInfo::SetUI() {
  titleLabel->SetText(rules::LocalText("String_UI_GoldShopFreeGift", display.FreeGiftName));
  explainLabel->SetText(rules::LocalText("String_UI_GoldShopFreeGift", display.FreeGiftExplain));
  G::SetEventTexture(texture.Get(), display.PackageTexture);
  detailButton->GetObject().SetActive(!isDetailPopup);
  const auto* gift = GoldShopHeldGift();
  // Without a held gift or a reward list the count is 0, and the text is still written.
  const auto count = gift && gift->RewardList ? gift->RewardList->size() : 0;
  PackageExplainLabel->SetText(
      rules::LocalText(kGoldShopPackageSheet, 138, static_cast<int>(count)));
}

// The detail form lists each reward as a line in the scrolling grid, while the shop form uses the
// fixed cells and drops what does not fit.
void GoldShopFreeGiftInfo::SetItemList() {
  const auto* gift = GoldShopHeldGift();
  if (isDetailPopup) {
    ClearChildren(GetEngine(), grid->GetObject());
    int n = 0;
    if (gift && gift->RewardList)
      for (const auto& item : *gift->RewardList)
        AddRewardLine(GetEngine(), grid->GetObject(), n++, RewardLineKind::Item)
            ->SetInfoForItem(item);
    grid->Reposition();
    return;
  }
  GoldShopCellFill<> cells{*SlotRoot, kSlots};
  // The cells are hidden before the gift is tested, so rewards from an earlier gift do not stay on
  // screen once there is none.
  cells.Begin();
  if (!gift || !gift->RewardList) return;
  for (const auto& item : *gift->RewardList) {
    auto* slot = cells.Add(static_cast<ItemType>(item.ItemType), item.ItemCount);
    if (slot) slot->SetOnClickCallBack(&OpenGoldShopRewardInfo);
  }
}

void GoldShopFreeGiftInfo::OnClickReceiveButton() {
  if (auto* hub = routine::HubIfAny<routine::HubAttendance>()) hub->ReqTakeGoldShopFreeGiftItem();
}

void GoldShopFreeGiftInfo::OnClickDetailInfo() {
  auto* m = GoldShopManager();
  if (auto* d = m ? m->MakePopup<PackageDetailInfoUI>(PopupType::PackageDetailInfo) : nullptr)
    d->SetData(display);
}

// ---- The shop ------------------------------------------------------------------------------

void GoldPackageShopUI::Awake() {
  PopupController::Awake();
  GoldShopBindClick(this, *backButton, &GoldPackageShopUI::OnClickBackButton);
  GoldShopBindClick(this, *closeAllButton, &GoldPackageShopUI::OnCloseAllPopup);
  ObserveGoldShop(GetObject());
}

// SetTargetTab can run before this point. It then only records the tab, and this first Init opens
// it; after Start, each call to SetTargetTab rebuilds the shop at once.
void GoldPackageShopUI::Start() {
  PopupController::Start();
  started_ = true;
  Init();
}

void GoldPackageShopUI::SetTargetTab(ePackageTabType tabType,
                                     NormalCashPackageUIGroupType category) {
  targetTabType = tabType;
  targetCategoryType = category;
  if (started_) Init();
}

// The order matters: InitTabs decides which tabs exist from the normal data and opens one at the
// end, which reads the lists the first two steps made.
void GoldPackageShopUI::Init() {
  InitNormalPackageData();
  InitGoldPackageData();
  InitTabs();
}

void GoldPackageShopUI::InitNormalPackageData() {
  const auto& town = core::GameData::MyTownInfo;
  // Before the town info arrives the castle level counts as 0, and the list is built with that.
  const int castle = town ? town->GetCastleLevel() : 0;
  const auto& recommend = core::GameData::RecommendCashPackageInfoList;
  static const std::vector<pc::NormalRecommendCashPackageInfo> kNone;
  normal = G::BuildGoldShopNormalData(
      G::GetGoldShopBuyableList(G::CheckJoinAlliance()), *datatables::CashPackageTable(),
      recommend ? Listed(recommend->NormalRecommend) : kNone, castle);
}

void GoldPackageShopUI::InitGoldPackageData() {
  displayGoldPackageDataList =
      G::GetDisplayGoldPackageList(*datatables::CashPackageTable(), GoldShopStates());
}

// Rebuilds the strip in three steps: collect the tabs as data, lay them over the grid's numbered
// children, then switch one on and open its body. Children are reused by index, so a place may
// change from one kind of tab to another between two rebuilds.
void GoldPackageShopUI::InitTabs() {
  engine::Object& grid = TabGrid->GetObject();
  // Hides every old place first; those past the new tab count stay hidden. Going from 5 tabs to 3
  // leaves children 3 and 4 in the grid but inactive.
  for (engine::Object* c : grid.Children()) c->SetActive(false);
  struct Tab {
    std::string title;
    std::function<void()> open;
    bool target = false;
    const cNormalCashPackageCategoryDisplay* category = nullptr;  // a category's tab
  };
  std::vector<Tab> tabs;
  const auto weak = WeakAs<GoldPackageShopUI>();
  const bool normalTarget = targetTabType == ePackageTabType::Normal;
  // The recommended tab also appears when there is just a free gift to take, in which case its
  // package list is empty and the gift block is its only row.
  if (!normal.RecommendPrecedenceDic.empty() || rules::CheckCanTakeGoldShopFreeGift()) {
    tabs.push_back(
        {rules::LocalText(kGoldShopPackageSheet, 132),
         [weak] {
           if (auto* s = weak.Get())
             s->SetNormalCashPackage(NormalCashPackageUIGroupType::NCPUGT_Recommend,
                                     s->normal.RecommendPrecedenceDic);
         },
         normalTarget && targetCategoryType == NormalCashPackageUIGroupType::NCPUGT_Recommend});
  }
  const auto tables = datatables::CashPackageTable();
  for (const auto& [category, dic] : normal.CategoryDic) {
    const auto* row = FirstOfType(tables->NormalCashPackageCategoryDisplay,
                                  &cNormalCashPackageCategoryDisplay::NormalCashPackageUIGroupType,
                                  static_cast<int>(category));
    // The callback keeps the category's value and looks its packages up again when it runs. A
    // reference into CategoryDic could be stale by then, because Init replaces the data.
    const auto cat = category;
    tabs.push_back({std::string(),
                    [weak, cat] {
                      auto* s = weak.Get();
                      if (!s) return;
                      for (const auto& [c, d] : s->normal.CategoryDic)
                        if (c == cat) return s->SetNormalCashPackage(c, d);
                    },
                    normalTarget && targetCategoryType == cat, row});
  }
  // The gold tab is added without a condition, so the strip is never empty and index 0 is always
  // valid. It must also stay last, because OnUpdateGoldCashPackageStateList finds it as the last
  // active child.
  tabs.push_back({rules::LocalText(kGoldShopPackageSheet, 133),
                  [weak] {
                    if (auto* s = weak.Get()) s->InitGoldPackageObjectList();
                  },
                  !normalTarget});
  // When the wanted tab no longer exists, the first one is opened. If the target was the
  // recommended tab and it is gone, the first category opens, or the gold tab when there are no
  // categories.
  std::size_t selected = 0;
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].target) selected = i;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    engine::Object* o = widgets::FindOrCreatePath(grid, std::to_string(i));
    o->SetActive(true);
    auto* toggle = o->GetComponent<widgets::UIToggle>();
    if (!toggle) {
      toggle = o->AddComponent<widgets::UIToggle>();
      toggle->group = kTabGroup;
    }
    // The old listeners go before the toggle is switched off, so a callback from the previous
    // build cannot fill the table during this one.
    toggle->onChange.clear();
    toggle->Set(false, false);
    auto* button = o->GetComponent<NormalCashPackageCategoryList>();
    if (tabs[i].category) {
      if (!button) button = o->AddComponent<NormalCashPackageCategoryList>();
      // This view writes its own title and hooks up the toggle itself, so the label and listener
      // steps below are for the other tabs.
      button->SetData(*tabs[i].category, tabs[i].open);
      continue;
    }
    // A place that held a category's tab before the rebuild holds another tab now.
    if (button) GetEngine().Destroy(button);
    auto* label = widgets::FindOrCreatePath(*o, "Label")->GetComponent<widgets::UILabel>();
    if (!label) label = widgets::FindOrCreatePath(*o, "Label")->AddComponent<widgets::UILabel>();
    label->SetText(tabs[i].title);
    // The toggle reports both changes, on and off. Only the one switching on opens a body;
    // otherwise the tab being left would fill the table as well.
    widgets::EventDelegate::Set(toggle->onChange,
                                [t = toggle->WeakAs<widgets::UIToggle>(), open = tabs[i].open] {
                                  if (auto* on = t.Get(); on && on->Value()) open();
                                });
  }
  TabGrid->Reposition();
  // The tab that matches the kept target starts on and fills the table.
  auto* chosen =
      widgets::FindOrCreatePath(grid, std::to_string(selected))->GetComponent<widgets::UIToggle>();
  chosen->startsActive = true;
  chosen->Set(true, false);
  // Opening the body also stores this tab as the target, so after a fallback the next rebuild
  // stays on the tab that was really shown.
  tabs[selected].open();
  // The chosen tab stands at the start of the strip.
  TabScroll->ResetPosition();
  const auto at = chosen->GetObject().LocalPosition();
  // The strip moves by the opposite of the tab's position, so a tab at x = 300 shifts it by -300.
  // The position is valid only after the grid has been laid out above, and the bounds step then
  // pulls the strip back if it went past its end.
  TabScroll->MoveRelative({-at.x, -at.y, 0});
  TabScroll->RestrictWithinBounds(true);
}

void NormalCashPackageCategoryList::SetData(const cNormalCashPackageCategoryDisplay& category,
                                            std::function<void()> callback) {
  TitleLabel->SetText(rules::LocalText("String_Name_CashPackageCategory", category.UICategoryName));
  onClick = std::move(callback);
  widgets::UIToggle* toggle = ToggleBtn.Get();
  if (!toggle) return;
  // Runs the callback only when the toggle has switched on, not when another tab in the group
  // turns it off.
  widgets::EventDelegate::Set(toggle->onChange, [weak = WeakAs<NormalCashPackageCategoryList>()] {
    auto* self = weak.Get();
    if (self && self->ToggleBtn->Value()) self->OnClickObject();
  });
}

void NormalCashPackageCategoryList::OnClickObject() {
  if (onClick) onClick();
}

void GoldPackageShopUI::ClearTable() {
  // Detached at once, so the new entries take the freed names.
  GetEngine().DestroyChildren(&PackageTable->GetObject());
}

// Returns null for an empty path, for a template that does not exist and for one whose object has
// since been destroyed. Callers then fall back to a bare view.
engine::Object* GoldPackageShopUI::CachedTemplate(const std::string& prefabName) {
  auto it = templateCache_.find(prefabName);
  if (it != templateCache_.end()) return it->second.Get();
  engine::Object* loaded = nullptr;
  const std::string path = GetPackagePrefabPath(prefabName);
  if (!path.empty() && widgets::ViewTemplates::Exists(path)) {
    // Loaded templates are parented to an inactive holder outside the table, so ClearTable does
    // not remove them and they are not drawn.
    engine::Object* holder = widgets::FindOrCreatePath(GetObject(), "Templates");
    holder->SetActive(false);
    loaded = widgets::ViewTemplates::InstantiateHidden(GetEngine(), path, holder);
  }
  // A missing template is remembered too, so it is looked up once.
  templateCache_[prefabName] = loaded ? loaded->Weak() : engine::WeakHandle<engine::Object>();
  return loaded;
}

// Expects a table that has just been cleared. Without a template the entry is looked up by name,
// so an old child of the same name would be reused instead of added.
template <class T>
T* GoldPackageShopUI::AddTableView(const std::string& prefabName, const std::string& name) {
  engine::Object& table = PackageTable->GetObject();
  if (engine::Object* t = CachedTemplate(prefabName))
    return widgets::CopyTemplate<T>(GetEngine(), *t, &table, name);
  return GoldShopChildView<T>(table, name);
}

// Uses the first display row and adds nothing when the table is empty or the gift cannot be taken
// now. It is called before the package rows so that the gift stands at the top.
void GoldPackageShopUI::AddGoldShopFreeGiftList() {
  const auto& rows = datatables::ShopFreeGiftTable()->GoldShopFreeGift_Display;
  if (rows.empty() || !rules::CheckCanTakeGoldShopFreeGift()) return;
  auto* block = AddTableView<GoldShopFreeGiftInfo>(rows.front().PrefabName, "FreeGift");
  block->display = rows.front();
  block->isDetailPopup = false;
  block->SetUI();
  block->SetItemList();
}

void GoldPackageShopUI::SetNormalCashPackage(NormalCashPackageUIGroupType category,
                                             const G::PrecedenceDic& dic) {
  // The target is stored on every opening, including a tap by the player, so a rebuild caused by a
  // notification does not throw the player back to another tab.
  targetTabType = ePackageTabType::Normal;
  targetCategoryType = category;
  ClearTable();
  if (category == NormalCashPackageUIGroupType::NCPUGT_Recommend) AddGoldShopFreeGiftList();
  // Sorting changes the order in place, so it works on a copy; dic refers to the shop's own data.
  G::PrecedenceDic rows = dic;
  G::SortPrecedenceDicByMapping(rows,
                                datatables::CashPackageTable()->NormalCashPackageCategoryMapping);
  const auto& groups = datatables::CashPackageTable()->NormalCashPackagePrecedenceGroupDisplay;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A group without a display row yields an empty prefab name, which leads AddTableView to a
    // bare view rather than a dropped row.
    const auto* display = FirstOfType(groups,
                                      &nDataTables::cNormalCashPackagePrecedenceGroupDisplay::
                                          NormalCashPackagePrecedenceGroupType,
                                      rows[i].first);
    auto* row = AddTableView<NormalCashPackageProduct>(display ? display->PrefabName : "",
                                                       "Row" + std::to_string(i));
    row->SetData(rows[i].first, rows[i].second, NormalCashPackageUIType::GoldShop);
  }
  // The rows are laid out first and the scroll is reset after, so that the reset works with the
  // new content's size.
  PackageTable->Reposition();
  PackageScroll->ResetPosition();
}

// Leaves targetCategoryType as it was, since the tab type alone marks the gold tab as the target.
void GoldPackageShopUI::InitGoldPackageObjectList() {
  targetTabType = ePackageTabType::Gold;
  ClearTable();
  engine::Object* body = widgets::FindOrCreatePath(PackageTable->GetObject(), "Gold");
  body->SetActive(true);
  engine::Object* products = widgets::FindOrCreatePath(*body, "Products");
  for (engine::Object* c : products->Children()) c->SetActive(false);
  for (std::size_t i = 0; i < displayGoldPackageDataList.size(); ++i)
    GoldShopChildView<GoldPackageProduct>(*products, std::to_string(i))
        ->SetData(displayGoldPackageDataList[i]);
  PackageTable->Reposition();
  PackageScroll->ResetPosition();
}

// Gold states affect only the gold tab's content, so the strip is kept and just that body is
// refilled. This also brings the gold body to the front when another tab was open, and the toggles
// have to be brought into line by hand.
void GoldPackageShopUI::OnUpdateGoldCashPackageStateList() {
  InitGoldPackageData();
  InitGoldPackageObjectList();
  // The tabs follow the body shown.
  for (engine::Object* c : TabGrid->GetObject().Children())
    if (auto* t = c->GetComponent<widgets::UIToggle>(); t && c->ActiveSelf()) t->Set(false, false);
  auto& children = TabGrid->GetObject().Children();
  // Searches from the end because the gold tab is the last active place. Hidden places left over
  // from a longer strip are passed over: with 5 children and 3 tabs in use, child 2 is chosen.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->ActiveSelf()) {
      if (auto* t = (*it)->GetComponent<widgets::UIToggle>()) t->Set(true, false);
      break;
    }
}

void GoldPackageShopUI::OnClickBackButton() {
  if (auto* m = GoldShopManager()) m->ClosePopup(PopupType::GoldPackageShop);
}

void GoldPackageShopUI::OnCloseAllPopup() {
  if (auto* m = GoldShopManager()) m->CloseAllPopup();
}

// ---- Gold shortage -------------------------------------------------------------------------

void GoldBuyUI::Awake() {
  PopupController::Awake();
  GoldShopBindClick(this, *goToShopButton, &GoldBuyUI::OnClickOpenGoldShop);
  GoldShopBindClick(this, *backButton, &GoldBuyUI::OnClickBackButton);
  ObserveGoldShop(GetObject());
}

// Gathers the buyable packages of the given group and lets GetDisplayNormalPackage pick the one to
// offer. The group is stored first, since the observer uses it to fill the popup again after a
// purchase. When no package is chosen the popup closes itself, unless the purchase result is still
// open.
void GoldBuyUI::SetInfo(NormalCashPackageGroupType group) {
  normalCashPackageGroupType = group;
  std::vector<G::cDisplayNormalPackageData> list;
  for (const auto& info : G::GetBuyableNormalPackage()) {
    const auto* row = G::NormalCashPackageRow(info.NormalCashPackageType);
    const auto* display = G::NormalCashPackageDisplayRow(info.NormalCashPackageType);
    // A package without its table row or display row is skipped, because the entry copies both.
    if (!row || !display || row->NormalCashPackageGroupType != group) continue;
    list.push_back({0, info, *row, *display});
  }
  displayNormalPackageData = G::GetDisplayNormalPackage(list);
  if (displayNormalPackageData) {
    product->SetData(displayNormalPackageData->PackageInfo, displayNormalPackageData->PackageData,
                     displayNormalPackageData->DisplayData, NormalCashPackageUIType::GoldShop);
    return;
  }
  // The purchase result closes this popup as it closes.
  auto* m = GoldShopManager();
  if (!m || !m->IsOpenPopup(PopupType::CashPackageResult)) OnClickBackButton();
}

void GoldBuyUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for a value of another type, so an unexpected argument
  // is ignored instead of throwing.
  if (const auto* group = std::any_cast<NormalCashPackageGroupType>(&args.front())) SetInfo(*group);
}

void GoldBuyUI::OnClickOpenGoldShop() {
  if (auto* hub = routine::HubIfAny<routine::HubCashPackage>()) hub->OpenGoldShop();
}

void GoldBuyUI::OnClickBackButton() {
  if (auto* m = GoldShopManager()) m->ClosePopup(PopupType::GoldBuy);
}

// Has to run before either popup is requested by its type. The category button is registered under
// a text name as well, which lets a view template refer to it.
void RegisterGoldShopScreens() {
  widgets::ViewTemplates::RegisterComponentType<NormalCashPackageCategoryList>(
      "NormalCashPackageCategoryList");
  ui::UIManager::RegisterPopupController<GoldPackageShopUI>(PopupType::GoldPackageShop);
  ui::UIManager::RegisterPopupController<GoldBuyUI>(PopupType::GoldBuy);
}

}  // namespace content

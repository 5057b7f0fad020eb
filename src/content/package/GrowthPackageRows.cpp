/*
 * Shows growth packages, whose rewards are claimed one castle level at a time, as a shop row with
 * level cells, a detail body and a small list row. Each view copies its table rows, asks whether
 * the package is bought, and then shows either price and time left or the state of the rewards.
 * Buying and claiming only send requests through the hubs; GrowthPackageObserver redraws the row
 * or body on its object when its hooks are called, by running SetInfo again with the stored rows.
 * Purchase state and schedules come from GameData::LimitCashPackageList, the castle level from
 * GameData::MyTownInfo.
 */
#include "content/package/GrowthPackageRows.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "content/package/PackageDetailInfoUI.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/event/HubAttendance.h"
#include "routine/package/HubCashPackage.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "ui/CommonList.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::package_rows::FirstOfType;
using G::package_rows::Listed;

std::string GrowthText(int key) { return rules::LocalText("String_UI_Package", key); }

// Null means either that the limit data is absent or that it has no state for this type; callers
// can't tell the two apart. The result points at the listed entry and not at a copy, so use it at
// once and don't store it.
const pc::LordGrowthCashPackageState* GrowthStateOf(GrowthCashPackageType type) {
  const auto& limit = core::GameData::LimitCashPackageList;
  if (!limit) return nullptr;
  for (const auto& s : Listed(limit->GrowthCashPackageStateList))
    if (s.GrowthCashPackageType == static_cast<int>(type)) return &s;
  return nullptr;
}

// Returns a copy, unlike GrowthStateOf, so that views can keep the schedule in a field and read it
// on each Update even if the list has changed since.
std::optional<pc::GrowthCashPackageScheduleInfo> GrowthScheduleOf(GrowthCashPackageType type) {
  const auto& limit = core::GameData::LimitCashPackageList;
  if (!limit) return std::nullopt;
  for (const auto& s : Listed(limit->GrowthCashPackageList))
    if (s.GrowthCashPackageType == static_cast<int>(type)) return s;
  return std::nullopt;
}

// Gives 0 while there is no town data, which keeps rewards for level 1 and above from counting as
// reached.
int CastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// Without a schedule the text is empty. Otherwise the end time, the display cycle in days and the
// server time go to GetPackageDisplayEndTime, and its result is turned into text.
std::string GrowthTimeLeft(const std::optional<pc::GrowthCashPackageScheduleInfo>& schedule,
                           int cycleDays) {
  if (!schedule) return {};
  return G::GetTimeTextUseNanoSec(G::GetPackageDisplayEndTime(
      schedule->EndTime, cycleDays, routine::HubNet::CurrentServerTime()));
}

void BuyGrowth(GrowthCashPackageType type) {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseGrowthCashPackage(static_cast<int32_t>(type));
}

// Sends the request and changes nothing on screen; the claimed state appears when an observer hook
// runs SetInfo again.
void TakeGrowth(GrowthCashPackageType type, int level) {
  if (auto* hub = routine::Hub<routine::HubAttendance>())
    hub->ReqTakeGrowthCashPackageReward(type, level);
}

}  // namespace

// ---- Level cell ----------------------------------------------------------------------------

void GrowthPackageReward::Awake() {
  widgets::View::Awake();
  EnsureButtonCollider(ReceiveBtn->GetObject());
  widgets::EventDelegate::Set(ReceiveBtn->onClick, [this] { OnClickReceiveButton(); });
}

// Returns whether the reward can be claimed now. GrowthPackageProduct::InitUI uses this to find
// the cell it scrolls to.
bool GrowthPackageReward::SetData(GrowthCashPackageType type, int townLevel) {
  packageType = type;
  rewardTownLevel = townLevel;
  LevelLabel->SetText(rules::LocalText("String_UI_Package", 146, townLevel));
  for (auto& cell : RepresentativeSlotList) cell->GetObject().SetActive(false);
  std::size_t i = 0;
  for (const auto& r : datatables::CashPackageTable()->GrowthCashPackageTownLevelReward) {
    // Rows with MainDisplayImg 0 are left out of the cell's slots, while the detail body lists
    // them as well.
    if (r.GrowthCashPackageType != type || r.TownLevel != townLevel || r.MainDisplayImg == 0)
      continue;
    if (i >= RepresentativeSlotList.size()) break;
    auto& cell = RepresentativeSlotList[i++];
    cell->SetData(r.ItemType, r.Amount);
    cell->GetObject().SetActive(true);
    cell->SetEffActive(r.EffectUse == 1);
  }
  // Three cases: without a purchase state the button has text 129 and is off; a level already in
  // TownLevelRewardList gets text 130 and is off; otherwise it has text 129 and is on once the
  // castle is high enough. At castle level 12 an unclaimed level 10 is ready, while level 15 has
  // the same text but stays disabled.
  bool ready = false;
  const auto* state = GrowthStateOf(type);
  if (!state) {
    ReceiveBtnLabel->SetText(GrowthText(129));
  } else if (HoldsStep(Listed(state->TownLevelRewardList), townLevel)) {
    ReceiveBtnLabel->SetText(GrowthText(130));
  } else {
    ReceiveBtnLabel->SetText(GrowthText(129));
    ready = CastleLevel() >= townLevel;
  }
  // Button and effect share one flag, so the effect never plays on a button that can't be pressed.
  ReceiveBtn->SetIsEnabled(ready);
  ReceiveBtnEffObj->SetActive(ready);
  return ready;
}

void GrowthPackageReward::OnClickReceiveButton() {
  // Asks again at click time, because the state may have changed since the cell was drawn. This
  // check is for the package as a whole; the level itself was tested in SetData, which decides
  // whether the button is enabled.
  if (!G::CheckGrowthPackageRewardReceivableState(packageType)) return;
  TakeGrowth(packageType, rewardTownLevel);
}

// ---- Shop row ------------------------------------------------------------------------------

void GrowthPackageProduct::Awake() {
  LimitedPackageBaseList::Awake();
  widgets::EventDelegate::Set(buyBtnObj->onClick, [this] { OnClickBuyButton(); });
  widgets::EventDelegate::Set(detailBtnObj->onClick, [this] { OnClickDetailPopupButton(); });
}

// The observer calls this with the row's own display field, so _display may refer to the member
// assigned here. Don't clear or reset display before reading from _display.
void GrowthPackageProduct::SetInfo(const cGrowthCashPackageDisplay& _display) {
  display = _display;
  growthCashPackageType = _display.GrowthCashPackageType;
  const auto* row = FirstOfType(datatables::CashPackageTable()->GrowthCashPackage,
                                &cGrowthCashPackage::GrowthCashPackageType,
                                static_cast<int>(growthCashPackageType));
  // A missing table row gives a default-constructed package instead of keeping the one shown
  // before.
  growthCashPackage = row ? *row : cGrowthCashPackage{};
  cashSalesGroupType = CashSalesGroupType::CSGT_GrowthCashPackage;
  isPurchasedPackage = G::CheckBoughtGrowthPackage(growthCashPackageType);
  growthCashPackageScheduleInfo.reset();
  // The schedule is needed only for the countdown, which a bought package doesn't show, so it
  // stays empty in that case.
  if (!isPurchasedPackage) growthCashPackageScheduleInfo = GrowthScheduleOf(growthCashPackageType);
  InitUI();
}

void GrowthPackageProduct::InitUI() {
  G::SetPackageTexture(packageTexture.Get(), display.PackageTexture);
  ReaminTimeObj->SetActive(!isPurchasedPackage);
  GoldValueLabel_small->SetText(rules::LocalText("String_UI_Package", display.GoldLabelStringKey,
                                                 display.GoldValue));
  // A PackageExplain below 1 means there is no text, and the whole explain object is hidden.
  if (display.PackageExplain >= 1) {
    explainLabel->SetText(rules::LocalText("String_Explain_CashPackage", display.PackageExplain));
    explainObj->SetActive(true);
  } else {
    explainObj->SetActive(false);
  }
  afterExplainLabel->SetActive(isPurchasedPackage);
  // The level limit matters only to a lord who can still buy, so it disappears after the purchase
  // even if the table asks for it.
  const bool limitShown = growthCashPackage.IsTownLvelLimitDisplay == 1 && !isPurchasedPackage;
  limitLevelLabel->GetObject().SetActive(limitShown);
  if (limitShown)
    limitLevelLabel->SetText(
        rules::LocalText("String_UI_Package", 79, growthCashPackage.MaxTownLevel));

  detailBtnObj->GetObject().SetActive(true);
  // The buy button and the dummy object are always opposite: exactly one of them is active.
  buyBtnObj->GetObject().SetActive(!isPurchasedPackage);
  DummyBtnObj->SetActive(isPurchasedPackage);
  if (!isPurchasedPackage) {
    const auto& p = growthCashPackage;
    priceLabel->SetText(
        G::GetPackagePriceStr(p.GoogleProudctID, p.OneStoreProudctID, p.IOSProductID));
    discountLabel->SetText(
        G::GetProductOriPrice(p.GoogleProudctID, p.OneStoreProudctID, p.IOSProductID));
  }

  // Old cells go first because the new ones are named from "0" again.
  ClearChildren(GetEngine(), RewardGrid->GetObject());
  std::vector<int> levels;
  // Several rewards may share a level, but each level gets one cell. Rows with levels 5, 5, 10, 3
  // give 5, 10, 3, and after sorting 3, 5, 10.
  for (const auto& r : datatables::CashPackageTable()->GrowthCashPackageTownLevelReward)
    if (r.GrowthCashPackageType == growthCashPackageType && !HoldsStep(levels, r.TownLevel))
      levels.push_back(r.TownLevel);
  std::sort(levels.begin(), levels.end());
  engine::Object* first = nullptr;
  int n = 0;
  for (int level : levels) {
    auto* cell = AddPackageView<GrowthPackageReward>(GetEngine(), "GrowthPackageReward",
                                                     &RewardGrid->GetObject(), std::to_string(n++));
    // SetData has to stay on the left of the &&. With !first in front, short-circuiting would skip
    // SetData for the cells after the first ready one and leave them unfilled.
    if (cell->SetData(growthCashPackageType, level) && !first) first = &cell->GetObject();
  }
  // The grid must be laid out before the first ready cell's position is read below, and the scroll
  // is reset so that the relative move starts from a known place.
  RewardGrid->Reposition();
  RewardScroll->ResetPosition();
  if (first) {
    // Moves the content by the negated cell position: a cell at x 240 shifts it by -240 and so
    // comes to the start of the view. RestrictWithinBounds then pulls it back if the move went
    // past the end.
    const engine::Vec3 at = first->LocalPosition();
    RewardScroll->MoveRelative({-at.x, -at.y, -at.z});
    RewardScroll->RestrictWithinBounds(true);
  }
  Update();
}

void GrowthPackageProduct::Update() {
  // A bought row has its countdown hidden, so there is nothing to refresh.
  if (isPurchasedPackage) return;
  ReaminTimeLabel->SetText(
      GrowthTimeLeft(growthCashPackageScheduleInfo, display.DisplayStandardTime_Day));
}

void GrowthPackageProduct::OnClickBuyButton() {
  if (!isPurchasedPackage) BuyGrowth(growthCashPackageType);
}

void GrowthPackageProduct::OnClickDetailPopupButton() {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* d = ui::UIManager::instance()->MakePopup<PackageDetailInfoUI>(
          ui::PopupType::PackageDetailInfo))
    d->SetData(growthCashPackage, display);
}

// ---- Detail body ---------------------------------------------------------------------------

void GrowthPackageItemGroup::SetInfo(GrowthCashPackageType type, int level,
                                     const std::vector<pc::InvenItem>& rewardList, int state) {
  // The state follows GetRewardState. Here 0 marks the items as blocked, while 1 and 2 look the
  // same and differ only in the receive button that the caller adds.
  growthCashPackageType = type;
  townLevel = level;
  // Level 1 has a title of its own, text 6; other levels put their number into text 7.
  titleLabel->SetText(level == 1 ? GrowthText(6) : rules::LocalText("String_UI_Package", 7, level));
  ClearChildren(GetEngine(), grid->GetObject());
  int n = 0;
  for (const auto& item : rewardList) {
    auto* line = AddRewardLine(GetEngine(), grid->GetObject(), n++, RewardLineKind::Item);
    line->SetInfoForItem(item);
    line->SetBlockForItem(state == 0);
    line->InactvieObject(false);
  }
  grid->Reposition();
}

void GrowthPackageDetailInfoGroup::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(buyBtnObj->onClick, [this] { OnClickBuyButton(); });
}

void GrowthPackageDetailInfoGroup::SetInfo(const cGrowthCashPackage& _data,
                                           const cGrowthCashPackageDisplay& _display) {
  // The observer passes the body's own data and display back in, so both parameters may refer to
  // these members. They have to be copied before anything resets them.
  data = _data;
  display = _display;
  growthCashPackageType = _display.GrowthCashPackageType;
  RewardTownLevelList.clear();
  growthCashPackageScheduleInfo = GrowthScheduleOf(growthCashPackageType);
  isMinePackage = G::CheckBoughtGrowthPackage(growthCashPackageType);
  bottomInfoObj->SetActive(isMinePackage);
  remainTimeLabelObj->SetActive(!isMinePackage);
  if (isMinePackage) {
    // Holds the levels whose reward is still to be taken. It must be filled before the loop below,
    // because GetRewardState reads it for each level.
    RewardTownLevelList = G::GetMyGrowthPackageRemainRewardTownLevel(growthCashPackageType);
    std::sort(RewardTownLevelList.begin(), RewardTownLevelList.end());
  }

  buyBtnObj->GetObject().SetActive(!isMinePackage);
  if (!isMinePackage) {
    priceLabel->SetText(
        G::GetPackagePriceStr(data.GoogleProudctID, data.OneStoreProudctID, data.IOSProductID));
    discountLabel->SetText(
        G::GetProductOriPrice(data.GoogleProudctID, data.OneStoreProudctID, data.IOSProductID));
  }
  titleLabel->SetText(rules::LocalText("String_Name_CashPackage", display.PackageName));
  const auto* gold = FirstOfType(datatables::CashPackageTable()->GrowthCashPackageImmediatelyReward,
                                 &cGrowthCashPackageImmediatelyReward::GrowthCashPackageType,
                                 static_cast<int>(growthCashPackageType));
  // The gold line needs both a table row and an amount above 0. When it is hidden, the scroll
  // background takes its bigger height instead.
  const bool showGold = gold && gold->GoldAmount > 0;
  ImmediatelyGoldObj->SetActive(showGold);
  if (showGold) ImmediatelyGoldLabel->SetText(std::to_string(gold->GoldAmount));
  scrollBG->SetHeight(showGold ? smallScrollHeight : bigScrollHeight);

  // Levels keep the order of their first row.
  std::vector<std::pair<int, std::vector<pc::InvenItem>>> levels;
  // Gathers the rewards by level. Rows with levels 5, 10, 5 give two groups: level 5 with two
  // items, then level 10 with one.
  for (const auto& r : datatables::CashPackageTable()->GrowthCashPackageTownLevelReward) {
    if (r.GrowthCashPackageType != growthCashPackageType) continue;
    auto it = std::find_if(levels.begin(), levels.end(),
                           [&](const auto& l) { return l.first == r.TownLevel; });
    // insert may reallocate the vector, so the iterator it returns replaces the old one before the
    // item is pushed.
    if (it == levels.end()) it = levels.insert(levels.end(), {r.TownLevel, {}});
    it->second.push_back(PackageRewardItem(r.ItemType, r.Amount));
  }
  ClearChildren(GetEngine(), table->GetObject());
  int n = 0;
  // Groups and buttons are children of the same table and share one counter. If the first level
  // has a button, its group is "0", its button "1" and the next group "2".
  for (const auto& [level, items] : levels) {
    const int state = GetRewardState(level);
    auto* group = AddPackageView<GrowthPackageItemGroup>(GetEngine(), "GrowthPackageItemGroup",
                                                         &table->GetObject(), std::to_string(n++));
    group->SetInfo(growthCashPackageType, level, items, state);
    // State 2 gets no button: the package isn't bought, or the castle is still too low for this
    // level.
    if (state == 2) continue;
    auto* receive = AddPackageView<PackageReceiveButton>(GetEngine(), "PackageReceiveButton",
                                                         &table->GetObject(), std::to_string(n++));
    EnsureButtonCollider(receive->GetObject());
    // The button works only in state 1. In state 0 the reward has been taken, so it stays visible
    // but disabled, with text 45 instead of 8.
    receive->button->SetIsEnabled(state == 1);
    receive->label->SetText(GrowthText(state == 1 ? 8 : 45));
    // A plain copy for the handler, which runs long after the loop variable is gone; before C++20
    // a structured binding can't be captured directly.
    const int at = level;
    widgets::EventDelegate::Set(receive->button->onClick,
                                [this, at] { OnClickRecieveRewardButton(at); });
  }
  table->Reposition();
  scrollView->ResetPosition();
  Update();
}

// Gives 2 when nothing can be claimed yet, 0 when the reward has been taken and 1 when it is
// ready. The remaining list is tested before the castle level. With castle level 12 and 10 and 15
// remaining, level 5 gives 0, level 10 gives 1 and level 15 gives 2.
int GrowthPackageDetailInfoGroup::GetRewardState(int townLevel) const {
  if (!isMinePackage) return 2;
  if (!HoldsStep(RewardTownLevelList, townLevel)) return 0;
  if (CastleLevel() < townLevel) return 2;
  return 1;
}

void GrowthPackageDetailInfoGroup::Update() {
  if (isMinePackage) return;
  remainTimeLabel->SetText(rules::LocalText(
      "String_UI_Package", 4,
      GrowthTimeLeft(growthCashPackageScheduleInfo, display.DisplayStandardTime_Day)));
}

void GrowthPackageDetailInfoGroup::OnClickBuyButton() {
  if (!isMinePackage) BuyGrowth(growthCashPackageType);
}

void GrowthPackageDetailInfoGroup::OnClickRecieveRewardButton(int townLevel) {
  TakeGrowth(growthCashPackageType, townLevel);
}

// ---- Hooks ---------------------------------------------------------------------------------

void GrowthPackageObserver::OnTakeGrowthCashPackageReward(GrowthCashPackageType type) {
  // The observer sits on the same object as the view it refreshes and looks for either kind. Only
  // a view of the claimed type is redrawn, so other packages keep their scroll position.
  if (auto* row = GetObject().GetComponent<GrowthPackageProduct>();
      row && row->growthCashPackageType == type)
    row->SetInfo(row->display);
  if (auto* body = GetObject().GetComponent<GrowthPackageDetailInfoGroup>();
      body && body->growthCashPackageType == type)
    body->SetInfo(body->data, body->display);
}

void GrowthPackageObserver::OnUpdateGrowthCashPackageStateList() {
  // This hook carries no type, so whichever view is present is redrawn in full.
  if (auto* row = GetObject().GetComponent<GrowthPackageProduct>()) row->SetInfo(row->display);
  if (auto* body = GetObject().GetComponent<GrowthPackageDetailInfoGroup>())
    body->SetInfo(body->data, body->display);
}

void GrowthPackageObserver::OnNotiCastleLevelUp() {
  // The castle level decides only whether rewards of a bought package are ready, so a row not yet
  // bought has nothing to update.
  if (auto* row = GetObject().GetComponent<GrowthPackageProduct>(); row && row->isPurchasedPackage)
    row->SetInfo(row->display);
}

void SetGrowthPackageRow(engine::Object& row, const cGrowthCashPackageDisplay& display) {
  // Adds the view and its observer only where they are absent, so a row can be set again without
  // doubling either. The observer finds the view through the shared object, not through a stored
  // pointer.
  auto* view = row.GetComponent<GrowthPackageProduct>();
  if (!view) view = row.AddComponent<GrowthPackageProduct>();
  if (!row.GetComponent<GrowthPackageObserver>()) row.AddComponent<GrowthPackageObserver>();
  view->SetInfo(display);
}

// ---- Small row ----------------------------------------------------------------------------

void LimitedGrowthPackageSmallList::Awake() {
  LimitedPackageBaseList::Awake();
  widgets::EventDelegate::Set(listButton->onClick, [this] { OnClickList(); });
}

void LimitedGrowthPackageSmallList::SetCommon(const cGrowthCashPackageDisplay& row) {
  display = row;
  cashSalesGroupType = CashSalesGroupType::CSGT_GrowthCashPackage;
  nameLabel->SetText(rules::LocalText("String_Name_CashPackage", row.PackageName));
  G::SetPackageTexture(packageTexture.Get(), row.PackageTexture);
}

// This overload is for a package on sale and the one taking a state is for a bought package.
// isMinePackage records which one ran, and SetRemainTimeLabel depends on it.
void LimitedGrowthPackageSmallList::SetInfo(const pc::GrowthCashPackageScheduleInfo& schedule,
                                            const cGrowthCashPackageDisplay& row) {
  SetCommon(row);
  isMinePackage = false;
  growthCashPackageScheduleInfo = schedule;
  newNotiObj->SetActive(false);
  // Text 3 stands until SetRemainTimeLabel replaces it with the time left.
  stateLabel->SetText(GrowthText(3));
}

void LimitedGrowthPackageSmallList::SetInfo(const pc::LordGrowthCashPackageState& state,
                                            const cGrowthCashPackageDisplay& row) {
  SetCommon(row);
  isMinePackage = true;
  // Drops a schedule left from when the row showed the package on sale.
  growthCashPackageScheduleInfo.reset();
  const bool ready = G::CheckGrowthPackageRewardReceivableState(
      static_cast<GrowthCashPackageType>(state.GrowthCashPackageType));
  // The notice mark and the state text use the same result: text 5 with the mark when a reward can
  // be taken, text 40 without it otherwise.
  newNotiObj->SetActive(ready);
  stateLabel->SetText(GrowthText(ready ? 5 : 40));
}

void LimitedGrowthPackageSmallList::SetRemainTimeLabel() {
  // stateLabel is shared with the reward state, so a bought package must return here or its text
  // would be overwritten by a countdown.
  if (isMinePackage || !growthCashPackageScheduleInfo) return;
  stateLabel->SetText(rules::LocalText(
      "String_UI_Package", 4,
      GrowthTimeLeft(growthCashPackageScheduleInfo, display.DisplayStandardTime_Day)));
}

void LimitedGrowthPackageSmallList::OnClickList() {
  // Opens the package list on this type, which comes from the display row stored by SetCommon;
  // SetInfo therefore has to run before a click means anything.
  OpenLimitedPackageOn(CashSalesGroupType::CSGT_GrowthCashPackage,
                       static_cast<int>(display.GrowthCashPackageType));
}

}  // namespace content

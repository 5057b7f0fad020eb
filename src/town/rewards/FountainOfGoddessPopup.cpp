/*
 * Runs the fountain screen, where gold or free prayers bring resources and points, and the points
 * buy a bonus. A row's button only sends a request; the counters change when the notification
 * arrives, which the observer passes to the row of that resource. That row updates the shared
 * fountain record, starts the banner and particles, and tells the hub that the record changed. The
 * bonus follows a similar path: the receive button opens the reward list, its OK button sends the
 * request, and the notification deducts the points. The screen and its rows draw from the same
 * record, so it must be updated before they are redrawn.
 */
#include "town/rewards/FountainOfGoddessPopup.h"

#include <algorithm>
#include <string>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "routine/GameRoutine.h"
#include "rules/device/LocalSave.h"
#include "rules/device/SceneUtils.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/FountainRules.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/RewardTable.h"
#include "town/buildings/ScreenParts.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::LocalSaveKey;
using nDataTables::StackableType;
using rules::GameUtils::FountainFirstGrade;

namespace {

constexpr std::string_view kFountainSheet = "String_UI_FountainOfGoddess";

// The shared record; an empty one until the hub has fetched it.
pc::RspGetFountainInfo_data& FountainRecord() {
  auto& town = core::GameData::MyTownInfo;
  if (!town) town = std::make_shared<core::cMyTownInfo>();
  if (!town->FountainInfo) town->FountainInfo = std::make_shared<pc::RspGetFountainInfo_data>();
  return *town->FountainInfo;
}

// Null while no routine exists; callers then skip their request or notification.
routine::GameRoutine* FountainHub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

// A day stamp that is stored and compared for equality. It is not meant for sorting, as month and
// day are not padded.
std::string FountainToday() {
  const base::DateTime now = base::Now();
  return base::Format("{0}.{1}.{2}", now.Year(), now.Month(), now.Day());
}

// "1,000"; an amount of 0 shows nothing.
std::string WishAmountText(int64_t amount) {
  return amount == 0 ? std::string() : base::Format("{0:#,###}", amount);
}

std::string FountainResourceName(StackableType type) {
  auto* r = core::services::Get<core::services::HubRules>();
  return r ? r->GetResourceName(type) : std::string();
}

// The flag travels as a std::any holding exactly a bool, the type SetQueuedArgs casts back to. An
// argument of another type would be ignored there.
void OpenRewardList(bool claim) {
  ui::UIManager::instance()->OpenPopupWithArgs(
      core::services::HubPopup::FountainOfGoddessRewardList, false, {std::any(claim)});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The banner

void FountainOfGoddessEffect::InitTween() {
  tweens_ = GetObject().GetComponentsInChildren<widgets::UITweener>(true);
  longest_ = 0;
  // The end of the slowest tween counts its delay as well: tweens of 0.2 + 0.8 and 0 + 0.5 seconds
  // give 1.0.
  for (const widgets::UITweener* t : tweens_) longest_ = std::max(longest_, t->delay + t->duration);
}

// prayedBefore is the count before the prayer being shown, so the amount is what that prayer was
// worth. The multiple is shown beside it and is not multiplied in.
void FountainOfGoddessEffect::SetInfo(int32_t multiple, StackableType type, int32_t prayedBefore) {
  const int amount = rules::GameUtils::GetWishResourceAmount(type, prayedBefore);
  lbMultiple->SetText(base::Format("[b]x {0}", multiple));
  lbBeforeMultipleValue->SetText(base::Format("[b]{0}", base::Format("{0:##,0}", amount)));
  GetObject().SetActive(true);
  // Input stops at once, before the routine's first frame.
  if (!blocking_) {
    blocking_ = true;
    ui::UIManager::instance()->SetBlockInput(true);
  }
  rules::GameUtils::StartCoroutine_Utils(this, routine_, Play(this));
}

// Input comes back after blockTime, even if tweens are still moving. With blockTime 1.5 and a
// longest tween of 2.0, input returns at 1.5 seconds and Stop begins at 2.0.
engine::Routine FountainOfGoddessEffect::Play(FountainOfGoddessEffect* self) {
  for (widgets::UITweener* t : self->tweens_) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  co_await engine::WaitSeconds{self->blockTime};
  self->Unblock();
  // Clamped at 0 for the case where the block lasts longer than the slowest tween.
  co_await engine::WaitSeconds{std::max(0.f, self->longest_ - self->blockTime)};
  rules::GameUtils::StartCoroutine_Utils(self, self->routine_, Stop(self));
}

engine::Routine FountainOfGoddessEffect::Stop(FountainOfGoddessEffect* self) {
  // Puts every tween at its end pose, then leaves the finished banner on view for one more second
  // before hiding it.
  for (widgets::UITweener* t : self->tweens_) t->Sample(1.f, true);
  co_await engine::WaitSeconds{1.0};
  self->GetObject().SetActive(false);
}

// Can be called repeatedly: Play and OnDestroy both reach it, and the flag lets just the first
// call through. The manager is checked because it may already be gone at shutdown.
void FountainOfGoddessEffect::Unblock() {
  if (!blocking_) return;
  blocking_ = false;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(false);
}

void FountainOfGoddessEffect::OnDestroy() {
  // Closed while the banner plays: input must not stay blocked.
  Unblock();
  widgets::View::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// A resource row

void FountainOfGoddessList::Awake() {
  widgets::View::Awake();
  // The callback holds a weak handle, so a click that arrives after the row is destroyed does
  // nothing.
  auto weak = WeakAs<FountainOfGoddessList>();
  widgets::EventDelegate::Set(prayButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnUse();
  });
}

// Redraws the whole row from the record. It can be called again at any time, and every prayer
// calls for it, since the price, the free state and the amount depend on the counts.
void FountainOfGoddessList::SetInfo(StackableType type) {
  curStackableType = type;
  const pc::RspGetFountainInfo_data& info = FountainRecord();
  nameLabel->SetText(FountainResourceName(type));
  resourceSprite->SetSpriteName(rules::GameUtils::GetResourceIcon(type));
  prayLabel->SetText(ui::LocalText(kFountainSheet, 20005));
  // Only the row of the last prayer plays its button effect. OnNotiPrayForGoddess leaves the mark
  // on the popup, and ST_None means that no row is marked.
  if (fountainOfGoddessPopup && fountainOfGoddessPopup->resetStackableType == type &&
      type != StackableType::ST_None) {
    rules::GameUtils::StartCoroutine_Utils(this, effectRoutine_, ButtonEffect(this));
  }
  const bool free = rules::GameUtils::FountainNextPrayIsFree(info);
  gFree->SetActive(free);
  gPaid->SetActive(!free);
  if (free) {
    lbFree->SetText(ui::LocalText(kFountainSheet, 20006));
  } else {
    // The price follows the number of paid prayers for this resource, not of all prayers. It is
    // kept in the member because OnUse checks the wallet against it.
    consumeGoldCoinValue =
        rules::GameUtils::FountainPrayPrice(rules::GameUtils::FountainCountOf(info, true, type));
    lbConsumeValue->SetText(
        rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, consumeGoldCoinValue));
  }
  const auto possible = datatables::ResourceTable()->GetPossibleUseResource();
  // A resource the table does not list as usable stays closed, and the row then shows the building
  // level it needs.
  const bool open = std::find(possible.begin(), possible.end(), type) != possible.end();
  gOpen->SetActive(open);
  gClose->SetActive(!open);
  if (!open) {
    // Stays 0 when the table has no row for the resource.
    int32_t level = 0;
    for (const auto& row : datatables::ResourceTable()->Resource_Attribute)
      if (row.ResourceType == type) level = row.RequireBuildingLevel;
    lbReasonCannotPray->SetText(ui::LocalFormat(kFountainSheet, 20011, level));
  }
  // Uses the count of all prayers, free ones included, so the label shows what the next prayer
  // will give before any multiple.
  lbAcquireValue->SetText(WishAmountText(rules::GameUtils::GetWishResourceAmount(
      type, rules::GameUtils::FountainCountOf(info, false, type))));
}

engine::Routine FountainOfGoddessList::ButtonEffect(FountainOfGoddessList* self) {
  engine::Object& fx = *self->effectObj;
  // Switched off first, so that an effect still showing from the previous prayer is activated
  // afresh.
  if (fx.ActiveSelf()) fx.SetActive(false);
  fx.SetActive(true);
  co_await engine::WaitSeconds{2.0};
  fx.SetActive(false);
}

// The checks run from the general to the particular: hub, pending daily reset, daily limit, then
// gold. Nothing is counted here, as the record changes only once the prayer is confirmed.
void FountainOfGoddessList::OnUse() {
  auto* hub = FountainHub();
  if (!hub) return;
  // A true result ends the click, because the counts on screen may belong to a day that is over.
  if (hub->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_FountainofGoddessReset)) return;
  const pc::RspGetFountainInfo_data& info = FountainRecord();
  if (info.TodayPrayCount >= core::GameConst::FountainofGoddessMaxUseCount) {
    hub->OpenNotifyPopup(ui::LocalText(kFountainSheet, 20002));
    return;
  }
  ui::Sound::instance()->PlaySE("pray_goddess");
  // The request goes out only if this returns true; otherwise the click ends here.
  if (rules::GameUtils::OpenPopupAfterCheckTotalAmount(
          rules::GameUtils::MyWallet(), StackableType::ST_GoldCoin, consumeGoldCoinValue))
    hub->ReqPrayForGoddess(curStackableType);
}

// Applies one confirmed prayer to the record. The order matters: whether it was free must be
// decided before any counter moves, and the record must be complete before the hub is notified.
void FountainOfGoddessList::OnNotiPrayForGoddess(StackableType type, int32_t luckyChance) {
  if (type != curStackableType) return;
  if (isOncePopup) {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
    isOncePopup = false;
  }
  pc::RspGetFountainInfo_data& info = FountainRecord();
  // With no free prayer left, this one was paid and raises the paid count. Otherwise today's free
  // prayers are used before those from items: with 0 left today and 2 from items, the item count
  // drops to 1 and the paid count stays.
  if (rules::GameUtils::FountainFreePrayCount(info) < 1) {
    rules::GameUtils::FountainAddPray(info, true, type);
  } else if (info.RemainTodayFreePrayCount >= 1) {
    --info.RemainTodayFreePrayCount;
  } else {
    --info.RemainItemFreePrayCount;
  }
  // Every prayer, free or paid, enters the overall count. For the third one n is 3, and the banner
  // receives 2, the count its amount was based on.
  const int32_t n = rules::GameUtils::FountainAddPray(info, false, type);
  if (fountainOfGoddessPopup) fountainOfGoddessPopup->StartEffect(luckyChance, type, n - 1);
  // Stops at the largest value instead of overflowing.
  if (info.TodayPrayCount < INT32_MAX) ++info.TodayPrayCount;
  // The sum is formed in 64 bits and then clamped, so a large multiple cannot wrap around. If a
  // prayer were worth 10 points, 95 points and a multiple of 3 would give 125.
  info.GoddessPoint = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{info.GoddessPoint} +
          int64_t{luckyChance} * core::GameConst::UseFountainofGoddessGetMileagePoint,
      INT32_MIN, INT32_MAX));
  // Set before the notification, so that a redraw it causes finds the mark and plays this row's
  // effect.
  if (fountainOfGoddessPopup) fountainOfGoddessPopup->resetStackableType = type;
  if (auto* hub = FountainHub()) hub->NotifyOnUpdateGetFountainInfo();
}

// True when no day is stored or the stored one differs from today. The test is for difference, not
// for later, so a clock set back also brings the question up again.
bool FountainOfGoddessList::IsWishQuestion() const {
  if (!rules::GameUtils::HasKey(LocalSaveKey::LSK_WishQuestionKey)) return true;
  std::string saved;
  rules::GameUtils::LoadLocalData(LocalSaveKey::LSK_WishQuestionKey, saved);
  return saved != FountainToday();
}

// Stores today's stamp, after which IsWishQuestion stays false until the date changes.
void FountainOfGoddessList::SaveOncePopupKey() const {
  rules::GameUtils::SaveLocalData(LocalSaveKey::LSK_WishQuestionKey,
                                  std::string_view(FountainToday()));
}

// ---------------------------------------------------------------------------------------------
// The screen

void FountainOfGoddessPopup::Awake() {
  PopupController::Awake();
  // Added only when absent, so that one notification is not handled twice.
  if (!GetObject().GetComponent<FountainOfGoddessObserver>())
    GetObject().AddComponent<FountainOfGoddessObserver>();
  auto weak = WeakAs<FountainOfGoddessPopup>();
  widgets::EventDelegate::Set(receiveButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnReceive();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  BindCloseAll(closeAllButton.Get());
  engine::Object* effect = widgets::FindOrCreatePath(GetObject(), "Effect");
  banner_ = effect->GetComponent<FountainOfGoddessEffect>();
  // A banner supplied by a template keeps its own motion; only one created here has its parts
  // bound and its default pop set.
  if (!banner_) {
    banner_ = effect->AddComponent<FountainOfGoddessEffect>();
    banner_->BindParts();
    // The banner's pop when no template sets its motion.
    auto* pop = banner_->scaleTween.Get();
    pop->from = {0.5f, 0.5f, 1.f};
    pop->to = {1.f, 1.f, 1.f};
    pop->duration = 0.8f;
  }
  // Hidden until StartEffect shows the banner with its texts filled in.
  effect->SetActive(false);
  for (engine::Object* o : {waterDropEffect.Get(), explosionEffect.Get(), explosionEffect2.Get(),
                            &acquisitionResourceEffect->GetObject()})
    o->SetActive(false);
}

void FountainOfGoddessPopup::Start() {
  PopupController::Start();
  titleLabel->SetText(ui::LocalText(kFountainSheet, 20001));
  // Writes only if the key is absent, so a day stamp stored by an earlier claim survives reopening
  // the screen.
  if (!rules::GameUtils::HasKey(LocalSaveKey::LSK_ReceiveDailyBonus))
    rules::GameUtils::SaveLocalData(LocalSaveKey::LSK_ReceiveDailyBonus, std::string_view());
  SetInfo();
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIFountainOfGoddess);
}

// The full rebuild, which destroys and recreates the rows. The observer's Redraw refreshes the
// existing ones instead.
void FountainOfGoddessPopup::SetInfo() {
  SetPopup();
  InitGridList();
  if (banner_) banner_->InitTween();
}

void FountainOfGoddessPopup::SetPopup() {
  const pc::RspGetFountainInfo_data& info = FountainRecord();
  // May be null; the label below then shows a requirement of 0.
  const auto* grade1 = FountainFirstGrade();
  const std::string box = rules::GameUtils::FountainBoxSprite(info, grade1);
  spRecieveBox->SetSpriteName(box);
  receiveButton->SetNormalSprite(box);
  slider->SetValue(rules::GameUtils::FountainGauge(info, grade1));
  // Points are shown as held, even above the requirement, for instance 650/500.
  lbGoddessPoint->SetText(
      base::Format("{0}/{1}", info.GoddessPoint, grade1 ? grade1->UseMileagePoint : 0));
  const auto remain = rules::GameUtils::FountainRemain(info);
  lbRemainWishCount->SetText(ui::LocalFormat(kFountainSheet, remain.key, remain.value));
}

void FountainOfGoddessPopup::InitGridList() {
  // A copy, because the sort below must not reorder the shared table. The sort is stable, so slots
  // with equal DisplayIDX keep their table order.
  std::vector<nDataTables::cFountainOfGoddess_SlotDisplay> slots =
      datatables::FountainOfGoddessTable()->FountainOfGoddess_SlotDisplay;
  std::stable_sort(slots.begin(), slots.end(),
                   [](const auto& a, const auto& b) { return a.DisplayIDX < b.DisplayIDX; });
  GetEngine().DestroyChildren(grid.Get());
  // The list holds plain pointers to the rows just destroyed, so it has to be emptied together
  // with them.
  scriptList.clear();
  for (const auto& slot : slots) {
    auto* row = widgets::CreateView<FountainOfGoddessList>(GetEngine(), "", grid.Get(),
                                                           std::to_string(slot.DisplayIDX));
    // Popup and type must be set before SetGridListData, which passes the type on to SetInfo,
    // where the popup's mark is read.
    row->fountainOfGoddessPopup = this;
    row->curStackableType = slot.StackableType;
    scriptList.push_back(row);
  }
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
  SetGridListData();
}

void FountainOfGoddessPopup::SetGridListData() {
  for (FountainOfGoddessList* row : scriptList) row->SetInfo(row->curStackableType);
}

// Null when no row shows this resource; the observer then ignores the notification.
FountainOfGoddessList* FountainOfGoddessPopup::RowOf(StackableType type) {
  for (FountainOfGoddessList* row : scriptList)
    if (row->curStackableType == type) return row;
  return nullptr;
}

void FountainOfGoddessPopup::StartEffect(int32_t multiple, StackableType type,
                                         int32_t prayedBefore) {
  if (banner_) banner_->SetInfo(multiple, type, prayedBefore);
  acquisitionCount = multiple;
  acquisitionResourceEffect->SetSpriteName(rules::GameUtils::GetResourceIcon(type));
  rules::GameUtils::StartCoroutine_Utils(this, particles_, Particles(this));
}

engine::Routine FountainOfGoddessPopup::Particles(FountainOfGoddessPopup* self) {
  // The same four objects are switched on and, 1.5 seconds later, off again.
  engine::Object* parts[] = {self->waterDropEffect.Get(), self->explosionEffect.Get(),
                             self->explosionEffect2.Get(),
                             &self->acquisitionResourceEffect->GetObject()};
  for (engine::Object* o : parts) o->SetActive(true);
  co_await engine::WaitSeconds{1.5};
  for (engine::Object* o : parts) o->SetActive(false);
}

// Without a claimable bonus the list opens for viewing only. With one, the player confirms first
// and the list then opens in claim mode; the request itself is sent by the list's OK button.
void FountainOfGoddessPopup::OnReceive() {
  const pc::RspGetFountainInfo_data& info = FountainRecord();
  if (!rules::GameUtils::FountainBonusClaimable(info, FountainFirstGrade())) {
    OpenRewardList(false);
    return;
  }
  auto* popups = core::services::Get<core::services::HubPopups>();
  if (!popups) return;
  auto weak = WeakAs<FountainOfGoddessPopup>();
  popups->OpenOkPopup(ui::LocalText("String_UI_OK", 20001), ui::LocalText("String_UI_OK", 20002),
                      ui::LocalText("String_UI_OK", 20003), [weak] {
                        if (auto* self = weak.Get()) self->MakeRewardListPopup();
                      });
}

void FountainOfGoddessPopup::MakeRewardListPopup() { OpenRewardList(true); }

// A developer's helper no control calls: every prayer left today goes out at once for food,
// unchecked against the gold held (the server refuses what cannot be paid).
void FountainOfGoddessPopup::autoPray() {
  auto* hub = FountainHub();
  if (!hub) return;
  // Worked out once, before the first request. A limit of 20 with 17 used gives 3 requests, and a
  // result of 0 or less gives none.
  const int32_t left =
      core::GameConst::FountainofGoddessMaxUseCount - FountainRecord().TodayPrayCount;
  for (int32_t i = 0; i < left; ++i) hub->ReqPrayForGoddess(StackableType::RT_Food);
}

void FountainOfGoddessPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FountainOfGoddess);
}

// The grade is looked up with the points held before the deduction: 650 points and a grade costing
// 500 leave 150. If no grade matches, nothing is deducted, but the claim is still counted.
void FountainOfGoddessPopup::OnNotiGetGoddessBonus() {
  pc::RspGetFountainInfo_data& info = FountainRecord();
  if (const auto* grade =
          datatables::FountainOfGoddessTable()->GetFountainOfGoddess_MileageData(info.GoddessPoint))
    info.GoddessPoint -= grade->UseMileagePoint;
  ++info.TodayGoddessBounsRewardCount;
  // Clears the mark so that the rebuild below does not replay the last prayer's button effect.
  resetStackableType = StackableType::ST_None;
  SetInfo();
  rules::GameUtils::SaveLocalData(LocalSaveKey::LSK_ReceiveDailyBonus,
                                  std::string_view(FountainToday()));
}

// ---------------------------------------------------------------------------------------------
// The reward list

void FountainOfGoddessRewardListPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<FountainOfGoddessRewardListPopup>();
  widgets::EventDelegate::Set(previousButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnPreviousGrade();
  });
  widgets::EventDelegate::Set(nextButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnNextGrade();
  });
  widgets::EventDelegate::Set(okButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickOKButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  titleLabel->SetText(ui::LocalText(kFountainSheet, 20015));
  // Starts in viewing mode, so the list is filled even if no arguments arrive; SetQueuedArgs may
  // switch it to claiming.
  SetInfo(false);
}

void FountainOfGoddessRewardListPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (!args.empty())
    if (const bool* claim = std::any_cast<bool>(&args[0])) SetInfo(*claim);
}

void FountainOfGoddessRewardListPopup::SetInfo(bool claim) {
  claimEnabled = claim;
  okLabel->SetText(ui::LocalText(kFountainSheet, claim ? 20014 : 20013));
  const auto table = datatables::FountainOfGoddessTable();
  const auto& rows = table->FountainOfGoddess_MileageData;
  const auto* grade = table->GetFountainOfGoddess_MileageData(FountainRecord().GoddessPoint);
  // Below the first grade there is no match, so the first row is shown as the next goal. An empty
  // table gives index 0 and a blank list.
  if (!grade && !rows.empty()) grade = &rows.front();
  ShowGrade(grade ? grade->MileageIDX : 0);
}

// Shows one grade by its index and remembers it for the arrows. An unknown index clears the label
// and the old cells and resets shownIDX to 0.
void FountainOfGoddessRewardListPopup::ShowGrade(int32_t mileageIDX) {
  const nDataTables::cFountainOfGoddess_MileageData* row = nullptr;
  for (const auto& r : datatables::FountainOfGoddessTable()->FountainOfGoddess_MileageData)
    if (r.MileageIDX == mileageIDX) row = &r;
  shownIDX = row ? mileageIDX : 0;
  gradeLabel->SetText(
      row ? base::Format("{0}/{1}", FountainRecord().GoddessPoint, row->UseMileagePoint)
          : std::string());
  GetEngine().DestroyChildren(grid.Get());
  if (!row) return;
  const auto items = datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->MileageFixReward);
  int n = 0;
  for (const pc::InvenItem& item : items) {
    // Cells are named 1, 2, 3 and so on, in the order of the reward list.
    auto* cell = widgets::CreateView<FountainOfGoddessRewardList>(GetEngine(), "", grid.Get(),
                                                                  std::to_string(++n));
    const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
    cell->icon->SetSpriteName(rules::GameUtils::GetItemIconName(type));
    cell->nameLabel->SetText(base::Format("{0}", rules::GameUtils::GetItemName(type).value_or("")));
    cell->countLabel->SetText(base::Format("x{0}", item.ItemCount));
  }
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
}

// Steps by index, not by position in the table, so MileageIDX has to run without gaps between the
// first and last rows. With rows 1 to 5, grade 3 leads to 2, and grade 1 stays.
void FountainOfGoddessRewardListPopup::OnPreviousGrade() {
  const auto& rows = datatables::FountainOfGoddessTable()->FountainOfGoddess_MileageData;
  if (rows.empty() || rows.front().MileageIDX == shownIDX) return;
  ShowGrade(shownIDX - 1);
}

void FountainOfGoddessRewardListPopup::OnNextGrade() {
  const auto& rows = datatables::FountainOfGoddessTable()->FountainOfGoddess_MileageData;
  if (rows.empty() || rows.back().MileageIDX == shownIDX) return;
  ShowGrade(shownIDX + 1);
}

// In viewing mode OK just closes the list. In claim mode it sends the request and leaves the list
// open.
void FountainOfGoddessRewardListPopup::OnClickOKButton() {
  if (!claimEnabled) return OnClickBackButton();
  if (auto* hub = FountainHub()) hub->ReqGetGoddessBonus();
}

void FountainOfGoddessRewardListPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FountainOfGoddessRewardList);
}

// ---------------------------------------------------------------------------------------------

void FountainOfGoddessObserver::Redraw() {
  auto* p = GetObject().GetComponent<FountainOfGoddessPopup>();
  if (!p) return;
  p->SetPopup();
  p->SetGridListData();
}

void FountainOfGoddessObserver::OnNotiPrayForGoddess(StackableType type, int32_t luckyChance) {
  auto* p = GetObject().GetComponent<FountainOfGoddessPopup>();
  if (!p) return;
  // Only the row of the prayed resource handles the notification, so the record is updated once
  // and not once per row.
  if (FountainOfGoddessList* row = p->RowOf(type)) row->OnNotiPrayForGoddess(type, luckyChance);
}

void FountainOfGoddessObserver::OnNotiGetGoddessBonus() {
  if (auto* p = GetObject().GetComponent<FountainOfGoddessPopup>()) p->OnNotiGetGoddessBonus();
}

// Ties both popup types to their controllers; the open and close calls above refer to the screens
// by these types alone.
void RegisterFountainPopups() {
  ui::UIManager::RegisterPopupController<FountainOfGoddessPopup>(ui::PopupType::FountainOfGoddess);
  ui::UIManager::RegisterPopupController<FountainOfGoddessRewardListPopup>(
      ui::PopupType::FountainOfGoddessRewardList);
}

}  // namespace town

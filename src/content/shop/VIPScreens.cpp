/*
 * Drives three VIP popups: the level screen with two effect pages side by side, the popup listing
 * VIP items, and the level-up notice. They read the lord's points and end tick from GameData
 * afresh at each redraw and work out level, progress and effects from the VIP table. The first two
 * popups carry a VIPObserver, which passes timer, point and item notifications on to their redraw
 * methods. The level screen and the level-up notice share FillPool, which draws one level's
 * effects against another's.
 */
#include "content/shop/VIPScreens.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "routine/HubNet.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"

namespace content {

namespace {

namespace pc = packet_client2continent;
using nDataTables::cVIP_Effect;
using ui::PopupType;
constexpr const char* kVIPSheet = "String_UI_VIP";

ui::UIManager* VIPManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Null until both the town info and its lord data are present. The pointer is borrowed from that
// shared data, so callers fetch it again for each use and do not keep it.
const pc::MyLordObj* VIPLord() {
  const auto& t = core::GameData::MyTownInfo;
  return t && t->MyLordInfo_data ? t->MyLordInfo_data->LordInfo.get() : nullptr;
}

int32_t VIPPoint() {
  const auto* lord = VIPLord();
  return lord ? lord->VipPoint : 0;
}

// Time left until the VIP end tick, negative once it has passed. Without a lord the end tick
// counts as 0, so the result is minus the server tick and reads as run out.
int64_t VIPRemain() {
  const auto* lord = VIPLord();
  return (lord ? lord->VipEndTick : 0) - routine::HubNet::CurrentServerTick();
}

int32_t MyVIPLevel() { return core::cMyTownInfo::GetVIPLevel(VIPPoint()); }

// The row count doubles as the highest level: paging wraps between 1 and this number, so the
// table's levels must run from 1 without gaps.
int32_t VIPLevelCount() {
  return static_cast<int32_t>(datatables::VIPTable()->VIP_Attribute.size());
}

// The points the progress counts to: the next level's start, or the last level's own.
int32_t VIPTarget(int32_t level) {
  // The last level has no following start point to count to. Its own start serves as the target,
  // so a lord on it reads as full.
  const bool last = datatables::VIPTable()->CheckMaxVIPLevel(level);
  return nDataTables::cVIPTable::GetVIPStartPoint(last ? level : level + 1);
}

std::vector<cVIP_Effect> EffectsOf(int32_t level) {
  std::vector<cVIP_Effect> out;
  for (const auto& e : datatables::VIPTable()->VIP_Effect)
    if (e.VipLevel == level) out.push_back(e);
  return out;
}

// Matches on the kind of effect alone and ignores its value, so callers can compare the two
// values. The result points into the list and is valid only while that list is alive and
// unchanged.
const cVIP_Effect* SameEffect(const std::vector<cVIP_Effect>& list, const cVIP_Effect& e) {
  for (const auto& x : list)
    if (x.VipEffect == e.VipEffect) return &x;
  return nullptr;
}

// Pool rows are refilled in place by index; the rest are hidden.
void FillPool(widgets::UIGrid& grid, const std::vector<cVIP_Effect>& shown,
              const std::vector<cVIP_Effect>& compared) {
  engine::Object& pool = grid.GetObject();
  // Hiding every row first lets the loop switch on just those it fills. With five rows from an
  // earlier page and three effects now, rows 0 to 2 are refilled and 3 and 4 stay hidden.
  for (engine::Object* c : pool.Children()) c->SetActive(false);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::string name = std::to_string(i);
    engine::Object* o = pool.Find(name);
    if (!o) o = pool.CreateChild(name);
    o->SetActive(true);
    auto* row = o->GetComponent<VIPEffList>();
    if (!row) row = o->AddComponent<VIPEffList>();
    row->SetData(SameEffect(compared, shown[i]), shown[i]);
  }
  grid.Reposition();
}

// Sits on the popup's own object and serves both screens: each hook looks up both popup types
// there and calls the one it finds.
class VIPObserver : public core::GameNotification {
 public:
  void OnStartVIPActiveTimer() override {
    if (auto* p = GetObject().GetComponent<VIPInfoUI>()) p->SetVIPActiveBtn();
    if (auto* p = GetObject().GetComponent<VIPItemUseUI>()) p->SetUI();
  }
  void OnUpdateVIPActiveTimer(int64_t remain) override {
    if (auto* p = GetObject().GetComponent<VIPInfoUI>()) p->OnUpdateVIPActiveTimer(remain);
    if (auto* p = GetObject().GetComponent<VIPItemUseUI>()) p->OnUpdateVIPActiveTimer(remain);
  }
  void OnFinishVIPActiveTimer() override {
    // The end of the timer needs a full redraw, because the per-tick updates ignore a remaining
    // time of 0 and would leave the last text standing.
    if (auto* p = GetObject().GetComponent<VIPInfoUI>()) p->SetUI();
    if (auto* p = GetObject().GetComponent<VIPItemUseUI>()) p->SetUI();
  }
  void OnUpdateVIPPoint() override {
    if (auto* p = GetObject().GetComponent<VIPInfoUI>()) p->OnUpdateVIPPoint();
    if (auto* p = GetObject().GetComponent<VIPItemUseUI>()) p->SetUI();
  }
  void OnNotiUseItem(const pc::InvenItem&, const std::vector<pc::InvenItem>&) override {
    // Using an item can change which items are owned, and with that the list and its order, so the
    // rows are rebuilt and not just the header text.
    if (auto* p = GetObject().GetComponent<VIPItemUseUI>()) p->InitUI();
  }
};

// Adds the observer only if the object has none; a second one would run each redraw twice.
void VIPObserve(engine::Object& o) {
  if (!o.GetComponent<VIPObserver>()) o.AddComponent<VIPObserver>();
}

template <class T>
void VIPBind(widgets::UIButton& b, T* self, void (T::*m)()) {
  // The click handler holds a weak handle, so a click that arrives after the popup is gone does
  // nothing.
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(b.onClick, [weak, m] {
    if (auto* s = weak.Get()) (s->*m)();
  });
}

}  // namespace

// ---- One effect row ------------------------------------------------------------------------

void VIPEffList::SetData(const cVIP_Effect* beforeEff, const cVIP_Effect& afterEff) {
  EffIconSprite->SetSpriteName(afterEff.VipEffectIcon);
  EffNameLabel->SetText(rules::LocalText(kVIPSheet, afterEff.VipEffectString));
  EffCurrentValueLabel->SetText(
      rules::GameUtils::GetEffectValueString(afterEff.VipEffect, afterEff.VipEffectArg));
  // A null beforeEff means the compared level lacks this effect: the new mark shows and the arrow
  // stays off. With a value going from 10 to 15 only the arrow shows; with 10 and 10 neither does.
  ObjNewEffect->SetActive(beforeEff == nullptr);
  EffNextArrowSprite->GetObject().SetActive(beforeEff &&
                                            afterEff.VipEffectArg > beforeEff->VipEffectArg);
}

// ---- The VIP screen ------------------------------------------------------------------------

void VIPInfoUI::Awake() {
  PopupController::Awake();
  VIPBind(*Button_Left, this, &VIPInfoUI::OnClickLeft);
  VIPBind(*Button_Right, this, &VIPInfoUI::OnClickRight);
  VIPBind(*Button_Active, this, &VIPInfoUI::SelectActiveBtn);
  VIPBind(*Button_Point, this, &VIPInfoUI::SelectUsePointBtn);
  VIPBind(*Button_Close, this, &VIPInfoUI::OnCloseAllPopup);
  VIPObserve(GetObject());
  Init();
}

// The order matters: InitUI sets level and the page pair, which SetUI and SetScroll then read.
void VIPInfoUI::Init() {
  InitUI();
  SetUI();
  SetScroll();
}

void VIPInfoUI::InitUI() {
  level = MyVIPLevel();
  maxlevel = VIPLevelCount();
  // The pair normally shows the lord's level and the next one. On the last level it shows the
  // previous one and the last. With ten levels, level 4 gives pages 4 and 5, and level 10 gives 9
  // and 10.
  if (level >= maxlevel && maxlevel > 0) {
    LeftVIP = std::max(1, level - 1);
    RightVIP = level;
  } else {
    LeftVIP = level;
    RightVIP = level + 1;
  }
}

void VIPInfoUI::SetUI() {
  SetVIPActiveBtn();
  const auto* lord = VIPLord();
  int32_t bonus = 0;
  for (const auto& row : datatables::VIPTable()->VIP_Attribute) {
    if (row.VipLevel != level) continue;
    const int32_t streak = lord ? lord->SequentialLoginCount : 1;
    // The daily bonus grows with the login streak, and the first day adds nothing. With a default
    // of 100, an increment of 10 and a streak of 5 it is 100 + 10 * 4 = 140, which a maximum of
    // 120 cuts to 120. The sum is done in 64 bits so that a long streak can't overflow before the
    // clamp.
    const int64_t raw = int64_t{row.LogInBonusVipPoint_Default} +
                        int64_t{rules::GameUtils::GetConstIntValue(
                            nDataTables::ConstValueType::CVT_StraightLogInBonusVipPointIncrement)} *
                            (streak - 1);
    // std::clamp needs its lower bound not to exceed the upper one, so the table's maximum must
    // not be negative.
    bonus = static_cast<int32_t>(std::clamp<int64_t>(raw, 0, row.LogInBonusVipPoint_Max));
  }
  Label_TodayPoint->SetText(rules::LocalText(kVIPSheet, 40004, bonus));
  const int32_t target = VIPTarget(level);
  // A target of 0 reads as full.
  Slider_Point->SetValue(target > 0 ? static_cast<float>(VIPPoint()) / static_cast<float>(target)
                                    : 1.f);
  Label_Point->SetText(base::Format("{0}/{1}", VIPPoint(), target));
}

void VIPInfoUI::SetVIPActiveBtn() {
  const int64_t remain = VIPRemain();
  const bool inactive = remain < 0;
  Label_Active->SetText(rules::LocalText(kVIPSheet, inactive ? 40005 : 40006));
  Object_TimerActive->SetActive(!inactive);
  if (!inactive) Label_Timer->SetText("[B]" + rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

void VIPInfoUI::OnUpdateVIPActiveTimer(int64_t remain) {
  if (remain > 0) Label_Timer->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

void VIPInfoUI::OnUpdateVIPPoint() {
  // The page pair is reset only when the level has changed. A plain gain of points leaves the
  // reader on the pages they had turned to.
  if (MyVIPLevel() != level) {
    InitUI();
    SetScroll();
  }
  SetUI();
}

void VIPInfoUI::SetScroll() {
  Label_Scroll1->SetText(rules::LocalText(kVIPSheet, 40002, LeftVIP));
  Label_Scroll2->SetText(rules::LocalText(kVIPSheet, 40002, RightVIP));
  Sprite_Scroll1->SetSpriteName(LeftVIP == level ? "name_back2" : "name_back3");
  Sprite_Scroll2->SetSpriteName(RightVIP == level ? "name_back2" : "name_back3");
  // The lord's own level stands out in white; the other page is greyed.
  const widgets::Color grey{0.5f, 0.5f, 0.5f, 1};
  Label_Scroll1->color = LeftVIP == level ? widgets::Color::White() : grey;
  Label_Scroll2->color = RightVIP == level ? widgets::Color::White() : grey;
  const auto left = EffectsOf(LeftVIP);
  const auto right = EffectsOf(RightVIP);
  // The left page is compared with itself, so none of its effects is marked new. The right page is
  // compared with the left, which shows what moving from one level to the other brings.
  FillPool(*Pool1, left, left);
  FillPool(*Pool2, right, left);
  // The pages are laid out by then; both start from their top.
  scrollReset_.Stop();
  // The weak handle is passed as a parameter, not captured: parameters are copied into the
  // coroutine's frame, while captures would be gone with the temporary lambda once the routine
  // suspends.
  scrollReset_ = StartRoutine([](engine::WeakHandle<VIPInfoUI> self) -> engine::Routine {
    co_await engine::WaitSeconds{0.01f};
    if (auto* s = self.Get()) s->ScrollView1->ResetPosition();
  }(WeakAs<VIPInfoUI>()));
}

void VIPInfoUI::OnClickRight() {
  // Each page wraps on its own, so the pair stays adjacent in a ring. With ten levels, 9 and 10 go
  // to 10 and 1, then to 1 and 2.
  LeftVIP = LeftVIP >= maxlevel ? 1 : LeftVIP + 1;
  RightVIP = RightVIP >= maxlevel ? 1 : RightVIP + 1;
  SetScroll();
}

void VIPInfoUI::OnClickLeft() {
  LeftVIP = LeftVIP <= 1 ? maxlevel : LeftVIP - 1;
  RightVIP = RightVIP <= 1 ? maxlevel : RightVIP - 1;
  SetScroll();
}

void VIPInfoUI::SelectActiveBtn() {
  if (auto* m = VIPManager())
    if (auto* p = m->MakePopup<VIPItemUseUI>(PopupType::VIPItemUse))
      p->SetData(VIPItemUseUI::eType::Active);
}

void VIPInfoUI::SelectUsePointBtn() {
  if (auto* m = VIPManager())
    if (auto* p = m->MakePopup<VIPItemUseUI>(PopupType::VIPItemUse))
      p->SetData(VIPItemUseUI::eType::Point);
}

void VIPInfoUI::OnClickBackButton() {
  if (auto* m = VIPManager()) m->ClosePopup(PopupType::VIPInfo);
}

void VIPInfoUI::OnCloseAllPopup() {
  if (auto* m = VIPManager()) m->CloseAllPopup();
}

// ---- The VIP item popup --------------------------------------------------------------------

void VIPItemUseUI::Awake() {
  BaseUseItemPopup::Awake();
  VIPBind(*activeButton, this, &VIPItemUseUI::OnClickActive);
  VIPBind(*pointButton, this, &VIPItemUseUI::OnClickPoint);
  VIPBind(*backButton, this, &VIPItemUseUI::OnClickBackButton);
  VIPBind(*closeAllButton, this, &VIPItemUseUI::OnClickCloseAllButton);
  VIPObserve(GetObject());
  // This first fill uses the value UIType starts with; a caller's SetData then fills the popup
  // again for the page it wants.
  InitUI();
}

void VIPItemUseUI::SetData(eType type) {
  UIType = type;
  InitUI();
}

// Rebuilds the whole page for the current UIType: header text, old rows removed, then the items
// gathered, sorted and added.
void VIPItemUseUI::InitUI() {
  SetUI();
  for (UseItemList* row : Rows()) GetEngine().Destroy(&row->GetObject());
  const bool active = UIType == eType::Active;
  TimerObj->SetActive(active);
  PointObj->SetActive(!active);
  auto items = datatables::ItemTable();
  std::vector<VIPItemInfo> list;
  auto consider = [&list](nDataTables::ItemType type) {
    const auto* row = rules::GameUtils::GetItem_List(type);
    const bool have = rules::GameUtils::GetItemCount(type) >= 1;
    // An owned item is listed even if it can't be bought or has no table row. One that isn't owned
    // needs a row with Buyable set to 1.
    if (!have && (!row || row->Buyable != 1)) return;
    list.push_back({type, row ? row->ItemSortingOrder : 0, have});
  };
  if (active) {
    for (const auto& r : items->Item_VIPTimeAtiveItem) consider(r.ItemTypeNum);
  } else {
    for (const auto& r : items->Item_VIPpointItem) consider(r.ItemTypeNum);
  }
  // Owned items come first, then the lower sorting order; ties keep their table order. Owned items
  // with orders 30 and 20 and an unowned one with 10 end up as 20, 30, 10.
  std::stable_sort(list.begin(), list.end(), [](const VIPItemInfo& a, const VIPItemInfo& b) {
    if (a.isHaveItem != b.isHaveItem) return a.isHaveItem;
    return a.sortingOrder < b.sortingOrder;
  });
  for (const VIPItemInfo& info : list) AddList(info.itemType);
}

void VIPItemUseUI::SetUI() {
  if (UIType == eType::Active) {
    const int64_t remain = VIPRemain();
    const bool running = remain > 0;
    TimerLabel->SetText(running ? rules::GameUtils::GetTimeTextUseNanoSec(remain) : "00:00:00");
    TimerSprite->SetSpriteName(running ? "VipTime_i" : "time_i");
    return;
  }
  PointLabel->SetText(base::Format("{0:n0}/{1:n0}", VIPPoint(), VIPTarget(MyVIPLevel())));
}

void VIPItemUseUI::OnUpdateVIPActiveTimer(int64_t remain) {
  // Timer ticks arrive on either page, but only the active-time page shows them. The final 0 is
  // left to the finish hook, whose SetUI writes the zero text and changes the icon.
  if (UIType == eType::Active && remain > 0)
    TimerLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

void VIPItemUseUI::OnClickActive() { SetData(eType::Active); }
void VIPItemUseUI::OnClickPoint() { SetData(eType::Point); }

void VIPItemUseUI::OnClickBackButton() {
  if (auto* m = VIPManager()) m->ClosePopup(PopupType::VIPItemUse);
}

void VIPItemUseUI::OnClickCloseAllButton() {
  if (auto* m = VIPManager()) m->CloseAllPopup();
}

// ---- The level-up popup --------------------------------------------------------------------

void VIPLevelUpUI::Awake() {
  PopupController::Awake();
  VIPBind(*backButton, this, &VIPLevelUpUI::OnClickBackButton);
}

void VIPLevelUpUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The first queued argument is the level before the rise. The pointer form of any_cast yields
  // null on another type instead of throwing, so an unexpected argument leaves the popup as it
  // was.
  if (const auto* v = std::any_cast<int32_t>(&args[0]))
    SetInfo(*v);
  else if (const auto* i = std::any_cast<int>(&args[0]))
    SetInfo(*i);
}

void VIPLevelUpUI::SetInfo(int32_t _beforeLevel) {
  beforeLevel = _beforeLevel;
  currentLevel = MyVIPLevel();
  const auto before = EffectsOf(beforeLevel);
  auto current = EffectsOf(currentLevel);
  // Effects that the old level lacked move to the front, and the stable sort keeps table order
  // within both groups. If the old level had A and B, then A, C, B, D becomes C, D, A, B.
  std::stable_sort(current.begin(), current.end(), [&before](const auto& a, const auto& b) {
    return !SameEffect(before, a) && SameEffect(before, b);
  });
  // Sums the bonus time of each level gained, leaving out the old level and including the new one:
  // a rise from 2 to 5 adds levels 3, 4 and 5. It starts from 0 so that a repeated call doesn't
  // add to the earlier total.
  totalVIPBonusTime = 0;
  for (const auto& row : datatables::VIPTable()->VIP_Attribute)
    if (row.VipLevel > beforeLevel && row.VipLevel <= currentLevel)
      totalVIPBonusTime += row.VipLvUpBonusTime;
  FillPool(*objectPool, current, before);
  levelLabel->SetText(std::to_string(currentLevel));
  explainLabel->SetText(
      rules::LocalText(kVIPSheet, 1, rules::GameUtils::GetTimeTextWithoutZero(totalVIPBonusTime)));
  effectLabel->SetText(rules::LocalText(kVIPSheet, 2, currentLevel));
}

void VIPLevelUpUI::OnClickBackButton() {
  if (auto* m = VIPManager()) m->ClosePopup(PopupType::VIPLevelUp);
}

// Each class must be registered under the same type that its back button passes to ClosePopup.
void RegisterVIPScreens() {
  ui::UIManager::RegisterPopupController<VIPInfoUI>(PopupType::VIPInfo);
  ui::UIManager::RegisterPopupController<VIPItemUseUI>(PopupType::VIPItemUse);
  ui::UIManager::RegisterPopupController<VIPLevelUpUI>(PopupType::VIPLevelUp);
}

}  // namespace content

/*
 * Turns finished notice objects into what the player sees, and decides whether each shows now or
 * waits. SetPopup maps a notice to its group: Notice and FlowerGift show one at a time, with the
 * rest held in NotifyInfo::NotifyList, while other groups overwrite their slot straight away.
 * InitNotifyObj prepares a slot and arms its hide timer. Tickers run on a NoticeLane, whose
 * callback leads to OnFinishNotice; flower gifts reach it through a timed call. OnFinishNotice
 * frees the group before it passes the next waiting notice back to SetPopup, an order the queue
 * depends on.
 */
#include "ui/NotifyUI.h"

#include <algorithm>
#include <cstdlib>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/DelayedCall.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconUtils.h"
#include "rules/text/TextFormat.h"
#include "ui/EffectManager.h"
#include "ui/ExLabel.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {

// GetNotice builds child paths from these enum names, so renaming an entry also changes which view
// object its lane uses.
CLIENT_ENUM_DEFINE(NoticeType, UI_ENUM_NoticeType)

namespace {

constexpr const char* kSheet = "String_Explain_NotiPopUp";


// A lower rank goes first. SortNotifyObj compares these before the running index, so a GMNotice
// (3) overtakes a RaidMonsterGen (5) that has waited longer. Kinds not listed share rank 10 and go
// last.
int Priority(eNotifyType t) {
  switch (t) {
    case eNotifyType::Power:
      return 1;
    case eNotifyType::Experience:
      return 2;
    case eNotifyType::GMNotice:
      return 3;
    case eNotifyType::ChattingNotice:
      return 4;
    case eNotifyType::RaidMonsterGen:
      return 5;
    case eNotifyType::AllianceAdvertise:
      return 6;
    case eNotifyType::AddAllianceBookmark:
      return 7;
    case eNotifyType::FlowerGift:
      return 8;
    default:
      return 10;
  }
}

// Seconds a slot stays up before AutoHide switches it off. A negative result means no timer:
// BattleResult, Notice and FlowerGift fall to the default, the latter two being ended through
// OnFinishNotice instead.
double SlotDelay(int slot) {
  switch (static_cast<NotifyObjType>(slot)) {
    case NotifyObjType::IconText:
    case NotifyObjType::ExperiencePower:
    case NotifyObjType::Power:
    case NotifyObjType::DailyMissionClear:
      return 2;
    case NotifyObjType::QuestBoardCompleteAble:
      return core::GameConst::QuestBoardCompletSec;
    case NotifyObjType::Raidmonster:
    case NotifyObjType::MonsterInvade:
      return core::GameConst::RaidNotiTime;
    case NotifyObjType::ContentsOpen:
      return core::GameConst::ContentOpenNotiTime;
    default:
      return -1;
  }
}

// Groups that show one notice at a time. A group added here also needs something that calls
// OnFinishNotice for it, or its first notice would hold back the later ones.
bool Waits(NotifyObjType g) { return g == NotifyObjType::Notice || g == NotifyObjType::FlowerGift; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// NotifyObj

void NotifyObj::SetIndex() { index = NotifyInfo::index++; }

// Like the other constructors, this one draws a running index, so among equal ranks the queue
// follows the order in which notices were built, not the order in which they were posted.
NotifyObj::NotifyObj(eNotifyType kind) : notifyType(kind) { SetIndex(); }
NotifyObj::NotifyObj(std::string t) : notifyType(eNotifyType::Text), text(std::move(t)) {
  SetIndex();
}
NotifyObj::NotifyObj(std::string icon, std::string t, std::string atlas)
    : notifyType(eNotifyType::IconText),
      text(std::move(t)),
      iconSpriteName(std::move(icon)),
      uiAtals(atlas.empty() ? "IDAT_Common" : std::move(atlas)) {
  SetIndex();
}
// For Power and Experience, v is the amount shown beside the old value, and a v of 0 makes
// OpenNotifyPopup drop the notice. With 10000 and 1500, oriExpAndPowerValue is 10000 and value is
// 1500.
NotifyObj::NotifyObj(eNotifyType kind, int64_t oldValue, int64_t v)
    : notifyType(kind), value(v), oriExpAndPowerValue(oldValue) {
  SetIndex();
}
// The number's meaning depends on the kind: a building position for BuildingAndUpgrade, and for
// any other kind the remaining time that the RaidMonsterGen ticker prints.
NotifyObj::NotifyObj(eNotifyType kind, int32_t v) : notifyType(kind) {
  SetIndex();
  if (kind == eNotifyType::BuildingAndUpgrade) {
    buildingPosition = v;
  } else {
    remainRaidmonsterGenTime = v;
  }
}
NotifyObj::NotifyObj(ClaGMNoticeInfo info)
    : notifyType(eNotifyType::GMNotice), claGMNoticeInfo(std::move(info)) {
  SetIndex();
}
NotifyObj::NotifyObj(HornMessageInfo horn)
    : notifyType(eNotifyType::ChattingNotice), hornMessage(std::move(horn)) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::BuildingType t)
    : notifyType(eNotifyType::BuildingDemolish), buildingType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(const nDataTables::cQuest_Normal& mission, int32_t clearCount)
    : notifyType(eNotifyType::DailyMissionClear),
      quest_Normal(mission),
      quest_Normal_clearCnt(clearCount) {
  SetIndex();
}
NotifyObj::NotifyObj(const nDataTables::cQuestBoard_Quest& quest)
    : notifyType(eNotifyType::QuestBoardCompleteAble), questBoard_Quest(quest) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::AllianceTechnologyType t)
    : notifyType(eNotifyType::AllianceTechnologyFinish), allianceTechnologyType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::AlliancePrivilegeFunction f)
    : notifyType(eNotifyType::LackAlliancePrivilege), alliancePrivilegeFunction(f) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::TechnologyType t)
    : notifyType(eNotifyType::Technology), technologyType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(eNotifyType kind, nDataTables::UnitType t) : notifyType(kind), unitType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::DefenseWeaponType t)
    : notifyType(eNotifyType::DefenseWeaponDiscard), defenseWeaponType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(eNotifyType kind, std::string s) : notifyType(kind) {
  SetIndex();
  if (kind == eNotifyType::MonsterInvade)
    text = std::move(s);
  else
    artifactUUID = std::move(s);
}
NotifyObj::NotifyObj(nDataTables::StatueBuffSkillType t)
    : notifyType(eNotifyType::UseStatueSkill), statueBuffSkillType(t) {
  SetIndex();
}
NotifyObj::NotifyObj(eNotifyType kind, nDataTables::ItemType t, int64_t count)
    : notifyType(kind), itemType(t), itemCount(count) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::AllianceHelpType t, std::string helper)
    : notifyType(eNotifyType::AllianceSupportGet),
      allianceHelpType(t),
      allianceHelperNickname(std::move(helper)) {
  SetIndex();
}
NotifyObj::NotifyObj(nDataTables::ContentTypeGroup g)
    : notifyType(eNotifyType::ContentsOpen), contentTypeGroup(g) {
  SetIndex();
}
// Reuses the general fields, which SetFlowerGift reads back: value holds the points, text the
// nickname, and text2 with type the sender's identity for the portrait.
NotifyObj::NotifyObj(eNotifyType kind, int64_t points, std::string nickname, std::string lordUUID,
                     uint16_t greatManType)
    : notifyType(kind),
      text(std::move(nickname)),
      text2(std::move(lordUUID)),
      type(greatManType),
      value(points) {
  SetIndex();
}

// Takes the last usable row whose threshold is reached, so rows must be in ascending NeedItemCount
// order to yield the highest grade. With usable thresholds 10, 50 and 100, 60 points pick the 50
// row, and 5 points fall back to the 10 row. The result points into rows, so the vector must
// outlive it.
const FlowerGiftGrade* ChooseFlowerGiftGrade(const std::vector<FlowerGiftGrade>& rows,
                                             int64_t points) {
  const FlowerGiftGrade* chosen = nullptr;
  const FlowerGiftGrade* first = nullptr;
  for (const auto& r : rows) {
    if (r.NotiUse != 1) continue;
    if (!first) first = &r;
    if (r.NeedItemCount <= points) chosen = &r;
  }
  return chosen ? chosen : first;
}

// ---------------------------------------------------------------------------------------------
// Ticker lane

namespace {
// Says on the label's dump line that a running text moves rightwards, as only the right-to-left
// layout does.
class NoticeFlowOnDump : public engine::Clonable<NoticeFlowOnDump>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    // This component sits on the label, below the lane, hence the search through the parents. A
    // lane that has ended, or that runs right to left, adds nothing to the dump.
    const auto* lane = GetObject().GetComponentInParent<NoticeLane>();
    return lane && !lane->checkEnd && lane->directoinValue < 0 ? "flow=right" : std::string();
  }
};
}  // namespace

// Uses a clipping panel from the view if there is one. Otherwise it adds one of defaultStripWidth,
// so the lane has a strip width to work with either way.
widgets::UIPanel* NoticeLane::Panel() {
  if (auto* p = GetObject().GetComponentInChildren<widgets::UIPanel>(true)) return p;
  auto* p = GetObject().AddComponent<widgets::UIPanel>();
  p->clipping = widgets::Clipping::SoftClip;
  p->baseClipRegion.width = static_cast<float>(defaultStripWidth);
  return p;
}

float NoticeLane::PanelWidth() { return Panel()->baseClipRegion.width; }

// The label's pivot is its left edge, so x is where the text begins. On a 720 strip the start is
// 360; in the Arabic layout a 200 wide text starts at -360 - 200 = -560, with its right end on the
// strip's left edge. That case needs labelWidth measured beforehand.
float NoticeLane::StartX() {
  const float half = PanelWidth() * 0.5f;
  return isArabUI ? -half - static_cast<float>(labelWidth) : half;
}

void NoticeLane::SetText(const std::string& text) {
  label->pivot = widgets::Pivot::Left;
  // The label must grow with its text, because the width measured below decides when a pass is
  // over; a fixed box could cut a long notice short.
  label->SetOverflow(widgets::Overflow::ResizeFreely);
  label->SetText(text);
  labelWidth = static_cast<int32_t>(label->PrintedSize().x);
}

void NoticeLane::SetCB(core::voidDelegate onFinish, int repeatCount) {
  cb_ = std::move(onFinish);
  goalRepeatCount = repeatCount;
}

void NoticeLane::SetHornText(const std::string& text) {
  label->pivot = widgets::Pivot::Left;
  label->SetOverflow(widgets::Overflow::ResizeFreely);
  engine::Object& o = label->GetObject();
  auto* ex = o.GetComponent<ExLabel>();
  // The ExLabel stays on the label once added, which is why SetNotice has to empty it before
  // showing plain text there.
  if (!ex) ex = o.AddComponent<ExLabel>();
  ex->arabic = isArabUI;
  ex->SetText(text, kHornEmoticonSize, EmoticonSizeType::Param);
  const widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(o, o);
  // The larger of the two widths is kept, so that neither the laid-out pieces nor the printed text
  // is still on the strip when the pass is counted as done.
  labelWidth = static_cast<int32_t>(std::max(b.size.x, label->PrintedSize().x));
}

// Call after the text is set: StartX depends on labelWidth in the Arabic layout. A repeat count of
// 0 or less is raised to 1, so a notice makes at least one pass unless it is closed early.
void NoticeLane::Start(int repeatCount, core::voidDelegate onFinish) {
  label->GetObject().SetLocalPosition({StartX(), 0, 0});
  SetCB(std::move(onFinish), std::max(repeatCount, 1));
}

// Takes over the lane at once. A notice still running here is replaced and its callback is dropped
// without being called, so the caller must not rely on it.
void NoticeLane::SetNotice(const std::string& text, int repeatCount, core::voidDelegate onFinish) {
  currentRepeatCount = 0;
  checkEnd = false;
  cb_ = nullptr;
  directoinValue = isArabUI ? -1 : 1;
  ShowFlowOnDump();
  // A ready text on a lane that showed a horn notice loses the old pieces.
  if (auto* ex = label->GetObject().GetComponent<ExLabel>()) ex->SetText("", 0, ex->sizeType);
  // Measuring comes before Start, which would otherwise place an Arabic text by the previous
  // notice's width.
  SetText(text);
  Start(repeatCount, std::move(onFinish));
}

void NoticeLane::SetHornNotice(const std::string& text, int repeatCount,
                               core::voidDelegate onFinish) {
  currentRepeatCount = 0;
  checkEnd = false;
  cb_ = nullptr;
  directoinValue = isArabUI ? -1 : 1;
  ShowFlowOnDump();
  SetHornText(text);
  Start(repeatCount, std::move(onFinish));
}

void NoticeLane::ShowFlowOnDump() {
  engine::Object& o = label->GetObject();
  // The lane is reused for many notices, so the check keeps a second copy of the component from
  // being added.
  if (!o.GetComponent<NoticeFlowOnDump>()) o.AddComponent<NoticeFlowOnDump>();
}

// Moves the text one step and counts a pass when it has wholly left the strip. On a 720 strip with
// a 200 wide text and speed 2, x goes from 360 to below -560, which takes 461 steps because the
// comparison is strict. The Arabic layout mirrors this, from -560 to above 360.
void NoticeLane::FixedUpdate() {
  if (checkEnd) return;
  engine::Object& t = label->GetObject();
  engine::Vec3 pos = t.LocalPosition();
  // A direction of 1 moves the text left and -1 moves it right. It must agree with isArabUI, which
  // picks the end test below; otherwise the text would run away from its finishing edge.
  pos.x -= static_cast<float>(directoinValue) * flowSpeed;
  t.SetLocalPosition(pos);
  const float half = PanelWidth() * 0.5f;
  const bool passDone = isArabUI ? pos.x > half : pos.x + static_cast<float>(labelWidth) < -half;
  if (!passDone) return;
  ++currentRepeatCount;
  // The text goes back to the start before the end check, so a further pass begins from the entry
  // edge.
  t.SetLocalPosition({StartX(), 0, 0});
  const bool waiting =
      std::any_of(NotifyInfo::NotifyList.begin(), NotifyInfo::NotifyList.end(), [](const auto& n) {
        // Compares groups, so a ticker waiting for a different lane also ends this one after the
        // current pass, while a waiting flower gift does not.
        return GetNotifyObjTypeByNotifyType(n->notifyType) == NotifyObjType::Notice;
      });
  if (waiting || currentRepeatCount >= goalRepeatCount) End();
}

// Hides the label during login but leaves the lane itself active. FixedUpdate does not look at
// this, so passes go on being counted while the text is hidden. Without a UIManager the label is
// shown.
void NoticeLane::Update() {
  if (checkEnd) return;
  auto* ui = UIManager::instance();
  const bool show = !(ui && ui->GetCurGameState() == GameState::Login);
  if (label->GetObject().ActiveSelf() != show) label->GetObject().SetActive(show);
}

void NoticeLane::OnCloseNotifyObj() {
  if (!checkEnd) End();
}

// The lane is marked as ended and cb_ emptied before the call, since the callback can reach
// SetNotice on this same lane. Clearing either one afterwards would wipe out the notice that had
// just started.
void NoticeLane::End() {
  checkEnd = true;
  core::voidDelegate cb = std::move(cb_);
  cb_ = nullptr;
  if (cb) cb();  // may start the next notice on this lane
}

// ---------------------------------------------------------------------------------------------
// NotifyUI

void NotifyUI::OpenNotifyPopup(const std::shared_ptr<NotifyObj>& notice) {
  if (!notice) return;
  if ((notice->notifyType == eNotifyType::Power || notice->notifyType == eNotifyType::Experience) &&
      notice->value == 0)
    return;
  // Without a UIManager or a popup the notice is dropped; it is not put in the queue for later.
  if (auto* ui = UIManager::instance()) {
    if (auto* popup = ui->MakePopup<NotifyUI>(PopupType::Notify)) popup->SetPopup(notice);
  }
}

void NotifyUI::Awake() {
  PopupController::Awake();
  // The bound matches the NoticeType values 0 to 3. A new lane needs the same change in
  // SetActiveFalseAll and InitNotifyObj, or it would not be switched off with the others.
  for (int lane = 0; lane < 4; ++lane) GetNotice(static_cast<NoticeType>(lane));
  if (!GetObject().GetComponent<NotifyQuestBoardObserver>())
    GetObject().AddComponent<NotifyQuestBoardObserver>();
  // The button's handler holds a weak reference, so a tap that arrives after the popup is gone
  // does nothing.
  auto weak = WeakAs<NotifyUI>();
  widgets::EventDelegate::Set(questBoardButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->QuestBoardClearNotiClick();
  });
}

// Looks the slot up by its enum number, so the name table must keep the order of NotifyObjType. A
// number beyond the table lands on BattleResult, and a missing child object is created.
engine::Object* NotifyUI::GetNotifyObj(NotifyObjType slot) {
  // The slot objects of the view, by NotifyObjType.
  static constexpr const char* kSlots[] = {"IconText",
                                           "ExperiencePower",
                                           "Power",
                                           "DailyMissionClear",
                                           "QuestBoardCompleteAble",
                                           "Raidmonster",
                                           "MonsterInvade",
                                           "ContentsOpen",
                                           "BattleResult",
                                           "Notice",
                                           "FlowerGift"};
  auto i = static_cast<std::size_t>(slot);
  return widgets::FindOrCreatePath(GetObject(), i < std::size(kSlots) ? kSlots[i] : "BattleResult");
}

// Finds or builds the lane. The layout direction is read once, when the component is added here; a
// lane that already has its component keeps its own isArabUI.
NoticeLane* NotifyUI::GetNotice(NoticeType lane) {
  engine::Object* o =
      widgets::FindOrCreatePath(GetObject(), "Notice/" + std::string(base::EnumName(lane)));
  auto* l = o->GetComponent<NoticeLane>();
  if (!l) {
    l = o->AddComponent<NoticeLane>();
    // The right-to-left variant of the strip goes with the Arabic layout.
    l->isArabUI = rules::GameUtils::CheckIsArabUI();
  }
  return l;
}

// Tells whether the notice's group is busy. It compares groups rather than kinds, so a notice also
// waits behind one of another kind that shares its group.
bool NotifyUI::CheckExistSameNotiype(const NotifyObj& notice) const {
  NotifyObjType g = GetNotifyObjTypeByNotifyType(notice.notifyType);
  return std::any_of(curNotifyObjList.begin(), curNotifyObjList.end(), [g](const auto& n) {
    return GetNotifyObjTypeByNotifyType(n->notifyType) == g;
  });
}

// Negative when a goes first. Rank decides, then the lower index, so two GMNotice entries with
// indexes 4 and 9 show in that order.
int NotifyUI::SortNotifyObj(const NotifyObj& a, const NotifyObj& b) {
  int pa = Priority(a.notifyType), pb = Priority(b.notifyType);
  if (pa != pb) return pa < pb ? -1 : 1;
  return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
}

void NotifyUI::SetActiveFalseAll() {
  for (int s = 0; s <= static_cast<int>(NotifyObjType::FlowerGift); ++s)
    GetNotifyObj(static_cast<NotifyObjType>(s))->SetActive(false);
  flowNoticeActiveButton->SetActive(false);
  for (int lane = 0; lane < 4; ++lane)
    GetNotice(static_cast<NoticeType>(lane))->GetObject().SetActive(false);
}

// Static, with its arguments held in the coroutine's own frame, so slot and self are still there
// after the wait. The caller keeps the handle in hide_ to be able to stop it.
engine::Routine NotifyUI::AutoHide(NotifyUI* self, int slot, double seconds) {
  co_await engine::WaitSeconds{seconds};
  self->GetNotifyObj(static_cast<NotifyObjType>(slot))->SetActive(false);
}

// Does two different things. Timed slots and BattleResult are switched on here, whereas Notice and
// FlowerGift are switched off: their callers turn on what they need afterwards, and OnFinishNotice
// relies on the same call to clear the group.
void NotifyUI::InitNotifyObj(NotifyObjType slot) {
  // The first use hides whatever the view shows by default. It runs once and before the slot is
  // activated, since repeating it would remove other notices that are still up.
  if (!checkInit) {
    SetActiveFalseAll();
    checkInit = true;
  }
  int s = static_cast<int>(slot);
  // Puts back the default icon, so a plain text notice does not inherit the one from an earlier
  // IconText notice. An icon of the notice's own must therefore be set after this call.
  if (slot == NotifyObjType::IconText) iconSprite->SetSpriteName("NoticeIcon");
  if (slot == NotifyObjType::Raidmonster) raidmonsterSprite->SetSpriteName("RaidMonsterNotice");
  if (s <= static_cast<int>(NotifyObjType::BattleResult)) {
    GetNotifyObj(slot)->SetActive(true);
    double delay = SlotDelay(s);
    // hide_ has eight entries, for slots 0 to 7. The bound keeps BattleResult, in eighth place
    // counting from 0, from indexing past its end.
    if (s < 8 && delay >= 0) {
      // Stops the previous notice's timer so the new one gets its full time. With a 2 second slot
      // and notices at 0 and 1.5 seconds, the old timer would hide the second after half a second;
      // now it stays until 3.5.
      hide_[s].Stop();
      if (IsActiveAndEnabled()) hide_[s] = StartRoutine(AutoHide(this, s, delay));
    }
  } else if (slot == NotifyObjType::Notice) {
    flowNoticeActiveButton->SetActive(false);
    for (int lane = 0; lane < 4; ++lane)
      GetNotice(static_cast<NoticeType>(lane))->GetObject().SetActive(false);
  } else if (slot == NotifyObjType::FlowerGift) {
    flowerGiftNoti->SetActive(false);
  }
}

void NotifyUI::SetTextSlot(NotifyObjType slot, widgets::UILabel* label, const std::string& text) {
  InitNotifyObj(slot);
  if (label) label->SetText(text);
}

// The banner fades in again from the start each time its event is announced.
void NotifyUI::RestartAlphaTween(NotifyObjType slot) {
  engine::Object* obj = GetNotifyObj(slot);
  auto* tween = obj ? obj->GetComponent<widgets::TweenAlpha>() : nullptr;
  if (!tween) return;
  // Rewinding first matters because a tween that has already finished would otherwise have no fade
  // left to play.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void NotifyUI::ShowTicker(NoticeType lane, const std::string& text, int runs, bool horn) {
  // Switches off the four lanes first, so a ticker that ran on a different lane does not stay
  // visible beside the new one.
  InitNotifyObj(NotifyObjType::Notice);
  GetNotifyObj(NotifyObjType::Notice)->SetActive(true);
  flowNoticeActiveButton->SetActive(true);
  NoticeLane* l = GetNotice(lane);
  l->GetObject().SetActive(true);
  // The lane keeps this callback until its passes are over, so it refers to the popup weakly and
  // does nothing if the popup is gone.
  auto weak = WeakAs<NotifyUI>();
  auto done = [weak] {
    if (auto* self = weak.Get()) self->OnFinishNotice(NotifyObjType::Notice);
  };
  if (horn)
    l->SetHornNotice(text, runs, std::move(done));
  else
    l->SetNotice(text, runs, std::move(done));
}

// Shows a notice, or queues it when its group is busy. OnFinishNotice comes back through here with
// a queued notice, so both new and waiting ones take the same path. It does not filter zero
// values; OpenNotifyPopup does that.
void NotifyUI::SetPopup(const std::shared_ptr<NotifyObj>& notice) {
  if (!notice) return;
  NotifyObjType group = GetNotifyObjTypeByNotifyType(notice->notifyType);
  if (Waits(group)) {
    // The showing notice is not interrupted, whatever the newcomer's rank: rank affects just the
    // order of those waiting.
    if (CheckExistSameNotiype(*notice)) {
      auto& list = NotifyInfo::NotifyList;
      list.push_back(notice);
      std::stable_sort(list.begin(), list.end(),
                       [](const auto& a, const auto& b) { return SortNotifyObj(*a, *b) < 0; });
      core::Debug::Log("Notify wait " + std::to_string(static_cast<int>(notice->notifyType)) + " " +
                       std::to_string(list.size()));
      return;
    }
    // A notice from the queue is still listed at this point and must leave it, or it would show
    // again. The match is by pointer, so a new notice removes nothing. The argument must not be a
    // reference to the list's own element, because erasing shifts the entries.
    std::erase(NotifyInfo::NotifyList, notice);
    curNotifyObjList.push_back(notice);
  }
  const NotifyObj& n = *notice;
  using E = eNotifyType;
  switch (n.notifyType) {
    case E::Text:
      SetTextSlot(NotifyObjType::IconText, textLabel.Get(), n.text);
      break;
    case E::IconText:
      SetTextSlot(NotifyObjType::IconText, textLabel.Get(), n.text);
      if (!n.iconSpriteName.empty()) iconSprite->SetSpriteName(n.iconSpriteName);
      break;
    case E::Power: {
      // With the setting on, Power has its own slot; otherwise it shares one with Experience, and
      // the later of the two replaces the earlier text.
      bool separate = core::GameConst::SeparateNotiExperianceAndPower;
      NotifyObjType slot = separate ? NotifyObjType::Power : NotifyObjType::ExperiencePower;
      widgets::UILabel* label = separate ? powerLabel.Get() : experienceAndPowerLabel.Get();
      // The text row carries the direction, so the amount is passed without its sign: 1500 uses
      // row 1 with 1500, and -300 uses row 2 with 300.
      SetTextSlot(slot, label,
                  LocalFormat(kSheet, n.value >= 1 ? 1 : 2, base::Grouped(n.oriExpAndPowerValue),
                              base::Grouped(n.value < 0 ? -n.value : n.value)));
      // The effect is for gains alone. It plays on the slot chosen above, which SetTextSlot has
      // already activated.
      if (n.value > 0)
        EffectManager::instance()->Play(
            nDataTables::DisplayEffect::DE_effect_combatpower_up_notipopup, GetNotifyObj(slot));
      break;
    }
    case E::Experience:
      SetTextSlot(NotifyObjType::ExperiencePower, experienceAndPowerLabel.Get(),
                  LocalFormat(kSheet, 0, n.oriExpAndPowerValue, n.value));
      break;
    case E::AllianceFameExp:
      SetTextSlot(NotifyObjType::ExperiencePower, experienceAndPowerLabel.Get(),
                  LocalFormat(kSheet, 66, n.value));
      break;
    case E::GMNotice:
      ShowTicker(NoticeType::NoticeGM, n.claGMNoticeInfo.Msg,
                 core::GameConst::NoticeContinuousCount);
      break;
    case E::ChattingNotice: {
      // Another player's words: escaped before the client adds its own links.
      const HornMessageInfo& h = n.hornMessage;
      const std::string sender = rules::GameUtils::GetAllianceInitialWithText(
          widgets::EscapeMarkup(h.AllianceInitial), widgets::EscapeMarkup(h.Nickname));
      const std::string msg =
          rules::GameUtils::SetCoordinateLinkURLText(widgets::EscapeMarkup(h.Msg));
      ShowTicker(NoticeType::Notice, base::Format("{0} : {1}", sender, msg),
                 core::GameConst::NoticeContinuousCount, true);
      break;
    }
    case E::RaidMonsterGen: {
      // A remaining time of 0 has its own sentence without a number; other values are printed into
      // the second text.
      const int32_t remain = n.remainRaidmonsterGenTime;
      ShowTicker(NoticeType::RaidMonsterGen,
                 remain == 0 ? LocalText("String_UI_Field", 10160)
                             : LocalFormat("String_UI_Field", 10159, remain),
                 core::GameConst::RaidSpawnNoticeCount);
      break;
    }
    case E::AllianceAdvertise:
      ShowTicker(
          NoticeType::AllianceAdvertise,
          LocalFormat("String_UI_Alliance", 100010, widgets::EscapeMarkup(n.allianceAdvertiseName)),
          core::GameConst::AlliancePromotionNoticeCount);
      break;
    case E::AddAllianceBookmark: {
      // No constructor fills coordinate, so whoever builds the notice assigns it. A missing entry
      // counts as 0, which makes an empty list link to 0, 0.
      int x = n.coordinate.size() > 0 ? n.coordinate[0] : 0;
      int y = n.coordinate.size() > 1 ? n.coordinate[1] : 0;
      ShowTicker(NoticeType::AllianceAdvertise,
                 LocalFormat("String_UI_Alliance", 10122,
                             rules::GameUtils::GetCoordinateLinkURLText(x, y)),
                 core::GameConst::AlliancePromotionNoticeCount);
      break;
    }
    case E::DailyMissionClear:
    case E::AllianceTechnologyFinish:
    case E::QuestBoardCompleteAble:
      SetFeatureNotice(n);
      break;
    case E::RaidMonster:
      InitNotifyObj(NotifyObjType::Raidmonster);
      RestartAlphaTween(NotifyObjType::Raidmonster);
      break;
    case E::MonsterInvade:
      // The slot is activated by SetTextSlot before the fade is restarted, so the tween plays on a
      // visible object.
      SetTextSlot(NotifyObjType::MonsterInvade, monsterInvadeLabel.Get(), n.text);
      RestartAlphaTween(NotifyObjType::MonsterInvade);
      break;
    case E::ContentsOpen:
      SetFeatureNotice(n);
      break;
    case E::BattleResult:
      InitNotifyObj(NotifyObjType::BattleResult);
      break;
    case E::FlowerGift:
      SetFlowerGift(n);
      break;
    case E::BuildingAndUpgrade:
    case E::UnitTrainning:
    case E::UnitDismissal:
    case E::DefenseWeaponDiscard:
    case E::UseStatueSkill:
    case E::UseItem:
    case E::BuyItem:
    case E::AllianceSupportGet:
    case E::BuildingDemolish:
      SetFeatureNotice(n);
      break;
    case E::Technology:
    case E::LackAlliancePrivilege:
    case E::ArtifactEquip:
    case E::ArtifactLift:
      SetFeatureNotice(n);
      break;
    case E::SkillUse:
      InitNotifyObj(NotifyObjType::IconText);
      break;
    default:
      break;
  }
}

void NotifyUI::SetFlowerGift(const NotifyObj& n) {
  InitNotifyObj(NotifyObjType::FlowerGift);
  // Kept as a local for the whole method, because grade points into this vector.
  const std::vector<FlowerGiftGrade> grades = FlowerGiftGrades();
  const FlowerGiftGrade* grade = ChooseFlowerGiftGrade(grades, n.value);
  // Turns the table's grade, counted from 1, into an index: Grade 3 gives 2, and Grade 0 is held
  // at 0. Without a usable row it is -1, which matches no effect below.
  shownFlowerGrade = grade ? std::max(grade->Grade - 1, 0) : -1;
  flowerGiftNoti->SetActive(true);
  nicknameLabel->SetText(widgets::EscapeMarkup(n.text));
  pointLabel->SetText(base::Format("{0:N0}", n.value));
  // The path is cleared when there is no grade, so the background of an earlier gift does not
  // remain.
  flowerBackground->mainTexture =
      grade ? rules::GameUtils::GetBGTexturePath(grade->NotiTexture).path : std::string();
  if (senderPortrait)
    senderPortrait(*profileTexture, n.text2, static_cast<nDataTables::GreatManType>(n.type));
  // One effect a grade, "Effect1" for the first: only the grade's own shows.
  const int shownEffects = std::max<int>(static_cast<int>(grades.size()), shownFlowerGrade + 1);
  // The range covers the shown grade even if it exceeds the number of rows: three rows and a Grade
  // of 5 give five effects, with the fifth on. Going through the others as well turns off the
  // effect left by the previous gift.
  for (int i = 0; i < shownEffects; ++i) {
    engine::Object* effect =
        widgets::FindOrCreatePath(GetObject(), "FlowerGift/Effect" + std::to_string(i + 1));
    effect->SetActive(i == shownFlowerGrade);
  }
  // The timer runs on the manager, so it also fires when this popup is gone.
  auto weak = WeakAs<NotifyUI>();
  engine::CallLater(*UIManager::instance(), FlowerNotiDuration(), [weak] {
    if (auto* self = weak.Get()) {
      self->OnFinishNotice(NotifyObjType::FlowerGift);
      return;
    }
    core::Debug::Log("Notify popup gone: the next flower gift opens it again");
    auto& list = NotifyInfo::NotifyList;
    // The queue is sorted, so the first flower gift found is the one built earliest. A new popup
    // has nothing showing, so SetPopup displays it and takes it off the list.
    auto it = std::find_if(list.begin(), list.end(),
                           [](const auto& x) { return x->notifyType == eNotifyType::FlowerGift; });
    // A copy: opening the popup adds to the list, which may move the entry found in it.
    if (it != list.end()) OpenNotifyPopup(std::shared_ptr<NotifyObj>(*it));
  });
}

// Ends the group's current notice and starts the next. The queue is already sorted, so the first
// entry of the group is the right one; next shares ownership, which keeps the notice alive when
// SetPopup erases it from the list.
void NotifyUI::OnFinishNotice(NotifyObjType group) {
  std::shared_ptr<NotifyObj> next;
  for (const auto& n : NotifyInfo::NotifyList) {
    if (GetNotifyObjTypeByNotifyType(n->notifyType) == group) {
      next = n;
      break;
    }
  }
  // Must come before SetPopup. If the finished notice were still listed, the group would count as
  // busy and the next one would be queued again with nothing left to release it.
  std::erase_if(curNotifyObjList, [group](const auto& n) {
    return GetNotifyObjTypeByNotifyType(n->notifyType) == group;
  });
  // Clears the group's display even when nothing is waiting; otherwise the finished ticker or gift
  // would stay on screen.
  InitNotifyObj(group);
  if (next) SetPopup(next);
}

}  // namespace ui

/*
 * Paints the great man roster and the rows that make it up, which the class appointment popup also
 * uses. The popup's Init lists owned great men first, then those whose fragments are in the
 * inventory, and runs again on each inventory or great man notice its observer forwards. A row
 * keeps its own copy of the record; one of three setters fills it and then SetUI chooses the
 * visible parts by State. SetUI also decides whether a click may buy with fragments, so
 * OnClickList relies on the last paint. Timers run as a routine owned by the row and are stopped
 * on every repaint.
 */
#include "content/greatmen/GreatManManage.h"

#include <algorithm>

#include "content/greatmen/GreatManConditions.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatManPlunderInfo.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/greatmen/GreatmenHooks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/DataLoadCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/PopupType.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;
using S = nDataTables::GreatmanStateGroupType;

namespace {

// Writes the time left about once a second until it reaches zero. The row is looked up again after
// each wait, because it may have been destroyed meanwhile; the routine then ends. The time left is
// worked out anew from the server tick, so late wake-ups do not add up. The text is set before the
// end test, so the last thing shown is zero.
engine::Routine GreatmanRowCountdown(engine::WeakHandle<GreatManManageList> row, int64_t endTick) {
  for (;;) {
    GreatManManageList* self = row.Get();
    if (!self) co_return;
    const int64_t remain = endTick - routine::HubNet::CurrentServerTick();
    self->lbTimer->SetText(gm::TimeText(std::max<int64_t>(remain, 0)));
    if (remain < 1) co_return;
    engine::WaitSeconds wait{1};
    co_await wait;
  }
}

}  // namespace

// --- Stars ---------------------------------------------------------------------------------------

void GreatManGradeProgress::SetStarGrade(int curGrade, int maxGrade) {
  engine::Object& root = GetObject();
  // With grade 3 of 5, stars 1 to 3 show face and frame, 4 and 5 only the frame, and later ones
  // nothing. Both states are set on every star, so a reused row loses its old stars.
  for (int i = 0; i < kStars; ++i) {
    const std::string star = "Stars/" + std::to_string(i + 1);
    // A star is its filled face and its frame, each there or not.
    if (auto* front = widgets::FindOrCreatePath(root, star + "/Front")) {
      front->SetActive(i < curGrade);
      widgets::ShowMarkerOnDump(*front);
    }
    if (auto* back = widgets::FindOrCreatePath(root, star + "/Back")) {
      back->SetActive(i < maxGrade);
      widgets::ShowMarkerOnDump(*back);
    }
  }
  if (auto* g = gridStarGrade.Get()) g->Reposition();
}

// --- Row -----------------------------------------------------------------------------------------

void GreatManManageList::Awake() {
  View::Awake();
  // One handler serves both uses of the row; OnClickList tells them apart by thisType.
  gm::BindClick(button.Get(), this, &GreatManManageList::OnClickList);
  // A row follows the hub itself, so the appointment popup's rows take a level-up or a changed
  // record without a rebuild. Rows kept hidden for reuse stay as they are.
  auto weak = WeakAs<GreatManManageList>();
  auto* hooks = gm::HooksOf(GetObject());
  hooks->onChangeGreatmanInfo = [weak] {
    auto* self = weak.Get();
    if (self && self->GetObject().ActiveInHierarchy()) self->OnChangeGreatmanInfo();
  };
  hooks->onLevelUp = [weak](GreatManType type, int64_t exp, int32_t lv) {
    auto* self = weak.Get();
    if (self && self->GetObject().ActiveInHierarchy()) self->OnLevelUpGreatman(type, exp, lv);
  };
}

void GreatManManageList::SetData(const pc::GreatmanInfo& info) {
  thisType = ManageListUsingType::InManagePopup;
  greatmanInfo = info;
  curGradeData = gm::GradeRow(info.Grade);
  // The row for the grade above supplies the fragment need. Readers test it for null, as there may
  // be no grade above.
  nextGradeData = gm::GradeRow(info.Grade + 1);
  greatmanAttri = gm::AttributeRow(static_cast<GreatManType>(info.GreatmanType));
  SetUI();
}

void GreatManManageList::SetSummonAble(GreatManType type) {
  thisType = ManageListUsingType::InManagePopup;
  // Starts from a blank record with only the type filled in, so nothing of the great man this
  // reused row showed before survives. The grade and attribute rows are cleared for the same
  // reason: they describe an owned man.
  greatmanInfo = pc::GreatmanInfo{};
  greatmanInfo.GreatmanType = static_cast<uint16_t>(type);
  curGradeData = nextGradeData = nullptr;
  greatmanAttri = nullptr;
  SetUI();
}

void GreatManManageList::SetData_InSetClassPopup(const pc::GreatmanInfo& info,
                                                 const pc::GreatmanClassSlotInfo& slot,
                                                 OnClickItemCallBack callBack, bool onIdle) {
  thisType = ManageListUsingType::InSetClassPopup;
  greatmanInfo = info;
  slotInfo = slot;
  onClickCallBack = std::move(callBack);
  // Decides what a click does in the appointment popup. When false, the callback runs whatever the
  // state; when true, it runs only for Training and Idle, and the other states act as they do in
  // the roster.
  callbackOnIdle = onIdle;
  curGradeData = gm::GradeRow(info.Grade);
  nextGradeData = gm::GradeRow(info.Grade + 1);
  greatmanAttri = gm::AttributeRow(static_cast<GreatManType>(info.GreatmanType));
  SetUI();
}

void GreatManManageList::SetParts_Selected(bool on) { gm::Show(objSelected, on); }

void GreatManManageList::SetQuestNaviEffect(bool on) { gm::Show(objQuestNaviEff, on); }

void GreatManManageList::Badge(engine::Object* shown, widgets::UILabel* label,
                               const std::string& text) {
  // Turns on the given badge and turns off the other two, so at most one of the three is visible.
  for (engine::Object* o : {objBuff.Get(), objDebuff.Get(), objNormal.Get()})
    if (o) o->SetActive(o == shown);
  if (label) label->SetText(text);
}

void GreatManManageList::StartTimer(const std::string& explain, int64_t endTick) {
  gm::Show(objTimer, true);
  lbTimerExplain->SetText(explain);
  // The old countdown must end first, or two routines would write different times into the same
  // label.
  Timer.Stop();
  Timer = StartRoutine(GreatmanRowCountdown(WeakAs<GreatManManageList>(), endTick));
}

void GreatManManageList::SetUI() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  txGreatman->mainTexture = GU::GetSmallGreatManImage(type);
  // Level 0 stands for a great man without a level yet, so his plain name is used instead of the
  // name with a level.
  lbGreatmanName->SetText(greatmanInfo.Level != 0
                              ? GU::GetGreatmanLevelName(greatmanInfo.Level, type)
                              : GU::GetGreatmanName(type));
  txGreatman->grey = false;
  // Everything optional is hidden first, and each state below shows only what it needs. Without
  // this a reused row would keep parts of its former state. It also hides the selection mark,
  // which a caller that wants it kept has to put back.
  for (auto* part : {&objGreatmanType, &objMaxLevel, &objHeal, &objTimer, &objBuff, &objDebuff,
                     &objNormal, &objPlunderMove, &objFragment, &objSelected, &objVisualEff})
    gm::Show(*part, false);
  gm::Show(pgExp, false);
  Timer.Stop();
  // Cleared on each paint and set again only in FragmentParts, so a click cannot buy on the
  // strength of an earlier paint.
  greatmanSummonAble = false;
  pgGrade->SetStarGrade(greatmanInfo.Grade, GU::GetGreatManMaxGrade(type));
  spGrade->color = gm::GradeColor(greatmanInfo.Grade);

  const bool setClass = thisType == ManageListUsingType::InSetClassPopup;
  switch (static_cast<S>(greatmanInfo.State)) {
    case S::GSGT_None:
      ClassParts();
      FragmentParts();
      return;
    case S::GSGT_PlunderMove:
      txGreatman->grey = true;
      gm::Show(objPlunderMove, true);
      Badge(objDebuff.Get(), lbDebuff.Get(), gm::Text(50011));
      return;
    case S::GSGT_Plunder: {
      txGreatman->grey = true;
      Badge(objDebuff.Get(), lbDebuff.Get(), gm::Text(50009));
      // Two spans follow each other: up to the rescue deadline the timer counts to that deadline,
      // afterwards to PlunderEndTick. With a deadline of 500, tick 499 still counts to the
      // deadline, while tick 500 already takes the second branch. The choice is made at paint
      // time.
      const int64_t deadline = GU::GetGreatmanRescueDeadline(greatmanInfo);
      if (routine::HubNet::CurrentServerTick() < deadline)
        StartTimer(gm::Text(50025), deadline);
      else
        StartTimer(gm::Text(50010), greatmanInfo.PlunderEndTick);
      return;
    }
    case S::GSGT_Injury:
      gm::Show(objHeal, true);
      txGreatman->grey = true;
      Badge(objDebuff.Get(), lbDebuff.Get(), gm::Text(50022));
      StartTimer(gm::Text(50023), greatmanInfo.RestoreEndTick);
      PromotionCheck();
      return;
    case S::GSGT_Training:
    case S::GSGT_Idle: {
      // The fragment bar appears only in the roster, at the current grade's level cap and below
      // the top grade, where promotion is the next step. With a cap of 20 at grade 2 of 5, level
      // 19 shows experience and level 20 shows fragments; at grade 5 of 5, level 20 shows
      // experience. A missing grade row also falls back to experience, as no cap is known.
      const bool belowCap = curGradeData && greatmanInfo.Level < curGradeData->GreatmanMaxLv;
      const bool topGrade = greatmanAttri && greatmanInfo.Grade >= greatmanAttri->MaxGreatmanGrade;
      if (setClass || belowCap || topGrade || !curGradeData)
        ExpParts();
      else
        FragmentParts();
      ClassParts();
      // Marks the great man who already sits in the slot being filled.
      if (setClass && slotInfo.GreatmanType == greatmanInfo.GreatmanType)
        Badge(objNormal.Get(), lbNormal.Get(), gm::Text(50066));
      PromotionCheck();
      return;
    }
    default:
      return;
  }
}

void GreatManManageList::ClassParts() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  gm::Show(objGreatmanType, true);
  lbGreatmanType->SetText(GU::GetGreatmanClassName(type));
  spClass->SetSpriteName(GU::GetGreatmanClassIconName(type));
}

void GreatManManageList::ExpParts() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  gm::Show(pgExp, true);
  // This is the cap of the great man himself, not of his present grade. At that level the bar is
  // full and a fixed text replaces the count, so no level row is needed.
  if (greatmanInfo.Level >= GU::GetGreatManMaxLevel(type)) {
    pgExp->SetValue(1.0f);
    lbExp->SetText(gm::Text(30025));
    return;
  }
  const auto* row = gm::LevelRow(greatmanInfo.Level);
  // Without a level row there is no need to measure against, so the bar is emptied and the old
  // text removed.
  if (!row) {
    pgExp->SetValue(0.0f);
    lbExp->SetText(std::string());
    return;
  }
  gm::SetBar(*pgExp, greatmanInfo.Exp, row->NeedEXP);
  lbExp->SetText(gm::CountText(greatmanInfo.Exp, row->NeedEXP));
}

void GreatManManageList::FragmentParts() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  gm::Show(objFragment, true);
  // The floor of 0 keeps a negative count out of the bar and the text.
  const int64_t count = std::max<int64_t>(gm::FragmentCount(type), 0);
  // An owned great man is measured against the next grade's need, one not owned against his
  // purchase price. The count is cut to the target: 70 fragments for a need of 50 read as 50 of
  // 50.
  if (greatmanInfo.State != static_cast<uint16_t>(S::GSGT_None)) {
    const int64_t need = nextGradeData ? nextGradeData->NeedGreatmanFragmentcount : 0;
    const int64_t shown = std::min(count, need);
    gm::SetBar(*pgFragment, shown, need);
    lbFragment->SetText(gm::CountText(shown, need));
    return;
  }
  const auto* buy = gm::BuyRow(type);
  const int64_t cost = buy ? buy->FragmentCost : 0;
  const int64_t shown = std::min(count, cost);
  gm::SetBar(*pgFragment, shown, cost);
  lbFragment->SetText(gm::CountText(shown, cost));
  // The test for buy matters: without a price row the cost is 0, and 0 >= 0 would offer a purchase
  // that has no price. Only this branch sets greatmanSummonAble, which turns the next click into a
  // purchase request.
  if (buy && shown >= cost) {
    Badge(objBuff.Get(), lbBuff.Get(), gm::Text(50004));
    greatmanSummonAble = true;
    gm::Show(objVisualEff, true);
  } else {
    txGreatman->grey = true;
    gm::Show(objVisualEff, false);
  }
}

void GreatManManageList::PromotionCheck() {
  // Sets the effect either way. The same object also marks a great man ready to be bought, but
  // that happens only in state None, where this check is not run.
  gm::Show(objVisualEff, gm::PromotionReady(greatmanInfo));
}

void GreatManManageList::OnClickList() {
  const auto type = static_cast<GreatManType>(greatmanInfo.GreatmanType);
  const bool setClass = thisType == ManageListUsingType::InSetClassPopup;
  // The appointment popup without callbackOnIdle needs neither the state nor the popup manager, so
  // it is served before both.
  if (setClass && !callbackOnIdle) {
    if (onClickCallBack) onClickCallBack(type);
    return;
  }
  auto* ui = gm::Manager();
  if (!ui) return;
  switch (static_cast<S>(greatmanInfo.State)) {
    case S::GSGT_None:
      // Uses the flag from the last paint: enough fragments send the purchase request at once, too
      // few open the popup that explains how to get him.
      if (greatmanSummonAble) {
        if (auto* hub = gm::Hub()) hub->ReqBuyGreatmanByFragmentItem(type);
      } else if (auto* p = ui->MakePopup<GreatManGetConditionPopup>(
                     ui::PopupType::GreatManGetCondition)) {
        p->SetInfo(type);
      }
      return;
    case S::GSGT_PlunderMove:
    case S::GSGT_Plunder:
    case S::GSGT_Injury:
      if (auto* p = ui->MakePopup<GreatManPlunderInfoPopup>(ui::PopupType::GreatManPlunderInfo))
        p->SetInfo(greatmanInfo);
      return;
    case S::GSGT_Training:
    case S::GSGT_Idle:
      if (setClass) {
        if (onClickCallBack) onClickCallBack(type);
      } else if (auto* p = ui->MakePopup<GreatManManageDetailPopup>(
                     ui::PopupType::GreatManManageDetail)) {
        p->SetData(greatmanInfo);
      }
      return;
    default:
      return;
  }
}

void GreatManManageList::OnChangeGreatmanInfo() {
  // Fetches the current record, since the row holds only a copy. If the great man is not held, as
  // in a fragment row, the copy stays and SetUI merely counts the fragments again.
  if (const pc::GreatmanInfo* held =
          routine::HeldGreatman(static_cast<GreatManType>(greatmanInfo.GreatmanType)))
    greatmanInfo = *held;
  SetUI();
}

void GreatManManageList::OnLevelUpGreatman(GreatManType type, int64_t, int32_t) {
  // Roster rows ignore this notice, as do rows for another great man. The experience and level
  // passed in are not read; the paint uses the row's own record.
  if (thisType != ManageListUsingType::InSetClassPopup ||
      static_cast<uint16_t>(type) != greatmanInfo.GreatmanType)
    return;
  // Read before SetUI, which hides the selection mark; the player's choice would otherwise vanish
  // on a level-up.
  const bool selected = objSelected.Get() && objSelected->ActiveSelf();
  SetUI();
  SetParts_Selected(selected);
}

// --- Popup ---------------------------------------------------------------------------------------

void GreatManManagePopup::Awake() {
  PopupController::Awake();
  // The observer is added to the popup's own object, where it finds the popup again by
  // GetComponent. The test keeps a second one from being added, which would run Init twice per
  // notice.
  if (!GetObject().GetComponent<GreatManManageObserver>())
    GetObject().AddComponent<GreatManManageObserver>();
  gm::BindClick(dictionaryButton.Get(), this, &GreatManManagePopup::OnClickGreatmanDictionaryBtn);
  gm::BindClick(backButton.Get(), this, &GreatManManagePopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManManagePopup::OnCloseAllPopup);
  // The empty roster says so in words, not by a blank grid alone.
  if (engine::Object* o = widgets::FindOrCreatePath(*objEmpty, "Label")) {
    auto* label = o->GetComponent<widgets::UILabel>();
    (label ? label : o->AddComponent<widgets::UILabel>())->SetText(gm::Text(50200));
  }
}

void GreatManManagePopup::Start() {
  PopupController::Start();
  Init();
}

void GreatManManagePopup::Init() {
  // Init rebuilds the whole list and may run any number of times: rows are reused by number, and
  // those beyond the new count are hidden at the end.
  questNaviGreatmanType = GU::GetQuestNaviEffectValue<GreatManType>();
  const auto& men = core::GameData::GreatmanInfo;
  std::vector<pc::GreatmanInfo> owned;
  if (men)
    for (const pc::GreatmanInfo& g : men->greatmanInfoList)
      if (!GU::CheckBaseGreatmanType(static_cast<GreatManType>(g.GreatmanType))) owned.push_back(g);
  // Owned great men are listed by ascending type, so their places do not depend on the order in
  // which the records are held.
  std::stable_sort(owned.begin(), owned.end(),
                   [](const auto& a, const auto& b) { return a.GreatmanType < b.GreatmanType; });
  engine::Object& list = *grid;
  std::size_t n = 0;
  GreatManManageList* navi = nullptr;
  for (const pc::GreatmanInfo& g : owned) {
    auto* row = gm::ShowRow<GreatManManageList>(list, ++n);
    if (!row) break;
    // The row takes the copy before IsNew is cleared on the held record. The clearing goes through
    // HeldGreatman because owned contains copies, and a change there would be lost.
    row->SetData(g);
    // The roster has been seen.
    if (pc::GreatmanInfo* held = routine::HeldGreatman(static_cast<GreatManType>(g.GreatmanType)))
      held->IsNew = false;
    const bool highlighted = g.GreatmanType == static_cast<uint16_t>(questNaviGreatmanType) &&
                             questNaviGreatmanType != GreatManType{};
    row->SetQuestNaviEffect(highlighted);
    if (highlighted) navi = row;
  }
  if (navi && scrollView.Get()) {
    const engine::Vec3 p = navi->GetObject().LocalPosition();
    scrollView->MoveRelative({0, -p.y, 0});
    scrollView->RestrictWithinBounds(true);
  }
  // Fragment stacks: the ones that reach the price first, then the larger.
  struct Stack {
    GreatManType type;
    int64_t count;
    bool enough;
  };
  std::vector<Stack> stacks;
  std::size_t fragmentSlots = 0;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->Inventory_data && town->Inventory_data->Inven)
    for (const pc::InvenSlot& slot : *town->Inventory_data->Inven) {
      if (!slot.Item) continue;
      const auto item = static_cast<nDataTables::ItemType>(slot.Item->ItemType);
      if (!gm::IsFragmentItem(item)) continue;
      // Counted before the price lookup, so any fragment stack keeps the empty notice away, even
      // one that gives no row.
      ++fragmentSlots;
      const auto* buy = gm::BuyRowOfFragment(item);
      if (!buy) continue;
      stacks.push_back(
          {buy->GreatManType, slot.Item->ItemCount, slot.Item->ItemCount >= buy->FragmentCost});
    }
  // Stacks of 30 with price 50, 80 with price 100 and 60 with price 60 come out as 60, 80, 30:
  // only the 60 reaches its price, and the rest go by size.
  std::stable_sort(stacks.begin(), stacks.end(), [](const Stack& a, const Stack& b) {
    if (a.enough != b.enough) return a.enough;
    return a.count > b.count;
  });
  for (const Stack& s : stacks) {
    const bool ownedAlready = std::any_of(owned.begin(), owned.end(), [&](const auto& g) {
      return g.GreatmanType == static_cast<uint16_t>(s.type);
    });
    // Fragments of a great man already owned serve his promotion, so they get no summon row of
    // their own.
    if (ownedAlready) continue;
    // The numbering goes on from the owned rows, which puts the summon rows after them in the same
    // grid.
    auto* row = gm::ShowRow<GreatManManageList>(list, ++n);
    if (!row) break;
    row->SetSummonAble(s.type);
    row->SetQuestNaviEffect(false);
  }
  gm::HideRowsAfter(list, n);
  if (auto* g = list.GetComponent<widgets::UIGrid>()) g->Reposition();
  // The notice appears only when there are neither owned great men nor fragment slots.
  gm::Show(objEmpty, owned.size() + fragmentSlots < 1);
}

void GreatManManagePopup::OnClickGreatmanDictionaryBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManDictionary);
}

void GreatManManagePopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

// Inventory changes matter here because fragment counts decide which summon rows exist and how
// they are sorted.
void GreatManManagePopup::OnChangeInvenItem() { Init(); }
void GreatManManagePopup::OnChangeGreatmanInfo() { Init(); }

// Passes the notice on to the popup on the same object and does nothing if there is none.
void GreatManManageObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<GreatManManagePopup>()) p->OnChangeInvenItem();
}

void GreatManManageObserver::OnChangeGreatmanInfo() {
  if (auto* p = GetObject().GetComponent<GreatManManagePopup>()) p->OnChangeGreatmanInfo();
}

}  // namespace content

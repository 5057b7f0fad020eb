/*
 * Runs three linked popups on one flow: a queued argument or hub hook brings in data, a SetInfo or
 * Init call redraws from it, and button handlers send requests back through the hub. The gate
 * keeps the latest detail record in info, and both its cells and its bottom bar are drawn from
 * that record. Tabs and cells hold no pointer to the gate; they look it up when clicked and call
 * ShowGrade or Select on it. Replies to a refetch go through the same SetInfo as the first
 * opening, so that method has to cope with being run repeatedly. Static monster data comes from
 * the alliance building table, while points and cooldowns come from the player's own alliance
 * info.
 */
#include "alliance/AllianceMonsterPopups.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceActivityRows.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSummon.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/ScreenDump.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceMonsterGrade;
constexpr const char* kMonsterSheet = "String_UI_Alliance";
constexpr int kMonsterTabGroup = 261;
// Server times here are in nanoseconds; this turns a difference between two of them into whole
// seconds.
constexpr int64_t kMonsterNanoPerSec = 1'000'000'000;
// The monster cells' pitch and the width of the visible list area.
constexpr float kMonsterCellWidth = 220;
// Exactly three cells of 220 fit, so scrolling starts to matter from the fourth cell on.
constexpr float kMonsterListWidth = 660;

// Returns a copy of the rows, or an empty list when the table is not available, so callers can
// loop over it without a check of their own.
std::vector<nDataTables::cAllianceMonster_Attribute> MonsterRows() {
  const auto t = datatables::AllianceBuildingTable();
  return t ? t->AllianceMonster_Attribute : std::vector<nDataTables::cAllianceMonster_Attribute>{};
}

// The rules give channels from 0 to 255 and the widgets take 0 to 1, so 255 becomes 1.0 and 51
// becomes 0.2.
widgets::Color MonsterColor(AllianceMonsterGrade grade, bool alpha) {
  const auto c = rules::GameUtils::GetAllianceMonsterGradeColor(grade, alpha);
  return widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Answers from the last field object reply held in the game data, without sending a request. Any
// missing link in that chain counts as not summoned. State 4 is the same state in which the gate's
// Update refreshes the remaining life.
bool SummonedNow(int level) {
  const auto& holder = core::GameData::MyAllianceInfo;
  const auto* fo = holder ? holder->rspGetAllianceFieldObjInfo_data.get() : nullptr;
  if (!fo || !fo->AlFOInfo || !fo->AlFOInfo->MonsterInfo) return false;
  for (const auto& m : *fo->AlFOInfo->MonsterInfo)
    if (m.StateType == 4 && m.AllianceMonsterLevel == level) return true;
  return false;
}

void CloseMonsterType(ui::PopupType type) {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(type);
}

}  // namespace

// The hook callback holds a weak reference because a hook can arrive after the popup is gone.
// Hooks that come before SetInfo has stored a record are ignored, since there is nothing to
// rebuild yet.
void AllianceMonsterPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<AllianceMonsterPopup>();
  Observe(*this)->on = [weak](std::string_view hook) {
    auto* s = weak.Get();
    if (!s || !s->info) return;
    // This hook redraws the bar alone: the summon points it depends on live in the alliance info,
    // not in the gate's record.
    if (hook == "OnModifiedAllianceInfo") return s->BuildBottom();
    if (hook == "OnSummonMonster") return s->Refetch();
    if (hook == "OnGetAllianceFieldObjInfo") {
      const auto& holder = core::GameData::MyAllianceInfo;
      const auto* fo = holder ? holder->rspGetAllianceFieldObjInfo_data.get() : nullptr;
      // Compares the first monster record's state with the one on display and asks for the details
      // again when they differ. An equal state sends no request, so repeated hooks cost nothing.
      if (fo && fo->AlFOInfo && fo->AlFOInfo->MonsterInfo && !fo->AlFOInfo->MonsterInfo->empty() &&
          (*fo->AlFOInfo->MonsterInfo)[0].StateType != s->info->StateType)
        s->Refetch();
    }
  };
  Bind(this, open.Get(), &AllianceMonsterPopup::OnOpen);
  Bind(this, attack.Get(), &AllianceMonsterPopup::OnAttack);
  Bind(this, donation.Get(), &AllianceMonsterPopup::OnDonation);
  BindAt(this, "BackButton", &AllianceMonsterPopup::OnClickBackButton);
  BindAt(this, "CloseButton", &AllianceMonsterPopup::OnCloseAllPopup);
}

void AllianceMonsterPopup::Start() {
  PopupController::Start();
  // The bottom bar reads the summon points from the player's alliance info, so a fresh copy is
  // requested as the popup starts.
  if (auto* hub = routine::Hub<routine::HubAllianceMembership>()) hub->ReqGetMyAllianceInfo();
}

void AllianceMonsterPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  using Ptr = std::shared_ptr<pc::FieldAllianceMonsterDetailInfo>;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
  // must hold exactly this shared_ptr type; a raw pointer or a shared_ptr to const would be
  // ignored and leave the popup without a record.
  if (const auto* p = args.empty() ? nullptr : std::any_cast<Ptr>(&args[0]); p && *p) SetInfo(*p);
}

// Takes a non-null record, which both callers check first. The record is stored before anything is
// drawn because ShowGrade and BuildBottom return early without it. After a refetch this also moves
// the view back to the starting grade's tab, while the chosen level is kept.
void AllianceMonsterPopup::SetInfo(const std::shared_ptr<pc::FieldAllianceMonsterDetailInfo>& i) {
  info = i;
  const AllianceMonsterGrade start =
      activity::StartMonsterGrade(MonsterRows(), info->SummonableMonsterMaxLevel);
  int count = 0;
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceMonster_GradeTab) {
      // The third tab is row 2: count is read for the index and then raised, so after the loop it
      // equals the number of tabs in use.
      auto* tab = RowAt<AllianceMonsterTabList>(*tabGrid, count++, 0);
      tab->gradeType = row.AllianceMonsterGrade;
      tab->label->SetText(rules::GameUtils::GetAllianceMonsterGradeText(row.AllianceMonsterGrade));
      tab->sprite->color = MonsterColor(row.AllianceMonsterGrade, false);
      tab->toggle->Set(row.AllianceMonsterGrade == start, false);
    }
  HideRowsFrom(*tabGrid, count);
  // Called directly rather than left to the tab's change event, so the cells are rebuilt even when
  // the starting tab was already on.
  ShowGrade(start);
  BuildBottom();
}

// Fills the list with one grade's monsters and marks the chosen one. The first run with a record
// picks the default selection; later runs keep selectLevel, so a choice survives a change of tab
// and is marked again when its grade returns.
void AllianceMonsterPopup::ShowGrade(AllianceMonsterGrade grade) {
  if (!info) return;
  if (!initContentListSetting) selectLevel.reset();
  int count = 0;
  int selected = -1;
  for (const auto& row : MonsterRows()) {
    if (row.AllianceMonsterGrade != grade) continue;
    auto* cell = RowAt<AllianceMonsterList>(*contentGrid, count++, 0);
    // The count has already been raised, hence the minus one: the first cell sits at 0, the second
    // at 220, the third at 440.
    cell->GetObject().SetLocalPosition(
        engine::Vec3{kMonsterCellWidth * static_cast<float>(count - 1), 0, 0});
    cell->SetInfo(row.AllianceMonsterLevel, grade, info->SummonableMonsterMaxLevel);
    // The default is the highest summonable level, and it can be found only if that level belongs
    // to the grade being drawn. Otherwise selectLevel stays empty until a cell is clicked.
    if (!initContentListSetting && row.AllianceMonsterLevel == info->SummonableMonsterMaxLevel)
      selectLevel = row.AllianceMonsterLevel;
    const bool chosen = selectLevel && *selectLevel == row.AllianceMonsterLevel;
    if (chosen) selected = count - 1;
    // Has to follow the cell's SetInfo, which hides the selection mark.
    Show(cell->select.Get(), chosen);
  }
  HideRowsFrom(*contentGrid, count);
  // The list starts at its left end; a selected cell past the visible area's right edge is
  // scrolled into view.
  const float right = kMonsterCellWidth * static_cast<float>(selected + 1);
  // With the fifth cell selected, right is 1100 and the list moves to 660 - 1100 = -440, putting
  // that cell against the right edge. The third cell ends at exactly 660 and needs no move. With
  // no selection, right is 0 and the list stays at its left end.
  contentGrid->SetLocalPosition(
      engine::Vec3{selected >= 0 && right > kMonsterListWidth ? kMonsterListWidth - right : 0.f,
                   contentGrid->LocalPosition().y, contentGrid->LocalPosition().z});
  // From here on a rebuild leaves the selection alone; without this flag every tab change or
  // refetch would reset it to the default.
  initContentListSetting = true;
}

// Moves the mark among the existing cells without rebuilding them, so the scroll position is kept.
// The level is stored as well, because OnOpen summons it and ShowGrade restores the mark from it.
void AllianceMonsterPopup::Select(int level) {
  selectLevel = level;
  for (engine::Object* child : contentGrid->Children())
    if (auto* cell = child->GetComponent<AllianceMonsterList>())
      Show(cell->select.Get(), cell->level == level);
}

// Hides the three bars first, so at most one is visible whatever was shown before. Without
// alliance info the points count as 0.
void AllianceMonsterPopup::BuildBottom() {
  for (engine::Object* o : {open.Get(), attack.Get(), donation.Get()}) Show(o, false);
  if (!info) return;
  const auto* mine = OwnAllianceInfo();
  const int64_t points = mine ? mine->MyAlSummonsPoint : 0;
  switch (activity::MonsterGateBar(info->StateType, points)) {
    case activity::GateBar::Attack:
      Show(attack.Get(), true);
      summonTargetLabel->SetText(rules::LocalText(
          kMonsterSheet, 77, rules::GameUtils::GetAllianceMonsterName(info->AllianceMonsterLevel)));
      // Fills the life bar at once instead of leaving old values until the next Update.
      ShowLife();
      break;
    case activity::GateBar::Donation:
      Show(donation.Get(), true);
      pointCompareLabel->SetText(
          rules::LocalText(kMonsterSheet, 10193, points, core::GameConst::SummonPointMax));
      break;
    case activity::GateBar::Summon:
      Show(open.Get(), true);
      pointLabel->SetText(std::to_string(core::GameConst::AllianceMonsterUseSummonPoint));
      break;
    case activity::GateBar::None:
      break;
  }
}

// The remaining life shrinks with time, so it is redrawn on each update while the gate is in state
// 4.
void AllianceMonsterPopup::Update() {
  if (info && info->StateType == 4) ShowLife();
}

// Reads info without a check; both callers have made sure that it is set.
void AllianceMonsterPopup::ShowLife() {
  summonStateLabel->SetText(
      rules::GameUtils::GetAllianceMonsterRemainTimeText(info->AllianceMonsterStartTick));
  summonProgressBar->SetValue(
      rules::GameUtils::GetAllianceMonsterRemainRatio(info->AllianceMonsterStartTick));
}

// Asks for the gate's details by its position, so a record without one cannot be refreshed. The
// reply may come after the popup has closed, hence the weak reference, and an empty reply leaves
// the current view as it is.
void AllianceMonsterPopup::Refetch() {
  auto* hub = routine::Hub<routine::HubWorldAllianceObjects>();
  if (!hub || !info || !info->Pos) return;
  auto weak = WeakAs<AllianceMonsterPopup>();
  hub->ReqGetAllianceMonsterDetailInfo(
      *info->Pos, [weak](const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
        auto* s = weak.Get();
        if (s && rsp && rsp->AlMonsterInfo) s->SetInfo(rsp->AlMonsterInfo);
      });
}

void AllianceMonsterPopup::OnOpen() {
  if (!rules::GameUtils::CheckPossiblePrivilegeGroup(
          nDataTables::AlliancePrivilegeFunction::ALPF_AllianceMonsterSummon, true))
    return;
  // Nothing is chosen when the gate's level matches no monster and none was picked.
  if (!selectLevel || !info) return;
  // Level and position are copied for the confirmation callback, which then needs neither this
  // popup nor its current selection. Confirming acts on the level named in the question.
  const int level = *selectLevel;
  const std::vector<int32_t> pos = info->Pos.value_or(std::vector<int32_t>{});
  OkPopup(rules::LocalText(kMonsterSheet, 71),
          rules::LocalText(kMonsterSheet, 74, rules::GameUtils::GetAllianceMonsterName(level)),
          rules::LocalText(kMonsterSheet, 73), [level, pos] {
            if (auto* hub = routine::Hub<routine::HubAllianceSummon>())
              hub->ReqSummonMonster(level, pos);
            // Closes the gate as soon as the request is handed over, without waiting for the
            // reply.
            CloseMonsterType(ui::PopupType::AllianceMonster);
          });
}

// From the town the attack is handed to moveToGate and ends there, even when no handler is set.
// Anywhere else it opens the choice of gathering time for a joint march on the gate's position.
void AllianceMonsterPopup::OnAttack() {
  if (!info) return;
  const std::vector<int32_t> pos = info->Pos.value_or(std::vector<int32_t>{});
  auto* ui = ui::UIManager::instance();
  if (ui && ui->GetCurGameState() == ui::GameState::MyTown) {
    if (moveToGate) moveToGate(pos);
    return;
  }
  const auto* mine = OwnAllianceInfo();
  // Falls back to an empty name when the player has no alliance record or the record carries no
  // name.
  const std::string own =
      mine && mine->MyAlliance ? mine->MyAlliance->Name.value_or("") : std::string();
  if (auto* hub = routine::Hub<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SelectMultiMarchTime(pos, static_cast<nDataTables::FieldObjType>(info->Type), 0,
                                        rules::GameUtils::GetMaxMultiMarchJoinUnit(), 0, false, 0,
                                        static_cast<uint8_t>(info->AllianceMonsterLevel), "", "",
                                        own);
}

void AllianceMonsterPopup::OnDonation() {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceMonsterDonation);
}

void AllianceMonsterPopup::OnClickBackButton() { CloseMonsterType(ui::PopupType::AllianceMonster); }

// Closes every open popup, whereas the back button closes the gate alone.
void AllianceMonsterPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceMonsterTabList::Awake() {
  View::Awake();
  toggle->group = kMonsterTabGroup;
  auto weak = WeakAs<AllianceMonsterTabList>();
  // A change event also comes from the tab being switched off, and the value check drops it;
  // otherwise the old grade could be drawn over the new one.
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    auto* s = weak.Get();
    if (!s || !s->toggle->Value()) return;
    // Climbs from the tab through its parents to the nearest gate popup, so the tab works at any
    // depth below it.
    for (engine::Object* o = &s->GetObject(); o; o = o->Parent())
      if (auto* popup = o->GetComponent<AllianceMonsterPopup>())
        return popup->ShowGrade(s->gradeType);
  });
}

void AllianceMonsterList::Awake() {
  View::Awake();
  Bind(this, &listButton->GetObject(), &AllianceMonsterList::OnClickList);
  Bind(this, &detailButton->GetObject(), &AllianceMonsterList::OnDetail);
}

// Draws a cell that may have shown another level before, so each state object is hidden and the
// picture's colour is set in both branches. With a maximum of 5, level 5 is open and level 6 is
// locked.
void AllianceMonsterList::SetInfo(int lv, AllianceMonsterGrade grade, int maxLevel) {
  level = lv;
  lastCatchedMonsterLevel = maxLevel;
  texture->SetSpriteName(rules::GameUtils::GetAllianceMonsterTexture(lv));
  for (engine::Object* o : {locking.Get(), summon.Get(), select.Get()}) Show(o, false);
  locked = maxLevel < lv;
  if (locked) {
    texture->color = widgets::Color{0.5f, 0.5f, 0.5f, 1};
    Show(locking.Get(), true);
    // A locked cell names the monster one level below it: level 6 shows the name of level 5.
    nameLabel->SetText(rules::LocalText(kMonsterSheet, 55,
                                        rules::GameUtils::GetAllianceMonsterName(lv - 1, false)));
  } else {
    texture->color = widgets::Color::White();
    const std::string name = rules::GameUtils::GetAllianceMonsterName(lv, false);
    const bool summoned = SummonedNow(lv);
    nameLabel->SetText(summoned ? rules::LocalText(kMonsterSheet, 76, name) : name);
    Show(summon.Get(), summoned);
  }
  bgSprite->color = MonsterColor(grade, true);
  powerLabel->SetText(base::Format("{0:##,0}", rules::GameUtils::GetAllianceMonsterPower(lv)));
}

// A locked cell answers with a message and leaves the selection unchanged, which keeps locked
// levels out of selectLevel.
void AllianceMonsterList::OnClickList() {
  if (locked) return Toast(rules::LocalText(kMonsterSheet, 56));
  auto* ui = ui::UIManager::instance();
  engine::Object* gate = ui ? ui->GetPopupObj(ui::PopupType::AllianceMonster) : nullptr;
  if (auto* popup = gate ? gate->GetComponent<AllianceMonsterPopup>() : nullptr)
    popup->Select(level);
}

// Has no lock check, so the details of locked levels can be read too. The level must be passed as
// a plain int, the exact type the information popup looks for.
void AllianceMonsterList::OnDetail() {
  OpenWithArgs(ui::PopupType::AllianceMonsterInfo, {std::any(level)});
}

namespace {

// Each pool's row is made once, inactive, from the same parts the activity screens' rows have.
void SetUpRowPool(engine::Object& popup, ui::ObjectPool& pool, const char* name,
                  ui::CommonList* (*makeRow)(engine::Object&, int)) {
  // A pool that already has a living template is left as it is, so setting up twice does not add a
  // second one.
  if (!pool.Objects.empty() && pool.Objects[0].Get()) return;
  engine::Object* holder = widgets::FindOrCreatePath(popup, std::string("RowTemplates/") + name);
  engine::Object& row = makeRow(*holder, 0)->GetObject();
  row.SetActive(false);
  // The pool gets a weak reference; the template stays in the popup's own tree under RowTemplates.
  pool.Objects = {row.Weak()};
  widgets::GridOf(pool.GetObject(), widgets::Arrangement::Vertical, 400, 70);
}

// Every pooled row back, under a name no shown row answers to.
void ReturnRows(ui::ObjectPool& pool) {
  pool.ReturnAll(false);
  for (engine::Object* o : pool.GetObjectListAll()) o->SetName("Pooled");
}

// Names the rows 1, 2, 3 in the order taken. The counter rises only when the pool yields a row, so
// afterwards it tells the caller how many are shown.
ui::CommonList* TakeRow(ui::ObjectPool& pool, int& n) {
  engine::Object* o = pool.GetObject(0, true);
  if (!o) return nullptr;
  o->SetName(std::to_string(++n));
  // A copy does not carry the row's list component: a new row gets its own.
  auto* row = o->GetComponent<ui::CommonList>();
  return row ? row : o->AddComponent<ui::CommonList>();
}

// Where the grids and the reward table put each row, by its named part.
void ShowPlaces(ui::ObjectPool& pool, const engine::Object& frame, const char* part) {
  for (engine::Object* o : pool.GetActiveObjectListAll())
    if (engine::Object* p = o->Find(part)) widgets::ShowPlaceOnDump(*p, frame, true);
}

}  // namespace

// The pools need their template rows before SetInfo can take any from them.
void AllianceMonsterInfoPopup::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  SetUpRowPool(root, *contributionRewardObjectPool, "Item", &ItemRow);
  SetUpRowPool(root, *winRewardObjectPool, "Item", &ItemRow);
  SetUpRowPool(root, *unitObjectPool, "Unit", &UnitRow);
  SetUpRowPool(root, *buffObjectPool, "Effect", &EffectRow);
  rewardTable->columns = 1;
  BindAt(this, "Next", &AllianceMonsterInfoPopup::OnNext);
  BindAt(this, "Before", &AllianceMonsterInfoPopup::OnBefore);
  BindAt(this, "BackButton", &AllianceMonsterInfoPopup::OnClickBackButton);
}

void AllianceMonsterInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const int* lv = args.empty() ? nullptr : std::any_cast<int>(&args[0])) SetInfo(*lv);
}

// Redraws the whole popup for one level, both on opening and when paging. Each pool gets its rows
// back before new ones are taken, so nothing of the previous level remains.
void AllianceMonsterInfoPopup::SetInfo(int lv) {
  level = lv;
  nameLabel->SetText(
      rules::LocalText(kMonsterSheet, 57, rules::GameUtils::GetAllianceMonsterName(lv)));
  int n = 0;
  ReturnRows(*contributionRewardObjectPool);
  // The last argument picks the reward list: 1 for the contribution rewards, 2 for the victory
  // rewards.
  for (const auto& item : rules::GameUtils::GetAllianceMonsterReward(lv, 1))
    if (auto* row = TakeRow(*contributionRewardObjectPool, n)) row->SetInfoForItem(item);
  n = 0;
  ReturnRows(*winRewardObjectPool);
  for (const auto& item : rules::GameUtils::GetAllianceMonsterReward(lv, 2))
    if (auto* row = TakeRow(*winRewardObjectPool, n)) row->SetInfoForItem(item);
  contributionRewardObjectPool->Reposition();
  winRewardObjectPool->Reposition();
  // Runs after both inner lists are laid out, because the table stacks them by their size. The
  // places are reported only after this, once the rows are in their final positions.
  rewardTable->Reposition();
  ShowPlaces(*contributionRewardObjectPool, rewardTable->GetObject(), "ItemName");
  ShowPlaces(*winRewardObjectPool, rewardTable->GetObject(), "ItemName");
  const auto t = datatables::AllianceBuildingTable();
  n = 0;
  ReturnRows(*unitObjectPool);
  if (t)
    for (const auto& u : t->AllianceMonster_Unit)
      if (u.AllianceMonsterLevel == lv) {
        pc::UnitObj unit;
        unit.Type = static_cast<uint16_t>(u.UnitType);
        unit.Count = u.UnitTypeCount;
        if (auto* row = TakeRow(*unitObjectPool, n)) row->SetInfoForUnit(unit);
      }
  unitObjectPool->Reposition();
  ShowPlaces(*unitObjectPool, unitObjectPool->GetObject(), "UnitName");
  n = 0;
  ReturnRows(*buffObjectPool);
  if (t)
    for (const auto& e : t->AllianceMonster_Effect)
      if (e.AllianceMonsterLevel == lv && static_cast<int>(e.EffectTypeID) != 0) {
        pc::Effect effect;
        effect.EffectTypeID = static_cast<uint16_t>(e.EffectTypeID);
        effect.EffectValue = e.EffectValue;
        if (auto* row = TakeRow(*buffObjectPool, n)) row->SetInfoForEffect(effect);
      }
  buffObjectPool->Reposition();
  // A bare object in the template: the dump names it while it shows.
  if (engine::Object* empty = emptyBuff.Get()) widgets::ShowMarkerOnDump(*empty);
  // Here n holds the number of effect rows taken, so the empty notice also appears when the table
  // is not available.
  Show(emptyBuff.Get(), n == 0);
}

// Takes the last row as the highest level, which relies on the table being in ascending order. If
// that row is level 10, paging from 9 gives 10 >= 10 and moves on, while from 10 it gives 10 >= 11
// and shows the message.
void AllianceMonsterInfoPopup::OnNext() {
  const auto rows = MonsterRows();
  if (!rows.empty() && rows.back().AllianceMonsterLevel >= level + 1) return SetInfo(level + 1);
  Toast(rules::LocalText(kMonsterSheet, 82));
}

// Level 1 is the lowest: from 2 it goes to 1, and from 1 the result is 0 and the message appears.
void AllianceMonsterInfoPopup::OnBefore() {
  if (level - 1 > 0) return SetInfo(level - 1);
  Toast(rules::LocalText(kMonsterSheet, 81));
}

void AllianceMonsterInfoPopup::OnClickBackButton() {
  CloseMonsterType(ui::PopupType::AllianceMonsterInfo);
}

void AllianceMonsterDonationPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<AllianceMonsterDonationPopup>();
  // Both a finished donation and changed alliance info rebuild the labels, so OnDonation does not
  // have to update them itself.
  Observe(*this)->on = [weak](std::string_view hook) {
    if (hook != "OnContributeSummonsPoint" && hook != "OnModifiedAllianceInfo") return;
    if (auto* s = weak.Get()) s->Init();
  };
  BindAt(this, "DonateButton", &AllianceMonsterDonationPopup::OnDonation);
  BindAt(this, "BackButton", &AllianceMonsterDonationPopup::OnClickBackButton);
}

void AllianceMonsterDonationPopup::Start() {
  PopupController::Start();
  Init();
}

// Safe to repeat, as it only redraws from current data. At or above the maximum the progress text
// gives way to a fixed one without numbers.
void AllianceMonsterDonationPopup::Init() {
  const auto* mine = OwnAllianceInfo();
  const int64_t points = mine ? mine->MyAlSummonsPoint : 0;
  haveKeyLabel->SetText(
      rules::LocalText(kMonsterSheet, 83, rules::GameUtils::GetItemCount(itemType)));
  pointProgressLabel->SetText(
      points < core::GameConst::SummonPointMax
          ? rules::LocalText(kMonsterSheet, 10067, points, core::GameConst::SummonPointMax)
          : rules::LocalText(kMonsterSheet, 70));
  // Dividing as double keeps the fraction even for whole numbers: 50 of 200 gives 0.25, where
  // integer division would give 0.
  pointProgressBar->SetValue(
      static_cast<float>(static_cast<double>(points) / core::GameConst::SummonPointMax));
  // Sets the waiting text right away, so it matches the labels above without waiting for the next
  // update.
  Update();
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceMonster_Donation)
      if (row.DonationItemType == itemType) {
        onceMonsterPointLabel->SetText(std::to_string(row.AlliancemonsterSummonPoint));
        onceHonorLabel->SetText(std::to_string(row.AlliancehonorPoiont));
        onceAlliancePointLabel->SetText(std::to_string(row.AlliancePoiont));
        onceDonationKeyLabel->SetText(std::to_string(row.DonationItemCount));
        break;
      }
}

// Recomputes the time left from the server clock instead of counting down, so it cannot drift.
// Without alliance info the time left is 0 and the method returns before mine is read again.
void AllianceMonsterDonationPopup::Update() {
  const auto* mine = OwnAllianceInfo();
  const int64_t left = mine ? mine->MyAlSummonsPointCooldown - ServerNow() : 0;
  Show(&waitTimeLabel->GetObject(), left > 0);
  if (left <= 0) return;
  std::string text =
      rules::LocalText(kMonsterSheet, 66, rules::GameUtils::GetTimeTextUseNanoSec(left));
  // While donations are blocked, the plain time text is placed inside a second text; otherwise it
  // is shown as it is.
  if (mine->MyAlBlockSummonsPoint) text = rules::LocalText(kMonsterSheet, 87, text);
  waitTimeLabel->SetText(text);
}

// Loops without an end of its own and stops with its handle or its owner. Being static, it does
// not touch the donation popup, and it looks the hub up again on each tick.
engine::Routine AllianceMonsterDonationPopup::RefreshCoolTime() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    if (auto* hub = routine::Hub<routine::HubAllianceSummon>())
      hub->NotifyUpdateAllianceMonsterCoolTime();
  }
}

void AllianceMonsterDonationPopup::OnDonation() {
  const auto* mine = OwnAllianceInfo();
  if (!mine) return;
  // The time is read once, so the check and the waiting times shown below agree with each other.
  const int64_t now = ServerNow();
  switch (activity::SummonDonateCheck(rules::GameUtils::GetItemCount(itemType),
                                      mine->MyAlBlockSummonsPoint, mine->MyAlSummonsPoint,
                                      mine->MyAlJoinTime, now)) {
    case activity::SummonDonate::NoItem:
      return Toast(rules::LocalText(kMonsterSheet, 84));
    case activity::SummonDonate::PayCooldown: {
      // The block can still be set after the cooldown time has passed; the lower limit of 0 keeps
      // the time and the price from going negative.
      const int64_t left = std::max<int64_t>(0, mine->MyAlSummonsPointCooldown - now);
      auto* gold =
          ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
      if (!gold) return;
      // The popup re-prices the cooldown itself; this routine only ticks it while it is open.
      gold->SetData(
          rules::LocalText(kMonsterSheet, 85),
          rules::LocalText(kMonsterSheet, 69, rules::GameUtils::GetTimeTextUseNanoSec(left)),
          rules::LocalText(kMonsterSheet, 88), rules::GameUtils::ExchangeNanoSecToGoldCoin(left),
          ui::UseGoldCoinUI::eTimerType::BuyAllianceMonsterDonationInitTime, 0, [] {
            if (auto* hub = routine::Hub<routine::HubAllianceSummon>())
              hub->ReqResetSummonsPointCooldownWithGoldCoin();
          });
      // Stops the ticker of an earlier purchase popup first, so that two never run side by side.
      // The new one is started on the purchase popup, not on this one.
      coolTime_.Stop();
      coolTime_ = gold->StartRoutine(RefreshCoolTime());
      return;
    }
    case activity::SummonDonate::Send:
      if (auto* hub = routine::Hub<routine::HubAllianceSummon>())
        hub->ReqContributeSummonsPoint(itemType);
      return;
    case activity::SummonDonate::TooNew: {
      // Rounds down to whole seconds. Someone who joined 3600 seconds ago under a limit of 14400
      // is told to wait another 10800 seconds, or 3 hours.
      const int64_t waited = (now - mine->MyAlJoinTime) / kMonsterNanoPerSec;
      const int64_t rest = core::GameConst::DonationStandardBlockCoolingtime - waited;
      return Toast(rules::LocalText(kMonsterSheet, 92,
                                    rules::GameUtils::GetTimeTextWithoutZero(
                                        core::GameConst::DonationStandardBlockCoolingtime),
                                    rules::GameUtils::GetTimeTextUseSec(rest)));
    }
    case activity::SummonDonate::Full:
      return Toast(rules::LocalText(kMonsterSheet, 89));
  }
}

void AllianceMonsterDonationPopup::OnClickBackButton() {
  CloseMonsterType(ui::PopupType::AllianceMonsterDonation);
}

// Ties each popup type to its controller class, so it has to run before any of the three is
// opened.
void RegisterAllianceMonsterPopups() {
  using ui::UIManager;
  UIManager::RegisterPopupController<AllianceMonsterPopup>(ui::PopupType::AllianceMonster);
  UIManager::RegisterPopupController<AllianceMonsterInfoPopup>(ui::PopupType::AllianceMonsterInfo);
  UIManager::RegisterPopupController<AllianceMonsterDonationPopup>(
      ui::PopupType::AllianceMonsterDonation);
}

}  // namespace alliance

/*
 * Drives two popups about field monsters: one shows a monster's strength, troops, rewards, level
 * effects and bookmark, the other plays the reward rows of a first kill. The information popup
 * stores the short record, looks up its table row once and refills each section from those two;
 * its buttons hand over to the march check, the monster search or the bookmark toggle. The
 * first-kill popup copies the mail body and runs `Direction`, a routine that starts and stops
 * `Vibration` and `MoveUp` and unlocks the receive button at its end. The routines keep a raw
 * pointer to their popup, so `OnDestroy` stops them.
 */
#include "field/FieldMonsterPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "field/FieldBookmark.h"
#include "field/FieldContentPopups.h"
#include "field/FieldContentRows.h"
#include "field/FieldHub.h"
#include "field/FieldMoves.h"
#include "field/FieldObjects.h"
#include "field/FieldPopupBinding.h"
#include "field/FieldRaidBanditPopups.h"
#include "field/troops/SelectUnitPopup_Base.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/session/HubNotices.h"
#include "routine/world/HubWorldBookmark.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/ItemGroups.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/Notices.h"
#include "rules/town/Capacities.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MonsterTable.h"
#include "ui/PopupType.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

namespace {

constexpr const char* kFieldSheet = "String_UI_Field";

// A missing texture widget is ignored, while a missing asset clears the shown name, so no picture
// of an earlier monster stays behind.
void SetTexture(widgets::UITexture* texture, const std::shared_ptr<engine::Asset>& asset) {
  if (texture) texture->mainTexture = asset ? asset->Name() : std::string();
}

// Without a town record this gives 0, the same as no kill at all, and `OnFindMonster` then
// searches for level 1.
int HighestKill(FieldObjType type) {
  auto& town = core::GameData::MyTownInfo;
  return town ? town->GetHighestCatchMonsterLevel(type) : 0;
}

}  // namespace

// --- Monster information -----------------------------------------------------------------------

void FieldMonsterInfoPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldMonsterObserver>(GetObject());
  BindClick(attackButton.Get(), this, &FieldMonsterInfoPopup::OnAttack);
  BindClick(findMonsterButton.Get(), this, &FieldMonsterInfoPopup::OnFindMonster);
  BindClick(bookmarkButton.Get(), this, &FieldMonsterInfoPopup::OnAddBookmark);
  BindClick(explainButton.Get(), this, &FieldMonsterInfoPopup::OnExplain);
  BindClick(backButton.Get(), this, &FieldMonsterInfoPopup::OnClickBackButton);
  // The three objects are the row templates that `ContentRow` is given later. Each needs a
  // `CommonList`, since the rows are filled through it, and is hidden so that the template does
  // not show as an entry of its own.
  for (engine::Object* row : {fieldMonsterInfoRewardItemListObj.Get(),
                              fieldMonsterInfoTroopListObj.Get(), buffListObj.Get()}) {
    if (!row->GetComponent<ui::CommonList>()) row->AddComponent<ui::CommonList>();
    row->SetActive(false);
  }
}

void OpenFieldMonsterInfoPopup(const pc::FieldMonsterShortInfo& monster,
                               const std::vector<int32_t>& coord) {
  auto* popup =
      ui::UIManager::instance()->MakePopup<FieldMonsterInfoPopup>(ui::PopupType::FieldMonsterInfo);
  if (popup) popup->SetInfo(monster, coord);
}

// The coordinate goes in first because the other overload ends up in `SetBookmark`, which reads
// it. Called alone, that overload keeps whatever coordinate was set before.
void FieldMonsterInfoPopup::SetInfo(const pc::FieldMonsterShortInfo& _FieldMonsterShortInfo,
                                    const std::vector<int32_t>& _Coord) {
  coordinate = _Coord;
  SetInfo(_FieldMonsterShortInfo);
}

// `BindParts` comes first, as the sections write to the bound widgets without testing them. A
// missing table row is logged and not fatal: power shows as 0 and the troop list stays empty,
// while rewards and effects are looked up by type and level and do not need the row.
void FieldMonsterInfoPopup::SetInfo(const pc::FieldMonsterShortInfo& _FieldMonsterShortInfo) {
  BindParts();
  fieldMonsterShortInfo = _FieldMonsterShortInfo;
  const auto type = static_cast<FieldObjType>(fieldMonsterShortInfo.Type);
  monster = datatables::MonsterTable()->GetMonster(type, fieldMonsterShortInfo.Level);
  if (!monster)
    engine::log::Warning("FieldMonsterInfoPopup: no monster row for type " +
                         std::to_string(fieldMonsterShortInfo.Type) + " level " +
                         std::to_string(fieldMonsterShortInfo.Level));
  SetBG();
  SetTroops();
  SetRewards();
  SetBookmark();
  SetBuffs();
}

void FieldMonsterInfoPopup::SetBG() {
  const auto type = static_cast<FieldObjType>(fieldMonsterShortInfo.Type);
  const int level = fieldMonsterShortInfo.Level;
  monsterLvAndNameLabel->SetText(GU::GetMonsterLevelName(type, level));
  monsterMessageLabel->SetText(GU::GetMonsterExplainText(type, level));
  SetTexture(monsterTexture.Get(), GU::GetMonsterTexture(type, level));
  const float power = monster ? GU::GetPower(std::optional<std::vector<pc::UnitObj>>(
                                    GU::GetMonsterUnitObjList(*monster)))
                              : 0.0f;
  monsterPowerLabel->SetText(base::Format("{0:##,0}", power));
  helpLabel->SetText(
      ui::LocalFormat("String_UI_Monster", 10019, GU::GetVipLvIncreaseMonsterMarchSpeed()));
  staminaLabel->SetText(
      std::to_string(GU::GetStaminaForSingle(type, level, SingleMarchPurpose::SMPP_Attack)));
  // The flag picks one of two buttons: attack for a level that the highest kill of this kind
  // allows, search for one that it does not. Exactly one of them is active after this.
  catchBeforeMonster = MonsterLevelHuntable(level, HighestKill(type));
  attackButton->GetObject().SetActive(catchBeforeMonster);
  findMonsterButton->GetObject().SetActive(!catchBeforeMonster);
}

void FieldMonsterInfoPopup::SetTroops() {
  engine::Object& list = troopInfoGrid->GetObject();
  ClearContentRows(list);
  // `n` grows only for units with a non-zero type, because the type test stands before `++n`.
  // Units of type 3, 0 and 5 thus become rows 1 and 2, without a gap in the grid.
  std::size_t n = 0;
  if (monster)
    for (const auto& unit : GU::GetMonsterUnitObjList(*monster))
      if (unit.Type != 0)
        if (auto* row = ContentRow(list, ++n, RowKind::Unit, fieldMonsterInfoTroopListObj.Get())) row->SetInfoForUnit(unit);
  troopInfoGrid->Reposition();
  rewardInfoGrid->Reposition();
}

void FieldMonsterInfoPopup::SetRewards() {
  engine::Object& list = rewardInfoGrid->GetObject();
  ClearContentRows(list);
  const auto type = static_cast<FieldObjType>(fieldMonsterShortInfo.Type);
  const auto items =
      datatables::MonsterTable()->GetAcquisitionItem(type, fieldMonsterShortInfo.Level);
  // The span is a view into the table's own list and owns nothing. Without an item table it stays
  // empty, and both helpers below are called with no groups.
  const auto itemTable = datatables::ItemTable();
  std::span<const nDataTables::cItemGroup_List> groups;
  if (itemTable) groups = itemTable->ItemGroup_List;
  std::size_t n = 0;
  // Groups come first, then the single items that belong to no group. Both loops share `n`, so
  // with two groups the first single item takes row 3 and does not overwrite a group's row.
  for (int32_t g : GU::GetItemDisplayGroupTypeList(groups, items))
    if (auto* row = ContentRow(list, ++n, RowKind::ItemGroup, fieldMonsterInfoRewardItemListObj.Get()))
      row->SetInfoForItemGroup(static_cast<nDataTables::ItemDisplayGroupType>(g));
  for (const auto& item : GU::GetInvenItemListExceptGroup(groups, items))
    if (auto* row = ContentRow(list, ++n, RowKind::Item, fieldMonsterInfoRewardItemListObj.Get())) row->SetInfoForItem(item);
  rewardInfoGrid->Reposition();
}

// The sprite's active state doubles as the popup's record of whether the cell is bookmarked:
// `OnAddBookmark` reads it back to decide which way to toggle. An empty coordinate counts as not
// bookmarked.
void FieldMonsterInfoPopup::SetBookmark() {
  bookmarkSpriteObj->SetSpriteName("Icon_BookMark");
  bookmarkSpriteObj->GetObject().SetActive(!coordinate.empty() && CellIsBookmarked(coordinate));
}

void FieldMonsterInfoPopup::SetBuffs() {
  engine::Object& list = buffGrid->GetObject();
  ClearContentRows(list);
  std::size_t n = 0;
  // A level's effects hold for every monster kind of that level.
  for (const auto& row : datatables::MonsterTable()->Monster_Effect) {
    if (row.MonsterLevel != fieldMonsterShortInfo.Level) continue;
    pc::Effect effect;
    effect.EffectTypeID = static_cast<uint16_t>(row.EffectTypeID);
    effect.EffectValue = row.EffectValue;
    if (auto* r = ContentRow(list, ++n, RowKind::Effect, buffListObj.Get())) r->SetInfoForEffect(effect);
  }
  // The placeholder shows when no effect row matched the level; it is set on both outcomes because
  // the popup can be filled again for another monster.
  emptyBuff->SetActive(n == 0);
  buffGrid->Reposition();
}

// Reached through `FieldMonsterObserver`, which `Awake` puts on the same object, so a bookmark
// changed elsewhere also updates the sprite.
void FieldMonsterInfoPopup::OnUpdateBookMarkInfo() { SetBookmark(); }

void FieldMonsterInfoPopup::OnAttack() {
  const auto type = static_cast<FieldObjType>(fieldMonsterShortInfo.Type);
  const int32_t level = fieldMonsterShortInfo.Level;
  // The position in the record wins; the coordinate handed to `SetInfo` fills in when the record
  // has none.
  const std::vector<int32_t> pos = fieldMonsterShortInfo.Pos.value_or(coordinate);
  // The callback captures type, level and position by value and not the popup, so it may run after
  // the popup is gone. The unit limit is read when it runs, not at the click.
  GU::CheckMarch_Attack(type, level, false, 0, pos, [type, level, pos] {
    auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
    if (!hub) return;
    if (auto* popup = hub->OpenPopup_SelectUnit(type))
      popup->SetInfo(type, 0, GU::GetOnceMarchMaxUnitCount(), pos, SingleMarchPurpose::SMPP_Attack,
                     level);
  });
}

// The popup closes first, and nothing after that touches its members: the level comes from a free
// function and the reply callback captures nothing. Keep it so when adding steps here.
void FieldMonsterInfoPopup::OnFindMonster() {
  OnClickBackButton();
  auto* hub = routine::Hub<routine::HubWorldBookmark>();
  if (!hub) return;
  // The search always aims at the next small monster of the ladder, whatever was tapped.
  const int level = HighestKill(FieldObjType::FO_SmallMonster) + 1;
  hub->ReqSearchFO(
      core::GameData::FieldInfo()->centerCoordinate, FieldObjType::FO_SmallMonster, level,
      [](const std::shared_ptr<pc::RspSearchFO_data>& rsp) {
        // The conditional yields a temporary optional, a copy of the reply's list or an empty one,
        // and the reference keeps it alive to the end of the callback.
        const auto& found = rsp ? rsp->FoundPos : std::nullopt;
        // Each test guards the next: reply present, no error, list present and not empty, first
        // entry with a position. Failing any of them leads to the notice instead of a move.
        if (rsp && rsp->Error == nDataTables::ErrorCode::EC_None && found && !found->empty() &&
            found->front().Pos) {
          GU::MoveField(*found->front().Pos, true, {});
          return;
        }
        ShowFieldNotice(ui::LocalText("String_UI_FindFieldObject", 20017));
      },
      true);
}

void FieldMonsterInfoPopup::OnAddBookmark() {
  if (coordinate.empty()) return;
  // The sprite's state goes in as the present bookmark state, so it must be current; the call
  // after it reads the bookmark afresh.
  ToggleCellBookmark(coordinate, bookmarkSpriteObj->GetObject().ActiveSelf());
  SetBookmark();
}

void FieldMonsterInfoPopup::OnExplain() {
  ui::GameUtils::OpenPopup_HelpTab(FieldObjType::FO_SmallMonster);
}

void FieldMonsterInfoPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldMonsterInfo);
}

// --- First kill --------------------------------------------------------------------------------

void FirstKillMonsterList::SetInfo(const pc::InvenItem& _InvenItem) {
  BindParts();
  effect->SetActive(true);
  engine::Object& row = GetObject();
  FieldPart<widgets::UISprite>(row, "ItemIcon");
  FieldPart<widgets::UILabel>(row, "ItemName");
  FieldPart<widgets::UILabel>(row, "ItemCount");
  auto* common = row.GetComponent<ui::CommonList>();
  if (!common) common = row.AddComponent<ui::CommonList>();
  common->SetInfoForItem(_InvenItem);
  engine::Object& moving = tweenPosition ? *tweenPosition : row;
  auto tweens = moving.GetComponents<widgets::TweenPosition>();
  // Only missing tweens are added, so a row that brings two keeps its own timing. Added from
  // nothing, the slide lasts 0.2 s and the settle 0.1 s, with its delay set to the slide's delay
  // plus 0.2 s. With one tween present, the settle is timed from that one.
  while (tweens.size() < 2) {
    auto* t = moving.AddComponent<widgets::TweenPosition>();
    t->duration = 0.2f;
    if (!tweens.empty()) {
      // The settle starts once the slide is over.
      t->delay = tweens.front()->delay + tweens.front()->duration;
      t->duration = 0.1f;
      t->from.x = 24;
    }
    tweens.push_back(t);
  }
  // Both run at the row's own height: the slide from the side, then the settle.
  const float y = moving.LocalPosition().y;
  tweens[0]->from = {startX, y, 0};
  tweens[0]->to = {0, y, 0};
  // Just the height is replaced; the settle keeps its own start and end in x, such as the 24 set
  // above.
  tweens[1]->from = {tweens[1]->from.x, y, 0};
  tweens[1]->to = {tweens[1]->to.x, y, 0};
  // The settle is reset first so that the row starts at the slide's beginning.
  for (auto* t : {tweens[1], tweens[0]}) {
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void FirstKillMonsterPopup::Awake() {
  PopupController::Awake();
  BindClick(receiveButton.Get(), this, &FirstKillMonsterPopup::OnReceive);
}

// Stops the routines before the base class tears down, since each would otherwise resume with a
// pointer to a destroyed popup.
void FirstKillMonsterPopup::OnDestroy() {
  direction.Stop();
  vibration.Stop();
  moveUp.Stop();
  PopupController::OnDestroy();
}

// Accepts the body as a shared pointer or as a plain value. The pointer form of `any_cast` gives
// null on another type instead of throwing, so unknown arguments, like an empty list or a null
// pointer, leave the popup unfilled.
void FirstKillMonsterPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* body = std::any_cast<std::shared_ptr<pc::HuntingResultMailBody>>(&args[0])) {
    if (*body) SetInfo(**body);
  } else if (const auto* plain = std::any_cast<pc::HuntingResultMailBody>(&args[0])) {
    SetInfo(*plain);
  }
}

// Keeps its own copy of the body, which `SetPopup`, `Direction` and `OnReceive` read later. A
// second call stops the running sequence and starts it anew with the new rewards.
void FirstKillMonsterPopup::SetInfo(const pc::HuntingResultMailBody& _HuntingResultMailBody) {
  BindParts();
  huntingResultMailBody = std::make_shared<pc::HuntingResultMailBody>(_HuntingResultMailBody);
  SetPopup();
  direction.Stop();
  direction = StartRoutine(Direction(this));
}

void FirstKillMonsterPopup::SetPopup() {
  ui::UIManager::instance()->PlaySE("monster_first_kill");
  const auto type = static_cast<FieldObjType>(huntingResultMailBody->MonsterType);
  const int level = huntingResultMailBody->MonsterLv;
  titleLabel->SetText(ui::LocalFormat(kFieldSheet, 10129, GU::GetMonsterLevelName(type, level)));
  SetTexture(monsterTexture.Get(), GU::GetMonsterTexture(type, level));
}

widgets::UIPanel* FirstKillMonsterPopup::Panel() {
  if (auto* s = scrollView.Get()) return s->Panel();
  return nullptr;
}

std::size_t FirstKillMonsterPopup::ShownRows() const {
  const auto* g = const_cast<FirstKillMonsterPopup*>(this)->grid.Get();
  return g ? ShownContentRows(g->GetObject()) : 0;
}

// Plays the whole entry as one timed sequence. With three items it takes 1 s of lead, 3 × 0.2 s
// for the rows, 0.8 s of rest, the scroll back and 0.5 s more, so 2.9 s plus the scroll. Until its
// last lines run, the receive button is disabled and `checkDirectionEnd` is false.
engine::Routine FirstKillMonsterPopup::Direction(FirstKillMonsterPopup* self) {
  widgets::UIPanel* panel = self->Panel();
  widgets::UIScrollView* scroll = self->scrollView.Get();
  widgets::UIGrid* grid = self->grid.Get();
  // No dragging while the rows come in.
  if (scroll) scroll->SetEnabled(false);
  self->checkDirectionEnd = false;
  if (grid) ClearContentRows(grid->GetObject());
  if (scroll) scroll->ResetPosition();
  self->receiveEffect->SetActive(false);
  self->receiveButton->SetIsEnabled(false);
  // Puts the list back to height 0, the level at which `MoveUp` stops, so pushes left from an
  // earlier run do not add to the new ones.
  if (panel) {
    const auto clip = panel->ClipOffset();
    panel->SetClipOffset({clip.x, 0});
    const auto p = panel->GetObject().LocalPosition();
    panel->GetObject().SetLocalPosition({p.x, 0, p.z});
  }
  // `SetInfo` stops only `direction`, so a sequence cut short can leave these two running; they
  // end here before the new one starts its own.
  self->vibration.Stop();
  self->moveUp.Stop();
  co_await engine::WaitSeconds{0.5};
  co_await engine::WaitSeconds{0.5};
  self->vibration = self->StartRoutine(Vibration(self));
  const std::vector<pc::InvenItem> items =
      self->huntingResultMailBody->FirstKillItems.value_or(std::vector<pc::InvenItem>{});
  const float pitch = grid ? grid->cellHeight : 0.0f;
  engine::Object* previous = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!grid) break;
    // Rows are named from 1 and found again by name on a later run, which is why the component
    // below is looked up before it is added.
    engine::Object* row = widgets::FindOrCreatePath(grid->GetObject(), std::to_string(i + 1));
    row->SetActive(true);
    if (previous) {
      // Rows beyond the visible area push the list up by one pitch each.
      const float content = static_cast<float>(i) * pitch;
      // With a pitch of 100 and a view height of 250, the second row needs 200 and fits; the third
      // needs 300 and pushes the list up by 100, as does each row after it.
      if (panel && panel->GetViewSize().y < content + pitch && scroll)
        scroll->MoveRelative({0, pitch, 0});
      row->SetLocalPosition({0, previous->LocalPosition().y - pitch, 0});
    } else {
      row->SetLocalPosition({0, 0, 0});
    }
    auto* list = row->GetComponent<FirstKillMonsterList>();
    if (!list) list = row->AddComponent<FirstKillMonsterList>();
    // Comes after the row is placed, because `SetInfo` reads the height for its tweens.
    list->SetInfo(items[i]);
    previous = row;
    co_await engine::WaitSeconds{0.2};
  }
  self->vibration.Stop();
  co_await engine::WaitSeconds{0.8};
  self->moveUp = self->StartRoutine(MoveUp(self));
  {
    // Waits on a copy of the handle while `moveUp` stays in the member, where `OnDestroy` can stop
    // it during the wait.
    engine::RoutineHandle wait = self->moveUp;
    co_await wait;
  }
  co_await engine::WaitSeconds{0.5};
  if (grid) grid->Reposition();
  if (scroll) scroll->SetEnabled(true);
  self->receiveButton->SetIsEnabled(true);
  self->checkDirectionEnd = true;
  self->receiveEffect->SetActive(true);
}

// Replays the shake tweens without end; it leaves the loop only by being stopped, which
// `Direction` does after the last row.
engine::Routine FirstKillMonsterPopup::Vibration(FirstKillMonsterPopup* self) {
  for (;;) {
    float longest = 0.0f;
    for (auto* tween : self->vibrationEffect->GetComponents<widgets::TweenPosition>()) {
      tween->ResetToBeginning();
      tween->PlayForward();
      longest = tween->delay + tween->duration;
    }
    // Without tweens the effect has nothing to shake; wait a frame so the loop never spins.
    if (longest <= 0.0f) {
      co_await engine::NextFrame{};
      continue;
    }
    co_await engine::WaitSeconds{longest};
  }
}

// Scrolls the list back by `moveUpValue` per frame until its height is 0 or less. From 200 with a
// step of -30 it stops after seven moves, at -10. A step of zero or more could not bring a raised
// list down, so the routine ends at once.
engine::Routine FirstKillMonsterPopup::MoveUp(FirstKillMonsterPopup* self) {
  widgets::UIScrollView* scroll = self->scrollView.Get();
  if (!scroll || self->moveUpValue >= 0.0f) co_return;
  for (;;) {
    scroll->MoveRelative({0, self->moveUpValue, 0});
    if (scroll->GetObject().LocalPosition().y <= 0.0f) co_return;
    co_await engine::NextFrame{};
  }
}

// Ignored until the sequence has finished, so the rewards cannot be collected halfway through the
// rows. The popup is closed last, as the steps before it still read the mail body.
void FirstKillMonsterPopup::OnReceive() {
  if (!checkDirectionEnd || !huntingResultMailBody) return;
  for (const auto& item :
       huntingResultMailBody->FirstKillItems.value_or(std::vector<pc::InvenItem>{}))
    ui::UIManager::instance()->MakeGatheringItemEff(item.ItemType, item.ItemCount);
  auto* rules = core::services::Get<core::services::HubRules>();
  // The review prompt opens on an exact match of the monster's level with the constant, not for
  // levels above it; without the rules service it is skipped.
  if (rules && rules->GetConstIntValue(nDataTables::ConstValueType::CVT_ReviewPopupOpenMonsterLv) ==
                   huntingResultMailBody->MonsterLv)
    if (auto* hub = routine::Hub<routine::HubNotices>()) hub->OpenUI_ReviewInduce();
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FirstKillMonster);
}

// Going back counts as receiving and obeys the same lock, so it cannot close the popup during the
// sequence.
void FirstKillMonsterPopup::OnClickBackButton() { OnReceive(); }

// --- Observer ----------------------------------------------------------------------------------

void FieldMonsterObserver::OnUpdateBookMarkInfo() {
  if (auto* p = GetObject().GetComponent<FieldMonsterInfoPopup>()) p->OnUpdateBookMarkInfo();
}

// Links the controllers to the popup types that `MakePopup` and `ClosePopup` use in this code, and
// registers the raid bandit popups along with them.
void RegisterFieldMonsterPopups() {
  ui::UIManager::RegisterPopupController<FieldMonsterInfoPopup>(ui::PopupType::FieldMonsterInfo);
  ui::UIManager::RegisterPopupController<FirstKillMonsterPopup>(ui::PopupType::FirstKillMonster);
  RegisterFieldRaidBanditPopups();
}

}  // namespace field

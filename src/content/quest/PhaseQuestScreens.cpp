/*
 * Drives the hero-quest popup from the phase-quest groups in GameData and the matching tables. A
 * tab toggle or a data-update notice ends in a change handler, which records the tab, lets
 * SetToggleUI recompute the completion flags, and then has UpdateBoard rebuild the reward and
 * quest boards or the lock board. The toggle validators read the same flags, and closing_ stops
 * drawing once both chains are complete. Claims go out through HubTimeQuest without touching local
 * state; the boards change when the next update notice arrives.
 */
#include "content/quest/PhaseQuestScreens.h"

#include <algorithm>

#include "content/items/ItemSlot.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "field/QuestTargetMoves.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubTimeQuest.h"
#include "rules/item/ItemUtils.h"
#include "rules/quest/PhaseQuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "tables/groups/RewardTable.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
namespace GU = rules::GameUtils;

namespace {

constexpr const char* kPhaseUISheet = "String_UI_PhaseQuest";
constexpr const char* kPhaseNameSheet = "String_Name_PhaseQuest";
constexpr const char* kPhaseExplainSheet = "String_Explain_PhaseQuest";
constexpr int kTabGroup = 97;

// Relays the data-update notice to a callback. A notice that comes while no callback is set does
// nothing.
class PhaseQuestObserver : public core::GameNotification {
 public:
  std::function<void()> updated;
  void OnUpdatePhaseQuestData() override {
    if (updated) updated();
  }
};

// Returns a pointer into the loaded table, or null when the type has no row for that grade;
// callers take null as "no such step".
const nd::cPhaseQuest_PhaseReward* PqStepRewardRow(uint16_t type, int32_t grade) {
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_PhaseReward)
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) == type && row.PhaseQuestStep == grade)
      return &row;
  return nullptr;
}

const nd::cPhaseQuest_Limit* PqLimitRow(uint16_t type) {
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_Limit)
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) == type) return &row;
  return nullptr;
}

std::vector<pc::InvenItem> PqRewardItems(int32_t idx) {
  return datatables::RewardTable()->GetRewardItemList(nd::CommonRewardTypeGroup::CRTG_FixReward,
                                                      idx);
}

void PqShow(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void PqEnable(widgets::UIButton* b, bool on) {
  // A disabled button refuses taps only through its collider.
  if (!b->GetObject().GetComponent<widgets::BoxCollider>())
    b->GetObject().AddComponent<widgets::BoxCollider>();
  b->SetIsEnabled(on);
}

// The grid belongs to the art; a board without one keeps its cells where they were made.
void PqReposition(engine::Object* grid) {
  if (auto* g = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr) g->Reposition();
}

void PqClick(widgets::UIButton* b, std::function<void()> f) {
  widgets::EventDelegate::Set(b->onClick, std::move(f));
}

}  // namespace

// The popup is opened and closed by PopupType::HeroQuest, so this has to run before the first
// open.
void RegisterPhaseQuestPopups() {
  ui::UIManager::RegisterPopupController<HeroQuest>(ui::PopupType::HeroQuest);
}

// ---- The popup --------------------------------------------------------------------------------

void HeroQuest::Awake() {
  PopupController::Awake();
  // The callbacks below hold a weak reference, so one that fires after the popup is gone finds
  // null and does nothing.
  auto weak = WeakAs<HeroQuest>();
  // An observer already on the object is reused, so an update is not delivered twice.
  auto* obs = GetObject().GetComponent<PhaseQuestObserver>();
  if (!obs) obs = GetObject().AddComponent<PhaseQuestObserver>();
  obs->updated = [weak] {
    if (auto* s = weak.Get()) s->OnUpdatePhaseQuestData();
  };
  // Toggles with the same nonzero group exclude each other, so turning one tab on turns the other
  // off.
  heroToggle->group = nationToggle->group = kTabGroup;
  // A template without its own completion marks still shows one; none shows before the chains
  // are read.
  for (engine::Object* mark : {heroCompleteMark.Get(), nationCompleteMark.Get()}) {
    if (!mark->GetComponent<widgets::UIWidget>())
      mark->AddComponent<widgets::UISprite>()->SetSpriteName("icon_check");
    mark->SetActive(false);
  }
  // Refuses only the switch to on: turning off must pass, or the other tab of the group could not
  // take over. The flag is read at the time of the switch, so it follows the latest SetToggleUI.
  heroToggle->validator = [weak](bool on) {
    auto* s = weak.Get();
    return !on || !s || !s->heroComplete_;
  };
  nationToggle->validator = [weak](bool on) {
    auto* s = weak.Get();
    return !on || !s || !s->nationComplete_;
  };
  widgets::EventDelegate::Set(heroToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeToggleToHeroQuestTab();
  });
  widgets::EventDelegate::Set(nationToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeToggleToHeroNationTab();
  });
  PqClick(claimButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickGetQuestReward();
  });
  PqClick(rewardDetailClose.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickRewardDetailClose();
  });
  PqClick(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  PqClick(closeAllButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnCloseAllPopup();
  });
  // The template starts on the hero tab.
  if (!heroToggle->Value() && !nationToggle->Value()) heroToggle->Set(true, false);
}

void HeroQuest::Start() {
  PopupController::Start();
  Init();
}

// Draws the first board by one of two routes. If the hero chain is complete and the nation chain
// is not, SetToggleUI switches the nation toggle on, whose handler sets curPopupType and draws,
// and Init stops at the curPopupType test. With no such switch, curPopupType is still None and
// Init calls the handler itself.
void HeroQuest::Init() {
  auto& info = core::GameData::QuestInfo->PhaseQuestInfo_data;
  questData = info && info->QuestManList ? &*info->QuestManList : nullptr;
  PqShow(rewardDetail.Get(), false);
  SetToggleUI();
  if (closing_) return;
  SetLabels();
  if (!GetObject().ActiveInHierarchy() || curPopupType != HeroPopupType::None) return;
  // No correction switched a tab: the tab the popup starts on builds its board.
  if (nationToggle->Value())
    OnChangeToggleToHeroNationTab();
  else
    OnChangeToggleToHeroQuestTab();
}

// Has to run before a board is drawn, as it may switch the tab or close the popup. Callers must
// test closing_ afterwards.
void HeroQuest::SetToggleUI() {
  const auto* hero = GU::GetHeroQuest(true);
  const auto* nation = GU::GetHeroQuest(false);
  // A chain counts as complete when its group is held but the table has no quest for its current
  // grade. With quests for grades 1 to 3, a group at grade 4 is complete. A group not held at all
  // is not complete, so its tab stays open.
  heroComplete_ = hero && !ExistHeroQuestCheck(hero);
  nationComplete_ = nation && (!ExistHeroQuestCheck(nation) || nation->IsEnd);
  PqShow(heroCompleteMark.Get(), heroComplete_);
  PqShow(nationCompleteMark.Get(), nationComplete_);
  if (heroComplete_ && nationComplete_) {
    // Nothing is left to show; the closed popup's parts are gone, so nothing more is drawn.
    closing_ = true;
    // closing_ is already set here, so an update notice during or after the close is dropped.
    ui::UIManager::instance()->ClosePopup(ui::PopupType::HeroQuest);
    return;
  }
  // Set with notify runs the change handler, which enters SetToggleUI again. The flags are already
  // assigned, so the validator lets the switch through, and the second pass finds the toggle on
  // and switches nothing, which ends the recursion.
  if (heroComplete_ && !nationToggle->Value())
    nationToggle->Set(true, true);
  else if (!heroComplete_ && nationComplete_ && !heroToggle->Value())
    heroToggle->Set(true, true);
}

// The hero tab keeps its present text when no hero step runs or its type has no limit row; the
// nation tab falls back to a general text in both cases.
void HeroQuest::SetLabels() {
  if (const auto* hero = GU::GetProgressingHeroQuest(true))
    if (const auto* row = PqLimitRow(hero->QuestType))
      heroTabLabel->SetText(rules::LocalText(kPhaseNameSheet, row->PhaseQuestTypeNameString));
  const auto* nation = GU::GetProgressingHeroQuest(false);
  const auto* row = nation ? PqLimitRow(nation->QuestType) : nullptr;
  nationTabLabel->SetText(row ? rules::LocalText(kPhaseNameSheet, row->PhaseQuestTypeNameString)
                              : rules::LocalText(kPhaseUISheet, 1));
}

void HeroQuest::OnChangeToggleToHeroQuestTab() {
  // The change event also fires for the toggle being turned off; without this test the tab being
  // left would claim curPopupType and draw its board.
  if (!heroToggle->Value()) return;
  curPopupType = HeroPopupType::HeroQuestType;
  SetToggleUI();
  // SetToggleUI may have moved to the other tab and changed curPopupType. UpdateBoard reads it
  // afresh, so what is drawn belongs to the tab that is now on.
  if (!closing_) UpdateBoard();
}

void HeroQuest::OnChangeToggleToHeroNationTab() {
  if (!nationToggle->Value()) return;
  curPopupType = HeroPopupType::NationQuestType;
  SetToggleUI();
  if (!closing_) UpdateBoard();
}

// Looks targetQuest up again on each call instead of trusting the earlier pointer. A null result
// means no step of that kind is running.
void HeroQuest::UpdateBoard() {
  if (curPopupType == HeroPopupType::NationQuestType) {
    targetQuest = GU::GetProgressingHeroQuest(false);
    if (targetQuest) {
      // The order matters: SetRewardBoard hides questBoard and SetQuestBoard shows it again.
      // Reversed, the quest list would stay hidden.
      SetRewardBoard(*targetQuest);
      SetQuestBoard(*targetQuest);
    } else {
      SetLockBoard();
    }
  } else {
    targetQuest = GU::GetProgressingHeroQuest(true);
    if (targetQuest) {
      SetRewardBoard(*targetQuest);
      SetQuestBoard(*targetQuest);
    } else {
      // No hero step runs: the nation board shows instead.
      curPopupType = HeroPopupType::NationQuestType;
      SetToggleUI();
      if (closing_) return;
      // Goes one level deep at most: curPopupType is now the nation type, and that branch ends in
      // a board or the lock board without calling back here.
      UpdateBoard();
    }
  }
  questScroll->ResetPosition();
}

// Adds cells named 1, 2, 3 and so on without looking for existing ones, so the caller must empty
// rewardGrid first, as both callers do. An empty reward list adds nothing.
void HeroQuest::FillRewardCells(int32_t fixRewardIdx) {
  auto weak = WeakAs<HeroQuest>();
  int n = 0;
  for (const auto& item : PqRewardItems(fixRewardIdx)) {
    engine::Object* o = GetEngine().CreateObject(std::to_string(++n), rewardGrid.Get());
    auto* cell = o->AddComponent<ItemSlot>();
    cell->SetData(static_cast<nd::ItemType>(item.ItemType), item.ItemCount);
    cell->SetOnClickCallBack([weak](ItemSlot& slot) {
      if (auto* s = weak.Get()) s->OnClickRewardItem(slot);
    });
  }
}

void HeroQuest::SetRewardBoard(const pc::PhaseQuestGroupInfo& group) {
  GetEngine().DestroyChildren(rewardGrid.Get());
  PqShow(questBoard.Get(), false);
  PqShow(lockPanel.Get(), false);
  rewardTitle->SetText(rules::LocalText(kPhaseUISheet, 2, group.Grade));
  if (const auto* row = PqStepRewardRow(group.QuestType, group.Grade))
    FillRewardCells(row->FixRewardIDX);
  PqReposition(rewardGrid.Get());
  // The flag in the group record decides whether the step reward can be claimed; the states of the
  // quest rows are not consulted.
  PqEnable(claimButton.Get(), group.IsGetGradeReward);
}

// Walks the table rather than the group's list, so a quest the group has no record for still gets
// a row.
std::vector<HeroQuest::HeroQuestDataStruct> HeroQuest::StepRows(const pc::PhaseQuestGroupInfo& g) {
  std::vector<HeroQuestDataStruct> rows;
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_Quest) {
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) != g.QuestType ||
        row.PhaseQuestStep != g.Grade)
      continue;
    HeroQuestDataStruct d;
    d.tableData = row;
    // Stands until a matching record is found: a default record carrying the table's id, so that
    // sorting by id works for unrecorded quests too.
    d.questData.QuestID = row.QuestID;
    if (g.QuestList)
      for (const auto& q : *g.QuestList)
        if (q.QuestID == row.QuestID) {
          d.questData = q;
          break;
        }
    // IsReward is tested first because a received quest normally still meets its count. With a
    // PurposeCount of 10, a Quantity of 9 is Progressing and 10 is RecieveAble, while IsReward
    // makes either one Recieved.
    d.state = d.questData.IsReward                               ? HeroQuestQuestState::Recieved
              : d.questData.Quantity < int64_t{row.PurposeCount} ? HeroQuestQuestState::Progressing
                                                                 : HeroQuestQuestState::RecieveAble;
    rows.push_back(std::move(d));
  }
  // The numeric values of HeroQuestQuestState are the sort key, so renumbering the enum would
  // reorder the list.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a.state != b.state) return a.state < b.state;
    return a.questData.QuestID < b.questData.QuestID;
  });
  return rows;
}

void HeroQuest::SetQuestBoard(const pc::PhaseQuestGroupInfo& group) {
  GetEngine().DestroyChildren(questGrid.Get());
  PqShow(questBoard.Get(), true);
  // The explanation and the grid are shown again here because SetLockBoard hides them while using
  // the same questBoard.
  PqShow(questExplainObj.Get(), true);
  PqShow(questGrid.Get(), true);
  PqShow(lockPanel.Get(), false);
  if (const auto* row = PqStepRewardRow(group.QuestType, group.Grade)) {
    questTitle->SetText(rules::LocalText(kPhaseNameSheet, row->PhaseQuestStepNameString));
    questExplain->SetText(rules::LocalText(kPhaseExplainSheet, row->PhaseQuestStepExplainString));
  }
  int n = 0;
  for (const auto& d : StepRows(group)) {
    engine::Object* o = GetEngine().CreateObject(std::to_string(++n), questGrid.Get());
    o->AddComponent<HeroQuestItem>()->SetData(d);
  }
  PqReposition(questGrid.Get());
}

// Runs when no nation step is in progress. The quest rows are hidden, not destroyed; the next
// SetQuestBoard clears them.
void HeroQuest::SetLockBoard() {
  GetEngine().DestroyChildren(rewardGrid.Get());
  PqShow(questBoard.Get(), true);
  PqShow(questExplainObj.Get(), false);
  PqShow(questGrid.Get(), false);
  PqShow(lockPanel.Get(), true);
  questTitle->SetText(rules::LocalText(kPhaseUISheet, 6));
  lockLabel->SetText(rules::LocalText(kPhaseUISheet, 3));
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_PhaseReward)
    if (row.PhaseQuestGroupType == nd::PhaseQuestGroupType::PQGT_NationKR) {
      // The title names the step shown, not the one the previous board left.
      rewardTitle->SetText(rules::LocalText(kPhaseUISheet, 2, row.PhaseQuestStep));
      FillRewardCells(row.FixRewardIDX);
      break;
    }
  // targetQuest is null while this board shows, so there is no group to claim for.
  PqEnable(claimButton.Get(), false);
}

// Tells whether the table has at least one quest for the group's current step. Null also gives
// false, so a caller that must tell "not held" from "finished" tests the pointer first, as
// SetToggleUI does.
bool HeroQuest::ExistHeroQuestCheck(const pc::PhaseQuestGroupInfo* quest) {
  if (!quest) return false;
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_Quest)
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) == quest->QuestType &&
        row.PhaseQuestStep == quest->Grade)
      return true;
  return false;
}

// True when no nation group is held yet, false once it has ended. Otherwise a step-reward row for
// the current grade decides, not a quest row as in ExistHeroQuestCheck.
bool HeroQuest::ExistProgressAbleNationQuest() {
  const auto* nation = GU::GetHeroQuest(false);  // sorts the held groups by type
  if (!nation) return true;
  if (nation->IsEnd) return false;
  return PqStepRewardRow(nation->QuestType, nation->Grade) != nullptr;
}

void HeroQuest::OnClickRewardItem(ItemSlot& slot) {
  engine::Object* panel = rewardDetail.Get();
  PqShow(panel, true);
  // The panel is first put on the tapped cell in world space, then moved 200 right and 55 down in
  // local units, so the offset follows the scale of the panel's parent.
  panel->SetPosition(slot.GetObject().Position());
  const auto p = panel->LocalPosition();
  panel->SetLocalPosition({p.x + 200, p.y - 55, p.z});
  engine::Object* cellObj = widgets::FindOrCreatePath(*panel, "Item");
  auto* cell = cellObj->GetComponent<ItemSlot>();
  if (!cell) cell = cellObj->AddComponent<ItemSlot>();
  // A slot without an item gives a count of 0.
  const int64_t count =
      slot.invenSlot && slot.invenSlot->Item ? slot.invenSlot->Item->ItemCount : 0;
  cell->SetData(slot.Type(), count);
  rewardDetailName->SetText(GU::GetItemName(slot.Type()).value_or(std::string()));
  rewardDetailExplain->SetText(GU::GetItemExplain(slot.Type()));
}

void HeroQuest::OnClickRewardDetailClose() { PqShow(rewardDetail.Get(), false); }

// Does nothing on the lock board, where targetQuest is null.
void HeroQuest::OnClickGetQuestReward() {
  if (!targetQuest) return;
  if (auto* hub = routine::Hub<routine::HubTimeQuest>())
    hub->ReqPhaseQuestGradeReward(static_cast<nd::PhaseQuestGroupType>(targetQuest->QuestType));
}

void HeroQuest::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::HeroQuest);
}
void HeroQuest::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// The update may have replaced the list that questData and targetQuest point into, so both are
// renewed before anything reads them. The current tab's handler then runs as if the tab had just
// been chosen, which also rechecks completion.
void HeroQuest::OnUpdatePhaseQuestData() {
  if (closing_) return;
  auto& info = core::GameData::QuestInfo->PhaseQuestInfo_data;
  questData = info && info->QuestManList ? &*info->QuestManList : nullptr;
  targetQuest = nullptr;
  if (curPopupType == HeroPopupType::NationQuestType)
    OnChangeToggleToHeroNationTab();
  else
    OnChangeToggleToHeroQuestTab();
}

// ---- A quest row ------------------------------------------------------------------------------

void HeroQuestItem::Awake() {
  View::Awake();
  auto weak = WeakAs<HeroQuestItem>();
  PqClick(actionButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickGetReward();
  });
}

void HeroQuestItem::SetData(const HeroQuest::HeroQuestDataStruct& d) {
  data = d;
  if (data.questData.QuestID == 0) data.questData.QuestID = data.tableData.QuestID;
  const auto& row = data.tableData;
  // Limits the displayed count only: 12 of 10 reads as 10 of 10, while the state keeps using the
  // real quantity. PurposeCount must not be negative, as clamp needs its lower bound to be no
  // higher than its upper one.
  const int64_t shown = std::clamp<int64_t>(data.questData.Quantity, 0, row.PurposeCount);
  const std::string quest =
      rules::LocalText(kPhaseNameSheet, row.PhaseQuestNameString,
                       GU::GetPurposeStr(row.UserActionType, row.QuestPurpose), row.PurposeCount);
  const std::string progress = rules::LocalText(kPhaseNameSheet, 100, shown, row.PurposeCount);
  label->SetText(quest + " " + progress);

  const auto items = PqRewardItems(row.FixRewardIDX);
  // Cells are found by name or created once, so SetData can run again on the same row. Rewards
  // past kRewardCells are not shown.
  for (int i = 0; i < kRewardCells; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(*rewards.Get(), std::to_string(i + 1));
    auto* cell = o->GetComponent<ItemSlot>();
    if (!cell) cell = o->AddComponent<ItemSlot>();
    // A shorter reward list leaves the surplus cells hidden.
    const bool has = i < static_cast<int>(items.size());
    PqShow(o, has);
    if (has) cell->SetData(static_cast<nd::ItemType>(items[i].ItemType), items[i].ItemCount);
  }

  using S = HeroQuest::HeroQuestQuestState;
  // A received row swaps its button for the cleared mark, so the branches below need no case for
  // it.
  PqShow(&actionButton->GetObject(), data.state != S::Recieved);
  PqShow(clearedMark.Get(), data.state == S::Recieved);
  if (data.state == S::RecieveAble) {
    actionButton->SetNormalSprite("button_gold");
    actionLabel->SetText(rules::LocalText(kPhaseNameSheet, 121));
  } else if (data.state == S::Progressing) {
    actionButton->SetNormalSprite("button_blue");
    actionLabel->SetText(rules::LocalText(kPhaseNameSheet, 120));
  }
}

// One button serves two states: it claims a finished quest and otherwise leads to the quest's
// target.
void HeroQuestItem::OnClickGetReward() {
  using S = HeroQuest::HeroQuestQuestState;
  if (data.state == S::RecieveAble) {
    if (auto* hub = routine::Hub<routine::HubTimeQuest>())
      hub->ReqPhaseQuestReward(data.tableData.PhaseQuestGroupType, data.tableData.QuestID);
  } else if (data.state == S::Progressing) {
    GU::MoveToQuestTarget(data.tableData.UserActionType, data.tableData.QuestPurpose,
                          data.tableData.PurposeCount);
  }
}

}  // namespace content

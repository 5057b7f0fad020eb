/*
 * Draws the quest screen, its board page and rows, and the board's two popups, and turns their
 * clicks into hub requests. Data comes from the shared holder core::GameData::QuestInfo: each row
 * or popup copies one entry, draws from that copy, and takes a fresh copy when a notification hook
 * arrives. Hooks reach a view through an observer component on the view's own object, whose
 * callback slots the view fills in Awake. A click changes no quest state here; it sends a request,
 * and the new state shows up once the holder is refilled and a hook fires. The frame must learn
 * whether the board is unlocked before it picks a tab, and an entry must be set before its row or
 * popup is drawn.
 */
#include "content/quest/QuestScreens.h"

#include <algorithm>
#include <functional>

#include "content/items/ItemSlot.h"
#include "content/quest/AchievementScreens.h"
#include "content/quest/PhaseQuestScreens.h"
#include "content/quest/QuestDetailInfoUI.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/quest/HubQuest.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/quest/QuestBoardRules.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/readers/QuestReaders.h"
#include "text/QorLocalize.h"
#include "widgets/View.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::QuestBoardObjectiveType;
using nDataTables::QuestBoardProgressType;
using ui::PopupType;

namespace {

constexpr const char* kSheet = "String_UI_QuestBoard";
constexpr int kQuestTabGroup = 93;

// An entry with no server record counts as QBPT_None, which the switches below treat as "leave
// everything as it is".
QuestBoardProgressType StateOf(const core::QuestBoardProgressData& e) {
  return e.resData ? static_cast<QuestBoardProgressType>(e.resData->Progress)
                   : QuestBoardProgressType::QBPT_None;
}

// The result points into the holder's own list, so callers use it at once and copy what they keep.
// It is null when the quest is no longer on the board.
const core::QuestBoardProgressData* EntryOf(int32_t questIDX) {
  for (const auto& e : core::GameData::QuestInfo->QuestBoardData)
    if (e.questIDX == questIDX) return &e;
  return nullptr;
}

// Accepts a null object and skips a call that would change nothing, so callers can state the
// wanted visibility on every refresh.
void Show(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

// Writes only a changed text. The reset countdown calls this each frame, while its text changes
// far less often.
void SetLabel(widgets::UILabel* l, const std::string& text) {
  if (l && l->Text() != text) l->SetText(text);
}

// Set replaces the handlers already on the button, so binding again does not make one click act
// twice.
void Click(widgets::UIButton* b, std::function<void()> f) {
  widgets::EventDelegate::Set(b->onClick, std::move(f));
}

// Maps byte channels to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2. The float divisor
// matters, as integer division would turn nearly every channel into 0.
widgets::Color ToColor(const rules::Color32& c) {
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

// Fills text 3 with the condition, the current count and the goal. Without a table row the
// condition is empty but the two counts are still passed.
std::string ProgressLine(const core::QuestBoardProgressData& e) {
  return rules::LocalText(kSheet, 3,
                          e.tableData ? GU::GetQuestBoardNeedConditionStr(*e.tableData) : "",
                          e.progressCount, e.purposeCount);
}

// Forwards the quest hooks to the views on its object.
class QuestViewObserver : public core::GameNotification {
 public:
  // Each slot holds one callback and may stay empty, in which case its hook does nothing.
  // Assigning a slot again replaces the earlier callback.
  std::function<void()> boardUpdated, questMarkers, timeMarkers;
  std::function<void(int32_t)> completeAble;
  void OnUpdateQuestBoardData() override {
    if (boardUpdated) boardUpdated();
  }
  void OnQuestBoardQuestCompleteAble(int32_t idx) override {
    if (completeAble) completeAble(idx);
  }
  // Redraws the markers first, then asks for the achievement list, since the quest tab's dot also
  // counts cumulative rewards. The request depends on questMarkers being set, so of the views here
  // only the frame sends it; rows and board popups do not multiply it.
  void OnUpdateNormalQuest() override {
    if (questMarkers) questMarkers();
    if (auto* hub = routine::Hub<routine::HubQuest>(); hub && questMarkers)
      hub->ReqGetAchievementList();
  }
  void OnUpdateRecommendQuest() override {
    if (questMarkers) questMarkers();
  }
  void OnUpdateAchievement() override {
    if (questMarkers) questMarkers();
  }
  void OnUpdateTimeQuestInfo() override {
    if (timeMarkers) timeMarkers();
  }
  void OnFinishTimeQuest() override {
    if (timeMarkers) timeMarkers();
  }
};

// Keeps one observer per object, creating it on first use. Views on different objects therefore
// never overwrite each other's slots, but two views on the same object would share them.
QuestViewObserver& ObserverOn(engine::Object& o) {
  auto* obs = o.GetComponent<QuestViewObserver>();
  return obs ? *obs : *o.AddComponent<QuestViewObserver>();
}

}  // namespace

void RegisterQuestPopups() {
  ui::UIManager::RegisterPopupController<QuestInfoUI>(PopupType::QuestInfo);
  ui::UIManager::RegisterPopupController<QuestBoardDetailPopup>(PopupType::QuestBoardDetail);
  ui::UIManager::RegisterPopupController<QuestBoardNPCPopup>(PopupType::QuestBoardNPC);
  ui::UIManager::RegisterPopupController<QuestDetailInfoUI>(PopupType::QuestDetailInfo);
  RegisterPhaseQuestPopups();
  RegisterAchievementPopups();
}

// ---- The board page ----------------------------------------------------------------------

void QuestBoardInfo::Awake() {
  View::Awake();
  // The callbacks hold a weak reference, so a hook or click that arrives after the view is gone
  // finds null and does nothing. The other views here bind in the same way.
  auto weak = WeakAs<QuestBoardInfo>();
  ObserverOn(GetObject()).boardUpdated = [weak] {
    if (auto* s = weak.Get()) s->SetUI();
  };
  Init();
}

void QuestBoardInfo::Init() {
  lbNPCMsg->SetText(rules::LocalText(kSheet, 6, routine::HubQuest::kQuestBoardMaxActiveQuestCount));
}

// Builds the list the first time the page is shown. Later openings keep the existing rows, because
// boardUpdated rebuilds them when the data changes.
void QuestBoardInfo::OnEnable() {
  View::OnEnable();
  if (!built) SetUI();
}

void QuestBoardInfo::SetUI() {
  // Set here and not in OnEnable, so a build started by the hook also counts and the next opening
  // does not repeat it.
  built = true;
  engine::Object* g = grid.Get();
  // The rows are rebuilt from nothing, so an entry that left the board loses its row and a changed
  // state is drawn anew.
  GetEngine().DestroyChildren(g);
  for (const auto& entry : core::GameData::QuestInfo->QuestBoardData) {
    engine::Object* row = GetEngine().CreateObject(std::to_string(entry.questIDX), g);
    auto* item = row->AddComponent<QuestBoardItem>();
    // The entry goes in before SetUI, which returns without drawing when the row has no server
    // record or table row.
    item->SetData(entry);
    item->SetUI();
  }
  // Runs after the loop so that the grid places the complete set of rows.
  if (auto* layout = g->GetComponent<widgets::UIGrid>()) layout->Reposition();
}

// ---- A row ---------------------------------------------------------------------------------

void QuestBoardItem::Awake() {
  View::Awake();
  auto weak = WeakAs<QuestBoardItem>();
  Click(btnDetail.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickDetailBtn();
  });
  Click(btnGetQuest.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickGetQuestBtn();
  });
  auto& obs = ObserverOn(GetObject());
  obs.boardUpdated = [weak] {
    if (auto* s = weak.Get()) s->Retake();
  };
  // The hook carries one quest index and reaches every row, so each row ignores the indexes of the
  // others.
  obs.completeAble = [weak](int32_t idx) {
    if (auto* s = weak.Get(); s && idx == s->questData.questIDX) s->Retake();
  };
}

// When the entry is gone the row keeps its last copy, so questIDX stays valid for its buttons.
void QuestBoardItem::Retake() {
  if (const auto* e = EntryOf(questData.questIDX)) questData = *e;
}

void QuestBoardItem::SetUI() {
  // Both halves are needed: the server record gives the state and reset time, the table row gives
  // the texts and pictures.
  if (!questData.resData || !questData.tableData) return;
  const auto state = StateOf(questData);
  const char* sprite = nullptr;
  int label = 0;
  // The three quest states only choose a button sprite and label and share the drawing below. A
  // quest in progress, for example, gets button_green and text 4. The waiting state draws its own
  // part and returns early, and an unknown state leaves the row untouched.
  switch (state) {
    case QuestBoardProgressType::QBPT_Wait:
      sprite = "button_blue", label = 5;
      break;
    case QuestBoardProgressType::QBPT_Progress:
      sprite = "button_green", label = 4;
      break;
    case QuestBoardProgressType::QBPT_Complete:
      sprite = "button_gold", label = 23;
      break;
    case QuestBoardProgressType::QBPT_WaitClose:
      Show(objQustProgress.Get(), false);
      Show(objQuestWait.Get(), true);
      // The same constant that OnClickGetQuestBtn compares with the player's gold, so the price
      // shown is the price checked.
      lbCost->SetText(std::to_string(
          GU::GetConstIntValue(nDataTables::ConstValueType::CVT_QuestBoardRegenQuestGold)));
      StartResetTimer();
      return;
    default:
      return;
  }
  Show(objQustProgress.Get(), true);
  Show(objQuestWait.Get(), false);
  const auto& row = *questData.tableData;
  spQuestGrade->SetSpriteName(GU::GetQuestBoardGradeSpriteName(row.QuestBoardGradeType));
  spQuestGradeBG->color = ToColor(GU::GetQuestBoardGradeBGColor(row.QuestBoardGradeType));
  txNpc->SetSpriteName(GU::GetSmallGreatManImage(row.GreatManType));
  lbQuestTitle->SetText(GU::GetQuestBoardQuestTitle(row));
  lbQuestExplain->SetText(ProgressLine(questData));
  btnDetail->SetNormalSprite(sprite);
  lbDetailBtn->SetText(rules::LocalText(kSheet, label));
}

// Runs one step per frame until the reset time has passed, sends one request and ends. It reads
// questData anew at each step, so a time replaced by Retake takes effect without a restart. With a
// reset time of 5000 and a server time of 5200, remain is -200: the label shows zero, and the
// request goes out on the next frame carrying 5000.
engine::Routine ResetCountdown(QuestBoardItem* self) {
  bool asked = false;
  for (;;) {
    const int64_t remain = (self->questData.resData ? self->questData.resData->NextResetTime : 0) -
                           routine::HubNet::CurrentServerTime();
    if (asked) co_return;
    // Clamped because the server clock may already be past the reset time, and the label must not
    // show a negative duration.
    SetLabel(self->lbRemainTimer.Get(), GU::GetTimeTextUseNanoSec(std::max<int64_t>(remain, 0)));
    if (remain < 1) {
      // Asked on the next frame; a server that keeps the past time is asked only a few times.
      asked = true;
      co_await engine::NextFrame{};
      if (auto* hub = routine::Hub<routine::HubQuest>())
        hub->ReqGetQuestBoardInfoAfterReset(self->questData.questIDX,
                                            self->questData.resData->NextResetTime);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void QuestBoardItem::StartResetTimer() {
  // Stops the previous countdown first, so drawing a waiting row twice does not leave two routines
  // that would each send a request.
  QuestResetTimer.Stop();
  QuestResetTimer = StartRoutine(ResetCountdown(this));
}

void QuestBoardItem::OnClickDetailBtn() {
  const auto state = StateOf(questData);
  if (state != QuestBoardProgressType::QBPT_Wait &&
      state != QuestBoardProgressType::QBPT_Progress &&
      state != QuestBoardProgressType::QBPT_Complete)
    return;
  auto* popup =
      ui::UIManager::instance()->MakePopup<QuestBoardDetailPopup>(PopupType::QuestBoardDetail);
  if (popup) popup->SetData(questData);
}

void QuestBoardItem::OnClickGetQuestBtn() {
  const int64_t price =
      GU::GetConstIntValue(nDataTables::ConstValueType::CVT_QuestBoardRegenQuestGold);
  // Having exactly the price is enough: with a price of 500, 500 gold sends the request, while 499
  // opens the gold purchase popup and sends nothing.
  if (GU::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) < price) {
    if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyGoldCoinPopup();
    return;
  }
  if (auto* hub = routine::Hub<routine::HubQuest>())
    hub->ReqRegenQuestBoardQuestByGold(questData.questIDX);
}

// ---- The frame ---------------------------------------------------------------------------

void QuestInfoUI::Awake() {
  PopupController::Awake();
  BindCloseAll(closeAllButton.Get());
  auto weak = WeakAs<QuestInfoUI>();
  auto& obs = ObserverOn(GetObject());
  obs.questMarkers = [weak] {
    if (auto* s = weak.Get()) s->SetQuestTabRewardCnt();
  };
  obs.timeMarkers = [weak] {
    if (auto* s = weak.Get()) s->SetTimeQuestTabRewardCnt();
  };
  obs.boardUpdated = [weak] {
    if (auto* s = weak.Get()) s->SetQuestBoardTabCnt();
  };
  Click(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  Click(objLockQuestBoard.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickQuestBoardLockBtn();
  });
  // The quest and time-quest tabs mark a reward to take with a red dot.
  for (engine::Object* mark : {questTabCntObj.Get(), timeQeustTabCntObj.Get()})
    if (mark && !mark->GetComponent<widgets::UISprite>())
      mark->AddComponent<widgets::UISprite>()->SetSpriteName("main_badge_red");
  for (widgets::UIToggle* t : {toggleQuest.Get(), toggleTimeQuest.Get(), toggleQuestBoard.Get()}) {
    t->group = kQuestTabGroup;
    // A change also reports the toggle being switched off, so only the one now on may choose the
    // page. Without the Value check the tab being left could bring its own page back.
    widgets::EventDelegate::Set(t->onChange, [weak, t] {
      if (auto* s = weak.Get(); s && t->Value()) s->ShowPage(t);
    });
  }
}

// Waits for Start so that Awake has already bound the toggles and hooks before a tab is selected.
void QuestInfoUI::Start() {
  PopupController::Start();
  Init();
}

// Only records the wish in the shared holder; Init reads it through SetQuestTab. On a frame that
// has already started, nothing moves until Init runs again.
void QuestInfoUI::SetOpenRecommandQuestTab() {
  core::GameData::QuestInfo->QuestOpenTabType = core::QuestPopupTabType::RecommandQuestTab;
}
void QuestInfoUI::SetOpenTimeQuestTab() {
  core::GameData::QuestInfo->QuestOpenTabType = core::QuestPopupTabType::TimeQuestTab;
}
void QuestInfoUI::SetOpenQuestBoardTab() {
  core::GameData::QuestInfo->QuestOpenTabType = core::QuestPopupTabType::QuestBoardTab;
}

// CheckContentsLimit comes first because SetQuestTab and ShowPage both read boardOpen_. It starts
// as false, so in another order a request for the board tab would land on the quest tab.
void QuestInfoUI::Init() {
  CheckContentsLimit();
  SetQuestTab();
  SetQuestTabRewardCnt();
  SetTimeQuestTabRewardCnt();
  SetQuestBoardTabCnt();
}

void QuestInfoUI::CheckContentsLimit() {
  // The toggle and the lock button are shown in turn: exactly one of them is visible, depending on
  // the unlock.
  boardOpen_ = GU::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_QuestBoard);
  Show(&toggleQuestBoard->GetObject(), boardOpen_);
  Show(&objLockQuestBoard->GetObject(), !boardOpen_);
  if (!boardOpen_) Show(&pageQuestBoard->GetObject(), false);
}

void QuestInfoUI::SetQuestTab() {
  widgets::UIToggle* start = nullptr;
  switch (core::GameData::QuestInfo->QuestOpenTabType) {
    case core::QuestPopupTabType::None:
    case core::QuestPopupTabType::RecommandQuestTab:
      start = toggleQuest.Get();
      break;
    case core::QuestPopupTabType::TimeQuestTab:
      start = toggleTimeQuest.Get();
      break;
    case core::QuestPopupTabType::QuestBoardTab:
      // A request for the locked board falls back to the quest tab, so the screen does not open
      // without a page.
      start = boardOpen_ ? toggleQuestBoard.Get() : toggleQuest.Get();
      break;
  }
  if (!start) return;
  // Marks exactly one toggle as starting active, so the toggles' own start state agrees with the
  // tab selected below.
  for (widgets::UIToggle* t : {toggleQuest.Get(), toggleTimeQuest.Get(), toggleQuestBoard.Get()})
    t->startsActive = t == start;
  start->Set(true, true);
  // Called directly as well, so the right page shows even if the toggle was already on and
  // reported no change.
  ShowPage(start);
}

// Shows the page of the given toggle and hides the other two. The board page also needs
// boardOpen_, so it stays hidden while locked whichever toggle is passed. Activating the board
// page for the first time is what builds its rows.
void QuestInfoUI::ShowPage(widgets::UIToggle* toggle) {
  Show(&pageQuest->GetObject(), toggle == toggleQuest.Get());
  Show(&pageTimeQuest->GetObject(), toggle == toggleTimeQuest.Get());
  Show(&pageQuestBoard->GetObject(), boardOpen_ && toggle == toggleQuestBoard.Get());
}

// One dot stands for two sources added together: with no cumulative reward and two
// recommended-quest rewards the sum is 2, so it shows.
void QuestInfoUI::SetQuestTabRewardCnt() {
  Show(questTabCntObj.Get(),
       GU::GetQuestCumulativeRewardCnt() + GU::GetRecommendQuestRewardCnt() > 0);
}

void QuestInfoUI::SetTimeQuestTabRewardCnt() {
  Show(timeQeustTabCntObj.Get(), GU::CheckTimeQuestRewardReceivable());
}

void QuestInfoUI::SetQuestBoardTabCnt() {
  const int32_t n = GU::GetQuestBoardClearAbleCount();
  Show(questboardTabCntObj.Get(), n >= 1);
  // The number is written only while its badge is visible; at zero the old text stays behind the
  // hidden badge.
  if (n >= 1) SetLabel(questboardTabCntLabel.Get(), std::to_string(n));
}

void QuestInfoUI::OnClickQuestBoardLockBtn() {
  // Uses the first content-limit row for the quest board to name the castle level that opens it.
  // Without such a row the click does nothing.
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
    if (row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_QuestBoard) {
      if (auto* hub = routine::Hub<routine::HubQuest>())
        hub->OpenNotifyPopup(rules::LocalText(kSheet, 24, row.OpenCastleLevel));
      return;
    }
}

void QuestInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(PopupType::QuestInfo);
}

// ---- The detail popup ----------------------------------------------------------------------

void QuestBoardDetailPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<QuestBoardDetailPopup>();
  // All four buttons share one handler, which picks the request from the quest's state and not
  // from the button pressed.
  for (widgets::UIButton* b :
       {btnStart.Get(), btnComplete.Get(), btnCancel.Get(), btnCancelInProgress.Get()})
    Click(b, [weak] {
      if (auto* s = weak.Get()) s->OnClickActionBtn();
    });
  Click(btnMove.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickMoveToTargetBtn();
  });
  Click(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  auto& obs = ObserverOn(GetObject());
  obs.boardUpdated = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateQuestBoardData();
  };
  obs.completeAble = [weak](int32_t idx) {
    if (auto* s = weak.Get()) s->OnQuestBoardQuestCompleteAble(idx);
  };
}

void QuestBoardDetailPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so an argument
  // of the wrong type is ignored.
  if (const auto* gm = std::any_cast<nDataTables::GreatManType>(&args[0])) SetData(*gm);
}

// Opens the first board entry that belongs to this great man. An entry without a table row has no
// great man to compare and is passed over.
void QuestBoardDetailPopup::SetData(nDataTables::GreatManType greatManType) {
  for (const auto& e : core::GameData::QuestInfo->QuestBoardData)
    if (e.tableData && e.tableData->GreatManType == greatManType) return SetData(e);
  // The town shows the badge only for a great man with a board quest; without one there is
  // nothing to show.
  OnClickBackButton();
}

// Keeps a copy, so the popup does not depend on the holder's list staying in place; the board
// hooks bring in newer values.
void QuestBoardDetailPopup::SetData(const core::QuestBoardProgressData& entry) {
  questData = entry;
  SetUI();
}

void QuestBoardDetailPopup::SetUI() {
  // SetBtnUI and SetRewards use tableData without testing it, so this check must stay ahead of
  // both calls.
  if (!questData.tableData) return;
  const auto& row = *questData.tableData;
  lbQuestGrade->SetText(GU::GetQuestBoardGradeString(row.QuestBoardGradeType));
  spGrade->SetSpriteName(GU::GetQuestBoardGradeSpriteName(row.QuestBoardGradeType));
  spGradeBG->color = ToColor(GU::GetQuestBoardGradeBGColor(row.QuestBoardGradeType));
  txGreatman->SetSpriteName(GU::GetBigGreatManImage(row.GreatManType));
  txGreatmanBG->SetSpriteName(GU::GetGreatmanBGTexture(row.GreatManType));
  lbGreatmanName->SetText(GU::GetGreatmanName(row.GreatManType));
  lbQuestExplain->SetText(GU::GetQuestBoardQuestExplain(row));
  lbQuestProgress->SetText(ProgressLine(questData));
  SetBtnUI();
  SetRewards();
}

void QuestBoardDetailPopup::SetBtnUI() {
  const auto state = StateOf(questData);
  const auto objective = questData.tableData->QuestBoardObjectiveType;
  // Sets all five panels in one call, so a panel from the previous state cannot stay visible
  // beside the new one.
  auto set = [&](bool recieve, bool progress, bool complete, bool cancel, bool clear) {
    Show(objRecieveAble.Get(), recieve);
    Show(objProgress.Get(), progress);
    Show(objComplete.Get(), complete);
    Show(objCancel.Get(), cancel);
    Show(objClear.Get(), clear);
  };
  switch (state) {
    case QuestBoardProgressType::QBPT_Wait:
      set(true, false, false, false, false);
      break;
    case QuestBoardProgressType::QBPT_Progress:
      // User actions and quest items get the in-progress panel, which holds the move button. The
      // two consuming objectives get the cancel panel, which has no move button.
      if (objective == QuestBoardObjectiveType::QBOT_UserAction ||
          objective == QuestBoardObjectiveType::QBOT_QuestItem)
        set(false, true, false, false, false);
      else if (objective == QuestBoardObjectiveType::QBOT_ConsumeResource ||
               objective == QuestBoardObjectiveType::QBOT_ConsumeItem)
        set(false, false, false, true, false);
      else {
        // An objective the board does not know keeps its progress and cancel rows as they are.
        Show(objRecieveAble.Get(), false);
        Show(objComplete.Get(), false);
        Show(objClear.Get(), false);
      }
      break;
    case QuestBoardProgressType::QBPT_Complete:
      set(false, false, true, false, true);
      break;
    default:
      break;
  }
}

void QuestBoardDetailPopup::SetRewards() {
  const auto& row = *questData.tableData;
  // Item slots, which carry their own icon, name and count: a bare list cell shows nothing.
  auto fill = [](engine::Object* parent, const std::vector<pc::InvenItem>& items) {
    // The popup is drawn again on each board update, so old cells are removed first or the rewards
    // would pile up.
    parent->GetEngine().DestroyChildren(parent);
    for (const auto& item : items) {
      engine::Object* cell =
          parent->GetEngine().CreateObject(std::to_string(item.ItemType), parent);
      cell->AddComponent<ItemSlot>()->SetData(item);
    }
  };
  const auto rewards = datatables::RewardTable();
  // Together with RandomRewardIDX this picks exactly one panel. Not sure gives the random-only
  // panel; sure with index 0 gives the fixed-only panel; sure with index 12 gives the combined
  // one.
  const bool sure = datatables::ShowsFixedReward(row);
  // The panels' captions: without them a chance-only reward would read as no reward at all.
  text::KeyedLabel(GetObject(), "RandomRewardOnly/Caption", kSheet, 25);
  text::KeyedLabel(GetObject(), "FixRewardOnly/Caption", kSheet, 26);
  text::KeyedLabel(GetObject(), "FixRndReward/Caption", kSheet, 26);
  text::KeyedLabel(GetObject(), "FixRndReward/RandomCaption", kSheet, 27);
  Show(objRandomRewardOnly.Get(), !sure);
  Show(objFixRndReward.Get(), sure && row.RandomRewardIDX != 0);
  Show(objFixRewardOnly.Get(), sure && row.RandomRewardIDX == 0);
  // The random-only panel has only its caption to show, so no reward list is fetched for it.
  if (!sure) return;
  const auto fixed = rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                                row.FixRewardIDX);
  if (row.RandomRewardIDX != 0) {
    auto random = rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_RandomReward,
                                             row.RandomRewardIDX);
    // The combined panel has a single place for the random reward, so only the first item of the
    // list is shown.
    if (random.size() > 1) random.resize(1);
    fill(objFixRndRandomTarget.Get(), random);
    fill(gridFixRndReward.Get(), fixed);
  } else {
    fill(gridFixRewardOnly.Get(), fixed);
  }
}

void QuestBoardDetailPopup::OnClickActionBtn() {
  auto* hub = routine::Hub<routine::HubQuest>();
  if (!hub) return;
  // The state is read from the popup's own copy: complete hands in, in progress cancels, waiting
  // starts. An unknown state returns with the popup still open.
  switch (StateOf(questData)) {
    case QuestBoardProgressType::QBPT_Complete:
      hub->ReqTryCompleteQuestBoardQuest(questData.questIDX);
      break;
    case QuestBoardProgressType::QBPT_Progress:
      hub->ReqCancelQuestBoardQuest(questData.questIDX);
      break;
    case QuestBoardProgressType::QBPT_Wait:
      hub->ReqStartQuestBoardQuest(questData.questIDX);
      break;
    default:
      return;
  }
  // Closes without waiting for the reply; the result reaches the board through the update hooks.
  OnClickBackButton();
}

void QuestBoardDetailPopup::OnClickMoveToTargetBtn() {
  if (!questData.tableData) return;
  // An empty std::function throws when called, so until a handler is assigned the button does
  // nothing.
  if (!moveToQuestTarget) return;
  const auto board = datatables::QuestBoardTable();
  const int32_t idx = questData.questIDX;
  // Only these two objectives carry a target to move to. Each keeps its details in its own table,
  // looked up by quest index, and a missing row means no move.
  switch (questData.tableData->QuestBoardObjectiveType) {
    case QuestBoardObjectiveType::QBOT_UserAction:
      if (const auto* r = GU::FindQuestBoardObjective(board->QuestBoard_UserAction, idx))
        moveToQuestTarget(r->UserActionType, r->Purpose, r->PurposeCount);
      return;
    case QuestBoardObjectiveType::QBOT_QuestItem:
      if (const auto* r = GU::FindQuestBoardObjective(board->QuestBoard_QuestItem, idx))
        moveToQuestTarget(r->UserActionType, r->Purpose, r->PurposeCount);
      return;
    default:
      return;
  }
}

void QuestBoardDetailPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(PopupType::QuestBoardDetail);
}

void QuestBoardDetailPopup::OnUpdateQuestBoardData() {
  if (const auto* e = EntryOf(questData.questIDX)) return SetData(*e);
  OnClickBackButton();
}

// Redraws only for the quest on show, so another quest becoming ready does not disturb the popup.
// Unlike a board update, a missing entry here does not close it.
void QuestBoardDetailPopup::OnQuestBoardQuestCompleteAble(int32_t questIDX) {
  if (questIDX != questData.questIDX) return;
  if (const auto* e = EntryOf(questIDX)) SetData(*e);
}

// ---- The closing speech --------------------------------------------------------------------

void QuestBoardNPCPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<QuestBoardNPCPopup>();
  Click(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void QuestBoardNPCPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // Expects the quest index first and the received items second. Both types must match exactly, so
  // an index queued as another integer type would be ignored.
  if (args.size() < 2) return;
  const auto* idx = std::any_cast<int32_t>(&args[0]);
  const auto* items = std::any_cast<std::vector<pc::InvenItem>>(&args[1]);
  if (idx && items) SetData(*idx, *items);
}

void QuestBoardNPCPopup::SetData(int32_t questIDX, const std::vector<pc::InvenItem>& items) {
  const auto* entry = EntryOf(questIDX);
  // After a hand-in the quest may already have left the board, so the row is then looked up in the
  // table by its index. If neither source has it, the popup's contents are left unchanged.
  const auto* row =
      entry && entry->tableData ? entry->tableData.get() : GU::FindQuestBoardQuest(questIDX);
  if (!row) return;
  txNPC->SetSpriteName(GU::GetBigGreatManImage(row->GreatManType));
  lbNPCName->SetText(GU::GetGreatmanName(row->GreatManType));
  // The item list decides both the gathering effect and the speech: with items the great man
  // speaks the reward line, and with an empty list the no-reward line and no effect plays.
  if (!items.empty()) {
    if (auto* hub = routine::Hub<routine::HubItems>()) hub->MakeGatheringItemEff(items);
    lbNPCSpeech->SetText(
        rules::LocalText("String_Explain_QuestBoard", row->QuestClearDialogueReward));
  } else {
    lbNPCSpeech->SetText(
        rules::LocalText("String_Explain_QuestBoard", row->QuestClearDialogueNoReward));
  }
}

void QuestBoardNPCPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(PopupType::QuestBoardNPC);
}

}  // namespace content

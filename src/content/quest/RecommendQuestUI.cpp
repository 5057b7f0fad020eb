/*
 * Turns the held recommended-quest reply and the achievement list into the three areas of the tab.
 * InitUI picks the current task and has to run before SetNextQuestList, which lists the rows that
 * come after that pick; SetQuestCumulative depends on neither. An observer component on the tab's
 * object leads the two notifications back into the same methods, so an update redraws an area from
 * the held data instead of patching it. Clicks act on the row pointers left by the last rebuild.
 */
#include "content/quest/RecommendQuestUI.h"

#include <algorithm>
#include <functional>

#include "content/quest/QuestDetailInfoUI.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "field/QuestTargetMoves.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubQuest.h"
#include "rules/quest/QuestIcons.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "ui/UIManager.h"

namespace content {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
namespace GU = rules::GameUtils;

namespace {

constexpr const char* kRecommendQuestSheet = "String_UI_Quest";

// Does nothing for a missing object or one already in the wanted state, so rebuilds can call it
// freely without toggling objects again.
void RqShow(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

// The button must exist: its onClick is read without a check.
void RqClick(widgets::UIButton* b, std::function<void()> f) {
  widgets::EventDelegate::Set(b->onClick, std::move(f));
}

class RecommendQuestObserver : public core::GameNotification {
 public:
  std::function<void()> quest, achievement;
  void OnUpdateRecommendQuest() override {
    if (quest) quest();
  }
  void OnUpdateAchievement() override {
    if (achievement) achievement();
  }
};

// The pointer belongs to GameData's reply. Use it at once and fetch it again next time, since a
// stored one would not survive the reply being replaced.
const pc::RspGetRecommendQuestList_data* HeldRecommendList() {
  const auto& q = core::GameData::QuestInfo;
  return q ? q->RecommendQuestList_data.get() : nullptr;
}

// The list entry of a task; null when the server lists none.
const pc::RecommendQuest* RecommendEntry(int32_t questIdx) {
  const auto* info = HeldRecommendList();
  if (!info || !info->RecommandQuestList) return nullptr;
  // The first match wins. The result points into the held list, which is why SetInfo copies the
  // entry instead of keeping the pointer.
  for (const auto& e : *info->RecommandQuestList)
    if (e.QuestID == questIdx) return &e;
  return nullptr;
}

// The quest-completion achievement and its next stage; either may be missing.
const pc::Achievement* QuestCompleteEntry() {
  const auto& q = core::GameData::QuestInfo;
  if (!q || !q->AchievementList_data || !q->AchievementList_data->AchievementList) return nullptr;
  for (const auto& a : *q->AchievementList_data->AchievementList)
    if (a.AchievementType == static_cast<uint16_t>(nd::AchievementQuestType::AQT_QuestComplete))
      return &a;
  return nullptr;
}

// The detail popup of a task in the recommended form, which builds on the count it is given.
void OpenRecommendDetail(const nd::cQuest_Recommend& row, int64_t count) {
  auto* popup =
      ui::UIManager::instance()->MakePopup<QuestDetailInfoUI>(ui::PopupType::QuestDetailInfo);
  if (!popup) return;
  // These three fields go in before InitUI, which builds the popup.
  popup->curCount = count;
  popup->quest_RecommendData = row;
  popup->popupType = QuestDetailInfoUI::QuestPopupType::Recommand;
  popup->InitUI();
}

}  // namespace

void RecommendQuestUI::Awake() {
  View::Awake();
  auto weak = WeakAs<RecommendQuestUI>();
  auto* obs = GetObject().GetComponent<RecommendQuestObserver>();
  // The component is looked up first, so the object carries one observer even if one is already
  // there. All callbacks below hold weak handles: a call that comes after the tab is gone finds
  // null and does nothing.
  if (!obs) obs = GetObject().AddComponent<RecommendQuestObserver>();
  obs->quest = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateRecommendQuest();
  };
  obs->achievement = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateAchievement();
  };
  RqClick(funcButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->SelectFuncBtn();
  });
  RqClick(detailButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->SelectDetailInfo();
  });
  RqClick(boxButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->SelectQuestCumulativeInfoBtn();
  });
}

void RecommendQuestUI::Start() {
  View::Start();
  Init();
}

void RecommendQuestUI::Init() {
  InitUI();
  SetNextQuestList();
  SetQuestCumulative();
}

void RecommendQuestUI::InitUI() {
  // Sharing ownership keeps this reply alive for the tab even when GameData takes a new one.
  questInfo =
      core::GameData::QuestInfo ? core::GameData::QuestInfo->RecommendQuestList_data : nullptr;
  const auto* info = questInfo.get();
  // The current task is the one after the last rewarded index: with LastRewardIdx 4 the row for 5
  // is looked up. Null stands both for no held reply and for no such row, and either shows the
  // all-complete panel.
  curQuest_RecommendData = info ? GU::FindRecommendQuest(info->LastRewardIdx + 1) : nullptr;
  if (!curQuest_RecommendData) {
    RqShow(questPanel.Get(), false);
    RqShow(allCompletePanel.Get(), true);
    allCompleteLabel->SetText(rules::LocalText(kRecommendQuestSheet, 30025));
    return;
  }
  RqShow(questPanel.Get(), true);
  RqShow(allCompletePanel.Get(), false);
  const auto& row = *curQuest_RecommendData;
  questLabel->SetText(GU::GetRecommendQuestName(row));
  GU::SetQuestIcon(questIcon.Get(), row);
  const int64_t c = GU::GetCurrentRecommendQuestCnt();
  // At least 1, so that a purpose count of 0 cannot divide by zero below.
  const int64_t n = std::max<int64_t>(row.QuestPurposeCount, 1);
  // The bar stops at full while the label keeps the real count: 3 of 10 gives 0.3 and "3/10", 12
  // of 10 gives 1.0 and "12/10".
  questBar->SetValue(static_cast<float>(std::min(1.0, static_cast<double>(c) / n)));
  questBarLabel->SetText(std::to_string(c) + "/" + std::to_string(row.QuestPurposeCount));
  // The same comparison as in SelectFuncBtn, so text and sprite announce what a click will do.
  // Change both together.
  const bool done = c >= row.QuestPurposeCount;
  funcLabel->SetText(rules::LocalText(kRecommendQuestSheet, done ? 30005 : 20001));
  funcButton->SetNormalSprite(done ? "button_gold" : "button_blue");
}

void RecommendQuestUI::SetNextQuestList() {
  if (!curQuest_RecommendData) return;
  const int32_t current = curQuest_RecommendData->QuestIDX;
  int n = 0;
  for (const auto& row : datatables::QuestTable()->Quest_Recommend) {
    // Takes rows in table order, so the tasks shown are the nearest ones only while the table is
    // sorted by rising QuestIDX.
    if (row.QuestIDX <= current) continue;
    if (n == core::GameConst::RecommendQuestDisplayCount) break;
    // Rows are named from "1" upward and reused by name, so a rebuild fills existing rows again
    // instead of adding more.
    engine::Object* o = widgets::FindOrCreatePath(nextGrid->GetObject(), std::to_string(++n));
    RqShow(o, true);
    auto* item = o->GetComponent<RecommendQuestList>();
    if (!item) item = o->AddComponent<RecommendQuestList>();
    item->SetInfo(row);
  }
  // Hides rows left from a longer list. If 5 rows exist and 3 were filled, "4" and "5" are hidden
  // and the missing "6" ends the loop, which relies on the names having no gaps.
  for (int i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(nextGrid->GetObject(), std::to_string(i));
    if (!o) break;
    RqShow(o, false);
  }
  RqShow(nextEmpty.Get(), n == 0);
  nextGrid->Reposition();
  // The list's scroll view belongs to the art; without one the grid stands still anyway.
  if (auto* scroll = nextGrid->GetObject().GetComponentInParent<widgets::UIScrollView>())
    scroll->ResetPosition();
}

void RecommendQuestUI::SetQuestCumulative() {
  const pc::Achievement* entry = QuestCompleteEntry();
  // Cleared first, so a click on the box cannot open a stage from an earlier pass when no next one
  // is found.
  quest_AchievementData = nullptr;
  if (entry)
    for (const auto& row : datatables::QuestTable()->Quest_Achievement)
      if (row.AchievementQuestType == nd::AchievementQuestType::AQT_QuestComplete &&
          row.AchievementSequence == entry->LastRewardAchievementIdx + 1)
        quest_AchievementData = &row;
  bool open = false;
  // Without an entry or a further stage the bar is full with a fixed text, yet the box stays
  // closed because open is still false.
  if (!entry || !quest_AchievementData) {
    cumulativeBar->SetValue(1.f);
    cumulativeLabel->SetText(rules::LocalText(kRecommendQuestSheet, 30024));
  } else {
    const int64_t a = entry->AchievementCount;
    const int64_t m = std::max<int64_t>(quest_AchievementData->AchievementPurposeCount, 1);
    // Opens on reaching the goal exactly: 9 of 10 leaves the box closed with the bar at 0.9, 10 of
    // 10 opens it.
    open = a >= m;
    cumulativeBar->SetValue(static_cast<float>(std::min(1.0, static_cast<double>(a) / m)));
    cumulativeLabel->SetText(std::to_string(a) + "/" +
                             std::to_string(quest_AchievementData->AchievementPurposeCount));
  }
  const char* sprite = open ? "icon_DailyMission_BoxOpen_02" : "icon_DailyMission_BoxClose";
  // The sprite is given to the button as well as to the image, as both parts sit on the same
  // object and the button keeps a normal sprite of its own.
  boxSprite->SetSpriteName(sprite);
  boxButton->SetNormalSprite(sprite);
  RqShow(boxEffect.Get(), open);
  // The closed box stands still, turned back to its start.
  if (!open) boxTween->ResetToBeginning();
  boxTween->SetEnabled(open);
}

void RecommendQuestUI::SelectDetailInfo() {
  if (curQuest_RecommendData)
    OpenRecommendDetail(*curQuest_RecommendData, GU::GetCurrentRecommendQuestCnt());
}

void RecommendQuestUI::SelectFuncBtn() {
  if (!curQuest_RecommendData) return;
  // The count is read anew on the click, not taken from the label. At 9 of 10 the player is led to
  // the target, at 10 of 10 the reward is requested.
  if (GU::GetCurrentRecommendQuestCnt() < curQuest_RecommendData->QuestPurposeCount) {
    GU::MoveToQuestTarget(*curQuest_RecommendData);
    return;
  }
  if (auto* hub = routine::Hub<routine::HubQuest>())
    hub->ReqGetRecommendQuestReward(curQuest_RecommendData->QuestIDX);
}

void RecommendQuestUI::SelectQuestCumulativeInfoBtn() {
  // Null when SetQuestCumulative found no next stage; the box then does not react.
  if (!quest_AchievementData) return;
  if (auto* popup =
          ui::UIManager::instance()->MakePopup<QuestDetailInfoUI>(ui::PopupType::QuestDetailInfo))
    popup->SetData(*quest_AchievementData);
}

// ---- A following task -------------------------------------------------------------------------

void RecommendQuestList::Awake() {
  View::Awake();
  auto weak = WeakAs<RecommendQuestList>();
  RqClick(detailButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickDetailBtn();
  });
}

void RecommendQuestList::SetInfo(const nd::cQuest_Recommend& row) {
  // Keeps a pointer to the table row, so the table must outlive this view.
  questData = &row;
  // Rows are reused for other tasks, so the old progress has to go before the lookup, which may
  // find nothing.
  questInfo.reset();
  if (const auto* entry = RecommendEntry(row.QuestIDX)) questInfo = *entry;
  label->SetText(GU::GetRecommendQuestName(row));
  GU::SetQuestIcon(icon.Get(), row);
}

void RecommendQuestList::OnClickDetailBtn() {
  if (!questData) return;
  // A task without a progress entry counts as 0, and a count above the goal is cut to it: 12 of 10
  // is passed on as 10.
  const int64_t count =
      std::min<int64_t>(questInfo ? questInfo->CurrentCount : 0, questData->QuestPurposeCount);
  OpenRecommendDetail(*questData, count);
}

}  // namespace content

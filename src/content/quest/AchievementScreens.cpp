/*
 * Builds the achievement popup, with its achievement rows and medal shelf on two tabs, and the
 * medal popup that a shelf cell opens. The held achievements are first filtered into
 * achievementList; the rows and the shelf are then both built from that list and the tables. Rows
 * and cells are pooled under numbered names, so a rebuild refills them instead of making new ones.
 * Reward and equip clicks only send requests through a hub, and the screens change when the
 * matching notification reaches an AchievementObserver.
 */
#include "content/quest/AchievementScreens.h"

#include <algorithm>

#include "content/lord/LordScreens.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/quest/HubQuest.h"
#include "routine/session/HubHudRequests.h"
#include "rules/text/LocalText.h"
#include "tables/groups/RewardTable.h"
#include "tables/readers/QuestReaders.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;
namespace nd = nDataTables;

namespace {

constexpr const char* kAchLordInfoSheet = "String_UI_LordInfo";
constexpr const char* kAchNameSheet = "String_Name_AchivementQuest";
constexpr const char* kAchExplainSheet = "String_Explain_AchivementQuest";
constexpr const char* kMedalNameSheet = "String_Name_Medal";
constexpr const char* kMedalEffectSheet = "String_Explain_Medal";
constexpr const char* kMedalGainSheet = "String_Explain_MedalGain";
constexpr int kAchTabGroup = 20;
constexpr std::size_t kMedalsPerRow = 4;
constexpr float kMedalCellWidth = 140;

// A null object is skipped, and SetActive is called only when the state really changes.
void AchShow(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}
void AchShow(widgets::UIButton* b, bool on) {
  if (b) AchShow(&b->GetObject(), on);
}

// Set puts the handler on the button's click event; unlike AchShow, this needs a button that isn't
// null.
void AchClick(widgets::UIButton* b, std::function<void()> f) {
  widgets::EventDelegate::Set(b->onClick, std::move(f));
}

// The row of `index` under `grid`, made once and reused on every rebuild.
template <class T>
T* AchPooled(engine::Object* grid, int index) {
  // The child's name is its index in decimal. Callers count from 1 without gaps, which AchHideFrom
  // relies on to find the end of the pool.
  engine::Object* o = widgets::FindOrCreatePath(*grid, std::to_string(index));
  AchShow(o, true);
  auto* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

// Hides the pooled rows from `from` on.
void AchHideFrom(engine::Object* grid, int from) {
  // Stops at the first number that has no object. If the last build made 5 rows and this one fills
  // 3, the call starts at 4, hides 4 and 5, and returns at 6.
  for (int i = from;; ++i) {
    engine::Object* o = widgets::FindByPath(*grid, std::to_string(i));
    if (!o) return;
    AchShow(o, false);
  }
}

class AchievementObserver : public core::GameNotification {
 public:
  // Each owner sets just the callback it needs: the popup the first, a medal cell the second. An
  // empty one is skipped.
  std::function<void()> achievements, medal;
  void OnUpdateAchievement() override {
    if (achievements) achievements();
  }
  void OnUpdateEquipMedal() override {
    if (medal) medal();
  }
};

// Reuses the object's observer if it has one, so a second call replaces callbacks instead of
// adding a second listener.
AchievementObserver& AchObserverOn(engine::Object& o) {
  auto* obs = o.GetComponent<AchievementObserver>();
  return obs ? *obs : *o.AddComponent<AchievementObserver>();
}

// Gives null when the quest information, its list data or the list itself is absent. The result
// points into GameData, so use it at once and don't keep it across an update.
const std::vector<pc::Achievement>* HeldAchievements() {
  const auto& q = core::GameData::QuestInfo;
  return q && q->AchievementList_data && q->AchievementList_data->AchievementList
             ? &*q->AchievementList_data->AchievementList
             : nullptr;
}

}  // namespace

void RegisterAchievementPopups() {
  ui::UIManager::RegisterPopupController<AchievementInfoUI>(ui::PopupType::AchievementInfo);
  ui::UIManager::RegisterPopupController<MedalInfoUI>(ui::PopupType::MedalInfo);
}

// Gives 0 when there is no lord or no active medal; callers compare it with a medal's type to find
// the worn one.
uint16_t WornMedalType() {
  const pc::MyLordObj* lord = lord::MyLord();
  return lord && lord->ActiveMedalInfo ? lord->ActiveMedalInfo->MedalType : 0;
}

void ShowMedalRank(int rank, widgets::UISprite* strip, widgets::UISprite* star2,
                   widgets::UILabel* star2Label) {
  // Ranks up to 5 are drawn by widening the star strip, so rank 3 is three star widths. From rank
  // 6 the strip gives way to a single star with the number beside it. Both parts are set every
  // time because a pooled cell may have shown the other form before.
  const bool number = rank > 5;
  AchShow(&strip->GetObject(), !number);
  AchShow(&star2->GetObject(), number);
  if (number)
    star2Label->SetText(std::to_string(rank));
  else
    strip->SetWidth(MedalList::kPixelPerStar * rank);
}

// ---- The popup --------------------------------------------------------------------------------

void AchievementInfoUI::Awake() {
  PopupController::Awake();
  // The callbacks hold a weak handle, so one that fires after the popup is gone does nothing.
  auto weak = WeakAs<AchievementInfoUI>();
  AchObserverOn(GetObject()).achievements = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateAchievement();
  };
  AchievementToggle->group = MedalToggle->group = kAchTabGroup;
  // The achievement tab is the default only when neither toggle is on, so a tab that is already
  // chosen stays.
  if (!AchievementToggle->Value() && !MedalToggle->Value()) AchievementToggle->Set(true, false);
  for (auto* t : {AchievementToggle.Get(), MedalToggle.Get()})
    widgets::EventDelegate::Set(t->onChange, [weak] {
      if (auto* s = weak.Get()) s->ShowTab();
    });
  AchClick(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  AchClick(closeAllButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnCloseAllPopup();
  });
  // Rows stack downwards; a rebuild that shows fewer rows closes the gap they leave.
  for (engine::Object* grid : {AchievementGrid.Get(), MedalGroupGrid.Get()})
    if (grid && !grid->GetComponent<widgets::UIGrid>())
      grid->AddComponent<widgets::UIGrid>()->arrangement = widgets::Arrangement::Vertical;
}

void AchievementInfoUI::GridRposition() {
  if (auto* g = AchievementGrid->GetComponent<widgets::UIGrid>()) g->Reposition();
}

void AchievementInfoUI::Start() {
  PopupController::Start();
  Init();
}

// The first queued argument picks the tab: true opens the medals. An empty list or an argument of
// another type leaves the tab as it is, since the pointer form of any_cast gives null instead of
// throwing.
void AchievementInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (!args.empty())
    if (const auto* medal = std::any_cast<bool>(&args[0])) SetStartTab(*medal);
}

void AchievementInfoUI::SetStartTab(bool bStartMedalTab) {
  MedalToggle->Set(bStartMedalTab, false);
  AchievementToggle->Set(!bStartMedalTab, false);
  // Called directly so that the pages match the toggles without waiting for a change callback.
  ShowTab();
}

void AchievementInfoUI::ShowTab() {
  AchShow(achievementPage.Get(), AchievementToggle->Value());
  AchShow(medalPage.Get(), MedalToggle->Value());
}

// Keeps the held achievements whose type has a display row for this screen. The medal shelf is
// built from the same result, so a type left out here also counts as having no earned medal there.
void AchievementInfoUI::SelectAchievements() {
  achivementDisplayList.clear();
  for (const auto& row : datatables::QuestTable()->Achievement_UI_Display)
    if (row.AchievementUIType == nd::AchievementUIType::AUIT_Achievement_UI)
      achivementDisplayList.push_back(row);
  achievementList.clear();
  if (const auto* held = HeldAchievements())
    for (const auto& a : *held)
      if (std::any_of(achivementDisplayList.begin(), achivementDisplayList.end(),
                      [&a](const auto& d) {
                        return static_cast<uint16_t>(d.AchievementQuestType) == a.AchievementType;
                      }))
        achievementList.push_back(a);
}

// The list is selected before anything is drawn, and the completion flag is cleared before the
// observers are told, so those that read it find it false.
void AchievementInfoUI::Init() {
  SelectAchievements();
  ShowTab();
  core::GameData::bCompleteAchievement = false;
  // Cleared just before the notification so the check below can tell whether this popup's own
  // observer has already built the screen. If it has, a second build is skipped; if not, the
  // screen is built here.
  built_ = false;
  if (auto* hub = routine::Hub<routine::HubQuest>()) hub->NotifyOnUpdateAchievement();
  // The screen's own hook may join the observers only after its first start.
  if (!built_) InitUI();
}

void AchievementInfoUI::OnUpdateAchievement() {
  SelectAchievements();
  InitUI();
}

// Both halves read achievementList, so SelectAchievements must have run first.
void AchievementInfoUI::InitUI() {
  built_ = true;
  InitAchievement();
  InitMedal();
}

void AchievementInfoUI::InitAchievement() {
  achievementDataGroupList.clear();
  for (const auto& a : achievementList) {
    AchievementDataGroup g;
    g.achievement = a;
    // Looks up the step to show from the index of the last rewarded one. With step 2 rewarded and
    // step 3 handed back, the row is still open; with step 3 rewarded and step 3 handed back, 3 <=
    // 3 marks it finished.
    g.Quest_Achievement = datatables::OfferedAchievementStep(
        datatables::QuestTable()->Quest_Achievement,
        static_cast<nd::AchievementQuestType>(a.AchievementType), a.LastRewardAchievementIdx);
    // Every step rewarded: the last one shows, done.
    g.isFinishAchievement = !g.Quest_Achievement ||
                            g.Quest_Achievement->AchievementSequence <= a.LastRewardAchievementIdx;
    achievementDataGroupList.push_back(g);
  }
  // A row is ready when its reward can be claimed now: a step exists, it isn't finished, and the
  // count has reached the purpose, as with 10 of 10.
  auto ready = [](const AchievementDataGroup& g) {
    return g.Quest_Achievement && !g.isFinishAchievement &&
           g.achievement.AchievementCount >= g.Quest_Achievement->AchievementPurposeCount;
  };
  // Claimable rows come first, then lower achievement types; the stable sort keeps the held order
  // among equals.
  std::stable_sort(achievementDataGroupList.begin(), achievementDataGroupList.end(),
                   [&](const AchievementDataGroup& x, const AchievementDataGroup& y) {
                     if (ready(x) != ready(y)) return ready(x);
                     return x.achievement.AchievementType < y.achievement.AchievementType;
                   });
  // Counts only the rows that are shown. Skipped groups use no number, so the pooled names stay
  // without gaps.
  int n = 0;
  for (const auto& g : achievementDataGroupList) {
    // The quest-completion count belongs to the recommended quests' box, not to this list.
    if (!g.Quest_Achievement ||
        g.Quest_Achievement->AchievementQuestType == nd::AchievementQuestType::AQT_QuestComplete)
      continue;
    AchPooled<AchievementList>(AchievementGrid.Get(), ++n)
        ->SetData(g.achievement, g.Quest_Achievement, g.isFinishAchievement);
  }
  AchHideFrom(AchievementGrid.Get(), n + 1);
  GridRposition();
}

// Gives at most one medal per achievement: the one for the last rewarded step, capped at the
// highest step that has a medal. With medals for steps 1 to 5, a last reward of 3 gives medal 3
// and a last reward of 7 gives medal 5. If no medal row has exactly that step, nothing is added.
std::vector<nd::cMedal_DATA> AchievementInfoUI::EarnedMedals(
    const std::vector<pc::Achievement>& list) {
  std::vector<nd::cMedal_DATA> earned;
  const auto& medals = datatables::MedalTable()->Medal_DATA;
  for (const auto& a : list) {
    int32_t highest = 0;
    for (const auto& m : medals)
      if (static_cast<uint16_t>(m.AchievementQuestType) == a.AchievementType)
        highest = std::max(highest, m.AchievementSequence);
    const int32_t s = std::min(highest, a.LastRewardAchievementIdx);
    for (const auto& m : medals)
      if (static_cast<uint16_t>(m.AchievementQuestType) == a.AchievementType &&
          m.AchievementSequence == s) {
        earned.push_back(m);
        break;
      }
  }
  return earned;
}

// The rank 1 row stands for its medal kind, so higher ranks get no cell of their own. Kinds fill
// shelf rows of four in table order: 10 kinds make rows of 4, 4 and 2.
std::vector<std::vector<nd::cMedal_DATA>> AchievementInfoUI::MedalKindGroups() {
  std::vector<std::vector<nd::cMedal_DATA>> groups;
  for (const auto& m : datatables::MedalTable()->Medal_DATA) {
    if (m.MedalRank != 1) continue;
    if (groups.empty() || groups.back().size() == kMedalsPerRow) groups.emplace_back();
    groups.back().push_back(m);
  }
  return groups;
}

void AchievementInfoUI::InitMedal() {
  // Worked out once and handed to every shelf row, which picks its own medals from it by type.
  const auto earned = EarnedMedals(achievementList);
  int n = 0;
  for (auto& group : MedalKindGroups())
    AchPooled<MedalGroup>(MedalGroupGrid.Get(), ++n)->SetData(std::move(group), earned);
  AchHideFrom(MedalGroupGrid.Get(), n + 1);
  if (auto* g = MedalGroupGrid->GetComponent<widgets::UIGrid>()) g->repositionNow = true;
}

void AchievementInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AchievementInfo);
}
void AchievementInfoUI::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- An achievement row -----------------------------------------------------------------------

void AchievementList::SetData(const pc::Achievement& achievement, const nd::cQuest_Achievement* row,
                              bool isFinish) {
  // The achievement is stored by value but the step stays a pointer into the quest table, so the
  // table's rows must not move while the row may still be drawn or clicked.
  AchievementData = achievement;
  questAchievementData = row;
  isFinishAchievement = isFinish;
  InitUI();
}

void AchievementList::InitUI() {
  if (!questAchievementData) return;
  const auto& row = *questAchievementData;
  TitleLabel->SetText(rules::LocalText(kAchNameSheet, row.AchivementNameStringKey));
  MedalSprite->SetSpriteName(row.QuestIcon);
  MedalGradeSprite->SetSpriteName("gauge_star_front");
  // Counts the steps of this achievement type to size the background strip. The front strip is as
  // wide as the rewarded steps, so 2 rewarded of 5 shows two stars filled out of five.
  int stages = 0;
  for (const auto& r : datatables::QuestTable()->Quest_Achievement)
    if (r.AchievementQuestType == row.AchievementQuestType) ++stages;
  MedalGradeSprite->SetWidth(MedalList::kPixelPerStar * AchievementData.LastRewardAchievementIdx);
  MedalGradeBGSprite->SetWidth(MedalList::kPixelPerStar * stages);
  // A finished row has nothing to count or claim, so the progress and both buttons are hidden. The
  // path below sets all three again, which lets a pooled row be reused for an unfinished
  // achievement.
  if (isFinishAchievement) {
    ExplainLabel->SetText(rules::LocalText(kAchLordInfoSheet, 10048));
    AchShow(AchievementProgress.Get(), false);
    AchShow(FuncButton.Get(), false);
    AchShow(GoldCoinButton.Get(), false);
    return;
  }
  // At least 1, so the ratio below never divides by zero.
  const int64_t target = std::max<int64_t>(row.AchievementPurposeCount, 1);
  ExplainLabel->SetText(rules::LocalText(kAchExplainSheet, row.AchivementExplainStringKey,
                                         base::Format("{0:##,##0}", target)));
  // The count is held between 0 and the target, so 130 of 100 reads as 100 of 100 and the bar
  // stops at full.
  const float shownF =
      static_cast<float>(std::clamp<int64_t>(AchievementData.AchievementCount, 0, target));
  const auto shown = static_cast<int64_t>(shownF);
  const float ratio = shownF / static_cast<float>(target);
  AchShow(AchievementProgress.Get(), true);
  progressBar->SetValue(ratio);
  progressLabel->SetText(rules::LocalText(kAchLordInfoSheet, 10086,
                                          base::Format("{0:##,##0}", shown),
                                          base::Format("{0:##,##0}", target)));
  // Takes the first gold coin item of the step's fixed reward and stays 0 if there is none. Both
  // buttons carry this amount.
  int64_t coins = 0;
  for (const auto& item : datatables::RewardTable()->GetRewardItemList(
           nd::CommonRewardTypeGroup::CRTG_FixReward, row.FixRewardIDX))
    if (item.ItemType == static_cast<uint16_t>(nd::ItemType::IT_GoldCoin1Reward)) {
      coins = item.ItemCount;
      break;
    }
  const std::string coinText = base::Format("{0:##,##0}", coins);
  GoldCoinLabel->SetText(coinText);
  FuncLabel->SetText(coinText);
  // Exactly one of the two buttons shows: the claim button once the target is reached, otherwise
  // the plain coin amount. The claim handler is set only in the first case, as the button is
  // hidden in the other.
  const bool complete = ratio >= 1.0f;
  AchShow(FuncButton.Get(), complete);
  AchShow(GoldCoinButton.Get(), !complete);
  if (complete) {
    auto weak = WeakAs<AchievementList>();
    AchClick(FuncButton.Get(), [weak] {
      if (auto* s = weak.Get()) s->StartGetAchievementReward();
    });
  }
}

// Asks for the step the row is showing. Nothing in the row changes here; the popup rebuilds its
// list when the achievement update arrives.
void AchievementList::StartGetAchievementReward() {
  if (!questAchievementData) return;
  if (auto* hub = routine::Hub<routine::HubQuest>())
    hub->ReqGetAchievementReward(questAchievementData->AchievementQuestType,
                                 questAchievementData->AchievementSequence);
}

// ---- The medal shelf --------------------------------------------------------------------------

void MedalGroup::SetData(std::vector<nd::cMedal_DATA> medals, std::vector<nd::cMedal_DATA> earned) {
  MedalList = std::move(medals);
  EarnedMedalList = std::move(earned);
  InitUI();
}

void MedalGroup::InitUI() {
  int n = 0;
  for (const auto& medal : MedalList) {
    // The namespace is spelled out because this class has a member named MedalList, which hides
    // the cell class.
    auto* cell = AchPooled<content::MedalList>(MedalGrid.Get(), ++n);
    // Matched by medal type, not by rank: the shelf list holds rank 1 rows, while the earned entry
    // may be of a higher rank. When found, the earned entry is what the cell shows, so a kind
    // earned up to rank 3 appears with three stars.
    const auto it = std::find_if(EarnedMedalList.begin(), EarnedMedalList.end(),
                                 [&](const auto& e) { return e.MedalType == medal.MedalType; });
    if (it != EarnedMedalList.end())
      cell->SetData(*it, true);
    else
      cell->SetData(medal, false);
  }
  AchHideFrom(MedalGrid.Get(), n + 1);
  // The row's cells stand side by side.
  auto& layout = widgets::GridOf(*MedalGrid, widgets::Arrangement::Horizontal, kMedalCellWidth,
                                 kMedalCellWidth);
  // Runs after the cells are filled and the surplus ones hidden, so the layout works on the final
  // set.
  layout.Reposition();
  for (engine::Object* cell : layout.GetChildList())
    if (engine::Object* name = cell->Find("Name")) widgets::ShowPlaceOnDump(*name, *MedalGrid);
}

void MedalList::Awake() {
  View::Awake();
  auto weak = WeakAs<MedalList>();
  AchClick(cellButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->SelectMedalBtn();
  });
  // Every cell listens for itself, so a change of worn medal moves the mark without rebuilding the
  // shelf.
  AchObserverOn(GetObject()).medal = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateEquipMedal();
  };
  // A shelf built while its page was hidden wakes its cells later: the worn cell keeps its mark.
  if (EquipMedalObj.Get() != this) AchShow(EffectObj.Get(), false);
  if (engine::Object* worn = EffectObj.Get()) widgets::ShowMarkerOnDump(*worn);
}

void MedalList::SetData(const nd::cMedal_DATA& medal, bool earned) {
  MedalData = medal;
  bEarnedMedal = earned;
  InitUI();
}

void MedalList::InitUI() {
  MedalSprite->SetSpriteName(MedalData.MedalIcon);
  NameLabel->SetText(rules::LocalText(kMedalNameSheet, MedalData.MedalNameStringKey));
  ShowMedalRank(MedalData.MedalRank, Star1Sprite.Get(), Star2Sprite.Get(), Star2Label.Get());
  // A medal not earned yet is greyed.
  const widgets::Color tint = bEarnedMedal
                                  ? widgets::Color{1.f, 1.f, 1.f, 1.f}
                                  : widgets::Color{120 / 255.f, 120 / 255.f, 120 / 255.f, 1.f};
  // The tint goes to every widget under the medal sprite, inactive ones included. White is written
  // for earned medals too, because a reused cell may still be grey from before.
  for (auto* w : MedalSprite->GetObject().GetComponentsInChildren<widgets::UIWidget>(true))
    w->color = tint;
  widgets::ShowColourOnDump(MedalSprite->GetObject());
  widgets::ShowSizeOnDump(Star1Sprite->GetObject());
  // The worn medal's cell takes the mark. A cell that holds the mark but no longer shows the worn
  // type drops its effect; other cells are left alone.
  if (static_cast<uint16_t>(MedalData.MedalType) == WornMedalType())
    SetEquip();
  else if (EquipMedalObj.Get() == this)
    AchShow(EffectObj.Get(), false);
}

// Moves the mark: the previous holder's effect goes off before this cell's goes on. The holder is
// kept as a weak handle, so a destroyed cell reads as null and is skipped, and calling this again
// on the same cell doesn't switch its effect off.
void MedalList::SetEquip() {
  if (auto* old = EquipMedalObj.Get(); old && old != this) AchShow(old->EffectObj.Get(), false);
  EquipMedalObj = WeakAs<MedalList>();
  AchShow(EffectObj.Get(), true);
}

void MedalList::SelectMedalBtn() {
  auto* popup = ui::UIManager::instance()->MakePopup<MedalInfoUI>(ui::PopupType::MedalInfo);
  if (!popup) return;
  auto weak = WeakAs<MedalList>();
  // The popup gets the medal and a callback rather than the cell, and the weak handle makes the
  // callback do nothing if the cell goes away while the popup is open.
  popup->SetData(MedalData, bEarnedMedal, [weak] {
    if (auto* s = weak.Get()) s->SelectEquipBtn();
  });
}

// Sends the request if the hub is there and leaves the mark where it is; OnUpdateEquipMedal moves
// it once the worn medal has changed.
void MedalList::SelectEquipBtn() {
  if (auto* hub = routine::HubIfAny<routine::HubHudRequests>())
    hub->ReqActiveMedal(MedalData.MedalType, MedalData.MedalRank);
}

// Only the cell of the newly worn type needs to act, since SetEquip also clears the previous
// holder.
void MedalList::OnUpdateEquipMedal() {
  if (static_cast<uint16_t>(MedalData.MedalType) == WornMedalType()) SetEquip();
}

// ---- The medal popup --------------------------------------------------------------------------

void MedalInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<MedalInfoUI>();
  AchClick(EquipButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->SelectEquipBtn();
  });
  AchClick(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void MedalInfoUI::Start() {
  PopupController::Start();
  InitUI();
}

// Only stores the values. Start draws them through InitUI, so this has to be called before Start
// for the popup to show the right medal.
void MedalInfoUI::SetData(const nd::cMedal_DATA& medal, bool earned,
                          std::function<void()> onEquip) {
  MedalData = medal;
  bEarnedMedal = earned;
  OnSelectEquipBtn = std::move(onEquip);
}

void MedalInfoUI::InitUI() {
  MedalSprite->SetSpriteName(MedalData.MedalIcon);
  const std::string name = rules::LocalText(kMedalNameSheet, MedalData.MedalNameStringKey);
  NameLabel->SetText(name);
  TitleLabel->SetText(name);
  // The info text is a frame filled with two finished texts: how the medal is gained, which takes
  // its name, and what it does, which takes its two effect values.
  InfoLabel->SetText(
      rules::LocalText(kAchLordInfoSheet, 10089,
                       rules::LocalText(kMedalGainSheet, MedalData.MedalExplainStringKey, name),
                       rules::LocalText(kMedalEffectSheet, MedalData.MedalEffectStringKey,
                                        MedalData.MedalEffect1, MedalData.MedalEffect2)));
  ShowMedalRank(MedalData.MedalRank, GradeSprite.Get(), Star2Sprite.Get(), Star2Label.Get());
  // Wearing counts only for an earned medal, which leaves three button states: not earned is
  // disabled with text 10050, worn is disabled with 10080, and earned but not worn is enabled with
  // 10075.
  const bool worn = bEarnedMedal && static_cast<uint16_t>(MedalData.MedalType) == WornMedalType();
  if (!EquipButton->GetObject().GetComponent<widgets::BoxCollider>())
    EquipButton->GetObject().AddComponent<widgets::BoxCollider>();
  EquipButton->SetIsEnabled(bEarnedMedal && !worn);
  ButtonLabel->SetText(rules::LocalText(kAchLordInfoSheet, !bEarnedMedal ? 10050
                                                           : worn        ? 10080
                                                                         : 10075));
}

void MedalInfoUI::SelectEquipBtn() {
  // The callback runs before the popup is closed, because the popup owns it and closing may end
  // the popup's life.
  if (OnSelectEquipBtn) OnSelectEquipBtn();
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MedalInfo);
}

void MedalInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MedalInfo);
}

}  // namespace content

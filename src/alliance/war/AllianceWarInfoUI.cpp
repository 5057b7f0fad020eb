/*
 * Runs the board from tab presses, hub notifications and its own start, which lead either to SetUI
 * or to a request for new data. SetUI hides the rows, copies the chosen tab's lists out of the
 * rules getters and shows a row for each entry, looking for an earlier row by march id before
 * making another. The copied lists are kept because the empty notice and the choice of the first
 * tab are worked out from them, so they must be filled before either is decided. Rows are hidden
 * but not destroyed, and the layout closes the gaps they leave.
 */
#include "alliance/war/AllianceWarInfoUI.h"

#include "alliance/AllianceScreenKit.h"
#include "alliance/war/AllianceWarDetailInfoUI.h"
#include "alliance/war/AllianceWarRecordPopup.h"
#include "core/AllianceWarInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceWar.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceWarLists.h"

namespace alliance {

namespace GU = rules::GameUtils;
using nDataTables::BattleScaleType;
using namespace war;

namespace {

// Only one tab is on at a time.
constexpr int kWarTabGroup = 242;
constexpr float kWarRowHeight = 180;

// Sits on the same object as the board and looks the board up again at each notification, so it
// keeps no pointer of its own and does nothing when the component is not there.
class BoardObserver : public core::GameNotification {
 public:
  AllianceWarInfoUI* Board() { return GetObject().GetComponent<AllianceWarInfoUI>(); }
  void OnUpdateAllianceWarInfo() override {
    if (auto* b = Board()) b->OnUpdateAllianceWarInfo();
  }
  void OnKillRaidMonster(const pc::NotiKillRaidMonster_data& noti) override {
    if (auto* b = Board()) b->OnKillRaidMonster(noti.RaidMonsterType);
  }
  void OnMyMarchList() override {
    if (auto* b = Board()) b->OnMyMarchList();
  }
  void OnUpdateAllianceMarchWarInfoListCount() override {
    if (auto* b = Board()) b->OnUpdateAllianceMarchWarInfoListCount();
  }
};

// An entry without base info yields the empty string, which is also what the rows' MarchId methods
// give when they have no base info, so both sides of the comparison in Place follow one
// convention.
template <class E>
std::string IdOf(const E& e) {
  return e.BaseWarInfo ? Str(e.BaseWarInfo->MarchUUID) : std::string();
}

}  // namespace

void AllianceWarInfoUI::Awake() {
  PopupController::Awake();
  // A second observer would run every handler twice for one notification, so one is added only
  // where none exists.
  if (!GetObject().GetComponent<BoardObserver>()) GetObject().AddComponent<BoardObserver>();
  OnClick(backButton.Get(), this, &AllianceWarInfoUI::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceWarInfoUI::OnCloseAllPopup);
  OnClick(recordButton.Get(), this, &AllianceWarInfoUI::OnAllianceWarRecordPopup);
  recordLabel->SetText(AllianceText(30024));
  peaceLabel->SetText(AllianceText(30025));
  struct Tab {
    widgets::UIToggle* toggle;
    void (AllianceWarInfoUI::*handler)();
    int label;
  };
  const Tab tabs[] = {{allToggle.Get(), &AllianceWarInfoUI::OnAllmarchToggle, 30027},
                      {singleToggle.Get(), &AllianceWarInfoUI::OnSinglemarchToggle, 30021},
                      {assembleToggle.Get(), &AllianceWarInfoUI::OnMultimarchToggle, 30022},
                      {eventToggle.Get(), &AllianceWarInfoUI::OnEventMarchToggle, 30023}};
  auto weak = WeakAs<AllianceWarInfoUI>();
  for (const Tab& t : tabs) {
    t.toggle->group = kWarTabGroup;
    // The member pointer is copied because the tabs array is gone once Awake returns, while the
    // delegate stays with the toggle. The weak handle covers the other end: a toggle that fires
    // after the board is gone does nothing.
    auto handler = t.handler;
    widgets::EventDelegate::Set(t.toggle->onChange, [weak, handler] {
      if (auto* s = weak.Get()) (s->*handler)();
    });
    engine::Object* label = widgets::FindOrCreatePath(t.toggle->GetObject(), "Label");
    auto* l = label->GetComponent<widgets::UILabel>();
    (l ? l : label->AddComponent<widgets::UILabel>())->SetText(AllianceText(t.label));
  }
  // The rally tab is the default first tab. The first SetUI call in Start may still swap it
  // through SetStartToggle.
  startToggle_ = assembleToggle.Get();
  scrollView->movement = widgets::Movement::Vertical;
}

// The order matters. BST_None makes SetUI fetch all the lists, so SetStartToggle can judge each
// tab. started_ is set only afterwards, since it locks that choice. The toggle is switched on
// last, and its tab differs from BST_None, so OnTab accepts it and redraws.
void AllianceWarInfoUI::Start() {
  PopupController::Start();
  selectTab = BattleScaleType::BST_None;
  SetUI();
  started_ = true;
  // The marked toggle starts on, and its event selects its tab.
  if (startToggle_) startToggle_->Set(true, true);
}

std::vector<AllianceWarRow*> AllianceWarInfoUI::Rows() const {
  std::vector<AllianceWarRow*> out;
  for (engine::Object* child : const_cast<AllianceWarInfoUI*>(this)->table->Children())
    if (auto* row = child->GetComponent<AllianceWarRow>()) out.push_back(row);
  return out;
}

// The lists are refilled first, because the notice and the start tab both go through TabEmpty,
// which reads the stored copies.
void AllianceWarInfoUI::SetUI() {
  SetWarList(selectTab);
  peaceObj->SetActive(TabEmpty(selectTab));
  SetStartToggle();
}

// Judges by the stored copies, so a tab that was not drawn lately is judged by its last fetch. The
// all tab is empty only when the other three are: with one farm attack and nothing else, single is
// false while rally and event are true, and BST_None gives false.
bool AllianceWarInfoUI::TabEmpty(BattleScaleType tab) const {
  const bool single = townSingleWarInfoList.empty() && campSingleWarInfoList.empty() &&
                      farmSingleWarInfoList.empty() && allianceFortressSingleWarInfoList.empty() &&
                      palaceSingleWarInfoList.empty() && allianceWonderSingleWarInfoList.empty();
  const bool rally = townMultiWarInfoList.empty() && raidMonsterMultiWarInfoList.empty() &&
                     palaceMultiWarInfoList.empty() && allianceFortressMultiWarInfoList.empty() &&
                     allianceWonderMultiWarInfoList.empty() && alMonsterWarInfoList.empty() &&
                     banditWarInfoList.empty();
  const bool event = monsterInvadeSingleWarInfoList.empty();
  switch (tab) {
    case BattleScaleType::BST_SingleBattle:
      return single;
    case BattleScaleType::BST_RallyBattle:
      return rally;
    case BattleScaleType::BST_MonsterInvadeBattle:
      return event;
    default:
      return single && rally && event;
  }
}

// A known march gets its old row back, along with its place among the children. Only the vector
// passed in is searched, and that vector never shrinks, so the number in a new name is unused
// within its kind: after "Single1" and "Single2" comes "Single3".
template <class Row, class Entry>
void AllianceWarInfoUI::Place(std::vector<Row*>& rows, const Entry& e, const char* kind) {
  const std::string id = IdOf(e);
  Row* row = nullptr;
  for (Row* r : rows)
    if (r->MarchId() == id) {
      row = r;
      break;
    }
  if (!row) {
    engine::Object* o = table->CreateChild(kind + std::to_string(rows.size() + 1));
    row = o->AddComponent<Row>();
    rows.push_back(row);
  }
  // SetWarList has hidden every row by now, so an entry that is still listed has to switch its row
  // on again.
  row->GetObject().SetActive(true);
  row->SetInfo(e);
}

template <class Row, class Entry>
void AllianceWarInfoUI::Build(std::vector<Row*>& rows, std::vector<Entry>& list,
                              std::vector<Entry> fresh, const char* kind) {
  // The copy is stored even when it is empty. Then no row is shown, and TabEmpty sees that nothing
  // is left.
  list = std::move(fresh);
  for (const auto& e : list) Place(rows, e, kind);
}

void AllianceWarInfoUI::BuildFortressRallies() {
  allianceFortressMultiWarInfoList = GU::GetAllianceFortressMultiWarInfoList();
  // May be null, in which case the alliance name test below is skipped and only the nicknames
  // decide.
  const auto* own = rules::MyAllianceRecord();
  for (const auto& e : allianceFortressMultiWarInfoList) {
    const auto& b = *e.BaseWarInfo;
    // A rally counts as work on the alliance's own fortress when a member leads it and the target
    // belongs to a member or to the alliance. A member's march on a foreign fortress, or an
    // outsider's march on the alliance's own, fails the test and becomes an ordinary rally row.
    const bool works =
        IsMember(b.SrcLordLordNickname) &&
        (IsMember(e.DstLordNickname) || (own && GU::CheckMyAllianceByName(Str(e.OwnAllianceName))));
    if (works)
      Place(allianceWarAssembleFortressBuildListList, e, "FortressWork");
    else
      Place(allianceWarAssembleList, e, "Rally");
  }
}

void AllianceWarInfoUI::SetWarList(BattleScaleType tab) {
  // Hiding everything first means an ended march needs no search: no entry switches its row on
  // again.
  for (AllianceWarRow* row : Rows()) row->GetObject().SetActive(false);
  auto singleTown = [&] {
    Build(allianceWarList, townSingleWarInfoList, GU::GetTownSingleWarInfoList(), "Single");
  };
  auto singleWonder = [&] {
    Build(allianceWarList, allianceWonderSingleWarInfoList,
          GU::GetAllianceWonderSingleWarInfoList(), "Single");
  };
  auto singleCamp = [&] {
    Build(allianceWarList, campSingleWarInfoList, GU::GetCampSingleWarInfoList(), "Single");
  };
  auto singleFarm = [&] {
    Build(allianceWarList, farmSingleWarInfoList, GU::GetFarmSingleWarInfoList(), "Single");
  };
  auto singleFortress = [&] {
    Build(allianceWarList, allianceFortressSingleWarInfoList,
          GU::GetAllianceFortressSingleWarInfoList(), "Single");
  };
  auto singlePalace = [&] {
    Build(allianceWarList, palaceSingleWarInfoList, GU::GetPalaceSingleWarInfoList(), "Single");
  };
  auto rallyTown = [&] {
    Build(allianceWarAssembleList, townMultiWarInfoList, GU::GetTownMultiWarInfoList(), "Rally");
  };
  auto rallyRaid = [&] {
    Build(allianceWarInfoRaidMonsterList, raidMonsterMultiWarInfoList,
          GU::GetRaidMonsterMultiWarInfoList(), "RaidRally");
  };
  auto rallyPalace = [&] {
    Build(allianceWarAssembleList, palaceMultiWarInfoList, GU::GetPalaceMultiWarInfoList(),
          "Rally");
  };
  auto rallyWonder = [&] {
    Build(assembleWonderList, allianceWonderMultiWarInfoList,
          GU::GetAllianceWonderMultiWarInfoList(), "WonderRally");
  };
  auto rallyMonster = [&] {
    Build(alMonsterList, alMonsterWarInfoList, GU::GetAllianceMonsterMultiWarInfoList(),
          "MonsterRally");
  };
  auto rallyBandit = [&] {
    Build(banditList, banditWarInfoList, GU::GetBanditNestMultiWarInfoList(), "BanditRally");
  };
  auto invasion = [&] {
    Build(monsterInvadeList, monsterInvadeSingleWarInfoList,
          GU::GetMonsterInvadeSingleWarInfoList(), "Invasion");
  };
  switch (tab) {
    case BattleScaleType::BST_SingleBattle:
      // The comma operator runs the calls from left to right, and new rows become children in that
      // order, which Reposition follows. A row reused from an earlier draw keeps its older place.
      singleTown(), singleWonder(), singleCamp(), singleFarm(), singleFortress(), singlePalace();
      break;
    case BattleScaleType::BST_RallyBattle:
      rallyTown(), rallyRaid(), BuildFortressRallies(), rallyPalace(), rallyWonder(),
          rallyMonster(), rallyBandit();
      break;
    case BattleScaleType::BST_MonsterInvadeBattle:
      invasion();
      break;
    default:
      singleTown(), singleWonder(), rallyTown(), singleCamp(), singleFarm(), rallyRaid(),
          singleFortress(), BuildFortressRallies(), singlePalace(), rallyPalace(), rallyWonder(),
          rallyMonster(), rallyBandit(), invasion();
      break;
  }
  Reposition();
}

// The counter moves on only for active children, so hidden rows leave no gap. With the first and
// third of three rows shown, they land at y 0 and -180.
void AllianceWarInfoUI::Reposition() {
  int i = 0;
  for (engine::Object* child : table->Children())
    if (child->ActiveSelf())
      child->SetLocalPosition({0, -kWarRowHeight * static_cast<float>(i++), 0});
}

// Prefers rallies, then single attacks, then invasions, and keeps the rally tab from Awake when
// all three are empty. Once started_ is set it changes nothing, so later redraws never replace the
// first choice.
void AllianceWarInfoUI::SetStartToggle() {
  const bool rally = !TabEmpty(BattleScaleType::BST_RallyBattle);
  const bool single = !TabEmpty(BattleScaleType::BST_SingleBattle);
  const bool event = !TabEmpty(BattleScaleType::BST_MonsterInvadeBattle);
  if (started_ || rally) return;
  if (single)
    startToggle_ = singleToggle.Get();
  else if (event)
    startToggle_ = eventToggle.Get();
}

void AllianceWarInfoUI::OnTab(widgets::UIToggle* toggle, BattleScaleType tab) {
  // A toggle that goes off can raise the same event as the one that goes on, so only the one now
  // on may choose the tab. Choosing the current tab again neither redraws nor moves the scroll
  // position.
  if (!toggle || !toggle->Value() || tab == selectTab) return;
  selectTab = tab;
  SetUI();
  if (auto* scroll = scrollView.Get()) scroll->ResetPosition();
}

void AllianceWarInfoUI::OnKillRaidMonster(uint16_t raidMonsterType) {
  const auto& holder = core::GameData::MyAllianceInfo->AllianceWarInfo;
  // Each level of the stored answer can be absent, so the chain is tested from the holder inward
  // before the raid list is read.
  if (!holder || !holder->rspAllianceGoingMultiMarchWarInfoList_data ||
      !holder->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo)
    return;
  const auto& raids =
      holder->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo->RaidMonsterWarList;
  if (!raids) return;
  for (const auto& r : *raids)
    if (r.DstRaidMonsterType == raidMonsterType) SetUI();
}

void AllianceWarInfoUI::OnMyMarchList() { RequestRefill(); }

// A count of zero needs no request: an empty holder already says everything. The holder is
// replaced, not emptied in place, and the hub is then told to announce the change. Any other count
// asks for the lists again.
void AllianceWarInfoUI::OnUpdateAllianceMarchWarInfoListCount() {
  if (core::GameData::MyAllianceInfo->warListCount != 0) {
    RequestRefill();
    return;
  }
  core::GameData::MyAllianceInfo->AllianceWarInfo = std::make_shared<core::AllianceWarInfo>();
  if (auto* hub = routine::Hub<routine::HubAllianceWar>()) hub->NotifyUpdateAllianceWarInfo();
}

void AllianceWarInfoUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceWarInfo);
}

void AllianceWarInfoUI::OnAllianceWarRecordPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceWarRecord);
}

void AllianceWarInfoUI::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// Registers the detail and record popups too, since the board's rows and its record button open
// them.
void RegisterAllianceWarScreens() {
  ui::UIManager::RegisterPopupController<AllianceWarInfoUI>(ui::PopupType::AllianceWarInfo);
  RegisterAllianceWarDetailScreens();
  RegisterAllianceWarRecordPopup();
}

}  // namespace alliance

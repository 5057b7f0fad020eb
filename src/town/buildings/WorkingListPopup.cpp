/*
 * Builds the popup that shows the town's work on one side and shortcuts to screens on the other.
 * The popup makes a section for each kind of work; a section makes its rows from marches, hammer
 * slots or buildings and folds when all of them wait. SetParts lays a row out from its record, and
 * an observer on the row calls it again on state changes but moves just the bar on timer steps.
 * March rows count on by themselves in Update. Building and hammer rows point into the town's
 * records, while march rows hold copies.
 */
#include "town/buildings/WorkingListPopup.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/march/HubFieldTroops.h"
#include "routine/session/HubAdmission.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownTroops.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/item/IconWidgets.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchPath.h"
#include "rules/march/MyMarches.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/TroopTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WorkingListTable.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownServices.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/research/ResearchCommon.h"
#include "town/troops/ScreenBinding.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::WorkinglistNotiCountType;
using Kind = WorkingListPopupType;

namespace {

constexpr const char* kWorkingListSheet = "String_UI_WorkingList";

std::string Text(int key) { return text::QorLocal::Format(kWorkingListSheet, key); }

// The records carry states as 16-bit numbers, so the enum is cast to that width for the
// comparison.
bool Is(uint16_t state, BuildingState s) { return state == static_cast<uint16_t>(s); }

struct Section {
  Kind kind;
  const char* icon;
  int title;
  // Empty for marches and hammers, whose rows don't come from buildings. The other kinds need at
  // least one entry, because the first one also names the building in the text of an empty
  // section.
  std::vector<BuildingType> buildings;
  // The counters added together for the badge on the section's title.
  std::vector<WorkinglistNotiCountType> counts;
};

// Built once and searched by kind, so the order here has no effect on the screen; SetListItem sets
// the order shown.
const std::vector<Section>& Sections() {
  using W = WorkinglistNotiCountType;
  static const std::vector<Section> s = {
      {Kind::Troop, "TroopSupport", 30004, {}, {}},
      {Kind::Construct,
       "icon_buildhammer",
       30005,
       {},
       {W::AllianceHelp_PermanentHammer, W::FreeBuild_PermanentHammer, W::AllianceHelp_PeriodHammer,
        W::FreeBuild_PeriodHammer}},
      {Kind::Training,
       "Train",
       30007,
       {BuildingType::BT_FootmanBarrack, BuildingType::BT_ArcheryBarrack,
        BuildingType::BT_RiderBarrack, BuildingType::BT_SiegeBarrack},
       {W::Collect_FootmanBarrack, W::Collect_ArcheryBarrack, W::Collect_RiderBarrack,
        W::Collect_SiegeBarrack}},
      {Kind::Crafting, "Craft", 30009, {BuildingType::BT_BattleWorkshop}, {W::Collect_Trap}},
      {Kind::Treatment, "Cure", 30008, {BuildingType::BT_Hospital}, {W::AllianceHelp_Treatment}},
      {Kind::Research,
       "Research",
       30006,
       {BuildingType::BT_Academy},
       {W::AllianceHelp_Research, W::Collect_Technology}},
  };
  return s;
}

// Null for a kind without a section, such as None; the title then builds no rows.
const Section* SectionOf(Kind k) {
  for (const Section& s : Sections()) {
    if (s.kind == k) return &s;
  }
  return nullptr;
}

// The list is handed out for writing because rows keep pointers to its elements and so see later
// state changes without a new lookup. Null when a part of the town record is missing.
std::vector<pc::BuildingObj>* TownBuildings() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyBuildingInfo_data || !t->MyBuildingInfo_data->Buildings) return nullptr;
  return &*t->MyBuildingInfo_data->Buildings;
}

void OpenAfterCheck(ui::PopupType popup, BuildingType type) {
  ui::UIManager::instance()->MakePopup_AfterBuildingCheck(popup, type);
}

// `ok` is handed to the popup as its confirm action. If the popup can't be made, it is dropped and
// nothing is spent.
void OpenGoldTimer(ui::UseGoldCoinUI::eTimerType type, int32_t pos, core::voidDelegate ok) {
  if (auto* p = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin))
    p->SetData(type, pos, std::move(ok));
}

void CloseGold() { ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin); }

// A work slot's free-finish window, in nanoseconds.
int64_t FreeWindow() {
  // The seconds are widened before the multiplication: 300 seconds make 300,000,000,000, far
  // beyond 32 bits.
  return static_cast<int64_t>(rules::GameUtils::GetFreeBuildSecTime()) * 1'000'000'000LL;
}

// Without the hub no help is offered, and the row falls through to its speed-up buttons.
bool HelpAllowed(nDataTables::AllianceHelpType type) {
  auto* hub = core::services::Get<core::services::Hub>();
  return hub && hub->CheckAllowedRequestAllianceHelp(type);
}

// The fixed parts of a building kind's row: the idle building's start, the finished job's
// collect, and how the running job is sped up.
struct BuildingWork {
  Kind kind;
  bool leavesOnUpgrade;  // an upgrade takes the row off the open list
  int startKey;
  ui::PopupType screen;  // the start opens it after the building check
  // Together with the idle state these are the states a row lays out; in others it stays blank.
  BuildingState working, done;
  int collectKey;
  // A plain function pointer that captures nothing, so what it needs of the building comes in as
  // the argument.
  void (*collect)(const pc::BuildingObj& building);
  nDataTables::AllianceHelpType help;  // ALHT_None: never helped
  ui::UseGoldCoinUI::eTimerType goldTimer;
  bool goldAtPos;               // the gold popup follows this building's own timer
  void (*finish)(int32_t pos);  // the gold popup's OK
  int accelKey;
  BoostItemKind boost;
};

// Null for marches and hammers, which have layouts of their own. The entries are filled by
// position, so a field added to or moved in the struct must be added or moved in each of them.
const BuildingWork* BuildingWorkOf(Kind k) {
  using S = BuildingState;
  using H = nDataTables::AllianceHelpType;
  using G = ui::UseGoldCoinUI::eTimerType;
  static const BuildingWork rows[] = {
      {Kind::Research, true, 30018, ui::PopupType::Academy, S::BuildingState_Research,
       S::BuildingState_ResearchDone, 30032,
       [](const pc::BuildingObj&) {
         routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech();
       },
       H::ALHT_TownTech, G::AcademyTech, false,
       [](int32_t) {
         routine::Hub<routine::HubTownResearch>()->ReqFinishResearchTownTechInProgress();
       },
       50004, BoostItemKind::TownTechResearch},
      {Kind::Training, false, 30017, ui::PopupType::UnitTraining, S::BuildingState_Training,
       S::BuildingState_TrainingDone, 30030,
       [](const pc::BuildingObj& barrack) {
         // The sound plays at the tap, without waiting for the server's answer; an empty name
         // plays nothing.
         if (const std::string sound = SelectSound(barrack); !sound.empty()) {
           if (TownServices* services = Services()) services->PlaySE(sound);
         }
         // Several barracks can be done at the same time, so the position says which one to
         // collect. The other kinds send no position.
         routine::Hub<routine::HubTownTroops>()->ReqCollectTrainedUnit(barrack.Pos);
       },
       H::ALHT_None, G::UnitTraining, true,
       [](int32_t pos) { routine::Hub<routine::HubTownTroops>()->ReqFinishTrainingInPos(pos); },
       50005, BoostItemKind::UnitTraining},
      {Kind::Crafting, true, 30015, ui::PopupType::DefenseWeapon,
       S::BuildingState_CraftingDefenseWeapon, S::BuildingState_CraftingDone, 30028,
       [](const pc::BuildingObj&) {
         routine::Hub<routine::HubTownCraft>()->ReqCollectDefenseWeapon();
       },
       H::ALHT_None, G::DefenseWeaponeCrafting, false,
       [](int32_t) { routine::Hub<routine::HubTownCraft>()->ReqFinishCraftDefenseWeapon(); }, 50007,
       BoostItemKind::DefenseWeaponCraft},
      {Kind::Treatment, true, 30016, ui::PopupType::Hospital, S::BuildingState_TreatmentInjured,
       S::BuildingState_TreatmentInjuredDone, 30031,
       [](const pc::BuildingObj&) {
         routine::Hub<routine::HubTownTroops>()->ReqCollectTreatedTroop();
       },
       H::ALHT_Treat, G::UnitTreatment, false,
       [](int32_t) { routine::Hub<routine::HubTownTroops>()->ReqFinishTreatment(); }, 50006,
       BoostItemKind::UnitTreatment},
  };
  for (const BuildingWork& w : rows) {
    if (w.kind == k) return &w;
  }
  return nullptr;
}

// Hears the hub for one row. Starts, finishes, cancels and collects lay the row out again, since
// its buttons may change, while timer steps touch just the bar and the text. The events reach rows
// of other kinds too, so the row or the handler has to filter them.
class WorkingListItemObserver : public ScreenObserver<WorkingListItem> {
 public:
  void OnStartHammerTimer(const pc::HammerObj& h) override {
    IfHammer(h);
    // The building now upgrading lays its work row out again, which takes the row away.
    With([&](WorkingListItem& s) {
      if (!s.curHammerObj && s.curBuildingObj && s.curBuildingObj->Pos == h.BuildingPos)
        s.SetParts();
    });
  }
  void OnFinishHammerTimer(const pc::HammerObj& h, const pc::BuildingObj&, bool) override {
    IfHammer(h);
  }
  void OnCancelHammerTimer(const pc::HammerObj& h) override { IfHammer(h); }
  void OnUpdateHammerTimer(const pc::HammerObj& h, int64_t, int64_t, int64_t remain,
                           float p) override {
    // The row itself checks that the step belongs to its hammer.
    With([&](WorkingListItem& s) { s.OnHammerStep(h, remain, p); });
  }
  void OnExtendPeriodHammer() override { Refresh(); }
  void OnStartResearchTownTechTimer(const pc::BuildingObj&) override { Refresh(); }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override { Refresh(); }
  void OnCancelResearchTownTechTimer(const pc::BuildingObj&) override { Refresh(); }
  void OnCollectedTownTech(const pc::BuildingObj&) override { Refresh(); }
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain, float p) override {
    With([&](WorkingListItem& s) { s.OnProgress(Kind::Research, 30025, remain, p); });
  }
  void OnStartUnitTrainingTimer(const pc::TownTrainingInfo&) override { Refresh(); }
  void OnFinishUnitTrainingTimer(const pc::TownTrainingInfo&) override { Refresh(); }
  void OnCancelUnitTrainingTimer(const pc::TownTrainingInfo&) override { Refresh(); }
  void OnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data&) override { Refresh(); }
  void OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info, int64_t remain,
                                 float p) override {
    // Barracks train side by side, each with a row of its own, so the position is compared first;
    // otherwise one barrack's time would show on all of them.
    With([&](WorkingListItem& s) {
      if (s.curBuildingObj && s.curBuildingObj->Pos == info.BuildingPos)
        s.OnProgress(Kind::Training, 30021, remain, p);
    });
  }
  void OnStartUnitTreatmentTimer() override { Refresh(); }
  void OnNotiBattleWorkShopCraftingStart() override { Refresh(); }
  void OnFinishUnitTreatmentTimer() override { Refresh(); }
  void OnCancelUnitTreatmentTimer() override { Refresh(); }
  void OnCollectedTreatedTroop() override { Refresh(); }
  void OnUpdateMyWaitTreatmentTroop() override { Refresh(); }
  void OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain, float p) override {
    With([&](WorkingListItem& s) { s.OnProgress(Kind::Treatment, 30026, remain, p); });
  }
  void OnNotiBattleWorkShopCraftDone() override { Refresh(); }
  void OnCollectedDefenseWeapon() override { Refresh(); }
  void OnNotiBattleWorkShopCrafting(int64_t remain, float p) override {
    With([&](WorkingListItem& s) { s.OnProgress(Kind::Crafting, 30022, remain, p); });
  }
  void OnMyMarchList() override { Refresh(); }
  void OnRequestAllianceHelp(nDataTables::AllianceHelpType) override { Refresh(); }
  void OnUpdatePeriodHammerTimer(const pc::HammerObj&, int64_t remain) override {
    // Writes the time left into the waiting text of the period hammer's row. A working hammer is
    // skipped, since its row shows the progress part and not the waiting part.
    With([&](WorkingListItem& s) {
      if (s.curWorkingType != Kind::Construct || !s.curHammerObj || !s.isWaitingItem ||
          s.curHammerObj->Type != static_cast<uint16_t>(nDataTables::BuildHammerType::BHT_Period))
        return;
      s.waitLabel->SetText(text::QorLocal::Format(kWorkingListSheet, 30049,
                                                  rules::GameUtils::GetTimeTextUseNanoSec(remain)));
    });
  }

 private:
  void Refresh() {
    With([](WorkingListItem& s) { s.SetParts(); });
  }
  // The row is matched by hammer type and not by address, as the event may carry another copy of
  // the record.
  void IfHammer(const pc::HammerObj& h) {
    With([&](WorkingListItem& s) {
      if (s.curHammerObj && s.curHammerObj->Type == h.Type) s.SetParts();
    });
  }
};

class WorkingListTitleObserver : public ScreenObserver<WorkingListTitleItem> {
 public:
  void OnChangeWorkingListCount() override {
    With([](WorkingListTitleItem& s) { s.OnChangeWorkingListCount(); });
  }
  void OnStartAutoHuntMarch(const std::string&) override {
    With([](WorkingListTitleItem& s) { s.OnStartAutoHuntMarch(); });
  }
};

}  // namespace

// ---- Row -------------------------------------------------------------------------------------

void WorkingListItem::Awake() {
  View::Awake();
  if (!GetObject().GetComponent<WorkingListItemObserver>())
    GetObject().AddComponent<WorkingListItemObserver>();
}

void WorkingListItem::OnEnable() {
  View::OnEnable();
  // Shown again: laid out from the records as they are now (a row not yet set has nothing).
  if (curWorkingType != Kind::None) SetParts();
}

// The row keeps the address and not a copy, so each later SetParts sees the building's current
// state. The record therefore has to stay in place for as long as the row uses it.
void WorkingListItem::SetData(Kind _type, pc::BuildingObj& buidingObj) {
  curWorkingType = _type;
  curBuildingObj = &buidingObj;
  SetParts();
}

// Keeps the address, as the building form does. A set curHammerObj also marks the row as a
// hammer's, which the observer uses to tell it from a building's row.
void WorkingListItem::SetData(Kind _type, pc::HammerObj& hammerObj) {
  curWorkingType = _type;
  curHammerObj = &hammerObj;
  SetParts();
}

// The kind is None, so later refreshes leave the text alone, and the waiting flag lets the section
// fold when it holds nothing else.
void WorkingListItem::SetData_empty(const std::string& emptyStr) {
  curWorkingType = Kind::None;
  SetParts_EmptyString(emptyStr);
  isWaitingItem = true;
}

// The one way to lay a row out, used at first set-up, on events and when shown again. The waiting
// flag is dropped first and raised again by Waiting alone, so a job that has just started no
// longer counts as idle. For a march the staying records are fetched first, because the layout
// chooses its text from them.
void WorkingListItem::SetParts() {
  if (isTroop) SetStayingInfos();
  isWaitingItem = false;
  switch (curWorkingType) {
    case Kind::Troop:
      return UpdatePart_Troop();
    case Kind::Construct:
      return UpdatePart_Construct();
    case Kind::Research:
      return UpdatePart_Research();
    case Kind::Training:
      return UpdatePart_Training();
    case Kind::Crafting:
      return UpdatePart_Crafting();
    case Kind::Treatment:
      return UpdatePart_Treatment();
    default:
      // an empty row keeps its placeholder text and its waiting flag
      if (curWorkingType == Kind::None) isWaitingItem = emptyLabelPart->GetObject().ActiveSelf();
      return;
  }
}

void WorkingListItem::SetParts_EmptyString(const std::string& msg) {
  Setparts_AllOff();
  emptyLabelPart->GetObject().SetActive(true);
  emptyLabelPart->SetText(msg);
}

// Layouts begin here and then switch on the parts they need, so nothing of the former state stays
// visible.
void WorkingListItem::Setparts_AllOff() {
  emptyLabelPart->GetObject().SetActive(false);
  for (engine::Object* o : {basicPart.Get(), btnPart.Get(), immediAccelPart.Get(), waitPart.Get()})
    o->SetActive(false);
}

// With isRed set the button is blue, without it gold. The mark on the button is cleared here, so a
// caller that wants it must set it afterwards, as MarkedBtn does.
void WorkingListItem::SetBtnPart(bool isRed, const std::string& btnStr, Callback btnEvent) {
  btnNotiObj->SetActive(false);
  btnPart->SetActive(true);
  btnSprite->SetSpriteName(isRed ? "button_blue" : "button_gold");
  btn->SetNormalSprite(btnSprite->SpriteName());
  btnIconLabel->GetObject().SetActive(true);
  btnIconLabel->SetText(btnStr);
  widgets::EventDelegate::Set(btn->onClick, std::move(btnEvent));
}

void WorkingListItem::SetWorkNoti(bool isNoti) { btnNotiObj->SetActive(isNoti); }

void WorkingListItem::SetImmediateBtnPart(Callback btnEvent) {
  immediIconLabel->SetText(Text(50001));
  widgets::EventDelegate::Set(immediBtn->onClick, std::move(btnEvent));
}

void WorkingListItem::SetAccelBtnPart(const std::string& btnStr, Callback btnEvent) {
  accellIconLabel->SetText(btnStr);
  widgets::EventDelegate::Set(accelBtn->onClick, std::move(btnEvent));
}

// The layout for idle things: a text and a button that leads to starting work. Its flag is what
// CheckEmptyTitle reads to decide whether the section folds.
void WorkingListItem::Waiting(const std::string& text, int btnKey, Callback open) {
  waitPart->SetActive(true);
  waitLabel->SetText(text);
  SetBtnPart(true, Text(btnKey), std::move(open));
  isWaitingItem = true;
}

void WorkingListItem::MarkedBtn(int btnKey, Callback event) {
  SetBtnPart(false, Text(btnKey), std::move(event));
  SetWorkNoti(true);
}

// A finished job shows a full bar and a time of zero, and its marked button collects the result.
void WorkingListItem::Done(int btnKey, Callback collect) {
  basicPart->SetActive(true);
  progress->SetValue(1.f);
  progressLabel->SetText(rules::GameUtils::GetTimeTextUseSec(int64_t{0}));
  MarkedBtn(btnKey, std::move(collect));
}

// Help and speed-ups exclude each other: while help may be asked for, the row offers that button
// alone. A sent request raises an event that lays the row out again, and once help is no longer
// allowed the gold and item buttons take its place.
void WorkingListItem::SpeedUps(nDataTables::AllianceHelpType help, Callback gold, int accelKey,
                               Callback accel) {
  if (help != nDataTables::AllianceHelpType::ALHT_None && HelpAllowed(help)) {
    MarkedBtn(30027, [help] {
      TownActions::Get().Request("ReqRequestAllianceHelp", static_cast<int32_t>(help));
    });
    return;
  }
  immediAccelPart->SetActive(true);
  SetImmediateBtnPart(std::move(gold));
  SetAccelBtnPart(Text(accelKey), std::move(accel));
}

// The common layout of research, training, crafting and treatment; the table entry supplies what
// differs. An idle building gets the waiting part, a finished one the collect button and a running
// one help or speed-ups. `showTarget` is called within this function and just for the last two, so
// it may rely on curBuildingObj being set.
void WorkingListItem::LayOutBuildingWork(const std::string& idleText, Callback showTarget,
                                         bool collectable) {
  const BuildingWork* w = BuildingWorkOf(curWorkingType);
  if (!w || !curBuildingObj) return;
  const uint16_t state = curBuildingObj->State;
  if (w->leavesOnUpgrade && Is(state, BuildingState::BuildingState_Upgrading)) {
    // Nothing of the row may be touched after this, hence the return at once.
    GetEngine().Destroy(&GetObject());
    return;
  }
  Setparts_AllOff();
  if (Is(state, BuildingState::BuildingState_None)) {
    // Screen and building type are taken by value, so the tap doesn't need the building's record.
    Waiting(idleText, w->startKey,
            [screen = w->screen, type = static_cast<BuildingType>(curBuildingObj->Type)] {
              OpenAfterCheck(screen, type);
            });
    return;
  }
  const bool done = Is(state, w->done);
  // Any state other than idle, working or done, such as a demolition, leaves the row blank.
  if (!done && !Is(state, w->working)) return;
  basicPart->SetActive(true);
  // Done but with nothing to collect: the basic part shows without a target or a button. Crafting
  // is the kind that can report this, when no weapon is on record.
  if (done && !collectable) return;
  if (showTarget) showTarget();
  if (done) {
    // The building is copied into the click, so the collect gets the position and type it had when
    // the button was laid out.
    Done(w->collectKey, [collect = w->collect, building = *curBuildingObj] { collect(building); });
    return;
  }
  // Kinds that don't follow the building's timer pass 0, and their finish functions ignore the
  // number.
  const int32_t pos = w->goldAtPos ? curBuildingObj->Pos : 0;
  SpeedUps(
      w->help,
      [type = w->goldTimer, pos, finish = w->finish] {
        OpenGoldTimer(type, pos, [finish, pos] { finish(pos); });
      },
      w->accelKey, [this, boost = w->boost] { OpenBoostItem(boost, curBuildingObj); });
}

// The cases are tested in order: a slot that is not active offers to be extended for gold, an idle
// one leads to the town, and a working one shows its building. A job close to its end can be
// finished free; before that it gets help or speed-ups.
void WorkingListItem::UpdatePart_Construct() {
  Setparts_AllOff();
  if (!curHammerObj) return;
  const pc::HammerObj& h = *curHammerObj;
  using nDataTables::BuildHammerType;
  using nDataTables::TownBuildHammerWorkState;
  const bool period = h.Type == static_cast<uint16_t>(BuildHammerType::BHT_Period);
  if (!h.IsActive) {
    waitSprite->SetSpriteName("icon_buildhammer2");
    Waiting(Text(30037), 30038, [] {
      // The price is looked up at the tap, and without one nothing opens. The popup closes as soon
      // as the request is sent, without waiting for the answer.
      const auto price = buildings::HammerItemGoldCoin();
      if (!price) return;
      if (auto* p =
              ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin))
        p->SetData(Text(30039), *price, [] {
          routine::Hub<routine::HubTownHammer>()->ReqExtendPeriodHammerByGoldCoin();
          CloseGold();
        });
    });
    return;
  }
  if (h.State == static_cast<uint16_t>(TownBuildHammerWorkState::TBHWS_Idle)) {
    waitSprite->SetSpriteName(h.Type == static_cast<uint16_t>(BuildHammerType::BHT_Permanent)
                                  ? "icon_buildhammer"
                              : period ? "icon_buildhammer2"
                                       : "");
    Waiting(Text(30013), 30019, [] {
      auto* ui = ui::UIManager::instance();
      // Outside the town the button switches the game state and stops there. In the town it clears
      // the popups away, so that the player can pick a building.
      if (ui->GetCurGameState() != ui::GameState::MyTown) {
        ui->ChangeGameState(ui::GameStateChangeType::Switch);
        return;
      }
      ui->CloseAllPopup();
    });
    return;
  }
  const bool upgrading =
      h.State == static_cast<uint16_t>(TownBuildHammerWorkState::TBHWS_Upgrading);
  // Only upgrades and demolitions have a layout; another state leaves the row blank.
  if (!upgrading && h.State != static_cast<uint16_t>(TownBuildHammerWorkState::TBHWS_Demolishing))
    return;
  const auto& t = core::GameData::MyTownInfo;
  // Null when the town has no building at that place; icon and name then keep what they had, while
  // the buttons are still laid out.
  pc::BuildingObj* building = t ? t->GetBuildingObjAt(h.BuildingPos) : nullptr;
  basicPart->SetActive(true);
  if (building) {
    buildings::SetBuildingIcon(targetSprite.Get(), static_cast<BuildingType>(building->Type));
    targetLabel->SetText(buildings::BuildingName(static_cast<BuildingType>(building->Type)));
  }
  const int64_t now = buildings::ServerTick();
  // The free window is open strictly between its start and the job's end. With a window of 300
  // seconds and an end at second 1000, the button appears just after 700 and is no longer offered
  // from 1000 on.
  if (base::SaturatingSub(h.EndTick, FreeWindow()) < now && now < h.EndTick) {
    // The slot is copied, so the request names this job even if the record changes before the tap.
    MarkedBtn(30040, [slot = h] {
      routine::Hub<routine::HubTownHammer>()->ReqFinishHammerTaskFree(slot);
    });
    return;
  }
  // Demolitions are never helped.
  const auto help = !upgrading ? nDataTables::AllianceHelpType::ALHT_None
                    : h.Type == static_cast<uint16_t>(BuildHammerType::BHT_Permanent)
                        ? nDataTables::AllianceHelpType::ALHT_Hammer0
                    : period ? nDataTables::AllianceHelpType::ALHT_Hammer1
                             : nDataTables::AllianceHelpType::ALHT_None;
  const int32_t pos = upgrading ? h.BuildingPos : (building ? building->Pos : h.BuildingPos);
  SpeedUps(
      help,
      [upgrading, pos] {
        OpenGoldTimer(upgrading ? ui::UseGoldCoinUI::eTimerType::BuildBuilding
                                : ui::UseGoldCoinUI::eTimerType::BuildDestroing,
                      pos, [pos] {
                        // The slot is searched again by position when the player confirms, since
                        // the hammers may have changed while the popup was open. If the job has
                        // ended meanwhile, nothing matches and the popup just closes.
                        for (const pc::HammerObj& hh : *buildings::Hammers()) {
                          if (hh.BuildingPos == pos) {
                            routine::Hub<routine::HubTownHammer>()->ReqFinishHammerTask(hh);
                            break;
                          }
                        }
                        CloseGold();
                      });
      },
      upgrading ? 50002 : 50003,
      [upgrading, at = building ? building->Pos : -1] {
        // The building is looked up anew at the tap instead of keeping a pointer in the click; -1
        // stands for no building.
        const auto& town = core::GameData::MyTownInfo;
        OpenBoostItem(upgrading ? BoostItemKind::BuildingUpgrade : BoostItemKind::BuildingDemolish,
                      town ? town->GetBuildingObjAt(at) : nullptr);
      });
}

// The technology is shown just while research runs or waits to be collected. If its table row is
// not found, icon and name stay as they were.
void WorkingListItem::UpdatePart_Research() {
  LayOutBuildingWork(Text(30013), [this] {
    if (const auto* attr = research::TechAttribute(research::ResearchTech())) {
      rules::GameUtils::SetTechIconSprite(targetSprite.Get(), attr->IconName);
      targetLabel->SetText(
          text::QorLocal::Format("String_Name_Technology", attr->TechNameStringKey));
    }
  });
}

// The icon is the barrack's and the name is that of the unit in training. Without a training
// record for this position the name is left alone. Needs curBuildingObj, which LayOutBuildingWork
// has checked before it calls this.
void WorkingListItem::SetTrainingTargetIcon() {
  rules::GameUtils::SetSprite(targetSprite.Get(), "UIActionIcon", BarrackIcon());
  const auto& t = core::GameData::MyTownInfo;
  const pc::TownTrainingInfo* info = t ? t->GetTrainingAt(curBuildingObj->Pos) : nullptr;
  if (!info || !info->Unit) return;
  const auto* d = datatables::UnitTable()->FindUnitDisplay(
      static_cast<nDataTables::UnitType>(info->Unit->Type));
  if (d) targetLabel->SetText(text::QorLocal::Format("String_Name_Unit", d->Unit_Namestring_IDX));
}

// Reads curBuildingObj unchecked, so callers must make sure it is set. Any building but the four
// barracks gives an empty name.
std::string WorkingListItem::BarrackIcon() const {
  switch (static_cast<BuildingType>(curBuildingObj->Type)) {
    case BuildingType::BT_FootmanBarrack:
      return "icon_FootmanBarrack";
    case BuildingType::BT_ArcheryBarrack:
      return "icon_ArcheryBarrack";
    case BuildingType::BT_RiderBarrack:
      return "icon_RiderBarrack";
    case BuildingType::BT_SiegeBarrack:
      return "icon_SiegeBarrack";
    default:
      return {};
  }
}

void WorkingListItem::UpdatePart_Training() {
  // Checked here and not left to LayOutBuildingWork, because BarrackIcon reads the building before
  // that call.
  if (!curBuildingObj) {
    Setparts_AllOff();
    return;
  }
  rules::GameUtils::SetSprite(waitSprite.Get(), "UIActionIcon", BarrackIcon());
  LayOutBuildingWork(Text(30013), [this] { SetTrainingTargetIcon(); });
}

// The weapon pointer leads into the town record and is used just during this call, so it can't go
// stale in a stored click. Without a weapon a finished workshop gets no collect button, while a
// running one still gets its speed-ups but no name or picture.
void WorkingListItem::UpdatePart_Crafting() {
  const auto& t = core::GameData::MyTownInfo;
  const pc::DefenseWeaponObj* weapon =
      t && t->DefenseWeaponCraftInfo_data && t->DefenseWeaponCraftInfo_data->BattleWorkshopInfo
          ? t->DefenseWeaponCraftInfo_data->BattleWorkshopInfo->CraftDefenseWeapon.get()
          : nullptr;
  LayOutBuildingWork(
      Text(30013),
      [this, weapon] {
        if (!weapon) return;
        for (const auto& row : datatables::DefenseWeaponTable()->DefenseWeaponLineUp) {
          if (static_cast<uint16_t>(row.DefenseWeaponType) != weapon->Type) continue;
          rules::GameUtils::SetSprite(targetSprite.Get(), "UIUnit", row.DefenseWeaponImage_File);
          targetLabel->SetText(text::QorLocal::Format("String_Name_DefenseWeapon",
                                                      row.DefenseWeapon_Namestring_IDX));
          return;
        }
      },
      /*collectable=*/weapon != nullptr);
}

// The idle text gives the number of injured troops, the other two the number under treatment,
// added up over the unit records: 120 and 80 make 200. `done` chooses between the text for a
// finished and for a running treatment.
void WorkingListItem::UpdatePart_Treatment() {
  if (!curBuildingObj) return;
  const auto& t = core::GameData::MyTownInfo;
  const bool done = Is(curBuildingObj->State, BuildingState::BuildingState_TreatmentInjuredDone);
  LayOutBuildingWork(
      text::QorLocal::Format(kWorkingListSheet, 30034,
                             t ? t->GetTotalInjuredUnitCount(nDataTables::UnitType{}) : int64_t{0}),
      [this, done] {
        int32_t treating = 0;
        if (const auto& town = core::GameData::MyTownInfo) {
          for (const pc::UnitObj& u : town->GetTotalTreatmentUnitList(nDataTables::UnitType{}))
            treating += u.Count;
        }
        targetSprite->SetSpriteName("CureAcc");
        targetLabel->SetText(
            text::QorLocal::Format(kWorkingListSheet, done ? 30035 : 30036, treating));
      });
}

// Rows of all kinds hear the timer events, so those of another kind drop out here. Buttons are
// left alone; a change of state comes as an event of its own.
void WorkingListItem::OnProgress(Kind kind, int key, int64_t remain, float progressValue) {
  if (curWorkingType != kind) return;
  progress->SetValue(progressValue);
  progressLabel->SetText(Text(key) + " " + rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

// Slots are told apart by type, as in IfHammer.
void WorkingListItem::OnHammerStep(const pc::HammerObj& hammer, int64_t remain, float p) {
  if (curWorkingType != Kind::Construct || !curHammerObj || curHammerObj->Type != hammer.Type)
    return;
  // No event announces the free window, so the steps watch for it: once it has begun the row is
  // laid out again and offers the free finish. The bar and the time are still written afterwards.
  if (base::SaturatingSub(curHammerObj->EndTick, FreeWindow()) < buildings::ServerTick())
    SetParts();
  using nDataTables::TownBuildHammerWorkState;
  // In a state other than these two no word is shown, just the time.
  const int key =
      curHammerObj->State == static_cast<uint16_t>(TownBuildHammerWorkState::TBHWS_Upgrading)
          ? 30023
      : curHammerObj->State == static_cast<uint16_t>(TownBuildHammerWorkState::TBHWS_Demolishing)
          ? 30024
          : 0;
  progress->SetValue(p);
  progressLabel->SetText((key ? Text(key) : std::string()) + " " +
                         rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

// ---- March rows ------------------------------------------------------------------------------

namespace {

using nDataTables::FieldObjType;
using SMCS = nDataTables::SingleMarchCurrentState;
using MMCS = nDataTables::MultiMarchCurrentState;

// Two overloads, since single marches and rallies number their states in separate enums and the
// same value may mean different things.
bool IsState(uint16_t v, SMCS s) { return v == static_cast<uint16_t>(s); }
bool IsState(uint16_t v, MMCS s) { return v == static_cast<uint16_t>(s); }

// Null when the march list has not come yet. The list can be replaced at any time, so rows take
// copies of its entries.
const std::vector<pc::SingleMarchInfo>* MySingleMarches() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyMarchList_data || !t->MyMarchList_data->SingleInfoList) return nullptr;
  return &*t->MyMarchList_data->SingleInfoList;
}

// Returns a copy of the first record with the march's id, or nothing when the list is missing or
// has no match. The copy keeps the row independent of later changes to the list.
template <class Rec>
std::optional<Rec> StayingOf(const std::optional<std::vector<Rec>>& list, const std::string& uuid) {
  if (list) {
    for (const Rec& r : *list)
      if (r.MarchUUID.value_or("") == uuid) return r;
  }
  return std::nullopt;
}

std::string Uuid(const pc::SingleMarchInfo& m) { return m.MarchUUID.value_or(""); }

// Gives nothing unless the line has both coordinates; the caller then leaves the place shown so
// far.
std::optional<std::vector<int32_t>> CenterCell(const std::shared_ptr<pc::MarchLinePos>& pos,
                                               FieldObjType type) {
  if (!pos || !pos->Pos || pos->Pos->size() < 2) return std::nullopt;
  return rules::GameUtils::ConvertCenterPosToCoordinate(*pos->Pos, type);
}

}  // namespace

// One shared set, built on first use. Each hook is tested before it is called, so an unfilled one
// makes its step do nothing.
WorkingListHooks& GetWorkingListHooks() {
  static WorkingListHooks hooks;
  return hooks;
}

// The item screens fill in what it speeds up.
void OpenBoostItem(BoostItemKind kind, const pc::BuildingObj* building) {
  engine::Object* popup = ui::UIManager::instance()->MakePopup(ui::PopupType::UseBoostItem);
  // The popup opens even when the hook is empty. `building` may be null and is passed on as it is.
  if (popup && GetWorkingListHooks().setBoostItem)
    GetWorkingListHooks().setBoostItem(*popup, kind, building);
}

// The march is copied, so the row can compare it with the live list later and notice a change.
// isTroop must be set before SetParts, which fetches the staying records on its account. The
// callback rebuilds the whole section once the march is gone.
void WorkingListItem::SetData(Kind _type, const pc::SingleMarchInfo& _singleMarchInfo,
                              Callback _callback) {
  curWorkingType = _type;
  curSingleMarchInfo = _singleMarchInfo;
  isTroop = true;
  resetTitleItemsCB = std::move(_callback);
  SetParts();
}

// All six are cleared before anything is looked up, so a march that has moved on doesn't keep the
// record of the place it left. An empty one later means that the server sent no timer for this
// march there.
void WorkingListItem::SetStayingInfos() {
  FarmInfo.reset();
  RuinsInfo.reset();
  FortressInfo.reset();
  AlFarmInfo.reset();
  AlDepotInfo.reset();
  WonderInfo.reset();
  if (!curSingleMarchInfo) return;
  const auto& field = core::GameData::FieldInfo();
  const auto& stay = field ? field->rspMySingleMarchStayingInfo_data : nullptr;
  if (!stay) return;
  const std::string uuid = Uuid(*curSingleMarchInfo);
  FarmInfo = StayingOf(stay->FarmInfo, uuid);
  RuinsInfo = StayingOf(stay->RuinsInfo, uuid);
  FortressInfo = StayingOf(stay->AlFortressInfo, uuid);
  AlFarmInfo = StayingOf(stay->AlFarmInfo, uuid);
  AlDepotInfo = StayingOf(stay->AlDepotInfo, uuid);
  WonderInfo = StayingOf(stay->AlWonderInfo, uuid);
}

// Sets the place, the action text and the button; the bar and the time are left to
// UpdateSingleMarchGauge, which puts troopActionStr in front of the time left. It runs again when
// the march changes state, so the rally part is worked out afresh each time.
void WorkingListItem::UpdatePart_Troop() {
  Setparts_AllOff();
  basicPart->SetActive(true);
  if (!curSingleMarchInfo) return;
  const pc::SingleMarchInfo& m = *curSingleMarchInfo;
  namespace GU = rules::GameUtils;
  uint16_t foType = m.FOType;
  curMultiMarchInfo.reset();
  isMultiMarch = false;
  // A march that has arrived to join a rally is shown as the rally: state, field type and target
  // come from the rally's record from here on.
  if (IsState(m.CurrentState, SMCS::SMCS_ArrivedAtDest) &&
      m.Purpose == static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_JoinMultiMarch)) {
    const auto& t = core::GameData::MyTownInfo;
    const auto* rallies = t && t->MyMarchList_data && t->MyMarchList_data->MultiInfoList
                              ? &*t->MyMarchList_data->MultiInfoList
                              : nullptr;
    if (rallies) {
      for (const pc::MultiMarchInfo& r : *rallies)
        if (r.MultiMarchUUID && r.MultiMarchUUID == m.MultiMarchUUID) curMultiMarchInfo = r;
    }
    // Without the rally's record neither place nor button can be chosen, so the row stops at its
    // basic part.
    if (!curMultiMarchInfo) return;
    isMultiMarch = true;
    foType = curMultiMarchInfo->FOType;
  }
  const auto type = static_cast<FieldObjType>(foType);
  const std::string name = GU::GetFieldObjectName(type);
  // Adds the cell to the place's name: 120 and 45 give the name followed by X120:Y45. With fewer
  // than two numbers the label stays as it was.
  auto showAt = [&](const std::optional<std::vector<int32_t>>& cell) {
    if (!cell || cell->size() < 2) return;
    targetLabel->SetText(name + base::Format(" X{0}:Y{1}", (*cell)[0], (*cell)[1]));
  };
  if (isMultiMarch) {
    const pc::MultiMarchInfo& r = *curMultiMarchInfo;
    if (IsState(r.CurrentState, MMCS::MMCS_Waiting)) {
      troopActionStr = Text(30046);
      showAt(r.DstPos);
    } else if (IsState(r.CurrentState, MMCS::MMCS_MovingToDest)) {
      troopActionStr = Text(30041);
      showAt(r.Line ? CenterCell(r.Line->PosTo, type) : std::nullopt);
    } else if (IsState(r.CurrentState, MMCS::MMCS_Dispersed)) {
      troopActionStr = Text(30042);
      // The way home is drawn from the march's own line, since the rally no longer moves as one.
      // Its starting point is shown, so the row still names the place the troop comes from.
      showAt(m.Line ? CenterCell(m.Line->PosFrom, type) : std::nullopt);
    } else {
      troopActionStr.clear();
    }
  } else if (IsState(m.CurrentState, SMCS::SMCS_MovingToDest)) {
    troopActionStr = Text(30041);
    showAt(m.Line ? CenterCell(m.Line->PosTo, type) : std::nullopt);
  } else if (IsState(m.CurrentState, SMCS::SMCS_ReturningToHome)) {
    troopActionStr = Text(30042);
    // On the way home the target is behind the troop, so the line's start is shown and not its
    // end.
    showAt(m.Line ? CenterCell(m.Line->PosFrom, type) : std::nullopt);
  } else if (IsState(m.CurrentState, SMCS::SMCS_ArrivedAtDest)) {
    showAt(m.DstPos);
    // Where a staying timer decides, a record without one keeps the text it had.
    if (GU::CheckFieldTypeResource(type)) {
      troopActionStr = Text(30043);
    } else if (GU::CheckFieldTypeAllianceResource(type)) {
      if (AlFarmInfo && AlFarmInfo->CurrentStateEndTick >= 1) {
        using S = nDataTables::AllianceFarmStateType;
        const auto st = static_cast<S>(AlFarmInfo->FarmStateType);
        troopActionStr = Text(st == S::AFAST_Gathering  ? 30043
                              : st == S::AFAST_Building ? 10013
                                                        : 30045);
      }
    } else if (type == FieldObjType::FO_AllianceDepot) {
      if (AlDepotInfo && AlDepotInfo->CurrentStateEndTick >= 1) {
        using S = nDataTables::AllianceDepotStateType;
        troopActionStr =
            Text(static_cast<S>(AlDepotInfo->DepotStateType) == S::ADST_Building ? 10013 : 30045);
      }
    } else if (GU::CheckFieldTypeWonder(type)) {
      if (WonderInfo && WonderInfo->CurrentStateEndTick >= 1) {
        using S = nDataTables::WonderFieldObjStateType;
        const auto st = static_cast<S>(WonderInfo->StateType);
        troopActionStr = Text(st == S::WFST_Destroying  ? 10014
                              : st == S::WFST_Repairing ? 10015
                              : st == S::WFST_Building  ? 10013
                                                        : 30045);
      }
    } else if (type == FieldObjType::FO_Town) {
      troopActionStr = Text(30046);
    } else if (type == FieldObjType::FO_Camp) {
      troopActionStr = Text(30045);
    } else if (type == FieldObjType::FO_Ruins) {
      troopActionStr = Text(30044);
    } else if (GU::CheckFieldTypeAllianceFortress(type)) {
      // Unlike farms, depots and wonders, a fortress without a timer gets the general text. With a
      // timer but in none of the three states below, the old text stays.
      if (FortressInfo && FortressInfo->CurrentStateEndTick >= 1) {
        using S = nDataTables::AllanceFortressStateType;
        const auto st = static_cast<S>(FortressInfo->FortressStateType);
        if (st == S::AFST_Destroying) troopActionStr = Text(10014);
        if (st == S::AFST_Repairing) troopActionStr = Text(10015);
        if (st == S::AFST_Building) troopActionStr = Text(10013);
      } else {
        troopActionStr = Text(30045);
      }
    } else {
      troopActionStr = Text(30045);
    }
  } else {
    troopActionStr.clear();
  }
  const std::string uuid = Uuid(m);
  // Such a march gets a blue button that asks before the hunt is stopped; the others get a gold
  // one that leads to the march. The first click carries the id alone, the second a weak handle to
  // the row, which may be gone by then.
  if (GU::CheckExistAutoHunt(uuid)) {
    SetBtnPart(true, Text(30048), [uuid] {
      GU::OpenPopupForStopAutoHunt(uuid, [](const std::string& marchUUID) {
        routine::Hub<routine::HubFieldTroops>()->RemoveAutoHuntMonster(marchUUID);
      });
    });
  } else {
    auto weak = WeakAs<WorkingListItem>();
    SetBtnPart(false, Text(30011), [weak] {
      if (auto* self = weak.Get()) self->GoToMarch();
    });
  }
}

// Works out the span and the time passed for the march's present state, then sets bar and text.
// From 100 to 500 with now at 200, 100 of 400 have passed: the bar shows 0.25 and the text 300
// left. When no time is left it looks for the next state in the town's list.
void WorkingListItem::UpdateSingleMarchGauge() {
  if (!isTroop || !curSingleMarchInfo) return;
  const pc::SingleMarchInfo& m = *curSingleMarchInfo;
  const int64_t now = buildings::ServerTick();
  // Both stay 0 when no record gives a time. The bar is then not touched below, the text has no
  // time, and the march counts as due for a state check.
  int64_t total = 0, elapsed = 0;
  auto line = [&](const std::shared_ptr<pc::MarchLineInfo>& l) {
    if (!l) return;
    total = base::SaturatingSub(l->EndTick, l->BeginTick);
    elapsed = base::SaturatingSub(now, l->BeginTick);
  };
  auto stay = [&](int64_t begin, int64_t end) {
    total = base::SaturatingSub(end, begin);
    elapsed = base::SaturatingSub(now, begin);
  };
  const auto type = static_cast<FieldObjType>(
      isMultiMarch && curMultiMarchInfo ? curMultiMarchInfo->FOType : m.FOType);
  namespace GU = rules::GameUtils;
  if (isMultiMarch && curMultiMarchInfo) {
    const pc::MultiMarchInfo& r = *curMultiMarchInfo;
    if (IsState(r.CurrentState, MMCS::MMCS_Dispersed)) {
      line(m.Line);
    } else if (IsState(r.CurrentState, MMCS::MMCS_MovingToDest)) {
      line(r.Line);
    } else if (IsState(r.CurrentState, MMCS::MMCS_Waiting)) {
      const auto rally = datatables::RallyTable();
      const int64_t standBy =
          rally ? rally->GetRallyStandByTime(
                      static_cast<nDataTables::RallyStandbyTimeType>(r.RallyStandbyType))
                : 0;
      total = standBy;
      // A waiting rally is measured back from its start: with a start at 900, a stand-by of 300
      // and now at 700, the wait began at 600, so 100 have passed and 200 remain.
      elapsed = base::SaturatingSub(now, base::SaturatingSub(r.MultiMarchStartTick, standBy));
    }
  } else if (IsState(m.CurrentState, SMCS::SMCS_MovingToDest) ||
             IsState(m.CurrentState, SMCS::SMCS_ReturningToHome)) {
    if (m.Line && m.Line->EndTick >= 1) line(m.Line);
  } else if (IsState(m.CurrentState, SMCS::SMCS_ArrivedAtDest)) {
    if (GU::CheckFieldTypeResource(type)) {
      if (FarmInfo) stay(FarmInfo->StartTick, FarmInfo->EndTick);
    } else if (GU::CheckFieldTypeAllianceResource(type)) {
      if (AlFarmInfo) stay(AlFarmInfo->CurrentStateStartTick, AlFarmInfo->CurrentStateEndTick);
    } else if (type == FieldObjType::FO_AllianceDepot) {
      if (AlDepotInfo) stay(AlDepotInfo->CurrentStateStartTick, AlDepotInfo->CurrentStateEndTick);
    } else if (GU::CheckFieldTypeWonder(type)) {
      if (WonderInfo) stay(WonderInfo->CurrentStateStartTick, WonderInfo->CurrentStateEndTick);
    } else if (type == FieldObjType::FO_Ruins) {
      if (RuinsInfo) stay(RuinsInfo->ExploreStartTick, RuinsInfo->ExploreEndTick);
    } else if (GU::CheckFieldTypeAllianceFortress(type)) {
      if (FortressInfo && FortressInfo->CurrentStateEndTick >= 1)
        stay(FortressInfo->CurrentStateStartTick, FortressInfo->CurrentStateEndTick);
    } else if (m.Line && m.Line->EndTick > 0) {
      line(m.Line);
    } else {
      // Arrived with no timer at all: the bar is full, and because the total stays 0 the line
      // further down doesn't overwrite it.
      progress->SetValue(1.f);
    }
  }
  const int64_t remain = base::SaturatingSub(total, elapsed);
  // The total is tested because a march without a timer would divide by zero.
  if (total != 0) progress->SetValue(static_cast<float>(elapsed) / static_cast<float>(total));
  progressLabel->SetText(remain > 0 ? troopActionStr + " " + GU::GetTimeTextUseNanoSec(remain)
                                    : troopActionStr);
  if (remain <= 0) {
    // The time can run out before the new state arrives. Until the list shows a change the row
    // stays as it is and asks again on the next frame.
    if (!CheckChangeSingleMarchState()) return;
    if (curSingleMarchInfo) {
      SetParts();
      return;
    }
    // The march has left: the section is built again (without this row).
    Callback reset = resetTitleItemsCB;
    // The callback was copied out beforehand, because it belongs to the row being destroyed here
    // and has to run after that.
    GetEngine().Destroy(&GetObject());
    if (reset) reset();
    return;
  }
  if (CheckChangeAutoHuntMarchState()) SetParts();
}

// True in two cases, which the caller tells apart by curSingleMarchInfo: still set means a new
// state, now copied in; empty means the march has left the list. A missing list counts as having
// left.
bool WorkingListItem::CheckChangeSingleMarchState() {
  if (!curSingleMarchInfo) return false;
  const std::string uuid = Uuid(*curSingleMarchInfo);
  if (const auto* list = MySingleMarches()) {
    for (const pc::SingleMarchInfo& m : *list) {
      if (Uuid(m) != uuid) continue;
      // Only the state is compared, so other differences in the record don't replace the row's
      // copy.
      if (m.CurrentState == curSingleMarchInfo->CurrentState) return false;
      curSingleMarchInfo = m;
      return true;
    }
  }
  curSingleMarchInfo.reset();
  return true;
}

// True when no auto hunt is registered for the march, so that SetParts can put the button back to
// leading to it.
bool WorkingListItem::CheckChangeAutoHuntMarchState() {
  if (!curSingleMarchInfo) return false;
  return !rules::GameUtils::CheckExistAutoHunt(Uuid(*curSingleMarchInfo));
}

void WorkingListItem::GoToMarch() {
  if (!curSingleMarchInfo) return;
  auto* ui = ui::UIManager::instance();
  // Copied first, because closing the popups or changing the game state can take this row away
  // while the march is still needed.
  const pc::SingleMarchInfo march = *curSingleMarchInfo;
  if (ui->GetCurGameState() == ui::GameState::Field) {
    MoveToMarch(march);
    ui->CloseAllPopup();
    return;
  }
  // The change closes this list; the move runs once the map is built.
  ui->ChangeGameState(ui::GameStateChangeType::Field, [march] {
    MoveToMarch(march);
    ui::UIManager::instance()->CloseAllPopup();
  });
}

void WorkingListItem::MoveToMarch() {
  if (curSingleMarchInfo) MoveToMarch(*curSingleMarchInfo);
}

// Field type, state and purpose together pick a table row, and the first match decides. A moving
// march is followed at the cell it has now, while one that gathers, camps or destroys is shown at
// its destination tile. With no match the camera stays put.
void WorkingListItem::MoveToMarch(const pc::SingleMarchInfo& march) {
  const auto troop = datatables::TroopTable();
  if (!troop) return;
  using nDataTables::TroopSlotType;
  for (const auto& row : troop->TroopSlotUI_SingleMarch) {
    if (static_cast<uint16_t>(row.FieldObjType) != march.FOType ||
        static_cast<uint16_t>(row.SingleMarchCurrentState) != march.CurrentState ||
        static_cast<uint16_t>(row.SingleMarchPurpose) != march.Purpose)
      continue;
    const auto& hooks = GetWorkingListHooks();
    switch (row.TroopSlotType) {
      case TroopSlotType::TST_MarchingTime:
        if (auto cell = rules::GameUtils::GetCoordinateUnderMarch(march, buildings::ServerTick());
            cell && hooks.followMarch)
          hooks.followMarch(*cell, Uuid(march));
        break;
      case TroopSlotType::TST_GatheringTime:
      case TroopSlotType::TST_Camping:
      case TroopSlotType::TST_DestroyingTime:
        if (march.DstPos && hooks.moveToTile) hooks.moveToTile(*march.DstPos);
        break;
      default:
        break;
    }
    return;
  }
}

void WorkingListItem::Start() {
  View::Start();
  // Fills bar and text once before the first Update. Rows that aren't marches return at once.
  UpdateSingleMarchGauge();
}

void WorkingListItem::Update() { UpdateSingleMarchGauge(); }

// ---- Section title ---------------------------------------------------------------------------

WorkingListItem* WorkingListTitleItem::NewRow() {
  return widgets::CreateView<WorkingListItem>(GetEngine(), "", &itemsGrid->GetObject(),
                                              std::to_string(++rows_));
}

// Builds the section and returns whether it is folded. It only adds rows, so the old ones must be
// destroyed first, as UpdateTitleItem does. Callbacks and kind are stored so that the section can
// later rebuild itself without the popup.
bool WorkingListTitleItem::SetData(Kind _workingType, CallBack callback_ListRepositon,
                                   CallBack callBack_switchToggle) {
  if (!GetObject().GetComponent<WorkingListTitleObserver>())
    GetObject().AddComponent<WorkingListTitleObserver>();
  curWorkingType = _workingType;
  listRepositonCB = std::move(callback_ListRepositon);
  switchMenuToggleCB = std::move(callBack_switchToggle);
  checkCountTypes.clear();
  // Row names count from 1 again, since the rows of an earlier build are gone or on their way out.
  rows_ = 0;
  const Section* s = SectionOf(_workingType);
  if (!s) return isPoldedTitle;
  // Only the work slots' icon names its atlas; the others use the template's.
  if (_workingType == Kind::Construct)
    titleIconSprite->SetAtlas(rules::GameUtils::GetNamedAtlas("UICommon"));
  titleIconSprite->SetSpriteName(s->icon);
  titleIconNameLabel->SetText(Text(s->title));
  checkCountTypes = s->counts;
  if (_workingType == Kind::Construct) {
    if (auto* hammers = buildings::Hammers()) {
      // Sorts the town's own list in place, and must do so before the rows are made: they keep
      // pointers to the elements, and a later sort would put another hammer behind each pointer.
      std::stable_sort(
          hammers->begin(), hammers->end(),
          [](const pc::HammerObj& a, const pc::HammerObj& b) { return a.Slot < b.Slot; });
      for (pc::HammerObj& h : *hammers) NewRow()->SetData(Kind::Construct, h);
    }
  } else if (_workingType == Kind::Troop) {
    const auto* marches = MySingleMarches();
    if (marches && !marches->empty()) {
      auto weak = WeakAs<WorkingListTitleItem>();
      // Rows keep copies, so a list replaced while they are built leaves none dangling.
      const std::vector<pc::SingleMarchInfo> copies = *marches;
      // When its march is gone a row calls back and the whole section is built again; the weak
      // handle covers a section that was closed meanwhile.
      for (const pc::SingleMarchInfo& m : copies)
        NewRow()->SetData(Kind::Troop, m, [weak] {
          if (auto* self = weak.Get()) self->UpdateTitleItem();
        });
    } else {
      // Seen once while a march was on the field: say what the list was built from.
      const auto& t = core::GameData::MyTownInfo;
      const auto* list = t ? t->MyMarchList_data.get() : nullptr;
      engine::log::Info(
          "working list: no troop out, MyMarchList " +
          std::string(
              !list ? "not received"
                    : "holds " +
                          std::to_string(list->SingleInfoList ? list->SingleInfoList->size() : 0) +
                          " single and " +
                          std::to_string(list->MultiInfoList ? list->MultiInfoList->size() : 0) +
                          " rally marches"));
      NewRow()->SetData_empty(Text(10017));
    }
  } else {
    bool any = false;
    if (auto* list = TownBuildings()) {
      // Each building type gives at most one row, for its first building that is not being
      // upgraded or demolished. If the first hospital is upgrading and a second is idle, the
      // second is shown.
      for (BuildingType type : s->buildings) {
        for (pc::BuildingObj& b : *list) {
          if (b.Type != static_cast<uint16_t>(type) ||
              Is(b.State, BuildingState::BuildingState_Upgrading) ||
              Is(b.State, BuildingState::BuildingState_Demolishing) ||
              Is(b.State, BuildingState::BuildingState_GateDamagedUpgrade))
            continue;
          NewRow()->SetData(_workingType, b);
          any = true;
          break;
        }
      }
    }
    // Nothing to show: the text names the first building of the section's list, so the training
    // section speaks of the footman barrack.
    if (!any)
      NewRow()->SetData_empty(text::QorLocal::Format(
          kWorkingListSheet, 10012, rules::GameUtils::GetBuildingName(s->buildings[0])));
  }
  // Comes after the rows, whose waiting flags it reads.
  CheckEmptyTitle();
  OnChangeWorkingListCount();
  return isPoldedTitle;
}

// Folded when no row has work, and so also when there are no rows. One barrack training beside
// three idle ones keeps the section open.
void WorkingListTitleItem::CheckEmptyTitle() {
  bool folded = true;
  for (engine::Object* row : itemsGrid->GetObject().Children()) {
    // A destroyed row can stay among the children until the frame ends and must not count as work.
    if (row->IsDestroyed()) continue;
    auto* item = row->GetComponent<WorkingListItem>();
    if (item && !item->isWaitingItem) folded = false;
  }
  isPoldedTitle = folded;
  listToggle->Set(!folded, false);
}

void WorkingListTitleItem::Awake() {
  View::Awake();
  // A grid the template does not arrange itself lists the rows downwards.
  if (itemsGrid.Synthesized()) {
    itemsGrid->arrangement = widgets::Arrangement::Vertical;
    itemsGrid->cellHeight = 120;
  }
}

void WorkingListTitleItem::Start() {
  View::Start();
  // The template's own handlers on the fold toggle run last-listed first.
  std::reverse(listToggle->onChange.begin(), listToggle->onChange.end());
}

void WorkingListTitleItem::OnEnable() {
  View::OnEnable();
  // Shown again (the work page back in view): the section is rebuilt from the town as it is now.
  CheckEmptyTitle();
  UpdateTitleItem();
}

// The old rows go first, because SetData only adds. The callbacks are passed by value, so SetData
// can safely move them back into the same members.
void WorkingListTitleItem::UpdateTitleItem() {
  GetEngine().DestroyChildren(&itemsGrid->GetObject());
  SetData(curWorkingType, listRepositonCB, switchMenuToggleCB);
  ItemGridRefresh();
}

void WorkingListTitleItem::ItemGridRefresh() {
  // Next frame: the rows just destroyed are gone by then.
  itemsGrid->repositionNow = true;
  if (listRepositonCB) listRepositonCB();
}

// Other sections hear the event too but show no marches, so they skip the rebuild.
void WorkingListTitleItem::OnStartAutoHuntMarch() {
  if (curWorkingType == Kind::Troop) UpdateTitleItem();
}

// Adds up the counters of this section's kinds; one without an entry counts as nothing. One help
// and two collects show 3, and at 0 the badge is hidden.
void WorkingListTitleItem::OnChangeWorkingListCount() {
  int sum = 0;
  for (WorkinglistNotiCountType k : checkCountTypes) {
    auto it = core::GameData::WorkingListCountList.find(k);
    if (it != core::GameData::WorkingListCountList.end()) sum += it->second;
  }
  notiCountLabel->GetObject().SetActive(sum >= 1);
  if (sum >= 1) notiCountLabel->SetText(std::to_string(sum));
}

// ---- Popup -----------------------------------------------------------------------------------

void WorkingListPopup::Awake() {
  PopupController::Awake();
  // Layouts the template does not give: the sections one under the other, the shortcuts in
  // rows of four.
  if (LeftList.Synthesized()) LeftList->columns = 1;
  if (shortcutGrid.Synthesized()) {
    shortcutGrid->maxPerLine = 4;
    shortcutGrid->cellWidth = 150;
    shortcutGrid->cellHeight = 150;
  }
  BindClick(*this, BackButton.Get(), &WorkingListPopup::OnClickBackButton);
  BindClick(*this, CloseButton.Get(), &WorkingListPopup::OnClickCloseButton);
}

void WorkingListPopup::Start() {
  PopupController::Start();
  // The toggles need opposite values before the lists are built, as switchToggleMenu just inverts
  // both. The popup opens on the work side and turns to the shortcuts when no section has work.
  leftMenuToggleBtn->Set(true, false);
  rightMenuToggleBtn->Set(false, false);
  SetListItem();
  SetShortcutList();
  if (!existWorkingItem) switchToggleMenu();
}

// With _isLock true the lock is hidden, and with false it is shown; SetShortcutList passes whether
// the shortcut can be used.
void WorkingListShorcutItem::SetIcon(const std::string& _spriteName, const std::string& _labelName,
                                     bool _isLock) {
  iconSprite->SetSpriteName(_spriteName);
  iconLabel->SetText(_labelName);
  lockPart->SetActive(!_isLock);
}

void WorkingListShorcutItem::SetIcon(const std::string& _spriteName, const std::string& _labelName,
                                     bool _isLock, widgets::EventDelegate _del) {
  SetIcon(_spriteName, _labelName, _isLock);
  button->onClick = {std::move(_del)};
}

void WorkingListShorcutItem::SetIcon(const std::string& _spriteName, const std::string& _labelName,
                                     bool _isLock, std::function<void()> _CB) {
  SetIcon(_spriteName, _labelName, _isLock);
  widgets::EventDelegate::Set(button->onClick, std::move(_CB));
}

// Binds popup and building into a plain click, so it can share the form above; an empty callback
// makes the tap do nothing.
void WorkingListShorcutItem::SetIcon(
    const std::string& _spriteName, const std::string& _labelName, bool _isLock,
    std::function<void(ui::PopupType, nDataTables::BuildingType)> _CB, ui::PopupType _PopupType,
    nDataTables::BuildingType _BuildingType) {
  SetIcon(_spriteName, _labelName, _isLock, [cb = std::move(_CB), _PopupType, _BuildingType] {
    if (cb) cb(_PopupType, _BuildingType);
  });
}

// The order of this list is the order of the sections on the screen. Earlier sections are
// destroyed first, so it can be called again.
void WorkingListPopup::SetListItem() {
  GetEngine().DestroyChildren(&LeftList->GetObject());
  for (Kind k : {Kind::Troop, Kind::Construct, Kind::Training, Kind::Crafting, Kind::Treatment,
                 Kind::Research})
    AddTitleItem(k);
}

void WorkingListPopup::AddTitleItem(Kind _type) {
  if (_type == Kind::None) return;
  auto* title = widgets::CreateView<WorkingListTitleItem>(GetEngine(), "", &LeftList->GetObject(),
                                                          std::to_string(static_cast<int>(_type)));
  auto weak = WeakAs<WorkingListPopup>();
  // SetData returns true for a folded section, so one open section is enough to set the flag that
  // Start reads. The callbacks hold weak handles, since a section may call back after the popup
  // has closed.
  if (!title->SetData(
          _type,
          [weak] {
            if (auto* s = weak.Get()) s->ListReposition();
          },
          [weak] {
            if (auto* s = weak.Get()) s->switchToggleMenu();
          }))
    existWorkingItem = true;
}

// Makes an item for each table row. It counts as usable when it names no building or the town has
// that building. That decides just the lock: the click is bound either way, and the check at the
// tap decides whether the screen opens.
void WorkingListPopup::SetShortcutList() {
  const auto table = datatables::WorkingListTable();
  if (!table) return;
  const auto& t = core::GameData::MyTownInfo;
  int n = 0;
  for (const auto& row : table->WorkingList_Data) {
    auto* item = widgets::CreateView<WorkingListShorcutItem>(
        GetEngine(), "", &shortcutGrid->GetObject(), std::to_string(++n));
    bool usable =
        row.BuildingType == BuildingType::BT_None || (t && t->GetBuildingObj(row.BuildingType));
    // The table names the popup as text; a name that isn't known becomes None.
    const auto popup = base::ParseEnum<ui::PopupType>(row.PopupType).value_or(ui::PopupType::None);
    const auto building = row.BuildingType;
    using WLT = nDataTables::WorkingListType;
    std::function<void()> action;
    switch (row.WorkingListType) {
      case WLT::WLT_Academy:
        // The academy's state is read at the tap, not when the list was built. Finished research
        // is collected first and the screen opens either way.
        action = [popup, building] {
          const auto& town = core::GameData::MyTownInfo;
          const pc::BuildingObj* a =
              town ? town->GetBuildingObj(BuildingType::BT_Academy) : nullptr;
          if (a && Is(a->State, BuildingState::BuildingState_ResearchDone))
            routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech();
          OpenAfterCheck(popup, building);
        };
        break;
      case WLT::WLT_Drillground:
      case WLT::WLT_TownBuff:
        // these need no building check
        action = [popup] { ui::UIManager::instance()->MakePopup(popup); };
        break;
      case WLT::WLT_Pub:
        // The hub's check comes first, and the popup is made and prepared in the continuation
        // given to it.
        action = [popup, building] {
          routine::Hub<routine::HubAdmission>()->MakePopupAbleCheck(building, [popup] {
            engine::Object* p = ui::UIManager::instance()->MakePopup(popup);
            if (p && GetWorkingListHooks().setMissionDaily)
              GetWorkingListHooks().setMissionDaily(*p);
          });
        };
        break;
      case WLT::WLT_Shop:
        action = [popup] {
          engine::Object* p = ui::UIManager::instance()->MakePopup(popup);
          if (p && GetWorkingListHooks().setShopStartTab) GetWorkingListHooks().setShopStartTab(*p);
        };
        break;
      case WLT::WLT_Emblem: {
        // Replaces the building test above: the action-button table decides here. Lock and click
        // share this one value, so they agree even if the town changes while the list is open.
        usable = CreatableEmblem();
        auto weak = WeakAs<WorkingListPopup>();
        action = [weak, usable] {
          if (auto* self = weak.Get()) self->OnClickEmblem(usable);
        };
        break;
      }
      default:
        action = [popup, building] { OpenAfterCheck(popup, building); };
        break;
    }
    item->SetIcon(row.WorkingListSpritename,
                  text::QorLocal::Format("String_Name_WorkingList", row.WorkingListNameStringKey),
                  usable, std::move(action));
  }
  shortcutGrid->Reposition();
  // Done after the items are placed, so that the view starts at the top of the finished grid.
  if (auto* scroll = shortcutGrid->GetObject().GetComponentInParent<widgets::UIScrollView>())
    scroll->ResetPosition();
}

// The first emblem row of the table decides. It needs no building, or one of the stated type and
// level in the town; without a town record, a table or an emblem row the answer is no.
bool WorkingListPopup::CreatableEmblem() const {
  const auto table = datatables::ActionButtonTable();
  if (!table) return false;
  for (const auto& row : table->ActionButton_Display) {
    if (row.ActionButtonType != nDataTables::ActionButtonType::ABT_Emblem) continue;
    if (row.PrecedeBuildingType == BuildingType::BT_None) return true;
    const auto& t = core::GameData::MyTownInfo;
    return t && t->GetBuildingObj(row.PrecedeBuildingType, row.PrecedeBuildingLevel);
  }
  return false;
}

// When it can't be opened, a notice gives the reason, with one text of the sheet set into another.
void WorkingListPopup::OnClickEmblem(bool _Openable) {
  if (_Openable) {
    OpenAfterCheck(ui::PopupType::EmblemEquipment, BuildingType::BT_Castle);
    return;
  }
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(
      text::QorLocal::Format(kWorkingListSheet, 10023, Text(10022)));
}

void WorkingListPopup::MakeNotiPopup_waitCollect(BuildingType _buildType) {
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(
      text::QorLocal::Format(kWorkingListSheet, 10011, buildings::BuildingName(_buildType)));
}

// Inverts both toggles, which keeps one side open just because Start set them to opposite values.
void WorkingListPopup::switchToggleMenu() {
  leftMenuToggleBtn->Set(!leftMenuToggleBtn->Value(), false);
  rightMenuToggleBtn->Set(!rightMenuToggleBtn->Value(), false);
  ListReposition();
}

// Only asks for the layout, which the table then does itself, so several sections calling in the
// same frame cost one pass.
void WorkingListPopup::ListReposition() { LeftList->repositionNow = true; }

// Back closes this popup alone, while the close button closes all that are open.
void WorkingListPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorkingList);
}

void WorkingListPopup::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

}  // namespace town

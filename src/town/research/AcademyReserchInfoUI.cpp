/*
 * Runs the academy's research screens: one to check and start the next level of a technology, one
 * to follow a running research, and one for a technology at its last level. The opener functions
 * at the end create a popup and hand it its data through SetData, and InitUI then draws from the
 * stored level rows. Observers attached in Awake bring in changes to the wallet, buffs, timers and
 * collection, which redraw or close the first two screens. Button handlers send requests through
 * HubTownResearch and do not change the learned level themselves. The costs and gold price stored
 * by the last redraw are what the buttons act on, so a redraw has to come before a click.
 */
#include "town/research/AcademyReserchInfoUI.h"

#include <any>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/town/HubTownResearch.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownHolder.h"
#include "rules/town/WorkTimes.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/CommonConditionIcon.h"
#include "town/buildings/DetailInfoPopup.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/research/ResearchCommon.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/WorkCosts.h"
#include "ui/SmallPopups.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::ItemType;
using nDataTables::StackableType;
using nDataTables::TechnologyType;
using nDataTables::TownTechResearchWorkState;

namespace {

constexpr const char* kSheet = "String_UI_Academy";

std::string Academy(int key) { return text::QorLocal::Format(kSheet, key); }
template <class... A>
std::string Academy(int key, const A&... args) {
  return text::QorLocal::Format(kSheet, key, args...);
}

void CloseType(ui::PopupType type) { ui::UIManager::instance()->ClosePopup(type); }

// Two kinds of update reach the information screen. Refresh only redraws, because a wallet, buff,
// effect or hammer change alters prices and conditions but not the level on show. A collected
// research goes to OnCollected instead, which loads new level rows first.
class ResearchInfoObserver : public ScreenObserver<AcademyReserchInfoUI> {
 public:
  void OnFinishHammerTimer(const pc::HammerObj&, const pc::BuildingObj&, bool) override {
    Refresh();
  }
  void OnUpdateWalletInfo() override { Refresh(); }
  void OnChangeBuffInfo() override { Refresh(); }
  void OnChangeEffect() override { Refresh(); }
  void OnCollectedTownTech(const pc::BuildingObj& building) override {
    // Collections from other building types are ignored, since only the academy's can raise the
    // level shown here.
    if (building.Type != static_cast<uint16_t>(BuildingType::BT_Academy)) return;
    With([](AcademyReserchInfoUI& s) { s.OnCollected(); });
  }

 private:
  void Refresh() {
    With([](AcademyReserchInfoUI& s) { s.InitUI(); });
  }
};

// Follows a running research through its stages: each timer update moves the bar and the price,
// the finish redraws so that the boost buttons give way to Collect, and the collection closes the
// popup.
class ResearchInProgressObserver : public ScreenObserver<AcademyReserchInProgressUI> {
 public:
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain,
                                     float progress) override {
    With([&](AcademyReserchInProgressUI& s) { s.OnUpdateResearch(remain, progress); });
  }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override {
    With([](AcademyReserchInProgressUI& s) { s.InitUI(); });
  }
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    CloseType(ui::PopupType::AcademyReserchInProgress);
  }
};

// Shared by both gold payments: starting a research with immediate completion, and finishing one
// that is already running.
constexpr auto kResearchGold = nDataTables::BuyGoldActionType::BGAT_Immediately_TechResearch;

// Without an attribute row the sprite keeps whatever it showed before.
void SetIcon(widgets::UISprite* sprite, const nDataTables::cTechnology_Attribute* attr) {
  if (attr) rules::GameUtils::SetTechIconSprite(sprite, attr->IconName);
}

// A missing attribute row counts as maximum level 0, so progress texts end in "/0" and a
// comparison against the maximum succeeds for any level from 0 up.
int MaxLev(const nDataTables::cTechnology_Attribute* attr) {
  return attr ? attr->TechnologyMaxLev : 0;
}

}  // namespace

// ---- Information -----------------------------------------------------------------------------

void AcademyReserchInfoUI::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself lists the requirement rows downwards.
  if (ConditionGrid.Synthesized()) {
    ConditionGrid->arrangement = widgets::Arrangement::Vertical;
    ConditionGrid->cellHeight = 80;
  }
  // The check keeps a second observer off the same object, which would run each refresh twice.
  if (!GetObject().GetComponent<ResearchInfoObserver>())
    GetObject().AddComponent<ResearchInfoObserver>();
  BindClick(*this, ReserchBtn.Get(), &AcademyReserchInfoUI::SelectResearchTownTechBtn);
  BindClick(*this, ImmediatelyBtn.Get(),
            &AcademyReserchInfoUI::SelectResearchTownTechImmediatelyBtn);
  BindClick(*this, DetailButton.Get(), &AcademyReserchInfoUI::OnClickOpenDetailPopupButton);
  BindClick(*this, BackButton.Get(), &AcademyReserchInfoUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &AcademyReserchInfoUI::OnClickCloseAllButton);
}

void AcademyReserchInfoUI::Start() {
  PopupController::Start();
  InitUI();
}

// Takes the technology from the first argument, which must be stored as exactly uint16_t. The
// pointer form of any_cast gives null for another type, such as a plain int, and the screen's data
// then stays as it was.
void AcademyReserchInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* v = std::any_cast<uint16_t>(&args[0])) SetData(static_cast<TechnologyType>(*v));
}

// Stores the rows for the learned level and the one after it; with level 3 learned these are rows
// 3 and 4. Nothing is drawn here, so a caller changing an open screen must run InitUI afterwards,
// as OnCollected does.
void AcademyReserchInfoUI::SetData(TechnologyType type) {
  curTechnologyType = type;
  const int level = buildings::LearnedLevel(static_cast<uint16_t>(type));
  CurTechData = research::LevelRow(type, level);
  NextTechData = research::LevelRow(type, level + 1);
  // The lookup goes through the next level's row, so the result can be null when that row is
  // empty. The users of Technology_Attribute check for this.
  Technology_Attribute = research::TechAttribute(NextTechData.TechnologyType);
}

// Redraws the whole screen from the stored rows and works out NeedResources, time and NeedGoldCoin
// again. It can run many times while the popup is open, so it clears what the previous run left
// before adding anything.
void AcademyReserchInfoUI::InitUI() {
  const auto* attr = Technology_Attribute;
  const std::string name = research::TechName(curTechnologyType);
  TitleLabel->SetText(rules::GameUtils::GetTechnologyCategoryName(
      attr ? attr->TechnologyCategoryType : NextTechData.TechnologyCategoryType));
  SetIcon(IconSprite.Get(), attr);
  NameLabel->SetText(name);
  ProgressLabel->SetText(base::Format("{0}/{1}", CurTechData.TechnologyLevel, MaxLev(attr)));
  // A current row without an effect, as for a technology not learned yet, borrows the next level's
  // effect so that the explanation is not left blank.
  const auto explainOf = CurTechData.EffectTypeID != nDataTables::EffectTypeID{}
                             ? CurTechData.EffectTypeID
                             : NextTechData.EffectTypeID;
  CommentLabel->SetText(rules::GameUtils::GetEffectExplainString(explainOf));
  // An unlock has no value to compare between levels. The current line is emptied, and the next
  // line puts the technology's name into text 50010 and that result into text 50012.
  if (research::IsUnlockEffect(NextTechData.EffectTypeID)) {
    CurEffectLabel->SetText("");
    NextEffectLabel->SetText(Academy(50012, Academy(50010, name)));
  } else {
    CurEffectLabel->SetText(
        Academy(50011, research::GetTechnologyEffectValueString(CurTechData, NextTechData)));
    NextEffectLabel->SetText(
        Academy(50012, research::GetTechnologyEffectValueString(NextTechData)));
  }

  GetEngine().DestroyChildren(&ConditionGrid->GetObject());
  // The counter names the rows "1", "2" and so on through ++rows_. Resetting it with the children
  // makes each redraw number its rows from "1" again.
  rows_ = 0;
  // The calls from here down set the order of the rows: running research, buildings, required
  // technologies, resources, item.
  AddInProgressTechConditionIcon();
  AddBuildingConditionIcon(NextTechData.Building1Type, NextTechData.Building1Lv);
  AddBuildingConditionIcon(NextTechData.Building2Type, NextTechData.Building2Lv);
  const std::pair<TechnologyType, int> reqs[] = {
      {NextTechData.TechnologyReq1, NextTechData.TechnologyReqLev1},
      {NextTechData.TechnologyReq2, NextTechData.TechnologyReqLev2},
      {NextTechData.TechnologyReq3, NextTechData.TechnologyReqLev3},
      {NextTechData.TechnologyReq4, NextTechData.TechnologyReqLev4}};
  for (const auto& [type, level] : reqs) {
    // the running research's row already stands first
    if (research::ResearchBusy() && type == research::ResearchTech()) continue;
    AddTechConditionIcon(type, level);
  }
  NeedResources.clear();
  const std::pair<StackableType, int64_t> costs[] = {{StackableType::RT_Food, NextTechData.Food},
                                                     {StackableType::RT_Wood, NextTechData.Wood},
                                                     {StackableType::RT_Stone, NextTechData.Stone},
                                                     {StackableType::RT_Iron, NextTechData.Iron}};
  // Base costs become effective ones here, with the reductions or changes for this technology
  // category applied. The same list then feeds the resource rows, the shortage check, the gold
  // price and the purchase popup, so they all agree on one set of amounts.
  for (const auto& [type, cost] : costs) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(type);
    r.Amount = rules::GameUtils::CalcEffectedArcademyTechResourceCost(
        type, cost, NextTechData.TechnologyCategoryType);
    NeedResources.push_back(r);
  }
  // This list, and not the order of NeedResources, decides how the resource rows are sorted.
  for (StackableType t :
       {StackableType::RT_Food, StackableType::RT_Wood, StackableType::RT_Stone,
        StackableType::RT_Iron, StackableType::RT_SilverCoin, StackableType::ST_GoldCoin})
    AddResourceConditionIcon(t, NeedResources);
  AddItemConditionIcon(NextTechData.ItemType, NextTechData.ItemAmount);
  // Next frame, once the rows of the last fill are gone.
  ConditionGrid->repositionNow = true;

  const double secs = rules::GameUtils::CalcEffectedWorkAmountTime_AcademyTech(
      static_cast<double>(NextTechData.WorkAmount), NextTechData.TechnologyCategoryType);
  // The fraction of a second is dropped, so 90.7 becomes 90. The time text and the gold price both
  // use this whole number and therefore match.
  const auto seconds = static_cast<int64_t>(secs);
  time = rules::GameUtils::GetTimeTextUseSec(seconds);
  TimeLabel->SetText(time);
  const auto scarce =
      rules::GameUtils::GetScarceResourceList(rules::GameUtils::MyWallet(), NeedResources);
  // Immediate completion costs the research time plus the resources the wallet lacks. When nothing
  // is short, only the time is charged. A wallet change alters this sum, which is one reason the
  // observer redraws on it.
  NeedGoldCoin = rules::GameUtils::ExchangeSecToGoldCoin(seconds) +
                 rules::GameUtils::ExchangeResourceToGoldCoin(scarce);
  GoldCoinLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, NeedGoldCoin));
  // Resources are left out of this check on purpose of the flow: a player who is short can still
  // press either button, because one leads to the purchase popup and the other has the shortage in
  // its price.
  const bool ok = CheckReserchCondition();
  buildings::SetButtonEnabled(ImmediatelyBtn.Get(), ok);
  buildings::SetButtonEnabled(ReserchBtn.Get(), ok);
}

// Adds a row for a research that is already running, unless it is the technology on show. InitUI
// skips the same technology among the requirements, so it is not listed twice.
void AcademyReserchInfoUI::AddInProgressTechConditionIcon() {
  if (!research::ResearchBusy() || research::ResearchTech() == curTechnologyType) return;
  const pc::TownTechResearchInfo* r = research::Research();
  // The running research may come without its technology record; the row then shows level 0
  // instead of reading through a null pointer.
  CommonConditionIcon::Create(ConditionGrid->GetObject(), std::to_string(++rows_))
      ->SetData(research::ResearchTech(), r && r->Tech ? r->Tech->Level : 0);
}

// BT_None marks an unused requirement slot in the level row and gets no icon. The technology and
// item versions below treat their own "none" values the same way.
void AcademyReserchInfoUI::AddBuildingConditionIcon(BuildingType type, int level) {
  if (type == BuildingType::BT_None) return;
  CommonConditionIcon::Create(ConditionGrid->GetObject(), std::to_string(++rows_))
      ->SetData(type, level);
}

void AcademyReserchInfoUI::AddTechConditionIcon(TechnologyType type, int level) {
  if (type == TechnologyType::TTG_None) return;
  CommonConditionIcon::Create(ConditionGrid->GetObject(), std::to_string(++rows_))
      ->SetData(type, level);
}

// Adds at most one row for the type, taken from its first entry with a positive amount. A cost of
// 0 gives no row. The whole list is passed on to the icon, not just the matching entry.
void AcademyReserchInfoUI::AddResourceConditionIcon(StackableType type,
                                                    const std::vector<pc::Resource>& needResList) {
  for (const pc::Resource& r : needResList) {
    if (r.Type != static_cast<uint16_t>(type) || r.Amount <= 0) continue;
    CommonConditionIcon::Create(ConditionGrid->GetObject(), std::to_string(++rows_))
        ->SetData(type, needResList);
    return;
  }
}

void AcademyReserchInfoUI::AddItemConditionIcon(ItemType type, int amount) {
  if (type == ItemType::IT_None) return;
  CommonConditionIcon::Create(ConditionGrid->GetObject(), std::to_string(++rows_))
      ->SetData(type, amount);
}

// An empty slot counts as met. Before the town's data has arrived a real requirement counts as
// unmet, which keeps the buttons disabled.
bool AcademyReserchInfoUI::CheckBuildingCondition(BuildingType type, int level) {
  if (type == BuildingType::BT_None) return true;
  const auto& t = core::GameData::MyTownInfo;
  return t && t->GetBuildingObj(type, level) != nullptr;
}

// A higher learned level also satisfies the requirement: level 5 passes where 3 is asked, level 2
// does not. A technology absent from the learned list fails, and so does a missing list.
bool AcademyReserchInfoUI::CheckTechCondition(TechnologyType type, int level) {
  if (type == TechnologyType::TTG_None) return true;
  if (const auto* list = research::LearnedList()) {
    for (const pc::TechnologyInfo& info : *list) {
      if (info.TechnologyType == static_cast<uint16_t>(type) && info.Level >= level) return true;
    }
  }
  return false;
}

bool AcademyReserchInfoUI::CheckItemConditionIcon(ItemType type, int amount) {
  return type == ItemType::IT_None || rules::GameUtils::CheckHaveItem(type, amount);
}

// All slots of the next level must pass, and unused ones pass by themselves. The slots read here
// must stay the same as those InitUI lists, or a button could be disabled with no row showing why.
bool AcademyReserchInfoUI::CheckReserchCondition() const {
  const auto& n = NextTechData;
  return CheckBuildingCondition(n.Building1Type, n.Building1Lv) &&
         CheckBuildingCondition(n.Building2Type, n.Building2Lv) &&
         CheckTechCondition(n.TechnologyReq1, n.TechnologyReqLev1) &&
         CheckTechCondition(n.TechnologyReq2, n.TechnologyReqLev2) &&
         CheckTechCondition(n.TechnologyReq3, n.TechnologyReqLev3) &&
         CheckTechCondition(n.TechnologyReq4, n.TechnologyReqLev4) &&
         CheckItemConditionIcon(n.ItemType, n.ItemAmount);
}

// Adds up the shortages over all resources; a single missing unit is enough to fail. The wallet is
// read again at the time of the click, while the costs come from the last redraw.
bool AcademyReserchInfoUI::CheckResourcesCondition() const {
  int64_t missing = 0;
  for (const pc::Resource& r :
       rules::GameUtils::GetScarceResourceList(rules::GameUtils::MyWallet(), NeedResources))
    missing += r.Amount;
  return missing < 1;
}

// Starts a normal research along one of two ways. With enough resources the request goes out at
// once; otherwise the purchase popup opens, and its confirmation sends the gold coin request
// instead. A busy academy stops both with a notice.
void AcademyReserchInfoUI::SelectResearchTownTechBtn() {
  if (research::AcademyBusy()) {
    routine::Hub<routine::HubCore>()->OpenNotifyPopup(Academy(10001));
    return;
  }
  if (CheckResourcesCondition()) {
    StartResearchTownTech();
    return;
  }
  auto* buy =
      ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  if (!buy) return;
  // The popup receives the full costs, not just the missing part.
  std::vector<ui::BuyNeedResUI::Need> needs;
  for (const pc::Resource& r : NeedResources) needs.push_back({r.Type, r.Amount});
  // The purchase popup may outlive this screen, so the callback holds a weak reference and does
  // nothing once the screen is gone.
  auto weak = WeakAs<AcademyReserchInfoUI>();
  buy->SetData(needs, text::QorLocal::Format("String_UI_BuyNeedResources", 50005),
               text::QorLocal::Format("String_UI_BuyNeedResources", 50006),
               nDataTables::BuyGoldActionType::BGAT_TechResearch_Resource, [weak] {
                 if (auto* self = weak.Get()) self->StartResearchTownTechWithGoldCoin();
               });
}

void AcademyReserchInfoUI::SelectResearchTownTechImmediatelyBtn() {
  if (research::AcademyBusy()) {
    routine::Hub<routine::HubCore>()->OpenNotifyPopup(Academy(10001));
    return;
  }
  // The amount is the one the last InitUI worked out, the same as on the button's label. It is
  // given both to the opener and to the confirmation text, and without a payment popup the click
  // ends here.
  auto* pay = OpenGoldPayment(NeedGoldCoin, kResearchGold);
  if (!pay) return;
  auto weak = WeakAs<AcademyReserchInfoUI>();
  pay->SetData(text::QorLocal::Format("String_UI_UseGoldCoin", 50014, time), NeedGoldCoin, [weak] {
    if (auto* self = weak.Get()) self->StartResearchTownTechImmediately();
  });
}

// Sends only the technology's type, without a level, and closes the screen without waiting for an
// answer. The gold coin version below differs only in the request it sends.
void AcademyReserchInfoUI::StartResearchTownTech() {
  routine::Hub<routine::HubTownResearch>()->ReqResearchTownTech(
      static_cast<uint16_t>(NextTechData.TechnologyType));
  CloseType(ui::PopupType::AcademyReserchInfo);
  ui::UIManager::instance()->PlaySE("research_start");
}

void AcademyReserchInfoUI::StartResearchTownTechWithGoldCoin() {
  routine::Hub<routine::HubTownResearch>()->ReqResearchTownTechWithGoldCoin(
      static_cast<uint16_t>(NextTechData.TechnologyType));
  CloseType(ui::PopupType::AcademyReserchInfo);
  ui::UIManager::instance()->PlaySE("research_start");
}

// The payment popup is closed first, since its confirmation leads here. Unlike the other two
// starts, this one can leave the information screen open so that the player can go on to the next
// level.
void AcademyReserchInfoUI::StartResearchTownTechImmediately() {
  CloseType(ui::PopupType::UseGoldCoin);
  routine::Hub<routine::HubTownResearch>()->ReqResearchTownTechImmediately(
      static_cast<uint16_t>(NextTechData.TechnologyType));
  // With a maximum of 10, starting level 10 closes the screen, while starting level 9 keeps it
  // open and OnCollected then loads the rows for levels 9 and 10.
  if (NextTechData.TechnologyLevel >= MaxLev(Technology_Attribute))
    CloseType(ui::PopupType::AcademyReserchInfo);
}

// The rows must be loaded again before drawing, because the collected research has raised the
// learned level. A plain InitUI would show the old level once more.
void AcademyReserchInfoUI::OnCollected() {
  SetData(curTechnologyType);
  // Nothing left to research here (the shown technology reached its last level).
  if (NextTechData.TechnologyType == TechnologyType::TTG_None) {
    CloseType(ui::PopupType::AcademyReserchInfo);
    return;
  }
  InitUI();
}

void AcademyReserchInfoUI::OnClickOpenDetailPopupButton() {
  if (!Technology_Attribute) return;
  if (auto* p =
          ui::UIManager::instance()->MakePopup<DetailInfoPopup>(ui::PopupType::EffectDetailInfo))
    p->SetData(*Technology_Attribute);
}

void AcademyReserchInfoUI::OnClickBackButton() { CloseType(ui::PopupType::AcademyReserchInfo); }
void AcademyReserchInfoUI::OnClickCloseAllButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- In progress -----------------------------------------------------------------------------

void AcademyReserchInProgressUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<ResearchInProgressObserver>())
    GetObject().AddComponent<ResearchInProgressObserver>();
  BindClick(*this, GoldCoinBoostBtn.Get(), &AcademyReserchInProgressUI::SelectFinishReserchBtn);
  BindClick(*this, ItemBoostBtn.Get(), &AcademyReserchInProgressUI::SelectUseBoostItemBtn);
  BindClick(*this, CollectBtn.Get(), &AcademyReserchInProgressUI::SelectCollectTownTech);
  BindClick(*this, BackButton.Get(), &AcademyReserchInProgressUI::OnClickBackButton);
}

void AcademyReserchInProgressUI::Start() {
  PopupController::Start();
  InitUI();
}

// The rows come from the caller and are not looked up again, so they stay fixed while the popup is
// open. Only the state of the research is read anew, by InitUI.
void AcademyReserchInProgressUI::SetData(const TechData& curData, const TechData& nextData) {
  CurTechData = curData;
  NextTechData = nextData;
  Technology_Attribute = research::TechAttribute(nextData.TechnologyType);
}

void AcademyReserchInProgressUI::InitUI() {
  const pc::TownTechResearchInfo* r = research::Research();
  // Keeps a copy, so later code does not depend on the pointer. If no research exists, a default
  // record takes its place.
  ResearchInfo = r ? *r : pc::TownTechResearchInfo{};
  SetIcon(IconSprite.Get(), Technology_Attribute);
  TitleLabel->SetText(research::TechName(NextTechData.TechnologyType));
  TechProgress->SetText(
      base::Format("{0}/{1}", CurTechData.TechnologyLevel, MaxLev(Technology_Attribute)));
  CommentLabel->SetText(rules::GameUtils::GetEffectExplainString(NextTechData.EffectTypeID));
  CurEffectLabel->SetText(
      Academy(50011, research::GetTechnologyEffectValueString(CurTechData, NextTechData)));
  NextEffectLabel->SetText(Academy(50012, research::GetTechnologyEffectValueString(NextTechData)));
  // Boosting and collecting exclude each other: the two boost buttons show only in the researching
  // state, and any other state shows Collect.
  const bool running =
      ResearchInfo.State == static_cast<uint16_t>(TownTechResearchWorkState::TTRWS_Researching);
  GoldCoinBoostBtn->GetObject().SetActive(running);
  ItemBoostBtn->GetObject().SetActive(running);
  CollectBtn->GetObject().SetActive(!running);
}

// Here remain goes to the nanosecond helpers, while the information screen counts in whole
// seconds; the two must not be mixed. The price is worked out again on each update, so it follows
// the remaining time.
void AcademyReserchInProgressUI::OnUpdateResearch(int64_t remain, float progress) {
  progressBar->SetValue(progress);
  progressTime->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  NeedGoldCoin = rules::GameUtils::ExchangeNanoSecToGoldCoin(remain);
  GoldCoinLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, NeedGoldCoin));
}

void AcademyReserchInProgressUI::SelectFinishReserchBtn() {
  // The payment popup is given the timer type as well as the action to run on confirmation,
  // because the research goes on while the player decides.
  if (auto* pay = OpenGoldPayment(NeedGoldCoin, kResearchGold))
    pay->SetData(ui::UseGoldCoinUI::eTimerType::AcademyTech,
                 &AcademyReserchInProgressUI::GoldCoinBoostResearchTownTechInProgress);
}

// Closes just the payment popup. The progress screen stays until the observer reports the finish
// or the collection.
void AcademyReserchInProgressUI::GoldCoinBoostResearchTownTechInProgress() {
  CloseType(ui::PopupType::UseGoldCoin);
  routine::Hub<routine::HubTownResearch>()->ReqFinishResearchTownTechInProgress();
}

void AcademyReserchInProgressUI::SelectUseBoostItemBtn() {
  OpenBoostItem(BoostItemKind::TownTechResearch, nullptr);
}

// Sends the request and leaves the popup open; it closes when the hub announces the collection.
void AcademyReserchInProgressUI::SelectCollectTownTech() {
  routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech();
}

void AcademyReserchInProgressUI::OnClickBackButton() {
  CloseType(ui::PopupType::AcademyReserchInProgress);
}

// ---- Maximum level ---------------------------------------------------------------------------

void AcademyReserchMaxUI::Awake() {
  PopupController::Awake();
  BindClick(*this, BackButton.Get(), &AcademyReserchMaxUI::OnClickBackButton);
}

void AcademyReserchMaxUI::SetData(const TechData& curData) {
  CurTechData = curData;
  Technology_Attribute = research::TechAttribute(curData.TechnologyType);
  // Comes last, once both the row and its attribute are stored.
  ShowData();
}

void AcademyReserchMaxUI::InitUI() {
  const std::string name = research::TechName(CurTechData.TechnologyType);
  const int maxLev = MaxLev(Technology_Attribute);
  SetIcon(IconSprite.Get(), Technology_Attribute);
  TitleLabel->SetText(base::Format("{0} {1}/{2}", name, CurTechData.TechnologyLevel, maxLev));
  CommentLabel->SetText(rules::GameUtils::GetEffectExplainString(CurTechData.EffectTypeID));
  progressLabel->SetText(base::Format("{0}/{1}", CurTechData.TechnologyLevel, maxLev));
  // The level reached is the last one, so there is a single effect line using the "current" text
  // 50011. An unlock again shows the technology's name instead of a value.
  EffectLabel->SetText(research::IsUnlockEffect(CurTechData.EffectTypeID)
                           ? Academy(50011, Academy(50010, name))
                           : Academy(50011, research::GetTechnologyEffectValueString(CurTechData)));
}

void AcademyReserchMaxUI::OnClickBackButton() { CloseType(ui::PopupType::AcademyReserchMax); }

// ---- Openers ---------------------------------------------------------------------------------

void OpenResearchInfo(TechnologyType type) {
  if (auto* p = ui::UIManager::instance()->MakePopup<AcademyReserchInfoUI>(
          ui::PopupType::AcademyReserchInfo))
    p->SetData(type);
}

void OpenResearchInProgress(const TechData& cur, const TechData& next) {
  if (auto* p = ui::UIManager::instance()->MakePopup<AcademyReserchInProgressUI>(
          ui::PopupType::AcademyReserchInProgress))
    p->SetData(cur, next);
}

void OpenResearchMax(const TechData& cur) {
  if (auto* p = ui::UIManager::instance()->MakePopup<AcademyReserchMaxUI>(
          ui::PopupType::AcademyReserchMax))
    p->SetData(cur);
}

}  // namespace town

/*
 * Shows and hides the reward marks on two town NPCs and runs the play-time popup and the tip
 * popup. All of it reads the shared town holder for the ready steps, the ready tip and the lord's
 * last collected step, and sends claims through the routine hub. Hub notifications come back
 * through the setter for the marks and through PlayTimeRewardObserver, which passes them to
 * whichever popup sits on its object. Within the play-time popup, Awake prepares the pool, Init
 * builds the icons from the tables, and later notices either refresh those icons or build them
 * again.
 */
#include "town/rewards/PlayTimeRewardPopups.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Random.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "routine/GameRoutine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/item/ItemUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NPCTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "town/TownData.h"
#include "town/TownNPC.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::ContentTypeGroup;
using nDataTables::PlayTimeRewardType;

namespace {

constexpr std::string_view kNpcSheet = "String_UI_NPC";

// Null while no routine exists, so each caller tests the result before sending anything.
routine::GameRoutine* RewardHub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

core::cMyTownInfo* RewardTownHolder() { return core::GameData::MyTownInfo.get(); }

// Null until both the lord packet and the record inside it are present.
pc::MyLordObj* RewardLord() {
  auto* t = RewardTownHolder();
  return t && t->MyLordInfo_data ? t->MyLordInfo_data->LordInfo.get() : nullptr;
}

// Falls back to 0 without lord data, which makes each step with a positive value count as not yet
// collected.
int32_t LastCollectedStep() {
  const pc::MyLordObj* lord = RewardLord();
  return lord ? lord->LastPlaytimeReward : 0;
}

// Several steps can be ready at once, so this searches the holder's list instead of comparing with
// a single value.
bool IsStepReady(PlayTimeRewardType step) {
  auto* t = RewardTownHolder();
  if (!t) return false;
  const auto& ready = t->gettablePlayTimeRewardType;
  return std::find(ready.begin(), ready.end(), step) != ready.end();
}

// The castle level a content opens at; none without its row.
std::optional<int32_t> RewardOpenLevelOf(ContentTypeGroup group) {
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
    if (row.ContentTypeGroup == group) return row.OpenCastleLevel;
  return std::nullopt;
}

// Does nothing when the NPC object is gone or carries no TownNPCObject, so the marks can be set at
// any time.
void SetNpcMark(const engine::WeakHandle<engine::Object>& npc, TownNPCPartsType type, bool active) {
  engine::Object* o = npc.Get();
  if (!o) return;
  if (auto* n = o->GetComponentInChildren<TownNPCObject>(true)) n->SetPartsVisible(type, active);
}

// One generator with a fixed seed, kept for the life of the process: a newly opened tip popup
// continues the sequence instead of drawing its first value again.
base::Random& TipTextRandom() {
  static base::Random random(0x5eed7);
  return random;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The town marks

void PlayTimeAndTipRewardSetter::Init() {
  // Both marks start hidden, so a missing hub, missing town data or a castle that is too low
  // leaves none showing.
  SetPlayTimeRewardIconActive(false);
  SetTipRewardIconActive(false);
  auto* hub = RewardHub();
  auto* t = RewardTownHolder();
  if (!hub || !t) return;
  const int32_t castle = town::CastleLevel();
  // A content without a limit row counts as closed, not as open from the start. With an opening
  // level of 5, a castle at 4 starts no timer and one at 5 does.
  if (const auto tip = RewardOpenLevelOf(ContentTypeGroup::CTG_TipReward); tip && castle >= *tip) {
    hub->StartCoroutineTipReward();
    // The reward may already be waiting from before this call, so the mark follows the stored flag
    // as well as the later timer notice.
    if (t->checkGettableTipReward) SetTipRewardIconActive(true);
  }
  if (const auto play = RewardOpenLevelOf(ContentTypeGroup::CTG_PlayTimeReward);
      play && castle >= *play) {
    hub->StartCoroutinePlayTimeReward();
    if (!t->gettablePlayTimeRewardType.empty()) SetPlayTimeRewardIconActive(true);
  }
}

void PlayTimeAndTipRewardSetter::SetPlayTimeRewardIconActive(bool active) {
  SetNpcMark(playTimeRewardNPC, TownNPCPartsType::PlayTimeReward, active);
}

void PlayTimeAndTipRewardSetter::SetTipRewardIconActive(bool active) {
  SetNpcMark(tipRewardNPC, TownNPCPartsType::TipReward, active);
}

void PlayTimeAndTipRewardSetter::OnPlayTimeReward() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::PlayTimeReward);
}

void PlayTimeAndTipRewardSetter::OnNotiCollectionPlayTimeReward() {
  auto* t = RewardTownHolder();
  // The mark stays on while other steps are still waiting; collecting one of two ready steps does
  // not hide it.
  if (!t || t->gettablePlayTimeRewardType.empty()) SetPlayTimeRewardIconActive(false);
  // Started again after each collection, whether or not further steps are waiting.
  if (auto* hub = RewardHub()) hub->StartCoroutinePlayTimeReward();
}

void PlayTimeAndTipRewardSetter::OnNotiCollectionTipReward() {
  SetTipRewardIconActive(false);
  if (auto* hub = RewardHub()) hub->StartCoroutineTipReward();
}

// ---------------------------------------------------------------------------------------------
// A step's reward icon

void PlayTimeRewardIcon::Awake() {
  widgets::View::Awake();
  // The collected mark and the ready glow, when no template names their art.
  if (checkReceive->SpriteName().empty()) checkReceive->SetSpriteName("icon_check");
  if (effect->SpriteName().empty()) effect->SetSpriteName("fx_reward_glow");
  // The handler holds a weak reference, so a click delivered after the icon is destroyed does
  // nothing.
  auto weak = WeakAs<PlayTimeRewardIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnReceive();
  });
}

void PlayTimeRewardIcon::SetInfo(const pc::InvenItem& item, PlayTimeRewardType step) {
  // Item and step are kept because Reset draws the icon again from them after a collection.
  invenItem = item;
  playTimeRewardType = step;
  auto* cell = itemCell->GetComponent<ui::CommonList>();
  // Pooled icons come back with their cell already attached, so it is added and bound only the
  // first time.
  if (!cell) {
    cell = itemCell->AddComponent<ui::CommonList>();
    cell->BindParts();
  }
  cell->SetInfoForItem(item);
  // Stays 0 when no row matches the step. The label takes whole minutes: 600 seconds reads as 10,
  // and 630 does too.
  int32_t seconds = 0;
  for (const auto* row : datatables::NPCTable()->GetPlaytimeRewardList())
    if (row->PlayTimeRewardType == step) seconds = row->UserPlaytimeSec;
  playTimeRewardTypeLabel->SetText(ui::LocalFormat(kNpcSheet, 20006, seconds / 60));
  // Steps compare by enum value, so their values must rise in the order of collection. With 2 as
  // the last collected step, the icons of steps 1 and 2 are ticked and that of step 3 is not.
  checkReceive->GetObject().SetActive(LastCollectedStep() >= static_cast<int32_t>(step));
  // Sets the glow at once, so a reused icon does not keep its former step's glow until the next
  // frame.
  Update();
}

// Polls the ready list, so the glow appears when a step becomes ready without needing a notice of
// its own.
void PlayTimeRewardIcon::Update() {
  effect->GetObject().SetActive(IsStepReady(playTimeRewardType));
}

void PlayTimeRewardIcon::OnReceive() {
  auto* hub = RewardHub();
  if (!hub) return;
  // When the guard reports true, the tap ends here and no claim is sent.
  if (hub->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_UserPlaytimeResetTime)) return;
  const int32_t last = LastCollectedStep();
  // Tested before readiness, so a collected step gets its own message instead of the one for a
  // step that is not ready.
  if (last >= static_cast<int32_t>(playTimeRewardType)) {
    hub->OpenNotifyPopup(ui::LocalText(kNpcSheet, 20008));
    return;
  }
  if (!IsStepReady(playTimeRewardType)) {
    hub->OpenNotifyPopup(ui::LocalText(kNpcSheet, 20007));
    return;
  }
  // The request names the next step in order, not the tapped one: with step 1 collected and steps
  // 2 and 3 ready, a tap on 3 asks for 2.
  hub->ReqTakePlaytimeReward(static_cast<PlayTimeRewardType>(last + 1));
}

// ---------------------------------------------------------------------------------------------
// The play-time popup

void PlayTimeRewardPopup::Awake() {
  PopupController::Awake();
  // The observer finds its popup through the object they share, so it must be on this object for
  // notices to arrive.
  if (!GetObject().GetComponent<PlayTimeRewardObserver>())
    GetObject().AddComponent<PlayTimeRewardObserver>();
  auto weak = WeakAs<PlayTimeRewardPopup>();
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  titleLabel->SetText(ui::LocalText(kNpcSheet, 20001));
  iconTemplate->SetActive(false);
  if (!grid->GetComponent<widgets::UIGrid>()) grid->AddComponent<widgets::UIGrid>();
  objectPool = grid->GetComponent<ui::ObjectPool>();
  if (!objectPool) objectPool = grid->AddComponent<ui::ObjectPool>();
  // The template is the pool's only prototype, which is why Init asks for index 0.
  objectPool->Objects = {iconTemplate->Weak()};
}

void PlayTimeRewardPopup::Start() {
  PopupController::Start();
  Init();
}

// Rebuilds the whole grid and can run repeatedly. Icons go back to the pool before new ones are
// taken, and the list is cleared so it holds just the icons now shown.
void PlayTimeRewardPopup::Init() {
  objectPool->ReturnAll(false);
  // A returned icon must not answer to a shown icon's name.
  for (engine::Object* o : objectPool->GetObjectListAll()) o->SetName("Pooled");
  playTimeRewardIconList.clear();
  UpdatePlayTimeText();
  for (const auto* row : datatables::NPCTable()->GetPlaytimeRewardList()) {
    const auto items = datatables::RewardTable()->GetRewardItemList(
        nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX);
    // Counts the items within one step, so a step of value 2 with two items gives "2_1" and "2_2".
    int n = 0;
    for (const pc::InvenItem& item : items) {
      engine::Object* o = objectPool->GetObject(0, true);
      if (!o) continue;
      o->SetName(base::Format("{0}_{1}", static_cast<int>(row->PlayTimeRewardType), ++n));
      // A recycled object still has its icon component; adding a second one would leave two
      // handling the same parts.
      auto* icon = o->GetComponent<PlayTimeRewardIcon>();
      if (!icon) icon = o->AddComponent<PlayTimeRewardIcon>();
      icon->BindParts();
      icon->SetInfo(item, row->PlayTimeRewardType);
      playTimeRewardIconList.push_back(icon);
    }
  }
  // Laid out once after the last icon is placed, not after each one.
  objectPool->Reposition();
  SetBottomLabel();
}

void PlayTimeRewardPopup::Update() { UpdatePlayTimeText(); }

// Negative or missing play time shows as 00:00. For 3725 seconds the hours are 3725 / 3600 = 1 and
// the minutes 3725 / 60 % 60 = 62 % 60 = 2, giving "01:02".
void PlayTimeRewardPopup::UpdatePlayTimeText() {
  const pc::MyLordObj* lord = RewardLord();
  const int32_t sec = lord ? std::max(0, lord->DailyPlaytimeSec) : 0;
  const std::string hm = base::Format("{0:d2}:{1:d2}", sec / 3600, sec / 60 % 60);
  todayPlayTimeLabel->SetText(ui::LocalFormat(kNpcSheet, 20002, hm));
}

void PlayTimeRewardPopup::SetBottomLabel() {
  std::string reset;
  for (const auto& row : datatables::repeatperiodTable()->RepeatPeriod_Week) {
    // The first row for the play-time reset supplies the time; without such a row the label is
    // emptied.
    if (row.RepeatWorkType != nDataTables::RepeatWorkType::RWT_UserPlaytimeResetTime) continue;
    reset = ui::LocalFormat(kNpcSheet, 20005,
                            base::Format("{0}:{1}", base::Format("{0:00}", row.RepeatTimeHour),
                                         base::Format("{0:00}", row.RepeatTimeMin)));
    break;
  }
  refreshTimeLabel->SetText(reset);
  // Every step of the day collected: PTRT_60min is the last value.
  explainLabel->SetText(ui::LocalText(kNpcSheet, LastCollectedStep() >= 4 ? 20004 : 20003));
}

// Each icon redraws from its stored item and step, so the grid keeps its objects and order. The
// bottom label follows because the last step may just have been collected.
void PlayTimeRewardPopup::OnNotiCollectionPlayTimeReward() {
  for (PlayTimeRewardIcon* icon : playTimeRewardIconList) icon->Reset();
  SetBottomLabel();
}

void PlayTimeRewardPopup::OnFinishWorkAt(int32_t buildingPos) {
  auto* t = RewardTownHolder();
  const pc::BuildingObj* castle =
      t ? t->GetBuildingObj(nDataTables::BuildingType::BT_Castle) : nullptr;
  // Work on other buildings is ignored, as is any notice that arrives while there is no castle
  // record.
  if (castle && castle->Pos == buildingPos) Init();
}

void PlayTimeRewardPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::PlayTimeReward);
}

// ---------------------------------------------------------------------------------------------
// The tip popup

void TipRewardPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<PlayTimeRewardObserver>())
    GetObject().AddComponent<PlayTimeRewardObserver>();
  auto weak = WeakAs<TipRewardPopup>();
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  // Begins as a tip without a reward; SetQueuedArgs draws again if an item was passed.
  SetInfo();
}

void TipRewardPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (!args.empty())
    if (const auto* item = std::any_cast<pc::InvenItem>(&args[0])) SetInfo(*item);
}

void TipRewardPopup::SetInfo() {
  invenItem.reset();
  SetUI();
}

void TipRewardPopup::SetInfo(const pc::InvenItem& item) {
  invenItem = item;
  SetUI();
}

// Each call draws a new random tip, so setting an item also changes the text.
void TipRewardPopup::SetUI() {
  const int key = TipTextRandom().Range(0, core::GameConst::GameTipMaxCount + 1);
  tipLabel->SetText(ui::LocalText("String_Explain_NPCTIP", key));
  titleLabel->SetText(rules::GameUtils::GetGreatmanName(nDataTables::GreatManType::GMT_Elder));
  engine::Object& reward = rewardSprite->GetObject();
  reward.SetActive(invenItem.has_value());
  // Without an item the old icon and count are left in place, hidden with the reward object.
  if (!invenItem) return;
  rewardSprite->SetSpriteName(
      rules::GameUtils::GetItemIconName(static_cast<nDataTables::ItemType>(invenItem->ItemType)));
  rewardCountLabel->SetText(std::to_string(invenItem->ItemCount));
}

void TipRewardPopup::OnNotiFinishTipRewardTimer() {
  auto* t = RewardTownHolder();
  rewardSprite->GetObject().SetActive(t && t->checkGettableTipReward);
}

void TipRewardPopup::OnClickBackButton() {
  // Copied before closing, so the message below does not depend on the popup's members once
  // ClosePopup has run.
  const auto item = invenItem;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::TipReward);
  if (!item) return;
  const auto name =
      rules::GameUtils::GetItemName(static_cast<nDataTables::ItemType>(item->ItemType));
  // The received item is announced only after the popup closes; a tip without a reward closes
  // silently.
  if (auto* hub = RewardHub())
    hub->OpenNotifyPopup(ui::LocalFormat(kNpcSheet, 10001, name.value_or(""), item->ItemCount));
}

// ---------------------------------------------------------------------------------------------

void PlayTimeRewardObserver::OnNotiCollectionPlayTimeReward() {
  // The same observer class serves both popups, so the lookup is null on the other popup's object
  // and the notice is dropped there.
  if (auto* p = GetObject().GetComponent<PlayTimeRewardPopup>())
    p->OnNotiCollectionPlayTimeReward();
}

void PlayTimeRewardObserver::OnNotiFinishTipRewardTimer() {
  if (auto* p = GetObject().GetComponent<TipRewardPopup>()) p->OnNotiFinishTipRewardTimer();
}

// Both kinds of hammer end in the same check by building position, and a demolition is treated
// like any other finished work.
void PlayTimeRewardObserver::OnFinishHammerTimer(const pc::HammerObj& hammer,
                                                 const pc::BuildingObj&, bool) {
  if (auto* p = GetObject().GetComponent<PlayTimeRewardPopup>())
    p->OnFinishWorkAt(hammer.BuildingPos);
}

void PlayTimeRewardObserver::OnFinishPeriodHammerTimer(const pc::HammerObj& hammer) {
  if (auto* p = GetObject().GetComponent<PlayTimeRewardPopup>())
    p->OnFinishWorkAt(hammer.BuildingPos);
}

void OpenTipReward() {
  auto* t = RewardTownHolder();
  // A waiting reward is requested from the hub and no popup is opened here; the tip popup is
  // opened directly only when nothing is waiting.
  if (t && t->checkGettableTipReward) {
    if (auto* hub = RewardHub()) hub->ReqTakeTipReward();
    return;
  }
  ui::UIManager::instance()->MakePopup(ui::PopupType::TipReward);
}

void RegisterPlayTimeRewardPopups() {
  ui::UIManager::RegisterPopupController<PlayTimeRewardPopup>(ui::PopupType::PlayTimeReward);
  ui::UIManager::RegisterPopupController<TipRewardPopup>(ui::PopupType::TipReward);
}

}  // namespace town

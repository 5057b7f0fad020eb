/*
 * Runs the small popups around a dungeon run: the cure, the reward list, the choice of where to go
 * on leaving, and the ticket counter. The reward list and the return check read their data from
 * the explore screen, and both cope with its absence. Requests and exit effects go through the
 * hub, which is looked up at each click and skipped if there is none. Handlers that close their
 * own popup first copy what they still need from it.
 */
#include "battle/dungeon/StoryDungeonRunPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/dungeon/StoryDungeonExploreUI.h"
#include "battle/dungeon/StoryDungeonRows.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "engine/Log.h"
#include "routine/HubAccess.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/StoryDungeonTable.h"
#include "tables/readers/WorldReaders.h"
#include "ui/CommonList.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
constexpr const char* kSheet = "String_UI_StoryDungeon";

// An item type with no table row counts as not immediate, so a reward unknown to the table still
// gets a row in the list.
bool IsImmediate(uint16_t type) {
  const auto* row = GU::GetItem_List(static_cast<nDataTables::ItemType>(type));
  return row && row->InventoryLocationType == nDataTables::InventoryLocationType::ILT_Immediately;
}

bool IsFragment(uint16_t type) {
  const auto* row = GU::GetItem_List(static_cast<nDataTables::ItemType>(type));
  return row && row->InventoryLocationType ==
                    nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom;
}

// A component of its own that receives the reward notification and passes it to the popup. The
// weak handle turns a notification that arrives after the popup has gone into a no-op.
class RewardObserver : public core::GameNotification {
 public:
  engine::WeakHandle<StoryDungeonRewardInfoUI> screen;
  void OnTakeRewardStoryDungeonExplore(
      const pc::RspTakeRewardStoryDungeonExplore_data& r) override {
    if (auto* s = screen.Get()) s->OnTakeRewardStoryDungeonExplore(r);
  }
};

}  // namespace

// ---- Cure -------------------------------------------------------------------------------------

int32_t StoryDungeonHealUI::CurePrice(int32_t curCureCnt) {
  // The price depends on the cure count passed in, looked up in the table's treatment data, so it
  // must be worked out again whenever that count changes.
  return datatables::StoryDungeonHealPrice(datatables::StoryDungeonTable()->StoryDungeon_Treatment,
                                           curCureCnt);
}

void StoryDungeonHealUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonHealUI>();
  BindTo(cureBtn.Get(), weak, &StoryDungeonHealUI::OnClickCureButton);
  EnsureCollider(cureBtn.Get());
  BindTo(backBtn.Get(), weak, &StoryDungeonHealUI::OnClickBackButton);
}

// Keeps the price in priceValue, because the click handler compares against it later; this must
// run before the button is used. With 0 injured and no block the button is off but the explanation
// stays hidden; with a block both the explanation shows and the button is off.
void StoryDungeonHealUI::SetInfo(int32_t curCureCnt, int64_t injuredUnitCnt, bool isBlockCure) {
  priceValue = CurePrice(curCureCnt);
  priceLabel->SetText(base::Format("{0:N0}", priceValue));
  blockExplainObj->SetActive(isBlockCure);
  cureBtn->SetIsEnabled(!isBlockCure && injuredUnitCnt > 0);
}

void StoryDungeonHealUI::OnClickCureButton() {
  auto* hub = routine::HubIfAny<routine::HubStoryDungeon>();
  // Strictly less, so an exact amount is enough: with a price of 500, 500 coins pass and 499 do
  // not. On a shortfall the popup stays open.
  if (GU::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) < priceValue) {
    if (hub) hub->OpenNotifyPopup(rules::LocalText(kSheet, 57));
    return;
  }
  if (hub) hub->ReqStoryDungeonTreatment();
  // Closes at once without waiting for the server's reply, so the result has to be shown
  // elsewhere.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonHeal);
}

// ---- Reward list ------------------------------------------------------------------------------

void StoryDungeonRewardInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonRewardInfoUI>();
  BindTo(backBtn.Get(), weak, &StoryDungeonRewardInfoUI::OnClickBackButton);
  // The observer sits on the popup's own object and so shares its lifetime.
  GetObject().AddComponent<RewardObserver>()->screen = weak;
}

// A null screen leaves an empty handle, which makes SetList close the popup.
void StoryDungeonRewardInfoUI::SetInfo(StoryDungeonExploreUI* screen) {
  storyDungeonExploreUI = screen ? screen->WeakAs<StoryDungeonExploreUI>()
                                 : engine::WeakHandle<StoryDungeonExploreUI>();
}

// The rows are built here, so SetInfo has to be called between creating the popup and its start.
void StoryDungeonRewardInfoUI::Start() {
  PopupController::Start();
  SetList();
}

void StoryDungeonRewardInfoUI::AddRow(const pc::InvenItem& item) {
  auto* list = AddItemRow(grid->GetObject(), item);
  if (!IsFragment(item.ItemType)) list->InactvieObject(false);
}

void StoryDungeonRewardInfoUI::SetList() {
  auto* screen = storyDungeonExploreUI.Get();
  if (!screen) {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonRewardInfo);
    return;
  }
  emptyObj->SetActive(screen->exploreRewardList.empty());
  // A copy of the child list, so destroying the children cannot disturb the loop over them.
  const auto old = grid->GetObject().Children();
  for (auto* o : old) GetEngine().Destroy(o);
  for (const auto& item : screen->exploreRewardList) AddRow(item);
  grid->Reposition();
}

void StoryDungeonRewardInfoUI::OnTakeRewardStoryDungeonExplore(
    const pc::RspTakeRewardStoryDungeonExplore_data& reply) {
  // A reply without a list counts as an empty one. Rows come from the reply itself, not from the
  // explore screen's list, so it does not matter whether that screen has handled the same reply
  // yet. Immediate items are left out.
  for (const auto& item : reply.RewardItemList.value_or(std::vector<pc::InvenItem>{}))
    if (!IsImmediate(item.ItemType)) AddRow(item);
  grid->Reposition();
  // Counts the rows actually present: if the list was empty and the reply held only immediate
  // items, no row was added and the empty notice stays.
  emptyObj->SetActive(grid->GetObject().ChildCount() == 0);
}

// ---- Return check -----------------------------------------------------------------------------

void StoryDungeonReturnCheckUI::OpenWithCancel(std::function<void()> cancel) {
  // The cancel callback is stored only if the popup was made; otherwise it is dropped uncalled.
  if (auto* check = ui::UIManager::instance()->MakePopup<StoryDungeonReturnCheckUI>(
          ui::PopupType::StoryDungeonReturnCheck))
    check->SetCancleCB(std::move(cancel));
}

void StoryDungeonReturnCheckUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonReturnCheckUI>();
  BindTo(fieldBtn.Get(), weak, &StoryDungeonReturnCheckUI::OnClickMoveFieldBtn);
  BindTo(townBtn.Get(), weak, &StoryDungeonReturnCheckUI::OnClickMoveTownBtn);
  BindTo(stageBtn.Get(), weak, &StoryDungeonReturnCheckUI::OnClickMoveStoryDungeonStageUI);
  BindTo(backBtn.Get(), weak, &StoryDungeonReturnCheckUI::OnClickBackButton);
}

void StoryDungeonReturnCheckUI::Start() {
  PopupController::Start();
  totalGetRewardList.clear();
  auto* screen = ui::UIManager::instance()->GetPopupObj<StoryDungeonExploreUI>(
      ui::PopupType::StoryDungeonExplore);
  // Also false when no explore screen is open, so the early return below guards the screen pointer
  // as well as the flag.
  isNeedGetRewardNoti = screen && screen->isNeedGetRewardNoti;
  if (!isNeedGetRewardNoti) return;
  GU::AddRewardList(totalGetRewardList, screen->exploreRewardList);
  GU::AddRewardList(totalGetRewardList, screen->dungeonClearRewardList);
  GU::AddRewardList(totalGetRewardList, screen->chapterClearRewardList);
}

void StoryDungeonReturnCheckUI::OnClickMoveFieldBtn() {
  if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
    hub->MakeEffecForStoryDungeonExitAfterField(totalGetRewardList);
}

void StoryDungeonReturnCheckUI::OnClickMoveTownBtn() {
  // Copied first, because closing all popups includes this one and may destroy the member list
  // before the hub gets it.
  const auto rewards = totalGetRewardList;
  ui::UIManager::instance()->CloseAllPopup();
  if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
    hub->MakeEffecForStoryDungeonExit(rewards);
}

void StoryDungeonReturnCheckUI::OnClickMoveStoryDungeonStageUI() {
  auto* mgr = ui::UIManager::instance();
  const auto rewards = totalGetRewardList;
  // Asked before CloseAllPopup, which could change the answer. If that notice is waiting, the
  // stage screen is not opened here, though the exit effect still runs.
  const bool waiting = mgr->CheckExistWaitPopup(ui::PopupType::GreatManNotify);
  mgr->CloseAllPopup();
  if (!waiting) mgr->MakePopup(ui::PopupType::StoryDungeonStage);
  if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
    hub->MakeEffecForStoryDungeonExit(rewards);
}

void StoryDungeonReturnCheckUI::OnClickBackButton() {
  // The callback is copied out before the close, which may destroy this popup, and runs
  // afterwards, so it finds the return check already closed. Without a callback, going back just
  // closes.
  auto cancel = cancleCB;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonReturnCheck);
  if (cancel) cancel();
}

// ---- Ticket counter ---------------------------------------------------------------------------

void StoryDungeonTicketViewUI::Awake() {
  View::Awake();
  auto weak = WeakAs<StoryDungeonTicketViewUI>();
  BindTo(ticketBtn.Get(), weak, &StoryDungeonTicketViewUI::OnClickTicketBtn);
}

void StoryDungeonTicketViewUI::Start() { SetLabel(); }
// Refreshing on every update picks up a changed ticket count without needing a notification.
void StoryDungeonTicketViewUI::Update() { SetLabel(); }

void StoryDungeonTicketViewUI::SetLabel() {
  const int have = GU::GetHaveStoryDungeonTicketCnt();
  const std::string text = base::Format("{0}/{1}", have, core::GameConst::MaxDungeonTicketCount);
  // Reaching or passing the maximum counts as full. If the maximum were 5, 3 tickets would show
  // "3/5" on the normal label, while 5 or 6 would switch to the MAX label and the state text.
  const bool full = have >= core::GameConst::MaxDungeonTicketCount;
  CntLabel->SetText(text);
  CntLabel_MAX->SetText(text);
  CntLabel->GetObject().SetActive(!full);
  CntLabel_MAX->GetObject().SetActive(full);
  stateLabel->GetObject().SetActive(full);
  if (full) stateLabel->SetText(rules::LocalText(kSheet, 2));
}

// The hook that selects the ticket tab is optional: without it the shop still opens, on whatever
// tab it starts with, and a log line records that the hook is not set.
void StoryDungeonTicketViewUI::OpenTicketShop() {
  engine::Object* shop = ui::UIManager::instance()->MakePopup(ui::PopupType::FieldShop);
  if (!shop) return;
  if (setTicketTab)
    setTicketTab(*shop);
  else
    engine::log::Info("story dungeon: battle::StoryDungeonTicketViewUI::setTicketTab not set");
}

void StoryDungeonTicketViewUI::OnClickTicketBtn() { OpenTicketShop(); }

}  // namespace battle

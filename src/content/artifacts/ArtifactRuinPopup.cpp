/*
 * Shows the ruins dig and lets the player start it, finish it early for gold and collect it. The
 * dig's state is read from the ruins info held in the town data and compared with server time, so
 * a repaint can happen at any moment and still be right. Clicks on a row send requests through
 * HubArtifact. The screen follows when the start, update, finish and collect hooks arrive at the
 * RuinsObserver placed on the popup and on each row. A collect reply repaints the popup and then
 * opens the reward popup over it. Rows must have their parts bound and their option set before
 * they start, because starting paints them.
 */
#include "content/artifacts/ArtifactRuinPopup.h"

#include <algorithm>
#include <cmath>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "rules/town/WorkTimes.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/NationTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/UICamera.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::ArtifactFragmentExploreTimeType;

namespace {

constexpr const char* kRuinsOkSheet = "String_UI_OK";
constexpr const char* kRuinsGoldSheet = "String_UI_UseGoldCoin";

// Null until both the town and its ruins data exist. The pointer is borrowed from the town data,
// so callers read it at once and do not store it.
const pc::MyTownRuinsInfo* HeldRuinsInfo() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->TownRuinsInfo_data) return nullptr;
  return town->TownRuinsInfo_data->Info.get();
}

// Zero means no dig is running. Missing ruins info gives the same answer, so callers treat it as
// an idle town.
uint16_t RuinsRunningType() {
  const pc::MyTownRuinsInfo* info = HeldRuinsInfo();
  return info ? info->ExploreTimeType : uint16_t{0};
}

// The end tick itself already counts as ended. Missing info gives false, so the answer means
// something only once RuinsRunningType is known to be nonzero.
bool RuinsEnded() {
  const pc::MyTownRuinsInfo* info = HeldRuinsInfo();
  return info && routine::HubNet::CurrentServerTime() >= info->ExploreEndTick;
}

// Without a town the level reads 0, which locks any option whose limit is 1 or higher.
int RuinsCastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// Whole seconds of an option at the lord's dig speed (0 when the speed is missing).
int64_t RuinsDurationSec(const nDataTables::cArtifactFragment_Explore& row) {
  // The finite check has to come before the cast, because turning NaN or infinity into an integer
  // is undefined. The fraction is dropped: 5399.9 becomes 5399, which ExploreTimeText shows as 1
  // hour 29 minutes.
  const float sec = GU::CalcEffectedArtifactExploreTime(row.ExploreWorkAmount);
  if (!std::isfinite(sec) || sec < 0) return 0;
  return static_cast<int64_t>(sec);
}

// Reuses an observer already on the object, so one hook does not reach the same view through two
// observers. The caller then fills in the callbacks it needs.
template <class T>
RuinsObserver* RuinsObserverOn(T* self) {
  engine::Object& o = self->GetObject();
  auto* observer = o.template GetComponent<RuinsObserver>();
  return observer ? observer : o.template AddComponent<RuinsObserver>();
}

}  // namespace

std::string ExploreTimeText(int64_t seconds) {
  // The text leaves out a part that is zero: 5400 gives 1 and 30 and uses both, 7200 gives 2 and 0
  // and shows hours alone, 2700 gives 0 and 45 and shows minutes alone.
  const int64_t h = (seconds / 3600) % 24;
  const int64_t m = (seconds / 60) % 60;
  if (h >= 1 && m >= 1) return ui::LocalFormat(kArtifactSheet, 50009, h, m);
  if (h > 0) return ui::LocalFormat(kArtifactSheet, 50010, h);
  if (m > 0) return ui::LocalFormat(kArtifactSheet, 50011, m);
  return {};
}

// --- An option row ---

void ArtifactRuinExploreListIcon::Awake() {
  View::Awake();
  // The button needs a collider so that disabling it in InitUI really stops touches.
  if (!ExploreBtn->GetObject().GetComponent<widgets::BoxCollider>())
    ExploreBtn->GetObject().AddComponent<widgets::BoxCollider>();
  // The callbacks hold a weak handle, so a hook that fires after the popup has destroyed this row
  // does nothing.
  auto weak = WeakAs<ArtifactRuinExploreListIcon>();
  RuinsObserver* observer = RuinsObserverOn(this);
  observer->onStart = [weak] {
    if (auto* s = weak.Get()) s->OnStart();
  };
  observer->onUpdate = [weak](int64_t remain, float) {
    if (auto* s = weak.Get()) s->OnUpdate(remain);
  };
  observer->onFinish = [weak] {
    if (auto* s = weak.Get()) s->OnFinish();
  };
  // The reply's contents are of no use to a row. It repaints because the held info no longer names
  // the same running option.
  observer->onCollect = [weak](const pc::RspCollectTownRuinsReward_data&) {
    if (auto* s = weak.Get()) s->InitUI();
  };
}

void ArtifactRuinExploreListIcon::Start() {
  View::Start();
  Init();
}

void ArtifactRuinExploreListIcon::Init() {
  engine::Object& button = ExploreBtn->GetObject();
  // The sprite sits on the button's own object, so it is looked up here and added if absent. Until
  // this has run the pointer is null, which SetSprite allows for.
  ExploreBtnSprite = button.GetComponent<widgets::UISprite>();
  if (!ExploreBtnSprite) ExploreBtnSprite = button.AddComponent<widgets::UISprite>();
  InitUI();
}

// The test against zero comes first, so that an option of type 0 would not match an idle town.
bool ArtifactRuinExploreListIcon::IsThisRunning() const {
  return RuinsRunningType() != 0 &&
         RuinsRunningType() == static_cast<uint16_t>(ExploreData.ArtifactFragmentExploreTimeType);
}

// Sets the picture shown now and the one the button uses for its normal state, so that the two
// agree.
void ArtifactRuinExploreListIcon::SetSprite(const std::string& name) {
  if (ExploreBtnSprite) ExploreBtnSprite->SetSpriteName(name);
  ExploreBtn->SetNormalSprite(name);
}

// One button serves four actions. InitUI, OnStart and OnFinish pick the handler that fits the
// row's state.
void ArtifactRuinExploreListIcon::SetClick(void (ArtifactRuinExploreListIcon::*target)()) {
  OnClick(ExploreBtn.Get(), this, target);
}

// The cases are tried in a fixed order: locked, not this row's dig, still digging, ready to
// collect. A lock therefore wins over the other three. It can be called repeatedly, since it
// derives everything from the option, the castle level and the held info.
void ArtifactRuinExploreListIcon::InitUI() {
  const std::string time = ExploreTimeText(RuinsDurationSec(ExploreData));
  // A duration under a minute has no text, and the label then keeps what it had.
  if (!time.empty()) ExploreTimeLabel->SetText(time);
  // Enabled again first, because an earlier paint may have disabled the button while another
  // option was running.
  ExploreBtn->SetIsEnabled(true);
  // The limit is inclusive: with a limit of 5, castle level 5 opens the option and level 4 locks
  // it.
  const bool locked = RuinsCastleLevel() < ExploreData.LimtTownLevel;
  Show(LockSprite.Get(), locked);
  if (locked) {
    SetSprite("button_gray");
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50013));
    Show(immediObj.Get(), false);
    SetClick(&ArtifactRuinExploreListIcon::OnClickLockBtn);
  } else if (RuinsRunningType() == 0 || !IsThisRunning()) {
    // Covers both an idle town and a town digging another option. They look alike, but the button
    // works only in the idle case, because one dig runs at a time.
    SetSprite("button_blue");
    Show(StateLabel.Get(), true);
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50012));
    Show(immediObj.Get(), false);
    if (RuinsRunningType() == 0)
      SetClick(&ArtifactRuinExploreListIcon::OnClickExploreBtn);
    else
      ExploreBtn->SetIsEnabled(false);
  } else if (!RuinsEnded()) {
    // The choice between finishing and collecting rests on server time and not on the finish hook,
    // so a popup opened after the dig has ended still offers the reward.
    SetSprite("button_gold");
    Show(StateLabel.Get(), false);
    Show(immediObj.Get(), true);
    SetClick(&ArtifactRuinExploreListIcon::OnClickImmediateBtn);
  } else {
    SetSprite("button_gold");
    Show(StateLabel.Get(), true);
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50014));
    Show(immediObj.Get(), false);
    SetClick(&ArtifactRuinExploreListIcon::OnClickCollectBtn);
  }
}

// The hook reaches the rows of the other options too. InitUI is what greys those out of use, by
// disabling their buttons once a dig is running.
void ArtifactRuinExploreListIcon::OnStart() {
  if (IsThisRunning()) {
    Show(StateLabel.Get(), false);
    Show(immediObj.Get(), true);
    SetClick(&ArtifactRuinExploreListIcon::OnClickImmediateBtn);
  }
  InitUI();
}

// The remaining time is in nanoseconds. The price is worked out from it at each update, so it
// follows the countdown.
void ArtifactRuinExploreListIcon::OnUpdate(int64_t remain) {
  if (!IsThisRunning()) return;
  immediLabel->SetText(GU::CheckNeedAmountStr(nDataTables::StackableType::ST_GoldCoin,
                                              GU::ExchangeNanoSecToGoldCoin(remain)));
}

// Sets the collect state directly and does not ask the clock again, as InitUI would. Rows of other
// options keep their disabled button until the reward is collected.
void ArtifactRuinExploreListIcon::OnFinish() {
  if (!IsThisRunning()) return;
  Show(StateLabel.Get(), true);
  StateLabel->SetText(ui::LocalText(kArtifactSheet, 50014));
  Show(immediObj.Get(), false);
  ExploreBtn->SetNormalSprite("button_gold");
  SetClick(&ArtifactRuinExploreListIcon::OnClickCollectBtn);
}

// Nothing is sent until the player confirms. The row may be destroyed while the question is open,
// hence the weak handle.
void ArtifactRuinExploreListIcon::OnClickExploreBtn() {
  ui::UIManager* m = Manager();
  if (!m) return;
  auto weak = WeakAs<ArtifactRuinExploreListIcon>();
  m->OpenOkPopup(
      ui::LocalText(kRuinsOkSheet, 100001),
      ui::LocalFormat(kRuinsOkSheet, 50001, GU::GetTimeTextUseSec(RuinsDurationSec(ExploreData))),
      ui::LocalText(kRuinsOkSheet, 100002), [weak] {
        if (auto* s = weak.Get()) s->StartExplore();
      });
}

// The row is not repainted here. It changes when the start hook arrives.
void ArtifactRuinExploreListIcon::StartExplore() {
  if (ui::UIManager* m = Manager()) m->PlaySE("artifact_excavation_start");
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqExploreTownRuins(ExploreData.ArtifactFragmentExploreTimeType);
}

void ArtifactRuinExploreListIcon::OnClickImmediateBtn() {
  const pc::MyTownRuinsInfo* info = HeldRuinsInfo();
  // Missing info and a used-up finish count are refused alike, before any gold popup opens.
  if (!info || info->RemainFinishCount == 0) {
    Notice(ui::LocalText(kRuinsOkSheet, 50002));
    return;
  }
  auto* gold = Open<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!gold) return;
  auto weak = WeakAs<ArtifactRuinExploreListIcon>();
  // Priced now; the popup then follows the countdown's steps itself.
  const int64_t remain =
      std::max<int64_t>(0, info->ExploreEndTick - routine::HubNet::CurrentServerTime());
  const std::string explain =
      ui::LocalFormat(kRuinsGoldSheet, 50016, GU::GetTimeTextUseSec(base::NanoToSec(remain)),
                      info->RemainFinishCount);
  gold->SetData(ui::LocalText(kRuinsGoldSheet, 100003), explain,
                ui::LocalText(kRuinsGoldSheet, 100004), GU::ExchangeNanoSecToGoldCoin(remain),
                ui::UseGoldCoinUI::eTimerType::ArtifactImmediateExplore, 0, [weak] {
                  if (auto* s = weak.Get()) s->FinishExplore();
                });
}

// The request carries neither the option nor the price shown.
void ArtifactRuinExploreListIcon::FinishExplore() {
  if (auto* hub = routine::Hub<routine::HubArtifact>()) hub->ReqFinishExploreTownRuins();
}

// The reward popup is not opened here but by the ruins popup's collect callback, which has the
// reply.
void ArtifactRuinExploreListIcon::OnClickCollectBtn() {
  if (auto* hub = routine::Hub<routine::HubArtifact>()) hub->ReqCollectTownRuinsReward();
}

// Without the nation table the age name stays empty, and the notice still tells the level.
void ArtifactRuinExploreListIcon::OnClickLockBtn() {
  std::string age;
  if (const auto nations = datatables::NationTable())
    age = GU::GetAgeName(*nations, int32_t{ExploreData.LimtTownLevel});
  Notice(ui::LocalFormat(kArtifactSheet, 50016, ExploreData.LimtTownLevel, age));
}

// --- The ruins popup ---

void ArtifactRuinPopup::Awake() {
  PopupController::Awake();
  OnClickAt(this, "BackButton", &ArtifactRuinPopup::OnClickBackButton);
  OnClickAt(this, "CloseAllButton", &ArtifactRuinPopup::OnClickCloseAllButton);
  OnClickAt(this, "InventoryButton", &ArtifactRuinPopup::OnClickOpenArtifactInventory);
  // The inner widgets of the progress bar are found by path here, before Start, because InitUI may
  // already fill the bar for a dig that has ended.
  if (ui::ProgressUI* bar = ExploringPorgress.Get()) {
    bar->progressBar = WidgetAt<widgets::UIProgressBar>(bar->GetObject(), "Bar");
    bar->timeLabel = WidgetAt<widgets::UILabel>(bar->GetObject(), "Time");
  }
  auto weak = WeakAs<ArtifactRuinPopup>();
  RuinsObserver* observer = RuinsObserverOn(this);
  // InitUI hides the bar while the town is idle, so a dig started with the popup open has to show
  // it again.
  observer->onStart = [weak] {
    auto* s = weak.Get();
    if (!s) return;
    Show(s->ExploringPorgress.Get(), true);
    s->StateLabel->SetText(ui::LocalText(kArtifactSheet, 50007));
  };
  observer->onUpdate = [weak](int64_t remain, float progress) {
    if (auto* s = weak.Get()) s->SetProgress(progress, remain);
  };
  // Sets a full bar and no time left, since the last update may have stopped short of that.
  observer->onFinish = [weak] {
    auto* s = weak.Get();
    if (!s) return;
    s->StateLabel->SetText(ui::LocalText(kArtifactSheet, 50008));
    s->SetProgress(1.f, 0);
  };
  observer->onCollect = [weak](const pc::RspCollectTownRuinsReward_data& reply) {
    auto* s = weak.Get();
    if (!s) return;
    // Repaints first, so the popup underneath is already back to its idle state when the reward
    // appears over it.
    s->InitUI();
    // A collect from this popup shows what the dig brought.
    if (auto* result = Open<ArtifactRuinResultPopup>(ui::PopupType::ArtifactRuinResult))
      result->SetInfo(reply);
  };
}

void ArtifactRuinPopup::Start() {
  PopupController::Start();
  Init();
}

void ArtifactRuinPopup::Init() {
  InitUI();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UITownRuin);
}

void ArtifactRuinPopup::SetProgress(float progress, int64_t remain) {
  if (ui::ProgressUI* bar = ExploringPorgress.Get()) bar->SetData(progress, remain);
}

// Each lookup can fail: no town screen, no ruins built, no build point, no camera position. The
// popup then works without the zoom.
void ArtifactRuinPopup::ZoomToRuins() {
  town::MyTownUI* town = town::MyTownUI::Current();
  const auto& info = core::GameData::MyTownInfo;
  if (!town || !info) return;
  const pc::BuildingObj* ruins = info->GetBuildingObj(nDataTables::BuildingType::BT_Ruins);
  engine::Object* point = ruins ? town->FindBuildPoint(ruins->Pos) : nullptr;
  auto* cam = point ? point->GetComponent<town::BuildingCamPos>() : nullptr;
  auto* townCam = town->TownCamera();
  if (cam && townCam) cam->ZoomToPos(town::BuildingCamPos::eZoomType::Big, *townCam);
}

// Static because it needs nothing from the popup. Both closing paths call it before they close.
void ArtifactRuinPopup::MoveCameraBack() {
  if (town::MyTownUI* town = town::MyTownUI::Current())
    if (auto* cam = town->TownCamera()) cam->MoveToOriginPos();
}

// Runs at the start and again after each collect. The option rows are destroyed and built anew, so
// pointers to them must not be kept across a call.
void ArtifactRuinPopup::InitUI() {
  ZoomToRuins();
  const uint16_t running = RuinsRunningType();
  Show(ExploringPorgress.Get(), running != 0);
  if (running == 0) {
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50006));
  } else if (!RuinsEnded()) {
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50007));
  } else {
    StateLabel->SetText(ui::LocalText(kArtifactSheet, 50008));
    // A popup opened after the end has missed the finish hook, so the full bar is set here.
    SetProgress(1.f, 0);
  }
  // The options are copied out of the table, and the list stays empty when the table is not there.
  artifactFragment_Explore.clear();
  if (auto table = datatables::ArtifactTable())
    artifactFragment_Explore = table->ArtifactFragment_Explore;
  DestroyChildren(ExploreListGrid->GetObject());
  for (const auto& row : artifactFragment_Explore) {
    engine::Object* o = ExploreListGrid->GetObject().CreateChild(
        std::to_string(static_cast<int>(row.ArtifactFragmentExploreTimeType)));
    auto* icon = o->AddComponent<ArtifactRuinExploreListIcon>();
    // The order matters: the parts are bound and the option stored before the row's Start paints
    // it. A row started without its option would show a default one.
    icon->BindParts();
    icon->SetData(row);
  }
  ExploreListGrid->Reposition();
}

void ArtifactRuinPopup::OnClickBackButton() {
  MoveCameraBack();
  Close(ui::PopupType::ArtifactRuin);
}

void ArtifactRuinPopup::OnClickCloseAllButton() {
  MoveCameraBack();
  CloseAll();
}

// Goes through the back button's handler so that the camera returns before the inventory opens.
void ArtifactRuinPopup::OnClickOpenArtifactInventory() {
  OnClickBackButton();
  if (ui::UIManager* m = Manager()) m->MakePopup(ui::PopupType::ArtifactInventory);
}

// --- The reward popup ---

void ArtifactRuinResultList::SetInfo(const pc::InvenItem& item) {
  // The texts and pictures come from two tables: the item's own display row is preferred, and the
  // fragment row supplies the nation and stands in when there is no display row.
  const auto items = datatables::ItemTable();
  const nDataTables::cItem_Display* display =
      items ? items->GetItemDisplay(item.ItemType) : nullptr;
  const nDataTables::cItem_Artifactfragment* row = FragmentRowOf(item.ItemType);
  // An item without a fragment row is shown like a common one, with no national mark.
  if (!row ||
      row->ArtifactFragmentNationType == nDataTables::ArtifactFragmentNationType::AFNT_Common) {
    Show(spIsNationalArifact.Get(), false);
    NationTypeLabel->SetText(ui::LocalText(kArtifactSheet, 50102));
  } else {
    Show(spIsNationalArifact.Get(), true);
    NationTypeLabel->SetText(
        ui::LocalFormat(kArtifactSheet, 50103, GU::GetNationName(row->NationType)));
  }
  const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
  lbExplain->SetText(GU::GetItemExplain(type));
  // If neither row exists, the name, icon and background stay as they were, and the explanation
  // and count are still filled.
  if (display) {
    lbName->SetText(GU::GetItemName(type).value_or(std::string()));
    GU::SetItemIconSprite(spItem.Get(), type);
    PaintGrade(spBG.Get(), static_cast<int>(display->ItemIconGrade));
  } else if (row) {
    // A fragment without an item row of its own shows its artifact, as the storeroom does.
    lbName->SetText(GU::GetArtifactName(row->ArtifactType));
    if (const auto* art = GU::GetArtifactDisplay(row->ArtifactType))
      spItem->SetSpriteName(art->ArtifactImg);
    PaintGrade(spBG.Get(), row->ArtifactGradeType);
  }
  lbCount->SetText(std::to_string(item.ItemCount));
}

void ArtifactRuinResultPopup::Awake() {
  PopupController::Awake();
  OnClickAt(this, "BackButton", &ArtifactRuinResultPopup::OnClickBackButton);
}

void ArtifactRuinResultPopup::SetInfo(const pc::RspCollectTownRuinsReward_data& reply) {
  // The reply is copied because it is a reference passed in by the hook, while SetUI reads the
  // member.
  rspCollectTownRuinsReward_data = reply;
  SetUI();
}

void ArtifactRuinResultPopup::SetUI() {
  if (ui::UIManager* m = Manager()) m->PlaySE("get_reward");
  DestroyChildren(grid->GetObject());
  int index = 0;
  // A reply without a list gives an empty grid. The vector that value_or returns lives until the
  // loop ends, so the item references stay valid.
  for (const pc::InvenItem& item :
       rspCollectTownRuinsReward_data.ExploreRewardList.value_or(std::vector<pc::InvenItem>{})) {
    engine::Object* o = grid->GetObject().CreateChild(std::to_string(++index));
    auto* row = o->AddComponent<ArtifactRuinResultList>();
    row->BindParts();
    row->SetInfo(item);
  }
  // The grid is laid out before the scroll position is reset, so the reset works on the final
  // layout.
  grid->Reposition();
  scollView->ResetPosition();
}

void ArtifactRuinResultPopup::OnClickBackButton() { Close(ui::PopupType::ArtifactRuinResult); }

}  // namespace content::artifacts

/*
 * Drives one work-slot button: set-up finds the slot whose type matches hammerType, and every
 * later read goes through curHammer to the shared town data. Work notifications for that type set
 * isHammerWorking, and EnableStep turns the flag into starting or ending the effect. While work
 * runs, a coroutine flips the button between the hammer and the building's icon, or shows the free
 * label once little time is left. A tap reads the slot's present state and rents, finishes free,
 * shows the place of work or leads to a quest. hammerType has to be set before Init, which
 * searches by it once.
 */
#include "ui/MainUIHammer.h"

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/SceneUtils.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/enums/AllEnums.h"
#include "ui/HudSupport.h"
#include "ui/NotifyUI.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"

namespace ui {

namespace {
constexpr int kBuildHammer2Day = 6230;  // IT_BuildHammer2Day

// One object, touched only when its state differs (the scene helper's rule).
void SetActive(engine::Object* o, bool on) {
  // The helper takes a span, so the one pointer is passed as a span of length one over the local
  // parameter, which lives until the call returns.
  rules::GameUtils::SetActive(on, std::span<engine::Object* const>(&o, 1));
}
void SetActive(engine::Component* c, bool on) {
  rules::GameUtils::SetActive(on, std::span<engine::Component* const>(&c, 1));
}
using hud::ServerTick;

// Stopped and back at its first value.
void Rewind(widgets::UITweener* t) {
  // Null is accepted because a button may carry no tween, and the handles to the tweens are weak.
  if (!t) return;
  t->SetEnabled(false);
  t->ResetToBeginning();
}
void PlayForward(widgets::UITweener* t) {
  if (!t) return;
  // The reset lets a tween that already ran to its end play again from the start.
  t->ResetToBeginning();
  t->PlayForward();
}
}  // namespace

float MainUIHammer::FlipSeconds() const {
  const auto* t = twButton.Get();
  // Callers wait half of this twice, so the swap of faces falls mid-flip whichever source gives
  // the length. With the default 0.3 each half is 0.15 seconds.
  return t ? t->duration : flipSeconds;
}

const packet_client2continent::HammerObj* MainUIHammer::curHammer() const {
  auto& town = core::GameData::MyTownInfo;
  // The index is checked against the list on each call, since slot_ is -1 until a match is found
  // and the list may have changed since. The pointer leads into the shared list, so fetch it anew
  // rather than keep it.
  if (slot_ < 0 || !town || !town->MyHammerInfo_data || !town->MyHammerInfo_data->Hammers)
    return nullptr;
  const auto& hammers = *town->MyHammerInfo_data->Hammers;
  return slot_ < static_cast<int>(hammers.size()) ? &hammers[slot_] : nullptr;
}

int64_t MainUIHammer::FreeBuildTicks() {
  const int32_t sec =
      freeBuildSecTime ? freeBuildSecTime() : rules::GameUtils::GetFreeBuildSecTime();
  // Converted so that it can be compared directly with Remaining.
  return rules::GameUtils::ChangeSecToNanoSec(static_cast<int64_t>(sec));
}

int64_t MainUIHammer::Remaining() const {
  const auto* h = curHammer();
  // Negative once the end has passed, so callers compare with zero or a threshold and not for
  // equality. No slot gives 0.
  return h ? base::SaturatingSub(h->EndTick, ServerTick()) : 0;
}

void MainUIHammer::Init() {
  view = GetObject().GetComponent<MainUIHammerView>();
  if (!view) view = GetObject().AddComponent<MainUIHammerView>();
  view->BindParts();
  if (engine::Object* b = view->objButton.Get()) {
    if (auto* t = b->GetComponent<widgets::TweenScale>()) {
      // Switched off so that it stays still until the effect plays it. The hammer's tween below is
      // treated the same way.
      t->SetEnabled(false);
      twButton = t->WeakAs<widgets::TweenScale>();
    }
  }
  if (auto* h = view->spHammer.Get()) {
    if (auto* t = h->GetObject().GetComponent<widgets::TweenRotation>()) {
      t->SetEnabled(false);
      twHammer = t->WeakAs<widgets::TweenRotation>();
    }
  }
  auto& town = core::GameData::MyTownInfo;
  if (town && town->MyHammerInfo_data && town->MyHammerInfo_data->Hammers) {
    const auto& hammers = *town->MyHammerInfo_data->Hammers;
    for (std::size_t i = 0; i < hammers.size(); ++i) {
      // The first slot of the type wins. Without a match slot_ stays -1, curHammer returns null
      // and a tap does nothing.
      if (hammers[i].Type == hammerType) {
        slot_ = static_cast<int>(i);
        break;
      }
    }
  }
  // OnEnable and OnDisable act only after this, because before it the view and the slot are not
  // ready.
  started_ = true;
  // A button that starts after its slot's countdown (the town starts them in the frame the
  // HUD is built) has missed the start hook: a working slot is working from the start.
  if (const auto* h = curHammer(); h && h->State != TBHWS_Idle && Remaining() > 0) {
    isHammerWorking = true;
    view->lbTimer->SetText(rules::GameUtils::GetTimeTextUseNanoSec(Remaining()));
    EnableStep();
  }
  HammerIdleEffectUpdate();
}

void MainUIHammer::HammerIdleEffectUpdate() {
  // Hidden first, so that each early return below leaves it hidden. A rented-type slot that is
  // idle but not active therefore shows no idle effect.
  SetActive(view->objIdleEff.Get(), false);
  const auto* h = curHammer();
  if (!h || h->State != TBHWS_Idle) return;
  if (hammerType == BHT_Period && !h->IsActive) return;
  SetActive(view->objIdleEff.Get(), true);
}

void MainUIHammer::HammerEffectStart(int type) {
  const auto* h = curHammer();
  if (type != hammerType || !h || h->State == TBHWS_Idle) return;
  SetActive(view->lbTimer.Get(), true);
  // Repeated starts are normal, from set-up, enabling and notifications. A second coroutine would
  // fight the first over the same sprites.
  if (!BuildingEffect.IsRunning()) BuildingEffect = StartRoutine(IEBuildingEffect(this));
}

void MainUIHammer::HammerEffectEnd(int type) {
  if (type != hammerType) return;
  SetActive(view->lbTimer.Get(), false);
  // The coroutine is stopped before the parts are reset, or it could change them again. It may be
  // cut off mid-flip, so scale, rotation and faces are all put back to rest.
  BuildingEffect.Stop();
  Rewind(twButton.Get());
  Rewind(twHammer.Get());
  if (!twButton.Get()) view->objButton->SetLocalScale({1, 1, 1});
  SetActive(view->spHammer.Get(), true);
  SetActive(view->spBuilding.Get(), false);
  SetActive(view->lbFree.Get(), false);
}

void MainUIHammer::EnableStep() {
  // Nothing is done while the button is inactive. isHammerWorking keeps the state, and OnEnable
  // applies it when the button comes back.
  if (!curHammer() || !GetObject().ActiveInHierarchy()) return;
  if (isHammerWorking) {
    HammerEffectStart(hammerType);
  } else {
    HammerEffectEnd(hammerType);
  }
  HammerIdleEffectUpdate();
}

void MainUIHammer::OnEnable() {
  if (started_) EnableStep();
}

void MainUIHammer::OnDisable() {
  // Nothing to restore once the button itself is going away.
  if (GetObject().IsDestroyed() || !view || view->IsDestroyed()) return;
  // Ends only what is seen. isHammerWorking is left alone so that OnEnable can resume the effect.
  if (started_ && curHammer()) HammerEffectEnd(hammerType);
}

void MainUIHammer::Update() {
  if (!bShowTimer) return;
  ShowTime += GetEngine().DeltaTime();
  if (ShowTime >= 3.0f) {
    SetActive(view->lbActiveTimer.Get(), false);
    bShowTimer = false;
  }
}

void MainUIHammer::OpenPeriodHammerActiveTimerLabel() {
  // The label is made active first, because OnUpdatePeriodHammerTimer skips it while it is hidden.
  SetActive(view->lbActiveTimer.Get(), true);
  // The label hides between taps and so misses the rental's ticks: it shows the time left at
  // once rather than a blank until the next tick.
  if (const auto* h = curHammer(); h && h->IsActive)
    activeTimerText_.Show(*view->lbActiveTimer,
                          std::max<int64_t>(0, base::SaturatingSub(h->ActiveEndTick, ServerTick())));
  // Another tap within the three seconds starts the count again.
  ShowTime = 0;
  bShowTimer = true;
}

void MainUIHammer::OnClickHammerBtn() {
  const auto* h = curHammer();
  if (!h) return;
  if (hammerType == BHT_Period && !h->IsActive) {
    const auto price =
        rules::GameUtils::GetItemPriceForPurchase(nDataTables::ItemType(kBuildHammer2Day));
    // Without a price there is nothing to ask the player, so no popup opens.
    if (!price) return;
    auto weak = WeakAs<MainUIHammer>();
    if (auto* p = UIManager::instance()->MakePopup<UseGoldCoinUI>(PopupType::UseGoldCoin)) {
      // The text names the price; formatting it bare leaves the player a format error.
      p->SetData(LocalFormat("String_UI_UseGoldCoin", 50021, *price), *price, [weak] {
        if (auto* self = weak.Get()) self->BuyBuildHammer2Day();
      });
    }
    return;
  }
  if (h->State != TBHWS_Idle) {
    // The limit itself is not free: were it 300 seconds, 299 left would finish the work and 300
    // would go on to show the building.
    if (Remaining() < FreeBuildTicks()) {
      if (auto* hub = core::services::Get<core::services::Hub>()) hub->ReqFinishHammerTaskFree(*h);
      return;
    }
    if (hammerType == BHT_Period) OpenPeriodHammerActiveTimerLabel();
    if (focusBuildPoint) focusBuildPoint(h->BuildingPos);
    return;
  }
  if (hammerType == BHT_Period) {
    OpenPeriodHammerActiveTimerLabel();
  } else if (hammerType == BHT_Permanent) {
    // An unset hook and one that finds no quest both end in the notice.
    if (!goToNextRecommendQuest || !goToNextRecommendQuest()) {
      NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(LocalText("String_UI_Quest", 20006)));
    }
  }
}

void MainUIHammer::BuyBuildHammer2Day() {
  if (auto* hub = core::services::Get<core::services::Hub>())
    hub->ReqExtendPeriodHammerByGoldCoin();
  // Closes at once, without waiting for the answer to the request.
  UIManager::instance()->ClosePopup(PopupType::UseGoldCoin);
}

void MainUIHammer::OnStartHammerTimer(const packet_client2continent::HammerObj& hammer) {
  // The notification carries whichever slot started, so each button picks out its own type. The
  // update and finish handlers do the same.
  if (hammer.Type != hammerType) return;
  isHammerWorking = true;
  EnableStep();
}

void MainUIHammer::OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t,
                                       int64_t, int64_t remain, float) {
  if (hammer.Type != hammerType) return;
  timerText_.Show(*view->lbTimer, remain);
}

void MainUIHammer::OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                                       const packet_client2continent::BuildingObj&, bool) {
  if (hammer.Type != hammerType) return;
  isHammerWorking = false;
  EnableStep();
}

void MainUIHammer::OnCancelHammerTimer(const packet_client2continent::HammerObj& hammer) {
  // The finish handler uses neither the building nor the flag, so empty values serve.
  OnFinishHammerTimer(hammer, packet_client2continent::BuildingObj{}, false);
}

void MainUIHammer::OnStartPeriodHammerTimer(const packet_client2continent::HammerObj&) {
  if (hammerType != BHT_Period) return;
  HammerIdleEffectUpdate();
  SetActive(view->objPeriodHammerEffect.Get(), false);
}

void MainUIHammer::OnUpdatePeriodHammerTimer(const packet_client2continent::HammerObj&,
                                             int64_t remain) {
  // A hidden label is not updated, as OpenPeriodHammerActiveTimerLabel fills in the text when it
  // shows it.
  if (hammerType != BHT_Period || !view->lbActiveTimer->GetObject().ActiveSelf()) return;
  activeTimerText_.Show(*view->lbActiveTimer, remain);
}

void MainUIHammer::OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj&) {
  if (hammerType == BHT_Period) SetActive(view->objPeriodHammerEffect.Get(), true);
}

engine::Routine MainUIHammer::IEBuildingEffect(MainUIHammer* self) {
  MainUIHammerView* v = self->view;
  bool displayHammer = true;
  int64_t remain = self->Remaining();
  const auto* h = self->curHammer();
  // Cleared first because buildingIcon leaves the sprite alone for an unknown building, and the
  // icon of earlier work would remain.
  v->spBuilding->SetSpriteName(std::string());
  if (buildingIcon && h && h->BuildingUUID) buildingIcon(*v->spBuilding, *h->BuildingUUID);
  Rewind(self->twHammer.Get());
  for (;;) {
    // Tests the value read in the pass before, or at the start for the first pass.
    if (remain <= 0) {
      self->HammerEffectEnd(self->hammerType);
      co_return;
    }
    remain = self->Remaining();
    // In the free stretch the loop runs every frame instead of flipping, with both faces hidden
    // behind the free label.
    if (remain < FreeBuildTicks()) {
      SetActive(v->spHammer.Get(), false);
      SetActive(v->spBuilding.Get(), false);
      SetActive(v->lbFree.Get(), true);
      co_await engine::NextFrame{};
      continue;
    }
    SetActive(v->lbFree.Get(), false);
    SetActive(v->spHammer.Get(), displayHammer);
    SetActive(v->spBuilding.Get(), !displayHammer);
    if (auto* t = self->twHammer.Get(); t && !t->IsPlaying()) t->PlayForward();
    co_await engine::WaitSeconds{self->displayTime};
    // The flip: the faces swap half-way.
    PlayForward(self->twButton.Get());
    co_await engine::WaitSeconds{self->FlipSeconds() / 2};
    SetActive(v->spHammer.Get(), !displayHammer);
    SetActive(v->spBuilding.Get(), displayHammer);
    if (auto* t = self->twHammer.Get()) t->ResetToBeginning();
    co_await engine::WaitSeconds{self->FlipSeconds() / 2};
    Rewind(self->twButton.Get());
    if (!self->twButton.Get()) v->objButton->SetLocalScale({1, 1, 1});
    co_await engine::WaitSeconds{self->displayTime};
    // Keeps the next pass in step with the swap: it began with true and the hammer, the flip
    // showed the building, so false shows the building again. With the defaults a pass lasts 2 +
    // 0.15 + 0.15 + 2 = 4.3 seconds and a frame.
    displayHammer = !displayHammer;
    co_await engine::NextFrame{};
  }
}

}  // namespace ui

/*
 * Runs a timed notice and the paged dialogue that can follow it. SetData fills the notice, and
 * Start launches a routine that ends in the back-button handler, which closes the notice and, for
 * an appearance, opens the dialogue and hands it the type. In the dialogue, SetInfo loads the
 * pages and starts the typing, and OnNext then reads bFinishTypeEffect to decide whether a tap
 * completes the page, turns it or reports the scene. The routines hold weak handles, and both
 * popups release their input block when destroyed.
 */
#include "content/greatmen/GreatManNotify.h"

#include <any>

#include "base/Text.h"
#include "content/greatmen/GreatmenCommon.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "routine/GameRoutine.h"
#include "rules/device/DeviceSettings.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/Sound.h"

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

namespace {

engine::Routine GreatmanNoticeRoutine(engine::WeakHandle<GreatManNotifyPopup> weak) {
  if (auto* self = weak.Get()) self->BlockInput(true);
  engine::WaitSeconds wait{2.0};
  co_await wait;
  // The handle is resolved again because the popup may have been destroyed during the wait. The
  // timeout takes the same path as the back button, so the dialogue follows either way.
  if (auto* self = weak.Get()) self->OnClickBackButton();
}

engine::Routine GreatmanFigureFadeIn(engine::WeakHandle<GreatManAppearPopup> weak) {
  if (auto* self = weak.Get()) {
    gm::Show(self->greatManObj, false);
    self->BlockInput(true);
  }
  engine::WaitSeconds wait{1.3};
  co_await wait;
  auto* self = weak.Get();
  if (!self) co_return;
  gm::Show(self->greatManObj, true);
  if (base::Utf16Length(self->Page()) < 2) self->bFinishTypeEffect = true;
  self->BlockInput(false);
}

// Types the page out one UTF-16 unit at a time, then reports its end.
engine::Routine GreatmanTypewriter(engine::WeakHandle<GreatManAppearPopup> weak) {
  auto* self = weak.Get();
  if (!self) co_return;
  // A copy, because Page() returns a reference into dialogueList and the routine is suspended
  // between units while the popup stays open to changes. A page of 100 units asks for 100 waits of
  // 0.03 seconds, about 3 seconds in all.
  const std::string page = self->Page();
  const std::size_t units = base::Utf16Length(page);
  for (std::size_t n = 1; n <= units; ++n) {
    self->messageLabel->SetText(base::CutUtf16(std::string_view(page), n));
    engine::WaitSeconds wait{GreatManAppearPopup::kTypeSecPerUnit};
    co_await wait;
    self = weak.Get();
    if (!self) co_return;
  }
  // The routine's own end: the tap's OnFinishTypeEffect would stop this routine from inside.
  self->messageLabel->SetText(page);
  self->bFinishTypeEffect = true;
}

}  // namespace

// --- Notice --------------------------------------------------------------------------------------

void GreatManNotifyPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  // The pointer form of any_cast gives null unless the stored type is exactly int32_t, so an
  // argument passed as the enum itself leaves the popup unfilled.
  const auto* type = std::any_cast<int32_t>(&args[0]);
  const auto* kind = std::any_cast<int32_t>(&args[1]);
  if (type && kind) SetData(static_cast<GreatManType>(*type), static_cast<GreatmanNotiType>(*kind));
}

void GreatManNotifyPopup::SetData(GreatManType type, GreatmanNotiType kind) {
  if (kind == GreatmanNotiType::Appear) {
    if (const auto& men = core::GameData::GreatmanInfo) men->checkViewingAppearScene = true;
    SetInfoForAppear(type);
  } else {
    SetInfoForCompleteCondition(type);
  }
}

void GreatManNotifyPopup::SetInfoForAppear(GreatManType type) {
  greatManType = type;
  checkAppear = true;
  greatmanNameLabel->SetText(gm::Text(20030, GU::GetGreatmanName(type)));
  greatmanTexture->mainTexture = GU::GetBigGreatManImage(type);
  greatmanMessageLabel->SetText(gm::Text(20031));
}

void GreatManNotifyPopup::SetInfoForCompleteCondition(GreatManType type) {
  greatManType = type;
  checkAppear = false;
  greatmanNameLabel->SetText(gm::Text(20032, GU::GetGreatmanName(type)));
  greatmanTexture->mainTexture = GU::GetBigGreatManImage(type);
  greatmanMessageLabel->SetText(gm::Text(20033));
}

void GreatManNotifyPopup::Start() {
  PopupController::Start();
  StartRoutine(GreatmanNoticeRoutine(WeakAs<GreatManNotifyPopup>()));
}

// Passes only changes on to the manager. OnClickBackButton and OnDestroy can both release the
// block, and the second release does nothing.
void GreatManNotifyPopup::BlockInput(bool on) {
  if (blocking == on) return;
  blocking = on;
  if (auto* ui = gm::Manager()) ui->SetBlockInput(on);
}

void GreatManNotifyPopup::OnDestroy() {
  BlockInput(false);
  PopupController::OnDestroy();
}

void GreatManNotifyPopup::OnClickBackButton() {
  BlockInput(false);
  auto* ui = gm::Manager();
  // Type and flag are copied first because closing may destroy this popup; after ClosePopup only
  // locals are used. Clearing checkAppear keeps a second call, say a tap and then the timeout,
  // from opening the dialogue twice.
  const bool appear = checkAppear;
  checkAppear = false;
  const GreatManType type = greatManType;
  if (ui) ui->ClosePopup(ui::PopupType::GreatManNotify);
  if (!appear || !ui) return;
  if (auto* dialogue = ui->MakePopup<GreatManAppearPopup>(ui::PopupType::GreatManAppear))
    dialogue->SetInfo(type);
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("appear_hero");
}

// --- Appearance dialogue -------------------------------------------------------------------------

void GreatManAppearPopup::Awake() {
  PopupController::Awake();
  // Without its template the page is the size the art gives it.
  if (messageLabel.Synthesized()) messageLabel->SetDimensions(900, 160);
  gm::BindClick(nextButton.Get(), this, &GreatManAppearPopup::OnNext);
}

void GreatManAppearPopup::Start() {
  PopupController::Start();
  StartRoutine(GreatmanFigureFadeIn(WeakAs<GreatManAppearPopup>()));
}

void GreatManAppearPopup::OnDestroy() {
  BlockInput(false);
  PopupController::OnDestroy();
}

void GreatManAppearPopup::BlockInput(bool on) {
  if (blocking == on) return;
  blocking = on;
  if (auto* ui = gm::Manager()) ui->SetBlockInput(on);
}

// An index past the end, as with an empty dialogue, yields a static empty string, so the returned
// reference is valid in both cases.
const std::string& GreatManAppearPopup::Page() const {
  static const std::string kNoPage;
  return dialoguePage < dialogueList.size() ? dialogueList[dialoguePage] : kNoPage;
}

void GreatManAppearPopup::SetInfo(GreatManType type) {
  greatManType = type;
  const auto* attr = gm::AttributeRow(type);
  const std::string text = rules::LocalText("String_Explain_GreatmanDialogue",
                                            attr ? attr->GreatmanTalkingStringKey : 0);
  dialogueList = GU::SplitString(*messageLabel, text);
  dialoguePage = 0;
  texture->mainTexture = GU::GetBigGreatManImage(type);
  nameLabel->SetText(GU::GetGreatmanName(type));
  gm::Show(arrow, true);
  // A page of zero or one unit counts as typed from the start, so the first tap already moves on.
  bFinishTypeEffect = base::Utf16Length(Page()) < 2;
  RestartTypeEffect();
}

void GreatManAppearPopup::RestartTypeEffect() {
  // The earlier routine has to stop first, or two of them would write to the same label in turn.
  typeEffect.Stop();
  if (GU::CheckIsArabUI()) {
    engine::Object& label = messageLabel->GetObject();
    auto* arabic = label.GetComponent<ui::TypewriterEffect_Arabic>();
    if (!arabic) arabic = label.AddComponent<ui::TypewriterEffect_Arabic>();
    TypeEffectArabic = arabic->WeakAs<ui::TypewriterEffect_Arabic>();
    // The page before it is typed: the earlier page's end must not count as this one's.
    arabic->onFinished.clear();
    messageLabel->SetText(Page());
    arabic->ResetToBeginning();
    // The callback is held by the effect component, not by this popup, hence the weak handle.
    widgets::EventDelegate::Add(arabic->onFinished, [weak = WeakAs<GreatManAppearPopup>()] {
      if (auto* self = weak.Get()) self->bFinishTypeEffect = true;
    });
    return;
  }
  messageLabel->SetText("");
  typeEffect = StartRoutine(GreatmanTypewriter(WeakAs<GreatManAppearPopup>()));
}

void GreatManAppearPopup::OnFinishTypeEffect() {
  typeEffect.Stop();
  if (auto* arabic = TypeEffectArabic.Get(); arabic && arabic->isActive()) arabic->Finish();
  messageLabel->SetText(Page());
  // Set here directly, so the next tap turns the page whichever of the two effects was typing.
  bFinishTypeEffect = true;
}

void GreatManAppearPopup::OnNext() {
  if (!bFinishTypeEffect) return OnFinishTypeEffect();
  // With three pages, taps on finished pages 0 and 1 move on, and on page 2 the test 2 + 1 >= 3
  // reports the scene. Adding one to the index, rather than taking one from size(), keeps an empty
  // list from wrapping around.
  if (dialoguePage + 1 >= dialogueList.size()) {
    if (auto* hub = gm::Hub()) hub->ReqViewSceneGreatman(greatManType);
    return;
  }
  ++dialoguePage;
  RestartTypeEffect();
  // Resets the flag that the earlier page left true; otherwise the next tap would skip this page
  // before it is typed out.
  bFinishTypeEffect = base::Utf16Length(Page()) < 2;
  if (dialoguePage + 1 >= dialogueList.size()) gm::Show(arrow, false);
}

}  // namespace content

/*
 * Shows four popups about the emperor, fed by the shared palace summary and by history pages from
 * the server. The hall keeps one newest-first list: SetInfo fills it, RequestOlder extends its old
 * end and OnChangeEmperor its new end. Both requests share isNetworkState, which has to be cleared
 * on every outcome. Observers placed on the popup objects in Awake pass game notifications on to
 * the popups. Server and dialog callbacks hold weak references, because a popup can close before
 * the answer comes.
 */
#include "conquest/palace/EmperorScreens.h"

#include "conquest/palace/PalaceKit.h"
#include "conquest/palace/PalacePopups.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "field/FieldPopupBinding.h"
#include "login/ProfileImageUI.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/text/Notices.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/PalaceTable.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "widgets/UIInput.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::PalaceHelpType;
using palace::BindBack;
using palace::Confirm;
using palace::NameWithInitial;
using palace::Plain;
using palace::SetPicture;
using palace::ShowAllianceSymbol;
using palace::Str;
using palace::Summary;

namespace {

constexpr const char* kEmperorSheet = "String_UI_Palace";

// Sits on the popup's own object, so GetComponent finds the hall beside it; the notification's
// argument is ignored because the hall rereads the summary.
class EmperorHallObserver : public core::GameNotification {
 public:
  void OnChangeEmperor(const std::string&) override {
    if (auto* hall = GetObject().GetComponent<EmperorHallPopup>()) hall->OnChangeEmperor();
  }
};

class EmperorMessageObserver : public core::GameNotification {
 public:
  // This closes the message popup once the word is set; OnRecord_CB only sends the request and
  // leaves the popup open.
  void OnSetOneWord() override {
    if (auto* popup = GetObject().GetComponent<EmperorMessagePopup>()) popup->OnClickBackButton();
  }
};

}  // namespace

// ---- Hall -------------------------------------------------------------------------------------

void EmperorHallList::SetInfo(const pc::PalaceHistoryEmperorInfo& e) {
  // FillRow calls this straight after adding the component, so the parts are bound here before
  // their first use.
  BindParts();
  entry = e;
  login::SetProfileImageTexture(pictureTexture.Get(), Str(e.LordUUID),
                                static_cast<nDataTables::GreatManType>(e.LordGreatmanType), true,
                                e.IsUsePortrait);
  timeLabel->SetText(GU::GetTimeTextUseNanoSec2(e.HistoryTime, false));
  nicknameLabel->SetText(ui::LocalFormat(kEmperorSheet, 127, e.Generation,
                                         NameWithInitial(e.AllianceInitial, e.LordNickname)));
  // An entry without a message shows a stock text instead of a blank line.
  messageLabel->SetText(Str(e.OneWord).empty() ? ui::LocalText(kEmperorSheet, 135)
                                               : Plain(e.OneWord));
}

void EmperorHallPopup::Awake() {
  PalaceHistoryList::Awake();
  field::AddObserverOnce<EmperorHallObserver>(GetObject());
  field::BindClick(helpButton.Get(), this, &EmperorHallPopup::OnHelp);
  field::BindClick(closeAllButton.Get(), this, &EmperorHallPopup::OnCloseAllPopup);
  BindBack(backButton.Get(), this);
}

void EmperorHallPopup::SetInfo(const std::vector<pc::PalaceHistoryEmperorInfo>& list) {
  BindParts();
  historyList = list;
  // The order matters later: OnChangeEmperor takes the front entry as the newest one held.
  palace::SortNewestFirst(historyList);
  // A full page means older entries may exist; a short one is the end. If the constant were 20, 20
  // entries would keep paging on and 19 would turn it off. A history of exactly 20 costs one more
  // request, whose empty page ends the paging.
  getable =
      static_cast<int>(historyList.size()) == core::GameConst::OnceGetPalaceHistoryEmperorCount;
  SetPopup();
  SetHistoryList();
}

void EmperorHallPopup::SetPopup() {
  const auto summary = Summary();
  // With no summary a default one stands in, so the emperor and alliance blocks hide through the
  // same tests. Both locals must outlive the reference s.
  const pc::ShortPalaceSummaryInfo none;
  const pc::ShortPalaceSummaryInfo& s = summary ? *summary : none;
  const bool emperor = !Str(s.EmperorLordUUID).empty();
  allianceObj->SetActive(!Str(s.AllianceUUID).empty());
  noEmperorObj->SetActive(!emperor);
  emperorObj->SetActive(emperor);
  messageObj->SetActive(!Str(s.OneWord).empty());
  emptyObj->SetActive(historyList.empty());
  // The labels below sit under the emperor object just hidden, so their old contents need no
  // clearing.
  if (!emperor) return;
  generationLabel->SetText(ui::LocalFormat(kEmperorSheet, 2, s.Generation));
  nicknameLabel->SetText(NameWithInitial(s.AllianceInitial, s.EmperorNickname));
  SetPicture(pictureTexture.Get(), s.EmperorGreatmanType);
  if (!Str(s.AllianceUUID).empty()) {
    ShowAllianceSymbol(symbolAnchor.Get(), s.AllianceSymbolType);
    allianceNameLabel->SetText(Plain(s.AllianceName));
  }
  if (!Str(s.OneWord).empty()) messageLabel->SetText(Plain(s.OneWord));
}

void EmperorHallPopup::SetHistoryList() { ShowRows(palace::Ids(historyList)); }

// IDs grow towards the top. The row above must be exactly id + 1: above 7 comes 8 or nothing.
std::optional<int64_t> EmperorHallPopup::Above(int64_t id) const {
  return palace::ExactId(historyList, id + 1);
}
// Downwards the nearest entry is asked for, so a gap in the IDs does not end the list.
std::optional<int64_t> EmperorHallPopup::Below(int64_t id) const {
  return palace::NearestId(historyList, id, false);
}

void EmperorHallPopup::RequestOlder() {
  auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
  // Without a hub no answer will ever clear the flag, so it is cleared here.
  if (!hub) {
    isNetworkState = false;
    return;
  }
  auto weak = WeakAs<EmperorHallPopup>();
  // The number of entries already held is the offset, counted from the newest: holding 40 asks for
  // what follows the first 40.
  hub->ReqPalaceHistoryEmperorList(
      static_cast<int64_t>(historyList.size()),
      [weak](const std::shared_ptr<pc::RspGetPalaceHistoryEmperorPage_data>& rsp) {
        auto* self = weak.Get();
        if (!self) return;
        // A missing list counts as an empty page and so also ends the paging.
        const auto page =
            rsp->PalaceHistoryEmperorInfoList.value_or(std::vector<pc::PalaceHistoryEmperorInfo>{});
        if (static_cast<int>(page.size()) < core::GameConst::OnceGetPalaceHistoryEmperorCount)
          self->getable = false;
        self->isNetworkState = false;
        palace::TakePage(self->historyList, page);
      },
      [weak] {
        // A failure leaves getable as it was, so the same page can be asked for again.
        if (auto* self = weak.Get()) self->isNetworkState = false;
      });
}

void EmperorHallPopup::OnChangeEmperor() {
  auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
  if (!hub) return;
  isNetworkState = true;
  // The current block is redrawn from the summary before the request, so it is up to date even if
  // the page fails.
  SetPopup();
  auto weak = WeakAs<EmperorHallPopup>();
  hub->ReqPalaceHistoryEmperorList(
      0,
      [weak](const std::shared_ptr<pc::RspGetPalaceHistoryEmperorPage_data>& rsp) {
        auto* self = weak.Get();
        if (!self) return;
        // Read before TakePage merges the new entries, after which the front may be a different
        // one.
        const std::optional<int64_t> beforeRecentID =
            self->historyList.empty() ? std::nullopt
                                      : std::optional<int64_t>(self->historyList.front().ID);
        palace::TakePage(self->historyList, rsp->PalaceHistoryEmperorInfoList.value_or(
                                                std::vector<pc::PalaceHistoryEmperorInfo>{}));
        self->isNetworkState = false;
        if (self->historyList.empty()) return;
        // SetPopup chose the empty notice before this page arrived, so it is corrected here.
        self->emptyObj->SetActive(false);
        // A hall that held nothing before shows what came; otherwise the new entries come in
        // above the top row, at once while it is in view, else as the player scrolls up.
        engine::Object* top = beforeRecentID ? self->RowOf(*beforeRecentID) : nullptr;
        const auto* scroll =
            self->contentTable->GetObject().GetComponent<ui::MailRecyclingScroll>();
        // Say 9 was the newest and 10 arrives. With row 9 in view the list is rebuilt; with it
        // scrolled away, 10 waits in historyList until Above(9) finds it.
        if (!beforeRecentID || (top && scroll && scroll->CheckCurrentState(top, true, 10)))
          self->SetHistoryList();
      },
      [weak] {
        if (auto* self = weak.Get()) self->isNetworkState = false;
      });
}

void EmperorHallPopup::FillRow(engine::Object& row, int64_t id) {
  // The component is added once and reused when the row is filled with another entry.
  auto* line = row.GetComponent<EmperorHallList>();
  if (!line) line = row.AddComponent<EmperorHallList>();
  if (const auto* e = palace::FindEntry(historyList, id)) line->SetInfo(*e);
}

void EmperorHallPopup::OnHelp() { OpenPalaceHelp(PalaceHelpType::PHT_EmperorHall); }
void EmperorHallPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- Message ----------------------------------------------------------------------------------

void EmperorMessagePopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<EmperorMessageObserver>(GetObject());
  field::BindClick(recordButton.Get(), this, &EmperorMessagePopup::OnRecord);
  BindBack(backButton.Get(), this);
  auto weak = WeakAs<EmperorMessagePopup>();
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* self = weak.Get()) self->OnChangeInput();
  });
}

void EmperorMessagePopup::Start() {
  PopupController::Start();
  Init();
}

// Keeps the starting text as the baseline for later checks, then runs the change handler once so
// the icon is right before any typing.
void EmperorMessagePopup::Init() {
  beforeMessage = input->Value();
  OnChangeInput();
}

void EmperorMessagePopup::OnChangeInput() {
  // The text is cut to its byte limit first, so the check below judges what is really left in the
  // field.
  GU::SetUIInputLimitText(*input, core::GameConst::MaxEmperorWordByteLen);
  validSprite->SetSpriteName(
      GU::CheckEmperorMessage(beforeMessage, input->Value(), false) ? "icon_ok" : "icon_no");
}

void EmperorMessagePopup::OnRecord() {
  // The icon only informs and does not disable the button, so the text is checked again on the
  // press.
  if (!GU::CheckEmperorMessage(beforeMessage, input->Value(), true)) return;
  auto weak = WeakAs<EmperorMessagePopup>();
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup(ui::LocalText("String_UI_OK", 100030), ui::LocalText(kEmperorSheet, 82),
                        ui::LocalText("String_UI_OK", 100031), [weak] {
                          if (auto* self = weak.Get()) self->OnRecord_CB();
                        });
}

void EmperorMessagePopup::OnRecord_CB() {
  // The text is read at confirmation, not when the dialog opened.
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->ReqSetOneWord(input->Value());
}

// ---- Privileges and celebration ---------------------------------------------------------------

void EmperorPrivilegePopup::Awake() {
  PopupController::Awake();
  BindBack(backButton.Get(), this);
}

void EmperorPrivilegePopup::Start() {
  PopupController::Start();
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->Emperor_Effect)
      palace::EffectRow(*grid, ++n, static_cast<uint16_t>(row.EffectTypeID), row.Value);
  field::HideNumberedRowsAfter(*grid, n);
  gridLayout->arrangement = widgets::Arrangement::Vertical;
  gridLayout->cellHeight = 60;
  // Comes last, once the rows shown and the cell height are settled.
  gridLayout->Reposition();
}

void EmperorCelebrationPopup::Awake() {
  PopupController::Awake();
  BindBack(backButton.Get(), this);
}

void EmperorCelebrationPopup::Start() {
  PopupController::Start();
  const auto summary = Summary();
  const pc::ShortPalaceSummaryInfo none;
  const pc::ShortPalaceSummaryInfo& s = summary ? *summary : none;
  const bool alliance = !Str(s.AllianceUUID).empty();
  symbolAnchor->SetActive(alliance);
  if (alliance) ShowAllianceSymbol(symbolAnchor.Get(), s.AllianceSymbolType);
  SetPicture(pictureTexture.Get(), s.EmperorGreatmanType);
  generationLabel->SetText(ui::LocalFormat(kEmperorSheet, 2, s.Generation));
  celebrationLabel->SetText(ui::LocalFormat(kEmperorSheet, 27, s.Generation));
}

// Reads the names from the summary, so the summary must already hold the new emperor when this is
// called. With no emperor it does nothing.
void AnnounceNewEmperor(const std::string& myLordID) {
  const auto summary = Summary();
  if (!summary || Str(summary->EmperorLordUUID).empty()) return;
  rules::ShowToast(
      ui::LocalFormat("String_Explain_NotiPopup", 50, summary->Generation,
                      NameWithInitial(summary->AllianceInitial, summary->EmperorNickname)));
  // Everyone gets the toast, but only the player whose ID matches the emperor's gets the
  // celebration.
  if (!myLordID.empty() && Str(summary->EmperorLordUUID) == myLordID)
    ui::UIManager::instance()->MakePopup(ui::PopupType::EmperorCelebration);
}

// Ties each popup type to its class, since callers such as AnnounceNewEmperor ask for a popup by
// type alone.
void RegisterEmperorScreens() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<EmperorHallPopup>(PopupType::EmperorHall);
  ui::UIManager::RegisterPopupController<EmperorMessagePopup>(PopupType::EmperorMessage);
  ui::UIManager::RegisterPopupController<EmperorPrivilegePopup>(PopupType::EmperorPrivilege);
  ui::UIManager::RegisterPopupController<EmperorCelebrationPopup>(PopupType::EmperorCelebration);
}

}  // namespace conquest

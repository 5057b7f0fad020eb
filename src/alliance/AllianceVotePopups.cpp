/*
 * Runs the two ends of an alliance poll: one popup composes and starts it, the other shows it with
 * a countdown and takes a yes or no. Sending or voting only issues a request; the popup closes
 * when the matching event arrives through an observer added to the same object. The composing
 * popup tracks the poll's type, which a preset sets and typing turns into the custom one. The
 * voting popup refuses to close until a vote is reported or the time has run out.
 */
#include "alliance/AllianceVotePopups.h"

#include "alliance/AllianceScreenKit.h"
#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/ChatingTable.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::VoteType;

namespace {

constexpr const char* kVoteSheet = "String_UI_Alliance";
constexpr int kPollMin = core::GameConst::MinAlliancePollMessageByteLen;
constexpr int kPollMax = core::GameConst::MaxAlliancePollMessageByteLen;
// Seconds turned into nanoseconds, the unit of the server time it is compared with. The cast comes
// before the product because even 3 seconds, 3,000,000,000, would overflow a 32-bit int.
constexpr int64_t kPollWindow =
    static_cast<int64_t>(core::GameConst::AlliancePollTimeSec) * 1'000'000'000;

// One observer class serves both popups. Each event looks for its own popup on the object, so on
// the other one it does nothing.
class AllianceVoteObserver : public core::GameNotification {
 public:
  void OnAllianceStartNewPll(const std::any&) override {
    if (auto* p = GetObject().GetComponent<AllianceVoteSendPopup>()) p->OnAllianceStartNewPll();
  }
  void OnAlliancePollVote() override {
    if (auto* p = GetObject().GetComponent<AllianceVoteSelectPopup>()) p->OnAlliancePollVote();
  }
};

void AddVoteObserver(engine::Object& o) {
  // A second observer on the object would deliver each event to the popup twice.
  if (!o.GetComponent<AllianceVoteObserver>()) o.AddComponent<AllianceVoteObserver>();
}

// The first mapping row's preset text of the type; empty without one.
std::string PresetText(VoteType type) {
  const auto table = datatables::ChatingTable();
  if (table)
    for (const auto& row : table->VoteChatting_Mapping)
      if (row.VoteType == type) return rules::LocalText(kVoteSheet, row.StringKey);
  // Reached when the table is not loaded or holds no row of the type; SetPreset then clears the
  // input.
  return {};
}

}  // namespace

// ---- Composing ------------------------------------------------------------------------------

void AllianceVoteSendPopup::Awake() {
  PopupController::Awake();
  AddVoteObserver(GetObject());
  OnClick(battleButton.Get(), this, &AllianceVoteSendPopup::OnSendBattleVote);
  OnClick(assembleButton.Get(), this, &AllianceVoteSendPopup::OnSendAssembleVote);
  OnClick(raidButton.Get(), this, &AllianceVoteSendPopup::OnSendRaidVote);
  OnClick(sendButton.Get(), this, &AllianceVoteSendPopup::OnSendVote);
  OnClick(backButton.Get(), this, &AllianceVoteSendPopup::OnClickBackButton);
  auto weak = WeakAs<AllianceVoteSendPopup>();
  // The callback passes true because changes arriving here count as typing; the weak handle covers
  // an input event that comes after the popup is gone.
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* self = weak.Get()) self->OnChangeInput(true);
  });
  sendLabel->SetText(rules::LocalText(kVoteSheet, 48113));
}

void AllianceVoteSendPopup::Start() {
  PopupController::Start();
  Init();
}

void AllianceVoteSendPopup::HideMarks() {
  for (auto& mark : selectSprite)
    if (mark.Get()) mark->GetObject().SetActive(false);
}

void AllianceVoteSendPopup::Init() {
  HideMarks();
  voteType = VoteType::VT_Battle;
  input->SetDefaultText(rules::LocalText(kVoteSheet, 10097, kPollMin, kPollMax));
  SetPreset(VoteType::VT_Battle);
}

void AllianceVoteSendPopup::SetPreset(VoteType type) {
  voteType = type;
  // Set quietly and already cut: a preset is not the user typing.
  input->Set(rules::GameUtils::GetUIInputLimitText(PresetText(type), kPollMax), false);
  HideMarks();
  // Marks are stored from index 0 while types count from 1, so type 1 lights selectSprite[0]. A
  // type outside the list leaves all marks hidden.
  const int mark = static_cast<int>(type) - 1;
  if (mark >= 0 && mark < static_cast<int>(selectSprite.size()) && selectSprite[mark].Get())
    selectSprite[mark]->GetObject().SetActive(true);
  // The quiet Set above raises no change event, so the byte count is refreshed by hand. Passing
  // false keeps the preset's type; true would turn it into a custom vote at once.
  OnChangeInput(false);
}

void AllianceVoteSendPopup::OnSendBattleVote() { SetPreset(VoteType::VT_Battle); }
void AllianceVoteSendPopup::OnSendAssembleVote() { SetPreset(VoteType::VT_Assemble); }
void AllianceVoteSendPopup::OnSendRaidVote() { SetPreset(VoteType::VT_EliteBandit); }

void AllianceVoteSendPopup::OnChangeInput(bool typed) {
  // The text is cut before it is counted, so the label shows the bytes of what will be sent.
  rules::GameUtils::SetUIInputLimitText(*input, kPollMax);
  byteCountLabel->SetText(
      rules::GameUtils::GetByteCountText(rules::GameUtils::GetByteCount(input->Value()), kPollMax));
  // One edit is enough: the type stays custom even if the user types the preset's wording back,
  // until a preset button is pressed.
  if (typed) voteType = VoteType::VT_Custom;
}

void AllianceVoteSendPopup::Update() {
  // The first frame an input is selected again, the user started editing.
  if (!widgets::UIInput::selection) {
    // Re-arms the check while no input is selected, so the marks are hidden once per selection and
    // not on every frame of it. Selecting alone does not change voteType; only an edit does.
    checkInputSelectStart = true;
  } else if (checkInputSelectStart) {
    checkInputSelectStart = false;
    HideMarks();
  }
}

void AllianceVoteSendPopup::OnSendVote() {
  const std::string message = input->Value();
  // The text is checked first and the privilege second, so the grade notice appears only for a
  // message that could otherwise be sent.
  if (!rules::GameUtils::CheckStringAllianceVote(message)) return;
  using nDataTables::AlliancePrivilegeFunction;
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  if (!rules::GameUtils::CheckPossiblePrivilegeGroup(AlliancePrivilegeFunction::ALPF_PollSystem,
                                                     false)) {
    routine::Hub<routine::HubAllianceSettings>()->OpenNotEnoughGradeNotiPopup(
        AlliancePrivilegeFunction::ALPF_PollSystem);
    return;
  }
  routine::Hub<routine::HubAllianceShop>()->ReqAllianceStartNewPll(voteType, message);
}

void AllianceVoteSendPopup::OnAllianceStartNewPll() { OnClickBackButton(); }

void AllianceVoteSendPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceVoteSend);
}

// ---- Voting ---------------------------------------------------------------------------------

void AllianceVoteSelectPopup::Awake() {
  PopupController::Awake();
  AddVoteObserver(GetObject());
  OnClick(yesButton.Get(), this, &AllianceVoteSelectPopup::OnYes);
  OnClick(noButton.Get(), this, &AllianceVoteSelectPopup::OnNo);
  OnClick(backButton.Get(), this, &AllianceVoteSelectPopup::OnClickBackButton);
  yesLabel->SetText(rules::LocalText(kVoteSheet, 48114));
  noLabel->SetText(rules::LocalText(kVoteSheet, 48115));
}

void AllianceVoteSelectPopup::SetInfo(const pc::NotiStartNewPoll_data& noti) {
  notiStartNewPoll = noti;
  hasPoll_ = true;
  core::AllianceVoteBodyLink body;
  // The message is a JSON body and the parse result is ignored on purpose of display: without
  // readable text the label stays blank, and the poll can still be voted on.
  if (noti.Msg) (void)base::FromJsonText(*noti.Msg, body);
  // Another member wrote it.
  voteMessageLabel->SetText(widgets::EscapeMarkup(body.msg.value_or("")));
}

void AllianceVoteSelectPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast returns null for another type instead of throwing, so an
  // unexpected argument is ignored.
  if (const auto* noti = std::any_cast<pc::NotiStartNewPoll_data>(&args[0])) SetInfo(*noti);
}

int64_t AllianceVoteSelectPopup::Remaining(int64_t serverTime) const {
  // All three values are in nanoseconds. For a window of 60 seconds, a poll started at second 100
  // has 30 seconds left at second 130.
  return notiStartNewPoll.StartTime + kPollWindow - serverTime;
}

void AllianceVoteSelectPopup::Update() {
  // Until SetInfo has stored a poll there is no valid start time, and the countdown could take the
  // popup for expired and close it.
  if (!hasPoll_) return;
  const int64_t remaining = Remaining(routine::HubNet::CurrentServerTime());
  if (remaining < 1) {
    // Set before the close call, because OnClickBackButton refuses while it is false.
    checkVote = true;
    OnClickBackButton();
    return;
  }
  remainTimeLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remaining));
  // Half the window left gives 0.5. The division is done in double, since a float cannot hold
  // nanosecond counts of this size exactly.
  progressBar->SetValue(static_cast<float>(static_cast<double>(remaining) / kPollWindow));
}

void AllianceVoteSelectPopup::OnYes() {
  // checkVote is not touched here, so if no vote event follows, the popup stays open and the
  // member can answer again.
  if (auto* hub = routine::Hub<routine::HubAllianceShop>())
    hub->ReqAlliancePollVote(notiStartNewPoll.PollID, true);
}

void AllianceVoteSelectPopup::OnNo() {
  if (auto* hub = routine::Hub<routine::HubAllianceShop>())
    hub->ReqAlliancePollVote(notiStartNewPoll.PollID, false);
}

void AllianceVoteSelectPopup::OnAlliancePollVote() {
  checkVote = true;
  OnClickBackButton();
}

void AllianceVoteSelectPopup::OnClickBackButton() {
  // The expiry and the vote event close the popup through this same method, so the flag is what
  // tells them from a member trying to leave without voting.
  if (!checkVote) {
    Toast(rules::LocalText(kVoteSheet, 10195));
    return;
  }
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceVoteSelect);
}

}  // namespace alliance

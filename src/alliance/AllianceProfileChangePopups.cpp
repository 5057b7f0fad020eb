/*
 * Runs the popups that edit the alliance's profile: name, initial, language, admission rule,
 * declaration, notice and rank names. Awake wires the controls and Start fills them from the
 * cached alliance data. A confirm handler checks the input, hands the request to a hub and closes
 * its popup without waiting for the answer, while a failed check leaves the popup open. The name
 * and initial popups also ask during typing whether the text is taken, and observer components on
 * the popup's object bring those answers back.
 */
#include "alliance/AllianceProfileChangePopups.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceNotice.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using core::GameConst;
using nDataTables::AllianceAdmissionType;

namespace {

constexpr const char* kProfileSheet = "String_UI_Alliance";
constexpr int kLanguageToggleGroup = 229;
constexpr float kLanguageRowHeight = 60;
constexpr float kRankRowHeight = 80;

const pc::AllianceInfo4Join* OwnAlliance() { return rules::MyAllianceRecord(); }

void ClosePopupOf(ui::PopupType type) {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(type);
}

// An item without a table row costs 0.
int GoldCostOf(nDataTables::ItemType item) {
  const auto* row = rules::GameUtils::GetItem_List(item);
  return row ? row->GoldCoinCost : 0;
}

int64_t OwnGold() {
  return rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
}

// The collider is added before the enabled state is set, so the button has one by then. Repeated
// calls add no second one.
void ButtonEnabled(widgets::UIButton& button, bool enabled) {
  if (!button.GetObject().GetComponent<widgets::BoxCollider>())
    button.GetObject().AddComponent<widgets::BoxCollider>();
  button.SetIsEnabled(enabled);
}

// The callback holds the popup weakly and does nothing once the popup is gone. A null input is
// accepted and skipped.
template <class T>
void OnInputSubmit(widgets::UIInput* input, T* self, void (T::*method)()) {
  if (!input) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(input->onSubmit, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

// A whole number as typed; nothing for no number.
template <class N>
std::optional<N> ParseNumber(const std::string& text) {
  N value{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12a" stops at the letter and is refused, as are an empty
  // text, a leading space or a plus sign. A number too large for N is refused as well, for
  // instance "300" read as uint8_t.
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

// Shared base of the observers below. It finds the popup on the same object at each call, and the
// result may be null, so each caller tests it.
template <class Observed>
class ProfileObserver : public core::GameNotification {
 protected:
  Observed* Popup() { return GetObject().template GetComponent<Observed>(); }
};

class ChangeAllianceNameObserver : public ProfileObserver<ChangeAllianceNameUI> {
 public:
  void OnRspCheckAllianceName(bool notExist) override {
    if (auto* p = Popup()) p->OnRspCheckAllianceName(notExist);
  }
};

class ChangeAllianceInitialObserver : public ProfileObserver<ChangeAllianceInitialUI> {
 public:
  void OnAllianceInfoByInitial(bool overlap) override {
    if (auto* p = Popup()) p->OnAllianceInfoByInitial(overlap);
  }
};

class UpdateAllianceDeclareObserver : public ProfileObserver<UpdateAllianceDeclareUI> {
 public:
  void OnUpdateAllianceDeclare() override {
    if (auto* p = Popup()) p->OnUpdateAllianceDeclare();
  }
};

// Adds the observer only once, so an object that already has one does not react twice to the same
// notification.
template <class Observer>
void Observe(engine::Object& o) {
  if (!o.GetComponent<Observer>()) o.AddComponent<Observer>();
}

}  // namespace

// ---- Name ------------------------------------------------------------------------------------

int ChangeAllianceNameUI::Cost() {
  return GoldCostOf(nDataTables::ItemType::IT_ChangeAllianceName);
}

void ChangeAllianceNameUI::Awake() {
  PopupController::Awake();
  Observe<ChangeAllianceNameObserver>(GetObject());
  OnInputChange(NameInput.Get(), this, &ChangeAllianceNameUI::OnChangeInput);
  OnClick(btNameChange.Get(), this, &ChangeAllianceNameUI::SelectChangeBtn);
  OnClick(backButton.Get(), this, &ChangeAllianceNameUI::OnClickBackButton);
}

void ChangeAllianceNameUI::Start() {
  PopupController::Start();
  Init();
}

void ChangeAllianceNameUI::Init() {
  const auto* own = OwnAlliance();
  // Kept for as long as the popup is open, as the name that the typed text is checked against.
  MyAllianceName = own ? own->Name.value_or("") : "";
  NameInput->SetDefaultText(rules::LocalText(kProfileSheet, 40046));
  NameInput->Set(MyAllianceName, false);
  lbHelp->SetText(rules::LocalText(kProfileSheet, 40050, GameConst::MinAllianceFullNameByteLen,
                                   GameConst::MaxAllianceFullNameByteLen));
  lbCost->SetText(base::Format("{0:##,0}", Cost()));
  // Called directly after the field is filled, so the button, mark and byte count fit the opening
  // text. The name lookup is therefore sent on opening too.
  OnChangeInput();
}

void ChangeAllianceNameUI::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*NameInput, GameConst::MaxAllianceFullNameByteLen);
  // Read after the limiting call, so the check, the byte count and the lookup all work on what the
  // field holds once the limit has been applied.
  const std::string name = NameInput->Value();
  // The local rules decide the button straight away; the lookup sent at the end can still switch
  // it off when the answer arrives.
  const bool ok = rules::GameUtils::CheckStringAllianceName(MyAllianceName, name);
  ButtonEnabled(*btNameChange, ok);
  spCheck->SetSpriteName(ok ? "icon_ok" : "icon_no");
  byteCountLabel->SetText(rules::GameUtils::GetByteCountText(
      rules::GameUtils::GetByteCount(name), GameConst::MaxAllianceFullNameByteLen));
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->ReqCheckAllianceName(name);
}

// The answer carries no name, only whether the one asked about is unused. A taken name blocks the
// button and replaces the help text.
void ChangeAllianceNameUI::OnRspCheckAllianceName(bool notExist) {
  if (!notExist) {
    ButtonEnabled(*btNameChange, false);
    spCheck->SetSpriteName("icon_no");
    lbHelp->SetText(rules::LocalText(kProfileSheet, 40051));
    return;
  }
  // An unused name is not enough: the text now in the field is put through the local rules again,
  // as it may have been edited since the question was sent. The normal help text returns in place
  // of the "taken" one.
  ButtonEnabled(*btNameChange,
                rules::GameUtils::CheckStringAllianceName(MyAllianceName, NameInput->Value()));
  lbHelp->SetText(rules::LocalText(kProfileSheet, 40050, GameConst::MinAllianceFullNameByteLen,
                                   GameConst::MaxAllianceFullNameByteLen));
}

void ChangeAllianceNameUI::SelectChangeBtn() {
  // Holding exactly the cost is enough: with a cost of 500, 499 gold is refused and 500 goes on.
  if (OwnGold() < Cost()) {
    OkPopup("", rules::LocalText(kProfileSheet, 40053), OkText());
    return;
  }
  const std::string name = NameInput->Value();
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>()) hub->ReqChangeAllianceName(name);
  OnClickBackButton();
}

void ChangeAllianceNameUI::OnClickBackButton() { ClosePopupOf(ui::PopupType::ChangeAllianceName); }

// ---- Initial ---------------------------------------------------------------------------------

int ChangeAllianceInitialUI::Cost() {
  return GoldCostOf(nDataTables::ItemType::IT_ChangeAlliance_Initial);
}

// Tests length, then allowed characters and the chat filter, then word spacing, and stops at the
// first failure. With report false the length and character tests fail silently, which suits
// checks made during typing; the press of the button passes true.
bool ChangeAllianceInitialUI::CheckCorrectInitial(const std::string& text, bool report) {
  const int length = GameConst::AllianceInitialByteLen;
  // Characters, not bytes: a wide letter is one character of the three.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters. "é" is C3 A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  if (characters != length) {
    if (report) OkPopup("", rules::LocalText(kProfileSheet, 40044, length), OkText());
    return false;
  }
  using rules::TextRuleType;
  if (!rules::GameUtils::CheckString(TextRuleType::EnglishAndNumber, text, false) ||
      !rules::GameUtils::CheckString(TextRuleType::Filter_Chat, text, false)) {
    if (report) OkPopup("", rules::LocalText(kProfileSheet, 40047), OkText());
    return false;
  }
  return rules::GameUtils::CheckCorrectWordSpacing(text, report);
}

void ChangeAllianceInitialUI::Awake() {
  PopupController::Awake();
  Observe<ChangeAllianceInitialObserver>(GetObject());
  OnInputChange(inputIntial.Get(), this, &ChangeAllianceInitialUI::OnChangeInput);
  OnClick(btInitialChange.Get(), this, &ChangeAllianceInitialUI::SelectChangeBtn);
  OnClick(backButton.Get(), this, &ChangeAllianceInitialUI::OnClickBackButton);
}

void ChangeAllianceInitialUI::Start() {
  PopupController::Start();
  Init();
}

void ChangeAllianceInitialUI::Init() {
  const auto* own = OwnAlliance();
  MyAllianceInitial = own ? own->Initial.value_or("") : "";
  // sName is the last text with a verdict, and isOverlap is that verdict. Starting with the
  // current initial marked as taken keeps the button off until another text has been looked up.
  sName = MyAllianceInitial;
  inputIntial->SetDefaultText(rules::LocalText(kProfileSheet, 40046));
  isOverlap = true;
  inputIntial->Set(MyAllianceInitial, false);
  lbHelp->SetText(rules::LocalText(kProfileSheet, 40044, GameConst::AllianceInitialByteLen));
  lbCost->SetText(base::Format("{0:##,0}", Cost()));
  ShowCheckState();
  // The field equals sName here, so this call updates the byte count and returns without a lookup.
  OnChangeInput();
}

void ChangeAllianceInitialUI::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*inputIntial, GameConst::AllianceInitialByteLen);
  const std::string text = inputIntial->Value();
  byteCountLabel->SetText(rules::GameUtils::GetByteCountText(rules::GameUtils::GetByteCount(text),
                                                             GameConst::AllianceInitialByteLen));
  // Only one lookup runs at a time. Text typed during it is not lost, because the answer handler
  // compares the field again. Text that already has a verdict is not asked about twice in a row.
  if (isCheck || text == sName) return;
  // Only a text that passes the local rules is worth a lookup. pendingName keeps what was asked,
  // since the field may change before the answer comes.
  if (CheckCorrectInitial(text, false)) {
    isCheck = true;
    pendingName = text;
    if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->ReqAllianceInfoByInitial(text);
    return;
  }
  // A text that breaks the local rules gets its verdict here without a lookup, recorded as
  // unusable. Typing the earlier good text again then differs from sName and is looked up afresh.
  isOverlap = true;
  sName = text;
  ShowCheckState();
}

void ChangeAllianceInitialUI::OnAllianceInfoByInitial(bool overlap) {
  if (!isCheck) return;  // another screen's lookup
  // The answer is about the text that was asked, whatever the field holds now.
  isOverlap = overlap;
  // The flag must be cleared before OnChangeInput is called below, or that call would return at
  // once. Example: "ABC" is asked and the field moves on to "ABD"; the answer settles "ABC", the
  // texts differ, and "ABD" is asked next.
  isCheck = false;
  sName = pendingName;
  ShowCheckState();
  // Typed on meanwhile: the new text is asked about in turn.
  if (inputIntial->Value() != sName) OnChangeInput();
}

void ChangeAllianceInitialUI::ShowCheckState() {
  // A good verdict counts only while the field still holds the text it was given for.
  const bool usable = !isOverlap && inputIntial->Value() == sName;
  spCheck->SetSpriteName(usable ? "icon_ok" : "icon_no");
  ButtonEnabled(*btInitialChange, usable);
}

void ChangeAllianceInitialUI::SelectChangeBtn() {
  const std::string text = inputIntial->Value();
  // The unchanged initial is dropped without a message; a text that breaks a rule is reported.
  if (text == MyAllianceInitial || !CheckCorrectInitial(text, true)) return;
  // The button is not redrawn when a lookup starts, so it can still be enabled from the previous
  // verdict. The press therefore tests the state itself: taken, still waiting, or a verdict for
  // another text.
  if (isOverlap || isCheck || text != sName) {
    OkPopup("", rules::LocalText(kProfileSheet, 40045), OkText());
    ShowCheckState();
    return;
  }
  // Gold is tested last, so the member hears about the text before the price.
  if (OwnGold() < Cost()) {
    OkPopup("", rules::LocalText(kProfileSheet, 10137), OkText());
    return;
  }
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>()) hub->ReqChangeAllianceInitial(text);
  OnClickBackButton();
}

void ChangeAllianceInitialUI::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::ChangeAllianceInitial);
}

// ---- Language --------------------------------------------------------------------------------

void ChangeAllianceLanguageUI::Awake() {
  PopupController::Awake();
  OnClick(changeButton.Get(), this, &ChangeAllianceLanguageUI::OnChangeLanguage);
  OnClick(backButton.Get(), this, &ChangeAllianceLanguageUI::OnClickBackButton);
}

void ChangeAllianceLanguageUI::Start() {
  PopupController::Start();
  Init();
}

void ChangeAllianceLanguageUI::Init() {
  const auto* own = OwnAlliance();
  language = static_cast<nDataTables::SystemLanguageType>(own ? own->Language : 0);
  // The lists are rebuilt from empty, so running Init again does not leave old pointers in front
  // of the new ones.
  liCheck.clear();
  liToggle.clear();
  // Relies on SLT_TR being the last language and on the values running from 0 without gaps: the
  // same index serves as row, text id, list position and enum value.
  const int count = static_cast<int>(nDataTables::SystemLanguageType::SLT_TR) + 1;
  auto weak = WeakAs<ChangeAllianceLanguageUI>();
  for (int i = 0; i < count; ++i) {
    engine::Object& row = RowObjectAt(*uiTable, i, kLanguageRowHeight);
    auto part = [&row](const char* path) { return widgets::FindOrCreatePath(row, path); };
    // Each part is looked up before it is made, so a row that already has its label, mark and
    // toggle keeps them.
    engine::Object* labelObj = part("Label");
    auto* label = labelObj->GetComponent<widgets::UILabel>();
    if (!label) label = labelObj->AddComponent<widgets::UILabel>();
    label->SetText(rules::LocalText("String_UI_Language", i));
    engine::Object* checkObj = part("Check");
    auto* check = checkObj->GetComponent<widgets::UISprite>();
    if (!check) check = checkObj->AddComponent<widgets::UISprite>();
    check->SetSpriteName("icon_check");
    engine::Object* toggleObj = part("Toggle");
    auto* toggle = toggleObj->GetComponent<widgets::UIToggle>();
    if (!toggle) toggle = toggleObj->AddComponent<widgets::UIToggle>();
    if (!toggleObj->GetComponent<widgets::BoxCollider>())
      toggleObj->AddComponent<widgets::BoxCollider>();
    toggle->group = kLanguageToggleGroup;
    toggle->activeSprite = check;
    // Reacts only to the toggle that went on. The index is captured by value because the loop
    // variable is gone when the callback runs, and the popup is held weakly in case it has closed.
    widgets::EventDelegate::Set(toggle->onChange, [weak, i] {
      auto* s = weak.Get();
      if (s && widgets::UIToggle::current && widgets::UIToggle::current->Value())
        s->OnToggleMode(i);
    });
    liCheck.push_back(check);
    liToggle.push_back(toggle);
  }
  const auto index = static_cast<std::size_t>(language);
  // Every row is set, not just the chosen one, so a reused row cannot keep an earlier selection. A
  // stored language beyond the list selects nothing.
  for (std::size_t i = 0; i < liToggle.size(); ++i) liToggle[i]->Set(i == index, false);
}

void ChangeAllianceLanguageUI::OnToggleMode(int index) {
  // One language at a time: the group switched the others off.
  for (std::size_t i = 0; i < liToggle.size(); ++i)
    if (static_cast<int>(i) != index && liToggle[i]->Value()) liToggle[i]->Set(false, false);
}

void ChangeAllianceLanguageUI::OnChangeLanguage() {
  // Should several toggles be on, the last one wins; with none on, language keeps its previous
  // value.
  for (std::size_t i = 0; i < liToggle.size(); ++i)
    if (liToggle[i]->Value()) language = static_cast<nDataTables::SystemLanguageType>(i);
  const auto* own = OwnAlliance();
  // The alliance's present language sends nothing and leaves the popup open. Without an alliance
  // record there is nothing to compare with, and the request goes out.
  if (own && static_cast<uint16_t>(language) == own->Language) return;
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
    hub->ReqChangeAllianceLanguage(language);
  OnClickBackButton();
}

void ChangeAllianceLanguageUI::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::ChangeAllianceLanguage);
}

// ---- Admission rule --------------------------------------------------------------------------

int UpdateAllianceAdmissionTypeUI::CastleMaxLevel() {
  const auto table = datatables::BuildingTable();
  if (!table) return 0;
  for (const auto& row : table->Building_Attribute)
    if (row.BuildingType == nDataTables::BuildingType::BT_Castle) return row.BuildingLimitMaxLevel;
  return 0;
}

void UpdateAllianceAdmissionTypeUI::Awake() {
  PopupController::Awake();
  OnInputChange(LevelInput.Get(), this, &UpdateAllianceAdmissionTypeUI::OnLevelChange);
  OnInputChange(PowerInput.Get(), this, &UpdateAllianceAdmissionTypeUI::OnPowerChange);
  OnInputSubmit(LevelInput.Get(), this, &UpdateAllianceAdmissionTypeUI::OnLevelSubmit);
  OnInputSubmit(PowerInput.Get(), this, &UpdateAllianceAdmissionTypeUI::OnPowerSubmit);
  OnClick(confirmButton.Get(), this, &UpdateAllianceAdmissionTypeUI::SelectConfirmBtn);
  OnClick(backButton.Get(), this, &UpdateAllianceAdmissionTypeUI::OnClickBackButton);
  engine::Object& toggleObj = AdmissionTypeToggle->GetObject();
  if (!toggleObj.GetComponent<widgets::BoxCollider>())
    toggleObj.AddComponent<widgets::BoxCollider>();
  auto weak = WeakAs<UpdateAllianceAdmissionTypeUI>();
  // The toggle reports through a weak handle, so a late report after the popup is gone has no
  // effect.
  widgets::EventDelegate::Set(AdmissionTypeToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnTGAdmissionType();
  });
  engine::Object& knob = SpriteStick->GetObject();
  TweenPos = knob.GetComponent<widgets::TweenPosition>();
  // Only a tween made here gets these end points and this duration; one that already sits on the
  // object keeps its own settings.
  if (!TweenPos) {
    TweenPos = knob.AddComponent<widgets::TweenPosition>();
    TweenPos->from = {kKnobStartX, 0, 0};
    TweenPos->to = {kKnobEndX, 0, 0};
    TweenPos->duration = 0.2f;
  }
  // Both tweens are held still until the member switches the rule; Start places the knob and
  // background directly.
  TweenPos->SetEnabled(false);
  engine::Object& bg = SpriteBg->GetObject();
  TweenHei = bg.GetComponent<TweenHeight>();
  if (!TweenHei) {
    TweenHei = bg.AddComponent<TweenHeight>();
    TweenHei->from = kBgStartHeight;
    TweenHei->to = kBgEndHeight;
    TweenHei->duration = 0.2f;
  }
  TweenHei->SetEnabled(false);
}

void UpdateAllianceAdmissionTypeUI::Start() {
  PopupController::Start();
  const auto* own = OwnAlliance();
  type = static_cast<AllianceAdmissionType>(own ? own->AdmissionType : 0);
  // A stored 0 or a missing record shows as 1, the lowest value that SelectConfirmBtn sends. The
  // same holds for the power below.
  level = own && own->RequisiteTownLevel ? own->RequisiteTownLevel : 1;
  power = own && own->RequisiteTotalPower ? own->RequisiteTotalPower : 1;
  LevelInput->Set(std::to_string(level), false);
  PowerInput->Set(std::to_string(power), false);
  const bool requisite = type == AllianceAdmissionType::ALAT_Requisite;
  SpriteStick->GetObject().SetLocalPosition({requisite ? kKnobEndX : kKnobStartX, 0, 0});
  // The knob and the background run opposite ways: the requisite rule puts the knob at its end
  // position but the background at its start height. OnTGAdmissionType plays the tweens with the
  // same opposition, so the two places must change together.
  SpriteBg->SetHeight(requisite ? kBgStartHeight : kBgEndHeight);
  ShowType(requisite);
  // This toggle raises no start-up call, so there is none to skip.
  AdmissionTypeToggle->Set(requisite, false);
  // If this stayed true, OnTGAdmissionType would swallow the member's first switch.
  isFirst = false;
}

void UpdateAllianceAdmissionTypeUI::ShowType(bool requisite) {
  lbAdmissionType->SetText(rules::LocalText(kProfileSheet, requisite ? 40072 : 40071));
  lbHelp->SetText(rules::LocalText(kProfileSheet, requisite ? 40074 : 40073));
  // Switches the level field's parent, so everything under it appears and disappears with the
  // field.
  LevelInput->GetObject().Parent()->SetActive(requisite);
}

void UpdateAllianceAdmissionTypeUI::OnTGAdmissionType() {
  // The toggle reports once as it starts; only the member's switches count.
  if (isFirst) {
    isFirst = false;
    return;
  }
  // The new rule is the opposite of the stored one, not the toggle's value. The two agree because
  // Start sets both from the same record, and each report flips type exactly once.
  const bool toRequisite = type == AllianceAdmissionType::ALAT_None;
  TweenPos->Play(toRequisite);
  TweenHei->Play(!toRequisite);
  type = toRequisite ? AllianceAdmissionType::ALAT_Requisite : AllianceAdmissionType::ALAT_None;
  ShowType(toRequisite);
}

void UpdateAllianceAdmissionTypeUI::OnLevelChange() {
  const std::string text = LevelInput->Value();
  // An empty field is left alone so that the member can clear it and type a new number;
  // SelectConfirmBtn turns it into 1 if it stays empty.
  if (text.empty()) return;
  const auto n = ParseNumber<int64_t>(text);
  const int max = CastleMaxLevel();
  // With a cap of 30, "45" becomes "30", while "0", "-3" and text that is no number become "1".
  // With an unknown cap only the lower bound applies.
  if (n && *n >= max && max > 0)
    LevelInput->Set(std::to_string(max), false);
  else if (!n || *n <= 0)
    LevelInput->Set("1", false);
}

void UpdateAllianceAdmissionTypeUI::OnPowerChange() {
  const std::string text = PowerInput->Value();
  if (text.empty()) return;
  const auto n = ParseNumber<int64_t>(text);
  const int64_t limit = GameConst::AllianceJoinConditionMinPowerLimit;
  // A number past 32 bits is no number to the field, whatever its sign.
  const bool fits =
      n && *n >= std::numeric_limits<int32_t>::min() && *n <= std::numeric_limits<int32_t>::max();
  // The limit is tested before the 32-bit range, so with a limit of 1000 the text "5000000000"
  // becomes "1000" rather than "1". Zero, negative numbers and text that does not parse as 64 bits
  // end up as "1".
  if (n && *n > limit)
    PowerInput->Set(std::to_string(limit), false);
  else if (!fits || *n <= 0)
    PowerInput->Set("1", false);
}

void UpdateAllianceAdmissionTypeUI::SelectConfirmBtn() {
  // The fields are parsed again here instead of trusting level and power, which still hold the
  // values from opening. Text that is no number gives 0 and is raised to 1 further down.
  const int64_t parsedLevel = ParseNumber<uint8_t>(LevelInput->Value()).value_or(0);
  int64_t parsedPower = ParseNumber<int64_t>(PowerInput->Value()).value_or(0);
  const int64_t limit = GameConst::AllianceJoinConditionMinPowerLimit;
  // Too high a value is refused with a toast and the popup stays open, whereas too low a value is
  // quietly raised to 1 and shown in the field.
  if (parsedPower > limit) {
    Toast(rules::LocalText(kProfileSheet, 40078, limit));
    return;
  }
  if (parsedPower < 1) {
    parsedPower = 1;
    PowerInput->Set("1", false);
  }
  const int max = CastleMaxLevel();
  if (max > 0 && parsedLevel > max) {
    Toast(rules::LocalText(kProfileSheet, 40078, max));
    return;
  }
  // The cast loses nothing, because the number was parsed as uint8_t in the first place.
  uint8_t sentLevel = static_cast<uint8_t>(parsedLevel);
  if (sentLevel == 0) {
    sentLevel = 1;
    LevelInput->Set("1", false);
  }
  // Stored only after both values have passed, so a refused press leaves the earlier ones in
  // place. They go out together with the type, even when the rule asks for no requirements.
  level = sentLevel;
  power = parsedPower;
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
    hub->ReqUpdateAllianceAdmissionType(type, level, power);
  OnClickBackButton();
}

void UpdateAllianceAdmissionTypeUI::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::UpdateAllianceAdmissionType);
}

// ---- Declaration -----------------------------------------------------------------------------

void UpdateAllianceDeclareUI::Awake() {
  PopupController::Awake();
  Observe<UpdateAllianceDeclareObserver>(GetObject());
  OnInputChange(DeclareInput.Get(), this, &UpdateAllianceDeclareUI::OnChangeInput);
  OnClick(saveButton.Get(), this, &UpdateAllianceDeclareUI::SelectSaveBtn);
  OnClick(backButton.Get(), this, &UpdateAllianceDeclareUI::OnClickBackButton);
}

void UpdateAllianceDeclareUI::Start() {
  PopupController::Start();
  Init();
}

void UpdateAllianceDeclareUI::Init() {
  DeclareInput->SetDefaultText(rules::LocalText(kProfileSheet, 40046));
  const auto* own = OwnAlliance();
  DeclareInput->Set(own ? own->Declare.value_or("") : "", false);
  // Brings the byte count in line with the text just filled in.
  OnChangeInput();
}

void UpdateAllianceDeclareUI::OnChangeInput() {
  // The limit is applied before the count is read, so the label describes the text that remains in
  // the field.
  rules::GameUtils::SetUIInputLimitText(*DeclareInput, GameConst::MaxAllianceDeclareByteLen);
  byteCountLabel->SetText(rules::GameUtils::GetByteCountText(
      rules::GameUtils::GetByteCount(DeclareInput->Value()), GameConst::MaxAllianceDeclareByteLen));
}

void UpdateAllianceDeclareUI::SelectSaveBtn() {
  const auto* own = OwnAlliance();
  const std::string text = DeclareInput->Value();
  // The stored declaration goes along as an optional, so having none, or having no alliance
  // record, is passed on as nullopt rather than as a text. A refusal keeps the popup and the typed
  // text.
  if (!rules::GameUtils::CheckStringAllianceDeclare(own ? own->Declare : std::nullopt, text))
    return;
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>()) hub->ReqUpdateAllianceDeclare(text);
  OnClickBackButton();
}

void UpdateAllianceDeclareUI::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::UpdateAllianceDeclare);
}

// ---- Notice ----------------------------------------------------------------------------------

void AllianceNoticeChangePopup::Awake() {
  PopupController::Awake();
  OnInputChange(Input_Notice.Get(), this, &AllianceNoticeChangePopup::OnChangeInput);
  OnClick(changeButton.Get(), this, &AllianceNoticeChangePopup::OnClickNoticeChange);
  OnClick(backButton.Get(), this, &AllianceNoticeChangePopup::OnClickBackButton);
}

void AllianceNoticeChangePopup::Start() {
  PopupController::Start();
  Init();
}

void AllianceNoticeChangePopup::Init() {
  // The notice comes from the alliance info, not from the alliance record that the other popups
  // read, and either the info or the notice in it may be missing.
  const auto* info = OwnAllianceInfo();
  Input_Notice->Set(info ? info->MyAlNotice.value_or("") : "", false);
  OnChangeInput();
}

void AllianceNoticeChangePopup::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*Input_Notice, GameConst::MaxAllianceNoticeByteLen);
  byteCountLabel->SetText(rules::GameUtils::GetByteCountText(
      rules::GameUtils::GetByteCount(Input_Notice->Value()), GameConst::MaxAllianceNoticeByteLen));
}

void AllianceNoticeChangePopup::OnClickNoticeChange() {
  const auto* info = OwnAllianceInfo();
  const std::string text = Input_Notice->Value();
  // Compared with the notice held at the time of the press, not the one shown on opening, as the
  // info is fetched again here.
  if (!rules::GameUtils::CheckStringAllianceNoti(info ? info->MyAlNotice : std::nullopt, text))
    return;
  if (auto* hub = routine::Hub<routine::HubAllianceNotice>()) hub->ReqUpdateAllianceNotice(text);
  OnClickBackButton();
}

void AllianceNoticeChangePopup::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::AllianceNoticeChange);
}

// ---- Rank names ------------------------------------------------------------------------------

void AlliancePrivilegeLevelNamesChangePopup::Awake() {
  PopupController::Awake();
  OnClick(confirmButton.Get(), this, &AlliancePrivilegeLevelNamesChangePopup::OnChange);
  OnClick(backButton.Get(), this, &AlliancePrivilegeLevelNamesChangePopup::OnClickBackButton);
  // The two lists run parallel to the rows, and Start indexes both up to kRanks. They have to be
  // filled here, before Start runs, and emptied first so that row and index stay equal.
  lbLiFormerLevelName.clear();
  inputLiNewLevelName.clear();
  for (int i = 0; i < kRanks; ++i) {
    engine::Object& row = RowObjectAt(*rows, i, kRankRowHeight);
    engine::Object* labelObj = widgets::FindOrCreatePath(row, "Former");
    auto* label = labelObj->GetComponent<widgets::UILabel>();
    if (!label) label = labelObj->AddComponent<widgets::UILabel>();
    engine::Object* inputObj = widgets::FindOrCreatePath(row, "Input");
    auto* input = inputObj->GetComponent<widgets::UIInput>();
    if (!input) input = inputObj->AddComponent<widgets::UIInput>();
    OnInputChange(input, this, &AlliancePrivilegeLevelNamesChangePopup::OnChangeInput);
    lbLiFormerLevelName.push_back(label);
    inputLiNewLevelName.push_back(input);
  }
}

void AlliancePrivilegeLevelNamesChangePopup::Start() {
  PopupController::Start();
  const auto& held = core::GameData::MyAllianceInfo;
  privilegeLvNameList = held ? held->privilegeLvNameList : std::vector<std::string>(kRanks);
  // Makes sure there are kRanks entries whatever length the cached list has, because OnChange
  // reads the entry of every row without a bounds check.
  privilegeLvNameList.resize(kRanks);
  for (int i = 0; i < kRanks; ++i) {
    inputLiNewLevelName[static_cast<std::size_t>(i)]->SetDefaultText("");
    // Rows run from the highest group down: row 0 shows group kRanks and the last row group 1.
    // Names are escaped so that markup characters in them show as plain text.
    lbLiFormerLevelName[static_cast<std::size_t>(i)]->SetText(
        widgets::EscapeMarkup(rules::GameUtils::GetAlliancePrivilegeLVName(
            static_cast<nDataTables::AlliancePrivilegeLevelGroup>(kRanks - i))));
  }
}

void AlliancePrivilegeLevelNamesChangePopup::OnChangeInput() {
  // Applies the limit to all the fields on any edit, since the callback does not say which one
  // changed.
  for (auto* input : inputLiNewLevelName)
    rules::GameUtils::SetUIInputLimitText(*input, GameConst::MaxAlliancePrivilegeLevelNameByteLen);
}

void AlliancePrivilegeLevelNamesChangePopup::OnChange() {
  std::vector<std::string> names;
  for (auto* input : inputLiNewLevelName) names.push_back(input->Value());
  // With nothing typed there is nothing to send. The check is still run on the first row with its
  // last argument true, its result unused, and the popup stays open.
  if (std::all_of(names.begin(), names.end(), [](const auto& n) { return n.empty(); })) {
    rules::GameUtils::CheckStringAllianceGradeName(privilegeLvNameList[0], names[0], true);
    return;
  }
  for (int i = 0; i < kRanks; ++i) {
    auto& name = names[static_cast<std::size_t>(i)];
    // Has to be the same row-to-group mapping as in Start, or a typed name would go to a different
    // rank from the one shown beside it.
    const auto rank = static_cast<nDataTables::AlliancePrivilegeLevelGroup>(kRanks - i);
    if (name.empty()) {
      // A row left empty keeps its rank's present name. Typing only in row 1 thus sends the full
      // list, with a new name for group kRanks - 1 and the present names for the rest.
      name = rules::GameUtils::GetAlliancePrivilegeLVName(rank);
      continue;
    }
    if (!rules::GameUtils::CheckStringAllianceGradeName(
            privilegeLvNameList[static_cast<std::size_t>(i)], name, true))
      return;
  }
  // Reached only when every typed name has passed; the first one refused ends the press with
  // nothing sent.
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
    hub->ReqChangeAlliancePrivilegeLevelNames(names);
  OnClickBackButton();
}

void AlliancePrivilegeLevelNamesChangePopup::OnClickBackButton() {
  ClosePopupOf(ui::PopupType::AlliancePrivilegeLevelNamesChange);
}

// Ties each popup type to its controller class. The type must be the one that the class passes to
// ClosePopupOf, or its back button would ask to close a different popup.
void RegisterAllianceProfileChangePopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<ChangeAllianceNameUI>(PopupType::ChangeAllianceName);
  ui::UIManager::RegisterPopupController<ChangeAllianceInitialUI>(PopupType::ChangeAllianceInitial);
  ui::UIManager::RegisterPopupController<ChangeAllianceLanguageUI>(
      PopupType::ChangeAllianceLanguage);
  ui::UIManager::RegisterPopupController<UpdateAllianceAdmissionTypeUI>(
      PopupType::UpdateAllianceAdmissionType);
  ui::UIManager::RegisterPopupController<UpdateAllianceDeclareUI>(PopupType::UpdateAllianceDeclare);
  ui::UIManager::RegisterPopupController<AllianceNoticeChangePopup>(
      PopupType::AllianceNoticeChange);
  ui::UIManager::RegisterPopupController<AlliancePrivilegeLevelNamesChangePopup>(
      PopupType::AlliancePrivilegeLevelNamesChange);
}

}  // namespace alliance

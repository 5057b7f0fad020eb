/*
 * Shows which alliance groups hold each function and lets the leader change it. Start asks for the
 * privileges, and the answer reaches the popup through the observer; BuildMap turns it into a full
 * grid of functions by groups, and Draw passes each function's records to a row, which shares them
 * out to its buttons. A press flips the button's own copy and reports it up to the popup, which
 * collects the changes until OnRightSetting sends them together. The answer to an update clears
 * the collected changes and redraws.
 */
#include "alliance/AllianceDetailRightPopup.h"

#include <algorithm>

#include "alliance/AllianceScreenKit.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "rules/text/LocalText.h"
#include "tables/groups/AllianceTable.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;

namespace {

constexpr float kRightRowHeight = 70;
// The last function BuildMap gives a row to. A value placed after it in the enum stays off the
// screen until this bound moves.
constexpr uint16_t kLastFunction =
    static_cast<uint16_t>(AlliancePrivilegeFunction::ALPF_AllianceBuildingForcedReturn);
// Serves twice: as the highest group number in the grid, and as the PGLevel that sees the edit
// button.
constexpr uint16_t kLeader = 5;

class AllianceDetailRightObserver : public core::GameNotification {
 public:
  void OnAlliancePrivilegeFunction() override {
    if (auto* p = Popup()) p->OnAlliancePrivilegeFunction();
  }
  void OnUpdateAlliancePrivilegeFunction() override {
    if (auto* p = Popup()) p->OnUpdateAlliancePrivilegeFunction();
  }

 private:
  AllianceDetailRightPopup* Popup() { return GetObject().GetComponent<AllianceDetailRightPopup>(); }
};

// Null covers both a missing table and a missing row. A button then counts as locked, and a row's
// title falls back to key 0.
const nDataTables::cAlliancePrivilege* PrivilegeRow(uint16_t function) {
  const auto table = datatables::AllianceTable();
  if (!table) return nullptr;
  for (const auto& row : table->AlliancePrivilege)
    if (static_cast<uint16_t>(row.AlliancePrivilegeFunction) == function) return &row;
  return nullptr;
}

// Starts at the object itself and climbs its parents, so a button deep in a row finds the popup
// without holding a link to it.
AllianceDetailRightPopup* PopupAbove(engine::Object& o) {
  for (engine::Object* p = &o; p; p = p->Parent())
    if (auto* popup = p->GetComponent<AllianceDetailRightPopup>()) return popup;
  return nullptr;
}

const widgets::Color kEditable{170 / 255.0f, 150 / 255.0f, 87 / 255.0f, 1};
const widgets::Color kFixed{66 / 255.0f, 66 / 255.0f, 66 / 255.0f, 1};

}  // namespace

// ---- A grade button -------------------------------------------------------------------------

void AllianceDetailRightButton::Awake() {
  View::Awake();
  OnClick(MainButton.Get(), this, &AllianceDetailRightButton::OnClcik_Main);
  if (ButtonLabel->SpriteName().empty()) ButtonLabel->SetSpriteName("icon_check");
}

// Groups 3 to 5 stay fixed whatever the table says; groups 1 and 2 can change only if the
// function's row allows it.
bool AllianceDetailRightButton::CheckToSetting() const {
  return hasData && !isLock && (m_Data.Group == 1 || m_Data.Group == 2);
}

// Null hides the button and leaves the old record in m_Data; hasData is what keeps that old record
// from being edited.
void AllianceDetailRightButton::SetData(const pc::AllianceGroup2Function* data) {
  hasData = data != nullptr;
  GetObject().SetActive(hasData);
  if (!data) return;
  m_Data = *data;
  const auto* row = PrivilegeRow(m_Data.Function);
  isLock = !row || row->SettingAlliancePrivilege == 0;
  // New data starts out not clickable, which is why Draw calls SetButtonActive after SetUI and not
  // before.
  clickable = false;
  ButtonLabel->GetObject().SetActive(m_Data.Value);
  background->color = CheckToSetting() ? kEditable : kFixed;
}

void AllianceDetailRightButton::OnClcik_Main() {
  if (!clickable || !CheckToSetting()) return;
  // Only the button's copy changes, so the tick reacts at once while the popup's m_Datas keeps the
  // server's value.
  m_Data.Value = !m_Data.Value;
  ButtonLabel->GetObject().SetActive(m_Data.Value);
  if (auto* popup = PopupAbove(GetObject())) popup->OnChangeData(m_Data);
}

// ---- A function row -------------------------------------------------------------------------

void AllianceDetailRightList::SetUI(const std::vector<pc::AllianceGroup2Function>& datas) {
  // The buttons are fetched once and kept; later calls only refill them.
  if (ButtonObjects.empty())
    for (int i = 0; i < kButtons; ++i)
      ButtonObjects.push_back(RowAt<AllianceDetailRightButton>(*TrGrid, i, 0));
  const auto* row = datas.empty() ? nullptr : PrivilegeRow(datas.front().Function);
  LabelTitle->SetText(rules::LocalText("String_Name_AllianceRight", row ? row->StringKey : 0));
  const int n = static_cast<int>(ButtonObjects.size());
  for (int i = 0; i < n; ++i) {
    // Buttons run from the highest group down: with five of them, i = 0 shows group 5 and i = 4
    // shows group 1.
    const auto group = static_cast<uint16_t>(n - i);
    auto it =
        std::find_if(datas.begin(), datas.end(),
                     [group](const pc::AllianceGroup2Function& d) { return d.Group == group; });
    ButtonObjects[static_cast<std::size_t>(i)]->SetData(it == datas.end() ? nullptr : &*it);
  }
}

void AllianceDetailRightList::SetButtonActive(bool isActive) {
  for (auto* b : ButtonObjects) b->SetButtonActive(isActive);
}

// ---- The popup ------------------------------------------------------------------------------

void AllianceDetailRightPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceDetailRightObserver>())
    GetObject().AddComponent<AllianceDetailRightObserver>();
  OnClick(gBtSettingRight.Get(), this, &AllianceDetailRightPopup::OnRightSetting);
  OnClick(backButton.Get(), this, &AllianceDetailRightPopup::OnClickBackButton);
}

void AllianceDetailRightPopup::Start() {
  PopupController::Start();
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>()) hub->ReqAlliancePrivilegeFunction();
}

void AllianceDetailRightPopup::BuildMap() {
  m_Datas.clear();
  const auto& mine = core::GameData::MyAllianceInfo;
  // Stays null if the alliance info, the answer or its list is absent; the grid is then built from
  // default records alone.
  const auto* held =
      mine && mine->rspAlliancePrivilegeFunction && mine->rspAlliancePrivilegeFunction->List
          ? &*mine->rspAlliancePrivilegeFunction->List
          : nullptr;
  for (uint16_t f = 1; f <= kLastFunction; ++f) {
    Records five;
    for (uint16_t g = 1; g <= kLeader; ++g) {
      // Stands in for a pair the server didn't list, so each function has exactly five records. If
      // function 3 has no entry for group 2, the button still gets Group 2, Function 3 and the
      // default value.
      pc::AllianceGroup2Function record;
      record.Group = g;
      record.Function = f;
      if (held)
        for (const auto& h : *held)
          if (h.Group == g && h.Function == f) {
            record = h;
            break;
          }
      five.push_back(record);
    }
    m_Datas.emplace_back(f, std::move(five));
  }
}

void AllianceDetailRightPopup::Draw() {
  liAllianceDetailRightList.clear();
  int i = 0;
  for (const auto& [function, records] : m_Datas) {
    auto* row = RowAt<AllianceDetailRightList>(*grid, i++, kRightRowHeight);
    liAllianceDetailRightList.push_back(row);
    row->SetUI(records);
    row->SetButtonActive(!isBlindMode);
  }
  // Rows left over from an earlier, longer drawing are hidden.
  HideRowsFrom(*grid, i);
}

void AllianceDetailRightPopup::SetBtSettingRight() {
  const auto& mine = core::GameData::MyAllianceInfo;
  const auto* profile = mine ? mine->GetMyProfile() : nullptr;
  // Without a profile the lord counts as no leader and sees the label in place of the button.
  const bool leader = profile && profile->PGLevel == kLeader;
  gBtSettingRight->GetObject().SetActive(leader);
  SettingLabel->GetObject().SetActive(!leader);
  SettingLabel->SetText(rules::LocalText("String_UI_Alliance", 29009));
  ButtonLabel->SetText(rules::LocalText("String_UI_Alliance", isBlindMode ? 40081 : 10091));
}

void AllianceDetailRightPopup::SetMode(bool blind) {
  isBlindMode = blind;
  // Switches the rows without redrawing them, so flips already made stay visible.
  for (auto* row : liAllianceDetailRightList) row->SetButtonActive(!blind);
  ButtonLabel->SetText(rules::LocalText("String_UI_Alliance", blind ? 40081 : 10091));
}

void AllianceDetailRightPopup::OnAlliancePrivilegeFunction() {
  m_TempDatas.clear();
  // Set before Draw, which reads the mode to decide whether the buttons react.
  isBlindMode = true;
  BuildMap();
  Draw();
  SetBtSettingRight();
}

// Unlike the handler above, this keeps the current mode. Clearing the pending flips goes with the
// redraw, as the buttons take their values from the held list again.
void AllianceDetailRightPopup::OnUpdateAlliancePrivilegeFunction() {
  m_TempDatas.clear();
  BuildMap();
  Draw();
  SetBtSettingRight();
}

void AllianceDetailRightPopup::OnRightSetting() {
  // From viewing, the button opens the editor; from editing with nothing flipped, it returns to
  // viewing without a request.
  if (isBlindMode || m_TempDatas.empty()) {
    SetMode(!isBlindMode);
    return;
  }
  // A copy goes out, while m_TempDatas keeps its entries until an answer handler clears them.
  const Records pending = m_TempDatas;
  SetMode(true);
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
    hub->ReqUpdateAlliancePrivilegeFunction(pending);
}

// Keeps only net changes. Flipping function 3 of group 1 from off to on adds a record; flipping it
// back finds that record and erases it, because the value is again the one first drawn. With the
// list empty, OnRightSetting has nothing to send.
void AllianceDetailRightPopup::OnChangeData(const pc::AllianceGroup2Function& data) {
  auto same = std::find_if(m_TempDatas.begin(), m_TempDatas.end(),
                           [&data](const pc::AllianceGroup2Function& d) {
                             return d.Function == data.Function && d.Group == data.Group;
                           });
  if (same != m_TempDatas.end()) {
    m_TempDatas.erase(same);
    return;
  }
  m_TempDatas.push_back(data);
}

void AllianceDetailRightPopup::OnClickBackButton() {
  // Back closes the popup only from viewing; in the editor the first press just leaves editing.
  if (isBlindMode) {
    if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceDetailRight);
    return;
  }
  // Leaving the editor unsent keeps the flips pending: the next save sends them.
  SetMode(true);
}

void RegisterAllianceDetailRightPopup() {
  ui::UIManager::RegisterPopupController<AllianceDetailRightPopup>(
      ui::PopupType::AllianceDetailRight);
}

}  // namespace alliance

/*
 * Lets a member pick the alliance's national flag from a list built out of the alliance table and
 * ask for it to be changed. Awake wires the buttons and adds an observer component; Start then
 * works out the privilege and the current flag and fills one row per table entry. A row whose
 * toggle goes on climbs to the popup and stores its flag there, and the change button sends
 * whatever is stored. The popup closes when the change notification comes back through the
 * observer, not when the request is sent.
 */
#include "alliance/AllianceNationalFlagPopup.h"

#include "alliance/AllianceScreenKit.h"
#include "core/GameNotification.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "tables/groups/AllianceTable.h"

namespace alliance {

using nDataTables::AllianceNationalFlagType;

namespace {

// One flag at a time is on.
constexpr int kFlagToggleGroup = 235;
constexpr float kFlagRowHeight = 60;

// Lives on the popup's own object and passes the game's notification on. The popup is looked up at
// each call, so nothing happens when the component is not there.
class AllianceNationalFlagObserver : public core::GameNotification {
 public:
  void OnChangeAllianceNationalFlag() override {
    if (auto* p = GetObject().GetComponent<AllianceNationalFlagPopup>())
      p->OnChangeAllianceNationalFlag();
  }
};

// Without an alliance record the flag value is 0.
AllianceNationalFlagType CurrentFlag() {
  const auto* own = rules::MyAllianceRecord();
  return static_cast<AllianceNationalFlagType>(own ? own->NationalFlag : 0);
}

}  // namespace

void AllianceNationalFlagPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceNationalFlagObserver>())
    GetObject().AddComponent<AllianceNationalFlagObserver>();
  OnClick(changeButton.Get(), this, &AllianceNationalFlagPopup::OnSetNationalFlag);
  OnClick(backButton.Get(), this, &AllianceNationalFlagPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceNationalFlagPopup::OnCloseAllPopup);
  changeLabel->SetText(rules::LocalText("String_UI_Alliance", 29017));
}

void AllianceNationalFlagPopup::Start() {
  PopupController::Start();
  const bool allowed = rules::GameUtils::CheckAlliancePrivilege(
      nDataTables::AlliancePrivilegeFunction::ALPF_AllianceNationalFlag);
  tipLabel->SetText(rules::LocalText("String_UI_Alliance", allowed ? 23 : 22));
  engine::Object& button = changeButton->GetObject();
  if (!button.GetComponent<widgets::BoxCollider>()) button.AddComponent<widgets::BoxCollider>();
  changeButton->SetIsEnabled(allowed);
  // Set before the rows are filled, because each row is compared with it to decide whether it
  // starts selected, and because the change button sends it even if no row is touched.
  allianceNationalFlagType = CurrentFlag();
  const auto table = datatables::AllianceTable();
  int count = 0;
  if (table)
    for (const auto& row : table->AllianceNationalFlag)
      RowAt<AllianceNationalFlagList>(*grid, count++, kFlagRowHeight)
          ->SetInfo(row, row.AllianceNationalFlagType == allianceNationalFlagType);
  // With no table the count stays 0, so hiding starts at the first row.
  HideRowsFrom(*grid, count);
}

void AllianceNationalFlagPopup::OnSetNationalFlag() {
  if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
    hub->ReqChangeAllianceNationalFlag(allianceNationalFlagType);
}

void AllianceNationalFlagPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceNationalFlag);
}

void AllianceNationalFlagPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceNationalFlagPopup::OnChangeAllianceNationalFlag() { OnClickBackButton(); }

void AllianceNationalFlagList::Awake() {
  View::Awake();
  toggle->group = kFlagToggleGroup;
  auto weak = WeakAs<AllianceNationalFlagList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggleList();
  });
}

void AllianceNationalFlagList::SetInfo(const nDataTables::cAllianceNationalFlag& flag,
                                       bool selected) {
  // The type is stored before the toggle is set: OnToggleList hands this field to the popup, so it
  // must already belong to the new row data.
  allianceNationalFlagType = flag.AllianceNationalFlagType;
  rules::GameUtils::SetAllianceNationalFlagSprite(flagSprite.Get(), allianceNationalFlagType);
  toggle->Set(selected, true);
}

void AllianceNationalFlagList::OnToggleList() {
  // A toggle that goes off is ignored. When the choice moves from one flag to another, only the
  // row that went on may write to the popup.
  if (!toggle->Value()) return;
  engine::Object* o = &GetObject();
  // The row holds no pointer to its popup; it walks up the parents from its own object and stops
  // at the first one carrying the component.
  for (; o; o = o->Parent())
    if (auto* popup = o->GetComponent<AllianceNationalFlagPopup>()) {
      popup->Select(allianceNationalFlagType);
      return;
    }
}

void RegisterAllianceNationalFlagPopup() {
  ui::UIManager::RegisterPopupController<AllianceNationalFlagPopup>(
      ui::PopupType::AllianceNationalFlag);
}

}  // namespace alliance

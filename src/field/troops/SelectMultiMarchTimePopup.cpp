/*
 * Turns the choice of a rally waiting time into a troop selection. Open makes the popup and calls
 * SetInfo, which stores the target and binds one button to each rally table row. A press copies
 * the stored target, closes this popup and hands the copies with the chosen time to the troop
 * selection. SetInfo walks the lists that Awake fills, so Awake has to run first or no button gets
 * bound. The install function registers the controller class and puts Open into the march popup
 * hooks.
 */
#include "field/troops/SelectMultiMarchTimePopup.h"

#include "field/FieldPopupBinding.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RallyTable.h"
#include "tables/readers/WorldReaders.h"
#include "ui/PopupType.h"
#include "ui/Sound.h"

namespace field {

using nDataTables::EliteBanditType;
using nDataTables::FieldObjType;
using nDataTables::RallyStandbyTimeType;

void SelectMultiMarchTimePopup::Awake() {
  PopupController::Awake();
  // A missing button still takes its slot as an empty handle, and the labels below do the same.
  // Index i therefore means the same row in both lists, which SetInfo relies on when it bounds i
  // by the button list alone.
  for (auto* b : {timeButton0.Get(), timeButton1.Get(), timeButton2.Get(), timeButton3.Get()})
    liSelectAssembleBattleTimeBtn.push_back(b ? b->WeakAs<widgets::UIButton>()
                                              : engine::WeakHandle<widgets::UIButton>());
  for (auto* l : {timeLabel0.Get(), timeLabel1.Get(), timeLabel2.Get(), timeLabel3.Get()})
    assembleLabelList.push_back(l ? l->WeakAs<widgets::UILabel>()
                                  : engine::WeakHandle<widgets::UILabel>());
  BindClick(backButton.Get(), this, &SelectMultiMarchTimePopup::OnClickBackButton);
}

void SelectMultiMarchTimePopup::Start() {
  PopupController::Start();
  ui::Sound::instance()->PlaySEOneShot("declare_assemble");
}

std::vector<nDataTables::cRallyStandbyTime> SelectMultiMarchTimePopup::RowsFor(FieldObjType type) {
  std::vector<nDataTables::cRallyStandbyTime> rows;
  const auto table = datatables::RallyTable();
  // Without the table the result is empty, and SetInfo then binds nothing.
  if (!table) return rows;
  // Rows are copied out by value, so the result does not depend on the local table handle after
  // the return.
  for (const auto* row : datatables::RallyStandbyChoices(table->RallyStandbyTime, type))
    rows.push_back(*row);
  return rows;
}

void SelectMultiMarchTimePopup::SetInfo(const std::vector<int32_t>& _DesPos,
                                        FieldObjType _FieldObjType, int32_t _CurSupportUnitCount,
                                        int32_t _MaxSupportUnitCount, int32_t _SubTargetType,
                                        int32_t _FOLv, const std::string& _Nickname,
                                        const std::string& _OccupierAlName,
                                        const std::string& _OwnerAlName) {
  desPos = _DesPos;
  foType = _FieldObjType;
  curSupportUnitCount = _CurSupportUnitCount;
  maxSupportUnitCount = _MaxSupportUnitCount;
  foLv = _FOLv;
  nickname = _Nickname;
  occupierAlName = _OccupierAlName;
  ownerAlName = _OwnerAlName;
  const auto rows = RowsFor(foType);
  // The cast is harmless for other target kinds, because the value is read only in the
  // FO_BanditNest branch.
  const auto bandit = static_cast<EliteBanditType>(_SubTargetType);
  auto weak = WeakAs<SelectMultiMarchTimePopup>();
  // The shorter of the two lists ends the loop: with three rows and four buttons i runs 0 to 2,
  // and a fifth row would get no button.
  for (std::size_t i = 0; i < rows.size() && i < liSelectAssembleBattleTimeBtn.size(); ++i) {
    // Copied because rows is local while the click handlers outlive this call.
    const RallyStandbyTimeType time = rows[i].RallyStandbyTimeType;
    if (auto* label = assembleLabelList[i].Get())
      label->SetText(rules::GameUtils::GetTimeTextUseSec4(rows[i].Seconds));
    auto* button = liSelectAssembleBattleTimeBtn[i].Get();
    if (!button) continue;
    // A bandit nest needs its type carried along to a SetInfo that takes it, hence a handler of
    // its own.
    if (foType == FieldObjType::FO_BanditNest)
      widgets::EventDelegate::Set(button->onClick, [weak, time, bandit] {
        if (auto* s = weak.Get()) s->OnDeclare_Bandit(time, bandit);
      });
    else
      widgets::EventDelegate::Set(button->onClick, [weak, time] {
        if (auto* s = weak.Get()) s->OnDeclare_Common(time);
      });
  }
}

void SelectMultiMarchTimePopup::OnDeclare_Common(RallyStandbyTimeType _RallyStandbyTimeType) {
  // Everything the next popup needs is copied before the close, and no member is read after it.
  // Keep new fields in this block too.
  const FieldObjType type = foType;
  const int32_t cur = curSupportUnitCount, max = maxSupportUnitCount, lv = foLv;
  const std::vector<int32_t> pos = desPos;
  const std::string lord = nickname, occupier = occupierAlName, owner = ownerAlName;
  OnClickBackButton();
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  if (auto* popup = hub->OpenPopup_SelectUnit(type))
    popup->SetInfo(type, cur, max, pos, _RallyStandbyTimeType, lv, lord, occupier, owner);
}

void SelectMultiMarchTimePopup::OnDeclare_Bandit(RallyStandbyTimeType _RallyStandbyTimeType,
                                                 EliteBanditType _BanditType) {
  const FieldObjType type = foType;
  const int32_t cur = curSupportUnitCount, max = maxSupportUnitCount, lv = foLv;
  const std::vector<int32_t> pos = desPos;
  OnClickBackButton();
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  // The cast gives null both when nothing was opened and when the opened popup is of another
  // class; the target is then not passed on.
  if (auto* popup = dynamic_cast<SelectUnitPopup_Bandit*>(hub->OpenPopup_SelectUnit(type)))
    popup->SetInfo(type, cur, max, pos, _RallyStandbyTimeType, _BanditType, lv);
}

void SelectMultiMarchTimePopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::SelectMultiMarchTime);
}

void SelectMultiMarchTimePopup::Open(const std::vector<int32_t>& pos, FieldObjType type,
                                     int32_t curSupportUnitCount, int32_t maxSupportUnitCount,
                                     int32_t subTargetType, int32_t foLv,
                                     const std::string& lordNickname,
                                     const std::string& occupierAlName,
                                     const std::string& ownerAlName) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (auto* popup = ui->MakePopup<SelectMultiMarchTimePopup>(ui::PopupType::SelectMultiMarchTime))
    popup->SetInfo(pos, type, curSupportUnitCount, maxSupportUnitCount, subTargetType, foLv,
                   lordNickname, occupierAlName, ownerAlName);
}

void InstallSelectMultiMarchTimePopup() {
  ui::UIManager::RegisterPopupController<SelectMultiMarchTimePopup>(
      ui::PopupType::SelectMultiMarchTime);
  routine::GetMarchPopupHooks().selectMultiMarchTime = &SelectMultiMarchTimePopup::Open;
}

void UninstallSelectMultiMarchTimePopup() {
  // Clears only the hook; the controller class registered on install stays registered.
  routine::GetMarchPopupHooks().selectMultiMarchTime = nullptr;
}

}  // namespace field

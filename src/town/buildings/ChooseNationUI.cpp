#include "town/buildings/ChooseNationUI.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/NationTable.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/ChooseNationOKpopup.h"
#include "ui/Popups.h"
#include "widgets/UICamera.h"

namespace town {

using nDataTables::NationType;

namespace {

// Toggle groups of their own, so a chooser's sides or tabs exclude one another only.
constexpr int kCivilizationToggleGroup = 7101;
constexpr int kNationToggleGroup = 7102;

NationType TownNation() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyTownInfo_data || !t->MyTownInfo_data->TownInfo) return NationType::NT_None;
  return static_cast<NationType>(t->MyTownInfo_data->TownInfo->Nation);
}

void PlayTuto(nDataTables::ContentsTutorialGroupType type) {
  if (auto* hub = core::services::Get<core::services::HubTown>()) hub->PlayContentsTuto(type);
}

}  // namespace

void ChooseCivilizationUI::Awake() {
  PopupController::Awake();
  using buildings::BindClick;
  EastToggle->group = kCivilizationToggleGroup;
  WestToggle->group = kCivilizationToggleGroup;
  auto weak = WeakAs<ChooseCivilizationUI>();
  widgets::EventDelegate::Set(EastToggle->onChange, [weak] {
    if (auto* self = weak.Get()) self->SelectEast();
  });
  widgets::EventDelegate::Set(WestToggle->onChange, [weak] {
    if (auto* self = weak.Get()) self->SelectWest();
  });
  BindClick(ConfirmButton.Get(), this, &ChooseCivilizationUI::SelectConfirmBtn);
  BindClick(CloseButton.Get(), this, &ChooseCivilizationUI::OnClickCloseButton);
}

void ChooseCivilizationUI::Start() {
  PopupController::Start();
  TitleLabel->SetText(text::QorLocal::Get("String_UI_OK", 50011));
  EastLabel->SetText(rules::GameUtils::GetNationName(NationType::NT_East));
  WestLabel->SetText(rules::GameUtils::GetNationName(NationType::NT_West));
  ConfirmLabel->SetText(text::QorLocal::Get("String_UI_OK", 50004));
  // East starts chosen, whatever the template's toggles say.
  WestToggle->Set(false, false);
  EastToggle->Set(true, false);
  selectNationType = NationType::NT_East;
  PlayTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectCivilization);
}

void ChooseCivilizationUI::SelectEast() {
  if (EastToggle->Value()) selectNationType = NationType::NT_East;
}

void ChooseCivilizationUI::SelectWest() {
  if (WestToggle->Value()) selectNationType = NationType::NT_West;
}

void ChooseCivilizationUI::SelectConfirmBtn() {
  if (!onConfirm) return;
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(text::QorLocal::Get("String_UI_OK", 50011),
                    text::QorLocal::Format("String_UI_OK", 50012,
                                           rules::GameUtils::GetNationName(selectNationType)),
                    text::QorLocal::Get("String_UI_OK", 50004), onConfirm);
}

void ChooseCivilizationUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

std::vector<const nDataTables::cNation*> ChooseNationUI::OfferedNations(eSelectType type) {
  std::vector<const nDataTables::cNation*> offered;
  const NationType own = TownNation();
  for (const auto& row : datatables::NationTable()->Nation) {
    const bool civilizationRow =
        row.NationReq == NationType::NT_East || row.NationReq == NationType::NT_West;
    const bool offer = type == eSelectType::Choose ? row.NationReq == own
                                                   : civilizationRow && row.NationType != own;
    if (offer) offered.push_back(&row);
  }
  return offered;
}

void ChooseNationUI::Awake() {
  PopupController::Awake();
  using buildings::BindClick;
  BindClick(ChooseBtn.Get(), this, &ChooseNationUI::SelectConfirmBtn);
  BindClick(CloseButton.Get(), this, &ChooseNationUI::OnClickCloseButton);
}

void ChooseNationUI::Start() {
  PopupController::Start();
  PlayTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectNation);
  TitleLabel->SetText(text::QorLocal::Get("String_UI_Nation", 40001));
  ChooseLabel->SetText(text::QorLocal::Get("String_UI_OK", 50004));
  GetEngine().DestroyChildren(tabGrid.Get());
  // No change cost is shown here, so only the choose mode offers its button.
  ChooseBtn->GetObject().SetActive(SelectType == eSelectType::Choose);
  int n = 0;
  auto weak = WeakAs<ChooseNationUI>();
  for (const nDataTables::cNation* row : OfferedNations(SelectType)) {
    engine::Object* tab = GetEngine().CreateObject(std::to_string(++n), tabGrid.Get());
    engine::Object* toggleObj = GetEngine().CreateObject("Toggle", tab);
    auto* toggle = toggleObj->AddComponent<widgets::UIToggle>();
    toggleObj->AddComponent<widgets::BoxCollider>();
    toggle->group = kNationToggleGroup;
    GetEngine()
        .CreateObject("Label", toggleObj)
        ->AddComponent<widgets::UILabel>()
        ->SetText(rules::GameUtils::GetNationName(row->NationType));
    const NationType nation = row->NationType;
    widgets::EventDelegate::Set(toggle->onChange, [weak, toggle, nation] {
      auto* self = weak.Get();
      if (self && toggle->Value()) self->SetSelectNation(nation);
    });
    if (n == 1) toggle->Set(true, true);
  }
}

void ChooseNationUI::SetSelectNation(NationType nation) {
  selectNationType = nation;
  Label_NationName->SetText(rules::GameUtils::GetNationName(nation));
  for (const auto& row : datatables::NationTable()->Nation_Choice) {
    if (row.NationType != nation) continue;
    Label_NationEx->SetText(
        text::QorLocal::Get("String_Explain_Nation", row.String_Key_NationExplain));
    break;
  }
}

void ChooseNationUI::SelectConfirmBtn() {
  // Nothing is chosen while the civilization offers no nation.
  if (!onConfirm || selectNationType == NationType::NT_None) return;
  auto* ok =
      ui::UIManager::instance()->MakePopup<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  if (!ok) return;
  const bool change = SelectType == eSelectType::Change;
  const std::string name = rules::GameUtils::GetNationName(selectNationType);
  ok->SetUI(text::QorLocal::Get("String_UI_Nation", change ? 40005 : 40001),
            text::QorLocal::Format("String_UI_Nation", change ? 40004 : 40006, name), change,
            onConfirm);
}

void ChooseNationUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

void OpenNationChoice(ui::PopupType type, std::function<void(NationType)> confirm) {
  auto* manager = ui::UIManager::instance();
  if (type == ui::PopupType::ChooseCivilization) {
    auto* ui = manager->MakePopup<ChooseCivilizationUI>(type, true);
    if (!ui) return;
    auto weak = ui->WeakAs<ChooseCivilizationUI>();
    ui->SetConfirmBtn([weak, confirm] {
      if (auto* self = weak.Get()) confirm(self->selectNationType);
    });
  } else if (type == ui::PopupType::ChooseNation) {
    auto* ui = manager->MakePopup<ChooseNationUI>(type, true);
    if (!ui) return;
    ui->SetData(ChooseNationUI::eSelectType::Choose);
    auto weak = ui->WeakAs<ChooseNationUI>();
    ui->SetConfirmBtn([weak, confirm] {
      if (auto* self = weak.Get()) confirm(self->selectNationType);
    });
  }
}

void OpenNationChange(std::function<void(NationType)> confirm) {
  auto* ui =
      ui::UIManager::instance()->MakePopup<ChooseNationUI>(ui::PopupType::ChooseNation, true);
  if (!ui) return;
  ui->SetData(ChooseNationUI::eSelectType::Change);
  auto weak = ui->WeakAs<ChooseNationUI>();
  ui->SetConfirmBtn([weak, confirm = std::move(confirm)] {
    if (auto* self = weak.Get()) confirm(self->selectNationType);
  });
}

}  // namespace town

/*
 * Fills the palace settings screen from the palace summary and the palace table, and turns the
 * emperor's choices into hub requests. Start runs Init once, and the observer runs it again on
 * each summary notification, so Init has to be repeatable. The change methods here put a
 * confirmation before each request and leave the summary alone; the screen shows a new value when
 * a notification brings Init round again. A resource row sends its own request, while a look row
 * only holds a toggle that the popup reads when its button is pressed.
 */
#include "conquest/palace/PalaceSettings.h"

#include <algorithm>
#include <optional>

#include "conquest/palace/PalaceKit.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "field/FieldPopupBinding.h"
#include "protocol/BattleRecords.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/Notices.h"
#include "rules/text/TextCheck.h"
#include "tables/groups/PalaceTable.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::ContinentPalaceTypeGroup;
using nDataTables::FieldObjType;
using palace::BindBack;
using palace::Confirm;
using palace::Str;
using palace::Summary;

namespace {

constexpr const char* kSettingSheet = "String_UI_Palace";
// Shared by all the look toggles, which makes them one group; OnSelectPalace takes the first that
// is on.
constexpr int kPalaceToggleGroup = 326;

// The screen follows every change of the summary it shows.
class PalaceSettingObserver : public core::GameNotification {
 public:
  void OnChangeResourceRate() override { Rebuild(); }
  void OnChangePalaceImage() override { Rebuild(); }
  void OnChangeContinentName() override { Rebuild(); }
  void OnGetShortPalaceSummaryInfo() override { Rebuild(); }

 private:
  // Each notification leads to the same full rebuild, since Init reads everything it shows afresh.
  // The observer sits on the popup's own object, which is how it finds the popup.
  void Rebuild() {
    if (auto* p = GetObject().GetComponent<PalaceSettingPopup>()) p->Init();
  }
};

void Enable(widgets::UIButton* button, bool on) {
  if (!button) return;
  // The button's collider carries its enabled state.
  if (!button->GetObject().GetComponent<widgets::BoxCollider>())
    button->GetObject().AddComponent<widgets::BoxCollider>();
  button->SetIsEnabled(on);
}

}  // namespace

// Runs again for the same row on every rebuild, so the button and the check mark are set both
// ways, never just switched on.
void PalaceSettingResourceList::SetInfo(FieldObjType type, uint16_t chosen, bool emperor) {
  BindParts();
  fieldObjType = type;
  GU::SetPalaceSettingResourceSprite(sprite.Get(), type);
  // The summary holds the choice as a plain number, so the type is cast to compare. If both are 3,
  // the row shows its check and its button is off, even for the emperor.
  const bool isChosen = static_cast<uint16_t>(type) == chosen;
  Enable(changeButton.Get(), !isChosen && emperor);
  // A sprite named in the layout wins; the check icon only fills a gap.
  if (selectedObj->SpriteName().empty()) selectedObj->SetSpriteName("icon_check");
  selectedObj->GetObject().SetActive(isChosen);
  field::BindClick(changeButton.Get(), this, &PalaceSettingResourceList::OnSelectResource);
}

void PalaceSettingResourceList::OnSelectResource() {
  // The callback gets the value, not the row: a rebuild may give this row another type while the
  // question is open.
  const FieldObjType type = fieldObjType;
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup(ui::LocalText(kSettingSheet, 83), ui::LocalText(kSettingSheet, 154),
                        ui::LocalText(kSettingSheet, 117), [type] {
                          // The hub is looked up at the moment of consent. If it is gone by then,
                          // nothing is sent.
                          if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
                            hub->ReqChangeResourceRate(type);
                        });
}

void PalaceSettingList::SetInfo(ContinentPalaceTypeGroup type, bool current) {
  BindParts();
  continentPalaceTypeGroup = type;
  GU::SetPalaceTypeGroupSprite(sprite.Get(), type);
  toggle->group = kPalaceToggleGroup;
  // Kept equal to the value set below, so the toggle's starting state can't disagree with the look
  // in use.
  toggle->startsActive = current;
  toggle->Set(current, false);
}

void PalaceSettingPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<PalaceSettingObserver>(GetObject());
  field::BindClick(changeImageButton.Get(), this, &PalaceSettingPopup::OnSelectPalace);
  field::BindClick(changeNameButton.Get(), this, &PalaceSettingPopup::OnClickChangeContinentName);
  field::BindClick(closeAllButton.Get(), this, &PalaceSettingPopup::OnCloseAllPopup);
  field::BindClick(resourceTab.Get(), this, &PalaceSettingPopup::OnChangeResourceTab);
  field::BindClick(palaceTab.Get(), this, &PalaceSettingPopup::OnChangePalaceTab);
  BindBack(backButton.Get(), this);
  widgets::MakeVerticalScroll(*resourceScroll, 600, 300);
  widgets::MakeVerticalScroll(*palaceScroll, 600, 300);
  widgets::ShowScrollOnDump(resourceScroll->GetObject());
  widgets::ShowScrollOnDump(palaceScroll->GetObject());
  // Four cells of 150 fill the 600 of the scroll view, and two lines fill its 300, so a ninth row
  // is the first that needs scrolling.
  for (widgets::UIGrid* grid : {resourceLayout.Get(), palaceLayout.Get()}) {
    grid->maxPerLine = 4;
    grid->cellWidth = 150;
    grid->cellHeight = 150;
  }
  // The input keeps this callback, so it holds the popup weakly and does nothing once the popup is
  // gone.
  auto weak = WeakAs<PalaceSettingPopup>();
  widgets::EventDelegate::Set(nameInput->onChange, [weak] {
    if (auto* self = weak.Get()) self->OnChangeInput();
  });
}

void PalaceSettingPopup::Start() {
  PopupController::Start();
  Init();
  // The lists open where their tabs bring them back, with the first row at the top; a later
  // rebuild (a rate or a look changed) keeps where the lord has scrolled.
  OnChangeResourceTab();
  OnChangePalaceTab();
}

void PalaceSettingPopup::Init() {
  BindParts();
  const auto summary = Summary();
  // An empty record stands in when there is no summary yet, so the code below needs no null checks
  // and shows default values.
  const pc::ShortPalaceSummaryInfo none;
  const pc::ShortPalaceSummaryInfo& s = summary ? *summary : none;
  emperor_ = GU::CheckEmperor(false);
  const auto table = datatables::PalaceTable();

  // Sorted on a copy, which leaves the table's own order alone; rows of equal DisplayOrder keep
  // their table order.
  std::vector<nDataTables::cPalaceResourceSelect_Display> resources;
  if (table) resources = table->PalaceResourceSelect_Display;
  std::stable_sort(resources.begin(), resources.end(),
                   [](const auto& a, const auto& b) { return a.DisplayOrder < b.DisplayOrder; });
  std::size_t n = 0;
  for (const auto& row : resources)
    if (auto* r = field::ShowNumberedRow<PalaceSettingResourceList>(*resourceGrid, ++n))
      r->SetInfo(row.FieldObjType, s.ResourceFOType, emperor_);
  // Rows are reused by number, so those left over from a longer earlier list must be hidden.
  field::HideNumberedRowsAfter(*resourceGrid, n);
  resourceLayout->Reposition();

  // These two lists are cleared and filled together: the same index must mean the same look in
  // both.
  palaceToggleList.clear();
  palaceTypes_.clear();
  // A look of 0 is the default look.
  const int current = s.ContinentPalaceType == 0 ? 1 : s.ContinentPalaceType;
  n = 0;
  if (table)
    for (const auto& row : table->PalaceImg_Display)
      if (auto* r = field::ShowNumberedRow<PalaceSettingList>(*palaceGrid, ++n)) {
        // Maps 0 to 1 just as for the current look, so the two can match: a summary of 0 and a
        // table row of 0 both become 1, and that row's toggle is on.
        const int type = static_cast<int>(row.ContinentPalaceTypeGroup) == 0
                             ? 1
                             : static_cast<int>(row.ContinentPalaceTypeGroup);
        r->SetInfo(static_cast<ContinentPalaceTypeGroup>(type), type == current);
        palaceToggleList.push_back(r->toggle.Get());
        palaceTypes_.push_back(r->continentPalaceTypeGroup);
      }
  field::HideNumberedRowsAfter(*palaceGrid, n);
  palaceLayout->Reposition();

  changeImageButton->GetObject().SetActive(emperor_);
  // The emperor still sees the button after the one change is used, but it is disabled; others
  // don't see it at all.
  Enable(changeImageButton.Get(), !s.UsedChangeContinentPalaceType);

  // Kept as the name that the checks on typed text compare against.
  beforeName = Str(s.ContinentName);
  // The lock on typing goes on after the name is in: it would refuse the name's own letters.
  nameInput->onValidate = nullptr;
  nameInput->SetValue(beforeName);
  if (!emperor_)
    nameInput->onValidate = [](const std::u16string&, int, char16_t) { return char16_t{0}; };
  nameChangeObj->SetActive(emperor_);
}

void PalaceSettingPopup::OnChangeResourceTab() { resourceScroll->ResetPosition(); }
void PalaceSettingPopup::OnChangePalaceTab() { palaceScroll->ResetPosition(); }

void PalaceSettingPopup::OnSelectPalace() {
  std::optional<ContinentPalaceTypeGroup> chosen;
  for (std::size_t i = 0; i < palaceToggleList.size() && i < palaceTypes_.size(); ++i)
    if (palaceToggleList[i] && palaceToggleList[i]->Value()) {
      chosen = palaceTypes_[i];
      break;
    }
  // Without a look chosen there is nothing to send.
  if (!chosen) return;
  auto weak = WeakAs<PalaceSettingPopup>();
  // Fixed when the button is pressed, so moving the toggles while the question is open doesn't
  // change what is sent.
  const ContinentPalaceTypeGroup type = *chosen;
  Confirm(100032, ui::LocalText(kSettingSheet, 89), 100033, [weak, type] {
    if (auto* self = weak.Get()) self->OnSelectePalace_CB(type);
  });
}

void PalaceSettingPopup::OnSelectePalace_CB(ContinentPalaceTypeGroup type) {
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->ReqChangePalaceImage(static_cast<uint16_t>(type));
}

void PalaceSettingPopup::OnChangeInput() {
  // The limit comes first because it may shorten the text, and the mark must judge what is left.
  GU::SetUIInputLimitText(*nameInput, core::GameConst::MaxContinentNameByteLen);
  validSprite->SetSpriteName(
      GU::CheckContinentName(beforeName, nameInput->Value(), false) ? "icon_ok" : "icon_no");
}

void PalaceSettingPopup::OnClickChangeContinentName() {
  // Asked again here rather than read from emperor_, which is only as fresh as the last Init.
  if (!GU::CheckEmperor(true)) return;
  const std::string name = nameInput->Value();
  if (!GU::CheckContinentName(beforeName, name, true)) return;
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup(ui::LocalText(kSettingSheet, 52),
                        ui::LocalFormat(kSettingSheet, 54, widgets::EscapeMarkup(name)),
                        ui::LocalText(kSettingSheet, 88), [name] {
                          if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
                            hub->ReqChangeContinentName(name);
                        });
}

void PalaceSettingPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

void RegisterPalaceSettings() {
  ui::UIManager::RegisterPopupController<PalaceSettingPopup>(ui::PopupType::PalaceSetting);
}

}  // namespace conquest

/*
 * Compares the start conditions of one building kind with the alliance's present figures and shows
 * them as up to three lines. OpenTerritoryTerms makes the popup and hands the kind to SetInfo,
 * which pairs the kind's table row with the territory overview and writes the lines in one loop.
 * RegisterTerritoryTermsPopup ties the class to its popup type, and the back button closes that
 * same type.
 */
#include "alliance/territory/TerritoryTermsPopup.h"

#include <algorithm>

#include "alliance/AllianceActivityKit.h"
#include "alliance/territory/AllianceTerritoryPopup.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "rules/text/LocalText.h"
#include "tables/groups/AllianceBuildingTable.h"

namespace alliance {

namespace {

constexpr float kTermsLineHeight = 90;

// One condition: the widgets it writes to, borrowed from the popup, and the sprite, text key and
// two figures that go into them. It lets three differently named widget groups share one loop.
struct TermsLine {
  engine::Object* line;
  widgets::UISprite* icon;
  widgets::UILabel* explain;
  widgets::UIProgressBar* bar;
  widgets::UILabel* progress;
  const char* sprite;
  int explainKey;
  int32_t required;
  int32_t current;
};

}  // namespace

void AllianceTerritoryTermsPopup::Awake() {
  PopupController::Awake();
  BindAt(this, "BackButton", &AllianceTerritoryTermsPopup::OnClickBackButton);
  for (auto* bar : {memberTermsProgressBar.Get(), totalTownLVTermsProgressBar.Get(),
                    technologyLVProgressBar.Get()})
    EnsureBar(bar, 400, 20);
}

// A kind without a table row leaves row null, so each requirement falls to 0 and all three lines
// stay hidden. Without an overview the requirements still show, against current figures of 0.
void AllianceTerritoryTermsPopup::SetInfo(nDataTables::FieldObjType kind) {
  const nDataTables::cAllianceFieldBuilding_StartCondition* row = nullptr;
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& r : t->AllianceFieldBuilding_StartCondition)
      if (r.FieldObjType == kind) {
        row = &r;
        break;
      }
  const auto* info = TerritoryOverview();
  TermsLine lines[] = {
      {memberTermsList.Get(), memberTermsIcon.Get(), memberTermsExplain.Get(),
       memberTermsProgressBar.Get(), memberTermsProgressLabel.Get(), "icon_mail_troop_survive",
       10076, row ? row->AllianceMemberCount : 0, info ? info->AllianceMemberCount : 0},
      {totalTownLVTermsList.Get(), totalTownLVTermsIcon.Get(), totalTownLVTermsExplain.Get(),
       totalTownLVTermsProgressBar.Get(), totalTownLVProgressLabel.Get(), "icon_EnterTown", 10077,
       row ? row->TotalAllianceTownLevel : 0, info ? info->TotalAllianceTownLevel : 0},
      {technologyLVTermsList.Get(), technologyLVTermsIcon.Get(), technologyLVTermsExplain.Get(),
       technologyLVProgressBar.Get(), technologyLVProgressLabel.Get(), "Research", 10078,
       row ? row->TotalAllianceTechnologyLevel : 0, info ? info->TotalAllianceTechnologyLevel : 0},
  };
  // Counts the shown lines only, so it is also the slot of the next one: needs of 20, 0 and 5 put
  // the first line at 0 and the third at -90.
  int shown = 0;
  for (const TermsLine& l : lines) {
    l.line->SetActive(l.required != 0);
    l.icon->SetSpriteName(l.sprite);
    l.explain->SetText(rules::LocalText("String_UI_Alliance", l.explainKey, l.required));
    // Leaving here also keeps the division below from a zero divisor.
    if (l.required == 0) {
      l.bar->SetValue(1);
      continue;
    }
    l.bar->SetValue(static_cast<float>(l.current) / static_cast<float>(l.required));
    // The text caps the current figure at the need: 25 members against 20 read as 20 of 20.
    l.progress->SetText(rules::LocalText("String_UI_Alliance", 10067,
                                         std::clamp(l.current, 0, l.required), l.required));
    // Shown lines stack from the top, so a hidden one leaves no gap.
    l.line->SetLocalPosition({0, -kTermsLineHeight * static_cast<float>(shown++), 0});
  }
}

void AllianceTerritoryTermsPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AllianceTerritoryTerms);
}

void OpenTerritoryTerms(nDataTables::FieldObjType kind) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (auto* terms =
          ui->MakePopup<AllianceTerritoryTermsPopup>(ui::PopupType::AllianceTerritoryTerms))
    terms->SetInfo(kind);
}

void RegisterTerritoryTermsPopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryTermsPopup>(
      ui::PopupType::AllianceTerritoryTerms);
}

}  // namespace alliance

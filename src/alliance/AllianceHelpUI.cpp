/*
 * Lists the alliance's open help requests and offers one button that helps them all. Init copies
 * the held list, fills a grid row for each valid request and decides whether the button appears;
 * an observer on the same object runs an update when the list changes. Each row turns its request
 * into a sentence and a progress bar. Helping is only requested through the hub, so the screen
 * changes when new data arrives.
 */
#include "alliance/AllianceHelpUI.h"

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceHelp.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/town/ResearchNames.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "text/QorLocal.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AllianceHelpType;

namespace {

// Vertical step between rows, handed to RowAt with the row's index.
constexpr float kHelpRowHeight = 110;
constexpr const char* kHelpSheet = "String_UI_Alliance";

// Keeps no pointer to the screen but looks it up on its own object at each hook, so it does
// nothing if that component is missing.
class AllianceHelpObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceHelpList() override {
    if (auto* p = GetObject().GetComponent<AllianceHelpUI>()) p->OnUpdateAllianceHelpList();
  }
};

// Gives an empty string when the lord's record is not held, which callers cannot tell from a lord
// without a nickname.
std::string OwnNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

}  // namespace

// ---- A request row --------------------------------------------------------------------------

void AllianceHelpList::SetData(const pc::AllianceHelp& help) {
  HelpInfo = help;
  Fill();
}

// Returns nullopt for a kind it does not know, and an empty string for a known technology request
// whose name is not found; only nullopt makes Fill stop early.
std::optional<std::string> AllianceHelpList::HelpText(const pc::AllianceHelp& help) {
  switch (static_cast<AllianceHelpType>(help.HelpType)) {
    case AllianceHelpType::ALHT_Treat:
      return rules::LocalText(kHelpSheet, 10153);
    case AllianceHelpType::ALHT_TownTech: {
      const auto name = rules::GameUtils::GetTechnologyName(
          static_cast<nDataTables::TechnologyType>(help.DstType));
      return name ? rules::LocalText(kHelpSheet, 10155, *name) : std::string();
    }
    case AllianceHelpType::ALHT_Hammer0:
    case AllianceHelpType::ALHT_Hammer1: {
      const auto table = datatables::BuildingTable();
      const auto* display = table ? table->GetBuildingDisplayData(help.DstType) : nullptr;
      const std::string building =
          display ? text::QorLocal::Get("String_Name_Building", display->Building_Name)
                  : std::string();
      // The text names the level being built, one above the stored one: a DstLv of 4 is shown as
      // 5.
      return rules::LocalText(kHelpSheet, 10152, help.DstLv + 1, building);
    }
    case AllianceHelpType::ALHT_GreatmanResearch: {
      const auto skill = static_cast<nDataTables::GreatmanSkillType>(help.DstType);
      const auto table = datatables::GreatmanTable();
      // The request carries only the skill, so its hero is looked up from the table; without the
      // table a default hero type is used.
      const auto hero = table ? table->GetGreatmanType(skill) : nDataTables::GreatManType{};
      return rules::LocalText(kHelpSheet, 10209, rules::GameUtils::GetGreatmanName(hero),
                              rules::GameUtils::GetGreatmanSkillName(skill));
    }
    default:
      return std::nullopt;
  }
}

void AllianceHelpList::Fill() {
  // The nickname is free text, so it is escaped to keep its characters from being read as label
  // markup.
  LordNickNameLabel->SetText(widgets::EscapeMarkup(HelpInfo.LordNickname.value_or("")));
  LordImageTexture->mainTexture = rules::GameUtils::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(HelpInfo.LordGreatmanType));
  const auto text = HelpText(HelpInfo);
  if (!text) return;
  HelpInfoLabel->SetText(*text);
  // The casts avoid integer division, which would give 0 for 3 of 10 instead of 0.3. A maximum of
  // 0 yields an empty bar rather than a division by zero.
  const float done = HelpInfo.MaxCount > 0 ? static_cast<float>(HelpInfo.RecvCount) /
                                                 static_cast<float>(HelpInfo.MaxCount)
                                           : 0.0f;
  const std::string count = base::Format("{0}/{1}", HelpInfo.RecvCount, HelpInfo.MaxCount);
  HelpProgress->SetData(done, count);
  progressLabel->SetText(count);
}

// ---- The screen -----------------------------------------------------------------------------

void AllianceHelpUI::Awake() {
  PopupController::Awake();
  // The check keeps a second Awake from adding another observer, which would run every update
  // twice.
  if (!GetObject().GetComponent<AllianceHelpObserver>())
    GetObject().AddComponent<AllianceHelpObserver>();
  OnClick(helpAllButton.Get(), this, &AllianceHelpUI::SelectHelpAllBtn);
  OnClick(backButton.Get(), this, &AllianceHelpUI::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceHelpUI::OnCloseAllPopup);
  helpAllLabel->SetText(rules::LocalText(kHelpSheet, 48112));
}

void AllianceHelpUI::Start() {
  PopupController::Start();
  Init();
}

// Accepts requests that still lack helpers, so 4 of 5 passes and 5 of 5 does not. Every kind
// except treatment must also name a target.
bool AllianceHelpUI::CheckValidData(const pc::AllianceHelp& help) {
  const auto type = static_cast<AllianceHelpType>(help.HelpType);
  return help.RecvCount < help.MaxCount && type != AllianceHelpType::ALHT_None &&
         (type == AllianceHelpType::ALHT_Treat || help.DstType != 0);
}

void AllianceHelpUI::Init() {
  const auto& held = core::GameData::MyAllianceInfo;
  // A copy is taken, so the loops below and the later button tap work on a list that does not
  // change under them.
  helpList = held && held->AllianceHelpList_data && held->AllianceHelpList_data->HelpList
                 ? *held->AllianceHelpList_data->HelpList
                 : std::vector<pc::AllianceHelp>{};
  const int64_t now = routine::HubNet::CurrentServerTick();
  int rows = 0;
  for (const pc::AllianceHelp& help : helpList) {
    // Skipped requests do not advance rows, so the visible rows stay without gaps.
    if (help.EndTick < now || !CheckValidData(help)) continue;
    RowAt<AllianceHelpList>(*ListGrid, rows++, kHelpRowHeight)->SetData(help);
  }
  HideRowsFrom(*ListGrid, rows);
  EmptyLabel->GetObject().SetActive(rows == 0);
  // The empty text depends on whether the lord belongs to an alliance at all.
  if (rows == 0)
    EmptyLabel->SetText(
        rules::LocalText(kHelpSheet, rules::GameUtils::CheckJoinAlliance() ? 10066 : 10162));
  // Another lord's running request shows the button, whatever its count.
  const std::string me = OwnNickname();
  bool others = false;
  // Looks at the whole list, not only the drawn rows. A request ending exactly now may still have
  // a row, but it no longer counts for the button.
  for (const pc::AllianceHelp& help : helpList)
    others = others || (help.LordNickname.value_or("") != me && now < help.EndTick);
  helpAllButton->GetObject().SetActive(others);
}

void AllianceHelpUI::SelectHelpAllBtn() {
  // The single request covers all entries, so there is nothing to send for an empty list.
  if (helpList.empty()) return;
  if (auto* hub = routine::Hub<routine::HubAllianceHelp>()) hub->ReqGiveAllAllianceHelp();
}

void AllianceHelpUI::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceHelpUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceHelp);
}

}  // namespace alliance

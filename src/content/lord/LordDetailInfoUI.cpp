/*
 * Builds the lord's detail screen from the lord record, the town, the achievements and the current
 * effects. Start reads the lord and calls InitUI, which writes the summary lines and then fills
 * the medal and the record table. The record table is driven by display rows: GetItemValue turns a
 * row into text, either from an effect or from a power or battle count. Observers redraw just the
 * part a change touches, so the medal and the records each have their own method.
 */
#include "content/lord/LordDetailInfoUI.h"

#include <algorithm>
#include <vector>

#include "base/Enum.h"
#include "base/Format.h"
#include "content/artifacts/ArtifactKit.h"
#include "content/lord/LordScreens.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "login/DetailGroups.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubQuest.h"
#include "rules/device/LordRules.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/PowerRules.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/TextFormat.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/MedalTable.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace content::lord {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::LordDetailGroupData;

namespace {

// Thousands are grouped and up to four decimals are kept, without trailing zeros: 1234.5 gives
// 1,234.5 and 0 gives 0.
std::string Number(double v) { return base::Format("{0:#,0.####}", v); }

// Type and grade must both match, since a medal type can have a row for each grade. Null means the
// table has no such medal.
const nDataTables::cMedal_DATA* MedalRow(const pc::ActiveMedalInfo& medal) {
  for (const auto& r : datatables::MedalTable()->Medal_DATA)
    if (static_cast<int32_t>(r.MedalType) == medal.MedalType && r.MedalRank == medal.Grade)
      return &r;
  return nullptr;
}

}  // namespace

// The rate is cut down to a whole percent: 7 wins and 2 losses give 700 / 9 = 77. Multiplying
// first keeps the fraction from being lost, and 64 bits keep the sum and the product from
// overflowing. With no battles it is 0, which avoids dividing by zero.
int LordDetailInfoUI::WinningRate(int32_t victories, int32_t losses) {
  const int64_t battles = int64_t{victories} + losses;
  if (battles < 1) return 0;
  return static_cast<int>(int64_t{victories} * 100 / battles);
}

// Gains come before losses, and the ratio before the fixed value within each. A ratio of 5 with a
// fixed value of -2 uses text 10000 and then 10003, joined with no separator added here.
std::string LordDetailInfoUI::EffectText(const rules::EffectValueData& v) {
  std::string text;
  constexpr const char* kCommon = "String_UI_Common";
  if (v.ratioValue > 0) text += ui::LocalFormat(kCommon, 10000, Number(v.ratioValue));
  if (v.fixedValue > 0) text += ui::LocalFormat(kCommon, 10001, Number(v.fixedValue));
  if (v.ratioValue < 0) text += ui::LocalFormat(kCommon, 10002, Number(v.ratioValue));
  if (v.fixedValue < 0) text += ui::LocalFormat(kCommon, 10003, Number(v.fixedValue));
  // Two zeros match none of the cases above and would leave the text empty, so they show as 0.
  return v.ratioValue == 0 && v.fixedValue == 0 ? "0" : text;
}

void LordDetailInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordDetailInfoObserver>())
    GetObject().AddComponent<LordDetailInfoObserver>();
  artifacts::OnClickAt(this, "MedalButton", &LordDetailInfoUI::SelectMedalBtn);
  artifacts::OnClickAt(this, "BackButton", &LordDetailInfoUI::OnClickBackButton);
  artifacts::OnClickAt(this, "CloseAllButton", &LordDetailInfoUI::OnCloseAllPopup);
}

void LordDetailInfoUI::Start() {
  PopupController::Start();
  // The lord must be read before InitUI, which takes its values from LordInfo.
  LordInfo = MyLord();
  InitUI();
}

void LordDetailInfoUI::InitUI() {
  LordTexture->mainTexture = GU::GetMyBigGreatManImage();
  // An empty record stands in when there is no lord, so the lines below need no null checks on it.
  const pc::MyLordObj empty;
  const pc::MyLordObj& lord = LordInfo ? *LordInfo : empty;
  NickNameLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10088, static_cast<int>(lord.Level),
                                         widgets::EscapeMarkup(lord.Nickname.value_or(""))));
  std::vector<std::string> lines;
  const auto& town = core::GameData::MyTownInfo;
  const auto nation =
      town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo
          ? static_cast<nDataTables::NationType>(town->MyTownInfo_data->TownInfo->Nation)
          : nDataTables::NationType::NT_None;
  // A lord without a nation gets no nation line. A missing age, by contrast, keeps its line and
  // leaves the value blank.
  if (nation != nDataTables::NationType::NT_None)
    lines.push_back(ui::LocalFormat(kLordInfoSheet, 10063, GU::GetNationName(nation)));
  const auto* age = GU::GetMyAge();
  lines.push_back(ui::LocalFormat(kLordInfoSheet, 10064,
                                  age ? ui::LocalText("String_Name_Age", age->StringKey) : ""));
  lines.push_back(ui::LocalFormat(kLordInfoSheet, 100001,
                                  GU::GetNumberString(town ? town->GetPower() : 0, true)));
  lines.push_back(
      ui::LocalFormat(kLordInfoSheet, 10026, GU::GetNumberString(lord.KillUnitCount, true)));
  int64_t reached = 0;
  int done = 0;
  const auto& quest = core::GameData::QuestInfo;
  if (quest && quest->AchievementList_data && quest->AchievementList_data->AchievementList)
    for (const auto& a : *quest->AchievementList_data->AchievementList) {
      // Two different totals are taken: the sum of the reward indexes and the number of
      // achievements with at least one reward. Indexes 3, 0 and 2 give reached 5 and done 2.
      reached += a.LastRewardAchievementIdx;
      if (a.LastRewardAchievementIdx > 0) ++done;
    }
  const auto rows = datatables::QuestTable()->Quest_Achievement.size();
  // The share is taken of all achievement rows in the table: 5 reached out of 40 rows shows 12.50.
  // An empty table gives 0 and no division.
  const float rate =
      rows == 0 ? 0.f : static_cast<float>(reached) / static_cast<float>(rows) * 100.f;
  lines.push_back(ui::LocalFormat(kLordInfoSheet, 10065, base::Format("{0:N2}", rate)));
  lines.push_back(ui::LocalFormat(kLordInfoSheet, 10066, done));
  std::string info;
  // The line break goes before each line but the first, so the text has none at its end.
  for (std::size_t i = 0; i < lines.size(); ++i) info += (i ? "\n" : "") + lines[i];
  InfoLabel->SetText(info);
  SetMedalData();
  SetRecordData();
}

void LordDetailInfoUI::SetMedalData() {
  const auto* medal = LordInfo ? LordInfo->ActiveMedalInfo.get() : nullptr;
  // The row is null without a lord, without a medal, for type 0 and for a medal the table lacks.
  // All of these show the same text for no medal.
  const auto* row = medal && medal->MedalType != 0 ? MedalRow(*medal) : nullptr;
  MedalSprite->GetObject().SetActive(row != nullptr);
  if (!row) {
    MedalInfoLabel->SetText(ui::LocalText(kLordInfoSheet, 10067));
    return;
  }
  MedalSprite->SetSpriteName(row->MedalIcon);
  MedalInfoLabel->SetText(ui::LocalFormat(
      kLordInfoSheet, 10089, ui::LocalText("String_Name_Medal", row->MedalNameStringKey),
      ui::LocalFormat("String_Explain_Medal", row->MedalEffectStringKey, row->MedalEffect1,
                      row->MedalEffect2)));
  // Ranks below 6 are shown by width: rank 3 makes the star sprite three times GetPixelPerStar.
  // From 6 on, the other star appears with the rank as a number.
  const bool numbered = row->MedalRank >= 6;
  Star1Sprite->GetObject().SetActive(!numbered);
  Star2Sprite->GetObject().SetActive(numbered);
  if (numbered)
    Star2Label->SetText(std::to_string(row->MedalRank));
  else
    Star1Sprite->SetWidth(GU::GetPixelPerStar() * row->MedalRank);
}

void LordDetailInfoUI::SetRecordData() {
  const auto& lord = *datatables::LordTable();
  // The table rows decide which groups and items appear, and the callback supplies the value
  // texts. A new item of a known kind therefore needs only table data.
  login::BuildDetailGroups(GetEngine(), *RecordGrouptable, lord.DetailGroupDisplay,
                           lord.DetailItemDisplay,
                           [this](const auto& row) { return GetItemValue(row); });
}

// The first source that is set wins: the effect group, then the lord's effect group, and only then
// the kind in the switch. A row that sets an effect group ignores its LordDetailGroupData.
std::string LordDetailInfoUI::GetItemValue(const nDataTables::cDetailItemDisplay& row) const {
  if (static_cast<int>(row.EffectGroupType) != 0)
    return EffectText(GU::GetEffectValue(row.EffectGroupType));
  if (static_cast<int>(row.LordEffectGroupDisplay) != 0)
    return EffectText(GU::GetEffectValue(row.LordEffectGroupDisplay));
  const pc::MyLordObj empty;
  const pc::MyLordObj& l = LordInfo ? *LordInfo : empty;
  const auto& town = core::GameData::MyTownInfo;
  switch (row.LordDetailGroupData) {
    case LordDetailGroupData::LDGD_TotalPower:
      // Without town data the total power shows as 0.
      return Number(static_cast<double>(town ? town->GetPower() : 0));
    case LordDetailGroupData::LDGD_GreatmanPower:
      return Number(GU::GetGreatmanPower());
    case LordDetailGroupData::LDGD_TroopPower:
      return Number(GU::GetTroopPower());
    case LordDetailGroupData::LDGD_BuildingPower:
      return Number(GU::GetBuildingPower());
    case LordDetailGroupData::LDGD_TechnologyPower:
      return Number(GU::GetTechnologyPower());
    case LordDetailGroupData::LDGD_TrapPower:
      return Number(GU::GetDefenseWeaponPower());
    case LordDetailGroupData::LDGD_RelicPower:
      return Number(GU::GetEquipArtifactPower());
    case LordDetailGroupData::LDGD_Victories:
      return Number(l.BattleVictories);
    case LordDetailGroupData::LDGD_Defeats:
      return Number(l.BattleLosses);
    case LordDetailGroupData::LDGD_TownAttackVictories:
      return Number(l.TownAttackVictories);
    case LordDetailGroupData::LDGD_TownAttackLosses:
      return Number(l.TownAttackLosses);
    case LordDetailGroupData::LDGD_TownDefenseVictories:
      return Number(l.TownDefenseVictories);
    case LordDetailGroupData::LDGD_WinningRate:
      // The rate uses the same win and loss counts as the two rows for victories and defeats, so
      // the three agree.
      return ui::LocalFormat(kLordInfoSheet, 10090, WinningRate(l.BattleVictories, l.BattleLosses));
    case LordDetailGroupData::LDGD_UnitKills:
      return Number(static_cast<double>(l.KillUnitCount));
    case LordDetailGroupData::LDGD_UnitLosses:
      return Number(static_cast<double>(l.DeathUnitCount));
    case LordDetailGroupData::LDGD_UnitCured:
      return Number(static_cast<double>(l.TreatmentUnitCount));
    case LordDetailGroupData::LDGD_InjuredUnitRate:
      // The effect's fixed value holds this rate, so it is read from there but formatted as a
      // ratio.
      return GU::GetEffectValueString(
          nDataTables::EffectDisplayType::EDT_PlusRatio,
          static_cast<float>(
              GU::GetEffectValue(nDataTables::EffectGroupType::EG_InjuredUnitRate).fixedValue));
    case LordDetailGroupData::LDGD_InsigniaPower:
      return Number(GU::GetBuidingInsigniaPower());
    case LordDetailGroupData::LDGD_GemStonePower:
      return Number(GU::GetSlotEQPower(nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum));
    case LordDetailGroupData::LDGD_EmblemPower:
      return Number(GU::GetSlotEQPower(nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol));
    default:
      // A kind without a case shows 0, so a new one needs its own case above.
      return "0";
  }
}

void LordDetailInfoUI::SelectMedalBtn() {
  if (auto* hub = routine::Hub<routine::HubQuest>()) hub->OpenUI_AchievementInfo(true);
}

void LordDetailInfoUI::OnClickBackButton() { artifacts::Close(ui::PopupType::LordDetailInfo); }
void LordDetailInfoUI::OnCloseAllPopup() { artifacts::CloseAll(); }

// The result is null when the object carries no screen, and the handlers check for that.
LordDetailInfoUI* LordDetailInfoObserver::Screen() {
  return GetObject().GetComponent<LordDetailInfoUI>();
}
void LordDetailInfoObserver::OnUpdateEquipMedal() {
  if (auto* s = Screen()) {
    // SetMedalData reads from LordInfo, so the lord is fetched again first. The summary lines and
    // records are left as they are.
    s->LordInfo = MyLord();
    s->SetMedalData();
  }
}
void LordDetailInfoObserver::OnChangeBuffInfo() {
  // Buffs feed the effect values in the records, so only that table is rebuilt.
  if (auto* s = Screen()) s->SetRecordData();
}
void LordDetailInfoObserver::OnChangeEffect() {
  if (auto* s = Screen()) s->SetRecordData();
}

}  // namespace content::lord

// The other lord's detail popup and hero dictionary.
#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "login/DetailGroups.h"
#include "login/OtherLordInfo.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/device/LordRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/MedalTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIText.h"

namespace login {

namespace pc = packet_client2continent;
using nDataTables::LordDetailGroupData;

namespace {
constexpr const char* kOtherLordInfoSheet = "String_UI_OtherLordInfo";

// Groups the digits by thousands, so 1234567 shows as 1,234,567, and the final 0 in the pattern
// keeps a zero count visible.
std::string Count(int64_t n) { return base::Format("{0:##,0}", n); }

}  // namespace

// Gives the victories as a whole percentage of all battles, halves rounding up: 1 victory and 7
// losses make 12.5, shown as 13.
int OtherLordDetailInfoPopup::WinningRate(int32_t victories, int32_t losses) {
  // The sum is taken in 64 bits, since two large 32-bit counts could overflow.
  const int64_t battles = static_cast<int64_t>(victories) + losses;
  if (battles <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(victories) / battles * 100.0));
}

// Rounds like WinningRate: 3 of 8 quests make 37.5, shown as 38. The result has no upper cap, so a
// count above the number of quests gives more than 100.
int OtherLordDetailInfoPopup::AchievementShare(int32_t completed, std::size_t quests) {
  if (quests == 0) return 0;
  return static_cast<int>(
      std::lround(static_cast<double>(completed) / static_cast<double>(quests) * 100.0));
}

// Keeps the shared snapshot, then fills the page from it. A null becomes an empty record because
// the three steps below read neighborLordInfo without a check, so they need this assignment first.
void OtherLordDetailInfoPopup::SetInfo(std::shared_ptr<pc::NeighborLordInfo> info) {
  neighborLordInfo = info ? std::move(info) : std::make_shared<pc::NeighborLordInfo>();
  SetPopup();
  SetMedal();
  SetGroupScroll();
}

void OtherLordDetailInfoPopup::SetPopup() {
  const auto& info = *neighborLordInfo;
  greatmanTexture->mainTexture = rules::GameUtils::GetBigGreatManImage(
      static_cast<nDataTables::GreatManType>(info.MainGreatManType));
  lvAndNicknameLabel->SetText(ui::LocalFormat(
      kOtherLordInfoSheet, 10020, static_cast<int>(info.LordLevel), info.Nickname.value_or("")));
  // A town level without an age row leaves the age name empty instead of reading through null.
  const auto* age = datatables::NationTable()->GetAge(info.TownLevel);
  const std::string ageName = age ? ui::LocalText("String_Name_Age", age->StringKey) : "";
  // The whole is the number of achievement rows in the quest table, not a number sent by the
  // server.
  const int share = AchievementShare(info.TotalCompleteAchievementCount,
                                     datatables::QuestTable()->Quest_Achievement.size());
  leftInfoLabel->SetText(ui::LocalFormat(kOtherLordInfoSheet, 10023, ageName) + "\n" +
                         ui::LocalFormat(kOtherLordInfoSheet, 10024, Count(info.Power)) + "\n" +
                         ui::LocalFormat(kOtherLordInfoSheet, 10025, Count(info.KillUnitCount)) +
                         "\n" + ui::LocalFormat(kOtherLordInfoSheet, 10026, share));
}

// Shows the medal only when the table has a row for both its type and its grade. Type 0 and an
// unmatched pair are treated like no medal at all.
void OtherLordDetailInfoPopup::SetMedal() {
  const auto& medal = neighborLordInfo->ActiveMedalInfo;
  const nDataTables::cMedal_DATA* row = nullptr;
  if (medal && medal->MedalType != 0) {
    // The row is bound by reference because its address is kept after the loop; a copy would be
    // gone by then.
    for (const auto& r : datatables::MedalTable()->Medal_DATA)
      if (static_cast<int32_t>(r.MedalType) == medal->MedalType && r.MedalRank == medal->Grade) {
        row = &r;
        break;
      }
  }
  // The medal parts and the "empty" label are switched oppositely on each call, so a reused popup
  // keeps nothing from the previous lord.
  medalSprite->GetObject().SetActive(row != nullptr);
  medalInfoLabel->GetObject().SetActive(row != nullptr);
  emptyMedalLabel->GetObject().SetActive(row == nullptr);
  if (!row) return;
  medalSprite->SetSpriteName(row->MedalIcon);
  medalInfoLabel->SetText(ui::LocalFormat(
      kOtherLordInfoSheet, 10028, ui::LocalText("String_Name_Medal", row->MedalNameStringKey),
      ui::LocalFormat("String_Explain_Medal", row->MedalEffectStringKey, row->MedalEffect1,
                      row->MedalEffect2)));
  // Up to rank 5 one sprite is widened by a star's width per rank, so rank 3 is three stars wide.
  // From rank 6 a single star carries the number instead.
  const int rank = medal->Grade;
  const bool numbered = rank > 5;
  starNumlessSprite->GetObject().SetActive(!numbered);
  starHaveNumSprite->GetObject().SetActive(numbered);
  if (numbered)
    starNumLabel->SetText(std::to_string(rank));
  else
    starNumlessSprite->SetWidth(rules::GameUtils::GetPixelPerStar() * rank);
}

void OtherLordDetailInfoPopup::SetGroupScroll() {
  const auto& lord = *datatables::LordTable();
  BuildDetailGroups(GetEngine(), *RecordGrouptable, lord.AnotherDetailGroupDisplay,
                    lord.AnotherDetailItemDisplay,
                    [this](const auto& row) { return GetItemValue(row.LordDetailGroupData); });
}

// Turns one statistic type into its display text, as the callback of SetGroupScroll. A type
// without a case gives an empty string.
std::string OtherLordDetailInfoPopup::GetItemValue(LordDetailGroupData type) const {
  const auto& i = *neighborLordInfo;
  switch (type) {
    case LordDetailGroupData::LDGD_TotalPower:
      return Count(i.Power);
    case LordDetailGroupData::LDGD_Victories:
      return Count(i.BattleVictories);
    case LordDetailGroupData::LDGD_Defeats:
      return Count(i.BattleLosses);
    case LordDetailGroupData::LDGD_TownAttackVictories:
      return Count(i.TownAttackVictories);
    case LordDetailGroupData::LDGD_TownAttackLosses:
      return Count(i.TownAttackLosses);
    case LordDetailGroupData::LDGD_TownDefenseVictories:
      return Count(i.TownDefenseVictories);
    case LordDetailGroupData::LDGD_WinningRate:
      return ui::LocalFormat(kOtherLordInfoSheet, 10029,
                             WinningRate(i.BattleVictories, i.BattleLosses));
    case LordDetailGroupData::LDGD_UnitKills:
      return Count(i.KillUnitCount);
    case LordDetailGroupData::LDGD_UnitLosses:
      return Count(i.DeathUnitCount);
    case LordDetailGroupData::LDGD_UnitCured:
      return Count(i.TreatmentUnitCount);
    default:
      return {};
  }
}

// --- Hero dictionary ---

void OtherLordGreatmanDictionaryList::SetInfo(nDataTables::GreatManType type, bool have) {
  greatManType = type;
  owned = have;
  // A hero the lord does not own greys in as the page opens.
  auto* grey = greatmanTexture->GetObject().GetComponent<ui::TweenGrayScale>();
  if (!grey) grey = greatmanTexture->GetObject().AddComponent<ui::TweenGrayScale>();
  // The grey value is reset and the tween stopped first, so a cell that was grey before returns to
  // colour when its hero is owned.
  grey->SetValue(0);
  grey->SetEnabled(false);
  if (!have) ui::TweenGrayScale::Begin(greatmanTexture->GetObject(), 0.5f, 1);
  greatmanTexture->mainTexture = rules::GameUtils::GetSmallGreatManImage(type);
  greatmanNameLabel->SetText(rules::GameUtils::GetGreatmanName(type));
  // The click handler holds a weak handle, so a click after the cell is gone does nothing.
  auto weak = WeakAs<OtherLordGreatmanDictionaryList>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnListClick();
  });
}

void OtherLordGreatmanDictionaryList::OnListClick() {
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(ui::LocalText("String_Explain_NotiPopUp", 44));
}

// Rebuilds the whole grid from the hero table and marks each hero the snapshot lists as owned. The
// old cells are destroyed before the vector is cleared, as it holds the only pointers to them
// here.
void OtherLordGreatmanDictionaryPopup::SetInfo(const pc::NeighborLordInfo& info) {
  for (auto* c : cells) GetEngine().Destroy(&c->GetObject());
  cells.clear();
  // A missing list counts as no heroes owned.
  const auto owned = info.GreatmanShortInfoList.value_or(std::vector<pc::GreatmanShortInfo>{});
  for (const auto& row : datatables::GreatmanTable()->Greatman_Attribute) {
    // Base hero types get no cell, and so count in neither part of the gauge.
    if (rules::GameUtils::CheckBaseGreatmanType(row.GreatManType)) continue;
    const bool have = std::any_of(owned.begin(), owned.end(), [&](const pc::GreatmanShortInfo& g) {
      return g.GreatmanType == static_cast<uint16_t>(row.GreatManType);
    });
    auto* cell = widgets::CreateView<OtherLordGreatmanDictionaryList>(
        GetEngine(), "", &grid->GetObject(), base::EnumName(row.GreatManType));
    cell->SetInfo(row.GreatManType, have);
    cells.push_back(cell);
  }
  grid->Reposition();
  // The collection gauge: the share of the heroes the lord owns.
  std::size_t have = 0;
  // Counting the cells instead of the server's list keeps duplicates and heroes without a cell out
  // of the share. With 3 owned among 12 cells the gauge fills to 0.25.
  for (const auto* c : cells) have += c->owned;
  if (auto* gauge = collection.Get())
    gauge->fillAmount = cells.empty() ? 0.f : static_cast<float>(have) / cells.size();
}

}  // namespace login

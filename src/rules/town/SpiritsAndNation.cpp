/*
 * Serves two subjects that share the town holder: the spirits of the resting place, with their
 * counts and the revival check, and the nation, with its names, its side, its icon and the check
 * before a change. Small private lookups return null when data is absent, and the functions built
 * on them turn that into 0, empty text or a hidden icon. The two checks do more than answer, since
 * they can open a notice themselves. Calling them just to query a state would therefore show
 * messages to the player.
 */
#include "rules/town/SpiritsAndNation.h"
#include "rules/alliance/AlliancePrivileges.h"

#include <cmath>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/MailTable.h"
#include "tables/groups/NationTable.h"

namespace rules::GameUtils {
using nDataTables::NationType;
namespace pc = packet_client2continent;

namespace {

// The pointer is borrowed from the town holder and is null before the town or its spirit data is
// present. Use it within the call and do not keep it.
const pc::RspGetRestingPlaceInfo_data* Spirits() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->SpiritInfo.get() : nullptr;
}

const nDataTables::cNation* NationRow(NationType type) {
  for (const auto& row : datatables::NationTable()->Nation) {
    if (row.NationType == type) return &row;
  }
  return nullptr;
}

// The three blocking states share the title 40012; key picks the body text that tells them apart.
void RefuseNationChange(int key) {
  ShowOKPopup(LocalText("String_UI_Nation", 40012), LocalText("String_UI_Nation", key));
}

}  // namespace

std::string GetCreateSpiritCaseText(nDataTables::CreateSpiritCaseType type) {
  const auto& rows = datatables::MailTable()->Mail_CreatSpiritCaseType;
  // An empty case table has nothing to say.
  if (rows.empty()) return {};
  // Starts on the first row, so a type without a row of its own still gets a text and pick is
  // never null.
  const nDataTables::cMail_CreatSpiritCaseType* pick = &rows.front();
  for (const auto& row : rows) {
    if (row.CreateSpiritCaseType == type) {
      pick = &row;
      break;
    }
  }
  return LocalText("String_Explain_Mail", pick->StringKey);
}

int64_t GetSpiritCurrentCount() {
  const auto* info = Spirits();
  if (!info || !info->SpiritUnits) return 0;
  int64_t sum = 0;
  for (const auto& u : *info->SpiritUnits) sum += u.Count;
  return sum;
}

int64_t GetSpiritTotalCount() {
  const auto* info = Spirits();
  return info ? info->MaxSpirit : 0;
}

// The revived units must fit under the unit limit together with those the lord already has. With a
// limit of 1000 and 900 units, reviving 100 passes and 101 is refused with a toast. A count below
// 1 is refused earlier, with a different toast.
bool CheckPossibleRevival(int64_t unitCount) {
  if (unitCount < 1) {
    ShowToast(LocalText("String_UI_Spirit", 36));
    return false;
  }
  const int64_t limit = GetMaxUnitCount();
  const auto& town = core::GameData::MyTownInfo;
  const int64_t current = town ? town->GetTotalUnitCount(nDataTables::UnitType::UT_None) : 0;
  if (limit >= unitCount + current) return true;
  core::Debug::Log(core::EditorUtil::DebugMessage("revival limit", std::to_string(limit), "current",
                                                  std::to_string(current), "revive",
                                                  std::to_string(unitCount)));
  ShowToast(LocalText("String_UI_Spirit", 26));
  return false;
}

std::string GetSpiritEffectString(float rate) {
  // The fraction is cut, not rounded, and the text is chosen by the rate rather than the percent:
  // 0.5 shows 50 with text 55, while 1.25 shows 125 with text 56.
  const int percent = base::TruncSaturate<int32_t>(std::floor(rate * 100.0f));
  return LocalText("String_UI_Spirit", rate < 1.0f ? 55 : 56, percent);
}

std::shared_ptr<widgets::UIAtlas> GetHolyWaterAtlas() {
  return GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Item);
}

std::string GetHolyWaterSpriteName() { return "HolyWater"; }

std::string GetNationName(NationType type) {
  const auto* row = NationRow(type);
  return row ? LocalText("String_Name_Nation", row->String_Key_Nation) : std::string();
}

std::string GetNationName(nDataTables::ArtifactDisplayCategoryType type) {
  const int v = static_cast<int>(type);
  // Categories 2 to 9 are shifted by one to reach the nation numbers 3 to 10. Category 1 and
  // anything outside 0 to 9 have no nation and take the general artifact text below. A change to
  // the order of either enum breaks this arithmetic.
  if (v == 0) return GetNationName(NationType::NT_None);
  // ADCT_Korea .. ADCT_Persia follow the nations NT_Korea .. NT_Persia in the same order.
  if (v >= 2 && v <= 9) return GetNationName(static_cast<NationType>(v + 1));
  return LocalText("String_UI_Artifact", 40004);
}

// The two sides map to themselves, so applying this to its own result changes nothing.
NationType GetNationTypeWestOrEast(NationType type) {
  switch (type) {
    case NationType::NT_East:
    case NationType::NT_Korea:
    case NationType::NT_Japan:
    case NationType::NT_China:
    case NationType::NT_India:
      return NationType::NT_East;
    case NationType::NT_West:
    case NationType::NT_England:
    case NationType::NT_Egypt:
    case NationType::NT_Rome:
    case NationType::NT_Persia:
      return NationType::NT_West;
    default:
      return NationType::NT_None;
  }
}

NationType GetMyNationType() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo)
    return NationType::NT_None;
  // The number from the record is cast without a range check. One that matches no listed nation
  // passes through here and becomes NT_None in GetNationTypeWestOrEast.
  return static_cast<NationType>(town->MyTownInfo_data->TownInfo->Nation);
}

NationType GetNationTypeWestOrEast() { return GetNationTypeWestOrEast(GetMyNationType()); }

void SetNationIcon(widgets::UISprite& sprite, NationType type) {
  sprite.SetAtlas(GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Medal));
  const auto* row = NationRow(type);
  const bool shown = row && !row->ThumbnailIMG.empty();
  // A nation without a row or picture hides the whole object. The sprite then keeps its earlier
  // name, which does not show, and a later call with a valid nation turns the object on again.
  sprite.GetObject().SetActive(shown);
  if (shown) sprite.SetSpriteName(row->ThumbnailIMG);
}

// Tests marches, treatment and training in that order and stops at the first that blocks, so at
// most one popup opens. Only then does it look at the means: one owned change item is enough,
// otherwise the gold must exceed the item's price. Without a town the three blocking tests are
// skipped.
bool CheckAbleChangeNation() {
  const auto& town = core::GameData::MyTownInfo;
  if (town) {
    const auto& marches = town->MyMarchList_data;
    // Single marches and rallies both block, and a list that is present but empty does not.
    const bool marching =
        marches && ((marches->SingleInfoList && !marches->SingleInfoList->empty()) ||
                    (marches->MultiInfoList && !marches->MultiInfoList->empty()));
    if (marching) {
      RefuseNationChange(40013);
      return false;
    }
    const auto& treatment = town->MyTownTreatmentInfo_data;
    if (treatment && treatment->Info) {
      const auto state =
          static_cast<nDataTables::TownUnitTreatmentWorkState>(treatment->Info->State);
      // Finished treatment blocks as well as running treatment, so the change has to wait until
      // the state has moved on from both.
      if (state == nDataTables::TownUnitTreatmentWorkState::TUTWS_Treating ||
          state == nDataTables::TownUnitTreatmentWorkState::TUTWS_TreatmentDone) {
        RefuseNationChange(40014);
        return false;
      }
    }
    const auto& training = town->MyTownTrainingInfoList_data;
    if (training && training->InfoList && !training->InfoList->empty()) {
      RefuseNationChange(40015);
      return false;
    }
  }
  if (GetItemCount(nDataTables::ItemType::IT_ChangeNation) >= 1) return true;
  const auto* item = GetItem_List(nDataTables::ItemType::IT_ChangeNation);
  // Without the item's row there is no price to pay.
  if (!item) return false;
  // The full price, sale or not: a lord whose gold does not pass it is refused without a notice.
  const int64_t gold = GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  // Gold equal to the price does not pass: at a price of 500, 500 gold is refused and 501 is
  // accepted.
  if (gold > item->GoldCoinCost) return true;
  core::Debug::Log("nation change refused: gold " + std::to_string(gold) +
                   " does not pass the change item's price " + std::to_string(item->GoldCoinCost));
  return false;
}

// An absent alliance initial is handed on as empty text. The two overloads below only unpack their
// record, so prisoners and prison results get their owner's name formatted the same way.
std::string GetGreatmanOwnerNickname(const std::optional<std::string>& allianceInitial,
                                     std::string_view nickname) {
  return GameUtils::GetAllianceInitialWithText(allianceInitial.value_or(""), nickname);
}

std::string GetGreatmanOwnerNickname(const pc::PrisonerInfo& info) {
  return GetGreatmanOwnerNickname(info.GreatmanOwnerAllianceInitial,
                                  info.GreatmanOwnerNickname.value_or(""));
}

std::string GetGreatmanOwnerNickname(const pc::TownPrisonResult& result) {
  return GetGreatmanOwnerNickname(result.GreatmanOwnerAllianceInitial,
                                  result.GreatmanOwnerNickname.value_or(""));
}

}  // namespace rules::GameUtils

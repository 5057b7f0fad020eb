// The farm's and the depot's own panels of the territory detail popup, and the depot's member
// rows.
#include <algorithm>

#include "alliance/AllianceScreenKit.h"
#include "alliance/territory/TerritoryDetailInfoPopup.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::StackableType;

namespace {

constexpr float kTerritoryDepotRowHeight = 120;

// Returns a reference, so the fallback has to be a static: a reference to a local or a temporary
// would dangle. With a value present, the result points into the optional and lives only as long
// as that does.
const std::string& TerritoryPanelStr(const std::optional<std::string>& s) {
  static const std::string empty;
  return s ? *s : empty;
}

std::string TerritoryPanelCount(int64_t v) { return base::Format("{0:##,0}", v); }

// Strictly less, so two equal names answer false both ways round, which std::stable_sort requires
// of its comparison.
bool TerritoryNicknameBefore(const std::string& a, const std::string& b) {
  return rules::GameUtils::CompareNicknames(a, b) < 0;
}

}  // namespace

// ---- Farm ----

void AllianceTerritoryDetailInfoPopup::SetFarm() {
  // All three panels go off before the record is checked, so without a farm record nothing of an
  // earlier fill stays on screen.
  Show(buildingInfo.Get(), false);
  Show(farmInfo.Get(), false);
  Show(depotInfo.Get(), false);
  if (!alFarmDetail) return;
  using S = nDataTables::AllianceFarmStateType;
  const auto s = static_cast<S>(alFarmDetail->FarmStateType);
  // A farm that is not finished yet has nothing to gather, so it shows the building panel with
  // durability and troops and leaves the farm labels alone.
  if (s == S::AFAST_Incomplete || s == S::AFAST_Building) {
    Show(buildingInfo.Get(), true);
    SetDurabilityAndTroopCount();
    return;
  }
  Show(farmInfo.Get(), true);
  remainResourceLabel->SetText(
      TerritoryPanelCount(std::max<int64_t>(0, alFarmDetail->RemainResourceAmount)));
  // While gathering, UpdateFarm at once replaces the remainder set above with one counted down to
  // the current tick. In other states the reported amount stands.
  if (s == S::AFAST_Gathering) {
    UpdateFarm();
  } else {
    gatherEndTimeLabel->SetText("");
    alreadyGatherLabel->SetText("");
  }
}

// Works every label out anew from the held record and the server tick and adds nothing up between
// calls, so it can run at any interval, and a skipped call loses nothing.
void AllianceTerritoryDetailInfoPopup::UpdateFarm() {
  if (!alFarmDetail) return;
  const int64_t now = GU::CurrentServerTick();
  const auto& mine = alFarmDetail->MyFarmingInfo;
  // An EndTick of 0 counts as no gathering by this lord, just like a missing record, and both
  // clear the three personal labels.
  if (mine && mine->EndTick != 0) {
    // The rate is held per second and shown per hour: 0.5 per second reads as 1800 /h.
    gatherSpeedLabel->SetText(
        base::Format("{0:F0} /h", static_cast<double>(mine->GatheringAmountPerSec) * 3600.0));
    alreadyGatherLabel->SetText(TerritoryPanelCount(
        territory::FarmGathered(mine->GatheringAmountPerSec, mine->StartTick, now)));
    // Ticks are in nanoseconds, as the time text below takes them. The saturating subtraction
    // keeps extreme tick values from wrapping round to the wrong sign.
    const int64_t left = base::SaturatingSub(mine->EndTick, now);
    if (left <= 0) {
      // One request at a time; a reply that never comes is asked for again after a pause.
      auto* hub = routine::Hub<routine::HubAllianceTerritory>();
      // The hub is tested first, so a missing hub does not use up a turn of the pacer. Ask goes by
      // engine time, not by the server tick.
      if (hub && farmReset_.Ask(GetEngine().Time()))
        hub->ReqGetAllianceFarmDetailInfoForResetPopup(pos);
      gatherEndTimeLabel->SetText(GU::GetTimeTextUseNanoSec(int64_t{0}));
    } else {
      gatherEndTimeLabel->SetText(GU::GetTimeTextUseNanoSec(left));
    }
  } else {
    alreadyGatherLabel->SetText("");
    gatherEndTimeLabel->SetText("");
    gatherSpeedLabel->SetText("");
  }
  // The remainder falls by the farm's total speed, not the lord's own, so it counts down even when
  // this lord gathers nothing here. With 10,000 reported, a total speed of 2.5 and 60 seconds
  // since the state began, it shows 9,850. Outside Gathering the reported amount is shown, with a
  // negative one raised to 0.
  const bool gathering =
      static_cast<nDataTables::AllianceFarmStateType>(alFarmDetail->FarmStateType) ==
      nDataTables::AllianceFarmStateType::AFAST_Gathering;
  remainResourceLabel->SetText(
      TerritoryPanelCount(gathering ? territory::FarmRemain(alFarmDetail->RemainResourceAmount,
                                                            alFarmDetail->TotalFarmingSpeed,
                                                            work.currentStateStartTick, now)
                                    : std::max<int64_t>(0, alFarmDetail->RemainResourceAmount)));
}

// ---- Depot ----

void AllianceTerritoryDetailInfoPopup::SetDepot() {
  // Same order as SetFarm: hide everything first, then show the one panel that fits the state.
  Show(buildingInfo.Get(), false);
  Show(farmInfo.Get(), false);
  Show(depotInfo.Get(), false);
  if (!depotDetail) return;
  const uint16_t s = depotDetail->DepotStateType;
  if (s == territory::kTerritoryStateIncomplete || s == territory::kTerritoryStateBuilding) {
    Show(buildingInfo.Get(), true);
    SetDurabilityAndTroopCount();
    return;
  }
  Show(depotInfo.Get(), true);
  // A depot without stored info still shows its panel, with 0 for both the amount and the member
  // count.
  const auto& stored = depotDetail->MyStoredDepotInfo;
  saveResourceLabel->SetText(TerritoryPanelCount(stored ? stored->AllianceTotalStoredAmount : 0));
  saveLordCountLabel->SetText(std::to_string(stored ? stored->AllianceTotalStoredMemberCount : 0));
  SetDefLeaderInfo();
}

// Rebuilds the list from nothing. An active depot gets one row for each storing member, and any
// other state goes to the common SetList. Both ways then pass through SetAdviceListForDepot, so
// the list is positioned once more at the end.
void AllianceTerritoryDetailInfoPopup::SetListForDepot() {
  ClearGrid();
  if (depotDetail &&
      static_cast<nDataTables::AllianceDepotStateType>(depotDetail->DepotStateType) ==
          nDataTables::AllianceDepotStateType::ADST_Active) {
    auto& stored = depotDetail->MyStoredDepotInfo;
    std::vector<pc::LordShortInfo> members;
    // Sorting works on a copy. A missing list leaves it empty, and no member rows are made.
    if (stored && stored->StoredMemberShortInfoList) members = *stored->StoredMemberShortInfoList;
    // The lord's own row comes first, the rest follow by nickname: if the lord is Zed, then Bob,
    // Zed, Amy becomes Zed, Amy, Bob. Being stable, the sort keeps members with equal names in the
    // order received.
    std::stable_sort(members.begin(), members.end(),
                     [](const pc::LordShortInfo& a, const pc::LordShortInfo& b) {
                       const bool ma = GU::CheckMeUseLordNickname(TerritoryPanelStr(a.Nickname));
                       const bool mb = GU::CheckMeUseLordNickname(TerritoryPanelStr(b.Nickname));
                       // Decides only when exactly one of the two is the lord. Otherwise the names
                       // decide, which keeps the ordering consistent.
                       if (ma != mb) return ma;
                       return TerritoryNicknameBefore(TerritoryPanelStr(a.Nickname),
                                                      TerritoryPanelStr(b.Nickname));
                     });
    // Writes the sorted order back into the held record, so that its member positions agree with
    // the rows on screen. This is why stored is not a const reference.
    if (stored && stored->StoredMemberShortInfoList) *stored->StoredMemberShortInfoList = members;
    const std::vector<pc::Resource> unknown = [] {
      std::vector<pc::Resource> v(4);
      const StackableType order[4] = {StackableType::RT_Food, StackableType::RT_Wood,
                                      StackableType::RT_Iron, StackableType::RT_Stone};
      for (int i = 0; i < 4; ++i) v[i].Type = static_cast<uint16_t>(order[i]);
      return v;
    }();
    // Without a wallet this is empty, so the lord's own row gets no resource texts and a total of
    // 0.
    const std::vector<pc::Resource> own =
        stored && stored->StoredWallet ? *stored->StoredWallet : std::vector<pc::Resource>{};
    for (size_t i = 0; i < members.size(); ++i) {
      // Rows are placed from 0, but the number shown to the player starts at 1.
      engine::Object* o = NewRow(allianceTerritoryDetailDepotInfoListObj.Get(), static_cast<int>(i),
                                 kTerritoryDepotRowHeight);
      if (!o) break;
      const bool me = GU::CheckMeUseLordNickname(TerritoryPanelStr(members[i].Nickname));
      o->AddComponent<AllianceTerritoryDetailInfoDepotList>()->SetInfo(
          static_cast<int32_t>(i + 1), me ? own : unknown,
          TerritoryPanelStr(depotDetail->OwnerAllianceInitial),
          TerritoryPanelStr(members[i].Nickname),
          static_cast<nDataTables::GreatManType>(members[i].GreatmanType), !me);
    }
    RepositionList();
  } else {
    SetList();
  }
  SetAdviceListForDepot();
  RepositionList();
}

// ---- Member rows ----

void AllianceTerritoryDetailInfoDepotList::SetInfo(
    int32_t index, const std::vector<pc::Resource>& resources, const std::string& initial,
    const std::string& nickname, nDataTables::GreatManType greatman, bool questionMark) {
  // The portrait and the alliance symbol exclude each other. This method and SetInfoByAlliance
  // each set both, so a row can change from one use to the other.
  indexLabel->SetText(std::to_string(index));
  Show(symbolPos.Get(), false);
  lordIconTexture->GetObject().SetActive(true);
  lordIconTexture->mainTexture = GU::GetSmallGreatManImage(greatman);
  // Escaped after the initial and the nickname are joined, so that neither can act as markup in
  // the label.
  allianceInitAndNicknameLabel->SetText(
      widgets::EscapeMarkup(GU::GetAllianceInitialWithText(initial, nickname)));
  // Adds up every entry, even one whose type has no label in SetResourceAmountText, and stops at
  // the integer limit instead of overflowing.
  int64_t sum = 0;
  for (const auto& r : resources) {
    SetResourceAmountText(static_cast<StackableType>(r.Type), r.Amount, questionMark);
    sum = base::SaturatingAdd(sum, r.Amount);
  }
  totalResourceValueLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10089, TerritoryPanelCount(sum)));
}

// Row for the alliance's common store instead of one member. The initial comes from the depot
// record, but the name and symbol come from the lord's own alliance info; without that info the
// name is empty and no symbol is drawn.
void AllianceTerritoryDetailInfoDepotList::SetInfoByAlliance(
    int32_t index, const pc::FieldAllianceDepotDetailInfo& depot) {
  indexLabel->SetText(std::to_string(index));
  lordIconTexture->GetObject().SetActive(false);
  Show(symbolPos.Get(), true);
  const auto* own = OwnAllianceInfo();
  const pc::AllianceInfo4Join* mine = own && own->MyAlliance ? own->MyAlliance.get() : nullptr;
  if (mine) DrawSymbol(*symbolPos, mine->Symbol);
  allianceInitAndNicknameLabel->SetText(widgets::EscapeMarkup(
      GU::GetAllianceInitialWithText(TerritoryPanelStr(depot.OwnerAllianceInitial),
                                     mine ? TerritoryPanelStr(mine->Name) : std::string())));
  const auto& stored = depot.MyStoredDepotInfo;
  if (stored && stored->AlliancePublicWallet)
    for (const auto& r : *stored->AlliancePublicWallet)
      SetResourceAmountText(static_cast<StackableType>(r.Type), r.Amount, false);
  // The total is the depot's own reported figure, not a sum of the wallet entries as in SetInfo.
  totalResourceValueLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10089,
                       TerritoryPanelCount(stored ? stored->AllianceTotalStoredAmount : 0)));
}

// Each resource type writes one label, and a type outside these four is ignored.
void AllianceTerritoryDetailInfoDepotList::SetResourceAmountText(StackableType type, int64_t amount,
                                                                 bool questionMark) {
  widgets::UILabel* label = nullptr;
  switch (type) {
    case StackableType::RT_Iron:
      label = ironLabel.Get();
      break;
    case StackableType::RT_Food:
      label = foodLabel.Get();
      break;
    case StackableType::RT_Wood:
      label = woodLabel.Get();
      break;
    case StackableType::RT_Stone:
      label = stoneLabel.Get();
      break;
    default:
      return;
  }
  if (!label) return;
  // The placeholder text needs both an amount below 1 and questionMark: an amount of 500 is shown
  // as such even with the flag, and a plain 0 is shown without it.
  label->SetText(amount < 1 && questionMark ? rules::LocalText("String_UI_Alliance", 94)
                                            : GU::GetAmountStr(amount));
}

}  // namespace alliance

/*
 * Shows the marches, rallies and monster invasions reported by the watch tower, as a list of cells
 * and as two detail popups. Records come from the field info's watchMarchInfo; a march or rally
 * cell copies its record and collects the tower table rows that apply to it, and those rows decide
 * which facts may be shown. A click hands the cell's copy to the detail popup, which feeds it to a
 * cell of its own and asks that cell the same questions, so the cell must be filled before the
 * sections that depend on it. Countdowns run in the Update methods. When the tower's data changes,
 * WatchTowerObserver rebuilds the list and refreshes an open detail popup.
 */
#include "town/defence/WatchTowerPopup.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/MonsterInvade.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/GenericUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"
#include "town/TownActions.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/troops/ScreenBinding.h"
#include "ui/CommonList.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::MultiMarchPurpose;
using nDataTables::NotiInfoType;
using nDataTables::SingleMarchPurpose;

namespace {

constexpr const char* kSheet = "String_UI_WatchTower";

// Both values must share a unit, here nanoseconds: 30 left of 120 gives 0.25. The result is not
// clamped, so callers keep the part at zero or above.
float Ratio(int64_t part, int64_t whole) {
  // A march without a duration shows an empty bar.
  return whole != 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// Empty text when the position is missing or has fewer than two values, which also guards the two
// index reads.
std::string CoordinateText(const std::optional<std::vector<int32_t>>& pos) {
  if (!pos || pos->size() < 2) return {};
  return rules::GameUtils::GetCoordinateLinkURLText((*pos)[0], (*pos)[1]);
}

}  // namespace

// Collects the rows that say what the tower reveals about this march. No value means the purpose
// has no column in the table; an empty list means it has one but no row applies. Either way
// IsExistenceNotiInfoType answers false, yet the two differ for code that tests whether the list
// exists.
std::optional<std::vector<nDataTables::cWatchTower_Single>> WatchTowerSingleRows(
    const pc::SingleMarchInfoFromWatchTower& march) {
  using S = nDataTables::cWatchTower_Single;
  // The purpose picks a column through a member pointer, so one loop serves all five purposes.
  // Each case that reaches the loop has set it; the default returns before it could be used as
  // null.
  int32_t S::*flag = nullptr;
  switch (static_cast<SingleMarchPurpose>(march.Purpose)) {
    case SingleMarchPurpose::SMPP_Attack:
      flag = &S::Attack;
      break;
    case SingleMarchPurpose::SMPP_Scout:
      flag = &S::Scout;
      break;
    case SingleMarchPurpose::SMPP_SupportTroop:
      flag = &S::TroopSupport;
      break;
    case SingleMarchPurpose::SMPP_SupportResource:
      flag = &S::ResourceSupport;
      break;
    case SingleMarchPurpose::SMPP_JoinMultiMarch:
      flag = &S::AssembleSupport;
      break;
    default:
      return std::nullopt;
  }
  const auto relation = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseNickname(
      march.LordNickname.value_or(""));
  std::vector<S> rows;
  for (const S& row : datatables::BuildingTable()->WatchTower_Single) {
    // Levels add up: a march seen at tower level 5 gets the matching rows of level 5 and of every
    // level below. The relation to the sender must match too, so an ally's march can reveal other
    // facts than an enemy's.
    if (row.*flag == 1 && row.IdentificationFriendOrFoeType == relation &&
        row.WatchTowerLevel <= march.WatchTowerLv) {
      rows.push_back(row);
    }
  }
  return rows;
}

// Like the single rows, but only plunder and capture rallies have rows, and the sender's relation
// plays no part.
std::optional<std::vector<nDataTables::cWatchTower_Multi>> WatchTowerMultiRows(
    const pc::MultiMarchInfoFromWatchTower& rally) {
  const auto purpose = static_cast<MultiMarchPurpose>(rally.Purpose);
  if (purpose != MultiMarchPurpose::MMPP_Plunder && purpose != MultiMarchPurpose::MMPP_Capture) {
    return std::nullopt;
  }
  std::vector<nDataTables::cWatchTower_Multi> rows;
  for (const auto& row : datatables::BuildingTable()->WatchTower_Multi) {
    if (row.AssembleAttack == 1 && row.WatchTowerLevel <= rally.WatchTowerLv) rows.push_back(row);
  }
  return rows;
}

// Keeps the leading digit and zeroes the rest: for 4567 the scale grows to 1000, 4567 / 1000 is 4,
// and the text is "4,000~". Counts below 10 stay as they are, with the mark added. The loop
// divides the count instead of comparing products, so the scale stays at or below the count and
// cannot overflow.
std::string ApproximateCount(int64_t count) {
  if (count < 10) return std::to_string(count) + "~";
  int64_t scale = 1;
  while (count / scale >= 10) scale *= 10;
  return base::Format("{0:N0}", count / scale * scale) + "~";
}

// ---------------------------------------------------------------------------------------------
// A march or rally cell

void WatchTowerCommonList::Awake() {
  widgets::View::Awake();
  auto weak = WeakAs<WatchTowerCommonList>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClick_OpenDetailPopup();
  });
}

// Run before each fill, so that at most one of march and rally is set, together with its own rows.
// The remaining time starts at 1 because the detail popup takes 0 or less as arrived and would
// close before the first countdown step.
void WatchTowerCommonList::Clear() {
  singleMarchInfoFromWatchTower.reset();
  multiMarchInfoFromWatchTower.reset();
  liWatchTower_Single.reset();
  liWatchTower_Multi.reset();
  marchStateStringFormat.reset();
  remainTick = 1;
}

// A fact may be shown as soon as one collected row names it. Clear leaves at most one of the two
// lists set, so their order here does not matter. Without rows nothing is revealed.
bool WatchTowerCommonList::IsExistenceNotiInfoType(NotiInfoType type) const {
  if (liWatchTower_Single) {
    return std::any_of(liWatchTower_Single->begin(), liWatchTower_Single->end(),
                       [type](const auto& r) { return r.NotiInfoList == type; });
  }
  if (liWatchTower_Multi) {
    return std::any_of(liWatchTower_Multi->begin(), liWatchTower_Multi->end(),
                       [type](const auto& r) { return r.NotiInfoList == type; });
  }
  return false;
}

namespace {
// Records hold their lines by shared pointer; a plain copy would share them with the store.
template <class T>
T OwnCopy(const T& record) {
  // If the deep copy fails, plain assignment still fills the record, but its line is then shared.
  T copy{};
  if (!rules::GameUtils::CopyClass(record, copy)) copy = record;
  return copy;
}
}  // namespace

// The argument must not be this cell's own record, since Clear drops that before it is read. The
// rows have to be collected before SetCommonUI, which asks them what it may show.
void WatchTowerCommonList::SetSingMarch(const pc::SingleMarchInfoFromWatchTower& march) {
  Clear();
  // The cell's own copy, line included: a refill compares it with the store's march.
  singleMarchInfoFromWatchTower = OwnCopy(march);
  watchTowerLV = march.WatchTowerLv;
  liWatchTower_Single = WatchTowerSingleRows(march);
  // Arrival time without any speed-up, used as the full length of the bar. With a begin of 100 and
  // a base duration of 60 it is 160; if the end moves to 130, the bar at tick 100 shows 30 / 60 =
  // 0.5. Without a line it is 0.
  endtickBeforeAccelerate =
      march.Line ? base::SaturatingAdd(march.Line->BeginTick, march.Line->BaseDuration) : 0;
  SetCommonUI();
  SetLeaderEffect();
}

void WatchTowerCommonList::SetMultiMarch(const pc::MultiMarchInfoFromWatchTower& rally) {
  Clear();
  multiMarchInfoFromWatchTower = OwnCopy(rally);
  watchTowerLV = rally.WatchTowerLv;
  liWatchTower_Multi = WatchTowerMultiRows(rally);
  const auto rallies = datatables::RallyTable();
  // Full length of the gathering countdown. It is 0 without the rally table, and the bar then
  // stays empty.
  assembleWaitTick =
      rallies ? rallies->GetRallyStandByTime(
                    static_cast<nDataTables::RallyStandbyTimeType>(rally.RallyStandbyTimeType))
              : 0;
  endtickBeforeAccelerate =
      rally.Line ? base::SaturatingAdd(rally.Line->BeginTick, rally.Line->BaseDuration) : 0;
  SetCommonUI();
  SetLeaderEffect();
}

// A single march leaves the rally unset, so this also turns the effect off when the cell held a
// rally before.
void WatchTowerCommonList::SetLeaderEffect() {
  const auto& rally = multiMarchInfoFromWatchTower;
  leaderEffect->SetActive(rally && rally->LeaderBuffInfo &&
                          rules::GameUtils::CheckMarchLeaderBuff(*rally->LeaderBuffInfo));
}

// Writes what stays fixed until the next fill. If the remaining time may be shown, it mostly
// stores a text format that Update completes with the countdown; if not, it writes a fixed text
// and fills the bar. Some texts also depend on whether the sender is in the player's alliance.
void WatchTowerCommonList::SetCommonUI() {
  const bool v = IsExistenceNotiInfoType(NotiInfoType::NIT_RemainingMarchTime);
  if (!v) timeBar->SetValue(1.0f);
  auto format = [this](int key) { marchStateStringFormat = ui::LocalText(kSheet, key); };
  auto entry = [this] { timeLabel->SetText(ui::LocalText(kSheet, 40029)); };
  // Either stores the format for Update or writes the fixed text at once, depending on whether the
  // time is revealed.
  auto timeOr = [&](int key) { v ? format(key) : entry(); };
  auto purpose = [this](int key) { purposeLabel->SetText(ui::LocalText(kSheet, key)); };
  if (singleMarchInfoFromWatchTower) {
    const auto& m = *singleMarchInfoFromWatchTower;
    const auto dst = static_cast<nDataTables::FieldObjType>(m.DstFOType);
    const bool mine = rules::GameUtils::CheckMyAlliance(m.LordAllianceUUID.value_or(""));
    switch (static_cast<SingleMarchPurpose>(m.Purpose)) {
      case SingleMarchPurpose::SMPP_Attack:
        // Only stationed targets and towns have a countdown text for an attack. For other targets
        // no format is stored, so Update moves the bar but leaves the fixed text in place.
        if (v && rules::GameUtils::CheckStationedFieldType(dst)) {
          purpose(40002), format(40033);
        } else if (v && dst == nDataTables::FieldObjType::FO_Town) {
          purpose(40002), format(40034);
        } else {
          purpose(mine ? 40014 : 40002), entry();
        }
        break;
      case SingleMarchPurpose::SMPP_Scout:
        purpose(40003);
        if (v && dst == nDataTables::FieldObjType::FO_Town) {
          format(40036);
        } else if ((v && rules::GameUtils::CheckStationedFieldType(dst)) ||
                   rules::GameUtils::CheckFieldTypeResource(dst)) {
          format(40035);
        } else {
          entry();
        }
        break;
      case SingleMarchPurpose::SMPP_SupportTroop:
        purpose(mine ? 40014 : 40002), timeOr(mine ? 40017 : 40033);
        break;
      case SingleMarchPurpose::SMPP_SupportResource:
        purpose(40015), timeOr(40018);
        break;
      case SingleMarchPurpose::SMPP_JoinMultiMarch:
        purpose(40016), timeOr(40019);
        break;
      default:
        break;
    }
    senderLabel->SetText(rules::GameUtils::GetAllianceInitialWithText(
        m.LordAllianceInitial.value_or(""), m.LordNickname.value_or("")));
    coordinateLabel->SetText(CoordinateText(m.LordTownPos));
    portrait->mainTexture = rules::GameUtils::GetSmallGreatManImage(
        static_cast<nDataTables::GreatManType>(m.LordGreatmanType));
  } else if (multiMarchInfoFromWatchTower) {
    const auto& r = *multiMarchInfoFromWatchTower;
    if (r.MultiMarchCurrentState ==
        static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_Waiting)) {
      purpose(40004), timeOr(40012);
    }
    const auto p = static_cast<MultiMarchPurpose>(r.Purpose);
    if (p == MultiMarchPurpose::MMPP_Plunder || p == MultiMarchPurpose::MMPP_Capture) {
      const bool mine = rules::GameUtils::CheckMyAlliance(r.LordAllianceUUID.value_or(""));
      purpose(mine ? 40043 : 40005), timeOr(mine ? 40019 : 40037);
    }
    senderLabel->SetText(rules::GameUtils::GetAllianceInitialWithText(
        r.LordAllianceInitial.value_or(""), r.LordNickname.value_or("")));
    coordinateLabel->SetText(CoordinateText(r.SrcPos));
    portrait->mainTexture = rules::GameUtils::GetSmallGreatManImage(
        static_cast<nDataTables::GreatManType>(r.LordGreatmanType));
  }
  // The coordinates are written above in any case; this decides whether they can be seen.
  coordinateObj->SetActive(IsExistenceNotiInfoType(NotiInfoType::NIT_TargetTownPos));
}

// Counts down against the server tick. Without the right to show the time it leaves bar and text
// as SetCommonUI set them, and remainTick keeps its value.
void WatchTowerCommonList::Update() {
  if (!IsExistenceNotiInfoType(NotiInfoType::NIT_RemainingMarchTime)) return;
  const int64_t now = ui::hud::ServerTick();
  // Does nothing without a stored format, which is how a fixed text survives the countdown.
  auto show = [this](int64_t left) {
    if (marchStateStringFormat) {
      timeLabel->SetText(
          base::Format(*marchStateStringFormat, rules::GameUtils::GetTimeTextUseNanoSec(left)));
    }
  };
  if (singleMarchInfoFromWatchTower && singleMarchInfoFromWatchTower->Line) {
    const auto& line = *singleMarchInfoFromWatchTower->Line;
    // Kept in a member because the detail popup reads it to learn that the march has arrived.
    remainTick = base::SaturatingSub(line.EndTick, now);
    if (remainTick < 1) return;  // keeps its last look until the hub drops the march
    timeBar->SetValue(
        Ratio(remainTick, base::SaturatingSub(endtickBeforeAccelerate, line.BeginTick)));
    // The detail popup sets rallyTimeNeedsAttackTime on its cell, which then also needs the attack
    // time to be revealed before a rally counts down. The rally branch leaves remainTick at the 1
    // from Clear, so a rally's details do not close through it.
    show(remainTick);
  } else if (multiMarchInfoFromWatchTower &&
             (!rallyTimeNeedsAttackTime ||
              IsExistenceNotiInfoType(NotiInfoType::NIT_RemainingAssembleAttackTime))) {
    const auto& r = *multiMarchInfoFromWatchTower;
    // Above zero the rally still gathers, below zero it marches. With a start at 500, the tick at
    // 440 and a standby time of 300, 60 is left and the bar shows 0.2.
    const int64_t w = base::SaturatingSub(r.MarchStartTick, now);
    // A rally still gathering counts down to its start, with or without its line yet.
    if (w > 0) {
      timeBar->SetValue(Ratio(w, assembleWaitTick));
      show(w);
    } else if (w < 0 && r.Line) {
      // Held at zero, so a rally past its arrival shows an empty bar and no negative time.
      const int64_t left = std::max<int64_t>(base::SaturatingSub(r.Line->EndTick, now), 0);
      timeBar->SetValue(
          Ratio(left, base::SaturatingSub(endtickBeforeAccelerate, r.Line->BeginTick)));
      show(left);
    }
  }
}

// The details start from the cell's copy, so they open even if the store has dropped the entry
// meanwhile. A failed popup is ignored, and an unfilled cell opens it without data.
void WatchTowerCommonList::OnClick_OpenDetailPopup() {
  auto* detail =
      ui::UIManager::instance()->MakePopup<WatchTowerDetailPopup>(ui::PopupType::WatchTowerDetail);
  if (!detail) return;
  if (singleMarchInfoFromWatchTower) {
    detail->SetSingMarch(*singleMarchInfoFromWatchTower);
  } else if (multiMarchInfoFromWatchTower) {
    detail->SetMultiMarch(*multiMarchInfoFromWatchTower);
  }
}

// ---------------------------------------------------------------------------------------------
// The details

WatchTowerTroops WatchTowerTroopTexts(const std::vector<pc::UnitObj>& units,
                                      const WatchTowerCommonList& seen) {
  WatchTowerTroops out;
  // The rough count is the entry right: without it the troops count as unknown, even if a row
  // grants exact numbers.
  out.known = seen.IsExistenceNotiInfoType(NotiInfoType::NIT_UnclearTroopCount);
  // A known march without units shows neither the section nor the "no information" text.
  if (!out.known || units.empty()) return out;
  out.shown = true;
  int32_t total = 0;
  for (const pc::UnitObj& u : units) total += u.Count;
  // An exact total wins over a rough one: 4567 reads "4,567" or "4,000~".
  out.total = seen.IsExistenceNotiInfoType(NotiInfoType::NIT_ClearTroopCount)
                  ? base::Format("{0:N0}", total)
                  : ApproximateCount(total);
  // Without the unit types the list stays empty, and the popup shows the total alone.
  if (!seen.IsExistenceNotiInfoType(NotiInfoType::NIT_UnitType)) return out;
  const bool exact = seen.IsExistenceNotiInfoType(NotiInfoType::NIT_ClearUnitCount);
  const bool rough = seen.IsExistenceNotiInfoType(NotiInfoType::NIT_UnclearUnitCount);
  for (const pc::UnitObj& u : units) {
    out.units.push_back(exact   ? base::Format("{0:N0}", u.Count)
                        : rough ? ApproximateCount(u.Count)
                                : "???");
  }
  return out;
}

void WatchTowerDetailPopup::Awake() {
  PopupController::Awake();
  // The observer brings store updates to this popup; the check keeps it single.
  if (!GetObject().GetComponent<WatchTowerObserver>())
    GetObject().AddComponent<WatchTowerObserver>();
  auto weak = WeakAs<WatchTowerDetailPopup>();
  widgets::EventDelegate::Set(supportButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnRequestSupportTroop();
  });
  // The close button shuts all popups, while the back button closes only this one.
  widgets::EventDelegate::Set(closeButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

// Creates the cell on first use and finds the same one afterwards, so the methods here can call it
// freely and in any order. It answers from its last fill; before that it reveals nothing.
WatchTowerCommonList* WatchTowerDetailPopup::Seen() {
  // The popup reads its entry through a list cell of its own, so both tell the same.
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Entry");
  auto* cell = o->GetComponent<WatchTowerCommonList>();
  if (!cell) cell = o->AddComponent<WatchTowerCommonList>();
  cell->rallyTimeNeedsAttackTime = true;
  return cell;
}

// Needs the cell filled with the same entry, since the cell's rows decide the texts. Three
// outcomes are possible: the section with its totals, the "no information" text, or neither for a
// known march without units.
void WatchTowerDetailPopup::SetTroops(const std::vector<pc::UnitObj>& units) {
  const WatchTowerTroops troops = WatchTowerTroopTexts(units, *Seen());
  troopGroup->SetActive(troops.shown);
  noInfoLabel->GetObject().SetActive(!troops.known);
  if (!troops.known) noInfoLabel->SetText(ui::LocalText(kSheet, 40023));
  totalLabel->SetText(troops.total);
  engine::Object& parent = *unitRows;
  // The children are gathered in a vector first, so destroying them cannot disturb the loop.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  // Bounded by both lists: there are no rows when the unit types are hidden, although the units
  // themselves are present.
  for (std::size_t i = 0; i < troops.units.size() && i < units.size(); ++i) {
    widgets::CreateView<WatchTowerDetailUnitList>(GetEngine(), "", &parent, std::to_string(i))
        ->SetUI(units[i], troops.units[i]);
  }
  if (auto* g = parent.GetComponent<widgets::UIGrid>()) g->Reposition();
}

// A unit without a display row hides its icon and leaves the name untouched, but its count is
// still shown.
void WatchTowerDetailUnitList::SetUI(const pc::UnitObj& unit, const std::string& count) {
  const auto* d =
      datatables::UnitTable()->FindUnitDisplay(static_cast<nDataTables::UnitType>(unit.Type));
  icon->GetObject().SetActive(d != nullptr);
  if (d) {
    icon->SetSpriteName(d->UnitImage_File);
    nameLabel->SetText(ui::LocalText("String_Name_Unit", d->Unit_Namestring_IDX));
  }
  countLabel->SetText(count);
}

// Sums amount times weight, taking the first table row of each resource's type; a type without a
// row adds nothing. 1000 units of weight 5 add 5000. The weight is widened to 64 bits before the
// product, and only the result becomes a float.
float WatchTowerCargoLoad(const std::vector<pc::Resource>& cargo) {
  float load = 0;
  const auto& rows = datatables::ResourceTable()->Resource_Attribute;
  for (const pc::Resource& r : cargo) {
    for (const auto& row : rows) {
      if (static_cast<uint16_t>(row.ResourceType) != r.Type) continue;
      load += static_cast<float>(r.Amount * static_cast<int64_t>(row.ResourceWeight));
      break;
    }
  }
  return load;
}

// Serves marches and rallies alike, since both carry the lord's level, town level and nation under
// the same names. It also hides the troop, cargo and "no information" parts, so it must run before
// the code that turns one of them on again.
template <class Entry>
void WatchTowerDetailPopup::SetSender(const Entry& entry) {
  const WatchTowerCommonList* seen = Seen();
  lordLevelGroup->SetActive(seen->IsExistenceNotiInfoType(NotiInfoType::NIT_TargetLordLevel));
  lordLevelLabel->SetText(std::to_string(entry.LordLevel));
  const bool nation = seen->IsExistenceNotiInfoType(NotiInfoType::NIT_TargetNation);
  ageLabel->GetObject().SetActive(nation);
  nationLabel->GetObject().SetActive(nation);
  if (const auto nations = datatables::NationTable())
    ageLabel->SetText(rules::GameUtils::GetAgeName(*nations, int32_t{entry.LordTownLevel}));
  nationLabel->SetText(
      rules::GameUtils::GetNationName(static_cast<nDataTables::NationType>(entry.LordNation)));
  troopGroup->SetActive(false);
  cargoGroup->SetActive(false);
  noInfoLabel->GetObject().SetActive(false);
}

// Shows the cargo section even when the load is hidden or absent; the load then reads 0.
void WatchTowerDetailPopup::SetCargo(const pc::SingleMarchInfoFromWatchTower& march) {
  cargoGroup->SetActive(true);
  float load = 0;
  if (Seen()->IsExistenceNotiInfoType(NotiInfoType::NIT_TroopResource) && march.Cargo) {
    using nDataTables::StackableType;
    for (const pc::Resource& r : *march.Cargo) {
      widgets::UILabel* label = nullptr;
      switch (static_cast<StackableType>(r.Type)) {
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
        // Other resource types have no label of their own but still count towards the load below.
        default:
          break;
      }
      if (label) label->SetText(base::Format("{0:N0}", r.Amount));
    }
    load = WatchTowerCargoLoad(*march.Cargo);
  }
  loadLabel->SetText(base::Format("{0}", load));
}

// Fills the cell first, because the sections below ask it what may be shown. The purpose then
// picks the content: a fixed notice for scouts, cargo for resource transports and troops for the
// rest.
void WatchTowerDetailPopup::SetSingMarch(const pc::SingleMarchInfoFromWatchTower& march) {
  WatchTowerCommonList* seen = Seen();
  seen->SetSingMarch(march);
  const auto purpose = static_cast<SingleMarchPurpose>(march.Purpose);
  const bool mine = rules::GameUtils::CheckMyAlliance(march.LordAllianceUUID.value_or(""));
  troopTitleLabel->SetText(ui::LocalText(kSheet, 40024));
  if ((purpose == SingleMarchPurpose::SMPP_SupportTroop && mine) ||
      purpose == SingleMarchPurpose::SMPP_JoinMultiMarch)
    troopTitleLabel->SetText(ui::LocalText(kSheet, 40028));
  if (purpose == SingleMarchPurpose::SMPP_Scout) {
    // Here a scout of a stationed target counts down as one of the town, and a resource tile
    // shows no countdown.
    const auto dst = static_cast<nDataTables::FieldObjType>(march.DstFOType);
    // Replaces the format the cell has just chosen, so it must come after the cell's own
    // SetSingMarch.
    if (seen->IsExistenceNotiInfoType(NotiInfoType::NIT_RemainingMarchTime) &&
        (dst == nDataTables::FieldObjType::FO_Town ||
         rules::GameUtils::CheckStationedFieldType(dst))) {
      seen->marchStateStringFormat = ui::LocalText(kSheet, 40036);
    } else {
      // The format is dropped as well as the text replaced; otherwise the cell's next Update would
      // write a countdown over it.
      seen->marchStateStringFormat.reset();
      seen->timeLabel->SetText(ui::LocalText(kSheet, 40029));
    }
  }
  supportButton->GetObject().SetActive(purpose == SingleMarchPurpose::SMPP_Attack);
  SetSender(march);
  // Set after SetSender, which hides this label. A scout has neither troops nor cargo to list, so
  // the fill ends here.
  if (purpose == SingleMarchPurpose::SMPP_Scout) {
    noInfoLabel->GetObject().SetActive(true);
    noInfoLabel->SetText(ui::LocalText(kSheet, 40025));
    return;
  }
  if (purpose == SingleMarchPurpose::SMPP_SupportResource) return SetCargo(march);
  SetTroops(march.Units.value_or(std::vector<pc::UnitObj>{}));
}

void WatchTowerDetailPopup::SetMultiMarch(const pc::MultiMarchInfoFromWatchTower& rally) {
  Seen()->SetMultiMarch(rally);
  troopTitleLabel->SetText(ui::LocalText(kSheet, 40024));
  // The row list exists for plunder and capture rallies even when it is empty, so the button does
  // not depend on the tower's level. A rally still waiting offers it whatever its purpose.
  supportButton->GetObject().SetActive(
      Seen()->liWatchTower_Multi.has_value() ||
      rally.MultiMarchCurrentState ==
          static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_Waiting));
  SetSender(rally);
  SetTroops(rally.Units.value_or(std::vector<pc::UnitObj>{}));
}

// Closes the popup once its march has arrived or its entry has left the store. If the remaining
// time is not revealed, it returns at once and the popup stays open until closed in another way.
void WatchTowerDetailPopup::Update() {
  WatchTowerCommonList* seen = Seen();
  if (!seen->IsExistenceNotiInfoType(NotiInfoType::NIT_RemainingMarchTime)) return;
  const auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  bool gone = seen->remainTick <= 0;
  if (const auto& m = seen->singleMarchInfoFromWatchTower; m && seen->liWatchTower_Single) {
    // Entries are matched by UUID, not by position, as the store's lists may change while the
    // popup is open.
    gone = gone || std::none_of(w.single.begin(), w.single.end(), [&m](const auto& e) {
             return e.SingleMarchUUID == m->SingleMarchUUID;
           });
  }
  if (const auto& r = seen->multiMarchInfoFromWatchTower; r && seen->liWatchTower_Multi) {
    gone = gone || std::none_of(w.multi.begin(), w.multi.end(), [&r](const auto& e) {
             return e.MultiMarchUUID == r->MultiMarchUUID;
           });
  }
  if (gone) OnClickBackButton();
}

// Refills the popup only if its entry changed in a way that matters here, so other updates do not
// rebuild the unit rows.
void WatchTowerDetailPopup::OnUpdateMarchFromWatchTower() {
  WatchTowerCommonList* seen = Seen();
  const auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  // A new tower level can reveal other facts, and a new end tick means another arrival time. The
  // end ticks are compared only if both sides have a line, so a line that appears or vanishes does
  // not count as a change. This needs the cell's own copy of the line: a shared one would compare
  // equal to itself.
  auto changed = [](const auto& a, const auto& b) {
    return a.WatchTowerLv != b.WatchTowerLv ||
           (a.Line && b.Line && a.Line->EndTick != b.Line->EndTick);
  };
  if (const auto& m = seen->singleMarchInfoFromWatchTower) {
    for (const auto& e : w.single) {
      if (e.SingleMarchUUID == m->SingleMarchUUID && changed(e, *m)) return SetSingMarch(e);
    }
  } else if (const auto& r = seen->multiMarchInfoFromWatchTower) {
    for (const auto& e : w.multi) {
      if (e.MultiMarchUUID == r->MultiMarchUUID && changed(e, *r)) return SetMultiMarch(e);
    }
  }
}

void WatchTowerDetailPopup::OnRequestSupportTroop() { RequestWatchTowerSupport(); }

// Shared by both detail popups. Asking for help goes to the alliance chat, so a player without an
// alliance gets a notice and nothing is sent. Otherwise the confirmation follows the send
// directly, without waiting for a reply.
void RequestWatchTowerSupport() {
  if (!rules::GameUtils::CheckJoinAlliance()) {
    TownActions::Get().Notify(ui::LocalText("String_UI_Alliance", 40124));
    return;
  }
  SendScreenRequest(ScreenRequests().reqSendAllianceChat, "ReqSendChat",
                    ui::LocalText(kSheet, 40041));
  TownActions::Get().Notify(ui::LocalText(kSheet, 40042));
}

void WatchTowerDetailPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WatchTowerDetail);
}

// ---------------------------------------------------------------------------------------------
// A monster invasion cell

namespace {

// Turns colour channels from 0..255 into the 0..1 the widgets take: 51 becomes 0.2.
widgets::Color Tint(int stage) {
  const rules::Color32 c = rules::GameUtils::GetMonsterInvadeGradeColor(stage);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Passes the march's UUID and no coordinates, so the target is the march itself and not the place
// it is heading for.
void MoveToInvasion(const std::string& marchUUID) {
  SendScreenRequest(ScreenRequests().moveCurrentMonsterInvadePos, "MoveCurrentMonsterInvadePos",
                    marchUUID);
}

}  // namespace

void WatchTowerMonsterInvadeList::Awake() {
  widgets::View::Awake();
  BindClick(*this, positionButton.Get(), &WatchTowerMonsterInvadeList::OnShowCurrentPos);
  BindClick(*this, detailButton.Get(), &WatchTowerMonsterInvadeList::OnDetailPopup);
}

// Keeps a copy for the two buttons and derives picture, colour and name from the stage in the
// entry's JSON; a missing JSON is read as empty text. The call to Update at the end gives bar and
// time their first values right away.
void WatchTowerMonsterInvadeList::SetInfo(const pc::MonsterMarchInfoFromWatchTower& entry) {
  monster = entry;
  const int stage = rules::GameUtils::ReadMonsterInvadeStage(entry.MonsterMarchJson.value_or(""));
  monsterSprite->SetSpriteName(rules::GameUtils::GetMonsterInvadeSprite(stage));
  gradeSprite->color = Tint(stage);
  nameLabel->SetText(rules::GameUtils::GetMonsterInvadeLevelName(stage));
  positionLabel->SetText(CoordinateText(entry.DstPos));
  Update();
}

void WatchTowerMonsterInvadeList::OnShowCurrentPos() {
  MoveToInvasion(monster.MarchUUID.value_or(""));
}

void WatchTowerMonsterInvadeList::OnDetailPopup() {
  if (auto* p = ui::UIManager::instance()->MakePopup<WatchTowerDetailMonsterInvadePopup>(
          ui::PopupType::WatchTowerDetailMonsterInvade))
    p->SetInfo(monster);
}

// ---------------------------------------------------------------------------------------------
// A monster invasion in detail

void WatchTowerDetailMonsterInvadePopup::Awake() {
  PopupController::Awake();
  BindClick(*this, supportButton.Get(), &WatchTowerDetailMonsterInvadePopup::OnRequestSupport);
  BindClick(*this, positionButton.Get(), &WatchTowerDetailMonsterInvadePopup::OnMoveCurrentPos);
  widgets::EventDelegate::Set(closeButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

// Derives everything but the position and the countdown from the stage, so sprite, tint and name
// agree between the header and the unit row. The old effect cells are destroyed first, which lets
// the popup be filled again.
void WatchTowerDetailMonsterInvadePopup::SetInfo(const pc::MonsterMarchInfoFromWatchTower& entry) {
  info = entry;
  // Lets Update run; it is cleared again once the invasion has ended.
  filled_ = true;
  namespace GU = rules::GameUtils;
  const int stage = GU::ReadMonsterInvadeStage(entry.MonsterMarchJson.value_or(""));
  const std::string sprite = GU::GetMonsterInvadeSprite(stage);
  const std::string name = GU::GetMonsterInvadeLevelName(stage);
  monsterSprite->SetSpriteName(sprite);
  gradeSprite->color = Tint(stage);
  nameLabel->SetText(name);
  powerLabel->SetText(
      base::Format("{0:N0}", static_cast<int32_t>(GU::GetMonsterInvadePower(stage))));
  coordinateLabel->SetText(CoordinateText(entry.DstPos));
  // Adds up the unit rows of this stage: two rows of 300 and 200 show as 500, and a stage without
  // rows shows 0.
  int64_t total = 0;
  for (const auto& row : datatables::MonsterInvadeTable()->MonsterInvade_Unit)
    if (row.MonsterInvadeStage == stage) total += row.UnitTypeCount;
  unitSprite->SetSpriteName(sprite);
  unitGradeSprite->color = Tint(stage);
  unitNameLabel->SetText(name);
  unitCountLabel->SetText(base::Format("{0:N0}", total));
  engine::Object& grid = *buffGrid;
  const std::vector<engine::Object*> old = grid.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const auto effects = GU::GetMonsterInvadeEffectList(stage);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // The shared list cell takes an effect in packet form, so each table effect is converted
    // first.
    pc::Effect e;
    e.EffectTypeID = static_cast<uint16_t>(effects[i].EffectTypeID);
    e.EffectValue = effects[i].EffectValue;
    widgets::CreateView<ui::CommonList>(GetEngine(), "", &grid, std::to_string(i))
        ->SetInfoForEffect(e);
  }
  if (auto* g = grid.GetComponent<widgets::UIGrid>()) g->Reposition();
  noBuffs->SetActive(effects.empty());
  // Comes last because it may close the popup at once, if the invasion ended before the fill.
  Update();
}

void WatchTowerDetailMonsterInvadePopup::Update() {
  if (!filled_ || !info.Line) return;
  const int64_t left = base::SaturatingSub(info.Line->EndTick, ui::hud::ServerTick());
  if (left < 1) {
    // Cleared before the notice and the close, so a later Update returns early and the notice
    // appears once per fill.
    filled_ = false;
    TownActions::Get().Notify(ui::LocalText(kSheet, 40049));
    OnClickBackButton();
    return;
  }
  // The full length runs from begin to end tick of the same line: with 100 and 500, the bar at
  // tick 400 shows 100 / 400 = 0.25.
  bar->SetValue(Ratio(left, base::SaturatingSub(info.Line->EndTick, info.Line->BeginTick)));
  timeLabel->SetText(ui::LocalFormat(kSheet, 40034, rules::GameUtils::GetTimeTextUseNanoSec(left)));
}

void WatchTowerDetailMonsterInvadePopup::OnRequestSupport() { RequestWatchTowerSupport(); }

void WatchTowerDetailMonsterInvadePopup::OnMoveCurrentPos() {
  MoveToInvasion(info.MarchUUID.value_or(""));
}

void WatchTowerDetailMonsterInvadePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WatchTowerDetailMonsterInvade);
}

// Unlike the detail popup, the cell stays when time runs out: it holds at zero until SetList
// rebuilds the list. An entry without a line keeps its bar and time text unchanged.
void WatchTowerMonsterInvadeList::Update() {
  if (!monster.Line) return;
  const int64_t left =
      std::max<int64_t>(base::SaturatingSub(monster.Line->EndTick, ui::hud::ServerTick()), 0);
  bar->SetValue(Ratio(left, base::SaturatingSub(monster.Line->EndTick, monster.Line->BeginTick)));
  timeLabel->SetText(
      ui::LocalFormat(kSheet, 40034, rules::GameUtils::GetTimeTextWithoutSecText(left)));
}

// ---------------------------------------------------------------------------------------------
// The list

void WatchTowerPopup::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself lists the cells downwards.
  if (grid.Synthesized()) {
    grid->arrangement = widgets::Arrangement::Vertical;
    grid->cellHeight = 140;
  }
  // List updates come in through this component, which WatchTowerDetailPopup also puts on its own
  // object.
  if (!GetObject().GetComponent<WatchTowerObserver>())
    GetObject().AddComponent<WatchTowerObserver>();
  widgets::EventDelegate::Set(closeButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

// The first fill; later ones come from the observer, which makes the same two calls.
void WatchTowerPopup::Start() {
  PopupController::Start();
  SetUI();
  SetList();
}

// The empty text needs all three lists to be empty, so a single invasion is enough to hide it.
void WatchTowerPopup::SetUI() {
  const auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  emptyLabel->GetObject().SetActive(w.single.empty() && w.multi.empty() && w.monsterInvade.empty());
}

// Rebuilds the list from the store instead of matching old cells to new entries. Single marches
// come first, then rallies, then invasions.
void WatchTowerPopup::SetList() {
  engine::Object& parent = grid->GetObject();
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  int i = 0;
  // The counter runs on through all three loops, so each cell gets a distinct name: two marches
  // and a rally take 0, 1 and 2, and the first invasion 3.
  auto cell = [&] {
    return widgets::CreateView<WatchTowerCommonList>(GetEngine(), "", &parent, std::to_string(i++));
  };
  for (const auto& m : w.single) cell()->SetSingMarch(m);
  for (const auto& r : w.multi) cell()->SetMultiMarch(r);
  for (const auto& m : w.monsterInvade) {
    widgets::CreateView<WatchTowerMonsterInvadeList>(GetEngine(), "", &parent, std::to_string(i++))
        ->SetInfo(m.monster);
  }
  // Next frame, once the cells of the last fill are gone.
  grid->repositionNow = true;
}

void WatchTowerPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WatchTower);
}

// One observer class serves both popups: it acts on whichever component shares its object and
// ignores the other. The detail popup refreshes only on a relevant change, while the list is
// rebuilt on every update.
void WatchTowerObserver::OnUpdateMarchFromWatchTower() {
  if (auto* d = GetObject().GetComponent<WatchTowerDetailPopup>()) d->OnUpdateMarchFromWatchTower();
  if (auto* p = GetObject().GetComponent<WatchTowerPopup>()) {
    p->SetUI();
    p->SetList();
  }
}

}  // namespace town

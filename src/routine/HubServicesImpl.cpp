// The hub's own answers to the services the request families ask for: the rules and tables
// behind HubRules and HubTown, and "no tutorial running" until the tutorial engine lands.
#include <algorithm>
#include <limits>

#include "base/NanoTicks.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/HubTown.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "platform/PlatformSdk.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/town/HubTownHooks.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/AccountUtils.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "rules/event/AttendanceRules.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/PowerRules.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/MarchKinds.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/AccumAttendEventTable.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/FirstPopupTable.h"
#include "tables/groups/InsigniaTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/StatueTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WreckBoxTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/ContentReaders.h"
#include "tables/readers/QuestReaders.h"

namespace routine {
namespace {
using nDataTables::BuildingType;
namespace G = rules::GameUtils;

// Scans for the row whose Level equals the asked level exactly; there is no fallback to the
// nearest one. With rows for levels 1 to 3, level 2 gives the second row's values and level 4
// gives nullopt. It is a template because each resource building keeps its rows in its own table
// list, while the field names are the same.
template <class Row>
std::optional<core::services::HubTown::ProductionAbility> AbilityAt(const std::vector<Row>& rows,
                                                                    int level) {
  for (const auto& row : rows) {
    if (row.Level == level) {
      return core::services::HubTown::ProductionAbility{row.HourlyOutput, row.MaxSave,
                                                        row.CollectIconActiveRes};
    }
  }
  return std::nullopt;
}

// Looks the service up afresh on each call, so a tutorial installed later is picked up without
// anything being cached here. The result can be null, and the forwarding methods of HubTownImpl
// test it before use.
core::services::HubTutorial* Tutorial() {
  return core::services::Get<core::services::HubTutorial>();
}

// No forced or content tutorial is active.
class NoTutorial final : public core::services::HubTutorial, public core::services::Tutorial {
 public:
  bool IsForcedTutoState() const override { return false; }
  void Clear() override { /* nothing is kept */
  }
  bool IsPlayingTuto() const override { return false; }
  bool IsPlayingContentsTuto() const override { return false; }
  // -1 means no group, in step with the false answers above.
  int PlayingForcedTutorialGroup() const override { return -1; }
  bool CheckSuddenlyTutorial(int) const override { return false; }
};

// Keeps no state of its own: each answer is worked out from the data tables and GameData at the
// moment of the call, so nothing has to be refreshed when they change. The table accessors must be
// able to return a table by the time a method that reads one is called.
class HubRulesImpl final : public core::services::HubRules {
 public:
  int64_t GetNextResetTime(nDataTables::RepeatWorkType type, int64_t serverTime) override {
    return G::GetNextResetTime(*datatables::repeatperiodTable(), type, serverTime);
  }
  int32_t GetConstIntValue(nDataTables::ConstValueType type) override {
    return G::GetConstIntValue(type);
  }
  bool CheckJoinAlliance() override { return G::CheckJoinAlliance(); }
  std::optional<nDataTables::NormalCashPackageGroupType> CheckOpenPackage(
      nDataTables::BuyGoldActionType type) override {
    // The verdict needs three inputs: the popup rows for this action, the packages the player can
    // buy now, and the server's time rather than the device clock. The matching group comes back
    // through the last argument.
    const auto buyable = G::GetBuyableNormalPackage();
    // An out value that is read only after CheckOpenPackage returns true, so this starting 0 is
    // not handed to the caller as a group when the check fails.
    int32_t group = 0;
    if (!G::CheckOpenPackage<packet_client2continent::NormalCashPackageInfo>(
            datatables::CashPackageTable()->BuyGoldPopup, static_cast<int32_t>(type), buyable,
            HubNet::CurrentServerTime(), group))
      return std::nullopt;
    return static_cast<nDataTables::NormalCashPackageGroupType>(group);
  }
  std::string GetResourceName(nDataTables::StackableType type) override {
    return rules::LocalText("String_Name_StackableTypeName", static_cast<int>(type));
  }
  std::string GetBuildingName(BuildingType type) override {
    return G::GetBuildingName(*datatables::BuildingTable(), type);
  }
  // The first row of the asked type wins. nullopt means the table has no such row, which the
  // caller can tell apart from a row with castle level 0.
  std::optional<int32_t> FirstPopupCastleLevel(nDataTables::FirstRecommandPopupType type) override {
    for (const auto& row : datatables::FirstPopupTable()->FirstPopupDisplay_Data) {
      if (row.FirstRecommandPopupType == type) return row.CastleLevel;
    }
    return std::nullopt;
  }
  bool CheckRepresentativePackageState() override { return G::CheckRepresentativePackageState(); }
  // Taken when every counted day is rewarded; with no attendance record nothing waits, so the
  // entry does not open the reward popup on a stand-in.
  bool CheckGetSequentialReward() override { return rules::CheckGetSequentialReward(); }
  // Returns the rows of every event in table order, unfiltered, so the caller has to pick its own
  // by EventNum. The vector is the caller's copy.
  std::vector<core::services::AccumAttendRewardRow> AccumAttendRewards() override {
    std::vector<core::services::AccumAttendRewardRow> rows;
    for (const auto& row : datatables::AccumAttendEventTable()->AccumAttendEvent_Reward) {
      rows.push_back({row.EventNum, row.PurposeCount});
    }
    return rows;
  }
  std::string GetMarketAddress() override {
    // Stands in until a login reply exists, so the lookup below gets a record to read instead of a
    // null one. Being a named static, it lets the conditional bind to either record without
    // copying the login reply.
    static const packet_client2login::RspLoginByExtAuthkey kNoLogin{};
    const auto& login = core::GameData::rspLoginByExtAuthkey;
    return G::GetMarketAddress(core::ApplicationData::MarketType, login ? *login : kNoLogin);
  }
  void ClearFieldMarch() override { G::ClearFieldMarch(); }
};

// Answers in two ways. Questions about levels, power and names are worked out from the tables and
// the player's data; actions are forwarded to the hub, the UI, the tutorial or the move hooks. A
// forwarding target is looked up on each call, and when it is absent the action is silently
// skipped rather than queued for later.
class HubTownImpl final : public core::services::HubTown {
 public:
  bool CheckResourceBuilding(BuildingType type) override { return G::CheckResourceBuilding(type); }
  // The free window follows the lord's EG_FreeBuildTime effects.
  int64_t GetFreeBuildSecTime() override { return G::GetFreeBuildSecTime(); }
  // nullopt says the item has no row among the acceleration items, which differs from a row that
  // shortens by 0.
  std::optional<int64_t> AccelerationTimeShorten(uint16_t itemType) override {
    const auto type = static_cast<nDataTables::ItemType>(itemType);
    for (const auto& row : datatables::ItemTable()->Item_AccelerationItem) {
      if (row.ItemTypeNum == type) return row.TimeShorten;
    }
    return std::nullopt;
  }
  // Adds up the player's power part by part, and gives 0 while no town data has arrived. Troops
  // are gathered from three places, the town, the running marches and the marches being sent,
  // because a unit that has left one list would otherwise drop out of the total. Each call with a
  // town also writes the breakdown to the log.
  int64_t CalcPower() override {
    const auto& town = core::GameData::MyTownInfo;
    if (!town) return 0;
    G::PowerParts parts;
    parts.building = G::GetBuildingPower();
    parts.buildingInsignia = G::GetBuidingInsigniaPower();
    parts.technology = G::GetTechnologyPower();
    // A static empty value so that townUnits can refer to either side of the conditional; a
    // temporary here would force a copy of the whole unit list.
    static const std::optional<std::vector<packet_client2continent::UnitObj>> kNoUnits;
    const auto& townUnits = town->MyTroopInTown_data && town->MyTroopInTown_data->Troop
                                ? town->MyTroopInTown_data->Troop->Units
                                : kNoUnits;
    // Stays an empty span when the march list is missing, which then contributes no units. The
    // spans only view lists owned by GameData, so they are for use within this call and must not
    // be kept.
    std::span<const packet_client2continent::SingleMarchInfo> marches;
    if (town->MyMarchList_data && town->MyMarchList_data->SingleInfoList) {
      marches = *town->MyMarchList_data->SingleInfoList;
    }
    std::span<const packet_client2continent::UnitObj> sending;
    // Read without creating: the field holder appears with the world map.
    if (const auto& field = core::GameData::_FieldInfo) sending = field->tempMarchList;
    parts.troop = G::GetTroopPower(*datatables::UnitTable(), townUnits, marches, sending);
    parts.defenseWeapon = G::GetDefenseWeaponPower();
    parts.greatman = G::GetGreatmanPower();
    parts.equipArtifact = G::GetEquipArtifactPower();
    parts.slotEquipment = G::GetSlotEQAllPower();
    const int64_t total = G::SumPower(parts);
    core::Debug::Log(G::PowerLogText(parts, total));
    return total;
  }
  std::vector<ContentOpen> ContentOpens() override {
    std::vector<ContentOpen> opens;
    for (const auto& row : datatables::BuildingTable()->ContentLimit_Data) {
      opens.push_back({row.ContentTypeGroup, row.OpenCastleLevel, row.ContentTopNotiCondition});
    }
    return opens;
  }
  bool HasDailyQuestFor(BuildingType type, int level) override {
    return datatables::NeedsDailyMissionRefresh(datatables::QuestTable()->Quest_Normal, type,
                                                level);
  }
  // The technology type travels as a plain number on this interface and is cast to the table's
  // enum on the way in and back on the way out.
  std::optional<std::pair<uint16_t, uint8_t>> GetTechnologyData(uint16_t type, int level) override {
    const auto row = datatables::TechnologyTable()->GetTechnologyData(
        static_cast<nDataTables::TechnologyType>(type), level);
    // The lookup returns a row even when nothing matches, so a row with both type and level zero
    // is read as not found. Both must be zero: a row with a real type and level 0 is still
    // returned.
    if (row.TechnologyType == nDataTables::TechnologyType{} && row.TechnologyLevel == 0) {
      return std::nullopt;
    }
    // The level is narrowed to eight bits, so the pair can carry levels up to 255.
    return std::pair{static_cast<uint16_t>(row.TechnologyType),
                     static_cast<uint8_t>(row.TechnologyLevel)};
  }
  // Picks the ability list by building, then the row by level. nullopt has two causes the caller
  // cannot tell apart: the building is not one of the four producers, or its list has no row for
  // that level.
  std::optional<ProductionAbility> GetProductionAbility(BuildingType type, int level) override {
    const auto& b = *datatables::BuildingTable();
    switch (type) {
      case BuildingType::BT_Farm:
        return AbilityAt(b.BuildingAbility_Farm, level);
      case BuildingType::BT_LumberCamp:
        return AbilityAt(b.BuildingAbility_LumberCamp, level);
      case BuildingType::BT_Quarry:
        return AbilityAt(b.BuildingAbility_Quarry, level);
      case BuildingType::BT_IronMine:
        return AbilityAt(b.BuildingAbility_Ironmine, level);
      default:
        return std::nullopt;
    }
  }
  bool CheckResourceGatherAble(const packet_client2continent::TownFarmInfo& farm,
                               int32_t needAmount, int64_t now) override {
    return G::CheckResourceGatherAble(farm, needAmount, now);
  }
  // The pair is the duration in seconds first, then the boost ratio, taken from the first row for
  // the building.
  std::optional<std::pair<int32_t, float>> GetResourceBoost(BuildingType type) override {
    for (const auto& row : datatables::ItemTable()->Item_ResourceBoost) {
      if (row.BuildingType == type) return std::pair{row.DurationSec, row.BoostRatio};
    }
    return std::nullopt;
  }
  // Matches on the skill type alone and takes the first row's duration; the statue's level plays
  // no part.
  std::optional<int32_t> StatueBuffDurationSec(nDataTables::StatueBuffSkillType type) override {
    for (const auto& row : datatables::StatueTable()->StatueAttribute) {
      if (row.StatueBuffSkillType == type) return row.StatueBuff1DurationTime;
    }
    return std::nullopt;
  }
  // A type without a name in the table gives an empty string, so callers need no optional here.
  std::string GetDefenseWeponName(uint16_t type) override {
    return G::GetDefenseWeponName(datatables::DefenseWeaponTable()->DefenseWeaponLineUp,
                                  static_cast<nDataTables::DefenseWeaponType>(type))
        .value_or(std::string());
  }
  // An unknown unit gives nullopt instead of 0, so it is not mistaken for a unit without power.
  std::optional<double> UnitPower(uint16_t unitType) override {
    const auto* row =
        datatables::UnitTable()->FindUnitAttribute(static_cast<nDataTables::UnitType>(unitType));
    return row ? std::optional<double>(row->Power) : std::nullopt;
  }
  std::string GetUnitName(uint16_t unitType) override {
    return nDataTables::cUnitTable::GetUnitName(unitType);
  }
  // The group leaves as a plain number, so users of the interface do not need the table's enum.
  std::optional<int32_t> WreckItemGroupType(uint16_t wreckItemType) override {
    const auto group =
        datatables::WreckGroupOf(datatables::WreckBoxTable()->Wreck_Attribute,
                                 static_cast<nDataTables::WreckItemType>(wreckItemType));
    return group ? std::optional<int32_t>(static_cast<int32_t>(*group)) : std::nullopt;
  }
  // Needs a row for exactly this gate level; a level beyond the table gives nullopt, not the
  // highest row's value.
  std::optional<int32_t> GetMaxWallHP(int gateLevel) override {
    for (const auto& row : datatables::BuildingTable()->BuildingAbility_Gate) {
      if (row.Level == gateLevel) return row.MaxWallHP;
    }
    return std::nullopt;
  }
  // The burn kind of the terrain under the town picks the first burn row of that kind.
  std::optional<WallBurn> GetWallBurn(const std::vector<int32_t>& fieldPos) override {
    const auto* tile = G::GetTileAttribute(fieldPos);
    // A position without a tile has no burn kind, so there is no burn to report.
    if (!tile) return std::nullopt;
    for (const auto& row : datatables::BattleTable()->GateWallBurnType) {
      if (row.WallBattleBurnType == tile->WallBattleBurnType)
        return WallBurn{row.BurningTimeSec, row.WallDefenseValueDecreaseCycleSec,
                        row.DecreaseWallDefenseValue};
    }
    return std::nullopt;
  }
  int32_t CalcDecreaseWallDefenceValue(int32_t base) override {
    return G::CalcDecreaseWallDefenceValue(base);
  }
  // The account-linking popups belong to the UI layer.
  // A guest whose building reached a level the lord table names is advised to link the account.
  void OpenLinkingAdviceIfDue(BuildingType type, int level) override {
    // Unlike the other tables here, this one is tested first: without it there is no level
    // condition to check, and no advice is shown.
    const auto lords = datatables::LordTable();
    if (!lords || !rules::GameUtils::IsOpenableLinkingAdvicePopup(
                      core::services::Get<platform::PlatformSdk>(), lords->GuestUserLinkCondition,
                      type, level))
      return;
    // If the UI is not installed at this moment the advice is dropped, not remembered for later.
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->OpenPopupOfType(core::services::HubPopup::OptionAccountAdvice, false);
  }
  void ChattingShareLevel(BuildingType type, int level) override {
    if (auto* hub = GameRoutine::instance()) hub->ChattingShareLevel(type, level);
  }

  // The tutorial keeps the clock its town timers run on.
  bool IsPlayingForcedTuto() override { return Tutorial() && Tutorial()->IsPlayingForcedTuto(); }
  bool IsPauseTimer() override { return Tutorial() && Tutorial()->IsPauseTimer(); }
  // Without a tutorial no pause has built up, so 0 leaves a caller's time sum unchanged.
  int64_t TutoTimerPauseTick() override {
    return Tutorial() ? Tutorial()->TutoTimerPauseTick() : 0;
  }
  void AddTutoTimerPauseTick(int64_t nanoseconds) override {
    if (auto* t = Tutorial()) t->AddTutoTimerPauseTick(nanoseconds);
  }
  void ClearTutoTimerPauseTick() override {
    if (auto* t = Tutorial()) t->ClearTutoTimerPauseTick();
  }
  std::optional<nDataTables::ForcedTutorialGroupType> CurForcedTutorialGroup() override {
    return Tutorial() ? Tutorial()->CurForcedTutorialGroup() : std::nullopt;
  }
  void PlayContentsTuto(nDataTables::ContentsTutorialGroupType type) override {
    if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
      tutorial->PlayContentsTuto(type);
  }

  // The UI plays the sounds and the item flights; the item family answers the rest.
  void PlaySE(const std::string& clip) override {
    if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySE(clip);
  }
  void DecreaseItem(uint16_t itemType, int64_t count) override {
    if (auto* hub = GameRoutine::instance()) hub->DecreaseItem(itemType, count);
  }
  void UpdateInventory() override {
    if (auto* hub = GameRoutine::instance()) hub->UpdateInventory();
  }
  void IncreaseItem(uint16_t itemType, int64_t count) override {
    if (auto* hub = GameRoutine::instance()) hub->IncreaseItem(itemType, count);
  }
  // Asks the UI for the effect only; the item count does not change here but through IncreaseItem.
  void MakeGatheringItemEff(uint16_t itemType, int64_t count) override {
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->MakeGatheringItemEff(itemType, count);
  }
  void ReqGetGreatmanDocumentaryCollectionList() override {
    if (auto* hub = GameRoutine::instance()) hub->ReqGetGreatmanDocumentaryCollectionList();
  }
  void ReqGetGreatmanBuyConditionInfo() override {
    if (auto* hub = GameRoutine::instance()) hub->ReqGetGreatmanBuyConditionInfo();
  }
  void StartCoroutineMarchFromWatchTower() override {
    if (auto* hub = GameRoutine::instance()) hub->StartMarchFromWatchTower();
  }
  void OnBuildingMove(bool moving) override {
    // The hook is read at the time of the call, so one set later takes effect on the next move,
    // and an empty hook is skipped.
    if (auto& f = GetTownMoveHooks().onBuildingMove) f(moving);
  }
  void CloseBuildingMovePopup() override {
    if (auto& f = GetTownMoveHooks().closeBuildingMovePopup) f();
  }
};

// This object and the two below are built on first use and live until the program ends. The
// service registry is handed their plain addresses, so they must not be shorter-lived objects.
NoTutorial& TheNoTutorial() {
  static NoTutorial tutorial;
  return tutorial;
}
HubRulesImpl& TheHubRules() {
  static HubRulesImpl rules;
  return rules;
}
HubTownImpl& TheHubTown() {
  static HubTownImpl town;
  return town;
}

// Fills a service slot only when it is empty, so an implementation installed earlier keeps its
// place. Service is named by the caller because one object can serve several slots, as NoTutorial
// does; the pointer is converted to the right base for each.
template <class Service, class Impl>
void SetIfFree(Impl& impl) {
  if (!core::services::Get<Service>()) core::services::Set<Service>(&impl);
}

}  // namespace

// Tells whether a service pointer is the fallback tutorial. NoTutorial has two polymorphic bases,
// which sit at different addresses inside the one object: if HubTutorial were at offset 0 and
// Tutorial at 8, a pointer taken from the Tutorial slot would equal only the first cast below. A
// void pointer carries no type to adjust by, so both addresses are compared. Null gives false.
bool IsNoTutorial(const void* service) {
  return service == static_cast<const core::services::Tutorial*>(&TheNoTutorial()) ||
         service == static_cast<const core::services::HubTutorial*>(&TheNoTutorial());
}

// Can be called again without effect, since the slots are then taken. To win over these defaults
// by order alone, another implementation has to be set before this runs. The two tutorial slots
// are filled independently, so a real HubTutorial can stand beside the fallback Tutorial.
void InstallHubRuleServices() {
  SetIfFree<core::services::HubRules>(TheHubRules());
  SetIfFree<core::services::HubTown>(TheHubTown());
  SetIfFree<core::services::HubTutorial>(TheNoTutorial());
  SetIfFree<core::services::Tutorial>(TheNoTutorial());
}

}  // namespace routine

namespace routine {

// The one shared set of hooks, returned by reference so that whoever assigns them and HubTownImpl,
// which calls them, work on the same object. An assigned hook stays until it is overwritten, so
// what it captures must live as long.
TownMoveHooks& GetTownMoveHooks() {
  static TownMoveHooks hooks;
  return hooks;
}

}  // namespace routine

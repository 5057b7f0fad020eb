/*
 * Pins the member names, values and counts of the table enumerations, so that an accidental
 * insertion, removal or renumbering is noticed. AllEnumerations pairs each enumeration's runtime
 * description with its expected count, and the count and round-trip tests walk that one list. The
 * round-trip test shows that names and values agree with each other but not that the values are
 * the intended ones; the spot cases add that with literal numbers. The remaining tests cover
 * values with no member, the typed helper functions, and the width of MailType. A deliberate
 * change to an enumeration therefore has to be made here too, often in more than one place.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "base/Enum.h"
#include "tables/enums/AllEnums.h"

namespace nDataTables {
namespace {

// These checks run at compile time, so a change of underlying type stops the build instead of
// failing a test. The MailType width is checked again at run time through its EnumInfo in the last
// test, which ties the runtime description to the real type.
static_assert(std::is_same_v<std::underlying_type_t<MailType>, int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<ItemType>, int32_t>);
// Works only because EnumCount can be evaluated at compile time. The same number stands in the
// ItemType row of AllEnumerations, so a new item means changing both, and the grand total as well.
static_assert(base::EnumCount<ItemType>() == 2315);
// The value is one that plain counting from its neighbour would miss: IT_GoldCoin50000 is 10078
// and 10079 has no member, so this one needs its own stated value. If that were lost, the
// enumerator would slide down and the build would stop here.
static_assert(static_cast<int32_t>(ItemType::IT_GoldCoin100000) == 10080);

// One row of the count list. The row stores only the address of the description, so the object
// that EnumInfoFor refers to has to live as long as the list, which is until the program ends.
struct CountCase {
  const base::EnumInfo* info;
  // Typed in by hand and not taken from info, since a number derived from the description would
  // agree with it whatever the enumeration held.
  uint32_t count;
};

// Member counts as the enumerations are documented, one row per enumeration.
const std::vector<CountCase>& AllEnumerations() {
  // Built once, on the first call, and shared by the tests through a const reference. The rows are
  // in alphabetical order, which makes a missing or doubled one easier to spot, though no test
  // depends on the order. A new enumeration needs a row here and then new values for the number of
  // rows and the grand total in the count test; until it has a row, the round-trip test does not
  // look at it either.
  static const std::vector<CountCase> cases = {
      {&base::EnumInfoFor<AccelerationType>(), 10},
      {&base::EnumInfoFor<AchievementQuestType>(), 50},
      {&base::EnumInfoFor<AchievementUIType>(), 4},
      {&base::EnumInfoFor<ActionButtonType>(), 80},
      {&base::EnumInfoFor<ActionCashPackageType>(), 8},
      {&base::EnumInfoFor<ActionPointGroupType>(), 3},
      {&base::EnumInfoFor<ActionPointRankingGroupType>(), 5},
      {&base::EnumInfoFor<ActionPointRankingType>(), 7},
      {&base::EnumInfoFor<ActionPointType>(), 4},
      {&base::EnumInfoFor<ActiveEffectType>(), 24},
      {&base::EnumInfoFor<AdditionFunctionType>(), 6},
      {&base::EnumInfoFor<AgeType>(), 5},
      {&base::EnumInfoFor<AllanceFortressStateType>(), 8},
      {&base::EnumInfoFor<AllianceAchievementType>(), 11},
      {&base::EnumInfoFor<AllianceAdmissionType>(), 2},
      {&base::EnumInfoFor<AllianceContributeSlotType>(), 4},
      {&base::EnumInfoFor<AllianceContributeType>(), 3},
      {&base::EnumInfoFor<AllianceDepotStateType>(), 4},
      {&base::EnumInfoFor<AllianceFarmStateType>(), 6},
      {&base::EnumInfoFor<AllianceFieldObjHistoryStateType>(), 10},
      {&base::EnumInfoFor<AllianceFieldObjStateType>(), 5},
      {&base::EnumInfoFor<AllianceHelpType>(), 6},
      {&base::EnumInfoFor<AllianceHistoryType>(), 5},
      {&base::EnumInfoFor<AllianceMarkImage>(), 4},
      {&base::EnumInfoFor<AllianceMissionGradeType>(), 7},
      {&base::EnumInfoFor<AllianceMonsterGrade>(), 6},
      {&base::EnumInfoFor<AllianceMonsterHistoryType>(), 4},
      {&base::EnumInfoFor<AllianceMonsterRewardType>(), 3},
      {&base::EnumInfoFor<AllianceMonsterStateType>(), 5},
      {&base::EnumInfoFor<AllianceNationalFlagType>(), 92},
      {&base::EnumInfoFor<AlliancePrivilegeFunction>(), 42},
      {&base::EnumInfoFor<AlliancePrivilegeLevelGroup>(), 6},
      {&base::EnumInfoFor<AllianceRankingType>(), 3},
      {&base::EnumInfoFor<AllianceSymbolContentsType>(), 5},
      {&base::EnumInfoFor<AllianceSymbolOptionGroupType>(), 96},
      {&base::EnumInfoFor<AllianceSymbolOptionType>(), 10},
      {&base::EnumInfoFor<AllianceSymbolType>(), 16},
      {&base::EnumInfoFor<AllianceSymbolValueType>(), 97},
      {&base::EnumInfoFor<AllianceTechnologyCategoryType>(), 7},
      {&base::EnumInfoFor<AllianceTechnologyType>(), 81},
      {&base::EnumInfoFor<AllianceTerritoryIdentificationType>(), 3},
      {&base::EnumInfoFor<AppMarketType>(), 4},
      {&base::EnumInfoFor<ArtifactDisplayCategoryType>(), 10},
      {&base::EnumInfoFor<ArtifactEquipmentSlotType>(), 7},
      {&base::EnumInfoFor<ArtifactFragmentExploreTimeType>(), 5},
      {&base::EnumInfoFor<ArtifactFragmentNationType>(), 3},
      {&base::EnumInfoFor<ArtifactPresetType>(), 4},
      {&base::EnumInfoFor<ArtifactSetGroupType>(), 25},
      {&base::EnumInfoFor<ArtifactStateType>(), 4},
      {&base::EnumInfoFor<ArtifactType>(), 61},
      {&base::EnumInfoFor<BankDepositDayType>(), 5},
      {&base::EnumInfoFor<BattleCaseTypeGroup>(), 20},
      {&base::EnumInfoFor<BattleResultType>(), 3},
      {&base::EnumInfoFor<BattleRollTypeGroup>(), 3},
      {&base::EnumInfoFor<BattleScaleType>(), 4},
      {&base::EnumInfoFor<BattleTypeGroup>(), 11},
      {&base::EnumInfoFor<BuffEffectGroupType>(), 95},
      {&base::EnumInfoFor<BuffEffectIDType>(), 624},
      {&base::EnumInfoFor<BuffType>(), 14},
      {&base::EnumInfoFor<BuildBuildingInfoType>(), 6},
      {&base::EnumInfoFor<BuildHammerSlot>(), 4},
      {&base::EnumInfoFor<BuildHammerType>(), 3},
      {&base::EnumInfoFor<BuildingGroupType>(), 42},
      {&base::EnumInfoFor<BuildingPointGroupType>(), 8},
      {&base::EnumInfoFor<BuildingState>(), 33},
      {&base::EnumInfoFor<BuildingType>(), 48},
      {&base::EnumInfoFor<BuildingUpgradeItemShopTapType>(), 5},
      {&base::EnumInfoFor<BuyConditionResourceType>(), 36},
      {&base::EnumInfoFor<BuyGoldActionType>(), 47},
      {&base::EnumInfoFor<CameraConditionType>(), 3},
      {&base::EnumInfoFor<CardGameWinType>(), 4},
      {&base::EnumInfoFor<CardSymbolType>(), 13},
      {&base::EnumInfoFor<CashChargeEventRewardType>(), 12},
      {&base::EnumInfoFor<CashChargeEventType>(), 12},
      {&base::EnumInfoFor<CashPackageRechargeType>(), 4},
      {&base::EnumInfoFor<CashSalesGroupType>(), 7},
      {&base::EnumInfoFor<CashUItype>(), 2},
      {&base::EnumInfoFor<ChangeDataFlag>(), 50},
      {&base::EnumInfoFor<CharacterPostionType>(), 4},
      {&base::EnumInfoFor<ChattingMessageType>(), 54},
      {&base::EnumInfoFor<ChattingType>(), 3},
      {&base::EnumInfoFor<ClientQuestUseType>(), 18},
      {&base::EnumInfoFor<CommonRewardTypeGroup>(), 4},
      {&base::EnumInfoFor<ConstValueType>(), 82},
      {&base::EnumInfoFor<ContentHelpGroupType>(), 46},
      {&base::EnumInfoFor<ContentHelpType>(), 20},
      {&base::EnumInfoFor<ContentScheduleDayType>(), 8},
      {&base::EnumInfoFor<ContentTypeGroup>(), 26},
      {&base::EnumInfoFor<ContentsTutorialGroupType>(), 118},
      {&base::EnumInfoFor<ContinentPalaceTypeGroup>(), 10},
      {&base::EnumInfoFor<CreateSpiritCaseType>(), 5},
      {&base::EnumInfoFor<CrownCoinShopTapType>(), 7},
      {&base::EnumInfoFor<DeckCategory>(), 5},
      {&base::EnumInfoFor<DecorationFlagType>(), 13},
      {&base::EnumInfoFor<DefenseWeaponGroupType>(), 5},
      {&base::EnumInfoFor<DefenseWeaponType>(), 13},
      {&base::EnumInfoFor<DetailDisplayPopup>(), 8},
      {&base::EnumInfoFor<DisplayDirection>(), 42},
      {&base::EnumInfoFor<DisplayEffect>(), 161},
      {&base::EnumInfoFor<DurationActiveSkillType>(), 2},
      {&base::EnumInfoFor<EffectApplyRangeType>(), 4},
      {&base::EnumInfoFor<EffectArgApplyType>(), 6},
      {&base::EnumInfoFor<EffectDisplayType>(), 7},
      {&base::EnumInfoFor<EffectGroupType>(), 173},
      {&base::EnumInfoFor<EffectType>(), 910},
      {&base::EnumInfoFor<EffectTypeID>(), 820},
      {&base::EnumInfoFor<EliteBanditType>(), 31},
      {&base::EnumInfoFor<EmoticonGroupType>(), 3},
      {&base::EnumInfoFor<EmoticonValueType>(), 97},
      {&base::EnumInfoFor<EmperorType>(), 4},
      {&base::EnumInfoFor<ErrorCode>(), 63},
      {&base::EnumInfoFor<ErrorPopupActionType>(), 23},
      {&base::EnumInfoFor<EventNowbieRewardStateType>(), 4},
      {&base::EnumInfoFor<ExpressionType>(), 5},
      {&base::EnumInfoFor<FOState>(), 3},
      {&base::EnumInfoFor<FieldActionButtonType>(), 53},
      {&base::EnumInfoFor<FieldBallistaObjType>(), 5},
      {&base::EnumInfoFor<FieldObjCategoryType>(), 19},
      {&base::EnumInfoFor<FieldObjExplainCategoryType>(), 10},
      {&base::EnumInfoFor<FieldObjType>(), 39},
      {&base::EnumInfoFor<FieldObjectGroupType>(), 4},
      {&base::EnumInfoFor<FirstRecommandPopupType>(), 4},
      {&base::EnumInfoFor<ForceMoveTownType>(), 3},
      {&base::EnumInfoFor<ForcedTutorialGroupType>(), 16},
      {&base::EnumInfoFor<ForcedTutorialStartingBackgroundType>(), 3},
      {&base::EnumInfoFor<GamePushType>(), 1},
      {&base::EnumInfoFor<GetWalletRoute>(), 25},
      {&base::EnumInfoFor<GiftHistorySaveType>(), 3},
      {&base::EnumInfoFor<GiftShopCategoryType>(), 3},
      {&base::EnumInfoFor<GiftType>(), 3},
      {&base::EnumInfoFor<GoldCashPackageGroupType>(), 13},
      {&base::EnumInfoFor<GoldCashPackageType>(), 13},
      {&base::EnumInfoFor<GoodsPopupTabType>(), 3},
      {&base::EnumInfoFor<GoodsPopupType>(), 2},
      {&base::EnumInfoFor<GoodsRibbonType>(), 4},
      {&base::EnumInfoFor<GoodsType>(), 160},
      {&base::EnumInfoFor<GreatManGroupType>(), 9},
      {&base::EnumInfoFor<GreatManType>(), 52},
      {&base::EnumInfoFor<GreatmanDocumentaryType>(), 201},
      {&base::EnumInfoFor<GreatmanFragmentDrawRewardType>(), 4},
      {&base::EnumInfoFor<GreatmanFragmentSummonStateType>(), 4},
      {&base::EnumInfoFor<GreatmanFragmentSummonType>(), 3},
      {&base::EnumInfoFor<GreatmanGetExpType>(), 5},
      {&base::EnumInfoFor<GreatmanHistoryType>(), 7},
      {&base::EnumInfoFor<GreatmanSkillSlotType>(), 7},
      {&base::EnumInfoFor<GreatmanSkillType>(), 204},
      {&base::EnumInfoFor<GreatmanSkillTypeGroup>(), 4},
      {&base::EnumInfoFor<GreatmanStateGroupType>(), 8},
      {&base::EnumInfoFor<GreatmanTrainingSlotType>(), 5},
      {&base::EnumInfoFor<GroupCashPackageGroupType>(), 2},
      {&base::EnumInfoFor<GroupCashPackageType>(), 4},
      {&base::EnumInfoFor<GrowthCashPackageType>(), 3},
      {&base::EnumInfoFor<HammerSlotState>(), 4},
      {&base::EnumInfoFor<HammerSlotType>(), 4},
      {&base::EnumInfoFor<HeadCategoryType>(), 6},
      {&base::EnumInfoFor<HelpDisplayType>(), 6},
      {&base::EnumInfoFor<IconDisplayAtlasGroupType>(), 15},
      {&base::EnumInfoFor<IconDisplayAtlasType>(), 16},
      {&base::EnumInfoFor<IdentificationFriendOrFoeType>(), 4},
      {&base::EnumInfoFor<IntegrateShopGroupType>(), 4},
      {&base::EnumInfoFor<IntegrateShopScheduleType>(), 3},
      {&base::EnumInfoFor<IntegrateShopType>(), 31},
      {&base::EnumInfoFor<IntegrateShopUseType>(), 4},
      {&base::EnumInfoFor<InventoryItemGroupType>(), 8},
      {&base::EnumInfoFor<InventoryLocationType>(), 6},
      {&base::EnumInfoFor<IslandInfoCategoryType>(), 3},
      {&base::EnumInfoFor<ItemDisplayGroupType>(), 68},
      {&base::EnumInfoFor<ItemGradeType>(), 7},
      {&base::EnumInfoFor<ItemInfoType>(), 4},
      {&base::EnumInfoFor<ItemType>(), 2315},
      {&base::EnumInfoFor<ItemUseType>(), 37},
      {&base::EnumInfoFor<LocalSaveKey>(), 49},
      {&base::EnumInfoFor<LordDetailGroup>(), 7},
      {&base::EnumInfoFor<LordDetailGroupData>(), 149},
      {&base::EnumInfoFor<LordEffectGroupDisplay>(), 34},
      {&base::EnumInfoFor<LordOptionDataType>(), 7},
      {&base::EnumInfoFor<LordRankingType>(), 12},
      {&base::EnumInfoFor<LordRelationType>(), 3},
      {&base::EnumInfoFor<LordSkillCategoryType>(), 4},
      {&base::EnumInfoFor<LordSkillType>(), 119},
      {&base::EnumInfoFor<MailCategoryType>(), 7},
      {&base::EnumInfoFor<MailType>(), 93},
      {&base::EnumInfoFor<MarchFailReasonType>(), 13},
      {&base::EnumInfoFor<MarchPresetType>(), 4},
      {&base::EnumInfoFor<MarchUniqueType>(), 4},
      {&base::EnumInfoFor<MarketGoodsCategoryType>(), 10},
      {&base::EnumInfoFor<MarketSaleGradeType>(), 8},
      {&base::EnumInfoFor<MedalType>(), 20},
      {&base::EnumInfoFor<MinaGameShopTapType>(), 3},
      {&base::EnumInfoFor<MiniGameModeType>(), 6},
      {&base::EnumInfoFor<MiniGameRuleType>(), 7},
      {&base::EnumInfoFor<MiniGameType>(), 3},
      {&base::EnumInfoFor<MissionEventGradeType>(), 6},
      {&base::EnumInfoFor<MonsterInvadeAllianceConditionType>(), 3},
      {&base::EnumInfoFor<MonsterInvadeDefenderType>(), 3},
      {&base::EnumInfoFor<MonsterInvadeFailType>(), 5},
      {&base::EnumInfoFor<MonsterInvadeType>(), 3},
      {&base::EnumInfoFor<MonsterInvadeUserConditionType>(), 5},
      {&base::EnumInfoFor<MonsterMarchType>(), 2},
      {&base::EnumInfoFor<MultiMarchCurrentState>(), 5},
      {&base::EnumInfoFor<MultiMarchPurpose>(), 5},
      {&base::EnumInfoFor<NationType>(), 11},
      {&base::EnumInfoFor<NationalTreasureType>(), 9},
      {&base::EnumInfoFor<NetworkGetErrorType>(), 7},
      {&base::EnumInfoFor<NormalCashPackageGroupType>(), 324},
      {&base::EnumInfoFor<NormalCashPackageType>(), 304},
      {&base::EnumInfoFor<NormalCashPackageUIGroupType>(), 16},
      {&base::EnumInfoFor<NotiInfoType>(), 15},
      {&base::EnumInfoFor<OpenConditionalType>(), 4},
      {&base::EnumInfoFor<PackageCategoryType>(), 6},
      {&base::EnumInfoFor<PalaceHelpType>(), 6},
      {&base::EnumInfoFor<PalaceHistoryBattleType>(), 7},
      {&base::EnumInfoFor<PalacePostType>(), 17},
      {&base::EnumInfoFor<PhaseQuestGroupType>(), 11},
      {&base::EnumInfoFor<PlatformType>(), 4},
      {&base::EnumInfoFor<PlayTimeRewardType>(), 5},
      {&base::EnumInfoFor<PlunderGreatmanHistoryType>(), 6},
      {&base::EnumInfoFor<PlunderGreatmanReturnType>(), 5},
      {&base::EnumInfoFor<PointRewardStepType>(), 8},
      {&base::EnumInfoFor<PositionType>(), 4},
      {&base::EnumInfoFor<PushContentType>(), 89},
      {&base::EnumInfoFor<PushGroupType>(), 23},
      {&base::EnumInfoFor<QuestBoardGradeType>(), 7},
      {&base::EnumInfoFor<QuestBoardObjectiveType>(), 5},
      {&base::EnumInfoFor<QuestBoardProgressType>(), 6},
      {&base::EnumInfoFor<QuestCompleteType>(), 3},
      {&base::EnumInfoFor<QuestGroup>(), 5},
      {&base::EnumInfoFor<QuestProgressGroup>(), 4},
      {&base::EnumInfoFor<QuestRecycleType>(), 5},
      {&base::EnumInfoFor<RaidMonsterAppearArea>(), 17},
      {&base::EnumInfoFor<RaidMonsterType>(), 5},
      {&base::EnumInfoFor<RallyStandbyTimeType>(), 13},
      {&base::EnumInfoFor<RecommendCashPackageType>(), 3},
      {&base::EnumInfoFor<RepeatWorkType>(), 45},
      {&base::EnumInfoFor<RoyalGiftType>(), 4},
      {&base::EnumInfoFor<RuinsExploreTimeType>(), 5},
      {&base::EnumInfoFor<RuntimePlatform>(), 29},
      {&base::EnumInfoFor<ScountResultType>(), 4},
      {&base::EnumInfoFor<ScoutInfoType>(), 29},
      {&base::EnumInfoFor<SeasonalEventDisplayType>(), 6},
      {&base::EnumInfoFor<SeasonalEventType>(), 4},
      {&base::EnumInfoFor<SelectNationType>(), 4},
      {&base::EnumInfoFor<ShopTapType>(), 7},
      {&base::EnumInfoFor<SingleMarchCurrentState>(), 7},
      {&base::EnumInfoFor<SingleMarchPurpose>(), 10},
      {&base::EnumInfoFor<SingleMarchSpeedCheckType>(), 6},
      {&base::EnumInfoFor<SlotContentCategoryType>(), 2},
      {&base::EnumInfoFor<SlotEquipItemType>(), 21},
      {&base::EnumInfoFor<SlotEquipmentFunctionType>(), 6},
      {&base::EnumInfoFor<SlotEquipmentGroupType>(), 4},
      {&base::EnumInfoFor<SlotEquipmentSlotType>(), 61},
      {&base::EnumInfoFor<SlotMachineSymbolType>(), 13},
      {&base::EnumInfoFor<SlotMachineWinRewardType>(), 35},
      {&base::EnumInfoFor<StackableType>(), 7},
      {&base::EnumInfoFor<StatueBuffSkillType>(), 6},
      {&base::EnumInfoFor<StoryDungeonChapterType>(), 16},
      {&base::EnumInfoFor<StoryDungeonResultType>(), 6},
      {&base::EnumInfoFor<SymbolPresetType>(), 9},
      {&base::EnumInfoFor<SystemLanguage>(), 43},
      {&base::EnumInfoFor<SystemLanguageType>(), 17},
      {&base::EnumInfoFor<TechnologyCategoryType>(), 5},
      {&base::EnumInfoFor<TechnologyType>(), 212},
      {&base::EnumInfoFor<TileTerritoryCheckType>(), 3},
      {&base::EnumInfoFor<TimeQuestGradeType>(), 6},
      {&base::EnumInfoFor<TownArtifactRestoratinWorkState>(), 5},
      {&base::EnumInfoFor<TownBuildHammerWorkState>(), 5},
      {&base::EnumInfoFor<TownCraftDefWeaponWorkState>(), 5},
      {&base::EnumInfoFor<TownGreatmanResearchWorkState>(), 5},
      {&base::EnumInfoFor<TownGreatmanTrainingWorkState>(), 5},
      {&base::EnumInfoFor<TownResProduceWorkState>(), 3},
      {&base::EnumInfoFor<TownRuinExploreWorkState>(), 4},
      {&base::EnumInfoFor<TownTechResearchWorkState>(), 5},
      {&base::EnumInfoFor<TownTrainingWorkState>(), 5},
      {&base::EnumInfoFor<TownUnitTreatmentWorkState>(), 4},
      {&base::EnumInfoFor<TroopActionButtonType>(), 7},
      {&base::EnumInfoFor<TroopSlotType>(), 8},
      {&base::EnumInfoFor<TroopState>(), 6},
      {&base::EnumInfoFor<TutorialSpecialAtionType>(), 240},
      {&base::EnumInfoFor<UnitAttackTypeGroup>(), 3},
      {&base::EnumInfoFor<UnitClassType>(), 5},
      {&base::EnumInfoFor<UnitGroupSkill>(), 41},
      {&base::EnumInfoFor<UnitGroupSkillType>(), 9},
      {&base::EnumInfoFor<UnitGroupType>(), 9},
      {&base::EnumInfoFor<UnitPartTypeGroup>(), 3},
      {&base::EnumInfoFor<UnitRangeType>(), 3},
      {&base::EnumInfoFor<UnitSkillApplyRangeType>(), 18},
      {&base::EnumInfoFor<UnitType>(), 266},
      {&base::EnumInfoFor<UseImageGroupType>(), 9},
      {&base::EnumInfoFor<UseWalletRoute>(), 40},
      {&base::EnumInfoFor<UserActionType>(), 193},
      {&base::EnumInfoFor<VoteType>(), 5},
      {&base::EnumInfoFor<VoucherCashPackageGroupType>(), 12},
      {&base::EnumInfoFor<VoucherCashPackageRewardType>(), 3},
      {&base::EnumInfoFor<VoucherCashPackageType>(), 12},
      {&base::EnumInfoFor<VoucherPackageBuyPopup>(), 2},
      {&base::EnumInfoFor<WallBattleBurnType>(), 3},
      {&base::EnumInfoFor<WalletType>(), 8},
      {&base::EnumInfoFor<WonderFieldObjStateType>(), 8},
      {&base::EnumInfoFor<WonderObjGuardianType>(), 4},
      {&base::EnumInfoFor<WorkSpeedTypeGroup>(), 17},
      {&base::EnumInfoFor<WorkingListType>(), 20},
      {&base::EnumInfoFor<WorkinglistNotiCountType>(), 18},
      {&base::EnumInfoFor<WorldConquestAreaType>(), 6},
      {&base::EnumInfoFor<WorldConquestIslandType>(), 120},
      {&base::EnumInfoFor<WorldConquestMinimapPixelType>(), 11},
      {&base::EnumInfoFor<WorldConquestPowerType>(), 6},
      {&base::EnumInfoFor<WorldConquestTileStateType>(), 7},
      {&base::EnumInfoFor<WorldErrorCode>(), 1},
      {&base::EnumInfoFor<WorldTreasureDropGradeType>(), 11},
      {&base::EnumInfoFor<WorldTreasureHistoryType>(), 4},
      {&base::EnumInfoFor<WorldTreasureSkillSlotType>(), 9},
      {&base::EnumInfoFor<WorldTreasureSkillType>(), 25},
      {&base::EnumInfoFor<WorldTreasureSkillTypeGroup>(), 5},
      {&base::EnumInfoFor<WorldTreasureType>(), 9},
      {&base::EnumInfoFor<WreckItemGroupType>(), 4},
      {&base::EnumInfoFor<WreckItemType>(), 91},
  };
  return cases;
}

// Compares three things: the number of rows, each row's count and the sum over all rows. Adding
// one member to ItemType, for example, turns its 2315 into 2316 and the sum of 11770 into 11771,
// so both literals must move together.
TEST(EnumCountsTest, EveryEnumerationHasItsDocumentedMemberCount) {
  // Guards the list itself. Without it, a row deleted together with a matching change to the total
  // would leave that enumeration untested and nothing would fail.
  EXPECT_EQ(AllEnumerations().size(), 316u);
  uint64_t total = 0;
  for (const CountCase& c : AllEnumerations()) {
    // A mismatch does not end the loop, so one run reports every enumeration whose count is off.
    // The name is added to the message because the failing expression reads the same for each row.
    EXPECT_EQ(c.info->Count(), c.count) << c.info->Name();
    // Adds the actual count and not the expected one from the row. The sum therefore depends on
    // the enumerations alone, and editing a row to fit a changed enumeration still leaves the
    // total to be dealt with.
    total += c.info->Count();
  }
  EXPECT_EQ(total, 11770u);
}

// Goes from name to value and back for the members of each listed enumeration. The way back is not
// always to the same name: when several members share a value, the first of them in member order
// is the one expected.
TEST(EnumCountsTest, EveryMemberRoundTripsNameValueName) {
  for (const CountCase& c : AllEnumerations()) {
    const base::EnumInfo& info = *c.info;
    std::map<int64_t, std::string> first;
    // emplace leaves an existing entry alone, so the first name seen for a value stays. If members
    // A and B both had value 5, in that order, the map would hold 5 -> A, and NameOf(5) would have
    // to give A for both. Assigning with the index operator would keep the last name instead and
    // turn the expectation round.
    for (const base::EnumMember& m : info.Members()) first.emplace(m.value, m.name);
    // A second pass over the same members is needed because the map must be complete before it is
    // used. By then each value has an entry, so the index lookup below finds a name and does not
    // insert an empty one.
    for (const base::EnumMember& m : info.Members()) {
      // Confirms that the value can be held by the enumeration's underlying type, which the
      // lookups below take for granted. Being an ASSERT, a failure here leaves the whole test, so
      // the enumerations after this one are not looked at in that run.
      ASSERT_TRUE(info.Fits(m.value)) << info.Name() << "::" << m.name;
      EXPECT_EQ(info.ValueOf(m.name), m.value) << info.Name() << "::" << m.name;
      // Parse is checked beside ValueOf because both accept a member name and have to agree on it.
      // The typed tests further down show that parsing through ParseEnum also takes a number
      // written as text.
      EXPECT_EQ(info.Parse(m.name), m.value) << info.Name() << "::" << m.name;
      EXPECT_EQ(info.NameOf(m.value), first[m.value]) << info.Name() << " " << m.value;
    }
  }
}

// One member whose value is written out by hand. The name is kept as text and the value as a
// 64-bit number so that members of different enumerations fit in one array.
struct SpotCase {
  const base::EnumInfo* info;
  const char* name;
  int64_t value;
};

// Picks members at the places where a value is easiest to get wrong: the first and last of a run,
// both sides of a gap, and the start of a new range. With the counts above, an end point says a
// lot about the middle. ChangeDataFlag has 50 members and ends at 49, which fits a run from 0
// without holes, while ChattingMessageType has 54 members and reaches 54, which fits 0 to 54 with
// the single value 44 left out.
TEST(EnumCountsTest, RunsStepsGapsAndStatedValues) {
  // A number inside a name is not a reliable guide to the value. EVT_160 is 160, but
  // BEIT_TroopAttack_10 is 5 and BEIT_TroopAttack_15 is 6, going up by one for each step of five
  // until BEIT_TroopAttack_50 at 13. IT_Greatman39Fragment is 50038, because that run starts at
  // 50000 with number 01. Prefixes do not identify the enumeration either: EC_ occurs in both
  // ErrorCode and WorldErrorCode, so each row names its enumeration explicitly.
  const SpotCase cases[] = {
      {&base::EnumInfoFor<ChangeDataFlag>(), "CDF_Fieldobj", 0},
      {&base::EnumInfoFor<ChangeDataFlag>(), "CDF_NewNotice", 16},
      {&base::EnumInfoFor<ChangeDataFlag>(), "CDF_MyTownInfo", 49},
      {&base::EnumInfoFor<ItemType>(), "IT_GoldCoin50000", 10078},
      {&base::EnumInfoFor<ItemType>(), "IT_GoldCoin100000", 10080},
      {&base::EnumInfoFor<ItemType>(), "IT_Food50000", 11010},
      {&base::EnumInfoFor<ItemType>(), "IT_Food150000", 11012},
      {&base::EnumInfoFor<ItemType>(), "IT_VIP2d", 5007},
      {&base::EnumInfoFor<ItemType>(), "IT_VIP7d", 5012},
      {&base::EnumInfoFor<ItemType>(), "IT_AccumAttendEventItem100", 40100},
      {&base::EnumInfoFor<ItemType>(), "IT_Greatman01Fragment", 50000},
      {&base::EnumInfoFor<ItemType>(), "IT_Greatman39Fragment", 50038},
      {&base::EnumInfoFor<BuyConditionResourceType>(), "BCRT_4StarGM", 103},
      {&base::EnumInfoFor<BuyConditionResourceType>(), "BCRT_Event20", 1020},
      {&base::EnumInfoFor<EmoticonValueType>(), "EVT_001", 1},
      {&base::EnumInfoFor<EmoticonValueType>(), "EVT_036", 36},
      {&base::EnumInfoFor<EmoticonValueType>(), "EVT_101", 101},
      {&base::EnumInfoFor<EmoticonValueType>(), "EVT_160", 160},
      {&base::EnumInfoFor<ChattingMessageType>(), "CMT_AllianceCallofTownMultiMarchJoin", 43},
      {&base::EnumInfoFor<ChattingMessageType>(), "CMT_AllianceCallofBallistaMultiMarchJoin", 45},
      {&base::EnumInfoFor<ChattingMessageType>(), "CMT_ManyGiftNoti", 54},
      {&base::EnumInfoFor<SlotEquipmentSlotType>(), "SEST_01", 1},
      {&base::EnumInfoFor<SlotEquipmentSlotType>(), "SEST_60", 60},
      {&base::EnumInfoFor<BuffEffectIDType>(), "BEIT_TroopAttack_10", 5},
      {&base::EnumInfoFor<BuffEffectIDType>(), "BEIT_TroopAttack_15", 6},
      {&base::EnumInfoFor<BuffEffectIDType>(), "BEIT_TroopAttack_50", 13},
      {&base::EnumInfoFor<ActionCashPackageType>(), "ACPT_Load_Level_Up_12", 2},
      {&base::EnumInfoFor<ActionCashPackageType>(), "ACPT_Castle_Level_Up_23", 7},
      {&base::EnumInfoFor<PlayTimeRewardType>(), "PTRT_60min", 4},
      {&base::EnumInfoFor<RuntimePlatform>(), "IPhonePlayer", 8},
      {&base::EnumInfoFor<RuntimePlatform>(), "Android", 11},
      {&base::EnumInfoFor<RuntimePlatform>(), "Platform31", 31},
      {&base::EnumInfoFor<GreatManType>(), "GMT_Greatman39", 39},
      {&base::EnumInfoFor<GreatManType>(), "GMT_Elder", 1000},
      {&base::EnumInfoFor<GreatManType>(), "GMT_Npc_Beggar", 1011},
      {&base::EnumInfoFor<GreatmanSkillType>(), "GST_Skill203", 203},
      {&base::EnumInfoFor<GreatmanDocumentaryType>(), "GMDT_Entry200", 200},
      {&base::EnumInfoFor<StackableType>(), "RT_Iron", 2},
      {&base::EnumInfoFor<StackableType>(), "RT_SilverCoin", 6},
      {&base::EnumInfoFor<StoryDungeonChapterType>(), "STCD_None", 0},
      {&base::EnumInfoFor<WorkinglistNotiCountType>(), "FreeBuild_PeriodHammer", 17},
      {&base::EnumInfoFor<WorldErrorCode>(), "EC_apifail", 0},
      {&base::EnumInfoFor<MarchFailReasonType>(), "MFRT_ProgressMonsterInvade", 12},
      {&base::EnumInfoFor<WorldConquestMinimapPixelType>(), "WCMPT_MapInUnusedTile", 10},
      {&base::EnumInfoFor<SystemLanguage>(), "Afrikaans", 0},
      {&base::EnumInfoFor<SystemLanguage>(), "Unknown", 42},
      {&base::EnumInfoFor<UserActionType>(), "UAT_Build", 1},
      {&base::EnumInfoFor<UserActionType>(), "UAT_AttackMonsterCount", 20},
      {&base::EnumInfoFor<UserActionType>(), "UAT_MonsterBattleWinCount", 22},
      {&base::EnumInfoFor<UserActionType>(), "UAT_SelectNation", 59},
      {&base::EnumInfoFor<UserActionType>(), "UAT_EnemyUnitKillPower", 149},
      {&base::EnumInfoFor<UserActionType>(), "UAT_NewbieEventDaillyAttand", 150},
      {&base::EnumInfoFor<UserActionType>(), "UAT_GetPurchasedGoldCoin", 151},
      {&base::EnumInfoFor<UserActionType>(), "UAT_UseAllTypeGoldCoin", 152},
      {&base::EnumInfoFor<UserActionType>(), "UAT_ArtifactPromotionCount", 160},
      {&base::EnumInfoFor<UserActionType>(), "UAT_DoneTimeQuestCount", 172},
      {&base::EnumInfoFor<UserActionType>(), "UAT_GetPassionPoint", 192},
  };
  for (const SpotCase& c : cases) {
    // Checks the literal value, which the round-trip test cannot do: if a whole run moved up by
    // one, names and values would still agree with each other there, but this line would fail.
    EXPECT_EQ(c.info->ValueOf(c.name), c.value) << c.info->Name() << "::" << c.name;
    // The reverse lookup also requires the listed name to be the first one for its value, so a
    // later alias of another member cannot be used as a row here.
    EXPECT_EQ(c.info->NameOf(c.value), c.name) << c.info->Name() << " " << c.value;
  }
}

// The counterpart of the spot cases: it checks that values inside a gap are not taken for members.
// The range between the smallest and the largest value is therefore not enough to decide whether a
// number read from data is valid.
TEST(EnumCountsTest, SparseEnumerationsLeaveTheirGapsEmpty) {
  // 44 lies between CMT_AllianceCallofTownMultiMarchJoin at 43 and
  // CMT_AllianceCallofBallistaMultiMarchJoin at 45. A member added without a stated value after
  // the one at 43 would take 44 and fail here.
  EXPECT_FALSE(base::IsDefined(static_cast<ChattingMessageType>(44)));
  // These three gaps explain the count of RuntimePlatform: 0 to 31 are 32 values, and without 6,
  // 14 and 29 there remain the 29 members expected in the list above.
  for (int32_t gap : {6, 14, 29}) EXPECT_FALSE(base::IsDefined(static_cast<RuntimePlatform>(gap)));
  EXPECT_FALSE(base::IsDefined(static_cast<ItemType>(10079)));
  // A value without a member is named by its decimal digits, not by an empty text, so it stays
  // readable wherever the name is printed.
  EXPECT_EQ(base::EnumName(static_cast<ChattingMessageType>(44)), "44");

  // Declared as int64_t to match the member values, since std::max needs both arguments to have
  // the same type.
  int64_t largest = 0;
  for (const base::EnumMember& m : base::EnumMembers<ItemType>())
    largest = std::max(largest, m.value);
  // The same value as IT_Greatman39Fragment in the spot cases, so that item is the top of the
  // range. An item with a higher number changes this line even when the existing members keep
  // their values. With 2315 members spread up to 50038, an array indexed by item value would be
  // mostly empty.
  EXPECT_EQ(largest, 50038);
}

// The other tests work largely through EnumInfo, with plain numbers and text. This one uses the
// templates that take or return the enumeration type itself and checks that they give the same
// answers.
TEST(EnumCountsTest, TypedAccessMatchesTheTables) {
  EXPECT_EQ(base::EnumName(ChangeDataFlag::CDF_NewNotice), "CDF_NewNotice");
  // The parsed result is compared with the enumerator and, on the next line, the enumerator with
  // its number. Together they tie the text to 62, the last value if the 63 members of ErrorCode
  // run from 0 without a gap.
  EXPECT_EQ(base::ParseEnum<ErrorCode>("EC_LeaderBuffOverUse"), ErrorCode::EC_LeaderBuffOverUse);
  EXPECT_EQ(static_cast<int32_t>(ErrorCode::EC_LeaderBuffOverUse), 62);
  // The expected side is a cast from 92 and not the enumerator, so the name and the number are
  // both pinned by this one comparison.
  EXPECT_EQ(base::ParseEnum<MailType>("MT_GroupCashPackage_AllianceReward"),
            static_cast<MailType>(92));
  // Names are kept letter for letter, misspellings included.
  EXPECT_TRUE(base::ParseEnum<TutorialSpecialAtionType>("TSAT_None").has_value());
  // Only the presence of a result is checked here, not its value. Correcting the spelling in the
  // enumeration would make the old text stop parsing, and any data that holds the old name would
  // no longer be understood.
  EXPECT_TRUE(base::ParseEnum<ConstValueType>("CVT_Commuity_DefaultNationWord").has_value());
}

// Covers two separate needs: the type itself is a signed 32-bit one, while its values also have to
// survive a trip through a narrower unsigned field. The loop checks the second for each member, so
// a new mail type is covered as soon as it is added.
TEST(MailTypeWidth, IsThirtyTwoBitSignedAndStillReadsEveryWireAndSheetValue) {
  const base::EnumInfo& info = base::EnumInfoFor<MailType>();
  // Size and sign are read from the runtime description, while the static_assert near the top
  // looks at the type. A description built with the wrong width would pass there and fail here.
  EXPECT_EQ(info.Bytes(), 4);
  EXPECT_TRUE(info.IsSigned());
  // The mail record carries the kind as an unsigned 16-bit number; every member's value widens
  // to the same member, and the sheets' names and numbers still parse.
  for (const base::EnumMember& m : info.Members()) {
    // The cast keeps only the low 16 bits, so it is lossless just for values from 0 to 65535. A
    // member at 65536 would come out as 0 and one at -1 as 65535, and the comparison that follows
    // would fail for either.
    const auto wire = static_cast<uint16_t>(m.value);
    // 92 goes to the wire as 92 and widens back to 92. The 32-bit type matters for large values:
    // in a signed 16-bit enumeration, a wire value of 40000 would turn into -25536, whereas here
    // it stays 40000.
    EXPECT_EQ(static_cast<int64_t>(static_cast<MailType>(wire)), m.value) << m.name;
    EXPECT_EQ(base::ParseEnum<MailType>(m.name), static_cast<MailType>(m.value)) << m.name;
    // The same member has to be reachable through its number written as text, so "92" and the name
    // of the member at 92 give the same result. A sheet may use either form in its cells.
    EXPECT_EQ(base::ParseEnum<MailType>(std::to_string(m.value)), static_cast<MailType>(m.value));
  }
}

}  // namespace
}  // namespace nDataTables

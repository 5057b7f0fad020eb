// The notices that buildings carry on their points: icons that wait for a tap and display
// effects, each refreshed by drawing, by the view's start and by the hub's hooks. Each refresh
// removes its part when its condition fails and adds it only when missing.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubNet.h"
#include "rules/device/DeviceSettings.h"
#include "rules/event/AttendanceRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/VoucherRules.h"
#include "rules/shop/BankRules.h"
#include "tables/enums/EffectEnums.h"
#include "tables/groups/BankTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/MarketTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/readers/ShopReaders.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownCamera.h"
#include "town/TownData.h"
#include "town/TownRandom.h"
#include "town/TownWorkParts.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::DisplayEffect;

namespace {

// These names are the keys by which the icons are found and removed again. The docks' refreshes
// also use them to see which icon is standing, so adding and looking up must share the same
// constant.
constexpr std::string_view kSequentialIcon = "RecieveableSequentialRewardIcon";
constexpr std::string_view kMonthlyIcon = "RecieveableMonthlyRewardIcon";
constexpr std::string_view kVoucherIcon = "BuyableVoucherPackageIconObj";
constexpr std::string_view kFountainIcon = "FreeFountainOfGoddessIcon";

core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// Where a building of a fixed group shows its icons, and where they may be left from before:
// the group point and the building's own point (the same in a regular town).
struct Points {
  // Both stay -1 when the building does not exist. Callers test building < 0, or the building
  // itself, before they use either point.
  int building = -1;
  int group = -1;
};

// The group point falls back to the building's own. A building at 14 whose group has no sheet row
// gives {14, 14}, so icons still have a place to go.
Points PointsOf(MyTownUI& town, BuildingType type, nDataTables::BuildingGroupType group) {
  const pc::BuildingObj* b = town.GetBuildingObjByType(type);
  if (!b) return {};
  const int g = GroupPoint(group);
  return {b->Pos, g >= 0 ? g : b->Pos};
}

// The group point is searched first because new icons are put there; the building's own point is
// searched only when it differs.
engine::Object* FindAt(MyTownUI& town, const Points& p, std::string_view name) {
  if (engine::Object* o = town.FindBuildingParts(p.group, name)) return o;
  return p.building != p.group ? town.FindBuildingParts(p.building, name) : nullptr;
}

void RemoveAt(MyTownUI& town, const Points& p, std::string_view name) {
  town.RemoveBuildingParts(p.building, name);
  if (p.group != p.building) town.RemoveBuildingParts(p.group, name);
}

void OpenPopup(ui::PopupType type, bool hideBelow = false) {
  ui::UIManager::instance()->MakePopup(type, hideBelow);
}

// An icon part with its one tap, added at the point unless a part of that name is there.
void ShowIcon(MyTownUI& town, int pos, std::string_view templatePath, std::string_view name,
              std::function<void()> tap) {
  // No part may come back, in which case there is nothing to tap. Otherwise the tap is set on
  // every call, so it follows the latest caller's data.
  engine::Object* icon = EnsureNamedPart(town, pos, templatePath, name);
  if (icon) SetPartTap(*icon, std::move(tap), false);
}

using rules::CheckGetSequentialReward;

// On the town's server clock.
bool CheckNewRewardOfMonthlyRewardPopup() {
  const core::cMyTownInfo* t = Town();
  return rules::CheckNewRewardOfMonthlyRewardPopup(t ? t->MonthlyRewardInfo.get() : nullptr,
                                                   ServerTime());
}

// Without the tutorial service no tutorial counts as running, so the reward icon is not held back.
bool ForcedTutorialRuns() {
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  return tutorial && tutorial->IsForcedTutoState();
}

}  // namespace

// The additions that drawing a building of some types makes after its picture.
void MyTownUI::SetBuildingTypeParts(int pointIdx, pc::BuildingObj& building) {
  // Several types get their notice only while idle, so a building under work does not carry it.
  // The others are called in any state and decide for themselves, as the gate does from its damage
  // states.
  const bool idle = HasState(building, BuildingState::BuildingState_None);
  switch (static_cast<BuildingType>(building.Type)) {
    case BuildingType::BT_Castle:
      if (idle) SetCastleLevelUpRewardEffect();
      return;
    case BuildingType::BT_Gate:
      SetWallRepairIcon(pointIdx, building);
      return;
    case BuildingType::BT_Marketplace:
      if (idle) OnUpdateTownMarketInfo();
      return;
    case BuildingType::BT_Hospital:
      DrawHospitalParts(*this, pointIdx, building);
      return;
    case BuildingType::BT_Embassy:
      SetEmbassyAllianceHelpIcon();
      return;
    case BuildingType::BT_Bank:
      SetBankIcon();
      return;
    case BuildingType::BT_RestingPlace:
      SetSpiritIcon();
      return;
    case BuildingType::BT_StoryDungeon:
      SetStoryDungeonIcon();
      return;
    case BuildingType::BT_Pub:
      if (idle) SetPubIconEffect();
      return;
    case BuildingType::BT_University:
      SetUniversityIcon();
      return;
    case BuildingType::BT_RecommendAlliance:
      SetRecommendAllianceFlagPart();
      return;
    case BuildingType::BT_WorldConquest:
      SetWorldConquestBuildingParts();
      return;
    case BuildingType::BT_FountainOfGoddess:
      // The reply ends in OnUpdateGetFountainInfo.
      if (idle) TownActions::Get().Request("ReqGetFountainInfo", pointIdx);
      return;
    default:
      return;
  }
}

void MyTownUI::SetWallRepairIcon(int pointIdx, const pc::BuildingObj& gate) {
  engine::Object* point = FindBuildPoint(pointIdx);
  if (!point) return;
  // The "wallParts" child itself marks that the icon is up. It is detached as a whole once neither
  // damage state holds, and its presence stops a second icon from being added on the next drawing.
  engine::Object* wall = point->Find("wallParts");
  const bool damaged = HasState(gate, BuildingState::BuildingState_GateDamaged) ||
                       HasState(gate, BuildingState::BuildingState_GateDamagedUpgrade);
  if (!damaged) {
    Detach(wall);
    return;
  }
  if (wall) return;
  wall = point->CreateChild("wallParts");
  engine::Object* icon = AddTemplateCopy(
      *wall, rules::GameUtils::GetUIPath("UI/MyTown/Common/WallRepairIcon"), "wallRepairIcon");
  // If the template gives no copy, an empty object takes its place, so the tap below still has a
  // target and the code need not handle null.
  if (!icon) icon = wall->CreateChild("wallRepairIcon");
  icon->SetActive(true);
  SetPartTap(
      *icon, [] { OpenPopup(ui::PopupType::WallInfo); }, false);
}

// For the docks the sequential refresh already leads on to the monthly and voucher ones when it
// has nothing to show. The voucher refresh that follows returns early if a higher icon is
// standing.
void MyTownUI::InitTownNotices() {
  OnUpdateTownMarketInfo();
  OnGetSequentialAttendanceInfo();
  OnGetVoucherCashPackageInfo();
  OnUpdateNewSeasonalEventHistory();
}

// ---- Castle --------------------------------------------------------------------------------

void MyTownUI::SetCastleLevelUpRewardEffect() {
  // This returns before the removal below, so an icon that is already up stays as it is during a
  // forced tutorial.
  if (ForcedTutorialRuns()) return;
  const pc::BuildingObj* castle = GetBuildingObjByType(BuildingType::BT_Castle);
  if (!castle) return;
  const int pos = castle->Pos;
  // The icon is taken down first and put back only if a reward is still open, so every path that
  // ends without a match leaves the castle clear.
  RemoveBuildingParts(pos, "CastleLevelUpRewardIconObj");
  auto quests = datatables::QuestTable();
  const auto& held = core::GameData::QuestInfo;
  // Absent quest data becomes an empty list, which makes the search below find nothing and shows
  // no icon.
  const std::vector<pc::Achievement> achievements =
      held && held->AchievementList_data
          ? held->AchievementList_data->AchievementList.value_or(std::vector<pc::Achievement>{})
          : std::vector<pc::Achievement>{};
  for (const auto& row : quests->Achievement_UI_Display) {
    if (row.AchievementUIType != nDataTables::AchievementUIType::AUIT_CastleLevelUpReward_UI) {
      continue;
    }
    const auto type = static_cast<uint16_t>(row.AchievementQuestType);
    auto a = std::find_if(achievements.begin(), achievements.end(),
                          [type](const pc::Achievement& x) { return x.AchievementType == type; });
    // The search stops at the first sheet row of the achievement type, and that row's purpose
    // count is the castle level asked for.
    auto q = std::find_if(
        quests->Quest_Achievement.begin(), quests->Quest_Achievement.end(),
        [&row](const auto& x) { return x.AchievementQuestType == row.AchievementQuestType; });
    if (a == achievements.end() || q == quests->Quest_Achievement.end()) continue;
    // LastRewardAchievementIdx 0 means no reward of this type is recorded as taken. With a purpose
    // count of 5, a level 6 castle with index 0 shows the icon; a level 4 castle, or any other
    // index, does not. One match is enough, so the walk ends there.
    if (a->LastRewardAchievementIdx == 0 && castle->Level >= q->AchievementPurposeCount) {
      ShowIcon(*this, pos, "UI/MyTown/Common/CastleLevelUpRewardIcon", "CastleLevelUpRewardIconObj",
               [] { OpenPopup(ui::PopupType::CastleLevelUpReward, true); });
      return;
    }
  }
}

// ---- Embassy -------------------------------------------------------------------------------

void MyTownUI::SetEmbassyAllianceHelpIcon() {
  pc::BuildingObj* embassy = GetBuildingObjByType(BuildingType::BT_Embassy);
  if (!embassy) return;
  const int pos = embassy->Pos;
  const auto& alliance = core::GameData::MyAllianceInfo;
  // Being in an alliance is not enough: the held alliance data must also report help to give. When
  // any of these fails the icon goes, but the building's state is left alone.
  if (!InAlliance() || !alliance || !alliance->CheckAllianceHelp()) {
    RemoveBuildingParts(pos, "giveAllAllianceHelp");
    return;
  }
  if (HasState(*embassy, BuildingState::BuildingState_None)) {
    // Shown active from the next drawing; the next building data replaces the state.
    embassy->State = static_cast<uint16_t>(BuildingState::BuildingState_ActivingEmbassy);
  } else if (!HasState(*embassy, BuildingState::BuildingState_ActivingEmbassy)) {
    return;  // at work: no help icon
  }
  ShowIcon(*this, pos, "UI/MyTown/Common/AllianceHelpIcon", "giveAllAllianceHelp",
           [pos] { TownActions::Get().Request("ReqGiveAllAllianceHelp", pos); });
}

// ---- Statue --------------------------------------------------------------------------------

void MyTownUI::OnStartStatueBuff() {
  pc::BuildingObj* statue = GetBuildingObjByType(BuildingType::BT_Statue);
  if (!statue) return;
  // Only an idle statue is marked active. Any other state, such as an upgrade, is kept, because
  // overwriting it would hide that work from the next drawing. The effect is played either way.
  if (HasState(*statue, BuildingState::BuildingState_None)) {
    statue->State = static_cast<uint16_t>(BuildingState::BuildingState_ActivingStatue);
  }
  // The start hook can come again while the buff runs; the look-up keeps a second effect from
  // being stacked on the first.
  if (!FindBuildingParts(statue->Pos, DisplayEffect::DE_Town_Statue)) {
    PlayBuildingEffect(*this, statue->Pos, DisplayEffect::DE_Town_Statue);
  }
}

void MyTownUI::OnFinishStatueBuffState() {
  pc::BuildingObj* statue = GetBuildingObjByType(BuildingType::BT_Statue);
  if (!statue) return;
  // Only the state set by OnStartStatueBuff is undone, so a statue that is at work keeps its state
  // while the effect is removed.
  if (HasState(*statue, BuildingState::BuildingState_ActivingStatue)) {
    statue->State = static_cast<uint16_t>(BuildingState::BuildingState_None);
  }
  RemoveBuildingParts(statue->Pos, DisplayEffect::DE_Town_Statue);
}

void MyTownUI::OnChangeFreeStatueBuff() {
  const pc::BuildingObj* statue = GetBuildingObjByType(BuildingType::BT_Statue);
  if (!statue) return;
  const core::cMyTownInfo* t = Town();
  // Without statue data the free count is taken as 0, so the icon is removed rather than left from
  // earlier data.
  const int32_t free = t && t->StatueInfo ? t->StatueInfo->RemainFreeCount : 0;
  if (free < 1) {
    RemoveBuildingParts(statue->Pos, "freeStatueBuffIcon");
    return;
  }
  ShowIcon(*this, statue->Pos, "UI/MyTown/Common/FreeStatueBuffIcon", "freeStatueBuffIcon",
           [] { OpenPopup(ui::PopupType::StatueInfo, true); });
}

// ---- Docks: at most one icon, sequential reward first, then monthly, then voucher ----------

void MyTownUI::OnGetSequentialAttendanceInfo() {
  const Points p =
      PointsOf(*this, BuildingType::BT_Docks, nDataTables::BuildingGroupType::BG_Docks);
  if (p.building < 0) return;
  // As used here, true means there is no sequential reward to announce. The sequential icon goes
  // first, since the voucher refresh returns early while it stands. The monthly refresh then gets
  // its turn before the voucher one.
  if (CheckGetSequentialReward()) {
    RemoveAt(*this, p, kSequentialIcon);
    OnNotiUpdateLordMonthlyRewardInfo();
    OnGetVoucherCashPackageInfo();
    return;
  }
  // The sequential icon outranks the other two, so both are cleared from either point before it is
  // added. This is what keeps the docks at one icon.
  RemoveAt(*this, p, kMonthlyIcon);
  RemoveAt(*this, p, kVoucherIcon);
  if (!FindAt(*this, p, kSequentialIcon)) {
    ShowIcon(*this, p.group,
             rules::GameUtils::GetUIPath("UI/MyTown/Common/RecieveableSequentialRewardIcon"),
             kSequentialIcon, [] { OpenPopup(ui::PopupType::ContinuousRewardFull); });
  }
}

void MyTownUI::OnNotiUpdateLordMonthlyRewardInfo() {
  const Points p =
      PointsOf(*this, BuildingType::BT_Docks, nDataTables::BuildingGroupType::BG_Docks);
  if (p.building < 0) return;
  // The second check matters when this hook fires on its own: a waiting sequential reward
  // suppresses the monthly icon even if a monthly reward is new. In both cases the slot is then
  // offered to the voucher refresh, which yields to a standing sequential icon.
  if (!CheckNewRewardOfMonthlyRewardPopup() || !CheckGetSequentialReward()) {
    RemoveAt(*this, p, kMonthlyIcon);
    OnGetVoucherCashPackageInfo();
    return;
  }
  RemoveAt(*this, p, kVoucherIcon);
  if (!FindAt(*this, p, kMonthlyIcon)) {
    ShowIcon(*this, p.group,
             rules::GameUtils::GetUIPath("UI/MyTown/Common/RecieveableMonthlyRewardIcon"),
             kMonthlyIcon, [] { OpenPopup(ui::PopupType::MonthlyReward); });
  }
}

void MyTownUI::OnGetVoucherCashPackageInfo() {
  const Points p =
      PointsOf(*this, BuildingType::BT_Docks, nDataTables::BuildingGroupType::BG_Docks);
  if (p.building < 0) return;
  // The voucher comes last, so it gives way to either higher icon. No voucher removal is needed on
  // this path, because the two higher refreshes clear it before they add their own.
  if (FindAt(*this, p, kSequentialIcon) || FindAt(*this, p, kMonthlyIcon)) return;
  if (!rules::GameUtils::CheckBuyableVoucherPackage()) {
    RemoveAt(*this, p, kVoucherIcon);
    return;
  }
  if (!FindAt(*this, p, kVoucherIcon)) {
    // The shop opens from a fresh package list.
    ShowIcon(*this, p.group, "UI/MyTown/Common/BuyableVoucherPackageIcon", kVoucherIcon,
             [pos = p.group] { TownActions::Get().Request("OpenLimitPackageShop", pos); });
  }
}

// ---- Market, fountain, event board ---------------------------------------------------------

void MyTownUI::OnUpdateTownMarketInfo() {
  const Points p =
      PointsOf(*this, BuildingType::BT_Marketplace, nDataTables::BuildingGroupType::BG_Marketplace);
  if (p.building < 0) return;
  const core::cMyTownInfo* t = Town();
  // Missing market data counts as no refreshes done, so the sheet row for 0 decides.
  const int32_t done =
      t && t->marketInfo && t->marketInfo->Info ? t->marketInfo->Info->RefreshCount : 0;
  const auto* row =
      datatables::MarketRenewalRow(datatables::MarketTable()->MarketrenewalCost, done);
  const auto effect = DisplayEffect::DE_effect_MarketFreeReset;
  // The effect announces a free refresh. If the row for the current count costs 0 it is shown; if
  // it costs 50, or there is no row, it is removed from both points.
  if (!row || row->GoldCoinCost != 0) {
    RemoveBuildingParts(p.building, effect);
    if (p.group != p.building) RemoveBuildingParts(p.group, effect);
    return;
  }
  if (engine::Object* shown = FindBuildingParts(p.group, effect)) {
    shown->SetActive(true);
  } else if (engine::Object* played = PlayBuildingEffect(*this, p.group, effect)) {
    played->SetActive(true);
    // Drawn once per showing, so the good stays put while the effect is up.
    engine::Object* goods = played->Find("Goods");
    auto* sprite = goods ? goods->GetComponent<widgets::UISprite>() : nullptr;
    const auto* today =
        datatables::PickTodaysGoods(datatables::MarketTable()->Market_ItemList, TownRandom());
    if (sprite && today) rules::GameUtils::SetItemIconSprite(sprite, today->ItemType);
    // The goods object is shown only when it has a sprite and an item was picked, so no leftover
    // template picture appears.
    if (goods) goods->SetActive(sprite && today);
  }
}

void MyTownUI::OnUpdateGetFountainInfo() {
  const pc::BuildingObj* fountain = GetBuildingObjByType(BuildingType::BT_FountainOfGoddess);
  if (!fountain) return;
  const Points points = PointsOf(*this, BuildingType::BT_FountainOfGoddess,
                                 nDataTables::BuildingGroupType::BG_FountainOfGoddess);
  const core::cMyTownInfo* t = Town();
  const pc::RspGetFountainInfo_data* info = t ? t->FountainInfo.get() : nullptr;
  // The two kinds of free prayers are added: 0 from today and 1 from an item gives 1, which is
  // enough. The notice still stays off while the fountain is upgrading, or once either the prayer
  // count or the bonus reward count has reached its daily limit.
  const bool show =
      info && info->RemainTodayFreePrayCount + info->RemainItemFreePrayCount >= 1 &&
      info->TodayPrayCount < core::GameConst::FountainofGoddessMaxUseCount &&
      !HasState(*fountain, BuildingState::BuildingState_Upgrading) &&
      info->TodayGoddessBounsRewardCount < core::GameConst::DailyFountainofGoddessGetMileageCount;
  const auto effect = DisplayEffect::DE_effect_FreeOpportunityFountainOfGoddess_00;
  if (!show) {
    RemoveBuildingParts(points.building, effect);
    RemoveAt(*this, points, kFountainIcon);
    return;
  }
  // The effect on the building's point stands for the whole notice. While it is there the icon is
  // not checked again, so effect and icon must be added and removed together.
  if (FindBuildingParts(points.building, effect)) return;
  PlayBuildingEffect(*this, points.building, effect);
  // The icon's tap may outlive this call by any length of time, so it holds the view weakly and
  // looks it up when tapped.
  auto self = WeakAs<MyTownUI>();
  ShowIcon(*this, points.group,
           rules::GameUtils::GetUIPath("UI/MyTown/Common/FreeFountainOfGoddessIcon"), kFountainIcon,
           [self] {
             if (MyTownUI* v = self.Get()) {
               v->MakePopupAfterBuildingCheck(ui::PopupType::FountainOfGoddess,
                                              BuildingType::BT_FountainOfGoddess);
             }
           });
}

void MyTownUI::OnUpdateNewSeasonalEventHistory() {
  const pc::BuildingObj* board = GetBuildingObjByType(BuildingType::BT_BoardEvent);
  if (!board) return;
  const int pos = board->Pos;
  const auto& events = core::GameData::EventInfo;
  // Without event data there is no news to show, so this case removes the icon just like a cleared
  // flag does.
  if (!events || !events->checkNewSeasonalEventHistory) {
    RemoveBuildingParts(pos, "seasonalEventNewHistoryIconObj");
    return;
  }
  ShowIcon(*this, pos, "UI/MyTown/Common/SeasonalEventNewHistoryIcon",
           "seasonalEventNewHistoryIconObj",
           [pos] { TownActions::Get().Request("ReqGetSeasonalEventHistoryForOpenPopup", pos); });
}

// ---- Bank and resting place ----------------------------------------------------------------

void MyTownUI::SetBankIcon() {
  const pc::BuildingObj* bank = GetBuildingObjByType(BuildingType::BT_Bank);
  if (!bank) return;
  const core::cMyTownInfo* t = Town();
  const auto state = rules::GameUtils::GetkBankAllDepositState(
      datatables::BankTable()->Bank_Data, t ? t->rspGetBankInfo.get() : nullptr, ServerTime());
  // Only the Expire state carries an icon. Every other result removes it, so an icon from an
  // earlier state does not linger after the deposits change.
  if (state != rules::DepositState::Expire) {
    RemoveBuildingParts(bank->Pos, "bankDepositExpireIconObj");
    return;
  }
  ShowIcon(*this, bank->Pos, "UI/MyTown/Common/BankDepositExpireIcon", "bankDepositExpireIconObj",
           [] { OpenPopup(ui::PopupType::Bank); });
}

void MyTownUI::SetSpiritIcon() {
  const pc::BuildingObj* place = GetBuildingObjByType(BuildingType::BT_RestingPlace);
  if (!place) return;
  const int pos = place->Pos;
  const core::cMyTownInfo* t = Town();
  // The counts of all unit records are summed in 64 bits. Records of 3 and 5 give 8, which shows
  // both icon and effect; a sum of 0 removes the icon and hides the effect.
  int64_t spirits = 0;
  if (t && t->SpiritInfo && t->SpiritInfo->SpiritUnits) {
    for (const pc::UnitObj& u : *t->SpiritInfo->SpiritUnits) spirits += u.Count;
  }
  if (spirits < 1) {
    RemoveBuildingParts(pos, "SpiritIcon");
  } else {
    ShowIcon(*this, pos, "UI/MyTown/Common/SpiritIcon", "SpiritIcon",
             [] { OpenPopup(ui::PopupType::Spirit, true); });
  }
  // The soul effect stays on the point, shown only while spirits are held.
  engine::Object* soul = FindBuildingParts(pos, DisplayEffect::DE_RestingPlace_Soul);
  // The effect is created even with no spirits and then hidden by the next line, so later
  // refreshes only switch it.
  if (!soul) soul = PlayBuildingEffect(*this, pos, DisplayEffect::DE_RestingPlace_Soul);
  if (soul) soul->SetActive(spirits > 0);
}

void MyTownUI::SetStoryDungeonIcon() {
  const pc::BuildingObj* dungeon = GetBuildingObjByType(BuildingType::BT_StoryDungeon);
  if (!dungeon) return;
  const auto& held = core::GameData::StoryDungeonData;
  // Missing dungeon data counts as 0 tickets and takes the icon down. One ticket is enough to show
  // it.
  const int32_t tickets =
      held && held->RspGetLordDungeonInfo ? held->RspGetLordDungeonInfo->DungeonTicket : 0;
  if (tickets < 1) {
    RemoveBuildingParts(dungeon->Pos, "storyDungeonTicketIconObj");
    return;
  }
  ShowIcon(*this, dungeon->Pos, "UI/MyTown/Common/StoryDungeonTicketIcon",
           "storyDungeonTicketIconObj", [] { OpenPopup(ui::PopupType::StoryDungeonStage); });
}

// ---- Blessing: every resource building yields at once --------------------------------------

engine::Routine MyTownUI::PlayArtifactSkillEffect_blessing(core::voidDelegate callBack) {
  return BlessingRoutine(WeakAs<MyTownUI>(), std::move(callBack));
}

// Both parameters are taken by value because the body goes on after the caller has returned, when
// references could dangle. The steps fall at about 0.5 s for the camera and overlay, 2.5 s for the
// building effects and 6.5 s for the end.
engine::Routine MyTownUI::BlessingRoutine(engine::WeakHandle<MyTownUI> view,
                                          core::voidDelegate callBack) {
  engine::WaitSeconds first{0.5};
  co_await first;
  // The view can be destroyed during any wait, so the handle is resolved again after each one and
  // the pointer is not carried across a co_await.
  if (MyTownUI* v = view.Get()) {
    if (engine::Object* centre = v->FindBuildPoint(120)) {
      // The zoom is optional: without the point or the camera the overlay and the building effects
      // still follow.
      if (auto* cam = v->GetEngine().FindComponent<UIDraggableTownCamera>()) {
        // Zoom 1.4 of the town's view, as the building move uses; not an orthographic size.
        cam->ZoomToTarget(centre->LocalPosition(), cam->SizeForWorldZoom(1.4f), 0.3f, nullptr);
      }
    }
    v->OnBlessingSkillEffectOn();
  }
  engine::WaitSeconds zoom{2.0};
  co_await zoom;
  if (MyTownUI* v = view.Get()) {
    // The town data is read after the wait, so the effects go to the buildings held at this
    // moment. Without a town the loop ends at once.
    const core::cMyTownInfo* t = Town();
    for (const ResourceKind& kind : ResourceKinds()) {
      if (!t) break;
      for (const pc::BuildingObj* b : t->GetBuildingObjList(kind.building)) {
        PlayBuildingEffect(*v, b->Pos, kind.complete);
      }
    }
  }
  engine::WaitSeconds show{4.0};
  co_await show;
  if (MyTownUI* v = view.Get()) v->OnBlessingSkillEffectOff();
  // The callback runs even if the view has gone in the meantime, so whoever waits for the end is
  // not left hanging. It must not assume that the town view still exists.
  if (callBack) callBack();
}

namespace {
// The town view's overlay; one made here is a plain widget, so it is drawn and seen like the rest.
engine::Object& BlessingOverlay(engine::Object& town) {
  bool created = false;
  // The widget is added only to an object made by this call; one that was already there keeps the
  // components it has.
  engine::Object* o = widgets::FindOrCreatePath(town, "BlessingEffecObj", &created);
  if (created) o->AddComponent<widgets::UIWidget>();
  return *o;
}
}  // namespace

void MyTownUI::OnBlessingSkillEffectOn() { BlessingOverlay(GetObject()).SetActive(true); }

// This goes through the same find-or-create step, so switching off without an earlier switch-on
// leaves a hidden overlay instead of failing.
void MyTownUI::OnBlessingSkillEffectOff() { BlessingOverlay(GetObject()).SetActive(false); }

}  // namespace town

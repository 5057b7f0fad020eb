/*
 * Shows one rally in detail, either the marches that join it or those that defend its target, with
 * time bars, leader buff and a button to send support. A SetInfo_ method per target kind copies
 * the record into shared fields and ends in SetUI, which redraws everything and makes one
 * AllianceWarDetailList per march. When the war lists change, Reread finds the same rally by its
 * march id and refills the popup, or the popup closes because the rally is gone. Update runs on
 * the popup and on each row to move the bars between refills. From a row the user can speed up a
 * march, send it back or open AllianceWarDetailUnitInfoPopup, which lists its troops.
 */
#include "alliance/war/AllianceWarDetailInfoUI.h"

#include <algorithm>

#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/LeaderBuffList.h"
#include "base/SaturatingCast.h"
#include "core/AllianceWarInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "field/FieldMoves.h"
#include "field/FieldShopMarchPopups.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldRally.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceWarLists.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchSupport.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/RallyTable.h"
#include "ui/CommonList.h"

namespace alliance {

namespace GU = rules::GameUtils;
using namespace war;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;

namespace {

// Sits on the popup's own object and passes notifications on to it. The popup is looked up for
// each event, so no pointer is stored and an event without a popup component is simply dropped.
class DetailObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceWarInfo() override {
    if (auto* p = GetObject().GetComponent<AllianceWarDetailInfoUI>()) p->OnUpdateAllianceWarInfo();
  }
  void OnKillRaidMonster(const pc::NotiKillRaidMonster_data& noti) override {
    if (auto* p = GetObject().GetComponent<AllianceWarDetailInfoUI>())
      p->OnKillRaidMonster(noti.RaidMonsterType);
  }
};

// Each row carries its own observer, so one speed-up event reaches all rows; the row itself
// compares the march id and ignores events for others.
class DetailRowObserver : public core::GameNotification {
 public:
  void OnAccelerateOtherMarchFromRally(const std::string&, const std::string& single,
                                       int64_t end) override {
    if (auto* r = GetObject().GetComponent<AllianceWarDetailList>())
      r->OnAccelerateOtherMarchFromRally(single, end);
  }
};

// Adds up in 64 bits, so many large marches cannot overflow the sum. An absent list counts as 0.
int64_t TotalTroops(const std::optional<std::vector<pc::EntryMarchInfo>>& list) {
  int64_t total = 0;
  if (list)
    for (const auto& e : *list) total += e.TotalTroopCount;
  return total;
}

// The lead's entry goes first, the rest follow by nickname. With lead Mia, the list Bob, Mia, Ann
// becomes Mia, Ann, Bob. The names are compared only when both or neither belong to the lead,
// which keeps the ordering consistent as the sort demands.
void SortLeaderFirst(std::vector<pc::EntryMarchInfo>& list, const std::string& lead) {
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool la = Str(a.LordNickname) == lead, lb = Str(b.LordNickname) == lead;
    if (la != lb) return la;
    return Str(a.LordNickname) < Str(b.LordNickname);
  });
}

// Finds the entry with that march id in one list of a refilled reply.
template <class E>
const E* Find(const std::optional<std::vector<E>>& list, const std::string& id) {
  // Entries without a BaseWarInfo are passed over, so a caller may dereference the BaseWarInfo of
  // any result that is not null.
  if (!list) return nullptr;
  for (const auto& e : *list)
    if (e.BaseWarInfo && Str(e.BaseWarInfo->MarchUUID) == id) return &e;
  return nullptr;
}

// Tells whether a fresh record would draw the same rally: same arrival time, same number of joined
// marches, and each march with the same id and arrival time. Reread skips the rebuild then, which
// keeps the rows and the scroll position as they are. A missing line counts as arrival time 0 on
// both sides.
bool SameRally(const pc::BaseMultiWarInfo& a, const pc::BaseMultiWarInfo& b) {
  const int64_t ea = a.Line ? a.Line->EndTick : 0, eb = b.Line ? b.Line->EndTick : 0;
  const auto& oldList = a.SrcEntries ? *a.SrcEntries : std::vector<pc::EntryMarchInfo>{};
  const auto& newList = b.SrcEntries ? *b.SrcEntries : std::vector<pc::EntryMarchInfo>{};
  if (ea != eb || oldList.size() != newList.size()) return false;
  // Matches by id and not by position, because the shown list has been reordered by Sort while the
  // new one may still be in the order of the reply.
  for (const auto& n : newList) {
    const bool found = std::any_of(oldList.begin(), oldList.end(), [&](const auto& o) {
      return Str(o.SingleMarchUUID) == Str(n.SingleMarchUUID) &&
             (o.Line ? o.Line->EndTick : 0) == (n.Line ? n.Line->EndTick : 0);
    });
    if (!found) return false;
  }
  return true;
}

}  // namespace

// Both component checks guard against adding a second copy; a second observer would deliver each
// notification twice.
void AllianceWarDetailInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<DetailObserver>()) GetObject().AddComponent<DetailObserver>();
  OnClick(backButton.Get(), this, &AllianceWarDetailInfoUI::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceWarDetailInfoUI::OnClickCloseAllButton);
  OnClick(targetButton.Get(), this, &AllianceWarDetailInfoUI::SelectTargetBtn);
  OnClick(techButton.Get(), this, &AllianceWarDetailInfoUI::OnClickTech);
  OnClick(DisbandBtn.Get(), this, &AllianceWarDetailInfoUI::SelectDisbandBtn);
  OnClick(supportButton.Get(), this, &AllianceWarDetailInfoUI::OnSupport);
  supportLabel->SetText(AllianceText(30042));
  disbandLabel->SetText(AllianceText(30060));
  if (!leaderListObj->GetComponent<LeaderBuffList>()) leaderListObj->AddComponent<LeaderBuffList>();
}

// First step of each SetInfo_ method. It clears the records of all target kinds, so that
// afterwards only the one matching warType is set and nothing from the rally shown before remains
// in them. The base record is shared, not copied: sorting it or changing an arrival time also
// changes the record the caller holds.
void AllianceWarDetailInfoUI::Take(const std::shared_ptr<pc::BaseMultiWarInfo>& base) {
  baseMultiWarInfo = base;
  townMultiWarInfo.reset();
  allianceFortressMultiWarInfo.reset();
  raidMonsterMultiWarInfo.reset();
  palaceMultiWarInfo.reset();
  wonderMultiWarInfo.reset();
  alMonsterWarInfo.reset();
  banditWarInfo.reset();
  dstEntryMarchInfoList.reset();
  // An empty record instead of null, because SetLeaderList may dereference it and some target
  // kinds bring no defender buff of their own.
  defLeaderInfo = std::make_shared<pc::LeaderBuffInfo>();
}

// Copies the target fields that the town, fortress, palace and wonder records have in common. The
// defenders become the popup's own list, unlike the joined marches, which stay in the shared base
// record.
template <class E>
void AllianceWarDetailInfoUI::TakeTarget(const E& e, WarInfoDataAllyType side) {
  allyType = side;
  dstLordNickname = e.DstLordNickname;
  dstAllianceInit = e.DstAllianceInitial;
  dstEntryMarchInfoList = e.DstSupportMarches;
  // Compiled in only for record types that have this field. When the pointer in it is null, the
  // empty record made by Take stays in place.
  if constexpr (requires { e.LeaderBuffInfo; })
    if (e.LeaderBuffInfo) defLeaderInfo = e.LeaderBuffInfo;
}

// The order is the same in all the SetInfo_ methods: Take first, since it clears what the next
// lines fill, and SetUI last, since it reads all of it.
void AllianceWarDetailInfoUI::SetInfo_Town(const pc::TownMultiWarInfo& e,
                                           WarInfoDataAllyType side) {
  Take(e.BaseWarInfo);
  townMultiWarInfo = std::make_shared<pc::TownMultiWarInfo>(e);
  warType = WarType::Town;
  TakeTarget(e, side);
  fieldObjType = FieldObjType::FO_Town;
  // Without the field table the sprite name is empty and the rest of the popup is still filled.
  const auto field = datatables::FieldTable();
  dstTargetSpriteName = field
                            ? field->GetTownImageFile(
                                  e.DstFOLv, static_cast<nDataTables::NationType>(e.DstNationType))
                            : std::string();
  SetUI();
}

void AllianceWarDetailInfoUI::SetInfo_Fortress(const pc::AllianceFortressMultiWarInfo& e,
                                               WarInfoDataAllyType side) {
  Take(e.BaseWarInfo);
  allianceFortressMultiWarInfo = std::make_shared<pc::AllianceFortressMultiWarInfo>(e);
  warType = WarType::Fortress;
  TakeTarget(e, side);
  fieldObjType = FieldObjType::FO_AllianceFortress1;
  dstTargetSpriteName = GU::GetAllianceBuildingSpriteName(FieldObjType::FO_AllianceFortress1);
  SetUI();
}

void AllianceWarDetailInfoUI::SetInfo_Palace(const pc::PalaceMultiWarInfo& e,
                                             WarInfoDataAllyType side) {
  Take(e.BaseWarInfo);
  palaceMultiWarInfo = std::make_shared<pc::PalaceMultiWarInfo>(e);
  warType = WarType::Palace;
  TakeTarget(e, side);
  // The target type has to be stored before the next line, which uses it to tell a ballista from a
  // palace and picks the sprite name accordingly.
  fieldObjType = static_cast<FieldObjType>(e.DstFOType);
  dstTargetSpriteName = IsBallista(fieldObjType) ? GU::GetPalaceBallistaSpriteName(fieldObjType)
                                                 : GU::GetPalaceTypeGroupSpriteName(PalaceGroup());
  SetUI();
}

void AllianceWarDetailInfoUI::SetInfo_Wonder(const pc::AllianceWonderMultiWarInfo& e,
                                             WarInfoDataAllyType side) {
  Take(e.BaseWarInfo);
  wonderMultiWarInfo = std::make_shared<pc::AllianceWonderMultiWarInfo>(e);
  warType = WarType::Wonder;
  TakeTarget(e, side);
  fieldObjType = static_cast<FieldObjType>(e.DstFOType);
  dstTargetSpriteName = GU::GetAllianceBuildingSpriteName(fieldObjType);
  SetUI();
}

// A monster has no defending lord, so its display name takes the place of the lord's nickname. The
// side is always ally, and the defender list stays empty as Take left it.
void AllianceWarDetailInfoUI::SetInfo_AlMonster(const pc::AllianceMonsterMultiWarInfo& e) {
  Take(e.BaseWarInfo);
  alMonsterWarInfo = std::make_shared<pc::AllianceMonsterMultiWarInfo>(e);
  warType = WarType::AlMonster;
  allyType = WarInfoDataAllyType::ally;
  dstLordNickname = GU::GetAllianceMonsterName(e.AllianceMonsterLevel);
  fieldObjType = FieldObjType::FO_AllianceMonster1;
  dstTargetSpriteName = GU::GetAllianceBuildingSpriteName(FieldObjType::FO_AllianceMonster1);
  SetUI();
}

void AllianceWarDetailInfoUI::SetInfo_Bandit(const pc::BanditNestMultiWarInfo& e) {
  Take(e.BaseWarInfo);
  banditWarInfo = std::make_shared<pc::BanditNestMultiWarInfo>(e);
  warType = WarType::Bandit;
  allyType = WarInfoDataAllyType::ally;
  // Needs a record with a BaseWarInfo, because the bandit kind is read from it here, before SetUI
  // tests the pointer. Reread meets this through Find, which returns no entry without one.
  const auto bandit = static_cast<nDataTables::EliteBanditType>(e.BaseWarInfo->SubTargetType);
  dstLordNickname = GU::GetBanditLevelName(bandit);
  fieldObjType = FieldObjType::FO_BanditNest;
  dstTargetSpriteName = GU::GetBanditSpriteName(bandit);
  SetUI();
}

void AllianceWarDetailInfoUI::SetInfo_Raid(const pc::RaidMonsterMultiWarInfo& e) {
  Take(e.BaseWarInfo);
  raidMonsterMultiWarInfo = std::make_shared<pc::RaidMonsterMultiWarInfo>(e);
  warType = WarType::RaidMonster;
  allyType = WarInfoDataAllyType::ally;
  fieldObjType = FieldObjType::FO_RaidMonster;
  // No name is needed: SetMarchInfo draws the raid monster from its type and level, on a sprite of
  // its own.
  dstTargetSpriteName.clear();
  SetUI();
}

bool AllianceWarDetailInfoUI::LedByMember() const {
  return baseMultiWarInfo && IsMember(baseMultiWarInfo->SrcLordLordNickname);
}

// Decides which of the two lists is shown, the joined marches or the defenders. Seen from the ally
// side, a member's rally shows who joined, while an outsider's attack shows who defends. From the
// other side it is reversed. A raid monster has no defenders, so it shows the rally in either
// case.
bool AllianceWarDetailInfoUI::ShowsRally() const {
  if (warType == WarType::RaidMonster) return true;
  const bool member = LedByMember();
  return allyType == WarInfoDataAllyType::ally ? member : !member;
}

// The order matters. Old rows go before Sort moves the entries their pointers refer to, and new
// rows are made after it. SetScrollView has to follow SetLeaderList and SetSupport, because it
// measures the space by which of their two blocks are visible. Without a base record nothing is
// touched.
void AllianceWarDetailInfoUI::SetUI() {
  if (!baseMultiWarInfo) return;
  SetMarchInfo();
  SetMarchState(true);
  GetEngine().DestroyChildren(grid.Get());
  SetLeaderList();
  SetSupport();
  Sort();
  SetList();
  SetScrollView();
  SetLink(TargetCoordinateLabel.Get(), baseMultiWarInfo->DstFieldPos);
}

void AllianceWarDetailInfoUI::SetMarchInfo() {
  const auto& b = *baseMultiWarInfo;
  // An unusable position becomes an empty list, which SelectTargetBtn tests by size before it
  // moves the field view.
  pos = HasPos(b.DstFieldPos) ? *b.DstFieldPos : std::vector<int32_t>{};
  const bool raid = warType == WarType::RaidMonster;
  spAttackBuilding->GetObject().SetActive(!raid);
  spAttackRaidMonster->GetObject().SetActive(raid);
  // Relies on warType and the record of that kind being set together: the raid case dereferences
  // raidMonsterMultiWarInfo without a test.
  switch (warType) {
    case WarType::RaidMonster:
      GU::SetRaidMonsterSprite(
          spAttackRaidMonster.Get(),
          static_cast<nDataTables::RaidMonsterType>(raidMonsterMultiWarInfo->DstRaidMonsterType),
          b.DstFOLevel);
      break;
    case WarType::Town:
      // Town pictures live in the field-building atlas, as on the war board's rows.
      spAttackBuilding->SetAtlas(
          GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_FieldBuilding));
      spAttackBuilding->SetSpriteName(dstTargetSpriteName);
      break;
    case WarType::Fortress:
      // The popup is reused: a town shown before must not leave its atlas behind.
      spAttackBuilding->SetAtlas(
          GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_AllianceBuilding));
      spAttackBuilding->SetSpriteName(dstTargetSpriteName);
      break;
    case WarType::Palace:
      if (IsBallista(fieldObjType))
        GU::SetPalaceBallistaSprite(spAttackBuilding.Get(), fieldObjType);
      else
        GU::SetPalaceTypeGroupSprite(spAttackBuilding.Get(), PalaceGroup());
      break;
    case WarType::Wonder:
      spAttackBuilding->SetSpriteName(dstTargetSpriteName);
      GU::SetAllianceBuildingSprite(spAttackBuilding.Get(), fieldObjType);
      break;
    case WarType::AlMonster:
      GU::SetAllianceBuildingSprite(spAttackBuilding.Get(), FieldObjType::FO_AllianceMonster1);
      break;
    case WarType::Bandit:
      GU::SetBanditSprite(spAttackBuilding.Get(),
                          static_cast<nDataTables::EliteBanditType>(b.SubTargetType));
      break;
  }
}

// SetUI calls this with true to set the disband button as well; Update calls it each frame with
// false, so the button changes only on a refill while the time bar and text keep moving.
void AllianceWarDetailInfoUI::SetMarchState(bool buttons) {
  const auto& b = *baseMultiWarInfo;
  const auto state = static_cast<MultiMarchCurrentState>(b.MarchCurrentState);
  if (state == MultiMarchCurrentState::MMCS_MovingToDest) {
    if (buttons) DisbandBtn->GetObject().SetActive(false);
    int64_t remaining = (b.Line ? b.Line->EndTick : 0) - Now();
    if (!buttons) remaining = std::max<int64_t>(remaining, 0);
    // On the way the bar follows the time left: with arrival at 1000, now 700 and a duration of
    // 400, Share gets 300 of 400. A rally without a line passes a duration of 0.
    StateProgress->SetValue(Share(remaining, b.Line ? b.Line->BaseDuration : 0));
    StateLabel->SetText(rules::LocalText(
        "String_UI_Alliance", 30035, GU::GetTimeTextUseNanoSec(std::max<int64_t>(remaining, 0))));
  } else if (state == MultiMarchCurrentState::MMCS_Waiting) {
    int64_t remaining = b.RallyEndTick - Now();
    if (!buttons) remaining = std::max<int64_t>(remaining, 0);
    // While waiting the bar follows the time already passed: a standby of 600 with 150 left gives
    // Share 450 of 600. An unknown standby length of 0 or less sets the bar to 0.
    const int64_t length = StandbyLength(b.RallyStandbyType);
    StateProgress->SetValue(length > 0 ? Share(length - remaining, length) : 0);
    StateLabel->SetText(rules::LocalText(
        "String_UI_Alliance", 30034, GU::GetTimeTextUseNanoSec(std::max<int64_t>(remaining, 0))));
    // Disbanding is offered to the rally's leader alone, and only while the rally still waits; the
    // moving branch hides the button.
    if (buttons) DisbandBtn->GetObject().SetActive(IsMe(b.SrcLordLordNickname));
  }
}

void AllianceWarDetailInfoUI::Update() {
  if (baseMultiWarInfo) SetMarchState(false);
}

// Shows the buff of whichever leader stands on the displayed side. The rally's leader is used when
// the ally side is shown and the rally is ours, or the other side is shown and it is not;
// otherwise it is the defender. The buff records are dereferenced only after BuffActive has
// accepted the chosen one.
void AllianceWarDetailInfoUI::SetLeaderList() {
  const auto& b = *baseMultiWarInfo;
  const bool own = GU::CheckMyAlliance(Str(b.SrcAllianceUUID));
  const bool atk = BuffActive(b.LeaderBuffInfo), def = BuffActive(defLeaderInfo);
  const bool rallySide = (allyType == WarInfoDataAllyType::ally) == own;
  auto* list = leaderListObj->GetComponent<LeaderBuffList>();
  if (rallySide ? atk : def) {
    leaderListObj->SetActive(true);
    list->SetInfo(rallySide ? Str(b.SrcLordLordNickname) : Str(dstLordNickname),
                  rallySide ? *b.LeaderBuffInfo : *defLeaderInfo, pos, true);
  } else {
    leaderListObj->SetActive(false);
  }
}

// Offers support on the ally side only. For a member's rally the user must not have joined yet and
// a place must be free: with 5 marches of at most 5 the button stays hidden. For a defence the
// user must not be guarding already, and the town must not be the user's own.
void AllianceWarDetailInfoUI::SetSupport() {
  supportButton->GetObject().SetActive(false);
  if (allyType != WarInfoDataAllyType::ally) return;
  const auto& b = *baseMultiWarInfo;
  bool show = false;
  if (LedByMember()) {
    const auto& entries = b.SrcEntries ? *b.SrcEntries : std::vector<pc::EntryMarchInfo>{};
    const bool joined = std::any_of(entries.begin(), entries.end(),
                                    [](const auto& e) { return IsMe(e.LordNickname); });
    show = !joined && static_cast<int32_t>(entries.size()) != b.SrcMaxPassengerCount;
  } else {
    bool guarding = false;
    if (dstEntryMarchInfoList)
      for (const auto& e : *dstEntryMarchInfoList)
        if (IsMe(e.LordNickname)) guarding = true;
    show = !guarding && !(warType == WarType::Town && IsMe(dstLordNickname));
  }
  supportButton->GetObject().SetActive(show);
}

// Sorts both lists in place, each with its own leader on top. This must not run while rows exist:
// they point at list elements, and a sort would put another march under them.
void AllianceWarDetailInfoUI::Sort() {
  auto& b = *baseMultiWarInfo;
  if (dstEntryMarchInfoList) SortLeaderFirst(*dstEntryMarchInfoList, Str(dstLordNickname));
  if (b.SrcEntries) SortLeaderFirst(*b.SrcEntries, Str(b.SrcLordLordNickname));
}

void AllianceWarDetailInfoUI::SetList() {
  auto& b = *baseMultiWarInfo;
  const bool rally = ShowsRally();
  // The member limit is written beside the count only for rallies the viewer's side takes part in
  // and for raid monsters; otherwise the count stands alone.
  const bool full =
      warType == WarType::RaidMonster || (allyType == WarInfoDataAllyType::ally && LedByMember());
  std::vector<pc::EntryMarchInfo>* list = nullptr;
  if (rally) {
    if (b.SrcEntries) list = &*b.SrcEntries;
  } else if (dstEntryMarchInfoList) {
    list = &*dstEntryMarchInfoList;
  }
  const int64_t troops = TotalTroops(rally ? b.SrcEntries : dstEntryMarchInfoList);
  const size_t count = list ? list->size() : 0;
  if (rally) {
    LeaderNameLabel->SetText(rules::LocalText(
        "String_UI_Alliance", 30038, NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname)));
  } else {
    // A target nobody holds names no defender rather than a blank one.
    const std::string defender = Str(dstLordNickname).empty()
                                     ? rules::LocalText("String_UI_Field", 10)
                                     : NameWithInitial(dstAllianceInit, dstLordNickname);
    LeaderNameLabel->SetText(rules::LocalText("String_UI_Alliance", 15, defender));
  }
  if (full)
    memberCountLabel->SetText(rules::LocalText(
        "String_UI_Alliance", 10212, static_cast<int64_t>(count), b.SrcMaxPassengerCount));
  else
    memberCountLabel->SetText(
        rules::LocalText("String_UI_Alliance", 30039, static_cast<int64_t>(count)));
  if (rally)
    unitCountLabel->SetText(
        rules::LocalText("String_UI_Alliance", 30040, troops, b.SrcMaxTroopCount));
  else
    unitCountLabel->SetText(rules::LocalText("String_UI_Alliance", 30041, troops));
  // The labels above are already written, so an absent list still shows a count and troop total of
  // 0.
  if (!list) return;
  // Each row gets a pointer to its list element, so the list must not grow, shrink or be reordered
  // while the rows live. Numbers shown start at 1 and offsets at 0: the third march is number 3 at
  // -240.
  for (size_t i = 0; i < list->size(); ++i) {
    engine::Object* o = grid->CreateChild(std::to_string(i + 1));
    o->SetLocalPosition({0, -120.0f * static_cast<float>(i), 0});
    auto* row = o->AddComponent<AllianceWarDetailList>();
    row->SetInfo(baseMultiWarInfo, &(*list)[i], this, allyType, static_cast<int>(i + 1));
  }
  if (auto* scroll = scrollView.Get()) scroll->ResetPosition();
}

void AllianceWarDetailInfoUI::SetScrollView() {
  auto* panel = scrollRect.Get();
  if (!panel) return;
  // A negative value means the height has not been read yet. The first height is kept and each
  // later one is computed from it, so a popup filled several times does not grow by the hidden
  // blocks' height each time.
  if (oriHeight < 0) oriHeight = static_cast<int>(panel->baseClipRegion.height);
  int height = oriHeight;
  if (!supportButton->GetObject().ActiveSelf()) height += kSupportHeight;
  if (!leaderListObj->ActiveSelf()) height += kLeaderListHeight;
  panel->baseClipRegion.height = static_cast<float>(height);
}

// Looks for the shown rally in the refreshed war lists and refills the popup if it changed.
// Returns false when the rally is no longer found, which the caller takes as the sign to close.
// Rallies led by a member are searched among the outgoing ones, others among the incoming.
bool AllianceWarDetailInfoUI::Reread() {
  const auto& holder = core::GameData::MyAllianceInfo->AllianceWarInfo;
  if (!holder || !baseMultiWarInfo) return false;
  const std::string id = Str(baseMultiWarInfo->MarchUUID);
  const bool member = LedByMember();
  const auto& going = holder->rspAllianceGoingMultiMarchWarInfoList_data;
  const auto& coming = holder->rspAllianceCommingMultiMarchWarInfoList_data;
  const pc::AllianceMultiWarInfo* lists = member ? (going ? going->MultiWarInfo.get() : nullptr)
                                                 : (coming ? coming->MultiWarInfo.get() : nullptr);
  if (!lists) return false;
  // A missing entry gives false, and an unchanged one gives true without a redraw. Dereferencing
  // BaseWarInfo needs no test, since Find returns only entries that have it.
  auto again = [&](const auto* e, auto set) {
    if (!e) return false;
    if (SameRally(*baseMultiWarInfo, *e->BaseWarInfo)) return true;
    set(*e);
    return true;
  };
  // The new records do not say which side the popup was opened for, so the side is carried over
  // from the current fill.
  const auto side = allyType;
  switch (warType) {
    case WarType::RaidMonster:
      return member &&
             again(Find(lists->RaidMonsterWarList, id), [&](const auto& e) { SetInfo_Raid(e); });
    case WarType::Town:
      return again(Find(lists->TownWarList, id), [&](const auto& e) { SetInfo_Town(e, side); });
    case WarType::Fortress:
      return again(Find(lists->AllianceBuildingWarList, id),
                   [&](const auto& e) { SetInfo_Fortress(e, side); });
    case WarType::Palace:
      return again(Find(lists->PalaceWarList, id), [&](const auto& e) { SetInfo_Palace(e, side); });
    case WarType::Wonder:
      return again(Find(lists->WonderWarList, id), [&](const auto& e) { SetInfo_Wonder(e, side); });
    case WarType::AlMonster:
      return member &&
             again(Find(lists->AlMonsterWarList, id), [&](const auto& e) { SetInfo_AlMonster(e); });
    case WarType::Bandit:
      return member &&
             again(Find(lists->BanditNestWarList, id), [&](const auto& e) { SetInfo_Bandit(e); });
  }
  return false;
}

void AllianceWarDetailInfoUI::OnUpdateAllianceWarInfo() {
  if (!Reread()) OnClickBackButton();
}

// Reacts only if the monster killed is of the type on display. The popup closes, and
// ResetAllianceWarInfoUI then takes the rally out of the stored list and updates the war board if
// it is open.
void AllianceWarDetailInfoUI::OnKillRaidMonster(uint16_t raidMonsterType) {
  if (warType != WarType::RaidMonster || !raidMonsterMultiWarInfo ||
      raidMonsterMultiWarInfo->DstRaidMonsterType != raidMonsterType)
    return;
  OnClickBackButton();
  ResetAllianceWarInfoUI();
}

void AllianceWarDetailInfoUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceWarDetailInfo);
}

void AllianceWarDetailInfoUI::OnClickCloseAllButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceWarDetailInfoUI::SelectTargetBtn() {
  // pos is empty when the target came without a usable position, and the button then does nothing.
  if (pos.size() >= 2) GU::MoveField(pos);
}

void AllianceWarDetailInfoUI::OnClickTech() {
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->OpenUI_AllianceTechMainPopup(nDataTables::AllianceTechnologyCategoryType::ATCT_Group1);
}

// Asks first, with a different text while the leader's buff is running, and sends the cancel
// request only on confirmation.
void AllianceWarDetailInfoUI::SelectDisbandBtn() {
  if (!baseMultiWarInfo) return;
  const std::string text = BuffActive(baseMultiWarInfo->LeaderBuffInfo)
                               ? rules::LocalText("String_UI_LeaderBuff", 10)
                               : AllianceText(30045);
  // Both the confirmation and the reply come later, when the popup may be gone or show another
  // rally. The weak reference covers the first case, and the copied id makes sure the rally that
  // was confirmed is the one cancelled.
  auto weak = WeakAs<AllianceWarDetailInfoUI>();
  const std::string id = Str(baseMultiWarInfo->MarchUUID);
  OkPopup("", text, OkText(), [weak, id] {
    auto* hub = routine::Hub<routine::HubFieldRally>();
    if (!hub) return;
    hub->ReqCancelRallyMultiMarch(id, [weak](const std::any&, const std::any&) {
      if (auto* s = weak.Get()) {
        s->ResetAllianceWarInfoUI();
        s->OnClickBackButton();
      }
    });
  });
}

// Takes the rally out of the stored outgoing lists without waiting for a new reply, then tells the
// war board to redraw if it is open. The removal covers town and raid monster rallies.
void AllianceWarDetailInfoUI::ResetAllianceWarInfoUI() {
  const auto& holder = core::GameData::MyAllianceInfo->AllianceWarInfo;
  if (holder && baseMultiWarInfo && holder->rspAllianceGoingMultiMarchWarInfoList_data &&
      holder->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo) {
    auto& lists = *holder->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo;
    // Copied before the erase, because the entry being removed may share the very record this id
    // is read from.
    const std::string id = Str(baseMultiWarInfo->MarchUUID);
    auto drop = [&](auto& list) {
      if (!list) return;
      list->erase(std::remove_if(list->begin(), list->end(),
                                 [&](const auto& e) {
                                   return e.BaseWarInfo && Str(e.BaseWarInfo->MarchUUID) == id;
                                 }),
                  list->end());
    };
    if (warType == WarType::Town) drop(lists.TownWarList);
    if (warType == WarType::RaidMonster) drop(lists.RaidMonsterWarList);
  }
  // The hub is notified only when the war board popup exists.
  auto* ui = ui::UIManager::instance();
  if (ui && ui->GetPopupObj(ui::PopupType::AllianceWarInfo))
    if (auto* hub = routine::Hub<routine::HubAllianceWar>()) hub->NotifyUpdateAllianceWarInfo();
}

// Has two paths. For a member's rally the user joins it, so the troops go to the leader's town;
// for an attack on our side they go to the target to defend it. Conditions that SetSupport used
// for the button are partly tested again, since the lists can change after it was drawn.
void AllianceWarDetailInfoUI::OnSupport() {
  if (allyType != WarInfoDataAllyType::ally || !baseMultiWarInfo) return;
  if (!routine::Hub<routine::HubCore>()) return;
  // A shared copy, because the callback below runs after the march checks, when the popup may
  // already hold another rally.
  const auto b = baseMultiWarInfo;
  if (LedByMember()) {
    const auto& entries = b->SrcEntries ? *b->SrcEntries : std::vector<pc::EntryMarchInfo>{};
    if (std::any_of(entries.begin(), entries.end(),
                    [](const auto& e) { return IsMe(e.LordNickname); }))
      return;
    // Counts the troops already in the rally for the unit selection, which compares them with the
    // limit. The addition stops at the largest 32-bit value instead of wrapping to a negative
    // count.
    int32_t current = 0;
    for (const auto& e : entries)
      current = base::SaturatingAdd(
          current, GU::GetUnitCount(e.Units ? *e.Units : std::vector<pc::UnitObj>{}));
    // The purpose comes from the first table row for this target type. Without a table or a
    // matching row it stays MMPP_None.
    auto purpose = nDataTables::MultiMarchPurpose::MMPP_None;
    if (const auto rally = datatables::RallyTable())
      for (const auto& row : rally->MultiMarchStartCondition)
        if (row.TargetFieldObjectType == fieldObjType) {
          purpose = row.MarchPurpose;
          break;
        }
    const auto type = fieldObjType;
    // The place where the rally gathers, not its target: joining troops march to the leader's town
    // first.
    const auto src = HasPos(b->SrcTownPos) ? *b->SrcTownPos : std::vector<int32_t>{};
    GU::CheckMarch_JoinMultiMarch(static_cast<MultiMarchCurrentState>(b->MarchCurrentState),
                                  purpose, src, type, b->DstFOLevel, [b, type, current, src] {
                                    auto* h = routine::Hub<routine::HubFieldMarchPopups>();
                                    if (!h) return;
                                    // The hub returns a general popup type, so the cast gives null
                                    // when something other than the town variant was opened, and
                                    // nothing is filled then.
                                    auto* popup = dynamic_cast<field::SelectUnitPopup_Town*>(
                                        h->OpenPopup_SelectUnit(FieldObjType::FO_Town));
                                    if (popup)
                                      popup->SetInfo(
                                          type, current, b->SrcMaxTroopCount, src,
                                          nDataTables::SingleMarchPurpose::SMPP_JoinMultiMarch,
                                          b->DstFOLevel, Str(b->MarchUUID), type);
                                  });
    return;
  }
  // Copies for the callbacks below, which run when a reply arrives and must not depend on what the
  // popup shows by then.
  const auto cell = pos;
  const auto type = fieldObjType;
  const uint8_t lv = b->DstFOLevel;
  using SMPP = nDataTables::SingleMarchPurpose;
  // Shared last step of the defence requests: works out the current and largest support troop
  // counts from the marches on the spot and the holder's name, then opens the support popup.
  auto open = [cell, type, lv](const std::vector<pc::OccupyingMarchInfo>* marches,
                               const std::string& holder, int32_t state, SMPP purpose) {
    auto* h = routine::Hub<routine::HubFieldMarchPopups>();
    if (!h) return;
    // Stands in for an absent march list, so the reference below always has something to bind to.
    // Being static, it is built once and outlives the call.
    static const std::vector<pc::OccupyingMarchInfo> kNone;
    const auto& list = marches ? *marches : kNone;
    h->OpenPopup_SupportTroop_Single(cell, type, lv, GU::GetCurSupportUnitCount(list, holder),
                                     GU::GetMaxSupportUnitCount(list, holder), state, purpose, 0);
  };
  switch (warType) {
    case WarType::Fortress:
      routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceFortressDetailInfo(
          cell, [open](const std::shared_ptr<pc::RspGetAllianceFortressDetailInfo_data>& rsp) {
            // A reply without fortress data ends here and no popup opens. The pointer passed on
            // refers into the reply, which lives until this callback returns.
            if (!rsp || !rsp->FortressInfo) return;
            const auto& f = *rsp->FortressInfo;
            open(f.OccupyingMarchInfoList ? &*f.OccupyingMarchInfoList : nullptr,
                 Str(f.OccupierLordNickname), f.FortressStateType, SMPP::SMPP_SupportTroop);
          });
      return;
    case WarType::Palace:
      routine::Hub<routine::HubWorldPalaceAdmin>()->ReqGetPalaceFieldObjDetailInfo(
          cell, [open](const pc::ReqGetPalaceFieldObjDetailInfo_data&,
                       const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
            open(rsp.OccupyingMarchInfoList ? &*rsp.OccupyingMarchInfoList : nullptr,
                 Str(rsp.DefLeaderNickname), 0, SMPP::SMPP_Attack);
          });
      return;
    case WarType::Wonder:
      routine::Hub<routine::HubWorldWonder>()->ReqGetAllianceWonderDetailInfo(
          cell, [open](const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
            if (!rsp || !rsp->WonderInfo) return;
            const auto& w = *rsp->WonderInfo;
            open(w.OccupyingMarchInfoList ? &*w.OccupyingMarchInfoList : nullptr,
                 Str(w.OccupierLordNickname), w.StateType, SMPP::SMPP_SupportTroop);
          });
      return;
    // A town needs the defender's lord id and goes on below the switch. The kinds that fall to
    // default have no defending side to support.
    case WarType::Town:
      break;
    default:
      return;
  }
  // The board is often opened before the member list was ever loaded: fetch it then.
  const std::string target = Str(dstLordNickname);
  // Turns the defender's nickname into a lord id. If the given members do not include that name,
  // the request still goes out with an empty id, so position and level alone identify the town.
  auto send = [cell, lv, target](std::span<const pc::AllianceLordProfile> members) {
    for (const auto& m : members)
      if (Str(m.Nickname) == target) {
        SendSupportTroopToTown(Str(m.LordID), cell, lv);
        return;
      }
    SendSupportTroopToTown({}, cell, lv);
  };
  // The loaded list is used only if it really holds the target. An empty or outdated list leads to
  // a fresh request, and its answer is used whether or not the name is in it.
  const auto loaded = rules::MyAllianceMembers();
  if (std::any_of(loaded.begin(), loaded.end(),
                  [&](const auto& m) { return Str(m.Nickname) == target; })) {
    send(loaded);
    return;
  }
  routine::Hub<routine::HubAllianceMembers>()->ReqAllianceMemberPrivateList(
      [send](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        // A failed or empty reply sends nothing.
        if (rsp && rsp->List) send(*rsp->List);
      });
}

// ---- March rows ----

void AllianceWarDetailList::Awake() {
  View::Awake();
  if (!GetObject().GetComponent<DetailRowObserver>()) GetObject().AddComponent<DetailRowObserver>();
  OnClick(actionBtn.Get(), this, &AllianceWarDetailList::OnClickActionBtn);
  OnClick(lordButton.Get(), this, &AllianceWarDetailList::OnUnitInfoPopup);
}

// A march without a line counts as arriving at 0, so the row treats it as long since arrived.
int64_t AllianceWarDetailList::EndTick() const {
  return entryMarchInfo && entryMarchInfo->Line ? entryMarchInfo->Line->EndTick : 0;
}

// Links the row to one march and draws it. The rally is held as a shared pointer, but the entry is
// a plain pointer into a list owned elsewhere, so the row must be destroyed before that list is
// replaced or sorted.
void AllianceWarDetailList::SetInfo(const std::shared_ptr<pc::BaseMultiWarInfo>& rally,
                                    pc::EntryMarchInfo* entry, AllianceWarDetailInfoUI* detail,
                                    WarInfoDataAllyType side, int position) {
  allianceWarDetailInfoUI = detail;
  baseMultiWarInfo = rally;
  entryMarchInfo = entry;
  allyType = side;
  listIdx = position;
  // Remembers that the march was still on its way when the row was filled; Update uses this to
  // notice the arrival once.
  isMarch = Now() < EndTick();
  numberLabel->SetText(std::to_string(position));
  SetPortrait(LordTexure.Get(), entry->LordLordGreatmanType);
  LordNameLabel->SetText(NameWithInitial(rally->SrcAllianceInitial, entry->LordNickname));
  UnitCountLabel->SetText(
      rules::LocalText("String_UI_Alliance", 30046, static_cast<int64_t>(entry->TotalTroopCount)));
  StateLabel->SetText(AllianceText(EndTick() >= Now() ? 30048 : 30047));
  Update();
  SetMarchState();
  // Marks the rally leader's own row, and only while the leader's buff is active.
  leaderEffect->SetActive(Str(entry->LordNickname) == Str(rally->SrcLordLordNickname) &&
                          BuffActive(rally->LeaderBuffInfo));
}

// Decides whether the row shows travel time and which action it offers. The action belongs to the
// rally's leader on the ally side: sending an arrived march back, or speeding up one still on its
// way. At the exact arrival tick the march still counts as travelling.
void AllianceWarDetailList::SetMarchState() {
  const bool leaderIsMe = IsMe(baseMultiWarInfo->SrcLordLordNickname);
  const bool ally = allyType == WarInfoDataAllyType::ally;
  if (EndTick() < Now()) {
    aboutMarch->SetActive(false);
    actionBtn->GetObject().SetActive(false);
    // The leader's own arrived march gets no button, since the leader cannot be sent out of the
    // rally.
    if (ally && leaderIsMe &&
        Str(entryMarchInfo->LordNickname) != Str(baseMultiWarInfo->SrcLordLordNickname)) {
      actionBtn->GetObject().SetActive(true);
      actionBtnLabel->SetText(AllianceText(30050));
    }
  } else {
    aboutMarch->SetActive(true);
    actionBtn->GetObject().SetActive(false);
    if (ally && leaderIsMe) {
      actionBtn->GetObject().SetActive(true);
      actionBtnLabel->SetText(AllianceText(30049));
    }
  }
  // Comes last so that it overrides both branches: once the waiting time is over, no march can be
  // sped up or sent back from here.
  if (baseMultiWarInfo->RallyEndTick < Now()) actionBtn->GetObject().SetActive(false);
}

void AllianceWarDetailList::Update() {
  if (!entryMarchInfo || !entryMarchInfo->Line) return;
  const auto& line = *entryMarchInfo->Line;
  const int64_t now = Now();
  if (now < line.EndTick) {
    marchProgress->SetValue(Share(line.EndTick - now, line.BaseDuration));
    marchLabel->SetText(GU::GetTimeTextUseNanoSec(line.EndTick - now));
  }
  // Asks for fresh data shortly after arrival. With an arrival at 1000 nothing happens at 1001,
  // and the request goes out at 1002 or later. The flag is cleared first, so the following frames
  // do not ask again.
  if (isMarch && line.EndTick + 1 < now) {
    isMarch = false;
    RequestRefill();
  }
}

// Decides again by the clock, as SetMarchState did when it set the label: an arrived march is sent
// back after a confirmation, one on its way opens the speed-up popup. The ids are copied because
// the row may be gone when the user confirms.
void AllianceWarDetailList::OnClickActionBtn() {
  if (!entryMarchInfo) return;
  const std::string single = Str(entryMarchInfo->SingleMarchUUID);
  const std::string multi = Str(baseMultiWarInfo->MarchUUID);
  if (EndTick() < Now()) {
    OkPopup("", AllianceText(30062), OkText(), [multi, single] {
      if (auto* hub = routine::Hub<routine::HubFieldRally>())
        hub->ReqKickSingleMarchInRally(multi, single);
    });
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  auto* acc = ui->MakePopup<field::FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc);
  if (!acc) return;
  const int64_t base = entryMarchInfo->Line ? entryMarchInfo->Line->BaseDuration : 0;
  // The user's own march needs only its own id. Another lord's march is sped up as part of the
  // rally, so the rally id goes along.
  if (IsMe(entryMarchInfo->LordNickname))
    acc->SetInfoForSingleMarch(single, EndTick(), base);
  else
    acc->SetInfoForParticipantMarch(single, multi, EndTick(), base);
}

// Troop details are open for marches on the ally side only; for the other side a notice appears
// instead.
void AllianceWarDetailList::OnUnitInfoPopup() {
  if (allyType != WarInfoDataAllyType::ally) {
    OkPopup("", AllianceText(30058), OkText());
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (!ui || !entryMarchInfo) return;
  if (auto* p =
          ui->MakePopup<AllianceWarDetailUnitInfoPopup>(ui::PopupType::AllianceWarDetailUnitInfo))
    p->SetInfo(Str(baseMultiWarInfo->SrcLordLordNickname), *entryMarchInfo,
               Str(entryMarchInfo->SingleMarchUUID), Str(baseMultiWarInfo->MarchUUID),
               baseMultiWarInfo->RallyEndTick);
}

// Takes over the new arrival time after a speed-up. Since the entry is changed in place, the next
// Update shows it, and for a joined march a later reply with the same time counts as unchanged in
// SameRally.
void AllianceWarDetailList::OnAccelerateOtherMarchFromRally(const std::string& single,
                                                            int64_t end) {
  if (!entryMarchInfo || Str(entryMarchInfo->SingleMarchUUID) != single) return;
  // A march may come without a line, so one is made to hold the new time.
  if (!entryMarchInfo->Line) entryMarchInfo->Line = std::make_shared<pc::MarchLineInfo>();
  entryMarchInfo->Line->EndTick = end;
}

// ---- Troops of one march ----

void AllianceWarDetailUnitInfoPopup::Awake() {
  PopupController::Awake();
  OnClick(returnButton.Get(), this, &AllianceWarDetailUnitInfoPopup::OnReturn);
  OnClick(backButton.Get(), this, &AllianceWarDetailUnitInfoPopup::OnClickBackButton);
  returnLabel->SetText(AllianceText(30050));
}

void AllianceWarDetailUnitInfoPopup::SetInfo(const std::string& leader,
                                             const pc::EntryMarchInfo& entry,
                                             const std::string& single, const std::string& multi,
                                             int64_t endTick) {
  mainLordNickName = leader;
  // A full copy, unlike the pointer held by the rows: this popup can stay open while the war
  // detail below it is refilled and its rows are destroyed.
  entryMarchInfo = entry;
  singleMarchUUID = single;
  multiMarchUUID = multi;
  rallyEndTick = endTick;
  const auto* own = rules::MyAllianceRecord();
  allianceInitAndNicknameLabel->SetText(
      rules::LocalText("String_UI_Alliance", 30051,
                       NameWithInitial(own ? own->Initial : std::nullopt, entry.LordNickname)));
  GetEngine().DestroyChildren(grid.Get());
  int i = 0;
  for (const auto& unit : entry.Units ? *entry.Units : std::vector<pc::UnitObj>{}) {
    // The counter is raised before use, so names start at 1 while positions start at 0: the third
    // troop is named 3 and sits at -200.
    engine::Object* o = grid->CreateChild(std::to_string(++i));
    o->SetLocalPosition({0, -100.0f * static_cast<float>(i - 1), 0});
    // The troop row's widgets: the list fills them by name.
    widgets::FindOrCreatePath(*o, "UnitIcon")->AddComponent<widgets::UISprite>();
    for (const char* label : {"UnitName", "UnitCount", "UnitTear"})
      widgets::FindOrCreatePath(*o, label)->AddComponent<widgets::UILabel>();
    o->AddComponent<ui::CommonList>()->SetInfoForUnit(unit);
  }
  if (auto* scroll = scrollView.Get()) scroll->ResetPosition();
  // Sets the return button at once instead of leaving it in its previous state until the next
  // frame.
  Update();
}

// Runs each frame, so the button disappears when the rally's waiting time ends while the popup is
// open. It is meant for the leader looking at somebody else's march.
void AllianceWarDetailUnitInfoPopup::Update() {
  returnButton->GetObject().SetActive(GU::CheckMeUseLordNickname(mainLordNickName) &&
                                      !IsMe(entryMarchInfo.LordNickname) && Now() < rallyEndTick);
}

// Another lord's march is removed from the rally at once, without a confirmation, and the popup
// closes. The user's own march goes to the return popup instead, with times of 0 when it has no
// line.
void AllianceWarDetailUnitInfoPopup::OnReturn() {
  if (!IsMe(entryMarchInfo.LordNickname)) {
    if (auto* hub = routine::Hub<routine::HubFieldRally>())
      hub->ReqKickSingleMarchInRally(multiMarchUUID, singleMarchUUID);
    OnClickBackButton();
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (auto* p =
          ui->MakePopup<field::FieldShopMarchReturnPopup>(ui::PopupType::FieldShopMarchReturn))
    p->SetInfoForSingleMarch(singleMarchUUID,
                             entryMarchInfo.Line ? entryMarchInfo.Line->EndTick : 0,
                             entryMarchInfo.Line ? entryMarchInfo.Line->BaseDuration : 0);
}

void AllianceWarDetailUnitInfoPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceWarDetailUnitInfo);
}

// Registers both popups of this screen; the march rows are plain components that SetList adds
// itself and need no registration.
void RegisterAllianceWarDetailScreens() {
  ui::UIManager::RegisterPopupController<AllianceWarDetailInfoUI>(
      ui::PopupType::AllianceWarDetailInfo);
  ui::UIManager::RegisterPopupController<AllianceWarDetailUnitInfoPopup>(
      ui::PopupType::AllianceWarDetailUnitInfo);
}

}  // namespace alliance

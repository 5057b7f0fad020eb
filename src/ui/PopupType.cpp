/*
 * Answers fixed questions about popup types: their behaviour flags, their set depth and whether
 * they belong to the resource-folder group. The flags come from lists of types, one per flag,
 * which Details merges into a single array on first use; PopupDetail then looks up a type by its
 * enum value. Depth and folder group are separate switches that do not consult that array, so a
 * type's entries in the lists and its switch cases must be kept in step by hand.
 */
#include "ui/PopupType.h"

#include <array>
#include <initializer_list>

namespace ui {

CLIENT_ENUM_DEFINE(PopupType, UI_ENUM_PopupType)

namespace {

using P = PopupType;
using List = std::initializer_list<PopupType>;

// Serves as both the array size and the lookup bound. The enum value is the index, so every type
// named in the lists must have a value below this count.
constexpr std::size_t kCount = EnumCountOf(PopupType{});

// The lists are independent, and one type may stand in several. The first nine entries here also
// open kFixedDepth, but the two gathering effects and WorldConquest are special without a fixed
// depth.
const List kSpecial = {
    P::Notify,   P::LordLevelUp,          P::CastleLevelUp,         P::GreatManNotify,
    P::Tutorial, P::ReplacePeriod,        P::NetworkError,          P::ConnectIndicator,
    P::Cloud,    P::GatheringItemIconEff, P::GatheringItemIconEff2, P::WorldConquest};
// Each type here has its own case in GetFixedPopupDepth. Adding one to this list alone sets the
// flag but leaves its depth at 0, so change both together.
const List kFixedDepth = {
    P::Notify,   P::LordLevelUp,           P::CastleLevelUp, P::GreatManNotify,
    P::Tutorial, P::ReplacePeriod,         P::NetworkError,  P::ConnectIndicator,
    P::Cloud,    P::StoryDungeonBossAppear};
// Membership here implies nothing about the other flags: LordLevelUp is also special and has a
// fixed depth, while VIPLevelUp is in no other list.
const List kDontOverlap = {P::ReplacePeriod,   P::CastleLevelUp,      P::LordLevelUp,
                           P::GreatManNotify,  P::FirstKillMonster,   P::ContinuousReward,
                           P::AttendanceEvent, P::VIPLevelUp,         P::AllianceBenefit,
                           P::LimitedPackage,  P::WreckBoxItem,       P::WreckBoxRecieve,
                           P::CardBattle,      P::StoryDungeonExplore};
// Both types are also in kSpecial, kNotOpenCloseSound and kNotFullDisplay, so they combine four
// settings.
const List kDuplicationAble = {P::GatheringItemIconEff, P::GatheringItemIconEff2};
// The flag is a negative one: being listed sets notOpenCloseSound to true. The list contains every
// type of kSpecial and kFixedDepth, plus GreatManAppear, StoryDungeonExplore,
// StoryDungeonMonsterAppear and CardBattle. A new special type does not get this flag by itself.
const List kNotOpenCloseSound = {P::Notify,
                                 P::LordLevelUp,
                                 P::CastleLevelUp,
                                 P::Tutorial,
                                 P::NetworkError,
                                 P::ConnectIndicator,
                                 P::Cloud,
                                 P::GreatManNotify,
                                 P::ReplacePeriod,
                                 P::GreatManAppear,
                                 P::GatheringItemIconEff,
                                 P::GatheringItemIconEff2,
                                 P::StoryDungeonExplore,
                                 P::StoryDungeonMonsterAppear,
                                 P::StoryDungeonBossAppear,
                                 P::CardBattle,
                                 P::WorldConquest};
// Every type not listed covers the whole screen.
const List kNotFullDisplay = {P::OK,
                              P::FindFieldObject,
                              P::MoveCoordinate,
                              P::FieldMonsterInfo,
                              P::FieldTreasureBoxInfo,
                              P::SupportTroop,
                              P::SupportTroopInfo,
                              P::SelectMultiMarchTime,
                              P::FieldRaidMonsterInfo,
                              P::MarchInfo,
                              P::UseGoldCoin,
                              P::MarchCountLack,
                              P::GatheringItemIconEff,
                              P::GatheringItemIconEff2,
                              P::GreatManSkillQuickSlot,
                              P::GreatManSkillQuickSlotDetail,
                              P::WorldTreasureSkillQuickSlotDetail,
                              P::GreatManAppear,
                              P::AllianceBookmarkAdd,
                              P::AllianceBookmarkModify,
                              P::FieldScoutInfo,
                              P::GreatManNotify,
                              P::FieldShopMarchAcc,
                              P::FieldShopMarchReturn,
                              P::Notify,
                              P::LordLevelUp,
                              P::CastleLevelUp,
                              P::NetworkError,
                              P::ConnectIndicator,
                              P::Cloud,
                              P::Tutorial,
                              P::FieldExplain,
                              P::AddBookMark,
                              P::BookMarkList,
                              P::AllianceBenefit,
                              P::PalaceField,
                              P::PalaceBallistaField,
                              P::EmperorCelebration,
                              P::FieldObjOccupierTransfer,
                              P::ResourceMarchInfo,
                              P::AllianceTerritoryWonderEffectInfo,
                              P::AllianceTerritoryFortressEffectInfo,
                              P::FirstKillMonster,
                              P::EventList,
                              P::FieldBandit,
                              P::AllianceVoteSelect,
                              P::AllianceVoteSend,
                              P::OptionAccountAdvice,
                              P::SelectUnit,
                              P::MoveContinent};
const List kMainVertical = {P::Chatting};
// Being listed here does not change fullDisplay: OK is also in kNotFullDisplay, while OneItemBuy
// is not and so keeps fullDisplay true.
const List kSubVertical = {P::Notify,       P::AllianceVoteSelect, P::AllianceVoteSend,
                           P::NetworkError, P::OneItemBuy,         P::OneItemUse,
                           P::OK,           P::ChattingLord,       P::Emoticon};
const List kFieldMoveable = {P::Notify, P::ConnectIndicator};

using Table = std::array<PopupDetailStateInfo, kCount>;

// The member pointer selects which flag to write, so one loop serves all the lists. A type listed
// twice is just written twice.
void Mark(Table& t, const List& list, bool PopupDetailStateInfo::*flag, bool value = true) {
  // The index is not checked here; the lists hold only named enumerators, which must lie below
  // kCount.
  for (PopupType p : list) t[static_cast<std::size_t>(p)].*flag = value;
}

const Table& Details() {
  // The lambda runs once, on the first call, and C++ guarantees that concurrent first calls wait
  // for it. Later calls only read the finished table.
  static const Table table = [] {
    Table t{};
    // fullDisplay is the one flag that starts as true for all types and is then cleared for
    // exceptions. This loop must run before the kNotFullDisplay pass: OK is set to true here and
    // to false there, and the reverse order would lose the exception.
    for (auto& d : t) d.fullDisplay = true;
    // The Mark calls can stand in any order among themselves, since each writes a different flag.
    // LordLevelUp, for example, ends up special, fixedDepth, dontOverlap and notOpenCloseSound,
    // with fullDisplay false.
    Mark(t, kSpecial, &PopupDetailStateInfo::special);
    Mark(t, kFixedDepth, &PopupDetailStateInfo::fixedDepth);
    Mark(t, kDontOverlap, &PopupDetailStateInfo::dontOverlap);
    Mark(t, kDuplicationAble, &PopupDetailStateInfo::duplicationAble);
    Mark(t, kNotOpenCloseSound, &PopupDetailStateInfo::notOpenCloseSound);
    Mark(t, kNotFullDisplay, &PopupDetailStateInfo::fullDisplay, false);
    Mark(t, kMainVertical, &PopupDetailStateInfo::isMainVertical);
    Mark(t, kSubVertical, &PopupDetailStateInfo::isSubVertical);
    Mark(t, kFieldMoveable, &PopupDetailStateInfo::fieldMoveable);
    return t;
  }();
  return table;
}

}  // namespace

const PopupDetailStateInfo& PopupDetail(PopupType type) {
  // Out-of-range types share this one value-initialized entry. Like the table it is static, so the
  // returned reference stays valid after the call.
  static const PopupDetailStateInfo none{};
  // Converting to an unsigned type turns a negative value into a very large one, so the single
  // comparison below rejects values on both sides of the range.
  auto i = static_cast<std::size_t>(type);
  return i < kCount ? Details()[i] : none;
}

// The values give a strict order with no ties: StoryDungeonBossAppear at 89 falls between
// ReplacePeriod at 87 and NetworkError at 90. A new depth should keep its intended place among
// them.
int GetFixedPopupDepth(PopupType type) {
  switch (type) {
    case P::Notify:
      return 70;
    case P::LordLevelUp:
      return 75;
    case P::CastleLevelUp:
      return 80;
    case P::GreatManNotify:
      return 83;
    case P::Tutorial:
      return 85;
    case P::ReplacePeriod:
      return 87;
    case P::StoryDungeonBossAppear:
      return 89;
    case P::NetworkError:
      return 90;
    case P::ConnectIndicator:
      return 95;
    case P::Cloud:
      return 99;
    default:
      // 0 means that no depth is set for the type, so it should not be given to a fixed-depth
      // popup.
      return 0;
  }
}

// Vertical variants are enumerators of their own and need their own cases: OK and OK_Vertical are
// both listed. A type without a case gives false, whatever its flags in the table.
bool CheckLoadResFolder(PopupType type) {
  switch (type) {
    case P::ServerCheck:
    case P::OK:
    case P::OK_Vertical:
    case P::SignAccount:
    case P::NetworkError:
    case P::NetworkError_Vertical:
    case P::SdkError:
    case P::ConnectIndicator:
    case P::Cloud:
      return true;
    default:
      return false;
  }
}

}  // namespace ui

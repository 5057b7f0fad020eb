/*
 * Works out the palace countdowns, who is emperor or holds a post, and which pictures to show. The
 * helpers at the top fetch the palace summary, the viewport and the clocks, and give null or 0
 * while a source is missing; the functions below turn that into neutral answers such as 0, false
 * or a placeholder. Siege and occupier moments are server ticks, the protection end is server
 * time, and the two must not be mixed in one subtraction. Setters that look in the sheets still
 * call the shared helper when a row is missing, which writes an empty name.
 */
#include "rules/field/PalaceRules.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/device/RowLookup.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/PalaceTable.h"
#include "tables/readers/WorldReaders.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::ContinentPalaceTypeGroup;
using nDataTables::IconDisplayAtlasType;
using nDataTables::PalacePostType;
using nDataTables::PositionType;

namespace {

constexpr int64_t kSec = 1'000'000'000;

int64_t Tick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}
int64_t Time() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

const pc::ShortPalaceSummaryInfo* Summary() {
  const auto& palace = core::GameData::PalaceInfo;
  return palace ? palace->shortPalaceSummaryInfo.get() : nullptr;
}
const pc::RspFieldViewport_data* View() {
  const auto& field = core::GameData::_FieldInfo;
  return field ? field->RspFieldViewport_data.get() : nullptr;
}
// A record whose FOType is 0 counts as no palace. GetRemainOccupierTick and
// CheckAllyPalaceAndBallista read the record directly and do not apply this test.
const pc::FieldPalaceObjShortInfo* Palace() {
  const auto* view = View();
  return view && view->FieldPalace && view->FieldPalace->FOType != 0 ? view->FieldPalace.get()
                                                                     : nullptr;
}
// An absent and an empty string look alike to the callers. The view points into the record, so it
// must not outlive it or be taken from a temporary.
std::string_view Str(const std::optional<std::string>& s) {
  return s ? std::string_view(*s) : std::string_view();
}

void Sprite(widgets::UISprite* sprite, IconDisplayAtlasType atlas, const std::string& name) {
  if (!sprite) return;
  sprite->SetAtlas(GetAtlas(atlas));
  sprite->SetSpriteName(name);
}

auto& Tables() { return *datatables::PalaceTable(); }

}  // namespace

// The term starts when the siege ends: an end at 1000 s and a term of 600 s leave 400 s at 1200 s,
// and 0 from 1600 s on. Without a palace in view it is 0 even if the summary is there.
int64_t GetRemainEmperorEnthronmentTick(int64_t now) {
  const auto* summary = Summary();
  if (!Palace() || !summary) return 0;
  return std::max<int64_t>(
      0, base::SaturatingSub(
             base::SaturatingAdd(summary->SiegeEndTick,
                                 base::SecToNano(core::GameConst::AppointEmperorTimeSec)),
             now));
}
int64_t GetRemainEmperorEnthronmentTick() { return GetRemainEmperorEnthronmentTick(Tick()); }

bool CheckEmptyFieldPalaceObjShortInfo() { return Palace() == nullptr; }

bool CheckEmptyFieldPalaceBallistaInfo() {
  const auto* view = View();
  return !view || !view->FieldPalaceFortress || view->FieldPalaceFortress->empty();
}

std::string GetEmperorName() {
  const auto* summary = Summary();
  return GetEmperorName(summary ? Str(summary->EmperorNickname) : std::string_view());
}
std::string GetEmperorName(std::string_view name) {
  return name.empty() ? LocalText("String_UI_Palace", 106) : std::string(name);
}
std::string GetEmperorAllianceName(std::string_view name) {
  return name.empty() ? LocalText("String_UI_WorldMap", 20009) : std::string(name);
}

int64_t GetPalaceProtectTime(int64_t nowTime) {
  const auto* summary = Summary();
  return summary ? std::max<int64_t>(0, base::SaturatingSub(summary->SiegeNextTime, nowTime)) : 0;
}
int64_t GetPalaceProtectTime() { return GetPalaceProtectTime(Time()); }

// The hold time depends on how far into the siege the occupier took over. A siege start at 100 s
// and a takeover at 400 s look up 300 s; if that row holds for 120 s, 70 s remain at 450 s and -10
// s at 530 s.
int64_t GetRemainOccupierTick(int64_t now) {
  const auto* summary = Summary();
  const auto* palace = View() ? View()->FieldPalace.get() : nullptr;
  if (!summary || !palace) return 0;
  // The division drops the fraction, so 300.9 s looks up 300.
  const int64_t battleSec =
      base::SaturatingSub(palace->OccupierChangeTick, summary->SiegeStartTick) / kSec;
  const auto* row = datatables::PalaceOccupyRow(Tables().Palace_OccupyTime, battleSec);
  // Widened before multiplying, since 5 s in nanoseconds already exceeds 32 bits. Without a row
  // the hold is 0 and the countdown ends at the takeover itself.
  const int64_t hold = row ? int64_t{row->OccupyTimeSec} * kSec : 0;
  return base::SaturatingSub(base::SaturatingAdd(palace->OccupierChangeTick, hold), now);
}
int64_t GetRemainOccupierTick() { return GetRemainOccupierTick(Tick()); }

// Compares calendar dates, not a distance: 23:59 and 00:01 two minutes later differ, while 00:01
// and 23:59 of one day agree.
bool CheckSameUtcDate(int64_t a, int64_t b) {
  const base::DateTime x = ConvertNanoToUTCDateTime(a);
  const base::DateTime y = ConvertNanoToUTCDateTime(b);
  return x.Year() == y.Year() && x.Month() == y.Month() && x.Day() == y.Day();
}

// The toast is for a player who is not the emperor; a missing summary returns before it, so false
// can come without a toast even when noti is set.
bool CheckEmperor(bool noti) {
  const auto* summary = Summary();
  if (!summary) return false;
  const bool me = GetIdentificationFriendOrFoeTypeUseLordID(Str(summary->EmperorLordUUID)) ==
                  nDataTables::IdentificationFriendOrFoeType::IFFT_User;
  if (!me && noti) ShowToast(LocalText("String_Explain_NotiPopup", 51));
  return me;
}

// Empty ids are refused, so a vacant throne never matches a lord whose id is unknown.
bool CheckEmperor(std::string_view lordUUID) {
  const auto* summary = Summary();
  return !lordUUID.empty() && summary && !Str(summary->EmperorLordUUID).empty() &&
         Str(summary->EmperorLordUUID) == lordUUID;
}

bool CheckHavePalacePost(std::string_view lordID) {
  const auto& palace = core::GameData::PalaceInfo;
  if (!palace) return false;
  return std::any_of(palace->palacePostList.begin(), palace->palacePostList.end(),
                     [&](const pc::PalacePostInfo& p) {
                       return p.LordProfile && Str(p.LordProfile->LordID) == lordID;
                     });
}

// The lord is a town's owner or a wonder's occupier; other objects, missing data and unheld
// wonders leave it empty. The range test needs FO_Wonder1 to FO_Wonder7 to stay together in the
// enum, with no other kind between them.
PositionType GetPalacePositionType(FieldObjType type, const FieldData& data) {
  std::string_view lord;
  if (type == FieldObjType::FO_Town) {
    if (const auto* town = FieldDataAs<pc::FieldTownShortInfo>(data)) lord = Str(town->LordID);
  } else if (type >= FieldObjType::FO_Wonder1 && type <= FieldObjType::FO_Wonder7) {
    if (const auto* w = FieldDataAs<pc::FieldAllianceWonderShortInfo>(data))
      lord = Str(w->OccupierLordUUID);
  }
  // Must come before the post search, which compares ids as they are: an empty id would match a
  // post whose profile has none.
  if (lord.empty()) return PositionType::PST_BothPosition;
  return CheckHavePalacePost(lord) ? PositionType::PST_Position : PositionType::PST_NoPosition;
}

std::string GetPalacePostName(PalacePostType type) {
  const auto* row = FindFirstRowWith(Tables().PalacePost_Display,
                                     &nDataTables::cPalacePost_Display::PalacePostType, type);
  return row ? LocalText("String_Name_PalacePost", row->PalacePostName) : std::string();
}

void SetPalacePostSprite(widgets::UISprite* sprite, PalacePostType type) {
  const auto* row = FindFirstRowWith(Tables().PalacePost_Display,
                                     &nDataTables::cPalacePost_Display::PalacePostType, type);
  Sprite(sprite, IconDisplayAtlasType::IDAT_AllianceFlag,
         row ? row->PalacePostIconImg : std::string());
}

void SetEmperorSprite(widgets::UISprite* sprite) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_AllianceFlag, "Emperor");
}

void SetPalacePostFrameSprite(widgets::UISprite* sprite, bool positive) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_Common,
         positive ? "position_positive" : "position_negative");
}

std::string GetPalaceTypeGroupSpriteName(ContinentPalaceTypeGroup group) {
  if (group == ContinentPalaceTypeGroup::CPTG_None) group = ContinentPalaceTypeGroup::CPTG_Default;
  const auto* row =
      FindFirstRowWith(Tables().PalaceImg_Display,
                       &nDataTables::cPalaceImg_Display::ContinentPalaceTypeGroup, group);
  return row ? row->PalaceIcon : std::string();
}

void SetPalaceTypeGroupSprite(widgets::UISprite* sprite, ContinentPalaceTypeGroup group) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_FieldBuilding, GetPalaceTypeGroupSpriteName(group));
}

void SetPalaceTypeGroupSprite(widgets::UISprite* sprite) {
  const auto* summary = Summary();
  // Without a summary CPTG_None goes down, and the name lookup turns it into the default palace.
  SetPalaceTypeGroupSprite(
      sprite, summary ? static_cast<ContinentPalaceTypeGroup>(summary->ContinentPalaceType)
                      : ContinentPalaceTypeGroup::CPTG_None);
}

void SetPalaceSettingResourceSprite(widgets::UISprite* sprite, FieldObjType type) {
  const auto* row =
      FindFirstRowWith(Tables().PalaceResourceSelect_Display,
                       &nDataTables::cPalaceResourceSelect_Display::FieldObjType, type);
  Sprite(sprite, IconDisplayAtlasType::IDAT_ActionIcon, row ? row->DisplayImg : std::string());
}

std::string GetPalaceBallistaSpriteName(FieldObjType type) {
  const auto* row = FindFirstRowWith(Tables().Ballista_Attribute,
                                     &nDataTables::cBallista_Attribute::FieldObjType, type);
  return row ? row->DisplayIcon : std::string();
}

void SetPalaceBallistaSprite(widgets::UISprite* sprite, FieldObjType type) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_FieldBuilding, GetPalaceBallistaSpriteName(type));
}

// Only the first ballista of the kind is judged: its result is returned and later ones are not
// looked at.
bool CheckAllyPalaceAndBallista(FieldObjType type) {
  const auto* view = View();
  if (!view || !view->FieldPalaceFortress || !view->FieldPalace) return false;
  const auto& palace = *view->FieldPalace;
  for (const auto& b : *view->FieldPalaceFortress) {
    if (b.FOType != static_cast<uint16_t>(type)) continue;
    if (Str(b.OccupierLordUUID) == Str(palace.OccupierLordUUID)) return true;
    // Both lords may have no alliance; the test for an empty id keeps two blanks from counting as
    // one alliance.
    return !Str(b.AllianceUUID).empty() && Str(b.AllianceUUID) == Str(palace.AllianceUUID);
  }
  return false;
}

std::vector<pc::PalaceTreasureInfo> GetPalaceTreasureListFromTable() {
  std::vector<pc::PalaceTreasureInfo> list;
  for (const auto& row : datatables::PalaceTable()->PalaceTreasure_Attribute) {
    pc::PalaceTreasureInfo t;
    // The casts go to 16 bits, so a sheet value above 65535 would wrap.
    t.RoyalGiftType = static_cast<uint16_t>(row.RoyalGiftType);
    t.ItemType = static_cast<uint16_t>(row.ItemType);
    t.AbleGiftCount = 0;
    list.push_back(t);
  }
  return list;
}

}  // namespace rules::GameUtils

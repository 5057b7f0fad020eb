/*
 * Turns wonder records into the numbers, order and texts that wonder screens draw. Ranking and
 * progress both rest on the record's stored remaining work, reduced by the workers' output since
 * the state began while the wonder is being built. Functions that depend on time take `now` from
 * the caller, so one value can serve a whole list. The functions keep no state between calls, and
 * optional texts pass through Str, so an unset one is treated as empty.
 */
#include "alliance/wonder/WonderKit.h"

#include <algorithm>

#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace alliance::wonder {

namespace GU = rules::GameUtils;
using nDataTables::WonderFieldObjStateType;

namespace {

uint16_t WonderState(WonderFieldObjStateType s) { return static_cast<uint16_t>(s); }

int64_t WholeSecondsSince(int64_t start, int64_t now) {
  return GU::WholeSecondsBetween(start, now, false);
}

// Negative: a ranks first.
int CompareBuilding(const pc::AllianceWonderInfo& a, const pc::AllianceWonderInfo& b, int64_t now) {
  // Less remaining work ranks first, whatever the states are. Both values are computed for the
  // same `now`, so a building that is still progressing is compared fairly with one whose stored
  // amount stands still.
  const float ra = RemainWork(a, now), rb = RemainWork(b, now);
  if (ra != rb) return ra < rb ? -1 : 1;
  const uint16_t building = WonderState(WonderFieldObjStateType::WFST_Building);
  const uint16_t incomplete = WonderState(WonderFieldObjStateType::WFST_Incomplete);
  const uint16_t destroying = WonderState(WonderFieldObjStateType::WFST_Destroying);
  if (a.StateType == b.StateType) {
    // With equal work and equal state, the end tick decides. Of two buildings ending at 500 and
    // 900, the one at 500 ranks first; of two being destroyed, the one at 900 does, because it
    // stands longer. Incomplete records skip this test and go straight to the name.
    if (a.StateType != incomplete && a.CurrentStateEndTick != b.CurrentStateEndTick) {
      const bool aFirst = a.StateType == destroying ? a.CurrentStateEndTick > b.CurrentStateEndTick
                                                    : a.CurrentStateEndTick < b.CurrentStateEndTick;
      return aFirst ? -1 : 1;
    }
    const int byName = Str(a.OwnerAllianceName).compare(Str(b.OwnerAllianceName));
    return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
  }
  // Different states with equal work rank in the order of this list. The first state that either
  // record matches settles it, so building beats destroying, and a state outside the list ranks
  // behind the three in it.
  for (uint16_t first : {building, incomplete, destroying}) {
    if (a.StateType == first) return -1;
    if (b.StateType == first) return 1;
  }
  return 0;
}

}  // namespace

int64_t ServerTick() { return GU::CurrentServerTick(); }

std::string AllianceText(int key) { return rules::LocalText("String_UI_Alliance", key); }

// The result refers either to the caller's own optional or to one static empty string. Keep the
// optional alive and unchanged while the reference is in use.
const std::string& Str(const std::optional<std::string>& s) {
  static const std::string kWonderNoText;
  return s ? *s : kWonderNoText;
}

std::string AllianceName(const std::optional<std::string>& initial,
                         const std::optional<std::string>& name) {
  // Both are other players' texts, shown as they are typed.
  return GU::GetAllianceInitialWithText(widgets::EscapeMarkup(Str(initial)),
                                        widgets::EscapeMarkup(Str(name)));
}

std::string PosLink(const std::optional<std::vector<int32_t>>& pos) {
  if (!pos || pos->size() < 2) return {};
  return GU::GetCoordinateLinkURLText((*pos)[0], (*pos)[1]);
}

bool DraggedPastEnd(widgets::UIScrollView& scroll) {
  widgets::UIPanel* panel = scroll.Panel();
  if (!panel) return false;
  // The bounds are marked stale first, so that rows added or moved since the last measurement
  // count in this test.
  scroll.InvalidateBounds();
  const widgets::Bounds& b = scroll.GetBounds();
  const engine::Rect clip = panel->FinalClipRegion();
  const engine::Vec2 view = panel->GetViewSize();
  const engine::Vec3 mn = b.Min(), mx = b.Max();
  // The clip region's x and y are its centre, so half the view size on either side gives the
  // visible rectangle: a centre of 0 and a height of 400 span -200 to 200.
  const engine::Vec2 offset =
      widgets::ConstrainRect({mn.x, mn.y}, {mx.x, mx.y}, {clip.x - view.x / 2, clip.y - view.y / 2},
                             {clip.x + view.x / 2, clip.y + view.y / 2});
  return offset.y < 0;
}

std::string HistoryMessage(const pc::WonderHistoryInfo& r, const std::string& wonderName) {
  const std::string owner = AllianceName(r.OwnerAllianceInitial, r.OwnerAllianceName);
  const std::string lord = AllianceName(r.LordAllianceInitial, r.LordNickname);
  switch (r.ActionType) {
    case 2:
      return rules::LocalText("String_UI_Alliance", 100029, owner, lord, wonderName);
    case 5:
      return rules::LocalText("String_UI_Alliance", 20, owner, wonderName);
    case 6:
      // A lord with an alliance name gets the longer text, with alliance and nickname as separate
      // arguments. Otherwise the nickname stands alone and the lord's initial is not used.
      if (!Str(r.LordAllianceName).empty())
        return rules::LocalText("String_UI_Alliance", 100047,
                                AllianceName(r.LordAllianceInitial, r.LordAllianceName),
                                widgets::EscapeMarkup(Str(r.LordNickname)), wonderName, owner);
      return rules::LocalText("String_UI_Alliance", 100030,
                              widgets::EscapeMarkup(Str(r.LordNickname)), owner, wonderName);
    default:
      return {};
  }
}

// Example: 1000 left at the state's start, 2 per second and 30 seconds gone give 940. Nothing
// stops the result from going below zero once the workers have done more than was left; such a
// record ranks ahead of those with work remaining.
float RemainWork(const pc::AllianceWonderInfo& r, int64_t now) {
  if (r.StateType != WonderState(WonderFieldObjStateType::WFST_Building)) return r.RemainWorkAmount;
  return r.RemainWorkAmount -
         r.CurrentWorkerWps * static_cast<float>(WholeSecondsSince(r.CurrentStateStartTick, now));
}

bool RanksBefore(const pc::AllianceWonderInfo& a, const pc::AllianceWonderInfo& b, int64_t now) {
  return CompareBuilding(a, b, now) < 0;
}

void SortBuildingAlliances(std::vector<pc::AllianceWonderInfo>& list, int64_t now) {
  // Records that compare equal keep the order they came in, so redrawing an unchanged list does
  // not shuffle them. Capturing one `now` keeps the estimates fixed for the whole sort.
  std::stable_sort(list.begin(), list.end(),
                   [now](const auto& a, const auto& b) { return RanksBefore(a, b, now); });
}

float WonderWorkAmount(nDataTables::FieldObjType type) {
  const auto table = datatables::AllianceBuildingTable();
  if (!table) return 0;
  for (const auto& row : table->AllianceBuilding_RequirementsPerLevel)
    if (row.FieldObjType == type && row.AllianceBuildingLevel == 1) return row.WorkAmount;
  return 0;
}

// Example: of 1000 in total, 600 were left when building began; at 2 per second, 50 seconds add
// 100 to the 400 done before, which gives 50 percent. The clamp holds the share at 100 when the
// estimate overshoots and at 0 when more work is left than the total.
WonderProgress BuildProgress(const pc::AllianceWonderInfo& r, float maxWork, int64_t now) {
  WonderProgress p;
  float done = 0;
  switch (static_cast<WonderFieldObjStateType>(r.StateType)) {
    case WonderFieldObjStateType::WFST_Incomplete:
      p.key = 100042;
      done = maxWork - r.RemainWorkAmount;
      break;
    case WonderFieldObjStateType::WFST_Destroying:
      p.key = 100044;
      done = maxWork - r.RemainWorkAmount;
      break;
    case WonderFieldObjStateType::WFST_Building:
      p.key = 100043;
      done =
          maxWork - r.RemainWorkAmount +
          r.CurrentWorkerWps * static_cast<float>(WholeSecondsSince(r.CurrentStateStartTick, now));
      break;
    default:
      return p;
  }
  // No requirement row: no share to show rather than a division by zero.
  if (maxWork > 0) p.ratio = std::clamp(done / maxWork * 100.0f, 0.0f, 100.0f);
  return p;
}

}  // namespace alliance::wonder

/*
 * Reads war records, game data and tables into the values and texts that the war screens draw,
 * tolerating gaps: setters skip a null widget and an absent optional string reads as empty.
 * RallyCountdown::Step ties the helpers together. It takes the phase from the march state,
 * measures the time left against Now, fills label and bar, and calls RequestRefill when the phase
 * runs out. What lasts between calls is the pair of flags in RallyCountdown, so each drawn rally
 * needs its own instance.
 */
#include "alliance/war/WarKit.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Object.h"
#include "protocol/BattleRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceWar.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RallyTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace alliance::war {

namespace GU = rules::GameUtils;
using nDataTables::MultiMarchCurrentState;

int64_t Now() { return GU::CurrentServerTick(); }

// A range test, so it relies on the ballista types being neighbours in the enum; a type inserted
// between the two ends would count as a ballista too.
bool IsBallista(nDataTables::FieldObjType t) {
  return t >= nDataTables::FieldObjType::FO_FootmanBallista &&
         t <= nDataTables::FieldObjType::FO_SiegeBallista;
}

nDataTables::ContinentPalaceTypeGroup PalaceGroup() {
  const auto& info = core::GameData::PalaceInfo;
  if (info && info->shortPalaceSummaryInfo)
    return static_cast<nDataTables::ContinentPalaceTypeGroup>(
        info->shortPalaceSummaryInfo->ContinentPalaceType);
  return {};
}

// Returns a reference into the argument, or to the static empty string. Keep the optional alive
// while the result is in use.
const std::string& Str(const std::optional<std::string>& s) {
  static const std::string kEmpty;
  return s ? *s : kEmpty;
}

std::string NameWithInitial(const std::optional<std::string>& initial,
                            const std::optional<std::string>& nickname) {
  // Both are other players' texts, shown as they are typed.
  return GU::GetAllianceInitialWithText(widgets::EscapeMarkup(Str(initial)),
                                        widgets::EscapeMarkup(Str(nickname)));
}

bool HasPos(const std::optional<std::vector<int32_t>>& pos) { return pos && pos->size() >= 2; }

void SetLink(widgets::UILabel* label, const std::optional<std::vector<int32_t>>& pos) {
  if (!label) return;
  if (HasPos(pos))
    GU::SetCoordinateLinkURLText(label, (*pos)[0], (*pos)[1]);
  else
    GU::SetCoordinateLinkURLText(label, -1, -1);
}

float Share(int64_t remaining, int64_t length) {
  // Tested before the division. With a length of 60, a remaining 15 gives 0.25, -5 gives 0 and 90
  // gives 1.
  if (length <= 0) return 0;
  return std::clamp(
      static_cast<float>(static_cast<double>(remaining) / static_cast<double>(length)), 0.0f, 1.0f);
}

int64_t StandbyLength(uint16_t standbyType) {
  const auto rally = datatables::RallyTable();
  if (!rally) return 0;
  return rally->GetRallyStandByTime(static_cast<nDataTables::RallyStandbyTimeType>(standbyType));
}

bool BuffActive(const std::shared_ptr<pc::LeaderBuffInfo>& info) {
  return info && GU::CheckMarchLeaderBuff(*info);
}

bool IsMe(const std::optional<std::string>& nickname) {
  return GU::CheckMeUseLordNickname(Str(nickname));
}

bool IsMember(const std::optional<std::string>& nickname) {
  return GU::CheckMyAllianceMemberUseNickname(Str(nickname));
}

void SetText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetSprite(widgets::UISprite* sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

void SetPortrait(widgets::UITexture* texture, uint16_t greatman) {
  if (texture)
    texture->mainTexture =
        GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(greatman));
}

void RequestRefill() {
  if (auto* hub = routine::Hub<routine::HubAllianceWar>()) hub->UpdateAllianceWarInfo();
}

std::string AllianceText(int key) { return rules::LocalText("String_UI_Alliance", key); }

void RallyCountdown::Step(const pc::BaseMultiWarInfo& base, int64_t marchLength,
                          widgets::UIProgressBar* bar, widgets::UILabel* label, bool clamp,
                          bool check) {
  const auto state = static_cast<MultiMarchCurrentState>(base.MarchCurrentState);
  int64_t remaining = 0, length = 0;
  int key = 0;
  // Points at the flag of the phase chosen below, so the one test at the end serves both phases.
  bool* flag = nullptr;
  if (state == MultiMarchCurrentState::MMCS_Waiting) {
    remaining = base.RallyEndTick - Now();
    length = StandbyLength(base.RallyStandbyType);
    key = 30034;
    flag = &endAssemble;
  } else if (state == MultiMarchCurrentState::MMCS_MovingToDest) {
    // Without a Line the end tick counts as 0, which puts the end in the past: the time shows as
    // zero and the refill test passes.
    remaining = (base.Line ? base.Line->EndTick : 0) - Now();
    length = marchLength;
    key = 30035;
    flag = &endMarch;
  } else {
    // In any other state the label and bar keep what they last showed, and nothing is requested.
    return;
  }
  if (clamp) remaining = std::max<int64_t>(remaining, 0);
  SetText(label, rules::LocalText("String_UI_Alliance", key,
                                  GU::GetTimeTextUseNanoSec(std::max<int64_t>(remaining, 0))));
  if (bar) bar->SetValue(Share(remaining, length));
  // The flag is set before the request, so later frames with no time left do not ask again. Step
  // never clears it.
  if (check && remaining <= 0 && !*flag) {
    *flag = true;
    RequestRefill();
  }
}

}  // namespace alliance::war

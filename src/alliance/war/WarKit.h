// Small pieces the war board, its rows and the rally detail share: the server tick, names with
// their alliance initial, map links of positions that may be short, bar shares that never divide
// by zero, the leader-buff test and the rally countdown with its once-per-phase refill.
//
//   war::RallyCountdown cd;
//   cd.Step(*base, base->Line->BaseDuration, bar, label);   // every frame
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceScreenKit.h"
#include "protocol/MarchRecords.h"
#include "tables/enums/WorldEnums.h"

namespace widgets {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace widgets
namespace engine {
class Object;
}

namespace alliance::war {

namespace pc = packet_client2continent;

int64_t Now();
bool IsBallista(nDataTables::FieldObjType t);
// The continent's palace group; the default palace before the summary comes.
nDataTables::ContinentPalaceTypeGroup PalaceGroup();
const std::string& Str(const std::optional<std::string>& s);
// "({0}){1}", or the nickname alone without an initial.
std::string NameWithInitial(const std::optional<std::string>& initial,
                            const std::optional<std::string>& nickname);
// The tile link of a position; a list without two values shows "no position".
void SetLink(widgets::UILabel* label, const std::optional<std::vector<int32_t>>& pos);
bool HasPos(const std::optional<std::vector<int32_t>>& pos);
// remaining / length within 0..1; an empty bar for a length of 0 or less.
float Share(int64_t remaining, int64_t length);
// The waiting length of a standby type in nanoseconds; 0 without its row.
int64_t StandbyLength(uint16_t standbyType);
bool BuffActive(const std::shared_ptr<pc::LeaderBuffInfo>& info);
bool IsMe(const std::optional<std::string>& nickname);
bool IsMember(const std::optional<std::string>& nickname);
void SetText(widgets::UILabel* label, const std::string& text);
void SetSprite(widgets::UISprite* sprite, const std::string& name);
void SetPortrait(widgets::UITexture* texture, uint16_t greatman);
// Asks the hub for the five war lists again, without a callback.
void RequestRefill();
std::string AllianceText(int key);

// A rally's phase bar and text: "waiting" until RallyEndTick, "marching" until Line.EndTick.
struct RallyCountdown {
  bool endAssemble = false, endMarch = false;
  // clamp: the remaining time never drops below 0; check: a phase's end asks once for a refill.
  void Step(const pc::BaseMultiWarInfo& base, int64_t marchLength, widgets::UIProgressBar* bar,
            widgets::UILabel* label, bool clamp = true, bool check = true);
};

}  // namespace alliance::war

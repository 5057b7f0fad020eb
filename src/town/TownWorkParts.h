// The pieces that running work and notices hang on a build point, shared by the town view's
// work displays and icons: named parts from a view template (a bare stand-in when the
// template is missing, so the town runs headless before its art exists), the work gauge, the
// single tap of an icon, and the display effects kept as parts.
//
//   engine::Object* g = AddWorkGauge(town, 3, WorkGauge::Normal, "progressGauge", &academy);
//   SetWorkGauge(g, 0.4f, remainNs); SetPartTap(*AddNamedPart(town, 4,
//   kCollectIcon, "collectUnitIcon"), collect, true);
//
// Hazards: main thread only; a point missing from the scene makes them all return null.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/Component.h"
#include "town/TownData.h"

namespace widgets {
class UIEventTrigger;
}
namespace nDataTables {
enum class DisplayEffect : int32_t;
enum class BuildingState : int32_t;
enum class AllianceHelpType : int32_t;
enum class BuildingType : int32_t;
enum class StackableType : int32_t;
}  // namespace nDataTables
namespace packet_client2continent {
struct BuildingObj;
struct TownTrainingInfo;
}  // namespace packet_client2continent

namespace town {

class MyTownUI;

// A resource building's yield: the resource it makes and the effect its collected output plays.
struct ResourceKind {
  nDataTables::BuildingType building;
  nDataTables::StackableType resource;
  nDataTables::DisplayEffect complete;
};
// Farm, lumber camp, quarry and iron mine, in that order.
std::span<const ResourceKind> ResourceKinds();
// The kind of a building type, or null for a building that makes no resource.
const ResourceKind* KindOf(uint16_t buildingType);

// A copy of the template under the point's parts, renamed; a bare object when the template
// is missing. Null when the point does not exist. The copy sits at the point's origin unless
// it keeps the template's own place.
engine::Object* AddNamedPart(MyTownUI& town, int pos, std::string_view templatePath,
                             std::string_view name, bool keepTemplatePlace = false);
// The part of that name, added from the template when missing.
engine::Object* EnsureNamedPart(MyTownUI& town, int pos, std::string_view templatePath,
                                std::string_view name);

enum class WorkGauge { Normal, Short, Explore, Coach };
// A work gauge (bar, time label and icon). Its icon follows what the building does, and the
// unit of a training; without a building the icon is left alone.
engine::Object* AddWorkGauge(MyTownUI& town, int pos, WorkGauge kind, std::string_view name,
                             const packet_client2continent::BuildingObj* building,
                             const packet_client2continent::TownTrainingInfo* training = nullptr,
                             bool keepTemplatePlace = false);
// The gauge's icon set for the building's work before it shows.
void SetGaugeIcon(engine::Object& gauge, const packet_client2continent::BuildingObj& building,
                  const packet_client2continent::TownTrainingInfo* training = nullptr);
void SetWorkGauge(engine::Object* gauge, float progress, int64_t remain);

// The part's one tap action (an earlier one is replaced); with dragOver a drag passing over
// the part runs it too.
void SetPartTap(engine::Object& part, std::function<void()> action, bool dragOver);

// A part icon whose one tap its owner sets (the coach's collect icon); `trigger` is the icon's
// event trigger, made on first use when the template has none.
class BuildingActionIcon : public engine::Clonable<BuildingActionIcon, engine::Component> {
 public:
  BuildingActionIcon() = default;
  BuildingActionIcon(const BuildingActionIcon&) = default;

  widgets::UIEventTrigger* trigger = nullptr;
  // Replaces the trigger's click list with that one callback.
  void SetOnClick(std::function<void()> onClick);
};

// Display effects shown on a point: the effect's copy kept among the point's parts under the
// effect's template name (a bare stand-in of that name when the effect has no template).
engine::Object* PlayBuildingEffect(MyTownUI& town, int pos, nDataTables::DisplayEffect effect);

// The build point of the battle workshop's group; -1 without one.
int WorkshopPoint();
// The confirmed gold finishes of training (its barrack's point) and of crafting, from the ring
// and from the views that ask for them.
void FinishTrainingForGold(int pos);
void FinishCraftingForGold();
// A hospital's notices when its point is drawn: the waiting effect, the treated-troop icon.
void DrawHospitalParts(MyTownUI& town, int pos, const packet_client2continent::BuildingObj& b);

bool HasState(const packet_client2continent::BuildingObj& b, nDataTables::BuildingState state);

// The lord is in an alliance.
bool InAlliance();
// The "allianceHelp" icon that asks the alliance for help of that type, added only while the
// town may still ask (null otherwise, or when the point already has one). With removeOnTap the
// tap takes the icon away at once instead of leaving that to the reply.
engine::Object* AddAllianceHelpIcon(MyTownUI& town, int pos, nDataTables::AllianceHelpType type,
                                    bool removeOnTap, bool keepTemplatePlace = false);
// After collected work raised the power: the HUD's power label follows.
void ShowPowerGain(MyTownUI& town, int pos);

}  // namespace town

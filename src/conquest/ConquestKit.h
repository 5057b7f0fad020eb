// What the world conquest screens share: the sheet of their texts, the hub's hooks forwarded
// to whichever conquest view shares the object, the clock text to the next schedule reset, the
// pictures, and the openers of the screens other areas build (declared waits until they land).
//
//   conquest::AddConquestObserver(GetObject());   // in a screen's Awake
//   label->SetText(conquest::TimeToScheduleReset());
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"

#include "tables/enums/WorldEnums.h"
#include "widgets/ScreenDump.h"

namespace engine {
class Asset;
class Object;
}  // namespace engine
namespace widgets {
class UIButton;
class UITexture;
}  // namespace widgets

namespace conquest {

inline constexpr const char* kConquestSheet = "String_UI_WorldConquest";
// The entry screen's area cells: one is chosen at a time.
inline constexpr int kAreaToggleGroup = 420;
// The island list's cells.
inline constexpr int kIslandToggleGroup = 422;

// A model renderer of a conquest screen (a ship, a coin): the dump names the material it wears,
// as nothing draws headless. Templates carry it as "ConquestModel".
class ConquestModel : public engine::Clonable<ConquestModel, engine::Renderer>,
                      public widgets::DumpDetail {
 public:
  std::string DumpText() const override;
};
// Registers the template kind of ConquestModel, once.
void RegisterConquestModelKind();
// The model renderers under the holder; without any, one stand-in model at the named child.
std::vector<engine::Renderer*> ModelRenderers(engine::Object& holder, const char* standIn);
// The renderer wears the material asset; none listed: it keeps the look it has.
void WearMaterial(engine::Renderer& renderer, const std::shared_ptr<engine::Asset>& material);

// Adds, once, the component that forwards the hub's conquest hooks to the conquest views on
// the object.
void AddConquestObserver(engine::Object& object);
// "00:00"-style time from now to the next daily rotation of the conquest areas.
std::string TimeToScheduleReset();
// A button that is switched on and off needs its collider, also when its part was synthesized.
void MakeSwitchable(widgets::UIButton& button);
// The picture at the path ("png"), or none when it is missing.
void ShowPicture(widgets::UITexture& texture, const std::string& path);
// The ranking screen of the type (a LordRankingType).
void OpenRankingInfo(int32_t rankingType);
// The ticket shop on its island-reset tab.
void OpenIslandResetTicketShop();
// The integrated shop on its conquest-coin tab.
void OpenConquestCoinShop();
// The upgrade-buff popup of the area.
void OpenUpgradeBuffInfo(nDataTables::WorldConquestAreaType area);
// A mark (a notice, a reached or closed state) that the view template left bare gets a sprite,
// so that what it marks can be seen.
void GiveMarkLook(engine::Object& mark, const char* sprite);

}  // namespace conquest

/*
 * Gives the conquest screens their shared plumbing: one observer component passes game
 * notifications to the conquest views on its own object, and free functions handle model
 * materials, the reset clock and the opening of other popups. A screen adds the observer in its
 * Awake; after that, hooks reach whichever views the object carries. The openers do nothing when
 * the hub or popup they ask for is not there.
 */
#include "conquest/ConquestKit.h"

#include "conquest/IslandInfoUI.h"
#include "conquest/WorldConquestReadyUI.h"
#include "conquest/WorldConquestResourceUI.h"
#include "content/shop/TicketShopUI.h"
#include "core/GameNotification.h"
#include "core/Resmanager.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/AssetBundle.h"
#include "engine/Object.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/event/HubEvents.h"
#include "routine/item/HubIntegratedShop.h"
#include "rules/text/TimeUtils.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

#include <nlohmann/json.hpp>

namespace conquest {

namespace {

using Area = nDataTables::WorldConquestAreaType;
using Island = nDataTables::WorldConquestIslandType;

// One observer class serves every screen: each hook looks up the view types it concerns and skips
// those the object lacks. A new view type needs its own line in each hook it should hear.
class ConquestObserver : public core::GameNotification {
 public:
  void OnChangeIslandUpgradeStep(Area area, Island island) override {
    if (auto* v = Get<WorldConquestReadyUI>()) v->OnChangeIslandUpgradeStep(area);
    if (auto* v = Get<IslandInfoUI>()) v->OnChangeIslandUpgradeStep(area);
    if (auto* v = Get<IslandUpgradeUI>()) v->OnChangeIslandUpgradeStep(area, island);
    if (auto* v = Get<WorldConquestResourceUI>()) v->SetUI(false);
  }
  void OnChangeIslandUpgradeTryCnt(Area area, Island island) override {
    if (auto* v = Get<IslandUpgradeUI>()) v->OnChangeIslandUpgradeTryCnt(area, island);
  }
  void OnFinishWorldConquestExplore(Area area, const std::vector<int32_t>&,
                                    const std::vector<packet_client2continent::InvenItem>&,
                                    Island) override {
    if (auto* v = Get<WorldConquestReadyUI>()) v->OnFinishWorldConquestExplore(area);
    if (auto* v = Get<WorldConquestResourceUI>()) v->OnFinishWorldConquestExplore(area);
  }
  void OnRecieveWorldConquestProfit(Area) override {
    if (auto* v = Get<WorldConquestReadyUI>()) v->OnRecieveWorldConquestProfit();
  }
  void OnChangeCurrentWorldConquestAreaType() override {
    if (auto* v = Get<WorldConquestReadyUI>()) v->OnChangeCurrentWorldConquestAreaType();
  }
  void OnUpdateLordPower() override { Refresh(); }
  void OnChangeInvenItem() override { Refresh(); }
  void OnChangeTicketInvenItem() override { Refresh(); }

 private:
  template <class T>
  T* Get() {
    // Looked up on each notification and not cached, so a view added after the observer is still
    // found.
    return GetObject().GetComponent<T>();
  }
  void Refresh() {
    if (auto* v = Get<WorldConquestResourceUI>()) v->SetUI(false);
  }
};

}  // namespace

std::string ConquestModel::DumpText() const {
  // A material named "Coin" gives "material=Coin"; no material or an empty name gives an empty
  // text.
  return material && !material->name.empty() ? "material=" + material->name : std::string();
}

void RegisterConquestModelKind() {
  // The initializer of a function-local static runs on the first call only, so each screen may
  // call this from its Awake without registering the kind twice.
  static const bool registered = [] {
    widgets::ViewTemplates::RegisterComponentType<ConquestModel>(
        "ConquestModel", [](ConquestModel& r, const nlohmann::json& j, widgets::TemplateContext&) {
          auto it = j.find("material");
          if (it == j.end() || !it->is_object() || !(*it)["name"].is_string()) return;
          r.material = std::make_shared<engine::Material>();
          r.material->name = (*it)["name"].get<std::string>();
        });
    return true;
  }();
  (void)registered;
}

std::vector<engine::Renderer*> ModelRenderers(engine::Object& holder, const char* standIn) {
  std::vector<engine::Renderer*> found = holder.GetComponentsInChildren<engine::Renderer>(true);
  if (found.empty())
    found.push_back(widgets::FindOrCreatePath(holder, standIn)->AddComponent<ConquestModel>());
  return found;
}

void WearMaterial(engine::Renderer& renderer, const std::shared_ptr<engine::Asset>& material) {
  // The renderer gets its own copy before the name changes, so others sharing the old material
  // keep their look. With a null asset the copy keeps the old name.
  auto worn = std::make_shared<engine::Material>();
  if (renderer.material) *worn = *renderer.material;
  if (material) worn->name = material->Name();
  renderer.material = std::move(worn);
}

void AddConquestObserver(engine::Object& object) {
  if (!object.GetComponent<ConquestObserver>()) object.AddComponent<ConquestObserver>();
}

std::string TimeToScheduleReset() {
  const auto* net = core::services::Get<core::services::Transport>();
  // Without a Transport the clock counts as 0, both for finding the next reset and for the
  // subtraction below.
  const int64_t now = net ? net->CurServerTime() : 0;
  const base::DateTime next = rules::GameUtils::GetNextResetDateTime(
      nDataTables::RepeatWorkType::RWT_WorldConquestScheduleRotation, now);
  // MaxValue is taken as no reset ahead and shows the text for zero instead of an enormous span.
  if (next.Ticks() == base::DateTime::MaxValue().Ticks())
    return rules::GameUtils::GetTimeTextUseNanoSec(0);
  return rules::GameUtils::GetTimeTextUseNanoSec(next.ToServerTicks() - now);
}

void MakeSwitchable(widgets::UIButton& button) {
  engine::Object& o = button.GetObject();
  if (!o.GetComponent<widgets::BoxCollider>()) o.AddComponent<widgets::BoxCollider>();
}

void ShowPicture(widgets::UITexture& texture, const std::string& path) {
  // The texture holds a path, not the loaded asset; the load only tests that the picture exists,
  // and a failed one clears whatever was shown before.
  texture.mainTexture = core::Resmanager::Load(path, "png") ? path : std::string();
}

void OpenRankingInfo(int32_t rankingType) {
  // The number is cast without a range check, so callers must pass a value of LordRankingType.
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenUI_RankingInfoUI(static_cast<nDataTables::LordRankingType>(rankingType));
}

void OpenIslandResetTicketShop() {
  auto* ui = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  // A missing UI manager and a popup that could not be made both end as a null shop, and nothing
  // opens.
  if (auto* shop = ui ? ui->MakePopup<content::TicketShopUI>(ui::PopupType::TicketShop) : nullptr)
    shop->SetStartTab(content::TicketShopUI::TicketShopType::IslandResetTicket);
}

void OpenConquestCoinShop() {
  if (auto* shop = routine::Hub<routine::HubIntegratedShop>())
    shop->OpenIntegratedShopPopup(nDataTables::IntegrateShopType::IST_NewWorld);
}

void OpenUpgradeBuffInfo(nDataTables::WorldConquestAreaType area) {
  if (auto* popup = ui::UIManager::instance()->MakePopup<WorldConquestUpgradeBuffUI>(
          ui::PopupType::WorldConquestUpgradeBuffInfo))
    popup->SetInfo(area);
}

void GiveMarkLook(engine::Object& mark, const char* sprite) {
  // A sprite that is already there keeps its own name, so repeated calls change nothing.
  if (!mark.GetComponent<widgets::UISprite>())
    mark.AddComponent<widgets::UISprite>()->SetSpriteName(sprite);
}

}  // namespace conquest

/*
 * Plugs the world map into the UI manager, the main HUD and the continent map through a view
 * factory and a set of hook pointers. RegisterFieldView fills them in and runs the registration of
 * the field's popups; UnregisterFieldView empties the hooks again. Control then comes back through
 * those hooks: the manager asks the factory for the view, and buttons and back keys look up the
 * current view or HUD at the moment they fire. The view object is also published in the game data
 * store for as long as it lives.
 */
#include "core/GameData.h"
#include "engine/Engine.h"
#include "field/ContinentMap.h"
#include "field/ContinentMapIcon.h"
#include "field/FieldBookmark.h"
#include "field/FieldBookmarkMarks.h"
#include "field/FieldContentPopups.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldSearch.h"
#include "field/FieldUI.h"
#include "field/MarchCountLackPopup.h"
#include "field/MoveContinentPopup.h"
#include "field/MoveObj.h"
#include "field/MoveToCoordinate.h"
#include "field/WorldMapListPopup.h"
#include "field/WorldTreasurePopups.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace {

// A living field view decides for itself what back closes or leaves; with none, the game goes
// straight to the town state.
void Back() {
  if (FieldObject* view = FieldObject::Current()) {
    view->OnClickBackButton();
  } else {
    ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::MyTown);
  }
}

// An open relocation object takes the back key first.
bool CloseMoveObj() {
  // False means no relocation object was there to take the key, so the caller can tell that
  // nothing was handled.
  MoveObj* m = MoveObj::Current();
  if (!m) return false;
  m->OnClickBackButton();
  return true;
}

// The alliance marks live on the continent map: their panel draws each mark with the map's own
// icon.
void AttachAllianceMarks(ContinentMapPopup& popup) {
  auto* marks = popup.GetObject().AddComponent<AllianceBookmarkModifyInContinentMap>();
  marks->setMarkIcon = [](engine::Object& icon,
                          const packet_client2continent::AllianceBookmark& mark) {
    widgets::CreateView<ContinentMapIcon>(icon.GetEngine(), "", &icon, "Icon")
        ->SetSpriteForAllianceBookmark(mark);
  };
}

// Keeps the store's field view pointer on this view while it lives.
class FieldViewInStore : public engine::Component {
 protected:
  void Awake() override { core::GameData::FieldObject = &GetObject(); }
  void OnDestroy() override {
    // Clears the pointer only if it is still ours. If view B wakes before view A is destroyed, the
    // store already holds B, and A's end must not wipe it.
    if (core::GameData::FieldObject == &GetObject()) core::GameData::FieldObject = nullptr;
  }
};

}  // namespace

void RegisterFieldView() {
  ui::UIManager::SetStateViewFactory(ui::GameState::Field, [](engine::Object* parent) {
    // The cast gives both returns of the lambda the same type; a bare nullptr would not compile
    // beside the engine::Object* below.
    if (!parent) return static_cast<engine::Object*>(nullptr);
    engine::Engine& e = parent->GetEngine();
    RegisterFieldTemplateKinds();
    engine::Object* o = widgets::ViewTemplates::Instantiate(e, FieldObject::kTemplatePath, parent);
    // Without a usable template the view is a bare object. The component checks below serve both
    // cases: what a template already brought is not added twice.
    if (!o) o = e.CreateObject("FieldObject", parent);
    if (!o->GetComponent<FieldObject>()) o->AddComponent<FieldObject>();
    // The pushes that refresh the map ask whether it is shown through this.
    if (!o->GetComponent<FieldViewInStore>()) o->AddComponent<FieldViewInStore>();
    return o;
  });
  ui::MainUI::fieldBackButton = &Back;
  ui::UIManager::instance()->onFieldBack = &Back;
  ui::UIManager::instance()->onMoveTownBack = &CloseMoveObj;
  FieldMarches::Install();
  RegisterContinentMapPopup();
  ContinentMapHooks::hooks().attachAllianceMarks = &AttachAllianceMarks;
  RegisterBookMarkPopups();
  RegisterFindFieldObjectPopup();
  RegisterMoveCoordinatePopup();
  RegisterWorldMapListPopup();
  RegisterMoveContinentPopup();
  ContinentMapHooks::hooks().OpenWorldMapList = &OpenWorldMapList;
  RegisterFieldUI();
  RegisterMarchCountLackPopup();
  RegisterWorldTreasurePopups();
  RegisterFieldContentPopups();
  // The main HUD's field panel runs the field HUD's handlers.
  ui::MainUI::fieldButtons = {[] {
                                // The HUD is looked up on each click, not captured, because it
                                // comes and goes with the field state. A click with no HUD does
                                // nothing.
                                if (auto* hud = FieldUI::Current()) hud->OnFindFieldObject();
                              },
                              [] {
                                if (auto* hud = FieldUI::Current()) hud->OnBookMarkListObject();
                              },
                              [] {
                                if (auto* hud = FieldUI::Current()) hud->OnMoveCoordinatePopup();
                              }};
  ui::MainUI::fieldContinentMapButton = [] {
    if (auto* hud = FieldUI::Current()) hud->OnContinentMapObject();
  };
}

// Undoes the hooks set above and also clears some that RegisterFieldView does not assign itself,
// such as the Title state's factory and the march hooks of FieldObject. A new hook set on
// registration needs its reset here.
void UnregisterFieldView() {
  ui::UIManager::SetStateViewFactory(ui::GameState::Field, nullptr);
  ui::UIManager::SetStateViewFactory(ui::GameState::Title, nullptr);
  ui::MainUI::fieldBackButton = nullptr;
  ui::MainUI::fieldContinentMapButton = nullptr;
  ui::MainUI::fieldButtons = {};
  ContinentMapHooks::hooks().attachAllianceMarks = nullptr;
  ContinentMapHooks::hooks().OpenWorldMapList = nullptr;
  ui::UIManager::instance()->onFieldBack = nullptr;
  ui::UIManager::instance()->onMoveTownBack = nullptr;
  FieldObject::createMarchObject = nullptr;
  FieldObject::clearMarches = nullptr;
  FieldObject::gatherMarchesFromViewport = nullptr;
  FieldObject::marchFightsAt = nullptr;
  FieldMarchLookup::hooks().FirstAtTarget = nullptr;
}

}  // namespace field

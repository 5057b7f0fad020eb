#include "engine/Engine.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MoveContinentPopup.h"
#include "field/MoveObj.h"
#include "field/WorldMapListPopup.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace {

void Back() {
  if (FieldObject* view = FieldObject::Current()) {
    view->OnClickBackButton();
  } else {
    ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::MyTown);
  }
}

// An open relocation object takes the back key first.
bool CloseMoveObj() {
  MoveObj* m = MoveObj::Current();
  if (!m) return false;
  m->OnClickBackButton();
  return true;
}

}  // namespace

void RegisterFieldView() {
  ui::UIManager::SetStateViewFactory(ui::GameState::Field, [](engine::Object* parent) {
    if (!parent) return static_cast<engine::Object*>(nullptr);
    engine::Engine& e = parent->GetEngine();
    RegisterFieldTemplateKinds();
    engine::Object* o = widgets::ViewTemplates::Instantiate(e, FieldObject::kTemplatePath, parent);
    if (!o) o = e.CreateObject("FieldObject", parent);
    if (!o->GetComponent<FieldObject>()) o->AddComponent<FieldObject>();
    return o;
  });
  ui::MainUI::fieldBackButton = &Back;
  ui::MainUI::worldListButton = &OpenWorldMapList;
  RegisterWorldMapListPopup();
  RegisterMoveContinentPopup();
  ui::UIManager::instance()->onFieldBack = &Back;
  ui::UIManager::instance()->onMoveTownBack = &CloseMoveObj;
  FieldMarches::Install();
}

void UnregisterFieldView() {
  ui::UIManager::SetStateViewFactory(ui::GameState::Field, nullptr);
  ui::MainUI::fieldBackButton = nullptr;
  ui::MainUI::worldListButton = nullptr;
  ui::UIManager::instance()->onFieldBack = nullptr;
  ui::UIManager::instance()->onMoveTownBack = nullptr;
  FieldObject::createMarchObject = nullptr;
  FieldObject::clearMarches = nullptr;
  FieldMarchLookup::hooks().FirstAtTarget = nullptr;
}

}  // namespace field

/*
 * Registers the popups, then hooks up the march ring and the tile ring's information actions;
 * uninstalling takes back the tile ring's handler alone.
 */
#include "field/FieldContentScreens.h"

#include "field/FieldShopPopup.h"
#include "field/MarchActionBtn.h"
#include "field/MarchInfoPopup.h"
#include "field/TileActionBtn.h"
#include "field/TileActionInfoHandlers.h"

namespace field {

void InstallFieldContentScreens() {
  RegisterMarchInfoPopup();
  RegisterFieldShopPopup();
  InstallMarchActionBtn();
  TileActionBtn::infoActions = &RunInfoAction;
}

void UninstallFieldContentScreens() { TileActionBtn::infoActions = nullptr; }

}  // namespace field

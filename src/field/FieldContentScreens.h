// The field's information screens: the march ring, the march information popup, the field
// shop and the tile ring's information, alliance and palace buttons, installed together.
//
//   field::InstallFieldContentScreens();   // once, from the composition root
#pragma once

namespace field {

void InstallFieldContentScreens();
void UninstallFieldContentScreens();

}  // namespace field

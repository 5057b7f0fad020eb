// The great man screens' controllers, registered once before the town's popups open.
#pragma once

namespace content {

void RegisterGreatmenPopups();

}  // namespace content

// The item popups' controllers, registered once before the town's popups open.
#pragma once

namespace content {

void RegisterItemPopups();

}  // namespace content

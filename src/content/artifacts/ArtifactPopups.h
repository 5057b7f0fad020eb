// The artifact screens' controllers, registered once before the town's popups open.
#pragma once

namespace content::artifacts {

void RegisterArtifactPopups();

}  // namespace content::artifacts

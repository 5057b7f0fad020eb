// Registers the world conquest screens with the UI manager, once, at start-up.
#pragma once

namespace conquest {

void RegisterConquestPopups();

}  // namespace conquest

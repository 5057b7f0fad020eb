// What a component may ask about the frame's Update pass (engine/Engine.h runs it).
#pragma once

namespace engine {

class Component;

// During the Update pass of c's engine: c comes after the component in its Update now, so that
// had c not paused, its Update would still come in this pass. False outside the pass.
bool UpdateTurnAhead(const Component& c);

}  // namespace engine

#pragma once

namespace slugvane {

// Registers every scene of the game by build index and name. Build index 0 is the home scene.
void RegisterScenes();

}  // namespace slugvane

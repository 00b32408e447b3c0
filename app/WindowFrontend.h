#pragma once

namespace slugvane {

// Makes the window (or the offscreen GL surface) the frontend of runs that draw.
void RegisterWindowFrontend();

}  // namespace slugvane

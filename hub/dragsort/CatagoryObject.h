#pragma once

namespace hub {

// What a place of the colour drag-sort holds.
enum class CatagoryObject { green = 0, blue = 1, red = 2, empty = 3 };

}  // namespace hub

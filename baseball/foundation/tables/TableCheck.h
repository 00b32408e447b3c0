#pragma once

namespace baseball {

// How much a table read checks. Every read checks that each present value parses for its kind
// and lies in its column's range, and that no id repeats; reading the game's own tables also
// checks that every required attribute is present and the table holds the rows its lookups
// need. Test fixtures read partial tables with the first.
enum class TableCheck { Values, Complete };

}  // namespace baseball

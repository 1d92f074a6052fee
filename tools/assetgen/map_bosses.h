// The bosses that stand in the maps at the stops of stage 2, 4 and 7's routes.
#pragma once

#include <string>
#include <vector>

// Writes the boss cells of the map file `file` (st2.map, st4.map, stx.map) into its bytes.
void PlaceMapBosses(const std::string& file, std::vector<uint8_t>& bytes);

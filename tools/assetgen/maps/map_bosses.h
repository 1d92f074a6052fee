// The bosses that stand in the maps at the stops of stages 2, 4, 5 and 7's routes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the boss cells that the placement lists put into the map file `file` into its bytes.
void PlaceMapBosses(const std::string& file, std::vector<uint8_t>& bytes);

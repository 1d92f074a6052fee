// The enemy zoo: a copy of the data folder whose stage maps parade the enemies.
#pragma once

#include <string>

// Writes st1.map, st3.map and st4.map into the data folder dir (already filled with the ordinary
// data set): every ordinary enemy kind in small groups on terrain that suits it, along the routes
// the scroll scripts of stages 1, 3 and 4 take. False when a file cannot be written.
bool WriteZooMaps(const std::string& dir);

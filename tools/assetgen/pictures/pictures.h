// The game's pictures: everything the data folder's gfx/ holds. This folder draws the gameplay
// pictures (the ship, enemies and bosses, tiles, effects, banners) and the desktop icons, and owns
// the drawing kit the story's pictures (scenes/) are drawn with too:
//   draw.h      the canvas, material ramps, shading, lettering and the seeded random
//   pairs.h     a canvas turned into a picture and its mask, PNG files, the pair rules
//   families.h  one drawing entry per sheet array; the tile sheets' layout the maps place
//   icons.h     the desktop icons, written outside the data folder
// DrawPictures draws every picture of the sheet inventory, asking scenes/ for the story's, and
// CheckPictures reads what was written back.
#pragma once

#include <filesystem>
#include <vector>

#include "data_folder.h"
#include "pairs.h"
#include "render/sheet_table.h"

// Every gfx/ file of the inventory: the opaque pictures, and each keyed picture with its mask.
std::vector<DataFile> DrawPictures();

struct CheckedPicture {
  const SheetPicture* entry;
  Image picture, mask;  // mask empty when the picture has none
};

// Reads the inventory back from dir/gfx and checks each file's size and each pair's colour
// convention. Returns the number of problems (each reported on stderr); *pictures holds what
// loaded, in inventory order, a picture that failed to load left empty.
int CheckPictures(const std::filesystem::path& dir, std::vector<CheckedPicture>* pictures);

// The contact sheets: the pictures of a written data folder laid out for reviewing the art by eye,
// into d/gfx/contact*.png (the game never reads them). contact.png shows the whole inventory with
// each picture beside its mask; the review sheets show each family, the enemies and bosses, and
// the story's art as the game composes it (contact_board.h: the board they are laid out on).
#pragma once

#include <string>
#include <vector>

#include "pictures/pictures.h"

// Writes dataDir/gfx/contact.png from the pictures as read back, and with reviewSheets the review
// sheets too. False when a sheet cannot be written (the data itself
// does not need them).
bool WriteContactSheets(const std::string& dataDir, const std::vector<CheckedPicture>& pictures,
                        bool reviewSheets);

// The review sheets, each from the files already in the data folder.
// gfx/contact-{effects,player,tiles,banners}.png (contact_sheets.cpp)
bool WriteFamilyContactSheets(const std::string& dataDir);
// gfx/contact-scenes.png, the story art as written and as the game composes it (contact_scenes.cpp)
bool WriteSceneContactSheet(const std::string& dataDir);
// gfx/contact-enemies.png and gfx/contact-bosses.png (contact_enemies.cpp)
bool WriteEnemyContactSheets(const std::string& gfxDir);

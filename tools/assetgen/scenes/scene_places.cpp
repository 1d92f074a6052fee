// Which place each scene background shows.

#include "scene_places.h"

// Maps a scene's place number to the routine that paints its background, one case for each number
// from 1 to 22. Only the bridge, hangar, chamber and harbour window are also handed the extras.
// Any other number falls to the default and leaves the picture untouched, so a zero or unknown
// number draws nothing instead of failing.
void DrawPlace(const Pic& pic, int vis, const PlaceExtras& extras) {
  switch (vis) {
    case 1: DrawBridge(pic, extras); break;
    case 2: DrawCoastAtDawn(pic); break;
    case 3: DrawHangar(pic, extras); break;
    case 4: DrawOpenSea(pic); break;
    case 5: DrawPortSable(pic); break;
    case 6: DrawCliffBore(pic); break;
    case 7: DrawChamber(pic, extras); break;
    case 8: DrawHarbourWindow(pic, extras); break;
    case 9: DrawFortress(pic); break;
    case 10: DrawCommScreen(pic); break;
    case 11: DrawLivingInterior(pic); break;
    case 12: DrawEarthDawnWreck(pic); break;
    case 13: DrawFallingHome(pic); break;
    case 14: DrawDeckAtSunset(pic); break;
    case 15: DrawBoosterClimb(pic); break;
    case 16: DrawOrbit(pic); break;
    case 17: DrawSeedShip(pic); break;
    case 18: DrawDarkMoon(pic); break;
    case 19: DrawBriefingRoom(pic); break;
    case 20: DrawSeaFloor(pic); break;
    case 21: DrawDeckAtNight(pic); break;
    case 22: DrawSeedGate(pic); break;
    default: break;
  }
}

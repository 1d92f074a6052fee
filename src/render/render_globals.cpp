// Rendering's program-wide state: the working surfaces, the sprite sheets and the random
// generator.
#include "render/hit_map.h"
#include "render/render.h"
#include "shell/game_state.h"

Surface MSCREEN, DISPLAY, MASTER[4], HATBG, DEMODIS, MESWI;

// The pictures, loaded once at start: data of the game, not state.
Surface TOKU[SHEET_SLOTS[SHEET_TOKU]], TOKUM[SHEET_SLOTS[SHEET_TOKUM]];
Surface EN[SHEET_SLOTS[SHEET_EN]], ENM[SHEET_SLOTS[SHEET_ENM]];
Surface PL, PLM;
Surface OPTPL[SHEET_SLOTS[SHEET_OPTPL]], OPTPLM[SHEET_SLOTS[SHEET_OPTPLM]];
Surface HAIP[SHEET_SLOTS[SHEET_HAIP]], HAIPM[SHEET_SLOTS[SHEET_HAIPM]];
Surface VISU[SHEET_SLOTS[SHEET_VISU]];
Surface VIS[SHEET_SLOTS[SHEET_VIS]];
Surface HAI[SHEET_SLOTS[SHEET_HAI]];
Surface MOJI[SHEET_SLOTS[SHEET_MOJI]], MOJIM[SHEET_SLOTS[SHEET_MOJIM]];

std::mt19937_64 RandomSource{1};

// A choice of the run (the look-ahead pilot's), not game state.
bool PictureWanted = true;

Surface& Canvas() {
  static Surface Nothing;  // 0x0: every copy onto it is clipped away at once
  return PictureWanted ? DISPLAY : Nothing;
}

void VisitRenderState(StateVisitor& v) {
  v(MSCREEN);
  v(DISPLAY);
  v(MASTER);
  v(HATBG);
  v(DEMODIS);
  v(MESWI);
  v(RandomSource);
  v(LaterHitMap);
}

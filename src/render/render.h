// Rendering: the working surfaces, the sprite sheets, text, portraits, random numbers and the
// presentation effects.
#pragma once

#include <random>
#include <string>

#include "render/sheet_table.h"
#include "render/surface.h"
#include "types.h"

// The composer's element of SceneVars.
enum RenderSceneSlot : int {
  SCENE_WHITE_FLASH = 7,  // frames the whole field still shows white
};

// --- working surfaces of the main window ---
extern Surface MSCREEN;    // the visible screen, 480x480
extern Surface DISPLAY;    // composition surface, 480x480
extern Surface MASTER[4];  // scroll layers 544x544: back, front picture, front mask, strips
extern Surface HATBG;      // terrain hit map: pure white is terrain
extern Surface DEMODIS;    // scene picture surface
extern Surface MESWI;      // the message window, hidden until a scene shows it

// --- sprite sheets, loaded once at start (index = the picture's number) ---
extern Surface TOKU[SHEET_SLOTS[SHEET_TOKU]], TOKUM[SHEET_SLOTS[SHEET_TOKUM]];
extern Surface EN[SHEET_SLOTS[SHEET_EN]], ENM[SHEET_SLOTS[SHEET_ENM]];
extern Surface PL, PLM;
extern Surface OPTPL[SHEET_SLOTS[SHEET_OPTPL]], OPTPLM[SHEET_SLOTS[SHEET_OPTPLM]];
extern Surface HAIP[SHEET_SLOTS[SHEET_HAIP]], HAIPM[SHEET_SLOTS[SHEET_HAIPM]];
extern Surface VISU[SHEET_SLOTS[SHEET_VISU]];
extern Surface VIS[SHEET_SLOTS[SHEET_VIS]];
extern Surface HAI[SHEET_SLOTS[SHEET_HAI]];  // 1 and 2 hold the current stage's tiles
extern Surface MOJI[SHEET_SLOTS[SHEET_MOJI]], MOJIM[SHEET_SLOTS[SHEET_MOJIM]];

// The surface of an inventory entry, or null for an index outside its array.
Surface* SheetSurface(SheetArray array, int index);

// Gives every working surface its size and background (the window's load handler).
void SizeWorkingSurfaces();
// Loads every picture of the inventory from <folder>/gfx. On the first missing, unreadable or
// wrongly sized picture: false, with `error` naming the file and the size it must have.
bool LoadSheets(const std::string& dataFolder, std::string& error);
// Loads one picture of the inventory from the folder gfx into its sheet; false, with a message
// naming the file, when it is missing, unreadable or not exactly w x h (the sheet is then as before).
bool LoadSheetPicture(const std::string& gfx, SheetArray array, int index, int w, int h,
                      std::string& error);

// --- text, portraits and random numbers ---
// Prints text at (x, y) (the top left of the line) in bold, size = em in pixels, a palette
// colour, italic when italic = 1. Transparent background.
void DrawText(Surface& s, const std::string& text, int size, int colour, int x, int y,
              int italic);
// Assembles a speaker portrait into MASTER(1): side 0 the left half, otherwise the right.
void DrawPortrait(int face, int side);
// Uniform whole number in low..high.
Integer RandomInt(int low, int high);
// Restarts the random sequence (start-up seeds it from the clock, tests and replays from --seed).
void SeedRandom(uint64_t seed);
extern std::mt19937_64 RandomSource;

// --- the backdrop ---
// Paints the stage's layers, bands and stars onto DISPLAY and refreshes the terrain hit map;
// clearFirst clears DISPLAY before (the composer starts every frame from a clear canvas).
void ComposeBackdrop(Integer stage, bool clearFirst = false);
// Moves (when the game is running) and plots the 61 stars.
void DrawStarfield(Surface& s);
// A new random speed and colour for one star.
void RespawnStar(int i);
// Every star at a new random place, with a new speed and colour.
void PlaceStars();

// --- the frame composer ---
// False while nobody will look at the picture (the look-ahead pilot's simulated frames): the
// playfield is then composed onto an empty canvas, so every drawing call costs nothing, while
// all that the composer does for the game (the terrain hit map, the stars, the flash counters)
// still happens exactly as when the picture is drawn.
extern bool PictureWanted;
// What the composer draws on: DISPLAY, or the empty canvas while no picture is wanted.
Surface& Canvas();
// Builds the playfield picture on DISPLAY; present = 0 also shows it on MSCREEN.
void ComposeFrame(Integer present);

// --- presentation ---
// The effects, by the numbers the story's Gnn codes name them with.
enum PresentationEffectId : int {
  EFFECT_FADE_TO_BLACK = 0,      // the picture darkens through a grid
  EFFECT_WEAVE_IN = 1,           // rows and columns of the new picture, coarse to fine
  EFFECT_FADE_TO_WHITE = 3,      // the grid fade into white
  EFFECT_SLOW_FADE_TO_BLACK = 4, // a finer grid to black, then half a second's wait
  EFFECT_GRID_OUT = 5,           // the screen goes out through a grid
  EFFECT_PANEL_BLINDS = 10,      // the scene panel closes in blinds
  EFFECT_ROWS_IN = 11,           // the new picture comes in row by row
  EFFECT_PANEL_WHITE_OUT = 12,   // the scene panel fills with white lines
  EFFECT_BLANK = 13,             // the screen cleared
  EFFECT_SHAKE = 15,             // the screen shakes, with an explosion
  EFFECT_WAVE_IN_BLINK = 20,     // the picture waves in; a small picture (VISU 2) blinks over it
  EFFECT_WAVE_OUT = 21,          // the picture waves away
};
// Shows `DISPLAY` on `MSCREEN` in one of the effects; unknown numbers do nothing.
void PresentEffect(int effect);
// Makes the window show MSCREEN (and MESWI when visible) now.
void RefreshScreen();
// Builds the window's client picture: 480x499 in the window, 640x480 in full screen, black
// where no surface lies, MSCREEN and then MESWI (when visible) at their positions.
void ComposeClientPicture(Surface& out);

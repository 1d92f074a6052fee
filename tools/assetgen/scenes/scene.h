// The entry points of the story art: the places (scene backgrounds and the inserts cut from
// them), the cast's portraits with their expression details, and the full figure. scenes.cpp
// decides which picture of the inventory draws what; a crop is cut where the game lays it
// (story/scene_catalogue.h).
#pragma once

#include "scene_kit.h"

// ---- people ----

// A portrait's expression: the base picture, the detail laid over it, or a spare.
enum Mood : uint8_t { MOOD_BASE, MOOD_DETAIL, MOOD_SPARE };
// Half-length portrait of face code 3..15, 200x224.
void DrawCastPortrait(const Pic& pic, int face, Mood mood);
// Ilse standing in the hangar light, helmet under her arm, 245x400 on black.
void DrawIlseFigure(const Pic& pic, bool smiling);

// ---- places ----

// What the bridge's main screen shows.
enum BridgeScreen : uint8_t {
  SCREEN_STANDBY,    // the bow camera over the sea, dimmed, with the carrier's marks
  SCREEN_CHART,      // a tactical chart: red blips closing on the coast
  SCREEN_HARBOUR,    // Port Sable under a red haze
  SCREEN_SHAFT,      // the bore in the cliffs, glowing
  SCREEN_SEED_SHIP,  // the seed-ship in orbit
};

// The things an insert adds to its place; a background is drawn with none of them.
struct PlaceExtras {
  BridgeScreen screen = SCREEN_STANDBY;
  bool lune = false;      // the operator at her console (bridge)
  bool alert = false;     // the red alert panel over the screen (bridge)
  bool hologram = false;  // ORVANTE's hologram on the screen (bridge)
  int guarder = 0;        // hangar: 1 a guarder close by, 2 the same with its core lit red-violet
  int water = 0;          // harbour window: 1 a sea craft surfacing, 2 an explosion on the water
  bool speaker = false;   // chamber: the Speaker standing
};

// Scene background `vis` (1..22) as a 416x224 picture, with the extras of an insert.
void DrawPlace(const Pic& pic, int vis, const PlaceExtras& extras);

// What the scene backgrounds are built from: skies, clouds and water worked out per pixel, the
// fighter and its guarders at picture size, the carrier's deck, and ZURAR's growths of cable,
// plate and coral. Shared by the places' files (scene_outdoors, scene_rooms, scene_space ...) only.
#pragma once

#include "scene.h"

constexpr int PLACE_W = 416, PLACE_H = 224;

// ---- skies and water ----

// A vertical gradient through the stops (0 at y0, 1 at y1), with a faint dither of noise so
// wide gradients do not band.
void SkyGradient(const Pic& pic, int x, int y, int w, int h, std::initializer_list<std::pair<double, Rgb>> stops);
// Clouds over what is there: fbm cover above `cover` becomes cloud, lit on the side towards
// (sunX, sunY) and shaded away from it. `scaleX`/`scaleY` stretch the shapes.
struct CloudStyle {
  double scaleX = 90, scaleY = 40, cover = 0.5, softness = 0.12;
  Rgb lit = RgbHex(0xffffff), shade = RgbHex(0x8090b0);
  double sunX = 0, sunY = -1;  // direction of the light in the picture
  double opacity = 1.0;
  uint32_t seed = 1;
};
void Clouds(const Pic& pic, int x, int y, int w, int h, const CloudStyle& s);
// Open water from the horizon down: deeper colour near, the sky's colour at the horizon, wave
// streaks, and a glitter of the light under (sunX).
struct SeaStyle {
  Rgb horizon, deep;
  Rgb glitter = RgbHex(0xfff0c0);
  double sunX = 200, glitterWidth = 60, glitterStrength = 0.8;
  uint32_t seed = 5;
};
void Sea(const Pic& pic, int horizonY, int bottom, const SeaStyle& s);
// Smoke: dark billows rising from (x, y), spreading as they climb to `top`.
void SmokePlume(const Pic& pic, double x, double y, double top, double spread, Rgb dark, Rgb lit, uint32_t seed);
// Fire: layered tongues over a base line, white-yellow at the root, red at the tips.
void Fire(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A town in silhouette: blocks side by side from x0 to x1 standing on `base` (and reaching
// `below` under it), each block's width, height and the gap after it drawn from `rng` between
// the bounds given.
struct Bounds {
  double lo, hi;
};
void TownBlocks(cairo_t* cr, Rng& rng, double x0, double x1, double base, double below, Bounds width, Bounds height,
                Bounds gap, Rgb c);
// A town's fires: `count` of them at random across `x` on the line y (each raised by up to
// `rise`), sized within `width` and `height`; the k-th is seeded seed + k.
void FireRow(cairo_t* cr, Rng& rng, int count, Bounds x, double y, double rise, Bounds width, Bounds height,
             uint32_t seed);
// Lit windows far off: `count` squares of `size` pixels at random in the box.
void Specks(cairo_t* cr, Rng& rng, int count, Bounds x, Bounds y, double size, Rgb c);

// ---- the fighter and the guarders ----

// ORVANTE in side view facing right (or left when `facingLeft`): `length` pixels nose to tail,
// its top-left corner at (x, y). `burn` adds the engine's flame.
void DrawOrvante(cairo_t* cr, double x, double y, double length, bool facingLeft, bool burn);
// A guarder drone: a ball of armour with a band round it and a lens that glows `core`.
void DrawGuarderBall(cairo_t* cr, double cx, double cy, double r, Rgb shell, Rgb core, double aimDegrees);

// ---- ZURAR's growths ----

// A cable from a to b, sagging by `sag`, in ZURAR's black-violet sheath with a sheen.
void ZurarCable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width);
// A growth of ribbed plates and tubes over the polygon's area, with red lights in its seams.
void ZurarMass(cairo_t* cr, const std::vector<double>& outline, uint32_t seed, double lightScale = 1.0);
// A red eye-light with its glow.
void RedLight(cairo_t* cr, double x, double y, double r);

// ---- the places, by file ----

void DrawBridge(const Pic& pic, const PlaceExtras& extras);            // 1
void DrawCommScreen(const Pic& pic);                                   // 10
void DrawBriefingRoom(const Pic& pic);                                 // 19
void DrawHangar(const Pic& pic, const PlaceExtras& extras);            // 3
void DrawHarbourWindow(const Pic& pic, const PlaceExtras& extras);     // 8
void DrawCoastAtDawn(const Pic& pic);                                  // 2
void DrawOpenSea(const Pic& pic);                                      // 4
void DrawPortSable(const Pic& pic);                                    // 5
void DrawCliffBore(const Pic& pic);                                    // 6
void DrawFortress(const Pic& pic);                                     // 9
void DrawDeckAtSunset(const Pic& pic);                                 // 14
void DrawBoosterClimb(const Pic& pic);                                 // 15
void DrawDeckAtNight(const Pic& pic);                                  // 21
void DrawChamber(const Pic& pic, const PlaceExtras& extras);           // 7
void DrawLivingInterior(const Pic& pic);                               // 11
void DrawSeaFloor(const Pic& pic);                                     // 20
void DrawSeedShip(const Pic& pic);                                     // 17
void DrawSeedGate(const Pic& pic);                                     // 22
void DrawEarthDawnWreck(const Pic& pic);                               // 12
void DrawFallingHome(const Pic& pic);                                  // 13
void DrawOrbit(const Pic& pic);                                        // 16
void DrawDarkMoon(const Pic& pic);                                     // 18
// The Earth seen large: a disc of radius `radius` centred at (cx, cy), with light from `light`
// (x right, y down, z to the viewer); scenes.cpp's globe, shared.
void DrawBigEarth(const Pic& pic, double cx, double cy, double radius, Vec3 light, Rgb space,
                  Vec3 pole = {0.27, -0.93, 0.24});

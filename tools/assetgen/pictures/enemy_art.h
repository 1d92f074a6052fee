// Shared pieces of the enemy and boss pictures: the cell being drawn, facing and turning, parts lit
// from the upper left in screen space (tubes, domes, flames, eyes, cores), and the drawers of each
// sheet, one file per family (craft, ground, bosses).
#pragma once

#include <cairo.h>

#include "draw.h"

// The cell being drawn: the origin is its top left corner, one unit one pixel, clipped to it.
struct CellInfo {
  int column, row;
  int columns, rows;
  double width, height;
  int picture;
};
using CellDrawer = void (*)(cairo_t*, const CellInfo&);

// ---- colours every family shares ----

extern const Rgb EYE_RED;      // sensor eyes
extern const Rgb ALIEN_LIGHT;  // green lights of the alien things
extern const Rgb CHARGE_CYAN;  // lasers and energy guns charging
extern const Rgb LAMP_AMBER;   // warning and running lights
const Ramp& Gunmetal();        // dark blue steel of bosses and heavy guns
const Ramp& Bronze();          // boss trim and old armour
const Ramp& DeepViolet();      // the darker alien shell
const Ramp& Flesh();           // alien membranes, pinker than the shell
const Ramp& Hazard();          // yellow of warning stripes

// ---- facing ----

// Mirror the drawing inside a cell of this width (the lights stay on the upper left, since all
// shading is done in screen space).
void MirrorX(cairo_t* cr, double width);
void MirrorY(cairo_t* cr, double height);
void RotateAbout(cairo_t* cr, double cx, double cy, double radians);

// ---- parts lit in screen space ----

// A rod with round (or flat) ends from (x0, y0) to (x1, y1), lit across its axis.
void Tube(cairo_t* cr, double x0, double y0, double x1, double y1, double radius, const Ramp& ramp,
          bool roundEnds = true);
// A white glint put towards the upper left of (x, y) whatever the transform.
void Glint(cairo_t* cr, double x, double y, double r);
// A red (or given) sensor eye in a dark socket.
void SensorEye(cairo_t* cr, double x, double y, double r, Rgb colour = EYE_RED);
// A boss core: a dark socket, a glowing red-orange orb and its glint. heat 0..1 brightens it.
void CoreOrb(cairo_t* cr, double x, double y, double r, double heat);
// A flame from a nozzle at (x, y) pointing along angle (radians); phase 0..1 varies its length.
void Flame(cairo_t* cr, double x, double y, double length, double halfWidth, double angle,
           Rgb hot = {1, 0.95, 0.7});
// A small lamp in a dark rim: lit or dark.
void Light(cairo_t* cr, double x, double y, double r, Rgb colour, bool lit);
// A dark seam with a lit edge below it, for panel lines on plates.
void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, const Ramp& ramp);
// A rivet lit from the upper left.
void Stud(cairo_t* cr, double x, double y, const Ramp& ramp, double r = 1.1);
// Yellow and black stripes over a rectangle.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe = 4);
// Horizontal vent slots inside a rectangle.
void Vents(cairo_t* cr, double x, double y, double w, double h, int count, const Ramp& ramp);
// Soft light that stays inside whatever is already drawn (never grows the silhouette).
void GlowInside(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha);
// Paint over the current drawing only where it is already opaque (clips to the drawn shape).
void BeginInside(cairo_t* cr);
void EndInside(cairo_t* cr);
// A closed polygon shaded as a flat plate (rim lit on the upper left).
void PlatePoly(cairo_t* cr, std::initializer_list<double> xy, const Ramp& ramp);

// ---- the drawers of each sheet ----

CellDrawer CraftDrawer(int picture);   // sprites_enemies.cpp: flyers, ships, rocks, creatures
CellDrawer GroundDrawer(int picture);  // sprites_ground.cpp: guns, hatches, walkers, scenery
CellDrawer BossDrawer(int picture);    // sprites_bosses.cpp: boss parts and what they throw

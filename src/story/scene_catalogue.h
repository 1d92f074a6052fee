// Where the story pictures are laid: the scene picture catalogue (the background of each picture
// number, the VISU inserts copied over it, the full figure and its face cell) and how a portrait
// face is put together from its base picture and an expression detail. The game composes by these
// tables; the content generator cuts every insert and detail at the very place it is laid, so a
// crop meets the picture under it without a seam.
#pragma once

// The panel shows the top-left 416x224 of the scene picture; every VIS background is that size.
constexpr int SCENE_PANEL_W = 416, SCENE_PANEL_H = 224;

// Which background (VIS picture) each scene picture number takes. The ranges do not overlap.
struct SceneBackground {
  int first, last;  // picture numbers
  int vis;          // the VIS picture
};
inline constexpr SceneBackground SCENE_BACKGROUNDS[] = {
    // first last vis
    {1, 9, 1},    {11, 11, 4},  {12, 12, 6},  {27, 27, 11}, {30, 31, 7},  {35, 37, 3},
    {40, 41, 10}, {43, 43, 19}, {44, 44, 20}, {45, 45, 2},  {47, 47, 9},  {50, 50, 5},
    {51, 51, 15}, {52, 52, 16}, {53, 53, 17}, {54, 54, 18}, {55, 57, 8},  {58, 58, 21},
    {59, 59, 22}, {60, 60, 14}, {61, 61, 13}, {62, 62, 12},
};

// Inserts copied over the background, in this order, from (0,0) of a VISU picture. Each insert
// is laid in one place only, so its picture number finds its row.
struct SceneDetail {
  int first, last;  // picture numbers
  int visu, width, height, x, y;
};
inline constexpr SceneDetail SCENE_DETAILS[] = {
    // first last visu  w    h    x    y
    {1, 1, 20, 330, 85, 40, 0},      // the bridge's main screen: the sea chart
    {2, 2, 21, 330, 85, 40, 0},      // the harbour
    {3, 4, 22, 330, 85, 40, 0},      // the shaft
    {7, 7, 34, 330, 85, 40, 0},      // the seed-ship
    {1, 9, 26, 100, 84, 20, 140},    // the operator at her console
    {4, 4, 29, 70, 60, 165, 0},      // the alert lamps
    {5, 5, 33, 70, 80, 175, 0},      // the fighter's hologram
    {31, 31, 30, 145, 174, 260, 50}, // the Speaker in the chamber
    {35, 35, 24, 95, 95, 115, 80},   // a guarder close up
    {37, 37, 32, 95, 95, 115, 80},   // the guarder lit by the enemy's call
    {56, 56, 25, 75, 65, 235, 65},   // a craft surfacing in the harbour
    {57, 57, 28, 75, 65, 235, 65},   // an explosion on the water
};

// Picture 41 cuts the transmission: this rectangle (corners inclusive) is filled black.
struct SceneCut {
  int picture, x0, y0, x1, y1;
};
inline constexpr SceneCut SCENE_CUT = {41, 185, 80, 250, 125};

// The full figure (90, and 91 with the smiling face) lies on the cleared panel canvas, not on the
// scene picture: VISU 1 at (120,10), and for 91 the smiling cell of VISU 2 over its face. VISU 2
// holds the face twice side by side, serious then smiling.
struct PictureRect {
  int x, y, w, h;
};
constexpr int FULL_FIGURE_PICTURE = 90, SMILING_FIGURE_PICTURE = 91;
inline constexpr PictureRect FULL_FIGURE = {120, 10, 245, 400};  // VISU 1 on the canvas
inline constexpr PictureRect FIGURE_FACE = {200, 60, 80, 75};    // a VISU 2 cell on the canvas
constexpr int FIGURE_SMILING_CELL = 1;

// The background row of a picture number, or nullptr.
constexpr const SceneBackground* SceneBackgroundOf(int n) {
  for (const SceneBackground& b : SCENE_BACKGROUNDS)
    if (n >= b.first && n <= b.last) return &b;
  return nullptr;
}

// The row that lays a VISU insert, or nullptr.
constexpr const SceneDetail* SceneDetailOf(int visu) {
  for (const SceneDetail& d : SCENE_DETAILS)
    if (d.visu == visu) return &d;
  return nullptr;
}

// ---- portraits ----

// A portrait is its base VISU picture (200x224) at x 0 or PORTRAIT_RIGHT_X of the canvas; a face
// with another expression lays its own VISU picture, from (0,0), over a part of the base.
constexpr int PORTRAIT_W = 200, PORTRAIT_H = 224, PORTRAIT_RIGHT_X = 216;
struct PortraitDetail {
  int face;  // the face code, also the VISU picture of the detail
  int base;  // the VISU picture under it (32 has none of its own and lies over itself)
  int x, y, width, height;  // where the detail lies on the portrait
};
inline constexpr PortraitDetail PORTRAIT_DETAILS[] = {
    // face base  x   y   w   h
    {23, 3, 40, 25, 75, 75},   // Ilse shouting into the comm
    {27, 10, 60, 40, 75, 60},  // the Speaker's mask cracked
    {31, 4, 45, 45, 90, 65},   // Maas giving an order
    {32, 32, 40, 50, 70, 65},  // listed, but no portrait lies under it: see IsPortraitFace
    {35, 5, 60, 65, 80, 70},   // NIVE's eyes lit by ZURAR's call
};

constexpr const PortraitDetail* PortraitDetailOf(int face) {
  for (const PortraitDetail& d : PORTRAIT_DETAILS)
    if (d.face == face) return &d;
  return nullptr;
}

// The VISU picture a face's portrait is built on: its detail's base, else the face itself.
constexpr int PortraitBase(int face) {
  // Found without a pointer test, which a sanitizer build's compiler cannot fold in a constant.
  for (const PortraitDetail& d : PORTRAIT_DETAILS)
    if (d.face == face) return d.base;
  return face;
}

// The faces a story may name in its F codes: 0 (none) and every face built on one of the
// 200x224 portraits VISU 3..15. Face 32 is not among them: VISU 32 is the guarder lit red-violet,
// cut where picture 37 lays it, so laid as a face it would stand over its own corner at another
// place; the story files refuse it rather than show that clash.
constexpr bool IsPortraitFace(int face) {
  const int base = PortraitBase(face);
  return face == 0 || (base >= 3 && base <= 15);
}
static_assert(IsPortraitFace(35) && IsPortraitFace(11) && !IsPortraitFace(32) && !IsPortraitFace(16));

// The finders above take the first row they meet: a picture has one background, an insert one place.
constexpr bool SceneBackgroundsApart() {
  for (const SceneBackground& a : SCENE_BACKGROUNDS)
    for (const SceneBackground& b : SCENE_BACKGROUNDS)
      if (&a != &b && a.first <= b.last && b.first <= a.last) return false;
  return true;
}
static_assert(SceneBackgroundsApart());

constexpr bool EachInsertLaidOnce() {
  for (const SceneDetail& a : SCENE_DETAILS)
    if (SceneDetailOf(a.visu) != &a) return false;
  return true;
}
static_assert(EachInsertLaidOnce());

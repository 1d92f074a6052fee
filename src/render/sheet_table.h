// The inventory of every picture the game loads at start: which array and index it fills, its
// exact size and the colour convention of its pair. The game loads d/gfx/<NAME>_<index>.png from
// it and the content generator draws from it, so both always agree.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum SheetArray : uint8_t {
  SHEET_TOKU,    // effect, shot, banner-part pictures (black-key)
  SHEET_TOKUM,   // their masks
  SHEET_EN,      // enemy pictures (white-key)
  SHEET_ENM,     // their masks
  SHEET_PL,      // the player ship, single sheet (white-key)
  SHEET_PLM,     // its mask
  SHEET_OPTPL,   // guarder sheets 0 blue, 1 red (white-key)
  SHEET_OPTPLM,  // their masks
  SHEET_HAIP,    // stage tile sheets 1..5 (white-key: mask tile white on black)
  SHEET_HAIPM,   // their masks
  SHEET_VISU,    // story illustrations and portrait parts (no key)
  SHEET_VIS,     // scene backgrounds (no key)
  SHEET_HAI,     // back-layer tiles 0, the Earth 10, the maker's logo 12 (no key)
  SHEET_MOJI,    // banners and labels (black-key)
  SHEET_MOJIM,   // their masks
  SHEET_MESWI,   // the message window frame (no key)
  SHEET_ARRAY_COUNT
};

// How a picture and its mask make a transparent sprite.
enum SheetKey : uint8_t {
  KEY_NONE,   // an opaque picture
  KEY_WHITE,  // mask: shape white on black; picture: sprite on white (SRCPAINT, then SRCAND)
  KEY_BLACK,  // mask: shape black on white; picture: sprite on black (SRCAND, then SRCINVERT)
};

struct SheetArrayInfo {
  const char* name;  // file prefix, also the array's name in the code
  SheetKey key;
  bool isMask;
  SheetArray pair;   // the picture of a mask, the mask of a picture (itself when unpaired)
  bool indexed;      // false for the single sheets PL, PLM and MESWI
};

constexpr SheetArrayInfo SHEET_ARRAYS[SHEET_ARRAY_COUNT] = {
    //  name      key        mask   pair           indexed
    {"TOKU",   KEY_BLACK, false, SHEET_TOKUM,  true},
    {"TOKUM",  KEY_BLACK, true,  SHEET_TOKU,   true},
    {"EN",     KEY_WHITE, false, SHEET_ENM,    true},
    {"ENM",    KEY_WHITE, true,  SHEET_EN,     true},
    {"PL",     KEY_WHITE, false, SHEET_PLM,    false},
    {"PLM",    KEY_WHITE, true,  SHEET_PL,     false},
    {"OPTPL",  KEY_WHITE, false, SHEET_OPTPLM, true},
    {"OPTPLM", KEY_WHITE, true,  SHEET_OPTPL,  true},
    {"HAIP",   KEY_WHITE, false, SHEET_HAIPM,  true},
    {"HAIPM",  KEY_WHITE, true,  SHEET_HAIP,   true},
    {"VISU",   KEY_NONE,  false, SHEET_VISU,   true},
    {"VIS",    KEY_NONE,  false, SHEET_VIS,    true},
    {"HAI",    KEY_NONE,  false, SHEET_HAI,    true},
    {"MOJI",   KEY_BLACK, false, SHEET_MOJIM,  true},
    {"MOJIM",  KEY_BLACK, true,  SHEET_MOJI,   true},
    {"MESWI",  KEY_NONE,  false, SHEET_MESWI,  false},
};

// Highest index of each array plus one: the size of the game's sheet arrays.
constexpr int SHEET_SLOTS[SHEET_ARRAY_COUNT] = {
    44, 44,  // TOKU, TOKUM: 1..41 and 43
    57, 57,  // EN, ENM: 1..56 (0 is empty)
    1, 1,    // PL, PLM
    2, 2,    // OPTPL, OPTPLM
    6, 6,    // HAIP, HAIPM: 1..5
    37,      // VISU: 1..15, 20..36
    23,      // VIS: 1..22 (0 is empty)
    13,      // HAI: 0, 10, 12 (1 and 2 are filled by the stage setup)
    12, 12,  // MOJI 1..8, 11; MOJIM 1..5, 7, 8, 11
    1,       // MESWI
};

struct SheetPicture {
  SheetArray array;
  uint8_t index;
  uint16_t width, height;
};

// Every picture the game loads, with its exact size. A mask has the same size as its picture.
constexpr SheetPicture SHEET_PICTURES[] = {
    // TOKU and TOKUM
    {SHEET_TOKU, 1, 32, 16},    {SHEET_TOKU, 2, 20, 20},    {SHEET_TOKU, 3, 64, 16},
    {SHEET_TOKU, 4, 192, 48},   {SHEET_TOKU, 5, 32, 16},    {SHEET_TOKU, 6, 128, 224},
    {SHEET_TOKU, 7, 24, 12},    {SHEET_TOKU, 8, 256, 64},   {SHEET_TOKU, 9, 256, 64},
    {SHEET_TOKU, 10, 64, 96},   {SHEET_TOKU, 11, 150, 64},  {SHEET_TOKU, 12, 287, 128},
    {SHEET_TOKU, 13, 96, 8},    {SHEET_TOKU, 14, 128, 64},  {SHEET_TOKU, 15, 64, 96},
    {SHEET_TOKU, 16, 64, 96},   {SHEET_TOKU, 17, 32, 64},   {SHEET_TOKU, 18, 128, 32},
    {SHEET_TOKU, 19, 192, 64},  {SHEET_TOKU, 20, 24, 12},   {SHEET_TOKU, 21, 10, 32},
    {SHEET_TOKU, 22, 64, 5},    {SHEET_TOKU, 23, 192, 48},  {SHEET_TOKU, 24, 192, 24},
    {SHEET_TOKU, 25, 32, 16},   {SHEET_TOKU, 26, 32, 16},   {SHEET_TOKU, 27, 64, 16},
    {SHEET_TOKU, 28, 384, 64},  {SHEET_TOKU, 29, 96, 64},   {SHEET_TOKU, 30, 120, 120},
    {SHEET_TOKU, 31, 384, 64},  {SHEET_TOKU, 32, 64, 96},   {SHEET_TOKU, 33, 96, 32},
    {SHEET_TOKU, 34, 150, 16},  {SHEET_TOKU, 35, 24, 48},   {SHEET_TOKU, 36, 24, 48},
    {SHEET_TOKU, 37, 192, 64},  {SHEET_TOKU, 38, 48, 48},   {SHEET_TOKU, 39, 300, 64},
    {SHEET_TOKU, 40, 128, 128}, {SHEET_TOKU, 41, 128, 128}, {SHEET_TOKU, 43, 96, 48},
    // EN and ENM
    {SHEET_EN, 1, 64, 64},    {SHEET_EN, 2, 256, 64},   {SHEET_EN, 3, 128, 128},
    {SHEET_EN, 4, 128, 64},   {SHEET_EN, 5, 192, 64},   {SHEET_EN, 6, 320, 64},
    {SHEET_EN, 7, 96, 64},    {SHEET_EN, 8, 96, 48},    {SHEET_EN, 9, 96, 96},
    {SHEET_EN, 10, 64, 64},   {SHEET_EN, 11, 128, 128}, {SHEET_EN, 12, 160, 64},
    {SHEET_EN, 13, 288, 48},  {SHEET_EN, 14, 160, 32},  {SHEET_EN, 15, 512, 64},
    {SHEET_EN, 16, 128, 64},  {SHEET_EN, 17, 64, 32},   {SHEET_EN, 18, 192, 48},
    {SHEET_EN, 19, 64, 64},   {SHEET_EN, 20, 128, 64},  {SHEET_EN, 21, 32, 96},
    {SHEET_EN, 22, 288, 48},  {SHEET_EN, 23, 160, 32},  {SHEET_EN, 24, 144, 96},
    {SHEET_EN, 25, 192, 128}, {SHEET_EN, 26, 128, 64},  {SHEET_EN, 27, 96, 64},
    {SHEET_EN, 28, 224, 96},  {SHEET_EN, 29, 160, 64},  {SHEET_EN, 30, 128, 64},
    {SHEET_EN, 31, 64, 128},  {SHEET_EN, 32, 144, 64},  {SHEET_EN, 33, 160, 64},
    {SHEET_EN, 34, 96, 48},   {SHEET_EN, 35, 64, 32},   {SHEET_EN, 36, 192, 32},
    {SHEET_EN, 37, 128, 64},  {SHEET_EN, 38, 128, 32},  {SHEET_EN, 39, 256, 64},
    {SHEET_EN, 40, 128, 128}, {SHEET_EN, 41, 96, 64},   {SHEET_EN, 42, 256, 32},
    {SHEET_EN, 43, 100, 64},  {SHEET_EN, 44, 64, 64},   {SHEET_EN, 45, 128, 64},
    {SHEET_EN, 46, 512, 128}, {SHEET_EN, 47, 240, 48},  {SHEET_EN, 48, 96, 96},
    {SHEET_EN, 49, 96, 96},   {SHEET_EN, 50, 192, 128}, {SHEET_EN, 51, 104, 140},
    {SHEET_EN, 52, 96, 192},  {SHEET_EN, 53, 128, 64},  {SHEET_EN, 54, 192, 96},
    {SHEET_EN, 55, 192, 96},  {SHEET_EN, 56, 96, 32},
    // the ship and the guarders
    {SHEET_PL, 0, 48, 96},
    {SHEET_OPTPL, 0, 120, 48}, {SHEET_OPTPL, 1, 120, 48},
    // stage tile sheets
    {SHEET_HAIP, 1, 320, 320}, {SHEET_HAIP, 2, 320, 224}, {SHEET_HAIP, 3, 320, 160},
    {SHEET_HAIP, 4, 320, 224}, {SHEET_HAIP, 5, 320, 320},
    // story illustrations
    {SHEET_VISU, 1, 245, 400}, {SHEET_VISU, 2, 160, 75},
    {SHEET_VISU, 3, 200, 224}, {SHEET_VISU, 4, 200, 224}, {SHEET_VISU, 5, 200, 224},
    {SHEET_VISU, 6, 200, 224}, {SHEET_VISU, 7, 200, 224}, {SHEET_VISU, 8, 200, 224},
    {SHEET_VISU, 9, 200, 224}, {SHEET_VISU, 10, 200, 224}, {SHEET_VISU, 11, 200, 224},
    {SHEET_VISU, 12, 200, 224}, {SHEET_VISU, 13, 200, 224}, {SHEET_VISU, 14, 200, 224},
    {SHEET_VISU, 15, 200, 224},
    {SHEET_VISU, 20, 330, 85}, {SHEET_VISU, 21, 330, 85}, {SHEET_VISU, 22, 330, 85},
    {SHEET_VISU, 23, 75, 75},  {SHEET_VISU, 24, 95, 95},  {SHEET_VISU, 25, 75, 65},
    {SHEET_VISU, 26, 100, 84}, {SHEET_VISU, 27, 75, 60},  {SHEET_VISU, 28, 75, 65},
    {SHEET_VISU, 29, 70, 60},  {SHEET_VISU, 30, 145, 174}, {SHEET_VISU, 31, 90, 65},
    {SHEET_VISU, 32, 95, 95},  {SHEET_VISU, 33, 70, 80},  {SHEET_VISU, 34, 330, 85},
    {SHEET_VISU, 35, 80, 70},  {SHEET_VISU, 36, 80, 70},
    // scene backgrounds
    {SHEET_VIS, 1, 416, 224},  {SHEET_VIS, 2, 416, 224},  {SHEET_VIS, 3, 416, 224},
    {SHEET_VIS, 4, 416, 224},  {SHEET_VIS, 5, 416, 224},  {SHEET_VIS, 6, 416, 224},
    {SHEET_VIS, 7, 416, 224},  {SHEET_VIS, 8, 416, 224},  {SHEET_VIS, 9, 416, 224},
    {SHEET_VIS, 10, 416, 224}, {SHEET_VIS, 11, 416, 224}, {SHEET_VIS, 12, 416, 224},
    {SHEET_VIS, 13, 416, 224}, {SHEET_VIS, 14, 416, 224}, {SHEET_VIS, 15, 416, 224},
    {SHEET_VIS, 16, 416, 224}, {SHEET_VIS, 17, 416, 224}, {SHEET_VIS, 18, 416, 224},
    {SHEET_VIS, 19, 416, 224}, {SHEET_VIS, 20, 416, 224}, {SHEET_VIS, 21, 416, 224},
    {SHEET_VIS, 22, 416, 224},
    // main-window pictures
    {SHEET_HAI, 0, 640, 320}, {SHEET_HAI, 10, 100, 93}, {SHEET_HAI, 12, 310, 65},
    // banners and labels
    {SHEET_MOJI, 1, 60, 20},   {SHEET_MOJI, 2, 50, 20},   {SHEET_MOJI, 3, 70, 60},
    {SHEET_MOJI, 4, 290, 65},  {SHEET_MOJI, 5, 480, 70},  {SHEET_MOJI, 6, 150, 20},
    {SHEET_MOJI, 7, 330, 65},  {SHEET_MOJI, 8, 205, 50},  {SHEET_MOJI, 11, 400, 160},
    // the message window frame
    {SHEET_MESWI, 0, 420, 130},
};

constexpr int SHEET_PICTURE_COUNT = sizeof(SHEET_PICTURES) / sizeof(SHEET_PICTURES[0]);

// Whether a picture of the inventory has a mask file beside it (MOJI 6, the gauge bar, has none).
constexpr bool SheetHasMask(const SheetPicture& p) {
  const SheetArrayInfo& a = SHEET_ARRAYS[p.array];
  if (a.pair == p.array) return false;
  return !(p.array == SHEET_MOJI && p.index == 6);
}

// File name (without folder) of a picture: EN_45.png, PL.png, MESWI.png.
inline std::string SheetFileName(SheetArray array, int index) {
  const SheetArrayInfo& a = SHEET_ARRAYS[array];
  if (!a.indexed) return std::string(a.name) + ".png";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s_%d.png", a.name, index);
  return buf;
}

static_assert(SHEET_PICTURE_COUNT == 42 + 56 + 1 + 2 + 5 + 32 + 22 + 3 + 9 + 1,
              "the inventory lists every picture once");

// The people of the story pictures: one face model that every speaker is built on (turned a
// little, with expressions), the pieces around it (hair locks, necks, shoulders) and the portrait
// backdrops. scene_faces.cpp draws the face, scene_people.cpp and scene_cast.cpp the cast.
#pragma once

#include "scene_kit.h"

// ---- the face ----

// Where a face sits: its origin is between the eyes, x to the viewer's right, y down, and one
// unit is half the face's width at the cheekbones. `turn` (-0.3..0.3) turns the face towards the
// viewer's right when positive: features move that way, the far eye narrows.
struct FaceFrame {
  double cx, cy, u, turn;
  // A point of the face at (x, y) that stands `depth` out of the face's side plane (0 on the
  // silhouette, about 1 at the tip of the nose).
  double X(double x, double depth = 0.6) const { return cx + (x + turn * depth) * u; }
  double Y(double y) const { return cy + y * u; }
  double L(double units) const { return units * u; }  // a length
};

enum Mouth : uint8_t {
  MOUTH_REST,         // closed, calm
  MOUTH_SMILE,        // closed, corners up
  MOUTH_TIRED_SMILE,  // a small lopsided smile
  MOUTH_SET,          // lips pressed, jaw set
  MOUTH_SHOUT,        // wide open
  MOUTH_ORDER,        // open, speaking firmly
  MOUTH_GRIN,         // open smile with teeth
  MOUTH_NONE,         // masks
};

struct Expression {
  double open = 1.0;      // eyelids: 1 open, 0.6 narrowed, 0 closed
  double browTilt = 0;    // > 0 inner ends down (anger, resolve), < 0 up (worry)
  double browLift = 0;    // both brows up (units)
  Mouth mouth = MOUTH_REST;
  double lookX = 0;       // irises towards the viewer's right (> 0) or left
  bool strain = false;    // lines of effort beside the nose and mouth
};

struct FaceLook {
  Tones skin;
  Rgb iris = RgbHex(0x3a6090);
  Rgb brow = RgbHex(0x2a1a14);
  Rgb lip = RgbHex(0xb06058);
  bool feminine = false;  // longer lashes, softer jaw, a blush
  double jaw = 0.5;       // 0 pointed .. 1 square
  double eye = 1.0;       // eye size
  bool glowingEyes = false;  // eyes of light (the android): no white, the iris colour glows
  double age = 0;         // 0..1: lines under the eyes and beside the mouth
};

// A skin's tones: its ramp, outlined in a dark shade of the skin itself rather than the ramp's own.
inline Tones SkinTones(Tones ramp, Rgb line) {
  ramp.line = line;
  return ramp;
}

// Light from the upper left, so the shadow falls to the viewer's right.
constexpr double FACE_SHADE_X = -0.3, FACE_SHADE_Y = -0.12;

void FaceOutline(cairo_t* cr, const FaceFrame& f, const FaceLook& look);
void DrawNeck(cairo_t* cr, const FaceFrame& f, const FaceLook& look, double length);
void DrawEar(cairo_t* cr, const FaceFrame& f, const FaceLook& look, int side);
// The skin of the face with its cel shadow, rim light and blush.
void DrawFaceSkin(cairo_t* cr, const FaceFrame& f, const FaceLook& look, Rgb rim);
void DrawEyes(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e);
void DrawBrows(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e);
void DrawNose(cairo_t* cr, const FaceFrame& f, const FaceLook& look);
void DrawMouth(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e);
// The whole face from the skin up: skin, eyes, brows, nose, mouth (hair and headgear go on top).
void DrawFace(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e, Rgb rim);

// The faces that stand in more than one picture: Ilse's in her portraits and her full figure,
// the Speaker's mask (and his robes) in his portrait and standing in the chamber.
FaceLook IlseLook();
FaceLook SpeakerMask();
Tones SpeakerRobe();

// ---- hair ----

// One lock of hair as a pointed shape: from a root edge (x0,y0)-(x1,y1) to a tip, bowed sideways
// by `bend` (pixels, positive to the right of the root-to-tip direction).
void PathLock(cairo_t* cr, double x0, double y0, double x1, double y1, double tipX, double tipY, double bend);
struct Lock {
  double x0, y0, x1, y1, tipX, tipY, bend;
};
// Locks drawn back to front, each cel shaded and outlined, so they read as layered strands.
void DrawLocks(cairo_t* cr, const std::vector<Lock>& locks, const Tones& hair, double linePx = 1.6);
// The shadow the locks cast on what lies under them (the forehead, the neck).
void LockShadows(cairo_t* cr, const PathFn& onto, const std::vector<Lock>& locks, double dx, double dy, Rgb c);
// Hair over a face: the locks' shadow on the skin, then the locks.
void HairOverFace(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const std::vector<Lock>& locks,
                  const Tones& hair);
// A few thin strand lines and a band of shine across a mass of hair.
void HairShine(cairo_t* cr, const PathFn& mass, double cx, double cy, double rx, double ry, Rgb shine);

// ---- bodies and backdrops ----

// Shoulders and chest: a smooth mass from the neck's base (cx, y) spreading to `halfWidth` at the
// picture's bottom edge.
void ShouldersPath(cairo_t* cr, double cx, double y, double halfWidth, double bottom, double slope = 1.0);
// Fold lines in cloth: short dark strokes with a light edge beside them.
void Fold(cairo_t* cr, std::initializer_list<double> xy, const Tones& cloth, double width = 1.6);

// Clothes from the shoulders down, each round a neck whose base is at (cx, neckY).
// A flight suit: high collar with coloured tabs, zip, sleeve seams, a patch, and a harness.
void FlightSuit(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& suit, Rgb tab, bool harness);
// An officer's coat: standing collar with rank bars, gold buttons, shoulder boards.
void OfficerCoat(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& coat, bool torn);
// A work jacket with reflective bands over a grey shirt.
void WorkJacket(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& jacket);
// The operators' uniform: a crossed front with piping and a small insignia.
void OperatorUniform(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& cloth, Rgb piping);
// A pea coat with the collar turned up and brass buttons.
void PeaCoat(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& coat);

// Armour of overlapping scales over the shape `area` fills, rows from (x0, y0) to (x1, y1), each
// scale w x h with a lit lip; the rows above overlap the rows below.
void ScaleArmour(cairo_t* cr, const PathFn& area, double x0, double y0, double x1, double y1, double w, double h,
                 const Tones& t);

// The backdrop of a portrait: a gradient, a halo behind the head, light bands and a motif.
enum Motif : uint8_t { MOTIF_STREAKS, MOTIF_SCREENS, MOTIF_HEX, MOTIF_ORGANIC, MOTIF_EMBERS, MOTIF_GRID };
void PortraitBackdrop(const Pic& pic, Rgb top, Rgb bottom, Rgb halo, Motif motif, double haloX, double haloY,
                      uint32_t seed);
// A thin dark frame just inside the portrait's edge, so it stands apart from the scene behind.
void PortraitFrame(cairo_t* cr, double w, double h, Rgb c);

// The enemy sheets EN 1..56, cell by cell after the layout in enemy_layout.h; this file draws the
// craft: small flyers, gunships and cruisers, missiles, rocks and the alien things that fly.
//
// The cell layout of every sheet (cell size, columns x rows, what each column and row shows, the
// kinds that use it) is the table ENEMY_SHEET_LAYOUT at the top of enemy_layout.h, which the art
// test checks against the enemy code; DrawEnemySheet walks its grid and hands each cell to the
// drawer of its sheet here, in sprites_ground.cpp or in sprites_bosses.cpp.
//
// Families by look: small flyers steel blue-grey with red sensor eyes, facing left unless their
// kind enters from the left; large ships gunmetal with gold or red trim; the alien things violet
// and green with pulsing lights; rocks brown-grey stone.

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art.h"
#include "enemy_layout.h"
#include "families.h"

namespace {

const Ramp& Steel() { return RampOf(MAT_STEEL); }
const Ramp& Glass() { return RampOf(MAT_GLASS); }

// The frame as a fraction of the row: 0, 1/n, ...
double Phase(const CellInfo& c) { return static_cast<double>(c.column) / c.columns; }

// Rows that face right are drawn facing left and mirrored.
void FaceLeftUnless(cairo_t* cr, const CellInfo& c, bool right) {
  if (right) MirrorX(cr, c.width);
}

// ---- a tiny projection for craft seen turning ----

// Model space: x forward (the nose), y down the screen, z towards the viewer before turning.
struct Point3 {
  double x, y, z;
};
struct View {
  double cx, cy, yaw;  // yaw 0: nose to the right; pi: to the left; pi/2: at the viewer
  double X(const Point3& p) const { return cx + p.x * std::cos(yaw) - p.z * std::sin(yaw); }
  double Y(const Point3& p) const { return cy + p.y; }
  double Depth(const Point3& p) const { return p.x * std::sin(yaw) + p.z * std::cos(yaw); }
};

struct Face3 {
  std::vector<Point3> points;
  const Ramp* ramp;
};

void DrawFace(cairo_t* cr, const View& v, const Face3& f) {
  std::vector<double> xy;
  for (const Point3& p : f.points) {
    xy.push_back(v.X(p));
    xy.push_back(v.Y(p));
  }
  PathPolygon(cr, xy);
  ShadeVolume(cr, *f.ramp);
}

double MeanDepth(const View& v, const Face3& f) {
  double d = 0;
  for (const Point3& p : f.points) d += v.Depth(p);
  return d / f.points.size();
}

// ==== EN 26: straight flyer, a dart with a chasing light and a pulsing engine ====

void DrawStraightFlyer(cairo_t* cr, const CellInfo& c) {
  FaceLeftUnless(cr, c, c.row == 1);
  const int f = c.column;
  const double flame[4] = {4, 6.5, 8, 6};
  Flame(cr, 25, 16, flame[f], 3, 0);
  const Ramp& steel = Steel();
  PlatePoly(cr, {10, 12, 21, 11, 30, 1.5, 23, 1.5}, Gunmetal());   // upper fin, swept back
  PlatePoly(cr, {10, 20, 21, 21, 30, 30.5, 23, 30.5}, Gunmetal());  // lower fin
  Volume(cr, {2, 16, 7, 9.5, 20, 9.5, 27, 12.5, 27, 19.5, 20, 22.5, 7, 22.5}, steel);
  Seam(cr, 11, 13.5, 23, 13.5, steel);
  Tube(cr, 22, 12.5, 22, 19.5, 1.6, Gunmetal(), false);  // engine collar
  SensorEye(cr, 8, 15.5, 2.8);
  // Four running lights along the belly; one is lit, moving back frame by frame.
  for (int i = 0; i < 4; ++i) Light(cr, 12.5 + i * 3.2, 18.6, 0.9, LAMP_AMBER, i == f);
}

// ==== EN 23: swooper, turning from facing right (0) through the viewer (2) to facing left (4) ====

void DrawSwooper(cairo_t* cr, const CellInfo& c) {
  const View v{16, 16, c.column * M_PI / 4};
  const Ramp& steel = Steel();
  // Four swept wings in an X: seen side on they sweep up and down, head on they make a cross.
  std::vector<Face3> faces;
  for (int sy = -1; sy <= 1; sy += 2)
    for (int sz = -1; sz <= 1; sz += 2) {
      // Along the wing (ry, rz), and across it (py, pz) so that it keeps some breadth head on.
      const double ry = 0.72 * sy, rz = 0.72 * sz, py = -rz * 3.2, pz = ry * 3.2;
      faces.push_back({{{3, 3 * ry, 3 * rz},
                        {-5, 3 * ry + py, 3 * rz + pz},
                        {-12, 15 * ry + py, 15 * rz + pz},
                        {-6, 15 * ry, 15 * rz}},
                       sz > 0 ? &steel : &Gunmetal()});
    }
  // The engine first when it is on the far side.
  const Point3 tail{-10, 0, 0}, nose{10, 0, 0};
  const bool tailFar = v.Depth(tail) < 0;
  auto engine = [&] {
    const double ex = v.X(tail), ey = v.Y(tail);
    const double along = std::cos(v.yaw);  // screen x of the body's axis
    if (std::fabs(along) > 0.2) {
      Flame(cr, ex, ey, 4 + 3 * std::fabs(along), 2.4, along > 0 ? M_PI : 0);
    } else {
      Lamp(cr, ex, ey, 3, RampOf(MAT_CORE).light);
    }
  };
  if (tailFar) engine();
  std::sort(faces.begin(), faces.end(),
            [&](const Face3& a, const Face3& b) { return MeanDepth(v, a) < MeanDepth(v, b); });
  size_t i = 0;
  for (; i < faces.size() && MeanDepth(v, faces[i]) < 0; ++i) DrawFace(cr, v, faces[i]);
  // The body: an ellipsoid seen at the turn.
  const double rx = std::hypot(10.5 * std::cos(v.yaw), 5.5 * std::sin(v.yaw));
  Ellipsoid(cr, 16, 16, std::max(rx, 5.5), 5.5, steel);
  for (; i < faces.size(); ++i) DrawFace(cr, v, faces[i]);
  if (!tailFar) engine();
  // The eye sits on the nose, which always turns towards the viewer.
  const double ex = v.X(nose) * 0.8 + 16 * 0.2;
  SensorEye(cr, ex, 15.5, 2.5);
}

// ==== EN 27: wave flyer, tilting with its climb ====

void DrawWaveFlyer(cairo_t* cr, const CellInfo& c) {
  FaceLeftUnless(cr, c, c.row == 1);
  const double tilt[3] = {0, 0.42, -0.42};  // level, nose up, nose down (facing left)
  RotateAbout(cr, 16, 16, tilt[c.column]);
  Flame(cr, 26.5, 16, 4.5 + c.column, 2.2, 0);
  const Ramp& steel = Steel();
  PlatePoly(cr, {17, 13.5, 24, 13.5, 28.5, 6, 25, 6}, Gunmetal());  // dorsal fin
  Volume(cr, {2, 16, 7, 13, 20, 12.5, 27, 14, 27, 18, 20, 19.5, 7, 19}, steel);
  PlatePoly(cr, {9, 18, 20, 18, 27, 25.5, 21, 25.5}, Gunmetal());  // swept wing below
  Ellipsoid(cr, 10.5, 14.6, 4, 2.1, Glass());  // canopy
  Glint(cr, 10.5, 14.6, 1.4);
  SensorEye(cr, 4.8, 16.2, 1.7);
}

// ==== EN 32: laser ship: a forked rail gun whose beam starts 15 pixels behind its prongs ====

void DrawLaserShip(cairo_t* cr, const CellInfo& c) {
  FaceLeftUnless(cr, c, c.row == 0);
  const double charge = c.column / 2.0;
  const Ramp& steel = Steel();
  Flame(cr, 44, 16, 3 + 2 * (c.column % 2), 2.6, 0);
  PlatePoly(cr, {26, 9, 36, 9, 43, 2, 39, 2}, Gunmetal());     // upper fin
  PlatePoly(cr, {26, 23, 36, 23, 43, 30, 39, 30}, Gunmetal());  // lower fin
  Volume(cr, {12, 9, 34, 8, 44, 12, 44, 20, 34, 24, 12, 23}, steel);
  // The prongs reach past the muzzle; the beam grows out from between them.
  Tube(cr, 2.5, 10.5, 16, 10.5, 2.2, Gunmetal());
  Tube(cr, 2.5, 21.5, 16, 21.5, 2.2, Gunmetal());
  Block(cr, 13, 12.5, 6, 7, 1.5, Gunmetal());
  const Rgb lens = Mix(RgbHex(0x1a6070), CHARGE_CYAN, 0.35 + 0.65 * charge);
  Lamp(cr, 15, 16, 2.4 + charge, lens);
  if (c.column >= 1) {
    // Sparks jump between the prongs while it charges.
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, Mix(CHARGE_CYAN, RgbHex(0xffffff), charge));
    cairo_move_to(cr, 5, 12.5);
    cairo_line_to(cr, 7, 15);
    cairo_line_to(cr, 5.5, 17);
    cairo_line_to(cr, 7.5, 19.5);
    cairo_stroke(cr);
  }
  if (c.column == 2) Lamp(cr, 9, 16, 2.2, RgbHex(0xe8ffff));
  Ellipsoid(cr, 27, 12.5, 5, 2.6, Glass());
  Glint(cr, 27, 12.5, 1.6);
  SensorEye(cr, 22, 16.5, 1.8);
  Seam(cr, 20, 20, 38, 20, steel);
}

// ==== EN 4: missile carrier, the same from both sides, guns clamped at its ends ====

void DrawMissileCarrier(cairo_t* cr, const CellInfo& c) {
  const Ramp& steel = Steel();
  const bool bayOpen = c.row == 1;
  // Hover jets below, on both sides.
  Flame(cr, 16, 26, 4 + 2 * c.column, 2.2, M_PI / 2);
  Flame(cr, 48, 26, 6 - 2 * c.column, 2.2, M_PI / 2);
  Block(cr, 11, 20, 10, 7, 2, Gunmetal());
  Block(cr, 43, 20, 10, 7, 2, Gunmetal());
  // Clamps at both ends, where the guns ride.
  Block(cr, 0.5, 12, 7, 8, 1.5, Gunmetal());
  Block(cr, 56.5, 12, 7, 8, 1.5, Gunmetal());
  Volume(cr, {6, 16, 10, 9, 54, 9, 58, 16, 54, 23, 10, 23}, steel);
  Seam(cr, 12, 16.5, 52, 16.5, steel);
  // The missile rack on top: three warheads under a lid that opens on the spare row.
  Block(cr, 20, 4, 24, 7, 2, RampOf(MAT_RUST));
  for (int i = 0; i < 3; ++i) {
    const double x = 25 + i * 7;
    const double up = bayOpen ? 3 : 0;
    Volume(cr, {x - 2, 6 - up, x, 1.5 - up, x + 2, 6 - up}, RampOf(MAT_RED));
  }
  if (!bayOpen) PlatePoly(cr, {19, 4.5, 45, 4.5, 45, 7, 19, 7}, RampOf(MAT_RUST));
  SensorEye(cr, 32, 15.5, 2.4);
  for (int side = 0; side < 2; ++side) {
    Light(cr, side ? 50 : 14, 13, 1.2, LAMP_AMBER, (c.column + side) % 2 == 0);
    for (int i = 0; i < 3; ++i) Stud(cr, (side ? 38 : 16) + i * 4, 20, steel);
  }
}

// ==== EN 35: item carrier, a gold capsule that splits in four ====

void DrawItemCarrier(cairo_t* cr, const CellInfo& c) {
  const Ramp& gold = RampOf(MAT_GOLD);
  Block(cr, 4, 7, 24, 18, 8, gold);
  // The band: its lights run white and amber, then swap.
  Block(cr, 14, 6.5, 4, 19, 1.5, Gunmetal());
  Block(cr, 4.5, 14, 23, 4, 1.5, Gunmetal());
  for (int i = 0; i < 4; ++i) {
    const bool lit = (i + c.column) % 2 == 0;
    Light(cr, 7 + i * 6, 16, 1.3, lit ? RgbHex(0xfff4c0) : LAMP_AMBER, lit);
  }
  Glint(cr, 9, 10, 2.2);
  for (int i = 0; i < 4; ++i) Stud(cr, i % 2 ? 24 : 8, i < 2 ? 10 : 22, gold);
}

// ==== EN 44: shot shield, an orb in a ring of force ====

void DrawShield(cairo_t* cr, const CellInfo& c) {
  const double cx = c.row == 1 ? 19 : 16;  // the still one stands further right
  const Ramp& glass = Glass();
  // The field: a ring of glass segments; on the shimmering row every other one lights.
  const int segments = 8;
  for (int i = 0; i < segments; ++i) {
    const double a0 = i * 2 * M_PI / segments + (c.row == 0 ? c.column * M_PI / segments : 0);
    const double a1 = a0 + 2 * M_PI / segments * 0.72;
    const double r0 = 10.5, r1 = 14.5;
    cairo_new_path(cr);
    cairo_arc(cr, cx, 16, r1, a0, a1);
    cairo_arc_negative(cr, cx, 16, r0, a1, a0);
    cairo_close_path(cr);
    const bool bright = c.row == 0 && i % 2 == 0;
    ShadeVolume(cr, bright ? RampAround(RgbHex(0x9af6ff)) : glass);
  }
  Ball(cr, cx, 16, 7.5, Gunmetal());
  Block(cr, cx - 8.5, 14.5, 17, 3, 1.5, RampOf(MAT_STEEL));
  Lamp(cr, cx, 16, c.column == 1 ? 3.4 : 3, c.column == 1 ? RgbHex(0xe8ffff) : CHARGE_CYAN);
  Glint(cr, cx - 2, 13, 1.6);
}

// ==== EN 16: heavy gunboat, a big forward cannon that glows before it fires ====

void DrawGunboat(cairo_t* cr, const CellInfo& c) {
  const bool charging = c.column == 1;
  const Ramp& steel = Steel();
  Flame(cr, 58, 29, charging ? 5 : 4, 3.2, 0);
  Flame(cr, 58, 41, charging ? 4 : 5, 3.2, 0);
  PlatePoly(cr, {34, 20, 46, 20, 58, 6, 52, 6}, Gunmetal());     // tail fin
  PlatePoly(cr, {30, 46, 46, 46, 58, 58, 50, 58}, Gunmetal());   // keel fin
  Volume(cr, {8, 34, 16, 24, 44, 20, 58, 25, 58, 45, 44, 48, 16, 44}, steel);
  Tube(cr, 53, 27, 57, 27, 2.8, Gunmetal(), false);
  Tube(cr, 53, 41, 57, 41, 2.8, Gunmetal(), false);
  // The cannon under the nose.
  Tube(cr, 4, 38, 30, 38, 4, Gunmetal());
  Tube(cr, 2.5, 38, 7, 38, 5, RampOf(MAT_RUST), false);
  Lamp(cr, 3.5, 38, charging ? 3.6 : 2.2, charging ? RgbHex(0xffe070) : RampOf(MAT_CORE).base);
  Seam(cr, 20, 30, 50, 30, steel);
  Seam(cr, 34, 24, 34, 44, steel);
  PlatePoly(cr, {22, 22, 36, 19, 40, 24, 24, 27}, Bronze());  // bridge
  Ellipsoid(cr, 29, 22.5, 5, 2.5, Glass());
  Glint(cr, 29, 22.5, 1.8);
  SensorEye(cr, 13, 32, 2.6);
  for (int i = 0; i < 4; ++i) Light(cr, 20 + i * 7, 42, 1.1, LAMP_AMBER, charging == (i % 2 == 0));
}

// ==== EN 37: wave cruiser, long and flat with a bridge tower and a triple turret ====

void DrawCruiser(cairo_t* cr, const CellInfo& c) {
  const Ramp& hull = RampOf(MAT_HULL);
  const Ramp& steel = Steel();
  Flame(cr, 61, 34, 2.5 + c.column, 3, 0);
  PlatePoly(cr, {36, 12, 48, 12, 52, 27, 34, 27}, steel);  // bridge tower
  Block(cr, 40, 8, 6, 6, 1.5, Gunmetal());
  Tube(cr, 43, 8, 43, 2.5, 0.9, Gunmetal());  // mast
  Light(cr, 43, 2.5, 1.2, EYE_RED, c.column == 0);
  Ellipsoid(cr, 39, 17, 3.2, 1.8, Glass());
  // The triple turret before the bridge.
  for (int i = 0; i < 3; ++i) Tube(cr, 12, 19 + i * 2.6, 22, 19 + i * 2.6, 1.1, Gunmetal());
  Block(cr, 20, 17, 11, 9, 3, steel);
  Volume(cr, {2, 33, 10, 26, 56, 26, 61, 30, 61, 40, 54, 44, 10, 43}, hull);
  PlatePoly(cr, {4, 34, 60, 34, 60, 37, 5, 37}, RampOf(MAT_RED));  // the stripe
  for (int i = 0; i < 6; ++i) Light(cr, 14 + i * 7, 40, 1.1, LAMP_AMBER, (i + c.column) % 2 == 0);
  Seam(cr, 30, 27, 30, 43, hull);
  SensorEye(cr, 7, 31.5, 2.2);
  Glint(cr, 39, 17, 1.2);
}

// ==== EN 20: cross gunship, four guns round an armoured hub ====

void DrawCrossGunship(cairo_t* cr, const CellInfo& c) {
  const bool hot = c.column == 1;
  const Ramp& steel = Steel();
  // Fins between the guns.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    RotateAbout(cr, 32, 32, M_PI / 4 + i * M_PI / 2);
    PlatePoly(cr, {28, 14, 36, 14, 34, 6, 30, 6}, Gunmetal());
    cairo_restore(cr);
  }
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    const double ex = 32 + 28 * std::cos(a), ey = 32 + 28 * std::sin(a);
    Tube(cr, 32, 32, ex, ey, 3.4, Gunmetal());
    Tube(cr, 32 + 22 * std::cos(a), 32 + 22 * std::sin(a), 32 + 27.5 * std::cos(a),
         32 + 27.5 * std::sin(a), 4.4, RampOf(MAT_RUST), false);
    Lamp(cr, ex, ey, hot ? 3.2 : 1.8, hot ? RgbHex(0xffd870) : RampOf(MAT_CORE).shadow);
  }
  Ball(cr, 32, 32, 15, steel);
  PathEllipse(cr, 32, 32, 10, 10);
  ShadePlate(cr, Gunmetal());
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    Stud(cr, 32 + 12.5 * std::cos(a), 32 + 12.5 * std::sin(a), steel);
  }
  SensorEye(cr, 32, 32, 4.5);
  if (hot) GlowInside(cr, 32, 32, 14, RgbHex(0xff8040), 0.35);
}

// ==== EN 45: gunships: spread gun (column 0) and cannon (column 1) on one hull ====

void DrawGunship(cairo_t* cr, const CellInfo& c) {
  const Ramp& steel = Steel();
  Flame(cr, 57, 28, 5, 2.8, 0);
  Flame(cr, 57, 38, 5, 2.8, 0);
  PlatePoly(cr, {24, 25, 40, 25, 56, 4, 48, 4}, steel);   // wings swept up and down
  PlatePoly(cr, {24, 41, 40, 41, 56, 62, 48, 62}, steel);
  Tube(cr, 44, 10, 52, 10, 1.8, Gunmetal());  // wing-tip pods
  Tube(cr, 44, 56, 52, 56, 1.8, Gunmetal());
  Volume(cr, {8, 33, 15, 25, 46, 23, 57, 27, 57, 39, 46, 43, 15, 41}, Gunmetal());
  Seam(cr, 18, 33, 50, 33, Gunmetal());
  if (c.column == 0) {
    // A fan of five short barrels.
    for (int i = -2; i <= 2; ++i) {
      const double a = M_PI + i * 0.28;
      Tube(cr, 14, 33, 14 + 11 * std::cos(a), 33 + 11 * std::sin(a), 1.4, steel);
    }
    Ball(cr, 14, 33, 5, RampOf(MAT_RUST));
  } else {
    Tube(cr, 2, 33, 22, 33, 4.2, steel);
    Tube(cr, 1.5, 33, 6, 33, 5, RampOf(MAT_RUST), false);
    Lamp(cr, 2.5, 33, 2.2, RampOf(MAT_CORE).light);
  }
  Ellipsoid(cr, 30, 27.5, 6, 2.8, Glass());
  Glint(cr, 30, 27.5, 1.8);
  SensorEye(cr, 21, 34, 2.4);
  for (int i = 0; i < 3; ++i) Stud(cr, 36 + i * 5, 38.5, Gunmetal());
}

// ==== EN 22 and 13: homing missiles in twelve headings ====

void DrawMissile(cairo_t* cr, const CellInfo& c) {
  const double heading = (-90 + 30 * c.column) * M_PI / 180;
  const bool stage7 = c.picture == 13;
  const Ramp& body = stage7 ? DeepViolet() : Steel();
  const Ramp& warhead = stage7 ? RampOf(MAT_ALIEN_GREEN) : RampOf(MAT_RED);
  RotateAbout(cr, 12, 12, heading);
  // Drawn pointing right (+x), then turned.
  Flame(cr, 6, 12, c.row == 0 ? 6 : 4, 2.6, M_PI);
  PlatePoly(cr, {5, 9, 11, 9, 8, 2.5, 4, 2.5}, Gunmetal());
  PlatePoly(cr, {5, 15, 11, 15, 8, 21.5, 4, 21.5}, Gunmetal());
  Tube(cr, 6.5, 12, 15, 12, 3.4, body);
  Volume(cr, {14, 8.6, 23, 12, 14, 15.4}, warhead);
  Light(cr, 11, 12, 1.1, stage7 ? ALIEN_LIGHT : LAMP_AMBER, c.row == 0);
}

// ==== EN 38 and 39: tumbling rocks ====

void DrawRock(cairo_t* cr, const CellInfo& c) {
  const double s = c.width;  // 32 or 64
  const double cx = s / 2, cy = s / 2, r = s * 0.42;
  Rng rng(c.picture * 131u);
  const int n = c.picture == 39 ? 11 : 8;
  std::vector<double> radius(n);
  for (double& v : radius) v = r * rng.Between(0.74, 1.0);
  // Tumbling: a quarter turn per frame.
  const double turn = c.column * M_PI / 2 + 0.2;
  std::vector<double> pts;
  for (int i = 0; i < n; ++i) {
    const double a = turn + i * 2 * M_PI / n;
    pts.push_back(cx + radius[i] * std::cos(a));
    pts.push_back(cy + radius[i] * std::sin(a) * 0.92);
  }
  const Ramp& stone = RampOf(MAT_ROCK);
  PathPolygon(cr, pts);
  ShadeVolume(cr, stone);
  // Facets and pits turn with the rock; their light stays where the sun is.
  BeginInside(cr);
  for (int i = 0; i < 3; ++i) {
    const double a = turn + rng.Between(0, 2 * M_PI), d = r * rng.Between(0.2, 0.55);
    const double px = cx + d * std::cos(a), py = cy + d * std::sin(a), pr = r * rng.Between(0.12, 0.2);
    PathEllipse(cr, px + pr * 0.25, py + pr * 0.25, pr, pr * 0.85);
    SetColor(cr, stone.light);
    cairo_fill(cr);
    PathEllipse(cr, px, py, pr, pr * 0.85);
    SetColor(cr, stone.shadow);
    cairo_fill(cr);
  }
  for (int i = 0; i < 2; ++i) {
    const double a = turn + i * 2.4 + 0.7;
    Seam(cr, cx + r * 0.1 * std::cos(a), cy + r * 0.1 * std::sin(a), cx + r * 0.8 * std::cos(a + 0.3),
         cy + r * 0.8 * std::sin(a + 0.3), stone);
  }
  EndInside(cr);
}

// ==== EN 14: hovering jelly of the alien depths, pulsing ====

void DrawJelly(cairo_t* cr, const CellInfo& c) {
  const double t = Phase(c) * 2 * M_PI;
  const double pulse = std::sin(t);
  const Ramp& shell = RampOf(MAT_VIOLET);
  // Tendrils sway under the bell.
  for (int i = 0; i < 4; ++i) {
    const double x = 9 + i * 4.7, sway = 2.2 * std::sin(t + i * 1.3);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 1.3, 17);
    cairo_curve_to(cr, x - 1.3 + sway, 22, x - 1 - sway, 26, x + sway * 0.8, 30.5);
    cairo_line_to(cr, x + 1.4 + sway * 0.8, 30);
    cairo_curve_to(cr, x + 1 - sway, 26, x + 1.3 + sway, 22, x + 1.3, 17);
    cairo_close_path(cr);
    ShadeVolume(cr, Flesh());
  }
  const double rx = 12 + 1.3 * pulse, ry = 9.5 - 1.0 * pulse;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 16, 17);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_curve_to(cr, 16 + rx * 0.6, 19.5, 16 - rx * 0.6, 19.5, 16 - rx, 17);
  cairo_close_path(cr);
  ShadeVolume(cr, shell);
  // Lights inside the bell breathe with it.
  const double glow = 0.5 + 0.5 * std::sin(t + 1.2);
  Lamp(cr, 16, 11.5 + pulse * 0.5, 2.4 + glow * 1.2, Mix(RgbHex(0x2a8a30), ALIEN_LIGHT, glow));
  Light(cr, 10, 14.5, 1.1, ALIEN_LIGHT, c.column % 2 == 0);
  Light(cr, 22, 14.5, 1.1, ALIEN_LIGHT, c.column % 2 == 1);
  Glint(cr, 11.5, 10, 1.8);
}

// ==== EN 10: spore mines: thorned pods that flash before they burst ====

void DrawSporeMine(cairo_t* cr, const CellInfo& c) {
  const bool flash = c.row == 1;
  const Ramp& shell = flash ? Flesh() : RampOf(MAT_VIOLET);
  const double turn = c.column * M_PI / 8;
  for (int i = 0; i < 8; ++i) {
    const double a = turn + i * M_PI / 4;
    const double bx = 16 + 8 * std::cos(a), by = 16 + 8 * std::sin(a);
    const double tx = 16 + 15 * std::cos(a), ty = 16 + 15 * std::sin(a);
    const double px = -std::sin(a) * 2.6, py = std::cos(a) * 2.6;
    Volume(cr, {bx + px, by + py, tx, ty, bx - px, by - py}, DeepViolet());
  }
  Ball(cr, 16, 16, 9.5, shell);
  // The nucleus: green while armed, white-hot magenta when it is about to burst.
  const Rgb heart = flash ? RgbHex(0xff60d0) : ALIEN_LIGHT;
  Lamp(cr, 16, 16, flash ? 5.5 : 4, heart);
  if (flash) Lamp(cr, 16, 16, 2.5, RgbHex(0xffffff));
  for (int i = 0; i < 3; ++i) {
    const double a = turn * 2 + i * 2 * M_PI / 3;
    Light(cr, 16 + 6.5 * std::cos(a), 16 + 6.5 * std::sin(a), 1, heart, !flash || c.column == i % 2);
  }
  Glint(cr, 12.5, 12, 2);
}

// ==== EN 36: dive bat of the alien depths, unfolding its wings (faces right) ====

void DrawDiveBat(cairo_t* cr, const CellInfo& c) {
  MirrorX(cr, c.width);  // drawn facing left, it flies in from the left facing right
  const double t = c.column / 3.0;
  const Ramp& body = RampOf(MAT_VIOLET);
  auto lerp = [t](double a, double b) { return a + (b - a) * t; };
  // One wing, dir -1 above the body and +1 below: from the shoulder up to the wrist, then a
  // trailing edge through three finger tips back to the hip, the membrane sagging between them.
  // Folded along the body at first, spread high at the last frame.
  auto wing = [&](double dir) {
    auto Y = [dir](double y) { return 16.5 + dir * (16.5 - y); };
    const double sx = 20, sy = Y(13.5), hx = 31, hy = Y(14.5);
    const double px[4] = {lerp(22, 14), lerp(26, 23), lerp(29, 30), lerp(31, 34)};
    const double py[4] = {Y(lerp(10, 0.5)), Y(lerp(10, 2)), Y(lerp(11, 5.5)), Y(lerp(12.5, 10.5))};
    const double in = 2.8 * t;
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx - 3, (sy + py[0]) / 2, px[0] - 2, py[0] - dir * 2, px[0], py[0]);
    for (int i = 1; i < 4; ++i) {
      // The sag: the middle of each span pulled towards the shoulder.
      const double mx = (px[i - 1] + px[i]) / 2, my = (py[i - 1] + py[i]) / 2;
      const double dx = sx - mx, dy = sy - my, d = std::max(std::hypot(dx, dy), 1e-3);
      cairo_curve_to(cr, mx + dx / d * in, my + dy / d * in, mx + dx / d * in, my + dy / d * in, px[i], py[i]);
    }
    cairo_line_to(cr, hx, hy);
    cairo_close_path(cr);
    ShadeVolume(cr, Flesh());
    for (int i = 1; i < 4; ++i) Tube(cr, px[0], py[0], px[i], py[i], 0.6, DeepViolet(), false);
    Tube(cr, sx, sy, px[0], py[0], 1.0, DeepViolet());
  };
  wing(-1);
  wing(1);
  // The tail curling behind, the body, the head with its ears.
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 16);
  cairo_curve_to(cr, 36, 14, 40, 20, 46, 17);
  cairo_line_to(cr, 46, 19);
  cairo_curve_to(cr, 40, 22, 36, 17, 28, 19);
  cairo_close_path(cr);
  ShadeVolume(cr, DeepViolet());
  Ellipsoid(cr, 22, 17, 8, 5.5, body);
  Volume(cr, {9, 12, 9.5, 5.5, 13, 11}, DeepViolet());
  Volume(cr, {13, 11, 16, 5, 16.5, 12}, DeepViolet());
  Ball(cr, 12.5, 15.5, 5.5, body);
  Volume(cr, {7.5, 17.5, 10, 17, 9, 20}, RampOf(MAT_HULL));  // fang
  const double glow = 0.55 + 0.45 * t;
  Lamp(cr, 10, 14.5, 1.6, Mix(RgbHex(0x2a8030), ALIEN_LIGHT, glow));
  Lamp(cr, 13.8, 14, 1.4, Mix(RgbHex(0x2a8030), ALIEN_LIGHT, glow));
  Light(cr, 22, 19, 0.9, ALIEN_LIGHT, c.column % 2 == 0);
}

// ---- which drawer draws which sheet ----

struct SheetDrawer {
  int picture;
  CellDrawer draw;
};

constexpr SheetDrawer CRAFT_DRAWERS[] = {
    {4, DrawMissileCarrier}, {10, DrawSporeMine},     {13, DrawMissile},    {14, DrawJelly},
    {16, DrawGunboat},       {20, DrawCrossGunship},  {22, DrawMissile},    {23, DrawSwooper},
    {26, DrawStraightFlyer}, {27, DrawWaveFlyer},     {32, DrawLaserShip},  {35, DrawItemCarrier},
    {36, DrawDiveBat},       {37, DrawCruiser},       {38, DrawRock},       {39, DrawRock},
    {44, DrawShield},        {45, DrawGunship},
};

}  // namespace

CellDrawer CraftDrawer(int picture) {
  for (const SheetDrawer& d : CRAFT_DRAWERS)
    if (d.picture == picture) return d.draw;
  return nullptr;
}

void DrawEnemySheet(Canvas& canvas, int index) {
  const EnemySheetLayout* layout = EnemyLayoutOf(index);
  if (!layout) return;
  CellDrawer draw = CraftDrawer(index);
  if (!draw) draw = GroundDrawer(index);
  if (!draw) draw = BossDrawer(index);
  if (!draw) return;
  cairo_t* cr = canvas.cr();
  for (int row = 0; row < layout->rows; ++row)
    for (int column = 0; column < layout->columns; ++column) {
      const double w = layout->cellWidth, h = layout->cellHeight;
      CellScope cell(cr, column * w, row * h, w, h);
      const CellInfo info{column, row, layout->columns, layout->rows, w, h, index};
      draw(cr, info);
    }
}

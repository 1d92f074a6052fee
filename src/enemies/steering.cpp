// The two geometry helpers every aiming and homing object uses.
#include <cmath>

#include "enemies/enemies.h"

double AngleTo(double x1, double y1, double x2, double y2) {
  if (x2 == x1) return y2 > y1 ? 90 : -90;
    const double slope = (y2 - y1) / (x2 - x1);
  double a = std::atan(slope) * 180 / PI;
  if (x2 < x1) a += 180;
  if (a < -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

double TurnToward(double x1, double y1, double x2, double y2, double& heading, double maxStep) {
  const double t = AngleTo(x1, y1, x2, y2);
  // The difference is taken in whole degrees; the remainder keeps the sign of the dividend.
  Long d = nearest(720 + t - heading) % 360;
  if (d > 180) d -= 360;
  if (d > maxStep) heading += maxStep;
  else if (d < -maxStep) heading -= maxStep;
  else heading = t;
  return heading;
}

// The live turtle, the sine and cosine of its heading, and the mapping
// from turtle steps around it to the pixels of the current picture.

#include "draw/turtle.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "draw/picture.h"

namespace tuvik {

namespace turtle_detail {
constinit TurtleState theTurtle;
}

namespace {

// Every command asks for the sine and cosine of the same heading several
// times, and a program often turns back and forth between a few headings:
// the pairs of recent angles are kept, found by the angle's bits.
struct TrigCache {
  struct Entry {
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;  // with the significand: the angle's bits (0 to start)
    Extended sine = 0, cosine = 1;
  };
  static constexpr size_t kEntries = 64;
  Entry entries[kEntries];
  Entry* last = &entries[0];
  Extended sine = 0, cosine = 1;

  void update(Extended a) {
    uint64_t significand;
    uint16_t signAndExponent;
    std::memcpy(&significand, &a, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&a) + 8, sizeof signAndExponent);
    if (last->significand == significand && last->signAndExponent == signAndExponent) return;
    const uint64_t mixed =
        (significand ^ (uint64_t{signAndExponent} * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    Entry& e = entries[mixed >> 58];
    last = &e;
    if (e.significand == significand && e.signAndExponent == signAndExponent) {
      sine = e.sine;
      cosine = e.cosine;
      return;
    }
    if (std::fabs(a) >= 9223372036854775808.0L) {  // 2^63: out of the unit's reach
      sine = cosine = 0;
    } else {
      // One argument reduction for both; the same values as sinl and cosl.
      sincosl(a, &sine, &cosine);
    }
    e = Entry{significand, signAndExponent, sine, cosine};
  }
};

TrigCache trig;

}  // namespace

Extended sinOf(Extended angle) {
  trig.update(angle);
  return trig.sine;
}

Extended cosOf(Extended angle) {
  trig.update(angle);
  return trig.cosine;
}

// The turtle's own pixel, the point (0, 0): both products with the sine and
// cosine are zeros (the sine and cosine are finite), and adding a zero
// changes nothing that the rounding can see, so no sine or cosine is needed.
int32_t turtleOwnPixelX() { return roundHalfEven(originX() + turtle().x); }
int32_t turtleOwnPixelY() { return roundHalfEven(originY() + turtle().y); }

namespace {

// The pixel `forward` ahead of and `left` to the left of a turtle at (x, y)
// heading `angle`, on a picture with that origin and scale.
int32_t pixelX(Extended originX, Extended x, Extended scale, Extended angle, Real6 forward, Real6 left) {
  if (forward == 0 && left == 0) return roundHalfEven(originX + x);
  trig.update(angle);
  return roundHalfEven(((originX + x) + (scale * forward) * trig.cosine) + (scale * left) * trig.sine);
}
int32_t pixelY(Extended originY, Extended y, Extended scale, Extended angle, Real6 forward, Real6 left) {
  if (forward == 0 && left == 0) return roundHalfEven(originY + y);
  trig.update(angle);
  return roundHalfEven(((originY + y) + (scale * forward) * trig.sine) - (scale * left) * trig.cosine);
}

}  // namespace

int32_t turtlePixelX(Real6 forward, Real6 left) {
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  return pixelX(g.originX, t.x, g.scale, t.angle, forward, left);
}

int32_t turtlePixelY(Real6 forward, Real6 left) {
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  return pixelY(g.originY, t.y, g.scale, t.angle, forward, left);
}

QPoint turtlePixelOn(const TurtleOnPicture& on, Real6 forward, Real6 left) {
  const int32_t px = pixelX(on.originX, on.x, on.scale, on.angle, forward, left);
  return QPoint(px, pixelY(on.originY, on.y, on.scale, on.angle, forward, left));
}

}  // namespace tuvik

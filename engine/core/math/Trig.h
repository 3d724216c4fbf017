#pragma once
// Sine, cosine and tangent of our own, from + - * / only, so a seeded game moves the same on every
// C library (glibc's and musl's own differ in the last bit). Play code uses these, never <cmath>'s.

namespace engine::math {

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);

}  // namespace engine::math

#pragma once
// Exponentials, logarithms and powers of our own (see Trig.h for why). Special values follow the
// C library's rules: Log of a negative is NaN and of 0 is -infinity, Pow(x, 0) and Pow(1, y) are 1,
// a negative number has only whole powers.

namespace engine::math {

float Exp(float x);
float Exp2(float x);
float Log(float x);
float Log2(float x);
float Pow(float base, float exponent);

}  // namespace engine::math

#pragma once
// Inverse trigonometry of our own (see Trig.h for why): the same results, bit for bit, everywhere.
// Special values follow the C library's rules (atan2 of zeros and infinities, NaN outside [-1, 1]).

namespace engine::math {

float Atan(float x);
float Atan2(float y, float x);
float Asin(float x);
float Acos(float x);

}  // namespace engine::math

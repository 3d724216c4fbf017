/*
 * Evaluates each curve as a shape running from 0 to 1, scaled by (end - start) and shifted by
 * start. The In forms use the power, cosine or exponential directly, and the Out forms are the
 * same shape turned round. The InOut forms, except the sinusoidal one, double the time into u and
 * switch formula at u = 1, where both halves give the midpoint. Nothing is stored between calls.
 */
#include "game/ui_anim/Easing.h"

#include <cmath>
#include <numbers>

#include "engine/core/math/ExpLog.h"
#include "engine/core/math/Trig.h"

namespace vellomir::Easing {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
}

float Quadratic::In(float t, float start, float end) { return (end - start) * t * t + start; }
// At t = 0.5 this has covered 0.75 of the way, where In has covered 0.25.
float Quadratic::Out(float t, float start, float end) { return -(end - start) * t * (t - 2.0f) + start; }
float Quadratic::InOut(float t, float start, float end) {
    const float c = end - start;
    const float u = t * 2.0f;
    if (u < 1.0f) return c * 0.5f * u * u + start;
    // The bracket runs from -1 at u = 1 to -2 at u = 2, which takes the value from the midpoint to
    // end.
    return -c * 0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + start;
}

float Cubic::In(float t, float start, float end) { return (end - start) * t * t * t + start; }
float Cubic::Out(float t, float start, float end) {
    // s runs from -1 to 0, so its cube plus 1 climbs from 0 to 1.
    const float s = t - 1.0f;
    return (end - start) * (s * s * s + 1.0f) + start;
}
float Cubic::InOut(float t, float start, float end) {
    const float c = end - start;
    const float u = t * 2.0f;
    if (u < 1.0f) return c * 0.5f * u * u * u + start;
    const float s = u - 2.0f;
    return c * 0.5f * (s * s * s + 2.0f) + start;
}

float Quartic::In(float t, float start, float end) { return (end - start) * t * t * t * t + start; }
float Quartic::Out(float t, float start, float end) {
    const float s = t - 1.0f;
    // An even power loses the sign of s and falls from 1 to 0, hence the negated range and the -
    // 1, unlike the cubic and quintic forms.
    return -(end - start) * (s * s * s * s - 1.0f) + start;
}
float Quartic::InOut(float t, float start, float end) {
    const float c = end - start;
    const float u = t * 2.0f;
    if (u < 1.0f) return c * 0.5f * u * u * u * u + start;
    const float s = u - 2.0f;
    return -c * 0.5f * (s * s * s * s - 2.0f) + start;
}

float Quintic::In(float t, float start, float end) { return (end - start) * t * t * t * t * t + start; }
float Quintic::Out(float t, float start, float end) {
    const float s = t - 1.0f;
    return (end - start) * (s * s * s * s * s + 1.0f) + start;
}
float Quintic::InOut(float t, float start, float end) {
    const float c = end - start;
    const float u = t * 2.0f;
    if (u < 1.0f) return c * 0.5f * u * u * u * u * u + start;
    const float s = u - 2.0f;
    return c * 0.5f * (s * s * s * s * s + 2.0f) + start;
}

float Sinusoidal::In(float t, float start, float end) {
    const float c = end - start;
    // The cosine falls from 1 to 0, so at t = 0.5 about 0.29 of the way is covered.
    return -c * engine::math::Cos(t * (PI * 0.5f)) + c + start;
}
float Sinusoidal::Out(float t, float start, float end) { return (end - start) * engine::math::Sin(t * (PI * 0.5f)) + start; }
float Sinusoidal::InOut(float t, float start, float end) {
    return -(end - start) * 0.5f * (engine::math::Cos(PI * t) - 1.0f) + start;
}

float Exponential::In(float t, float start, float end) {
    return (end - start) * engine::math::Exp2(10.0f * (t - 1.0f)) + start;
}
float Exponential::Out(float t, float start, float end) {
    // Exact at 0, but at 1 it stops c/1024 short of end, where c is end - start.
    return (end - start) * (1.0f - engine::math::Exp2(-10.0f * t)) + start;
}
float Exponential::InOut(float t, float start, float end) {
    const float c = end - start;
    const float u = t * 2.0f;
    if (u < 1.0f) return c * 0.5f * engine::math::Exp2(10.0f * (u - 1.0f)) + start;
    // The second half mirrors the first about u = 1, so the curve is continuous at the middle.
    return c * 0.5f * (2.0f - engine::math::Exp2(-10.0f * (u - 1.0f))) + start;
}

}  // namespace vellomir::Easing

#pragma once
// Easing: Robert Penner's ease equations in normalised form. Each takes (time, start, end): time runs
// 0..1 and is not clamped, start is the value at 0 and end the value at 1. Single precision.
//
//   float x = Easing::Cubic::Out(r, 0.0f, 1.0f);
//
// warning: the exponential curves have no special case at the ends (In at 0 is start + c/1024).

namespace vellomir::Easing {

struct Quadratic {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

struct Cubic {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

struct Quartic {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

struct Quintic {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

struct Sinusoidal {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

struct Exponential {
    static float In(float time, float start, float end);
    static float Out(float time, float start, float end);
    static float InOut(float time, float start, float end);
};

}  // namespace vellomir::Easing

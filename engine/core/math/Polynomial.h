#pragma once
// Shared pieces of our own maths: Horner's rule and exact series coefficients, in double precision
// (the float functions round once at the end, so they are exact to the float's last bit in practice).
#include <array>
#include <cstddef>

namespace engine::math {

// c[0] + c[1] x + c[2] x^2 + ... by Horner's rule: the same sums in the same order everywhere.
template <std::size_t N>
constexpr double Horner(double x, const std::array<double, N>& c) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// 1 / n!, with n! exact in a double (n <= 18) and one rounding in the division.
constexpr double InverseFactorial(int n) {
    double factorial = 1.0;
    for (int i = 2; i <= n; ++i) factorial *= i;
    return 1.0 / factorial;
}

}  // namespace engine::math

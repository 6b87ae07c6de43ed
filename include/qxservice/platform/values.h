#pragma once

#include <limits>

namespace qxservice {

// The "not set" markers, with which most numeric fields start. Test for them before calculating with a value.
inline constexpr int kUnsetInt = (std::numeric_limits<int>::max)();
inline constexpr long long kUnsetLongLong = (std::numeric_limits<long long>::max)();
inline constexpr double kUnsetDouble = (std::numeric_limits<double>::max)();

/// Whether a field's value is unchanged.
template <class T>
bool isEqual(const T& a, const T& b) {
    return a == b;
}

/// Exact, so that the compact form drops no change however small; NaN equals NaN.
template <>
inline bool isEqual(const double& a, const double& b) {
    return a == b || (a != a && b != b);
}

/// True for the "not set" marker. `detail` is left as it is.
template <class T>
bool isLessInvalid(const T& value, [[maybe_unused]] int& detail) {
    return value == (std::numeric_limits<T>::max)();
}

}  // namespace qxservice

#pragma once
// Floats that a careless writer gets wrong: values with no short decimal, the ends of the range, subnormals,
// negative zero, neighbours of powers of two and of integers above 2^24.

#include <cfloat>
#include <cmath>
#include <vector>

namespace json_test {

inline std::vector<float> AwkwardFloats() {
    return {0.1f,
            1.0f / 3.0f,
            2.0f / 3.0f,
            0.3f,
            -0.0f,
            1.0f,
            100.0f,
            123456.789f,
            16777216.0f,
            16777218.0f,
            8388607.5f,
            FLT_MAX,
            -FLT_MAX,
            FLT_MIN,
            FLT_TRUE_MIN,
            1e-45f,
            1.17549421e-38f,
            3.4028233e38f,
            2.5e-8f,
            9.999999e-5f,
            1e10f,
            7.038531e-26f,
            std::nextafter(1.0f, 2.0f),
            std::nextafter(1.0f, 0.0f),
            std::nextafter(0.1f, 1.0f),
            4.2949673e9f,
            -273.15f,
            1e-7f};
}

}  // namespace json_test

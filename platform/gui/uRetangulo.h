#pragma once
// A rectangle of pixels: Left, Top, Right, Bottom, with Right and Bottom just
// outside, so the width is Right - Left and the height Bottom - Top.

#include <cstdint>

struct TRetangulo {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TRetangulo&, const TRetangulo&) = default;
};

#pragma once
// A rectangle of pixels: Left, Top, Right, Bottom, with Right and Bottom just
// outside, so the width is Right - Left and the height Bottom - Top.

#include <QRect>

#include <cstdint>

struct TRetangulo {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TRetangulo&, const TRetangulo&) = default;
};

// The same rectangle as Qt writes it (left, top, width, height), both ways.
inline TRetangulo DeQRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

inline QRect ParaQRect(const TRetangulo& r) {
    return QRect(QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

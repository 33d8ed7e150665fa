#pragma once
// Letter case of the ASCII letters alone, for names and keywords that the
// program compares without regard to case; every other byte is kept, so UTF-8
// text passes through unchanged.

constexpr char MinusculaAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char MaiusculaAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The environment's number formatter for table cells and factor texts.
//
// formatNumber (value, flags, width, digits, decimals) gives the text of a
// number in one of three forms, chosen by the flag word:
//
//   flags with bit 0x100 (882 = 0x372)  shortest text: the value rounded to
//                                       `decimals`, trailing zeros and a
//                                       bare point dropped, no padding
//                                       (1.35, 1.5, 0.7, 2)
//   else flags with bit 0x10 (16)       whole number, right-aligned in
//                                       `width`
//   else (0)                            fixed `decimals`, right-aligned in
//                                       `width`
//
// Half-way values are rounded away from zero (2.5 -> 3, 0.125 -> 0.13).
// Other bits and `digits` are accepted and not used.  A text longer than
// the width is not cut.  A value that rounds to zero is written without a
// minus sign.  Decimals are limited to 0..15 and the width to 0..255.
#pragma once

#include <string>

inline constexpr int kFormatNumberWhole = 0x10;
inline constexpr int kFormatNumberShortest = 0x100;

std::string formatNumber(double value, int flags, int width, int digits, int decimals);

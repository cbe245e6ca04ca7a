/*
 * Rounds exact ties away from zero, has snprintf write the digits, then edits the text: a zero's
 * minus sign goes first, then trailing zeros are trimmed or blanks padded on the left.
 */
#include "platform/format_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A value exactly half-way between two texts goes away from zero (printf
// would round it to even: 2.5 -> "2").
double Round_Half_Away(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Only an exact tie is adjusted: 0.125 at 2 decimals scales to 12.5 and gives 13 / 100;
    // infinities and NaN pass through.
    if (!std::isfinite(scaled) || std::fabs(scaled - std::trunc(scaled)) != 0.5) return value;
    return (std::trunc(scaled) + (scaled > 0 ? 1.0 : -1.0)) / scale;
}

std::string Fixed(double value, int decimals) {
    value = Round_Half_Away(value, decimals);
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (n >= 0 && n < int(sizeof buffer)) return buffer;
    // A longer text, such as that of 1e40, is written again at its full length, with one extra
    // character for the terminating zero.
    std::string text(std::size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

// "-0.00" and the like become "0.00".
void Drop_Negative_Zero(std::string& text) {
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
}

}  // namespace

std::string formatNumber(double value, int flags, int width, int /*digits*/, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    width = std::clamp(width, 0, 255);
    if (flags & kFormatNumberShortest) {
        std::string text = Fixed(value, decimals);
        Drop_Negative_Zero(text);
        // Without a point the zeros are significant: 100 must not become 1.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        return text;
    }
    if (flags & kFormatNumberWhole) decimals = 0;
    std::string text = Fixed(value, decimals);
    Drop_Negative_Zero(text);
    // Padding comes last because Drop_Negative_Zero expects the minus at index 0.
    if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

/*
 * Keeps the figures of a vertical dimension chain from running into each other. Pieces are
 * collected first, Layout then estimates each text's length and gives it a column, and Draw turns
 * the column into a distance from the line, so Layout must run between the last Add and Draw.
 */
#include "drawing/vertical_chain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/numeric.h"
#include "printlist/oli_dimension.h"

int Vertical_Chain::Layout() {
    std::vector<std::vector<std::pair<double, double>>> taken(1);
    const double gap = 0.05 * R_;
    const auto free = [&](int c, double a, double b) {
        for (const auto& [p, q] : taken[c])
            if (a < q + gap && b > p - gap) return false;
        return true;
    };
    int used = 0;
    for (const bool lifted : {false, true})
        for (Piece& p : pieces_) {
            const double lo = std::min(p.y1, p.y2), hi = std::max(p.y1, p.y2), L = hi - lo;
            // The small addition keeps a length just under a whole number from losing a digit;
            // lengths below 1 count as one digit, as log10 of zero has no use.
            const double whole = std::floor(Round_To_Decimals(L, 1) + 1e-9);
            const double digits = whole >= 1.0 ? std::floor(std::log10(whole)) + 1.0 : 1.0;
            const double w = 0.2 * R_ * digits, w_all = w + 0.15 * R_;
            const bool fits = w <= L;
            if (fits || p.mode != 0) {
                if (lifted) continue;
                const double m = (lo + hi) / 2.0;
                double a = m - w_all / 2.0, b = m + w_all / 2.0;
                if (!fits && p.mode < 0) a = p.y1 - w_all, b = p.y1;
                if (!fits && p.mode > 0) a = p.y2, b = p.y2 + w_all;
                taken[0].emplace_back(a, b);
                continue;
            }
            if (!lifted) continue;
            const double m = (lo + hi) / 2.0, a = m - w_all / 2.0, b = m + w_all / 2.0;
            // Columns fill in the order of Add, and a new one is empty, so the search ends. With
            // R_ = 200, three middle pieces of 60 need 110 each: the first takes column 1, the
            // second overlaps it and takes 2, the third is exactly one gap clear of the first and
            // returns to 1.
            int c = 1;
            for (;; ++c) {
                if (c >= int(taken.size())) taken.emplace_back();
                if (free(c, a, b)) break;
            }
            taken[c].emplace_back(a, b);
            p.column = c;
            used = std::max(used, c);
        }
    return used;
}

// A text that the layout found to fit its piece stands at the place of a
// fitting text even where the dimension line, with a rounding of its own,
// would lift it (a 120 mm pitch at 1:20 holds "120" exactly).
void Vertical_Chain::Draw(double x) const {
    for (const Piece& p : pieces_)
        if (p.column == 0 && p.mode != 0)
            Oli_Dimension_Line_Mm(x, p.y1, x, p.y2, 0.1, p.mode);
        else
            Oli_Dimension_Line_Mm_At(x, p.y1, x, p.y2, 0.1,
                                     p.column == 0 ? 0.8 : Text_Factor(p.column));
}

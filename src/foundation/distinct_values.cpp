/*
 * Sorts arrays, then treats neighbours whose rounded difference is 0 as one group, either to drop
 * the repeats or to order a second array within each group. Both functions work in place on the
 * caller's arrays, and the grouping relies on the sort having put close values side by side.
 */
#include "foundation/distinct_values.h"

#include <cmath>
#include <vector>

#include "foundation/numeric.h"

namespace {

bool Equal_At(double a, double b, int decimals) {
    return Round_To_Decimals(std::fabs(a - b), decimals) == 0.0;
}

}  // namespace

int Distinct_Doubles(int n, double values[], int ascending, int decimals) {
    if (n <= 0) return 0;
    Sort_Doubles(n, values, ascending);
    std::vector<double> kept{values[0]};
    for (int j = 1; j < n; ++j)
        if (!Equal_At(values[j], values[j - 1], decimals)) kept.push_back(values[j]);
    // Only the first k cells are rewritten; those behind them keep their sorted values. For 0,
    // 0.4, 0.8 at 0 decimals both steps round to 0, so k is 1.
    for (size_t k = 0; k < kept.size(); ++k) values[k] = kept[k];
    return int(kept.size());
}

void Sort_Pairs_Doubles(int n, double keys[], int ascending, double seconds[], int group,
                        int decimals) {
    if (n <= 0) return;
    // The copies stay unchanged while order is rearranged, so the last loop can overwrite keys and
    // seconds.
    const std::vector<double> key_copy(keys, keys + n), second_copy(seconds, seconds + n);
    std::vector<int> order(n);
    Sort_Index_Doubles(n, key_copy.data(), order.data(), ascending);

    if (group > 0 && n > 1) {
        std::vector<double> run_seconds;
        std::vector<int> run_order, run_index;
        for (int c = 0; c < n - 1;) {
            int end = c;  // last position of the run starting at c
            while (end < n - 1 &&
                   Equal_At(key_copy[order[end]], key_copy[order[end + 1]], decimals))
                ++end;
            if (end == c) {
                ++c;
                continue;
            }
            const int len = end - c + 1;
            run_seconds.resize(len);
            run_order.resize(len);
            run_index.assign(order.begin() + c, order.begin() + end + 1);
            for (int k = 0; k < len; ++k) run_seconds[k] = second_copy[run_index[k]];
            Sort_Index_Doubles_Asc(run_seconds.data(), run_order.data(), len);
            // run_order counts within the run and run_index leads back to the input: a run with
            // indices 7, 4 and seconds 9, 3 gets run_order 1, 0 and becomes 4, 7.
            for (int k = 0; k < len; ++k) order[c + k] = run_index[run_order[k]];
            c = end;  // the run's last position starts the next run
        }
    }
    for (int i = 0; i < n; ++i) {
        keys[i] = key_copy[order[i]];
        seconds[i] = second_copy[order[i]];
    }
}

// Extremes of point values sampled along every line of the part tree. Kept
// apart from the walk: the range callbacks come with the shear-flow and
// warping steps.
#include <algorithm>

#include "sections/thinwalled/dwqb_walk.h"

namespace {

// Walks with only an entry callback; the outputs receive the local ranges.
template <int N, class Context>
int Sampled_Extremes(DWQB_Entry_Callback entry, Context& context, double* minimum,
                     double* maximum) {
    // The zeros are what the caller receives if the walk delivers no samples.
    double low[N] = {}, high[N] = {};
    // The context points at these local arrays, so its pointers are valid only until this function
    // returns. The callback therefore has real buffers even when the caller passes null outputs.
    context.minimum = low;
    context.maximum = high;
    DWQB_Visitor v = {};
    v.entry = entry;
    v.entry_user = &context;
    DWQB_Walk_Tree(&v);
    if (minimum) std::copy(low, low + N, minimum);
    if (maximum) std::copy(high, high + N, maximum);
    return 1;
}

int Warping_Extremes(int system, double y0, double z0, int count, int mode, double* minimum,
                     double* maximum) {
    // A count below 2 is replaced by 11, while 2 is kept. The leading 0 marks the sampler as not
    // started, and the two null pointers are filled in by Sampled_Extremes.
    DWQB_Warping_Sampler s = {0, system, count < 2 ? 11 : count, mode, y0, z0, nullptr, nullptr};
    return Sampled_Extremes<5>(DWQB_Line_Warping_Range, s, minimum, maximum);
}

}  // namespace

int DWQB_Coefficient_Extremes(int direction_mode, int sample_count, double angle, int per_thickness,
                              double minimum[5], double maximum[5]) {
    // The same replacement of small counts applies here as for warping, so 0 can be passed to get
    // 11 samples.
    DWQB_Sampler s = {
        0,       direction_mode, sample_count < 2 ? 11 : sample_count, per_thickness, angle,
        nullptr, nullptr};
    return Sampled_Extremes<5>(DWQB_Line_Coefficient_Range, s, minimum, maximum);
}

// Here the angle comes before the sample count, whereas DWQB_Coefficient_Extremes takes them the
// other way round; the call swaps them. The 0 leaves per_thickness off.
int DWQB_Unit_Shear_Flow_Extremes(int direction_mode, double angle, int sample_count,
                                  double minimum[5], double maximum[5]) {
    return DWQB_Coefficient_Extremes(direction_mode, sample_count, angle, 0, minimum, maximum);
}

// Differs from the shear flow variant only in passing per_thickness = 1.
int DWQB_Unit_Shear_Stress_Extremes(int direction_mode, double angle, int sample_count,
                                    double minimum[5], double maximum[5]) {
    return DWQB_Coefficient_Extremes(direction_mode, sample_count, angle, 1, minimum, maximum);
}

// One sampler serves the whole walk: its started flag and ranges carry over from line to line, so
// the extremes cover the tree and not a single line.
int DWQB_Line_Warping_Range(void* line, int, void* sampler) {
    auto* s = static_cast<DWQB_Warping_Sampler*>(sampler);
    if (!s) return 1;
    const auto* l = static_cast<const DWQB_Line*>(line);
    for (int i = 0; i < s->sample_count; ++i) {
        // The values are reset for each sample, so a null line contributes zeros instead of
        // leftovers.
        double v[5] = {};
        if (l)
            DWQB_Warping_Point_Values(l, s->reference_system, v,
                                      DWQB_Sample_Parameter(i, s->sample_count), s->y0, s->z0,
                                      s->warping_mode);
        // The mask 0x19 is 1 + 8 + 16, which sets bits 0, 3 and 4.
        DWQB_Sample_Extremes(&s->started, v, 5, 0x19, s->minimum, s->maximum);  // values 0, 3, 4
    }
    return 1;
}

// Uses warping mode 0; the stress variant below runs the same sampling with mode 1.
int DWQB_Omega_Extremes(int reference_system, double y0, double z0, int sample_count,
                        double minimum[5], double maximum[5]) {
    return Warping_Extremes(reference_system, y0, z0, sample_count, 0, minimum, maximum);
}

int DWQB_Warping_Stress_Extremes(int reference_system, double y0, double z0, int sample_count,
                                 double minimum[5], double maximum[5]) {
    return Warping_Extremes(reference_system, y0, z0, sample_count, 1, minimum, maximum);
}

// Yields three values instead of five, so the template argument must match the length of the
// output arrays. No sample count is taken.
int DWQB_Normal_Coefficient_Extremes(int force_system, double e, double f, int direction_mode,
                                     double angle, double minimum[3], double maximum[3]) {
    DWQB_Normal_Range_Context c = {0, force_system, direction_mode, e, f, angle, nullptr, nullptr};
    return Sampled_Extremes<3>(DWQB_Outline_Normal_Range, c, minimum, maximum);
}

// Elastic neutral axis of a row pattern: row forces proportional to the
// stiffness factor K and to the distance from the axis, in equilibrium with
// N and M. The working rows depend on the axis (tension rows on the tension
// side, compression rows on the other), so trial axes just below and above
// every row are tried and the most consistent one is kept.
#include <cmath>
#include <initializer_list>

#include "foundation/messages.h"
#include "method/joint_nmv.h"

namespace {

bool Takes_Part(const jointNMV_Row& r) {
    return !(r.flags & jointNMV_ROW_INACTIVE) && r.R > 0.0;
}

// A tension row works on the direction's side of the axis, a compression
// row on the other.
bool Working(double z, double axis, int dir, bool tension) {
    const double d = dir * (z - axis);
    return tension ? d > 0.0 : d < 0.0;
}

struct Trial {
    double axis;
    int dir;
    int wrong;
};

Trial Try_Axis(const jointNMV_Input& in, double a, double N, double M) {
    Trial t{0.0, M - a * N >= 0.0 ? 1 : -1, 0};
    double num = 0.0, den = 0.0;
    const auto add = [&](const jointNMV_Row* rows, int n, bool tension) {
        for (int i = 0; i < n; ++i) {
            if (!Takes_Part(rows[i]) || !Working(rows[i].z, a, t.dir, tension)) continue;
            const double w = (M - N * rows[i].z) * rows[i].K;
            num += w * rows[i].z;
            den += w;
        }
    };
    add(in.tension, in.nt, true);
    add(in.compression, in.nc, false);
    if (std::fabs(den) <= 1e-10 * std::fabs(num))
        t.axis = (num < 0.0) != (den < 0.0) ? -1e10 : 1e10;
    else
        t.axis = num / den;
    // Rows that the resulting axis would put to work differently.
    const auto count = [&](const jointNMV_Row* rows, int n, bool tension) {
        for (int i = 0; i < n; ++i)
            if (Takes_Part(rows[i]) &&
                Working(rows[i].z, a, t.dir, tension) != Working(rows[i].z, t.axis, t.dir, tension))
                ++t.wrong;
    };
    count(in.tension, in.nt, true);
    count(in.compression, in.nc, false);
    return t;
}

}  // namespace

int jointNMV_Neutral_Axis_Elastic(const jointNMV_Input* in, double tol, double* position,
                                  int* direction, int* quality) {
    if (!in) return 0;
    const double N = in->N0 + 1e-6 * in->dN;
    const double M = in->M0 + 1e-6 * in->dM;
    bool found = false;
    Trial best{0.0, 1, 0};
    int same = 0;
    const auto try_rows = [&](const jointNMV_Row* rows, int n) {
        for (int i = 0; i < n; ++i) {
            if (!Takes_Part(rows[i])) continue;
            for (const double a : {rows[i].z - tol, rows[i].z + tol}) {
                const Trial t = Try_Axis(*in, a, N, M);
                if (!found || t.wrong < best.wrong) {
                    best = t;
                    same = 0;
                    found = true;
                } else if (t.wrong == best.wrong && std::fabs(t.axis - best.axis) > 1e-6) {
                    // A different axis just as consistent: the positive
                    // direction is preferred.
                    ++same;
                    if (t.dir > best.dir) best = t;
                }
            }
        }
    };
    try_rows(in->tension, in->nt);
    try_rows(in->compression, in->nc);
    if (!found) return 0;
    const int q = (best.wrong > 0 ? 1 : 0) | (same > 0 ? 2 : 0);
    // An axis left with contradictions or ties is reported on standard
    // output through the message module (silent while messages are off).
    if (q != 0)
        Message_Printf_Mode(
            kMessageStdout,
            "jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, h = %.4f, "
            "dir = %d, wrong = %d, same = %d",
            in->M0, in->N0, in->dM, in->dN, best.axis, best.dir, best.wrong, same);
    if (position) *position = best.axis;
    if (direction) *direction = best.dir;
    if (quality) *quality = q;
    return 1;
}

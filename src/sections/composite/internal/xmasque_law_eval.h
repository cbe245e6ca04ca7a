// Evaluation of prepared law segments, shared by the law functions and the
// stress integration of the composite model: the factors of the global law
// modification for a strain and stress and tangent of a segment.  The
// integration reads the modification once for a whole model and evaluates
// the fibres of linear segments inline.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque_laws.h"

// Strain factor of the modification m at the strain eps; the stress and the
// tangent factor through the pointers that are given.
inline double XMasque_Modification_At(const XMasque_Law_Modification& m, double eps,
                                      double* stress_factor, double* tangent_factor) {
    double ke = 1.0, ks = 1.0, kt = 1.0;
    if (eps <= m.eps_lim) {
        if (m.flags & 1) ke = m.strain1, ks = m.stress1, kt = m.tangent1;
    } else if (m.flags & 2) {
        ke = m.strain2, ks = m.stress2, kt = m.tangent2;
    }
    if (stress_factor) *stress_factor = ks;
    if (tangent_factor) *tangent_factor = kt;
    return ke;
}

// Stress and tangent (where the pointer is given) of a segment carrying
// stress (type >= 0) at the strain eps, with the modification m.  The shape
// function of a linear segment is η itself, its derivative 1.
inline void XMasque_Segment_Eval(const XMasque_Law_Segment& s, const XMasque_Law_Modification& m,
                                 double weight, double eps, double* stress, double* tangent) {
    double ks, kt;
    const double ke = XMasque_Modification_At(m, eps, &ks, &kt);
    const double eta = (ke * eps - s.eps_ref) * s.scale;
    const bool linear = s.type == 1;
    if (stress)
        *stress =
            (s.sigma_base + s.sigma_amp * (linear ? eta : XMasque_Law_Value(s.type, eta, s.p))) *
            ks * weight;
    if (tangent)
        *tangent = (linear ? 1.0 : XMasque_Law_Derivative(s.type, eta, s.p)) * s.scale *
                   s.sigma_amp * kt * weight;
}

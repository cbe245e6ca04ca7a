// The internal forces of one section or face of a joint member.
#pragma once

// N [N], M [N mm], V [N], in this order.
struct Force_Triple {
    double N, M, V;
};

// The same forces in the model turned upside down about the beam axis: the
// moment and the shear force change sign, the normal force keeps it.  The
// change is its own inverse.
inline Force_Triple Mirrored(const Force_Triple& t) {
    return {t.N, -t.M, -t.V};
}

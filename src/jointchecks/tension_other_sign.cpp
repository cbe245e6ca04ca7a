#include "jointchecks/tension_other_sign.h"

#include <cmath>
#include <memory>

#include "joint/check_data.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/face_forces.h"
#include "jointchecks/mirror_rows.h"
#include "method/component_driver.h"
#include "printlist/markup.h"

namespace {

// The three arrays of a record's loads (an array may be missing).
Load_Combination* const* Arrays(const Joint_Loads& l, Load_Combination* out[3]) {
    out[0] = l.face_axis_loads;
    out[1] = l.node_loads;
    out[2] = l.face_plane_loads;
    return out;
}

// Whether the kept copy is of the record's loads: the same count and kind,
// the same arrays present.
bool Kept_Fits(const Other_Sign_Probe& kept, const Joint_Loads& loads) {
    if (!kept.made || kept.loads.count != loads.count ||
        kept.loads.input_mode != loads.input_mode ||
        kept.loads.with_cantilever != loads.with_cantilever ||
        kept.loads.unhaunched_axis != loads.unhaunched_axis ||
        kept.loads.unused_input_mode != loads.unused_input_mode)
        return false;
    Load_Combination *a[3], *b[3];
    Arrays(kept.loads, a);
    Arrays(loads, b);
    for (int k = 0; k < 3; ++k)
        if ((a[k] == nullptr) != (b[k] == nullptr)) return false;
    return true;
}

// Combination `index` of the kept copy as the record holds it now.
void Take_Combination(Other_Sign_Probe& kept, const Joint_Loads& loads, int index) {
    Load_Combination *to[3], *from[3];
    Arrays(kept.loads, to);
    Arrays(loads, from);
    for (int k = 0; k < 3; ++k)
        if (to[k] && from[k]) to[k][index] = from[k][index];
}

// The record as the caller's (the connection by value, no results) on the
// kept loads, combination `index` taken from the record, computing into the
// kept block; the combination is given back as the record holds it when
// the probe ends.
struct Probe {
    Joint_Record r;
    Other_Sign_Probe& kept;
    const Joint_Loads& loads;
    int index;
    Probe(const Joint_Record& joint, Other_Sign_Probe& k, int i)
        : r(joint), kept(k), loads(joint.loads), index(i) {
        if (!Kept_Fits(kept, loads)) {
            if (kept.made) Loads_Free(&kept.loads);
            kept.loads = Joint_Loads{};
            Loads_Copy(&loads, &kept.loads);
            kept.made = true;
        }
        Take_Combination(kept, loads, index);
        r.loads = kept.loads;  // the kept arrays, freed with the kept copy
        r.results = nullptr;
        r.result_count = 0;
        // A new block is zero-filled; a kept one is cleared as the run
        // clears the block of each combination.
        if (kept.block)
            Joint_Result_Clear(kept.block.get());
        else
            kept.block = Joint_Result_New();
        r.current = kept.block.get();
    }
    ~Probe() { Take_Combination(kept, loads, index); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

// The print-list and hint state a silent computation must leave as it was.
struct Quiet_State {
    int heading = Oli_Heading_Level;
    int hint = EC3_Condition_Hint_Pending;
    int tstub = TStub_Validity_Switch;
    ~Quiet_State() {
        Oli_Heading_Level = heading;
        EC3_Condition_Hint_Pending = hint;
        TStub_Validity_Switch = tstub;
    }
};

}  // namespace

bool Tension_Resistance_Other_Sign_Applies(const Joint_Record& joint, const Joint_Result_Side& rs) {
    const int type = joint.connection.joint_type;
    if (!joint.component_method || (type != kJoint_Beam_Column && type != kJoint_Beam_Splice))
        return false;
    return std::fabs(rs.d.M) >= 0.001;
}

bool Tension_Resistance_Other_Sign_Needed(const Joint_Record& joint, const Joint_Result_Side& rs,
                                          bool printed) {
    if (rs.load_case == 1 || !Tension_Resistance_Other_Sign_Applies(joint, rs)) return false;
    return printed || rs.d.N < 0.0;
}

Other_Sign_Probe::~Other_Sign_Probe() {
    if (made) Loads_Free(&loads);
}

double Tension_Resistance_Other_Sign(const Joint_Record& joint, int index, int side, int variant,
                                     int mirrored, Other_Sign_Probe& kept) {
    if (index < 0 || index >= joint.loads.count || side < 0 || side > 1) return 0.0;
    Probe p(joint, kept, index);
    Load_Combination* array = Loads_Array_In_Force(&p.r.loads);
    if (!array) return 0.0;
    for (Load_Section k : {kLoad_Section_Beam, kLoad_Section_Beam2, kLoad_Section_Column_Below,
                           kLoad_Section_Column_Above}) {
        Force_Triple f = Load_Section_Forces(array[index], k);
        f.M = -f.M;
        f.V = -f.V;
        Load_Section_Set(&array[index], k, f);
    }
    const Quiet_State quiet;
    Face_Force_Block faces{};
    Joint_Result& e = *kept.block;
    Joint_Mirror_Rows(&p.r, index, &e, &faces);
    if (e.side[side].mirrored == mirrored) return 0.0;
    if (Design_Forces_Compute(&p.r, &e, &faces, index, side, nullptr, 0, 0, 0, variant) != 0)
        return 0.0;
    if (Joint_Components_Driver(&p.r, side, &e, nullptr, 0, 0, 0, 0) != 0) return 0.0;
    return e.side[side].N_j_t_Rd;
}

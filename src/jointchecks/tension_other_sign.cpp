#include "jointchecks/tension_other_sign.h"

#include <cmath>
#include <memory>

#include "joint/check_data.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/face_forces.h"
#include "jointchecks/mirror_rows.h"
#include "method/component_driver.h"
#include "printlist/markup.h"

namespace {

// The record's own copy of the loads, freed with it; the rest of the record
// is a plain copy of the caller's (the connection by value, no results).
struct Probe {
    Joint_Record r;
    std::unique_ptr<Joint_Result> block = std::make_unique<Joint_Result>();
    explicit Probe(const Joint_Record& joint) : r(joint) {
        r.loads = Joint_Loads{};
        Loads_Copy(&joint.loads, &r.loads);
        r.results = nullptr;
        r.result_count = 0;
        r.current = block.get();
    }
    ~Probe() { Loads_Free(&r.loads); }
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

double Tension_Resistance_Other_Sign(const Joint_Record& joint, int index, int side, int variant,
                                     int mirrored) {
    if (index < 0 || index >= joint.loads.count || side < 0 || side > 1) return 0.0;
    Probe p(joint);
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
    Joint_Result& e = *p.block;
    Joint_Mirror_Rows(&p.r, index, &e, &faces);
    if (e.side[side].mirrored == mirrored) return 0.0;
    if (Design_Forces_Compute(&p.r, &e, &faces, index, side, nullptr, 0, 0, 0, variant) != 0)
        return 0.0;
    if (Joint_Components_Driver(&p.r, side, &e, nullptr, 0, 0, 0, 0) != 0) return 0.0;
    return e.side[side].N_j_t_Rd;
}

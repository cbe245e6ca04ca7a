// Component 15, the end plate on a thermal separation layer, from the
// joint side.
#include <algorithm>
#include <cmath>

#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_frame.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/sketch_frame.h"

using namespace adapters;

namespace {

// The rows where the end plate has them, about the system axis.  A row below
// the centre of compression keeps no lever arm in the tension model (h_r = 0,
// so z_c - h_r would put it at the centre of compression), yet its bolts
// cross the layer and carry their preload at the row: such a row is placed
// from the neighbouring row by the side's pitches, in the order of the model.
void Layer_Row_Positions(const Call& x, double* z, int n) {
    const int rows = x.Rows();
    n = std::min(n, rows);
    int k0 = 0;
    while (k0 < n && x.rs.h_r[k0] < 0.001) ++k0;
    if (k0 >= n) return;
    auto pitch = [&](int i) {  // between model rows i and i + 1
        return x.s.row_pitches[x.rs.mirrored ? rows - 2 - i : i];
    };
    for (int i = k0 + 1; i < n; ++i)
        if (x.rs.h_r[i] < 0.001) z[i] = z[i - 1] + pitch(i - 1);
    for (int i = k0 - 1; i >= 0; --i) z[i] = z[i + 1] - pitch(i);
}

// The layer of an end plate computed and checked: its resistance and the
// utilisations of the layer and of its bolts into the side result.
int Layer_Compute(Call& x) {
    const int n_b = x.s.bolts_per_row;
    if (n_b != 2 && n_b != 4) return x.Datacheck_Error(1, "(Anzahl Schrauben je Reihe)");
    const Steel_Profile& beam = x.Beam();
    Gk15_Record r;
    Start_Record(r, Gk15_Init, x.Factors());
    r.gamma_Me = x.s.thermal_layer_gamma;
    Plate_Copy(&x.s.thermal_layer, &r.layer);
    const int rows = x.Rows();
    r.n_s = rows;
    r.n_sr = n_b;
    r.uniform = 1;
    // The layer analysis places the rows and the layer about the beam's system
    // axis: z_c is the distance of the centre of compression (the lower flange
    // centre) below that axis.  The full lever arm z in its place would put
    // the axis at the tension flange and report every layer as too short.
    double z_t = 0.0, z_c = 0.0;
    Joint_Lever_Arm_By_Type(&x.c, x.side, &x.rs, &z_t, &z_c, nullptr, 0);
    // The system axis below the layer's top edge: the end plate's length less
    // the lower projection and the axis above the lower flange's outer face,
    // plus half the layer's excess over the end plate.
    const double t_fu = Lower_Flange_Thickness(beam);
    r.z_se = x.s.end_plate.l - x.rs.plate_projection_compression - (t_fu / 2.0 + z_c) +
             (r.layer.l - x.s.end_plate.l) / 2.0;
    // Row i lies h_r above the centre of compression, so z_c - h_r below the
    // axis (rows above the axis negative); a row without a lever arm at its pitch.
    for (int i = 0; i < rows; ++i) r.z_r[i] = z_c - x.rs.h_r[i];
    Layer_Row_Positions(x, r.z_r, rows);
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.F_pC = x.s.preload_force;
    r.N = x.rs.d.N * 0.7142857142857143;
    r.M = x.rs.d.M * 0.7142857142857143;
    r.V_Ed = x.rs.d.V;
    r.u_e = x.s.thermal_layer_edge;
    r.t_p = x.s.end_plate.t;
    r.f_y_p = x.s.end_plate.material.f_y;
    r.f_u_p = x.s.end_plate.material.f_u;
    // The spread below the compressed flange starts at the toe of that
    // flange's weld to the end plate (EN 1993-1-8 6.2.6.2(1)), not at the
    // web weld: the model's compression flange, top or bottom by the sign.
    r.a_p = x.rs.weld_compression.a;
    r.h_b = Profile_Height(beam);
    r.t_fb = t_fu;
    r.z_s = beam.z_s;
    if (const int e = Data_Check(Gk15_Check_Input, &r, x.f, x.Info())) return e;
    Gk15_Sketch sketch = Sketch_Fields(&r);
    Component_Sketch_Centred<Gk15_Sketch>(&sketch, Sketch_Size_ThermalLayer,
                                          Sketch_Draw_ThermalLayer, x.f, x.sketches, 0.0, 0.0);
    const int status = Gk15_Compute(&r, x.f, x.level);
    if (status == 0 && r.F_c_e_Rd > 0.001) {
        x.rs.F_c_e_Rd = r.F_c_e_Rd;
        x.rs.F_c_e_partner = r.A_eff;
        x.rs.components_done |= Component_Bit(15);
    }
    x.rs.U_layer = r.U_layer;
    x.rs.U_layer_bolts = r.U_bolts;
    return status;
}

}  // namespace

int Separation_Layer_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    if (x.Kind() != kConnection_End_Plate || x.s.has_thermal_layer != 1) return 0;
    Joint_Result_Side& rs = x.rs;
    rs.U_layer = rs.U_layer_bolts = 0.0;
    const int status = Layer_Compute(x);
    // A failed computation leaves partial utilisations: they stand only where
    // one shows the failure (the layer or its bolts above 1); otherwise the
    // layer counts as not computed, an error (-1), never as a check within
    // its limits.
    if (status != 0 && !(rs.U_layer > 1.0 || rs.U_layer_bolts > 1.0)) {
        rs.U_layer = -1.0;
        rs.U_layer_bolts = 0.0;
    }
    return status;
}

/*
 * Reduces a component record to the plain field set that its sketch reads, so the sketch code
 * needs no knowledge of the record. The size and draw wrappers in the header build such a set, use
 * it for one call and drop it. Scalars, plates and bolts go over by value, while a column or angle
 * profile is passed as a pointer into the record. Results without row arrays are built by
 * position, those with row arrays field by field on a zeroed struct.
 */
#include "components/component_sketches.h"

#include <algorithm>

namespace {

// Fills the whole target: the first n entries come from the source, the rest become zero. The
// source is not read from index n on, so it may be shorter than kSketch_Max_Rows; rows beyond that
// limit are dropped. With n = 3, entries 0 to 2 are copied.
template <class T, class U>
void Copy_Rows(T (&to)[kSketch_Max_Rows], const U* from, int n) {
    for (int i = 0; i < kSketch_Max_Rows; ++i) to[i] = i < n ? from[i] : T{};
}

}  // namespace

// The values are matched to the sketch's members by position. Two neighbours of the same type
// could be swapped without a compiler error, so a change of the member order must be repeated
// here. The profile pointer is null unless profile_source is 1.
Gk01_Sketch Sketch_Fields(const Gk01_Record* r) {
    return {r->d_c,
            r->t_wc,
            r->t_fc,
            r->b_fc,
            r->stiffeners,
            r->stiffener,
            r->d_st,
            r->web_plates,
            r->web_plate,
            r->a_s,
            r->profile_source == 1 ? &r->column_profile : nullptr,
            r->s};
}

Gk02_Sketch Sketch_Fields(const Gk02_Record* r) {
    return {r->d_wc,       r->t_wc,
            r->connection, r->t_fb,
            r->a,          r->t_fc,
            r->s_c,        r->s_p,
            r->stiffeners, r->stiffener,
            r->d_st,       r->c_st,
            r->web_plates, r->web_plate,
            r->a_s,        r->profile_source == 1 ? &r->column_profile : nullptr};
}

Gk03_Sketch Sketch_Fields(const Gk03_Record* r) {
    return {r->d_c,        r->t_wc,
            r->bolted,     r->t_fb,
            r->a_b,        r->t_fc,
            r->s_c,        r->b_eff_t,
            r->stiffeners, r->stiffener,
            r->web_plates, r->web_plate,
            r->a_s,        r->profile_source == 1 ? &r->column_profile : nullptr};
}

Gk04_Sketch Sketch_Fields(const Gk04_Record* r) {
    Gk04_Sketch s{};
    s.t_wc = r->t_wc;
    s.column_flange = r->column_flange;
    s.s_c = r->s_c;
    s.variant = r->bolted;
    s.n = r->n;
    s.bolt = r->bolt;
    s.backing = r->backing;
    s.backing_plate = r->backing_plate;
    s.e_1s = r->e_1s;
    // The row arrays go over at the record's full capacity, not just the r->n rows in use; the
    // sketch gets the row count separately in s.n.
    Copy_Rows(s.p, r->p, kGk04_Max_Rows);
    s.e_2s = r->e_2s;
    s.stiffeners = r->stiffeners;
    s.n_st = r->n_st;
    s.stiffener = r->stiffener;
    s.d_st = r->d_st;
    s.e_st = r->e_st;
    s.a_st = r->a_st;
    Copy_Rows(s.p_st, r->p_st, kGk04_Max_Rows);
    s.t_st_z = r->t_st_z;
    s.b_ep = r->b_ep;
    s.t_ep = r->t_ep;
    s.n_sr = r->n_sr;
    s.w_2 = r->w_2;
    Copy_Rows(s.row_bolts, r->row_bolts, kGk04_Max_Rows);
    Copy_Rows(s.row_kind, r->row_choice, kGk04_Max_Rows);
    s.v_b = r->transfer_distance;
    s.beam_flange = r->beam_flange;
    s.a = r->a;
    return s;
}

Gk05_Sketch Sketch_Fields(const Gk05_Record* r) {
    Gk05_Sketch s{};
    s.end_plate = r->end_plate;
    s.n = r->n;
    s.bolt = r->bolt;
    s.e_1 = r->e_1;
    Copy_Rows(s.p, r->p, kGk05_Max_Rows);
    s.e_2 = r->e_2;
    s.h_b = r->h_b;
    s.t_fb = r->t_fb;
    // Zero or a negative value counts as not given: with t_fb = 12 and t_fb2 = 0 the second flange
    // is drawn 12 thick.
    s.t_fb2 = r->t_fb2 > 0.0 ? r->t_fb2 : r->t_fb;
    s.t_wb = r->t_wb;
    s.a_f = r->a_f;
    s.a_w = r->a_w;
    s.a_f2 = r->a_f2 > 0.0 ? r->a_f2 : r->a_f;
    s.h_pu = r->h_pu;
    s.b_fc = r->b_fc > 0.0 ? r->b_fc : r->end_plate.b;
    s.t_fc = r->t_fc;
    s.last_row_free = r->last_row_free;
    s.n_sr = r->n_sr;
    s.w_2 = r->w_2;
    s.b_fb = r->b_fb;
    s.stiffener = r->stiffener;
    s.t_st = r->t_st;
    s.p_st = r->p_st;
    s.a_st = r->a_st;
    Copy_Rows(s.row_bolts, r->row_bolts, kGk05_Max_Rows);
    Copy_Rows(s.row_kind, r->row_choice, kGk05_Max_Rows);
    return s;
}

Gk06_Sketch Sketch_Fields(const Gk06_Record* r) {
    return {r->t_1a, r->l_1a, r->t_2a, r->r_a, r->b_a,
            r->g_a,  r->e_1,  r->bolt, r->t_2, r->angle_source == 1 ? &r->angle : nullptr};
}

Gk07_Sketch Sketch_Fields(const Gk07_Record* r) {
    return {r->V_Ed, r->h, r->t_f};
}

Gk08_Sketch Sketch_Fields(const Gk08_Record* r) {
    return {r->t_wb, r->b_eff_t_wb};
}

Gk09_Sketch Sketch_Fields(const Gk09_Record* r) {
    return {r->t, r->b, r->l, r->tension, r->compression, r->shear, r->b_net, r->cls, r->b_eff};
}

Gk10_Sketch Sketch_Fields(const Gk10_Record* r) {
    return {r->bolt};
}

Gk11_Sketch Sketch_Fields(const Gk11_Record* r) {
    return {r->shear_plane_flags, r->bolt};
}

Gk12_Sketch Sketch_Fields(const Gk12_Record* r) {
    return {r->bolt, r->t_p, r->connected_plate, r->n_s1, r->n_s2, r->e_1, r->p_1,
            r->e_2,  r->p_2, r->shear_planes};
}

Gk15_Sketch Sketch_Fields(const Gk15_Record* r) {
    Gk15_Sketch s{};
    s.layer = r->layer;
    s.h_b = r->h_b;
    s.t_fb = r->t_fb;
    s.z_b = r->z_s;
    s.z_se = r->z_se;
    // The clamped count bounds the copy of z_r below, and the sketch receives the same count, so
    // both agree even when the record's n_s is negative or too large.
    s.n = std::clamp(r->n_s, 0, kGk15_Max_Rows);
    Copy_Rows(s.z_r, r->z_r, s.n);
    s.bolt = r->bolt;
    s.t_p = r->t_p;
    s.u_e = r->u_e;
    return s;
}

Gk19_Sketch Sketch_Fields(const Gk19_Record* r) {
    return {r->seam, r->plate1, r->plate2, r->packing, r->t_p, r->one_sided};
}

Gk20_Sketch Sketch_Fields(const Gk20_Record* r) {
    return {r->haunch_toe_check,
            r->column_face_check,
            r->t_w_v,
            r->b_f_v,
            r->b_f_b,
            r->t_w_b,
            r->t_f_b,
            r->h_b,
            r->t_f_v,
            r->L_v,
            r->alpha_v,
            r->a_v,
            r->s_b,
            r->stiffeners,
            r->stiffener,
            r->c_st};
}

// Member cross-section verification, the partial-section block and the
// partial-internal-forces methods.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/section_check.h"
#include "checks/section_parts.h"
#include "checks/section_plastic_link.h"
#include "checks/tsv_ex.h"
#include "checks/tsv_i_section.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"
#include "sections/grades/grades_aluminium.h"
#include "sections/grades/grades_steel.h"
#include "sections/request/dwqb_composite.h"
#include "sections/request/nchwdata.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// A parametrised section request (cm) with its values record.
struct Section {
    Section_Request request{};
    Profile_Values values{};
    Profile_Name_Record name{};
    Section(int code, std::initializer_list<float> d, int grade = 5) {
        name.mark = ' ';
        request.request_code = code;
        request.grade_id = grade;
        int i = 0;
        for (float v : d) values.r[i++] = v;
    }
};

struct Out {
    double v[10] = {};
};

int32_t Check_Run(const int32_t* opts, Section& s, const Section_Force_Vector& f, double gamma,
                  Out& o, Section_Check_Result* r, int full = 1) {
    return Section_Check_Call(opts, f.N, f.V_y, f.V_z, f.T, f.M_y, f.M_z, f.T_w, f.B, &s.request,
                              &s.name, &s.values, gamma, &o.v[1], &o.v[2], &o.v[3], &o.v[4],
                              &o.v[5], &o.v[6], &o.v[7], &o.v[8], &o.v[9], 0, full, nullptr,
                              nullptr, r);
}

TEST(SectionCheck, ElasticVonMisesProofOfAFlatBar) {
    // Flat bar 10 x 1 cm, S235 (EN): N = 100 kN gives 100 N/mm² everywhere.
    Section s(11, {10, 1});
    s.values.option[2] = 4;  // sigma_v proof
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Out o;
    Section_Check_Result r;
    const int32_t flags = Check_Run(opts, s, {100, 0, 0, 0, 0, 0, 0, 0}, 1.0, o, &r);
    EXPECT_EQ(flags & 0x900, 0x900) << std::hex << flags;
    EXPECT_NEAR(o.v[1], 100, 1e-6);
    EXPECT_NEAR(o.v[4], 100, 1e-6);
    EXPECT_NEAR(r.sigma_v_Rd, 23.5, 1e-9);
    EXPECT_NEAR(r.U_v, 100.0 / 235, 1e-9);
    EXPECT_NEAR(o.v[9], 100.0 / 235, 1e-9);
    EXPECT_NEAR(r.U_total, 100.0 / 235, 1e-9);
    EXPECT_EQ(r.sel_final, kSel_Sigma_V);
}

TEST(SectionCheck, AluminiumComparisonStressLimitIsSqrtCTimesFyd) {
    Section s(11, {10, 1}, 3);
    s.values.option[2] = 4;
    const int32_t opts[2] = {kCheck_EN1999, 0};
    Out o;
    Section_Check_Result r;
    Check_Run(opts, s, {100, 0, 0, 0, 0, 0, 0, 0}, 1.1, o, &r);
    const double f_yd = AlGuete_Get_f0(3) / 1.1;
    EXPECT_NEAR(r.sigma_v_Rd, std::sqrt(1.2) * f_yd / 10, 1e-9);
    EXPECT_NEAR(r.U_v, 100 / (std::sqrt(1.2) * f_yd), 1e-9);
    EXPECT_NEAR(r.sigma_Rd, f_yd / 10, 1e-9);
}

TEST(SectionCheck, SectionGivenByValues) {
    // A = 0.01 m², W_o = W_u = 0.001 m³, N = 100 kN, M = 10 kNm:
    // sigma_o = 10 - 10 = 0, sigma_u = 10 + 10 = 20 N/mm².
    Section s(-1, {0.01f, 0, 0.001f, 0.001f});
    s.values.option[2] = 4;
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Out o;
    Section_Check_Result r;
    const int32_t flags = Check_Run(opts, s, {100, 0, 0, 0, 10, 0, 0, 0}, 1.0, o, &r);
    EXPECT_EQ(flags, 0x2900);
    EXPECT_NEAR(o.v[1], 0, 1e-6);
    EXPECT_NEAR(o.v[2], 20, 1e-5);
    EXPECT_NEAR(o.v[9], 20.0 / 235, 1e-6);
}

TEST(SectionCheck, GeneralThinWalledMethodWithoutClientFallsBackToElastic) {
    // No composite client registered: the method is not applicable, the
    // elastic proof stands in and the method counts as failed.
    Section s(11, {10, 1});
    s.values.option[0] = 5;
    s.values.option[2] = 4;
    s.values.part_block.code = SECTION_PART_PREPARED;
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Out o;
    Section_Check_Result r;
    const int32_t flags = Check_Run(opts, s, {100, 0, 0, 0, 0, 0, 0, 0}, 1.0, o, &r);
    EXPECT_EQ(r.sel_initial & kSel_TSV_Ex, kSel_TSV_Ex);
    EXPECT_EQ(flags & kCheck_Method_Failed, kCheck_Method_Failed);
    EXPECT_EQ(r.sel_final & kSel_TSV_Ex, 0);
    EXPECT_NEAR(r.U_v, 100.0 / 235, 1e-9);

    const Section_Force_Vector f{};
    const double strengths[2] = {23.5, 23.5};
    TSV_Ex_Result ex;
    EXPECT_EQ(TSV_Ex_Check(&f, strengths, nullptr, &ex, nullptr), 0);
    EXPECT_EQ(ex.U_pl, -1.0);
    // A simple section without its interaction values is not determinable
    // either.
    s.values.option[0] = 1;
    s.values.simple_type = 1;
    Check_Run(opts, s, {100, 0, 0, 0, 0, 0, 0, 0}, 1.0, o, &r, 0);
    EXPECT_EQ(r.sel_initial & kSel_Interaction, kSel_Interaction);
    EXPECT_EQ(r.flags & kCheck_Method_Failed, kCheck_Method_Failed);
}

TEST(SectionCheck, OptionsOfCheckDataItems) {
    struct Case {
        Check_Data_Item item;
        int32_t plain, ex1;
    } cases[] = {
        {{211, 1, {0, 0, 0}}, 1, 0},
        {{211, 1, {1, 0, 0}}, 0x10001, 0},
        {{214, 3, {0, 1, 1}}, 0x70001, 0x10000},
        {{261, 2, {0, 1, 1}}, 0x20002, 0},  // a third flag needs three sub-values
        {{264, 1, {0, 0, 0}}, 0x10002, 0},
        {{300, 3, {1, 1, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t o[2], e[2];
        Check_Options_From_Item(&c.item, o);
        Check_Options_From_Item_Ex(&c.item, e);
        EXPECT_EQ(o[0], c.plain) << c.item.code;
        EXPECT_EQ(o[1], c.plain) << c.item.code;
        EXPECT_EQ(e[0], c.plain) << c.item.code;
        EXPECT_EQ(e[1], c.ex1) << c.item.code;
    }
    int32_t m[2];
    Check_Options_Make(1, 7, m);
    EXPECT_EQ(m[0], 0x10007);
    EXPECT_EQ(m[1], 0x10000);
    Check_Options_Make(2, 7, m);
    EXPECT_EQ(m[0], 7);
    EXPECT_EQ(m[1], 2);
}

TEST(SectionCheck, BucklingCurvesOfTable62) {
    struct Case {
        int axis, grade, type;
        double h_b, t_f;
        int rolled, curve;
    } cases[] = {
        {0, 5, 1, 1.5, 20, 1, 1},   {1, 5, 1, 1.5, 20, 1, 2},    // rolled I, h/b > 1.2: a, b
        {0, 12, 1, 1.5, 20, 1, 0},  {1, 13, 1, 1.5, 20, 1, 0},   // S460: a0
        {0, 5, 1, 1.5, 60, 1, 2},   {1, 5, 1, 1.5, 60, 1, 3},    // 40 < t_f <= 100: b, c
        {0, 5, 1, 1.5, 120, 1, -1},                              // beyond the table
        {0, 5, 1, 1.0, 20, 1, 2},   {1, 5, 1, 1.0, 20, 1, 3},    // h/b <= 1.2: b, c
        {0, 5, 1, 1.0, 120, 1, 4},  {0, 12, 1, 1.0, 120, 1, 3},  // t_f > 100: d (S460 c)
        {0, 5, 7, 1, 10, 1, 3},     {0, 5, 5, 1, 10, 1, 2},      // tube c, angle b
        {0, 5, 9, 1, 10, 1, -1},                                 // none
        {0, 5, 1, 1, 30, 0, 2},     {1, 5, 1, 1, 30, 0, 3},      // welded I: b, c
        {0, 5, 2, 1, 50, 0, 3},     {1, 5, 2, 1, 50, 0, 4},      // t_f > 40: c, d
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buckling_Curve(c.axis, c.grade, c.type, c.h_b, c.t_f, c.rolled), c.curve)
            << c.axis << " " << c.grade << " " << c.type << " " << c.h_b << " " << c.t_f;
}

TEST(SectionCheck, FlexuralBucklingOfAStrut) {
    // Solid round bar d = 4 cm (welded table: curve c), S235, L = 1 m,
    // beta 1: i = 1 cm, lambda_1 = pi sqrt(210000/235) = 93.91,
    // lambda_bar = 100 / 93.91 = 1.0648, chi(c) = 0.4980.
    Section s(12, {4, 0, 0, 0});
    s.values.option[3] = 0x300;
    s.values.beta_y = s.values.beta_z = 1;
    s.values.L_y = s.values.L_z = 1;
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Section_Check_Result r;
    double U_b = -1;
    double o[10];
    const double N = -100;
    Section_Check(opts, N, 0, 0, 0, 0, 0, 0, 0, &s.request, &s.name, &s.values, 1.0, &o[1], &o[2],
                  &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], 1.0, &U_b, 0, 0, nullptr,
                  nullptr, &r);
    const double A = std::numbers::pi * 4;
    const double lb = 100 / (std::numbers::pi * std::sqrt(210000.0 / 235));
    const double phi = 0.5 * (1 + 0.49 * (lb - 0.2) + lb * lb);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lb * lb));
    EXPECT_NEAR(U_b, 100 / (chi * 23.5 * A), 1e-3);
    EXPECT_NEAR(r.U_b, U_b, 1e-12);
    // The same through the named forces and values.
    Cross_Section_Forces f;
    f.N = N;
    Section_Check_Values v;
    Section_Check({opts, &s.request, &s.name, &s.values, 1.0, 1.0, 0, 0, nullptr, nullptr}, f, &v,
                  nullptr);
    EXPECT_EQ(v.U_b, U_b);
    EXPECT_EQ(v.stress_1, o[1]);
    EXPECT_EQ(v.sigma_v, o[4]);
    EXPECT_EQ(v.U_proof, o[9]);
    // Tension needs no buckling check.
    Section_Check(opts, 100, 0, 0, 0, 0, 0, 0, 0, &s.request, &s.name, &s.values, 1.0, &o[1], &o[2],
                  &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], 1.0, &U_b, 0, 0, nullptr,
                  nullptr, &r);
    EXPECT_EQ(U_b, 0.0);
}

TEST(PartialSections, BlockAccessorsAndPartStresses) {
    Section_Request req{};
    Profile_Values v{};
    TSV_Part_Set_Code(&req, &v, 0x1000013);
    EXPECT_EQ(Check_Part_Get_Code(&req, &v), 0x1000013);
    EXPECT_EQ(TSV_Ex_Part_Block(&req, &v), v.part_block.slot);
    EXPECT_EQ(TSV_Part_Get_Code(nullptr, &v), 0);
    EXPECT_EQ(Check_Part_Get_Code(&req, nullptr), 0);
    EXPECT_EQ(TSV_Part_Block(nullptr, &v), nullptr);

    Partial_Section_Row row{};
    row.id = 4, row.c_yy = 0.5, row.c_zz = 1, row.c_t = 0.25, row.k_y = 0.1, row.k_z = 0.2,
    row.k_t = 2;
    Part_Stress_Record out;
    // Shear only: resultant sqrt((0.1 * 5)² + (0.2 * 10)²).
    Section_Force_Vector f{0, 10, 10, 0, 0, 0, 0, 0};
    ASSERT_EQ(Part_Stresses_From_Forces(&f, &row, 23.5, &out), 1);
    EXPECT_EQ(out.id, 4);
    EXPECT_NEAR(out.tau, std::hypot(0.5, 2.0), 1e-12);
    EXPECT_NEAR(out.U_tau, out.tau * std::sqrt(3.0) / 23.5, 1e-12);
    // Torsion only: k_t |T_t,i|; f = 0 leaves U at 0.
    f = {0, 0, 0, 8, 0, 0, 0, 0};
    Part_Stresses_From_Forces(&f, &row, 0, &out);
    EXPECT_NEAR(out.tau, 2 * 2.0, 1e-12);
    EXPECT_EQ(out.U_tau, 0.0);
    out.id = 99;
    EXPECT_EQ(Part_Stresses_From_Forces(nullptr, &row, 1, &out), 0);
    EXPECT_EQ(out.id, 99);
    EXPECT_EQ(Scale_Section_Forces(nullptr, 2), nullptr);
    EXPECT_EQ(Scale_Section_Forces(&f, 2)->T, 16);
}

TSV_Geometry I_Plates(double h, double b, double t_w, double t_f) {
    TSV_Geometry g{};
    g.kind = kPart_Kind_Two_Flanges;
    g.z_o = -(h - t_f) / 2, g.b_o = b, g.t_o = t_f;
    g.z_u = (h - t_f) / 2, g.b_u = b, g.t_u = t_f;
    g.h_s = h - t_f, g.t_s = t_w;
    return g;
}

TEST(PartialInternalForces, ISectionBendingShearAndNormalForce) {
    // HE280A-like plates: M_pl = 28 1.3 25.7 23.5 + 25.7² 0.8 23.5 / 4 kN cm.
    const TSV_Geometry g = I_Plates(27, 28, 0.8, 1.3);
    const double M_pl = 28 * 1.3 * 25.7 * 23.5 + 25.7 * 25.7 * 0.8 * 23.5 / 4;
    const double s[2] = {23.5, 23.5};
    TSV_Result r;
    Section_Force_Vector f{0, 0, 0, 0, 10000, 0, 0, 0};
    ASSERT_EQ(TSV_Load_Increase(&f, s, &g, &r), 1);
    EXPECT_EQ(r.V_o, 0.0);
    EXPECT_EQ(r.M_Sa_o, 0.0);
    EXPECT_NEAR(r.M_max_s, M_pl, 1e-6 * M_pl);
    EXPECT_NEAR(r.U, 10000 / M_pl, 0.003);
    EXPECT_TRUE(r.flags & kTSV_Complete);

    // Web shear: V_z = 100 kN on 25.7 x 0.8 gives U_tau = 4.864 sqrt3 / 23.5.
    f = {0, 0, 100, 0, 0, 0, 0, 0};
    TSV_Partial_Forces(&r, nullptr, &f, s, &g);
    EXPECT_NEAR(r.U_tau_s, 100 / (25.7 * 0.8) * std::sqrt(3.0) / 23.5, 1e-9);
    EXPECT_NEAR(r.rho_s, std::sqrt(1 - r.U_tau_s * r.U_tau_s), 1e-12);

    // N alone: U_N = N / N_pl with N_pl = A f.
    const double N_pl = (2 * 28 * 1.3 + 25.7 * 0.8) * 23.5;
    f = {-0.5 * N_pl, 0, 0, 0, 0, 0, 0, 0};
    TSV_Partial_Forces(&r, nullptr, &f, s, &g);
    EXPECT_NEAR(r.U_N, 0.5, 1e-9);

    // Shear beyond the web's capacity stops before the normal force check.
    f = {0, 0, 1000, 0, 0, 0, 0, 0};
    TSV_Partial_Forces(&r, nullptr, &f, s, &g);
    EXPECT_GT(r.U_tau, 1);
    EXPECT_FALSE(r.flags & kTSV_Shear_Passed);
    EXPECT_EQ(r.U_N, -1.0);
    // ... the load search then finds the limit load factor.
    TSV_Load_Increase(&f, s, &g, &r);
    EXPECT_NEAR(r.U, 1000 / (25.7 * 0.8 * 23.5 / std::sqrt(3.0)), 0.01);
}

TEST(PartialInternalForces, TubeAndFlatBarCores) {
    const double s[2] = {23.5, 23.5};
    TSV_Geometry tube{};
    tube.kind = kPart_Kind_Tube, tube.h_s = 20, tube.t_s = 1;
    const double N_pl = std::numbers::pi * 23.5 * (100 - 81);
    TSV_Result r;
    Section_Force_Vector f{N_pl, 0, 0, 0, 0, 0, 0, 0};
    TSV_Partial_Forces(&r, nullptr, &f, s, &tube);
    EXPECT_NEAR(r.U_N, 1, 1e-12);
    EXPECT_NEAR(r.M_max, 0, 1e-9);
    EXPECT_NEAR(r.M_min, 0, 1e-9);

    // Flat bar 10 x 1 cm with only M_z: U = 2 x_2 with x_2 = 2 M / (t N_pl).
    TSV_Geometry flat{};
    flat.kind = kPart_Kind_Flat_Bar, flat.h_s = 10, flat.t_s = 1;
    f = {0, 0, 0, 0, 0, 20, 0, 0};
    int need = -1;
    TSV_Partial_Forces(&r, &need, &f, s, &flat);
    EXPECT_EQ(need, 0);
    EXPECT_NEAR(r.U, 2 * (2 * 20 / (1 * 235.0)), 1e-12);
    EXPECT_EQ(r.U_My, 0.0);
    // Only M_y: the plastic moment f t h² / 4.
    f = {0, 0, 0, 0, 23.5 * 100 / 4 / 2, 0, 0, 0};
    TSV_Partial_Forces(&r, &need, &f, s, &flat);
    EXPECT_NEAR(r.U, 0.5, 1e-12);
}

TEST(PartialInternalForces, PreparationOfParametrisedSections) {
    // Welded I 30 x 20 cm, t_w 1, t_f 1.5: web between the flanges.
    Section i(1, {30, 20, 1, 1.5});
    ASSERT_EQ(TSV_Calc_I_Section(1, &i.request, &i.values, &i.name, 0), kTSV_Prepared);
    const float* slot = i.values.part_block.slot;
    EXPECT_EQ(i.values.part_block.code, 3 | (1 << 4) | SECTION_PART_PREPARED);
    EXPECT_FLOAT_EQ(slot[kSlot_Top_Z], -14.25f);
    EXPECT_FLOAT_EQ(slot[kSlot_Web_H], 27.0f);
    EXPECT_FLOAT_EQ(slot[kSlot_Bottom_B], 20.0f);
    // alpha_pl,y: W_pl of the three plates over the elastic modulus of the
    // section values (thin-walled model).
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    const double W_el = std::min(std::fabs(v.W_eta_top), std::fabs(v.W_eta_bottom));
    const double W_pl = 20 * 1.5 * 28.5 + 27 * 27 * 1.0 / 4;
    EXPECT_GT(W_el, 900);
    EXPECT_NEAR(slot[kSlot_Alpha_Pl_Y], W_pl / W_el, 0.003);

    Section none(99, {});
    EXPECT_EQ(TSV_Calc_I_Section(1, &none.request, &none.values, &none.name, 0),
              kTSV_Not_Applicable);
    Section angle(5, {10, 10, 1, 1});  // an angle bent about its weak axis
    EXPECT_EQ(TSV_Calc_I_Section(1, &angle.request, &angle.values, &angle.name, 1),
              kTSV_Not_Applicable);
    EXPECT_EQ(TSV_Calc_I_Section(1, nullptr, &i.values, &i.name, 0), kTSV_Not_Applicable);
}

TEST(PartialInternalForces, GeneralLineList) {
    TSV_Ex_Line_List* list = TSV_Ex_Lines_Alloc(nullptr, 0);
    ASSERT_NE(list, nullptr);
    int index = -1;
    EXPECT_EQ(TSV_Ex_Find_Line(list, 3, &index), nullptr);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(TSV_Ex_Lines_Alloc(list, 4), list);
    list->rows[1].id = 3;
    list->count = 2;
    ASSERT_EQ(TSV_Ex_Lines_Alloc(list, 8), list);
    EXPECT_EQ(TSV_Ex_Find_Line(list, 3, &index), &list->rows[1]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(TSV_Ex_Find_Line(list, 7, &index), nullptr);
    EXPECT_EQ(index, 2);
    TSV_Ex_Lines_Free(list);
}

}  // namespace

namespace {

// A composite client that answers every request with a stand-in model and
// records the section information it is called with.
struct Line_Client {
    int model = 0;
    TSV_Ex_Section seen{};
    double strengths[2] = {};
    DWQB_Client table{
        [](const double*, void* u) {
            return reinterpret_cast<Composite_Section_Model*>(&static_cast<Line_Client*>(u)->model);
        },
        [](const intptr_t w[6], void* u) -> int {
            auto* c = static_cast<Line_Client*>(u);
            c->seen = *reinterpret_cast<const TSV_Ex_Section*>(w[1]);
            const double* s = reinterpret_cast<const double*>(w[3]);
            c->strengths[0] = s[0], c->strengths[1] = s[1];
            auto* result = reinterpret_cast<TSV_Ex_Result*>(w[4]);
            result->flags |= kTSV_Ex_Complete;
            result->f_pl = 2.0, result->U_pl = 0.5;
            auto** collect = reinterpret_cast<TSV_Ex_Line_List**>(w[5]);
            if (collect) {
                *collect = TSV_Ex_Lines_Alloc(nullptr, 2);
                (*collect)->count = 2;
                (*collect)->rows[0] = TSV_Ex_Line{};
                (*collect)->rows[0].id = 3, (*collect)->rows[0].sub_index = 0;
                (*collect)->rows[1] = TSV_Ex_Line{};
                (*collect)->rows[1].id = 4, (*collect)->rows[1].sub_index = -1;
            }
            return 1;
        },
        [](Composite_Section_Model*, void*) {}, this};
};

TEST(PartialInternalForces, GeneralMethodHandsTheSectionToTheClient) {
    Line_Client client;
    const DWQB_Section_Values saved = DWQB_Global_Section.values;
    struct Scope {
        DWQB_Client* previous;
        DWQB_Section_Values values;
        ~Scope() {
            DWQB_Clear_Model();
            DWQB_Set_Client(previous);
            DWQB_Global_Section.flags &= ~DWQB_FLAG_OUTLINE;
            DWQB_Global_Section.values = values;
        }
    } scope{DWQB_Set_Client(&client.table), saved};
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    DWQB_Global_Section.values.I_t = 10, DWQB_Global_Section.values.I_omega = 0;
    DWQB_Global_Section.values.y_M = 1.5;

    // Without section information: c = 100, the current section values and
    // the warping-negligible bit for I_omega = 0.
    const Section_Force_Vector f{10, 0, 0, 0, 0, 0, 0, 0};
    const double strengths[2] = {23.5, 21.4};
    TSV_Ex_Result r;
    TSV_Ex_Line_List* lines = nullptr;
    ASSERT_EQ(TSV_Ex_Check(&f, strengths, nullptr, &r, &lines), 1);
    EXPECT_EQ(client.seen.c, 100.0);
    EXPECT_EQ(client.seen.y_M, 1.5);
    EXPECT_EQ(client.seen.code & 1, 1);
    EXPECT_EQ(client.strengths[1], 21.4);
    EXPECT_EQ(r.flags & (kTSV_Ex_Lines | kTSV_Ex_Complete), kTSV_Ex_Lines | kTSV_Ex_Complete);
    ASSERT_NE(lines, nullptr);

    // A line without a letter: three blanks after its number.
    Print_File pf;
    EXPECT_EQ(TSV_Ex_Print_Results(pf.f, 0, "", &f, &r, lines), 1);
    const std::string t = pf.Text();
    EXPECT_NE(t.find("  3a:  N = 0.00"), std::string::npos);
    EXPECT_NE(t.find("  4:   N = 0.00"), std::string::npos);
    EXPECT_NE(t.find(":  U\xCE\\pl\xCEr = 0.500"), std::string::npos);
    TSV_Ex_Lines_Free(lines);

    // Warping that is not negligible: no bit.
    DWQB_Global_Section.values.I_omega = 1e6;
    TSV_Ex_Check(&f, strengths, nullptr, &r, nullptr);
    EXPECT_EQ(client.seen.code & 1, 0);
}

}  // namespace

namespace {

TEST(SectionCheck, InteractionNamesTheExhaustedResistance) {
    // Model 3 (A 100, A_w 30, h 40 cm², cm): V = 488.4 kN gives v = sqrt3 V /
    // (A_w f_yd) = 1.2, the web's shear resistance used up.
    const Section_Check_Plastic_Hooks saved = Section_Check_Set_Plastic_Hooks({});
    Section_Check_Set_Plastic_Hooks(saved);
    Register_Section_Plastic_Limit();
    Print_File pf;
    FILE* before = Check_Set_Print_File(pf.f);
    Section s(11, {10, 1});
    s.values.option[0] = 1;
    s.values.option[2] = 4;
    s.values.simple_type = 3;
    const float simple[6] = {100, 30, 40, 0, 23.5f, 0};
    std::copy(simple, simple + 6, s.values.simple);
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Out o;
    Section_Check_Result r;
    Check_Run(opts, s, {0, 0, 1.2 * 30 * 23.5 / std::sqrt(3.0), 0, 10, 0, 0, 0}, 1.0, o, &r, 0);
    Check_Set_Print_File(before);
    Section_Check_Set_Plastic_Hooks(saved);
    EXPECT_EQ(r.flags & kCheck_Method_Failed, kCheck_Method_Failed);
    EXPECT_NE(pf.Text().find("in Interaktion:  V / V╬\\pl╬r = 1.20 > 1.00"_cp), std::string::npos)
        << pf.Text();
}

TEST(SectionCheck, InteractionNeedsNoRegisteredHook) {
    // Model 3 (A 100, A_w 30, h 40, f_yd 23.5) with N = V = 0: M_lim =
    // f_yd A (2 - A_w/A) h / 4 = 39950; M_y = 19975 uses half of it.
    const Section_Check_Plastic_Hooks saved = Section_Check_Set_Plastic_Hooks({});
    Print_File pf;
    FILE* before = Check_Set_Print_File(pf.f);
    Section s(11, {10, 1});
    s.values.option[0] = 1;
    s.values.option[2] = 4;
    s.values.simple_type = 3;
    const float simple[6] = {100, 30, 40, 0, 23.5f, 0};
    std::copy(simple, simple + 6, s.values.simple);
    const int32_t opts[2] = {kCheck_EN1993, 0};
    Out o;
    Section_Check_Result r;
    Check_Run(opts, s, {0, 0, 0, 0, 19975, 0, 0, 0}, 1.0, o, &r, 0);
    Check_Set_Print_File(before);
    Section_Check_Set_Plastic_Hooks(saved);
    EXPECT_EQ(r.flags & kCheck_Method_Failed, 0);
    EXPECT_NEAR(o.v[6], 39950, 1e-6);
    EXPECT_NE(pf.Text().find("M╬\\gr╬r = 39950.00 kNm  ê  U╬\\╠╬r = 0.500"_cp), std::string::npos)
        << pf.Text();
}

TEST(SectionCheck, OptionsFromTheCheckDataContainer) {
    // The describing record announces five item words: code, sub-value count
    // and three flags.
    static const int32_t five[3] = {0, 0, 5};
    static const int32_t two[3] = {0, 0, 2};
    struct Case {
        NchwData_Describe describe;
        int32_t expected;
    } cases[] = {
        {[](uint32_t) -> const void* { return five; }, 0x10001},
        {[](uint32_t) -> const void* { return two; }, 0},  // no complete item
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        NchwData* data = NchwData_New(212, 1, 2, c.describe);
        ASSERT_NE(data, nullptr);
        if (c.describe == cases[0].describe) data->items[0] = 212;
        Check_Owner_Record owner{data};
        int32_t opts[2] = {-1, -1};
        Check_Options_From_Container(&owner, opts);
        EXPECT_EQ(opts[0], c.expected);
        EXPECT_EQ(opts[1], c.expected);
        NchwData_Free(data);
    }
    int32_t opts[2] = {-1, -1};
    Check_Options_From_Container_Ex(nullptr, opts);
    EXPECT_EQ(opts[0], 0);
}

}  // namespace

namespace {

TEST(SectionCheck, PlasticLimitAskedForPreparesTheSection) {
    // Option word 0 = 4 asks for the plastic limit: the check prepares the
    // block itself (built-in settings: tolerance 0.001 in the block; limit
    // strain 150, hardening 0.001, no option, limit utilisation 1.0 in the
    // plastic-limit values) and runs it.  A flat bar does not qualify and
    // keeps the elastic proofs; without the outline option nothing is
    // prepared either.
    struct Case {
        const char* what;
        int code;
        std::initializer_list<float> d;
        int outline;
        bool prepared;
    };
    const Case cases[] = {
        {"welded I", PROFILE_REQUEST_I, {30, 30, 1, 2}, 1, true},
        {"flat bar", PROFILE_REQUEST_FLAT_BAR, {10, 1}, 1, false},
        {"outline option off", PROFILE_REQUEST_I, {30, 30, 1, 2}, 0, false},
    };
    const Section_Check_Plastic_Hooks saved = Section_Check_Set_Plastic_Hooks({});
    Section_Check_Set_Plastic_Hooks(saved);
    Register_Section_Plastic_Limit();
    const int outline = DWQB_Outline_Option;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DWQB_Outline_Option = c.outline;
        Section s(c.code, c.d);
        s.values.option[0] = 4;
        s.values.option[2] = 4;
        const int32_t opts[2] = {kCheck_EN1993, 0};
        Out o;
        Section_Check_Result r;
        Check_Run(opts, s, {0, 0, 0, 0, 50, 0, 0, 0}, 1.0, o, &r, 1);
        const Section_Part_Block& b = s.values.part_block;
        EXPECT_EQ((b.code & SECTION_PART_PREPARED) != 0, c.prepared);
        if (c.prepared) {
            EXPECT_FLOAT_EQ(b.slot[2], 0.001f);
            EXPECT_FLOAT_EQ(s.values.plastic_limit[0], 150.0f);
            EXPECT_FLOAT_EQ(s.values.plastic_limit[1], 0.001f);
            EXPECT_FLOAT_EQ(s.values.plastic_limit[2], 0.0f);
            EXPECT_FLOAT_EQ(s.values.plastic_limit[3], 1.0f);
            EXPECT_TRUE(r.sel_final & kSel_Plastic_Limit) << std::hex << r.sel_final;
            EXPECT_TRUE(r.plo.flags & 0x1000000) << std::hex << r.plo.flags;
            EXPECT_GT(r.plo.U, 0.0);
        } else {
            EXPECT_EQ(s.values.plastic_limit[3], 0.0f);
            EXPECT_FALSE(r.sel_final & kSel_Plastic_Limit);
        }
    }
    DWQB_Outline_Option = outline;
    Section_Check_Set_Plastic_Hooks(saved);
}

}  // namespace

// The T-stub in compression (EN 1993-1-8 6.2.5) and the stand-alone
// T-stub: copy, text format, preparation and input print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad.h"
#include "components/record_text.h"
#include "components/tstub/tstub_document.h"
#include "foundation/ec2_params.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Base plate 20 x 300 x 400 (S235) under a column plate t_s 20, b_s 200,
// c_1 100; gamma_M0 1.0.
struct Base_Plate {
    Safety_Factors sf{};
    TStub_Compression t{};
    Base_Plate() {
        sf.gamma_M0 = 1.0;
        TStub_Compression_Init(&t);
        t.safety_factors = &sf;
        Material_Init_Default(&t.plate.material);
        t.plate.material.f_y = 235;
        t.plate.t = 20, t.plate.b = 300, t.plate.l = 400;
        t.c_1 = 100, t.t_s = 20, t.b_s = 200;
    }
};

// f_cd = alpha_cc f_ck / gamma_c of the active national annex.
double F_cd(double f_ck) {
    const EC2_Params* ec2 = NAD_Get_EC2();
    return ec2->alpha_cc * f_ck / ec2->gamma_c[0];
}

TEST(TStub_Compression, BearingStrengthAndEffectiveArea) {
    Base_Plate b;
    Print_Capture out;
    EXPECT_EQ(TStub_Compression_Resistance(&b.t, out.file(), 2, 0), 0);
    // Defaults beta_j 2/3, A_c1/A_c0 1: f_jd = 2/3 f_cd; c = t (f_y/(3 f_jd))^1/2.
    const double f_jd = 2.0 / 3.0 * F_cd(20);
    const double c = 20 * std::sqrt(235 / (3 * f_jd));
    EXPECT_NEAR(b.t.c_max, c, 1e-9);
    ASSERT_LT(c, 100);
    // c_1 = 100 and c_2 = l_p - t_s - c_1 = 280 limited to c; c_3 = 50 < c.
    EXPECT_NEAR(b.t.b_eff, 2 * c + 20, 1e-9);
    EXPECT_NEAR(b.t.l_eff, 300, 1e-9);
    EXPECT_NEAR(b.t.F_C_Rd, f_jd * b.t.b_eff * b.t.l_eff, 1e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 280.0 mm"_cp));
    EXPECT_TRUE(Has(text, "c╬\\3╬r = 0.5"_cp));
    EXPECT_TRUE(Has(text, " = b╬\\s╬r+2"_cp));

    // A_c1/A_c0 = 16: the root 4 is limited to 3.
    Base_Plate r;
    r.t.A_c1_A_c0 = 16;
    Print_Capture out16;
    TStub_Compression_Resistance(&r.t, out16.file(), 2, 0);
    EXPECT_NEAR(r.t.F_C_Rd / (r.t.b_eff * r.t.l_eff), 3 * 2.0 / 3.0 * F_cd(20), 1e-9);
    EXPECT_TRUE(Has(out16.Text(), "= 4.000 >"));

    // A column plate 299.9 wide: c_3 = 0.05 stays and is not printed.
    Base_Plate w;
    w.t.b_s = 299.9;
    Print_Capture outw;
    TStub_Compression_Resistance(&w.t, outw.file(), 2, 0);
    EXPECT_NEAR(w.t.l_eff, 300, 1e-9);
    EXPECT_FALSE(Has(outw.Text(), "c╬\\3╬r"_cp));

    // c_1 = 80 above c: limited, the line ends with the limited value.
    Base_Plate l;
    l.t.plate.t = 15;
    l.t.c_1 = 80;
    Print_Capture outl;
    TStub_Compression_Resistance(&l.t, outl.file(), 1, 0);
    const double c_l = l.t.c_max;
    ASSERT_LT(c_l, 80);
    char limited[64];
    Checked_Snprintf(limited, sizeof limited, "  ê  c╬\\1╬r = %.1lf mm"_cp, c_l);
    EXPECT_TRUE(Has(outl.Text(), limited));
}

TEST(TStub_Compression, TStubFlangeVariant) {
    // c_2 of 0.1 or more: a T-stub flange 250 wide with projections 30 and
    // 40 on both sides of a 10 mm web, all within c; l_eff = b_p.
    Base_Plate b;
    b.t.plate.b = 250;
    b.t.c_1 = 30, b.t.c_2 = 40, b.t.t_s = 10, b.t.b_s = 0;
    b.t.loads = 1;
    Print_Capture out;
    EXPECT_EQ(TStub_Compression_Resistance(&b.t, out.file(), 2, 0), 0);
    EXPECT_EQ(b.t.l_eff, 250);
    EXPECT_EQ(b.t.b_eff, 80);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "t╬\\f╬r"_cp));
    EXPECT_FALSE(Has(text, "c╬\\3╬r"_cp));
    Print_Capture in;
    TStub_Compression_Print_Input(&b.t, in.file(), 1);
    EXPECT_TRUE(Has(in.Text(), "Ausbreitungsmaße c╬\\1╬r = 30.0 mm,  c╬\\2╬r = 40.0 mm"_cp));
    EXPECT_TRUE(Has(in.Text(), "Bemessungswert der Druckkraft"));
}

TEST(TStub_Compression, CheckOfTheForceAndFaults) {
    Base_Plate b;
    TStub_Compression_Resistance(&b.t, nullptr, 0, 0);
    const double F_Rd = b.t.F_C_Rd;
    struct Case {
        double ratio;
        int result;
        bool not_ok;
    } cases[] = {{0.5, 0, false}, {1.0008, 0, false}, {1.002, 1, true}};
    for (const Case& c : cases) {
        Base_Plate x;
        x.t.loads = x.t.summary = 1;
        x.t.F_C_Ed = c.ratio * F_Rd;
        Print_Capture out;
        EXPECT_EQ(TStub_Compression_Resistance(&x.t, out.file(), 1, 0), c.result) << c.ratio;
        EXPECT_NEAR(x.t.U_max, c.ratio > 1 && c.ratio < 1.001 ? 1.0 : c.ratio, 1e-9);
        EXPECT_EQ(Has(out.Text(), "nicht ok"), c.not_ok) << c.ratio;
    }
    // f_ck = 4: input fault, not determinable.
    Base_Plate f;
    f.t.f_ck = 4;
    f.t.loads = f.t.summary = 1;
    f.t.F_C_Ed = 1000;
    Print_Capture out;
    EXPECT_EQ(TStub_Compression_Resistance(&f.t, out.file(), 1, 0), 1);
    EXPECT_EQ(f.t.U_max, -1);
    EXPECT_EQ(f.t.result_flags & 2, 2);
    EXPECT_TRUE(Has(out.Text(), "Betonfestigkeit f╬\\ck╬r < 5 N/mm²"_cp));
    EXPECT_EQ(TStub_Compression_Check(&f.t, nullptr, 0, 0), 1);
}

TEST(TStub_Compression, TextFormat) {
    Base_Plate b;
    b.t.F_C_Ed = 350e3;
    const std::string text = Record_Text(b.t, TStub_Compression_Write);
    TStub_Compression r;
    TStub_Compression_Init(&r);
    ASSERT_EQ(Record_From_Text(text, &r, TStub_Compression_Read), 0);
    EXPECT_EQ(r.b_s, 200);
    EXPECT_EQ(r.F_C_Ed, 350e3);
    EXPECT_EQ(r.plate.l, 400);
    // Version 0 has no b_s: the column plate as wide as the base plate, the
    // plate length t_s + c_1 + c_2.
    std::string v0 = text;
    v0[1] = '0';
    v0.erase(v0.rfind(' '));
    ASSERT_EQ(Record_From_Text(v0, &r, TStub_Compression_Read), 0);
    EXPECT_EQ(r.b_s, 300);
    EXPECT_EQ(r.plate.l, 20 + 100 + 0);
    std::string v2 = text;
    v2[1] = '2';
    EXPECT_EQ(Record_From_Text(v2, &r, TStub_Compression_Read), 1);
}

// A T-stub of the stand-alone check with given lengths.
TStub Given_Stub() {
    TStub t;
    TStub_Init(&t);
    Material_Init_Default(&t.flange.material);
    t.flange.t = 20, t.flange.l = 200;
    t.n_sr = 2, t.n_b = 2, t.p = 80;
    t.lengths_given = 1;
    t.sum_l_eff_1 = 300, t.sum_l_eff_2 = 400;
    t.e = 50, t.m = 40;
    t.F_t_Ed[0] = 100e3, t.F_t_Ed[1] = 80e3;
    t.weld_check_off = 0;
    t.loads = 1;
    return t;
}

std::string With_Version(std::string text, char version) {
    text[1] = version;
    return text;
}

TEST(TStub_Document, CopyAndTextFormat) {
    const TStub s = Given_Stub();
    TStub c;
    TStub_Copy(&s, &c);
    EXPECT_EQ(c.sum_l_eff_1, 0);
    EXPECT_EQ(c.sum_l_eff_2, 0);
    EXPECT_EQ(c.e, 50);
    EXPECT_EQ(c.F_t_Ed[1], 80e3);
    EXPECT_EQ(c.loads, 0);
    EXPECT_EQ(c.weld_formula, 1);

    const std::string text = Record_Text(s, TStub_Write);
    TStub r;
    TStub_Init(&r);
    ASSERT_EQ(Record_From_Text(text, &r, TStub_Read), 0);
    EXPECT_EQ(r.n_b, 2);
    EXPECT_EQ(r.sum_l_eff_2, 400);
    EXPECT_EQ(r.F_t_Ed[1], 80e3);
    EXPECT_EQ(r.weld_check_off, 0);

    // Version 5: no weld-check switch, the check is off.
    TStub_Init(&r);
    ASSERT_EQ(Record_From_Text(With_Version(text, '5'), &r, TStub_Read), 0);
    EXPECT_EQ(r.weld_check_off, 1);
    // Version 2 with a 5 mm backing plate: the flag follows its thickness.
    TStub b = s;
    b.t_bp = 5, b.t_2 = 12;
    TStub_Init(&r);
    ASSERT_EQ(Record_From_Text(With_Version(Record_Text(b, TStub_Write), '2'), &r, TStub_Read), 0);
    EXPECT_EQ(r.backing, 1);
    EXPECT_EQ(r.t_2, 0);
    // Version 4: the stiffener plate is as long as b_st.
    b.b_st = 150;
    ASSERT_EQ(Record_From_Text(With_Version(Record_Text(b, TStub_Write), '4'), &r, TStub_Read), 0);
    EXPECT_EQ(r.stiffener_plate.l, 150);

    // Refused: a newer version, and more rows than the 20 slots.
    EXPECT_EQ(Record_From_Text(With_Version(text, '9'), &r, TStub_Read), 1);
    TStub many = s;
    many.n_b = 21;
    EXPECT_EQ(Record_From_Text(Record_Text(many, TStub_Write), &r, TStub_Read), 1);
}

TEST(TStub_Document, PrepareAndInputPrint) {
    TStub_Check_Document d{};
    d.factors.gamma_M0 = 1.1;
    d.loads_option = 1;
    d.tstub = Given_Stub();
    d.tstub.loads = 0;
    TStub_Prepare(&d);
    EXPECT_EQ(d.tstub.safety_factors, &d.factors);
    EXPECT_EQ(d.tstub.loads, 1);
    EXPECT_EQ(d.tstub.summary, 1);

    d.tstub.l_stub = 1;
    EXPECT_EQ(TStub_Option_Set(&d.tstub), 1);
    Print_Capture two;
    TStub_Print_Input(&d.tstub, two.file(), 1);
    std::string t = two.Text();
    EXPECT_TRUE(Has(t, "Anwendung von Verfahren 1"));
    EXPECT_TRUE(Has(t, "in Reihe 2 F╬\\t,Ed╬r = 80.0 kN"_cp));
    EXPECT_TRUE(Has(t, "Berechnung als L-Stummelflansch"));

    // Four bolts per row after the AIF report: no method of Table 6.2.
    d.tstub.n_sr = 4;
    d.tstub.four_bolt_method = 0;
    Print_Capture four;
    TStub_Print_Input(&d.tstub, four.file(), 1);
    t = four.Text();
    EXPECT_FALSE(Has(t, "Anwendung von Verfahren"));
    EXPECT_TRUE(Has(t, "Berechnungsmethode nach dem Schlussbericht des AIF-Projekts 15059"));

    // The compression T-stub of the same document: a T-stub flange takes
    // l_eff = b_p and b_eff = c_1 + t_s + c_2.
    TStub_Compression_Init(&d.compression);
    d.compression.plate.b = 250;
    d.compression.c_1 = 30, d.compression.c_2 = 40, d.compression.t_s = 10;
    TStub_Compression_Prepare(&d);
    EXPECT_EQ(d.compression.l_eff, 250);
    EXPECT_EQ(d.compression.b_eff, 80);
    EXPECT_EQ(d.compression.safety_factors, &d.factors);
}

}  // namespace

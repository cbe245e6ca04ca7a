// EN 1990, 1992, 1995 and 1996 parts of a national annex: default sets,
// section bodies of every version, comparison and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "annex/design_code.h"
#include "annex/ec0.h"
#include "annex/ec2.h"
#include "annex/ec5.h"
#include "annex/ec6.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "printlist/text_utils.h"

using annex_test::Stream_Of;
using annex_test::Written_By;

namespace {

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

template <typename Params, typename Reader>
Params Read_With(const std::string& text, Reader reader) {
    Params p;
    FILE* f = Stream_Of(text);
    reader(f, &p);
    std::fclose(f);
    return p;
}

EC2_Params EC2_Read_Text(const std::string& text, int* result = nullptr) {
    return Read_With<EC2_Params>(text, [&](FILE* f, EC2_Params* p) {
        const int r = EC2_Read(f, p);
        if (result) *result = r;
    });
}

EC2_Params EC2_Of(void (*defaults)(EC2_Params*)) {
    EC2_Params p;
    defaults(&p);
    return p;
}

std::string EC2_Body(const EC2_Params& p) {
    return Written_By([&](FILE* f) { EC2_Write(f, &p); });
}

// The lines of a version-20 body that an older version holds: body lines
// 1 to 7, the version, then the listed lines (numbers of the table of body
// lines, 9 to 30).
std::string EC2_Older_Body(const EC2_Params& p, int version, std::vector<int> lines) {
    const auto all = Lines_Of(EC2_Body(p));
    std::vector<std::string> body(all.begin(), all.begin() + 7);
    body.push_back(" " + std::to_string(version));
    for (int n : lines) body.push_back(all[size_t(n - 1)]);
    return Join(body);
}

}  // namespace

// ---------------------------------------------------------------- EN 1992

TEST(EC2, DefaultSetsByDesignCodeType) {
    const EC2_Params en = EC2_Of(EC2_Defaults);
    // EN 1992-1-1 2.4.2.4(1): gamma_c 1.5 / 1.2 accidental, gamma_s 1.15 / 1.0.
    EXPECT_DOUBLE_EQ(en.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(en.gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(en.gamma_s[3], 1.0);
    EXPECT_DOUBLE_EQ(en.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(en.joint_nu[2], 0.6);
    EXPECT_EQ(en.version, 20);
    EXPECT_STREQ(en.exposure_class_name[1], "X0 ");
    EXPECT_STREQ(en.design_situation_name[0], "ständig/veränderlich"_cp);
    for (int type : {4, 21}) {
        EC2_Params p;
        EC2_Defaults_By_Type(type, &p);
        EXPECT_EQ(EC2_Compare(&p, &en), 0) << type;
        EXPECT_DOUBLE_EQ(p.k_hsc, 1.1);
    }

    // Older national codes; 6.2.5(1) by the edition context.
    const intptr_t context = Get_Design_Code_Context();
    struct Case {
        intptr_t context;
        double joint_c[4], joint_nu[4];
    } cases[] = {{1, {2.4, 2.0, 1.4, 0}, {0.75, 0.75, 0.75, 0.75}},
                 {0, {0.5, 0.4, 0.2, 0}, {0.7, 0.5, 0.2, 0}}};
    for (const Case& c : cases) {
        Set_Design_Code_Context(c.context);
        EC2_Params p;
        EC2_Defaults_By_Type(1, &p);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(p.joint_c[i], c.joint_c[i]) << c.context;
            EXPECT_DOUBLE_EQ(p.joint_nu[i], c.joint_nu[i]) << c.context;
        }
        EXPECT_DOUBLE_EQ(p.gamma_c[3], 1.3);
        EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
        EXPECT_DOUBLE_EQ(p.alpha_lcc, 0.75);
        EXPECT_DOUBLE_EQ(p.alpha_lct, 1.0);
        EXPECT_DOUBLE_EQ(p.alpha_cc_bridge, 0.85);
        EXPECT_DOUBLE_EQ(p.c_rd_c_bridge, 0.15);
        EXPECT_DOUBLE_EQ(p.cot_theta_min_bridge, 0.5773503);
        EXPECT_EQ(p.sel_k2, 1);
        EXPECT_EQ(p.sel_k4, 1);
        EXPECT_DOUBLE_EQ(p.gamma_s_bridge[3], 1.0);
        EXPECT_DOUBLE_EQ(p.k_stress[1], 0.45);
        EXPECT_DOUBLE_EQ(p.k4_crack, 1.0 / 3.6);
    }
    Set_Design_Code_Context(context);
}

TEST(EC2, ComparisonAndCopy) {
    const EC2_Params a = EC2_Of(EC2_Defaults);
    struct Case {
        double d_gamma_c3;
        int version;
        int differ;
    } cases[] = {{0.00005, 20, 0}, {0.0002, 20, 1}, {0.5, 0, 0}};
    for (const Case& c : cases) {
        EC2_Params b = a;
        b.gamma_c[3] += c.d_gamma_c3;
        b.version = c.version;
        EXPECT_EQ(EC2_Compare(&a, &b), c.differ) << c.d_gamma_c3;
    }
    EC2_Params b = a;
    b.sel_nu1_bridge = 1;
    EXPECT_EQ(EC2_Compare(&a, &b), 1);
    b = a;
    b.r_inf[1] = 0.8;  // the last real compared
    EXPECT_EQ(EC2_Compare(&a, &b), 1);
    b = a;
    b.spare_real[0] = 9;  // shown and compared nowhere
    EXPECT_EQ(EC2_Compare(&a, &b), 0);

    EC2_Params source = a, target = a;
    source.variant = 1;
    source.spare_choice = 2;
    source.spare_real[1] = 7;
    source.alpha_cc = 0.85;
    target.version = 12;
    target.spare_real[1] = 3;
    EC2_Copy(&target, &source);
    EXPECT_EQ(target.variant, 1);
    EXPECT_EQ(target.spare_choice, 2);
    EXPECT_DOUBLE_EQ(target.alpha_cc, 0.85);
    EXPECT_EQ(target.version, 12);
    EXPECT_DOUBLE_EQ(target.spare_real[1], 3);
}

TEST(EC2, BodyOfTheRecommendedValuesReadsBack) {
    EC2_Params p = EC2_Of(EC2_Defaults);
    p.gamma_M_fi = 1.1;  // an annex may set it: read back, not forced to 1.0
    p.spare_real[0] = 4.5;
    p.spare_real[1] = 2.25;
    p.spare_choice = 2;
    const std::string body = EC2_Body(p);
    const auto lines = Lines_Of(body);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[7], " 20");
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
    EXPECT_EQ(lines[29], " 200.000000 1.100000");
    int count = -2;
    const EC2_Params back = EC2_Read_Text(body, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(back.version, 20);
    EXPECT_EQ(EC2_Compare(&back, &p), 0);
    EXPECT_DOUBLE_EQ(back.gamma_M_fi, 1.1);
    EXPECT_DOUBLE_EQ(back.spare_real[0], 4.5);
    EXPECT_DOUBLE_EQ(back.spare_real[1], 2.25);
    EXPECT_EQ(EC2_Body(back), body);
}

TEST(EC2, OlderBodiesAreCompleted) {
    EC2_Params p = EC2_Of(EC2_Defaults);
    p.v_min = 0.035;  // before version 7 stored without gamma_c
    p.nu_shear = 0.7;
    p.nu_torsion = 0.3;
    p.gamma_c_sls = 1.3;
    p.gamma_s_sls = 1.1;

    // Version 5: lines 1 to 13.
    EC2_Params v5 = EC2_Read_Text(EC2_Older_Body(p, 5, {9, 10, 11, 12, 13}));
    EXPECT_EQ(v5.version, 5);
    EXPECT_NEAR(v5.v_min, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(v5.nu_torsion, 0.7);
    EXPECT_DOUBLE_EQ(v5.nu_l_torsion, v5.nu_l_shear);
    EXPECT_DOUBLE_EQ(v5.gamma_c_sls, 1.0);
    EXPECT_EQ(v5.variant, 0);
    EXPECT_DOUBLE_EQ(v5.gamma_c_bridge[3], 1.2);
    EXPECT_DOUBLE_EQ(v5.r_sup[0], 1.0);
    EXPECT_DOUBLE_EQ(v5.r_sup[1], 1.0);
    EXPECT_DOUBLE_EQ(v5.r_inf[0], 1.0);
    EXPECT_DOUBLE_EQ(v5.r_inf[1], 0.9);

    // Version 14 of the German annex: EN 1992-2 after DIN-Fachbericht 102.
    p.variant = 1;
    EC2_Params v14 = EC2_Read_Text(
        EC2_Older_Body(p, 14, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(v14.version, 14);
    EXPECT_EQ(v14.variant, 1);
    EXPECT_DOUBLE_EQ(v14.v_min, 0.035);
    EXPECT_DOUBLE_EQ(v14.nu_torsion, 0.3);
    EXPECT_DOUBLE_EQ(v14.gamma_c_sls, 1.3);  // read from version 7 on; set to 1.0 up to 13
    EXPECT_DOUBLE_EQ(
        EC2_Read_Text(
            EC2_Older_Body(p, 13, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}))
            .gamma_s_sls,
        1.0);
    EXPECT_DOUBLE_EQ(v14.cot_theta_max_bridge, 1.75);
    EXPECT_EQ(v14.sel_nu1_bridge, 1);
    EXPECT_DOUBLE_EQ(v14.as_min_column_floor_bridge, 0.003);
    EXPECT_DOUBLE_EQ(v14.gamma_c_bridge[3], 1.3);
    EXPECT_DOUBLE_EQ(v14.r_inf[0], 0.95);
    EXPECT_DOUBLE_EQ(v14.r_inf[1], 0.90);
    EXPECT_DOUBLE_EQ(v14.k_hsc, 1.0);  // fixed by the German annex

    // Version 19 carries gamma_M,fi after line 11; its value stands.
    p.variant = 0;
    auto lines = Lines_Of(EC2_Body(p));
    lines[7] = " 19";
    lines[10] += " 1.2";
    lines[29] = " 200.000000";
    const EC2_Params v19 = EC2_Read_Text(Join(lines));
    EXPECT_EQ(v19.version, 19);
    EXPECT_DOUBLE_EQ(v19.gamma_M_fi, 1.2);
    EXPECT_DOUBLE_EQ(v19.k_stress[4], 0.65);
}

TEST(EC2, Version12BodySkipsItsSpareWords) {
    const EC2_Params p = EC2_Of(EC2_Defaults);
    auto lines = Lines_Of(EC2_Body(p));
    std::vector<std::string> body(lines.begin(), lines.begin() + 7);
    // The word after cot_theta_max may be any text.
    body[3].replace(body[3].find(" 0.000000 0.600000"), 9, " frei");
    body.push_back(" 12");
    body.push_back(" 2 0.500000 x");
    for (int n : {10, 11, 12, 13, 14}) body.push_back(lines[size_t(n - 1)]);
    body.push_back(" 0.150000 0.500000 1.000000 0.250000 a b 0.002000 0.001300");
    for (int n : {16, 17, 18, 19, 20, 21, 22, 23, 24}) body.push_back(lines[size_t(n - 1)]);
    const EC2_Params v12 = EC2_Read_Text(Join(body));
    EXPECT_EQ(v12.version, 12);
    EXPECT_DOUBLE_EQ(v12.spare_real[1], 0);
    EXPECT_DOUBLE_EQ(v12.spare_real[0], 0);
    EXPECT_DOUBLE_EQ(v12.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(v12.as_min_column_floor, 0.002);
    EXPECT_DOUBLE_EQ(v12.spare_factor, 0.7);
}

TEST(EC2, DamagedBodiesStopWhereTheyFail) {
    const EC2_Params p = EC2_Of(EC2_Defaults);
    auto lines = Lines_Of(EC2_Body(p));
    // Text where a number belongs: what was read stays, version stays 20.
    lines[12] = " 0.9 0.9 kaputt";
    int count = 0;
    EC2_Params r = EC2_Read_Text(Join(lines), &count);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(r.version, 20);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.9);
    EXPECT_DOUBLE_EQ(r.alpha_ct_pl, 0.8);

    // A word longer than 511 characters at the place of spare_real[1] is no
    // number; the stream goes back to the start of the body.
    lines = Lines_Of(EC2_Body(p));
    lines[3].replace(lines[3].find(" 0.000000 0.600000"), 9, " " + std::string(600, '7'));
    FILE* f = Stream_Of(Join(lines));
    EXPECT_EQ(EC2_Read(f, &r), -1);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

// The word at the place of spare_real[1] is read as sscanf's "%lf" reads it:
// the plain decimal forms and the C library's others (a hexadecimal real, a
// number with text after it); a word that is no number fails the body, and
// the stream goes back to its start.
TEST(EC2, SpareWordReadAsSscanfReadsIt) {
    const EC2_Params p = EC2_Of(EC2_Defaults);
    const struct {
        const char* word;
        double value;  // sscanf's
    } kWords[] = {
        {"2.25", 2.25},    {"0.1", 0.1},
        {"-1e-3", -0.001}, {"+7", 7.0},
        {"0x1p-2", 0.25},  // 1 x 2^-2
        {"1.5x", 1.5},     // the number before the text
        {"1.", 1.0},       {"12345678901234567890.5", 12345678901234567890.5},
    };
    for (const auto& w : kWords) {
        SCOPED_TRACE(w.word);
        auto lines = Lines_Of(EC2_Body(p));
        lines[3].replace(lines[3].find(" 0.000000 0.600000"), 9, std::string(" ") + w.word);
        int count = -2;
        const EC2_Params r = EC2_Read_Text(Join(lines), &count);
        EXPECT_EQ(count, 0);
        double expected = 0;
        ASSERT_EQ(std::sscanf(w.word, "%lf", &expected), 1);
        EXPECT_EQ(std::memcmp(&r.spare_real[1], &expected, sizeof expected), 0);
        EXPECT_EQ(r.spare_real[1], w.value);
    }
    for (const char* word : {"x", "-", ".e1", "frei"}) {
        SCOPED_TRACE(word);
        auto lines = Lines_Of(EC2_Body(p));
        lines[3].replace(lines[3].find(" 0.000000 0.600000"), 9, std::string(" ") + word);
        EC2_Params r = EC2_Of(EC2_Defaults);
        FILE* f = Stream_Of(Join(lines));
        EXPECT_EQ(EC2_Read(f, &r), -1);
        EXPECT_EQ(std::ftell(f), 0);
        std::fclose(f);
    }
}

TEST(EC2, ValidationCountsAndRepairsChoices) {
    EC2_Params p = EC2_Of(EC2_Defaults);
    p.sel_k2 = 5;
    p.steel_class_fire = 3;
    p.spare_choice = 7;
    p.sel_lambda_c = 9;  // any value
    EXPECT_EQ(EC2_Validate(&p, 0), 3);
    EXPECT_EQ(p.sel_k2, 5);
    EXPECT_EQ(EC2_Validate(&p, 1), 3);
    EXPECT_EQ(p.sel_k2, 2);
    EXPECT_EQ(p.steel_class_fire, 0);
    EXPECT_EQ(p.spare_choice, 1);
    EXPECT_EQ(EC2_Validate(&p, 1), 0);
}

// ---------------------------------------------------------------- EN 1990

TEST(EC0, DefaultsAndBodyRoundTrip) {
    EC0_Params p;
    EC0_Defaults(&p);
    // EN 1990 Table A1.2(B): gamma_G,sup 1.35, gamma_Q 1.5; Table A1.1: wind psi0 0.6.
    EXPECT_DOUBLE_EQ(EC0_F(&p, 1), 1.35);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 3), 1.5);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 57 + 4 * 8), 0.6);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 57 + 4 * 6 + 3), 0.5);  // snow below 1000 m, psi2E
    EXPECT_DOUBLE_EQ(EC0_F(&p, 289), -0.1);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 313), -0.2);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 383), 0.6);

    EC0_F(&p, 2) = 0.951;  // stored with two decimals
    const std::string body = Written_By([&](FILE* f) { EC0_Write(f, &p); });
    EXPECT_EQ(Lines_Of(body).size(), 28u + 12 + 1 + 60 + 53 + 1);
    EC0_Params back;
    EC0_Defaults(&back);
    back.factor[100] = 9;
    FILE* f = Stream_Of(body);
    EXPECT_EQ(EC0_Read(f, &back, 1), 0);
    std::fclose(f);
    EXPECT_EQ(back.version, 5);
    EXPECT_DOUBLE_EQ(EC0_F(&back, 2), 0.95);
    EXPECT_EQ(EC0_Compare(&back, &p), 1);
    EC0_F(&p, 2) = 0.95;
    EXPECT_EQ(EC0_Compare(&back, &p), 0);
    EXPECT_DOUBLE_EQ(EC0_F(&back, 313), -0.2);

    EC0_Params copy;
    EC0_Defaults(&copy);
    copy.version = 3;
    EC0_Copy(&copy, &p);
    EXPECT_EQ(copy.version, 3);
    EXPECT_EQ(EC0_Compare(&copy, &p), 0);
    EC0_F(&copy, 200) += 0.001;
    EXPECT_EQ(EC0_Compare(&copy, &p), 1);
    // A factor that is not a number is equal to none, itself neither.
    EC0_Copy(&copy, &p);
    EC0_F(&copy, 58) = std::nan("");
    EXPECT_EQ(EC0_Compare(&copy, &p), 1);
    EXPECT_EQ(EC0_Compare(&p, &copy), 1);
    EXPECT_EQ(EC0_Compare(&copy, &copy), 1);
}

TEST(EC0, Version3BodyTakesThePedestrianPairFromRoadTraffic) {
    EC0_Params p;
    EC0_Defaults(&p);
    for (int s = 0; s < 4; ++s) {
        EC0_F(&p, 105 + 30 * s + 12) = 1.1 + s;  // road traffic, k = 6
        EC0_F(&p, 105 + 30 * s + 14) = 7.7;      // pedestrian traffic, k = 7
    }
    auto lines = Lines_Of(Written_By([&](FILE* f) { EC0_Write(f, &p); }));
    std::vector<std::string> body(lines.begin(), lines.begin() + 40);
    body.push_back(" 3");
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 15; ++k)
            if (k != 7) body.push_back(lines[size_t(41 + 15 * s + k)]);
    for (int r = 0; r < 53; ++r) body.push_back(lines[size_t(101 + r)]);

    EC0_Params back;
    EC0_Defaults(&back);
    EC0_F(&back, 57 + 3) = 0.9;  // psi2E of a version 3 body keeps its value
    FILE* f = Stream_Of(Join(body));
    EXPECT_EQ(EC0_Read(f, &back, 1), 0);
    std::fclose(f);
    EXPECT_EQ(back.version, 3);
    for (int s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(EC0_F(&back, 105 + 30 * s + 14), 1.1 + s) << s;
        EXPECT_DOUBLE_EQ(EC0_F(&back, 105 + 30 * s + 15), EC0_F(&p, 105 + 30 * s + 13)) << s;
        EXPECT_DOUBLE_EQ(EC0_F(&back, 105 + 30 * s + 16), EC0_F(&p, 105 + 30 * s + 16)) << s;
    }
    EXPECT_DOUBLE_EQ(EC0_F(&back, 383), 0.6);
    EXPECT_DOUBLE_EQ(EC0_F(&back, 57 + 3), 0.9);
}

TEST(EC0, OlderLoadFactorBlock) {
    // Level 0: the persistent situation only, then the psi values.
    std::string block = "7\n Lastfaktoren 0\n 1.4 0.9 1.6 0.1";
    for (int i = 0; i < 5; ++i) block += " 1.0 0.0";
    for (int c = 0; c < 12; ++c) block += " 0.1 0.2 0.3";
    block += "\n#NAD\n";
    EC0_Params p;
    EC0_Defaults(&p);
    FILE* f = Stream_Of(block);
    EXPECT_EQ(EC0_Read(f, &p, 0), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 1), 1.4);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 4), 0.1);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 15), 1.0);  // accidental situation: defaults
    EXPECT_DOUBLE_EQ(EC0_F(&p, 16), 1.0);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 57), 0.1);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 103), 0.3);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 104), 0.5);  // psi2E of a body without version
    EXPECT_EQ(p.version, 2);

    // No block before the next annex: the record is left alone.
    EC0_Defaults(&p);
    f = Stream_Of("#NAD\n Lastfaktoren 1\n 9 9\n");
    EXPECT_EQ(EC0_Read(f, &p, 0), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(EC0_F(&p, 1), 1.35);
}

// A body that stops early is told (a factor or item that is no number, or
// the end of the text inside the body); a whole body of any version is not.
TEST(EC0_EC5, BodiesThatStopEarlyAreTold) {
    EC0_Params ec0;
    EC0_Defaults(&ec0);
    EC5_Params ec5;
    EC5_Defaults(&ec5);
    auto ec0_lines = Lines_Of(Written_By([&](FILE* f) { EC0_Write(f, &ec0); }));
    auto ec5_lines = Lines_Of(Written_By([&](FILE* f) { EC5_Write(f, &ec5); }));
    auto damaged = [](std::vector<std::string> lines, size_t line) {
        lines[line] += " kaputt";
        lines.resize(line + 1);
        return Join(lines);
    };
    auto ec0_status = [](const std::string& text, int mode) {
        EC0_Params p;
        EC0_Defaults(&p);
        FILE* f = Stream_Of(text);
        const int status = EC0_Read(f, &p, mode);
        std::fclose(f);
        return status;
    };
    auto ec5_status = [](const std::string& text) {
        EC5_Params p;
        FILE* f = Stream_Of(text);
        const int status = EC5_Read(f, &p, 1);
        std::fclose(f);
        return status;
    };
    EXPECT_EQ(ec0_status(Join(ec0_lines), 1), 0);
    EXPECT_EQ(ec5_status(Join(ec5_lines)), 0);
    // Buildings' gamma, buildings' psi, bridges, road traffic psi.
    for (size_t line : {size_t(0), size_t(30), size_t(60), ec0_lines.size() - 2}) {
        EXPECT_EQ(ec0_status(damaged(ec0_lines, line), 1), 1) << line;
        auto cut = ec0_lines;
        cut.resize(line + 1);
        EXPECT_EQ(ec0_status(Join(cut), 1), 1) << line;
    }
    // A body that ends before the version (line 40) is one of the older layout.
    ec0_lines.resize(40);
    EXPECT_EQ(ec0_status(Join(ec0_lines), 1), 0);
    EXPECT_EQ(ec0_status(" Lastfaktoren 0\n 1.35 1.0 1.5\n#NAD\n", 0), 1);
    for (size_t line : {size_t(2), size_t(9), size_t(16), ec5_lines.size() - 2})
        EXPECT_EQ(ec5_status(damaged(ec5_lines, line)), 1) << line;
    EXPECT_EQ(ec5_status(" 17\n"), 1);
}

// ---------------------------------------------------------------- EN 1995

TEST(EC5, BodyReadsBackAndOlderVersionsAreCompleted) {
    EC5_Params p;
    EC5_Defaults(&p);
    EXPECT_EQ(p.version, 17);
    EXPECT_DOUBLE_EQ(p.kmod[4][2], 0.9);  // EN 1995-1-1 Table 3.1: very short, class 3
    EXPECT_DOUBLE_EQ(p.gamma_M_metal_plates, 1.25);
    p.variant = 1;
    p.gamma_M_solid = 1.25;
    p.kmod[2][1] = 0.85;
    p.na86_hole = 1;
    p.kshape_factor = 0.05;
    p.gamma_M_clt = 1.25;
    const std::string body = Written_By([&](FILE* f) { EC5_Write(f, &p); });
    auto read = [](const std::string& text, int mode) {
        return Read_With<EC5_Params>(
            text, [&](FILE* f, EC5_Params* r) { EXPECT_EQ(EC5_Read(f, r, mode), 0) << text; });
    };
    const EC5_Params back = read(body, 1);
    EXPECT_EQ(EC5_Compare(&back, &p), 0);
    EXPECT_EQ(back.variant, 1);
    EXPECT_DOUBLE_EQ(back.kmod[2][1], 0.85);

    // Version 10 (items up to the fire factor) of the German annex: the
    // shear-wall and tension rules of NA-DE and k_shape = 1 + 0.05 h/b <= 1.3.
    auto lines = Lines_Of(body);
    ASSERT_EQ(lines.size(), 24u);
    std::vector<std::string> v10(lines.begin(), lines.begin() + 18);
    v10[0] = " 10";
    EC5_Params old = read(Join(v10), 1);
    EXPECT_EQ(old.version, 10);
    EXPECT_EQ(old.na20_shear_walls + old.na21_shear_walls + old.na816_tension + old.na86_hole, 4);
    EXPECT_DOUBLE_EQ(old.kshape_factor, 0.05);
    EXPECT_DOUBLE_EQ(old.kshape_max, 1.3);
    EXPECT_DOUBLE_EQ(old.gamma_M_clt, 1.3);
    EXPECT_DOUBLE_EQ(old.gamma_M_solid, 1.25);  // from the line of the kmod switch
    v10[1] = " 0";
    old = read(Join(v10), 1);
    EXPECT_EQ(old.na20_shear_walls + old.na21_shear_walls + old.na816_tension + old.na86_hole, 0);
    EXPECT_DOUBLE_EQ(old.kshape_max, 2.0);

    // Older list: the key first; version 9 records compare equal whatever they hold.
    const EC5_Params legacy = read("x\n EC5 Parameter\n" + Join(v10), 0);
    EXPECT_EQ(legacy.version, 10);
    EXPECT_EQ(read("#NAD\n EC5 Parameter\n 17 1\n", 0).variant, 0);
    EC5_Params a = back, b = back;
    b.gamma_M_fire = 1.1;
    EXPECT_EQ(EC5_Compare(&a, &b), 1);
    a.version = 9;
    EXPECT_EQ(EC5_Compare(&a, &b), 0);
}

// ---------------------------------------------------------------- EN 1996

TEST(EC6, DefaultSetsBodyAndEquality) {
    EC6_Params en, de;
    EC6_Defaults(&en);
    EC6_Defaults_Variant1(&de);
    EXPECT_DOUBLE_EQ(de.gamma_M_acc, 1.3);
    EXPECT_DOUBLE_EQ(de.gamma_M_eq, 1.2);
    const std::string body = Written_By([&](FILE* f) { EC6_Write(f, &de); });
    EXPECT_EQ(body, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    const auto read = [](const std::string& text) {
        return Read_With<EC6_Params>(text, [](FILE* f, EC6_Params* p) {
            EC6_Defaults(p);
            EC6_Read(f, p);
        });
    };
    const EC6_Params back = read(body);
    EXPECT_EQ(EC6_Equal(&back, &de), 1);
    EXPECT_EQ(EC6_Equal(&back, &en), 0);

    const EC6_Params v0 = read(" 0 1 1.5 1.5 1.5 1.0\n");
    EXPECT_EQ(v0.variant, 1);
    EXPECT_DOUBLE_EQ(v0.gamma_M, 0);
    EXPECT_DOUBLE_EQ(read(" 1 0 1.5 1.4 x\n").gamma_M_eq, 0);

    EC6_Params near = en;
    near.gamma_M_ser += 0.00005;
    EXPECT_EQ(EC6_Equal(&near, &en), 1);
    near.gamma_M_ser += 0.001;
    EXPECT_EQ(EC6_Equal(&near, &en), 0);
    EC6_Copy(&near, &de);
    EXPECT_EQ(EC6_Equal(&near, &de), 1);
}

// The range of each EN 1990 factor a national annex may give: gamma (F1 -
// F56, F105 - F224) 0 to 2, psi and the railway factor a (F57 - F104,
// F225 - F383) 0 to 1; a railway marker (F289, F292: -0.10, F313: -0.20)
// within 0.005 of its marker is that marker exactly, away from it 0 to 1.
// The first factor out of its range is named.
TEST(EC0_Values, EachFactorIsCheckedAgainstItsRange) {
    struct Case {
        int n;
        double value;
        const char* said;  // nullptr: accepted
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {1, 2.0, nullptr},
        {1, 2.01, "F1 (gamma) = 2.01 liegt nicht zwischen 0 und 2"},
        {56, -0.01, "F56 (gamma) = -0.01 liegt nicht zwischen 0 und 2"},
        {57, 1.0, nullptr},
        {57, 1.01, "F57 (psi) = 1.01 liegt nicht zwischen 0 und 1"},
        {104, -0.0, nullptr},
        {105, 2.5, "F105 (gamma) = 2.5 liegt nicht zwischen 0 und 2"},
        {224, nan, "F224 (gamma) = nan: keine endliche Zahl"},
        {225, 1.5, "F225 (psi) = 1.5 liegt nicht zwischen 0 und 1"},
        {288, 1.0, nullptr},
        {289, 0.5, nullptr},
        {289, -0.104, "F289 (psi) = -0.104 liegt nicht zwischen -0.1 und -0.1"},
        {292, 1.2, "F292 (psi) = 1.2 liegt nicht zwischen 0 und 1"},
        {313, -0.15, "F313 (psi) = -0.15 liegt nicht zwischen 0 und 1"},
        {314, 1.1, "F314 (psi) = 1.1 liegt nicht zwischen 0 und 1"},
        {381, 1.5, "F381 (a) = 1.5 liegt nicht zwischen 0 und 1"},
        {383, nan, "F383 (a) = nan: keine endliche Zahl"},
    };
    EC0_Params p;
    EC0_Defaults(&p);
    EXPECT_EQ(EC0_Check_Values(&p, "S"), 0);  // the defaults hold the markers
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EC0_Defaults(&p);
        EC0_F(&p, c.n) = c.value;
        EXPECT_EQ(EC0_Check_Values(&p, "S"), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(std::string(Last_Section_Fault()), std::string("S: ") + c.said);
        }
    }
    // Two faults: the first is named.
    EC0_Defaults(&p);
    EC0_F(&p, 300) = 5.0;
    EC0_F(&p, 2) = -1.0;
    EXPECT_EQ(EC0_Check_Values(&p, "S"), 1);
    EXPECT_EQ(std::string(Last_Section_Fault()), "S: F2 (gamma) = -1 liegt nicht zwischen 0 und 2");
}

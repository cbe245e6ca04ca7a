// Interaction table, elastic row moments, row names and debug prints of the
// joint interaction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "method/joint_nmv.h"

namespace {

struct Free_Input {
    void operator()(jointNMV_Input* in) const { jointNMV_Free_Input(in); }
};
using Input = std::unique_ptr<jointNMV_Input, Free_Input>;

struct Table {
    jointNMV_Table t{};
    ~Table() { jointNMV_Table_Free(&t); }
};

// A doubly symmetric pattern in kN and m: tension rows at +-0.1 (F_t,Rd 100
// each), compression rows at +-0.1 (F_c,Rd 300 each).
Input Symmetric() {
    Input in(jointNMV_New_Input(2, 2, 0, 0));
    in->tension[0].R = in->tension[1].R = 100;
    in->tension[0].z = 0.1;
    in->tension[1].z = -0.1;
    in->compression[0].R = in->compression[1].R = 300;
    in->compression[0].z = 0.1;
    in->compression[1].z = -0.1;
    return in;
}

std::string Text_Of(FILE* f) {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

TEST(JointNmvTable, FourDirectionsGiveTheHandLimits) {
    // Pure tension: both bolt rows, N = 200.  Pure compression: both
    // flanges, N = -600.  Pure moment (N held at 0): the top row and the
    // bottom flange, M = 100 0.1 + 100 0.1 = 20 kNm, likewise negative.
    Input in = Symmetric();
    Table table;
    ASSERT_EQ(jointNMV_Interaction_Table_Plastic(in.get(), 4, &table.t), 4);
    const double want[4][2] = {{200, 0}, {0, 20}, {-600, 0}, {0, -20}};
    int k = 0;
    for (const jointNMV_Point* p = table.t.first; p; p = p->next, ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(p->phi, k * M_PI / 2, 1e-12);
        EXPECT_NEAR(p->N, want[k][0], 1e-6);
        EXPECT_NEAR(p->M, want[k][1], 1e-6);
        EXPECT_EQ(p->status, jointNMV_SOLVED);
    }
    EXPECT_EQ(k, 4);

    // The elastic table keeps the rows on their working side of the
    // elastic axis: the pure moment finds the same top row and bottom
    // flange, and no point lies outside the plastic one.
    Table elastic;
    ASSERT_EQ(jointNMV_Interaction_Table_Elastic(in.get(), 4, &elastic.t), 4);
    const jointNMV_Point* p = elastic.t.first->next;
    EXPECT_NEAR(p->M, 20.0, 1e-6);
    for (p = elastic.t.first; p; p = p->next) {
        EXPECT_LE(p->N, 200.0 + 1e-6);
        EXPECT_GE(p->N, -600.0 - 1e-6);
        EXPECT_LE(std::fabs(p->M), 20.0 + 1e-6);
    }

    // Limits and the table print.
    FILE* f = std::tmpfile();
    jointNMV_Print_Interaction(f, &table.t);
    jointNMV_Print_Limits(f, &table.t);
    const std::string text = Text_Of(f);
    EXPECT_NE(text.find("M/N-Interaktion: 4 Punkte"), std::string::npos) << text;
    EXPECT_NE(text.find("phi =   90.000  N ="), std::string::npos) << text;
    EXPECT_NE(text.find("Grenzwerte: N = -600 .. 200,  M = -20 .. 20"), std::string::npos) << text;
}

TEST(JointNmvTable, RefusesWhatItCannotCompute) {
    Input in = Symmetric();
    Table table;
    jointNMV_Point one{1.0, 2.0, 3.0, 4.0, 5.0, 0, nullptr};
    ASSERT_NE(jointNMV_Table_Put_Point(&table.t, &one), nullptr);
    // Every refusal of a given table leaves it empty.
    EXPECT_EQ(jointNMV_Interaction_Table(in.get(), 2, 4, &table.t), -1);
    EXPECT_EQ(table.t.count, 0);
    EXPECT_EQ(jointNMV_Interaction_Table(in.get(), jointNMV_TABLE_PLASTIC, 0, &table.t), -1);
    EXPECT_EQ(jointNMV_Interaction_Table(in.get(), jointNMV_TABLE_PLASTIC,
                                         jointNMV_TABLE_MAX_DIRECTIONS + 1, &table.t),
              -1);
    EXPECT_EQ(jointNMV_Interaction_Table(nullptr, jointNMV_TABLE_PLASTIC, 4, &table.t), -1);
    EXPECT_EQ(jointNMV_Interaction_Table(in.get(), jointNMV_TABLE_PLASTIC, 4, nullptr), -1);
    EXPECT_EQ(table.t.first, nullptr);
    FILE* f = std::tmpfile();
    jointNMV_Print_Limits(f, &table.t);
    EXPECT_EQ(Text_Of(f), "Grenzwerte: keine Punkte\n");
}

TEST(JointNmvTable, PointsGoInAtTheEndAndComeOutAtTheFront) {
    Table table;
    for (int k = 0; k < 3; ++k) {
        jointNMV_Point p{double(k), 10.0 * k, 0, 0, 0, 0, nullptr};
        ASSERT_NE(jointNMV_Table_Put_Point(&table.t, &p), nullptr);
    }
    EXPECT_EQ(jointNMV_Table_Put_Point(nullptr, table.t.first), nullptr);
    EXPECT_EQ(table.t.count, 3);
    jointNMV_Point out{};
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(jointNMV_Table_Take_Point(&table.t, &out), 1);
        EXPECT_DOUBLE_EQ(out.N, 10.0 * k);
        EXPECT_EQ(out.next, nullptr);
        EXPECT_EQ(table.t.count, 2 - k);
    }
    EXPECT_EQ(jointNMV_Table_Take_Point(&table.t, &out), 0);
    EXPECT_EQ(table.t.last, nullptr);
    // A point goes in again after the list ran empty.
    ASSERT_NE(jointNMV_Table_Put_Point(&table.t, &out), nullptr);
    EXPECT_EQ(table.t.first, table.t.last);
}

TEST(JointNmvTable, ElasticRowMomentsAboutAnAxis) {
    // Axis at 0 pointing up: the top bolt row (d = 0.1) and the bottom
    // flange (d = -0.1) work, K = 100000 each: sum K d = 0, sum K d^2 =
    // 2 1e5 0.01 = 2000.  Turned round, the other two rows work.  Axis at
    // 0.2: every row lies below, only the flanges work... and only as
    // compression rows below an upward axis: d = -0.1 and -0.3.
    Input in = Symmetric();
    struct Case {
        double axis;
        int dir;
        int rows;
        double first, second;
    };
    const Case cases[] = {
        {0.0, 1, 2, 0.0, 2000.0},
        {0.0, -1, 2, 0.0, 2000.0},
        {0.2, 1, 2, -40000.0, 1e5 * (0.01 + 0.09)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        double first = -1, second = -1;
        EXPECT_EQ(jointNMV_Elastic_Row_Moments(in.get(), c.axis, c.dir, &first, &second), c.rows);
        EXPECT_NEAR(first, c.first, 1e-9);
        EXPECT_NEAR(second, c.second, 1e-9);
    }
    in->compression[1].flags = jointNMV_ROW_INACTIVE;
    EXPECT_EQ(jointNMV_Elastic_Row_Moments(in.get(), 0.0, 1, nullptr, nullptr), 1);
    EXPECT_EQ(jointNMV_Elastic_Row_Moments(nullptr, 0.0, 1, nullptr, nullptr), 0);
}

TEST(JointNmvTable, RowNames) {
    struct Case {
        int kind, index, last;
        const char* want;
    };
    const Case cases[] = {
        {jointNMV_NAME_TENSION, 3, 0, "rT3"},
        {jointNMV_NAME_TENSION_OFF, 3, 0, "r-T3"},
        {jointNMV_NAME_COMPRESSION, 0, 0, "rC0"},
        {jointNMV_NAME_COMPRESSION_OFF, 1, 0, "r-C1"},
        {jointNMV_NAME_INTERACTION, 2, 0, "rI2"},
        {jointNMV_NAME_TENSION_GROUP, 1, 4, "rTG1-4"},
        {jointNMV_NAME_COMPRESSION_GROUP, 0, 1, "rCG0-1"},
        {jointNMV_NAME_LINEAR, 5, 0, "rL5"},
        {99, 5, 0, "r?"},
    };
    char name[16];
    for (const Case& c : cases)
        EXPECT_STREQ(jointNMV_Row_Name(name, sizeof name, "r", c.kind, c.index, c.last), c.want);
    EXPECT_STREQ(jointNMV_Row_Name(name, sizeof name, nullptr, jointNMV_NAME_TENSION, 1, 0), "T1");
    // Cut to the buffer, never beyond it.
    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_STREQ(jointNMV_Row_Name(small, 4, "ab", jointNMV_NAME_TENSION_GROUP, 10, 12), "abT");
    EXPECT_EQ(jointNMV_Row_Name(nullptr, 4, "", 0, 0, 0), nullptr);
    EXPECT_EQ(jointNMV_Row_Name(small, 0, "", 0, 0, 0), nullptr);
}

TEST(JointNmvTable, ResultPrintNamesEveryRow) {
    // Pure moment on the symmetric pattern, one tension group over both
    // rows, linearisation against the top row about z0 = -0.1.
    Input in(jointNMV_New_Input(3, 1, 1, 0));
    for (int i = 0; i < 3; ++i) {
        in->tension[i].R = 100;
        in->tension[i].Rv = 50;
        in->tension[i].z = 0.3 - 0.1 * i;
    }
    in->compression[0] = {500, 0, -0.2, 100000, 0};
    in->tension_groups[0] = {1000, 0, 2, 0};
    in->flags = jointNMV_LINEAR;
    in->ref_row = 0;
    in->z0 = -0.2;
    in->dM = 1;
    std::unique_ptr<jointNMV_Result, void (*)(jointNMV_Result*)> res(
        jointNMV_New_Result(3, 1, 1, 0), jointNMV_Free_Result);
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    FILE* f = std::tmpfile();
    jointNMV_Print_Result(f, in.get(), res.get());
    jointNMV_Print_Result(nullptr, in.get(), res.get());
    jointNMV_Print_Result(f, in.get(), nullptr);
    const std::string text = Text_Of(f);
    for (const char* label : {"Laststeigerungsfaktor", "Grenzschnittgroessen", "Zug[2]", "Druck[0]",
                              "Schub[2]", "Linear[1]", "Linear[2]", "Zuggruppe[0]"})
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
    EXPECT_EQ(text.find("Linear[0]"), std::string::npos);  // the reference row
    // Rows linear about z0: row 1 (0.2 - -0.2) / (0.3 - -0.2) = 0.8 of the
    // reference, row 2 0.6.
    EXPECT_NE(text.find("Linear[1]: F/F_ref = 0.8000"), std::string::npos) << text;
    EXPECT_NE(text.find("Linear[2]: F/F_ref = 0.6000"), std::string::npos) << text;
}

}  // namespace

// Plate outlines of line models and their print-list graphic.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "dialogs/files/profile_outline.h"
#include "jd_test_paths.h"
#include "sections/drawing/profil_graphic.h"
#include "sections/drawing/profil_line_model.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

std::string Written(const std::function<void(FILE*)>& write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(ProfilLineModel, ISectionOutlinesSpanTheProfile) {
    ProfilData_Record p;
    p.family = 'D';
    p.values[0] = 27, p.values[1] = 28, p.values[2] = 0.8f, p.values[3] = 1.3f;
    p.values[26] = 2.4f;
    DWQB_Init_Model();  // calculation flags 0
    DWQB_Outline_Option = 0;
    Line_Model* m = Build_Profile_Outline(&p);
    Build_Line_Model_Outline(m);
    EXPECT_NEAR(m->y_min, 0, 1e-5);
    EXPECT_NEAR(m->y_max, 28, 1e-5);
    EXPECT_NEAR(m->z_min, 0, 1e-5);
    EXPECT_NEAR(m->z_max, 27, 1e-5);
    for (int i = 0; i < 5; ++i) EXPECT_GE(m->lines[i]->outline_count, 4) << i;
    // The outlines come from a full calculation in outline mode, switched on
    // for this calculation only: the solver holds the section values of the
    // rolled HE 280 A, A = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r² = 97.26 cm²
    // and I_w = I_z,flanges (h - t_f)² / 4 = 785 400 cm⁶.
    EXPECT_EQ(DWQB_Global_Section.flags, 0);
    const double A = 2 * 28 * 1.3 + 24.4 * 0.8 + (4 - 3.14159265358979) * 2.4 * 2.4;
    EXPECT_NEAR(DWQB_Global_Section.values.A, A, 1e-4 * A);
    const double I_w = 2 * 1.3 * 28 * 28 * 28 / 12 * 25.7 * 25.7 / 4;
    EXPECT_NEAR(DWQB_Global_Section.values.I_omega, I_w, 5e-4 * I_w);
    const int count = m->lines[2]->outline_count;
    Build_Line_Model_Outline(m);  // again: the same outline
    EXPECT_EQ(m->lines[2]->outline_count, count);
    EXPECT_EQ(int(m->lines[2]->outline_y.size()), count);
    Free_Line_Model(m);
    DWQB_Init_Model();
}

TEST(ProfilGraphic, SinglePlateWritesOnePolygonWithAllEdges) {
    Line_Model* m = New_Line_Model(2, 1);
    Set_Line_Model_Node(m, 0, 0, 1);
    Set_Line_Model_Node(m, 1, 10, 1);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    const std::string out = Written([&](FILE* f) { Write_Line_Model_Graphic(f, m, 0, 0, 5, 5); });
    // Scale min(5 / 10, 5 / 2) = 0.5: the plate fills the box's width.
    EXPECT_EQ(out.substr(0, 12), "  4 2\n 20 0\n");
    // Four corners and the two end faces split at their nodes; a single
    // plate has no junction, so every edge is drawn.
    EXPECT_EQ(Count(out, " 18 6\n"), 1);
    EXPECT_EQ(Count(out, "\n1 "), 6);
    EXPECT_NE(out.find(" 50 79 133 162\n 59\n 20 33\n 60\n"), std::string::npos);
    EXPECT_NE(out.find(" 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(out.find(" 5.000000 1.000000\n"), std::string::npos);
    // A model without extent writes nothing.
    Set_Line_Model_Node(m, 1, 0, 1);
    EXPECT_EQ(Written([&](FILE* f) { Write_Line_Model_Graphic(f, m, 0, 0, 5, 5); }), "");
    Free_Line_Model(m);
    DWQB_Init_Model();
}

TEST(ProfilGraphic, EdgesAtAJunctionNodeAreLeftOut) {
    // Two plates meeting at node 1: each polygon keeps its edges except the
    // two that touch the shared node.
    Line_Model* m = New_Line_Model(3, 2);
    Set_Line_Model_Node(m, 0, 9.5, 0);
    Set_Line_Model_Node(m, 1, 9.5, 9.5);
    Set_Line_Model_Node(m, 2, 0, 9.5);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Line_Model_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    const std::string out = Written([&](FILE* f) { Write_Line_Model_Graphic(f, m, 0, 0, 10, 10); });
    EXPECT_EQ(Count(out, " 18 "), 2);
    int points = 0;
    for (int i = 0; i < 2; ++i) points += m->lines[i]->outline_count;
    EXPECT_EQ(Count(out, "\n1 "), points - 4);
    Free_Line_Model(m);
    DWQB_Init_Model();
}

TEST(ProfilGraphic, FlatAndRoundBars) {
    ProfilData_Record flat;
    flat.family = 'F';
    flat.values[0] = 1, flat.values[1] = 4;  // 40 x 10
    const std::string out =
        Written([&](FILE* f) { Write_Bar_Profile_Graphic(f, &flat, 1, 1, 9, 9); });
    EXPECT_EQ(out,
              " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 4\n"
              " 9.000000 3.000000\n 1.000000 3.000000\n 1.000000 1.000000\n 9.000000 1.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 9.000000 3.000000 1.000000 3.000000\n1 1.000000 3.000000 1.000000 1.000000\n"
              "1 1.000000 1.000000 9.000000 1.000000\n1 9.000000 1.000000 9.000000 3.000000\n");
    ProfilData_Record round;
    round.family = 'O';
    round.values[0] = 2;
    const std::string o =
        Written([&](FILE* f) { Write_Bar_Profile_Graphic(f, &round, 0, 0, 4, 4); });
    EXPECT_EQ(Count(o, " 18 60\n"), 1);
    EXPECT_EQ(Count(o, "\n1 "), 60);
    EXPECT_NE(o.find(" 0.000000 2.000000\n"), std::string::npos);  // angle 0: y = r
    round.values[0] = 0;
    EXPECT_EQ(Written([&](FILE* f) { Write_Bar_Profile_Graphic(f, &round, 0, 0, 4, 4); }), "");
    round.family = 'D';
    EXPECT_EQ(Written([&](FILE* f) { Write_Bar_Profile_Graphic(f, &round, 0, 0, 4, 4); }), "");
}

TEST(ProfilGraphic, CatalogueProfileByNameLeavesOutJunctionEdges) {
    setenv("DATA", JD_DATA_DIR, 1);
    Set_Line_Model_Print_Style(1, 2, 3, 4, 5, 6, 7, 8);
    const std::string out =
        Written([](FILE* f) { Write_Profile_Graphic(f, "IPE300", 0, 0, 15, 30); });
    EXPECT_EQ(out.substr(0, 12), "  4 7\n 20 8\n");
    EXPECT_EQ(Count(out, " 50 1 2 3\n"), 5);
    EXPECT_EQ(Count(out, " 50 4 5 6\n"), 5);
    EXPECT_EQ(Written([](FILE* f) { Write_Profile_Graphic(f, "NOSUCH", 0, 0, 15, 30); }), "");
    Set_Line_Model_Print_Style(79, 133, 162, 0, 0, 0, 2, 0);
    unsetenv("DATA");
    DWQB_Init_Model();
}

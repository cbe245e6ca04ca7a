// The input parameters of the connection in the print list.
#include <gtest/gtest.h>

#include <string>

#include "annex/annex_fixture.h"
#include "joint/input_print.h"
#include "joint/joint_defaults.h"
#include "joint_test.h"
#include "parts/bolt.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

namespace {

using annex_test::Written_By;

std::string Printed(Joint_Connection* c, int extra_info = 0, int* result = nullptr) {
    OLI_End_Text(nullptr);  // no paragraph of an earlier print stays open
    return Written_By([&](FILE* f) {
        const int r = Joint_Print_Parameters(c, f, extra_info);
        if (result) *result = r;
        OLI_End_Text(f);
    });
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Joint_Print_Parameters, Standard_Beam_To_Column_Connection) {
    Application app(153);
    Joint j;
    Joint_Reset(&j.r);
    int result = -1;
    const std::string text = Printed(&j->connection, 0, &result);
    EXPECT_EQ(result, 0);
    const char* const lines[] = {
        "\xCEHParameter der St\x81tze\n",
        "\xCEHSchrauben\n",
        "\xCEHParameter des Tr\x84gers\n",
        "\xCEHNachweisparameter\n",
        "\xCE_geschraubter Stirnblechanschluss\n",
        "\x9A"
        "berst\x84nde h\xCE\\p,o\xCEr = 80.0 mm,  h\xCE\\p,u\xCEr = 20.0 mm\n",
        "3 Schraubenreihen mit je 2 Schrauben\n",
        "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) "
        "e\xCE\\o\xCEr = 40.0 mm\n",
        "Achsabstand der Schraubenreihen voneinander  p\xCE\\1-2\xCEr = 90.0 mm,  "
        "p\xCE\\2-3\xCEr = 170.0 mm\n",
    };
    size_t at = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << text;
        at = found;  // in this order
    }
    EXPECT_FALSE(Has(text, "Zweiseitiger"));
    // The reset joint gives no weld throats: no weld of 0 mm is listed.
    EXPECT_FALSE(Has(text, "Nahtdicke a = 0.0 mm"));
}

// A seam without a throat is not there: it is not listed as a weld, and
// the input log names it as none (of an end-plate side, whose three seams
// the check takes); a fully penetrated butt weld needs no throat.
TEST(Joint_Print_Parameters, Welds_Without_A_Throat_Are_Not_Listed) {
    Application app(153);
    Joint j;
    Joint_Reset(&j.r);
    Joint_Side& s = j->connection.right;
    s.weld_flange_top.kind = s.weld_web.kind = s.weld_flange_bottom.kind = kWeld_Fillet;
    s.weld_flange_top.a = 7.0;
    s.weld_web.a = s.weld_flange_bottom.a = 0.0;
    std::string text = Printed(&j->connection);
    EXPECT_TRUE(Has(text, "flansch oben:  Kehlnaht, Nahtdicke a = 7.0 mm"_cp)) << text;
    EXPECT_FALSE(Has(text, "Nahtdicke a = 0.0 mm")) << text;
    // A seam with no throat drops out of the list, and is named as none.
    EXPECT_FALSE(Has(text, "steg:  Kehlnaht")) << text;
    EXPECT_TRUE(Has(text, "Trägersteg:  keine Naht (a = 0 mm angegeben)"_cp)) << text;
    EXPECT_TRUE(Has(text, "Trägerflansch unten:  keine Naht (a = 0 mm angegeben)"_cp)) << text;
    s.weld_flange_top.a = 0.0;
    text = Printed(&j->connection);
    EXPECT_FALSE(Has(text, "Kehlnaht")) << text;
    EXPECT_TRUE(Has(text, "Trägerflansch oben:  keine Naht (a = 0 mm angegeben)"_cp)) << text;
    s.weld_web.kind = kWeld_Butt;
    s.weld_web.full_penetration = 1;
    text = Printed(&j->connection);
    EXPECT_TRUE(Has(text, "Trägersteg:  Stumpfnaht (durchgeschweißt)"_cp)) << text;
}

TEST(Joint_Print_Parameters, Sides_By_Joint_Type) {
    Application app(153);
    struct Case {
        int joint_type;
        int joint_side;
        bool column;
        bool two_headings;
    };
    const Case cases[] = {
        {kJoint_Beam_Column, kSide_Both, true, true},
        {kJoint_Beam_Splice, kSide_Right, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint_type);
        Joint j;
        Joint_Reset(&j.r);
        j->connection.joint_type = c.joint_type;
        j->connection.joint_side = c.joint_side;
        const std::string text = Printed(&j->connection);
        EXPECT_EQ(Has(text, "Parameter der St\x81tze"), c.column) << text;
        const size_t right = text.find("\xCEHZweiseitiger Tr\x84ger-St\x81tzenanschluss, rechts\n");
        const size_t left = text.find("\xCEHZweiseitiger Tr\x84ger-St\x81tzenanschluss, links\n");
        EXPECT_EQ(right != std::string::npos && left != std::string::npos && right < left,
                  c.two_headings);
    }
}

TEST(Joint_Print_Parameters, Four_Bolts_Per_Row_List_And_Long_Pitch_Line) {
    Application app(153);
    Joint j;
    Joint_Reset(&j.r);
    Joint_Side& s = j->connection.right;
    s.bolts_per_row = 4;
    s.row_count = 5;
    const int bolts[5] = {4, 4, 2, 2, 4};
    const int kinds[5] = {0, 0, 1, 0, 2};
    for (int i = 0; i < 5; ++i) {
        s.row_bolts[i] = bolts[i];
        s.row_bolt_kind[i] = kinds[i];
        s.row_pitches[i] = 80.0 + i;
    }
    const std::string text = Printed(&j->connection);
    EXPECT_TRUE(Has(text,
                    "5 Schraubenreihen mit je 4 Schrauben (maximal):\n"
                    " Reihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben,  Reihe 3: 2 Innenschrauben,  "
                    "Reihe 4: 2 Au\xE1"
                    "enschrauben\n Reihe 5: 0 Schrauben\n"))
        << text;
    EXPECT_TRUE(Has(text,
                    "Achsabstand zwischen Au\xE1"
                    "en- und Innenschraube w\xCE\\2\xCEr = 55.0 mm\n"))
        << text;
    EXPECT_TRUE(Has(text, "  p\xCE\\3-4\xCEr = 82.0 mm,\n   p\xCE\\4-5\xCEr = 83.0 mm\n")) << text;
}

// Flange angles: the rows on the beam flange in the singular for one row,
// the edge distance and pitch only from two rows on.
TEST(Joint_Print_Parameters, Flange_Angle_Rows_On_The_Beam_Flange) {
    Application app(153);
    Joint j;
    Joint_Reset(&j.r);
    Joint_Side& s = j->connection.right;
    s.connection_kind = kConnection_Flange_Angles;
    s.angle_rows = 1;
    std::string text = Printed(&j->connection);
    EXPECT_TRUE(Has(text, " 1 Schraubenreihe mit je 2 Schrauben am Tr\x84gerflansch\n")) << text;
    EXPECT_FALSE(Has(text, "am Tr\x84gerflansch voneinander")) << text;
    s.angle_rows = 2;
    text = Printed(&j->connection);
    EXPECT_TRUE(Has(text, " 2 Schraubenreihen mit je 2 Schrauben am Tr\x84gerflansch\n")) << text;
    EXPECT_TRUE(Has(text, "am Tr\x84gerflansch voneinander")) << text;
}

// A cover-plate splice states the slip class of its bolts where they are
// slip resistant (category C), with the slip factor of EN 1993-1-8 Table
// 3.7; bearing-type bolts have none to state.
TEST(Joint_Print_Parameters, Slip_Class_Of_A_Cover_Plate_Splice) {
    Application app(165);
    for (int slip : {1, 0}) {
        SCOPED_TRACE(slip);
        Joint j;
        Joint_Reset(&j.r);
        Joint_Connection& c = j->connection;
        ASSERT_EQ(c.right.connection_kind, kConnection_Cover_Plates);
        c.right.slip_class = 2;
        for (Splice_Plate_Set* set :
             {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
            for (Splice_Bolt_Group* g : {&set->left, &set->right}) {
                g->bolt.slip_resistant = slip;
                Bolt_Check(&g->bolt, nullptr, 0);
            }
        const std::string text = Printed(&c);
        EXPECT_EQ(Has(text, std::string("Gleitflächenklasse C (Reibungszahl ã = 0.30)\n"_cpv)),
                  slip == 1)
            << text;
    }
}

TEST(Joint_Print_Parameters, Profile_Of_A_Kind_Not_Admitted_Gives_1_And_Prints_On) {
    Application app(153);
    Joint j;
    Joint_Reset(&j.r);
    j->connection.column.profile.type = kType_Tube;
    int result = 0;
    Message_Capture messages;
    const std::string text = Printed(&j->connection, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has(text, "zugelassen!")) << text;
    EXPECT_TRUE(Has(text, "Nachweisparameter")) << text;
}

TEST(Joint_Print_Parameters, Nothing_Without_Connection_Or_File) {
    Joint j;
    EXPECT_EQ(Joint_Print_Parameters(nullptr, stdout, 0), 0);
    EXPECT_EQ(Joint_Print_Parameters(&j->connection, nullptr, 0), 0);
}

}  // namespace

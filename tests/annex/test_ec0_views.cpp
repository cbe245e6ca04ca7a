// Editor page and print of the EN 1990 partial and combination factors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "annex/ec0.h"
#include "annex/ec0_views.h"
#include "page_fixture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

class EC0_Views_Test : public Page_Test {
  protected:
    // The recommended values of EN 1990 in the active record.
    EC0_Params& Recommended() {
        EC0_Params& p = *NAD_Get_EC0();
        EC0_Defaults(&p);
        return p;
    }
    // Only the bridge group (position 1 of the EN 1990 word).
    void Bridges_Only() { Run_With_Part_Word(77, 0, "01"); }
};

TEST_F(EC0_Views_Test, BuildingTablesOfTheRecommendedFactors) {
    Recommended();
    const std::string text = Written_By(EC0_Print);
    EXPECT_EQ(text.find("#FLAGS 0x380\n#RESERVE_SPACE_CM 6\n#SHOWTABLE\n1 1 0\n"
                        " Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"
                        "0 0 -1 -1\n#END_OF_TEXT\n"),
              0u)
        << text;
    // EN 1990 Table A1.2(B): gamma_G 1.35 / 1.00, gamma_Q 1.50 / 0.
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n"
                        "  der ständigen und vorübergehenden Bemessungssituation\n"
                        "1 0 -1 -1 2\n 34 40\n"
                        " Einwirkungsart                     └╬\\Fsup╬r └╬\\Finf╬r\n"
                        " ständige Lasten                    1.35  1.00\n"
                        " veränderliche Lasten               1.50  0.00\n"
                        " Flüssigkeitsdruck/Maschinenlasten  1.35  0.00\n"
                        " Zwang                              1.00  0.00\n"
                        " Vorspannung                        1.00  1.00\n"
                        "#END_OF_TEXT\n"_cp),
              std::string::npos)
        << text;
    // EN 1990 Table A1.1, categories A and B: psi0 0.7, psi1 0.5, psi2 0.3.
    EXPECT_EQ(Line_With(text, "Wohn-"_cp),
              " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30"_cp);
    EXPECT_NE(text.find(" Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die "
                        "Erdbebenbemessungssituation\n1 0 -1 -1 4\n 30 41 47 53\n"_cp),
              std::string::npos);
}

TEST_F(EC0_Views_Test, RailModelsPrintTheFactorAInsteadOfPsi1) {
    EC0_Params& p = Recommended();
    // Whatever the markers hold, psi1 of these rows is the factor a.
    EC0_F(&p, 289) = EC0_F(&p, 292) = EC0_F(&p, 313) = 0.33;
    const std::string text = Written_By(EC0_Print);
    const char* const rows[] = {
        " LM 71                               0.80   a    0.00\n",
        " SW/0                                0.80   a    0.00\n",
        " Horizontaler Erddruck infolge       0.80   a    0.00\n"
        " Überschreitung der Verkehrslasten \n"_cp,
        " F╬\\wk╬r                                 0.75  0.50  0.00\n"_cp,
        " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"
        "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
        "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n"_cp,
    };
    for (const char* row : rows) EXPECT_NE(text.find(row), std::string::npos) << row;
    EXPECT_EQ(text.find("0.33"), std::string::npos);
}

TEST_F(EC0_Views_Test, BridgeTablesLeaveOutConstructionAndAccidentalKinds) {
    Recommended();
    Bridges_Only();
    const std::string text = Written_By(EC0_Print);
    EXPECT_EQ(text.find("Hochbau"), std::string::npos);
    EXPECT_EQ(
        text.find("#FLAGS 0x380\n#RESERVE_SPACE_CM 6\n#SHOWTABLE\n1 0 0\n"
                  " Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"
                  "#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp),
        0u)
        << text;
    // Four situations of twelve rows each; the construction kind, the
    // accidental and the earthquake kind have none.
    std::size_t rows = 0;
    for (std::size_t at = text.find("\n Temperatur     "); at != std::string::npos;
         at = text.find("\n Temperatur     ", at + 1))
        ++rows;
    EXPECT_EQ(rows, 4u + 1u);  // and the road row "Temperatur"
    EXPECT_EQ(text.find("\n Bauausführung "_cp), std::string::npos);
    EXPECT_EQ(text.find("außergwöhnliche"_cp), std::string::npos);
    EXPECT_EQ(text.find("\n Erdbeben "), std::string::npos);
}

TEST_F(EC0_Views_Test, BridgeGroupStartsBelowTheBuildingGroup) {
    EC0_Params& p = Recommended();
    struct Case {
        const char* what;
        bool bridges_only;
        int building_open;
        int bridge_y;
    };
    const Case cases[] = {
        {"building group closed", false, 0, 44},
        {"building group open", false, 1, 1555},
        {"building group not used", true, 1, 14},
    };
    for (const Case& c : cases) {
        if (c.bridges_only) Bridges_Only();
        EC0_Edit_Sheet(area_, &p, 1);
        const View_Node* building = Labelled("Faktoren für den Hochbau"_cp);
        ASSERT_EQ(building == nullptr, c.bridges_only) << c.what;
        if (building) {
            // Close or open the group as the user would, then rebuild.
            int* open = Nodes(VIEW_CHECKBOX)[0]->value;
            *open = c.building_open;
            EC0_Edit_Sheet(area_, &p, 1);
        }
        const View_Node* bridge = Labelled("Faktoren für den Brückenbau"_cp);
        ASSERT_NE(bridge, nullptr) << c.what;
        EXPECT_EQ(bridge->y, c.bridge_y + 15) << c.what;
        EXPECT_EQ(Nodes(VIEW_CHECKBOX).back()->y, c.bridge_y + 14) << c.what;
    }
}

TEST_F(EC0_Views_Test, PageOffersAFieldForEveryFactorButTheMarkers) {
    EC0_Params& p = Recommended();
    EC0_Edit_Sheet(area_, &p, 0);
    std::set<int> bound;
    for (const View_Node* n : Nodes(VIEW_FLOAT)) {
        bound.insert(static_cast<int>(n->number - p.factor) + 1);
        EXPECT_EQ(*n->enable, 0);  // read-only page
    }
    // Buildings: 22 pairs and 12 x 4 psi; bridges: 50 pairs, 14 + 7 + 31 rows
    // of three psi less the three markers, and the factor a for 1, 2, 3 tracks.
    EXPECT_EQ(bound.size(), 44u + 48u + 100u + 42u + 21u + 90u + 3u);
    for (int marker : {289, 292, 313}) EXPECT_EQ(bound.count(marker), 0u) << marker;
    // Pair of kind 11 (construction) nowhere; kind 13 only accidental, 14
    // only in the earthquake situation.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(bound.count(105 + 30 * s + 22), 0u) << s;
        EXPECT_EQ(bound.count(105 + 30 * s + 26), s == 1 ? 1u : 0u) << s;
        EXPECT_EQ(bound.count(105 + 30 * s + 28), s == 2 ? 1u : 0u) << s;
    }
    const View_Node* a2 = Field_Of(&EC0_F(&p, 382));
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->x, 281);
    EXPECT_EQ(a2->y, 1555 + 3052);
    // The rows carry their labels as text.
    const View_Node* label = Labelled("Horizontaler Erddruck infolge");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, Field_Of(&EC0_F(&p, 312))->y);
}

}  // namespace

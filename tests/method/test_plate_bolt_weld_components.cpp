// Components 9, 10, 11, 12, 19 and 20 of a joint side: what each needs
// before it runs, and the plate in tension worked by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "method/plate_bolt_weld_components.h"
#include "platform/cp850.h"
#include "print_capture.h"
#include "printlist/oli_stream.h"

namespace {

struct Fixture {
    Joint_Record joint{};
    std::unique_ptr<Joint_Result> result = std::make_unique<Joint_Result>();

    explicit Fixture(int kind) {
        joint.safety_factors.gamma_M0 = 1.0;
        joint.safety_factors.gamma_M2 = 1.25;
        joint.connection.joint_type = kJoint_Beam_Column;
        joint.connection.right.connection_kind = kind;
        joint.connection.right.bolts_per_row = 2;
    }
    Joint_Result_Side& Rs() { return result->side[0]; }
    int Run(int k, std::string* text, int level = 1) {
        int rc = 0;
        *text = Print_Capture([&](FILE* f) {
            rc = Plate_Bolt_Weld_Component(k, &joint, 0, result.get(), f, level, 0);
        });
        return rc;
    }
};

// Components that find nothing to compute say why, return 0 and leave
// their bit clear.
TEST(PlateBoltWeldComponents, MissingPartsAreNotCalculated) {
    struct Case {
        int k;
        int kind;
        const char* reason;
    };
    const Case cases[] = {
        {9, kConnection_End_Plate, "kein geschweißter Anschluss"_cp},
        {10, kConnection_End_Plate, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp},
        {11, kConnection_End_Plate, "keine Schrauben zur Querkraftübertragung vorhanden"_cp},
        {12, kConnection_End_Plate, "keine Schrauben zur Querkraftübertragung vorhanden"_cp},
        {19, kConnection_Welded, "keine Schweißnähte vorhanden"_cp},
    };
    for (const Case& c : cases) {
        Fixture x(c.kind);
        std::string text;
        EXPECT_EQ(x.Run(c.k, &text), 0) << c.k;
        EXPECT_TRUE(Has(text, c.reason)) << c.k;
        EXPECT_TRUE(Has(text, "Berechnung nicht durchgeführt"_cp)) << c.k;
        EXPECT_EQ(x.Rs().components_done, 0) << c.k;
    }
}

// Flange welds square to the plate are not inclined welds: nothing is
// computed and nothing printed.
TEST(PlateBoltWeldComponents, SquareFlangeWeldsNeedNoWeldComponent) {
    Fixture x(kConnection_Welded);
    x.Rs().weld_tension.a = x.Rs().weld_compression.a = 5.0;
    x.Rs().weld_tension.angle = x.Rs().weld_compression.angle = 90.0;
    std::string text;
    EXPECT_EQ(x.Run(19, &text), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(x.Rs().components_done, 0);
}

// The haunch needs the class of the compression flange unless the national
// annex's variant says otherwise.
TEST(PlateBoltWeldComponents, HaunchWithoutFlangeClassIsADataError) {
    Fixture x(kConnection_End_Plate);
    x.Rs().flange_class = 0;
    std::string text;
    EXPECT_EQ(x.Run(20, &text), 1);
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck"));
    EXPECT_TRUE(Has(text, "(Querschnittsklasse des Trägers)"_cp)) << text;
}

}  // namespace

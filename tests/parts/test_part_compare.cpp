// Which fields decide that two part records are alike: the cover-plate
// print and drawing take one set for both flanges, and one bolt group for
// both beams, when they compare equal.  Reals within 0.01, integers
// exactly; each row changes one field of a sound record.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "parts/weld_seam.h"

namespace {

// One case of a comparison table: change alters a copy of the sound record, equal is the verdict
// then expected, and what names the case in a failure message.
template <class R>
struct Row {
    // Rows are built from string literals, so the bare pointer stays valid for the whole run.
    const char* what;
    // Gets the copy by reference and alters it in place; the lambdas capture nothing, so a row
    // depends only on the record handed in.
    std::function<void(R&)> change;
    bool equal;
};

// Runs one comparison function over a table of single-field changes. The sound record must differ
// from the value a row sets, or a row expecting inequality would compare two identical records and
// fail.
template <class R>
void Expect_Rows(const R& sound, int (*equal)(const R*, const R*),
                 const std::vector<Row<R>>& rows) {
    // The record must equal itself before the rows mean anything; otherwise each row expecting
    // false would pass for the wrong reason.
    EXPECT_TRUE(equal(&sound, &sound));
    // A null second record has to give unequal; a null first record is not tried here.
    EXPECT_FALSE(equal(&sound, nullptr));
    for (const Row<R>& row : rows) {
        // A new copy for each row keeps the changes from adding up, so a wrong verdict points to
        // the one field named in the row.
        R changed = sound;
        row.change(changed);
        // The functions return int, so any nonzero result counts as equal.
        EXPECT_EQ(equal(&sound, &changed) != 0, row.equal) << row.what;
        // The swapped order matters where the record itself decides which fields count: in the
        // user_defined row one side is a table grade and the other a user steel, and both orders
        // must say unequal.
        EXPECT_EQ(equal(&changed, &sound) != 0, row.equal) << row.what;
    }
}

Material Steel(int grade, int user_defined) {
    Material m;
    Material_Init(&m);
    m.grade = grade;
    m.user_defined = user_defined;
    // One value for all three thickness ranges, so a user steel gets the same strengths whichever
    // range the check picks.
    m.f_y40 = m.f_y80 = m.f_y_over80 = 300.0;
    m.f_u40 = m.f_u80 = m.f_u_over80 = 450.0;
    // Must come after the fields are set, since the check derives the design values f_y and f_u
    // from them for t = 10 mm.
    Material_Check(&m, 10.0, nullptr, 0, nullptr);
    return m;
}

TEST(PartCompare, MaterialTableGradeAndUserSteel) {
    // A table grade is its grade: the stored strengths, E and beta_w are
    // left to it; the design values, the elastic constants and the kind count.
    Expect_Rows<Material>(Steel(2, 0), Materials_Equal,
                          {
                              {"grade", [](Material& m) { m.grade = 3; }, false},
                              {"user_defined", [](Material& m) { m.user_defined = 1; }, false},
                              {"kind", [](Material& m) { m.kind = 1; }, false},
                              {"f_y within 0.01", [](Material& m) { m.f_y += 0.009; }, true},
                              {"f_y", [](Material& m) { m.f_y += 0.02; }, false},
                              {"f_u", [](Material& m) { m.f_u -= 0.02; }, false},
                              {"G", [](Material& m) { m.G += 1.0; }, false},
                              {"alpha_T", [](Material& m) { m.alpha_T = 1.0; }, false},
                              {"stored f_y80", [](Material& m) { m.f_y80 = 1.0; }, true},
                              {"E", [](Material& m) { m.E = 1.0; }, true},
                              {"beta_w", [](Material& m) { m.beta_w = 1.0; }, true},
                              {"name", [](Material& m) { m.name[0] = 'X'; }, true},
                          });
    // The same grade as a user steel: setting f_y80 from 300 to 1 now makes the records unequal,
    // where the table grade above ignored it. The name still does not count.
    Expect_Rows<Material>(Steel(2, 1), Materials_Equal,
                          {
                              {"stored f_y80", [](Material& m) { m.f_y80 = 1.0; }, false},
                              {"stored f_u_over80", [](Material& m) { m.f_u_over80 = 1.0; }, false},
                              {"E", [](Material& m) { m.E = 1.0; }, false},
                              {"beta_w", [](Material& m) { m.beta_w = 1.0; }, false},
                              {"name", [](Material& m) { m.name[0] = 'X'; }, true},
                          });
}

TEST(PartCompare, PlateBoltWeldAndFactors) {
    Plate plate;
    Plate_Init(&plate);
    plate.t = 10.0, plate.b = 200.0, plate.l = 300.0;
    // Grade 2, so that the material row, which sets grade 0, is a real change; it shows that the
    // plate comparison looks into its material.
    plate.material = Steel(2, 0);
    Expect_Rows<Plate>(plate, Plates_Equal,
                       {
                           {"t within 0.01", [](Plate& p) { p.t += 0.005; }, true},
                           {"t", [](Plate& p) { p.t += 0.02; }, false},
                           {"l", [](Plate& p) { p.l = 301.0; }, false},
                           {"material", [](Plate& p) { p.material.grade = 0; }, false},
                       });

    Bolt bolt;
    // The rows start from the defaults, so a default changed to a row's value (grade 5, delta_e
    // 1.0) would break that row. The preloaded row flips its field and so holds for either
    // default.
    Bolt_Init_Default(&bolt);
    Expect_Rows<Bolt>(bolt, Bolt_Equal,
                      {
                          {"grade", [](Bolt& b) { b.grade = 5; }, false},
                          {"blind_hole", [](Bolt& b) { b.blind_hole = 1; }, false},
                          {"delta_e", [](Bolt& b) { b.delta_e = 1.0; }, false},
                          {"F_pC_given", [](Bolt& b) { b.F_pC_given = 1.0; }, false},
                          {"material", [](Bolt& b) { b.material.f_y += 1.0; }, false},
                          // The washers and what Bolt_Check derives do not count.
                          {"washers", [](Bolt& b) { b.washers = 1; }, true},
                          {"derived_grade", [](Bolt& b) { b.derived_grade = 3; }, true},
                          {"preloaded", [](Bolt& b) { b.preloaded = !b.preloaded; }, true},
                      });

    Weld_Seam seam;
    // Here too the rows lean on the defaults: e must start more than 0.01 away from 2.0, while
    // full_length is flipped and differs from either 0 or 1.
    Weld_Seam_Defaults(&seam);
    Expect_Rows<Weld_Seam>(seam, Weld_Seam_Equal,
                           {
                               {"kind", [](Weld_Seam& w) { w.kind = kWeld_Butt; }, false},
                               {"full_length", [](Weld_Seam& w) { w.full_length ^= 1; }, false},
                               {"e", [](Weld_Seam& w) { w.e = 2.0; }, false},
                               {"angle within 0.01", [](Weld_Seam& w) { w.angle += 0.005; }, true},
                           });

    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    // Set by hand so that the 1.1 of the rows lies well outside the tolerance: 1.25 against 1.1
    // and 1.0 against 1.1. Unlike in a material, the kind is left out of this comparison.
    sf.gamma_M0 = 1.0, sf.gamma_M2 = 1.25, sf.gamma_M_fi = 1.0;
    Expect_Rows<Safety_Factors>(
        sf, Safety_Factors_Equal,
        {
            {"standard", [](Safety_Factors& f) { f.standard = 1; }, false},
            {"gamma_M2", [](Safety_Factors& f) { f.gamma_M2 = 1.1; }, false},
            {"gamma_M,fi", [](Safety_Factors& f) { f.gamma_M_fi = 1.1; }, false},
            {"kind", [](Safety_Factors& f) { f.kind = 2; }, true},
        });
}

}  // namespace

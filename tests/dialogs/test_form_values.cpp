// Number rows: display units, integer shadows, limits and the end of a
// dialog level.
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "foundation/messages.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

using namespace std::string_literals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Number rows are built on a headless form over the fixture's values_ and ints_ arrays, and the
// tests then look at the added nodes and at the variables themselves. Adding a row registers its
// variable by address at the current dialog level and scales it in place to the shown unit, and
// leaving or committing the level scales it back. Integers take a detour through a double that the
// field edits. The tests therefore depend on call order: a value read before the level ends is in
// display units, one read after it in stored units.
class Values : public Form_Fixture {
  protected:
    void TearDown() override {
        Message_Force_Stdout(nullptr);
        Form_Fixture::TearDown();
    }
};

// The page is rebuilt ten times with the same row, as happens while a dialog is open. The factor
// 0.001 may act on the first build only: 2500 becomes 2.5, while a second pass would leave 0.0025.
TEST_F(Values, DisplayUnitsHoldWhileTheLevelIsOpenAndConvertOnce) {
    double& force = values_[0];
    force = 2500.0;  // N, shown in kN
    for (int build = 0; build < 10; ++build) {
        Rebuild();
        EXPECT_EQ(Add_Form_Number(0, 20, &force, 0.001, 8, 3, nullptr), 8 * 8 + 15);
    }
    EXPECT_EQ(Format_View_Float(*Last_Node()), "   2.500");
    EXPECT_DOUBLE_EQ(force, 2.5);
    // The commit brings back 2500, and rows added after it still register, as the moment below
    // shows.
    Commit_Form_Dialog_Level(0);
    EXPECT_DOUBLE_EQ(force, 2500.0);

    // Two rows of one double in one level convert it once.
    double& moment = values_[1];
    moment = 2.5;
    Add_Form_Number(0, 20, &moment, 1000, 8, 1, nullptr);
    Add_Form_Symbol_Value_Row(0, 40, "M", "Ed", &moment, 1000, 8, 1, "kNm", nullptr);
    EXPECT_DOUBLE_EQ(moment, 2500.0);
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(moment, 2.5);
}

// The fixture has already opened level 1, so entering gives 2. The outer value goes 3, 30, 300 on
// the way in and 300, 30, 3 on the way out, each leave undoing just the factor of its own level.
TEST_F(Values, LevelsKeepTheirOwnRegistrations) {
    double& outer = values_[0];
    double& inner = values_[1];
    outer = 3, inner = 4;
    Add_Form_Number(0, 20, &outer, 10, 8, 1, nullptr);
    EXPECT_EQ(Enter_Form_Dialog_Level(), 2);
    Add_Form_Number(0, 20, &inner, 10, 8, 1, nullptr);
    // Found only at its own level: a nested dialog converts it once more.
    Add_Form_Number(0, 20, &outer, 10, 8, 1, nullptr);
    EXPECT_DOUBLE_EQ(outer, 300);
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(inner, 4);
    EXPECT_DOUBLE_EQ(outer, 30);
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(outer, 3);
    EXPECT_EQ(Form_Dialog_Level(), 0);
    // With both levels closed the count starts again at 1. Entering beyond FORM_MAX_LEVELS is
    // refused with -1.
    for (int i = 1; i <= FORM_MAX_LEVELS; ++i) EXPECT_EQ(Enter_Form_Dialog_Level(), i);
    EXPECT_EQ(Enter_Form_Dialog_Level(), -1);
}

// A row that finds no free registry entry could not be scaled back at the end of the level. It
// therefore keeps its stored value, 1 and not 100, and is locked even though the caller passes an
// enable flag of 1.
TEST_F(Values, RowsBeyondTheRegistryAreReadOnlyAndNeverConverted) {
    for (int i = 0; i < FORM_REGISTRY_SIZE; ++i) {
        values_[i] = 1;
        Add_Form_Number(0, 20, &values_[i], 100, 8, 1, nullptr);
    }
    EXPECT_EQ(Last_Node()->enable, &Form_Enabled_Always);
    double& extra = values_[FORM_REGISTRY_SIZE];
    extra = 1;
    const int editable = 1;
    Add_Form_Number(0, 20, &extra, 100, 8, 1, &editable);
    EXPECT_DOUBLE_EQ(extra, 1);
    EXPECT_EQ(Last_Node()->enable, &Form_Enabled_Never);
    EXPECT_EQ(Current_Form().last.state, -1);
    Leave_Form_Dialog_Level();
    EXPECT_DOUBLE_EQ(extra, 1);
    EXPECT_DOUBLE_EQ(values_[0], 1);
    EXPECT_DOUBLE_EQ(values_[FORM_REGISTRY_SIZE - 1], 1);
}

// The comparison uses the two shown decimals: 10.004 reads as 10.00 and stays untouched, while
// 10.01 is cut to 10.00 with a message. Without a name the value is still clamped, but silently.
TEST_F(Values, CheckedNumberIsKeptWithinItsLimitsAtTheShownDecimals) {
    // Messages have to go to stdout for the capture below to see them; TearDown ends the
    // redirection.
    Message_Force_Stdout(stdout);
    struct Case {
        double value;
        const char* name;
        double expected;
        std::string message;
    };
    const Case cases[] = {
        {10.004, "Dicke", 10.004, ""},
        {10.01, "Dicke", 10.00,
         "HINWEIS: Dicke darf den Wert 10.00 nicht "s + "überschreiten"_cp + ".\n"},
        {0.99, "Dicke", 1.00, "HINWEIS: Dicke darf den Wert 1.00 nicht unterschreiten.\n"},
        // A name is text, never a format.
        {12.0, "a %s %n", 10.00,
         "HINWEIS: a %s %n darf den Wert 10.00 nicht "s + "überschreiten"_cp + ".\n"},
        {12.0, nullptr, 10.00, ""},
    };
    for (const Case& c : cases) {
        double& value = values_[0];
        value = c.value;
        CaptureStdout();
        EXPECT_EQ(Add_Form_Checked_Number(0, 20, &value, 1, 8, 2, 1, 10, c.name, nullptr), 79);
        EXPECT_EQ(GetCapturedStdout(), c.message) << c.value;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.value;
    }
}

TEST_F(Values, DensityFieldClampsEveryEditTo500To2200) {
    double& density = values_[0];
    density = 1000;
    int enabled = 1;
    EXPECT_EQ(Add_Form_Density_Field(0, 20, &density, &enabled), 79);
    const View_Node* field = Last_Node();
    ASSERT_EQ(field->kind, VIEW_FLOAT);
    EXPECT_STREQ(field->text, "%8.1f");
    for (auto [typed, kept] : {std::pair{450.0, 500.0}, {2500.0, 2200.0}, {1800.0, 1800.0}}) {
        density = typed;
        // Calling the field's check by hand stands for the end of an edit: the typed 450 becomes
        // 500, and 2500 becomes 2200.
        field->check_function(0, field->number);
        EXPECT_DOUBLE_EQ(density, kept) << typed;
    }
    Begin_Form(-1);
    EXPECT_EQ(Add_Form_Density_Field(0, 20, &density, &enabled), 79);
}

// The field edits a double that belongs to the integer, and the integer picks up the edit later,
// at the next build or when the level ends. The typed 6.5 is rounded to 7 on the rebuild.
TEST_F(Values, IntegersAreEditedThroughTheirShadows) {
    int& count = ints_[0];
    int other = 7;
    EXPECT_EQ(Registered_Int_Value(&other), FORM_UNREGISTERED_INT);
    count = 4;
    EXPECT_EQ(Add_Form_Integer(0, 20, &count, 3, nullptr), 39);
    EXPECT_EQ(Registered_Int_Value(&count), 4);
    double* shadow = Last_Node()->number;
    EXPECT_EQ(shadow, Int_Shadow_Of(&count));
    EXPECT_STREQ(Last_Node()->text, "%3.0f");
    *shadow = 6.5;  // the user's edit
    Rebuild();
    Add_Form_Integer(0, 20, &count, 3, nullptr);
    EXPECT_EQ(count, 7);
    Set_Int_Shadow(&count, 2);
    EXPECT_DOUBLE_EQ(*shadow, 2);

    int& limited = ints_[1];
    limited = 50;
    // The limits 1 to 12 act on the shadow at once, so 50 becomes 12 there. The integer is checked
    // after the level has ended, when its registration is gone too.
    Add_Form_Integer_Limited(0, 20, &limited, 3, 1, 12, nullptr);
    EXPECT_DOUBLE_EQ(*Int_Shadow_Of(&limited), 12);
    Leave_Form_Dialog_Level();
    EXPECT_EQ(limited, 12);
    EXPECT_EQ(Registered_Int_Value(&limited), FORM_UNREGISTERED_INT);
}

TEST_F(Values, ReadOnlyRowLiesOnAGreyBoxAcrossItsField) {
    const int read_only = -1;
    const int background = Get_Form_Background_Color();
    Set_Form_Text_Color(Nearest_RGB_Color(0, 88, 176));
    int& count = ints_[0];
    // The row is 4 x 8 + 15 = 47 wide. The box's right edge is inclusive, so its coordinates
    // differ by 46.
    EXPECT_EQ(Add_Form_Integer(10, 20, &count, 4, &read_only), 47);
    const auto boxes = Nodes(VIEW_FILLED_RECT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(220, 220, 220));
    EXPECT_EQ(boxes[0]->x2 - boxes[0]->x, 46);
    EXPECT_EQ(Get_Form_Background_Color(), background);
    EXPECT_EQ(Last_Node()->enable, &Form_Enabled_Never);
    // The text colour lightened by 40 %: L 0.345 -> 0.483 at the same hue.
    EXPECT_EQ(Last_Node()->colour, Nearest_RGB_Color(0, 123, 246));
}

TEST_F(Values, ValueRowAddsLabelFieldAndUnit) {
    double& thickness = values_[0];
    // "ab" 14: the field starts at 14 + 6, its node 7 further, the unit 3
    // after its 6 x 8 + 15 pixels, "mm" taking 20 + 3.
    EXPECT_EQ(Add_Form_Value_Row(10, 20, "ab", &thickness, 6, 1, "mm", nullptr), 20 + 63 + 3 + 23);
    const auto fields = Nodes(VIEW_FLOAT);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->x, 10 + 20 + 7);
    EXPECT_EQ(Nodes(VIEW_TEXT).back()->x, 10 + 20 + 63 + 3);
    // Without label and unit their gaps vanish as well, leaving the bare field of 6 x 8 + 15 = 63.
    // A field of 0 characters gives width 0 despite its label and unit.
    EXPECT_EQ(Add_Form_Value_Row(10, 20, "", &thickness, 6, 1, "", nullptr), 63);
    EXPECT_EQ(Add_Form_Value_Row(10, 20, "ab", &thickness, 0, 1, "mm", nullptr), 0);
}

}  // namespace

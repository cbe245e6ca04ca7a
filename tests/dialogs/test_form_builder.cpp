// The form builder's state, labels, input rows and drawings, checked on the
// nodes it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "dialogs/form_rows.h"
#include "form_fixture.h"
#include "platform/cp850.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"

namespace {

using Form = Form_Fixture;

// Calls the form builder's functions and checks the widths they return and the nodes they append
// to the view area. A row is built from left to right: each function places its nodes relative to
// the given point and returns the width it takes. Font, colours, transform and line drawing are
// state of the current form that the calls share, so tests set it before they build and start a
// new page with Rebuild where nodes are counted. A state pointer decides colour and editability;
// null counts as enabled. Text widths are exact pixel numbers and depend on the fonts' metrics.
TEST_F(Form, WidthRuleMeasuresMarkupAndAddsTheStyleAllowance) {
    const std::string ab = "ab", xy = "xy";
    struct Case {
        const char* text;
        int font;
        int expected;
    };
    const int ab_width = Text_Width_In_Font("ab", RFONT_STANDARD);  // 14
    // Visible text costs its measured width plus 3, and bold or style 2 adds 2 even to an empty
    // text: bold \"ab\" is 14 + 5 = 19. The byte CE opens and closes markup: the digits after C
    // and the content of an H segment are not measured. The literals are split because a hex
    // escape swallows every hex digit that follows, so B or C directly behind CE would become part
    // of the number.
    const Case cases[] = {
        {"", RFONT_STANDARD, 0},
        {"", RFONT_STANDARD | FORM_STYLE2, 2},
        {"", RFONT_STANDARD | FORM_BOLD, 2},
        {"ab", RFONT_STANDARD, ab_width + 3},
        // Bold is measured plain: only the allowance is added.
        {"ab", RFONT_STANDARD | FORM_BOLD, ab_width + 5},
        {"\xCE"
         "Bab\xCE"
         "r",
         RFONT_STANDARD, ab_width + 3},
        {"\xCE"
         "Ba\xCE"
         "r",
         RFONT_STANDARD, 0},
        {"x\xCEH!!\xCEry", RFONT_STANDARD, Text_Width_In_Font("xy", RFONT_STANDARD) + 3},
        {"\xCE"
         "C255 ab\xCE"
         "c",
         RFONT_STANDARD, ab_width + 3},
        // Without its closing byte a segment ends the measuring.
        {"ab\xCE"
         "Bcd",
         RFONT_STANDARD, ab_width + 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Form_Text_Width(c.text, c.font), c.expected) << c.text << " " << c.font;
    EXPECT_EQ(ab_width, 14);
}

TEST_F(Form, LabelsReturnTheirWidthsAndPlaceTheirTexts) {
    int off = 0;
    // "abcdm" measures 38, so the width rule gives 41.
    EXPECT_EQ(Add_Form_Aligned_Label(100, 50, "abcdm", 0, 4, nullptr), 41);
    const View_Node* centred = Last_Node();
    EXPECT_EQ(centred->x, 100 - 21);
    EXPECT_EQ(centred->y, 59);
    EXPECT_EQ(Add_Form_Aligned_Label(100, 50, "abcdm", 4, 1, nullptr), 41);
    EXPECT_EQ(Last_Node()->x, 59);
    EXPECT_EQ(Last_Node()->y, 55);

    // Symbol M (11) with index "Ed" in the small font (6 + 5): 11 + 3, then
    // 11 + 4; bold 11 + 3 + 2, then 11 + 6.
    EXPECT_EQ(Add_Form_Symbol(10, 20, "M", "Ed", nullptr), 29);
    EXPECT_EQ(Last_Node()->x, 10 + 14 + 1);
    EXPECT_EQ(Last_Node()->y, 21);
    EXPECT_EQ(Last_Node()->font, RFONT_SMALL);
    EXPECT_EQ(Last_Node()->x2, 0);  // plain
    EXPECT_EQ(Add_Form_Bold_Symbol(10, 20, "M", "Ed", nullptr), 33);
    EXPECT_EQ(Last_Node()->x2, 1);  // bold
    // With an empty index only the symbol's own 14 pixels remain; the extra 4 of the index are not
    // charged.
    EXPECT_EQ(Add_Form_Symbol(10, 20, "M", "", nullptr), 14);

    // Style-2 labels: measured + 5, or 2; a disabled label is grey.
    EXPECT_EQ(Add_Form_Label_Style2(0, 0, "ab", &off), 19);
    EXPECT_EQ(Last_Node()->colour, Form_Grey());
    EXPECT_EQ(Add_Form_Label_Style2(0, 0, "", nullptr), 2);
    EXPECT_EQ(Add_Form_Label_Printf(0, 0, "%d%%", 5), Form_Text_Width("5%", RFONT_STANDARD));
    EXPECT_EQ(Last_Node()->colour, Get_Form_Text_Color());

    // Underlined and boxed labels draw their line and box first.
    EXPECT_EQ(Add_Form_Underlined_Label(30, 40, "ab", nullptr), 21);
    const auto lines = Nodes(VIEW_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 28);
    EXPECT_EQ(lines[0]->x2, 49);
    EXPECT_EQ(lines[0]->y, 43);
    EXPECT_EQ(Add_Form_Boxed_Label(30, 40, "", nullptr), 6);
    const auto boxes = Nodes(VIEW_FILLED_RECT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->colour, Get_Form_Background_Color());
}

TEST_F(Form, WithoutAFormNothingIsAdded) {
    // A negative area number means that there is no form. The functions below then return width 0
    // and add no node instead of failing.
    Begin_Form(-1);
    int selected = 0;
    char buffer[8] = "ab";
    EXPECT_EQ(Add_Form_Label(0, 0, "Text", nullptr), 0);
    EXPECT_EQ(Add_Form_Symbol(0, 0, "M", "Ed", nullptr), 0);
    EXPECT_EQ(Add_Form_Radio(0, 0, "a", 1, &selected, nullptr), 0);
    EXPECT_EQ(Add_Form_Text_Field(0, 0, buffer, 0, nullptr), 0);
    EXPECT_EQ(Add_Form_Float(0, 0, &values_[0], 8, 2, nullptr), 0);
    Add_Form_Line(0, 0, 10, 10);
    Add_Form_Filled_Rect(0, 0, 10, 10);
    EXPECT_TRUE(Nodes().empty());
}

TEST_F(Form, BeginFormTakesOriginAndEscapeAreaFromItsPageArea) {
    int dx = 0, dy = 0;
    // Font and colour are changed first, so that the defaults found afterwards must come from
    // Begin_Form.
    Set_Form_Font(4098);
    Set_Form_Text_Color(Nearest_RGB_Color(255, 0, 0));
    Begin_Form(area_);
    EXPECT_EQ(Get_Form_Font(), RFONT_STANDARD);
    EXPECT_EQ(Get_Form_Text_Color(), BLACK_CI);
    EXPECT_EQ(Get_Form_Background_Color(), WHITE_CI);
    // No page area has been registered for this view area yet, which leaves the origin at -1000.
    EXPECT_EQ(Current_Form().origin_x, -1000);

    // Registered first but for another view area: it must be passed over, since the match goes by
    // area and not by order.
    Register_Page_Area(7, area_ + 1, 1, 2, 3, 4, nullptr, nullptr);
    Register_Page_Area(5, area_, 20, 30, 420, 330, &dx, &dy);
    Begin_Form(area_);
    EXPECT_EQ(Current_Form().escape_area, 5);
    EXPECT_EQ(Current_Form().origin_x, 20);
    EXPECT_EQ(Current_Form().origin_y, 30);
    // The form keeps the address and not the value, so the variable has to live as long as the
    // form uses it.
    EXPECT_EQ(Current_Form().displacement_x, &dx);
}

TEST_F(Form, IndentLevelsStartAtBasePlusSteps) {
    EXPECT_EQ(Indent_Position(2), 50);
    Set_Indent_Base(7.5);
    // One step of 20 from 7.5 gives 27.5, which is cut off and not rounded.
    EXPECT_EQ(Indent_Position(1), 27);
    // The colour limits below need the default base back: levels 1 and 2 then begin at 30 and 50,
    // so 29 still has the colour of level 0.
    Indent_Defaults();
    Init_Indent_Colors();
    EXPECT_EQ(Indent_Color(29), BLACK_CI);
    EXPECT_EQ(Indent_Color(30), Nearest_RGB_Color(132, 97, 66));
    EXPECT_EQ(Indent_Color(50), Nearest_RGB_Color(64, 128, 192));
    EXPECT_EQ(Indent_Color_Dark(50), Nearest_RGB_Color(0, 0, 150));
    // A level above 2 sets level 2; a negative one nothing.
    Set_Indent_Color(7, 123);
    Set_Indent_Color(-1, 456);
    EXPECT_EQ(Indent_Color(1000), 123);
    EXPECT_EQ(Indent_Color(0), BLACK_CI);
    // The colours outlast the form, so they are put back for the tests that follow.
    Init_Indent_Colors();
}

TEST_F(Form, FixedTextFieldHoldsExactlyItsWidth) {
    struct Case {
        const char* text;
        int c;
        const char* expected;
    };
    for (const Case& c : {Case{"ab", 5, "ab   "}, Case{"abcdefg", 5, "abcde"}, Case{"", 0, ""}}) {
        char buffer[16] = {};
        std::strcpy(buffer, c.text);
        // The caller's buffer itself is padded with blanks or cut to the width, so it needs room
        // for that many characters and the terminator.
        Add_Form_Fixed_Text_Field(0, 20, buffer, c.c, nullptr);
        EXPECT_STREQ(buffer, c.expected) << c.text;
        EXPECT_EQ(Last_Node()->kind, VIEW_TEXT_FIELD);
        EXPECT_EQ(Last_Node()->aux, c.c);  // capacity
    }
    // Widths beyond the work buffer are cut to 266 characters.
    std::vector<char> big(400, 'x');
    big[399] = '\0';
    // The text is 399 characters long and the width 300, yet only 266 characters remain in the
    // buffer.
    Add_Form_Fixed_Text_Field(0, 20, big.data(), 300, nullptr);
    EXPECT_EQ(std::strlen(big.data()), 266u);

    char limited[16] = "abc";
    // Ten characters are stored but four are visible, and the row width follows the visible ones:
    // 4 x 8 + 19 = 51.
    EXPECT_EQ(Add_Form_Limited_Text_Field(0, 20, limited, 10, 4, nullptr), 4 * 8 + 19);
    EXPECT_STREQ(limited, "abc       ");
    EXPECT_EQ(Last_Node()->y2, 4);  // visible length
}

TEST_F(Form, RowStatesDecideColourAndEditability) {
    const int text = Get_Form_Text_Color(), grey = Form_Grey();
    struct Case {
        int state;
        int colour;
        int* enable;
    };
    // Only 1 can be edited. With -1 the field is locked but keeps the normal colour; 0 and 2 are
    // locked and grey. The enable pointers are compared by address, because the nodes refer to
    // shared variables.
    for (const Case& c : {Case{1, text, &Form_Enabled_Always}, Case{-1, text, &Form_Enabled_Never},
                          Case{0, grey, &Form_Enabled_Never}, Case{2, grey, &Form_Enabled_Never}}) {
        char buffer[8] = "ab";
        const int width = Add_Form_Text_Field(10, 20, buffer, 0, &c.state);
        EXPECT_EQ(width, Text_Width_In_Font("ab", 0) + 16);
        const View_Node* field = Last_Node();
        EXPECT_EQ(field->x, 17);
        EXPECT_EQ(field->colour, c.colour) << c.state;
        EXPECT_EQ(field->enable, c.enable) << c.state;
        // The row leaves its rectangle with the form: from 13 pixels above y to 5 below, and up to
        // the returned width.
        const Form_Last_Element& last = Current_Form().last;
        EXPECT_EQ(last.x2, 10 + width);
        EXPECT_EQ(last.y1, 7);
        EXPECT_EQ(last.y2, 25);
    }
}

TEST_F(Form, SelectedRadioIsBoldOnlyWhileEnabled) {
    int selected = 2, on = 1, off = 0;
    // The button's value equals selected, so it is the chosen one. Its label starts 20 pixels to
    // the right, and the width is the text's 14 plus 23.
    EXPECT_EQ(Add_Form_Radio(0, 20, "ab", 2, &selected, &on), 14 + 23);
    EXPECT_EQ(Last_Node()->x2, 1);  // bold
    EXPECT_EQ(Last_Node()->x, 20);
    Add_Form_Radio(0, 20, "ab", 2, &selected, &off);
    EXPECT_EQ(Last_Node()->x2, 0);
    EXPECT_EQ(Last_Node()->colour, Form_Grey());
    EXPECT_EQ(Current_Form().last.state, 0);
    // Without a label only the 13 pixels of the button itself are counted.
    EXPECT_EQ(Add_Form_Radio(0, 20, nullptr, 3, &selected, &on), 13);
    Set_Form_Font(RFONT_STANDARD | FORM_STYLE2);
    EXPECT_EQ(Add_Form_Radio(0, 20, "ab", 3, &selected, &on), 14 + 25);
}

TEST_F(Form, CheckboxHasAWhiteBoxOnlyOnTheDefaultBackground) {
    int checked = 1;
    const int editable = 1, read_only = -1;
    // This is the default background, the one on which the box gets a white rectangle of its own.
    // The form's background colour must be the same afterwards.
    Set_Form_Background_Color(Nearest_RGB_Color(255, 251, 240));
    Add_Form_Checkbox(5, 20, "ab", &checked, &editable);
    auto boxes = Nodes(VIEW_FILLED_RECT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->colour, WHITE_CI);
    EXPECT_EQ(Get_Form_Background_Color(), Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Last_Node()->x2, 1);  // bold while checked

    // Read-only: shown with a plain copy of its label.
    Rebuild();
    Set_Form_Background_Color(Nearest_RGB_Color(255, 251, 240));
    Add_Form_Checkbox(5, 20, "ab", &checked, &read_only);
    EXPECT_EQ(Nodes(VIEW_CHECKBOX).size(), 1u);
    // The value stays visible although the box cannot be switched, and the label comes from a
    // separate text node.
    EXPECT_EQ(Nodes(VIEW_CHECKBOX)[0]->enable, &Form_Enabled_Never);
    EXPECT_EQ(Nodes(VIEW_TEXT).size(), 1u);

    Rebuild();
    Set_Form_Background_Color(Nearest_RGB_Color(200, 200, 200));
    Add_Form_Checkbox(5, 20, "ab", &checked, &editable);
    EXPECT_TRUE(Nodes(VIEW_FILLED_RECT).empty());
}

TEST_F(Form, ChoiceListSkipsSeparatorsUpwards) {
    char texts[4][8] = {"Stahl", "----", "----", "Beton"};
    int colours[4] = {1, 2, 3, 4};
    int flags[4] = {0, GRADE_LIST_SEPARATOR, GRADE_LIST_SEPARATOR, 0};
    Grade_List list;
    list.count = 4;
    list.item_length = 8;
    list.texts = &texts[0][0];
    list.colours = colours;
    list.flags = flags;
    // Points at the second separator. The search goes upwards over entry 1, also a separator, and
    // stops at 0; the caller's variable is changed by this.
    int selected = 2;
    const int width = Add_Form_Choice_List(0, 20, &list, &selected, nullptr);
    EXPECT_EQ(selected, 0);
    const View_Node* choice = Last_Node();
    ASSERT_EQ(choice->kind, VIEW_CHOICE_FIELD);
    EXPECT_STREQ(choice->target.entries[3].text, "Beton");
    EXPECT_EQ(choice->target.entries[3].colour, 4);
    EXPECT_EQ(width, Form_Column_Width(&texts[0][0], 8, 4, RFONT_STANDARD));

    // The entry table lives as long as its node, over later choices.
    Add_Form_Choice(0, 40, &texts[0][0], nullptr, 8, 4, &selected, nullptr);
    EXPECT_STREQ(choice->target.entries[0].text, "Stahl");
    // An item length of 1 and a count of 0 are both refused with width 0.
    EXPECT_EQ(Add_Form_Choice(0, 40, &texts[0][0], nullptr, 1, 4, &selected, nullptr), 0);
    EXPECT_EQ(Add_Form_Choice(0, 40, &texts[0][0], nullptr, 8, 0, &selected, nullptr), 0);
}

TEST_F(Form, ColumnWidthRoundsTheWidestTextDownToEightPixels) {
    // "abcdiii" measures 37 (40 by the width rule), "ab" 14 (17).
    char texts[2][8] = {"abcdiii", "ab"};
    // The 40 of the width rule is already a multiple of 8, and 33 is added. The bare 37 would be
    // rounded down to 32 and give 65.
    EXPECT_EQ(Form_Column_Width(&texts[0][0], 8, 2, RFONT_STANDARD), 73);
    // Without texts only the fixed 33 pixels are left.
    EXPECT_EQ(Form_Column_Width(&texts[0][0], 8, 0, RFONT_STANDARD), 33);
}

TEST_F(Form, BitmapButtonRectangleFollowsTheModes) {
    int target = 0;
    struct Case {
        int vertical, horizontal;
        int x1, y1;
    };
    // Mode 0 puts the corner at the point, vertical 2 and horizontal 1 move it by the full height
    // and width, and 4 by half: (100 - 10, 50 - 5) is (90, 45).
    for (const Case& c : {Case{0, 0, 100, 50}, Case{2, 1, 80, 40}, Case{4, 4, 90, 45}}) {
        Rebuild();
        Add_Bitmap_Button(area_, 100, 50, 20, 10, c.vertical, c.horizontal, "act_but.bmp",
                          "work_but.bmp", WHITE_CI, 7, &target, 1);
        const auto buttons = Nodes(VIEW_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->x, c.x1);
        EXPECT_EQ(buttons[0]->y, c.y1);
        EXPECT_EQ(buttons[0]->x2, c.x1 + 20);
        EXPECT_EQ(Current_Form().last.y2, c.y1 + 10);
    }
    Rebuild();
    // The last argument switches the button off: a plain picture with the second bitmap takes its
    // place, and nothing can be clicked.
    Add_Bitmap_Button(area_, 100, 50, 20, 10, 0, 0, "act_but.bmp", "work_but.bmp", WHITE_CI, 7,
                      &target, 0);
    EXPECT_TRUE(Nodes(VIEW_BUTTON).empty());
    ASSERT_EQ(Nodes(VIEW_BITMAP).size(), 1u);
    EXPECT_STREQ(Nodes(VIEW_BITMAP)[0]->text, "work_but.bmp");
}

TEST_F(Form, LinesConvertWorldPointsAndRoundHalfAway) {
    // The ends show the rounding: 0.4 becomes 0, 10.6 becomes 11, and -0.5 goes away from zero to
    // -1.
    Add_Form_Line(0.4, 0, 10.6, -0.5);
    const View_Node* line = Last_Node();
    EXPECT_EQ(line->x, 0);
    EXPECT_EQ(line->y, 0);
    EXPECT_EQ(line->x2, 11);
    EXPECT_EQ(line->y2, -1);
    EXPECT_EQ(line->colour, Get_Form_Text_Color());

    // A quarter turn and a scale of 2 take (1, 0) to (0, -2). The cosine of a rounded pi / 2 is
    // not exactly zero, hence the tolerance for x.
    Set_Form_Transform(0, 0, std::numbers::pi / 2, 2);
    double x = 1, y = 0;
    Form_World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(y, -2);
    Form_Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // A distance is only scaled, not affected by the turn: 5 x 2 = 10.
    EXPECT_DOUBLE_EQ(Form_Pixel_Distance(0, 0, 3, 4), 10);

    // With offset, angle and scale all in use, the way back must undo the way there. The
    // conversions change their arguments in place and do not round to whole pixels.
    Set_Form_Transform(5, -3, 0.3, 1.5);
    x = 7.25, y = -2.5;
    Form_World_To_Pixel(&x, &y);
    Form_Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 7.25, 1e-12);
    EXPECT_NEAR(y, -2.5, 1e-12);
}

TEST_F(Form, DiscsAreFilledWithInscribedRectangles) {
    // The number of rectangles grows with the radius, but more slowly than the radius itself.
    for (auto [r, count] : {std::pair{5.0, 16u}, {50.0, 32u}, {150.0, 65u}}) {
        Rebuild();
        Add_Form_Disc(0, 0, r);
        const auto rects = Nodes(VIEW_FILLED_RECT);
        EXPECT_EQ(rects.size(), count) << r;
        // The first is the vertical diameter.
        EXPECT_EQ(rects[0]->y, int(r));
        EXPECT_EQ(rects[0]->y2, -int(r));
    }
}

TEST_F(Form, LineDrawingOffKeepsOnlyTheFills) {
    // Outlines check this switch, fills do not. The later count of 17 is one filled rectangle plus
    // the 16 of a disc of radius 5.
    Set_Form_Line_Drawing(0);
    const double xs[3] = {0, 10, 20}, ys[3] = {0, 5, 0};
    Add_Form_Line(0, 0, 1, 1);
    Add_Form_Rectangle(0, 0, 10, 10);
    Add_Form_Circle(0, 0, 10);
    Add_Form_Arc(0, 0, 10, 0, 1);
    Add_Form_Polyline(3, xs, ys);
    Add_Form_Dimension_Line(2, 0, 0, 100, 0, 20);
    EXPECT_TRUE(Nodes().empty());
    Add_Form_Filled_Rect(0, 0, 10, 10);
    Add_Form_Disc(0, 0, 5);
    EXPECT_EQ(Nodes(VIEW_FILLED_RECT).size(), 17u);

    Set_Form_Line_Drawing(1);
    Rebuild();
    Add_Form_Circle(0, 0, 10);
    // One line for every 5 degrees: 360 / 5 = 72.
    EXPECT_EQ(Nodes(VIEW_LINE).size(), 72u);
    Rebuild();
    // 1.5 radians are about 85.9 degrees. The 18 points at full steps give 17 lines, and the rest
    // behind 85 degrees is not drawn.
    Add_Form_Arc(0, 0, 10, 0, 1.5);  // points at 0, 5, ... 85 degrees
    EXPECT_EQ(Nodes(VIEW_LINE).size(), 17u);
    Rebuild();
    // A single point still yields one line node.
    Add_Form_Polyline(1, xs, ys);
    EXPECT_EQ(Nodes(VIEW_LINE).size(), 1u);
}

TEST_F(Form, DimensionLineReachesFivePixelsBeyondItsPoints) {
    Add_Form_Dimension_Line(2, 10, 20, 110, 20, 15);
    const auto lines = Nodes(VIEW_LINE);
    ASSERT_EQ(lines.size(), 3u);
    // The measured line, then the extension lines from 5 pixels below to d above.
    EXPECT_EQ(lines[0]->x, 5);
    EXPECT_EQ(lines[0]->x2, 115);
    EXPECT_EQ(lines[1]->x, 10);
    EXPECT_EQ(lines[1]->y, 15);
    EXPECT_EQ(lines[1]->y2, 35);
    EXPECT_EQ(lines[2]->x, 110);
}

TEST_F(Form, PolygonBoxFillsTheLastPolygonAtTheBoxCorner) {
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, -8};
    Add_Form_Polygon(3, xs, ys);
    const View_Node* box = Last_Node();
    ASSERT_EQ(box->kind, VIEW_CALLBACK_BOX);
    EXPECT_EQ(box->y2, -8);
    log_.Clear();
    // A polygon is not filled when it is added but when its box is drawn, so the callback is run
    // by hand here. The points are taken relative to the corner (100, 200): (10, 0) becomes (110,
    // 200) and (0, -8) becomes (100, 192).
    box->draw_function(100, 200, 100, 192, box->object.user);
    const auto fills = Lines_With("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NE(fills[0].find("100 200 110 200 100 192"), std::string::npos) << fills[0];
}

}  // namespace

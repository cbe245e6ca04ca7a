// Sketch frame: scale choice, box, opening codes, scale text and the note on
// scale beside narrow sketches.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp850.h"
#include "printlist/grafic_fixture.h"
#include "printlist/oli_colours.h"
#include "printlist/sketch_frame.h"

namespace {

const std::string kNote1 = "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"_cp;
const std::string kNote2 = "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.";

class Sketch_Frame_Test : public Grafic_Test {
  protected:
    void SetUp() override {
        Grafic_Test::SetUp();
        Init_Plot_Styles();
        Sketch_Frame = Sketch_Frame_State{0.0, 0.0, 0};
    }
    // One sketch W x c mm with margins e = f, g = h = 0; returns the scale
    // and leaves everything written in `text`.
    double Frame(double W, double c, double e, double l) {
        const double s = Sketch_Begin(W, 0.0, c, e, e, 0.0, 0.0, l, print.f);
        Sketch_End(print.f);
        text = print.Text();
        return s;
    }
    std::string text;
};

TEST_F(Sketch_Frame_Test, ChosenScaleFitsTheHeight) {
    // 400 x 200 mm, e = f = 0.6: 14.4 cm x 4 cm available, the height
    // governs with 100 x 200 / 4 = 5000, so 0.02 cm per mm: 9.6 x 5.0 cm.
    EXPECT_DOUBLE_EQ(Frame(400.0, 200.0, 0.6, 0.0), 50.0);
    EXPECT_NEAR(Sketch_Frame.box_width, 9.6, 1e-12);
    EXPECT_NEAR(Sketch_Frame.box_height, 5.0, 1e-12);
    EXPECT_EQ(Count_Of(text, "M 1:"), 0);
    // Window: 0.2 cm left of the origin, f + 0.2 above the top, 2e + 0.2
    // right of the sketch, 0.2 below it (paper cm).
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.200000 9.400000 4.800000 -0.200000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n50 0 0 0\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" 31\n 53\n -1\n#Y_POSITION_CM 1 -0.5\n"), std::string::npos) << text;
    // 9.6 cm is narrower than 10 cm: the note stands beside the box.
    EXPECT_NE(text.find("#Y_POSITION_CM 1 -5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(kNote1), std::string::npos);
    EXPECT_NE(text.find(kNote2), std::string::npos);
}

TEST_F(Sketch_Frame_Test, FixedScaleThatFitsIsWrittenAtTheLowerRight) {
    // 1:10: 0.01 cm per mm, box 4 + 1.6 = 5.6 cm by 2 + 1.0 = 3.0 cm.
    EXPECT_DOUBLE_EQ(Frame(400.0, 200.0, 0.6, 10.0), 100.0);
    EXPECT_NEAR(Sketch_Frame.box_width, 5.6, 1e-12);
    EXPECT_NEAR(Sketch_Frame.box_height, 3.0, 1e-12);
    // Lower right window corner (415 mm, -20 mm) at 0.01 cm per mm.
    EXPECT_NE(text.find(" 9 5.400000 -0.200000 5.400000 -0.200000 204 «M 1:10.0»"_cp),
              std::string::npos)
        << text;
}

TEST_F(Sketch_Frame_Test, FixedScaleKeptUpToExactly16By5) {
    struct Case {
        double W, c, l;
        bool kept;
    };
    const Case cases[] = {
        // 1440 mm at 1:10 with e = 0.6: 14.4 + 1.6 = 16.0 cm wide.
        {1440.0, 100.0, 10.0, true},
        // 400 mm high at 1:10 with f = 0.6: 4.0 + 1.0 = 5.0 cm.
        {100.0, 400.0, 10.0, true},
        // 16.5 cm and 5.1 cm: the scale is chosen and not written.
        {1490.0, 100.0, 10.0, false},
        {100.0, 410.0, 10.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W + c.c);
        Print_File fresh;
        const double s = Sketch_Begin(c.W, 0.0, c.c, 0.6, 0.6, 0.0, 0.0, c.l, fresh.f);
        Sketch_End(fresh.f);
        EXPECT_EQ(s == 100.0, c.kept);
        EXPECT_EQ(Count_Of(fresh.Text(), "M 1:"), c.kept ? 1 : 0);
        EXPECT_LE(Sketch_Frame.box_width, 16.0 + 1e-9);
        EXPECT_LE(Sketch_Frame.box_height, 5.0 + 1e-9);
    }
}

TEST_F(Sketch_Frame_Test, NoteOnlyBesideBoxesNarrowerThan10cm) {
    // At 1:10 with e = 0.6 the box is W/100 + 1.6 cm wide.
    struct Case {
        double W;
        bool note;
    };
    const Case cases[] = {{830.0, true} /* 9.9 cm */, {1040.0, false} /* 12 cm */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        Print_File fresh;
        Sketch_Begin(c.W, 0.0, 100.0, 0.6, 0.6, 0.0, 0.0, 10.0, fresh.f);
        Sketch_End(fresh.f);
        EXPECT_EQ(Count_Of(fresh.Text(), kNote1), c.note ? 1 : 0);
    }
}

TEST_F(Sketch_Frame_Test, EmptySketchOpensNothingAndKeepsTheBox) {
    Frame(400.0, 200.0, 0.6, 0.0);
    for (const double c : {0.0, 200.0}) {
        Print_File fresh;
        const double W = c > 0.0 ? 0.0 : 400.0;
        EXPECT_EQ(Sketch_Begin(W, 0.0, c, 0.6, 0.6, 0.0, 0.0, 7.0, fresh.f), 7.0);
        Sketch_End(fresh.f);
        EXPECT_EQ(fresh.Text(), "");
        EXPECT_NEAR(Sketch_Frame.box_width, 9.6, 1e-12);
    }
}

}  // namespace

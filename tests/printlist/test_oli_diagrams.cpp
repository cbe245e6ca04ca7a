// Value diagrams along a member, charts, curve graphics and value diagrams in
// a box: labels and marks where the diagram turns, windows and tick formats,
// empty ranges and the caller's values left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printlist/grafic_fixture.h"
#include "printlist/oli_diagrams.h"
#include "printlist/oli_graphic.h"
#include "symbol_codes.h"

namespace {

using Texts = std::vector<std::string>;

class Diagram_Test : public Grafic_Test {};

TEST_F(Diagram_Test, ForceDiagramLabelsEndsAndTurns) {
    Begin(-10.0, -20.0, 10.0, 20.0);
    Oli_Force_Diagram d;
    Oli_Force_Diagram_Init(&d, 5);
    d.x_b = 4.0;
    const double values[5] = {0.0, 5.0, 10.0, 5.0, 0.0};
    for (int i = 0; i < 5; ++i) d.positions[i] = i, d.values[i] = values[i];
    Oli_Force_Diagram_Draw(&d);
    const std::string c = Codes();
    EXPECT_EQ(Texts_Of(c), (Texts{"0.00", "10.00", "+", "0.00"}));
    // The maximum, drawn below the axis (negate), its label 0.3 cm beyond.
    const auto label = Numbers_Of(Lines_Of(c, " 9 ")[1]);
    EXPECT_NEAR(label[0], 2.0, 1e-9);
    EXPECT_NEAR(label[1], -10.3, 1e-9);

    // A copy owns its arrays; the drawing leaves the record as it was.
    Oli_Force_Diagram copy;
    Oli_Force_Diagram_Init(&copy, 0);
    Oli_Force_Diagram_Copy(&copy, &d);
    Oli_Force_Diagram_Free(&d);
    EXPECT_EQ(copy.count, 5);
    EXPECT_EQ(copy.values[2], 10.0);
    EXPECT_EQ(d.values, nullptr);

    // A member shorter than 1 mm on the print draws nothing.
    Begin(-10.0, -20.0, 10.0, 20.0);
    copy.x_b = 0.05;
    Oli_Force_Diagram_Draw(&copy);
    EXPECT_EQ(Codes(), "");
    Oli_Force_Diagram_Free(&copy);
}

TEST_F(Diagram_Test, DefaultChartWindowAndTickFormats) {
    Oli_Chart chart;
    Oli_Chart_Defaults(&chart);
    ASSERT_EQ(Oli_Chart_Begin(print.f, &chart), 0);
    // -12.5 ... 112.5 at 0.04 cm per unit, both ways.
    const std::string all = Read_From(print.f, 0);
    EXPECT_NE(all.find("\n-0.500000 4.500000 -0.500000 4.500000\n"), std::string::npos);
    EXPECT_EQ(Texts_Of(all), (Texts{"", ""}));  // captions only, no ticks
    Oli_Grafic_End();

    struct Case {
        double step;
        const char* first_label;
    };
    for (const Case& k : {Case{0.05, "0.05"}, Case{0.5, "0.5"}, Case{5.0, "5"}}) {
        Print_File f;
        Oli_Chart_Defaults(&chart);
        chart.x_max = 1.0;
        chart.x_step = k.step;
        ASSERT_EQ(Oli_Chart_Begin(f.f, &chart), 0);
        const Texts texts = Texts_Of(Read_From(f.f, 0));
        ASSERT_GE(texts.size(), 2u);
        if (k.step < 1.0) {
            EXPECT_EQ(texts[1], k.first_label);
        } else {
            EXPECT_EQ(texts.size(), 2u);  // no tick inside 0 ... 1
        }
    }
}

TEST_F(Diagram_Test, EmptyRangesWriteNothing) {
    Oli_Chart chart;
    Oli_Chart_Defaults(&chart);
    chart.x_max = 0.0004;  // 0 at three decimals
    EXPECT_EQ(Oli_Chart_Begin(print.f, &chart), 1);
    Oli_Grafic_End();
    const double xs[3] = {1.0, 2.0, 3.0}, ys[3] = {1.0, 2.0, 3.0};
    Oli_Curve_Grafic(print.f, 3, xs, ys, 1, 0, 5.0, 5.0);
    EXPECT_EQ(Read_From(print.f, 0), "");

    // All x 0: no range, no division by zero, nothing written.
    Oli_Grafic.grafic_open = 1;
    const double zeros[3] = {0.0, 0.0, 0.0};
    Oli_Curve_Grafic(print.f, 3, zeros, ys, 1, 0, 5.0, 5.0);
    Oli_Curve_Grafic(print.f, 3, xs, zeros, 1, 0, 5.0, 5.0);
    EXPECT_EQ(Read_From(print.f, 0), "");

    // Positive values: the origin 1 cm inside the lower left corner.
    Oli_Curve_Grafic(print.f, 3, xs, ys, 1, 0, 6.0, 3.0);
    EXPECT_EQ(Read_From(print.f, 0).substr(0, 54),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 7.000000 -1.000");
}

TEST_F(Diagram_Test, ValueDiagramLeavesTheCallersValues) {
    Begin(0.0, 0.0, 20.0, 20.0);
    const double xs[3] = {0.0, 1.0, 2.0};
    double ys[3] = {5.0, 5.0, 5.0};
    ASSERT_EQ(Oli_Value_Diagram(0.0, 0.0, 10.0, 10.0, xs, ys, 3, "V", "", 0.5), 1);
    EXPECT_EQ(ys[0], 5.0);
    EXPECT_EQ(ys[2], 5.0);
    // The diagram spans 0 ... 5 and starts and ends on the base line.
    const auto poly = Numbers_Of(Lines_Of(Codes(), " 18 ")[0]);
    EXPECT_NEAR(poly[1], 0.46, 1e-9);  // closing point at the base
    EXPECT_NEAR(poly[3], 0.46, 1e-9);  // first value set to 0 in the copy

    Begin(0.0, 0.0, 20.0, 20.0);
    EXPECT_EQ(Oli_Value_Diagram(0.0, 0.0, 10.0, 10.0, xs, ys, 1, "V", "", 0.5), 0);
    EXPECT_EQ(Oli_Value_Diagram(0.0, 0.0, 0.55, 10.0, xs, ys, 3, "V", "", 0.5), 0);  // W < 0.1
    EXPECT_EQ(Codes(), "");
}

TEST_F(Diagram_Test, ValueDiagramTickSteps) {
    struct Case {
        double lo, hi;
        Texts labels;  // tick labels in order, then the caption
    };
    const Case cases[] = {
        {0.0, 0.05, {"0.02", "0.04", "V"}},
        {0.0, 500.0, {"200", "400", "V"}},
        {-3.0, 7.0, {"0", "5", "V"}},
        {5.0, 10.0, {"6", "8", "10", "V"}},
    };
    for (const Case& k : cases) {
        Begin(0.0, 0.0, 20.0, 20.0);
        const double ys[2] = {k.lo, k.hi};
        ASSERT_EQ(Oli_Value_Diagram_Stations(0.0, 0.0, 10.0, 10.0, 0.0, 1.0, ys, 2, "V", "", 0.5),
                  1);
        EXPECT_EQ(Texts_Of(Codes()), k.labels) << k.hi;
    }
}

}  // namespace

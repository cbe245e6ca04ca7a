/*
 * Opens and closes the graphic block around a sketch and works out how model millimetres become
 * paper centimetres. Sketch_Begin leaves the box size and an open flag in Sketch_Frame; Sketch_End
 * uses them to close the block and place the note beside it. The sketch itself is drawn between
 * the two calls, with the scale that Sketch_Begin returned.
 */
#include "printlist/sketch_frame.h"

#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"

Sketch_Frame_State Sketch_Frame = {0.0, 0.0, 0};

namespace {

constexpr double kMax_Width = 16.0;   // cm of paper
constexpr double kMax_Height = 5.0;   // cm of paper
constexpr double kNote_Width = 10.0;  // narrower boxes get the note on scale
// A box computed as exactly 16 cm or 5 cm may come out a rounding error
// above it; it still fits.
constexpr double kFit_Tolerance = 1e-9;

}  // namespace

double Sketch_Begin(double a, double b, double c, double e, double f, double g, double h, double l,
                    FILE* file) {
    if (c < 0.001 || a + b < 0.001) return l;
    const double W = a + b;
    const double room_x = 2.0 * e + g + 0.4, room_y = f + h + 0.4;
    bool fixed = false;
    double w = 0.0;
    // w is paper cm per model mm: l = 10 gives 0.01, so a sketch 400 mm wide takes 4 cm plus
    // room_x. If either side is too large, the fixed scale is dropped.
    if (l > 0.001) {
        w = 0.1 / l;
        fixed = W * w + room_x <= kMax_Width + kFit_Tolerance &&
                c * w + room_y <= kMax_Height + kFit_Tolerance;
    }
    if (!fixed) w = Choose_Drawing_Scale(W, c, kMax_Width - room_x, kMax_Height - room_y, 1);

    Sketch_Frame.box_width = W * w + room_x;
    Sketch_Frame.box_height = c * w + room_y;
    Sketch_Frame.open = 1;

    // Margins are paper cm, so dividing by w turns them into model mm; 0.2 cm on each side makes
    // the 0.4 in room_x and room_y.
    const double x1 = -0.2 / w, y1 = c + (f + 0.2) / w;
    const double x2 = W + (g + 0.2 + 2.0 * e) / w, y2 = -(h + 0.2) / w;
    Oli_Grafic_Begin(file, x1, y1, x2, y2, w, w, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    Fprintf_If_Open(Oli_Grafic.out, " 8 %d\n", 6);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 1);
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 0, " ", 0);
    Oli_Set_Dimension_Style(8);
    Plot_Set_Style_Color(Style_Black);
    if (fixed) Oli_Text_Printf(x2, y2, 0, 1, "M 1:%.1lf", 0.1 / w);
    return 1.0 / w;
}

void Sketch_End(FILE* file) {
    if (!Sketch_Frame.open) return;
    Sketch_Frame.open = 0;
    Oli_Scope_End();
    Oli_Grafic_End();
    OLI_setYPositionCM(file, 1, -0.5f);
    const double bw = Sketch_Frame.box_width, bh = Sketch_Frame.box_height;
    if (bw < kNote_Width && bw > 0.1 && bh > 0.1) {
        // The note starts 0.5 cm beyond the box width; the stored position is restored after it,
        // so its lines don't shift what follows.
        OLI_storeYPosition(file, 1);
        OLI_setYPositionCM(file, 1, float(-bh));
        OLI_setMarginsCM(file, 1, float(bw + 0.5), 0.0f);
        OLI_Set_Text_Style(3);
        OLI_Printf(file, "%s",
                   "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n"_cp);
        OLI_Printf(file, "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n");
        OLI_End_Text(file);
        OLI_Set_Text_Style(4);
        OLI_restoreYPosition(file, 1);
        OLI_setMarginsCM(file, 1, -8.0f, 0.0f);
    }
}

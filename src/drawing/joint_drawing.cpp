/*
 * Draws a joint into the print list and, on request, into the position's plot file, and builds the
 * text that labels its fasteners. Joint_Draw_Plot measures the joint, settles the scale and the
 * room at the right, and passes one Joint_Drawing through the steps: the parts of the drawn sides,
 * their annotations, the end views and finally the separate part views. The order matters, since
 * the scale rests on the measured size and every paper distance on the scale. Name, number and
 * title of the plot file are shared pointers, which Register_Position_Plot sets beforehand.
 */
#include "drawing/joint_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "drawing/column_beam_details.h"
#include "drawing/cover_plate_view.h"
#include "drawing/detail_section.h"
#include "drawing/joint_drawing_frame.h"
#include "drawing/joint_drawing_internal.h"
#include "drawing/part_views.h"
#include "foundation/ctools.h"
#include "foundation/messages.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "joint/joint_operations.h"
#include "joint/splice_sets.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/replacing_output.h"
#include "platform/wrx_stdio.h"
#include "printlist/markup.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_styled.h"
#include "sketches/profile_plot.h"

namespace {

const char* g_plot_name = nullptr;
int g_plot_failures = 0;
const char* g_position_number = nullptr;
const char* g_position_title = nullptr;

const char* Or_Empty(const char* s) {
    return s ? s : "";
}

// A side s is drawn when the joint has it alone, or has both and the
// caller asks for both or for that one.
bool Side_Drawn(const Joint_Connection* c, int side_arg, int s) {
    // A one-sided joint is drawn whichever side the caller names: with the joint on the right and
    // side_arg left, the right side still appears.
    if (c->joint_side == s) return true;
    return c->joint_side == kSide_Both && (side_arg == kSide_Both || side_arg == s);
}

int Kind_Fails(const Steel_Profile& p, const int* kinds) {
    Steel_Profile copy = p;  // the check completes the section values; the joint stays as it is
    return Profile_Type_Check(&copy, kinds, nullptr, 0, "");
}

// The profile kinds that can be drawn; 0 when every drawn side can be drawn,
// else 1 + the index of the first side that cannot.
int Profile_Kinds_Fail(const Joint_Drawing& D) {
    const Joint_Connection& c = *D.c;
    // Lists of allowed kinds, each ended by -1. Cover plates allow one kind more than the other
    // connections, and angles have a list of their own.
    static const int kI[] = {4, -1};
    static const int kI_Flat[] = {4, 1, -1};
    static const int kI_Angle[] = {4, 3, -1};
    for (int s = 0; s < 2; ++s) {
        if (!D.drawn[s]) continue;
        const Joint_Side& side = s == 0 ? c.right : c.left;
        const int* kinds = side.connection_kind == kConnection_Cover_Plates ? kI_Flat : kI;
        // The column is checked again for each side, because the allowed kinds depend on that
        // side's connection.
        bool fail = Joint_Drawing_Has_Column(&c) && Kind_Fails(c.column.profile, kinds);
        fail = fail || Kind_Fails(side.beam.profile, kinds);
        // A cover-plate splice also needs the left beam, even when the right side alone is drawn.
        if (side.connection_kind == kConnection_Cover_Plates)
            fail = fail || Kind_Fails(c.left.beam.profile, kinds);
        if (side.connection_kind == kConnection_Flange_Angles)
            fail = fail || Kind_Fails(side.angle_profile, kI_Angle);
        if (fail) return s + 1;
    }
    return 0;
}

// The plain sketch of the beam's profile in place of the drawing.
double Profile_Sketch_Instead(Joint_Drawing& D, int s, FILE* file) {
    // s indexes D.c, which may be the mirrored copy of a splice; its left side is then a copy of
    // the right one.
    const Joint_Side& side = s == 0 ? D.c->right : D.c->left;
    OLI_Printf(file, "%sTrägerprofil:\n"_cp, Print_Line_Prefix);
    OLI_End_Text(file);
    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.x = 0.0;
    params.y = 0.0;
    params.scale = 0.0;
    params.fill_row = D.styles.web_style.row;
    params.outline_row = 0;
    params.pen = 2;
    params.profile = &side.beam.profile;
    // Stiffeners are handed over for a haunched beam alone; otherwise the parameters keep their
    // initial values.
    if (side.beam.has_haunch) {
        params.stiffener = side.beam.stiffeners;
        params.stiffener_plate = &side.beam.stiffener_plate;
        params.stiffener_cut = side.beam.stiffener_cope;
    }
    return Plot_Profile(&params, file, 1, 1, 1);
}

// Opens the position's plot file for the window of the drawing; reports a
// file that cannot be created.
int Open_Plot_File(const Joint_Drawing& D) {
    // A missing name brings a warning but does not count as a failure; g_plot_failures counts
    // files that could not be created or completed.
    if (!g_plot_name || !*g_plot_name) {
        Message_Warning("Keine Plotdatei der Position angegeben");
        return 0;
    }
    // Written beside the earlier plot file, which it replaces only when whole.
    FILE* f = Replacing_Open(g_plot_name);
    if (!f) {
        ++g_plot_failures;
        Message_Warning("Die Plotdatei %s kann nicht angelegt werden: %s", g_plot_name,
                        File_Error_Text(Replacing_Last_Error()));
        return 0;
    }
    // The buffer is handed over before the first output to the file.
    WRX_Give_Output_Buffer(f);
    const double R = D.R;
    // This window is fixed at 2.8 cm to the right and 0.6 cm below, while the printed graphic
    // follows the label columns n and rows m. The two agree for n = 4 and m = 2.
    Plot_Open_Colour(f, -0.4 * R, D.H + 1.8 * R, D.Xr + 2.8 * R, -0.6 * R, D.w, 0.0, "%s: %s",
                     Or_Empty(g_position_number), Or_Empty(g_position_title));
    return 1;
}

// The scale the drawing is drawn at, fixed by the print options or chosen.
void Scale_Note(const Joint_Drawing& D) {
    // R is object mm per paper cm, so an offset of 0.4 * R is 4 mm on paper at every scale.
    const double R = D.R;
    char note[40];
    Joint_Drawing_Scale_Note(R, note, sizeof note);
    Plot_Set_Style_Color(10);
    // A cover-plate splice has its note in the lower left corner. Otherwise the note goes to the
    // left end for side 0, to the right end for side 1, and to the middle when both are asked for.
    if (D.c->joint_type == kJoint_Beam_Splice &&
        D.c->right.connection_kind == kConnection_Cover_Plates)
        Oli_Text_Printf(-0.4 * R, -0.6 * R, 2, 3, "%s", note);
    else if (D.side_arg == 0)
        Oli_Text_Printf(-0.4 * R, -0.4 * R, 0, 3, "%s", note);
    else if (D.side_arg == 1)
        Oli_Text_Printf(D.Xr + 0.4 * R, -0.4 * R, 0, 1, "%s", note);
    else
        Oli_Text_Printf(D.Xr / 2.0, -0.4 * R, 0, 4, "%s", note);
    Plot_Set_Style_Color(0);
}

// A beam splice is one-sided in the record: its right side stands for both
// halves.  With end plates the elevation shows the other half as the
// mirror image of the right one, so that both plates with the layer
// between them and both beams are drawn.
bool Splice_Partner(const Joint_Connection& c) {
    return c.joint_type == kJoint_Beam_Splice && c.joint_side == kSide_Right &&
           c.right.connection_kind == kConnection_End_Plate;
}

void Draw_Side(Joint_Drawing& D, int s) {
    Joint_Drawing_Side S;
    Joint_Drawing_Side_Setup(&D, s, &S);
    // Read before Joint_Drawing_Column, which gets D to write to. The web plate and the stiffeners
    // of the column thus belong to the side that finds the column not yet drawn, and are not
    // repeated for the second side.
    const bool column_pass = !D.column_drawn;
    Joint_Drawing_Column(&D, &S);
    if (column_pass) Joint_Drawing_Column_Web_Plate(&D, &S);
    Joint_Drawing_Head_Plates(&D, &S);
    Joint_Drawing_Column_Stiffeners(&D, &S, column_pass);
    // A cover-plate splice is drawn as a whole by its own function; the beam parts and the switch
    // below do not apply to it.
    if (Joint_Drawing_Is_Cover_Splice(D.c)) {
        Joint_Drawing_Cover_Splice(&D, &S);
        Joint_Drawing_Fastener_Label(&D, &S);
        return;
    }
    Joint_Drawing_Beam(&D, &S);
    Joint_Drawing_Haunch(&D, &S);
    Joint_Drawing_Beam_Stiffeners(&D, &S);
    Joint_Drawing_Ribs(&D, &S);
    Joint_Drawing_End_Plate_Splice(&D, &S);
    Joint_Drawing_Beam_Web_Plate(&D, &S);
    switch (S.side->connection_kind) {
        case kConnection_End_Plate:
            Joint_Drawing_End_Plate(&D, &S);
            Joint_Drawing_Bolts(&D, &S);
            break;
        case kConnection_Flange_Angles:
            Joint_Drawing_Flange_Angles(&D, &S);
            break;
        case kConnection_Welded:
            Joint_Drawing_Welded(&D, &S);
            Joint_Drawing_Fastener_Label(&D, &S);
            break;
        default:
            break;
    }
}

// The plan views of the cover plates, side by side right of the widest
// part view drawn before (x_m, paper cm).
void Cover_Plate_Views(const Joint_Drawing& D, FILE* file, double scale, double x_m) {
    const Joint_Connection& c = *D.c;
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setYPositionCM(file, 1, -0.5f);
    const Splice_Plate_Set& top = c.cover_plates_top;
    const Splice_Plate_Set& web = c.cover_plates_web;
    const Splice_Plate_Set& bottom = c.cover_plates_bottom;
    // All views share one window of L_max by H_max, so that they come out at the same scale and
    // height. A flange with inner plates counts twice its width, because the second figure stands
    // above the first.
    double L_max = 0.0, H_max = 0.0;
    for (const Splice_Plate_Set* set : {&top, &web, &bottom}) {
        if (!set->outer_present) continue;
        L_max = std::max(L_max, set->outer.l);
        const bool doubled = set != &web && set->inner_present;
        H_max = std::max(H_max, doubled ? 2.0 * set->outer.b : set->outer.b);
    }
    // Without a fixed scale each view gets a third of 16 cm less 2 cm of spacing, about 3.3 cm,
    // and a height of 8 cm.
    const double k =
        scale > 0.1 ? D.w
                    : Choose_Drawing_Scale(L_max, H_max, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 3.0, 1);
    // Written as a negation so that a NaN ends here too, before the division.
    if (!(k > 0.0)) return;
    // step is the paper width of a view plus 2 cm: L_max = 300 at k = 0.01 gives 5 cm.
    const double s = 1.0 / k, step = k * L_max + 2.0;
    // The height is stored once and restored after each flange view, which sets the next view
    // beside the last one instead of below it.
    OLI_storeYPosition(file, 1);
    OLI_setMarginsCM(file, 1, float(x_m), 0.0f);
    const int plate_row = D.styles.plate_style.row, plate_pattern = D.styles.plate_style.pattern;
    for (const auto& [set, position] :
         {std::pair{&top, kCover_Top}, std::pair{&bottom, kCover_Bottom}}) {
        if (!set->outer_present) continue;
        // Flag value 6 contains kCover_Inner_Figure; the web view below passes 2 and so asks for
        // no second figure.
        Plot_Cover_Plate_View(plate_row, plate_pattern, set, s, L_max, H_max, c.beam_gap, position,
                              file, 6);
        x_m += step;
        OLI_restoreYPosition(file, 1);
        OLI_setMarginsCM(file, 1, float(x_m), 0.0f);
    }
    // The web comes last and takes the margin the loop left, so missing flange plates leave no
    // empty place.
    if (web.outer_present && !Joint_Drawing_Cover_Web_Only(&c))
        Plot_Cover_Plate_View(plate_row, plate_pattern, &web, s, L_max, H_max, c.beam_gap,
                              kCover_Web, file, 2);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setYPositionCM(file, 1, -0.5f);
}

// The part views of the side drawn alone after the graphic block: the
// detail section of flange angles and the cover-plate views.
void Part_Views(const Joint_Drawing& D, FILE* file, double scale) {
    const Joint_Connection& c = *D.c;
    // A call for both sides gets no part views.
    if (D.side_arg == kSide_Both) return;
    // With x_0 = 0 the views choose a scale of their own; a scale above 0.1 makes them follow the
    // main drawing.
    const double x_0 = scale > 0.1 ? D.R : 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const bool draws =
            c.joint_side == pass || (c.joint_side == kSide_Both && D.side_arg == pass);
        if (!draws) continue;
        const double w_1 =
            Plot_Detail_Section(D.styles.plate_style.row, D.styles.plate_style.pattern, &c, 0.0,
                                0.0, x_0, pass, file, 6);
        const double w_2 = Plot_Detail_Section_AB(
            D.styles.web_style.row, D.styles.web_style.pattern, &c, x_0, pass, nullptr, file);
        // W gathers the widest view so far, the place from which the splice and cover-plate views
        // start to the right.
        double W = std::max({w_1, w_2, 0.0});
        // The print level sets the mode first, but the frame-corner and T-joint variants below
        // replace it, whatever the level.
        int mode = D.print_level >= 2 ? 14 : 6;
        if (Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2))
            mode = 18;
        else if (Is_Variant(c, kJoint_Frame_Corner, 3))
            mode = 22;
        W = std::max(
            W, Plot_Column_Beam_Details(D.styles.plate_style.row, D.styles.plate_style.pattern, &c,
                                        0.0, 0.0, x_0, pass, nullptr, file, mode, 0));
        const Joint_Side& side = pass == 0 ? c.right : c.left;
        if (Is_Variant(c, kJoint_Frame_Corner, 1) && side.connection_kind == kConnection_Welded &&
            side.beam.has_end_plate_splice)
            Plot_End_Plate_Splice_View(D.styles.plate_style.row, D.styles.plate_style.pattern, &c,
                                       W, x_0, pass, nullptr, file);
        if (file && side.connection_kind == kConnection_Cover_Plates)
            Cover_Plate_Views(D, file, scale, W);
    }
}

// Room on the right of the drawn content (D.Xr), with the shifts it
// makes of the end view (D.gap[0]) and of the right labels (D.x_R).
void Right_Room(Joint_Drawing& D) {
    const double R = D.R;
    const Joint_Connection& c = *D.c;
    const bool cover_splice =
        c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates;
    // Expects W, R, n and gap to be final and may run once per drawing, because the shifts are
    // added to what is there. For W = 800, R = 100 and no gap, an unsymmetric cover-plate splice
    // gives 800 + 120 + 60 + 60 = 1040.
    D.Xr = D.W + std::fmax(D.gap[0], (cover_splice ? 1.2 : 0.6) * R);
    if (cover_splice) {
        if (!Joint_Drawing_Cover_Symmetric(&c)) {
            D.Xr += 0.6 * R;
            D.x_R += 0.6 * R;
        }
    }
    if (c.joint_type == kJoint_Beam_Splice) D.Xr += 0.6 * R;
    // The mirrored half needs 1.2 cm more, and the right labels move along by the same amount.
    if (D.partner) {
        D.Xr += 1.2 * R;
        D.x_R += 1.2 * R;
    }
    // Here the end view, the labels and the right edge all shift together, so that their distances
    // from one another stay the same.
    if (D.n == 6 && (c.joint_type == kJoint_Beam_Column || c.joint_type == kJoint_T_Joint)) {
        D.Xr += 1.2 * R;
        D.gap[0] += 1.2 * R;
        D.x_R += 1.2 * R;
    }
}

}  // namespace

void Register_Position_Plot(const char* file_name, const char* number, const char* title) {
    // The pointers are kept, not the texts: the caller's strings must stay valid until the last
    // drawing that uses them.
    g_plot_name = file_name;
    g_position_number = number;
    g_position_title = title;
}

bool Position_Plot_Registered() {
    return g_plot_name != nullptr;
}

int Position_Plot_Failures() {
    // The count runs on over all drawings and is not reset here; a caller who wants the failures
    // of one drawing compares it before and after.
    return g_plot_failures;
}

void Joint_Drawing_Fill_Outline(int n, double* xs, double* ys, const Joint_Drawing_Style& style) {
    Plot_Set_Style_Color(style.row);
    Oli_Fill_Pattern(style.pattern);
    // The outline follows the fill, which would otherwise cover half its width, and style colour 0
    // stays set for the next part.
    Oli_Fill_Polygon(n, xs, ys);
    Plot_Set_Style_Color(0);
    Oli_Polyline(n, xs, ys);
}

void Joint_Drawing_Plot_Layer_Pen(const Joint_Drawing* D, int layer, int pen) {
    // Does nothing while no plot file is open, so drawing steps can call it without asking.
    if (!D || !D->plot_open) return;
    Plot_Set_Layer(layer);
    Plot_Set_Pen(pen);
}

void Joint_Drawing_Break_Line(const Joint_Drawing* D, double x1, double y1, double x2, double y2) {
    const double L = std::hypot(x2 - x1, y2 - y1);
    // A line without length has no direction, and the division by L below would fail.
    if (!D || !(L > 0.0)) return;
    const double a = 0.15 * D->R;
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L, nx = uy, ny = -ux;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // A zigzag in the middle, with the line running on by a at both ends. From (0, 0) to (100, 0)
    // with R = 20, a is 3: x goes -3, 47, 49, 51, 53, 103 and y goes 0, 0, -3, 3, 0, 0.
    const double xs[6] = {
        x1 - a * ux, mx - a * ux, mx - a / 3.0 * ux + a * nx, mx + a / 3.0 * ux - a * nx,
        mx + a * ux, x2 + a * ux};
    const double ys[6] = {
        y1 - a * uy, my - a * uy, my - a / 3.0 * uy + a * ny, my + a / 3.0 * uy - a * ny,
        my + a * uy, y2 + a * uy};
    if (D->plot_open) Plot_Set_Layer(0), Plot_Set_Pen(1), Plot_Set_Linetype(kPlot_Solid);
    for (int i = 0; i + 1 < 6; ++i) Plot_Line_Styled(xs[i], ys[i], xs[i + 1], ys[i + 1], 0, 1);
    if (D->plot_open) Plot_Set_Pen(2);
}

void Joint_Drawing_Plot_Hidden(const Joint_Drawing* D, bool on) {
    if (!D || !D->plot_open) return;
    // A call with true needs one with false after it, or the parts that follow are plotted thin
    // and dashed as well.
    Plot_Set_Pen(on ? 1 : 2);
    Plot_Set_Linetype(on ? kPlot_Dashed : kPlot_Solid);
}

double Joint_Draw_Plot(Joint_Record* joint, int side, void* /*reserved*/, double scale,
                       int force_mode, FILE* file, int print_level, int plot_flag) {
    if (!joint) return 0.0;
    Joint_Drawing D{};
    D.joint = joint;
    D.c = &joint->connection;
    D.side_arg = side;
    D.print_level = print_level;
    D.force_mode = force_mode;
    for (int s = 0; s < 2; ++s) D.drawn[s] = Side_Drawn(D.c, side, s) ? 1 : 0;
    Joint_Drawing_Styles_Init(&D.styles);
    // Lives as long as the function, because D.c points to it until the part views begin. The
    // second half is made in this copy, and the joint's record stays one-sided.
    Joint_Connection mirrored;
    if (Splice_Partner(*D.c)) {
        mirrored = *D.c;
        mirrored.left = mirrored.right;
        mirrored.joint_side = kSide_Both;
        mirrored.beam_level_offset = 0.0;
        D.c = &mirrored;
        D.drawn[1] = 1;
        D.partner = 1;
    }

    if (const int failed = Profile_Kinds_Fail(D))
        return Profile_Sketch_Instead(D, failed - 1, file);

    // A print scale 1:10 makes 100 mm per paper cm; 0 leaves the choice to the steps that follow.
    D.R_fixed = scale > 0.001 ? 10.0 * scale : 0.0;
    Joint_Drawing_Measure(&D);
    // A joint without extent has no scale and yields 0.0, before anything has been written.
    if (D.W < 0.001 || D.H < 0.001) return 0.0;
    // The end views may turn a side's face profile into the connection
    // plane; the record gets its own back when the drawing is done.
    Steel_Profile face[2];
    Copy_Profile(&joint->connection.right.beam.face_profile, &face[0]);
    Copy_Profile(&joint->connection.left.beam.face_profile, &face[1]);

    // The mirrored half keeps the label room of the one-sided joint and
    // takes two columns (1.2 cm) left of the drawing for the layer's length.
    Joint_Drawing_Label_Room(&joint->connection, side, &D.n, &D.m);
    D.w = Joint_Drawing_Paper_Scale(D.W, D.H, D.partner ? D.n + 2 : D.n, D.m, scale);
    if (!(D.w > 0.0)) return 0.0;
    D.R = 1.0 / D.w;
    const double R = D.R;

    Right_Room(D);

    // Opening of the graphic block and of the plot file.
    Init_Plot_Styles();
    // Set again now that Init_Plot_Styles has run; the first call served the profile sketch, which
    // returns earlier.
    Joint_Drawing_Styles_Init(&D.styles);
    OLI_End_Text(file);
    // Each label column takes 0.6 cm at the right and each row after the first 0.6 cm below: n = 4
    // and m = 3 leave 2.8 cm and 1.2 cm.
    Oli_Grafic_Begin(file, -0.4 * R, D.H + 1.8 * R, D.Xr + (0.6 * D.n + 0.4) * R,
                     -(D.m - 1) * 0.6 * R, D.w, D.w, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    // When the plot file fails to open, plot_open stays 0 and the print-list drawing goes on
    // without it.
    if (plot_flag) D.plot_open = Open_Plot_File(D);
    Joint_Drawing_Opening_Codes(file);
    Plot_Set_Style_Color(0);
    if (D.plot_open) {
        Plot_Set_Font(0);
        Plot_Set_Layer(0);
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(-1);
    }
    Scale_Note(D);

    // The parts of both sides come before any annotation, so that a fill of the second side cannot
    // cover the texts of the first. Each pass sets up its side afresh.
    for (int s = 0; s < 2; ++s)
        if (D.drawn[s]) Draw_Side(D, s);
    for (int s = 0; s < 2; ++s) {
        if (!D.drawn[s]) continue;
        Joint_Drawing_Side S;
        Joint_Drawing_Side_Setup(&D, s, &S);
        Joint_Drawing_Annotations(&D, &S);
    }
    for (int s = 0; s < 2; ++s) {
        // The two halves of a mirrored splice have the same end view, so one is enough.
        if (!D.drawn[s] || (D.partner && s == 1)) continue;
        Joint_Drawing_Side S;
        Joint_Drawing_Side_Setup(&D, s, &S);
        Joint_Drawing_End_View(&D, &S);
    }

    Oli_Scope_End();
    Oli_Grafic_End();
    // Disk errors may show up as late as the close, so its result counts as a failure just like a
    // failed opening.
    if (D.plot_open && Plot_Close() != 0) {
        ++g_plot_failures;
        Message_Warning(
            "Die Plotdatei %s kann nicht geschrieben werden: %s; eine frühere "
            "Plotdatei bleibt unverändert."_cp,
            g_plot_name, File_Error_Text(Replacing_Last_Error()));
    }
    // The part views are graphic blocks of their own: the extent drawn stays
    // that of the joint's drawing.
    double bx0, by0, bx1, by1;
    Oli_Get_Bounding_Box(&bx0, &by0, &bx1, &by1);
    // Back to the real record: the mirrored copy claims both sides, and the part views would
    // otherwise treat the splice as a two-sided joint.
    D.c = &joint->connection;
    Part_Views(D, file, scale);
    // A return placed between the end views and these two lines would leave turned face profiles
    // in the record.
    Copy_Profile(&face[0], &joint->connection.right.beam.face_profile);
    Copy_Profile(&face[1], &joint->connection.left.beam.face_profile);
    Oli_Reset_Bounding_Box();
    // A box whose left edge lies beyond its right one is empty; growing the reset box by it would
    // create an extent out of nothing.
    if (bx0 <= bx1) {
        Oli_Grow_Bounding_Box(bx0, by0);
        Oli_Grow_Bounding_Box(bx1, by1);
    }
    // The result is the scale as object mm per paper cm, where the profile sketch returns its own
    // value instead.
    return R;
}

void Joint_Fastener_Label_Text(const Joint_Record* joint, int side, char* text, std::size_t n) {
    if (!text || n == 0) return;
    // Emptied first, so that the caller has a valid text even without a joint.
    text[0] = '\0';
    if (!joint) return;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = side == 0 ? c.right : c.left;
    const int kind = s.connection_kind;
    // Bolts are named when their size comes from the table. With cover plates bolts_uniform_copy
    // must be set as well, since one label then speaks for all groups.
    const bool bolts = (kind == kConnection_End_Plate || kind == kConnection_Flange_Angles ||
                        (kind == kConnection_Cover_Plates && c.bolts_uniform_copy)) &&
                       !s.bolt.user_dimensions;
    std::string label;
    // The steel grade stands here just when the whole joint shares one.
    if (joint->uniform_grade)
        label =
            Steel_Grade_Name(joint->uniform_material.user_defined, joint->uniform_material.grade);
    if (bolts) {
        const char* size = Bolt_Size_Text(s.bolt.size);
        if (*size) {
            if (!label.empty()) label += ",";
            label += size;
        }
        // Strengths entered by the user have no grade name, so the label then ends with the size.
        // In full it reads steel grade, size and bolt grade, joined by commas, with (HV) directly
        // after a preloaded bolt's grade.
        if (!s.bolt.user_strengths) {
            const char* grade = Bolt_Grade_Text(s.bolt.grade);
            if (*grade) {
                if (!label.empty()) label += ",";
                label += grade;
                if (s.bolt.preloaded) label += "(HV)";
            }
        }
    }
    // Cuts a label that is too long to n - 1 characters and still ends it with a zero.
    std::snprintf(text, n, "%s", label.c_str());
}

// Screen joint sketch: view settings, profile test, scale, background and
// the two passes over the joint sides.
#include "screen/joint_sketch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "joint/joint_operations.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"
#include "printlist/screen_symbols.h"
#include "screen/joint_sketch_frame.h"
#include "screen/joint_sketch_view.h"

namespace {

struct View_Settings {
    int preview = 0;
    int selector = 0;
    int palette = 0;
};
View_Settings g_view;

// Where the last call placed the joint, for rulers beside it.
Joint_Sketch_Placement g_placement;

// Up to three catalogue names of 40 characters with their separators.
constexpr std::size_t kCaption_Size = 3 * kProfile_Name_Size + 2 * 2 + 1;
char g_caption[kCaption_Size];
char g_notice[64];

constexpr const char* kNotice = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden"_cp;

// Appends the profile's name (at most 40 characters, trailing blanks left
// out) to the caption, after ", " when it is not empty.
void Caption_Append(const Steel_Profile& p) {
    std::size_t n = strnlen(p.name, kProfile_Name_Size);
    while (n > 0 && p.name[n - 1] == ' ') --n;
    const std::size_t used = std::strlen(g_caption);
    std::snprintf(g_caption + used, kCaption_Size - used, "%s%.*s", used ? ", " : "", int(n),
                  p.name);
}

// 1 when the profile fails the test; the caption collects catalogue names.
int Test_Profile(Steel_Profile* p, const int* kinds) {
    if (!Profile_Type_Check(p, kinds, nullptr, 0, nullptr)) return 0;
    if (p->source == kProfile_Catalogue) Caption_Append(*p);
    return 1;
}

Steel_Profile* Side_Profile(Joint_Side& s) {
    return s.connection_kind == kConnection_Flange_Angles ? &s.angle_profile : &s.beam.profile;
}

int Profile_Test(Joint_Connection& c, bool has_column) {
    g_caption[0] = '\0';
    int kinds[4], n = 0;
    kinds[n++] = 4;
    if (c.right.connection_kind == kConnection_Flange_Angles ||
        c.left.connection_kind == kConnection_Flange_Angles)
        kinds[n++] = 3;
    if (c.right.connection_kind == kConnection_Cover_Plates) kinds[n++] = 1;
    kinds[n] = -1;
    int failed = 0;
    if (has_column)
        failed |= Test_Profile(&c.column.profile, kinds);
    else if (c.joint_side == kSide_Right || c.joint_side == kSide_Both)
        failed |= Test_Profile(Side_Profile(c.right), kinds);
    if (c.joint_side == kSide_Left || c.joint_side == kSide_Both)
        failed |= Test_Profile(Side_Profile(c.left), kinds);
    return failed;
}

void Draw_Notice(int x1, int y1, int x2, int y2) {
    Px_Colour_Keeper keep;
    Pop_RFont(4097);
    keep.Set(Screen_Colors.Color_Red);
    std::snprintf(g_notice, sizeof g_notice, "%s", kNotice);
    pxBTxt(x1, y1, x2, y2, g_notice, int(std::strlen(g_notice)), 192);
    const int len = int(std::strlen(g_caption));
    if (len > 0) pxBTxt(x1, y1 + 40, x2, y2, g_caption, len, 192);
    Push_RFont();
}

void Draw_Side_Elevation(Sketch_Frame& f, const Sketch_Side& s) {
    Sketch_Column(f, s);
    Sketch_Column_Head(f, s);
    Sketch_Column_Stiffeners(f, s);
    Sketch_Haunch(f, s);
    Sketch_Beam(f, s);
    Sketch_Cover_Plates_Elevation(f, s);
    Sketch_End_Plate(f, s);
    Sketch_Flange_Angles(f, s);
    Sketch_Diagonal_Plates(f, s);
    Sketch_Diagonal_Bolt_Rows(f, s);
    Sketch_Welded(f, s);
    Sketch_Guide_Lines(f, s);
    Sketch_Point corner{};
    const bool has_corner = Sketch_System_Lines(f, s, &corner);
    Sketch_Labels(f, s);
    Sketch_System_Markers(f, s, has_corner ? &corner : nullptr);
}

// The other beam end of a beam splice: its beam, end plate and welds; the
// bolts, plates and labels that both ends share stand in the right side's
// drawing already.
void Draw_Splice_Other_End(Sketch_Frame& f, const Sketch_Side& s) {
    Sketch_Beam(f, s);
    Sketch_End_Plate(f, s);
    Sketch_Welded(f, s);
    Sketch_Point corner{};
    Sketch_System_Lines(f, s, &corner);
}

}  // namespace

int Sketch_Set_View(int preview, int selector) {
    if (!g_view.palette) {
        Init_Screen_Colors();
        g_view.palette = 1;
    }
    g_view.preview = preview;
    g_view.selector = selector;
    return selector;
}

const char* Joint_Sketch_Caption(void) {
    return g_caption;
}

const char* Joint_Sketch_Notice(void) {
    return g_notice;
}

Joint_Sketch_Placement Joint_Sketch_Last_Placement(void) {
    return g_placement;
}

int Joint_Draw_Sketch(int x1, int y1, int x2, int y2, double scale,
                      const Joint_Connection* connection) {
    g_caption[0] = '\0';
    g_notice[0] = '\0';
    g_placement = Joint_Sketch_Placement{};
    if (!connection) return 0;
    // The sketch works on a copy: the profile test recomputes section values.
    auto frame = std::make_unique<Sketch_Frame>();
    Sketch_Frame& f = *frame;
    f.c = *connection;
    Joint_Connection& c = f.c;
    f.preview = g_view.preview;
    f.selector = g_view.selector;
    const int type = c.joint_type;
    f.corner_v1 = type == kJoint_Frame_Corner && c.variant == 1;
    f.corner_v2 = type == kJoint_Frame_Corner && c.variant == 2;
    f.corner_v3 = type == kJoint_Frame_Corner && c.variant == 3;
    f.tee_v1 = type == kJoint_T_Joint && c.variant == 1;
    f.tee_v2 = type == kJoint_T_Joint && c.variant == 2;
    f.has_column =
        type == kJoint_Beam_Column || type == kJoint_Frame_Corner || type == kJoint_T_Joint;

    if (Profile_Test(c, f.has_column)) {
        Draw_Notice(x1, y1, x2, y2);
        return 0;
    }
    // A beam splice is entered as its right side.  An end-plate or welded
    // splice joins two equal beam ends, so the left end is the right one's
    // mirror image; a cover-plate splice keeps the left beam of the record.
    const bool splice = type == kJoint_Beam_Splice && c.joint_side == kSide_Right;
    if (splice && c.right.connection_kind != kConnection_Cover_Plates) c.left = c.right;

    Sketch_Measure(&f);
    if (scale >= 0.001) {
        f.scale = scale;
        f.layout.X0 = f.layout.XR = f.layout.XL = 0.0;
    } else {
        const double W = f.layout.W, H = f.layout.H;
        if (W < 1.0 || H < 1.0) return 0;
        const double sx = double(x2 - x1 - 20) / W, sy = double(y2 - y1 - 20) / H;
        if (sx < sy) {
            f.scale = sx;
            y2 = y1 + Round_To_Pixel(H * f.scale) + 20;
        } else {
            f.scale = sy;
            x2 = x1 + Round_To_Pixel(W * f.scale) + 20;
        }
        const bool end_plate_splice =
            type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_End_Plate;
        if (f.corner_v3 || end_plate_splice) y2 += 40;
    }
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;

    Px_Colour_Keeper keep;
    keep.Set(GetWRXColor(-21));
    pxRect(x1, y1, x2, y2);

    const double s = f.scale;
    f.colour_web = Screen_Colors.Color_Pale_Blue;
    f.colour_flange = Screen_Colors.Color_Pale_Blue_2;
    f.colour_stiffener = Screen_Colors.Color_Grey_224;
    f.colour_plate = Screen_Colors.Color_Grey_Blue;
    f.colour_bolt = Screen_Colors.Color_Pale_Green_2;
    f.colour_weld = Screen_Colors.Color_Grey_130;
    f.x_origin = x1 + kSketch_Margin + Round_To_Pixel(s * f.layout.X0);
    for (int i = 0; i < 2; ++i)
        f.y_top[i] = y1 + kSketch_Margin + Round_To_Pixel(s * f.layout.V[i]);
    f.x_view[0] = x1 + kSketch_Margin + Round_To_Pixel(s * f.layout.XR);
    f.x_view[1] = x1 + kSketch_Margin + Round_To_Pixel(s * f.layout.XL);
    for (int i = 0; i < 2; ++i) Sketch_Side_Lengths(f, i, &f.layout.L[i], &f.layout.below[i]);
    const int top_side = Sketch_Side_Drawn(f, 0) ? 0 : 1;
    g_placement = {1, s, f.x_origin, f.y_top[top_side]};

    Sketch_Side side;
    if (splice) {  // first, so that the bolts of the right side lie over it
        f.y_top[1] = f.y_top[0];
        Sketch_Side_Frame(f, 1, &side);
        side.mirror = 1;
        Draw_Splice_Other_End(f, side);
    }
    for (int i = 0; i < 2; ++i) {
        if (!Sketch_Side_Drawn(f, i)) continue;
        Sketch_Side_Frame(f, i, &side);
        Draw_Side_Elevation(f, side);
    }
    if (f.preview) return y2 - y1;
    int bottom = y2;
    for (int i = 0; i < 2; ++i) {
        if (!Sketch_Side_Drawn(f, i)) continue;
        Sketch_Side_Frame(f, i, &side);
        Sketch_Connection_View(f, side);
        // The legend of a cover-plate splice hangs below the rectangle: the
        // height returned covers it, so that following fields do not overlap.
        if (side.side->connection_kind == kConnection_Cover_Plates)
            bottom = std::max(bottom, Sketch_Cover_Plate_Legend(f, false));
    }
    return bottom - y1;
}

/*
 * Prints the input parameters of a steel joint as German text: the column first, then each beam
 * side in use with its bolts, profiles, connection details and welds. Joint_Print_Parameters
 * builds one Printer, which carries the connection, the output file, the level of detail and the
 * result through the helper functions, while Print_Side picks the blocks by connection kind.
 * Column plate dimensions left open are filled in on local copies, so the values shown do not get
 * into the record. A profile kind that is not allowed sets the result to 1, and printing goes on.
 * The left indent is global output state, so a heading is printed before the Indented object for
 * its block is made.
 */
#include "joint/input_print.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/joint_operations.h"
#include "joint/member_checks.h"
#include "joint/splice_sets.h"
#include "parts/bolt.h"
#include "parts/plate.h"
#include "parts/profile_print.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kRadToDeg = kDegrees_Per_Radian;
// Kinds accepted by a profile check. The list is passed as a bare pointer without a length, so -1
// has to stay its last entry.
constexpr int kAllowed_I[] = {kType_I, -1};
// Beams joined by cover plates may also be flat bars, so they are checked against this wider list.
constexpr int kAllowed_Splice[] = {kType_I, kType_Flat_Bar, -1};

// Blocks written 0.3 cm further in; the indent comes back at the end.
class Indented {
  public:
    // The old indent is saved before the new one is set, so nested blocks add up: from 1.0 an
    // outer block prints at 1.3 and an inner one at 1.6, and leaving them goes back through 1.3 to
    // 1.0.
    Indented() : saved_(OLI_Get_Left_Indent()) { OLI_Set_Left_Indent(saved_ + 0.3); }
    ~Indented() { OLI_Set_Left_Indent(saved_); }
    // A copy would set the indent back once more at the end of its own scope, so copying is ruled
    // out. Code that needs the indent only in some cases holds a std::optional and builds the
    // object in place.
    Indented(const Indented&) = delete;
    Indented& operator=(const Indented&) = delete;

  private:
    double saved_;
};

// State shared by the print functions during one call. It is filled as an aggregate with
// connection, file and detail level, so the order of the first three fields matters. The
// connection is a writable reference because the profile checks and the beam geometry check are
// handed non-const pointers.
struct Printer {
    Joint_Connection& c;
    FILE* file;
    // Nonzero asks for more detail: the section at the joint face, the haunch plates of a beam
    // that is not rolled, and separate blocks for equal top and bottom cover plates.
    int extra_info;
    // Goes to 1 with the first failed kind check and is not reset, so one bad profile decides the
    // value returned.
    int result = 0;

    // With one material for the whole joint the grade is not repeated at each plate and profile;
    // Mask and Profile then drop their material bits.
    bool Uniform() const { return c.materials_uniform_copy != 0; }
    // Dimension mask plus the material bits when the grade is not uniform.
    int Mask(int dimensions, int material_bits) const {
        // In the dimension masks used here 0x40 is the thickness, 0x20 the width and 0x10 the
        // length. With 0x70 and material bits 0x03 a uniform joint gives 0x70 and a mixed one
        // 0x73, so the two sets of bits must not overlap.
        return dimensions | (Uniform() ? 0 : material_bits);
    }
    // The type has to be written ::Plate in this struct, since the method of the same name hides
    // it.
    void Plate(const ::Plate& p, const char* index, int dimensions, int material_bits) {
        Plate_Print_Dimensions(&p, file, Mask(dimensions, material_bits), 0, index);
    }
    void Profile(const Steel_Profile& p, int flags = 7) {
        Print_Profile_Parameters(&p, file, 1, extra_info, Uniform() ? 0 : flags);
    }
    void Check_Kind(Steel_Profile* p, const int* kinds, const char* label) {
        // A nonzero return means that the kind is not in the list. The label goes in front of the
        // message so that column and beam can be told apart.
        if (Profile_Type_Check(p, kinds, file, 0, label)) result = 1;
    }
    // Fetched at each use rather than stored, so a change of the global prefix takes effect from
    // the next line on.
    const char* P() const { return Print_Line_Prefix; }
};

// Print defaults of the column stiffeners (not stored).
double Stiffener_Width(const Column_Member& col) {
    // A width below 0.1 mm counts as not given and is derived from the column profile. The
    // stiffener block and the later references to it both call this function, so they agree on
    // whether there is a width to refer to.
    return col.stiffener_plate.b < 0.1 ? Half_Remaining_Width(&col.profile) : col.stiffener_plate.b;
}
double Stiffener_Length(const Column_Member& col) {
    const Steel_Profile& p = col.profile;
    // An open length becomes what is left of d1 after taking off d4 and d6: 300 - (15 + 15) gives
    // 270 mm.
    return col.stiffener_plate.l < 0.1 ? p.d1 - (p.d4 + p.d6) : col.stiffener_plate.l;
}
double Stiffener_Cope(const Column_Member& col) {
    // A cope that was given wins; the cases below apply to values under 0.1 mm.
    if (col.stiffener_cope >= 0.1) return col.stiffener_cope;
    const Steel_Profile& p = col.profile;
    // Rolled sections take 1.5 times the radius, worked out in single precision: r = 27 gives 40.5
    // mm.
    if (p.rolled) return static_cast<float>(1.5f * static_cast<float>(p.r));
    // The factor equals 1.5 times the square root of 2, so a_u = 5 gives a cope of about 10.6 mm.
    return 2.121320343559643 * p.a_u;
}

// The index goes into both symbols: "st" yields a_st,f for the flange and a_st,w for the web. A
// zero throat is printed as 0.0, so a caller that wants it left out has to test first.
void Print_Weld_Pair(Printer& pr, const char* index, double a_f, double a_w) {
    OLI_Printf(pr.file, "%sSchweißnähte a╬\\%s,f╬r = %.1lf mm, a╬\\%s,w╬r = %.1lf mm\n"_cp, pr.P(),
               index, a_f, index, a_w);
}

// Shared by column and beam. Nothing is derived here: the plate is printed as passed, and a caller
// with an open length passes 0x60 so that no zero length appears.
void Print_Web_Plates(Printer& pr, int count, const ::Plate& plate, double weld,
                      int dimensions = 0x70) {
    OLI_Printf(pr.file, "%sVerstärkung des Profils durch %d Stegblech(e):\n"_cp, pr.P(), count);
    Indented in;
    pr.Plate(plate, "s", dimensions, 0x03);
    if (weld > 0.1) OLI_Printf(pr.file, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n"_cp, pr.P(), weld);
}

void Print_Head_Plate(Printer& pr) {
    const Joint_Connection& c = pr.c;
    OLI_Printf(pr.file, "%sKopfplatte t╬\\k╬r = %.1lf mm"_cp, pr.P(), c.head_plate_thickness);
    if (c.head_plate_effective) {
        OLI_Printf(pr.file, " (statisch wirksam)");
        // Welds are mentioned for an effective head plate only. One throat above 0.1 mm is enough
        // to print both, so the other may read 0.0.
        if (c.plate_weld_flange > 0.1 || c.plate_weld_web > 0.1)
            OLI_Printf(pr.file, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm"_cp,
                       c.plate_weld_flange, c.plate_weld_web);
    } else {
        OLI_Printf(pr.file, " (statisch nicht wirksam)");
    }
    OLI_Printf(pr.file, "\n");
}

bool Side_In_Use(const Joint_Connection& c, int side) {
    // Side 0 is the right one and side 1 the left one. With kSide_Both neither comparison rules a
    // side out, so both count as in use.
    return side == 0 ? c.joint_side != kSide_Left : c.joint_side != kSide_Right;
}

void Print_Column(Printer& pr) {
    Joint_Connection& c = pr.c;
    Column_Member& col = c.column;
    FILE* f = pr.file;
    OLI_Printf(f, "%s╬HParameter der Stütze\n"_cp, pr.P());
    pr.Profile(col.profile);

    if (col.web_plate_count >= 1) {
        ::Plate plate = col.web_plate;
        // The thickness is settled before the width, because the clear web depth is worked out
        // with it. Swapping the two steps would pass an open thickness of zero into that
        // calculation.
        if (plate.t < 0.1) plate.t = col.profile.d2;
        if (plate.b < 0.1)
            plate.b = Web_Clear_Depth_In_Joint_Plane(&col.profile, col.web_plate_weld, plate.t, 0);
        // A length left open is derived with the joint's resistance (through
        // the effective widths of the web, EN 1993-1-8 Figure 6.5): the
        // input shows thickness and width only, and the record keeps the
        // length open.
        Print_Web_Plates(pr, col.web_plate_count, plate, col.web_plate_weld,
                         plate.l < 0.1 ? 0x60 : 0x70);
    }
    if (col.stiffeners >= 1) {
        OLI_Printf(f, "%sVerstärkung des Profils durch Quersteifen"_cp, pr.P());
        if (col.stiffener_distance > 0.1) {
            // With beams on both sides the distance refers to the outermost tension and
            // compression flanges, and the inner flanges can have stiffeners of their own. The
            // bracket opened in this branch stays open until those optional distances are written.
            if (c.joint_side == kSide_Both) {
                // Adjacent string pieces are joined before the suffix is applied, so the single
                // _cp at the end covers the whole text.
                OLI_Printf(f,
                           " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, "
                           "d╬\\st╬r = %.1lf mm"_cp,
                           col.stiffener_distance);
                if (col.extra_stiffener_top > 0.1 || col.extra_stiffener_bottom > 0.1) {
                    OLI_Printf(f,
                               ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche"_cp,
                               pr.P());
                    if (std::fabs(col.extra_stiffener_top) > 0.0)
                        OLI_Printf(f, ", d╬\\sto╬r = %.1lf mm"_cp, col.extra_stiffener_top);
                    if (std::fabs(col.extra_stiffener_bottom) > 0.0)
                        OLI_Printf(f, ", d╬\\stu╬r = %.1lf mm"_cp, col.extra_stiffener_bottom);
                }
                OLI_Printf(f, ")");
            } else {
                OLI_Printf(f,
                           " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = "
                           "%.1lf mm)"_cp,
                           col.stiffener_distance);
            }
        }
        OLI_Printf(f, ":\n");
        Indented in;
        ::Plate plate = col.stiffener_plate;
        // Width and length get their defaults on the copy; the thickness has none and is printed
        // as stored.
        plate.b = Stiffener_Width(col);
        plate.l = Stiffener_Length(col);
        pr.Plate(plate, "st", 0x70, 0x03);
        const double cope = Stiffener_Cope(col);
        if (cope > 0.1)
            OLI_Printf(f, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, pr.P(), cope);
        Print_Weld_Pair(pr, "st", col.stiffener_weld_flange, col.stiffener_weld_web);
    }
    if (col.diagonal_present) {
        OLI_Printf(f,
                   "%sVerstärkung des Profils durch Diagonalsteifen (Neigung gegen die "
                   "Horizontale ║╬\\d╬r = %.2lf°):\n"_cp,
                   pr.P(), col.diagonal_angle);
        Indented in;
        // Of the diagonal plate only the thickness is printed. Welds, width and cope are referred
        // back to the transverse stiffeners, and width and cope are named only if those stiffeners
        // have a value above 0.1 mm.
        pr.Plate(col.diagonal_plate, "st,diag", 0x40, 0x01);
        OLI_Printf(f, "%sSchweißnähte"_cp, pr.P());
        if (Stiffener_Width(col) > 0.1) OLI_Printf(f, ", Breite");
        if (Stiffener_Cope(col) > 0.1) OLI_Printf(f, ", Aussparung an den Steifen");
        OLI_Printf(f, " s. Quersteifen\n");
    }
    pr.Check_Kind(&col.profile, kAllowed_I, "Stütze: "_cp);

    // The sides are counted before anything is printed, because the layout depends on the number:
    // a single side continues on the heading line, while two sides go below it. Sides that are not
    // in use are skipped even if their record still holds stiffeners.
    int sides_with = 0;
    for (int s = 0; s < 2; ++s)
        if (Side_In_Use(c, s) && Joint_Side_Of(c, s).has_intermediate_stiffeners) ++sides_with;
    if (sides_with > 0) {
        OLI_Printf(f, "%sAnordnung von Zwischensteifen", pr.P());
        // The optional outlives the branch that fills it, so the deeper indent holds for the whole
        // loop and ends with this block. Left empty, it does not touch the indent.
        std::optional<Indented> in;
        if (sides_with == 2) {
            OLI_Printf(f, "\n%s", pr.P());
            in.emplace();
        } else {
            OLI_Printf(f, " ");
        }
        for (int s = 0; s < 2; ++s) {
            const Joint_Side& side = Joint_Side_Of(c, s);
            if (!Side_In_Use(c, s) || !side.has_intermediate_stiffeners) continue;
            OLI_Printf(f, "%s", c.joint_side == kSide_Both ? (s == 0 ? "rechts" : "links") : "");
            OLI_Printf(f, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n"_cp,
                       side.intermediate_stiffener_position);
            OLI_Printf(f, "%sSchweißnähte"_cp, pr.P());
            if (Stiffener_Width(col) > 0.1) OLI_Printf(f, ", Breite");
            // Thickness and length are named as taken from the transverse stiffeners only if this
            // side leaves them open and there is a value to take. A value of its own is printed
            // after the reference instead, so a thickness of 12 gives "Dicke" with 12.0 mm.
            if (side.intermediate_stiffener_thickness <= 0.1 && col.stiffener_plate.t > 0.1)
                OLI_Printf(f, ", Dicke");
            if (side.intermediate_stiffener_length <= 0.1 && Stiffener_Length(col) > 0.1)
                OLI_Printf(f, "%s", ", Länge"_cp);
            if (Stiffener_Cope(col) > 0.1) OLI_Printf(f, ", Aussparung an den Steifen");
            OLI_Printf(f, " s. Quersteifen");
            if (side.intermediate_stiffener_thickness > 0.1)
                OLI_Printf(f, ", Dicke t╬\\st,z╬r = %.1lf mm"_cp,
                           side.intermediate_stiffener_thickness);
            if (side.intermediate_stiffener_length > 0.1)
                OLI_Printf(f, ", Länge l╬\\st,z╬r = %.1lf mm"_cp,
                           side.intermediate_stiffener_length);
            OLI_Printf(f, "\n");
        }
    }
    // The tension plate keeps its thickness in head_plate_thickness as well. Without the last
    // condition it would be printed here as a head plate and again in its own block.
    if ((c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) && c.variant == 1 &&
        c.head_plate_thickness > 0.1 && !c.has_tension_plate)
        Print_Head_Plate(pr);
    // This angle comes in radians and has to be converted, whereas the angles stored in the beam
    // are already in degrees and are printed as they are.
    if (c.joint_type == kJoint_T_Joint)
        OLI_Printf(f,
                   "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = "
                   "%.1lf°\n"_cp,
                   pr.P(), Joint_Inclination_Angle(&c, 0) * kRadToDeg);
}

bool Variant2(const Joint_Connection& c) {
    // For these joints the wording turns: the plate ends are called left and right instead of top
    // and bottom, and the welds are named after the column instead of the beam.
    return (c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) &&
           c.variant == 2;
}

// The slip class of the faying surfaces with its slip factor (EN 1993-1-8
// Table 3.7); nothing for a class outside A to D.
void Print_Slip_Class(Printer& pr, int slip_class) {
    // The class is a zero-based index into both tables, so 1 prints class B with 0.40. This test
    // has to stay ahead of the lookups.
    if (slip_class < 0 || slip_class > 3) return;
    static const char* const letters[4] = {"A", "B", "C", "D"};
    static const double mu[4] = {0.5, 0.4, 0.3, 0.2};
    OLI_Printf(pr.file, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, pr.P(),
               letters[slip_class], mu[slip_class]);
}

void Print_Bolts(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%s╬HSchrauben\n"_cp, pr.P());
    // Tension plate bolts get a block of their own only when they may differ from the others. With
    // uniform bolts one list stands for both connections and needs no sub-headings.
    const bool separate = c.has_tension_plate && !c.bolts_uniform_copy;
    std::optional<Indented> in;
    if (separate) {
        OLI_Printf(f, "%sSchrauben im Anschluss Stütze-Stirnblech:\n"_cp, pr.P());
        in.emplace();
    }
    Bolt_Print(&side.bolt, side.thread_in_shear_plane, 0, f, pr.extra_info);
    if (side.bolt.slip_resistant) Print_Slip_Class(pr, side.slip_class);
    if (side.has_packing) {
        OLI_Printf(f, "%sFutterblech (Flanschverstärkung): "_cp, pr.P());
        pr.Plate(side.packing_plate, "bp", 0x70, 0x01);
    }
    if (separate) {
        // The first indent has to end here. Otherwise the second heading would stand 0.3 cm too
        // far in, and its bolts 0.6 cm.
        in.reset();
        OLI_Printf(f, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, pr.P());
        Indented again;
        Bolt_Print(&c.tension_plate_bolt, c.tension_plate_thread, 0, f, pr.extra_info);
    }
}

void Print_Beam(Printer& pr, Joint_Side& side) {
    Joint_Connection& c = pr.c;
    Beam_Member& beam = side.beam;
    FILE* f = pr.file;
    // Gets the beam through a writable pointer, so it has to run before the lines below read any
    // of the beam's fields.
    Beam_Geometry_Check(&beam, c.web_plate_full_penetration,
                        c.joint_type == kJoint_Frame_Corner && c.variant == 2,
                        c.joint_type == kJoint_T_Joint && c.variant == 2, &c.column, nullptr, 0, 0);
    OLI_Printf(f, "%s╬HParameter des Trägers\n"_cp, pr.P());
    pr.Profile(beam.profile);
    if (beam.inclined) {
        OLI_Printf(f, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°"_cp,
                   pr.P(), beam.beam_angle);
        // A sloping beam meets a vertical face with a larger depth: h = 300 mm at 10 degrees gives
        // 300 / cos(10°) = 304.6 mm. The total depth with haunch further down starts from the same
        // function.
        if (c.joint_type == kJoint_Frame_Corner && c.variant == 1)
            OLI_Printf(f, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm"_cp,
                       Section_Depth_In_Joint_Plane(&beam));
        OLI_Printf(f, "\n");
    }
    if (beam.has_haunch) {
        if (beam.haunch_both_flanges)
            OLI_Printf(f, "%sVoute beidseitig am Träger angeschlossen\n"_cp, pr.P());
        OLI_Printf(f, "%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°"_cp,
                   pr.P(), beam.haunch_angle);
        // Both angles are measured from the horizontal, so the angle between haunch and beam is
        // their difference: 20 and 5 degrees give 15.
        if (beam.inclined)
            OLI_Printf(f, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°"_cp,
                       beam.haunch_angle - beam.beam_angle);
        OLI_Printf(f, "\n");
        Indented in;
        // The haunch height is delivered twice, as a number for the total depth below and as text
        // for the next line. The buffer starts as an empty string, so it can be printed even if
        // nothing is written to it.
        char height[200] = "";
        const double h_v = Joint_Haunch_Height(beam.haunch_length, beam.beam_angle,
                                               beam.haunch_angle, height, sizeof height);
        OLI_Printf(f, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n"_cp, pr.P(), beam.haunch_length,
                   height);
        // For a beam that is not rolled these sizes appear with extra detail only. A rolled haunch
        // then shows its radius and a welded one its throat, so the two exclude each other.
        if (beam.profile.rolled || pr.extra_info) {
            OLI_Printf(f, "%sStegdicke t╬\\w,v╬r = %.1lf mm"_cp, pr.P(), beam.haunch_web_thickness);
            OLI_Printf(f, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm"_cp,
                       beam.haunch_flange_width, beam.haunch_flange_thickness);
            if (beam.haunch_rolled) {
                if (beam.haunch_radius > 0.001)
                    OLI_Printf(f, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm"_cp, beam.haunch_radius);
            } else if (beam.haunch_weld > 0.001) {
                OLI_Printf(f, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm"_cp, beam.haunch_weld);
            }
            OLI_Printf(f, "\n");
        }
        // With h_b = 300 and h_v = 150 a haunch on one flange gives 450 mm and one on both flanges
        // 600 mm. The same flag puts the factor 2 into the printed formula, so text and number
        // agree.
        const double h_b = Section_Depth_In_Joint_Plane(&beam);
        const bool both = beam.haunch_both_flanges != 0;
        OLI_Printf(
            f, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n"_cp,
            pr.P(), both ? "2╬/.╬r"_cp : "", h_b + (both ? 2.0 : 1.0) * h_v);
    }
    if (beam.web_plate_count >= 1)
        Print_Web_Plates(pr, beam.web_plate_count, beam.web_plate, beam.web_plate_weld);
    if (beam.stiffeners >= 1) {
        OLI_Printf(f, "%sVerstärkung des Profils durch Quersteifen"_cp, pr.P());
        if (beam.stiffener_distance > 0.1)
            OLI_Printf(f, " (Abstand d╬\\st╬r = %.1lf mm)"_cp, beam.stiffener_distance);
        OLI_Printf(f, ":\n");
        Indented in;
        // Unlike the column stiffeners, these get no print defaults: plate and cope are shown as
        // the beam holds them after the geometry check.
        pr.Plate(beam.stiffener_plate, "st", 0x70, 0x03);
        if (beam.stiffener_cope > 0.1)
            OLI_Printf(f, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, pr.P(),
                       beam.stiffener_cope);
        Print_Weld_Pair(pr, "st", beam.stiffener_weld_flange, beam.stiffener_weld_web);
    }
    // Without a slope or a haunch the beam's own profile, printed above, is enough, so the section
    // at the joint face is left out.
    if (pr.extra_info && (beam.inclined || beam.has_haunch)) {
        OLI_Printf(f, "%sIm Anschluss:  ", pr.P());
        pr.Profile(beam.face_profile);
    }
    pr.Check_Kind(&beam.profile, kAllowed_I, "Träger: "_cp);
    // For variant 2 of the frame corner the head plate is listed with the beam. Print_Column does
    // it for variant 1, so the plate cannot appear twice.
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 2 && c.head_plate_thickness > 0.1)
        Print_Head_Plate(pr);
}

// Prints one bolt group: its arrangement, the part of the bolt in the shear plane, the bolt itself
// and the spacings. In a group, option tells whether the thread (nonzero) or the shank lies in the
// shear plane; Bolt_Print gets the same value.
void Print_Splice_Group(Printer& pr, const Splice_Bolt_Group& g, bool flange) {
    FILE* f = pr.file;
    OLI_Printf(f, "%d x %d Schrauben%s\n", g.rows, g.cols, flange ? " je Gurthälfte"_cp : "");
    OLI_Printf(f, "%s%s in der Scherfuge\n", pr.P(), g.option ? "Gewinde" : "Schaft");
    // With uniform bolts the bolt data is not repeated for each group. The shear plane line above
    // stays, because that setting belongs to the group.
    if (!pr.c.bolts_uniform_copy) Bolt_Print(&g.bolt, g.option, 0, f, pr.extra_info);
    OLI_Printf(f,
               "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf "
               "mm\n"_cp,
               pr.P(), g.e2, g.e2_far);
    OLI_Printf(
        f, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n"_cp,
        pr.P(), g.e1, g.e1_joint);
    // A pitch needs two rows or columns to lie between, so p_1 and p_2 are left out for a single
    // one.
    if (g.rows > 1)
        OLI_Printf(f, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n"_cp,
                   pr.P(), g.p1);
    if (g.cols > 1)
        OLI_Printf(f,
                   "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n"_cp,
                   pr.P(), g.p2);
}

// Both bolt groups of a set (one per beam): once when equal, else left and right.
void Print_Splice_Groups(Printer& pr, const Splice_Plate_Set& set, bool flange) {
    if (Splice_Bolt_Group_Equal(&set.left, &set.right)) {
        Print_Splice_Group(pr, set.left, flange);
        return;
    }
    // The side label has no line end, so the first line of the group follows directly behind it.
    OLI_Printf(pr.file, "links: ");
    Print_Splice_Group(pr, set.left, flange);
    OLI_Printf(pr.file, "rechts: ");
    Print_Splice_Group(pr, set.right, flange);
}

bool Has_Bolts(const Splice_Plate_Set& set, bool need_cols) {
    auto ok = [&](const Splice_Bolt_Group& g) {
        // Both beams must have bolts, since a set with bolts on one side only joins nothing.
        // Flange sets also ask for at least one column, while for the web the rows alone decide.
        return g.rows >= 1 && (!need_cols || g.cols >= 1);
    };
    return ok(set.left) && ok(set.right);
}

// The bolts of a plate set ("Schrauben im Obergurt", "Schrauben im Steg"):
// their groups and the pitch w_1 between the rows at the gap.
void Print_Splice_Bolts(Printer& pr, const Splice_Plate_Set& set, bool flange, const char* where,
                        const char* suffix) {
    // The two strings are joined into one word, so "Ober" and "gurt" print as "Obergurt".
    OLI_Printf(pr.file, "%sSchrauben im %s%s:\n", pr.P(), where, suffix);
    Print_Splice_Groups(pr, set, flange);
    OLI_Printf(pr.file,
               "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n"_cp,
               pr.P(), set.gap_pitch);
}

void Print_Flange_Set(Printer& pr, const Splice_Plate_Set& set, const char* which) {
    FILE* f = pr.file;
    // The outer plate decides whether the set exists at all; an inner plate is looked at only
    // after it.
    if (!set.outer_present) return;
    OLI_Printf(f, "%sLaschen am %sgurt:\n", pr.P(), which);
    OLI_Printf(f, "%sAußenlasche: "_cp, pr.P());
    pr.Plate(set.outer, "", 0x70, 0x01);
    if (set.inner_present) {
        OLI_Printf(f, "%sInnenlasche: ", pr.P());
        pr.Plate(set.inner, "", 0x70, 0x01);
    }
    // Plates are listed even if they have no bolts yet, but the bolt lines and the spacing w_2
    // need a group on both sides.
    if (!Has_Bolts(set, true)) return;
    Print_Splice_Bolts(pr, set, true, which, "gurt");
    OLI_Printf(f,
               "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf "
               "mm\n"_cp,
               pr.P(), set.p2_across);
}

void Print_Cover_Plates(Printer& pr) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%s╬_geschraubter Laschenanschluss\n"_cp, pr.P());
    if (c.beam_gap > 0.1)
        OLI_Printf(f, "%sSpalt zwischen den Trägern ús = %.1lf mm\n"_cp, pr.P(), c.beam_gap);
    const double z_R = c.right.beam.profile.z_s, z_L = c.left.beam.profile.z_s;
    // Height difference of the top edges, from the two z_s values and the offset between the
    // beams: z_R = 150, offset 0 and z_L = 130 give 20 mm.
    const double dz = z_R + c.beam_height_offset - z_L;
    if (dz > 0.1)
        OLI_Printf(f, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n"_cp, pr.P(), dz);
    if (c.contact_compression) OLI_Printf(f, "%sDruckkraftübertragung über Kontakt\n"_cp, pr.P());
    // Equal top and bottom plates are merged into one block. The name passed is completed with
    // "gurt" inside Print_Flange_Set, so it has to end where that word can follow.
    if (!pr.extra_info && Splice_Plate_Set_Equal(&c.cover_plates_top, &c.cover_plates_bottom)) {
        Print_Flange_Set(pr, c.cover_plates_top, "Ober- und Unter");
    } else {
        Print_Flange_Set(pr, c.cover_plates_top, "Ober");
        Print_Flange_Set(pr, c.cover_plates_bottom, "Unter");
    }
    const Splice_Plate_Set& web = c.cover_plates_web;
    if (!web.outer_present) return;
    // A flat bar has no separate web, so its plates are said to lie on the beam. The same word is
    // used again for the heading of the bolts.
    const char* word = c.right.beam.profile.type == kType_Flat_Bar ? "Träger"_cp : "Steg";
    OLI_Printf(f, "%sLaschen am %s:\n", pr.P(), word);
    OLI_Printf(f, "%s2 Laschen: ", pr.P());
    pr.Plate(web.outer, "", 0x70, 0x01);
    // Leads from the plate's centre to its top edge by taking off half its width. Offset 0, z_R =
    // 150 and b = 200 put the edge 50 mm below the top of the beam.
    OLI_Printf(f, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm"_cp,
               pr.P(), c.web_plate_offset + z_R - web.outer.b / 2.0);
    if (c.web_plates_position == 1)
        OLI_Printf(f, " (Laschen mittig bzgl. der Systemlinie)");
    else if (c.web_plates_position == 2)
        OLI_Printf(f, " (Laschen mittig bzgl. des %s)",
                   Profile_Is_I_Family(c.right.beam.profile.type) ? "Stegs" : "Trägers"_cp);
    OLI_Printf(f, "\n");
    // For a plate set, option stands for plate edges chamfered along the profile. The field of the
    // same name in a bolt group has a different meaning.
    if (web.option) OLI_Printf(f, "%sLaschenkanten ggf. profilfolgend abgefast\n", pr.P());
    if (Has_Bolts(web, false)) Print_Splice_Bolts(pr, web, false, word, "");
}

// The slip class of a splice whose bolts are slip resistant (category C):
// one for all its bolts, from the side that holds the connection.
void Print_Splice_Slip_Class(Printer& pr) {
    const Joint_Connection& c = pr.c;
    // One group is enough to print the class. Sets without an outer plate are skipped, so slip
    // resistant bolts left in an unused set do not cause a line, and a bolt has to be preloaded as
    // well to count.
    bool slip = false;
    for (const Splice_Plate_Set* set :
         {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
        for (const Splice_Bolt_Group* g : {&set->left, &set->right})
            if (set->outer_present && g->bolt.preloaded && g->bolt.slip_resistant) slip = true;
    if (slip) Print_Slip_Class(pr, c.right.slip_class);
}

void Print_End_Plate(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%s╬_geschraubter Stirnblechanschluss%s%s\n"_cp, pr.P(),
               Variant2(c) ? " (liegend)" : "", c.has_tension_plate ? " mit Zuglasche" : "");
    // The plate gets a label only if a thermal layer or a tension plate is listed too and the
    // reader has to tell them apart.
    if (side.has_thermal_layer || c.has_tension_plate) OLI_Printf(f, "%sStirnblech:  ", pr.P());
    pr.Plate(side.end_plate, "p", 0x70, 0x07);
    const bool corner2 = c.joint_type == kJoint_Frame_Corner && c.variant == 2;
    OLI_Printf(f, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s"_cp, pr.P(),
               side.end_plate_top, corner2 ? " (links)" : "", side.end_plate_bottom,
               corner2 ? " (rechts)" : "");
    // The angle is held from the horizontal but printed from the vertical: 80 degrees becomes 10.
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 3)
        OLI_Printf(f, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp,
                   90.0 - side.end_plate_angle);
    OLI_Printf(f, "\n");
    if (!side.has_thermal_layer) return;
    OLI_Printf(f,
               "%sthermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure "
               "GmbH):\n",
               pr.P());
    // Called directly instead of through Printer::Plate, so no material bits are added even if the
    // grades differ. The layer's elastic modulus follows as a value of its own.
    Plate_Print_Dimensions(&side.thermal_layer, f, 0x70, 0, "e");
    OLI_Printf(f, "%sRandabstand ü╬\\e╬r = %.1lf mm"_cp, pr.P(), side.thermal_layer_edge);
    OLI_Printf(f, ",  Materialsicherheit └╬\\e╬r = %.2lf"_cp, side.thermal_layer_gamma);
    if (side.thermal_layer.material.E > 0.1)
        OLI_Printf(f, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²"_cp,
                   side.thermal_layer.material.E);
    // There are three outcomes: without a given preload the text names the bending resistance as
    // the source; preloaded bolts that are not slip resistant show the force, turned from N into
    // kN (110000 prints as 110.0); other bolts add nothing.
    if (!side.preload_given)
        OLI_Printf(f, "%s", ",  Schraubenkräfte aus Biegetragfähigkeit"_cp);
    else if (side.bolt.preloaded && !side.bolt.slip_resistant)
        OLI_Printf(f, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN"_cp,
                   side.preload_force / 1000.0);
    OLI_Printf(f, "\n");
}

// "2 Schraubenreihen oben unter Zugbelastung (Reihen 1-2)" and its kin.
void Print_Row_Role(Printer& pr, bool tension, int count, int first, int last, const char* label) {
    FILE* f = pr.file;
    // Callers pass their counts untested, so an empty role prints no line here. For one row only
    // first is shown; for more, first and last must both be set.
    if (count <= 0) return;
    if (tension) {
        if (count == 1)
            OLI_Printf(f, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe %d)\n", pr.P(),
                       label, first);
        else
            OLI_Printf(f, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen %d-%d)\n",
                       pr.P(), count, label, first, last);
    } else {
        if (count == 1)
            OLI_Printf(f, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n"_cp,
                       pr.P(), label, first);
        else
            OLI_Printf(f,
                       "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n"_cp,
                       pr.P(), count, label, first, last);
    }
}

// "Achsabstand der Schraubenreihen voneinander  p1-2 = ..., ...": the line
// is broken after the third pitch and then after every sixth.
void Print_Pitches(Printer& pr, const double* pitches, int rows, const char* index) {
    FILE* f = pr.file;
    OLI_Printf(f, "%sAchsabstand der Schraubenreihen voneinander", pr.P());
    // There is one pitch fewer than rows, and pitch i lies between rows i + 1 and i + 2. Breaks
    // come before i = 3, 9 and 15, so the first line holds three pitches and later ones up to six.
    for (int i = 0; i + 1 < rows; ++i) {
        if (i > 0) {
            OLI_Printf(f, ",");
            if (i == 3 || (i > 3 && (i - 3) % 6 == 0)) OLI_Printf(f, "\n%s", pr.P());
        }
        OLI_Printf(f, "  p╬\\%s%d-%d╬r = %.1lf mm"_cp, index, i + 1, i + 2, pitches[i]);
    }
    OLI_Printf(f, "\n");
}

// The rows of a side with four bolts per row: each row's count of bolts
// (outer, inner or all four), three rows to a line after the first four.
void Print_Four_Bolt_Rows(Printer& pr, const Joint_Side& side, int r) {
    FILE* f = pr.file;
    bool uneven = false;
    // One row with a count other than 4 is enough to mark the 4 in the heading as a maximum.
    for (int i = 0; i < r; ++i) uneven = uneven || side.row_bolts[i] != 4;
    OLI_Printf(f, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", pr.P(), r, r > 1 ? "n" : "", 4,
               uneven ? " (maximal):" : "");
    for (int i = 0; i < r; ++i) {
        // A row of kind 2 is shown with 0 bolts, whatever count is stored. Otherwise a full row of
        // four needs no further name, kind 1 names the inner bolts, and what remains is called
        // outer.
        int count = side.row_bolts[i];
        const char* word = "Außens"_cp;
        if (count == 4) {
            word = "S";
            if (side.row_bolt_kind[i] == 2) count = 0;
        } else if (side.row_bolt_kind[i] == 1) {
            word = "Innens";
        } else if (side.row_bolt_kind[i] == 2) {
            word = "S";
            count = 0;
        }
        // This test and the newline at the end of the loop belong together and must be changed
        // together: both put the breaks after rows 4, 7 and 10. The condition item < r avoids a
        // blank line when the last row ends a line, since the closing newline comes after the
        // loop.
        const bool line_start = i == 0 || (i >= 4 && (i - 4) % 3 == 0);
        OLI_Printf(f, "%sReihe %d: %d %schrauben", line_start ? pr.P() : ",  ", i + 1, count, word);
        const int item = i + 1;
        if (item >= 4 && (item - 4) % 3 == 0 && item < r) OLI_Printf(f, "\n");
    }
    OLI_Printf(f, "\n");
}

// Every row on its own: the bolt groups given at each tension edge, and
// every row taking shear.
void Print_Rows_Individually(Printer& pr, const Joint_Side& side, int r, const char* top,
                             const char* bottom) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%salle Schraubenreihen einzeln betrachtet\n", pr.P());
    // Groups entered by hand are listed only if they are not formed automatically. A group takes
    // at least two rows, so a smaller count is reported as no group.
    if (!c.auto_bolt_groups) {
        OLI_Printf(f, "%sZugrand %s: ", pr.P(), top);
        if (side.tension_rows_top < 2)
            OLI_Printf(f, "keine Schraubengruppe");
        else
            OLI_Printf(f, "Schraubengruppe mit %d Reihen (1-%d)", side.tension_rows_top,
                       side.tension_rows_top);
        // Rows at the lower edge are counted back from the last one: with r = 6 and a group of 3
        // the range is 4-6.
        OLI_Printf(f, "\n%sZugrand %s: ", pr.P(), bottom);
        if (side.tension_rows_bottom < 2)
            OLI_Printf(f, "keine Schraubengruppe");
        else
            OLI_Printf(f, "Schraubengruppe mit %d Reihen (%d-%d)", side.tension_rows_bottom,
                       r - side.tension_rows_bottom + 1, r);
        OLI_Printf(f, "\n");
    }
    OLI_Printf(f, "%salle Schraubenreihen zur Querkraftübertragung (Reihen 1-%d)\n"_cp, pr.P(), r);
}

void Print_Bolt_Rows(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    const bool end_plate = side.connection_kind == kConnection_End_Plate;
    // Limits the row count to between 0 and kJoint_Max_Rows before it drives the loops over bolts
    // and pitches. A negative count becomes 0, and the rows printed as ranges use this limited
    // value too.
    const int r = std::min(std::max(side.row_count, 0), kJoint_Max_Rows);
    OLI_Printf(f, "%sSchrauben im Anschluss%s:\n", pr.P(),
               c.has_tension_plate ? " Stütze-Stirnblech"_cp : "");
    const char* top = Variant2(c) ? "links (oben)" : "oben";
    const char* bottom = Variant2(c) ? "rechts (unten)" : "unten";
    if (end_plate) {
        if (side.bolts_per_row == 4) {
            Print_Four_Bolt_Rows(pr, side, r);
        } else {
            OLI_Printf(f, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", pr.P(), r,
                       r > 1 ? "n" : "", side.bolts_per_row, "");
        }
        if (c.rows_individually) {
            Print_Rows_Individually(pr, side, r, top, bottom);
        } else {
            Print_Row_Role(pr, true, side.tension_rows_top, 1, side.tension_rows_top, top);
            Print_Row_Role(pr, false, side.shear_rows_top, r - side.shear_rows_top + 1, r, top);
            Print_Row_Role(pr, true, side.tension_rows_bottom, r - side.tension_rows_bottom + 1, r,
                           bottom);
            Print_Row_Role(pr, false, side.shear_rows_bottom, r - side.shear_rows_bottom + 1, r,
                           bottom);
        }
        if (c.auto_bolt_groups && side.bolts_per_row == 2)
            OLI_Printf(f, "%sSchraubengruppen automatisch bilden, Berücks. %s\n"_cp, pr.P(),
                       c.groups_all_rel_row1 ? "aller Gruppen bzgl. Reihe 1"_cp
                                             : "der maßgebenden Gruppe"_cp);
        if (c.mnv_interaction)
            OLI_Printf(f,
                       "%sNachweis mit der Komponentenmethode: MNV-Interaktion nach Cerfontaine "
                       "(Jaspart/Weynand: Design of Joints in Steel and Composite Structures)\n",
                       pr.P());
    } else {
        OLI_Printf(f, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n"_cp, pr.P(),
                   side.bolts_per_row);
    }
    // More than two bolts in a row means outer and inner ones, so the distance between them is
    // printed for every joint type. The source of the method is named for beam splices alone.
    if (side.bolts_per_row > 2) {
        if (c.joint_type == kJoint_Beam_Splice) {
            static const char* const sources[3] = {
                "dem Schlussbericht des AIF-Projekts 15059",
                "B. Schmidt, Dissertation, Universität Hannover"_cp,
                "Wagenknecht, Stahlbau-Praxis nach Eurocode 3, Band 3"};
            // A method number outside 0 to 2 falls back to the first source, which keeps the
            // lookup within the three entries.
            const int k =
                c.four_bolt_method >= 0 && c.four_bolt_method <= 2 ? c.four_bolt_method : 0;
            OLI_Printf(f, "%sBerechnungsmethode (4 Schrauben je Reihe) nach %s\n", pr.P(),
                       sources[k]);
        }
        OLI_Printf(f, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n"_cp,
                   pr.P(), side.inner_pitch_w2);
    }
    // Set once and used in all edge distances below, so end plate and angle share the same
    // wording.
    const char* part = end_plate ? "des Stirnblechs" : "des Winkelprofils";
    OLI_Printf(f, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n"_cp,
               pr.P(), part, side.edge_e2);
    if (end_plate) {
        OLI_Printf(f,
                   "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = "
                   "%.1lf mm\n"_cp,
                   pr.P(), Variant2(c) ? "linken (oberen)" : "oberen", part, side.first_row_edge);
        OLI_Printf(f,
                   "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = "
                   "%.1lf mm\n"_cp,
                   pr.P(), Variant2(c) ? "rechten (unteren)" : "unteren", part, side.last_row_edge);
    } else {
        OLI_Printf(f,
                   "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand "
                   "%s e╬\\1╬r = %.1lf mm\n"_cp,
                   pr.P(), part, side.first_row_edge);
    }
    if (c.joint_type != kJoint_Beam_Splice && side.column_end_e1 > 0.001)
        OLI_Printf(f,
                   "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) "
                   "e╬\\1╬r' = %.1lf mm\n"_cp,
                   pr.P(), side.column_end_e1);
    // A single row has no neighbour; without this test the heading of the pitches would stand
    // alone.
    if (end_plate && r >= 2) Print_Pitches(pr, side.row_pitches, r, "");
    // An angle is bolted to two members. The row described above sits in the leg on the column
    // flange, and these rows join the other leg to the beam flange, with two bolts in each.
    if (!end_plate) {
        OLI_Printf(f, "%s%d Schraubenreihe%s mit je %d Schrauben am Trägerflansch\n"_cp, pr.P(),
                   side.angle_rows, side.angle_rows == 1 ? "" : "n", 2);
        if (side.angle_rows > 1) {
            OLI_Printf(f,
                       "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des "
                       "Winkels e╬\\t╬r = %.1lf mm\n"_cp,
                       pr.P(), side.angle_end_et);
            OLI_Printf(f,
                       "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = "
                       "%.1lf mm\n"_cp,
                       pr.P(), side.angle_pitch_pt);
        }
    }
}

void Print_Welded(Printer& pr, int side_index, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%s╬_geschweißter Anschluss%s\n"_cp, pr.P(), Variant2(c) ? " (liegend)" : "");
    if (c.joint_type == kJoint_Frame_Corner && (c.variant == 1 || c.variant == 2)) {
        int present = 0;
        double a_f = 0.0, a_w = 0.0;
        ::Plate plate{};
        // The plate is set up before the call, so it has a defined state whatever
        // Joint_Get_Side_Plate fills in. The throats delivered with it decide whether a tension
        // plate is listed: with both at 0.1 mm or less nothing is printed.
        Plate_Init(&plate);
        Joint_Get_Side_Plate(&c, side_index, 0, &present, nullptr, &a_f, &a_w, &plate);
        if (a_f > 0.1 || a_w > 0.1) {
            OLI_Printf(f, "%sZugblech: ", pr.P());
            pr.Plate(plate, "z", 0x60, 0x01);
            OLI_Printf(f, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm\n"_cp, pr.P(),
                       c.plate_weld_flange, c.plate_weld_web);
        }
    } else if ((c.joint_type == kJoint_Beam_Splice ||
                (c.joint_type == kJoint_Frame_Corner && c.variant == 3)) &&
               c.intermediate_plate.t > 0.1) {
        OLI_Printf(f, "%sZwischenblech: ", pr.P());
        // As with the thermal layer, the direct call leaves out the material bits.
        Plate_Print_Dimensions(&c.intermediate_plate, f, 0x70, 0, "zw");
        Indented in;
        OLI_Printf(f, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm"_cp, pr.P(),
                   c.intermediate_plate_top, c.intermediate_plate_bottom);
        if (c.variant == 3 && c.joint_type == kJoint_Frame_Corner)
            OLI_Printf(f, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp,
                       90.0 - side.end_plate_angle);
        OLI_Printf(f, "\n");
    }
    if (c.joint_type == kJoint_Beam_Column && side.column_end_e1 > 0.001)
        OLI_Printf(f,
                   "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = "
                   "%.1lf mm\n"_cp,
                   pr.P(), side.column_end_e1);
}

// A seam with no throat (other than a fully penetrated butt weld) is not
// there: it is not listed as a weld of 0 mm.
bool Seam_Given(const Weld_Seam& w) {
    // A fully penetrated butt weld counts without a throat, because it joins the whole thickness.
    // The flag is ignored for other kinds of weld.
    return w.a > 0.001 || (w.kind == kWeld_Butt && w.full_penetration);
}

void Print_Welds(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    // The order top flange, web, bottom flange has to match the names in where, since one index is
    // used for both.
    const Weld_Seam* seams[3] = {&side.weld_flange_top, &side.weld_web, &side.weld_flange_bottom};
    // A welded or end-plate side has its three seams: one written with no
    // throat drops out of the list and of the checks, and is named here.
    const bool seamed =
        side.connection_kind == kConnection_Welded || side.connection_kind == kConnection_End_Plate;
    // All three seams are tested through Seam_Given, so a side with nothing but fully penetrated
    // butt welds still counts as having welds.
    const bool none = !Seam_Given(*seams[0]) && !Seam_Given(*seams[1]) && !Seam_Given(*seams[2]);
    if (none && !seamed) return;
    OLI_Printf(f, "%sSchweißnähte im Anschluss%s:\n"_cp, pr.P(),
               c.has_tension_plate ? " Träger-Stirnblech"_cp : "");
    const bool v2 = Variant2(c);
    const char* member = v2 ? "Stützen"_cp : "Träger"_cp;
    const char* where[3] = {v2 ? "flansch links (oben)" : "flansch oben", "steg",
                            v2 ? "flansch rechts (unten)" : "flansch unten"};
    for (int i = 0; i < 3 && seamed; ++i)
        if (!Seam_Given(*seams[i]))
            OLI_Printf(f, "%s%s%s:  keine Naht (a = 0 mm angegeben) %s\n"_cp, pr.P(), member,
                       where[i], Markup_Warning_Exclamation());
    // The value -1 is passed on when no case below sets a mode, as for an end plate. The two
    // flanges share one mode, and weld_execution in a welded beam splice acts on the flanges but
    // not on the web.
    int mode_flange = -1, mode_web = -1;
    if (side.connection_kind == kConnection_Welded) {
        if (c.joint_type == kJoint_Frame_Corner && c.variant == 3) {
            mode_flange = mode_web = 0;
        } else if (c.joint_type == kJoint_Beam_Splice) {
            mode_web = 0;
            mode_flange = side.weld_execution != 2 ? 1 : 0;
        }
    }
    if (Seam_Given(*seams[0])) {
        OLI_Printf(f, "%s%sflansch %s:  ", pr.P(), member, v2 ? "links (oben)" : "oben");
        Weld_Print_Seam_If(seams[0], mode_flange, side.has_packing, f, 2);
    }
    if (Seam_Given(*seams[1])) {
        OLI_Printf(f, "%s%ssteg:  ", pr.P(), member);
        Weld_Print_Seam_If(seams[1], mode_web, side.has_packing, f, 2);
    }
    if (Seam_Given(*seams[2])) {
        OLI_Printf(f, "%s%sflansch %s:  ", pr.P(), member, v2 ? "rechts (unten)" : "unten");
        Weld_Print_Seam_If(seams[2], mode_flange, side.has_packing, f, 2);
    }
    // Looks at the throats alone, not at Seam_Given, so full penetration without a throat does not
    // bring up the contact line. The share is held as a fraction: 0.25 prints as 25%.
    const bool any = side.weld_flange_top.a > 0.001 || side.weld_web.a > 0.001 ||
                     side.weld_flange_bottom.a > 0.001;
    if (any && side.contact_share > 0.001)
        OLI_Printf(f, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n"_cp, pr.P(),
                   side.contact_share * 100.0);
}

void Print_Rib(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    OLI_Printf(f, "%sDreieckrippe%s im Anschluss:\n", pr.P(),
               c.joint_type == kJoint_Beam_Column ? "n (symmetrisch)" : " (unten)");
    Indented in;
    // A rib without a width loses the width bit, which leaves thickness and length and avoids
    // printing a zero.
    const int dims = side.rib_plate.b > 0.001 ? 0x70 : 0x50;
    pr.Plate(side.rib_plate, "R", dims, 0x03);
    if (side.rib_cope > 0.1)
        OLI_Printf(f, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n"_cp, pr.P(), side.rib_cope);
    if (side.rib_weld > 0.1)
        OLI_Printf(f, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n"_cp, pr.P(), side.rib_weld);
}

void Print_Tension_Plate(Printer& pr, const Joint_Side& side) {
    const Joint_Connection& c = pr.c;
    FILE* f = pr.file;
    // The same limit as for the end plate rows; it bounds what Print_Pitches reads from the pitch
    // array.
    const int rows = std::min(std::max(c.tension_plate_rows, 0), kJoint_Max_Rows);
    OLI_Printf(f, "%sZuglasche:  ", pr.P());
    // The thickness is read from the head plate's field, which both plates share; width and length
    // have fields of their own.
    OLI_Printf(
        f, "Dicke t╬\\z╬r = %.1lf mm,  Breite b╬\\z╬r = %.1lf mm,  Länge l╬\\z╬r = %.1lf mm\n"_cp,
        c.head_plate_thickness, c.tension_plate_width, c.tension_plate_length);
    OLI_Printf(f, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, pr.P());
    OLI_Printf(f, "%s%d Schraubenreihe%s mit je 2 Schrauben am Trägerflansch\n"_cp, pr.P(), rows,
               rows > 1 ? "n" : "");
    OLI_Printf(f,
               "%sAchsabstand der Schrauben zum seitlichen Rand der Zuglasche e╬\\z2╬r = %.1lf "
               "mm\n"_cp,
               pr.P(), c.tension_plate_edge);
    OLI_Printf(f,
               "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Zuglasche (Endreihe) "
               "e╬\\z1╬r = %.1lf mm\n"_cp,
               pr.P(), c.tension_plate_end);
    if (rows >= 2) Print_Pitches(pr, c.tension_plate_pitches, rows, "z,");
    if (c.plate_weld_flange > 0.1 || c.plate_weld_web > 0.1) {
        OLI_Printf(f, "%sSchweißnähte im Anschluss Stütze-Zuglasche:\n"_cp, pr.P());
        OLI_Printf(f, "%sStützenflansche:  Kehlnaht, Nahtdicke a╬\\z,f╬r = %.1lf mm"_cp, pr.P(),
                   c.plate_weld_flange);
        // A sloping beam opens the fillet on one face of the plate and closes it on the other by
        // the same angle: 10 degrees gives 100 and 80.
        if (side.beam.inclined)
            OLI_Printf(f, ", Öffnungswinkel ┌ = %.1lf° / %.1lf°"_cp, 90.0 + side.beam.beam_angle,
                       90.0 - side.beam.beam_angle);
        OLI_Printf(f, "\n");
        OLI_Printf(f, "%sStützensteg:  Kehlnaht, Nahtdicke a╬\\z,w╬r = %.1lf mm\n"_cp, pr.P(),
                   c.plate_weld_web);
    }
}

void Print_Beam_Splice(Printer& pr, const Beam_Member& beam) {
    FILE* f = pr.file;
    // The position of the splice along the beam is read from haunch_length, so a change to that
    // field changes this line as well as the length of the haunch.
    OLI_Printf(f, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n"_cp, pr.P(),
               beam.haunch_length);
    pr.Plate(beam.splice_end_plate, "p", 0x70, 0x07);
    OLI_Printf(f, "%s2 Schraubenreihen mit je 2 Schrauben:\n", pr.P());
    OLI_Printf(
        f,
        "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = %.1lf mm\n"_cp,
        pr.P(), beam.splice_edge_e2);
    OLI_Printf(f,
               "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = "
               "%.1lf mm\n"_cp,
               pr.P(), beam.splice_end_eo);
    OLI_Printf(f, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", pr.P(),
               beam.splice_pitch);
}

// Prints one side in a fixed order: bolts, beam, then the details of the connection. The flag
// splice_bolts brings up the bolt block for a welded side, where the connection kind alone would
// leave out the bolts of the splice in the beam.
void Print_Side(Printer& pr, int side_index, bool splice_bolts) {
    Joint_Connection& c = pr.c;
    Joint_Side& side = side_index == 0 ? c.right : c.left;
    FILE* f = pr.file;
    if (c.joint_side == kSide_Both)
        OLI_Printf(f, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n"_cp, pr.P(),
                   side_index == 0 ? "rechts" : "links");
    if (side.beta > 0.01)
        OLI_Printf(f, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n"_cp, pr.P(), side.beta);
    const int kind = side.connection_kind;
    if (kind == kConnection_End_Plate || kind == kConnection_Flange_Angles || splice_bolts)
        Print_Bolts(pr, side);
    const bool cover = c.joint_type == kJoint_Beam_Splice && kind == kConnection_Cover_Plates;
    if (cover) {
        OLI_Printf(f, "%s╬HTräger\n"_cp, pr.P());
        // In a splice c.right supplies the beam labelled "links" and c.left the one labelled
        // "rechts", and the web plate offset follows the same assignment. Equal profiles are
        // printed and checked just once.
        if (!Profiles_Equal(&c.right.beam.profile, &c.left.beam.profile)) {
            OLI_Printf(f, "%slinks: ", pr.P());
            pr.Profile(c.right.beam.profile);
            pr.Check_Kind(&c.right.beam.profile, kAllowed_Splice, "Träger: "_cp);
            OLI_Printf(f, "%srechts: ", pr.P());
            pr.Profile(c.left.beam.profile);
            pr.Check_Kind(&c.left.beam.profile, kAllowed_Splice, "Träger: "_cp);
        } else {
            pr.Profile(c.right.beam.profile);
            pr.Check_Kind(&c.right.beam.profile, kAllowed_Splice, "Träger: "_cp);
        }
    } else {
        Print_Beam(pr, side);
    }

    OLI_Printf(f, "%s╬HNachweisparameter\n"_cp, pr.P());
    switch (kind) {
        case kConnection_Cover_Plates:
            Print_Cover_Plates(pr);
            Print_Splice_Slip_Class(pr);
            break;
        case kConnection_End_Plate:
            Print_End_Plate(pr, side);
            break;
        case kConnection_Flange_Angles:
            OLI_Printf(f, "%s╬_geschraubter Anschluss mit Flanschwinkeln\n"_cp, pr.P());
            pr.Profile(side.angle_profile, 5);
            OLI_Printf(f, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n"_cp, pr.P(),
                       side.angle_length);
            OLI_Printf(f, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n"_cp,
                       pr.P(), side.angle_gap);
            break;
        // Also catches any kind without a case of its own, which is then printed as a welded
        // connection.
        default:
            Print_Welded(pr, side_index, side);
    }
    // End plates need both the bolt rows and the weld list, angles have rows only and welded sides
    // have welds only, which is why these two tests stand outside the switch.
    if (kind == kConnection_End_Plate || kind == kConnection_Flange_Angles)
        Print_Bolt_Rows(pr, side);
    if (kind == kConnection_Welded || kind == kConnection_End_Plate) Print_Welds(pr, side);
    if (side.rib) Print_Rib(pr, side);
    if (c.has_tension_plate) Print_Tension_Plate(pr, side);
    if (kind == kConnection_Welded && c.joint_type == kJoint_Frame_Corner &&
        side.beam.has_end_plate_splice)
        Print_Beam_Splice(pr, side.beam);
}

}  // namespace

// Returns 1 if a profile was of a kind that is not allowed, otherwise 0. A null connection or file
// prints nothing and also gives 0.
int Joint_Print_Parameters(Joint_Connection* connection, FILE* file, int extra_info) {
    if (!connection || !file) return 0;
    Printer pr{*connection, file, extra_info};
    Joint_Connection& c = *connection;
    // A welded frame corner can still have bolts, in an end-plate splice further along the beam.
    // The test reads the right side, so the result is passed on for side 0 and the left side gets
    // false.
    const bool splice_bolts = c.joint_type == kJoint_Frame_Corner && c.variant == 1 &&
                              c.right.connection_kind == kConnection_Welded &&
                              c.right.beam.has_end_plate_splice;
    // A beam splice joins two beams without a column, so its column record is not printed.
    if (c.joint_type != kJoint_Beam_Splice) Print_Column(pr);
    // A joint with the left side alone skips the right record altogether; with both sides in use
    // the right one is printed first.
    if (c.joint_side == kSide_Left) {
        Print_Side(pr, 1, false);
    } else {
        Print_Side(pr, 0, splice_bolts);
        if (c.joint_side == kSide_Both) Print_Side(pr, 1, false);
    }
    return pr.result;
}

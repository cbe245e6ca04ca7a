// Data check: positions of the bolts of end plates, flange angles and the
// bolted tension plate (EN 1993-1-8 Table 3.3), their clearances to the
// beam and column flanges, the column web and the welds, the validity of
// the T-stub model for rows in the overhangs and the spacing of the
// stiffening elements between the rows.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/check_data.h"
#include "joint/check_data_internal.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// The sign of the tolerance matters: a test against -kEps lets a distance of exactly 0 pass, a
// test against kEps reports 0 as well. Swapping them changes which limiting layouts are accepted.
constexpr double kEps = kCheck_Eps;

// With washers and a d_p above 0.1, d_p counts alone, even when e is larger; otherwise the larger
// of the two counts. The result is a diameter: callers that need the reach from the bolt axis
// halve it.
double Footprint(const Bolt& b) {
    return b.washers > 0 && b.d_p > 0.1 ? b.d_p : std::max(b.e, b.d_p);
}

// Distance w between the (inner) bolt lines of a plate or cleat of width B:
// the rule of the end plate's derived bolt_gauge, which flange cleats do not get.
double Bolt_Lines_Gauge(const Joint_Side& s, double B) {
    // For B = 200 and edge_e2 = 50, a row of two bolts gives 200 - 100 = 100; a row of four with
    // inner_pitch_w2 = 30 gives 100 - 60 = 40. Any bolts_per_row other than 4 is treated like 2.
    return B - 2.0 * s.edge_e2 - (s.bolts_per_row == 4 ? 2.0 * s.inner_pitch_w2 : 0.0);
}

// Raises the validity switch but leaves k.result alone, so a doubtful T-stub model does not by
// itself make the data impossible to compute.
void Validity_Hint(Data_Check& k) {
    Print_Hint_Line(k.file, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
    TStub_Validity_Switch = 1;
}

// Follow-up of a T-stub note on rows in an overhang.
void TStub_Follow_Up(Data_Check& k) {
    // Both branches raise the switch and differ in the text alone. In the first one the switch is
    // set outside the file test, so it is raised without a print list too.
    if (k.c->check_corresponding_row) {
        if (k.file)
            OLI_Printf(k.file, "%s%s ê  Berechnung als L-Stummel %s%s\n"_cp, Check_Prefix(),
                       Markup_Color_Purple(), Markup_Warning_Exclamation(), Markup_Color_Reset());
        TStub_Validity_Switch = 1;
    } else {
        Validity_Hint(k);
    }
}

// A group of spacings (end plate, tension plate, angles): the bolt, the
// thinnest part joined and whether one of them is of weathering steel
// (EN 1993-1-8 Table 3.3), whether the spacings are printed, and the
// faults found.
struct Spacing {
    // A reference, not a copy: the bolt must outlive the group. The callers pass a bolt of the
    // connection record, which outlasts the local Spacing.
    const Bolt& bolt;
    double t_min;
    int weathering;
    bool print;
    // Faults gathered over the whole group: bit 1 for a minimum, bit 2 for a maximum, as
    // Report_Spacing reads them. They are only ever added, so a later distance that passes cannot
    // hide an earlier fault.
    int bits = 0;
    bool printed = false;
};

// One distance of a group through the bolt spacing rules.
void Spacing_Check(Data_Check& k, Spacing& g, double e, double p, int direction,
                   const char* label) {
    // The callers pass 0 for whichever of e and p the checked distance does not involve. Without
    // print no file goes in, but the bits are still collected, and Report_Spacing needs them for
    // mode 2, where nothing is listed.
    g.bits |= Bolt_Check_Spacing(&g.bolt, g.t_min, e, p, direction, g.weathering, label,
                                 g.print ? k.file : nullptr, 0, g.print ? 1 : 0, 1);
}

// Reporting of the spacing groups (end plate, column edge, tension plate).
void Report_Spacing(Data_Check& k, const Spacing& g, Printf_Format<const char*, const char*> line,
                    const char* short_text) {
    // Mode 1 reports an exceeded maximum as a note and a missed minimum as an error. Mode 2
    // reduces the minimum to a note and passes over the maximum. In other modes the group is
    // checked but nothing is reported here.
    const int check = k.c->bolt_distance_check;
    if (check == 1) {
        if (g.bits & 2)
            Check_Note(
                k,
                Check_Format(
                    "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur Verhinderung lokalen Beulens eingehalten werden.\n"_cp,
                    Check_Prefix()));
        if (g.bits & 1) {
            Check_Note(
                k,
                Check_Format(
                    "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                    Check_Prefix(), Markup_Error_Exclamation()));
            Check_Error(k, Check_Format(line, Check_Prefix(), Markup_Error_Exclamation()),
                        short_text);
        }
    } else if (check == 2 && (g.bits & 1)) {
        Check_Note(
            k,
            Check_Format(
                "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!%s\n"_cp,
                Check_Prefix(), Markup_Color_Red(), Markup_Color_Reset()));
    }
}

// Steps 1 to 5 of an end plate or flange angles; true when step 1 reported.
bool Lateral_Distances(Data_Check& k, const Joint_Side& s) {
    // The result covers the beam flange note alone. Faults at the column flange or column web are
    // reported but do not make it true, so the caller still goes on to the weld clearances after
    // them.
    const Joint_Connection& c = *k.c;
    const Beam_Member& b = s.beam;
    const Steel_Profile& pb = b.profile;
    const double B = s.connection_kind == kConnection_End_Plate ? s.end_plate.b : s.angle_length;
    bool reported = false;
    if (s.bolts_per_row == 2) {
        // The narrowest flange governs, and widths of 0 (such as a missing haunch) are skipped;
        // with no width at all 1e30 stays and nothing is reported. For b_f = 90, edge_e2 = 50 and
        // B = 200 the distance is (90 + 100 - 200) / 2 = -5: the bolt axis lies 5 mm outside the
        // flange.
        double de2 = 1e30;
        for (double b_f : {pb.d3, pb.d5, b.has_haunch ? b.haunch_flange_width : 0.0})
            if (b_f > 0.01) de2 = std::min(de2, (b_f + 2.0 * s.edge_e2 - B) / 2.0);
        if (de2 < -kEps) {
            Check_Note(
                k,
                Check_Format(
                    "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = %.1lf mm < 0.\n"_cp,
                    Check_Prefix(), de2));
            Validity_Hint(k);
            reported = true;
        }
    }
    // This exit must stay ahead of the column tests: a splice has no column, and an empty profile
    // would fail them.
    if (c.joint_type == kJoint_Beam_Splice) return reported;
    const Steel_Profile& pc = c.column.profile;
    // Distance from the outer bolt axis to the edge of the column flange: d3 = 200, B = 180 and
    // edge_e2 = 40 give (80 + 200 - 180) / 2 = 50. Unlike the beam flange test above, an axis
    // exactly on the edge is already a fault.
    const double e2c = (2.0 * s.edge_e2 + pc.d3 - B) / 2.0;
    if (e2c < kEps) {
        if (c.bolt_distance_check == 2)
            Check_Note(
                k,
                Check_Format(
                    "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                    Check_Prefix(), e2c, Markup_Error_Exclamation()));
        else
            Check_Error(
                k,
                Check_Format(
                    "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                    Check_Prefix(), e2c, Markup_Error_Exclamation()),
                Check_Format(
                    "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !"_cp,
                    e2c));
    }
    double c_top = 0.0, c_bot = 0.0;
    Get_Profile_Corner_Legs(&pc, &c_top, &c_bot, nullptr);
    // The web side is blocked by the larger corner leg or by a web plate, whichever reaches
    // further; the two are not added.
    double leg = std::max(c_top, c_bot);
    if (c.column.web_plate_count > 0) leg = std::max(leg, c.column.web_plate.t);
    // w from the plate or cleat width (a cleat's rows derive no gauge: w = 0
    // would put the bolts into the column web).
    const double w = Bolt_Lines_Gauge(s, B);
    // Free gap between the bolt's footprint and the corner leg on one side of the web. With w =
    // 80, d2 = 10, a footprint of 30 and a leg of 21 it is (80 - 40) / 2 - 21 = -1, which is
    // noted; w = 100 leaves 9.
    const double dewc = (w - (pc.d2 + Footprint(s.bolt))) / 2.0 - leg;
    if (dewc < -kEps)
        Check_Note(
            k,
            Check_Format(
                "%sSchraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) %s\n"_cp,
                Check_Prefix(), dewc, Markup_Error_Exclamation()));
    return reported;
}

// The note when the flange distance m2 of the next row differs from the
// overhang row's m by more than m: the T-stub model does not fit.
void TStub_Row_Note(Data_Check& k, const char* row, double m, double m2) {
    // As m is positive here, this reports m2 above 2 m or below 0. For m = 40 a second distance of
    // 70 passes, while 90 is noted.
    if (!(std::fabs(m2 - m) > m)) return;
    Check_Note(k, Check_Format("%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch "
                               "%.1lf mm %s %.1lf mm.\n"_cp,
                               Check_Prefix(), row, m2, m2 > m ? ">>" : "<<", m));
    TStub_Follow_Up(k);
}

// Handles the top and the bottom overhang separately, and just where the outermost row really lies
// beyond the flange; the 0.01 margin also keeps m above zero for TStub_Row_Note.
void TStub_Overhangs(Data_Check& k, const Joint_Side& s) {
    const Beam_Member& b = s.beam;
    const int n = s.row_count;
    const double h_po = s.end_plate_top, h_pu = s.end_plate_bottom, l_p = s.end_plate.l;
    const double e_o = s.first_row_edge, e_u = s.last_row_edge;
    if (h_po > e_o + 0.01) {
        // The next row is measured from the far face of the flange. With e_o = 40, h_po = 80, d4 =
        // 15 and a pitch of 120 this is 160 - 95 = 65 against m = 40. A single row has no pitch to
        // read, so the plate length stands in for the distance.
        const double m_u = n >= 2 ? e_o + s.row_pitches[0] - (h_po + b.profile.d4) : l_p;
        TStub_Row_Note(k, "zweiten", h_po - e_o, m_u);
    }
    if (h_pu > e_u + 0.01) {
        // With a haunch, the lowest flange on the plate is the haunch's, so its thickness sets the
        // face from which the row above is measured.
        const double t_f = b.has_haunch ? b.haunch_flange_thickness : b.profile.d6;
        const double m2 = n >= 2 ? e_u + s.row_pitches[n - 2] - (h_pu + t_f) : l_p;
        TStub_Row_Note(k, "vorletzten", h_pu - e_u, m2);
    }
}

// Turns the throat a of a fillet weld into the leg it occupies on the plate: a = 5 gives about
// 7.07. A butt weld takes no room beside the part.
double Leg(const Weld_Seam& w) {
    return w.kind == kWeld_Butt ? 0.0 : kSqrt2 * w.a;
}

// Finds the smallest gap between bolt footprint and weld at the top flange, the bottom flange and
// the web over all rows, then puts those below zero into a single note. These are notes, not
// errors.
void Bolts_And_Welds(Data_Check& k, const Joint_Side& s) {
    const Steel_Profile& pb = s.beam.profile;
    const int n = s.row_count;
    const double h_po = s.end_plate_top, h_pu = s.end_plate_bottom, l_p = s.end_plate.l;
    const double r = Footprint(s.bolt) / 2.0;
    const bool top_seam = s.weld_flange_top.kind != kWeld_Butt;
    const bool bottom_seam = s.weld_flange_bottom.kind != kWeld_Butt;
    const bool web_seam = s.weld_web.kind != kWeld_Butt;
    const double a_fo = Leg(s.weld_flange_top), a_w = Leg(s.weld_web),
                 a_fu = Leg(s.weld_flange_bottom);
    // The large start values mean "no row measured": they can never fall below the limit, so a gap
    // that was not computed is not reported.
    double fl_o = 1e30, fl_u = 1e30, we = 1e30;
    bool between = false;
    double y = s.first_row_edge;
    for (int i = 0; i < n; ++i) {
        // y is the row's distance from the top edge of the plate. The pitch has to be added before
        // measuring, since row_pitches[i - 1] leads from the previous row to this one.
        if (i > 0) y += s.row_pitches[i - 1];
        const double u = l_p - y;
        // A row above the flange is measured up to its upper weld, any other row from its lower
        // one. With h_po = 80, d4 = 15, r = 15 and a_fo = 7, a row at y = 40 has 58 - 40 = 18 and
        // a row at 160 has 160 - 117 = 43; the smaller stays.
        fl_o = std::min(fl_o, y < h_po ? (h_po - r - a_fo) - y : y - (h_po + pb.d4 + r + a_fo));
        fl_u = std::min(fl_u, u < h_pu ? (h_pu - u) - (a_fu + r) : u - (h_pu + pb.d6 + a_fu + r));
        if (y > h_po && u > h_pu) between = true;
    }
    // The web weld matters just for rows between the flanges. Its gap is horizontal and the same
    // for all of them, so it is computed once after the loop.
    if (between) {
        we = (s.end_plate.b - pb.d2) / 2.0 - s.edge_e2 - (a_w + r);
        // In a row of four the inner bolt is the one next to the web, closer by the inner pitch.
        if (s.bolts_per_row == 4) we -= s.inner_pitch_w2;
    }
    std::string parts;
    auto add = [&](bool seam, double value, Printf_Format<double> format) {
        // Seams that are butt welds are left out, whatever the gap; a gap of exactly 0 still
        // passes.
        if (!seam || n < 1 || value >= -kEps) return;
        if (!parts.empty()) parts += ", ";
        parts += Check_Format(format, value);
    };
    add(top_seam, fl_o, "úe╬\\fl,o╬r = %.1lf mm ¾ 0"_cp);
    add(bottom_seam, fl_u, "úe╬\\fl,u╬r = %.1lf mm ¾ 0"_cp);
    add(web_seam && between, we, "úe╬\\w╬r = %.1lf mm ¾ 0"_cp);
    if (parts.empty()) return;
    Check_Note(k, Check_Format("%sSchraubenabstände zu den Schweißnähten überprüfen ("_cp,
                               Check_Prefix()) +
                      parts + Check_Format(") %s\n", Markup_Error_Exclamation()));
    if (k.file) OLI_Add_Space_Before(0.3);
}

// Step 9: elements along the end plate; a row at one is an error.
void Stiffening_Elements(Data_Check& k, const Joint_Side& s) {
    const Beam_Member& b = s.beam;
    const Steel_Profile& pb = b.profile;
    const int n = s.row_count;
    const double h_po = s.end_plate_top, h_pu = s.end_plate_bottom;
    const double e_o = s.first_row_edge, e_u = s.last_row_edge;
    const double p_1 = n >= 2 ? s.row_pitches[0] : 0.0,
                 p_last = n >= 2 ? s.row_pitches[n - 2] : 0.0;
    // The check needs a row below the top flange and one above the bottom flange, sought among the
    // two outermost rows at each end. If two rows lie in one overhang, the method ends here
    // without a check.
    const bool inside_top = e_o > h_po + kEps || (n >= 2 && e_o + p_1 > h_po + kEps);
    const bool inside_bottom = e_u > h_pu + kEps || (n >= 2 && e_u + p_last > h_pu + kEps);
    if (!inside_top || !inside_bottom) return;
    const double first =
        (k.c->joint_type == kJoint_Frame_Corner && k.c->variant == 3) ? s.end_plate_angle : 90.0;
    // Cutting an inclined beam with the plate lengthens its dimensions by 1 / cs. At 90 degrees
    // and beam_angle = 10, cs is cos 10° = 0.985, and a 15 mm flange covers about 15.2 mm of the
    // plate. The next two lines keep the square case exact and prevent a division by almost zero.
    double cs = std::cos((90.0 - (first + b.beam_angle)) * kRadians_Per_Degree);
    if (std::fabs(90.0 - (first + b.beam_angle)) < 0.001) cs = 1.0;
    if (std::fabs(cs) < 1e-9) cs = 1.0;
    double t[3] = {}, q[2] = {};  // q[1] and t[2] only with a haunch
    int m = 2;
    t[0] = pb.d4 / cs;
    t[1] = pb.d6 / cs;
    // Distance between the flange centres, as d1 is the full depth: 300 with two flanges of 10
    // gives 290 before the inclination.
    q[0] = (pb.d1 - (pb.d4 + pb.d6) / 2.0) / cs;
    if (b.has_haunch) {
        const double h_v = Joint_Haunch_Height(b.haunch_length, b.beam_angle, b.haunch_angle);
        t[2] = b.haunch_flange_thickness;
        q[1] = h_v;
        m = 3;
    }
    // With the last row in the bottom overhang, the distance to the lowest element is dropped. m -
    // 2 picks q[1] with a haunch and q[0] without; the loop below skips zero distances.
    if (e_u < h_pu - kEps) q[m - 2] = 0.0;
    for (double& x : q)
        if (x < kEps) x = 0.0;
    for (int i = 0; i + 1 < m; ++i) {
        // Two elements whose centre distance does not exceed the thickness of the second leave no
        // usable plate between them. The printed numbers count the elements from 1.
        if (q[i] > 0.0 && q[i] < t[i + 1] + kEps)
            Check_Error(
                k,
                Check_Format(
                    "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                    Check_Prefix(), i + 1, i + 2, q[i], t[i + 1]),
                Check_Format(
                    "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp,
                    i + 1, i + 2, q[i], t[i + 1]));
    }
    const double a_w[3] = {0.0, 0.0, 0.0};
    // A copy is handed over by address, so the call cannot change the row count of the side.
    int rows = n;
    // The position argument runs from the first bolt row to the centre of the top flange: h_po =
    // 80, e_o = 40, d4 = 15 and cs = 1 give 47.5. It turns negative when the first row lies below
    // that centre. The call gets the file and message switch itself, so just the result is set
    // here.
    if (Bolt_Rows_Check_Stiffener_Position(&rows, s.row_pitches, 0.0, m, q,
                                           h_po - e_o + pb.d4 / (2.0 * cs), t, a_w,
                                           Footprint(s.bolt), k.file, k.messages))
        k.result = 1;
}

void End_Plate_Spacing(Data_Check& k, const Joint_Side& s, bool written) {
    const Joint_Connection& c = *k.c;
    const Steel_Profile& pc = c.column.profile;
    // A beam splice has no column: its empty flange (t = 0) would set every
    // maximum of EN 1993-1-8 Table 3.3 to 0; the end plate alone governs.
    const bool column = c.joint_type != kJoint_Beam_Splice;
    const double t_min = column ? std::min(s.end_plate.t, pc.d6) : s.end_plate.t;
    const int weathering = Is_Weathering_Steel(s.end_plate.material.grade) ||
                           (column && Is_Weathering_Steel(pc.material.grade));
    // Controls the listing alone: the distances below are checked in any mode and at any level.
    const bool print = c.bolt_distance_check == 1 && k.file && k.level > 0;
    if (print) {
        if (written) OLI_Add_Space_Before(0.3);
        OLI_Printf(k.file, "%s╬_Schraubenabstände am Stirnblech\n"_cp, Check_Prefix());
    }
    // One group for plate and column edge, so that faults from both lead to a single report at the
    // end.
    Spacing g{s.bolt, t_min, weathering, print};
    const bool four = s.bolts_per_row == 4;
    Spacing_Check(k, g, s.edge_e2, four ? s.inner_pitch_w2 : 0.0, 0, "horizontal:");
    Spacing_Check(k, g, 0.0, s.bolt_gauge, 0, "horizontal:");
    Spacing_Check(k, g, s.first_row_edge, 0.0, 1, "oben-unten:");
    Spacing_Check(k, g, s.column_end_e1, 0.0, 1, "oben-unten:");
    for (int i = 0; i + 1 < s.row_count; ++i)
        Spacing_Check(k, g, 0.0, s.row_pitches[i], 1, "oben-unten:");
    Spacing_Check(k, g, s.last_row_edge, 0.0, 1, "oben-unten:");
    // Distance from the bolt line to the column flange edge, 50 for d3 = 200 and a gauge of 100.
    // Zero or negative values are kept out of the spacing rules.
    const double e2c = (pc.d3 - s.bolt_gauge) / 2.0;
    if (e2c > kEps && c.joint_type != kJoint_Beam_Splice) {
        if (print) OLI_Printf(k.file, "%s╬_Schraubenabstand vom Stützenrand\n"_cp, Check_Prefix());
        Spacing_Check(k, g, e2c, 0.0, 0, "horizontal:");
    }
    Report_Spacing(k, g, "%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp,
                   "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// Treats the tension plate as its own group with its own bolt; the thinner of the head plate and
// the column's d4 sets the limits.
void Tension_Plate_Spacing(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const Steel_Profile& pc = c.column.profile;
    const double t_min = std::min(c.head_plate_thickness, pc.d4);
    const int weathering = Is_Weathering_Steel(c.tension_plate.material.grade) ||
                           Is_Weathering_Steel(pc.material.grade);
    const bool print = c.bolt_distance_check == 1 && k.file && k.level > 0;
    if (print) OLI_Printf(k.file, "%s╬_Schraubenabstände an der Zuglasche\n"_cp, Check_Prefix());
    const Bolt& bolt = c.tension_plate_bolt;
    Spacing g{bolt, t_min, weathering, print};
    // The distance across the plate follows from its width and both edges: 200 wide with edges of
    // 50 leaves 100 between the bolts.
    Spacing_Check(k, g, c.tension_plate_edge, c.tension_plate_width - 2.0 * c.tension_plate_edge, 0,
                  "seitlich:");
    Spacing_Check(k, g, c.tension_plate_end, 0.0, 1, "längs:"_cp);
    for (int i = 0; i + 1 < c.tension_plate_rows; ++i)
        Spacing_Check(k, g, 0.0, c.tension_plate_pitches[i], 1, "längs:"_cp);
    Report_Spacing(k, g, "%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp,
                   "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// Tests first whether the bolts fit on the column flange, the beam flange and the angle, then the
// spacing rules for both legs. The legs share one group, so their faults end in one report.
void Angle_Spacing(Data_Check& k, const Joint_Side& s) {
    const Joint_Connection& c = *k.c;
    const Steel_Profile& pc = c.column.profile;
    const Steel_Profile& pb = s.beam.profile;
    const Steel_Profile& a = s.angle_profile;
    const Bolt& bolt = s.bolt;
    // Half the space a bolt needs. The mean of d_p and e matters just when washers are set and e
    // exceeds d_p: 30 and 34 give 32 instead of 30, thus f = 16.
    const double f = std::max(Footprint(bolt), (bolt.d_p + bolt.e) / 2.0) / 2.0;
    const double B = s.angle_length;
    const double w = Bolt_Lines_Gauge(s, B);
    const bool soft = c.bolt_distance_check == 2;
    // Reports one failed part: a note in mode 2, an error in any other mode. The three calls are
    // independent, so several parts can be named.
    auto clearance = [&](bool fails, const char* part) {
        if (!fails) return;
        if (soft)
            Check_Note(k, Check_Format("%s%s: Abstände nicht ausführbar %s\n"_cp, Check_Prefix(),
                                       part, Markup_Error_Exclamation()));
        else
            Check_Error(k,
                        Check_Format("%s%s: Abstände überprüfen %s\n"_cp, Check_Prefix(), part,
                                     Markup_Error_Exclamation()),
                        Check_Format("%s: Abstände überprüfen !"_cp, part));
    };
    clearance(c.joint_type != kJoint_Beam_Splice && (pc.d3 - w) / 2.0 < f, "Stützenflansch"_cp);
    clearance((pb.d3 - w) / 2.0 < f, "Trägerflansch"_cp);
    clearance(s.edge_e2 < f || s.first_row_edge < f, "Flanschwinkel");
    const double t_min = std::min(a.d2, pb.d4);
    const int weathering =
        Is_Weathering_Steel(a.material.grade) || Is_Weathering_Steel(pb.material.grade);
    const bool print = c.bolt_distance_check == 1 && k.file && k.level > 0;
    Spacing g{bolt, t_min, weathering, print};
    if (print)
        OLI_Printf(k.file, "%s╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n"_cp,
                   Check_Prefix());
    Spacing_Check(k, g, s.edge_e2, s.bolts_per_row == 4 ? s.inner_pitch_w2 : 0.0, 0, "horizontal:");
    Spacing_Check(k, g, 0.0, B - 2.0 * s.edge_e2, 0, "horizontal:");
    // One bolt row per angle on the column: the top and the bottom angle's
    // rows are no pitch of one plate (EN 1993-1-8 Table 3.3), only e_1 counts.
    Spacing_Check(k, g, s.first_row_edge, 0.0, 1, "oben-unten:");
    if (print)
        OLI_Printf(k.file, "%s╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\n"_cp,
                   Check_Prefix());
    // With a single row there is no pitch in the direction of the force, and 0 is passed instead
    // of whatever angle_pitch_pt holds.
    Spacing_Check(k, g, s.angle_end_et, s.angle_rows > 1 ? s.angle_pitch_pt : 0.0, 1,
                  "in Kraftrichtung:");
    Report_Spacing(k, g, "%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n"_cp,
                   "Schraubenabstände an den Winkelschenkeln überprüfen !"_cp);
}

}  // namespace

// Runs the checks side by side without stopping at a fault, so one pass names the faults of both
// sides. Sides with other connection kinds are skipped entirely, including the tension plate check
// at the end of the loop.
void Check_Bolt_Distances(Data_Check& k) {
    Joint_Connection& c = *k.c;
    const bool two_sided = c.joint_side == kSide_Both;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        const Joint_Side& s = Side_Of(c, i);
        const bool end_plate = s.connection_kind == kConnection_End_Plate;
        if (!end_plate && s.connection_kind != kConnection_Flange_Angles) continue;
        // The same flag decides on indenting here and on undoing it at the end of the loop. An
        // exit added in between would leave the rest of the print list indented.
        const bool heading = two_sided && k.file && k.level > 0;
        if (heading) {
            OLI_Printf(k.file, "%sSchrauben %s:\n", Check_Prefix(), i == 0 ? "rechts" : "links");
            OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
        }
        const bool lateral = Lateral_Distances(k, s);
        if (end_plate) {
            TStub_Overhangs(k, s);
            // If the bolts already lie outside the beam flange, gaps to its welds say nothing
            // more, so the weld note is left out.
            if (!lateral) Bolts_And_Welds(k, s);
            End_Plate_Spacing(k, s, lateral);
            // A row at a stiffener or flange is an error of the side; what
            // follows it is the tension plate's group alone.
            Stiffening_Elements(k, s);
        } else {
            Angle_Spacing(k, s);
        }
        if (c.has_tension_plate) Tension_Plate_Spacing(k);
        if (k.file) OLI_Add_Space_Before(0.3);
        if (heading) OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
    }
}

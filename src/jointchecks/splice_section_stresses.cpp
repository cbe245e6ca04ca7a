// Elastic normal stresses of the net section at a cover-plate splice: the
// beam with its bolt holes (EN 1993-1-1 6.2.2.2; holes in a compressed
// flange need not be deducted, 6.2.5(6)), or one web cover plate.
#include <cmath>

#include "jointchecks/cover_plate_splice.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

bool Present(const Splice_Plate_Set& s) {
    return s.outer_present != 0;
}

// n2 holes of the group across an element: positions z0 + e2 + i p2, the
// nodes between them at first, first + p2, ... from the element's
// reference.  false when the group holds more holes than the record.
bool Enter_Holes(Section_Parts_Record& r, int element, const Splice_Bolt_Group& g, double z0,
                 double first) {
    const int n = g.cols;
    // A group without holes is no error: the element stays unperforated and the caller goes on.
    if (n < 1) return true;
    // This test must come before the loops, since they write one entry per hole into arrays that
    // are sized for kSection_Max_Holes.
    if (n > kSection_Max_Holes) return false;
    const double d0 = g.bolt.d + g.bolt.delta_d;
    Section_Hole_Row& row = r.rows[element];
    Section_Hole_Geometry& h = r.holes[element];
    // The index of the last hole is 0-based, so three holes give 2.
    row.last_hole = n - 1;
    for (int i = 0; i < n; ++i) {
        h.diameter[i] = d0;
        h.position[i] = z0 + g.e2 + i * g.p2;
    }
    // There is one node fewer than holes, so a single hole writes no spacing. With z0 = 0, e2 = 40
    // and p2 = 70 the holes lie at 40, 110 and 180; first = 40 + 35 = 75 puts the first node
    // midway between two holes, and the next one follows 70 further on.
    for (int i = 0; i + 1 < n; ++i) row.spacing[i] = i == 0 ? first : g.p2;
    return true;
}

// Appends a stress point. Its printed number is 1-based, while Larger takes the 0-based index, so
// the order of the calls decides which points belong together.
void Point(Section_Parts_Record& r, int kind, double y, double z) {
    Section_Point& p = r.points[r.n_points];
    p.number = r.n_points + 1;
    p.part_bits = kind;
    p.y = y;
    p.z = z;
    ++r.n_points;
}

// The stress of larger magnitude of points a and b (0-based).
double Larger(const Section_Parts_Record& r, int a, int b) {
    // The sign survives the comparison: for -120 and 80 the result is -120. At equal magnitude
    // point a wins.
    const double s = r.points[a].sigma, t = r.points[b].sigma;
    return std::fabs(t) > std::fabs(s) ? t : s;
}

// Returns 1 so that a caller can print the message and leave in a single statement.
int Not_Computable(FILE* file) {
    if (file)
        OLI_Printf(file, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Pre(),
                   Markup_Error_Exclamation());
    return 1;
}

void Note(FILE* file, const char* text) {
    OLI_Printf(file, "%s%s %s\n", Pre(), text, Markup_Warning_Exclamation());
}

}  // namespace

// Mode 0 examines the beam of the given side, another mode one web cover plate as a flat bar.
// Holes are entered first, then the stress points, then the section is evaluated twice: once for
// its net values, once under the forces. The result keeps the sign of the stresses and is nonzero
// if nothing could be determined.
int Splice_Section_Stresses(const Joint_Connection* c, int side, Splice_Net_Stresses* stresses,
                            double N, double M, int mode, FILE* file, int level, int intermediate) {
    if (!c || !stresses) return 1;
    *stresses = {};
    // The results are already zeroed here, so an unloaded section is a success with zero stresses.
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) return 0;
    const Splice_Plate_Set& web_set = c->cover_plates_web;

    Steel_Profile p;
    Init_Profile(&p);
    double a_o = 0.0, a_u = 0.0;
    if (mode == 0) {
        Copy_Profile(&Splice_Beam(*c, side), &p);
        double toe = 0.0;
        Get_Profile_Corner_Legs(&p, &a_o, &a_u, &toe);
    } else {
        // The default bar only supplies a complete flat-bar record. Its height, thickness and
        // material are replaced, so the section values have to be computed anew before use.
        Set_Default_Flat_Bar_100x10(&p);
        p.d1 = web_set.outer.b;
        p.d2 = web_set.outer.t;
        Material_Copy(&web_set.outer.material, &p.material);
        if (Compute_Profile_Values(&p, nullptr, 0, "") != 0) return Not_Computable(file);
    }
    const bool i_section = Profile_Is_I_Family(p.type) != 0;
    if (!i_section && p.type != kType_Flat_Bar) return 1;

    const double h = p.d1;
    // A flat bar gets zero flange thicknesses, which lets the web hole formula below serve both
    // section types.
    const double t_o = i_section ? p.d4 : 0.0, t_u = i_section ? p.d6 : 0.0;
    Section_Parts_Record r;
    Init_Section_Parts_Record(&r);
    Copy_Profile(&p, &r.profile);
    bool fits = true;

    if (mode == 0 && i_section) {
        const bool notes = file && level >= 2 && intermediate;
        // Gross stress at depth z below the upper edge, tension positive. A positive M alone gives
        // a negative value above the centroid, so the top flange then counts as compressed and
        // keeps its full area.
        auto gross = [&](double z) { return N / p.A + M / p.I_y * (z - p.z_s); };
        auto flange = [&](const Splice_Plate_Set& set, int element, double z, const char* note) {
            if (!Present(set)) return;
            // The small tolerance treats an unstressed flange as not compressed, so its holes are
            // deducted.
            if (gross(z) < -0.001) {
                if (notes) Note(file, note);
            } else {
                // Flange holes count from the flange tip inward.
                const Splice_Bolt_Group& g = Splice_Group(set, side);
                // Enter_Holes stands before "&& fits" on purpose: in the other order an earlier
                // failure would skip the call.
                fits = Enter_Holes(r, element, g, 0.0, g.e2 + g.p2 / 2) && fits;
            }
        };
        flange(c->cover_plates_top, kSection_Top_Flange, t_o / 2,
               "Im Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden"_cp);
        flange(c->cover_plates_bottom, kSection_Bottom_Flange, h - t_u / 2,
               "Im Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden"_cp);
        if (notes && Present(c->cover_plates_top))
            Note(file, "Im Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt"_cp);
    }
    if (Present(web_set)) {
        const double h_p = web_set.outer.b, e_w = c->web_plate_offset;
        // z0 is the depth of the plate's upper edge below the upper edge of the beam. On the left,
        // z_s = 150, h_p = 200 and e_w = 0 give 150 - 100 = 50. On the right the height offset of
        // the beam is taken off as well. For a plate alone it stays 0.
        double z0 = 0.0;
        if (mode == 0)
            z0 = side == kSplice_Rechts ? p.z_s + e_w - (h_p / 2 + c->beam_height_offset)
                                        : e_w - h_p / 2 + p.z_s;
        const Splice_Bolt_Group& g = Splice_Group(web_set, side);
        // Hole positions count from the upper edge of the section, the first node from the
        // underside of the top flange, hence - t_o. With z0 = 50, e2 = 40, p2 = 70 and t_o = 10
        // the holes start at 90 and 160, and first is 115.
        fits = Enter_Holes(r, kSection_Web, g, z0, g.e2 + g.p2 / 2 + z0 - t_o) && fits;
    }
    if (!fits) return Not_Computable(file);

    if (i_section) {
        // The web points lie clear of the corner legs: t_o = 10 and a_o = 15 give z = 25. The
        // order web, top flange, bottom flange is relied on by the index pairs at the end.
        Point(r, kPoint_Web, 0.0, t_o + a_o);
        Point(r, kPoint_Web, 0.0, h - a_u - t_u);
        Point(r, kPoint_Top_Flange, p.d3 / 2, t_o / 2);
        Point(r, kPoint_Top_Flange, -p.d3 / 2, t_o / 2);
        Point(r, kPoint_Bottom_Flange, p.d5 / 2, h - t_u / 2);
        Point(r, kPoint_Bottom_Flange, -p.d5 / 2, h - t_u / 2);
    } else {
        Point(r, kPoint_Web, 0.0, 0.0);
        Point(r, kPoint_Web, 0.0, h);
    }

    if (file && level >= 2) {
        Steel_Profile net = r.profile;
        Print_Section_Properties(&r, &net, file, 1, 0);
        OLI_Add_Space_Before(0.3);
    }
    // Keep the gross centroid before the evaluation, because r.profile is read for the net
    // centroid afterwards.
    const double z_s_gross = p.z_s;
    int status = Determine_Section_Properties(&r, nullptr, file);
    if (status == 0) {
        Section_Forces f;
        Clear_Section_Forces(&f);
        f.N = N;
        // N acts at the gross centroid, so it gains a moment about the net one. If the centroid
        // moves from 150 to 155 mm, N = 100 kN adds -0.5 kNm to M.
        f.M_y = M + N * (z_s_gross - r.profile.z_s);
        status = Determine_Section_Properties(&r, &f, file);
    }
    if (status != 0) return Not_Computable(file);

    if (file && level >= 1 && intermediate) {
        static const double tabs[3] = {6.0, 19.0, 32.0};
        OLI_Set_Tabs(2, nullptr, tabs, 3);
        OLI_Printf(file, "%s%sSpannungen in den Querschnittspunkten:\n", Pre(),
                   level >= 2 ? "╬H"_cp : "");
        for (int i = 0; i < r.n_points; ++i) {
            const Section_Point& pt = r.points[i];
            OLI_Printf(file,
                       "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n"_cp,
                       Pre(), pt.number, pt.y, pt.z, pt.sigma);
        }
    }
    stresses->web = Larger(r, 0, 1);
    // A flat bar has only points 0 and 1, so its flange stresses keep the zeros set at the start.
    if (i_section) {
        stresses->top = Larger(r, 2, 3);
        stresses->bottom = Larger(r, 4, 5);
    }
    return 0;
}

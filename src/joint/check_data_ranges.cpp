// Plausible ranges of the dimensions, thicknesses, forces and counts of a
// joint.  A file may hold any finite number; a value outside the range a
// steel joint can have (a web of 1e308 mm, a moment of 1e308 N mm) is no
// input error the later checks could catch: it would be computed, drawn and
// printed.  Such a value is an input error named with its field and value.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "joint/check_data.h"
#include "joint/check_data_internal.h"
#include "joint/loads.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// The one table of ranges [mm, N, N mm]; the joint's own limits (rows,
// cover-plate bolts, load combinations) are checked where they are read.
struct Value_Range {
    double lo;
    double hi;
    const char* unit;
};
constexpr Value_Range kThickness{0.0, 200.0, "mm"};      // plates, flanges, webs
constexpr Value_Range kWeld{0.0, 100.0, "mm"};           // weld throats
constexpr Value_Range kSection_Size{0.0, 2000.0, "mm"};  // section depth and widths
constexpr Value_Range kBolt_Size{0.0, 200.0, "mm"};      // bolt and hole diameters
constexpr Value_Range kLength{0.0, 10000.0, "mm"};       // plate sizes, edges, pitches
constexpr Value_Range kOffset{-10000.0, 10000.0, "mm"};  // overhangs, offsets, positions
constexpr Value_Range kAngle{-90.0, 90.0, "Grad"};
constexpr Value_Range kForce{-1e9, 1e9, "N"};
constexpr Value_Range kMoment{-1e12, 1e12, "N mm"};
// The transformation parameter beta_j of EN 1993-1-8 5.3(7) and (9):
// |1 - M_j,b2,Ed / M_j,b1,Ed| is at most 2 (Table 5.4); 0 lets the design
// take it from the moments.
constexpr Value_Range kBeta{0.0, 2.0, ""};
constexpr int kLoads_Reported = 10;  // forces named at most

// A part's name as the faults say it ("Anschluss rechts: weld_web"), kept
// as the pieces it is made of: a name is made for every value checked, and
// composed only for the few outside their range.  The pieces are texts that
// outlive the name (literals, the record's names); a name of more pieces
// than the place holds keeps its first ones composed in a string.
class Part_Name {
  public:
    Part_Name(std::string_view text) { Append(text); }
    Part_Name(const char* text) : Part_Name(std::string_view(text)) {}
    Part_Name(const std::string& text) : Part_Name(std::string_view(text)) {}
    friend Part_Name operator+(const Part_Name& head, std::string_view more) {
        Part_Name name = head;
        name.Append(more);
        return name;
    }
    std::string Text() const {
        std::string text = composed_;
        for (int i = 0; i < count_; ++i) text += pieces_[i];
        return text;
    }

  private:
    void Append(std::string_view more) {
        if (count_ == kPieces) {
            composed_ = Text();
            count_ = 0;
        }
        pieces_[count_++] = more;
    }

    static constexpr int kPieces = 6;
    std::string composed_;  // the first pieces of a longer name
    std::string_view pieces_[kPieces];
    int count_ = 0;
};

bool Inside(double v, const Value_Range& r) {
    return std::isfinite(v) && v >= r.lo && v <= r.hi;
}

// The value as printed: a number, or the words for one that is none.
std::string Shown(double v) {
    if (std::isnan(v)) return "keine Zahl";
    if (!std::isfinite(v)) return "unendlich";
    return Check_Format("%g", v);
}

void Report(Data_Check& k, const Part_Name& part, const char* field, double v,
            const Value_Range& r) {
    const std::string what = part.Text() + ": " + field + " = " + Shown(v) + " " + r.unit;
    const std::string range = Check_Format("%g ... %g %s", r.lo, r.hi, r.unit);
    Check_Error(k,
                Check_Format("%sUnplausibler Wert %s (zulässig %s) %s\n"_cp, Check_Prefix(),
                             what.c_str(), range.c_str(), Markup_Error_Exclamation()),
                "Unplausibler Wert "_cp + what + "!");
}

void Range(Data_Check& k, const Part_Name& part, const char* field, double v,
           const Value_Range& r) {
    if (!Inside(v, r)) Report(k, part, field, v, r);
}

// A relation the geometry needs: the value at least the limit the other
// values of the record give (what the limit is made of in words).
void At_Least(Data_Check& k, const Part_Name& part, const char* field, double v,
              const char* limit_text, double limit) {
    if (v >= limit - kCheck_Eps) return;
    const std::string what = part.Text() + ": " + field + " = " + Shown(v) + " mm";
    Check_Error(
        k,
        Check_Format("%sGeometrie nicht möglich: %s < %s = %s mm %s\n"_cp, Check_Prefix(),
                     what.c_str(), limit_text, Shown(limit).c_str(), Markup_Error_Exclamation()),
        "Geometrie nicht möglich: "_cp + what + "!");
}

// The counterpart: the value at most the limit the other values give.
void At_Most(Data_Check& k, const Part_Name& part, const char* field, double v,
             const char* limit_text, double limit) {
    if (v <= limit + kCheck_Eps) return;
    const std::string what = part.Text() + ": " + field + " = " + Shown(v) + " mm";
    Check_Error(
        k,
        Check_Format("%sGeometrie nicht möglich: %s > %s = %s mm %s\n"_cp, Check_Prefix(),
                     what.c_str(), limit_text, Shown(limit).c_str(), Markup_Error_Exclamation()),
        "Geometrie nicht möglich: "_cp + what + "!");
}

void Plate_Ranges(Data_Check& k, const Part_Name& part, const Plate& p) {
    Range(k, part, "t", p.t, kThickness);
    Range(k, part, "b", p.b, kLength);
    Range(k, part, "l", p.l, kLength);
}

bool I_Family(int type) {
    return type == kType_I || type == kType_H || type == kType_DIL || type == kType_S ||
           type == kType_W || type == kType_Box;
}

// The thicknesses among d1..d6 of a shape (see the shape types).
bool Is_Thickness(int type, int i) {
    switch (type) {
        case kType_Flat_Bar:
        case kType_Tube:
            return i == 2;
        case kType_Round_Bar:
            return false;
        default:
            return i == 2 || i == 4 || (I_Family(type) && i == 6);
    }
}

void Profile_Ranges(Data_Check& k, const Part_Name& part, const Steel_Profile& p) {
    if (p.type == kType_Default) return;
    const double d[6] = {p.d1, p.d2, p.d3, p.d4, p.d5, p.d6};
    static const char* const kNames[6] = {"d1", "d2", "d3", "d4", "d5", "d6"};
    bool all_inside = true;
    for (int i = 0; i < 6; ++i) {
        const Value_Range& r = Is_Thickness(p.type, i + 1) ? kThickness : kSection_Size;
        if (Inside(d[i], r)) continue;
        Report(k, part, kNames[i], d[i], r);
        all_inside = false;
    }
    for (const auto& [name, v] : {std::pair{"r", p.r}, std::pair{"r2", p.r2}}) {
        if (Inside(v, kSection_Size)) continue;
        Report(k, part, name, v, kSection_Size);
        all_inside = false;
    }
    for (const auto& [name, v] : {std::pair{"a_o", p.a_o}, std::pair{"a_u", p.a_u}}) {
        if (Inside(v, kWeld)) continue;
        Report(k, part, name, v, kWeld);
        all_inside = false;
    }
    if (!all_inside) return;
    // The walls fit into the section: a web no thicker than the section,
    // flanges that leave room for the web, a tube wall within its radius.
    if (I_Family(p.type) && p.d1 > 0.0 && (p.d2 >= p.d1 || p.d4 + p.d6 >= p.d1))
        Check_Error(k,
                    Check_Format("%s%s: Wanddicken passen nicht in den Querschnitt (h = %g mm, "
                                 "t╬\\w╬r = %g mm, t╬\\f╬r = %g / %g mm) %s\n"_cp,
                                 Check_Prefix(), part.Text().c_str(), p.d1, p.d2, p.d4, p.d6,
                                 Markup_Error_Exclamation()),
                    part.Text() + ": Wanddicken passen nicht in den Querschnitt!");
    if (p.type == kType_Tube && p.d1 > 0.0 && 2.0 * p.d2 > p.d1)
        Check_Error(k,
                    Check_Format("%s%s: Wanddicke t = %g mm > d/2 = %g mm %s\n"_cp, Check_Prefix(),
                                 part.Text().c_str(), p.d2, p.d1 / 2.0, Markup_Error_Exclamation()),
                    part.Text() + ": Wanddicke größer als der halbe Durchmesser!"_cp);
}

void Bolt_Ranges(Data_Check& k, const Part_Name& part, const Bolt& b) {
    Range(k, part, "d", b.d, kBolt_Size);
    Range(k, part, "d0", b.d0, kBolt_Size);
}

void Weld_Ranges(Data_Check& k, const Part_Name& part, const Weld_Seam& w) {
    Range(k, part, "a", w.a, kWeld);
    Range(k, part, "e", w.e, kWeld);
    Range(k, part, "l_w", w.l_w, kLength);
    Range(k, part, "d", w.d, kLength);
    Range(k, part, "l", w.l, kLength);
}

void Beam_Ranges(Data_Check& k, const Part_Name& part, const Beam_Member& b) {
    Profile_Ranges(k, part + ": profile", b.profile);
    Range(k, part, "beam_angle", b.beam_angle, kAngle);
    Range(k, part, "haunch_angle", b.haunch_angle, kAngle);
    Range(k, part, "haunch_length", b.haunch_length, kLength);
    Range(k, part, "haunch_web_thickness", b.haunch_web_thickness, kThickness);
    Range(k, part, "haunch_flange_width", b.haunch_flange_width, kSection_Size);
    Range(k, part, "haunch_flange_thickness", b.haunch_flange_thickness, kThickness);
    Range(k, part, "haunch_weld", b.haunch_weld, kWeld);
    Range(k, part, "haunch_radius", b.haunch_radius, kSection_Size);
    Range(k, part, "web_plate_weld", b.web_plate_weld, kWeld);
    Range(k, part, "stiffener_cope", b.stiffener_cope, kSection_Size);
    Range(k, part, "stiffener_weld_flange", b.stiffener_weld_flange, kWeld);
    Range(k, part, "stiffener_weld_web", b.stiffener_weld_web, kWeld);
    Range(k, part, "splice_edge_e2", b.splice_edge_e2, kLength);
    Range(k, part, "splice_end_eo", b.splice_end_eo, kLength);
    Range(k, part, "splice_pitch", b.splice_pitch, kLength);
    for (double a : b.splice_values) Range(k, part, "splice_values", a, kWeld);
    Plate_Ranges(k, part + ": web_plate", b.web_plate);
    Plate_Ranges(k, part + ": stiffener_plate", b.stiffener_plate);
    Plate_Ranges(k, part + ": splice_end_plate", b.splice_end_plate);
}

void Side_Ranges(Data_Check& k, const char* name, const Joint_Side& s) {
    const Part_Name part = Part_Name("Anschluss ") + name;
    Beam_Ranges(k, Part_Name("Träger "_cp) + name, s.beam);
    Plate_Ranges(k, part + ": end_plate", s.end_plate);
    Plate_Ranges(k, part + ": packing_plate", s.packing_plate);
    Plate_Ranges(k, part + ": thermal_layer", s.thermal_layer);
    Plate_Ranges(k, part + ": rib_plate", s.rib_plate);
    Profile_Ranges(k, part + ": angle_profile", s.angle_profile);
    Bolt_Ranges(k, part + ": bolt", s.bolt);
    Weld_Ranges(k, part + ": weld_flange_top", s.weld_flange_top);
    Weld_Ranges(k, part + ": weld_web", s.weld_web);
    Weld_Ranges(k, part + ": weld_flange_bottom", s.weld_flange_bottom);
    Range(k, part, "end_plate_top", s.end_plate_top, kOffset);
    Range(k, part, "end_plate_bottom", s.end_plate_bottom, kOffset);
    Range(k, part, "angle_length", s.angle_length, kLength);
    Range(k, part, "angle_gap", s.angle_gap, kLength);
    Range(k, part, "angle_end_et", s.angle_end_et, kLength);
    Range(k, part, "angle_pitch_pt", s.angle_pitch_pt, kLength);
    Range(k, part, "rib_weld", s.rib_weld, kWeld);
    Range(k, part, "rib_cope", s.rib_cope, kSection_Size);
    Range(k, part, "thermal_layer_edge", s.thermal_layer_edge, kLength);
    Range(k, part, "preload_force", s.preload_force, kForce);
    Range(k, part, "edge_e2", s.edge_e2, kLength);
    Range(k, part, "inner_pitch_w2", s.inner_pitch_w2, kLength);
    Range(k, part, "column_end_e1", s.column_end_e1, kLength);
    Range(k, part, "first_row_edge", s.first_row_edge, kLength);
    for (int i = 0; i + 1 < s.row_count && i < kJoint_Max_Rows; ++i)
        Range(k, part, "row_pitches", s.row_pitches[i], kLength);
    Range(k, part, "intermediate_stiffener_position", s.intermediate_stiffener_position, kOffset);
    Range(k, part, "intermediate_stiffener_length", s.intermediate_stiffener_length, kLength);
    Range(k, part, "intermediate_stiffener_thickness", s.intermediate_stiffener_thickness,
          kThickness);
    Range(k, part, "beta", s.beta, kBeta);
}

// A flange holds the web and its root radii (rolled) or the legs of its
// welds (welded: the leg of a fillet weld of throat a is a sqrt 2).  A box
// flange d3, d5 spans both webs (its overhangs d7, d8 lie beyond them); a
// channel's flange length d3 runs from the back of the web to the toe, over
// the web and, rolled, its root radius.
void Flanges_Hold_The_Web(Data_Check& k, const Part_Name& part, const Steel_Profile& p) {
    if (p.type == kType_Box) {
        At_Least(k, part, "d3", p.d3, "2 t╬\\w╬r"_cp, 2.0 * p.d2);
        At_Least(k, part, "d5", p.d5, "2 t╬\\w╬r"_cp, 2.0 * p.d2);
        return;
    }
    if (Profile_Family_Of(p.type) == kFamily_Channel) {
        if (p.rolled)
            At_Least(k, part, "d3", p.d3, "t╬\\w╬r + r"_cp, p.d2 + p.r);
        else
            At_Least(k, part, "d3", p.d3, "t╬\\w╬r"_cp, p.d2);
        return;
    }
    if (!I_Family(p.type)) return;
    const double root_o = p.rolled ? p.r : std::sqrt(2.0) * p.a_o;
    const double root_u = p.rolled ? p.r : std::sqrt(2.0) * p.a_u;
    At_Least(k, part, "d3", p.d3, "t╬\\w╬r + 2 r"_cp, p.d2 + 2.0 * root_o);
    At_Least(k, part, "d5", p.d5, "t╬\\w╬r + 2 r"_cp, p.d2 + 2.0 * root_u);
}

// The bolts of an end plate or of flange angles lie inside the plies they
// connect, and such a connection has at least one bolt row: a bolt whose
// shank leaves a plate connects nothing, whatever a check then computes.
// r_b is half the shank (or hole) diameter.
void Bolts_Inside_Plies(Data_Check& k, const Joint_Connection& c, const char* name,
                        const Joint_Side& s) {
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    if (!end_plate && s.connection_kind != kConnection_Flange_Angles) return;
    const Part_Name part = Part_Name("Anschluss ") + name;
    const double r_b = std::max(s.bolt.d, s.bolt.d0) / 2.0;
    const bool four = end_plate && s.bolts_per_row == 4;
    // B: the width the bolts of a row stand in (end plate or angle), w the
    // gauge of the outer bolts.
    const double B = end_plate ? s.end_plate.b : s.angle_length;
    const double w = B - 2.0 * s.edge_e2 - (four ? 2.0 * s.inner_pitch_w2 : 0.0);
    if (s.row_count < 1) {
        const std::string what = part.Text() + ": row_count = " + std::to_string(s.row_count);
        Check_Error(k,
                    Check_Format("%sKeine Schraubenreihe: %s %s\n"_cp, Check_Prefix(), what.c_str(),
                                 Markup_Error_Exclamation()),
                    "Keine Schraubenreihe: "_cp + what + "!");
    }
    if (!end_plate && s.angle_rows < 1) {
        const std::string what = part.Text() + ": angle_rows = " + std::to_string(s.angle_rows);
        Check_Error(k,
                    Check_Format("%sKeine Schraubenreihe am Trägerflansch: %s %s\n"_cp,
                                 Check_Prefix(), what.c_str(), Markup_Error_Exclamation()),
                    "Keine Schraubenreihe am Trägerflansch: "_cp + what + "!");
    }
    // Across: the outer bolts within the plate or angle, the inner ones
    // apart, and both within the flange they pass through.
    At_Least(k, part, "edge_e2", s.edge_e2, "r╬\\b╬r"_cp, r_b);
    if (four) At_Least(k, part, "inner_pitch_w2", s.inner_pitch_w2, "2 r╬\\b╬r"_cp, 2.0 * r_b);
    if (c.joint_type == kJoint_Beam_Column && c.column.profile.d3 > 0.0)
        At_Least(k, "Stütze: profile"_cp, "d3", c.column.profile.d3, "w + 2 r╬\\b╬r"_cp,
                 w + 2.0 * r_b);
    if (!end_plate)
        At_Least(k, Part_Name("Träger "_cp) + name + ": profile", "d3", s.beam.profile.d3,
                 "w + 2 r╬\\b╬r"_cp, w + 2.0 * r_b);
    // Along an end plate: the first and the last row within its length.
    if (end_plate && s.row_count >= 1) {
        At_Least(k, part, "first_row_edge", s.first_row_edge, "r╬\\b╬r"_cp, r_b);
        At_Least(k, part, "last_row_edge", s.last_row_edge, "r╬\\b╬r"_cp, r_b);
    }
}

// A count a connection needs at least one of.
void Count_At_Least_One(Data_Check& k, const Part_Name& part, const char* field, int n,
                        const char* what_is_missing) {
    if (n >= 1) return;
    const std::string what = part.Text() + ": " + field + " = " + std::to_string(n);
    Check_Error(k,
                Check_Format("%s%s: %s %s\n"_cp, Check_Prefix(), what_is_missing, what.c_str(),
                             Markup_Error_Exclamation()),
                std::string(what_is_missing) + ": " + what + "!");
}

// Half the shank or hole diameter, whichever is larger.
double Bolt_Radius(const Bolt& b) {
    return std::max(b.d, b.d0) / 2.0;
}

// The bolts of a cover-plate set (per group rows along the beam from the
// plate's end, columns across from its edge) lie inside the plates and the
// beam end they connect.  The plates are centred on the joint gap a, so the
// half length (l - a)/2 holds the end distance e1, the rows and, to the beam
// end, at least the bolt radius.  At the web the columns stand within the
// plate's width b; at a flange they stand on either side of the beam web,
// within the outer plate's width and the inner plate's width b_i, which
// share the outer edge.  Adjacent holes do not overlap.
struct Splice_Need {
    double length = 0.0;       // outer plate length l
    double width = 0.0;        // outer plate width b
    double inner_width = 0.0;  // inner plate width b_i
};

// The group's own relations; false when it has no bolts to place.
bool Splice_Group_Relations(Data_Check& k, const Part_Name& set_part, const char* name,
                            const Splice_Bolt_Group& g, bool web, const Steel_Profile& beam,
                            double gap, Splice_Need& need) {
    const Part_Name part = set_part + ": " + name;
    Count_At_Least_One(k, part, "rows", g.rows, "Keine Schraubenreihe"_cp);
    Count_At_Least_One(k, part, "cols", g.cols, "Keine Schraubenreihe"_cp);
    if (g.rows < 1 || g.cols < 1) return false;
    const double r_b = Bolt_Radius(g.bolt);
    At_Least(k, part, "e1", g.e1, "r╬\\b╬r"_cp, r_b);
    At_Least(k, part, "e2", g.e2, "r╬\\b╬r"_cp, r_b);
    if (g.rows > 1) At_Least(k, part, "p1", g.p1, "2 r╬\\b╬r"_cp, 2.0 * r_b);
    if (g.cols > 1) At_Least(k, part, "p2", g.p2, "2 r╬\\b╬r"_cp, 2.0 * r_b);
    const double across = g.e2 + (g.cols - 1) * g.p2 + r_b;
    need.length = std::max(need.length, gap + 2.0 * (g.e1 + (g.rows - 1) * g.p1 + r_b));
    need.width = std::max(need.width, web ? across : 2.0 * across + beam.d2);
    need.inner_width = std::max(need.inner_width, across);
    return true;
}

// The first group of a set is that of the right side's beam, the second
// that of the left side's (as the cover-plate checks take them).
void Cover_Plate_Relations(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const struct {
        const Splice_Plate_Set* set;
        const char* name;
        bool web;
    } sets[] = {{&c.cover_plates_top, "oben", false},
                {&c.cover_plates_web, "Steg", true},
                {&c.cover_plates_bottom, "unten", false}};
    for (const auto& s : sets) {
        const Splice_Plate_Set& set = *s.set;
        if (!set.outer_present) continue;
        const Part_Name part = Part_Name("Laschen ") + s.name;
        Splice_Need need;
        const bool left = Splice_Group_Relations(k, part, "left", set.left, s.web,
                                                 c.right.beam.profile, c.beam_gap, need);
        const bool right = Splice_Group_Relations(k, part, "right", set.right, s.web,
                                                  c.left.beam.profile, c.beam_gap, need);
        if (!left || !right) continue;
        At_Least(k, part + ": outer", "l", set.outer.l,
                 "a + 2 (e╬\\1╬r + (n╬\\1╬r - 1) p╬\\1╬r + r╬\\b╬r)"_cp, need.length);
        At_Least(k, part + ": outer", "b", set.outer.b,
                 s.web ? "e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + r╬\\b╬r"_cp
                       : "2 (e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + r╬\\b╬r) + t╬\\w╬r"_cp,
                 need.width);
        if (!s.web && set.inner_present)
            At_Least(k, part + ": inner", "b", set.inner.b,
                     "e╬\\2╬r + (n╬\\2╬r - 1) p╬\\2╬r + r╬\\b╬r"_cp, need.inner_width);
    }
}

// The bolted tension plate of a frame corner lies on the beam flange: at
// least one row, two bolts a row on either side of the beam web (gauge
// b_z - 2 e_z2), the rows within the plate's length from its end e_z1 on.
void Tension_Plate_Relations(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const Part_Name part = "Zuglasche";
    Count_At_Least_One(k, part, "tension_plate_rows", c.tension_plate_rows,
                       "Keine Schraubenreihe"_cp);
    if (c.tension_plate_rows < 1) return;
    const int n = std::min(c.tension_plate_rows, kJoint_Max_Rows);
    const double r_b = Bolt_Radius(c.tension_plate_bolt);
    const Joint_Side& s = c.joint_side == kSide_Left ? c.left : c.right;
    At_Least(k, part, "tension_plate_edge", c.tension_plate_edge, "r╬\\b╬r"_cp, r_b);
    At_Least(k, part, "tension_plate_width", c.tension_plate_width,
             "2 e╬\\z2╬r + t╬\\w╬r + 2 r╬\\b╬r"_cp,
             2.0 * c.tension_plate_edge + s.beam.profile.d2 + 2.0 * r_b);
    At_Least(k, part, "tension_plate_end", c.tension_plate_end, "r╬\\b╬r"_cp, r_b);
    double field = c.tension_plate_end + r_b;
    for (int i = 0; i + 1 < n; ++i) {
        At_Least(k, part, "tension_plate_pitches", c.tension_plate_pitches[i], "2 r╬\\b╬r"_cp,
                 2.0 * r_b);
        field += c.tension_plate_pitches[i];
    }
    At_Least(k, part, "tension_plate_length", c.tension_plate_length,
             "e╬\\z1╬r + Summe p╬\\i╬r + r╬\\b╬r"_cp, field);
}

void Splice_Set_Ranges(Data_Check& k, const char* name, const Splice_Plate_Set& set) {
    if (!set.outer_present) return;
    const Part_Name part = Part_Name("Laschen ") + name;
    Plate_Ranges(k, part + ": outer", set.outer);
    if (set.inner_present) Plate_Ranges(k, part + ": inner", set.inner);
    for (const Splice_Bolt_Group* g : {&set.left, &set.right}) {
        Bolt_Ranges(k, part + ": bolt", g->bolt);
        Range(k, part, "e1", g->e1, kLength);
        Range(k, part, "p1", g->p1, kLength);
        Range(k, part, "e2", g->e2, kLength);
        Range(k, part, "p2", g->p2, kLength);
    }
}

}  // namespace

void Check_Value_Ranges(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const bool cover =
        c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates;
    if (!cover) {
        const Part_Name part = "Stütze"_cp;
        const Column_Member& col = c.column;
        Profile_Ranges(k, part + ": profile", col.profile);
        Plate_Ranges(k, part + ": web_plate", col.web_plate);
        Plate_Ranges(k, part + ": stiffener_plate", col.stiffener_plate);
        Plate_Ranges(k, part + ": diagonal_plate", col.diagonal_plate);
        Range(k, part, "web_plate_weld", col.web_plate_weld, kWeld);
        Range(k, part, "stiffener_weld_flange", col.stiffener_weld_flange, kWeld);
        Range(k, part, "stiffener_weld_web", col.stiffener_weld_web, kWeld);
        Range(k, part, "stiffener_cope", col.stiffener_cope, kSection_Size);
    }
    if (Side_Used(c, 0) || cover) Side_Ranges(k, "rechts", c.right);
    if (Side_Used(c, 1) || cover) Side_Ranges(k, "links", c.left);
    // The sections as given, before any later phase derives from them.
    if (k.result == 0 && !cover) {
        Flanges_Hold_The_Web(k, "Stütze: profile"_cp, c.column.profile);
        for (int i = 0; i < 2; ++i)
            if (Side_Used(c, i))
                Flanges_Hold_The_Web(
                    k, Part_Name("Träger "_cp) + (i == 0 ? "rechts" : "links") + ": profile",
                    (i == 0 ? c.right : c.left).beam.profile);
    }

    const Part_Name part = "Anschluss";
    Plate_Ranges(k, part + ": intermediate_plate", c.intermediate_plate);
    Plate_Ranges(k, part + ": tension_plate", c.tension_plate);
    Range(k, part, "beam_level_offset", c.beam_level_offset, kOffset);
    Range(k, part, "intermediate_plate_top", c.intermediate_plate_top, kOffset);
    Range(k, part, "intermediate_plate_bottom", c.intermediate_plate_bottom, kOffset);
    Range(k, part, "plate_weld_flange", c.plate_weld_flange, kWeld);
    Range(k, part, "plate_weld_web", c.plate_weld_web, kWeld);
    Range(k, part, "head_plate_thickness", c.head_plate_thickness, kThickness);
    Range(k, part, "beam_gap", c.beam_gap, kLength);
    Range(k, part, "beam_height_offset", c.beam_height_offset, kOffset);
    Range(k, part, "web_plate_offset", c.web_plate_offset, kOffset);
    if (c.has_tension_plate) {
        const Part_Name t = "Zuglasche";
        Range(k, t, "tension_plate_width", c.tension_plate_width, kLength);
        Range(k, t, "tension_plate_length", c.tension_plate_length, kLength);
        Range(k, t, "tension_plate_edge", c.tension_plate_edge, kLength);
        Range(k, t, "tension_plate_end", c.tension_plate_end, kLength);
        for (int i = 0; i + 1 < c.tension_plate_rows && i < kJoint_Max_Rows; ++i)
            Range(k, t, "tension_plate_pitches", c.tension_plate_pitches[i], kLength);
        Bolt_Ranges(k, t + ": tension_plate_bolt", c.tension_plate_bolt);
    }
    if (cover) {
        Splice_Set_Ranges(k, "oben", c.cover_plates_top);
        Splice_Set_Ranges(k, "Steg", c.cover_plates_web);
        Splice_Set_Ranges(k, "unten", c.cover_plates_bottom);
    }
}

void Check_Geometry_Relations(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    if (c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates) {
        Cover_Plate_Relations(k);
        return;
    }
    // The normalisation keeps the tension plate only where it is computed.
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 1 && c.has_tension_plate)
        Tension_Plate_Relations(k);
    for (int i = 0; i < 2; ++i)
        if (Side_Used(c, i))
            Bolts_Inside_Plies(k, c, i == 0 ? "rechts" : "links", i == 0 ? c.right : c.left);
}

// The backing plates of a bolted column flange (EN 1993-1-8 6.2.4.3, Figure
// 6.3) lie on the flange's inner face, one centred on each bolt row, l_bp
// long: where a row lies between two transverse stiffeners of the column,
// welded to that face, its plate has at most the clear space between them.
// A longer plate would run through a stiffener and cannot be built.  The
// stiffener lines (the flange centres of the beams, the additional
// stiffeners of two beams at different levels) and the rows are measured
// down from the top of the right beam, as the data check derives them.
void Check_Backing_Plates_Between_Stiffeners(Data_Check& k) {
    const Joint_Connection& c = *k.c;
    const Column_Member& col = c.column;
    if (c.joint_type != kJoint_Beam_Column || col.stiffeners < 1 || col.stiffener_distance < 0.1)
        return;
    const double top = col.stiffener_top_position, t_st = std::max(col.stiffener_plate.t, 0.0);
    double lines[4] = {top, top + col.stiffener_distance, 0.0, 0.0};
    int n_lines = 2;
    for (double extra : {col.extra_stiffener_top, col.extra_stiffener_bottom})
        if (extra > 0.1) lines[n_lines++] = top + extra;
    for (int i = 0; i < 2; ++i) {
        const Joint_Side& s = i == 0 ? c.right : c.left;
        if (!Side_Used(c, i) || !s.has_packing || s.connection_kind != kConnection_End_Plate)
            continue;
        const int n = std::clamp(s.row_count, 0, kJoint_Max_Rows);
        double y = (i == 1 ? c.beam_level_offset : 0.0) - s.end_plate_top + s.first_row_edge;
        double space = 0.0;
        bool between = false;
        for (int r = 0; r < n; ++r) {
            if (r > 0) y += s.row_pitches[r - 1];
            if (s.row_bolts[r] < 1) continue;
            double above = -1e30, below = 1e30;
            for (int l = 0; l < n_lines; ++l) {
                if (lines[l] <= y) above = std::max(above, lines[l]);
                if (lines[l] > y) below = std::min(below, lines[l]);
            }
            if (above < -1e29 || below > 1e29) continue;
            const double clear = below - above - t_st;
            space = between ? std::min(space, clear) : clear;
            between = true;
        }
        if (!between) continue;
        At_Most(k, Part_Name("Anschluss ") + (i == 0 ? "rechts" : "links") + ": packing_plate", "l",
                s.packing_plate.l, "d╬\\st╬r - t╬\\st╬r"_cp, space);
    }
}

int Joint_Check_Value_Ranges(Joint_Connection* connection, FILE* file, int messages) {
    if (!connection) return 0;
    Data_Check k{connection, 0, file, 1, messages, 0};
    Check_Value_Ranges(k);
    return k.result;
}

int Loads_Check_Ranges(const Joint_Loads* loads, FILE* file, int messages) {
    if (!loads) return 0;
    Data_Check k{nullptr, 0, file, 1, messages, 0};
    const Load_Combination* array = Loads_Array_In_Force(loads);
    if (!array) return 0;
    int said = 0;  // a file of absurd forces is named by its first values
    static const char* const kNames[3] = {"N", "M", "V"};
    for (int i = 0; i < loads->count; ++i)
        for (int f = 0; f < 12; ++f) {
            const Value_Range& r = f % 3 == 1 ? kMoment : kForce;
            if (Inside(array[i].forces[f], r)) continue;
            if (++said > kLoads_Reported) return 1;
            const std::string part = "Lk " + std::to_string(i + 1);
            const std::string field =
                std::string(kNames[f % 3]) + "[" + std::to_string(f / 3 + 1) + "]";
            Report(k, part, field.c_str(), array[i].forces[f], r);
        }
    return k.result;
}

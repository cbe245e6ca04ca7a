#include "method/component_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "components/basic_component.h"
#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "method/basic_component_table.h"
#include "method/component_frame.h"
#include "method/joint_resistance.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"

namespace {

// Tab stops of the component section; heading style of its sections.
constexpr int kHeading_Style = 16;
constexpr int kBookmark_Section_End = 17;

struct Side_View {
    Joint_Record& joint;
    const Joint_Side& s;
    Joint_Result_Side& rs;
    bool splice;
    int cf;       // compression-flange component
    bool weld19;  // component 19 applies
};

Component_Condition Condition_Of(const Side_View& v) {
    return Component_Condition{v.joint, v.s, v.rs, v.cf, v.weld19};
}

Side_View View_Of(Joint_Record* joint, int side, Joint_Result* result) {
    Joint_Result_Side& rs = result->side[side == 1 ? 1 : 0];
    return Side_View{*joint,
                     Component_Side(joint, side),
                     rs,
                     joint->connection.joint_type == kJoint_Beam_Splice,
                     Compression_Flange_Component(rs),
                     Weld_Component_Applies(*joint, rs)};
}

// A selected component counts for the connection (selection mode 1).
bool Selection_Counts(const Side_View& v, int k) {
    if ((k == kGk_Beam_Flange_Compression || k == kGk_Haunched_Beam) && k != v.cf) return false;
    if (k == kGk_Weld && !v.weld19) return false;
    if (k == kGk_Column_Flange && v.s.connection_kind == kConnection_Welded &&
        v.joint.connection.column.stiffeners > 0)
        return false;
    return true;
}

// The component list of the connection in selection mode 0: those it may
// choose that the side needs, by number.
void Print_Applicable_List(FILE* file, const Side_View& v) {
    const Component_Condition condition = Condition_Of(v);
    bool first = true;
    for (const Basic_Component& b : Basic_Components()) {
        if (!Component_Selectable(b.k, v.s.connection_kind, v.splice) ||
            !Component_Needed(b.k, condition))
            continue;
        OLI_Printf(file, "%s %d", first ? "" : ",", b.k);
        first = false;
    }
    OLI_Printf(file, "\n");
}

const char* Connection_Name(int kind, bool splice) {
    switch (kind) {
        case kConnection_Welded:
            return splice ? "Geschweißter Trägerstoß"_cp : "Geschweißter Trägeranschluss"_cp;
        case kConnection_End_Plate:
            return splice ? "Trägerstoß mit Stirnblech"_cp : "Stirnblechanschluss"_cp;
        case kConnection_Flange_Angles:
            return "Anschluss mit Flanschwinkeln"_cp;
        default:
            return nullptr;
    }
}

// Closes a section of the driver: text block and the section-end bookmark.
void Close_Section(FILE* file) {
    if (!file) return;
    OLI_End_Text(file);
    OLI_setBookmark(file, kBookmark_Section_End, nullptr);
}

void Print_No_Components(FILE* file) {
    OLI_Printf(file, "%sEs werden keine Grundkomponenten berechnet %s\n", OLI_Line_Prefix,
               Markup_Warning_Exclamation());
}

// Shear resistance V_ep,Rd of the end plate over the beam web depth d_w,
// limited by the web welds.
void End_Plate_Shear(const Side_View& v, FILE* file, int level, const Steel_Profile& beam) {
    Joint_Record& j = v.joint;
    Joint_Result_Side& rs = v.rs;
    const Joint_Side& s = v.s;
    const double g0 = j.safety_factors.gamma_M0, g2 = j.safety_factors.gamma_M2;
    const double d_w = beam.d_w;
    const char* P = OLI_Line_Prefix;
    const double tau = Div_By_Sqrt3(s.end_plate.material.f_y, g0);
    const double t = s.end_plate.t;
    const double V = tau * t * d_w;
    const bool block = file && level >= 1;
    if (block) {
        OLI_Printf(file, "%s", P);
        OLI_Printf(file, "%s", "╬H"_cp);
        OLI_Printf(file, "%s", "Schubtragfähigkeit des Stirnblechs\n"_cp);
        OLI_Printf(file, "%sBlech:  V╬\\ep,Rd╬r"_cp, P);
        if (level == 1) {
            OLI_Printf(file, " = %.2lf kN", V * 1e-3);
        } else {
            OLI_Printf(file, " = Í╬\\Rd╬r%st%sl╬\\eff╬r"_cp, Times_Sign, Times_Sign);
            OLI_Printf(file, " = %.2lf kN", V * 1e-3);
            OLI_Printf(file, ",  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp, t, d_w);
        }
        OLI_Printf(file, "\n");
    }
    double V_ep = V;
    const double a = s.weld_web.a;
    if (a > 0.1) {
        Plate web_plate;
        Plate_Init(&web_plate);
        Material_Copy(&beam.material, &web_plate.material);
        web_plate.t = beam.d2;
        FILE* f = block ? file : nullptr;
        double F_w = 0.0;
        if (j.weld_method == 1)
            F_w = Weld_Shear_Strength(&s.end_plate, &web_plate, g2, f, 1) * a * 2.0 * d_w;
        else
            F_w = Weld_Strength_Condition1(&s.end_plate, &web_plate, g2, f, 1) * a *
                  1.1547005383792517 * d_w;
        V_ep = std::min(V, F_w);
        if (block) {
            OLI_Printf(file, "%sSchweißnähte:  F╬\\w,Rd╬r"_cp, P);
            if (level >= 2) {
                if (j.weld_method == 1)
                    OLI_Printf(file, " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"_cp, Times_Sign, Times_Sign,
                               Times_Sign);
                else
                    OLI_Printf(file, " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r"_cp, Times_Sign,
                               Times_Sign, Times_Sign);
            }
            OLI_Printf(file, " = %.2lf kN", F_w * 1e-3);
            if (F_w >= V - 0.01) {
                OLI_Printf(file, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, V * 1e-3);
            } else {
                if (level >= 2)
                    OLI_Printf(file, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp, a, d_w);
                OLI_Printf(file,
                           "\n%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = F╬\\w,Rd╬r "
                           "= %.2lf kN\n"_cp,
                           P, V_ep * 1e-3);
            }
        }
    }
    if (file && level == 0)
        OLI_Printf(file, "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %.2lf kN\n"_cp, P,
                   V_ep * 1e-3);
    rs.V_ep_Rd = V_ep;
}

// Shear resistance V_cf,Rd of the column flange at a welded beam.
void Column_Flange_Shear(const Side_View& v, FILE* file, int level, double d_w) {
    Joint_Record& j = v.joint;
    Joint_Result_Side& rs = v.rs;
    const double g0 = j.safety_factors.gamma_M0;
    const char* P = OLI_Line_Prefix;
    const Steel_Profile& col = j.connection.column.profile;
    const double tau = Div_By_Sqrt3(col.material.f_y, g0);
    const double t_fu = col.d6;
    rs.V_cf_Rd = tau * t_fu * d_w;
    if (file && level >= 1) {
        OLI_Printf(file, "%s", P);
        OLI_Printf(file, "%s", "╬H"_cp);
        OLI_Printf(file, "%s", "Schubtragfähigkeit des Stützenflanschs\n"_cp);
        OLI_Printf(file, "%sV╬\\cf,Rd╬r"_cp, P);
        if (level >= 2)
            OLI_Printf(file, " = Í╬\\Rd╬r%st╬\\fu╬r%sl╬\\eff╬r"_cp, Times_Sign, Times_Sign);
        OLI_Printf(file, " = %.2lf kN", rs.V_cf_Rd * 1e-3);
        if (level >= 2)
            OLI_Printf(file,
                       ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\fu╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r "
                       "= %.1lf mm"_cp,
                       tau, t_fu, d_w);
        OLI_Printf(file, "\n");
    }
}

// Shear resistances of the alternative method with partial internal forces:
// end plate, column flange and column web.
int Alternative_Shear_Resistances(const Side_View& v, int side, FILE* file, int level,
                                  int intermediate) {
    Joint_Record& j = v.joint;
    Joint_Result_Side& rs = v.rs;
    const Joint_Side& s = v.s;
    const bool show = level >= 1 && intermediate;
    const bool shear = j.welds_with_shear != 0;
    const int kind = s.connection_kind;
    const bool web = Component_Computed(rs, kGk_Column_Web_Panel) && rs.V_wp_Rd > 0.001;
    const Steel_Profile& beam = Result_Beam_Section(&rs);
    const double d_w = beam.d_w;
    if (file && (web || (shear && (kind == kConnection_Welded || kind == kConnection_End_Plate)))) {
        OLI_End_Text(file);
        Oli_Heading(file, Oli_Heading_Level, "%s", "Schubtragfähigkeit"_cp);
        if (level >= 1) OLI_Add_Space_Before(0.3);
    }
    const char* P = OLI_Line_Prefix;
    if (kind == kConnection_End_Plate && shear) End_Plate_Shear(v, file, level, beam);
    if (kind == kConnection_Welded && shear) Column_Flange_Shear(v, file, level, d_w);
    if (web) {
        rs.V_wp_Rd_joint = rs.V_wp_Rd;
        if (file) {
            OLI_Printf(file, "%s", P);
            if (level == 0) {
                OLI_Printf(file, "%s", "Schubtragfähigkeit des Stützenstegs"_cp);
            } else {
                OLI_Printf(file, "%s", "╬H"_cp);
                OLI_Printf(file, "%s", "Schubtragfähigkeit des Stützenstegs"_cp);
                if (j.component_scope == 0 && show) {
                    OLI_Printf(file, "\n");
                    OLI_Set_Text_Style(3);
                    OLI_Printf(file, "%smaßgebende Grundkomponente: 1\n"_cp, P);
                    OLI_Set_Text_Style(4);
                    OLI_Printf(file, "%s", P);
                }
            }
            OLI_Printf(file, "V╬\\wp,Rd╬r = %.1lf kN\n"_cp, rs.V_wp_Rd * 1e-3);
        }
    }
    (void)side;
    if (file) OLI_Add_Space_Before(0.3);
    return 0;
}

}  // namespace

void Print_Component_Required_Note(FILE* file, int k) {
    if (!file) return;
    OLI_Printf(file,
               "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls "
               "berechnet werden %s\n",
               OLI_Line_Prefix, k, Markup_Warning_Exclamation());
}

void Print_Component_Not_Required_Note(FILE* file) {
    if (!file) return;
    OLI_Printf(file, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n",
               OLI_Line_Prefix, Markup_Warning_Exclamation());
}

int Component_Tension_Rows(const Joint_Record* joint, int side, const Joint_Result_Side* rs) {
    const Joint_Side& s = side == 1 ? joint->connection.left : joint->connection.right;
    if (s.connection_kind == kConnection_Flange_Angles) return 1;
    if (s.connection_kind != kConnection_End_Plate || !rs) return 0;
    const int n = joint->connection.rows_individually ? rs->tension_rows : rs->group_rows;
    return std::clamp(n, 0, kJoint_Max_Rows);
}

int Selected_Components_Print(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                              int level) {
    if (!joint || !result) return 1;
    const Side_View v = View_Of(joint, side, result);
    const int mode = joint->component_scope;
    const int kind = v.s.connection_kind;
    const int selected = joint->selected_components;
    auto chosen = [&](int k) {
        return (selected & Component_Bit(k)) != 0 && Selection_Counts(v, k);
    };
    if (mode == 1 && kind != kConnection_Cover_Plates) {
        bool usable = false;
        for (const Basic_Component& b : Basic_Components())
            usable = usable || (Component_Selectable(b.k, kind, v.splice) && chosen(b.k));
        if (!usable) {
            if (file) {
                OLI_Printf(file,
                           "%s╬HZur gewählten Verbindung ist keine Grundkomponente "
                           "ausgewählt.\n"_cp,
                           OLI_Line_Prefix);
                OLI_Printf(file, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n"_cp,
                           OLI_Line_Prefix, Markup_Warning_Exclamation());
                OLI_Add_Space_Before(0.3);
            }
            return 1;
        }
    }
    const char* name = Connection_Name(kind, v.splice);
    if (!file || level < 2 || !name) return 0;
    OLI_Printf(file, "%s╬H%s:╬r  "_cp, OLI_Line_Prefix, name);
    if (mode == 0) {
        OLI_Printf(file, "%s", "╬tGrundkomponenten:"_cp);
        Print_Applicable_List(file, v);
    } else if (mode == 1) {
        OLI_Printf(file, "%s", "╬tgewählte Grundkomponente(n): "_cp);
        bool first = true;
        for (const Basic_Component& b : Basic_Components()) {
            if (!Component_Selectable(b.k, kind, v.splice) || !chosen(b.k)) continue;
            OLI_Printf(file, "%s %d", first ? "" : ",", b.k);
            first = false;
        }
        OLI_Printf(file, "\n");
    }
    OLI_Add_Space_Before(0.3);
    return 0;
}

namespace {

// The components of the side in computation order (those the selection
// and the side admit); sets the side's any_component_listed and
// tension_zone_listed.
int Component_List(Joint_Record* joint, int side, Side_View& v, int list[kBasic_Component_Count]) {
    Joint_Result_Side& rs = v.rs;
    const int mode = joint->component_scope;
    const int kind = v.s.connection_kind;
    const int sel = joint->selected_components;
    rs.any_component_listed = rs.tension_zone_listed = 0;
    const bool method_on =
        joint->component_method || joint->partial_forces_method || joint->rotational_stiffness;
    const bool compression_without_rows = rs.load_case == 1 && kind != kConnection_Welded &&
                                          Component_Tension_Rows(joint, side, &rs) < 1;
    int n = 0;
    const Component_Condition condition = Condition_Of(v);
    for (int k : Component_Order()) {
        if (!method_on) continue;
        if (mode == 1 && !(sel & Component_Bit(k))) continue;
        if (!Component_Needed(k, condition) || !Component_Admissible(k, kind, v.splice)) continue;
        rs.any_component_listed = rs.tension_zone_listed = 1;
        if (compression_without_rows && Tension_Zone_Component(k)) continue;
        list[n++] = k;
    }
    if (compression_without_rows) rs.tension_zone_listed = 0;
    return n;
}

// Computes the listed components; 1 (the failed ones reported) when one
// failed.  Notes the listed components that were not computed.
int Compute_Components(Joint_Record* joint, int side, Joint_Result* result, const Side_View& v,
                       const int* list, int n, FILE* file, FILE* cfile, int level, int sketches,
                       int intermediate, int message_box) {
    const Joint_Result_Side& rs = v.rs;
    std::string failed;
    if (cfile) ++Oli_Heading_Level;
    for (int i = 0; i < n; ++i) {
        if (Basic_Components_Compute(list[i], joint, side, result, cfile, level, sketches) == 0)
            continue;
        if (failed.size() < 50) {
            if (!failed.empty()) failed += ",";
            failed += " " + std::to_string(list[i]);
        } else if (failed.size() < 55) {
            failed += " ...";
        }
    }
    if (cfile) --Oli_Heading_Level;
    if (cfile && level == 0) OLI_Add_Space_Before(0.3);

    if (!failed.empty()) {
        const std::string text = "der Grundkomponente(n)" + failed;
        if (file) {
            Print_Calculation_Error(file, text.c_str());
            OLI_Add_Space_Before(0.3);
        }
        if (message_box) {
            Init_Message();
            Fill_Message(("Fehler bei Berechnung " + text + ".").c_str());
            if (!intermediate) {
                Fill_Message("*****");
                Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung"_cp);
                Fill_Message("des Schalters 'Zwischenergebnisse'");
                Fill_Message("im Modus 'standard' oder 'ausführlich'"_cp);
                Fill_Message("in den Druckeinstellungen.");
            }
            Draw_Message();
        }
        return 1;
    }
    if (file) {
        bool noted = false;
        for (int i = 0; i < n; ++i) {
            if (rs.components_done & Component_Bit(list[i])) continue;
            OLI_Printf(file, "%sGrundkomponente %d wurde nicht berechnet %s\n", OLI_Line_Prefix,
                       list[i], Markup_Error_Exclamation());
            noted = true;
        }
        if (noted) OLI_Add_Space_Before(0.3);
    }
    return 0;
}

// The reach a column web plate must have (EN 1993-1-8 6.2.6.1(10), Figure
// 6.5): through the effective widths of the web in tension and in
// compression, from the outer edge of the one zone to the outer edge of the
// other.  Each zone is the width the standard gives it, centred where the
// force enters the web: the compression zone b_eff,c,wc (6.2.6.2(1)) on the
// centre of compression, the compressed flange; the tension zone of a welded
// beam the tension flange's dispersion b_eff,t,wc (6.2.6.3(3), eq. 6.16) on
// that flange, at z = h - (t_f,t + t_f,c)/2; of a bolted one the effective
// length of the column flange T-stub of the outermost tension row alone
// (6.2.6.3(3) with 6.2.6.4), on that row at h_1, but never beyond a free
// column end e_1 above the row (the end row's patterns stop there).  The
// reach is then a + (b_eff,t + b_eff,c)/2, a the distance between the
// centres (with a free end: h_1 + min(b_eff,t/2, e_1) + b_eff,c/2); the sum
// b_eff,c + b_eff,t leaves the web between the zones uncovered wherever they
// lie apart.  HE 240 B with IPE 360 welded, a_f = 7 mm: b_eff = 12.7 + 19.8
// + 5 (17 + 21) = 222.5 mm each, a = z = 347.3 mm, reach 569.8 mm (445.0 mm
// the sum).  0 when a zone is not known (components 2, 3 or 4 not computed).
struct Web_Plate_Reach {
    double a = 0.0, b_t = 0.0, b_c = 0.0, length = 0.0;
    double e_1 = 0.0;  // free column end above the outermost row, 0: none
    bool bolted = false;
    bool sum = false;  // frame corner, T-joint of another layout: b_eff,c + b_eff,t
    // Frame corner, T-joint: the zone at the column's end stops there, e
    // beyond its centre (the tension zone's, or with the moment turned
    // over the compression zone's); 0: not cut.
    double e_end = 0.0;
    bool end_cut = false, end_compressed = false;
    // Where it lies, below the right beam's top edge (not with sum).
    double top = 0.0, bottom = 0.0;
};

// The centre of compression below the top edge of the side's beam as the
// model has it (tension at the top): the compressed flange's middle, of an
// end plate with a flush or short lower projection as the rows take it, of
// flange angles the middle of the compressed angle's leg.
double Compression_Centre_Depth(const Joint_Side& s, const Joint_Result_Side& rs) {
    const Steel_Profile& f = rs.beam.face_profile;
    if (s.connection_kind == kConnection_Flange_Angles) return f.d1 + s.angle_profile.d2 / 2.0;
    if (s.connection_kind == kConnection_End_Plate)
        return f.d1 - Half_Depth_With_Offset(f.d6, rs.plate_projection_compression);
    return f.d1 - f.d6 / 2.0;
}

// The reach placed on the beam: the tension end a + b_eff,t/2 (or e_1)
// beyond the centre of compression, the compression end b_eff,c/2 on its
// other side; the mirrored model turns both over the beam's depth.
void Place_Reach(const Joint_Connection& c, int side, const Joint_Result_Side& rs,
                 Web_Plate_Reach& r) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const double H = rs.beam.face_profile.d1, y_c = Compression_Centre_Depth(s, rs);
    double t = y_c - (r.length - r.b_c / 2.0), b = y_c + r.b_c / 2.0;
    if (rs.mirrored) {
        const double turned = H - b;
        b = H - t;
        t = turned;
    }
    const double v = side == 1 ? c.beam_level_offset : 0.0;
    r.top = v + t;
    r.bottom = v + b;
}

// The reach of a frame corner or T-joint whose column ends at the beam's
// top (the beam at the column flange, the only layout with a column web
// plate): the same two zones as at a running column, but the column ends
// above the upper one, so the plate runs from the outer edge of the lower
// zone to the outer edge of the upper one or to the column's end where
// that comes first, EN 1993-1-8 6.2.6.1(10) and Figure 6.5 read for a web
// that ends.  The column's end as the data check leaves it: of a bolted
// side e_1' above the first row (a frame corner's at the end plate's top
// edge, a T-joint's at the beam's top where the first row lies below it),
// the same cap as the end row's T-stub patterns (min(l_eff/2, e_1)); of a
// welded side the column is flush with the beam's top (the 0.1 mm a welded
// T-joint's e_1' holds only marks the end for the tension width).  Under a hogging moment the
// tension zone is the one cut; with the moment turned over (the mirrored model) the compression
// zone at the top. A head plate on the column end is not deducted (the web taken to the column's
// end). IPE 360 on HE 240 B welded, a_f = 7 mm, flush: b_eff,t = b_eff,c = 222.5 mm, z = 347.3 mm,
// the tension zone cut t_fb/2 = 6.35 mm above the flange's centre: 6.35 + 347.3 + 111.25 = 464.9 mm
// (445.0 mm the sum of the widths).
void Corner_Reach(const Joint_Connection& c, int side, const Joint_Result_Side& rs,
                  Web_Plate_Reach& r) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const double H = rs.beam.face_profile.d1, y_c = Compression_Centre_Depth(s, rs);
    // The column's end below the beam's top edge (above it below 0).
    const double end = r.bolted ? s.first_row_edge - s.end_plate_top - s.column_end_e1 : 0.0;
    // The zones in the model (tension at the top), then as built.
    double top = y_c - r.a - r.b_t / 2.0, bottom = y_c + r.b_c / 2.0;
    if (rs.mirrored) {
        const double turned = H - bottom;
        bottom = H - top;
        top = turned;
    }
    if (end > top) {
        // The centre of the cut zone: the tension centre, or with the
        // moment turned over the centre of compression.
        const double centre = rs.mirrored ? H - y_c : y_c - r.a;
        r.e_end = std::max(0.0, centre - end);
        r.end_cut = true;
        r.end_compressed = rs.mirrored;
        top = end;
    }
    r.length = bottom - top;
    const double v = side == 1 ? c.beam_level_offset : 0.0;
    r.top = v + top;
    r.bottom = v + bottom;
}

Web_Plate_Reach Column_Web_Plate_Reach(const Joint_Connection& c, int side,
                                       const Joint_Result_Side& rs) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    Web_Plate_Reach r;
    r.b_c = rs.b_eff_c_wc;
    if (c.joint_type != kJoint_Beam_Column && c.variant != 1) {
        // No other layout of a frame corner or T-joint has a column web
        // plate; the sum of the widths stays the measure there.
        r.sum = true;
        r.b_t = rs.b_eff_t_wc;
        if (r.b_t > 0.1 && r.b_c > 0.1) r.length = r.b_c + r.b_t;
        return r;
    }
    int row = -1;
    if (s.connection_kind == kConnection_Welded) {
        const Steel_Profile& f = rs.beam.face_profile;
        r.a = f.d1 - (f.d4 + f.d6) / 2.0;
        r.b_t = rs.b_eff_t_wc;
    } else {
        r.bolted = true;
        // The rows' lengths of component 4 only where it was computed in
        // this combination; else the tension zone is not known.
        for (int i = 0; i < kJoint_Max_Rows && Component_Computed(rs, 4); ++i) {
            if (rs.tension_bolts[i] <= 0 || rs.fc.l_eff[i] <= 0.001 || rs.h_r[i] <= r.a) continue;
            r.a = rs.h_r[i];
            r.b_t = rs.fc.l_eff[i];
            row = i;
        }
    }
    if (!(r.a > 0.1 && r.b_t > 0.1 && r.b_c > 0.1)) return r;
    if (c.joint_type != kJoint_Beam_Column) {
        Corner_Reach(c, side, rs, r);
        return r;
    }
    // The free column end lies e_1 above the first row of the model.
    const double above = r.b_t / 2.0;
    if (row == 0 && rs.column_end_e1 > 0.1 && rs.column_end_e1 < above) r.e_1 = rs.column_end_e1;
    r.length = r.a + (r.e_1 > 0.0 ? r.e_1 : above) + r.b_c / 2.0;
    Place_Reach(c, side, rs, r);
    return r;
}

// One plate serves every side and load combination: where the envelope of
// their reaches (the record's span, as drawn) is longer than this side's,
// it is stated as the plate's length, a given length checked against it.
// true when the given length fails.
bool Column_Web_Plate_Envelope(const Joint_Connection& c, const Web_Plate_Reach& r, Plate* plate,
                               FILE* file, int level) {
    double top = 0.0, bottom = 0.0;
    if (r.sum || !Column_Web_Plate_Span(&c, &top, &bottom)) return false;
    const double l = bottom - top;
    if (l < r.length + 0.05) return false;
    const bool given = c.column.web_plate.l >= 0.1;
    const bool fails = given && plate->l < l - 0.05;
    if (!given) plate->l = std::max(plate->l, l);
    if (!file || (level < 1 && !fails)) return fails;
    const char* what = c.joint_side == kSide_Both
                           ? "beider Anschlussseiten und aller Lastkombinationen"
                           : "aller Lastkombinationen";
    if (given)
        OLI_Printf(
            file,
            "%sStegblechlänge l╬\\s╬r = %.1lf mm %s erforderliche Länge %s = %.1lf mm  %s\n"_cp,
            OLI_Line_Prefix, plate->l, Relation_Sign_Ge(plate->l, l), what, l,
            fails ? Markup_Not_Ok() : Markup_Ok());
    else
        OLI_Printf(
            file, "%sLänge des Stegblechs als Hüllende %s: l╬\\s╬r = %.1lf mm (so gezeichnet)\n"_cp,
            OLI_Line_Prefix, what, l);
    return fails;
}

// The required length as printed: the sum, the reach through both zones
// or, where the column's end cuts one of them, the reach to the end.
const char* Reach_Formula(const Web_Plate_Reach& r) {
    if (r.sum) return "b╬\\eff,c╬r+b╬\\eff,t╬r"_cp;
    if (r.end_cut && r.end_compressed)
        return r.bolted ? "b╬\\eff,t╬r/2+h╬\\1╬r+e"_cp : "b╬\\eff,t╬r/2+z+e"_cp;
    if (r.end_cut) return r.bolted ? "h╬\\1╬r+e+b╬\\eff,c╬r/2"_cp : "z+e+b╬\\eff,c╬r/2"_cp;
    if (r.e_1 > 0.0) return "h╬\\1╬r+e╬\\1╬r+b╬\\eff,c╬r/2"_cp;
    return r.bolted ? "h╬\\1╬r+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2"_cp : "z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2"_cp;
}

// The column web plate as the components of the side take it, its length
// stated and checked against the reach: a length left open becomes the
// reach (never shorter than the clear length at the beams), a length given
// fails below it.  Between column stiffeners the plate runs between them.
// The reach's place goes into the side's result.  true when the given
// length fails.
bool Column_Web_Plate_As_Built(const Joint_Connection& c, int side, Joint_Result_Side& rs,
                               double l_min, Plate* plate, FILE* file, int level) {
    int present = 0;
    Joint_Get_Side_Web_Plate(&c, side, rs.mirrored, &present, nullptr, nullptr, plate, 0);
    const Web_Plate_Reach r = Column_Web_Plate_Reach(c, side, rs);
    if (c.column.stiffeners > 0 || r.length <= 0.0) return false;
    if (!r.sum) rs.web_plate_top = r.top, rs.web_plate_bottom = r.bottom;
    const bool given = c.column.web_plate.l >= 0.1;
    const bool fails = given && plate->l < r.length - 0.05;
    if (!given) plate->l = std::max(r.length, l_min);
    const bool envelope_fails = Column_Web_Plate_Envelope(c, r, plate, nullptr, 0);
    if (!file || (level < 1 && !fails && !envelope_fails)) return fails || envelope_fails;
    const char* a = r.bolted ? "h╬\\1╬r"_cp : "z";
    const char* formula = Reach_Formula(r);
    if (given)
        OLI_Printf(
            file, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s erforderliche Länge %s = %.1lf mm"_cp,
            OLI_Line_Prefix, plate->l, Relation_Sign_Ge(plate->l, r.length), formula, r.length);
    else
        OLI_Printf(file,
                   "%serforderliche Länge des Stegblechs l╬\\s╬r = %s = %.1lf mm %s min l╬\\s╬r = "
                   "%.1lf mm"_cp,
                   OLI_Line_Prefix, formula, r.length, Relation_Sign_Ge(r.length, l_min), l_min);
    if (level >= 2 && !r.sum) {
        OLI_Printf(file, ",  %s = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm,  b╬\\eff,c╬r = %.1lf mm"_cp, a,
                   r.a, r.b_t, r.b_c);
        if (r.e_1 > 0.0) OLI_Printf(file, ",  e╬\\1╬r = %.1lf mm"_cp, r.e_1);
        if (r.end_cut) OLI_Printf(file, ",  e = %.1lf mm bis zum Stützenende"_cp, r.e_end);
    }
    if (given)
        OLI_Printf(file, "  %s\n", fails ? Markup_Not_Ok() : Markup_Ok());
    else if (r.length < l_min)
        OLI_Printf(file, "  ê  l╬\\s╬r = %.1lf mm\n"_cp, l_min);
    else
        OLI_Printf(file, "  %s\n", Markup_Ok());
    Column_Web_Plate_Envelope(c, r, plate, file, level);
    return fails || envelope_fails;
}

// The joint's resistance from its components (component method).
int Joint_Resistance(Joint_Record* joint, int side, Side_View& v, FILE* file, int level) {
    Joint_Result_Side& rs = v.rs;
    // Joint resistance.
    if (file) {
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Oli_Heading_Numbered(file, Oli_Heading_Level, kHeading_Style, "%s",
                             "Anschlusstragfähigkeit"_cp);
        OLI_Add_Space_Before(0.3);
        if (level >= 1 && rs.beta_j > 0.1) {
            OLI_Printf(file, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n"_cp, OLI_Line_Prefix,
                       rs.beta_j);
            OLI_Add_Space_Before(0.3);
        }
    }
    const Joint_Connection& c = joint->connection;
    if (!v.splice && c.column.web_plate_count > 0) {
        const Steel_Profile& col = c.column.profile;
        const double l_min = Joint_Side_Clear_Length(&c, side, rs.mirrored, 0);
        Plate plate;
        const bool too_short = Column_Web_Plate_As_Built(c, side, rs, l_min, &plate, file, level);
        if (Web_Plates_Check(&plate, c.column.web_plate_weld, col.d2, col.d_w, &col.material, 0.0,
                             0.0, l_min, 1, file, 0, 0) != 0 ||
            too_short) {
            if (file) {
                OLI_Printf(file, "%s╬HFehler in den Abmessungen des Stegblechs %s\n"_cp,
                           OLI_Line_Prefix, Markup_Error_Exclamation());
                OLI_Add_Space_Before(0.3);
            }
            Close_Section(file);
            return 1;
        }
    }
    ++Oli_Heading_Level;
    const int failed_assembly = Joint_Resistance_Assembly(joint, side, &rs, file, level);
    --Oli_Heading_Level;
    if (failed_assembly) {
        if (file) {
            Print_Calculation_Error(file, "der Biegetragfähigkeit"_cp);
            OLI_Add_Space_Before(0.3);
        }
        return 1;
    }
    Close_Section(file);
    return 0;
}

}  // namespace

int Joint_Components_Driver(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                            int level, int sketches, int intermediate, int message_box) {
    if (!joint || !result) return 1;
    side = side == 1 ? 1 : 0;
    Side_View v = View_Of(joint, side, result);
    Joint_Result_Side& rs = v.rs;
    rs.beta_j = rs.sigma_com_Ed = rs.V_Ed_MV = rs.sigma_com_Ed_b = 0.0;
    rs.flange_class = rs.column_stiffened = rs.haunch_check = 0;
    const int mode = joint->component_scope;
    if (mode == 2) return 0;
    const int kind = v.s.connection_kind;

    // The component section prints only with intermediate results.
    FILE* cfile = file && intermediate ? file : nullptr;
    if (cfile) {
        OLI_End_Text(cfile);
        OLI_reserveSpaceCM(cfile, 4.0f);
        Oli_Heading_Numbered(cfile, Oli_Heading_Level, kHeading_Style, "%s", "Grundkomponenten");
        OLI_Add_Space_Before(0.3);
        OLI_End_Text(cfile);
        if (kind == kConnection_Welded || kind == kConnection_End_Plate)
            OLI_Set_Tab(2, v.splice ? 20.0 : (kind == kConnection_Welded ? 24.0 : 16.0));
        else if (kind == kConnection_Flange_Angles)
            OLI_Set_Tab(2, 24.0);
    }

    // The selected set of the calculation copy follows the haunch and the
    // inclination of the beam.
    int& sel = joint->selected_components;
    if (rs.beam.has_haunch) {
        sel |= Component_Bit(kGk_Weld);
        if (mode == 1) {
            sel |= Component_Bit(v.cf);
            sel &= ~Component_Bit(v.cf == kGk_Haunched_Beam ? kGk_Beam_Flange_Compression
                                                            : kGk_Haunched_Beam);
        }
    } else if (rs.beam.inclined) {
        sel |= Component_Bit(kGk_Weld);
    } else {
        sel &= ~Component_Bit(kGk_Weld);
    }

    if (Selected_Components_Print(joint, side, result, cfile, level) != 0) {
        Close_Section(cfile);
        return 1;
    }

    // The list of components in computation order.
    int list[kBasic_Component_Count];
    const int n = Component_List(joint, side, v, list);

    // Normal-force joints whose list lacks the zone the force needs.
    if (cfile && level >= 1 &&
        ((rs.load_case == 1 && !rs.tension_zone_listed) ||
         (rs.load_case == 2 && !rs.any_component_listed))) {
        OLI_Printf(cfile, "%s", OLI_Line_Prefix);
        OLI_Printf(cfile, "Normalkraftanschluss (%s):", rs.load_case == 1 ? "Druck" : "Zug");
        for (int i = 0; i < n; ++i) OLI_Printf(cfile, "%s %d", i ? "," : "", list[i]);
        OLI_Printf(cfile, "%s", n ? "\n" : " --\n");
        OLI_Add_Space_Before(0.3);
        if (n == 0) {
            if (level >= 2) Print_No_Components(cfile);
            Close_Section(cfile);
            return 0;
        }
    }
    if (n == 0) {
        if (!cfile) return 0;
        if (level >= 2) {
            Print_No_Components(cfile);
            OLI_Add_Space_Before(0.3);
        }
        Close_Section(cfile);
        return 0;
    }

    // Computation of the list.
    if (Compute_Components(joint, side, result, v, list, n, file, cfile, level, sketches,
                           intermediate, message_box)) {
        Close_Section(cfile);
        return 1;
    }
    Close_Section(cfile);

    if (!joint->component_method) {
        if (!joint->partial_forces_method) return 0;
        return Alternative_Shear_Resistances(v, side, file, level, intermediate);
    }

    return Joint_Resistance(joint, side, v, file, level);
}

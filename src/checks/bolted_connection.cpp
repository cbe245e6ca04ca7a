/*
 * Keeps the input side of a bolted, riveted, injection-bolt or pin connection: it builds the blank
 * record, copies the inputs, writes and reads them as versioned text, and prints them to the print
 * list. Reading starts from the blank record, so that what an older file does not hold keeps a
 * defined value, and then range-checks the numbers that later index tables. Writer and reader must
 * keep the same field order. Printing branches on the kind of fastener and nests its paragraphs
 * through a shared left indent. Before a check, the record is completed from its enclosing check
 * record, which lends it the safety factors by pointer.
 */
#include "checks/bolted_connection.h"

#include <cstring>

#include "parts/record_bytes.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

namespace {

// Raises the paragraph indent for a block and takes it back at its end.
class Indent_Block {
  public:
    // The step is relative to the current indent, so nested blocks add up: two of them indent by
    // 0.6. An early return takes the step back too, through the destructor.
    Indent_Block() { OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3); }
    ~Indent_Block() { OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3); }
    // A copy would run the destructor a second time and leave the indent 0.3 too small.
    Indent_Block(const Indent_Block&) = delete;
    Indent_Block& operator=(const Indent_Block&) = delete;
};

// A length of 0.001 or less, negative ones included, counts as not entered, and the print leaves
// it out.
bool Given(double length) {
    return length > 0.001;
}

// Relies on the ASCII order of the letters: 1 gives 64 + 1 = 65, 'A', and 5 gives 'E'. Other
// numbers, such as 0, give '?'.
char Category_Letter(int category) {
    return category >= 1 && category <= 5 ? char(64 + category) : '?';
}

// Fields 4 to 40 of the record: the inputs that Copy carries over.
void Copy_Inputs(const Bolted_Connection& s, Bolted_Connection& t) {
    // A new input field has to be added here by hand, or a copy silently keeps the blank value for
    // it. The pointer to the safety factors and the switches with_forces and print_material are
    // not carried over; Prepare_Bolted_Connection_Check sets them.
    t.has_packing = s.has_packing;
    t.packing_thickness = s.packing_thickness;
    t.shear_category = s.shear_category;
    t.tension_category = s.tension_category;
    t.flags = s.flags;
    t.e1_1 = s.e1_1;
    t.e1_2 = s.e1_2;
    t.e2 = s.e2;
    t.p1 = s.p1;
    t.p2 = s.p2;
    t.no_distance_check = s.no_distance_check;
    t.a_net_slip = s.a_net_slip;
    t.shear_planes = s.shear_planes;
    t.slip_class = s.slip_class;
    t.eye_bar_gap = s.eye_bar_gap;
    t.eye_bar_geometry = s.eye_bar_geometry;
    t.check_punching = s.check_punching;
    t.check_shear = s.check_shear;
    t.check_bearing = s.check_bearing;
    t.check_slip = s.check_slip;
    t.check_net_section = s.check_net_section;
    t.check_tension = s.check_tension;
    t.check_block_tearing = s.check_block_tearing;
    t.a_nt = s.a_nt;
    t.a_nv = s.a_nv;
    t.check_angle = s.check_angle;
    t.angle_bolts_per_row = s.angle_bolts_per_row;
    t.a_net_angle = s.a_net_angle;
    t.joint_length = s.joint_length;
    t.slot_bearing_percent = s.slot_bearing_percent;
    t.f_v_ed = s.f_v_ed;
    t.f_v_ed_ser = s.f_v_ed_ser;
    t.sum_f_v_ed = s.sum_f_v_ed;
    t.f_t_ed = s.f_t_ed;
    t.f_t_ed_ser = s.f_t_ed_ser;
    t.v_eff_ed = s.v_eff_ed;
    t.n_ed = s.n_ed;
}

// The categories and counts that index tables or print as letters must lie
// in their ranges; a value outside is set back to Init's.
bool Bound_Read_Values(Bolted_Connection& r) {
    bool ok = true;
    auto bound = [&ok](int32_t& value, int low, int high, int init) {
        // The comma joins both assignments under the one condition: shear_planes = 7 becomes 1 and
        // ok turns false. A value in range leaves ok as it was, so one bad field is enough for a
        // false result.
        if (value < low || value > high) value = init, ok = false;
    };
    bound(r.shear_category, kShear_Category_None, kShear_Category_C, kShear_Category_A);
    // The permitted tension categories are compared one by one, so a number that merely lies
    // between two of them is refused as well.
    if (r.tension_category != kTension_Category_None && r.tension_category != kTension_Category_D &&
        r.tension_category != kTension_Category_E)
        r.tension_category = kTension_Category_D, ok = false;
    bound(r.shear_planes, 1, 2, 1);
    bound(r.slip_class, 0, 3, 0);
    bound(r.eye_bar_geometry, 0, 2, 0);
    // Read_Text turns false into a failed read, so the values set back here do not make a bad file
    // acceptable.
    return ok;
}

void Show_Notice(int notices, const char* text) {
    // Needs a caller that wants notices and a run outside refresh mode. The text goes through
    // "%s", so a percent sign in it is printed and not taken as a format.
    if (notices && !In_Refresh_Mode()) PrintMessage("%s", text);
}

const char* Eye_Bar_Geometry_Text(int geometry) {
    switch (geometry) {
        case 1:
            return "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp;
        case 2:
            return "Möglichkeit B: Geometrie ist vorgegeben"_cp;
        default:
            return "";
    }
}

}  // namespace

// The position in the table is the kind's number. An unknown kind gives an empty text, never a
// null pointer, so the result can go straight into a "%s".
const char* Fastener_Kind_Name(int kind) {
    static const char* const names[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
    return kind >= 0 && kind < 4 ? names[kind] : "";
}

double Slip_Factor_Mu(int slip_class) {
    static const double mu[4] = {0.5, 0.4, 0.3, 0.2};
    // The class is clamped before it indexes the table: -1 is taken as 0 and gives 0.5, and 7 is
    // taken as 3 and gives 0.2.
    return mu[slip_class < 0 ? 0 : slip_class > 3 ? 3 : slip_class];
}

namespace {

// The initial record: blank bolt and plates, category A / D, one shear
// plane, every check on; padding zero (a constant, see kMaterial_Blank).
constexpr Bolted_Connection kBlank_Connection = [] {
    // The value initialisation zeroes the fields not named below. check_block_tearing and
    // check_angle therefore start at 0, and so do the forces and distances, which Given then
    // reports as not entered.
    Bolted_Connection r{};
    r.bolt = kBolt_Blank;
    r.plate1 = r.plate2 = kPlate_Blank;
    r.shear_category = kShear_Category_A;
    r.tension_category = kTension_Category_D;
    r.shear_planes = 1;
    r.check_punching = r.check_shear = r.check_bearing = 1;
    r.check_slip = r.check_net_section = r.check_tension = 1;
    // A blank record has no safety factors yet; Prepare_Bolted_Connection_Check supplies the
    // pointer.
    r.safety_factors = nullptr;
    return r;
}();

}  // namespace

// Replaces the whole record, results and pointer included, so nothing of an earlier use remains. A
// null record is accepted, and the result is 0 in both cases.
int Init_Bolted_Connection(Bolted_Connection* r) {
    if (!r) return 0;
    Record_Copy(r, &kBlank_Connection);
    return 0;
}

Bolted_Connection_Check_Record* Prepare_Bolted_Connection_Check(
    Bolted_Connection_Check_Record* check) {
    if (!check) return nullptr;
    Bolted_Connection& c = check->connection;
    // The pointer leads into the same enclosing record. If that record is copied or moved to
    // another place, this function must run again on the new one, or the connection still points
    // at the old record's factors.
    c.safety_factors = &check->safety_factors;
    c.closing_verdict = 1;
    c.tension_rupture = 0;
    c.print_material = check->print_material;
    c.with_forces = check->with_forces;
    // Returns its argument, so that the call can stand inside another call; null passes through as
    // null.
    return check;
}

void Copy_Bolted_Connection(const Bolted_Connection* source, Bolted_Connection* target) {
    if (!target) return;
    // The target is cleared before the source is read, so the two must be different records. With
    // a null source the target stays blank. Results of an earlier check in the target are lost,
    // and its safety-factor pointer is null afterwards.
    Init_Bolted_Connection(target);
    if (!source) return;
    Bolt_Copy(&source->bolt, &target->bolt);
    Plate_Copy(&source->plate1, &target->plate1);
    Plate_Copy(&source->plate2, &target->plate2);
    Copy_Inputs(*source, *target);
}

// Returns 0 when everything was written and 1 at the first failure, when part of the section may
// already be in the file. Reals are written with "%lf", that is with six decimals: 12.3456789 is
// stored as 12.345679.
int Write_Bolted_Connection(FILE* file, const Bolted_Connection* r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", kBolted_Connection_File_Version) < 0) return 1;
    if (Bolt_Write(file, &r->bolt) || Plate_Write(file, &r->plate1) ||
        Plate_Write(file, &r->plate2))
        return 1;
    // The packing is stored in the form of a full plate although the record keeps just its
    // thickness. Read_Text reads a whole plate at this place and takes its t, so the two have to
    // change together.
    Plate packing;
    Plate_Init(&packing);
    packing.t = r->packing_thickness;
    if (Plate_Write(file, &packing)) return 1;
    // The order is that of the field list in Read_Text. The literal 0 after p2 fills the place
    // that the reader calls "reserved"; without it every later value would shift by one. The
    // second edge distance e1_2 is not in this group but near the end of the section.
    if (std::fprintf(file,
                     " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf"
                     " %d %d %lf %lf %lf %d %d",
                     r->shear_category, r->tension_category, r->f_v_ed, r->f_v_ed_ser,
                     r->sum_f_v_ed, r->f_t_ed, r->f_t_ed_ser, r->v_eff_ed, int(r->flags), r->e1_1,
                     r->e2, r->p1, r->p2, 0, r->a_net_slip, r->shear_planes, r->slip_class,
                     r->check_block_tearing, r->a_nt, r->a_nv, r->check_angle,
                     r->angle_bolts_per_row, r->n_ed, r->a_net_angle, r->eye_bar_gap,
                     r->eye_bar_geometry, r->check_punching) < 0)
        return 1;
    // From here on the fields follow the version that introduced them: no_distance_check with 1,
    // the five check switches with 2, has_packing with 3, e1_2 with 4 and joint_length with 5. A
    // further field belongs at the end, with a higher kBolted_Connection_File_Version and its own
    // version test in Read_Text.
    if (std::fprintf(file, " %d\n", r->no_distance_check) < 0) return 1;
    if (std::fprintf(file, " %d %d %d %d %d %d", r->check_shear, r->check_bearing, r->check_slip,
                     r->check_net_section, r->check_tension, r->has_packing) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf", r->e1_2, r->joint_length) < 0) return 1;
    return 0;
}

namespace {

// The record's name in the message of a failed read.
constexpr const char* kSection = "Schraubenverbindung";
// Every bit of the flags that has a meaning (kBC_...) lies below 0x20000.
constexpr int kFlags_Max = 0x1FFFF;
// Bolts in one row of an angle's leg (EN 1993-1-8, 3.10.3 distinguishes
// 1, 2 and 3 or more): far more is no connection of an angle.
constexpr int kAngle_Bolts_Max = 100;

// Returns 0 on success and 1 at the first fault, with the record then partly filled. It reads
// strictly forward, so no block may be skipped or moved unless the version test says that the file
// lacks it.
int Read_Text(FILE* file, Bolted_Connection* r, int notices) {
    int version = 0;
    if (!Read_Section_Version(file, kBolted_Connection_File_Version, 0, kSection, &version))
        return 1;
    // Must come before the fields: what an older version does not hold keeps its blank value. A
    // version 1 file, for example, leaves check_shear and check_bearing at 1.
    Init_Bolted_Connection(r);

    Plate packing;
    Plate_Init(&packing);
    if (Bolt_Read(file, &r->bolt) || Plate_Read(file, &r->plate1) || Plate_Read(file, &r->plate2) ||
        Plate_Read(file, &packing))
        return 1;
    r->packing_thickness = packing.t;

    // Integers are read wide and bounded: a flag outside 0..1 or a number
    // beyond int is refused, not wrapped into a valid value.  The categories,
    // shear planes, slip class and eye-bar geometry are checked against their
    // tables below.
    int reserved = 0, flags = 0;
    // The flags go through a local int, because the record keeps them unsigned; the bound 0 to
    // kFlags_Max makes the later conversion exact. The reserved number is read to move past it and
    // then dropped.
    if (Read_Fields(file, kSection,
                    {Int_Field("shear_category", &r->shear_category),
                     Int_Field("tension_category", &r->tension_category),
                     Real_Field("f_v_ed", &r->f_v_ed),
                     Real_Field("f_v_ed_ser", &r->f_v_ed_ser),
                     Real_Field("sum_f_v_ed", &r->sum_f_v_ed),
                     Real_Field("f_t_ed", &r->f_t_ed),
                     Real_Field("f_t_ed_ser", &r->f_t_ed_ser),
                     Real_Field("v_eff_ed", &r->v_eff_ed),
                     Int_Field("flags", &flags, 0, kFlags_Max),
                     Real_Field("e1_1", &r->e1_1),
                     Real_Field("e2", &r->e2),
                     Real_Field("p1", &r->p1),
                     Real_Field("p2", &r->p2),
                     Int_Field("reserved", &reserved),
                     Real_Field("a_net_slip", &r->a_net_slip),
                     Int_Field("shear_planes", &r->shear_planes),
                     Int_Field("slip_class", &r->slip_class),
                     Int_Field("check_block_tearing", &r->check_block_tearing, 0, 1),
                     Real_Field("a_nt", &r->a_nt),
                     Real_Field("a_nv", &r->a_nv),
                     Int_Field("check_angle", &r->check_angle, 0, 1),
                     Int_Field("angle_bolts_per_row", &r->angle_bolts_per_row, 0, kAngle_Bolts_Max),
                     Real_Field("n_ed", &r->n_ed),
                     Real_Field("a_net_angle", &r->a_net_angle),
                     Real_Field("eye_bar_gap", &r->eye_bar_gap),
                     Int_Field("eye_bar_geometry", &r->eye_bar_geometry),
                     Int_Field("check_punching", &r->check_punching, 0, 1)}))
        return 1;
    r->flags = uint32_t(flags);
    // Comes before the version branches, because the one for old files decides by shear_planes and
    // must see a valid count.
    if (!Bound_Read_Values(*r))
        return Section_Read_Fault(kSection, "Index außerhalb der Tabellen"_cp);

    if (version >= 1) {
        if (Read_Bounded_Int(file, &r->no_distance_check, 0, 1, kSection, "no_distance_check"))
            return 1;
    } else if (r->bolt.kind == kBolt_Pin) {
        // Only version 0 files come here. They hold the total thickness for plate 2, while the
        // record now means the thickness at one shear plane: 20 mm in the file becomes 10 mm. The
        // branches exclude each other, so a pin with two shear planes is halved once.
        r->plate2.t /= 2.0;
        Show_Notice(notices,
                    "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                    "Die Blechdicke im Anschlussschnitt ist maßgebend,\n"
                    "d.h. das bisherige t2 wird halbiert"_cp);
    } else if (r->shear_planes == 2) {
        // The same conversion for other fasteners in double shear. With one shear plane the
        // thickness in the file already fits and stays.
        r->plate2.t /= 2.0;
        Show_Notice(notices,
                    "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                    "Änderung in der Eingabe der Dicke von Blech 2:\n"
                    "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\n"
                    "d.h. das bisherige t2 wird halbiert"_cp);
    }
    // The version test stands first, so for an older file the && stops before anything is read and
    // the switches stay at 1.
    if (version >= 2 && Read_Fields(file, kSection,
                                    {Int_Field("check_shear", &r->check_shear, 0, 1),
                                     Int_Field("check_bearing", &r->check_bearing, 0, 1),
                                     Int_Field("check_slip", &r->check_slip, 0, 1),
                                     Int_Field("check_net_section", &r->check_net_section, 0, 1),
                                     Int_Field("check_tension", &r->check_tension, 0, 1)}))
        return 1;
    if (version >= 3) {
        if (Read_Bounded_Int(file, &r->has_packing, 0, 1, kSection, "has_packing")) return 1;
    } else {
        // Older files have no switch for the packing, so it is derived from the thickness: 5 mm
        // gives 1, and 0 or 0.1 mm gives 0.
        r->has_packing = r->packing_thickness > 0.1 ? 1 : 0;
    }
    if (version >= 4) {
        if (Read_Finite_Real(file, &r->e1_2, kSection, "e1_2")) return 1;
    } else {
        // Before version 4 there was one edge distance in the direction of force. It is taken for
        // both: e1_1 = 40 gives e1_2 = 40.
        r->e1_2 = r->e1_1;
    }
    // For older files joint_length stays 0, which Given treats as not entered, so no line about a
    // long joint is printed.
    if (version >= 5 && Read_Finite_Real(file, &r->joint_length, kSection, "joint_length"))
        return 1;
    return 0;
}

}  // namespace

int Read_Bolted_Connection(FILE* file, Bolted_Connection* r, int notices) {
    // The lambda has to work on the file and record passed to it, not on the outer file and r, so
    // that Read_Committed decides what reaches the caller's record.
    return Read_Committed(file, r, kSection, [notices](FILE* f, Bolted_Connection* copy) {
        return Read_Text(f, copy, notices);
    });
}

// ---- Input print -------------------------------------------------------------

namespace {

void Print_Plates(const Bolted_Connection& r, FILE* file, int part_print) {
    const bool pin = r.bolt.kind == kBolt_Pin;
    // The masks differ in bit 0x01 alone. It is left out when print_material is set, because the
    // material then gets its own print further down, taken from plate 1 for both plates.
    const int mask = r.print_material ? 0x44 : 0x45;
    const char* name = pin ? "Augenstab" : "Blech";
    const Plate* plates[2] = {&r.plate1, &r.plate2};
    const uint32_t unchecked[2] = {kBC_Plate1_Unchecked, kBC_Plate2_Unchecked};
    for (int i = 0; i < 2; ++i) {
        OLI_Printf(file, "%s%s %d", Print_Line_Prefix, name, i + 1);
        if (r.flags & unchecked[i]) OLI_Printf(file, " (ohne Nachweis)");
        OLI_Printf(file, " mit ");
        Plate_Print_Dimensions(plates[i], file, mask, part_print, i == 0 ? "1" : "2");
    }
    // A pin connection ends in this branch: it has the gap between the eye bars instead of a
    // packing plate, and the edge distances appear only when a geometry option was chosen.
    if (pin) {
        if (r.print_material)
            Material_Print_Parameters(&r.plate1.material, file, mask, part_print, "p");
        OLI_Printf(file, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n"_cp,
                   Print_Line_Prefix, r.eye_bar_gap);
        if (r.eye_bar_geometry > 0) {
            OLI_Printf(file,
                       "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp,
                       Print_Line_Prefix, r.e1_1);
            OLI_Printf(
                file,
                "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp,
                Print_Line_Prefix, r.e2);
        }
        return;
    }
    if (r.has_packing) {
        OLI_Printf(file, "%sFutterblech mit ", Print_Line_Prefix);
        OLI_Printf(file, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r.packing_thickness);
    }
    if (r.print_material)
        Material_Print_Parameters(&r.plate1.material, file, mask, part_print,
                                  r.bolt.kind == kBolt_Rivet ? "r" : "");
}

void Print_Pin_Forces(const Bolted_Connection& r, FILE* file, const char* name) {
    // Comes before the heading, so that a print without forces does not show an empty section.
    if (!r.with_forces) return;
    OLI_Printf(file, "%s╬HNachweise\n"_cp, Print_Line_Prefix);
    Indent_Block in;
    // Forces are kept in N and printed in kN: 125000 appears as 125.0. The other force lines scale
    // in the same way.
    OLI_Printf(file,
               "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp,
               Print_Line_Prefix, name, r.f_v_ed * 0.001);
    // The serviceability force matters just for a replaceable pin, which EN 1993-1-8 also checks
    // in that limit state.
    if (r.bolt.pin_replaceable)
        OLI_Printf(
            file,
            "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
            Print_Line_Prefix, name, r.f_v_ed_ser * 0.001);
    if (r.eye_bar_geometry > 0)
        OLI_Printf(file, "%sGeometrische Anforderungen an Augenstäbe mit %s\n"_cp,
                   Print_Line_Prefix, Eye_Bar_Geometry_Text(r.eye_bar_geometry));
}

// "Randabstand e1,1 = .., e1,2 = ..,  Lochabstand p1 = .." with the given parts
// (the first n edge distances).
void Print_Distances_Line(FILE* file, int n, const Printf_Format<double> edge_formats[],
                          const double edges[], Printf_Format<double> pitch_format, double pitch) {
    OLI_Printf(file, "%s", Print_Line_Prefix);
    // The word is printed before the first distance given and then gives way to a comma. With
    // edges 0 and 40 and a pitch of 70 the line reads "Randabstand", the second edge with 40.0 mm,
    // a comma and the pitch with 70.0 mm.
    const char* separator = "Randabstand ";
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (!Given(edges[i])) continue;
        OLI_Printf(file, "%s", separator);
        OLI_Printf(file, edge_formats[i], edges[i]);
        separator = ", ";
        any = true;
    }
    if (Given(pitch)) {
        // Without an edge distance the line starts with the pitch, so no comma may come first. The
        // callers make sure that at least one value is given; otherwise an empty line would
        // result.
        if (any) OLI_Printf(file, ",  ");
        OLI_Printf(file, pitch_format, pitch);
    }
    OLI_Printf(file, "\n");
}

void Print_Shear_Connection(const Bolted_Connection& r, FILE* file, const char* name) {
    const int category = r.shear_category;
    OLI_Printf(file, "%sScherverbindung Kategorie %c", Print_Line_Prefix,
               Category_Letter(category));
    // Has room for exactly the four tests below; a further check needs a larger array.
    const char* checks[4];
    int n = 0;
    if (r.check_shear) checks[n++] = "Abscheren";
    if (r.check_bearing) checks[n++] = "Lochleibungsversagen";
    if (r.check_slip && category >= kShear_Category_B) checks[n++] = "Gleiten";
    if (r.check_net_section && category == kShear_Category_C) checks[n++] = "Querschnittsversagen";
    // The first name opens the bracket and the others follow after a comma; the bracket is closed
    // below only if there was a name. Category A with both of its checks gives "(Abscheren,
    // Lochleibungsversagen):", and with none just the colon.
    for (int i = 0; i < n; ++i) OLI_Printf(file, "%s%s", i ? ", " : " (", checks[i]);
    OLI_Printf(file, "%s:\n", n ? ")" : "");

    Indent_Block in;
    if (r.with_forces) {
        OLI_Printf(file,
                   "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp,
                   Print_Line_Prefix, name, r.f_v_ed * 0.001);
        // Category B must not slip in the serviceability limit state and category C not in the
        // ultimate one. B therefore needs the service force as well, while C needs the sum of
        // forces for the net section.
        if (category == kShear_Category_B)
            OLI_Printf(
                file,
                "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n"_cp,
                Print_Line_Prefix, name, r.f_v_ed_ser * 0.001);
        if (category == kShear_Category_C)
            OLI_Printf(file,
                       "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n"_cp,
                       Print_Line_Prefix, name, r.sum_f_v_ed * 0.001);
    }
    // Other fasteners get no statement about thread or shank in the shear plane.
    if (r.bolt.kind == kBolt_Screw)
        OLI_Printf(file, "%sAbscheren:  %s der Schraube liegt in der Scherfuge\n",
                   Print_Line_Prefix, (r.flags & kBC_Thread_In_Shear_Plane) ? "Gewinde" : "Schaft");
    if (Given(r.joint_length))
        OLI_Printf(file, "%sAbscheren:  Langer Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp,
                   Print_Line_Prefix, r.joint_length);
    // The same three values decide inside Print_Distances_Line what is printed, so the heading
    // never stands without a line below it.
    if (Given(r.e1_1) || Given(r.e1_2) || Given(r.p1)) {
        OLI_Printf(file, "%sLochleibung in Kraftrichtung", Print_Line_Prefix);
        OLI_Printf(file, ":\n");
        Indent_Block further;
        constexpr Printf_Format<double> formats[2] = {"e╬\\1,1╬r = %.1lf mm"_cp,
                                                      "e╬\\1,2╬r = %.1lf mm"_cp};
        const double edges[2] = {r.e1_1, r.e1_2};
        Print_Distances_Line(file, 2, formats, edges, "Lochabstand p╬\\1╬r = %.1lf mm"_cp, r.p1);
    }
    if (Given(r.e2) || Given(r.p2)) {
        OLI_Printf(file, "%sLochleibung quer zur Kraftrichtung", Print_Line_Prefix);
        OLI_Printf(file, ":\n");
        Indent_Block further;
        constexpr Printf_Format<double> formats[1] = {"e╬\\2╬r = %.1lf mm"_cp};
        const double edges[1] = {r.e2};
        Print_Distances_Line(file, 1, formats, edges, "Lochabstand p╬\\2╬r = %.1lf mm"_cp, r.p2);
    }
    // A missing p2 is read as a single bolt row. With one shear plane this is the single lap joint
    // with one row, for which EN 1993-1-8 limits the bearing resistance separately.
    if (r.shear_planes == 1 && !Given(r.p2))
        OLI_Printf(file,
                   "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in "
                   "Kraftrichtung\n",
                   Print_Line_Prefix);
    if (category == kShear_Category_B || category == kShear_Category_C) {
        // Clamped just as in Slip_Factor_Mu, so that letter and factor belong together: class 2
        // prints 'C' with 0.30.
        const int slip_class = r.slip_class < 0 ? 0 : r.slip_class > 3 ? 3 : r.slip_class;
        OLI_Printf(file, "%sGleiten:  Gleitflächenklasse %c (Reibungszahl ã = %.2lf)\n"_cp,
                   Print_Line_Prefix, char('A' + slip_class), Slip_Factor_Mu(slip_class));
        // The area is kept in mm² and printed in cm²: 1250 becomes 12.500. Up to 0.1 mm² it counts
        // as not entered.
        if (category == kShear_Category_C && r.a_net_slip > 0.1)
            OLI_Printf(
                file,
                "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n"_cp,
                Print_Line_Prefix, r.a_net_slip * 0.01);
    }
    if (r.no_distance_check)
        OLI_Printf(file, "%sRand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp,
                   Print_Line_Prefix);
}

void Print_Tension_Connection(const Bolted_Connection& r, FILE* file, const char* name) {
    OLI_Printf(file, "%sZugverbindung Kategorie %c", Print_Line_Prefix,
               Category_Letter(r.tension_category));
    // Without forces the line ends after the category letter, and the list of checks is left out
    // as well.
    if (!r.with_forces) {
        OLI_Printf(file, "\n");
        return;
    }
    if (r.check_punching) OLI_Printf(file, " (Zug, Durchstanzen)");
    OLI_Printf(file, ":\n");
    Indent_Block in;
    OLI_Printf(file, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n"_cp,
               Print_Line_Prefix, name, r.f_t_ed * 0.001);
    // Asks for the shear category, not the tension category: the bolt tension under service loads
    // lowers the slip resistance that category B verifies in that state.
    if (r.shear_category == kShear_Category_B)
        OLI_Printf(
            file,
            "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
            Print_Line_Prefix, name, r.f_t_ed_ser * 0.001);
}

void Print_Block_Tearing_Input(const Bolted_Connection& r, FILE* file, const char* name) {
    OLI_Printf(file, "%sBlockversagen von Schraubengruppen:\n", Print_Line_Prefix);
    Indent_Block in;
    if (r.with_forces)
        OLI_Printf(
            file, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n"_cp,
            Print_Line_Prefix, name, r.v_eff_ed * 0.001);
    OLI_Printf(file, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"_cp,
               Print_Line_Prefix, r.a_nt);
    OLI_Printf(file, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"_cp,
               Print_Line_Prefix, r.a_nv);
    using Line = Printf_Format<const char*>;
    // Each text is turned into a Line on its own. A choice between the bare literals, which differ
    // in length, would yield a plain pointer known only at run time instead of a format.
    OLI_Printf(file,
               (r.flags & kBC_Concentric_Group)
                   ? Line("%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n")
                   : Line("%sSchraubengruppe unter exzentrischer Belastung\n"),
               Print_Line_Prefix);
}

void Print_Angle_Input(const Bolted_Connection& r, FILE* file, const char* name) {
    OLI_Printf(file, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", Print_Line_Prefix);
    Indent_Block in;
    // Area and bolt count are printed in either case; only the force depends on with_forces.
    if (r.with_forces)
        OLI_Printf(file,
                   "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n"_cp,
                   Print_Line_Prefix, name, r.n_ed * 0.001);
    OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Print_Line_Prefix,
               r.angle_bolts_per_row);
    OLI_Printf(file, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, Print_Line_Prefix,
               r.a_net_angle);
}

}  // namespace

// The order of the returns below decides which parts a fastener gets: a pin its own forces only,
// an injection bolt just shear, a rivet shear and tension, and a screw also block tearing and the
// angle.
void Print_Bolted_Connection_Input(const Bolted_Connection* r, FILE* file, int part_print) {
    if (!r || !file) return;
    const int kind = r->bolt.kind;
    const char* name = Fastener_Kind_Name(kind);

    OLI_Printf(file, "%s╬HVerbindungsmittel\n"_cp, Print_Line_Prefix);
    {
        // The inner braces end the indent before the next heading is printed.
        Indent_Block in;
        Bolt_Print(&r->bolt, -1, 0, file, part_print);
    }
    OLI_Printf(file, "%s╬HAnschlussbleche\n"_cp, Print_Line_Prefix);
    {
        Indent_Block in;
        Print_Plates(*r, file, part_print);
    }
    // Must come before the general heading, because Print_Pin_Forces writes its own and would
    // otherwise repeat it.
    if (kind == kBolt_Pin) {
        Print_Pin_Forces(*r, file, name);
        return;
    }

    OLI_Printf(file, "%s╬HNachweise\n"_cp, Print_Line_Prefix);
    // Lives until the function returns, so the parts called below start one step in and add their
    // own step to it.
    Indent_Block in;
    OLI_Printf(file, "%s%s Anschluss\n", Print_Line_Prefix,
               r->shear_planes == 1 ? "einschnittiger" : "zweischnittiger");
    // Category 0 means no connection of this type, and its part is left out; the tension part
    // follows the same rule.
    if (r->shear_category > 0) Print_Shear_Connection(*r, file, name);
    if (kind == kBolt_Injection) return;
    if (r->tension_category > 0) Print_Tension_Connection(*r, file, name);
    if (kind == kBolt_Rivet) return;
    if (r->check_block_tearing) Print_Block_Tearing_Input(*r, file, name);
    if (r->check_angle) Print_Angle_Input(*r, file, name);
}

/*
 * Completes and checks the record of a bolt, rivet or pin and moves it to and from the joint file.
 * Table rows are reached by the size and grade indexes, through getters that return the caller's
 * own value x when the index is outside the table. Bolt_Check is the centre: it changes the record
 * in place, first the combinations, then dimensions, strengths and preload, and last the class and
 * size the record stands for. Each step relies on the ones before it, so their order matters.
 * Faults are reported and counted, but the later steps still run. One field list serves writing,
 * reading and comparing.
 */
#include "parts/bolt.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "annex/nad.h"
#include "foundation/constants.h"
#include "parts/record_bytes.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {

// Lengths are in mm; only the stress area is in cm², and Bolt_Size_Stress_Area converts it. The HV
// columns of the sizes below M12 are 0 and must not be used as dimensions, which Size_Column sees
// to.
struct Size_Row {
    double d, delta_d;
    double A_s_cm2;  // tensile stress area in cm²
    double s, e, t_p, d_p, t_k, t_m;
    double s_hv, e_hv, t_p_hv, d_p_hv, t_m_hv;  // HV sets from M12
};

// The row number is the size index kept in the record and in the file, so rows can't be moved or
// inserted without changing what stored files mean. Row 6, for example, is M20 with 2 mm clearance
// and 2.45 cm².
constexpr Size_Row kSizes[kBolt_Sizes] = {
    {5, 1, 0.142, 8, 8.63, 1.0, 10, 3.5, 5.6, 0, 0, 0, 0, 0},
    {6, 1, 0.201, 10, 10.89, 1.6, 12, 4.0, 6.1, 0, 0, 0, 0, 0},
    {8, 1, 0.366, 13, 14.2, 1.6, 16, 5.3, 7.9, 0, 0, 0, 0, 0},
    {10, 1, 0.58, 16, 18.72, 2.0, 20, 6.4, 9.5, 0, 0, 0, 0, 0},
    {12, 1, 0.843, 18, 20.88, 2.5, 24, 7.5, 12.2, 22, 23.91, 3, 24, 10},
    {16, 2, 1.57, 24, 26.17, 3.0, 30, 10.0, 15.9, 27, 29.56, 4, 30, 13},
    {20, 2, 2.45, 30, 32.95, 3.0, 37, 12.5, 19.0, 32, 35.03, 4, 37, 16},
    {22, 2, 3.03, 34, 35.72, 3.0, 39, 14.0, 20.2, 36, 39.55, 4, 39, 18},
    {24, 2, 3.53, 36, 39.55, 4.0, 44, 15.0, 22.3, 41, 45.2, 4, 44, 20},
    {27, 3, 4.59, 41, 45.2, 4.0, 50, 17.0, 24.7, 46, 50.85, 5, 50, 22},
    {30, 3, 5.61, 46, 50.85, 4.0, 56, 18.7, 26.4, 50, 55.37, 5, 56, 24},
    {36, 3, 8.17, 55, 60.74, 5.0, 66, 22.5, 31.5, 60, 66.44, 6, 66, 29},
};
// Also the smallest size admitted for injection bolts, see Check_Combinations.
constexpr int kFirst_HV_Size = 4;  // M12

// For the steel classes the number gives both strengths: 4.6 means f_ub = 4 * 100 = 400 and f_yb =
// 0.6 * 400 = 240. A is the elongation in percent; it is 0 for the stainless classes, whose value
// depends on the length (Bolt_Grade_Elongation).
struct Grade_Row {
    double number;  // 4.6 .. 10.9, 50, 70, 80
    double f_yb, f_ub, A;
};

// The row numbers are written out as literals further down: 1, 3 and 4 are 4.8, 5.8 and 6.8, then
// 5 is 8.8, 6 is 10.9 and 7 to 9 are stainless. A changed order has to be followed in
// Check_Strengths, Set_Preload and Derive_Grade_And_Size.
constexpr Grade_Row kGrades[kBolt_Grades] = {
    {4.6, 240, 400, 25}, {4.8, 320, 400, 14}, {5.6, 300, 500, 20},  {5.8, 400, 500, 10},
    {6.8, 480, 600, 8},  {8.8, 640, 800, 12}, {10.9, 900, 1000, 9}, {50, 210, 500, 0},
    {70, 450, 700, 0},   {80, 600, 800, 0},
};

// Rivet steels (DIN 18800-1 / NA-DE to EN 1993-1-8): USt 36 and RSt 38.
constexpr const char* kRivet_Steels[2] = {"USt 36", "RSt 38"};
// Same order as kRivet_Steels: material_choice 0 or 1 picks the row, while 2 means the strengths
// come from the record's own material.
constexpr double kRivet_Fy[2] = {205, 225};
constexpr double kRivet_Fu[2] = {330, 370};
// Pin materials; the second text is stored with its blanks.
constexpr const char* kPin_Materials[2] = {"Festigkeitsklasse 4.8", "S235J2 + C450        "};
constexpr double kPin_Fy[2] = {340, 350};
constexpr double kPin_Fu[2] = {420, 450};

bool Size_In_Table(int size) {
    return size >= 0 && size < kBolt_Sizes;
}
bool Grade_In_Table(int grade) {
    return grade >= 0 && grade < kBolt_Grades;
}

// hv asks for the HV column, but below M12 the normal one is used all the same. With hv set, M20
// gives s = 32 instead of 30, and M10 keeps its 16.
double Size_Column(int size, double x, int hv, double Size_Row::*normal, double Size_Row::*high) {
    if (!Size_In_Table(size)) return x;
    const Size_Row& row = kSizes[size];
    return (hv && size >= kFirst_HV_Size) ? row.*high : row.*normal;
}

// One input fault of the bolt check: print-list line with the red "!!".
struct Fault_Reporter {
    FILE* file;
    int show;
    // Line and Message only report; the caller sets result itself.
    int result = 0;

    // The format has one %s more at each end than args fills. Print_Fault_Line supplies these two,
    // so a caller passes just the values in between.
    template <class... Args>
    void Line(Printf_Format<const char*, Args..., const char*> format, Args... args) {
        Print_Fault_Line(file, format, args...);
    }
    template <class... Args>
    void Message(Printf_Format<Args...> format, Args... args) {
        if (show) PrintMessage(format, args...);
    }
};

// The record's file fields in file order (printlist/record_fields.h): one
// line, then the material.  The indexes are checked before the record
// takes them; version 0 counted the sizes from M12.
// The fields before the material, which ends the text.
constexpr auto kFields_Before_Material = [](auto& io, auto& b) {
    // The calls below are the file format: their order and grouping decide what is read. A new
    // field belongs at the end, in a Since block with a new version, or older files would be
    // misread. preloaded, derived_grade and derived_size are not in the list; Bolt_Check sets
    // them.
    io.Items("kind grade", b.kind, b.grade);
    io.Int("slip_resistant", b.slip_resistant, 0, 1);
    io.Items("hole_type t_ks", b.hole_type, b.t_ks);
    io.Int("large_wrench", b.large_wrench, 0, 1);
    io.Int("fit_bolt", b.fit_bolt, 0, 1);
    io.Items("size", b.size);
    io.Int("user_strengths", b.user_strengths, 0, 1);
    io.Int("user_dimensions", b.user_dimensions, 0, 1);
    io.Items("f_yb f_ub d delta_d d0 A_shank A_s s e t_p d_p t_k t_m f_b_resin oversize", b.f_yb,
             b.f_ub, b.d, b.delta_d, b.d0, b.A_shank, b.A_s, b.s, b.e, b.t_p, b.d_p, b.t_k, b.t_m,
             b.f_b_resin, b.oversize);
    io.Items("pin_diameter", b.pin_diameter);
    io.Int("pin_replaceable", b.pin_replaceable, 0, 1);
    io.Items("material_choice", b.material_choice);
    // A version 0 file that stores 0 means M12 and becomes kBolt_M12. This comes before the check
    // below, so that the shifted index is the one tested against the table.
    if (io.Before(1) && b.size >= 0 && b.size < kBolt_Sizes) io.Take(b.size, b.size + kBolt_M12);
    io.Check(b.kind >= kBolt_Screw && b.kind <= kBolt_Pin && Size_In_Table(b.size) &&
                 Grade_In_Table(b.grade) && b.hole_type >= 0 && b.hole_type <= 5 &&
                 b.material_choice >= 0 && b.material_choice <= 2,
             "Index außerhalb der Tabellen"_cp);
    if (io.Since(2)) {
        io.Int("countersunk", b.countersunk, 0, 9);
        io.Items("t_ms d_m", b.t_ms, b.d_m);
    }
    if (io.Since(3)) io.Items("A", b.A);
    if (io.Since(4)) io.Items("F_pC_given", b.F_pC_given);
    // The washers are left out of the comparison.
    if (io.Since(5) && !io.Compares()) io.Int("washers", b.washers, 0, 9);
    if (io.Since(6)) {
        io.Int("blind_hole", b.blind_hole, 0, 1);
        io.Items("delta_e", b.delta_e);
    }
    io.Line();
};

// The complete text, used for writing and comparing. The material comes last, which lets Bolt_Read
// handle the fields and the material separately and still read the same layout.
constexpr Record_Text kText{kBolt_File_Version, "Schraubendaten",
                            [](auto& io, auto& b) {
                                kFields_Before_Material(io, b);
                                io.Part(b.material);
                            },
                            No_Mend{}, 0};

// The bolts of a joint file repeat their text: it is kept (Read_Kept_Then),
// the material after it read as io.Part reads it.
constexpr Record_Text kText_Before_Material{kBolt_File_Version, "Schraubendaten",
                                            kFields_Before_Material, No_Mend{}, 0};

}  // namespace

// ---- Texts -------------------------------------------------------------------

// The texts of the table rows are formed once; each call copies its row's
// text into the one buffer it returns (the bolt check of every T-stub of
// every combination asks for the class).
const char* Bolt_Grade_Text(int grade) {
    // The next call overwrites the returned text. A caller that needs two classes at once has to
    // copy the first.
    static char text[16];
    static char rows[kBolt_Grades][16];
    text[0] = '\0';
    if (Grade_In_Table(grade)) {
        char* row = rows[grade];
        // An empty row means that the text has not been formed yet. Stainless numbers are printed
        // without a decimal ("70"), the others with one ("8.8").
        if (!row[0])
            std::snprintf(row, sizeof rows[0], Bolt_Grade_Is_Stainless(grade) ? "%.0lf" : "%.1lf",
                          kGrades[grade].number);
        // Copies the full 16 bytes, so text and the rows must keep the same length.
        std::memcpy(text, row, sizeof text);
    }
    return text;
}

const char* Bolt_Size_Text(int size) {
    static char text[16];
    static char rows[kBolt_Sizes][16];
    text[0] = '\0';
    if (Size_In_Table(size)) {
        char* row = rows[size];
        // The nominal d of the table is used, so a fit bolt M20 is still called "M20" although its
        // shank is 21 mm.
        if (!row[0]) std::snprintf(row, sizeof rows[0], "M%.0lf", kSizes[size].d);
        std::memcpy(text, row, sizeof text);
    }
    return text;
}

const char* Rivet_Steel_Text(int i) {
    static char text[24];
    // Any other index gives an empty text, and so does the pin version below. A text longer than
    // 23 characters would be cut.
    std::snprintf(text, sizeof text, "%s", (i >= 0 && i < 2) ? kRivet_Steels[i] : "");
    return text;
}

const char* Pin_Material_Text(int i) {
    static char text[24];
    std::snprintf(text, sizeof text, "%s", (i >= 0 && i < 2) ? kPin_Materials[i] : "");
    return text;
}

// ---- Table getters -------------------------------------------------------------

double Bolt_Grade_Fyb(int grade, double x) {
    // Returning x for an unknown index lets callers write b->f_yb = Bolt_Grade_Fyb(b->grade,
    // b->f_yb), which then leaves the field as it was. The other getters follow the same pattern.
    return Grade_In_Table(grade) ? kGrades[grade].f_yb : x;
}
double Bolt_Grade_Fub(int grade, double x) {
    return Grade_In_Table(grade) ? kGrades[grade].f_ub : x;
}

double Bolt_Grade_Elongation(int grade, double d, double L, double x) {
    if (grade >= 0 && grade < kBolt_First_Stainless) return kGrades[grade].A;
    // Stainless elongation depends on the length L: class 70 with d = 20 and L = 100 gives 0.4 *
    // 20 / 100 * 100 = 8 percent. A length of practically zero returns x instead of dividing by
    // it.
    if (Bolt_Grade_Is_Stainless(grade) && L > 0.001) {
        const double factor[3] = {0.6, 0.4, 0.3};
        return factor[grade - kBolt_First_Stainless] * d / L * 100.0;
    }
    return x;
}

double Rivet_Steel_Fy(int i, double x) {
    return (i >= 0 && i < 2) ? kRivet_Fy[i] : x;
}
double Rivet_Steel_Fu(int i, double x) {
    return (i >= 0 && i < 2) ? kRivet_Fu[i] : x;
}
double Pin_Material_Fy(int i, double x) {
    return (i >= 0 && i < 2) ? kPin_Fy[i] : x;
}
double Pin_Material_Fu(int i, double x) {
    return (i >= 0 && i < 2) ? kPin_Fu[i] : x;
}

double Bolt_Size_Clearance(int size, double x, int fit) {
    if (!Size_In_Table(size)) return x;
    // A fit bolt has no clearance, because its shank already fills the hole; see the extra
    // millimetre in Bolt_Size_Diameter.
    return fit ? 0.0 : kSizes[size].delta_d;
}

double Bolt_Size_Diameter(int size, double x, int fit) {
    if (!Size_In_Table(size)) return x;
    return fit ? kSizes[size].d + 1.0 : kSizes[size].d;
}

double Bolt_Size_Shank_Area(int size, double x, int fit) {
    if (!Size_In_Table(size)) return x;
    // Goes through the diameter getter so that fit is included: M20 has 314 mm², as a fit bolt
    // with d = 21 it has 346 mm².
    const double d = Bolt_Size_Diameter(size, x, fit);
    return kPi * d * d / 4.0;
}

double Bolt_Size_Stress_Area(int size, double x) {
    // From cm² to mm²: 2.45 becomes 245.
    return Size_In_Table(size) ? kSizes[size].A_s_cm2 * 100.0 : x;
}

double Bolt_Size_Wrench_Width(int size, double x, int hv) {
    return Size_Column(size, x, hv, &Size_Row::s, &Size_Row::s_hv);
}
double Bolt_Size_Corner_Width(int size, double x, int hv) {
    return Size_Column(size, x, hv, &Size_Row::e, &Size_Row::e_hv);
}
double Bolt_Size_Washer_Thickness(int size, double x, int hv) {
    return Size_Column(size, x, hv, &Size_Row::t_p, &Size_Row::t_p_hv);
}
double Bolt_Size_Washer_Diameter(int size, double x, int hv) {
    return Size_Column(size, x, hv, &Size_Row::d_p, &Size_Row::d_p_hv);
}
double Bolt_Size_Head_Height(int size, double x, int hv) {
    // The table has one head height for both kinds of set, so the same column is passed twice and
    // hv makes no difference.
    return Size_Column(size, x, hv, &Size_Row::t_k, &Size_Row::t_k);
}
double Bolt_Size_Nut_Height(int size, double x, int hv) {
    return Size_Column(size, x, hv, &Size_Row::t_m, &Size_Row::t_m_hv);
}

// ---- Minimum distances ---------------------------------------------------------

double Bolt_Hole_Diameter(const Bolt* bolt) {
    // A rivet is given by its hole d0 directly. For bolts the clearance is added to d, and in hole
    // type 1 oversize takes its place: M20 with delta_d = 2 gives 22 mm.
    if (bolt->kind == kBolt_Rivet) return bolt->d0;
    return bolt->d + (bolt->hole_type == 1 ? bolt->oversize : bolt->delta_d);
}

double Bolt_Min_Edge_Distance_E1(const Bolt* bolt) {
    // Hole types from 2 upwards need the larger factor: a 22 mm hole asks for 26.4 mm in types 0
    // and 1, and for 33 mm otherwise.
    return (bolt->hole_type <= 1 ? 1.2 : 1.5) * Bolt_Hole_Diameter(bolt);
}
double Bolt_Min_Edge_Distance_E2(const Bolt* bolt) {
    return Bolt_Min_Edge_Distance_E1(bolt);
}
double Bolt_Min_Pitch_P1(const Bolt* bolt) {
    // For a 22 mm hole this is 48.4 mm, and 52.8 mm for P2 below.
    return 2.2 * Bolt_Hole_Diameter(bolt);
}
double Bolt_Min_Pitch_P2(const Bolt* bolt) {
    return 2.4 * Bolt_Hole_Diameter(bolt);
}
double Bolt_Min_Edge_Distance(const Bolt* bolt) {
    // Unlike the E1 distance, this keeps the factor 1.2 whatever the hole type.
    return 1.2 * Bolt_Hole_Diameter(bolt);
}

// ---- Record operations -----------------------------------------------------------

int Bolt_Init(Bolt* bolt) {
    if (!bolt) return 0;
    Record_Copy(bolt, &kBolt_Blank);
    return 0;
}

int Bolt_Init_Default(Bolt* bolt) {
    if (!bolt) return 0;
    // Starts from the blank record, so fields not set below have defined values before Bolt_Check
    // reads them.
    Bolt_Init(bolt);
    bolt->kind = kBolt_Screw;
    bolt->size = kBolt_M20;
    bolt->grade = 6;  // 10.9
    bolt->large_wrench = 1;
    bolt->hole_type = 0;
    bolt->f_b_resin = 150.0;
    // Only choices are set above; the check fills in dimensions, strengths and preload from the
    // tables. It runs without file or messages, and its result is handed on.
    return Bolt_Check(bolt, nullptr, 0);
}

namespace {

// Rivets and pins (EN 1993-1-8 3.6.1 Table 3.4 and 3.13).
int Check_Rivet_Or_Pin(Bolt* b, FILE* file, int show, bool na_de) {
    Fault_Reporter fault{file, show};
    const bool rivet = b->kind == kBolt_Rivet;
    bool note = false;
    // These bolt options don't apply to rivets and pins. Cleared, they also keep the distance
    // functions at the factor for hole type 0.
    b->hole_type = b->fit_bolt = b->countersunk = 0;

    Material& mat = b->material;
    if (b->material_choice == 2) {
        const double t = rivet ? b->d0 : b->pin_diameter;
        // Runs before the lines below because they read checked_grade and overwrite f_u, both of
        // which belong to the checked material.
        if (Material_Check(&mat, t, file, show, "")) fault.result = 1;
        if (rivet && !mat.user_defined && Is_S235_Class(mat.checked_grade)) mat.f_u = 400.0;
        // Under NA-DE a rivet has to be of an S235 class, a pin of an S235 or S355 class. A
        // user-defined material is exempt from this test.
        const bool admitted = rivet ? Is_S235_Class(mat.grade)
                                    : (Is_S235_Class(mat.grade) || Is_S355_Class(mat.grade));
        if (na_de && !mat.user_defined && !admitted) {
            const char* name = Steel_Grade_Name(0, mat.grade);
            if (rivet)
                fault.Message("NA-DE: Stahlgüte %s nicht zugelassen"_cp, name);
            else
                fault.Message("NA-DE: Stahlgüte %s nicht zugelassen\n"_cp, name);
            fault.Line("%sNA-DE: Stahlgüte %s nicht zugelassen %s\n"_cp, name);
            fault.result = 1;
        }
    } else {
        // The two table materials come from the German annex, so under another annex the print
        // list says so. This is a note and not a fault.
        if (!na_de && file) {
            OLI_Printf(file, "%s%s entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp,
                       OLI_Line_Prefix, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff");
            note = true;
        }
        const int i = b->material_choice;
        // Choices other than 0 and 1 leave the strengths as they are, since the getters return the
        // value passed in.
        mat.f_y = rivet ? Rivet_Steel_Fy(i, mat.f_y) : Pin_Material_Fy(i, mat.f_y);
        mat.f_u = rivet ? Rivet_Steel_Fu(i, mat.f_u) : Pin_Material_Fu(i, mat.f_u);
    }

    if (rivet) {
        if (b->d0 < 0.001) {
            fault.Message("Nietlochdurchmesser = %.1lf mm", b->d0);
            fault.Line("%sNietlochdurchmesser = %.1lf mm %s\n", b->d0);
            fault.result = 1;
        }
    } else {
        if (b->pin_diameter < 0.001) {
            fault.Message("Bolzendurchmesser = %.1lf mm", b->pin_diameter);
            fault.Line("%sBolzendurchmesser = %.1lf mm %s\n", b->pin_diameter);
            fault.result = 1;
        }
        // The hole can't be smaller than the pin; a missing d0 of 0 is raised to the pin's
        // diameter this way.
        if (b->d0 < b->pin_diameter) b->d0 = b->pin_diameter;
    }
    if (note) OLI_Add_Space_Before(0.3);
    return fault.result;
}

// Dimensions of a standard size from the table: the HV columns for a set
// with large width across flats from M12; the countersink depths replace
// head and nut heights.
void Take_Size_Dimensions(Bolt* b) {
    // Every field set here is written anew from the table, so the function can run again after
    // large_wrench has changed, as Set_Preload does.
    const int i = b->size, hv = b->large_wrench;
    b->d = Bolt_Size_Diameter(i, b->d, b->fit_bolt);
    b->delta_d = Bolt_Size_Clearance(i, b->delta_d, b->fit_bolt);
    // Uses the d set just above, which for a fit bolt includes the extra millimetre.
    b->A_shank = kPi * b->d * b->d / 4.0;
    b->A_s = Bolt_Size_Stress_Area(i, b->A_s);
    b->s = Bolt_Size_Wrench_Width(i, b->s, hv);
    b->e = Bolt_Size_Corner_Width(i, b->e, hv);
    b->t_p = Bolt_Size_Washer_Thickness(i, b->t_p, hv);
    b->d_p = Bolt_Size_Washer_Diameter(i, b->d_p, hv);
    b->t_k = Bolt_Size_Head_Height(i, b->t_k, hv);
    b->t_m = Bolt_Size_Nut_Height(i, b->t_m, hv);
    // One washer for hole type 0, two for the others. Set_Preload raises this to two for preloaded
    // standard sets.
    b->washers = b->hole_type >= 1 ? 2 : 1;
    if (b->countersunk) {
        // A countersink depth that was not given (0) leaves the table's height in place.
        if (b->t_ks > 0.001) b->t_k = b->t_ks;
        if (b->t_ms > 0.001) b->t_m = b->t_ms;
    }
}

// Bearing diameter of a countersunk bolt: at least (s + e)/2 once the
// hole d + delta_d is larger.
void Raise_Bearing_Diameter(Bolt* b) {
    // A d_m at least as large as the hole is kept as given. For M20 with the normal width and d_m
    // = 0, the hole of 22 is larger, and d_m becomes (30 + 32.95) / 2 = 31.475.
    if (b->countersunk && b->d + b->delta_d > b->d_m) b->d_m = (b->s + b->e) / 2.0;
}

// Nominal value nearest to x among candidates; a later candidate must be
// strictly nearer.
int Nearest(double x, const double* values, const int* indexes, int n) {
    // On a tie the earlier candidate wins: d = 21 lies 1 mm from both M20 and M22 and gives M20.
    // At least one candidate is needed.
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(x - values[i]) < std::fabs(x - values[best])) best = i;
    return indexes[best];
}

// Steps 1 and 2: combinations that are not admitted.
void Check_Combinations(Bolt* b, bool injection, bool standard_size, Fault_Reporter& fault) {
    if (injection) {
        // An injection bolt is forced into a large-wrench set without fit, countersink or blind
        // hole, and its hole type is limited to 0 or 1. The conflicting input is changed silently;
        // only a size below M12 is a fault.
        b->large_wrench = 1;
        b->blind_hole = b->fit_bolt = b->countersunk = 0;
        if (b->hole_type > 1) b->hole_type = 1;
        if (standard_size && b->size < kFirst_HV_Size) {
            const char* size = Bolt_Size_Text(b->size);
            fault.Message("Schraubengröße %s nicht zugelassen\n"_cp, size);
            fault.Line("%sSchraubengröße %s nicht zugelassen %s\n"_cp, size);
            fault.result = 1;
        }
    } else {
        // The order counts: the user's own dimensions cancel the fit first, and only a fit that
        // remains then resets the hole type.
        if (b->user_dimensions) b->fit_bolt = 0;
        if (b->fit_bolt) b->hole_type = 0;
        // Types 4 and 5 are kept for slip-resistant connections only; otherwise they fall back to
        // 2 and 3.
        if (!b->slip_resistant) {
            if (b->hole_type == 4) b->hole_type = 2;
            if (b->hole_type == 5) b->hole_type = 3;
        }
        if (b->countersunk || b->blind_hole) b->hole_type = 0;
    }
}

// Steps 3 to 5: dimensions of a standard size, holes, bearing diameter.
void Complete_Dimensions(Bolt* b, bool standard_size) {
    // Has to come first: the oversize below is compared with the table's delta_d, so M20 in hole
    // type 1 gets at least 2 mm.
    if (standard_size) Take_Size_Dimensions(b);
    if (b->hole_type == 1) {
        if (b->oversize < b->delta_d) b->oversize = b->delta_d;
    } else if (b->hole_type >= 2 && b->oversize < 0.0) {
        b->oversize = 0.0;
    }
    Raise_Bearing_Diameter(b);
}

// Step 8: largest diameters of the stainless classes (EN ISO 3506-1).
void Check_Stainless_Size(const Bolt* b, const char* grade, Fault_Reporter& fault) {
    const double limit[3] = {39.1, 24.1, 20.1};
    // Works on d in mm, so Complete_Dimensions must have run. The extra 0.1 in the limits lets the
    // nominal size itself pass: in class 70 a d of 24 is admitted and 27 is not.
    if (b->d <= limit[b->grade - kBolt_First_Stainless]) return;
    char size[32];
    if (b->user_dimensions)
        std::snprintf(size, sizeof size, "d = %.1lf mm", b->d);
    else
        std::snprintf(size, sizeof size, "%s", Bolt_Size_Text(b->size));
    fault.Message("Edelstahl FK %s: Schraubengröße %s nicht zugelassen"_cp, grade, size);
    fault.Line("%sEdelstahl FK %s: Schraubengröße %s nicht zugelassen %s\n"_cp, grade, size);
    fault.result = 1;
}

// Steps 6 to 8: strengths given by the user, or of the class.
void Check_Strengths(Bolt* b, bool injection, bool na_de, Fault_Reporter& fault) {
    if (b->user_strengths) {
        if (b->f_yb > b->f_ub) {
            // A yield strength that is higher by up to 0.1 is taken as rounding and set equal:
            // 500.05 over 500 becomes 500. Anything beyond that is a fault.
            if (b->f_yb - b->f_ub <= 0.1) {
                b->f_yb = b->f_ub;
            } else {
                fault.Message("%s", "Streckgrenze > Zugfestigkeit");
                fault.Line("%sStreckgrenze > Zugfestigkeit %s\n");
                fault.result = 1;
            }
        }
        // With strengths from the user, neither the class rules nor the table values below apply,
        // and A stays as it was.
        return;
    }
    // Points into the static buffer of Bolt_Grade_Text and is still needed by Check_Stainless_Size
    // at the end, so that function must not be called for another class in between.
    const char* grade = Bolt_Grade_Text(b->grade);
    if (!injection) {
        // NA-DE to EN 1993-1-8 3.1.1: classes 4.8, 5.8 and 6.8 are not admitted.
        if (na_de && (b->grade == 1 || b->grade == 3 || b->grade == 4)) {
            fault.Message("NA-DE: Schraubenklasse %s nicht zugelassen", grade);
            fault.Line("%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n", grade);
            fault.result = 1;
        }
        if (Bolt_Grade_Is_Stainless(b->grade)) b->countersunk = 0;
    } else if (b->grade != 5 && b->grade != 6) {
        fault.Message("Schraubenklasse %s nicht zugelassen", grade);
        fault.Line("%sSchraubenklasse %s nicht zugelassen %s\n", grade);
        fault.result = 1;
    }
    // Taken even after a fault above, so that the later steps find strengths that match the class.
    b->f_yb = Bolt_Grade_Fyb(b->grade, b->f_yb);
    b->f_ub = Bolt_Grade_Fub(b->grade, b->f_ub);
    // The stainless classes are left out: their table value 0 is no elongation, and the real one
    // needs the length.
    if (b->grade >= 0 && b->grade < kBolt_First_Stainless) b->A = kGrades[b->grade].A;
    if (!injection && Bolt_Grade_Is_Stainless(b->grade)) Check_Stainless_Size(b, grade, fault);
}

// Step 9: preload (EN 1993-1-8 3.1.2: classes 8.8 and 10.9 with HV sets).
// d_m_input: the bearing diameter as given, for a set that loses its HV
// dimensions.
void Set_Preload(Bolt* b, bool injection, bool standard_size, double d_m_input, FILE* file,
                 int show) {
    // With strengths from the user the tensile strength decides, and 700 itself is not enough.
    // Otherwise it is the class: 8.8, 10.9 or stainless 80.
    const bool high_strength =
        b->user_strengths ? b->f_ub > 700.1 : (b->grade == 5 || b->grade == 6 || b->grade == 9);
    b->preloaded = injection || (b->large_wrench && high_strength);
    // An injection bolt doesn't get here, because Check_Combinations has cleared its countersunk.
    // The loss of preload is printed but doesn't count as a fault.
    if (b->preloaded && b->countersunk) {
        if (show) PrintMessage("%s", "Senkschraube: Vorspannung der Schraube nicht möglich"_cp);
        if (file)
            OLI_Printf(file, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n"_cp,
                       OLI_Line_Prefix);
        // Must be cleared before the dimensions are taken again, since large_wrench selects the
        // column.
        b->large_wrench = b->preloaded = 0;
        // The set has the normal width across flats: its dimensions again.
        if (standard_size) {
            Take_Size_Dimensions(b);
            // The first pass may have set d_m from the HV widths. For M20 that is (32 + 35.03) / 2
            // = 33.515, which is above the 22 mm hole and would stay. Starting again from the
            // input gives the 31.475 of the normal set.
            b->d_m = d_m_input;
            Raise_Bearing_Diameter(b);
        }
    }
    if (b->preloaded && b->blind_hole && file)
        OLI_Printf(
            file,
            "%sSacklochverbindung: Schraube mit planmäßiger Vorspannung: spezieller Nachweis erforderlich %s\n"_cp,
            OLI_Line_Prefix, Markup_Warning_Exclamation());
    // Comes after the dimensions may have been taken again, since that sets the number of washers
    // anew.
    if (b->preloaded && standard_size) b->washers = 2;
    // Slip resistance needs a preloaded bolt, so the option is dropped without a message.
    if (!b->preloaded) b->slip_resistant = 0;
}

// Steps 10 and 11: the class and the size the record stands for.
void Derive_Grade_And_Size(Bolt* b) {
    if (!b->user_strengths) {
        // With the strengths of a class, the class stands for itself.
        b->derived_grade = b->grade;
    } else if (b->grade < kBolt_First_Stainless) {
        const double f[5] = {400, 500, 600, 800, 1000};
        const int g[5] = {0, 2, 4, 5, 6};
        // The class follows the tensile strength alone, so 4.8 and 5.8 never result. 940 gives
        // 10.9; 700 lies midway between 600 and 800 and gives 6.8, as the earlier one. The
        // strengths from the user stay unchanged.
        b->grade = b->derived_grade = Nearest(b->f_ub, f, g, 5);
    } else {
        // Whether the stainless list is searched depends on the class already in the record, so a
        // user strength doesn't move a bolt between steel and stainless.
        const double f[3] = {500, 700, 800};
        const int g[3] = {7, 8, 9};
        b->grade = b->derived_grade = Nearest(b->f_ub, f, g, 3);
    }
    if (!b->user_dimensions) {
        b->derived_size = b->size;
    } else {
        double d[kBolt_Sizes];
        int index[kBolt_Sizes];
        for (int i = 0; i < kBolt_Sizes; ++i) d[i] = kSizes[i].d, index[i] = i;
        // size is overwritten as well, so the size index later names the nearest standard size,
        // while the user's dimensions stay: d = 23 becomes M22.
        b->size = b->derived_size = Nearest(b->d, d, index, kBolt_Sizes);
    }
}

}  // namespace

int Bolt_Check(Bolt* b, FILE* file, int show) {
    // No record counts as no fault, while an unknown kind returns 1 and leaves the record
    // untouched.
    if (!b) return 0;
    if (b->kind < kBolt_Screw || b->kind > kBolt_Pin) return 1;
    const EC3_Params* annex = NAD_Get_EC3();
    // Without annex data the German rules are not applied.
    const bool na_de = annex && annex->variant != 0;
    if (b->kind == kBolt_Rivet || b->kind == kBolt_Pin)
        return Check_Rivet_Or_Pin(b, file, show, na_de);

    Fault_Reporter fault{file, show};
    const bool injection = b->kind == kBolt_Injection;
    // False also for an index outside the table, in which case the dimensions stay as given and no
    // table row is read.
    const bool standard_size = !b->user_dimensions && Size_In_Table(b->size);
    Check_Combinations(b, injection, standard_size, fault);
    // Has to be saved before Complete_Dimensions, which may replace d_m; Set_Preload needs the
    // input value for a set that loses its HV dimensions.
    const double d_m_input = b->d_m;
    Complete_Dimensions(b, standard_size);
    Check_Strengths(b, injection, na_de, fault);
    // Needs the strengths of the step before, because f_ub decides on the preload when the user
    // gives the strengths. Derive_Grade_And_Size comes last, since it may change grade and size,
    // which the steps above use as input.
    Set_Preload(b, injection, standard_size, d_m_input, file, show);
    Derive_Grade_And_Size(b);
    return fault.result;
}

void Bolt_Copy(const Bolt* source, Bolt* target) {
    if (!source || !target) return;
    if (source == target) {  // as Material_Copy: onto itself it starts the material anew
        Material_Init(&target->material);
        return;
    }
    // The whole record is copied, including the fields that are not in the file text.
    Record_Copy(target, source);
}

// Compares by the same field list as the file, so the washers don't count, nor do fields outside
// the list such as preloaded.
JD_RECORD_TEXT_SAME(Bolt, Bolt_Equal, kText)

// ---- Joint-file section ----------------------------------------------------------

int Bolt_Write(FILE* file, const Bolt* b) {
    return kText.Write(file, b);
}

int Bolt_Read(FILE* file, Bolt* b) {
    // Only the bolt's own fields go through the kept text; the material is read from the file
    // after them. Fields outside the list, such as preloaded, are not read and need Bolt_Check.
    return kText_Before_Material.Read_Kept_Then(
        file, b, [](FILE* f, Bolt* into) { return Part_Read(f, into->material); });
}

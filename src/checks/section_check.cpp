// Member cross-section verification (see section_check.h).
#include "checks/section_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checks/section_parts.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/grades/grades_aluminium.h"
#include "sections/grades/grades_steel.h"
#include "sections/plastic/plo.h"
#include "sections/request/nchwdata.h"
#include "sections/request/plastic_interaction.h"
#include "sections/request/plate_limits.h"
#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// Turns a normal strength into the von Mises shear strength: with f_yd = 235 MN/m² the shear limit
// in Elastic_Proofs becomes 135.7 MN/m².
constexpr double kInvSqrt3 = 0.5773502691896258;

// Settings shared by the whole program and read by each run. The setters return the old value, so
// a caller can change one for a single check and put it back afterwards.
struct Settings {
    int values_mode = -1;  // automatic
    int symbol_flag = 0;
    int collect = 0;
    // Entry 0 is handed to the plo_calc hook to fill, entry 1 takes the line list of
    // General_Partial_Forces. Run_Section_Check sets both to null at its start without freeing
    // them, so a collecting caller takes them over before the next check.
    void* collect_block[2] = {nullptr, nullptr};
    // Used for aluminium only, where Elastic_Proofs multiplies the comparison stress limit by
    // sqrt(C); 1.2 raises it by about 9.5 %.
    double C = 1.2;
    FILE* print = nullptr;
    Section_Check_Plastic_Hooks hooks{};
};

// The function-local static is constructed on first use, so the settings also work when another
// static initialiser calls a setter.
Settings& S() {
    static Settings s;
    return s;
}

// Print names of one code.
struct Symbols {
    const char* ct;
    const char* shear;
    const char* T_t;
    const char* T_w;
    const char* B;
};

// Bit 0 of the symbol flag gives DIN 18800 output the same names as the other two codes. It
// changes the print only, not the calculation.
Symbols Symbols_For(int mode) {
    if (mode == kCheck_DIN18800 && !(S().symbol_flag & 1))
        return {"b/t", "Q", "T╬\\p╬r"_cp, "T╬\\s╬r"_cp, "M╬\\ð╬r"_cp};
    return {"c/t", "V", "T╬\\t╬r"_cp, "T╬\\w╬r"_cp, "B"};
}

// Only the low 16 bits name the code, as the bits above carry switches such as 0x20000. A null
// pointer or an unrecognised number falls back to DIN 18800.
int Mode_Of(const int32_t* opts) {
    if (!opts) return kCheck_DIN18800;
    const int m = opts[0] & 0xffff;
    return m == kCheck_EN1993 || m == kCheck_EN1999 ? m : kCheck_DIN18800;
}

// The bits a plastic method takes out of the selection when it replaces the elastic proofs, and
// which Fail_Method puts back. Elastic_Proofs runs its stress proofs only while one of them is
// set. For EN 1993 this is the comparison stress bit alone, so the other bits stay in the word but
// do not start the proofs.
int32_t Elastic_Mask(int mode) {
    return mode == kCheck_EN1993 ? kSel_Sigma_V : 0x3fc;
}

// Option word k of the values record (the same value in every mode).
int32_t Option(const Profile_Values* v, int k) {
    return v ? v->option[k] : 0;
}

bool Has_Catalogue_Values(const Section_Request* r) {
    return r && r->catalogue_number > 0 && r->request_code != PROFILE_REQUEST_IMPORTED;
}

int Catalogue_Family(const Section_Request* r, const Profile_Name_Record* name) {
    if (!Has_Catalogue_Values(r)) return 0;
    char n[PROFILE_NAME_LENGTH + 1];
    Request_Catalogue_Name(name, n);
    return Profile_Type_Of_Name(n);
}

// A profile lying on its side. Buckling then inverts h/b and swaps the axes, because the buckling
// curves refer to the profile's own strong and weak axis.
bool Is_Turned(const Profile_Name_Record* name) {
    return name && name->mark == '-';
}

// A line of the print list (format: an empty lead).
using P_Format = Printf_Format<const char*>;
// One argument, the empty string, is passed, so a message given here needs exactly one %s.
void P(P_Format format) {
    if (S().print) OLI_Printf(S().print, format, "");
}

// The plastic interaction of the section library's simple section models
// (the default when no hook replaces it).
int Simple_Interaction(double N, double M_y, double V_z, const float simple[6], int simple_type,
                       double* M_limit, double* U, double report[2]) {
    double values[6];
    std::copy(simple, simple + 6, values);
    // The library wants this output, but it is dropped here: Interaction learns the cause of a
    // failure from the return code and from report.
    int32_t exceeded = 0;
    return Plastic_Interaction_By_Type(N, M_y, V_z, values, simple_type, M_limit, &exceeded, U,
                                       report);
}

// Class level of a plastic method from its utilisation.
int Class_Level(double U, double sigma_v, double f_yd, int flags_in) {
    // A plastic utilisation close to 1 needs full plastic redistribution, so the level is 1, or 2
    // when bit 4 of flags_in is set. Below that, the elastic stress decides: with f_yd = 235,
    // sigma_v = 240 exceeds 235.2 and gives level 1, while sigma_v = 230 stays at level 0.
    // Classification turns levels 0, 1 and 2 into classes 3, 2 and 1.
    if (U > 0.999) return (flags_in & 4) ? 2 : 1;
    return sigma_v > 1.001 * f_yd ? 1 : 0;
}

}  // namespace

// Limits the plastic shape factor to 1.25 by enlarging the moment instead of cutting the
// resistance. For alpha_pl = 1.5 the factor is 1.2, which has the same effect as a resistance of
// 1.5 / 1.2 = 1.25 times the elastic one. At 1.25 both branches give 1.0, so there is no jump.
double Moment_Limit_Factor(float alpha_pl) {
    return alpha_pl > 1.25f ? 0.8 * alpha_pl : 1.0;
}

// Replaces the whole set of hooks at once. Without an interaction hook Simple_Interaction is used;
// without plo_calc the plastic limit counts as failed and the check goes on elastically.
Section_Check_Plastic_Hooks Section_Check_Set_Plastic_Hooks(const Section_Check_Plastic_Hooks& h) {
    const Section_Check_Plastic_Hooks old = S().hooks;
    S().hooks = h;
    return old;
}

// Asks for both hooks, although Plastic_Limit itself needs only plo_calc and leaves out the
// printing when plo_print is null.
bool Section_Check_Plastic_Hooks_Registered() {
    return S().hooks.plo_calc && S().hooks.plo_print;
}

// The profile key is reset only on a real change of mode, so setting the same mode again costs
// nothing.
int Check_Set_Values_Mode(int mode) {
    const int old = S().values_mode;
    if (mode != old) Reset_Profile_Key();
    S().values_mode = mode;
    return old;
}
int Check_Get_Values_Mode() {
    return S().values_mode;
}
// A mode set by the caller, 0 or higher, wins over the automatic choice, even for round bars.
// Otherwise the choice depends on whether the full set of forces is checked and on the section
// type.
int Check_Values_Mode_For(int type, int full) {
    if (S().values_mode >= 0) return S().values_mode;
    return full ? (type == PROFILE_REQUEST_ROUND_BAR ? 7 : 1) : 4;
}
int Check_Set_Symbol_Flag(int flag) {
    const int old = S().symbol_flag;
    S().symbol_flag = flag;
    return old;
}
int Check_Get_Symbol_Flag() {
    return S().symbol_flag;
}
int Check_Set_Collect(int on) {
    const int old = S().collect;
    S().collect = on;
    return old;
}
int Check_Get_Collect() {
    return S().collect;
}
// Null while collecting is off. Switching it off hides the two pointers but does not clear them.
void** Check_Collect_Block() {
    return S().collect ? S().collect_block : nullptr;
}
// Zero, a negative value or NaN restores 1.2, which keeps the square root in Elastic_Proofs
// defined.
double Check_Set_C(double c) {
    const double old = S().C;
    S().C = c > 0 ? c : 1.2;
    return old;
}
double Check_Get_C() {
    return S().C;
}
// The file is neither opened nor closed here; it stays with the caller and has to remain open
// while checks run. Null switches the printing off.
FILE* Check_Set_Print_File(FILE* file) {
    FILE* old = S().print;
    S().print = file;
    return old;
}

// Type 1 sets bit 16 in both words, and in opts[1] that bit admits the fire case. Type 2 puts 2
// into the low half of opts[1], which Print_Forces reads as an accidental combination. For
// example, type 1 with value 5 gives 0x10005 and 0x10000.
void Check_Options_Make(int type, int value, int32_t opts[2]) {
    opts[0] = (value & 0xffff) | ((type == 1) << 16);
    opts[1] = type == 2 ? 2 : (type == 1) << 16;
}

namespace {

// Builds the option word from the item code: the low half is 1 for the codes from 211 to 214 and 2
// for 261, 262 and 264. Bit 16 depends on flags[0] for 211 and 261 and is fixed for the others. A
// null item or another code gives 0.
int32_t Item_Options(const Check_Data_Item* item) {
    if (!item) return 0;
    int32_t v = 0;
    switch (item->code) {
        case 211:
            v = 1 | (item->flags[0] ? 0x10000 : 0);
            break;
        case 212:
        case 213:
        case 214:
            v = 0x10001;
            break;
        case 261:
            v = 2 | (item->flags[0] ? 0x10000 : 0);
            break;
        case 262:
        case 264:
            v = 0x10002;
            break;
        default:
            return 0;
    }
    // sub_count tells how many flags count, so a flag beyond it is ignored. In
    // Check_Selection_Word 0x20000 suppresses the proofs and 0x40000 the buckling proof of EN
    // 1993.
    if (item->sub_count >= 2 && item->flags[1]) v |= 0x20000;
    if (item->sub_count > 2 && item->flags[2]) v |= 0x40000;
    return v;
}

}  // namespace

void Check_Options_From_Item(const Check_Data_Item* item, int32_t opts[2]) {
    opts[0] = opts[1] = Item_Options(item);
}

void Check_Options_From_Item_Ex(const Check_Data_Item* item, int32_t opts[2]) {
    opts[0] = Item_Options(item);
    // Unlike Check_Options_From_Item, the second word is not a copy: only code 214 admits the fire
    // case, and the low half stays zero, so the forces are not headed as an accidental
    // combination.
    opts[1] = item && item->code == 214 ? 0x10000 : 0;
}

const Check_Data_Item* Check_Data_Item_Of(const Check_Owner_Record* owner) {
    const NchwData* data = NchwData_Get_Items(owner);
    if (!data || !data->items || !data->descriptor) return nullptr;
    // The describing record announces the item words (its third word).
    int32_t words = 0;
    // Copied bytewise, so the descriptor needs no particular alignment or type.
    std::memcpy(&words, static_cast<const char*>(data->descriptor) + 2 * sizeof(int32_t),
                sizeof words);
    // A record that announces fewer words than Check_Data_Item has would be read past its end. It
    // is treated as missing, and the option words then become 0.
    if (words < static_cast<int32_t>(sizeof(Check_Data_Item) / sizeof(int32_t))) return nullptr;
    return reinterpret_cast<const Check_Data_Item*>(data->items);
}

void Check_Options_From_Container(const Check_Owner_Record* owner, int32_t opts[2]) {
    Check_Options_From_Item(Check_Data_Item_Of(owner), opts);
}

void Check_Options_From_Container_Ex(const Check_Owner_Record* owner, int32_t opts[2]) {
    Check_Options_From_Item_Ex(Check_Data_Item_Of(owner), opts);
}

// Forms the id for the steel tables: bit 16 selects the EN 1993 grades, so grade 12 becomes
// 0x1000c there and stays 12 for DIN 18800. Aluminium grades have tables of their own and pass
// unchanged.
int32_t Check_Grade_Id(const int32_t* opts, int32_t grade) {
    if (!opts) return grade | STGUETE_EN;
    if (Mode_Of(opts) == kCheck_EN1999) return grade;
    return grade | ((Mode_Of(opts) == kCheck_EN1993) << 16);
}
// Without options a fixed 235 MN/m² is returned and the grade is ignored; Material therefore
// passes a DIN option pair instead of null. The thickness t is in mm and has no influence on
// aluminium.
double Check_Grade_fy(const int32_t* opts, int32_t grade, double t) {
    if (!opts) return 235.0;
    if (Mode_Of(opts) == kCheck_EN1999) return AlGuete_Get_f0(grade);
    return StGuete_Get_fy(Check_Grade_Id(opts, grade), t);
}
double Check_Grade_E(const int32_t* opts, int32_t grade, double* G) {
    if (!opts) {
        if (G) *G = 81000.0;
        return 210000.0;
    }
    if (Mode_Of(opts) == kCheck_EN1999) return AlGuete_Get_E_G(grade, G);
    return StGuete_Get_E_G(Check_Grade_Id(opts, grade), G);
}
const char* Check_Grade_Name(const int32_t* opts, int32_t grade) {
    if (!opts) return "?????";
    if (Mode_Of(opts) == kCheck_EN1999) return AlGuete_Get_Name(grade);
    return StGuete_Get_Name(Check_Grade_Id(opts, grade));
}

// Works in two stages: the option words of the values record become selection bits, then conflicts
// are settled. A plastic method that suits the section removes the elastic bits M; one that does
// not suit is exchanged for M, so a request that cannot be met ends in elastic proofs instead of
// no proof.
int32_t Check_Selection_Word(const int32_t* opts, const Section_Request* request,
                             const Profile_Name_Record* name, const Profile_Values* values,
                             int axis_flag) {
    const int mode = Mode_Of(opts);
    const int32_t M = Elastic_Mask(mode);
    const int32_t o0 = opts ? opts[0] : 0, o1 = opts ? opts[1] : 0;
    const int32_t s0 = Option(values, 0), s1 = Option(values, 1), s2 = Option(values, 2),
                  s3 = Option(values, 3);
    int32_t sel = 0;
    const int type = request ? request->request_code : 0;
    if (type < 0) {
        // A section given only by area and moduli has just its two edge stresses, so a request for
        // the comparison stress also becomes the normal stress proof.
        if ((s2 & (1 | 4)) && !(o0 & 0x20000)) sel |= kSel_Sigma;
        if (!axis_flag) return sel;
    }
    // This switch drops everything, including classification and buckling, so it has to come
    // before the first bit is set for ordinary sections.
    if (o0 & 0x20000) return 0;
    // Option word 0 holds one number, not bits, so at most one plastic method is chosen here.
    switch (s0) {
        case 1:
            sel |= kSel_Interaction;
            break;
        case 3:
            sel |= kSel_TSV_I;
            break;
        case 4:
            sel |= kSel_Plastic_Limit;
            break;
        case 5:
            sel |= kSel_TSV_Ex;
            break;
        default:
            break;
    }
    if (s1) sel |= kSel_Classification;
    if (s2 & 1) sel |= kSel_Sigma;
    if (s2 & 2) sel |= kSel_Tau;
    if (s2 & 4) sel |= kSel_Sigma_V;
    if (s3 & 1) sel |= kSel_El747;
    if (s3 & 2) sel |= kSel_El749;
    if (s3 & 4) sel |= kSel_El750;
    // Both sides have to agree: the values record asks for the fire case and the second option
    // word admits it.
    if ((s3 & 0x2000) && (o1 & 0x10000)) sel |= kSel_Fire;

    // The interaction formulas take N, M_y and V_z only. They are therefore kept for simple types
    // 1 to 5 and in-plane forces, and given up as soon as the full set of forces is checked.
    if (sel & kSel_Interaction) {
        const int simple = values ? values->simple_type : 0;
        if (simple >= 1 && simple <= 5 && !axis_flag)
            sel &= ~(M | kSel_TSV_I);
        else
            sel = (sel & ~kSel_Interaction) | M;
    }
    const int32_t code = values ? values->part_block.code : 0;
    const bool prepared = (code & SECTION_PART_PREPARED) != 0;
    // The method for I-type sections reads its plates from the part block, so the block must be
    // prepared and of one of the listed kinds. I_Partial_Forces relies on this test.
    if (sel & kSel_TSV_I) {
        const int kind = code & 0xf;
        if (prepared && (kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15)) {
            sel &= ~M;
            // Tells I_Partial_Forces to leave out the enlargement of the moments by
            // Moment_Limit_Factor.
            if (s3 & 0x1000) sel |= kSel_No_Alpha_Limit;
        } else {
            sel = (sel & ~kSel_TSV_I) | M;
        }
    }
    // These two methods accept every kind of part block, as long as it is prepared.
    if (sel & (kSel_Plastic_Limit | kSel_TSV_Ex)) {
        if (prepared) {
            sel &= ~M;
            if (s3 & 0x1000) sel |= kSel_No_Alpha_Limit;
        } else {
            sel = (sel & ~(kSel_Plastic_Limit | kSel_TSV_Ex)) | M;
        }
    }
    if (sel & (kSel_El747 | kSel_El749 | kSel_El750)) {
        if (sel & kSel_El750) {
            if (Catalogue_Family(request, name) == PROFILE_TYPE_I)
                sel |= 0x39c;
            else
                sel = (sel & ~kSel_El750) | 0x31c;
        } else {
            sel |= 0x31c;
        }
    }
    const int family = Catalogue_Family(request, name);
    // Flat and round bars are solid and have no slender plate parts to classify. The catalogue
    // name decides where there is one, otherwise the request code.
    const bool bar = family == PROFILE_TYPE_FLAT || family == PROFILE_TYPE_ROUND ||
                     (!Has_Catalogue_Values(request) &&
                      (type == PROFILE_REQUEST_FLAT_BAR || type == PROFILE_REQUEST_ROUND_BAR));
    if (bar) sel &= ~kSel_Classification;
    // The buckling proof follows EN 1993 and is not offered for the other codes.
    if (mode == kCheck_EN1993 && !(o0 & 0x40000)) {
        if (s3 & 0x200) sel |= kSel_Buckling_Z;
        if ((s3 & 0x100) && !((o0 & 0x10000) && axis_flag)) sel |= kSel_Buckling_Y;
        if (s3 & 0x400) sel |= kSel_Buckling_None;
    }
    return sel;
}

// Table 6.2 of EN 1993-1-1. Axis 0 is the strong axis and t_f is in mm. For rolled sections type
// is a PROFILE_TYPE value, for others a PROFILE_REQUEST value, so the two must not be mixed. An
// IPE 300 with h/b = 2 and t_f = 10.7 gives curve a about axis 0 and b about axis 1. The result -1
// means that no curve is assigned.
int Buckling_Curve(int axis, int grade, int type, double h_b, double t_f, int rolled) {
    enum { a0, a, b, c, d };
    const bool s460 = grade == 12 || grade == 13;
    if (rolled) {
        if (type == PROFILE_TYPE_I) {
            if (h_b > 1.201 - 0.001) {  // h/b > 1.2
                // The extra 0.001 mm keeps a nominal 40 mm flange in the thinner group when its
                // thickness carries a rounding error.
                if (t_f <= 40.001) return axis == 0 ? (s460 ? a0 : a) : (s460 ? a0 : b);
                if (t_f <= 100.001) return axis == 0 ? (s460 ? a : b) : (s460 ? a : c);
                return -1;
            }
            if (t_f <= 100.001) return axis == 0 ? (s460 ? a : b) : (s460 ? a : c);
            return s460 ? c : d;
        }
        switch (type) {
            case PROFILE_TYPE_T:
            case PROFILE_TYPE_CHANNEL:
            case PROFILE_TYPE_RHS:
            case PROFILE_TYPE_Z:
            case PROFILE_TYPE_TUBE:
            case PROFILE_TYPE_FLAT:
            case PROFILE_TYPE_ROUND:
                return c;
            case PROFILE_TYPE_ANGLE:
                return b;
            default:
                return -1;
        }
    }
    switch (type) {
        case PROFILE_REQUEST_I:
        case PROFILE_REQUEST_T:
            if (t_f <= 40.001) return axis == 0 ? b : c;
            return axis == 0 ? c : d;
        case PROFILE_REQUEST_CHANNEL:
        case PROFILE_REQUEST_RHS:
        case PROFILE_REQUEST_TUBE:
        case PROFILE_REQUEST_FLAT_BAR:
        case PROFILE_REQUEST_ROUND_BAR:
            return c;
        case PROFILE_REQUEST_ANGLE:
            return b;
        default:
            return -1;
    }
}

namespace {

// One run of the section check: its inputs, the section values and
// stresses, the strengths, and the selection word and return flags as the
// methods and proofs change them.
struct Section_Check_Run {
    Settings& st;
    Section_Check_Result& R;
    double* const* out;  // out[1] to out[9] of Section_Check, never null
    const int32_t* opts;
    const Section_Request* request;
    const Profile_Name_Record* name;
    Profile_Values* values;
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;  // kN, kNm, kNm²
    double gamma_M;
    int flags_in, full;
    const void* import_record;

    // The initialisers from here on read members above them and run in the order of declaration:
    // sym and M need mode, and mode needs opts. Moving a member can make it read a value that is
    // not set yet.
    int mode = Mode_Of(opts);
    Symbols sym = Symbols_For(mode);
    int32_t M = Elastic_Mask(mode);
    int32_t sel = 0, flags = 0;
    FILE* pf = st.print;
    int type = request->request_code;
    int32_t grade = request->grade_id & 0xffff;
    bool alu = mode == kCheck_EN1999;
    bool fire = false;
    double k_y = values->k_y, k_E = values->k_E;

    // References to the global results of the section library, not copies. They belong to this
    // section only after Stresses has succeeded, and another section calculation would change them
    // during the run.
    const DWQB_Section_Values& sv = DWQB_Global_Section.values;
    const Current_Section& cs = Current_Section_Global;
    bool catalogue = Has_Catalogue_Values(request);
    double sig_min = 0, sig_max = 0, sig_abs = 0, tau_abs = 0, sv_abs = 0;  // MN/m²
    double f_y = 0, G = 81000.0, E = 0, f = 0, class_factor = 1.0, f_yd = 0;
    double W_y = 0, W_z = 0, warping = 0;  // plastic reserve of I sections (El. 750)
    // Raised by the plastic methods and by El. 750, read by Classification. Levels 0, 1 and 2 lead
    // to the limits of classes 3, 2 and 1.
    int level = 0;
    // Utilisation of the plastic method that succeeded; it stays 0 if none ran or the method
    // failed.
    double method_U = 0.0;
    Section_Force_Vector turned{};
    double U_el = 0.0;

    void Print_Forces() const;
    int32_t Modulus_Section();
    bool Stresses(FILE* section_file);
    void Material();
    void Plastic_Reserve_Moduli();
    void Stress_Results();
    void Turn_Forces();
    // Falls back to the elastic proofs: the bit of the failed method goes and M comes back. Since
    // no method bit is left, Elastic_Proofs also reports the governing stress. El. 750 is dropped,
    // so the fallback gets no plastic reserve.
    void Fail_Method(int32_t bit) {
        flags |= kCheck_Method_Failed;
        sel = ((sel & ~bit) | M) & ~kSel_El750;
    }
    void Interaction();
    void Plastic_Limit();
    void General_Partial_Forces();
    void I_Partial_Forces();
    void Elastic_Proofs();
    void Print_Elastic_Proofs(double s_Rd, double t_Rd, double sv_Rd, double U_s, double U_t,
                              double U_v) const;
    void Classification();
    double Buckling(double gamma_M_buckling);
};

void Section_Check_Run::Print_Forces() const {
    const bool accidental = opts && (opts[1] & 0xffff);
    if (pf) {
        if (accidental)
            OLI_Printf(pf, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, "", "└"_cp,
                       gamma_M);
        if (!full)
            OLI_Printf(pf, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, "",
                       N, sym.shear, V_z, M_y);
        else
            OLI_Printf(
                pf,
                "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f "
                "kN\n%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"_cp,
                "", N, sym.shear, V_y, sym.shear, V_z, "", T_t + T_w, M_y, M_z);
        // The torsion printed above is the sum of T_t and T_w; this line gives the split only when
        // warping is involved.
        if (full && (T_w != 0 || B != 0))
            OLI_Printf(pf,
                       "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f "
                       "kNm╬/2╬r\n"_cp,
                       "", sym.T_t, T_t, sym.T_w, T_w, sym.B, B);
    }
}

// A section given by its area and two moduli.
int32_t Section_Check_Run::Modulus_Section() {
    // The area is in m² and the moduli in m³, so kN and kNm give kN/m² and the factor 0.001 gives
    // MN/m². N = -100, A = 0.01, M_y = 50 and both moduli 0.001 give -60 and 40 MN/m². The signs
    // of the moduli are ignored, and a zero value leaves out its term instead of dividing by it.
    const double A = values->r[0], W_o = std::fabs(values->r[2]), W_u = std::fabs(values->r[3]);
    double s_o = 0, s_u = 0;
    if (A != 0) s_o += N / A, s_u += N / A;
    if (W_o != 0) s_o -= M_y / W_o;
    if (W_u != 0) s_u += M_y / W_u;
    s_o *= 0.001, s_u *= 0.001;
    *out[1] = s_o, *out[2] = s_u;
    flags = kCheck_Normal_Stresses;
    if (sel & M) {
        // No plate thickness is known for such a section, so the strength is looked up with 0.
        double f = alu ? AlGuete_Get_f0(grade) : Check_Grade_fy(opts, grade, 0.0);
        if (fire) f *= k_y;
        const double f_yd = gamma_M > 0 ? f / gamma_M : 0.0;
        *out[5] = std::max(std::fabs(s_o), std::fabs(s_u));
        *out[9] = f_yd > 0 ? *out[5] / f_yd : 0.0;
        flags |= 0x2900;
        if (pf)
            OLI_Printf(pf,
                       "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f "
                       "MN/m╬/2╬r,  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp,
                       "", "╠"_cp, s_o, "╠"_cp, s_u, "╠"_cp, "╠"_cp, *out[5], f_yd, *out[9]);
    }
    // Run_Section_Check returns directly after this method, so the result record has to be
    // completed here, without classification or buckling.
    R.sel_initial = R.sel_final = sel;
    R.flags = flags;
    R.U_proof = *out[9];
    R.U_total = R.U_proof;
    return flags;
}

// Section values and elastic stresses; false when the section values are
// not computable.
bool Section_Check_Run::Stresses(FILE* section_file) {
    // A return value above 0 means failure; the run then ends as not computable, before the global
    // stresses are read.
    if (Profile_Section_Values(request, name, values, Check_Values_Mode_For(type, full),
                               section_file, nullptr) > 0) {
        return false;
    }
    // The library works in kN and cm, hence 100 for moments and 10000 for the bimoment. Its
    // stresses come back in kN/cm² and are multiplied by 10: 23.5 kN/cm² is 235 MN/m².
    Calc_Section_Stress_Extremes(N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w,
                                 10000 * B);
    sig_min = 10 * cs.extreme[SECTION_SIGMA_MIN];
    sig_max = 10 * cs.extreme[SECTION_SIGMA_MAX];
    sig_abs = 10 * cs.extreme[SECTION_SIGMA_ABS_MAX];
    tau_abs = 10 * cs.extreme[SECTION_TAU_ABS_MAX];
    sv_abs = 10 * cs.extreme[SECTION_SIGMA_V_ABS_MAX];
    {
        // The order has to match the kPoint constants, because k also indexes R.points.
        const int which[kPoint_Count] = {
            SECTION_SIGMA_MIN, SECTION_SIGMA_MAX,   SECTION_SIGMA_ABS_MAX,  SECTION_TAU_MIN,
            SECTION_TAU_MAX,   SECTION_TAU_ABS_MAX, SECTION_SIGMA_V_ABS_MAX};
        for (int k = 0; k < kPoint_Count; ++k) {
            const int i = cs.extreme_index[which[k]];
            // An extreme without a valid point is skipped, and its entry keeps the zeros from the
            // reset of the result.
            if (i < 0 || i >= CURRENT_SECTION_MAX_POINTS || i >= cs.point_count) continue;
            // Coordinates are relative to y_s and z_s. The stresses stay in the library's kN/cm²,
            // unlike sig_min and its neighbours.
            R.points[k] = {cs.points.y[i] - cs.y_s, cs.points.z[i] - cs.z_s, cs.sigma[i], cs.tau[i],
                           cs.sigma_v[i]};
        }
    }
    if (pf) {
        OLI_Printf(pf,
                   "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f "
                   "MN/m╬/2╬r\n"_cp,
                   "", "╠"_cp, sig_max, "╠"_cp, sig_min);
        OLI_Printf(pf,
                   "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  "
                   "%s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
                   "", "╠"_cp, sig_abs, "Í"_cp, tau_abs, "╠"_cp, sv_abs);
    }
    return true;
}

void Section_Check_Run::Material() {
    // From cm to mm, the unit in which the steel tables expect the thickness.
    const double t_max = sv.t_max * 10.0;
    if (alu) {
        f_y = AlGuete_Get_f0(grade);
        E = AlGuete_Get_E_G(grade, &G);
    } else {
        // Stands in for missing options, so the strength still follows the grade; a null pointer
        // would give the fixed default values. It agrees with Mode_Of, which also takes null as
        // DIN 18800.
        static const int32_t din[2] = {kCheck_DIN18800, 0};
        f_y = Check_Grade_fy(opts ? opts : din, grade, t_max);
        E = Check_Grade_E(opts ? opts : din, grade, &G);
    }
    // f_y and E stay unreduced. Classification takes account of fire by class_factor, and Buckling
    // applies k_y and k_E itself, so a reduction here would count twice.
    f = fire ? f_y * k_y : f_y;
    class_factor = fire ? 0.85 : 1.0;
    // Without a positive gamma_M the strength is 0. The elastic proofs test for this before
    // dividing and report a utilisation of 0.
    f_yd = gamma_M > 0 ? f / gamma_M : 0.0;
}

// Moduli of the plastic reserve of I sections (El. 750).
void Section_Check_Run::Plastic_Reserve_Moduli() {
    if (catalogue) {
        const double W_el_y = std::min(std::fabs(sv.W_eta_top), std::fabs(sv.W_eta_bottom));
        const double W_el_z = std::min(std::fabs(sv.W_zeta_right), std::fabs(sv.W_zeta_left));
        // DIN 18800 limits the plastic reserve to 1.25 times the elastic modulus: W_el = 100 and
        // W_pl = 130 cm³ give 125. The other codes use W_pl in full.
        W_y = mode == kCheck_DIN18800 ? std::min(sv.W_pl_y, 1.25 * W_el_y) : sv.W_pl_y;
        if (full) {
            W_z = mode == kCheck_DIN18800 ? std::min(sv.W_pl_z, 1.25 * W_el_z) : sv.W_pl_z;
            const double w_min = std::min(std::fabs(sv.omega_min), std::fabs(sv.omega_max));
            // The factor 1e8 converts kNm² with cm² and cm⁶ to kN/m²: 1e4 for the bimoment and 1e4
            // for the stress.
            if (sv.I_omega > 0 && w_min > 0) warping = w_min / sv.I_omega * 1e8;
        }
        // W_y and W_z are divisors in Elastic_Proofs, so El. 750 is withdrawn here unless those
        // needed are positive.
        if (Catalogue_Family(request, name) != PROFILE_TYPE_I || W_y <= 0 || (full && W_z <= 0))
            sel &= ~kSel_El750;
    } else {
        sel &= ~kSel_El750;
    }
}

// Extreme normal stresses, largest shear and comparison stress.
void Section_Check_Run::Stress_Results() {
    if (!full) {
        *out[1] = sig_min, *out[2] = sig_max;
        // sig_max - sig_min is not negative, so the sign of M_y decides. Stresses of 120 and -80
        // are returned in this order for M_y >= 0 and as -80 and 120 for a negative moment, so
        // each output stays with its edge when the moment reverses.
        if ((sig_max - sig_min) * M_y >= 0) std::swap(*out[1], *out[2]);
    } else {
        *out[1] = sig_max, *out[2] = sig_min;
    }
    *out[3] = tau_abs;
    *out[4] = sv_abs;
    flags |= 0x700;
}

void Section_Check_Run::Turn_Forces() {
    turned = {N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 10000 * B};
    // The partial-force and plastic-limit methods want the forces in the section's own axes. The
    // rotation needs the orientation found by Stresses and has to precede these methods.
    // Interaction is not listed because it works with the unrotated N, M_y and V_z in kNm.
    if (sel & (kSel_Plastic_Limit | kSel_TSV_Ex | kSel_TSV_I)) {
        if (cs.orientation_case != 1)
            Rotate_Section_Forces(&turned.N, &turned.V_y, &turned.V_z, &turned.T, &turned.M_y,
                                  &turned.M_z, &turned.T_w, &turned.B, cs.alpha,
                                  cs.orientation_case);
    }
}

// Plastic interaction of a simple section.
void Section_Check_Run::Interaction() {
    double M_limit = 0, U = 0, report[2] = {0, 0};
    float simple[6];
    std::copy(values->simple, values->simple + 6, simple);
    // Entry 4 is reduced to its design value in a copy; the caller's values record stays unchanged
    // and can be used for the next check.
    if (gamma_M > 0) simple[4] = static_cast<float>(simple[4] / gamma_M);
    // A hook also receives the options and the import record, which the built-in formula does not
    // need. For both, 0 means success and other codes name the failed condition.
    const int k =
        st.hooks.interaction
            ? st.hooks.interaction(opts, N, M_y, V_z, simple, values->simple_type, &M_limit, &U,
                                   report, import_record)
            : Simple_Interaction(N, M_y, V_z, simple, values->simple_type, &M_limit, &U, report);
    if (k == 0) {
        method_U = U;
        *out[6] = M_limit;
        flags |= 0x4f00;
        level = Class_Level(U, sv_abs, f_yd, flags_in);
        if (pf)
            OLI_Printf(
                pf, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
                "", M_limit, "ê"_cp, "╠"_cp, U);
    } else {
        Fail_Method(kSel_Interaction);
        flags |= 0x700;
        if (pf) {
            // report holds the ratio that was reached and its limit for the failure codes 1 to 4.
            OLI_Printf(pf, "%s╬bFehler╬r in Interaktion:  "_cp, "");
            switch (k) {
                case 1:
                    OLI_Printf(pf, "N / N╬\\pl╬r = %.2f > %.2f"_cp, report[0], report[1]);
                    break;
                case 2:
                    OLI_Printf(pf, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, sym.shear, sym.shear,
                               report[0], report[1]);
                    break;
                case 3:
                    OLI_Printf(pf, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, report[0], report[1]);
                    break;
                case 4:
                    OLI_Printf(pf, "M / M╬\\pl╬r = %.2f > %.2f"_cp, report[0], report[1]);
                    break;
                default:
                    OLI_Printf(pf, "%s", "unbekannter Fehler !!!");
                    break;
            }
            OLI_Printf(pf, "\n");
        }
    }
}

// Plastic limit of the section library.
void Section_Check_Run::Plastic_Limit() {
    // The factor 0.1 turns MN/m² into kN/cm², matching turned, which is in kN and cm.
    const double strengths[7] = {0.1 * f,
                                 0.1 * f_yd,
                                 0.1 * E,
                                 values->plastic_limit[0],
                                 values->plastic_limit[1],
                                 values->plastic_limit[2],
                                 values->plastic_limit[3]};
    PLO_Limit_Result plo{};
    // Without a hook this counts as a failure, which leads to the elastic proofs and not to an
    // error of the whole check.
    const int done = st.hooks.plo_calc
                         ? st.hooks.plo_calc(&turned, strengths, request, values, &plo,
                                             st.collect ? &st.collect_block[0] : nullptr)
                         : 0;
    if (!done) {
        Fail_Method(kSel_Plastic_Limit);
        P("%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp);
    } else {
        R.plo = plo;
        if (st.hooks.plo_print && pf) st.hooks.plo_print(pf, &plo);
        // The utilisation is taken over only when this result bit is set. The limit moment comes
        // in kN cm, so the factor 0.01 gives kNm: 12500 becomes 125.
        if (plo.flags & 0x1000000) {
            method_U = std::max(method_U, plo.U);
            level = Class_Level(plo.U, sv_abs, f_yd, flags_in);
            *out[6] = std::fabs(plo.M_limit) * 0.01;
            flags |= 0x4800;
            if (plo.U > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
        }
    }
}

// Partial-internal-forces method for general thin-walled sections.
void Section_Check_Run::General_Partial_Forces() {
    const double strengths[2] = {0.1 * f, 0.1 * f_yd};
    TSV_Ex_Line_List* lines = nullptr;
    TSV_Ex_Result ex{};
    const int done = TSV_Ex_Check_From_Block(&turned, strengths, request, values, 0, &ex, &lines);
    if (!done) {
        Fail_Method(kSel_TSV_Ex);
        P("%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp);
        // The list belongs to this method until it is handed on, so the failure path frees it as
        // well.
        TSV_Ex_Lines_Free(lines);
    } else {
        R.tsv_ex = ex;
        if (pf) TSV_Ex_Print_Results(pf, 0, "", &turned, &ex, lines);
        // Has to follow the printing, which still reads the lines. When collecting, ownership
        // passes to the collect block; otherwise the list ends here.
        if (st.collect)
            st.collect_block[1] = lines;
        else
            TSV_Ex_Lines_Free(lines);
        if (ex.flags & kTSV_Ex_Complete) {
            method_U = std::max(method_U, ex.U_pl);
            level = Class_Level(ex.U_pl, sv_abs, f_yd, flags_in);
            *out[6] = std::fabs(ex.M_y) * 0.01;
            flags |= 0x4800;
            if (ex.U_pl > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
        }
    }
}

// Partial-internal-forces method for I-type sections.
void Section_Check_Run::I_Partial_Forces() {
    // A copy, because the moments are enlarged for this method only and turned keeps the real
    // forces.
    Section_Force_Vector forces = turned;
    if (!(sel & kSel_No_Alpha_Limit)) {
        const float* slot = values->part_block.slot;
        // Applies the 1.25 limit for each axis. A shape factor of 1.14 about y leaves M_y alone,
        // while 1.5 about z enlarges M_z by 1.2. The bimoment shares the z factor.
        forces.M_y *= Moment_Limit_Factor(slot[kSlot_Alpha_Pl_Y]);
        const double kz = Moment_Limit_Factor(slot[kSlot_Alpha_Pl_Z]);
        forces.M_z *= kz;
        forces.B *= kz;
    }
    const double strengths[2] = {0.1 * f, 0.1 * f_yd};
    TSV_Result tsv;
    const int done = TSV_Calc_From_Block(&forces, strengths, request, values, name, &tsv);
    // A calculation that ran but stopped before its end counts as failed too.
    if (!done || !(tsv.flags & kTSV_Complete)) {
        Fail_Method(kSel_TSV_I);
        if (!done) {
            P("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp);
        } else if (pf) {
            const int kind = values->part_block.code & 0xf;
            // The flags are tested in the order of the calculation: shear, bending, normal force,
            // then the y moment. The first one missing names the step at which the section gave
            // out.
            if (!(tsv.flags & kTSV_Parts_Computed))
                P("%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp);
            else if (!(tsv.flags & kTSV_Shear_Passed))
                P("%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp);
            else if (!(tsv.flags & kTSV_Limit_Forces))
                P(kind == 1 || kind == 14 || kind == 15
                      ? P_Format(
                            "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp)
                      : P_Format(
                            "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp));
            else if (!(tsv.flags & kTSV_Normal_Within))
                P("%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp);
            else if (!(tsv.flags & kTSV_Moment_Computed))
                P("%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp);
            else
                P("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp);
            P("%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp);
        }
        R.tsv = tsv;
    } else {
        // Also stored after a failure above, so the caller can see how far the method came.
        R.tsv = tsv;
        if (pf) TSV_Print_I_Section(pf, 0, "", &tsv);
        method_U = std::max(method_U, tsv.U);
        level = Class_Level(tsv.U, sv_abs, f_yd, flags_in);
        *out[6] = std::fabs(M_y >= 0 ? tsv.M_max_s : tsv.M_min_s) * 0.01;
        flags |= 0x4800;
    }
}

// Elastic proofs.
void Section_Check_Run::Elastic_Proofs() {
    // M is empty when a plastic method has replaced the elastic proofs; the utilisation is then
    // method_U alone.
    if (sel & M) {
        const double s_Rd = f_yd, t_Rd = kInvSqrt3 * f_yd;
        double sv_Rd = s_Rd;
        double U_s = 0, U_t = 0, U_v = 0, U_s_pl = 0, U_v_pl = 0;
        const bool el750 = (sel & kSel_El750) != 0;
        if (sel & kSel_Sigma) U_s = s_Rd > 0 ? sig_abs / s_Rd : 0;
        if (el750) {
            // Adds the absolute parts of all forces, as if they met at one point. With M_y in kNm
            // and W_y in cm³ the factor 1e6 gives kN/m²: 100 kNm and 500 cm³ make 200000, which
            // the factor 0.001 below turns into 200 MN/m².
            double s_pl = std::fabs(M_y * 1e6 / W_y);
            if (full) s_pl += std::fabs(M_z * 1e6 / W_z);
            s_pl = (s_pl + (sv.A > 0 ? std::fabs(N * 1e4 / sv.A) : 0.0)) * 0.001 +
                   std::fabs(B * warping) * 0.001;
            U_s_pl = s_Rd > 0 ? s_pl / s_Rd : 0;
            U_v_pl = s_Rd > 0 ? std::sqrt(s_pl * s_pl + 3 * tau_abs * tau_abs) / s_Rd : 0;
            // Removed for now and set again only if the reserve is really used, so that the print
            // and sel_final show what was applied.
            sel &= ~kSel_El750;
        }
        if (sel & kSel_Tau) U_t = t_Rd > 0 ? tau_abs / t_Rd : 0;
        if (sel & kSel_Sigma_V) {
            // El. 747 waives the comparison stress unless normal and shear stress both exceed half
            // their limits. For f_yd = 235 that means more than 117.5 and more than 67.8 MN/m²;
            // 200 with 50 needs no proof.
            if ((sel & kSel_El747) && !(sig_abs > 0.5 * s_Rd && tau_abs > 0.5 * t_Rd)) {
                U_v = 0;
                sel &= ~kSel_El749;
            } else {
                // El. 749 allows a 10 % higher limit if the normal stresses from N with M_y and
                // from N with M_z each stay within 0.8 of the strength. For 235 the bound is 188
                // and the raised limit 258.5 MN/m². If the condition fails, the bit is cleared and
                // the print omits the note.
                if (sel & kSel_El749) {
                    bool within = true;
                    if (!full) {
                        within = sig_abs <= 0.8 * s_Rd;
                    } else if (sv.W_eta_top != 0 && sv.W_eta_bottom != 0 && sv.W_zeta_right != 0 &&
                               sv.W_zeta_left != 0 && sv.A > 0) {
                        const double s_N = 10 * N / sv.A;
                        const double m_y = 1000 * M_y, m_z = 1000 * M_z;
                        for (double s : {s_N + m_y / sv.W_eta_top, s_N + m_y / sv.W_eta_bottom,
                                         s_N - m_z / sv.W_zeta_right, s_N - m_z / sv.W_zeta_left})
                            within = within && std::fabs(s) <= 0.8 * s_Rd;
                    }
                    if (within)
                        sv_Rd = 1.1 * s_Rd;
                    else
                        sel &= ~kSel_El749;
                }
                if (alu) sv_Rd *= std::sqrt(st.C);
                U_v = sv_Rd > 0 ? sv_abs / sv_Rd : 0;
            }
            sel &= ~kSel_El747;
        }
        // The plastic reserve is used only where an elastic proof fails and the reserve lowers it,
        // for example from 1.08 to 0.95. Both utilisations are then replaced together, and the
        // limit returns to s_Rd, to which U_v_pl refers. The level rises to at least 1, because
        // plastic moduli call for the stricter plate limits.
        if (el750 && ((U_s > 1 && U_s_pl < U_s) || (U_v > 1 && U_v_pl < U_v))) {
            U_s = U_s_pl, U_v = U_v_pl;
            sv_Rd = s_Rd;
            sel = (sel & ~kSel_El747) | kSel_El750;
            level = std::max(level, 1);
        }
        // method_U joins in because the stress proofs can run beside a plastic method; the larger
        // value governs.
        U_el = std::max({U_v, U_s, U_t, method_U});
        // The result record keeps strengths in kN/cm², while the calculation here uses MN/m².
        R.sigma_Rd = s_Rd / 10, R.tau_Rd = t_Rd / 10, R.sigma_v_Rd = sv_Rd / 10;
        R.U_sigma = U_s, R.U_tau = U_t, R.U_v = U_v, R.U_el = U_el;
        flags |= kCheck_Proof_Valid;
        Print_Elastic_Proofs(s_Rd, t_Rd, sv_Rd, U_s, U_t, U_v);
        *out[9] = U_el;
    } else {
        *out[9] = method_U;
    }
    // An equivalent stress makes sense only for a purely elastic result. The test uses the bits as
    // they stand now, so a failed method, whose bit is gone, also leads here.
    if (!(sel & (kSel_Interaction | kSel_TSV_I | kSel_Plastic_Limit | kSel_TSV_Ex))) {
        *out[5] = U_el * f_yd;
        flags |= kCheck_Governing_Stress;
    }
}

void Section_Check_Run::Print_Elastic_Proofs(double s_Rd, double t_Rd, double sv_Rd, double U_s,
                                             double U_t, double U_v) const {
    if (!pf) return;
    {
        const char* sep = "";
        OLI_Printf(pf, "%s", "");
        if (sel & kSel_Sigma) {
            OLI_Printf(pf, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, sig_abs,
                       s_Rd, U_s);
            sep = ",  ";
        }
        if (sel & kSel_Tau) {
            OLI_Printf(pf, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "Í"_cp, "Í"_cp, tau_abs,
                       t_Rd, U_t);
            sep = ",  ";
        }
        if (sel & kSel_Sigma_V)
            OLI_Printf(pf, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp,
                       sv_abs, sv_Rd, U_v);
        // Shows the reserves that were applied; Elastic_Proofs has already removed the bits of
        // those that were not.
        if (sel & kSel_El749) OLI_Printf(pf, "  (El. 749)");
        if (sel & kSel_El750) OLI_Printf(pf, "  (El. 750)");
        OLI_Printf(pf, "\n");
    }
}

// c/t classification.
void Section_Check_Run::Classification() {
    Parts_Plate_Request pr{};
    pr.rule = mode;
    pr.flags = PLATE_FLAG_EPS_SIGMA;
    if (alu && AlGuete_Is_Class_B(grade)) pr.flags |= PLATE_FLAG_ALU_CLASS_B;
    if (alu && !catalogue) pr.flags |= PLATE_FLAG_WELDED;
    if (fire) pr.flags |= PLATE_FLAG_EPS_FACTOR;
    // The full strength at normal temperature; in the fire case class_factor reduces epsilon
    // instead.
    pr.f_y = f_y;
    pr.E = E;
    pr.f_d = f_yd;
    pr.eps_factor = class_factor;
    Parts_Plate_Result ppr{};
    if (Parts_Plate_Buckling_Check(&pr, &ppr)) {
        // The results are ordered by class: level 2 reads entries 3 and 0, level 1 entries 4 and
        // 1, level 0 entries 5 and 2. The level has to be final, so the classification follows the
        // plastic methods and the elastic proofs.
        const int k = 2 - level;
        R.U_ct1 = ppr.value[3 + k];
        R.U_ct2 = ppr.value[k];
        const double eps = ppr.value[12];
        *out[7] = R.U_ct1, *out[8] = R.U_ct2;
        // The same number as k, from 0 for the strictest limits to 2. The value -1 set at the
        // start remains if no classification was possible.
        R.class_code = level == 1 ? 1 : level == 2 ? 0 : 2;
        R.U_ct = std::max(R.U_ct1, R.U_ct2);
        flags |= kCheck_Classified;
        if (pf) {
            if (mode == kCheck_DIN18800)
                OLI_Printf(pf,
                           "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = "
                           "%.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                           "", sym.ct,
                           level == 0   ? "12-14"
                           : level == 1 ? "15"
                                        : "18",
                           "¥"_cp, eps, "Ë"_cp, R.U_ct1, "Ë"_cp, R.U_ct2);
            else
                OLI_Printf(pf,
                           "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  "
                           "%s╬\\--o╬r = %.3f\n"_cp,
                           "", sym.ct, alu ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
                           3 - level, "¥"_cp, eps, "Ë"_cp, R.U_ct1, "Ë"_cp, R.U_ct2);
        }
    }
}

// Flexural buckling after EN 1993-1-1 6.3.1.
double Section_Check_Run::Buckling(double gamma_M_buckling) {
    double U_b = 0.0;
    if (sel & (kSel_Buckling_Y | kSel_Buckling_Z | kSel_Buckling_None)) {
        // Compression is negative. Under tension or without normal force the requested axes are
        // marked as done with a utilisation of 0.
        if (N >= 0) {
            if (pf)
                OLI_Printf(pf, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n",
                           "", N);
            flags |= sel & (kSel_Buckling_Y | kSel_Buckling_Z);
        } else if (sel & (kSel_Buckling_Y | kSel_Buckling_Z)) {
            double fyb = f_y, Eb = E;
            // Starts again from the unreduced values, because f holds no reduced modulus and
            // lambda_1 needs strength and stiffness at the same temperature.
            if (fire) fyb *= k_y, Eb *= k_E;
            // A missing buckling factor falls back to the ordinary gamma_M.
            const double gb = gamma_M_buckling > 0 ? gamma_M_buckling : gamma_M;
            const double N_pld = gb > 0 ? 0.1 * fyb / gb * sv.A : 0.0;
            // The slenderness at which the Euler stress equals the yield strength, 93.9 for E =
            // 210000 and f_y = 235.
            const double lambda_1 = std::numbers::pi * std::sqrt(Eb / fyb);
            const double dy = sv.y_max - sv.y_min, dz = sv.z_max - sv.z_min;
            double h_b = dy > 0 ? dz / dy : 0.0;
            if (Is_Turned(name) && h_b > 0) h_b = 1.0 / h_b;
            const double t_f = sv.t_max * 10.0;
            const int rolled = catalogue ? 1 : 0;
            // Has to fit rolled, since Buckling_Curve reads the number as a catalogue family or as
            // a request code accordingly.
            const int shape = catalogue ? Catalogue_Family(request, name) : type;
            const int turned_axis = Is_Turned(name) ? 1 : 0;
            const char* curve_names[] = {"a0", "a", "b", "c", "d"};
            const double alphas[] = {0.13, 0.21, 0.34, 0.49, 0.76};
            for (int check = 0; check < 2; ++check) {
                const int32_t bit = check == 0 ? kSel_Buckling_Y : kSel_Buckling_Z;
                if (!(sel & bit)) continue;
                double I;
                // In the plane case the y and z values are used when the principal axes coincide
                // with them. For an inclined section the smaller principal value is taken, which
                // is on the cautious side.
                if (!full)
                    I = std::fabs(sv.alpha) <= 0.001 ? (check == 0 ? sv.I_y : sv.I_z)
                                                     : std::min(sv.I_eta, sv.I_zeta);
                else
                    I = check == 0 ? sv.I_eta : sv.I_zeta;
                // An axis without usable stiffness is left out, and its bit does not appear in the
                // return flags.
                if (I <= 1e-8 || sv.A <= 0) continue;
                const double beta = check == 0 ? values->beta_y : values->beta_z;
                // The lengths are given in m, the section values in cm.
                const double L = 100.0 * (check == 0 ? values->L_y : values->L_z);
                // For beta = 1, L = 500 cm, I = 2000 cm⁴ and A = 50 cm² the radius of gyration is
                // 6.32 cm, the slenderness 79.1, and divided by 93.9 this gives 0.842.
                const double lambda_bar = beta * L / (std::sqrt(I / sv.A) * lambda_1);
                const int axis = check == 0 ? turned_axis : 1 - turned_axis;
                const int curve = Buckling_Curve(axis, grade, shape, h_b, t_f, rolled);
                // Without an assigned curve the largest imperfection factor is used, the least
                // favourable one, and the print shows a question mark.
                const double a = curve >= 0 ? alphas[curve] : 0.76;
                const double phi = 0.5 * (1 + a * (lambda_bar - 0.2) + lambda_bar * lambda_bar);
                double chi = 1.0;
                // Keeps the root real. Curve b with lambda_bar = 0.842 gives phi = 0.964 and chi =
                // 0.698. Below a slenderness of 0.2 the formula would exceed 1, so chi is capped.
                if (phi >= lambda_bar)
                    chi =
                        std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda_bar * lambda_bar)));
                const double N_bRd = chi * N_pld;
                const double U = N_bRd > 0 ? std::max(0.0, -N / N_bRd) : 0.0;
                U_b = std::max(U_b, U);
                flags |= bit;
                if (pf) {
                    if (!full)
                        OLI_Printf(
                            pf, "%s%s", "",
                            check == 0 ? "Knicken in der Ebene" : "Knicken aus der Ebene heraus");
                    else
                        OLI_Printf(pf, "%sKnicken um die %s-Achse", "",
                                   check == 0 ? "┴"_cp : "Ë"_cp);
                    OLI_Printf(pf,
                               ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = "
                               "%.3f, %s[%s] = %.2f\n"_cp,
                               "╗"_cp, beta, L, beta * L, "┼"_cp, lambda_bar, "║"_cp,
                               curve >= 0 ? curve_names[curve] : "?", a);
                    OLI_Printf(pf,
                               "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = "
                               "%.2f kN  %s  U╬\\b,Rd╬r = %.3f\n"_cp,
                               "", "╝"_cp, chi, "╝"_cp, chi, N_pld, N_bRd, "ê"_cp, U);
                }
            }
        }
    }
    return U_b;
}

// The check with the forces F (kN, kNm, kNm²) and the values wanted in
// given[1] to given[9] and out_buckling (null: not wanted).
int32_t Run_Section_Check(const Section_Check_Input& in, const Cross_Section_Forces& F,
                          double* const given[10], double* out_buckling,
                          Section_Check_Result* result) {
    const int32_t* opts = in.opts;
    const Section_Request* request = in.request;
    const Profile_Name_Record* name = in.name;
    Profile_Values* values = in.values;
    const double N = F.N, V_y = F.V_y, V_z = F.V_z, T_t = F.T_t, M_y = F.M_y, M_z = F.M_z,
                 T_w = F.T_w, B = F.B;
    Settings& st = S();
    // Unwanted results are written here, so the methods can store to out[1] to out[9] without
    // testing for null.
    double dummy[10];
    double* out[10] = {};
    for (int i = 1; i <= 9; ++i) {
        out[i] = given[i];
        if (!out[i]) out[i] = &dummy[i];
        *out[i] = 0.0;
    }
    double dummy_b = 0;
    double& U_b_out = out_buckling ? *out_buckling : dummy_b;
    U_b_out = 0.0;
    Section_Check_Result local{};
    Section_Check_Result& R = result ? *result : local;
    // Reset before the first return, so the caller finds no remains of an earlier check. The -1
    // values below mark a class and a utilisation that were not determined.
    R = Section_Check_Result{};
    R.class_code = -1;
    if (opts) R.opts[0] = opts[0], R.opts[1] = opts[1];
    TSV_Result_Defaults(&R.tsv);
    R.tsv_ex.U_pl = -1.0;
    if (st.collect) st.collect_block[0] = st.collect_block[1] = nullptr;
    if (!request || !values || !name) {
        R.flags = kCheck_Not_Computable;
        return R.flags;
    }
    // The plastic limit asked for (option word 0 = 4) on a section that no
    // method prepared yet: the block and the plastic-limit values are
    // prepared here with the built-in settings; a section that does not
    // qualify stays unprepared and takes the elastic proofs.
    if (Option(values, 0) == 4 && !(values->part_block.code & SECTION_PART_PREPARED))
        PLO_Prepare_Check_Part(nullptr, request, values, name);

    // The braces fill the leading members by position, so their order has to match the declaration
    // of Section_Check_Run.
    Section_Check_Run c{
        st,  R,   out, opts,       request,     name,    values,          N, V_y, V_z, T_t, M_y,
        M_z, T_w, B,   in.gamma_M, in.flags_in, in.full, in.import_record};
    // Has to follow the preparation above, because the selection tests whether the part block is
    // prepared.
    c.sel = Check_Selection_Word(opts, request, name, values, in.full);
    c.Print_Forces();
    // Set before the first use of a strength, both for Modulus_Section and for Material.
    c.fire = (c.sel & kSel_Fire) != 0;
    if (c.type < 0) return c.Modulus_Section();
    if (!c.Stresses(in.section_file)) {
        R.flags = kCheck_Not_Computable;
        return R.flags;
    }
    c.Material();
    // Records what was asked for, before unsuitable options and failed methods change the word;
    // sel_final holds what was applied.
    R.sel_initial = c.sel;
    c.Plastic_Reserve_Moduli();
    c.Stress_Results();
    c.Turn_Forces();
    // At most one of these four runs. Each leaves method_U and level behind or falls back to
    // elastic, so they must come before the elastic proofs, which combine the results.
    if (c.sel & kSel_Interaction) c.Interaction();
    if (c.sel & kSel_Plastic_Limit) c.Plastic_Limit();
    if (c.sel & kSel_TSV_Ex) c.General_Partial_Forces();
    if (c.sel & kSel_TSV_I) c.I_Partial_Forces();
    c.Elastic_Proofs();
    if (c.sel & kSel_Classification) c.Classification();
    const double U_b = c.Buckling(in.gamma_M_buckling);
    U_b_out = U_b;

    R.sel_final = c.sel;
    R.flags = c.flags;
    R.U_proof = *out[9];
    R.U_b = U_b;
    // The largest of plate slenderness, section proof and buckling governs.
    R.U_total = std::max({R.U_ct, R.U_proof, R.U_b});
    return c.flags;
}

}  // namespace

int32_t Section_Check(const Section_Check_Input& in, const Cross_Section_Forces& forces,
                      Section_Check_Values* out, Section_Check_Result* result) {
    Section_Check_Values unused;
    Section_Check_Values& v = out ? *out : unused;
    // The position in this table is the output number used throughout the run, with entry 0
    // unused. A null out is replaced by a local record, so the addresses are valid.
    double* const given[10] = {nullptr,    &v.stress_1,        &v.stress_2, &v.tau,
                               &v.sigma_v, &v.sigma_governing, &v.M_limit,  &v.U_ct1,
                               &v.U_ct2,   &v.U_proof};
    return Run_Section_Check(in, forces, given, &v.U_b, result);
}

int32_t Section_Check(const int32_t* opts, double N, double V_y, double V_z, double T_t, double M_y,
                      double M_z, double T_w, double B, const Section_Request* request,
                      const Profile_Name_Record* name, Profile_Values* values, double gamma_M,
                      double* out1, double* out2, double* out3, double* out4, double* out5,
                      double* out6, double* out7, double* out8, double* out9,
                      double gamma_M_buckling, double* out_buckling, int flags_in, int full,
                      FILE* section_file, const void* import_record, Section_Check_Result* result) {
    double* const given[10] = {nullptr, out1, out2, out3, out4, out5, out6, out7, out8, out9};
    Cross_Section_Forces forces;
    forces.N = N, forces.V_y = V_y, forces.V_z = V_z, forces.T_t = T_t;
    forces.M_y = M_y, forces.M_z = M_z, forces.T_w = T_w, forces.B = B;
    const Section_Check_Input in{opts,         request,          name,     values,
                                 gamma_M,      gamma_M_buckling, flags_in, full,
                                 section_file, import_record};
    return Run_Section_Check(in, forces, given, out_buckling, result);
}

// Uses gamma_M for the buckling proof as well. The buckling utilisation is not returned
// separately, but it is in the result record if one is given.
int32_t Section_Check_Call(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                           double M_y, double M_z, double T_w, double B,
                           const Section_Request* request, const Profile_Name_Record* name,
                           Profile_Values* values, double gamma_M, double* out1, double* out2,
                           double* out3, double* out4, double* out5, double* out6, double* out7,
                           double* out8, double* out9, int flags_in, int full, FILE* section_file,
                           const void* import_record, Section_Check_Result* result) {
    return Section_Check(opts, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request, name, values, gamma_M,
                         out1, out2, out3, out4, out5, out6, out7, out8, out9, gamma_M, nullptr,
                         flags_in, full, section_file, import_record, result);
}

int32_t Section_Check_No_Result(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                                double M_y, double M_z, double T_w, double B,
                                const Section_Request* request, const Profile_Name_Record* name,
                                Profile_Values* values, double gamma_M, double* out1, double* out2,
                                double* out3, double* out4, double* out5, double* out6,
                                double* out7, double* out8, double* out9, int flags_in, int full,
                                FILE* section_file, const void* import_record) {
    return Section_Check_Call(opts, N, V_y, V_z, T_t, M_y, M_z, T_w, B, request, name, values,
                              gamma_M, out1, out2, out3, out4, out5, out6, out7, out8, out9,
                              flags_in, full, section_file, import_record, nullptr);
}

// For callers without warping torsion: T_w is passed as 0, while the bimoment B still counts.
int32_t Section_Check_Seven(const int32_t* opts, double N, double V_y, double V_z, double T_t,
                            double M_y, double M_z, double B, const Section_Request* request,
                            const Profile_Name_Record* name, Profile_Values* values, double gamma_M,
                            double* out1, double* out2, double* out3, double* out4, double* out5,
                            double* out6, double* out7, double* out8, double* out9, int flags_in,
                            int full, FILE* section_file, const void* import_record) {
    return Section_Check_No_Result(opts, N, V_y, V_z, T_t, M_y, M_z, 0.0, B, request, name, values,
                                   gamma_M, out1, out2, out3, out4, out5, out6, out7, out8, out9,
                                   flags_in, full, section_file, import_record);
}

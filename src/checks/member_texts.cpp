// Texts of the member check and corner stresses (see member_texts.h).
#include "checks/member_texts.h"

#include <cmath>
#include <cstring>

#include "checks/section_parts.h"
#include "checks/tsv_ex.h"
#include "foundation/constants.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/request/nchwdata.h"
#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// Shared by the printing functions here and borrowed, not closed. While it is null, Get_Records
// fails, so those functions print nothing.
FILE* Text_File = nullptr;

constexpr double kDegrees = kDegrees_Per_Radian;

// The standard sits in the low 16 bits of opts[0], so the upper half is masked off before
// comparing. A null pointer or an unknown number falls back to DIN 18800, which means callers can
// compare the result without a further check.
int Mode_Of(const int32_t* opts) {
    if (!opts) return kCheck_DIN18800;
    const int m = opts[0] & 0xffff;
    return m == kCheck_EN1993 || m == kCheck_EN1999 ? m : kCheck_DIN18800;
}

// An unknown number gives question marks here, where Mode_Of would quietly give DIN 18800, so a
// bad option shows up in the printed text.
const char* Norm_Text(const int32_t* opts) {
    if (!opts) return " (EN 1993)";
    switch (opts[0] & 0xffff) {
        case kCheck_DIN18800:
            return " (DIN 18800)";
        case kCheck_EN1993:
            return " (EN 1993)";
        case kCheck_EN1999:
            return " (EN 1999)";
        default:
            return Fmt_Static(" (%s)", "?????");
    }
}

// The records of the check behind a handle, through the library's hook.
struct Records {
    // Three borrowed pointers that nothing here frees. They stay null until Get_Records fills
    // them.
    Section_Request* request = nullptr;
    Profile_Values* values = nullptr;
    Profile_Name_Record* name = nullptr;
};

// The hook fills the three slots in the order request, values, name, and the casts depend on that
// order. The slots start as null, so one the hook leaves alone counts as missing. The result is
// also false without an output stream, which is why callers use Text_File unchecked after a true
// result.
bool Get_Records(int32_t handle, Records& r) {
    void* p[3] = {nullptr, nullptr, nullptr};
    Call_Check_Hook(handle, &p[0], &p[1], &p[2]);
    r.request = static_cast<Section_Request*>(p[0]);
    r.values = static_cast<Profile_Values*>(p[1]);
    r.name = static_cast<Profile_Name_Record*>(p[2]);
    return Text_File && r.request && r.values && r.name;
}

// A '-' mark means bending about the z-axis, printed as such or as a note on the 90° turn.
bool Turned(const Profile_Name_Record* name) {
    return name && name->mark == '-';
}

// Section values of the request; false when they cannot be calculated.
bool Section_Values(const Records& r, int full) {
    // A result above zero from Profile_Section_Values is a failure. On success the numbers are
    // read from DWQB_Global_Section.values, not from a return value, so this must run before any
    // line that prints them, and with the same full flag as the text around it.
    return Profile_Section_Values(r.request, r.name, r.values,
                                  Check_Values_Mode_For(r.request->request_code, full), nullptr,
                                  nullptr) <= 0;
}

const char* Kind_Name(int type) {
    switch (type) {
        case PROFILE_REQUEST_I:
            return "I-Querschnitt";
        case PROFILE_REQUEST_T:
            return "T-Querschnitt";
        case PROFILE_REQUEST_CHANNEL:
            return "U-Querschnitt";
        case PROFILE_REQUEST_RHS:
            return "M-Querschnitt";
        case PROFILE_REQUEST_ANGLE:
            return "Winkel-Querschnitt";
        case PROFILE_REQUEST_Z:
            return "Z-Querschnitt";
        case PROFILE_REQUEST_TUBE:
            return "Rohr";
        case PROFILE_REQUEST_Q31:
            return "doppeltsymm. Kasten";
        case PROFILE_REQUEST_Q23:
            return "Pi-Querschnitt";
        case PROFILE_REQUEST_Q24:
            return "einfachsymm. Kasten";
        case PROFILE_REQUEST_FLAT_BAR:
            return "Flacheisen";
        case PROFILE_REQUEST_ROUND_BAR:
            return "Rundstahl";
        case PROFILE_REQUEST_Q22:
            return "allg. I-Querschnitt";
        case PROFILE_REQUEST_TURNED_I:
            return "gedrehter I-Querschnitt";
        default:
            return "?????";
    }
}

// The meaning of d[] depends on the section type, so each case has its own index order. In the
// first group d[1] is b and d[2] is s, although s is printed first. The values go out unscaled as
// cm, and an unknown type prints nothing.
void Print_Dimensions(FILE* f, int type, const float* d) {
    switch (type) {
        case PROFILE_REQUEST_I:
        case PROFILE_REQUEST_T:
        case PROFILE_REQUEST_CHANNEL:
        case PROFILE_REQUEST_RHS:
        case PROFILE_REQUEST_ANGLE:
        case PROFILE_REQUEST_Z:
        case PROFILE_REQUEST_TURNED_I:
            OLI_Printf(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1],
                       d[3]);
            break;
        case PROFILE_REQUEST_TUBE:
            OLI_Printf(f, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm"_cp, d[0], d[1]);
            break;
        // The web value d[6] is halved before it is printed as s, as in the two cases below: d[6]
        // = 2.4 gives s = 1.2 cm.
        case PROFILE_REQUEST_Q31:
            OLI_Printf(
                f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm"_cp,
                d[7], d[6] / 2, d[4], d[2], d[5]);
            break;
        // This text runs over two output lines, so OLI_Line_Prefix is passed once more for the
        // line that starts after the inner newline.
        case PROFILE_REQUEST_Q23:
            OLI_Printf(
                f,
                "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  "
                "t╬\\o╬r = %.1f cm\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = "
                "%.1f cm"_cp,
                d[7], d[6] / 2, d[4], d[2], d[5], OLI_Line_Prefix, d[0], d[3], d[1]);
            break;
        case PROFILE_REQUEST_Q24:
            OLI_Printf(f,
                       "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  "
                       "t╬\\o╬r = %.1f cm\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp,
                       d[7], d[6] / 2, d[4], d[2], d[5], OLI_Line_Prefix, d[3], d[1]);
            break;
        case PROFILE_REQUEST_FLAT_BAR:
            OLI_Printf(f, "h = %.1f cm,  b = %.1f cm", d[0], d[1]);
            break;
        case PROFILE_REQUEST_ROUND_BAR:
            OLI_Printf(f, "d = %.1f cm", d[0]);
            break;
        // Here the thicknesses come before the web and the widths: d[1] and d[2] are t at top and
        // bottom, d[3] is s, and d[4] and d[5] are the two b.
        case PROFILE_REQUEST_Q22:
            OLI_Printf(f,
                       "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  "
                       "b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm"_cp,
                       d[0], d[3], d[4], d[1], d[5], d[2]);
            break;
        default:
            break;
    }
}

// "Ausnutzung aus" with the symbols of the elastic proofs asked for.
void Print_Elastic_Items(FILE* f, int32_t sel) {
    // 0x31c is the union of the three item masks below (0x4, 0x8, 0x310), so the heading never
    // appears without a symbol after it. A new item needs its bits in both places.
    if (sel & 0x31c) {
        OLI_Printf(f, ",  Ausnutzung aus ");
        // The separator is empty until the first item has been printed. With sel = 0x14 the first
        // and third symbols match and come out with a single ", " between them.
        const char* sep = "";
        auto item = [&](int32_t bits, const char* symbol) {
            // A mask of several bits matches when one of them is set, so 0x10, 0x100 and 0x200
            // each bring up the third symbol, and it is still printed once.
            if (!(sel & bits)) return;
            OLI_Printf(f, "%s%s", sep, symbol);
            sep = ", ";
        };
        item(0x4, "╠"_cp);
        item(0x8, "Í"_cp);
        item(0x310, "╠╬\\v╬r"_cp);
    }
    // 0xe0 covers the three bits of the loop below. The newline comes first because the header
    // line is still open here; sel = 0x60 then lists "El. 747, El. 749".
    if (sel & 0xe0) {
        OLI_Printf(f, "\n %sÖrtlich begrenzte Plastizierung nach "_cp, OLI_Line_Prefix);
        const char* sep = "";
        for (auto [bit, text] :
             {std::pair{0x20, "El. 747"}, {0x40, "El. 749"}, {0x80, "El. 750"}}) {
            if (!(sel & bit)) continue;
            OLI_Printf(f, "%s%s", sep, text);
            sep = ", ";
        }
    }
    // Ends the line that Print_Elastic_Header left open, and is therefore printed even when no
    // item was chosen.
    OLI_Printf(f, "\n");
}

// The format strings have no newline at their end, because Print_Elastic_Items continues the same
// line and closes it. The EN 1999 form, with the factor C fetched at print time, is reached
// through Print_Plastic_Proof; Print_Elastic_Proof passes one of the other two modes.
void Print_Elastic_Header(FILE* f, int mode, double gamma_M, int32_t sel) {
    if (mode == kCheck_EN1993)
        OLI_Printf(f, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp,
                   OLI_Line_Prefix, "└"_cp, gamma_M);
    else if (mode == kCheck_EN1999)
        OLI_Printf(f,
                   " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f"_cp,
                   OLI_Line_Prefix, "└"_cp, gamma_M, Check_Get_C());
    else
        OLI_Printf(f, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, OLI_Line_Prefix,
                   "└"_cp, gamma_M);
    Print_Elastic_Items(f, sel);
}

}  // namespace

// Returns the previous stream so that a caller can put it back afterwards. Passing null switches
// the printing off. Neither stream is closed here.
FILE* Check_Set_Text_File(FILE* file) {
    FILE* before = Text_File;
    Text_File = file;
    return before;
}

void Print_Section_Geometry(const int32_t* opts, int32_t handle, int full) {
    Records r;
    // The calculation must succeed before anything is printed, since both r.values->r and the
    // global section values are read further down. On failure the text stays empty, not half
    // written.
    if (!Get_Records(handle, r) || !Section_Values(r, full)) return;
    FILE* f = Text_File;
    const char* pre = OLI_Line_Prefix;
    const int type = r.request->request_code;
    const float* d = r.values->r;
    OLI_Printf(f, " %s", pre);
    // A negative code marks a general section described by its values alone. They are stored in m²
    // and m³, hence the factors: 0.01 m² prints as 100.0 cm², and 0.0005 m³ as 500.0 cm³. The
    // function ends here, before the lines that need a shape or the global section values.
    if (type < 0) {
        OLI_Printf(
            f,
            "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = "
            "%.1f cm╬/3╬r\n"_cp,
            d[0] * 1e4, d[2] * 1e6, d[3] * 1e6);
        return;
    }
    // Tested before the catalogue number, so an imported section is reported as imported even if
    // it carries such a number as well.
    if (type == PROFILE_REQUEST_IMPORTED) {
        char n[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(r.name, n);
        OLI_Printf(f, "Benutzerdefinierter Querschnitt aus X7-SILOX: %s\n", n);
    } else if (r.request->catalogue_number > 0) {
        char n[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(r.name, n);
        OLI_Printf(f, "Profil %s", n);
        // With full set the bending axis is named in both cases. Otherwise just the turned
        // position is worth a note, and an upright profile gets none.
        if (full)
            OLI_Printf(f, ", Biegung um die %s-Achse", Turned(r.name) ? "z" : "y");
        else if (Turned(r.name))
            OLI_Printf(f, "%s", " (90° gedreht)"_cp);
        OLI_Printf(f, "\n");
    } else {
        OLI_Printf(f, "Querschnitts-Typ %d", type);
        OLI_Printf(f, ":  %s\n %sQuerschnittsgeometrie:  ", Kind_Name(type), pre);
        Print_Dimensions(f, type, d);
        OLI_Printf(f, "\n");
    }
    // A reference to the shared global section, not a copy: another section calculation would
    // change the values under it, so none may run between here and the end of the function.
    const DWQB_Section_Values& sv = DWQB_Global_Section.values;
    OLI_Printf(f, " %sQuerschnittswerte:  ", pre);
    if (!full)
        OLI_Printf(f, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"_cp, sv.A, sv.I_y);
    else
        OLI_Printf(f,
                   "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  "
                   "I╬\\mn╬r = %.1f cm╬/4╬r\n"_cp,
                   sv.A, sv.I_y, sv.I_z, sv.I_yz);
    // alpha is in radians. Up to 0.001, about 0.06°, the principal axes practically coincide with
    // the section axes and the line would repeat the one above. An alpha of 0.2 prints as 11.46 °.
    if (std::fabs(sv.alpha) > 0.001)
        OLI_Printf(f,
                   " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f "
                   "cm╬/4╬r,  %s = %.2f °\n"_cp,
                   pre, "1", sv.I_eta, "2", sv.I_zeta, "║"_cp, sv.alpha * kDegrees);
    if (full)
        OLI_Printf(f,
                   " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f "
                   "cm╬/6╬r\n"_cp,
                   pre, sv.I_t, sv.I_omega);
}

namespace {

// The plates of the partial-internal-forces method as the section was
// divided (lengths in cm; plate positions from the reference point, the
// web centre).
void Print_Part_Geometry(FILE* f, const char* pre, const Section_Part_Block& block, double alpha) {
    // Slot layout as read here: 0 and 1 are the reference point, 2 and 3 the position of the upper
    // plate, 6 and 7 that of the lower one. Then come pairs of width and thickness: 8 and 9 upper
    // plate, 10 and 11 web, 12 and 13 lower plate.
    const float* s = block.slot;
    // The low four bits of the code give the kind. For the flanged kinds this number is also
    // printed as the count of plates ("%d-Blech"), so their values cannot be renumbered freely.
    const int kind = block.code & 0xf;
    // For bars and tubes the web pair holds the whole shape: diameter and wall, or height and
    // width of a flat bar.
    const double h_s = s[10], t_s = s[11];
    switch (kind) {
        // The small tolerance keeps rounding from turning a solid bar into a ring with a tiny
        // hole. With d = 10 cm a wall of 5 cm prints as solid, while a wall of 2 cm prints as a
        // ring of 10 and 6 cm.
        case kPart_Kind_Round_Bar:
            // A solid bar when its wall reaches the centre, else a ring.
            if (t_s >= 0.5 * h_s - 1e-6)
                OLI_Printf(f, " %sRundstahl-Querschnitt:  d = %.2f cm\n", pre, h_s);
            else
                OLI_Printf(f,
                           " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n"_cp,
                           pre, h_s, h_s - 2.0 * t_s);
            return;
        case kPart_Kind_Flat_Bar:
            OLI_Printf(f, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", pre, h_s, t_s);
            return;
        case kPart_Kind_Tube:
            OLI_Printf(f, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", pre, h_s, t_s);
            return;
        case kPart_Kind_One_Flange:
        case kPart_Kind_Two_Flanges:
            break;
        default:
            return;
    }
    OLI_Printf(f,
               " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel "
               "%s = %.2f °:\n"_cp,
               pre, kind, "║"_cp, alpha * 180.0 / 3.141592653589793);
    // Plate positions are stored in the section's own axes; subtracting the reference point makes
    // them relative to the web centre. A plate at z = 1 with the reference at z = 16 prints as
    // -15.00 cm.
    const double y_r = s[0], z_r = s[1];
    // A plate with zero width or thickness does not exist in this section, so its line is left
    // out. The web and the lower plate follow the same rule.
    if (s[8] > 0 && s[9] > 0)
        OLI_Printf(f,
                   " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = "
                   "%.2f cm\n"_cp,
                   pre, double(s[8]), double(s[9]), s[2] - y_r, s[3] - z_r);
    if (h_s > 0 && t_s > 0)
        OLI_Printf(f, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n"_cp, pre, h_s, t_s);
    if (s[12] > 0 && s[13] > 0)
        OLI_Printf(f,
                   " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = "
                   "%.2f cm\n"_cp,
                   pre, double(s[12]), double(s[13]), s[6] - y_r, s[7] - z_r);
}

// The fire case is given by its reduction factor k_y,fi alone (EN 1993-1-2
// Table 3.1); no record keeps the steel temperature, so none is printed.
void Print_Fire_Line(FILE* f, const char* pre, double f_y, double k_y) {
    // Shows the reduction as a product, so the reader can check it: 235 * 0.5000 gives 117.50
    // MN/m².
    OLI_Printf(f,
               " %sBrandfall:  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = "
               "%.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
               pre, f_y, k_y, f_y * k_y);
}

// Plastic limit forces of the plates of the partial-internal-forces method
// without shear (lengths in cm, f_yd in N/mm²: cm² N/mm² = 0.1 kN, cm³
// N/mm² = 0.001 kNm), as its core computes them: a tube or round bar
// N_pl = pi (r_a² - r_i²) f, V_pl = 2 (r_a² - r_i²) f / sqrt 3 (A_v = 2A/pi),
// M_pl = 4/3 (r_a³ - r_i³) f, M_pl,xp = 2 pi/3 (r_a³ - r_i³) f / sqrt 3; a
// flat bar h x t N_pl = f h t, V_pl = N_pl / sqrt 3, M_pl,xp = t² (2h - t) f
// / (4 sqrt 3), M_y,pl = h N_pl / 4, M_z,pl = t N_pl / 4.
// The plastic limit forces of each plate of a two- or three-plate section
// (EN 1993-1-1 6.2, plate by plate, b the plate's width, t its thickness):
// V_pl = b t f_yd/sqrt3, M_pl,xp = t²(2b - t)/4 f_yd/sqrt3 (St. Venant
// torsion of a rectangle fully plastic in shear), N_pl = b t f_yd, M_pl =
// b² t/4 f_yd (bending in the plate's plane) and the plate's share b t³ of
// the section's St. Venant torsion constant.
void Print_Flanged_Plate_Limits(FILE* f, const char* pre, const Section_Part_Block& block,
                                double f_yd) {
    constexpr double kSqrt3 = 1.7320508075688772;
    struct Plate_Part {
        const char* name;
        double b, t;
    };
    // Upper plate, web, lower plate. The name becomes the subscript in the printed symbols, and
    // the slot pairs are those of Print_Part_Geometry.
    const Plate_Part parts[3] = {{"o", block.slot[8], block.slot[9]},
                                 {"s", block.slot[10], block.slot[11]},
                                 {"u", block.slot[12], block.slot[13]}};
    // The sum has to be complete before the first plate is printed, since each line shows its
    // share of it. The usual factor 1/3 of thin plates is left out because it cancels in the
    // ratio.
    double I_T = 0.0;
    for (const Plate_Part& p : parts)
        if (p.b > 0.0 && p.t > 0.0) I_T += p.b * p.t * p.t * p.t;
    // With no usable plate there is neither a heading nor a division by zero.
    if (I_T <= 0.0) return;
    OLI_Printf(f, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"_cp, pre);
    for (const Plate_Part& p : parts) {
        if (p.b <= 0.0 || p.t <= 0.0) continue;
        const double A = p.b * p.t;
        // For b = 20 cm, t = 1 cm and f_yd = 235 N/mm² the line gives V = 271.4 kN, M_xp = 1.32
        // kNm, N = 470.0 kN and M = 23.50 kNm. The torsion share is A t² / I_T, which equals b t³
        // over the sum.
        OLI_Printf(f,
                   " %s  V╬\\pl,%s╬r = %.1f,  M╬\\pl,xp,%s╬r = %.2f,  N╬\\pl,%s╬r = %.1f,  "
                   "M╬\\pl,%s╬r = %.2f,  I╬\\T,%s╬r/I╬\\T╬r = %.2f\n"_cp,
                   pre, p.name, A * f_yd / kSqrt3 * 0.1, p.name,
                   p.t * p.t * (2.0 * p.b - p.t) / 4.0 * f_yd / kSqrt3 * 0.001, p.name,
                   A * f_yd * 0.1, p.name, p.b * p.b * p.t / 4.0 * f_yd * 0.001, p.name,
                   A * p.t * p.t / I_T);
    }
}

// Picks the formulas by the kind in the low four bits of the code: 1 and 14 are round, 15 is a
// flat bar, 2 and 3 are built from plates. Other kinds, and round or flat ones without dimensions,
// print nothing.
void Print_Plate_Limits(FILE* f, const char* pre, const Section_Part_Block& block, double f_yd) {
    constexpr double kSqrt3 = 1.7320508075688772;
    const int kind = block.code & 0xf;
    const double h_s = block.slot[10], t_s = block.slot[11];
    if ((kind == 1 || kind == 14) && h_s > 0 && t_s > 0) {
        // The inner radius is held at zero, so a wall thicker than the radius counts as a solid
        // bar. For d = 10, t = 1 and f_yd = 235 the radii are 5 and 4, A2 = 9 and C3 = 61, which
        // gives N_pl = 664.4 kN, V_pl = 244.2 kN and M_pl = 19.11 kNm.
        const double r_a = h_s / 2.0, r_i = std::fmax(r_a - t_s, 0.0);
        const double A2 = r_a * r_a - r_i * r_i, C3 = r_a * r_a * r_a - r_i * r_i * r_i;
        const double V_pl = 2.0 * A2 * f_yd / kSqrt3 * 0.1;
        const double M_xp = 2.0 * kPi / 3.0 * C3 * f_yd / kSqrt3 * 0.001;
        const double N_pl = kPi * A2 * f_yd * 0.1;
        const double M_pl = 4.0 / 3.0 * C3 * f_yd * 0.001;
        OLI_Printf(f,
                   " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
                   "M╬\\pl╬r = %.2f kNm\n"_cp,
                   pre, V_pl, M_xp, N_pl, M_pl);
    } else if (kind == 15 && h_s > 0 && t_s > 0) {
        // The torsion formula holds for t as the thinner side, so the two are sorted first. For 10
        // x 2 cm and f_yd = 235 this gives N_pl = 470.0 kN, M_xp = 2.44 kNm, M_y = 11.75 kNm and
        // M_z = 2.35 kNm.
        const double h = std::fmax(h_s, t_s), t = std::fmin(h_s, t_s);
        const double N_pl = f_yd * h * t * 0.1;
        const double M_xp = t * t * (2.0 * h - t) * f_yd / (4.0 * kSqrt3) * 0.001;
        OLI_Printf(f,
                   " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
                   "M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n"_cp,
                   pre, N_pl / kSqrt3, M_xp, N_pl, h * h * t * f_yd / 4.0 * 0.001,
                   t * t * h * f_yd / 4.0 * 0.001);
    } else if (kind == 2 || kind == 3) {
        Print_Flanged_Plate_Limits(f, pre, block, f_yd);
    }
}

}  // namespace

void Print_Material_Line(const int32_t* opts, int32_t handle) {
    Records r;
    if (!Get_Records(handle, r)) return;
    FILE* f = Text_File;
    const bool alu = Mode_Of(opts) == kCheck_EN1999;
    const int32_t grade = r.request->grade_id & 0xffff;
    // The section stores t_max in cm; the factor 10 turns it into the mm that the grade lookup and
    // the text use. If the calculation fails, the line is still printed, with a thickness of 0.
    const double t = Section_Values(r, 0) ? DWQB_Global_Section.values.t_max * 10.0 : 0.0;
    OLI_Printf(f, " %sMaterial%s", OLI_Line_Prefix, Norm_Text(opts));
    OLI_Printf(f, ":  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp,
               alu ? "Aluminium" : "Stahl", Check_Grade_Name(opts, grade), t,
               Check_Grade_fy(opts, grade, t));
}

void Print_Section_Material(const int32_t* opts, int32_t handle, int full) {
    Records r;
    if (!Get_Records(handle, r) || !Section_Values(r, full)) return;
    FILE* f = Text_File;
    const char* pre = OLI_Line_Prefix;
    // Comes after Section_Values in the condition above, so that the selection is made with the
    // values already calculated. The word then decides which of the optional blocks below appear.
    const int32_t sel = Check_Selection_Word(opts, r.request, r.name, r.values, full);
    const bool alu = Mode_Of(opts) == kCheck_EN1999;
    const int32_t grade = r.request->grade_id & 0xffff;
    const DWQB_Section_Values& sv = DWQB_Global_Section.values;
    const double t_max = sv.t_max * 10.0;
    const double f_y = Check_Grade_fy(opts, grade, t_max);
    OLI_Printf(f, " %sMaterial%s", pre, Norm_Text(opts));
    OLI_Printf(f, ":  %s %s,  t╬\\max╬r = %.0f mm"_cp, alu ? "Aluminium" : "Stahl",
               Check_Grade_Name(opts, grade), t_max);
    // In the fire case the yield strength moves from the end of the material line to a line of its
    // own, where it is shown together with its reduction. The material line must therefore be
    // closed first.
    if (sel & kSel_Fire) {
        OLI_Printf(f, "\n");
        Print_Fire_Line(f, pre, f_y, r.values->k_y);
    } else
        OLI_Printf(f, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, f_y);
    if (sel & kSel_Interaction) {
        static const char* const kTexts[5] = {
            "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
            "  Biegung um y-Achse - einfachsymmetrisch",
            "  Biegung um y-Achse - doppeltsymmetrisch",
            "  Biegung um z-Achse - doppeltsymmetrisch",
            "  Biegung um y- und z-Achse - Kreisring",
        };
        // simple_type from 1 to 5 selects both the caption (index k - 1) and the meaning of
        // simple[0] to simple[3]. Any other number skips the block, which also keeps the table
        // access in range.
        const int k = r.values->simple_type;
        const float* s = r.values->simple;
        if (k >= 1 && k <= 5) {
            OLI_Printf(f, " %sInteraktionsbedingung %d:%s", pre, k, kTexts[k - 1]);
            OLI_Printf(f, "\n %sInteraktionswerte:  ", pre);
            switch (k) {
                case 1:
                    OLI_Printf(
                        f,
                        "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f "
                        "cm╬/3╬r"_cp,
                        s[0], s[1], s[2], s[3]);
                    break;
                case 2:
                    OLI_Printf(f,
                               "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f "
                               "cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp,
                               s[0], s[1], s[2], s[3]);
                    break;
                case 3:
                    OLI_Printf(f,
                               "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp,
                               s[0], s[1], s[2]);
                    break;
                case 4:
                    OLI_Printf(f,
                               "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm"_cp,
                               s[0], s[1], s[2]);
                    break;
                // Only type 5, the circular ring, gets here, because the range was checked above.
                default:
                    OLI_Printf(f, "d╬\\M╬r = %.1f cm,  t = %.1f cm"_cp, s[0], s[1]);
                    break;
            }
            // simple[4] holds the limit stress for all five types, so it is printed once after the
            // switch and ends the line.
            OLI_Printf(f, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"_cp, "╠"_cp, double(s[4]));
        }
    }
    // What part_block contains depends on the method: plates here, but settings and a tolerance
    // under kSel_Plastic_Limit. The selection bit must be tested before its slots are read as
    // geometry.
    if (sel & kSel_TSV_I) Print_Part_Geometry(f, pre, r.values->part_block, sv.alpha);
    // Plastic shape factors W_pl / W_el.
    auto shape = [](double W_pl, double W_a, double W_b) {
        // The edge with the smaller elastic modulus yields first, so it sets the shape factor.
        // Signs are dropped, and a modulus of zero gives 0 instead of a division by zero. For
        // example W_pl = 628 with 557 at both edges gives 1.127.
        const double W_el = std::fmin(std::fabs(W_a), std::fabs(W_b));
        return W_el > 0 ? W_pl / W_el : 0.0;
    };
    const double a_y = shape(sv.W_pl_y, sv.W_eta_top, sv.W_eta_bottom);
    if (full)
        OLI_Printf(f, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"_cp,
                   pre, "║"_cp, "y", a_y, "║"_cp, "z",
                   shape(sv.W_pl_z, sv.W_zeta_right, sv.W_zeta_left));
    else
        OLI_Printf(f, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n"_cp, pre, "║"_cp, a_y);
}

void Print_Plastic_Proof(const int32_t* opts, int32_t handle, double gamma_M, int32_t sel) {
    Records r;
    if (!Get_Records(handle, r)) return;
    FILE* f = Text_File;
    const char* pre = OLI_Line_Prefix;
    const int mode = Mode_Of(opts);
    const int32_t grade = r.request->grade_id & 0xffff;
    // A partial factor of zero or below gives a design strength of 0 and avoids the division. With
    // 235 and 1.1 the result is 213.64.
    const double f_yd = gamma_M > 0 ? Check_Grade_fy(opts, grade, 0) / gamma_M : 0.0;
    if (sel & kSel_Fire) {
        const double t_max = Section_Values(r, 0) ? DWQB_Global_Section.values.t_max * 10.0 : 0.0;
        Print_Fire_Line(f, pre, Check_Grade_fy(opts, grade, t_max), r.values->k_y);
    }
    // The interaction formula takes precedence over the methods below and has a complete text of
    // its own, so the function returns here.
    if (sel & kSel_Interaction) {
        OLI_Printf(f, " %sPlastischer Nachweis (%s):  Interaktion %d", pre,
                   mode == kCheck_DIN18800 ? "El. 757" : "EN 1993-1-1 6.2.1(6)",
                   r.values->simple_type);
        OLI_Printf(f, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"_cp, "└"_cp, gamma_M,
                   "╠"_cp, f_yd);
        return;
    }
    // When several method bits are set, the first match names the method: strain iteration, then
    // the extended method, then the plain one. If none is set the proof is an elastic one, and its
    // header is printed instead.
    const char* method = nullptr;
    if (sel & kSel_Plastic_Limit)
        method = "Dehnungsiteration";
    else if (sel & kSel_TSV_Ex)
        method = "erweitertes Teilschnittgrößenverfahren"_cp;
    else if (sel & kSel_TSV_I)
        method = "Teilschnittgrößenverfahren"_cp;
    if (!method) {
        Print_Elastic_Header(f, mode, gamma_M, sel);
        return;
    }
    OLI_Printf(f, " %sPlastischer Querschnittsnachweis: %s", pre, method);
    if (sel & kSel_Plastic_Limit) {
        // The settings word of the plastic limit (bit 0x2: no shear
        // iteration) and its tolerance stand in the prepared block.
        const Section_Part_Block& block = r.values->part_block;
        if (block.code & 0x2)
            OLI_Printf(f, ", ohne Iteration der Schubausnutzung");
        else
            OLI_Printf(f, ", Iteration der Schubausnutzung (tol = %.3g)", double(block.slot[2]));
    }
    // From here on the selection bits are tested again, not the chosen name, so each block depends
    // on its own bit.
    if (sel & kSel_TSV_I)
        OLI_Printf(f, "%s", (sel & kSel_No_Alpha_Limit) ? " ohne Umlagerung" : " mit Umlagerung");
    // The colon closes the method line. The shear strength is f_yd / sqrt 3, so 213.64 gives
    // 123.34 MN/m².
    OLI_Printf(
        f, ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"_cp,
        pre, "└"_cp, gamma_M, f_yd, "Í"_cp, f_yd / std::sqrt(3.0));
    if (sel & kSel_TSV_Ex) TSV_Ex_Print_Lines(f, 0, pre);
    if (sel & kSel_TSV_I) Print_Plate_Limits(f, pre, r.values->part_block, f_yd);
    if (sel & kSel_No_Alpha_Limit) {
        OLI_Printf(f, " %s Keine Begrenzung der Grenzbiegemomente%s.\n", pre,
                   mode == kCheck_DIN18800 ? " nach Element 755" : "");
    } else {
        // Slots 14 and 15 lie behind the plate dimensions and belong to the y- and z-axis.
        // Moment_Limit_Factor turns each into the factor that is printed.
        const float* slot = r.values->part_block.slot;
        OLI_Printf(f, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", pre);
        OLI_Printf(f, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"_cp, "k", "y",
                   Moment_Limit_Factor(slot[14]), "k", "z", Moment_Limit_Factor(slot[15]));
    }
}

void Print_Elastic_Proof(int32_t handle, const Check_Data_Item* item, double gamma_M, int32_t sel) {
    Records r;
    if (!Get_Records(handle, r)) return;
    // The options are derived from the check item here, since this function gets no option words
    // from its caller. No section values are calculated, because the header needs none.
    int32_t opts[2];
    Check_Options_From_Item(item, opts);
    Print_Elastic_Header(
        Text_File, Mode_Of(opts) == kCheck_EN1993 ? kCheck_EN1993 : kCheck_DIN18800, gamma_M, sel);
}

// Returns 1 with the four stresses, or 0 with all of them zero. It works on the records passed in
// and does not use Text_File. Forces in kN and moments in kNm give stresses in MN/m², positive in
// tension.
int Section_Corner_Stresses(double N, double M_y, double M_z, const Section_Request* request,
                            const Profile_Name_Record* name, Profile_Values* values, double* s1,
                            double* s2, double* s3, double* s4, int full, FILE* section_file,
                            const void* import_record) {
    double* out[4] = {s1, s2, s3, s4};
    // Cleared before the first early return, so a caller that ignores the result still reads
    // defined values. Each of the four pointers may be null.
    for (double* o : out)
        if (o) *o = 0.0;
    if (!request || !values) return 0;
    const int state = request->reserved0;
    if (state != 2 && state != 5 && state != 8) return 0;
    double s[4];
    // A general section has no modulus for M_z, so left and right are equal and M_z has no effect.
    // The name record is not needed on this path.
    if (request->request_code < 0) {
        // A (m²), W_o, W_u (m³).
        const double A = values->r[0], W_o = values->r[2], W_u = values->r[3];
        // With N = 100 kN and A = 0.01 m² this is 10 MN/m². Adding M_y = 50 kNm with both W =
        // 0.001 m³ gives s_u = 60 and s_o = -40. A zero area or modulus drops its part of the sum.
        const double s_N = A != 0 ? 0.001 * N / A : 0.0;
        const double s_o = s_N - (W_o != 0 ? 0.001 * M_y * std::fabs(1 / W_o) : 0.0);
        const double s_u = s_N + (W_u != 0 ? 0.001 * M_y * std::fabs(1 / W_u) : 0.0);
        s[0] = s[1] = s_u, s[2] = s[3] = s_o;
    } else {
        // This call also refreshes DWQB_Global_Section, which is read right after it. A failure
        // leaves the four outputs at the zeros written at the start.
        if (!name || Profile_Section_Values(request, name, values,
                                            Check_Values_Mode_For(request->request_code, full),
                                            section_file, nullptr) > 0)
            return 0;
        (void)import_record;
        // Section values in cm: A · 1e-4 m², W · 1e-6 m³.
        const DWQB_Section_Values& sv = DWQB_Global_Section.values;
        // Magnitude only: the signs are set in the lines below, so a modulus stored as negative
        // cannot flip a stress. Zero gives 0, and 100 cm² with 1e-4 gives 100 per m².
        auto inv = [](double v, double unit) { return v != 0 ? std::fabs(1 / (v * unit)) : 0.0; };
        const double s_N = 0.001 * N * inv(sv.A, 1e-4);
        const double y_u = M_y * inv(sv.W_eta_bottom, 1e-6);
        const double y_o = -M_y * inv(sv.W_eta_top, 1e-6);
        const double z_1 = M_z * inv(sv.W_zeta_right, 1e-6);
        const double z_2 = M_z * inv(sv.W_zeta_left, 1e-6);
        // The order is bottom right, bottom left, top right, top left. Positive M_y pulls at the
        // bottom, positive M_z at the right. With 10 from N, 50 from M_y and 25 from M_z the
        // corners are 85, 35, -15 and -65 MN/m².
        s[0] = s_N + 0.001 * (y_u + z_1);
        s[1] = s_N + 0.001 * (y_u - z_2);
        s[2] = s_N + 0.001 * (y_o + z_1);
        s[3] = s_N + 0.001 * (y_o - z_2);
    }
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = s[i];
    return 1;
}

// Print block of a steel profile.
#include "parts/profile_print.h"

#include <cmath>
#include <cstring>

#include "parts/composed_section.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Writes a steel profile as German text to an OLI stream: a heading, the dimensions, how it was
// rolled or welded, and on request its computed section values and its material. The entry
// function works on a private copy, so values computed during printing appear in the output and
// not in the caller's record. Short and long form have separate writers that share one Printer,
// and a dimension writer tells its caller through its bool result whether the line is already
// ended. Numbers print with one or two decimals, so dimensions closer than 0.001 mm count as the
// same and are merged into one item.
bool Equal(double a, double b) {
    return std::fabs(a - b) < 0.001;
}

// Text without its trailing blanks, of a field of at most n bytes.
struct Trimmed {
    // One byte more than the longest name, so the terminator written below has room even when a
    // name fills its field completely.
    char text[kProfile_Name_Size + 1] = "";
    // The source needs no terminator within its n bytes. The length is cut to the buffer as well,
    // and only blanks are stripped, so a field of nothing but blanks gives an empty text.
    Trimmed(const char* s, std::size_t n) {
        std::size_t len = strnlen(s, std::min(n, sizeof text - 1));
        while (len > 0 && s[len - 1] == ' ') --len;
        std::memcpy(text, s, len);
        text[len] = '\0';
    }
};

// Gives only the first half of a German word; the formats add "gefertigt" directly behind it,
// making "warmgefertigt" or "kaltgefertigt".
const char* Finish(const Steel_Profile* p) {
    return p->hot_finished ? "warm" : "kalt";
}

// Writes one piece of the print through OLI_Printf.
class Printer {
  public:
    // Keeps the prefix pointer for the life of the printer, so the writers need only this object
    // to start a new line in the same way.
    explicit Printer(FILE* file) : f_(file), pre_(OLI_Line_Prefix) {}
    template <class... A>
    void operator()(Printf_Format<A...> format, A... args) {
        // A text without arguments is passed as data to "%s", so a percent sign in it is not read
        // as a conversion. Doubling it would print two.
        if constexpr (sizeof...(A) == 0)
            OLI_Printf(f_, "%s", format.text);
        else
            OLI_Printf(f_, format, args...);
    }
    const char* Prefix() const { return pre_; }

  private:
    FILE* f_;
    const char* pre_;
};

// ---- Dimension block ---------------------------------------------------------
// Returns true when the block has ended its line itself.

bool Short_Dimensions(Printer& out, const Steel_Profile* p) {
    const int t = p->type;
    const double h = p->d1, tw = p->d2;
    out("%s", out.Prefix());
    switch (Profile_Family_Of(t)) {
        case kFamily_Flat_Bar:
            out("h = %.1lf mm,  t = %.1lf mm", h, tw);
            return false;  // the caller ends the line or appends the material
        case kFamily_Round_Bar:
            out("d = %.1lf mm", h);
            return false;
        case kFamily_Angle:
            // Equal leg thicknesses share a single t; otherwise the legs are written as two pairs
            // of length and thickness.
            if (Equal(p->d2, p->d4))
                out("l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t = %.1lf mm"_cp, p->d1, p->d3,
                    p->d2);
            else
                out("l╬\\1╬r = %.1lf mm,  t╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm"_cp,
                    p->d1, p->d2, p->d3, p->d4);
            return false;
        case kFamily_I:
            out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  "_cp, h, tw);
            // Both width and thickness must match before one pair stands for both flanges; a
            // difference in only one of them still prints all four values.
            if (Equal(p->d3, p->d5) && Equal(p->d4, p->d6))
                out("b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, p->d3, p->d4);
            else
                out("b╬\\fo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm"_cp,
                    p->d3, p->d4, p->d5, p->d6);
            return false;
        case kFamily_Channel:
            if (Equal(p->d2, p->d4))
                out("h = %.1lf mm,  l = %.1lf mm,  t = %.1lf mm", h, p->d3, tw);
            else
                out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  l = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, h,
                    tw, p->d3, p->d4);
            return false;
        case kFamily_Rectangular_Hollow:
            out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, h, tw,
                p->d3, p->d4);
            return false;
        case kFamily_Tube:
            out("d = %.1lf mm,  t = %.1lf mm,  %sgefertigt\n", h, tw, Finish(p));
            return true;
        case kFamily_Tee:
            out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, h,
                tw, p->d3, p->d4);
            return false;
        case kFamily_Z: {
            // The overall width d3 counts the web once, while both flanges reach across it, so one
            // flange is half of the width plus web. For d3 = 100 and tw = 10 this gives 55, and 55
            // + 55 - 10 is 100 again.
            const double b_f = (p->d3 + tw) / 2;
            if (Equal(p->d4, tw))
                out("h = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t = %.1lf mm"_cp, h, p->d3,
                    b_f, tw);
            else
                out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t╬\\f╬r = %.1lf mm"_cp,
                    h, tw, p->d3, b_f, p->d4);
            return false;
        }
        case kFamily_Box:
            out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm (2x),  "_cp, h, tw);
            if (Equal(p->d3, p->d5))
                out("b╬\\f╬r = %.1lf mm"_cp, p->d3);
            else
                out("b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm"_cp, p->d3, p->d5);
            // One overhang and one flange thickness are enough only when both pairs agree.
            // Otherwise four values are needed, and they go on a line of their own that has to
            // repeat the prefix.
            if (Equal(p->d4, p->d6) && Equal(p->d7, p->d8))
                out(",  b╬\\ü╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, p->d7, p->d4);
            else
                out("\n%sb╬\\üo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm"_cp,
                    out.Prefix(), p->d7, p->d4, p->d8, p->d6);
            out("\n");
            return true;
        default:  // 17
            if (Equal(p->d4, tw))
                out("h = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t = %.1lf mm,  b = %.1lf mm\n"_cp, h,
                    p->d3, tw, p->d5);
            else
                out("h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm,  b = %.1lf mm\n"_cp,
                    h, tw, p->d3, p->d4, p->d5);
            return true;
    }
}

// Unlike the short form, a line started here always carries its own prefix, and bars end their
// line while tube and box leave it open. The caller adds the missing line end before
// Construction_Line, which begins with the prefix again.
bool Long_Dimensions(Printer& out, const Steel_Profile* p) {
    const int t = p->type;
    const double h = p->d1, tw = p->d2;
    const char* pre = out.Prefix();
    switch (Profile_Family_Of(t)) {
        case kFamily_Flat_Bar:
            out("%sHöhe h = %.1lf mm,  Dicke t = %.1lf mm\n"_cp, pre, h, tw);
            return true;
        case kFamily_Round_Bar:
            out("%sDurchmesser d = %.1lf mm\n", pre, h);
            return true;
        case kFamily_Angle:
            if (Equal(p->d2, p->d4))
                out("%sSchenkellängen l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  Schenkeldicke t = %.1lf mm"_cp,
                    pre, p->d1, p->d3, p->d2);
            else
                out("%sSchenkellänge 1 l╬\\1╬r = %.1lf mm,  Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"
                    "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm,  Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp,
                    pre, p->d1, p->d2, pre, p->d3, p->d4);
            return false;
        case kFamily_I:
            out("%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, pre, h, tw);
            if (Equal(p->d3, p->d5) && Equal(p->d4, p->d6))
                out("%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm"_cp, pre,
                    p->d3, p->d4);
            else
                out("%sFlanschbreite oben b╬\\fo╬r = %.1lf mm,  Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"
                    "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm,  Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp,
                    pre, p->d3, p->d4, pre, p->d5, p->d6);
            return false;
        case kFamily_Channel:
            if (Equal(p->d2, p->d4))
                out("%sProfilhöhe h = %.1lf mm,  Schenkellängen l = %.1lf mm,  Profildicke t = %.1lf mm"_cp,
                    pre, h, p->d3, tw);
            else
                out("%sProfilhöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"
                    "%sSchenkellängen l = %.1lf mm,  Schenkeldicken t╬\\f╬r = %.1lf mm"_cp,
                    pre, h, tw, pre, p->d3, p->d4);
            return false;
        case kFamily_Rectangular_Hollow:
            out("%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"
                "%sGesamtbreite b = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
                pre, h, tw, pre, p->d3, p->d4);
            return false;
        case kFamily_Tube:
            out("%sDurchmesser d = %.1lf mm,  Wanddicke t = %.1lf mm,  %sgefertigt", pre, h, tw,
                Finish(p));
            return false;
        case kFamily_Tee:
            out("%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"
                "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
                pre, h, tw, pre, p->d3, p->d4);
            return false;
        case kFamily_Z: {
            // The same half of overall width plus web thickness as in the short form, so both
            // forms show the same flange width.
            const double b_f = (p->d3 + tw) / 2;
            if (Equal(p->d4, tw))
                out("%sProfilhöhe h = %.1lf mm,  Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  "
                    "Flansch-, Stegdicke t = %.1lf mm"_cp,
                    pre, h, p->d3, b_f, tw);
            else
                out("%sProfilhöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"
                    "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
                    pre, h, tw, pre, p->d3, b_f, p->d4);
            return false;
        }
        case kFamily_Box:
            out("%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm,  "_cp, pre, h, tw);
            if (Equal(p->d3, p->d5))
                out("Flanschbreite b╬\\f╬r = %.1lf mm"_cp, p->d3);
            else
                out("Flanschbreiten b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm"_cp, p->d3, p->d5);
            // The box always takes two lines here, because the overhangs and flange thicknesses
            // follow in either case.
            out("\n%s", pre);
            if (Equal(p->d4, p->d6) && Equal(p->d7, p->d8))
                out("Überstand b╬\\ü╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p->d7,
                    p->d4);
            else
                out("Flanschdicken t╬\\fo╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  "
                    "Überstande b╬\\üo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm"_cp,
                    p->d4, p->d6, p->d7, p->d8);
            return false;
        default:  // 17
            if (Equal(p->d4, tw))
                out("%sProfilhöhe h = %.1lf mm,  Flanschbreite b╬\\f╬r = %.1lf mm,  "
                    "Profildicke t = %.1lf mm,  Fußbreite b = %.1lf mm\n"_cp,
                    pre, h, p->d3, tw, p->d5);
            else
                out("%sProfilhöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n"
                    "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm,  Fußbreite b = %.1lf mm\n"_cp,
                    pre, h, tw, pre, p->d3, p->d4, p->d5);
            return true;
    }
}

bool Is_I(int type) {
    return Profile_Is_I_Family(type) != 0;
}

// Compares widths d3 with d5 and thicknesses d4 with d6; meaningful only for profiles that store a
// second flange in d5 and d6.
bool Equal_Flanges(const Steel_Profile* p) {
    return Equal(p->d3, p->d5) && Equal(p->d4, p->d6);
}

// The two throats of an I profile differ in kind or size.
bool Throats_Differ(const Steel_Profile* p) {
    // When this is false, both welds are of one kind and size, so the callers may describe the
    // pair by the upper weld alone.
    return p->full_penetration_upper != p->full_penetration_lower ||
           std::fabs(p->a_o - p->a_u) > 0.001;
}

// "oben ..." and "unten ..." of the two web-to-flange welds of an I profile;
// note follows a full-penetration weld.
void Upper_And_Lower_Throats(Printer& out, const Steel_Profile* p, const char* note,
                             const char* separator) {
    if (p->full_penetration_upper)
        out("oben durchgeschweißt%s"_cp, note);
    else
        out("oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, p->a_o);
    out("%s", separator);
    if (p->full_penetration_lower)
        out("unten durchgeschweißt%s"_cp, note);
    else
        out("unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, p->a_u);
}

// Construction after the short dimensions, on the same line.
void Construction_Suffix(Printer& out, const Steel_Profile* p) {
    const int t = p->type;
    // These types get no suffix: bars have no weld or root radius to name, and the short
    // dimensions of the others have already ended the line.
    if (t == kType_Flat_Bar || t == kType_Round_Bar || t == kType_Tube || t == kType_Box ||
        t == kType_Trapezoid)
        return;
    if (p->rolled) {
        if (Is_I(t)) {
            if (p->r > 0.1) out(",  gewalzt mit r = %.1lf mm", p->r);
            return;
        }
        out(",  gewalzt");
        const bool channel = Profile_Family_Of(t) == kFamily_Channel;
        if (p->r > 0.1 || p->r2 > 0.1) {
            out(" mit");
            if (p->r > 0.1) out(" r = %.1lf mm", p->r);
            if (p->r2 > 0.1 && !channel)
                out("%s r╬\\2╬r = %.1lf mm"_cp, p->r > 0.1 ? "," : "", p->r2);
        }
    } else if (Is_I(t)) {
        // Throats of 0.1 mm or less count as not given. When neither exceeds that, nothing is said
        // about the welds, whatever the penetration flags hold.
        if (p->a_o <= 0.1 && p->a_u <= 0.1) return;
        if (Equal_Flanges(p))
            out("\n%s", out.Prefix());
        else
            out(",  ");
        if (Throats_Differ(p)) {
            Upper_And_Lower_Throats(out, p, "", ",  ");
        } else if (p->full_penetration_upper) {
            // Throats_Differ was false, so the upper flag holds for the lower weld as well.
            out("durchgeschweißt"_cp);
        } else {
            out("Kehlnaht a = %.1lf mm", p->a_o);
        }
    } else if (Profile_Family_Of(t) == kFamily_Tee) {
        // A tee has a single web-to-flange weld, kept in the upper flag and in a_o; the lower
        // fields are not read.
        if (p->full_penetration_upper)
            out(",  durchgeschweißt"_cp);
        else
            out(",  Kehlnaht a = %.1lf mm", p->a_o);
    } else {
        out(",  durchgeschweißt"_cp);
    }
    // Hollow sections are named by how they were finished, rolled or welded.
    if (t == kType_Rectangular_Hollow) out(",  %sgefertigt", Finish(p));
}

// Construction line of the long form (types 3 to 16).
void Construction_Line(Printer& out, const Steel_Profile* p) {
    const int t = p->type;
    // A range test on the type numbers, so it relies on their order: a new type numbered between
    // angle and box gets a construction line without further change here.
    if (t < kType_Angle || t > kType_Box) return;
    const char* pre = out.Prefix();
    if (p->rolled) {
        if (p->r <= 0.1 && p->r2 <= 0.1) return;
        // The ending turns the stem into "Ausrundungsradius" for one radius or "Ausrundungsradien"
        // for two. A rolled profile without any radius above 0.1 mm has returned before, so a
        // number always follows.
        out("%sgewalztes Profil, Ausrundungsradi%s", pre, p->r > 0.1 && p->r2 > 0.1 ? "en" : "us");
        // The comma is written only when the second radius follows, which keeps a line with r
        // alone free of a trailing comma.
        if (p->r > 0.1) out(" r = %.1lf mm%s", p->r, p->r2 > 0.1 ? "," : "");
        if (p->r2 > 0.1) out(" r╬\\2╬r = %.1lf mm"_cp, p->r2);
        out("\n");
        return;
    }
    if (p->a_o <= 0.1 && p->a_u <= 0.1) return;
    out("%sgeschweißtes Profil"_cp, pre);
    if (Is_I(t)) {
        if (Throats_Differ(p)) {
            out(": ");
            Upper_And_Lower_Throats(out, p, " (DHV-Naht)", ", ");
        } else if (p->full_penetration_upper) {
            out(", durchgeschweißt (DHV-Naht)"_cp);
        } else {
            out(", Kehlnahtdicke a = %.1lf mm", p->a_o);
        }
    } else if (t == kType_Angle || t == kType_C || t == kType_Rectangular_Hollow || t == kType_U ||
               t == kType_Box) {
        // For these types the text is fixed and the penetration flags are not consulted.
        out(" (durchgeschweißt)"_cp);
    } else if (p->full_penetration_upper) {
        out(", durchgeschweißt (DHV-Naht)"_cp);
    } else {
        out(", Kehlnahtdicke a = %.1lf mm", p->a_o);
    }
    out("\n");
}

// ---- Section values ------------------------------------------------------------

void Long_Values(Printer& out, const Steel_Profile* p) {
    // Expects a profile whose section values have just been computed. The record is in mm, and the
    // output in cm: areas are scaled by 0.01, section moduli by 0.001, second moments by 1e-4 and
    // the warping constant by 1e-6, so 5380 mm² prints as 53.80 cm².
    const int t = p->type;
    const char* pre = out.Prefix();
    if (t == kType_Trapezoid) {
        out("%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp,
            pre, p->d_w, p->c_fo);
    } else if (t == kType_Box) {
        out("%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  "_cp, pre, p->d_w);
        if (Equal(p->d3, p->d5))
            out("lichte Flanschbreite b╬\\f╬r = %.1lf mm"_cp, p->c_fo);
        else
            out("lichte Flanschbreiten c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm"_cp, p->c_fo,
                p->c_fu);
        out("\n");
    } else if (t >= kType_Angle && t <= kType_Half_I && t != kType_Tube) {
        out("%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, pre, p->d_w);
        if (t != kType_Rectangular_Hollow) {
            if (Equal(p->c_fo, p->c_fu))
                out("%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp,
                    pre, p->c_fo);
            else
                out("%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm,  "
                    "c╬\\fu╬r = %.1lf mm\n"_cp,
                    pre, p->c_fo, p->c_fu);
        }
    }
    // Only angles and channels get the horizontal centroid distance as well; for the others the
    // line gives the distance from the top alone.
    if (t == kType_Angle || Profile_Family_Of(t) == kFamily_Channel)
        out("%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm\n"_cp, pre,
            p->y_s, p->z_s);
    else
        out("%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, pre, p->z_s);
    // One coordinate beyond 0.01 mm is enough to print both, so the other may appear as 0.0.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        out("%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm\n"_cp,
            pre, p->y_M, p->z_M);
    out("%sQuerschnittsfläche A = %.2lf cm²"_cp, pre, p->A * 0.01);
    // The limit applies to the value in cm, so a perimeter of 1 mm or less is treated as not
    // available and left out.
    if (p->U * 0.1 > 0.1) out(",  Umfang U = %.2lf cm", p->U * 0.1);
    out("\n");
    out("%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r"_cp, pre,
        p->I_y * 1e-4, p->I_z * 1e-4);
    if (std::fabs(p->I_yz * 1e-4) > 0.01) out(",  I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
    // Principal moments matter only when the principal axes are turned against y and z. They are
    // not stored in the profile but derived here from the three moments.
    if (std::fabs(p->alpha) > 0.01) {
        double I_1, I_2;
        Principal_Second_Moments(p->I_y, p->I_z, p->I_yz, &I_1, &I_2);
        out("\n%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r,  "
            "Hauptachsendrehwinkel ║ = %.2lf°"_cp,
            pre, I_1 * 1e-4, I_2 * 1e-4, p->alpha);
    }
    out("\n");
    // Either modulus above 1 mm³ prints the pair. Both stay out when neither has been delivered.
    if (p->W_pl_y * 0.001 > 0.001 || p->W_pl_z * 0.001 > 0.001)
        out("%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·,  W╬\\pl,z╬r = %.2lf cm·\n"_cp,
            pre, p->W_pl_y * 0.001, p->W_pl_z * 0.001);
    out("%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n"_cp, pre,
        p->A_vy * 0.01, p->A_vz * 0.01);
    if (p->I_T * 1e-4 > 0.001)
        out("%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, pre, p->I_T * 1e-4);
    if (p->I_w * 1e-6 > 0.001)
        out("%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, pre, p->I_w * 1e-6);
}

// Shorter than Long_Values in content too: perimeter, plastic moduli, shear areas and warping
// constant are not written here, even though they may have been computed.
void Short_Values(Printer& out, const Steel_Profile* p) {
    const char* pre = out.Prefix();
    // Items on the current line; a sixth item starts a new line.
    int c = 4, k = 3;
    // Called before an item, it writes the separator and keeps c in step: after five items it
    // breaks the line and restarts at 1, otherwise it puts a comma and counts up.
    auto next = [&]() {
        if (c == 5) {
            out("\n%s", pre);
            c = 1;
        } else {
            out(",  ");
            ++c;
        }
    };
    out("%sA = %.2lf cm²,  I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r"_cp, pre, p->A * 0.01,
        p->I_y * 1e-4, p->I_z * 1e-4);
    if (std::fabs(p->I_yz * 1e-4) > 0.01) {
        out(",  I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
        // The product moment is a fourth item, so both counts move up by one.
        c = 5, k = 4;
    }
    const bool torsion = p->I_T * 1e-4 > 0.001;
    bool y_s_done = false;
    if (std::fabs(p->alpha) > 0.01) {
        out(",  ║ = %.2lf°"_cp, p->alpha);
        if (torsion) {
            // With I_yz and the angle the first line is full at five items, so the torsion
            // constant opens the second line as item 1; y_s and z_s then become items 2 and 3.
            // Without I_yz it is the fifth item and closes the line.
            if (c == 5) {
                out("\n%s", pre);
                c = 1;
            } else {
                out(",  ");
                c = 5;
            }
            out("I╬\\T╬r = %.2lf cm╬/4╬r"_cp, p->I_T * 1e-4);
        }
    } else if (torsion) {
        out(",  I╬\\T╬r = %.2lf cm╬/4╬r"_cp, p->I_T * 1e-4);
    } else {
        if (std::fabs(p->y_s) > 0.01)
            out(",  y╬\\s╬r = %.1lf mm"_cp, p->y_s);
        else
            c = k;
        // y_s has been dealt with in this branch, whether printed or found to be zero; the flag
        // keeps the test below from handling it again.
        y_s_done = true;
    }
    if (!y_s_done && std::fabs(p->y_s) > 0.01) {
        next();
        out("y╬\\s╬r = %.1lf mm"_cp, p->y_s);
    }
    if (std::fabs(p->z_s) > 0.01) {
        next();
        out("z╬\\s╬r = %.1lf mm"_cp, p->z_s);
    }
    // The two shear centre distances stay together as one entry. No item follows, so c need not be
    // updated any more.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01) {
        if (c == 5)
            out("\n%s", pre);
        else
            out(",  ");
        out("y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm"_cp, p->y_M, p->z_M);
    }
    out("\n");
}

// Does nothing without the material bit, so callers may call it unconditionally. Only the two
// detail bits of the flags are handed on.
void Material_Block(const Steel_Profile* p, FILE* file, int with_values, int flags) {
    if (flags & kProfile_Print_Material)
        Material_Print(&p->material, file, flags & (kProfile_Print_Beta_W | kProfile_Print_E),
                       with_values, "");
}

}  // namespace

void Principal_Second_Moments(double I_y, double I_z, double I_yz, double* I_1, double* I_2) {
    // atan2 keeps the quadrant: I_1 is the major moment also for I_y = I_z
    // (equal-leg angles) and for I_y < I_z.
    const double two_phi = std::atan2(-2.0 * I_yz, I_y - I_z);
    const double mean = (I_y + I_z) / 2;
    // With that angle r equals half the root of (I_y - I_z)² + 4 I_yz² and is never negative. For
    // I_y = I_z = 100 and I_yz = -60 the doubled angle is 90 degrees, r is 60, and the moments are
    // 160 and 40. For 50 and 150 without I_yz, r is 50 and they are 150 and 50.
    const double r = (I_y - I_z) / 2 * std::cos(two_phi) - I_yz * std::sin(two_phi);
    // Either output may be null when the caller needs only one moment.
    if (I_1) *I_1 = mean + r;
    if (I_2) *I_2 = mean - r;
}

// Without a profile or file nothing is printed. The source of the profile decides how much
// appears: parametrised ones get everything, catalogue ones without values only name and material,
// and other sources only the material.
void Print_Profile_Parameters(const Steel_Profile* p_in, FILE* file, int long_form, int with_values,
                              int flags) {
    if (!p_in || !file) return;
    Steel_Profile copy;
    Copy_Profile(p_in, &copy);
    // p points at the copy, so the values that Compute_Profile_Values stores further down are what
    // the value writers read through p.
    const Steel_Profile* p = &copy;
    Printer out(file);
    const char* pre = out.Prefix();

    switch (p->source) {
        case kProfile_Parametrised: {
            const int t = p->type;
            // The type is checked before it indexes the name table, because the heading is printed
            // before impossible types are turned away; such a type gets an empty name in the
            // brackets.
            const char* name = t >= 0 && t < kProfile_Types ? Profile_Type_Names[t] : "";
            out("%sProfilparameter (%s):\n", pre, Trimmed(name, 12).text);
            break;
        }
        case kProfile_Catalogue:
            out("%sProfil  %s", pre, Trimmed(p->name, kProfile_Name_Size).text);
            // With values requested the name is only the heading, and dimensions and values follow
            // below. Otherwise the name, with the material on the same line if asked for, is the
            // whole output.
            if (with_values) {
                out("\n");
                break;
            }
            if (flags & kProfile_Print_Material) {
                out(",  ");
                Material_Block(p, file, 0, flags);
            } else {
                out("\n");
            }
            return;
        default:
            Material_Block(p, file, with_values, flags);
            return;
    }

    // The block below the heading is indented by a further 0.3. The old indent is kept because
    // every way out from here on has to put it back, or later output would stay shifted.
    const double indent = OLI_Get_Left_Indent();
    OLI_Set_Left_Indent(indent + 0.3);
    const int t = p->type;
    if (t == kType_Default || t >= kProfile_Types) {
        out("%s╬HProfil nicht möglich %s\n"_cp, pre, Markup_Error_Exclamation());
        OLI_Set_Left_Indent(indent);
        return;
    }

    if (long_form) {
        if (!Long_Dimensions(out, p)) out("\n");
        Construction_Line(out, p);
    } else if (t == kType_Flat_Bar && !with_values && (flags & kProfile_Print_Material)) {
        Short_Dimensions(out, p);
        out(",  ");
        Material_Block(p, file, 0, flags);
        OLI_Set_Left_Indent(indent);
        return;
    } else {
        const bool closed = Short_Dimensions(out, p);
        // Must run before the line end is written, since the suffix continues the line of the
        // dimensions.
        Construction_Suffix(out, p);
        if (!closed) out("\n");
    }

    if (with_values) {
        // Asks for both plastic moduli for this one computation. The flag is global state, so it
        // is cleared straight afterwards to keep later computations from asking for them too.
        Set_Plastic_Moduli_Flag(1);
        Compute_Profile_Values(&copy, nullptr, 0, "");
        Set_Plastic_Moduli_Flag(0);
        if (long_form)
            Long_Values(out, p);
        else
            Short_Values(out, p);
    }
    Material_Block(p, file, with_values, flags);
    OLI_Set_Left_Indent(indent);
}

// Cross-section class of a steel profile part by part, for the elastic
// stress distribution of N, M_y and M_z (EN 1993-1-1 5.5.2, Table 5.2).
#include <algorithm>
#include <cmath>

#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Compression factor and largest compressive stress of one part.
struct Part_Stress {
    // alpha is 0 without compression, a share up to 1 for a part with a stress change, or
    // kAlpha_Full_Compression; a minus sign marks an outstand whose free edge is in tension. The
    // defaults therefore mean "not compressed".
    double alpha = 0.0;
    double sigma = 0.0;
};

// Elastic stress plane, compression positive: y from the web axis (+ to the
// right), z from the centroid downward.  M_y > 0 compresses the top (z < 0),
// M_z > 0 the side y > 0.
struct Stress_Plane {
    // n is the uniform stress, a and b are the stress gradients along y and z, so two end points
    // fix the stress along a straight part.
    double n = 0.0, a = 0.0, b = 0.0;
    double At(double y, double z) const { return n + a * y + b * z; }
};

// The part from (y1, z1) to (y2, z2).  For an outstand the second end is
// its free edge, and alpha comes back negative when that edge is in tension.
Part_Stress Evaluate_Part(const Stress_Plane& s, double y1, double z1, double y2, double z2,
                          bool outstand) {
    const double s1 = s.At(y1, z1), s2 = s.At(y2, z2);
    Part_Stress r;
    // Both ends must be strictly positive for the 1000 mark. An end at exactly 0 opposite a
    // compressed one falls to the last branch and gives alpha = 1.
    if (s1 > 0.0 && s2 > 0.0) {
        r.alpha = kAlpha_Full_Compression;
    } else if (s1 <= 0.0 && s2 <= 0.0) {
        return r;
    } else {
        const double c = std::max(s1, s2), t = std::min(s1, s2);
        // Example: 100 at the root and -50 at the tip give 100 / 150 = 0.667, returned as -0.667
        // for an outstand because the tip is in tension.
        r.alpha = c / (c - t);  // compressed share of the flat width
        // A sliver of compression is dropped before the sign is set; Check_Part_Class would give
        // class 0 for such a share anyway. sigma still gets the positive edge stress.
        if (r.alpha <= 0.01) r.alpha = 0.0;
        if (outstand && s2 < 0.0) r.alpha = -r.alpha;
    }
    r.sigma = std::max(s1, s2);
    return r;
}

// The more compressed of the two outstands of a flange governs.
Part_Stress Governing(const Part_Stress& a, const Part_Stress& b) {
    // Stress decides first, because it can differ while both alphas are at the 1000 mark. The
    // shares are compared by magnitude, as their sign only tells which edge is in tension.
    if (a.sigma != b.sigma) return a.sigma > b.sigma ? a : b;
    if (std::fabs(a.alpha) != std::fabs(b.alpha))
        return std::fabs(a.alpha) > std::fabs(b.alpha) ? a : b;
    return a.alpha >= b.alpha ? a : b;  // free edge in compression is the less favourable
}

// Two outstands of a flange: roots at +-root, tips at +-tip, at height z.
Part_Stress Flange_Outstands(const Stress_Plane& s, double root, double tip, double z) {
    // The tip must be passed as the second point: Evaluate_Part takes the sign of alpha from that
    // end.
    return Governing(Evaluate_Part(s, root, z, tip, z, true),
                     Evaluate_Part(s, -root, z, -tip, z, true));
}

// The flags tell a part the family lacks from one that exists but has no compression; both would
// otherwise show alpha = 0.
struct Profile_Parts {
    Part_Stress top, bottom, web;
    bool has_top = false, has_bottom = false, has_web = false;
};

// The parts of the profile's type in the stress plane.
Profile_Parts Evaluate_Profile(const Steel_Profile* p, const Stress_Plane& s) {
    double c_o = 0, c_u = 0, c_2 = 0;
    Get_Profile_Corner_Legs(p, &c_o, &c_u, &c_2);
    const Profile_Family f = Profile_Family_Of(p->type);
    const bool boxed = f == kFamily_Rectangular_Hollow || f == kFamily_Box;
    // Subtracting zs turns a depth counted from the top into the centroid coordinate that
    // Stress_Plane expects.
    const double tw = p->d2, zs = p->z_s, ys = p->y_s;
    Profile_Parts r;

    // Top flange.
    if (f == kFamily_I || f == kFamily_Channel || f == kFamily_Tee) {
        r.top = Flange_Outstands(s, tw / 2 + c_o, p->d3 / 2, p->d4 / 2 - zs);
        r.has_top = true;
    } else if (boxed) {
        // An internal part between the two webs, with its ends mirrored about y = 0. It has no
        // free edge, so alpha stays positive.
        const double y = p->d3 / 2 - tw - c_2;
        r.top = Evaluate_Part(s, -y, p->d4 / 2 - zs, y, p->d4 / 2 - zs, false);
        r.has_top = true;
    } else if (f == kFamily_Angle) {  // second leg, from its root to its tip
        const double z = p->d1 - zs - p->d4 / 2;
        // This leg lies on the side of negative y, so the tip is the end with the more negative y
        // and is passed second.
        r.top = Evaluate_Part(s, -ys - p->d2 - c_o, z, -ys - p->d3, z, true);
        r.has_top = true;
    }

    // Bottom flange; channels have their second flange there as well.
    if (f == kFamily_I) {
        r.bottom = Flange_Outstands(s, tw / 2 + c_u, p->d5 / 2, p->d1 - zs - p->d6 / 2);
        r.has_bottom = true;
    } else if (f == kFamily_Channel) {
        // The second flange reuses d3 and d4 of the first, in line with Classify_Family, which
        // takes one c and one t for both.
        r.bottom = Flange_Outstands(s, tw / 2 + c_o, p->d3 / 2, p->d1 - zs - p->d4 / 2);
        r.has_bottom = true;
    } else if (boxed) {
        const double y = p->d5 / 2 - tw - c_2;
        const double z = p->d1 - zs - p->d6 / 2;
        r.bottom = Evaluate_Part(s, -y, z, y, z, false);
        r.has_bottom = true;
    }

    // Web.
    if (f == kFamily_Flat_Bar || f == kFamily_I || f == kFamily_Channel || f == kFamily_Tee) {
        r.web = Evaluate_Part(s, 0, p->d4 + c_o - zs, 0, p->d1 - c_u - zs - p->d6, false);
        r.has_web = true;
    } else if (boxed) {
        const double y = tw / 2 - p->d3 / 2;
        r.web = Evaluate_Part(s, y, p->d4 + c_2 - zs, y, p->d1 - c_2 - zs - p->d6, false);
        r.has_web = true;
    } else if (f == kFamily_Angle) {  // first leg
        const double y = -(p->d2 / 2 + ys);
        r.web = Evaluate_Part(s, y, -zs, y, p->d1 - c_o - zs - p->d4, false);
        r.has_web = true;
    }
    return r;
}

void Set(double* out, double v) {
    if (out) *out = v;
}

}  // namespace

// Turns the internal forces into a stress plane and reads it at the ends of each part. Three cases
// leave earlier: no moment, round sections, and second moments of area that define no plane.
void Part_Compression_Factors(const Steel_Profile* p, double* alpha_top, double* alpha_bottom,
                              double N, double M_y, double M_z, double* alpha_web,
                              double* sigma_top, double* sigma_bottom, double* sigma_web,
                              FILE* file) {
    double* const all[6] = {alpha_top, alpha_bottom, alpha_web, sigma_top, sigma_bottom, sigma_web};
    // Zeroing comes before any return, so a null profile, pure tension or a part the type lacks
    // leaves defined values behind.
    for (double* o : all) Set(o, 0.0);
    if (!p) return;
    const double n = p->A != 0.0 ? N / p->A : 0.0;

    // Without moments the stress is the same everywhere, so no geometry is needed. The flange
    // outputs are set even for types that have no flange; Classify_Family picks what it uses.
    if (std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) {
        if (std::fabs(N) < 0.1 || N <= 0.001) return;
        for (double* a : {alpha_top, alpha_bottom, alpha_web}) Set(a, kAlpha_Full_Compression);
        for (double* s : {sigma_top, sigma_bottom, sigma_web}) Set(s, n);
        return;
    }

    // Round: the web values at the extreme fibres.
    if (p->type == kType_Round_Bar || p->type == kType_Tube) {
        // Any axis through the centre of a round section is a principal one, so the two moments
        // combine to one resultant.
        const double m = p->I_y > 0.0 ? p->d1 / 2 * std::hypot(M_y, M_z) / p->I_y : 0.0;
        const double c = n + m, t = n - m;
        if (c > 0.0) {
            // Example: n = 50 and m = 150 give edge stresses of 200 and -100 and alpha = 200 / 300
            // = 0.667. The flange outputs stay 0.
            Set(alpha_web, t > 0.0 ? kAlpha_Full_Compression : c / (c - t));
            Set(sigma_web, c);
        }
        return;
    }

    // Determinant of the equations for biaxial bending. With I_yz = 0 the plane below reduces to
    // the gradients M_z / I_z along y and -M_y / I_y along z.
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    // Written as a negation so that a NaN also takes this branch instead of spreading through the
    // divisions.
    if (!(D > 0.0)) {
        // No stress plane: under compression every part of the type counts
        // as entirely compressed (the least favourable class limits).
        if (N <= 0.0) return;
        // The unit plane serves only to learn which flanges the type has; its alphas and stresses
        // are not used.
        const Profile_Parts parts = Evaluate_Profile(p, Stress_Plane{1.0, 0.0, 0.0});
        // 1.0 selects the same limits as the 1000 mark, since both end above 0.99 in
        // Check_Part_Class. The extra angle conditions of Classify_Family ask for 1000 and are not
        // entered with this value.
        if (parts.has_top) Set(alpha_top, 1.0), Set(sigma_top, n);
        if (parts.has_bottom) Set(alpha_bottom, 1.0), Set(sigma_bottom, n);
        Set(alpha_web, 1.0), Set(sigma_web, n);
        return;
    }
    // Tension positive: sigma = [(M_y I_z + M_z I_yz) z - (M_z I_y + M_y I_yz) y] / D.
    const Stress_Plane s{n, (M_z * p->I_y + M_y * p->I_yz) / D,
                         -(M_y * p->I_z + M_z * p->I_yz) / D};
    const Profile_Parts parts = Evaluate_Profile(p, s);
    bool elastic = false;  // a factor of the stress plane that is not 1
    auto put = [&elastic](bool has, const Part_Stress& ps, double* a, double* sg) {
        if (!has) return;
        Set(a, ps.alpha);
        Set(sg, ps.sigma);
        // An alpha of 0 and the 1000 mark also differ from 1, so they trigger the remark as well.
        if (a && std::fabs(ps.alpha - 1.0) > 0.01) elastic = true;
    };
    put(parts.has_top, parts.top, alpha_top, sigma_top);
    put(parts.has_bottom, parts.bottom, alpha_bottom, sigma_bottom);
    put(parts.has_web, parts.web, alpha_web, sigma_web);
    if (file && elastic)
        OLI_Printf(file, "%sDer Beiwert ║ wird elastisch ermittelt.\n"_cp, OLI_Line_Prefix);
}

const char* Section_Method_Name(int method) {
    return method ? "Elastisch-Plastisch" : "Elastisch-Elastisch";
}

// Any nonzero method admits class 2, a negative one included; the callers below that take a method
// for a profile return before this for negative values.
int Section_Method_Admitted_Class(int method) {
    return method ? 2 : 3;
}

void Print_Section_Method(FILE* file, int method, int detail) {
    if (file && detail > 1)
        OLI_Printf(file, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n"_cp, OLI_Line_Prefix,
                   Section_Method_Name(method), Section_Method_Admitted_Class(method));
}

// what must take the line prefix and then the class, in that order. The verdict is the same
// without a file, and classes 0 and -1 count as not exceeding.
int Print_Class_Verdict(FILE* file, Printf_Format<const char*, int> what, int cls, int admitted) {
    const int exceeded = cls > admitted;
    if (!file) return exceeded;
    OLI_Printf(file, what, OLI_Line_Prefix, cls);
    if (exceeded)
        OLI_Printf(file, " %s╬H>╬r%s %d  ê  genauer Nachweis erforderlich %s"_cp,
                   Markup_Color_Red(), Markup_Color_Reset(), admitted, Markup_Error_Exclamation());
    else
        OLI_Printf(file, " ¾ %d  %s"_cp, admitted, Markup_Ok());
    OLI_Printf(file, "\n");
    return exceeded;
}

namespace {

// The compression factors alpha and the stresses sigma of the parts.
struct Part_Factors {
    // Filled by position in Check_Section_Class, so the order of the members must match the braces
    // there.
    double a_top, a_bottom, a_web, s_top, s_bottom, s_web;
};

// The classes of the profile's parts by its family, each through part(name,
// part type, c, t, alpha, sigma), which prints and takes the utilisation.
template <class Part>
void Classify_Family(const Steel_Profile* p, const Part_Factors& k, Part& part, int& top,
                     int& bottom, int& web, FILE* file, int detail) {
    const char* prefix = OLI_Line_Prefix;
    const double a_top = k.a_top, a_bottom = k.a_bottom, a_web = k.a_web;
    const double s_top = k.s_top, s_bottom = k.s_bottom, s_web = k.s_web;
    const double tw = p->d2;
    const auto family = Profile_Family_Of(p->type);
    // Each case sets the classes of the parts its family has. The others keep the 0 of the caller,
    // which cannot win the maximum taken afterwards.
    switch (family) {
        case kFamily_Flat_Bar:
            web = part("", kPart_Internal, p->d1, p->d2, a_web, s_web);
            break;
        case kFamily_Round_Bar:
            // Class 1 is fixed: no ratio is formed, nothing is printed and no utilisation is
            // added.
            web = 1;
            break;
        case kFamily_Angle: {
            top = part("Schenkel 2", kPart_Outstand, p->c_fo, p->d4, a_top, s_top);
            web = part("Schenkel 1", kPart_Outstand, p->d_w, p->d2, a_web, s_web);
            // The 1000 mark is reached only when both ends of a leg are compressed, so this asks
            // for an angle without any tension in its legs.
            const bool compressed = std::fabs(a_top) >= kAlpha_Full_Compression &&
                                    std::fabs(a_web) >= kAlpha_Full_Compression;
            if (std::max(top, web) >= 3 && compressed) {
                if (file && detail >= 1)
                    OLI_Printf(file,
                               "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"_cp,
                               prefix);
                // The ratios are complete here, so the calls pass a thickness of 1. Example with
                // eps = 1 and no raise: r1 = 10 and r2 = 15 give 15 against 15, class 3, and 12.5
                // against 11.5, class 4.
                const double r1 = p->d3 / p->d4, r2 = p->d1 / p->d2;
                const double sigma = std::max(s_top, s_web);
                const int c1 = part("Bedingung 1", kPart_Angle_Condition_1, std::max(r1, r2), 1.0,
                                    kAlpha_Full_Compression, sigma);
                const int c2 = part("Bedingung 2", kPart_Angle_Condition_2, (r1 + r2) / 2, 1.0,
                                    kAlpha_Full_Compression, sigma);
                // The stricter result goes into web alone; that suffices for the profile, whose
                // class is the maximum of all three.
                web = std::max({web, c1, c2});
            }
            break;
        }
        case kFamily_I:
        case kFamily_Rectangular_Hollow: {
            // The flanges of an I section are outstands, those of a hollow
            // section internal parts between its two webs.
            const bool hollow = family == kFamily_Rectangular_Hollow;
            const auto flange = hollow ? kPart_Internal : kPart_Outstand;
            top = part("Flansch oben", flange, p->c_fo, p->d4, a_top, s_top);
            bottom = part("Flansch unten", flange, p->c_fu, p->d6, a_bottom, s_bottom);
            web = part(hollow ? "Stege" : "Steg", kPart_Internal, p->d_w, tw, a_web, s_web);
            break;
        }
        case kFamily_Channel: {
            // Both flanges alike: the more compressed one governs.
            const Part_Stress f = Governing({a_top, s_top}, {a_bottom, s_bottom});
            top = bottom = part("Flansche", kPart_Outstand, p->c_fo, p->d4, f.alpha, f.sigma);
            web = part("Steg", kPart_Internal, p->d_w, tw, a_web, s_web);
            break;
        }
        case kFamily_Tube:
            web = part("", kPart_Tube, p->d1, p->d2, a_web, s_web);
            break;
        case kFamily_Tee:
            top = part("Flansch", kPart_Outstand, p->c_fo, p->d4, a_top, s_top);
            web = part("Steg", kPart_Outstand, p->d_w, tw, a_web, s_web);
            break;
        case kFamily_Z:
            // Evaluate_Profile has no branch for this family, so alpha is set to full compression
            // whatever the forces. A stress of 0 keeps the class-3 limit from being raised.
            top = bottom = part("Flansche", kPart_Outstand, p->c_fo, p->d4, 1.0, 0.0);
            web = part("Steg", kPart_Internal, p->d_w, tw, 1.0, 0.0);
            break;
        case kFamily_Box:
            top = part("Flansch oben", kPart_Internal, p->c_fo, p->d4, a_top, s_top);
            // The overhang is checked only if the flange between the webs has a class, that is,
            // shows compression. It counts as uniformly compressed under the largest stress of
            // that flange and can only worsen the class.
            if (top >= 1 && p->d7 > 0.001)
                top = std::max(top,
                               part("Überstand oben"_cp, kPart_Outstand, p->d7, p->d4, 1.0, s_top));
            bottom = part("Flansch unten", kPart_Internal, p->c_fu, p->d6, a_bottom, s_bottom);
            if (bottom >= 1 && p->d8 > 0.001)
                bottom = std::max(bottom, part("Überstand unten"_cp, kPart_Outstand, p->d8, p->d6,
                                               1.0, s_bottom));
            web = part("Stege", kPart_Internal, p->d_w, tw, a_web, s_web);
            break;
        default:  // 17: no classification
            break;
    }
}

}  // namespace

// Sorts out profiles and forces that give no class, gets alpha and sigma of the parts, classifies
// them through the part lambda and takes the worst. The lambda gathers the utilisation in U, so
// each part has to go through it to count.
int Check_Section_Class(const Steel_Profile* p, double N, double M_y, double M_z, double gamma_M0,
                        int no_raise, int use_E, int* class_top, int* class_bottom, int* class_web,
                        int wanted, double* u, FILE* file, int detail, const char* label) {
    int top = 0, bottom = 0, web = 0;
    double U = 0.0;
    // Every return passes through here, so the out values are written on all paths. The captures
    // are references: the classes and U are read as they stand at the moment of the call.
    auto report = [&](int result) {
        if (class_top) *class_top = top;
        if (class_bottom) *class_bottom = bottom;
        if (class_web) *class_web = web;
        if (u) *u = U;
        return result;
    };
    if (!p) return report(-1);
    // Tested before the type, so an imported section gives 0 even if its type alone would give -1.
    if (p->source == kProfile_Imported) return report(0);
    if (p->type == kType_Default || p->type > kType_Trapezoid) return report(-1);
    // N is compared without its absolute value: pure tension also counts as no compression and
    // gives class 0.
    if (N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) return report(0);
    if (!label) label = "";
    const char* prefix = OLI_Line_Prefix;
    const int shown_wanted = std::min(wanted, 3);

    const double f_y = p->material.f_y;
    const double E = use_E ? p->material.E : 210000.0;
    const double eps = Compute_Epsilon(f_y, E, nullptr);
    // A zero factor is how no_raise reaches Check_Part_Class, which raises the class-3 limit only
    // for a positive product of gamma_M0 and stress.
    const double g = no_raise ? 0.0 : gamma_M0;
    if (file && detail >= 2) {
        OLI_Printf(file, "%sQuerschnittsklasse%s (¥ = %.2lf)"_cp, prefix, label, eps);
        if (wanted > 0) OLI_Printf(file, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", shown_wanted);
        OLI_Printf(file, ": ");
        if (p->type != kType_Round_Bar) OLI_Printf(file, "\n");
    } else if (file && detail == 1 && wanted > 0) {
        OLI_Printf(file, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n"_cp, prefix, shown_wanted);
    }
    // Returning here reports the fault once for the whole profile rather than once per part. It is
    // written at any detail, and all three classes become 4, including those of parts the type
    // lacks.
    if (eps <= 0.0) {  // a grade without yield strength: no class can be formed
        if (file)
            Print_Error_Line(file,
                             "Streckgrenze f╬\\y╬r = 0: Querschnittsklasse nicht ermittelbar"_cp);
        top = bottom = web = 4;
        if (wanted > 0) U = kClass_Fault_Utilisation;
        return report(4);
    }

    double a_top, a_bottom, a_web, s_top, s_bottom, s_web;
    Part_Compression_Factors(p, &a_top, &a_bottom, N, M_y, M_z, &a_web, &s_top, &s_bottom, &s_web,
                             detail >= 2 ? file : nullptr);

    auto part = [&](const char* name, int part_type, double c, double t, double alpha,
                    double sigma) {
        // A part without thickness gets ratio 0, which Check_Part_Class takes as absent and
        // answers with class 0.
        const double ratio = t > 0.001 ? c / t : 0.0;
        double u_part = 0.0;
        const int cls = Check_Part_Class(part_type, wanted, &u_part, ratio, f_y, E, alpha, sigma, g,
                                         file, detail, name);
        // Check_Part_Class leaves its line open and prints nothing for class 0, so the line end is
        // tied to the class to avoid blank lines.
        if (file && detail >= 1 && cls != 0) OLI_Printf(file, "\n");
        U = std::max(U, u_part);
        return cls;
    };

    const Part_Factors k{a_top, a_bottom, a_web, s_top, s_bottom, s_web};
    Classify_Family(p, k, part, top, bottom, web, file, detail);
    const int result = std::max({top, bottom, web});
    if (U > 1.0 && U < 1.001) U = 1.0;

    // Sections with nothing but a web result skip the total, which would repeat their one part.
    // With a flange class the total is written even at detail 0.
    if (file && result >= 1 && (top >= 1 || bottom >= 1)) {
        OLI_Printf(file, "%s%sQ-Klasse %d", prefix, detail >= 1 ? "Gesamt: " : "", result);
        if (U > 0.001)
            OLI_Printf(file, ",  %sU╬\\c/t╬r = %.3lf  %s  1  %s╬r"_cp,
                       detail >= 1 ? "c/t-Ausnutzung " : "", U, Relation_Sign_Le(float(U), 1.0f),
                       U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
        OLI_Printf(file, "\n");
    }
    return report(result);
}

double Section_Class_Utilisation(const Steel_Profile* p, int method, double N, double M_y,
                                 double M_z, double gamma_M0, int no_raise, int use_E, FILE* file,
                                 int detail) {
    if (!p || method < 0 || p->source == kProfile_Imported) return 0.0;
    double u = 0.0;
    // The class is dropped here; only the utilisation against the class the method admits is
    // wanted. It stays 0 for the cases that return early without a class.
    Check_Section_Class(p, N, M_y, M_z, gamma_M0, no_raise, use_E, nullptr, nullptr, nullptr,
                        Section_Method_Admitted_Class(method), &u, file, detail, "");
    return u;
}

int Check_Section_Class_Method(const Steel_Profile* p, int method, double N, double M_y, double M_z,
                               double gamma_M0, int no_raise, int use_E, FILE* file, int detail) {
    if (!p || method < 0 || p->source == kProfile_Imported) return 0;
    Print_Section_Method(file, method, detail);
    // Runs without file and with wanted = 0, so no derivation or utilisation is produced; the
    // print list gets just the method line before and the verdict after.
    const int cls = Check_Section_Class(p, N, M_y, M_z, gamma_M0, no_raise, use_E, nullptr, nullptr,
                                        nullptr, 0, nullptr, nullptr, 0, "");
    return Print_Class_Verdict(file, "%sQ-Klasse des Profils %d", cls,
                               Section_Method_Admitted_Class(method));
}

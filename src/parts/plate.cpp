/*
 * Keeps plate records (start values, copy, comparison, checks, file text, print lines) and works
 * out the tension and shear resistance of a plate section. Plate_Check hands the thickness to the
 * material, so the design values in the record belong to the t of the last check.
 * Plate_Thickness_Limit_Check may change t or the material's user_defined flag without deriving
 * those values again, so it belongs before Plate_Check. The resistance functions take plain
 * numbers instead of a Plate, compute in N and mm, and return N whether or not a print file is
 * given; printed forces are in kN and areas in cm².
 */
#include "parts/plate.h"

#include <cmath>
#include <cstring>

#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// line_format: line prefix, prefix, value, least value, marker;
// message_format: prefix, value, least value.
void Report_Dimension(
    FILE* file, int messages, const char* prefix,
    Printf_Format<const char*, const char*, double, double, const char*> line_format,
    Printf_Format<const char*, double, double> message_format, double value) {
    if (file) {
        const char* marker = Markup_Not_Ok();
        // The least value is fixed at 1.0 mm here, as in the conditions of Plate_Check; a change
        // of the limit has to reach both. The marker goes to the print list only.
        OLI_Printf(file, line_format, OLI_Line_Prefix, prefix, value, 1.0, marker);
    }
    if (messages) PrintMessage(message_format, prefix, value, 1.0);
}

// The record's file fields in file order (printlist/record_fields.h); the
// text of version 0 holds them all.
constexpr Record_Text kText{kPlate_File_Version, "Blechdaten",
                            [](auto& io, auto& p) {
                                // This order is the layout of the joint file, and
                                // kText_Before_Material repeats its first line for reading.
                                // Writing goes through this text and reading through the other, so
                                // a change to one alone makes written plates unreadable.
                                io.Line("t b l", p.t, p.b, p.l);
                                io.Part(p.material);
                            },
                            No_Mend{}, 0};

// The plates of a joint file repeat their dimensions (most are not there:
// zeros): they are kept (Read_Kept_Then), the material after them read as
// io.Part reads it.
constexpr Record_Text kText_Before_Material{
    kPlate_File_Version, "Blechdaten", [](auto& io, auto& p) { io.Line("t b l", p.t, p.b, p.l); },
    No_Mend{}, 0};

}  // namespace

// The record has no padding: a copy of its bytes is the copy of the
// material and the three dimensions.
static_assert(sizeof(Plate) == sizeof(Material) + 3 * sizeof(double));

void Plate_Init(Plate* p) {
    if (!p) return;
    std::memcpy(static_cast<void*>(p), &kPlate_Blank, sizeof *p);
}

// A null source also leaves dst as the blank record, so dst never keeps its old contents after a
// call.
void Plate_Copy(const Plate* src, Plate* dst) {
    if (!dst) return;
    if (!src || src == dst) {  // a copy onto itself leaves the initial record
        Plate_Init(dst);
        return;
    }
    std::memcpy(static_cast<void*>(dst), src, sizeof *dst);
}

// The comparison is built on kText because the shorter text leaves out the material; plates of
// equal size but different steel must differ.
JD_RECORD_TEXT_SAME(Plate, Plates_Equal, kText)

int Plate_Check(Plate* p, FILE* file, int messages, int mask, const char* prefix) {
    // A missing plate counts as no fault. The tests below do not stop at the first hit, so one
    // call can report several faults; a value of exactly 1.0 mm passes.
    if (!p) return 0;
    if (!prefix) prefix = "";
    int result = 0;
    if ((mask & kPlate_Thickness) && p->t < 1.0) {
        Report_Dimension(file, messages, prefix, "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n"_cp,
                         "%sBlechdicke t = %.1lf mm < %.0lf mm"_cp, p->t);
        result = 1;
    }
    if (mask & kPlate_Round) {
        if (mask & (kPlate_Length | kPlate_Width)) {
            // Either the length or the width bit is enough for a round plate, and l is overwritten
            // before the diameter is tested. With b = 200 and l = 80 the record leaves with l =
            // 200, so callers must not keep a separate length in a round plate.
            p->l = p->b;
            if (p->b < 1.0) {
                Report_Dimension(file, messages, prefix,
                                 "%s%sBlechdurchmesser î = %.1lf mm < %.0lf mm  %s\n"_cp,
                                 "%sBlechdurchmesser î = %.1lf mm < %.0lf mm"_cp, p->b);
                result = 1;
            }
        }
    } else {
        if ((mask & kPlate_Length) && p->l < 1.0) {
            Report_Dimension(file, messages, prefix,
                             "%s%sBlechlänge l = %.1lf mm < %.0lf mm  %s\n"_cp,
                             "%sBlechlänge l = %.1lf mm < %.0lf mm"_cp, p->l);
            result = 1;
        }
        if ((mask & kPlate_Width) && p->b < 1.0) {
            Report_Dimension(file, messages, prefix,
                             "%s%sBlechbreite b = %.1lf mm < %.0lf mm  %s\n"_cp,
                             "%sBlechbreite b = %.1lf mm < %.0lf mm"_cp, p->b);
            result = 1;
        }
    }
    if (mask & kPlate_Material) {
        if (Material_Check(&p->material, p->t, file, messages, prefix)) result = 1;
    } else {
        // The material is checked even when the mask does not ask for it, without output and with
        // its result dropped. The call is needed for its side effect: it derives f_y and f_u for
        // the present thickness, which later calculations take from the record.
        Material_Check(&p->material, p->t, nullptr, 0, "");
    }
    return result;
}

int Plate_Write(FILE* file, const Plate* p) {
    return kText.Write(file, p);
}

int Plate_Read(FILE* file, Plate* p) {
    // The lambda continues in the file where the dimension line ended. Its argument is a Material,
    // so the overload of material.h is chosen and not the Plate one, which would call this
    // function again.
    return kText_Before_Material.Read_Kept_Then(
        file, p, [](FILE* f, Plate* into) { return Part_Read(f, into->material); });
}

void Plate_Print_Dimensions(const Plate* p, FILE* file, int mask, int design, const char* index) {
    if (!p || !file || !mask) return;
    if (!index) index = "";
    // The first item printed takes the line prefix and each later one a comma, whichever mask bits
    // are set. Mask 0x60 gives prefix, thickness, comma, width; mask 0x20 gives prefix, width.
    const char* separator = OLI_Line_Prefix;
    auto item = [&](Printf_Format<const char*, const char*, double> format, double value) {
        OLI_Printf(file, format, separator, index, value);
        separator = ",  ";
    };
    if (mask & kPlate_Thickness) item("%sDicke t╬\\%s╬r = %.1lf mm"_cp, p->t);
    if (mask & kPlate_Round) {
        if (mask & (kPlate_Length | kPlate_Width))
            item("%sDurchmesser î╬\\%s╬r = %.1lf mm"_cp, p->b);
    } else {
        if (mask & kPlate_Width) item("%sBreite b╬\\%s╬r = %.1lf mm"_cp, p->b);
        if (mask & kPlate_Length) item("%sLänge l╬\\%s╬r = %.1lf mm"_cp, p->l);
    }
    if (mask & kPlate_Material) {
        // A table grade without design values continues on the line of the dimensions, so it needs
        // the current separator: a comma after a dimension, the line prefix if none was printed.
        // User strengths or design values start on a new line instead.
        if (!design && !p->material.user_defined)
            OLI_Printf(file, "%s", separator);
        else
            OLI_Printf(file, "\n");
        Material_Print(&p->material, file, mask, design, index);
    } else {
        OLI_Printf(file, "\n");
    }
}

double Plate_Print_Shear_Resistance(double f_y, double f_u, double t, double L, double L_net,
                                    double gamma_M0, double gamma_M2, FILE* file, int level,
                                    const char* symbol) {
    // A partial factor of 0.01 or less switches its part off and also avoids the division by zero.
    // Example: L = 200, t = 10, f_y = 235 and gamma_M0 = 1.0 give 470000 / 1.732 = 271355 N,
    // printed as 271.35 kN.
    const double V_pl = gamma_M0 > 0.01 ? L * t * f_y / (kSqrt3 * gamma_M0) : 0.0;
    const double V_u = gamma_M2 > 0.01 ? L_net * t * f_u / (kSqrt3 * gamma_M2) : 0.0;
    const bool both = V_pl > 0.01 && V_u > 0.01;
    // The minimum is taken only when both parts exist; otherwise the zero of the part left out
    // would win and the plate would have no resistance.
    const double V_Rd = both ? std::fmin(V_pl, V_u) : (V_pl > 0.01 ? V_pl : V_u);
    if (!file) return V_Rd;

    // Only a one-character symbol is accepted for the section length; null, empty or longer text
    // falls back to h.
    const char* sym = (symbol && std::strlen(symbol) == 1) ? symbol : "h";
    // With a single part, its formula follows directly on this heading. With two parts, each gets
    // a line under its own name and the heading comes last, in front of the minimum.
    if (!both) OLI_Printf(file, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, OLI_Line_Prefix);
    if (V_pl > 0.01) {
        if (both) OLI_Printf(file, "%sV╬\\pl,Rd╬r"_cp, OLI_Line_Prefix);
        OLI_Printf(file, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN"_cp, Times_Sign,
                   Times_Sign, V_pl * 0.001);
        // Level 2 and above adds the area and the length used. L and t are in mm, so the factor
        // 0.01 turns 200 x 10 = 2000 mm² into 20 cm².
        if (level > 1)
            OLI_Printf(file, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"_cp, sym,
                       Times_Sign, L * t * 0.01, sym, L);
        OLI_Printf(file, "\n");
    }
    if (V_u > 0.01) {
        if (both) OLI_Printf(file, "%sV╬\\u,Rd╬r"_cp, OLI_Line_Prefix);
        OLI_Printf(file, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN"_cp,
                   Times_Sign, Times_Sign, V_u * 0.001);
        if (level > 1)
            OLI_Printf(file,
                       "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"_cp,
                       sym, Times_Sign, L_net * t * 0.01, sym, L_net);
        OLI_Printf(file, "\n");
    }
    if (both) {
        OLI_Printf(file, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, OLI_Line_Prefix);
        if (level > 0) OLI_Printf(file, "%s", " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
        OLI_Printf(file, " = %.2lf kN\n", V_Rd * 0.001);
    }
    return V_Rd;
}

namespace {

// The lines of N_pl,Rd and N_u,Rd where both sections are listed (level 1
// and above).
void Print_Gross_Line(double N_pl, double A, FILE* file, int level) {
    // The force comes in N and is scaled here, but the area is expected in cm² already; the
    // callers convert it.
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    if (level > 1) OLI_Printf(file, "plastische Zugbeanspruchbarkeit ");
    OLI_Printf(file, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, Times_Sign,
               N_pl * 0.001);
    if (level > 1) OLI_Printf(file, "  mit A = b%st = %.2lf cm²"_cp, Times_Sign, A);
    OLI_Printf(file, "\n");
}

void Print_Net_Fracture_Line(double N_u, double A_net, FILE* file, int level) {
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    if (level > 1) OLI_Printf(file, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
    OLI_Printf(file, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp, Times_Sign,
               Times_Sign, N_u * 0.001);
    if (level > 1)
        OLI_Printf(file, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²"_cp, Times_Sign, A_net);
    OLI_Printf(file, "\n");
}

}  // namespace

double Plate_Print_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE* file, int level) {
    // Example: b = 200, b_net = 156, t = 10, f_y = 235, f_u = 360, gamma_M0 = 1.0 and gamma_M2 =
    // 1.25 give N_pl = 470000 N and N_u = 0.9 x 1560 x 360 / 1.25 = 404352 N, so the net section
    // governs.
    const double N_pl = gamma_M0 > 0.01 ? b * t * f_y / gamma_M0 : 0.0;
    const double N_u = gamma_M2 > 0.01 ? 0.9 * b_net * t * f_u / gamma_M2 : 0.0;
    const bool both = N_pl > 0.01 && N_u > 0.01;
    const double N_Rd = both ? std::fmin(N_pl, N_u) : (N_pl > 0.01 ? N_pl : (N_u > 0.01 ? N_u : 0));
    // Without a resistance nothing is printed, so the branches below can rely on at least one part
    // being above 0.01 N.
    if (!file || N_Rd <= 0.01) return N_Rd;

    const double A = b * t * 0.01, A_net = b_net * t * 0.01;
    if (both) {
        // Level 0 prints the result alone; from level 1 on, both parts are listed first and the
        // minimum refers to them by name.
        if (level < 1) {
            OLI_Printf(file, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, OLI_Line_Prefix);
            OLI_Printf(file, " = %.2lf kN\n", N_Rd * 0.001);
            return N_Rd;
        }
        Print_Gross_Line(N_pl, A, file, level);
        Print_Net_Fracture_Line(N_u, A_net, file, level);
        OLI_Printf(file, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, OLI_Line_Prefix);
        OLI_Printf(file, "%s", " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp);
        OLI_Printf(file, " = %.2lf kN\n", N_Rd * 0.001);
        return N_Rd;
    }
    // Only one part is left here, so formula and result share a line and no minimum is named.
    OLI_Printf(file, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, OLI_Line_Prefix);
    if (level < 1) {
        OLI_Printf(file, " = %.2lf kN", N_Rd * 0.001);
    } else if (N_pl > 0.01) {
        OLI_Printf(file, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r"_cp, Times_Sign);
        OLI_Printf(file, " = %.2lf kN", N_Rd * 0.001);
        if (level > 1)
            OLI_Printf(file, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, Times_Sign, A, b);
    } else {
        OLI_Printf(file, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r"_cp, Times_Sign,
                   Times_Sign);
        OLI_Printf(file, " = %.2lf kN", N_Rd * 0.001);
        if (level > 1)
            OLI_Printf(
                file,
                ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  └╬\\Mu╬r = %.2lf"_cp,
                Times_Sign, A_net, b_net, gamma_M2);
    }
    OLI_Printf(file, "\n");
    return N_Rd;
}

double Plate_Print_Tension_Resistance_Category_C(double f_y, double f_u, double t, double b,
                                                 double b_net, double gamma_M0, double gamma_M2,
                                                 FILE* file, int level) {
    // A positive N_net implies that gamma_M0 is above 0.01, which is why N_pl below is divided
    // without a test of its own.
    const double N_net = gamma_M0 > 0.01 ? b_net * t * f_y / gamma_M0 : 0.0;
    if (N_net <= 0.01)  // no net section to yield
        return Plate_Print_Tension_Resistance(f_y, f_u, t, b, b_net, gamma_M0, gamma_M2, file,
                                              level);
    const double N_pl = b * t * f_y / gamma_M0;
    const double N_u = gamma_M2 > 0.01 ? 0.9 * b_net * t * f_u / gamma_M2 : 0.0;
    const bool fracture = N_u > 0.01;
    // Without a fracture part N_net stands in for it and leaves the minimum unchanged. Example: b
    // = 200, b_net = 156, t = 10, f_y = 355, f_u = 510, factors 1.0 and 1.25: N_pl = 710.0, N_u =
    // 572.8 and N_net = 553.8 kN, so yielding of the net section governs.
    const double N_Rd = std::fmin(std::fmin(N_pl, N_net), fracture ? N_u : N_net);
    if (!file) return N_Rd;

    if (level >= 1) {
        const double A_net = b_net * t * 0.01;
        Print_Gross_Line(N_pl, b * t * 0.01, file, level);
        if (fracture) Print_Net_Fracture_Line(N_u, A_net, file, level);
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (level > 1)
            OLI_Printf(file,
                       "plastische Zugbeanspruchbarkeit des Nettoquerschnitts (Kategorie C) ");
        OLI_Printf(file, "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, Times_Sign,
                   N_net * 0.001);
        if (level > 1)
            OLI_Printf(file, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²"_cp, Times_Sign, A_net);
        OLI_Printf(file, "\n");
    }
    OLI_Printf(file, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, OLI_Line_Prefix);
    // The names listed in the minimum must match the lines printed above, so N_u,Rd appears only
    // if its line does.
    if (level >= 1)
        OLI_Printf(file, "%s",
                   fracture ? " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r, N╬\\net,Rd╬r)"_cp
                            : " = min(N╬\\pl,Rd╬r, N╬\\net,Rd╬r)"_cp);
    OLI_Printf(file, " = %.2lf kN\n", N_Rd * 0.001);
    return N_Rd;
}

int Plate_Thickness_Limit_Check(Plate* p, const char* prefix, int messages) {
    if (!p) return 0;
    if (!prefix) prefix = "";
    if (!p->material.user_defined && p->t > 80.1) {
        if (messages)
            PrintMessage(
                "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig", prefix,
                p->t);
        // Only the flag is set; the strengths themselves are not filled in here. A second call
        // finds the flag set and returns 0, so the message comes once.
        p->material.user_defined = 1;
        return 1;
    }
    // The 0.1 mm band absorbs small deviations at the end of the table: 80.05 becomes 80.0 and
    // stays in the range up to 80 mm, while 80.2 with a table grade takes the branch above. The
    // cut applies to user-defined steel too.
    if (p->t > 80.0 && p->t <= 80.1) p->t = 80.0;
    return 0;
}

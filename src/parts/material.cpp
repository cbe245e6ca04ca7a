#include "parts/material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "annex/nad.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"
#include "sections/grades/grades_aluminium.h"
#include "sections/grades/grades_steel.h"

namespace {

struct Grade_Row {
    const char* name;
    double f_y40, f_u40;  // t <= 40 mm
    double f_y80, f_u80;  // 40 < t <= 80 mm
    double beta_w;
    int library_id;
};

// EN 1993-1-1 Table 3.1 (EN 10025-2 to -6, EN 10210-1, EN 10219-1) with
// beta_w of EN 1993-1-8 Table 4.1.  EN 10219-1 gives no values above 40 mm
// for the thermomechanically rolled hollow sections (22..25).
constexpr Grade_Row kGrades[kMaterial_Table_Grades] = {
    {"S235", 235, 360, 215, 360, 0.8, 5},           {"S275", 275, 430, 255, 410, 0.85, 6},
    {"S355", 355, 490, 335, 470, 0.9, 7},           {"S450", 440, 550, 410, 550, 1.0, 32},
    {"S275 N/NL", 275, 390, 255, 370, 0.85, 8},     {"S355 N/NL", 355, 490, 335, 470, 0.9, 10},
    {"S420 N/NL", 420, 520, 390, 520, 1.0, 33},     {"S460 N/NL", 460, 540, 430, 540, 1.0, 12},
    {"S275 M/ML", 275, 370, 255, 360, 0.85, 9},     {"S355 M/ML", 355, 470, 335, 450, 0.9, 11},
    {"S420 M/ML", 420, 520, 390, 500, 1.0, 34},     {"S460 M/ML", 460, 540, 430, 530, 1.0, 13},
    {"S235 W", 235, 360, 215, 340, 0.8, 5},         {"S355 W", 355, 490, 335, 490, 0.9, 7},
    {"S460 Q/QL/QL1", 460, 570, 440, 550, 1.0, 12}, {"S235 H", 235, 360, 215, 340, 0.8, 5},
    {"S275 H", 275, 430, 255, 410, 0.85, 6},        {"S355 H", 355, 510, 335, 490, 0.9, 7},
    {"S275 NH/NLH", 275, 390, 255, 370, 0.85, 6},   {"S355 NH/NLH", 355, 490, 335, 470, 0.9, 7},
    {"S420 NH/NLH", 420, 540, 390, 520, 1.0, 33},   {"S460 NH/NLH", 460, 560, 430, 550, 1.0, 12},
    {"S275 MH/MLH", 275, 360, 0, 0, 0.85, 6},       {"S355 MH/MLH", 355, 470, 0, 0, 0.9, 7},
    {"S420 MH/MLH", 420, 500, 0, 0, 1.0, 33},       {"S460 MH/MLH", 460, 530, 0, 0, 1.0, 12},
};

constexpr double kE_Steel = kMaterial_E_Steel;
constexpr double kG_Per_E = 0.3846153846153846;  // 1 / 2.6

// A set of grades 0..31 as one bit each: the class tests run in every
// material check of every load combination.
consteval std::uint32_t Grade_Set(std::initializer_list<int> grades) {
    std::uint32_t set = 0;
    for (int grade : grades) set |= std::uint32_t{1} << grade;
    return set;
}
static_assert(kMaterial_Last_Grade < 32);

bool In_Set(int grade, std::uint32_t set) {
    return grade >= 0 && grade < 32 && ((set >> grade) & 1u) != 0;
}

bool Is_Table_Grade(int grade) {
    return grade >= 0 && grade < kMaterial_Table_Grades;
}

// Name without trailing blanks, in a local buffer.
struct Trimmed_Name {
    char text[kMaterial_Name_Size];
    explicit Trimmed_Name(const Material* m) {
        std::size_t n = strnlen(m->name, kMaterial_Name_Size - 1);
        std::memcpy(text, m->name, n);
        while (n > 0 && text[n - 1] == ' ') --n;
        text[n] = '\0';
    }
    std::size_t Length() const { return std::strlen(text); }
};

// One input fault: the print-list line with the red marker, the short text
// to the message window.
// line_format: line prefix, prefix, value, limit, marker; message_format:
// prefix, value, limit.
void Report_Fault(FILE* file, int messages, const char* prefix,
                  Printf_Format<const char*, const char*, double, double, const char*> line_format,
                  Printf_Format<const char*, double, double> message_format, double value,
                  double limit) {
    if (file) {
        const char* marker = Markup_Not_Ok();
        OLI_Printf(file, line_format, OLI_Line_Prefix, prefix, value, limit, marker);
    }
    if (messages) PrintMessage(message_format, prefix, value, limit);
}

// Pair of the thickness range: 0 up to 40 mm, 1 up to 80 mm, 2 above.
void Stored_Pair(const Material* m, int range, double* f_y, double* f_u) {
    switch (range) {
        case 0:
            *f_y = m->f_y40, *f_u = m->f_u40;
            break;
        case 1:
            *f_y = m->f_y80, *f_u = m->f_u80;
            break;
        default:
            *f_y = m->f_y_over80, *f_u = m->f_u_over80;
            break;
    }
}

void Indent(double cm) {
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

}  // namespace

// ---- Grade table ---------------------------------------------------------

int Is_S235_Class(int grade) {
    return In_Set(grade, Grade_Set({0, 12, 15}));
}
int Is_S275_Class(int grade) {
    return In_Set(grade, Grade_Set({1, 4, 8, 16, 18, 22}));
}
int Is_S355_Class(int grade) {
    return In_Set(grade, Grade_Set({2, 5, 9, 13, 17, 19, 23}));
}
int Is_S420_Class(int grade) {
    return In_Set(grade, Grade_Set({6, 10, 20, 24}));
}
int Is_S450_S460_Class(int grade) {
    return In_Set(grade, Grade_Set({3, 7, 11, 14, 21, 25}));
}
int Is_Weathering_Steel(int grade) {
    return In_Set(grade, Grade_Set({12, 13}));
}

const char* Steel_Grade_Name(int user_defined, int grade) {
    static char buffers[10][20];
    static int next = 0;
    char* out = buffers[next];
    next = (next + 1) % 10;
    out[0] = '\0';
    if (!user_defined && Is_Table_Grade(grade)) {
        std::snprintf(out, sizeof buffers[0], "%s", kGrades[grade].name);
    }
    return out;
}

int Steel_Grade_Library_Id(int grade) {
    return Is_Table_Grade(grade) ? kGrades[grade].library_id : -1;
}

int Steel_Grade_From_Library_Id(int id) {
    switch (id) {
        case 5:
            return 0;
        case 6:
            return 1;
        case 7:
            return 2;
        case 8:
            return 4;
        case 9:
            return 8;
        case 10:
            return 5;
        case 11:
            return 9;
        case 12:
            return 7;
        case 13:
            return 11;
        case 32:
            return 3;
        case 33:
            return 6;
        case 34:
            return 10;
        default:
            return -1;
    }
}

double Steel_Grade_Fy_Over_14(int user_defined, int grade, double t, double default_value) {
    if (user_defined || grade < 0 || grade >= kMaterial_Table_Grades) return default_value;
    const double f_y = t < 40.001 ? kGrades[grade].f_y40 : kGrades[grade].f_y80;
    return std::max(150.0, f_y / 14.0);
}

const char (*Build_DIN_Grade_List())[16] {
    static char list[11][16];
    static bool built = false;
    if (!built) {
        const int ids[11] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
        for (int i = 0; i < 11; ++i) {
            const char* name = ids[i] < 0 ? "---" : StGuete_Get_Name(ids[i]);
            std::snprintf(list[i], sizeof list[i], "%.15s", name ? name : "");
        }
        built = true;
    }
    return list;
}

double Div_By_Sqrt3(double a, double b) {
    return a / (std::sqrt(3.0) * b);
}
double Div_Values(double a, double b) {
    return a / b;
}

// ---- Record operations -----------------------------------------------------

int Material_Init(Material* m) {
    if (!m) return 0;
    std::memcpy(static_cast<void*>(m), &kMaterial_Blank, sizeof *m);
    return 0;
}

int Material_Init_Default(Material* m) {
    if (!m) return 0;
    Material_Init(m);
    m->grade = 0;
    return Material_Check(m, 0.0, nullptr, 0, "");
}

namespace {

// The values of a steel grade of EN 1993-1-1 Table 3.1 for the thickness
// t (mm): 1 when the grade was negative (then grade 0) or has no values for
// that thickness, after it is said.
int Table_Steel_Values(Material* m, double t, FILE* file, int messages, const char* prefix) {
    int fault = 0;
    if (m->grade < 0) {
        m->grade = 0;
        fault = 1;
    }
    if (Is_Table_Grade(m->grade)) {
        const Grade_Row& row = kGrades[m->grade];
        const bool first_range = t < 40.001;
        m->f_y = first_range ? row.f_y40 : row.f_y80;
        m->f_u = first_range ? row.f_u40 : row.f_u80;
        m->f_y40 = row.f_y40, m->f_u40 = row.f_u40;
        m->f_y80 = m->f_y_over80 = row.f_y80;
        m->f_u80 = m->f_u_over80 = row.f_u80;
        m->beta_w = row.beta_w;
        m->E = kE_Steel;
        // EN 10219-1 gives the hollow sections S... MH/MLH only up to 40 mm.
        if (!first_range && row.f_y80 < 1.0) {
            const char* name = Steel_Grade_Name(0, m->grade);
            if (file)
                OLI_Printf(
                    file,
                    "%s%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm > 40 mm  %s\n"_cp,
                    OLI_Line_Prefix, prefix, name, t, Markup_Not_Ok());
            if (messages)
                PrintMessage("%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm > 40 mm"_cp,
                             prefix, name, t);
            fault = 1;
        }
    }
    m->alpha_T = 1.2;
    // NA-DE to EN 1993-1-8 Table 4.1; the annex is asked only for the
    // grades it changes (the check runs for every plate of every
    // combination).
    const bool s420 = Is_S420_Class(m->grade), s460 = Is_S450_S460_Class(m->grade);
    if (s420 || s460) {
        const EC3_Params* annex = NAD_Get_EC3();
        if (annex && annex->variant != 0) m->beta_w = s420 ? 0.88 : 0.85;
    }
    return fault;
}

}  // namespace

int Material_Check(Material* m, double t, FILE* file, int messages, const char* prefix) {
    if (!m) return 0;
    if (!prefix) prefix = "";
    int result = 0;

    // Thickness: EN 1993-1-1 Table 3.1 ends at 80 mm.  A table grade of a
    // thicker element goes on with the 40..80 mm values; the user is told
    // in the message window and in the print list.
    if (m->kind == 0 && t > 80.1) {
        if (!m->user_defined) {
            if (messages)
                PrintMessage(
                    "%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)"_cp,
                    prefix, t);
            const bool no_values = m->grade >= 22 && m->grade <= 25;
            if (file && m->grade <= 25 && !no_values)
                OLI_Printf(
                    file,
                    "%s%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)  %s\n"_cp,
                    OLI_Line_Prefix, prefix, t, Markup_Warning_Exclamation());
        }
    } else if (t > 80.0) {
        t = 80.0;
    }

    if (m->user_defined && m->kind != 2) {
        const int range = (m->grade > 25 || t < 40.001) ? 0 : (t >= 80.001 ? 2 : 1);
        Stored_Pair(m, range, &m->f_y, &m->f_u);
        if (m->f_y < 1.0) {
            Report_Fault(file, messages, prefix,
                         "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                         "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, m->f_y, 1.0);
            result = 1;
        } else if (m->f_u < m->f_y - 0.001) {
            Report_Fault(
                file, messages, prefix,
                "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
                "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, m->f_u,
                m->f_y);
            result = 1;
        } else if (m->f_u < m->f_y) {
            m->f_u = m->f_y;
        }
    } else if (m->user_defined) {  // aluminium given by the user
        m->f_y = m->f_y40;
        m->f_u = m->f_u40;
        if (m->f_y < 1.0) {
            Report_Fault(file, messages, prefix,
                         "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                         "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, m->f_y, 1.0);
            result = 1;
        } else if (m->f_u < m->f_y - 1.0) {
            Report_Fault(file, messages, prefix,
                         "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
                         "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, m->f_u, m->f_y);
            result = 1;
        } else if (m->f_u < m->f_y) {
            m->f_u = m->f_y;
        }
    } else if (m->kind == 0) {
        if (Table_Steel_Values(m, t, file, messages, prefix)) result = 1;
    } else if (m->kind == 1) {
        if (m->grade < 0) {
            m->grade = 0;
            result = 1;
        }
        if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade -= 1;
        if (m->grade <= 10) {
            const int id = Steel_Grade_Library_Id(m->grade);
            const Steel_Grade_Record* row = StGuete_Get_Record(id);
            m->f_y = StGuete_Get_fy(id, t);
            m->f_y40 = StGuete_Get_fy(id, 1.0);
            m->f_y80 = StGuete_Get_fy(id, 41.0);
            m->f_y_over80 = StGuete_Get_fy(id, 81.0);
            m->f_u = m->f_u40 = m->f_u80 = m->f_u_over80 = row->f_u;
            m->beta_w = row->weld_factor;
        }
        m->E = kE_Steel;
        m->alpha_T = 1.2;
    } else if (m->kind == 2) {
        const Aluminium_Grade_Record* row = AlGuete_Get_Record(m->grade);
        m->f_y = m->f_y40 = m->f_y80 = m->f_y_over80 = row->f0;
        m->f_u = m->f_u40 = m->f_u80 = m->f_u_over80 = row->f_u;
        m->alpha_T = 2.3;
        m->beta_w = 0.0;
        m->E = 70000.0;
    }

    if (m->user_defined && m->E < 1.0) {
        Report_Fault(file, messages, prefix, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
                     "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, m->E, 1.0);
        result = 1;
    }
    if (m->kind >= 0 && m->kind <= 2) {
        m->nu = 0.3;
        m->G = m->E * kG_Per_E;
    }
    m->checked_grade = m->grade;
    Pad_String_With_Blanks(m->name, kMaterial_Name_Size);
    return result;
}

namespace {

// The record's file fields in file order (printlist/record_fields.h).
// Version 0 held one pair of strengths for every thickness range where
// today's file holds 0.0 0.0; version 2 added the name.  The read ends with
// the design values of the stored strengths.  The comparison takes the
// strengths, E and beta_w of a user's steel only (a table grade has them
// from the grade), and the design values of both.  The material of every
// plate repeats in a joint file: its text is kept (its check, which asks
// the annex, runs on every read).
constexpr Record_Text kText{
    kMaterial_File_Version, "Materialdaten",
    [](auto& io, auto& m) {
        io.Int("grade", m.grade, -1, 999);
        io.Int("user_defined", m.user_defined, 0, 1);
        // A grade of the table's strengths must be one of its rows: the
        // carbon steels 0..25, the stainless steels 26..30.
        if (!m.user_defined && (m.grade < -1 || m.grade > kMaterial_Last_Steel_Grade))
            io.Check(false, ("grade = " + std::to_string(m.grade) +
                             ": keine Stahlgüte der Tabelle (0 bis 30)"_cp)
                                .c_str());
        double f_y0 = 0.0, f_u0 = 0.0;
        io.Dropped("f_y f_u", f_y0, f_u0);
        const bool given = !io.Compares() || m.user_defined;
        if (given) io.Items("beta_w E", m.beta_w, m.E);
        io.Items("nu G alpha_T", m.nu, m.G, m.alpha_T);
        if (io.Before(1)) {
            for (auto* f_y : {&m.f_y40, &m.f_y80, &m.f_y_over80}) io.Take(*f_y, f_y0);
            for (auto* f_u : {&m.f_u40, &m.f_u80, &m.f_u_over80}) io.Take(*f_u, f_u0);
        }
        if (io.Since(1) && given)
            io.Line("f_y40 f_u40 f_y80 f_u80 f_y_over80 f_u_over80", m.f_y40, m.f_u40, m.f_y80,
                    m.f_u80, m.f_y_over80, m.f_u_over80);
        if (io.Since(2)) {
            io.Word("name", m.name);
            io.Line();
        }
        if (io.Compares()) io.Items("kind f_y f_u", m.kind, m.f_y, m.f_u);
    },
    [](Material& m, int) { Material_Check(&m, 0.0, nullptr, 0, nullptr); }, 0};

}  // namespace

// Every byte of the record is the source's (a copy onto itself, as a missing
// source, leaves the initial record): the plates of every check of every
// combination are copied, so the record is not first initialised for
// nothing.
void Material_Copy(const Material* src, Material* dst) {
    if (!dst) return;
    if (!src || src == dst) {
        Material_Init(dst);
        return;
    }
    std::memcpy(static_cast<void*>(dst), src, sizeof *dst);
}

void Material_For_Thickness(const Material* src, Material* dst, double t) {
    if (!dst) return;
    Material_Copy(src, dst);
    Stored_Pair(dst, t < 40.001 ? 0 : (t < 80.001 ? 1 : 2), &dst->f_y, &dst->f_u);
}

JD_RECORD_TEXT_SAME(Material, Materials_Equal, kText)

// ---- Text section ----------------------------------------------------------

int Material_Write(FILE* file, const Material* m) {
    return kText.Write(file, m);
}

int Material_Read(FILE* file, Material* m) {
    return kText.Read_Kept(file, m);
}

// ---- Print blocks ----------------------------------------------------------

namespace {

// Header line of a steel or aluminium block; returns false when the block
// ends with it (table grade, no design values, not the parameter block).
bool Print_Header(const Material* m, FILE* file, int design, bool parameters) {
    const Trimmed_Name name(m);
    const bool aluminium = m->kind == 2;
    if (m->user_defined) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (parameters || name.Length() > 1) OLI_Printf(file, "%s, ", name.text);
        OLI_Printf(file, "%s", aluminium ? "Parameter:\n" : "Stahlparameter:\n");
        return true;
    }
    if (aluminium) {
        OLI_Printf(file, "%sLegierung %s, %s", OLI_Line_Prefix, AlGuete_Get_Alloy(m->grade),
                   AlGuete_Get_Temper(m->grade));
    } else {
        OLI_Printf(file, "%sStahlgüte %s"_cp, OLI_Line_Prefix, Steel_Grade_Name(0, m->grade));
    }
    if (name.Length() > 1) OLI_Printf(file, "  (%s)", name.text);
    if (!aluminium && m->grade == 26) OLI_Printf(file, ", Edelstahl");
    if (!design) {
        OLI_Printf(file, "\n");
        return parameters;
    }
    OLI_Printf(file, ", Rechenparameter:");
    OLI_Printf(file, "\n");
    return true;
}

void Print_Design_Strengths(const Material* m, FILE* file, const char* index) {
    if (m->kind == 2)
        OLI_Printf(file, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp,
                   OLI_Line_Prefix, m->f_y);
    else
        OLI_Printf(file, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
                   index, m->f_y);
    OLI_Printf(file, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix, index,
               m->f_u);
}

void Print_Beta_E(const Material* m, FILE* file, int flags, const char* index) {
    if ((flags & 0x2) && m->kind != 2)
        OLI_Printf(file, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n"_cp,
                   OLI_Line_Prefix, index, m->beta_w);
    if (flags & 0x4)
        OLI_Printf(file, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix, index,
                   m->E);
}

}  // namespace

void Material_Print(const Material* m, FILE* file, int flags, int design, const char* index) {
    if (!m || !file) return;
    if (!index) index = "";
    if (!Print_Header(m, file, design, false)) return;
    Indent(0.3);
    Print_Design_Strengths(m, file, index);
    Print_Beta_E(m, file, flags, index);
    if ((flags & 0x80) && m->kind != 2)
        OLI_Printf(file, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp,
                   OLI_Line_Prefix, index, m->alpha_T, Times_Sign);
    Indent(-0.3);
}

void Material_Print_Parameters(const Material* m, FILE* file, int flags, int design,
                               const char* index) {
    if (!m || !file) return;
    if (m->kind == 2) {
        Material_Print(m, file, flags, design, index);
        return;
    }
    if (!index) index = "";
    if (!Print_Header(m, file, design, true)) return;
    Indent(0.3);
    if (m->grade > 25) {
        Print_Design_Strengths(m, file, index);
    } else {
        double f_y[3] = {m->f_y40, m->f_y80, m->f_y_over80};
        double f_u[3] = {m->f_u40, m->f_u80, m->f_u_over80};
        if (!m->user_defined && m->kind == 1 && m->grade >= 0) {
            const int id = Steel_Grade_Library_Id(m->grade);
            f_y[0] = StGuete_Get_fy(id, 40.0);
            f_y[1] = StGuete_Get_fy(id, 80.0);
            f_y[2] = StGuete_Get_fy(id, 81.0);
            f_u[0] = f_u[1] = f_u[2] = StGuete_Get_Record(id)->f_u;
        } else if (!m->user_defined && Is_Table_Grade(m->grade)) {
            const Grade_Row& row = kGrades[m->grade];
            f_y[0] = row.f_y40, f_y[1] = f_y[2] = row.f_y80;
            f_u[0] = row.f_u40, f_u[1] = f_u[2] = row.f_u80;
        }
        OLI_Printf(file, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm²,  "_cp,
                   OLI_Line_Prefix, index, f_y[0]);
        OLI_Printf(file, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm²,  "_cp, index, f_y[1]);
        OLI_Printf(file, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n"_cp, index, f_y[2]);
        OLI_Printf(file, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm²,  "_cp,
                   OLI_Line_Prefix, index, f_u[0]);
        OLI_Printf(file, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm²,  "_cp, index, f_u[1]);
        OLI_Printf(file, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n"_cp, index, f_u[2]);
    }
    Print_Beta_E(m, file, flags, index);
    Indent(-0.3);
}

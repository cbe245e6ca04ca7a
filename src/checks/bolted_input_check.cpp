// Input check of a bolted connection: fastener against the categories of
// EN 1993-1-8 Table 3.2, special bolts against the plates, the part records,
// and the end and edge distances and pitches of Table 3.3.
#include <algorithm>
#include <cmath>

#include "checks/bolted_connection.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Lengths up to 0.001 mm count as not entered; zero and negative values therefore switch off the
// tests that depend on them.
bool Given(double length) {
    return length > 0.001;
}
bool In_Range(int value, int low, int high) {
    return value >= low && value <= high;
}

// Errors make the check fail; warnings are printed only.  A line format
// takes the line prefix and the marker.
struct Reporter {
    FILE* file;
    int show;
    int result = 0;

    // Print list and message window are independent of each other: with a null file and show 0
    // nothing appears, but result is still set. Once 1, it stays 1.
    void Error(Printf_Format<const char*, const char*> line_format, const char* window_text) {
        if (file) OLI_Printf(file, line_format, Print_Line_Prefix, Markup_Error_Exclamation());
        if (show) PrintMessage("%s", window_text);
        result = 1;
    }
    void Warning(Printf_Format<const char*, const char*> line_format) {
        if (file) OLI_Printf(file, line_format, Print_Line_Prefix, Markup_Warning_Exclamation());
    }
};

// Strength class of the table, or the class that strengths of its own
// stand for (EN 1993-1-8 Table 3.1); high strength: 8.8, 10.9, 50, 70, 80.
bool Grade_Valid(const Bolt& b) {
    return In_Range(b.grade, 0, 9) || (b.user_strengths && In_Range(b.derived_grade, 0, 9));
}
bool Grade_High_Strength(const Bolt& b) {
    return In_Range(b.grade, 5, 9) || (b.user_strengths && In_Range(b.derived_grade, 5, 9));
}

// Shear and tension categories are tested separately, so one bolt can collect several errors in a
// run. Rivets and pins do not come here; the caller moves rivets out of B, C and E instead.
void Check_Categories(Bolted_Connection& r, Reporter& report) {
    const Bolt& b = r.bolt;
    if (r.shear_category == kShear_Category_A && !Grade_Valid(b))
        report.Error("%sKategorie A: Fehler Festigkeitsklasse %s\n",
                     "Kategorie A: Fehler Festigkeitsklasse !!");
    if (r.shear_category == kShear_Category_B || r.shear_category == kShear_Category_C) {
        if (!Grade_High_Strength(b))
            report.Error("%sKategorie B/C: Fehler Festigkeitsklasse %s\n",
                         "Kategorie B/C: Fehler Festigkeitsklasse !!");
        // Both marks are required: a preloaded bolt that is not marked slip resistant is an error
        // too.
        if (!(b.preloaded && b.slip_resistant))
            report.Error("%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                         "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
        // Corrected in the record without a message: 7 becomes 3 and -1 becomes 0. Under the other
        // shear categories the value is left as entered.
        r.slip_class = std::clamp(r.slip_class, 0, 3);
    }
    if (r.tension_category == kTension_Category_D && !Grade_Valid(b))
        report.Error("%sKategorie D: Fehler Festigkeitsklasse %s\n",
                     "Kategorie D: Fehler Festigkeitsklasse !!");
    if (r.tension_category == kTension_Category_E) {
        if (!Grade_High_Strength(b))
            report.Error("%sKategorie E: Fehler Festigkeitsklasse %s\n",
                         "Kategorie E: Fehler Festigkeitsklasse !!");
        // Category E asks for the preload only; slip_resistant plays no part here.
        if (!b.preloaded)
            report.Error("%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n",
                         "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
    }
}

// Runs before the plate thicknesses have been tested, so each comparison with a plate first asks
// whether both of its lengths are given.
void Check_Bolt_Marks(Bolted_Connection& r, Reporter& report) {
    Bolt& b = r.bolt;
    const double t1 = r.plate1.t, t2 = r.plate2.t;
    if (b.fit_bolt && (r.flags & kBC_Thread_In_Shear_Plane))
        report.Error("%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                     "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    if (b.slip_resistant && r.shear_category == kShear_Category_A)
        report.Warning(
            "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich "
            "%s\n");
    if (r.tension_category == kTension_Category_D &&
        (b.preloaded || r.shear_category == kShear_Category_B ||
         r.shear_category == kShear_Category_C))
        report.Warning(
            "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
    if (b.countersunk) {
        // With t_ks = 8 mm the plate needs t1 = 9 mm or more: 9.0 passes, 8.5 is an error.
        if (Given(b.t_ks) && Given(t1) && t1 < b.t_ks + 1.0)
            report.Error("%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n"_cp,
                         "Senkschraube: tk,s > t1 - 1 mm !!");
        if (Given(b.t_ms) && Given(t2) && t2 < b.t_ms + 1.0)
            report.Error("%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n"_cp,
                         "Senkschraube: tm,s > t2 - 1 mm !!");
    }
    if (b.blind_hole) {
        if (Given(b.delta_e) && Given(t2) && t2 < b.delta_e + 1.0)
            report.Error("%sSacklochverbindung: úe > t╬\\2╬r - 1 mm %s\n"_cp,
                         "Sacklochverbindung: úe > t2 - 1 mm !!"_cp);
        // Overwrites the entered number of shear planes in the record, whether or not the depth
        // test above failed.
        r.shear_planes = 1;
    }
}

// ---- Spacings (EN 1993-1-8 Table 3.3) ------------------------------------------

// One spacing against its minimum and, where it has one, its maximum.
// A minimum format takes (lead, value, sign, factor, times sign, minimum),
// a maximum format (lead, value, sign, times sign, maximum).
using Min_Format = Printf_Format<const char*, double, const char*, double, const char*, double>;
using Max_Format = Printf_Format<const char*, double, const char*, const char*, double>;
// One row of the table in Check_Spacings. The formats carry the symbols and the formula text of
// the row, so Check_Spacing works for edge distances and pitches alike.
struct Spacing_Rule {
    const char* head;  // "Randabstand: " or "Lochabstand: "
    double value;
    double factor;  // minimum = factor d0
    Min_Format min_format;
    Printf_Format<const char*, double, double>
        window_format;  // "Schraubenabstand ", factor, minimum
    bool with_maximum;  // else no maximum test
    Max_Format max_format;
    double maximum;
};

// Separate bits, so that the outcomes of several spacings can be combined with | and still be told
// apart.
enum : int { kBelow_Minimum = 1, kAbove_Maximum = 2 };

int Check_Spacing(const Spacing_Rule& rule, double d0, FILE* file, int show) {
    const double minimum = rule.factor * d0;
    // The tolerance keeps a value entered exactly at the limit from failing through rounding. With
    // d0 = 22 mm and factor 1.2 the minimum is 26.4 mm: 26.4 passes, 26.3 does not.
    const bool below = rule.value < minimum - 0.001;
    // The same single-precision maximum goes into the test, the relation sign and the printed
    // number.
    const float maximum = float(rule.maximum);
    const bool above = rule.with_maximum && float(rule.value) > maximum + 0.001f;
    if (file) {
        OLI_Printf(file, "%s%s", Print_Line_Prefix, rule.head);
        const char* sign = Markup_Compare_Min(rule.value, minimum);
        OLI_Printf(file, rule.min_format, "", rule.value, sign, rule.factor, Times_Sign, minimum);
        if (rule.with_maximum)
            OLI_Printf(file, rule.max_format, ",  ", rule.value,
                       Relation_Sign_Le(float(rule.value), maximum), Times_Sign, double(maximum));
        Print_Limits_Line_End(file, below, above);
    }
    // The window reports a value below the minimum only; one above the maximum shows in the print
    // list alone.
    if (below && show) PrintMessage(rule.window_format, "Schraubenabstand ", rule.factor, minimum);
    return (below ? kBelow_Minimum : 0) | (above ? kAbove_Maximum : 0);
}

// Builds one rule per spacing, tests those that are given and returns the combined bits. The
// caller comes here only without errors so far, so both plates are at least 1 mm thick.
int Check_Spacings(const Bolted_Connection& r, FILE* file, int show) {
    const Bolt& b = r.bolt;
    const double d0 = Bolt_Hole_Diameter(&b);
    // The thinner plate governs the maximum of both pitches and of e2, while each e1 is measured
    // against its own plate.
    const double t1 = r.plate1.t, t2 = r.plate2.t, t_min = std::min(t1, t2);
    const bool weathering = Is_Weathering_Steel(r.plate1.material.grade) ||
                            Is_Weathering_Steel(r.plate2.material.grade);
    // Hole types 2 to 5 raise the edge factor from 1.2 to 1.5 and drop the edge maximum; the pitch
    // factors stay the same.
    const bool slotted = b.hole_type >= 2 && b.hole_type <= 5;
    const double edge_factor = slotted ? 1.5 : 1.2;
    if (file) OLI_Set_Tab(2, 3.0);

    // For t = 10 mm this gives 80 mm, or 125 mm for weathering steel, where 8 t takes over only
    // above t = 15.6 mm.
    auto edge_maximum = [&](double t) {
        return weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
    };
    // t_min = 10 mm gives 140 mm in either case; t_min = 15 mm gives 210 mm, cut to 200 mm or 175
    // mm.
    const double pitch_maximum = std::min(14.0 * t_min, weathering ? 175.0 : 200.0);
    // Chooses the printed formula by the same condition as edge_maximum chooses the value; the two
    // must be changed together.
    auto edge_max_format = [&](Max_Format normal, Max_Format weather) {
        return weathering ? weather : normal;
    };

    constexpr Min_Format e1_min = "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp;
    constexpr Printf_Format<const char*, double, double> e1_window = "%se1 < %.1lf d0 = %.1lf mm";
    const char* distance = "Randabstand: ";
    const char* pitch = "Lochabstand: ";
    const Max_Format p_max_1 =
        weathering
            ? Max_Format("%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp)
            : Max_Format("%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp);
    const Max_Format p_max_2 =
        weathering
            ? Max_Format("%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"_cp)
            : Max_Format("%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm"_cp);

    // e1,2 is left out when it repeats e1,1 on a plate of the same thickness.
    // Edge distances of slotted holes have no maximum.  The minimum formats
    // of the pitches print their factor 2.2 or 2.4 with one decimal.
    const bool e1_2_repeats = std::abs(r.e1_2 - r.e1_1) <= 0.1 && std::abs(t1 - t2) <= 0.1;
    // The order of the rows is the order of the printed lines. A row with the value 0 is passed
    // over by the loop below, which is how a repeated e1,2 drops out.
    const Spacing_Rule rules[5] = {
        {distance, r.e1_1, edge_factor, e1_min, e1_window, !slotted,
         edge_max_format("%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm"_cp,
                         "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"_cp),
         edge_maximum(t1)},
        {distance, e1_2_repeats ? 0.0 : r.e1_2, edge_factor, e1_min, e1_window, !slotted,
         edge_max_format("%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm"_cp,
                         "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"_cp),
         edge_maximum(t2)},
        {pitch, r.p1, 2.2, "%s╬tp╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
         "%sp1 < %.1lf d0 = %.1lf mm", true, p_max_1, pitch_maximum},
        {distance, r.e2, edge_factor, "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
         "%se2 < %.1lf d0 = %.1lf mm", !slotted,
         edge_max_format("%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm"_cp,
                         "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"_cp),
         edge_maximum(t_min)},
        {pitch, r.p2, 2.4, "%s╬tp╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
         "%sp2 < %.1lf d0 = %.1lf mm", true, p_max_2, pitch_maximum},
    };
    int outcome = 0;
    for (const Spacing_Rule& rule : rules)
        if (Given(rule.value)) outcome |= Check_Spacing(rule, d0, file, show);

    // Printed once after all rows, however many exceed their maximum. This remark is advice: the
    // caller does not turn this bit into an error.
    if (file && (outcome & kAbove_Maximum)) {
        OLI_Printf(file,
                   "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp,
                   Print_Line_Prefix);
        OLI_Printf(file, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (file && (outcome & kBelow_Minimum))
        OLI_Printf(file,
                   "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                   Print_Line_Prefix, Markup_Error_Exclamation());
    return outcome;
}

void Print_Closing_Error(FILE* file) {
    if (file)
        OLI_Printf(
            file,
            "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
            Print_Line_Prefix, Markup_Error_Exclamation());
}

}  // namespace

// Returns 1 on an error and 0 otherwise, also for a null record. The record is corrected by kind
// of fastener first, then bolt, plates and thicknesses are tested, and last the spacings, which
// need the hole diameter and the thicknesses. Errors are collected up to that point, so one run
// reports them together.
int Check_Bolted_Connection_Input(Bolted_Connection* r, FILE* file, int show) {
    if (!r) return 0;
    Reporter report{file, show};
    Bolt& b = r->bolt;

    if (r->angle_bolts_per_row < 1) r->angle_bolts_per_row = 1;
    switch (b.kind) {
        // Rivets get no slip or preload category: B and C become A and E becomes D, without a
        // message.
        case kBolt_Rivet:
            if (r->shear_category == kShear_Category_B || r->shear_category == kShear_Category_C)
                r->shear_category = kShear_Category_A;
            if (r->tension_category == kTension_Category_E)
                r->tension_category = kTension_Category_D;
            // Without either pitch the rivet counts as the only one; a second shear plane or one
            // given pitch avoids the error.
            if (r->shear_planes == 1 && !Given(r->p1) && !Given(r->p2))
                report.Error(
                    "%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n"_cp,
                    "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"_cp);
            break;
        case kBolt_Injection:
            // Cleared without a message, whereas the same flag on a screw marked as a fit bolt is
            // an error.
            r->flags &= ~uint32_t(kBC_Thread_In_Shear_Plane);
            Check_Categories(*r, report);
            break;
        case kBolt_Screw:
            Check_Bolt_Marks(*r, report);
            Check_Categories(*r, report);
            break;
        case kBolt_Pin:
            // Replaces whatever was entered. A pin also skips the category tests above and the
            // spacing tests at the end.
            r->shear_planes = 2;
            break;
        default:
            break;
    }

    // The bolt and both plates are tested even after an earlier error, and a passing part does not
    // reset the result.
    if (Bolt_Check(&b, file, show)) report.result = 1;
    if (Plate_Check(&r->plate1, file, show, 0x41, "Blech 1: ")) report.result = 1;
    if (Plate_Check(&r->plate2, file, show, 0x41, "Blech 2: ")) report.result = 1;

    // Also catches a thickness that was not entered, which the comparisons in Check_Bolt_Marks
    // pass over. Written without report.Error because this format has no place for the marker.
    if (r->plate1.t < 1.0 || r->plate2.t < 1.0) {
        if (show) PrintMessage("%s", "Fehler in den Blechdicken");
        if (file) OLI_Printf(file, "%sFehler in den Blechdicken\n", Print_Line_Prefix);
        report.result = 1;
    }

    const bool spaced = b.kind == kBolt_Screw || b.kind == kBolt_Rivet || b.kind == kBolt_Injection;
    // Without a shear category the spacings are not looked at, and only the errors found so far
    // count.
    if (spaced && r->shear_category > 0) {
        // A single given spacing is enough here; the missing ones are then left out of the
        // comparison.
        if (!Given(r->e1_1) && !Given(r->e1_2) && !Given(r->p1) && !Given(r->e2) && !Given(r->p2))
            report.Error("%sFehler bei den Schraubenabständen %s\n"_cp,
                         "Fehler bei den Schraubenabständen !!"_cp);
        if (report.result) {
            Print_Closing_Error(file);
            return 1;
        }
        // No error is pending at this point, so 0 is the true result. Switching the distance check
        // off does not lift the demand above for at least one spacing.
        if (r->no_distance_check) return 0;
        if (Check_Spacings(*r, file, show) & kBelow_Minimum) report.result = 1;
    }
    if (report.result) Print_Closing_Error(file);
    return report.result;
}

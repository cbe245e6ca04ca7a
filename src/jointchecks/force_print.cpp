/*
 * Prints internal forces as a comma-separated list and leaves out values that are practically
 * zero. Force_Triples_Print uses Force_Triple_Present to drop empty triples before they count
 * towards the line length.
 */
#include "jointchecks/force_print.h"

#include <cmath>

#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

bool Force_Triple_Present(const Force_Triple& t) {
    return std::fabs(t.N) > 0.001 || std::fabs(t.M) > 0.001 || std::fabs(t.V) > 0.001;
}

int Force_Triples_Print(FILE* file, const Force_Triple_Print* triples, int count, int per_line) {
    if (!file || !triples) return 0;
    int items = 0, on_line = 0, triples_on_line = 0;
    for (int t = 0; t < count; ++t) {
        const Force_Triple& f = triples[t].f;
        if (!Force_Triple_Present(f)) continue;
        if (per_line > 0 && triples_on_line >= per_line) {
            OLI_Printf(file, "\n");
            // Resetting on_line makes the next item start with the line prefix instead of a comma.
            on_line = triples_on_line = 0;
        }
        const struct {
            char letter;
            double value;
            const char* unit;
        } v[3] = {{'N', f.N * 0.001, "kN"}, {'M', f.M * 1e-6, "kNm"}, {'V', f.V * 0.001, "kN"}};
        const double raw[3] = {f.N, f.M, f.V};
        for (int i = 0; i < 3; ++i) {
            // The limit applies to the unconverted N and N mm: a moment of 500 N mm passes and is
            // printed as 0.00 kNm.
            if (std::fabs(raw[i]) <= 0.001) continue;
            OLI_Printf(file, "%s%c╬\\%s╬r = %.2lf %s"_cp, on_line ? ",  " : OLI_Line_Prefix,
                       v[i].letter, triples[t].subscript, v[i].value, v[i].unit);
            ++on_line;
            ++items;
        }
        ++triples_on_line;
    }
    if (items) OLI_Printf(file, "\n");
    return items;
}

// Interaction table of a joint section (the limit forces of jointNMV_Calc
// over a fan of N-M load directions), the elastic row moments about an
// axis, and the debug prints of results and tables.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/constants.h"
#include "foundation/memory.h"
#include "method/joint_nmv.h"

namespace {

constexpr const char* kPointType = "jointNMV_Point";

// A row without positive resistance is treated like one switched off.
bool Takes_Part(const jointNMV_Row& r) {
    return !(r.flags & jointNMV_ROW_INACTIVE) && r.R > 0.0;
}

// The largest |z| of the rows that take part, at least 0.001: it makes the
// moment of the fan comparable with its normal force.
double Lever(const jointNMV_Input& in) {
    // The lower bound keeps dM from vanishing when all rows lie at z = 0; otherwise the direction
    // at 90 degrees would have practically no load at all.
    double y = 0.001;
    for (int i = 0; i < in.nt; ++i)
        if (Takes_Part(in.tension[i])) y = std::max(y, std::fabs(in.tension[i].z));
    for (int j = 0; j < in.nc; ++j)
        if (Takes_Part(in.compression[j])) y = std::max(y, std::fabs(in.compression[j].z));
    return y;
}

// Frees the copy on every return path of the table function. It must not be copied itself, as both
// owners would free the same record.
struct Input_Copy {
    jointNMV_Input* p;
    ~Input_Copy() { jointNMV_Free_Input(p); }
};
struct Result_Copy {
    jointNMV_Result* p;
    ~Result_Copy() { jointNMV_Free_Result(p); }
};

// A fresh input with the counts, rows, groups and options of `in`.
jointNMV_Input* Copy_Input(const jointNMV_Input& in) {
    jointNMV_Input* c = jointNMV_New_Input(in.nt, in.nc, in.ntg, in.ncg);
    if (!c) return nullptr;
    // The counts of the source must not be negative: the new record clamps them, but these ranges
    // use them as they are.
    std::copy(in.tension, in.tension + in.nt, c->tension);
    std::copy(in.compression, in.compression + in.nc, c->compression);
    std::copy(in.tension_groups, in.tension_groups + in.ntg, c->tension_groups);
    std::copy(in.compression_groups, in.compression_groups + in.ncg, c->compression_groups);
    // The assignment of the whole record below overwrites the pointers with those of the source.
    // They are saved here and put back, so that the copy keeps its own arrays and does not share
    // the caller's.
    jointNMV_Row* t = c->tension;
    jointNMV_Row* k = c->compression;
    jointNMV_Group* tg = c->tension_groups;
    jointNMV_Group* cg = c->compression_groups;
    *c = in;
    c->tension = t;
    c->compression = k;
    c->tension_groups = tg;
    c->compression_groups = cg;
    return c;
}

const char* Off(int status) {
    return status & jointNMV_STATUS_INACTIVE ? "  (inaktiv)" : "";
}

}  // namespace

// Appends a copy that the table owns. The returned pointer is valid until that point is taken out
// or the table is freed; nullptr means a null argument or no memory, and the table is then
// unchanged.
jointNMV_Point* jointNMV_Table_Put_Point(jointNMV_Table* table, const jointNMV_Point* point) {
    if (!table || !point) return nullptr;
    auto* p = static_cast<jointNMV_Point*>(
        Mem_Malloc(__FILE__, __LINE__, kPointType, sizeof(jointNMV_Point)));
    if (!p) return nullptr;
    *p = *point;
    // The source may still carry a link of another list, which must not be followed from here.
    p->next = nullptr;
    // A null last means an empty table, so first and last always have to be set and cleared
    // together.
    if (table->last)
        table->last->next = p;
    else
        table->first = p;
    table->last = p;
    ++table->count;
    return p;
}

// Removes the oldest point, so points come out in the order they were put in. Returns 1 for a
// removed point and 0 for an empty or null table; point may be null to discard the data.
int jointNMV_Table_Take_Point(jointNMV_Table* table, jointNMV_Point* point) {
    if (!table || !table->first) return 0;
    jointNMV_Point* p = table->first;
    table->first = p->next;
    // Without this, last would point to the freed node and the next Put_Point would write into it.
    if (!table->first) table->last = nullptr;
    --table->count;
    if (point) {
        *point = *p;
        // The node that follows still belongs to the table, so the caller's copy must not link to
        // it.
        point->next = nullptr;
    }
    Mem_Free(__FILE__, __LINE__, kPointType, p);
    return 1;
}

// Takes points until none is left; for a null table the first call returns 0 and nothing happens.
void jointNMV_Table_Free(jointNMV_Table* table) {
    while (jointNMV_Table_Take_Point(table, nullptr)) {
    }
    if (table) *table = jointNMV_Table{};
}

// Returns the number of points, or -1 for bad arguments or lack of memory. If memory runs out
// during the loop, the points stored so far stay in the table and the caller still has to free
// them.
int jointNMV_Interaction_Table(const jointNMV_Input* in, int mode, int n, jointNMV_Table* table) {
    if (!table) return -1;
    // Runs before the other arguments are checked, so old points are gone even when -1 follows.
    // The table must have been initialised, because its list is walked here.
    jointNMV_Table_Free(table);
    if (!in || n < 1 || n > jointNMV_TABLE_MAX_DIRECTIONS ||
        (mode != jointNMV_TABLE_PLASTIC && mode != jointNMV_TABLE_ELASTIC))
        return -1;
    // The loop changes loads and flags, so it works on a copy and leaves the caller's input as it
    // was.
    Input_Copy work{Copy_Input(*in)};
    Result_Copy res{jointNMV_New_Result(in->nt, in->nc, in->ntg, in->ncg)};
    if (!work.p || !res.p) return -1;
    // Flags are only added; those the caller has set stay in force in both modes.
    if (mode == jointNMV_TABLE_ELASTIC) work.p->flags |= jointNMV_AXIS | jointNMV_AXIS_ELASTIC;
    const double Y = Lever(*in);
    for (int k = 0; k < n; ++k) {
        // The full circle is split into n equal steps without repeating the start. For n = 4 and Y
        // = 0.2 the directions (dN, dM) are (1, 0), (0, 0.2), (-1, 0) and (0, -0.2), apart from
        // rounding.
        const double phi = 2.0 * kPi * k / n;
        work.p->dN = std::cos(phi);
        work.p->dM = Y * std::sin(phi);
        // A direction without a result is left out, so the table may hold fewer than n points; phi
        // in each point tells which direction it belongs to.
        if (!jointNMV_Calc(work.p, res.p)) continue;
        const jointNMV_Point point{phi,           res.p->N,      res.p->M, res.p->Vzug,
                                   res.p->lambda, res.p->status, nullptr};
        if (!jointNMV_Table_Put_Point(table, &point)) return -1;
    }
    return table->count;
}

int jointNMV_Interaction_Table_Plastic(const jointNMV_Input* in, int n, jointNMV_Table* table) {
    return jointNMV_Interaction_Table(in, jointNMV_TABLE_PLASTIC, n, table);
}

int jointNMV_Interaction_Table_Elastic(const jointNMV_Input* in, int n, jointNMV_Table* table) {
    return jointNMV_Interaction_Table(in, jointNMV_TABLE_ELASTIC, n, table);
}

// Sums K * a and K * a * a over the rows that act on their own side of the axis, where a is the
// signed distance from it. Returns how many rows were counted; a null input gives zero sums and 0.
int jointNMV_Elastic_Row_Moments(const jointNMV_Input* in, double axis, int dir, double* first,
                                 double* second) {
    double s1 = 0.0, s2 = 0.0;
    int rows = 0;
    const int d = dir < 0 ? -1 : 1;
    const auto add = [&](const jointNMV_Row* r, int n, bool tension) {
        for (int i = 0; i < n; ++i) {
            if (!Takes_Part(r[i])) continue;
            // With axis = 50 and dir = 1 a row at z = 150 has a = 100, so K = 100000 adds 1e7 to
            // the first sum and 1e9 to the second. With dir = -1 it has a = -100.
            const double a = d * (r[i].z - axis);
            // Tension rows count only at a > 0 and compression rows only at a < 0; a row exactly
            // on the axis is not counted. Compression rows therefore lower the first sum but raise
            // the second when K is positive.
            if (tension ? a <= 0.0 : a >= 0.0) continue;
            s1 += r[i].K * a;
            s2 += r[i].K * a * a;
            ++rows;
        }
    };
    if (in) {
        add(in->tension, in->nt, true);
        add(in->compression, in->nc, false);
    }
    if (first) *first = s1;
    if (second) *second = s2;
    return rows;
}

// Writes the label into the caller's buffer and returns it; text that does not fit is cut off but
// still terminated. Only the group kinds use last: prefix "A", index 1 and last 3 give "ATG1-3"
// for a tension group.
char* jointNMV_Row_Name(char* buffer, int size, const char* prefix, int kind, int index, int last) {
    if (!buffer || size < 1) return nullptr;
    const char* p = prefix ? prefix : "";
    const std::size_t n = static_cast<std::size_t>(size);
    switch (kind) {
        case jointNMV_NAME_TENSION:
            std::snprintf(buffer, n, "%sT%d", p, index);
            break;
        case jointNMV_NAME_TENSION_OFF:
            std::snprintf(buffer, n, "%s-T%d", p, index);
            break;
        case jointNMV_NAME_COMPRESSION:
            std::snprintf(buffer, n, "%sC%d", p, index);
            break;
        case jointNMV_NAME_COMPRESSION_OFF:
            std::snprintf(buffer, n, "%s-C%d", p, index);
            break;
        case jointNMV_NAME_INTERACTION:
            std::snprintf(buffer, n, "%sI%d", p, index);
            break;
        case jointNMV_NAME_TENSION_GROUP:
            std::snprintf(buffer, n, "%sTG%d-%d", p, index, last);
            break;
        case jointNMV_NAME_COMPRESSION_GROUP:
            std::snprintf(buffer, n, "%sCG%d-%d", p, index, last);
            break;
        case jointNMV_NAME_LINEAR:
            std::snprintf(buffer, n, "%sL%d", p, index);
            break;
        default:
            std::snprintf(buffer, n, "%s?", p);
            break;
    }
    return buffer;
}

// The input is optional and is needed only for the linearisation rows; everything else comes from
// the result.
void jointNMV_Print_Result(FILE* file, const jointNMV_Input* in, const jointNMV_Result* res) {
    if (!file || !res) return;
    std::fprintf(file, "Status %d, Optionen 0x%x\n", res->status,
                 static_cast<unsigned>(res->flags));
    std::fprintf(file, "Laststeigerungsfaktor = %.6g,  U = %.6g\n", res->lambda, res->U);
    std::fprintf(file, "Grenzschnittgroessen N = %.6g,  M = %.6g,  V = %.6g\n", res->N, res->M,
                 res->V);
    std::fprintf(file, "Lastrichtung dN = %.6g,  dM = %.6g,  dV = %.6g\n", res->dN, res->dM,
                 res->dV);
    std::fprintf(file, "Gleichgewichtsfehler N = %.3g,  M = %.3g,  V = %.3g\n", res->eN, res->eM,
                 res->eV);
    std::fprintf(file, "Zug = %.6g (z = %.6g),  Druck = %.6g (z = %.6g),  Hebelarm = %.6g\n",
                 res->Ft_sum, res->zt, res->Fc_sum, res->zc, res->z);
    std::fprintf(file, "Vzug = %.6g,  Vmax = %.6g,  Vmin = %.6g\n", res->Vzug, res->Vmax,
                 res->Vmin);
    if (res->flags & jointNMV_AXIS)
        std::fprintf(file, "Nulllinie z = %.6g,  Richtung %d\n", res->axis_z, res->axis_dir);
    for (int i = 0; i < res->nt; ++i)
        std::fprintf(file, "Zug[%d]: F = %.6g,  U = %.4f,  UNMV = %.4f%s\n", i, res->Ft[i],
                     res->Ut[i], res->UNMV[i], Off(res->st_t[i]));
    for (int j = 0; j < res->nc; ++j)
        std::fprintf(file, "Druck[%d]: F = %.6g,  U = %.4f%s\n", j, res->Fc[j], res->Uc[j],
                     Off(res->st_c[j]));
    for (int i = 0; i < res->nt; ++i)
        std::fprintf(file, "Schub[%d]: V = %.6g,  U = %.4f%s\n", i, res->Fv[i], res->Uv[i],
                     Off(res->st_v[i]));
    // The linearisation rows: the force of each row against the reference.
    if (in && (res->flags & jointNMV_LINEAR) && in->ref_row >= 0 && in->ref_row < res->nt &&
        in->nt == res->nt) {
        // The condition above makes ref_row a valid index of both the result and the input arrays.
        const double ref = res->Ft[in->ref_row];
        for (int i = 0; i < res->nt; ++i) {
            // The reference row would only show 1, and an inactive row has no ratio to report.
            if (i == in->ref_row || (res->st_t[i] & jointNMV_STATUS_INACTIVE)) continue;
            std::fprintf(file, "Linear[%d]: F/F_ref = %.4f,  z = %.6g,  z0 = %.6g\n", i,
                         ref != 0.0 ? res->Ft[i] / ref : 0.0, in->tension[i].z, in->z0);
        }
    }
    for (int k = 0; k < res->ntg; ++k)
        std::fprintf(file, "Zuggruppe[%d]: U = %.4f%s\n", k, res->Utg[k], Off(res->st_tg[k]));
    for (int k = 0; k < res->ncg; ++k)
        std::fprintf(file, "Druckgruppe[%d]: U = %.4f%s\n", k, res->Ucg[k], Off(res->st_cg[k]));
}

// Points are numbered as stored, so k differs from the direction index once a direction has been
// skipped; the angle is printed in degrees.
void jointNMV_Print_Interaction(FILE* file, const jointNMV_Table* table) {
    if (!file || !table) return;
    std::fprintf(file, "M/N-Interaktion: %d Punkte\n", table->count);
    int k = 0;
    for (const jointNMV_Point* p = table->first; p; p = p->next, ++k)
        std::fprintf(file, "%4d  phi = %8.3f  N = %12.6g  M = %12.6g  Vzug = %12.6g\n", k,
                     p->phi * 180.0 / kPi, p->N, p->M, p->Vzug);
}

void jointNMV_Print_Limits(FILE* file, const jointNMV_Table* table) {
    if (!file || !table) return;
    if (!table->first) {
        std::fprintf(file, "Grenzwerte: keine Punkte\n");
        return;
    }
    // Starts from the first point and not from 0, so a range on one side of zero comes out right:
    // N values of 50 and 200 give 50 .. 200.
    double n_min = table->first->N, n_max = n_min, m_min = table->first->M, m_max = m_min;
    double v_min = table->first->Vzug;
    for (const jointNMV_Point* p = table->first; p; p = p->next) {
        n_min = std::min(n_min, p->N);
        n_max = std::max(n_max, p->N);
        m_min = std::min(m_min, p->M);
        m_max = std::max(m_max, p->M);
        v_min = std::min(v_min, p->Vzug);
    }
    std::fprintf(file, "Grenzwerte: N = %.6g .. %.6g,  M = %.6g .. %.6g,  Vzug >= %.6g\n", n_min,
                 n_max, m_min, m_max, v_min);
}

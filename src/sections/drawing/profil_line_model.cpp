#include "sections/drawing/profil_line_model.h"

#include <algorithm>
#include <cmath>

#include "foundation/constants.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_stress.h"

namespace {

// The outlines are a product of the thin-walled calculation (DWQB_Calc, which
// also forgets the kept profile request: the global model is overwritten).
// Plate outlines with fillets exist only in outline mode; the design program
// always runs in it, and a caller that has not switched it on program-wide
// gets it for this calculation alone.
void Calculate_Outlines() {
    const int32_t flags = DWQB_Global_Section.flags;
    DWQB_Global_Section.flags |= DWQB_FLAG_OUTLINE;
    DWQB_Calc();
    DWQB_Global_Section.flags = flags;
}

// Points an outline edge contributes: arcs of k >= 2 segments give k points,
// the two long faces (edges 2 and 7) 2 k; every other used edge one point.
int Edge_Points(const DWQB_Outline_Edge& e, int index) {
    if (!DWQB_Edge_Used(e)) return 0;
    if ((e.flags & DWQB_EDGE_ARC) && e.segments >= 2)
        return index == 2 || index == 7 ? 2 * e.segments : e.segments;
    return 1;
}

}  // namespace

void Calculate_Line_Model(const Line_Model* model) {
    if (!model) return;
    DWQB_Clear_Model();
    for (int i = 0; i < model->node_count; ++i) {
        const Line_Model_Node& n = *model->nodes[i];
        if (n.references != 0) DWQB_Add_Node(i, n.y, n.z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const Line_Model_Line& l = *model->lines[i];
        const double plate[9] = {l.t_start,
                                 l.t_end,
                                 l.rise,
                                 l.angle_start * kRadians_Per_Degree,
                                 l.angle_end * kRadians_Per_Degree,
                                 l.radius_a_start,
                                 l.radius_b_start,
                                 l.radius_a_end,
                                 l.radius_b_end};
        DWQB_Add_Line(i, 0, l.start, l.end, plate);
    }
    Calculate_Outlines();
}

void Build_Line_Model_Outline(Line_Model* model) {
    if (!model) return;
    Calculate_Line_Model(model);

    // A model without outline points (nothing calculated: a line of zero
    // length or thickness) has no extent; a box left from an earlier build
    // would make the drawings frame a section that is no longer there.
    model->y_min = model->y_max = model->z_min = model->z_max = 0;
    bool first = true;
    for (int i = 0; i < model->line_count; ++i) {
        Line_Model_Line& l = *model->lines[i];
        l.outline_count = 0;
        l.outline_y.clear();
        l.outline_z.clear();
        const DWQB_Outline_Edge* outline = DWQB_Find_Line_Result(i);
        if (!outline) continue;
        for (int k = 0; k < 10; ++k) {
            const int p = Edge_Points(outline[k], k);
            for (int j = 0; j < p; ++j) {
                double y, z;
                DWQB_Line_Value_At(-1 + 2.0 * j / p, &outline[k], &y, &z);
                l.outline_y.push_back(y);
                l.outline_z.push_back(z);
                if (first) {
                    model->y_min = model->y_max = y;
                    model->z_min = model->z_max = z;
                    first = false;
                }
                model->y_min = std::min(model->y_min, y);
                model->y_max = std::max(model->y_max, y);
                model->z_min = std::min(model->z_min, z);
                model->z_max = std::max(model->z_max, z);
            }
        }
        l.outline_count = int(l.outline_y.size());
    }
}

bool Outline_Point_At_Junction(const Line_Model* model, const Line_Model_Line& line, int j) {
    for (int node : {line.start, line.end}) {
        const Line_Model_Node* n = model->nodes[node];
        if (n->references > 1 && line.outline_y[j] == n->y && line.outline_z[j] == n->z)
            return true;
    }
    return false;
}

bool Build_Bar_Outline(const ProfilData_Record* profile, Bar_Outline* out) {
    *out = {};
    if (!profile) return false;
    if (profile->family == 'F') {
        out->width = profile->values[1];
        out->height = profile->values[0];
        out->y = {0, out->width, out->width, 0};
        out->z = {0, 0, out->height, out->height};
    } else if (profile->family == 'O') {
        out->width = out->height = profile->values[0];
        const double r = out->width / 2;
        for (int i = 0; i < 60; ++i) {
            const double a = 6.0 * i * kRadians_Per_Degree;
            out->y.push_back(r * std::cos(a));
            out->z.push_back(r * std::sin(a));
        }
        out->y_min = out->z_min = -r;
    } else {
        return false;
    }
    return out->width != 0 && out->height != 0;
}

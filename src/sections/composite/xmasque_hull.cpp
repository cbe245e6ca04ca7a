// Strain-limit hull of the composite section model.  In the model frame the
// strain of a plane varies along y' only, so a plane is a straight line
// ε(y') = e0 + k·y'.  It is admissible when it lies above the lowest and below
// the highest limit strain of every fibre point; the upper convex hull of the
// lowest limits and the lower convex hull of the highest limits describe all
// such lines, and their common supporting line (the diagonal) is the state in
// which both limits are reached.  The limit strain states of a parameter
// t = 0 .. 33 run from uniform compression over the diagonal to uniform
// tension.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/memory.h"
#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_calc_util.h"
#include "sections/composite/internal/xmasque_hull_context.h"
#include "sections/composite/xmasque_calc.h"

namespace {

using Point = XMasque_Hull_Point;
using Hull_Context = XMasque_Hull_Context;

std::size_t Hull_Bytes(int capacity) {
    return sizeof(XMasque_Hull) + 2 * std::size_t(capacity) * sizeof(Point) +
           2 * std::size_t(capacity + 1) * sizeof(double);
}

void Lay_Out(XMasque_Hull* h, int capacity) {
    char* p = reinterpret_cast<char*>(h + 1);
    h->lowest = reinterpret_cast<Point*>(p);
    p += capacity * sizeof(Point);
    h->highest = reinterpret_cast<Point*>(p);
    p += capacity * sizeof(Point);
    h->lowest_slopes = reinterpret_cast<double*>(p);
    p += (capacity + 1) * sizeof(double);
    h->highest_slopes = reinterpret_cast<double*>(p);
    h->capacity = capacity;
}

// Points a group can add: its nodes, counted with repetition.
int Candidate_Points(const XMasque_Group* g) {
    if (!g) return 0;
    const int n = XMasque_Item_Count(g->items);
    switch (g->kind) {
        case XMASQUE_POINTS:
            return n;
        case XMASQUE_AREA:
        case XMASQUE_LINES:
            return 2 * n;
        default:
            return 0;
    }
}

// Room for 1 + the references of all nodes, and at least for every point the
// groups can add, so that shared edges cannot overflow the block.
int Hull_Capacity(const Composite_Section_Model* model) {
    int refs = 1, points = 1;
    for (int i = 0, n = XMasque_Count_Nodes(model); i < n; ++i) {
        const XMasque_Node* node = XMasque_Get_Node(model, i);
        if (node && node->hdr.refs > 0) refs += node->hdr.refs;
    }
    for (int i = 0, n = XMasque_Count_Groups(model); i < n; ++i)
        points += Candidate_Points(XMasque_Get_Group(model, i));
    return std::max(refs, points);
}

// Sign of the vertical offset of p from the line through a and b in the plane
// of y' and strain: > 0 above, < 0 below; a vertical line counts p as on it.
double Offset(const Point& a, const Point& b, const Point& p) {
    const double dy = b.y - a.y;
    if (dy == 0) return 0.0;
    const double cross = dy * (p.value - a.value) - (b.value - a.value) * (p.y - a.y);
    return dy > 0 ? cross : -cross;
}

// Sorts the points, keeps one per y' (the largest value for the upper hull,
// the smallest for the lower) and reduces them to the hull's vertices.
int Reduce_To_Hull(Point* pts, int n, bool upper) {
    if (n < 2) return n;
    std::sort(pts, pts + n, [](const Point& p, const Point& q) {
        return XMasque_Compare_Hull_Points(&p, &q) < 0;
    });
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (m > 0 && pts[m - 1].y == pts[i].y) {
            if (upper) pts[m - 1] = pts[i];  // sorted by value: the last is the largest
            continue;
        }
        pts[m++] = pts[i];
    }
    int h = 0;
    for (int i = 0; i < m; ++i) {
        while (h >= 2) {
            const double off = Offset(pts[h - 2], pts[i], pts[h - 1]);
            if (upper ? off > 0 : off < 0) break;
            --h;
        }
        pts[h++] = pts[i];
    }
    return h;
}

}  // namespace

int XMasque_Compare_Hull_Points(const XMasque_Hull_Point* p, const XMasque_Hull_Point* q) {
    if (p->y != q->y) return p->y < q->y ? -1 : 1;
    if (p->value != q->value) return p->value < q->value ? -1 : 1;
    return 0;
}

void XMasque_Add_Hull_Point(Hull_Context& c, double y, double z) {
    XMasque_Hull& h = *c.hull;
    const double g = c.pre[0] + c.pre[1] * y + c.pre[2] * z;
    if (h.n_lowest >= h.capacity || (c.symmetric && h.n_highest >= h.capacity)) {
        c.failed = true;
        return;
    }
    h.lowest[h.n_lowest++] = {y, c.lowest - g, c.node, c.group};
    if (c.symmetric) {
        h.highest[h.n_highest++] = {y, c.highest - g, c.node, c.group};
        return;
    }
    c.any_compression = true;
    c.y_min = std::min(c.y_min, y);
    c.y_max = std::max(c.y_max, y);
}

void XMasque_Add_Hull_Node(const XMasque_Node* node, Hull_Context& c) {
    if (!node) {
        c.failed = true;
        return;
    }
    if (std::find(c.added.begin(), c.added.end(), node) != c.added.end()) return;
    c.added.push_back(node);
    c.node = node;
    XMasque_Add_Hull_Point(c, node->yl, node->zl);
}

void XMasque_Add_Area_Hull_Points(Hull_Context& c) {
    const int n = XMasque_Item_Count(c.group->items);
    for (int i = 0; i < n; ++i) {
        const auto* e = static_cast<const XMasque_Edge*>(PtrArr_Get(c.group->items, i));
        if (!e) {
            c.failed = true;
            continue;
        }
        XMasque_Add_Hull_Node(e->start, c);
        XMasque_Add_Hull_Node(e->end, c);
    }
}

namespace {

void Add_Group_Points(Hull_Context& c) {
    const XMasque_Group& g = *c.group;
    if (g.kind == XMASQUE_AREA) return XMasque_Add_Area_Hull_Points(c);
    if (g.kind != XMASQUE_POINTS && g.kind != XMASQUE_LINES) return;  // discs add none
    const int n = XMasque_Item_Count(g.items);
    for (int i = 0; i < n; ++i) {
        const auto* item = static_cast<const XMasque_Group_Item*>(PtrArr_Get(g.items, i));
        if (!item) {
            c.failed = true;
        } else if (g.kind == XMASQUE_POINTS) {
            XMasque_Add_Hull_Node(item->node, c);
        } else if (!item->edge) {
            c.failed = true;
        } else {
            XMasque_Add_Hull_Node(item->edge->start, c);
            XMasque_Add_Hull_Node(item->edge->end, c);
        }
    }
}

// Common supporting line of the two hulls: the lowest-limit vertex i and the
// highest-limit vertex j that the diagonal passes through.
void Find_Diagonal(XMasque_Hull& h) {
    const int i0 = h.lowest_top, j0 = h.highest_bottom, last = h.n_highest - 1;
    if (i0 < 0 || j0 < 0 || j0 > last) return;
    const Point* lo = h.lowest;
    const Point* hi = h.highest;
    int i = 0, j = last;
    bool found = false;
    while (i <= i0 && j >= j0) {
        const int a = (i < i0 && Offset(lo[i], lo[i + 1], hi[j]) < 0) ? 1 : 0;
        if (j <= j0 || Offset(lo[i], hi[j], hi[j - 1]) >= 0) {
            i += a;
            found = true;
            break;
        }
        i += a;
        --j;
    }
    if (!found) {
        std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
        i = std::min(i, i0);
        j = std::max(j, j0);
    }
    h.diag_lowest = i;
    h.diag_highest = j;
    h.slopes[1] = hi[j].y != lo[i].y ? (hi[j].value - lo[i].value) / (hi[j].y - lo[i].y) : 1.0;
}

}  // namespace

int Convex_Hull(Composite_Section_Model* model) {
    if (!model) return 0;
    XMasque_Update_Model(model, 0);
    model->flags &= ~XMASQUE_HULL_CURRENT;
    const int capacity = Hull_Capacity(model);
    if (!model->hull || model->hull->capacity < capacity) {
        auto* block = static_cast<XMasque_Hull*>(
            Mem_Malloc("xmasque", __LINE__, "XMasque_Hull", Hull_Bytes(capacity)));
        Mem_Free("xmasque", __LINE__, "XMasque_Hull", model->hull);
        model->hull = block;
        if (!block) return 0;
        Lay_Out(block, capacity);
    }
    XMasque_Hull& h = *model->hull;
    h.angle = model->frame.angle;
    h.n_lowest = h.n_highest = 0;
    h.slopes[0] = h.slopes[1] = h.slopes[2] = 0.0;
    h.lowest_top = h.diag_lowest = h.diag_highest = h.highest_bottom = -1;

    Hull_Context c;
    c.hull = &h;
    double largest_limit = -XMASQUE_FLT_MAX, largest_peak = -XMASQUE_FLT_MAX;
    bool any_peak = false;
    const int n_groups = XMasque_Count_Groups(model);
    for (int gi = 0; gi < n_groups; ++gi) {
        const XMasque_Group* g = XMasque_Get_Group(model, gi);
        if (!g || !g->law) continue;
        const XMasque_Law& law = *g->law;
        c.group = g;
        c.added.clear();
        c.pre[0] = c.pre[1] = c.pre[2] = 0.0;
        if (model->flags & XMASQUE_USE_INITIAL) {
            XMasque_Strain_State in_frame;
            XMasque_State_To_Given_Frame(&law.table.initial, &model->frame, &in_frame, 0);
            XMasque_Strain_Components comp;
            XMasque_Strain_From_Polar(&in_frame, &comp);
            c.pre[0] = comp.eps0, c.pre[1] = comp.gy, c.pre[2] = comp.gz;
        }
        c.symmetric = XMasque_Law_Strain_Range(&law, &c.lowest, &c.highest) == 2;
        if (!c.symmetric) {
            largest_limit = std::max(largest_limit, c.lowest);
            if (law.params.epsD > c.lowest) {
                largest_peak = std::max(largest_peak, law.params.epsD);
                any_peak = true;
            }
        }
        Add_Group_Points(c);
        if (c.failed) return 0;
    }

    // Pivot of compression-limited laws (EN 1992-1-1 figure 6.1): the strain
    // may not fall below the peak strain c at the fraction (u − c)/u of the
    // depth, u being the limit strain.
    const double u = largest_limit, cpk = largest_peak;
    if (any_peak && c.any_compression && u < cpk && u < 0) {
        if (h.n_lowest >= h.capacity) return 0;
        const double r = (u - cpk) / u;
        h.lowest[h.n_lowest++] = {c.y_min + r * (c.y_max - c.y_min), cpk, nullptr, nullptr};
    }

    h.n_lowest = Reduce_To_Hull(h.lowest, h.n_lowest, true);
    h.n_highest = Reduce_To_Hull(h.highest, h.n_highest, false);

    // Slopes of the edges arriving at each vertex, with open ends.
    const int m = h.n_lowest;
    if (m > 0) {
        h.lowest_slopes[0] = XMASQUE_FLT_MAX;
        for (int i = 1; i < m; ++i) {
            const double dy = h.lowest[i].y - h.lowest[i - 1].y;
            h.lowest_slopes[i] =
                dy > 0 ? (h.lowest[i].value - h.lowest[i - 1].value) / dy : h.lowest_slopes[i - 1];
        }
        h.lowest_slopes[m] = -XMASQUE_FLT_MAX;
        h.lowest_top = 0;
        for (int i = 1; i < m; ++i)
            if (h.lowest[i].value > h.lowest[h.lowest_top].value) h.lowest_top = i;
    }
    const int mh = h.n_highest;
    if (mh > 0) {
        h.highest_slopes[mh] = XMASQUE_FLT_MAX;
        for (int i = mh - 1; i >= 1; --i) {
            const double dy = h.highest[i].y - h.highest[i - 1].y;
            h.highest_slopes[i] = dy > 0 ? (h.highest[i].value - h.highest[i - 1].value) / dy
                                         : h.highest_slopes[i + 1];
        }
        h.highest_slopes[0] = -XMASQUE_FLT_MAX;
        // The vertex that uniform tension touches: the smallest highest limit.
        h.highest_bottom = mh - 1;
        for (int i = mh - 2; i >= 0; --i)
            if (h.highest[i].value < h.highest[h.highest_bottom].value) h.highest_bottom = i;
    }

    if (m > 0 && mh > 0) {
        double top_high = -XMASQUE_FLT_MAX;
        for (int i = 0; i < mh; ++i) top_high = std::max(top_high, h.highest[i].value);
        if (h.lowest[h.lowest_top].value > top_high) std::printf("Convex_Hull: Druck > Zug !!!\n");
        Find_Diagonal(h);
    }
    model->flags |= XMASQUE_HULL_CURRENT;
    return 1;
}

int XMasque_Get_Hull(Composite_Section_Model* model) {
    if (!model) return 0;
    if ((model->flags & XMASQUE_HULL_CURRENT) && model->hull &&
        model->hull->angle == model->frame.angle)
        return 1;
    return Convex_Hull(model);
}

int XMasque_Hull_Strain_State(Composite_Section_Model* model, const double request[2],
                              XMasque_Strain_State* result) {
    if (!model || !request || !result) return 0;
    const double offset = request[0];
    const XMasque_Frame saved = model->frame;
    if (offset != 0) Geom_Set_Frame(model, saved.y0, saved.z0, saved.angle + offset, 0);
    XMasque_Update_Model(model, 0);
    const int ok = XMasque_Get_Hull(model);
    if (ok) {
        const XMasque_Hull& h = *model->hull;
        const double t = std::clamp(request[1], 0.0, 33.0);
        double k, e0 = 0.0;
        int vertex = -1;
        const Point* pts;
        if (t <= 16) {
            // Lines turning about the lowest-limit hull from uniform compression
            // to the diagonal; without a diagonal only uniform compression.
            k = h.slopes[0] + (h.slopes[1] - h.slopes[0]) * t * 0.0625;
            const double* s = h.lowest_slopes;
            int a = h.diag_lowest >= 0 ? h.diag_lowest : h.lowest_top, b = h.lowest_top;
            while (a >= 0 && a <= b) {
                if (a == b) {
                    vertex = a;
                    break;
                }
                if (k <= s[b]) {
                    vertex = b;
                    break;
                }
                if (s[a + 1] <= k || a + 1 == b) {
                    vertex = a;
                    break;
                }
                ++a, --b;
            }
            pts = h.lowest;
        } else {
            // Lines turning about the highest-limit hull from the diagonal to
            // uniform tension.
            k = h.slopes[1] + (h.slopes[2] - h.slopes[1]) * (t - 16.0) * XMASQUE_PER_LAST_STRETCH;
            const double* s = h.highest_slopes;
            int a = h.highest_bottom, b = h.diag_highest >= 0 ? h.diag_highest : h.highest_bottom;
            while (a >= 0 && a <= b) {
                if (a == b || k <= s[a + 1]) {
                    vertex = a;
                    break;
                }
                if (s[b] <= k || a + 1 == b) {
                    vertex = b;
                    break;
                }
                ++a, --b;
            }
            pts = h.highest;
        }
        if (vertex >= 0) e0 = pts[vertex].value - pts[vertex].y * k;
        *result = {offset, e0, k, 0.0};
    }
    if (offset != 0) Geom_Copy_Frame(model, &saved, 0);
    return ok;
}

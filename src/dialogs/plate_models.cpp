/*
 * Turns the plate dimensions of cross-section shapes into line models: plate midlines become nodes
 * (y, z), and each plate a line with a thickness and, for arcs, a rise. A builder collects nodes
 * and lines in a local Plates, then Model() copies them into a new Line_Model. Lines refer to
 * nodes by index, so the order of the Node calls fixes the numbers used in the Line calls. Rows
 * run right to left, from large y to small, and z grows from the top plate towards h. Builders do
 * not check their dimensions; they return null when New_Line_Model gives none.
 */
#include "dialogs/plate_models.h"

#include <algorithm>
#include <vector>

#include "dialogs/profile_outline.h"

namespace {

// Nodes and lines collected in order, then laid into a new model.
struct Plates {
    struct Plate {
        int a, b;
        double t, rise;
    };
    std::vector<double> y, z;
    std::vector<Plate> lines;

    // Returns the index of the new node, counting from 0. Builders that ignore the result rely on
    // their call order instead, so inserting a Node call shifts the numbers in the Line calls
    // below it.
    int Node(double ny, double nz) {
        y.push_back(ny);
        z.push_back(nz);
        return int(y.size()) - 1;
    }
    void Line(int a, int b, double t, double rise = 0) { lines.push_back({a, b, t, rise}); }

    Line_Model* Model() const {
        Line_Model* m = New_Line_Model(int(y.size()), int(lines.size()));
        if (!m) return nullptr;
        for (size_t i = 0; i < y.size(); ++i) Set_Line_Model_Node(m, int(i), y[i], z[i]);
        for (size_t i = 0; i < lines.size(); ++i) {
            const Plate& p = lines[i];
            // The argument order differs from the order in Plate: the rise goes before the
            // thickness, and the thickness is passed twice.
            Set_Line_Model_Line(m, int(i), p.a, p.b, p.rise, p.t, p.t, 0, 0, 0, 0, 0, 0);
        }
        return m;
    }
};

// Nodes of a horizontal plate at z through the given y values (right to
// left); the node indexes in `nodes`.
void Plate_Row(Plates& p, const std::vector<double>& ys, double z, std::vector<int>& nodes) {
    // Emptied first, so that nodes[i] belongs to ys[i] whatever the vector held before.
    nodes.clear();
    for (double y : ys) nodes.push_back(p.Node(y, z));
}

void Row_Lines(Plates& p, const std::vector<int>& nodes, double t) {
    // Joins neighbours, so n nodes give n - 1 lines. The test i + 1 < size() also copes with an
    // empty row, where size() - 1 would wrap round; a single node gives no line.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) p.Line(nodes[i], nodes[i + 1], t);
}

// Web midlines, right and left: inset by w, or on the edges.
void Web_Positions(double b, double t_w, double w, double* right, double* left) {
    // An inset of half a web or less would push the web past the plate edge, so the web is then
    // set flush. With b = 300 and t_w = 10, w = 50 gives midlines at 250 and 50, while w = 3 gives
    // 295 and 5.
    const bool inset = w > t_w / 2;
    *right = inset ? b - w : b - t_w / 2;
    *left = inset ? w : t_w / 2;
}

// Four plates round one cell: side plates at y_right and y_left.
Line_Model* Closed_Box(double h, double y_right, double y_left, double t_f, double t_w) {
    // Node order: 0 top right, 1 top left, 2 bottom right, 3 bottom left. The horizontal plates
    // lie half their thickness inside h: with h = 200 and t_f = 10 at z = 5 and 195.
    Plates p;
    p.Node(y_right, t_f / 2);
    p.Node(y_left, t_f / 2);
    p.Node(y_right, h - t_f / 2);
    p.Node(y_left, h - t_f / 2);
    p.Line(0, 1, t_f);
    p.Line(0, 2, t_w);
    p.Line(1, 3, t_w);
    p.Line(2, 3, t_f);
    return p.Model();
}

}  // namespace

Line_Model* Build_Hollow_Box_Model(double h, double b, double t_f, double t_w) {
    return Closed_Box(h, b - t_w / 2, t_w / 2, t_f, t_w);
}

// The web stands at the right; both flanges end at the free edge y = 0, so just their web ends are
// moved in by half a thickness.
Line_Model* Build_Channel_Model(double h, double b, double t_f, double t_w) {
    Plates p;
    p.Node(b - t_w / 2, t_f / 2);
    p.Node(0, t_f / 2);
    p.Node(b - t_w / 2, h - t_f / 2);
    p.Node(0, h - t_f / 2);
    p.Line(0, 1, t_f);
    p.Line(0, 2, t_w);
    p.Line(2, 3, t_f);
    return p.Model();
}

// The flange is split at b / 2 so that the web can share node 1. The web's free end goes to the
// full h, not to a midline.
Line_Model* Build_Tee_Model(double h, double b, double t_f, double t_w) {
    Plates p;
    p.Node(b, t_f / 2);
    p.Node(b / 2, t_f / 2);
    p.Node(0, t_f / 2);
    p.Node(b / 2, h);
    p.Line(0, 1, t_f);
    p.Line(1, 2, t_f);
    p.Line(1, 3, t_w);
    return p.Model();
}

Line_Model* Build_Angle_Model(double h, double b, double t_h, double t_v) {
    Plates p;
    p.Node(b - t_v / 2, 0);
    p.Node(b - t_v / 2, h - t_h / 2);
    p.Node(0, h - t_h / 2);
    p.Line(0, 1, t_v);
    p.Line(1, 2, t_h);
    return p.Model();
}

// The top flange runs from the web to y = b, the bottom flange from the web to y = 0.
Line_Model* Build_Z_Model(double h, double b, double t_f, double t_w) {
    Plates p;
    p.Node(b, t_f / 2);
    p.Node(b / 2, t_f / 2);
    p.Node(b / 2, h - t_f / 2);
    p.Node(0, h - t_f / 2);
    p.Line(0, 1, t_f);
    p.Line(1, 2, t_w);
    p.Line(2, 3, t_f);
    return p.Model();
}

Line_Model* Build_Flat_Model(double h, double t) {
    Plates p;
    p.Node(t / 2, 0);
    p.Node(t / 2, h);
    p.Line(0, 1, t);
    return p.Model();
}

Line_Model* Build_Welded_I_Model(double h, double b_t, double b_b, double t_t, double t_b,
                                 double t_w) {
    // Half the wider flange, so that this one starts at y = 0 and the narrower one is centred on
    // the web. With b_t = 200 and b_b = 300 the web is at 150, the top flange spans 50 to 250 and
    // the bottom one 0 to 300.
    const double y_w = std::max(b_t, b_b) / 2;
    Plates p;
    p.Node(y_w + b_t / 2, t_t / 2);
    p.Node(y_w, t_t / 2);
    p.Node(y_w - b_t / 2, t_t / 2);
    p.Node(y_w + b_b / 2, h - t_b / 2);
    p.Node(y_w, h - t_b / 2);
    p.Node(y_w - b_b / 2, h - t_b / 2);
    p.Line(0, 1, t_t);
    p.Line(1, 2, t_t);
    p.Line(1, 4, t_w);
    p.Line(3, 4, t_b);
    p.Line(4, 5, t_b);
    return p.Model();
}

Line_Model* Build_Tube_Model(double h, double b, double t) {
    Plates p;
    // Circle: two half arcs whose rise equals the midline radius. The second runs back from node 1
    // to 0, so the same sign bulges it to the other side. With h = b = 100 and t = 10 the nodes
    // are at y = 95 and 5, the rise is -45.
    if (h == b) {
        p.Node(b - t / 2, h / 2);
        p.Node(t / 2, h / 2);
        p.Line(0, 1, t, -(h - t) / 2);
        p.Line(1, 0, t, -(h - t) / 2);
        return p.Model();
    }
    // Four-arc ellipse through the midline, semi-axes a along z, bb along y.
    const double a = (h - t) / 2, bb = (b - t) / 2;
    const Ellipse_Tangent_Point e = Ellipse_Four_Centre_Point(a, bb);
    const double yc = b / 2, zc = h / 2;
    p.Node(yc + e.c, zc + e.r);
    p.Node(yc - e.c, zc + e.r);
    p.Node(yc - e.c, zc - e.r);
    p.Node(yc + e.c, zc - e.r);
    // The rise is the chord's distance from the centre less the semi-axis, hence negative like the
    // circle's.
    p.Line(0, 1, t, e.r - a);
    p.Line(1, 2, t, e.c - bb);
    p.Line(2, 3, t, e.r - a);
    p.Line(3, 0, t, e.c - bb);
    return p.Model();
}

Line_Model* Build_Box_Section_Model(double h, double b, double t_f, double t_w, double w) {
    Plates p;
    if (w > t_w / 2) {
        std::vector<int> top, bottom;
        Plate_Row(p, {b, b - w, w, 0}, t_f / 2, top);
        Plate_Row(p, {b, b - w, w, 0}, h - t_f / 2, bottom);
        Row_Lines(p, top, t_f);
        p.Line(top[1], bottom[1], t_w);
        p.Line(top[2], bottom[2], t_w);
        Row_Lines(p, bottom, t_f);
        return p.Model();
    }
    return Closed_Box(h, b, 0, t_f, t_w);
}

Line_Model* Build_Box_Raised_Bottom_Model(double h, double b, double t_t, double t_b, double t_w,
                                          double w, double d) {
    double y_r, y_l;
    Web_Positions(b, t_w, w, &y_r, &y_l);
    const bool raised = d > t_b / 2;
    const double z_b = raised ? h - d : h - t_b / 2;
    Plates p;
    std::vector<int> top;
    if (w > t_w / 2)
        Plate_Row(p, {b, y_r, y_l, 0}, t_t / 2, top);
    else
        Plate_Row(p, {y_r, y_l}, t_t / 2, top);
    // A row of four has overhangs outside the webs, so the webs meet it at indexes 1 and 2; a row
    // of two consists of the web nodes alone.
    const int web_r = top.size() == 4 ? top[1] : top[0];
    const int web_l = top.size() == 4 ? top[2] : top[1];
    const int bot_r = p.Node(y_r, z_b), bot_l = p.Node(y_l, z_b);
    int end_r = -1, end_l = -1;
    // Below a raised bottom plate the webs go on to h. With h = 500 and d = 40 the plate lies at z
    // = 460 and the stubs cover 460 to 500.
    if (raised) {
        end_r = p.Node(y_r, h);
        end_l = p.Node(y_l, h);
    }
    Row_Lines(p, top, t_t);
    p.Line(web_r, bot_r, t_w);
    p.Line(web_l, bot_l, t_w);
    p.Line(bot_r, bot_l, t_b);
    if (raised) {
        p.Line(bot_r, end_r, t_w);
        p.Line(bot_l, end_l, t_w);
    }
    return p.Model();
}

Line_Model* Build_Box_Girder_Model(double h, double b, double t_t, double t_b, double t_w, double w,
                                   double o, double l) {
    double y_r, y_l;
    Web_Positions(b, t_w, w, &y_r, &y_l);
    // Bottom plate parts beside each web: outside reach and inside reach.
    double outer = 0, inner = 0;
    // Both reaches count from the web midline, and l covers the two together: o = 60, l = 100, t_w
    // = 10 gives outer 60 and inner 40. With l = 62 the rest would stay inside the web, so inner
    // remains 0.
    if (o > t_w / 2) {
        outer = o;
        if (l > o + t_w / 2) inner = l - o;
    } else if (l > t_w) {
        inner = l;
    }
    const bool bottom = outer > 0 || inner > 0;
    const double z_b = bottom ? h - t_b / 2 : h;

    Plates p;
    std::vector<int> top;
    if (w > t_w / 2)
        Plate_Row(p, {b, y_r, y_l, 0}, t_t / 2, top);
    else
        Plate_Row(p, {y_r, y_l}, t_t / 2, top);
    const int top_r = top.size() == 4 ? top[1] : top[0];
    const int top_l = top.size() == 4 ? top[2] : top[1];
    // Bottom nodes right to left; each plate's nodes form a row of lines.
    std::vector<int> right, left;
    // Pushed in falling y, as Row_Lines joins neighbours. Without any bottom plate each row holds
    // just its web node and yields no line.
    if (outer > 0) right.push_back(p.Node(y_r + outer, z_b));
    const int web_r = p.Node(y_r, z_b);
    right.push_back(web_r);
    if (inner > 0) right.push_back(p.Node(y_r - inner, z_b));
    if (inner > 0) left.push_back(p.Node(y_l + inner, z_b));
    const int web_l = p.Node(y_l, z_b);
    left.push_back(web_l);
    if (outer > 0) left.push_back(p.Node(y_l - outer, z_b));

    Row_Lines(p, top, t_t);
    p.Line(top_r, web_r, t_w);
    p.Line(top_l, web_l, t_w);
    Row_Lines(p, right, t_b);
    Row_Lines(p, left, t_b);
    return p.Model();
}

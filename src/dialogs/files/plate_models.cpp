#include "dialogs/files/plate_models.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "dialogs/files/profile_outline.h"

namespace {

// Nodes and lines collected in order, then laid into a new model.
struct Plates {
    struct Plate {
        int a, b;
        double t, rise = 0;
    };
    std::vector<double> y, z;
    std::vector<Plate> lines;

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
            Set_Line_Model_Line(m, int(i), p.a, p.b, p.rise, p.t, p.t, 0, 0, 0, 0, 0, 0);
        }
        return m;
    }
};

// A model given by its nodes (y, z) and its lines (from node a to node b,
// thickness t, rise), in the order listed.
struct Node_At {
    double y, z;
};
Line_Model* Listed_Model(std::initializer_list<Node_At> nodes,
                         std::initializer_list<Plates::Plate> lines) {
    Plates p;
    for (const Node_At& n : nodes) p.Node(n.y, n.z);
    p.lines.assign(lines);
    return p.Model();
}

// Nodes of a horizontal plate at z through the given y values (right to
// left); the node indexes in `nodes`.
void Plate_Row(Plates& p, const std::vector<double>& ys, double z, std::vector<int>& nodes) {
    nodes.clear();
    for (double y : ys) nodes.push_back(p.Node(y, z));
}

void Row_Lines(Plates& p, const std::vector<int>& nodes, double t) {
    for (size_t i = 0; i + 1 < nodes.size(); ++i) p.Line(nodes[i], nodes[i + 1], t);
}

// Web midlines, right and left: inset by w, or on the edges.
void Web_Positions(double b, double t_w, double w, double* right, double* left) {
    const bool inset = w > t_w / 2;
    *right = inset ? b - w : b - t_w / 2;
    *left = inset ? w : t_w / 2;
}

// The top plate of a box at z, right to left: from the edge b over the
// webs y_r, y_l to 0 where the webs are inset by w, else between the webs;
// the web nodes into *web_r and *web_l.
void Box_Top(Plates& p, double b, double t_w, double w, double y_r, double y_l, double z,
             std::vector<int>& top, int* web_r, int* web_l) {
    if (w > t_w / 2)
        Plate_Row(p, {b, y_r, y_l, 0}, z, top);
    else
        Plate_Row(p, {y_r, y_l}, z, top);
    *web_r = top.size() == 4 ? top[1] : top[0];
    *web_l = top.size() == 4 ? top[2] : top[1];
}

// Four plates round one cell: side plates at y_right and y_left.
Line_Model* Closed_Box(double h, double y_right, double y_left, double t_f, double t_w) {
    const double z_t = t_f / 2, z_b = h - t_f / 2;
    return Listed_Model({{y_right, z_t}, {y_left, z_t}, {y_right, z_b}, {y_left, z_b}},
                        {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

}  // namespace

Line_Model* Build_Hollow_Box_Model(double h, double b, double t_f, double t_w) {
    return Closed_Box(h, b - t_w / 2, t_w / 2, t_f, t_w);
}

Line_Model* Build_Channel_Model(double h, double b, double t_f, double t_w) {
    const double y_w = b - t_w / 2, z_t = t_f / 2, z_b = h - t_f / 2;
    return Listed_Model({{y_w, z_t}, {0, z_t}, {y_w, z_b}, {0, z_b}},
                        {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

Line_Model* Build_Tee_Model(double h, double b, double t_f, double t_w) {
    const double z_t = t_f / 2;
    return Listed_Model({{b, z_t}, {b / 2, z_t}, {0, z_t}, {b / 2, h}},
                        {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}});
}

Line_Model* Build_Angle_Model(double h, double b, double t_h, double t_v) {
    const double y_v = b - t_v / 2, z_h = h - t_h / 2;
    return Listed_Model({{y_v, 0}, {y_v, z_h}, {0, z_h}}, {{0, 1, t_v}, {1, 2, t_h}});
}

Line_Model* Build_Z_Model(double h, double b, double t_f, double t_w) {
    const double z_t = t_f / 2, z_b = h - t_f / 2;
    return Listed_Model({{b, z_t}, {b / 2, z_t}, {b / 2, z_b}, {0, z_b}},
                        {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}});
}

Line_Model* Build_Flat_Model(double h, double t) {
    return Listed_Model({{t / 2, 0}, {t / 2, h}}, {{0, 1, t}});
}

Line_Model* Build_Welded_I_Model(double h, double b_t, double b_b, double t_t, double t_b,
                                 double t_w) {
    const double y_w = std::max(b_t, b_b) / 2, z_t = t_t / 2, z_b = h - t_b / 2;
    return Listed_Model({{y_w + b_t / 2, z_t},
                         {y_w, z_t},
                         {y_w - b_t / 2, z_t},
                         {y_w + b_b / 2, z_b},
                         {y_w, z_b},
                         {y_w - b_b / 2, z_b}},
                        {{0, 1, t_t}, {1, 2, t_t}, {1, 4, t_w}, {3, 4, t_b}, {4, 5, t_b}});
}

Line_Model* Build_Tube_Model(double h, double b, double t) {
    if (h == b) {
        const double rise = -(h - t) / 2;
        return Listed_Model({{b - t / 2, h / 2}, {t / 2, h / 2}},
                            {{0, 1, t, rise}, {1, 0, t, rise}});
    }
    // Four-arc ellipse through the midline, semi-axes a along z, bb along y.
    const double a = (h - t) / 2, bb = (b - t) / 2;
    const Ellipse_Tangent_Point e = Ellipse_Four_Centre_Point(a, bb);
    const double y_r = b / 2 + e.c, y_l = b / 2 - e.c, z_t = h / 2 + e.r, z_b = h / 2 - e.r;
    const double rise_z = e.r - a, rise_y = e.c - bb;
    return Listed_Model(
        {{y_r, z_t}, {y_l, z_t}, {y_l, z_b}, {y_r, z_b}},
        {{0, 1, t, rise_z}, {1, 2, t, rise_y}, {2, 3, t, rise_z}, {3, 0, t, rise_y}});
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
    int web_r, web_l;
    Box_Top(p, b, t_w, w, y_r, y_l, t_t / 2, top, &web_r, &web_l);
    const int bot_r = p.Node(y_r, z_b), bot_l = p.Node(y_l, z_b);
    int end_r = -1, end_l = -1;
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
    int top_r, top_l;
    Box_Top(p, b, t_w, w, y_r, y_l, t_t / 2, top, &top_r, &top_l);
    // Bottom nodes right to left; each plate's nodes form a row of lines.
    std::vector<int> right, left;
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

#include "parts/profile_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "foundation/constants.h"
#include "parts/profile_bridge.h"
#include "parts/profile_services.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_state.h"

int Plastic_Moduli_Flag = 0;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kDeg = kDegrees_Per_Radian;

std::intptr_t Leg_Distance_Mode = 1;

// Element of the section that section points of the given bits lie on, with
// the extent [lo, hi] of the line in the coordinate along it (0 y, 1 z).
struct Tie {
    int bits;
    int axis;
    double lo, hi;
};
constexpr Tie kNo_Tie{0, 0, 0.0, 0.0};

struct Radii {
    double r5, r6, r7, r8;
};

// Holes and part profile of one holed element.
struct Holes {
    const Section_Hole_Row* row;
    const Section_Hole_Geometry* geometry;
};

class Model_Builder {
  public:
    Model_Builder(Section_Point* points, int n_points) : points_(points), n_points_(n_points) {}

    int Node(double y, double z) {
        DWQB_Add_Node(++nodes_, y * 0.1, z * 0.1);
        return nodes_;
    }

    int Line(int start, int end, double t, Radii r, Tie tie) {
        const double reals[9] = {t, t, 0.0, 0.0, 0.0, r.r5, r.r6, r.r7, r.r8};
        Add_Model_Line(++lines_, start, end, reals);
        Tie_Points(lines_, tie);
        return lines_;
    }

    // A straight element from node n0 at (y0, z0) to node n1 at (y1, z1),
    // cut by its holes.  Positions along the element are the coordinate c of
    // the axis (0 y, 1 z): a hole at c = ref + sign * position, a node between
    // holes at c = node_ref + sign * (spacing[0] + ... + spacing[k]).  The
    // element's own corner radii stay on its first and last piece; the tie
    // extent runs from face0 to face1 at the element's ends.
    struct Element {
        int n0, n1;
        double y0, z0, y1, z1;
        double t;
        Radii r;
        int bits;
        int axis;
        double face0, face1;
        double ref, sign, node_ref;
        bool first_hole_only;       // rectangular hollow sections
        double attach_y, attach_z;  // direction of the part profile: none when both 0
        bool attach_both;           // also the opposite direction
    };

    void Add_Element(const Element& e, Holes holes) {
        struct Event {
            double c;
            double half;  // hole: half diameter; node: -1
        };
        std::vector<Event> events;
        const Section_Hole_Row* row = holes.row;
        if (row && holes.geometry && row->last_hole >= 0) {
            const int last = e.first_hole_only ? 0 : row->last_hole;
            for (int k = 0; k <= last; ++k)
                if (holes.geometry->diameter[k] > 0.001)
                    events.push_back({e.ref + e.sign * holes.geometry->position[k],
                                      holes.geometry->diameter[k] / 2});
            double sum = 0.0;
            for (int k = 0; !e.first_hole_only && k < row->last_hole; ++k) {
                sum += row->spacing[k];
                events.push_back({e.node_ref + e.sign * sum, -1.0});
            }
        }
        const double c0 = e.axis ? e.z0 : e.y0;
        const double c1 = e.axis ? e.z1 : e.y1;
        const double dir = c1 >= c0 ? 1.0 : -1.0;
        std::stable_sort(events.begin(), events.end(), [&](const Event& a, const Event& b) {
            return (a.c - c0) * dir < (b.c - c0) * dir;
        });
        auto point_at = [&](double c, double* y, double* z) {
            const double f = std::fabs(c1 - c0) > 1e-12 ? (c - c0) / (c1 - c0) : 0.0;
            *y = e.y0 + f * (e.y1 - e.y0);
            *z = e.z0 + f * (e.z1 - e.z0);
        };
        auto node_at = [&](double c) {
            double y, z;
            point_at(c, &y, &z);
            return Node(y, z);
        };
        int current = e.n0;
        double face = e.face0;
        bool first = true;
        auto piece = [&](int end, double end_c, bool last) {
            Radii r{first ? e.r.r5 : 0.0, first ? e.r.r6 : 0.0, last ? e.r.r7 : 0.0,
                    last ? e.r.r8 : 0.0};
            Line(current, end, e.t, r, Tie{e.bits, e.axis, face, end_c});
            first = false;
        };
        for (const Event& ev : events) {
            if (ev.half >= 0.0) {
                piece(node_at(ev.c - dir * ev.half), ev.c - dir * ev.half, false);
                current = node_at(ev.c + dir * ev.half);
                face = ev.c + dir * ev.half;
            } else {
                // A channel or trapezoid standing here splits the element at
                // its two legs, before and after the node.
                const bool attach = row && (e.attach_y != 0.0 || e.attach_z != 0.0);
                const double split = attach ? Split_Offset(row->part_profile, e.t) : 0.0;
                int splits[2] = {0, 0};
                auto through = [&](double c) {
                    const int n = node_at(c);
                    piece(n, c, false);
                    current = n;
                    face = c;
                    return n;
                };
                if (split > 0.0) splits[0] = through(ev.c - dir * split);
                const int k = through(ev.c);
                if (split > 0.0) splits[1] = through(ev.c + dir * split);
                if (attach) {
                    for (double sign : {1.0, -1.0}) {
                        if (sign < 0.0 && !e.attach_both) break;
                        Part_Site site{k, 0.0, 0.0, sign * e.attach_y, sign * e.attach_z, splits};
                        point_at(ev.c, &site.y, &site.z);
                        Attach_Part_Profile(row->part_profile, site, e, dir);
                    }
                }
            }
        }
        piece(e.n1, e.face1, true);
    }

  private:
    // Where a part profile stands: node k at (y, z) of the element, the
    // direction (dy, dz) away from it, and the split nodes of a channel or
    // trapezoid (before and after k in the element's direction).
    struct Part_Site {
        int k;
        double y, z;
        double dy, dz;
        const int* splits;
    };

    // Half the distance of the split nodes of a channel (its flanges) or a
    // trapezoid (its legs at the element's centre line); 0 for other parts.
    static double Split_Offset(const Steel_Profile& part, double t_element) {
        if (Profile_Family_Of(part.type) == kFamily_Channel) return (part.d1 - part.d4) / 2.0;
        if (part.type == kType_Trapezoid) {
            const double alpha = Get_Profile_Taper_Angle(&part);
            return part.d5 / 2.0 - part.d2 / (2.0 * std::cos(alpha)) +
                   t_element / 2.0 * std::tan(alpha);
        }
        return 0.0;
    }

    // Radius slot of a line (ly, lz) at its start or end on the side that
    // faces (sy, sz): the normal side (-lz, ly) or the other one.
    static double& Slot(Radii& r, bool start, double ly, double lz, double sy, double sz) {
        const bool normal = -lz * sy + ly * sz > 0.0;
        return start ? (normal ? r.r5 : r.r6) : (normal ? r.r7 : r.r8);
    }

    // One part profile standing on the element, pointing away from it;
    // "along" runs parallel to the element.  Nothing is modelled at the
    // junction with the element.
    void Attach_Part_Profile(const Steel_Profile& part, const Part_Site& at_site, const Element& e,
                             double dir) {
        const double half = e.t / 2.0;
        const double y = at_site.y, z = at_site.z, dy = at_site.dy, dz = at_site.dz;
        // Along the element: +z on a web, +y under the top flange, -y over the bottom one.
        const double ay = e.axis == 0 ? (dz > 0 ? 1.0 : -1.0) : 0.0;
        const double az = e.axis == 1 ? 1.0 : 0.0;
        const double root = part.rolled ? part.r : kSqrt2 * part.a_o;
        const double toe = part.rolled ? part.r2 : 0.0;
        auto at = [&](double s, double along, double* py, double* pz) {
            *py = y + dy * s + ay * along;
            *pz = z + dz * s + az * along;
        };
        const int k = at_site.k;
        switch (Profile_Family_Of(part.type)) {
            case kFamily_Flat_Bar: {
                double py, pz;
                at(half + part.d1, 0.0, &py, &pz);
                Line(k, Node(py, pz), part.d2, Radii{}, kNo_Tie);
                break;
            }
            case kFamily_Angle: {
                double py, pz, qy, qz;
                at(half + part.d1 - part.d4 / 2.0, 0.0, &py, &pz);
                const int corner = Node(py, pz);
                Radii leg1{};
                Slot(leg1, false, dy, dz, ay, az) = root;
                Line(k, corner, part.d2, leg1, kNo_Tie);
                at(half + part.d1 - part.d4 / 2.0, part.d3 - part.d2 / 2.0, &qy, &qz);
                Radii leg2{};
                Slot(leg2, true, ay, az, -dy, -dz) = root;
                Slot(leg2, false, ay, az, -dy, -dz) = toe;
                Line(corner, Node(qy, qz), part.d4, leg2, kNo_Tie);
                break;
            }
            case kFamily_Tee: {
                const double s = half + part.d1 - part.d4 / 2.0;
                double py, pz;
                at(s, 0.0, &py, &pz);
                const int web_end = Node(py, pz);
                Line(k, web_end, part.d2, Radii{0.0, 0.0, root, root}, kNo_Tie);
                for (double sign : {1.0, -1.0}) {
                    double ty, tz;
                    at(s, sign * part.d3 / 2.0, &ty, &tz);
                    const int tip = Node(ty, tz);
                    Radii flange{};
                    Slot(flange, true, -sign * ay, -sign * az, -dy, -dz) = toe;
                    Slot(flange, false, -sign * ay, -sign * az, -dy, -dz) = root;
                    Line(tip, web_end, part.d4, flange, kNo_Tie);
                }
                break;
            }
            case kFamily_Channel:
            case kFamily_Trapezoid: {
                // A closed cell with the element's stretch between the split
                // nodes: from the second one out, across and back to the first.
                const double offset = Split_Offset(part, e.t);
                const bool channel = part.type != kType_Trapezoid;
                const double s = half + (channel ? part.d3 : part.d1) - part.d4 / 2.0;
                double top_offset = offset;  // the legs' centre lines at s
                if (!channel) {
                    const double alpha = Get_Profile_Taper_Angle(&part);
                    top_offset = part.d5 / 2.0 - part.d2 / (2.0 * std::cos(alpha)) -
                                 (part.d1 - part.d4 / 2.0) * std::tan(alpha);
                }
                // Element direction dir along "along": the first split lies at -dir.
                const double first = -dir * (e.axis == 0 ? ay : az);
                double py, pz, qy, qz;
                at(s, -first * top_offset, &py, &pz);
                at(s, first * top_offset, &qy, &qz);
                const int far_second = Node(py, pz), far_first = Node(qy, qz);
                const double sy = qy - py, sz = qz - pz;  // second to first across
                const double leg_t = channel ? part.d4 : part.d2;
                const double cross_t = channel ? part.d2 : part.d4;
                Radii out{}, across{}, back{};
                if (channel) {
                    Slot(out, false, dy, dz, sy, sz) = root;
                    Slot(across, true, sy, sz, -dy, -dz) = root;
                    Slot(across, false, sy, sz, -dy, -dz) = root;
                    Slot(back, true, -dy, -dz, -sy, -sz) = root;
                }
                Line(at_site.splits[1], far_second, leg_t, out, kNo_Tie);
                Line(far_second, far_first, cross_t, across, kNo_Tie);
                Line(far_first, at_site.splits[0], leg_t, back, kNo_Tie);
                break;
            }
            default:
                break;
        }
    }

    void Tie_Points(int line, Tie tie) {
        if (!points_ || !tie.bits) return;
        for (int i = 0; i < n_points_; ++i) {
            Section_Point& p = points_[i];
            if (p.number < 0 || !(p.part_bits & tie.bits)) continue;
            const double c = tie.axis ? p.z : p.y;
            if ((c - tie.lo) * (tie.hi - c) > -0.001) p.line = line;
        }
    }

    Section_Point* points_;
    int n_points_;
    int nodes_ = 0;
    int lines_ = 0;
};

Holes Holes_Of(const Section_Hole_Row* rows, const Section_Hole_Geometry* holes, int i) {
    if (!rows || !holes) return Holes{nullptr, nullptr};
    return Holes{&rows[i], &holes[i]};
}

void Build_Ring(Model_Builder& m, double R, double t) {
    const int first = m.Node(0.0, R);
    for (int k = 1; k < 32; ++k) m.Node(R * std::sin(k * kPi / 16.0), R * std::cos(k * kPi / 16.0));
    for (int k = 0; k < 32; ++k) m.Line(first + k, first + (k + 1) % 32, t, Radii{}, kNo_Tie);
}

// What every shape builder reads: the model under construction, the
// profile with its hole rows, and the corner legs and radii (0 when welded).
struct Shape_Build {
    using Element = Model_Builder::Element;
    void Flat_Bar() const;
    void Round_Bar() const;
    void Angle() const;
    void I() const;
    void Channel() const;
    void Rectangular_Hollow() const;
    void Tube() const;
    void Tee() const;
    void Z() const;
    void Box() const;
    void Trapezoid() const;

    Model_Builder& m;
    const Steel_Profile* p;
    const Section_Hole_Row* rows;
    const Section_Hole_Geometry* holes;
    int mirror;
    double c_o, c_u, c_2, r, r2;
    double h;  // d1
};

void Shape_Build::Flat_Bar() const {
    const int n1 = m.Node(0.0, 0.0), n2 = m.Node(0.0, h);
    m.Add_Element(Element{n1, n2, 0.0, 0.0, 0.0, h, p->d2, Radii{}, kPoint_Web, 1, 0.0, h, 0.0, 1.0,
                          0.0, false, 1.0, 0.0, false},
                  Holes_Of(rows, holes, 0));
}

void Shape_Build::Round_Bar() const {
    Build_Ring(m, p->d1 / 4.0, p->d1 / 2.0);
}

void Shape_Build::Angle() const {
    const double l1 = p->d1, t1 = p->d2, l2 = p->d3, t2 = p->d4;
    const double s = mirror ? -1.0 : 1.0;
    const int n1 = m.Node(s * (l2 - t1) / 2.0, 0.0);
    const int n2 = m.Node(s * -l2 / 2.0, l1 - t2 / 2.0);
    const int n3 = m.Node(s * (l2 - t1) / 2.0, l1 - t2 / 2.0);
    // Mirrored, the radii change sides.
    auto sided = [this](double a5, double a6, double a7, double a8) {
        return mirror ? Radii{a6, a5, a8, a7} : Radii{a5, a6, a7, a8};
    };
    m.Line(n2, n3, t2, sided(0.0, r2, 0.0, r),
           Tie{kPoint_Bottom_Flange, 0, s * -l2 / 2.0, s * (l2 - t1) / 2.0});
    m.Line(n1, n3, t1, sided(r2, 0.0, r, 0.0), Tie{kPoint_Web, 1, 0.0, l1 - t2 / 2.0});
}

void Shape_Build::I() const {
    const double t_w = p->d2, b_o = p->d3, t_o = p->d4, b_u = p->d5, t_u = p->d6;
    const bool top = b_o > 0.001 && t_o > 0.001;
    const bool bottom = b_u > 0.001 && t_u > 0.001;
    const double z_o = t_o / 2.0, z_u = h - t_u / 2.0;
    int n1 = 0, n3 = 0, n4 = 0, n6 = 0;
    if (top) n1 = m.Node(b_o / 2.0, z_o);
    const int n2 = m.Node(0.0, z_o);
    if (top) n3 = m.Node(-b_o / 2.0, z_o);
    if (bottom) n4 = m.Node(b_u / 2.0, z_u);
    const int n5 = m.Node(0.0, z_u);
    if (bottom) n6 = m.Node(-b_u / 2.0, z_u);
    // Flange halves from each tip to the web; holes measured from the
    // tips, parts standing into the section.
    auto flange = [&](int tip, int web, double b, double z, double t, Radii radii, int bits,
                      double side, double inward, int entry) {
        m.Add_Element(
            Element{tip, web, side * b / 2.0, z, 0.0, z, t, radii, bits, 0, side * b / 2.0, 0.0,
                    side * b / 2.0, -side, side * b / 2.0, false, 0.0, inward, false},
            Holes_Of(rows, holes, entry));
    };
    if (top) {
        flange(n1, n2, b_o, z_o, t_o, Radii{0, 0, 0, c_o}, kPoint_Top_Flange, 1.0, 1.0, 1);
        flange(n3, n2, b_o, z_o, t_o, Radii{0, 0, c_o, 0}, kPoint_Top_Flange, -1.0, 1.0, 1);
    }
    if (bottom) {
        flange(n4, n5, b_u, z_u, t_u, Radii{0, 0, c_u, 0}, kPoint_Bottom_Flange, 1.0, -1.0, 2);
        flange(n6, n5, b_u, z_u, t_u, Radii{0, 0, 0, c_u}, kPoint_Bottom_Flange, -1.0, -1.0, 2);
    }
    const int side = rows && holes ? rows[0].side : -1;
    const double dy = side == 0 || side == 2 ? 1.0 : (side == 1 ? -1.0 : 0.0);
    m.Add_Element(Element{n2, n5, 0.0, z_o, 0.0, z_u, t_w, Radii{c_o, c_o, c_u, c_u}, kPoint_Web, 1,
                          t_o, h - t_u, 0.0, 1.0, t_o, false, dy, 0.0, side == 2},
                  Holes_Of(rows, holes, 0));
}

void Shape_Build::Channel() const {
    const double t_w = p->d2, l = p->d3, t_f = p->d4;
    const int n1 = m.Node(-l / 2.0, t_f / 2.0), n2 = m.Node((l - t_w) / 2.0, t_f / 2.0);
    const int n3 = m.Node(-l / 2.0, h - t_f / 2.0), n4 = m.Node((l - t_w) / 2.0, h - t_f / 2.0);
    m.Line(n1, n2, t_f, Radii{r2, 0, r, 0}, Tie{kPoint_Top_Flange, 0, -l / 2.0, (l - t_w) / 2.0});
    m.Line(n3, n4, t_f, Radii{0, r2, 0, r},
           Tie{kPoint_Bottom_Flange, 0, -l / 2.0, (l - t_w) / 2.0});
    m.Line(n2, n4, t_w, Radii{r, 0, r, 0}, Tie{kPoint_Web, 1, t_f, h - t_f});
}

void Shape_Build::Rectangular_Hollow() const {
    const double t_w = p->d2, b = p->d3, t_f = p->d4;
    const double y = (b - t_w) / 2.0;
    const int n1 = m.Node(y, t_f / 2.0), n2 = m.Node(-y, t_f / 2.0);
    const int n3 = m.Node(y, h - t_f / 2.0), n4 = m.Node(-y, h - t_f / 2.0);
    // Outer radius r and inner radius r2 at both ends of every line.
    const Radii outer_on_normal{r, r2, r, r2}, inner_on_normal{r2, r, r2, r};
    auto element = [&](int a, int b_node, double ya, double za, double yb, double zb, double t,
                       Radii radii, int bits, int axis, double f0, double f1, double ref,
                       double sign, int entry) {
        m.Add_Element(Element{a, b_node, ya, za, yb, zb, t, radii, bits, axis, f0, f1, ref, sign,
                              ref, true, 0.0, 0.0, false},
                      Holes_Of(rows, holes, entry));
    };
    element(n1, n2, y, t_f / 2.0, -y, t_f / 2.0, t_f, outer_on_normal, kPoint_Top_Flange, 0, y, -y,
            b / 2.0, -1.0, 1);
    element(n3, n4, y, h - t_f / 2.0, -y, h - t_f / 2.0, t_f, inner_on_normal, kPoint_Bottom_Flange,
            0, y, -y, b / 2.0, -1.0, 2);
    element(n1, n3, y, t_f / 2.0, y, h - t_f / 2.0, t_w, inner_on_normal, kPoint_Web, 1, t_f / 2.0,
            h - t_f / 2.0, 0.0, 1.0, 0);
    element(n2, n4, -y, t_f / 2.0, -y, h - t_f / 2.0, t_w, outer_on_normal, kPoint_Second_Web, 1,
            t_f / 2.0, h - t_f / 2.0, 0.0, 1.0, 0);
}

void Shape_Build::Tube() const {
    Build_Ring(m, (p->d1 - p->d2) / 2.0, p->d2);
}

void Shape_Build::Tee() const {
    const double t_w = p->d2, b_f = p->d3, t_f = p->d4;
    const bool flange = b_f > 0.001 && t_f > 0.001;
    int n1 = 0, n3 = 0;
    if (flange) n1 = m.Node(b_f / 2.0, t_f / 2.0);
    const int n2 = m.Node(0.0, t_f / 2.0);
    if (flange) n3 = m.Node(-b_f / 2.0, t_f / 2.0);
    const int n4 = m.Node(0.0, h);
    if (flange) {
        m.Line(n1, n2, t_f, Radii{0, r2, 0, r}, Tie{kPoint_Top_Flange, 0, 0.0, b_f / 2.0});
        m.Line(n2, n3, t_f, Radii{0, r, 0, r2}, Tie{kPoint_Top_Flange, 0, -b_f / 2.0, 0.0});
    }
    m.Line(n2, n4, t_w, Radii{r, r, 0, 0}, Tie{kPoint_Web, 1, t_f, h});
}

void Shape_Build::Z() const {
    const double t_w = p->d2, b = p->d3, t_f = p->d4;
    const int n1 = m.Node(b / 2.0, t_f / 2.0), n2 = m.Node(0.0, t_f / 2.0);
    const int n3 = m.Node(-b / 2.0, h - t_f / 2.0), n4 = m.Node(0.0, h - t_f / 2.0);
    m.Line(n1, n2, t_f, Radii{0, r2, 0, r}, Tie{kPoint_Top_Flange, 0, 0.0, b / 2.0});
    m.Line(n3, n4, t_f, Radii{0, r2, 0, r}, Tie{kPoint_Bottom_Flange, 0, -b / 2.0, 0.0});
    m.Line(n2, n4, t_w, Radii{0, r, r, 0}, Tie{kPoint_Web, 1, t_f / 2.0, h - t_f / 2.0});
}

void Shape_Build::Box() const {
    const double t_w = p->d2;
    const double b[2] = {p->d3, p->d5}, t[2] = {p->d4, p->d6}, over[2] = {p->d7, p->d8};
    const double z[2] = {p->d4 / 2.0, h - p->d6 / 2.0};
    int web_right[2], web_left[2];
    for (int f = 0; f < 2; ++f) {
        const double y_web = (b[f] - t_w) / 2.0, y_out = b[f] / 2.0 + over[f];
        const bool overhang = over[f] > 0.001;
        const int outer_right = overhang ? m.Node(y_out, z[f]) : 0;
        web_right[f] = m.Node(y_web, z[f]);
        web_left[f] = m.Node(-y_web, z[f]);
        const int outer_left = overhang ? m.Node(-y_out, z[f]) : 0;
        if (overhang) m.Line(outer_right, web_right[f], t[f], Radii{}, kNo_Tie);
        // Holes from y = b/2, nodes between them from y = b/2 - t_w;
        // parts into the section.
        m.Add_Element(Element{web_right[f], web_left[f], y_web, z[f], -y_web, z[f], t[f], Radii{},
                              0, 0, y_web, -y_web, b[f] / 2.0, -1.0, b[f] / 2.0 - t_w, false, 0.0,
                              f == 0 ? 1.0 : -1.0, false},
                      Holes_Of(rows, holes, 1 + f));
        if (overhang) m.Line(web_left[f], outer_left, t[f], Radii{}, kNo_Tie);
    }
    for (int w = 0; w < 2; ++w) {
        const int a = w == 0 ? web_right[0] : web_left[0];
        const int e = w == 0 ? web_right[1] : web_left[1];
        const double ya = (w == 0 ? 1.0 : -1.0) * (b[0] - t_w) / 2.0;
        const double ye = (w == 0 ? 1.0 : -1.0) * (b[1] - t_w) / 2.0;
        m.Add_Element(Element{a, e, ya, z[0], ye, z[1], t_w, Radii{}, 0, 1, z[0], z[1], 0.0, 1.0,
                              t[0], false, w == 0 ? -1.0 : 1.0, 0.0, false},
                      Holes_Of(rows, holes, 0));
    }
}

void Shape_Build::Trapezoid() const {
    const double t_w = p->d2, t_f = p->d4, b = p->d5;
    const double alpha = Get_Profile_Taper_Angle(p);
    const double X = std::cos(alpha) <= 0.001 ? t_w : t_w / std::cos(alpha);
    const double y_top = (b - X) / 2.0 - (h - t_f / 2.0) * std::tan(alpha);
    const int n1 = m.Node((b - X) / 2.0, h), n2 = m.Node(-(b - X) / 2.0, h);
    const int n3 = m.Node(-y_top, t_f / 2.0), n4 = m.Node(y_top, t_f / 2.0);
    m.Line(n2, n3, t_w, Radii{}, kNo_Tie);
    m.Line(n3, n4, t_f, Radii{}, kNo_Tie);
    m.Line(n4, n1, t_w, Radii{}, kNo_Tie);
}

using Shape_Builder = void (Shape_Build::*)() const;

// The builder of each family, in the order of Profile_Family (none first).
constexpr Shape_Builder kShape_Builders[] = {
    nullptr,
    &Shape_Build::Flat_Bar,
    &Shape_Build::Round_Bar,
    &Shape_Build::Angle,
    &Shape_Build::I,
    &Shape_Build::Channel,
    &Shape_Build::Rectangular_Hollow,
    &Shape_Build::Tube,
    &Shape_Build::Tee,
    &Shape_Build::Z,
    &Shape_Build::Box,
    &Shape_Build::Trapezoid,
};
static_assert(std::size(kShape_Builders) == kFamily_Trapezoid + 1);

}  // namespace

void Add_Model_Line(int id, int start, int end, const double reals[9]) {
    double cm[9] = {};
    for (int i = 0; reals && i < 9; ++i) cm[i] = reals[i] * 0.1;
    DWQB_Add_Line(id, 0, start, end, cm);
}

int Build_Thin_Walled_Model(const Steel_Profile* p, const Section_Hole_Row* rows,
                            const Section_Hole_Geometry* holes, int mirror, int n_points,
                            Section_Point* points) {
    if (!p || p->source == kProfile_Imported) return 0;
    if (!points) n_points = 0;
    // The hole rows and the point list are bounded by their arrays.
    if (n_points < 0 || n_points > kSection_Max_Points) return 1;
    for (int i = 0; rows && holes && i < 3; ++i)
        if (rows[i].last_hole >= kSection_Max_Holes) return 1;
    DWQB_Init_Model();
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    Get_Profile_Corner_Legs(p, &c_o, &c_u, &c_2);
    double r = p->r, r2 = p->r2;
    if (!p->rolled) c_o = c_u = c_2 = r = r2 = 0.0;
    Model_Builder m(points, n_points);
    const Shape_Build build{m, p, rows, holes, mirror, c_o, c_u, c_2, r, r2, p->d1};
    if (const Shape_Builder shape = kShape_Builders[Profile_Family_Of(p->type)]) (build.*shape)();
    return 0;
}

namespace {

// The solve the global model holds: a profile without holes or points (its
// geometry, all the model is built from) and the model's generation just
// after the solve.  A member whose elastic values were solved last and
// whose plastic moduli are asked for next (the beam of a joint: its data
// check, then its flange in compression, EN 1993-1-8 6.2.6.7) reads the
// results in place: a new solve of the same model would give the same
// results, and any change of the model or another solve raises the
// generation.
constexpr std::size_t kGeometry_Begin = offsetof(Steel_Profile, type);
constexpr std::size_t kGeometry_Size = offsetof(Steel_Profile, d_w) - kGeometry_Begin;

struct Held_Solve {
    unsigned char geometry[kGeometry_Size] = {};
    int mirror = 0;
    int (*solve)() = nullptr;
    int32_t outline = 0, force = 0;
    uint64_t generation = 0;
    int status = 0;
    bool valid = false;
};

// The solve in the solver's state in use and the one in the state put
// aside.  Between Begin_Side_Solves and End_Side_Solves a solve that would
// replace a solve in use runs in the other state, and the end takes the
// first back.  The state aside changes only by the exchange: its solve stays
// valid until it is forgotten, and a plain request for it takes it back.
struct Held_Solves {
    Held_Solve in_use;
    Held_Solve aside;
    DWQB_State_Bank* bank = nullptr;
    bool side = false;     // between Begin_Side_Solves and End_Side_Solves
    bool swapped = false;  // the side solves exchanged the states
};

const unsigned char* Geometry_Of(const Steel_Profile* p) {
    return reinterpret_cast<const unsigned char*>(p) + kGeometry_Begin;
}

Held_Solves& Held() {
    static Held_Solves held;
    return held;
}

bool Same_Solve(const Held_Solve& h, const Steel_Profile* p, int mirror, int (*solve)()) {
    return h.valid && h.mirror == mirror && h.solve == solve && h.outline == DWQB_Outline_Option &&
           h.force == DWQB_Force_Option &&
           std::memcmp(h.geometry, Geometry_Of(p), kGeometry_Size) == 0;
}

// The model in use still holds its solve.
bool Model_Intact(const Held_Solve& h) {
    return h.valid && h.generation == DWQB_Model_Generation();
}

// The solver states exchange places and so do their solves; the solve now
// in use is valid where its state was intact when it was put aside.
void Exchange(Held_Solves& held) {
    if (!held.bank) held.bank = DWQB_New_State_Bank();
    held.in_use.valid = Model_Intact(held.in_use);
    DWQB_Swap_State(held.bank);
    std::swap(held.in_use, held.aside);
    held.in_use.generation = DWQB_Model_Generation();
}

// Builds and solves the model of the profile, or finds it solved; the
// solver's status.
int Solve_Model(const Steel_Profile* p, Section_Hole_Row* rows, Section_Hole_Geometry* holes,
                int mirror, int n_points, Section_Point* points, int* failed) {
    const Profile_Services& services = Profile_Library_Services();
    Held_Solves& held = Held();
    const bool plain = !rows && !holes && n_points == 0 && services.solve_model;
    if (plain && Model_Intact(held.in_use) &&
        Same_Solve(held.in_use, p, mirror, services.solve_model)) {
        // A new model would drop the composite models built on the old one.
        if (DWQB_Clear_Composite_Link) DWQB_Clear_Composite_Link();
        return held.in_use.status;
    }
    if (plain && Same_Solve(held.aside, p, mirror, services.solve_model)) {
        Exchange(held);
        return held.in_use.status;
    }
    // A side solve puts the solve in use aside before the model is built anew.
    if (held.side && !held.swapped && Model_Intact(held.in_use)) {
        Exchange(held);
        held.swapped = true;
    }
    held.in_use.valid = false;
    if (Build_Thin_Walled_Model(p, rows, holes, mirror, n_points, points)) {
        *failed = 1;
        return 0;
    }
    const int status = services.solve_model ? services.solve_model() : DWQB_NO_NODES_OR_LINES;
    if (plain) {
        Held_Solve& h = held.in_use;
        std::memcpy(h.geometry, Geometry_Of(p), kGeometry_Size);
        h.mirror = mirror;
        h.solve = services.solve_model;
        h.outline = DWQB_Outline_Option;
        h.force = DWQB_Force_Option;
        h.generation = DWQB_Model_Generation();
        h.status = status;
        h.valid = true;
    }
    return status;
}

}  // namespace

void Forget_Held_Solve() {
    Held().in_use.valid = false;
    Held().aside.valid = false;
}

void Begin_Side_Solves() {
    Held().side = true;
    Held().swapped = false;
}

void End_Side_Solves() {
    Held_Solves& held = Held();
    if (held.swapped) Exchange(held);
    held.side = held.swapped = false;
}

namespace {

// W_pl,z as the plastic flag asks for it: the value, or 0 where W_pl,y
// alone is asked for.
double Minor_Modulus(double W) {
    return Plastic_Moduli_Flag == kPlastic_Modulus_Major ? 0.0 : W;
}

}  // namespace

int Compute_Section_Values_Thin_Walled(Steel_Profile* p, Section_Hole_Row* rows,
                                       Section_Hole_Geometry* holes, int mirror, int n_points,
                                       Section_Point* points) {
    if (!p) return 1;
    if (p->source == kProfile_Imported) return Profile_To_Thin_Walled_Section(p, 1) ? 0 : 1;
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
    p->W_pl_y = p->W_pl_z = 0.0;
    if (!points) n_points = 0;
    int failed = 0;
    const int status = Solve_Model(p, rows, holes, mirror, n_points, points, &failed);
    if (failed) return 1;
    const Profile_Services& services = Profile_Library_Services();
    const double h = p->d1;
    if (p->type == kType_Flat_Bar && !rows && !holes) {
        const double t = p->d2;
        const double ratio = std::fmax(h, t) / std::fmin(h, t);
        if (ratio < 5.001 || h == t) {
            p->A = h * t;
            p->z_s = h / 2.0;
            p->y_s = -t / 2.0;
            p->I_y = h * h * h * t / 12.0;
            p->I_z = h * t * t * t / 12.0;
            if (Plastic_Moduli_Flag) {
                p->W_pl_y = h * h * t / 4.0;
                p->W_pl_z = Minor_Modulus(h * t * t / 4.0);
            }
            p->I_T = Rect_Torsion_Values(t, h, nullptr);
            p->I_w = 0.0;
            if (n_points <= 0) return status;
        }
    }
    if (p->type == kType_Round_Bar) {
        const double r = h / 2.0;
        p->A = kPi * r * r;
        p->z_s = r;
        p->y_s = -r;
        p->I_y = p->I_z = kPi * r * r * r * r / 4.0;
        if (Plastic_Moduli_Flag) p->W_pl_y = 4.0 * r * r * r / 3.0;
        if (Plastic_Moduli_Flag) p->W_pl_z = Minor_Modulus(p->W_pl_y);
        p->I_T = kPi * r * r * r * r / 2.0;
        p->I_w = 0.0;
        if (n_points <= 0) return status;
    }
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    int result = 0;
    if (v.A < 0.001) {
        result = 1;
    } else if (status != 0) {
        result = status;
    } else {
        auto kept = [](double x) { return std::fabs(x) < 0.001 ? 0.0 : x; };
        const double y = v.y_s * 10.0;
        double y_s = y;
        switch (Profile_Family_Of(p->type)) {
            case kFamily_Flat_Bar:
                y_s = y - p->d2 / 2.0;
                break;
            case kFamily_Angle:
                y_s = mirror ? -p->d3 / 2.0 - y : y - p->d3 / 2.0;
                break;
            case kFamily_I:
                y_s = y - std::fmax(p->d3, p->d5) / 2.0;
                break;
            case kFamily_Rectangular_Hollow:
            case kFamily_Z:
                y_s = y - p->d3 / 2.0;
                break;
            case kFamily_Box:
                y_s = y - std::fmax(p->d3 + 2.0 * p->d7, p->d5 + 2.0 * p->d8) / 2.0;
                break;
            case kFamily_Channel:
                y_s = y - p->d3 / 2.0;
                break;
            case kFamily_Tee:
                y_s = y - p->d3 / 2.0;
                break;
            default:
                break;
        }
        double z_s = v.z_s * 10.0;
        if (p->type == kType_Round_Bar || p->type == kType_Tube) {
            y_s = -p->d1 / 2.0;
            z_s = p->d1 / 2.0;
        }
        // Rolled fillets larger than the plates stiffen the section in torsion.
        double factor = 1.0;
        if (p->rolled) {
            const double t_max = Get_Profile_Max_Thickness(p);
            if (p->type == kType_Angle && p->r > std::fmax(p->d2, p->d4))
                factor = 0.99;
            else if (Profile_Is_I_Family(p->type) && p->r > t_max)
                factor = 1.3;
            else if ((p->type == kType_C || p->type == kType_T || p->type == kType_U ||
                      p->type == kType_Z || p->type == kType_Half_I) &&
                     p->r > std::fmax(p->d2, p->d4))
                factor = 1.12;
        }
        p->A = kept(v.A * 100.0);
        p->y_s = kept(y_s);
        p->z_s = kept(z_s);
        p->I_y = kept(v.I_y * 1e4);
        p->I_z = kept(v.I_z * 1e4);
        p->I_yz = kept(v.I_yz * 1e4);
        p->I_T = kept(v.I_t * 1e4 * factor);
        p->I_w = kept(v.I_omega * 1e6);
        p->alpha = kept(v.alpha * kDeg);
        p->y_M = kept((v.y_M - v.y_s) * 10.0);
        p->z_M = kept((v.z_M - v.z_s) * 10.0);
        if (Plastic_Moduli_Flag) {
            double blocks[8][11] = {};
            const int done = services.composite_values ? services.composite_values(blocks) : 0;
            p->W_pl_y = kept(1000.0 * blocks[0][3]);
            p->W_pl_z = Minor_Modulus(kept(1000.0 * blocks[1][3]));
            if (!done) result = 1;
        }
    }
    for (int i = 0; i < n_points; ++i)
        if (points[i].number >= 0 && points[i].line == 0) result = 1;
    return result;
}

// ---- Leg geometry of two-legged profiles ------------------------------------

int Profile_Is_Two_Legged(const Steel_Profile* p) {
    if (!p) return 0;
    return Profile_Family_Of(p->type) == kFamily_Channel || p->type == kType_Trapezoid;
}

namespace {

double Leg_Thickness_Of_Trapezoid(const Steel_Profile* p, double alpha) {
    const double c = std::cos(alpha);
    return c <= 0.001 ? p->d2 : p->d2 / c;
}

void Set_Outputs(double* alpha, double* t_h, double* shift, double* half_distance, double a_v,
                 double t_v, double s_v, double h_v) {
    if (alpha) *alpha = a_v;
    if (t_h) *t_h = t_v;
    if (shift) *shift = s_v;
    if (half_distance) *half_distance = h_v;
}

}  // namespace

void Get_Trapezoid_Leg_Values(const Steel_Profile* p, double a, double* alpha, double* t_h,
                              double* shift, double* half_distance) {
    Set_Outputs(alpha, t_h, shift, half_distance, 0, 0, 0, 0);
    if (!p) return;
    const double angle = Get_Profile_Taper_Angle(p);
    const double th = Leg_Thickness_Of_Trapezoid(p, angle);
    const double tan_a = std::tan(angle);
    Set_Outputs(alpha, t_h, shift, half_distance, angle, th,
                tan_a * (p->d1 + a / 2.0 - p->d4 / 2.0), (p->d5 + a * tan_a - th) / 2.0);
}

void Get_Profile_Leg_Values(const Steel_Profile* p, double a, double* alpha, double* t_h,
                            double* shift, double* half_distance) {
    Set_Outputs(alpha, t_h, shift, half_distance, 0, 0, 0, 0);
    if (!p) return;
    if (Profile_Family_Of(p->type) == kFamily_Channel) {
        if (half_distance) *half_distance = (p->d1 - p->d4) / 2.0;
    } else if (p->type == kType_Trapezoid) {
        Get_Trapezoid_Leg_Values(p, a, alpha, t_h, shift, half_distance);
    }
}

double Get_Profile_Leg_Thickness(const Steel_Profile* p) {
    if (!p) return 0.0;
    if (Profile_Family_Of(p->type) == kFamily_Channel) return p->d4;
    if (p->type == kType_Trapezoid)
        return Leg_Thickness_Of_Trapezoid(p, Get_Profile_Taper_Angle(p));
    return p->d2;
}

double Get_Profile_Leg_Distance(const Steel_Profile* p, double a) {
    if (!p) return 0.0;
    const bool on = Leg_Distance_Mode != 0;
    if (Profile_Family_Of(p->type) == kFamily_Channel) return on ? p->d1 : p->d1 - p->d4;
    if (p->type == kType_Trapezoid) {
        const double angle = Get_Profile_Taper_Angle(p);
        return p->d5 + a * std::tan(angle) - Leg_Thickness_Of_Trapezoid(p, angle);
    }
    return on ? p->d2 : 0.0;
}

std::intptr_t Set_Leg_Distance_Mode(std::intptr_t value) {
    return Leg_Distance_Mode = value;
}
std::intptr_t Get_Leg_Distance_Mode() {
    return Leg_Distance_Mode;
}

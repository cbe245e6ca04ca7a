// Small builder of composite section models for the integration and limit
// tests: laws, rectangles, discs, bars and plates added to one owned model.
#pragma once

#include <cmath>
#include <numbers>

#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_calc.h"

namespace xmb {

// Builds small composite section models for tests. A Section owns one model; its helpers create
// laws, nodes, edges and groups, add them to that model at once and hand back the pointer for the
// next call. A law comes first, since the shape helpers take one. The two parameter functions
// supply laws with simple stresses, and T and Strain_At read values out of a result.
constexpr double kPi = std::numbers::pi;

// σ = ε over ±1000 per mille (type 2, linear both ways).
inline XMasque_Law_Params Unit_Linear_Params() {
    // Stress and strain limits are equal in number, so the slope is 1: a strain of 250 per mille
    // gives a stress of 250.
    XMasque_Law_Params p{};
    p.betaD = p.betaZ = 1000.0;
    p.epsD = -1000.0;
    p.epsZ = 1000.0;
    p.epsu = 2000.0;
    p.exponent = 1.0;
    return p;
}

// Rigid-plastic ±f (type 2).
inline XMasque_Law_Params Rigid_Plastic_Params(double f) {
    // The tiny strain range and the huge exponent bring the stress to ±f almost at once.
    XMasque_Law_Params p{};
    p.betaD = p.betaZ = f;
    p.epsD = -1.0;
    p.epsZ = 1.0;
    p.epsu = 25.0;
    p.exponent = 10000.0;
    return p;
}

// The model lives exactly as long as the Section, so pointers from the helpers must not outlive
// it.
struct Section {
    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    ~Section() { XMasque_Free_Model(m); }

    XMasque_Law* Law(uint32_t type_word, const XMasque_Law_Params& p) {
        XMasque_Law* law = XMasque_New_Law(0, type_word, nullptr, &p);
        XMasque_Add_Law(m, law);
        return law;
    }
    XMasque_Law* Builtin(const char* name) {
        XMasque_Law* law = XMasque_Clone_Law(XMasque_Find_Builtin_Law(name));
        // The clone takes id 0, the value Law passes for a new law.
        law->hdr.id = 0;
        XMasque_Add_Law(m, law);
        return law;
    }
    XMasque_Node* Node(double y, double z) {
        XMasque_Node* n = XMasque_New_Node(0, y, z);
        XMasque_Add_Node(m, n);
        return n;
    }
    XMasque_Edge* Edge(XMasque_Node* a, XMasque_Node* b, double stich = 0.0) {
        XMasque_Edge* e = XMasque_New_Edge(0, a, b, stich);
        XMasque_Add_Edge(m, e);
        return e;
    }
    XMasque_Group* Add(XMasque_Group* g) {
        XMasque_Add_Group(m, g);
        return g;
    }
    // Polygon area with its corners in the given order.
    XMasque_Group* Polygon(XMasque_Law* law, const double (*corners)[2], int n) {
        XMasque_Group* g = Add(XMasque_New_Area_Group(0, law));
        XMasque_Node* first = Node(corners[0][0], corners[0][1]);
        XMasque_Node* prev = first;
        for (int i = 1; i <= n; ++i) {
            // The last pass returns to the first node, so 4 corners give 4 nodes and 4 edges, with
            // no doubled corner.
            XMasque_Node* next = i < n ? Node(corners[i][0], corners[i][1]) : first;
            XMasque_Group_Add_Item(g, Edge(prev, next));
            prev = next;
        }
        return g;
    }
    // Rectangle y0..y1 × z0..z1, counter-clockwise unless reversed.
    XMasque_Group* Rectangle(XMasque_Law* law, double y0, double y1, double z0, double z1,
                             bool reversed = false) {
        // Both orders start at (y0, z0). For 0..2 × 0..1 the signed area is +2 here and -2 for cw;
        // this needs y0 < y1 and z0 < z1.
        const double ccw[4][2] = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
        const double cw[4][2] = {{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}};
        return Polygon(law, reversed ? cw : ccw, 4);
    }
    XMasque_Group* Disc(XMasque_Law* law, double yc, double zc, double r) {
        return Add(XMasque_New_Circle(0, law, Node(yc, zc), r));
    }
    XMasque_Group* Bars(XMasque_Law* law, const double (*bars)[3], int n) {
        XMasque_Group* g = Add(XMasque_New_Point_Group(0, law));
        for (int i = 0; i < n; ++i)
            XMasque_Point_Group_Add(g, Node(bars[i][0], bars[i][1]), bars[i][2]);
        return g;
    }
    XMasque_Group* Plate(XMasque_Law* law, double ya, double za, double yb, double zb, double t) {
        XMasque_Group* g = Add(XMasque_New_Line_Group(0, law));
        // C++ leaves the order of the two Node calls open, so don't rely on which end joins the
        // model first.
        XMasque_Line_Group_Add(g, Edge(Node(ya, za), Node(yb, zb)), t);
        return g;
    }
};

inline double T(const XMasque_Integrals& r, int k, int j) {
    // Rows of four: k = 1, j = 2 reads tangent[6].
    return r.tangent[4 * k + j];
}

// Strain of a state at the frame coordinate y' along its gradient.
inline double Strain_At(const XMasque_Strain_State& s, double y) {
    return s.eps0 + s.kappa * y;
}

}  // namespace xmb

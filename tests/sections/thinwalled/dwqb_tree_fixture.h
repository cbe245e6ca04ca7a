// A result tree over the current thin-walled model, laid out as the
// calculation driver lays it out (root group, part group, line entries with
// their result blocks, items in shear-flow order), with the centreline
// integrals of every line. The outline integrals are taken equal to the
// centreline ones (thin walls).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_parts.h"
#include "sections/thinwalled/dwqb_results.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_shear.h"

namespace dwqb_test {

struct Item_Order {
    int line_id;
    int32_t flags;
};

class Result_Tree {
  public:
    Result_Tree() = default;
    Result_Tree(const Result_Tree&) = delete;
    Result_Tree& operator=(const Result_Tree&) = delete;
    ~Result_Tree() {
        DWQB_Result_Root = nullptr;
        DWQB_Section_Part_Values = {};
        DWQB_Section_Shear_Centre = {};
        DWQB_Global_Section.values = {};
    }

    // One part: items in the given order; every model line gets a line entry.
    void Build(const std::vector<Item_Order>& order) { Build_Parts({order}); }

    // Parts with their items; a part's line entries are the lines of its items.
    void Build_Parts(const std::vector<std::vector<Item_Order>>& parts) {
        int n = 0;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) ++n;
        blocks_.assign(n, DWQB_Line_Result{});
        int i = 0;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next, ++i) {
            l->length = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
            DWQB_Part& e = blocks_[i].entry;
            e.kind = l->kind == 1 ? DWQB_PART_SHEAR_LINE : DWQB_PART_LINE;
            e.child_count = 1;
            e.children = l;
            l->result = &e;
            double A, Sy, Sz, yy, zz, yz;
            DWQB_Line_Strip_Integrals(l, 1, &A, &Sy, &Sz, &yy, &zz, &yz);
            double* c = e.centreline;
            c[DWQB_INT_A] = A;
            c[DWQB_INT_Y] = Sy;
            c[DWQB_INT_Z] = Sz;
            c[DWQB_INT_YY] = yy;
            c[DWQB_INT_YZ] = yz;
            c[DWQB_INT_ZZ] = zz;
            std::copy(c, c + DWQB_INT_COUNT, e.outline);
            double tm = (l->t_start + l->t_end) / 2, dt = l->t_end - l->t_start;
            e.open_torsion = tm * (dt * dt / 4 + tm * tm) * l->geometry.length / 3;
        }
        const size_t count = parts.size();
        entries_.assign(count, {});
        items_.assign(count, {});
        parts_.assign(count, DWQB_Part{});
        part_pointers_.clear();
        for (size_t k = 0; k < count; ++k) {
            for (const Item_Order& s : parts[k]) {
                DWQB_Line* l = DWQB_Find_Line(s.line_id);
                items_[k].push_back({s.flags, l});
                entries_[k].push_back(l->result);
            }
            DWQB_Part& p = parts_[k];
            p.kind = DWQB_PART_GROUP;
            p.child_count = static_cast<int>(entries_[k].size());
            p.children = entries_[k].data();
            p.item_count = static_cast<int>(items_[k].size());
            p.items = items_[k].data();
            part_pointers_.push_back(&p);
        }
        root_ = {};
        root_.kind = DWQB_PART_GROUP;
        root_.child_count = static_cast<int>(count);
        root_.children = part_pointers_.data();
        DWQB_Sum_Part_Values(&root_);
        DWQB_Result_Root = &root_;
    }

    // The shear, sectorial and warping-flow steps, with the section values
    // that the stress queries read.
    void Calculate() {
        DWQB_Section_Shear_Centre = {};
        DWQB_Part_Values_Calc(&DWQB_Section_Part_Values, root_.outline, root_.extremes, nullptr);
        DWQB_Part_Shear_Step();
        DWQB_Calc_Warping_Flow();
        DWQB_Part_Principal p;
        DWQB_Part_Principal_Values(root_.outline, &p);
        DWQB_Section_Values& v = DWQB_Global_Section.values;
        v.A = p.A;
        v.y_s = p.y_s;
        v.z_s = p.z_s;
        v.alpha = p.alpha;
        v.I_eta = p.I_eta;
        v.I_zeta = p.I_zeta;
        v.I_t = root_.open_torsion + root_.closed_torsion;
    }

    DWQB_Part& Root() { return root_; }
    DWQB_Line_Result& Block(int line_id) {
        return *reinterpret_cast<DWQB_Line_Result*>(DWQB_Find_Line(line_id)->result);
    }

  private:
    std::vector<DWQB_Line_Result> blocks_;
    std::vector<std::vector<DWQB_Part*>> entries_;
    std::vector<std::vector<DWQB_Part_Item>> items_;
    std::vector<DWQB_Part> parts_;
    std::vector<DWQB_Part*> part_pointers_;
    DWQB_Part root_ = {};
};

// Channel on its centre lines, web at y = y0 from z0 - h/2 to z0 + h/2,
// flanges of width b towards +y: nodes 1 bottom tip, 2 bottom corner, 3 top
// corner, 4 top tip; lines 1 (1->2), 2 (2->3), 3 (3->4).
inline void Channel(double h, double b, double t, double y0, double z0) {
    DWQB_Add_Node(1, y0 + b, z0 - h / 2);
    DWQB_Add_Node(2, y0, z0 - h / 2);
    DWQB_Add_Node(3, y0, z0 + h / 2);
    DWQB_Add_Node(4, y0 + b, z0 + h / 2);
    Plate(1, 1, 2, t);
    Plate(2, 2, 3, t);
    Plate(3, 3, 4, t);
}

// I section on its centre lines about (y0, z0): h between the flange
// centres, b flange width; nodes 1/2 web bottom/top, 3/4 bottom tips
// (left/right), 5/6 top tips; web line 1 (1->2), flange halves 2 to 5
// starting at the web.
inline void I_Centre_Lines(double h, double b, double tw, double tf, double y0, double z0) {
    DWQB_Add_Node(1, y0, z0 - h / 2);
    DWQB_Add_Node(2, y0, z0 + h / 2);
    DWQB_Add_Node(3, y0 - b / 2, z0 - h / 2);
    DWQB_Add_Node(4, y0 + b / 2, z0 - h / 2);
    DWQB_Add_Node(5, y0 - b / 2, z0 + h / 2);
    DWQB_Add_Node(6, y0 + b / 2, z0 + h / 2);
    Plate(1, 1, 2, tw);
    Plate(2, 1, 3, tf);
    Plate(3, 1, 4, tf);
    Plate(4, 2, 5, tf);
    Plate(5, 2, 6, tf);
}

// Chains from the four tips: in to the bottom web node, up the web, out to
// the top tips.
inline const std::vector<Item_Order> I_Order = {{2, DWQB_ITEM_REVERSED | DWQB_ITEM_CHAIN_START},
                                                {3, DWQB_ITEM_REVERSED | DWQB_ITEM_CHAIN_START},
                                                {1, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_END},
                                                {4, DWQB_ITEM_REVERSED | DWQB_ITEM_CHAIN_START},
                                                {5, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_END}};

// The closed box of dwqb_fixture.h as one chain that cuts the cell at node 1.
inline const std::vector<Item_Order> Box_Order = {
    {1, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_START | DWQB_ITEM_CELL_LINE},
    {2, DWQB_ITEM_FORWARD},
    {3, DWQB_ITEM_FORWARD},
    {4, DWQB_ITEM_FORWARD | DWQB_ITEM_CHAIN_END}};

}  // namespace dwqb_test

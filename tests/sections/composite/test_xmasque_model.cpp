// Composite section model: elements, built-in laws, lists with internal
// numbering, frames, strain limits, options and the update.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "sections/composite/xmasque.h"

namespace {

// Owns a model for the length of a test.
struct Model_Fixture {
    // Created without a user data area (second argument 0). Elements handed over with the
    // XMasque_Add_ calls are released with the model, so a test frees only what it never added or
    // has removed again.
    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    // Runs on every way out of the test body, also after a failed ASSERT, which returns early.
    ~Model_Fixture() { XMasque_Free_Model(m); }
};

// Gives a law that can be changed, where the table entry is const. The header is copied too, so
// the clone starts with the table's id 0 and reference count 1. The caller frees it or adds it to
// a model.
XMasque_Law* Clone(const char* name) {
    return XMasque_Clone_Law(XMasque_Find_Builtin_Law(name));
}

}  // namespace

TEST(XMasqueBuiltinLaws, TableRowsInSearchOrder) {
    ASSERT_EQ(XMasque_Builtin_Law_Count(), 25);
    struct Row {
        int index;
        const char* name;
        int number, typ;
        double betaD, betaZ, epsD, epsZ, epsu, exponent;
    };
    // Strains are in per mille. Concrete (type 1) has no tension branch, so betaZ and epsZ are 0,
    // and its epsu is negative; steel (type 2) is symmetric with a positive epsu. For steel,
    // strength over yield strain gives the modulus: 500000 / 2.5 = 200000 for the SB row, while
    // 2.381 in the S row belongs to about 210000. In C90/105 epsD equals epsu, so the curve has no
    // plateau.
    const Row rows[] = {
        {0, "B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
        {2, "B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
        {7, "BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
        {17, "C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
        {21, "C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
        {24, "BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const XMasque_Law* law = XMasque_Builtin_Law(r.index);
        ASSERT_NE(law, nullptr);
        EXPECT_STREQ(law->name, r.name);
        // Pointer equality: the search returns the table entry itself and no copy.
        EXPECT_EQ(XMasque_Find_Builtin_Law(r.name), law);
        EXPECT_EQ(law->hdr.number, r.number);
        EXPECT_EQ(law->hdr.id, 0);
        EXPECT_EQ(law->hdr.refs, 1);
        EXPECT_EQ(law->hdr.type, &XMasque_Type_Law);
        // Comparing the whole word shows that no bit is set besides the type and the extern mark.
        EXPECT_EQ(law->type_word, uint32_t(r.typ) | XMASQUE_LAW_EXTERN);
        EXPECT_EQ(law->params.betaD, r.betaD);
        EXPECT_EQ(law->params.betaZ, r.betaZ);
        EXPECT_EQ(law->params.epsD, r.epsD);
        EXPECT_EQ(law->params.epsZ, r.epsZ);
        EXPECT_EQ(law->params.epsu, r.epsu);
        EXPECT_EQ(law->params.exponent, r.exponent);
        EXPECT_EQ(law->params.epsV, 0.0);
        EXPECT_EQ(law->params.steigung, 0.0);
    }
    // Indices run from 0 to 24, so 25 is the first one past the end and gives null.
    EXPECT_EQ(XMasque_Builtin_Law(25), nullptr);
}

TEST(XMasqueBuiltinLaws, LookupIsExactAndCaseSensitive) {
    EXPECT_EQ(XMasque_Find_Builtin_Law("b25"), nullptr);
    EXPECT_EQ(XMasque_Find_Builtin_Law("B25 "), nullptr);
    EXPECT_EQ(XMasque_Find_Builtin_Law(nullptr), nullptr);
    const XMasque_Law* b25 = XMasque_Find_Builtin_Law("B25");
    ASSERT_NE(b25, nullptr);
    EXPECT_EQ(b25->params.betaD, 17500);
}

TEST(XMasqueLawParams, SteelElasticPlastic) {
    XMasque_Law_Params p;
    // S235 with E = 210000 N/mm²: eps_u defaults to 150 per mille.
    ASSERT_EQ(XMasque_Steel_Law_Params(210000, 235, 0, 0, &p), 1);
    // A modulus in N/mm² times a strain in per mille is a stress in kN/m², so the strength enters
    // as 235e3 and no further factor is needed: 210000 · 1.119 ≈ 235000.
    const double eps_y = 235e3 / 210000;  // 1.119 per mille
    EXPECT_NEAR(p.epsZ, eps_y, 1e-12);
    EXPECT_NEAR(p.epsD, -eps_y, 1e-12);
    EXPECT_NEAR(p.epsZ, 1.119, 5e-4);
    EXPECT_NEAR(p.betaZ, 235e3, 1e-9);
    EXPECT_NEAR(p.betaD, 235e3, 1e-9);
    EXPECT_EQ(p.epsu, 150);
    EXPECT_EQ(p.exponent, 1.0);
    EXPECT_EQ(p.steigung, 0.0);
    EXPECT_EQ(p.epsV, 0.0);
    // 235e3 > 1000 x 20: the modulus becomes f / eps_u = 11750, eps_y = 20.
    ASSERT_EQ(XMasque_Steel_Law_Params(1000, 235, 20, 0, &p), 1);
    // The modulus 1000 would put the yield point at 235 per mille, far beyond eps_u = 20. The
    // yield strain therefore ends at eps_u, and the strength is kept by raising the modulus.
    EXPECT_NEAR(p.epsZ, 20, 1e-12);
    EXPECT_NEAR(p.betaZ / p.epsZ, 11750, 1e-9);
    // Hardening slope: yield at (f − eps_u E_t) / (E − E_t).
    ASSERT_EQ(XMasque_Steel_Law_Params(210000, 235, 150, 1000, &p), 1);
    // With hardening, f is the stress reached at eps_u, not at yield. Here eps_y = 85000 / 209000
    // ≈ 0.407, and 210000 · 0.407 + 1000 · (150 − 0.407) comes back to about 235000.
    EXPECT_NEAR(p.epsZ, (235e3 - 150 * 1000.0) / (210000 - 1000), 1e-12);
    EXPECT_EQ(p.steigung, 1000);
    EXPECT_EQ(XMasque_Steel_Law_Params(210000, 235, 0, 0, nullptr), 0);
}

TEST(XMasqueElements, EdgesGroupsAndReferences) {
    XMasque_Node* a = XMasque_New_Node(1, 0, 0);
    XMasque_Node* b = XMasque_New_Node(2, 1, 0);
    EXPECT_EQ(a->yl, 0.0);
    // An edge needs both ends. The refused call must leave the count of a alone, which the count
    // of 1 after the next, valid edge confirms.
    EXPECT_EQ(XMasque_New_Edge(1, a, nullptr, 0), nullptr);
    XMasque_Edge* e = XMasque_New_Edge(3, a, b, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->shape, 0);
    // The setter keeps shape in step with the stich: 0 for a straight edge, 1 once the value is
    // not zero.
    EXPECT_EQ(XMasque_Set_Edge_Stich(e, 0.5), 1);
    EXPECT_EQ(e->shape, 1);
    EXPECT_EQ(a->hdr.refs, 1);

    XMasque_Law* law = Clone("B25");
    EXPECT_EQ(XMasque_New_Area_Group(1, nullptr), nullptr);
    XMasque_Group* area = XMasque_New_Area_Group(1, law);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->options.option, 0);
    EXPECT_EQ(area->options.factor, 1.0);
    // A point cannot join an area; nothing is referenced then.
    EXPECT_EQ(XMasque_Point_Group_Add(area, a, 1e-4), nullptr);
    EXPECT_EQ(a->hdr.refs, 1);
    EXPECT_EQ(XMasque_Group_Add_Item(area, e), 1);
    EXPECT_EQ(e->hdr.refs, 1);
    EXPECT_EQ(XMasque_Area_Group_Count(area), 1);
    // The count functions belong to one kind of group: asked about an area group, the one for
    // points gives 0 and not the number of edges.
    EXPECT_EQ(XMasque_Point_Group_Count(area), 0);
    EXPECT_EQ(XMasque_Area_Group_Get(area, 0), e);
    EXPECT_EQ(XMasque_Area_Group_Get(area, 1), nullptr);

    XMasque_Group* bars = XMasque_New_Point_Group(2, law);
    XMasque_Group_Item* item = XMasque_Point_Group_Add(bars, b, 3.14e-4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->node, b);
    // One reference as the end of the edge and one as a bar.
    EXPECT_EQ(b->hdr.refs, 2);
    // The refused edge is not referenced either: its count falls to 0 below as soon as the area
    // group is freed.
    EXPECT_EQ(XMasque_Line_Group_Add(bars, e, 0.01), nullptr);
    EXPECT_EQ(law->hdr.refs, 3);  // clone kept the built-in's count of 1

    // Elements are freed from the users to the used: groups first, then the edge, then law and
    // nodes. Freeing a group or an edge gives back its references but leaves the referenced
    // elements alive, so the reverse order would leave pointers to freed memory.
    XMasque_Free_Group(bars);
    XMasque_Free_Group(area);
    EXPECT_EQ(b->hdr.refs, 1);
    EXPECT_EQ(e->hdr.refs, 0);
    EXPECT_EQ(law->hdr.refs, 1);
    XMasque_Free_Edge(e);
    EXPECT_EQ(a->hdr.refs, 0);
    XMasque_Free_Law(law);
    XMasque_Free_Node(a);
    XMasque_Free_Node(b);
}

TEST(XMasqueElements, LawCopiesAndLinks) {
    XMasque_Law* steel = Clone("BSt 500 S");
    XMasque_Law* concrete = Clone("C30/37");
    // The counts are set to 3 by hand, so that a copied header can be told from a newly started
    // one.
    steel->hdr.refs = 3;
    XMasque_Set_Law_Link(concrete, steel, 0.5);
    EXPECT_EQ(steel->hdr.refs, 4);
    EXPECT_EQ(concrete->link_value, 0.5);

    concrete->hdr.refs = 3;
    XMasque_Law* clone = XMasque_Clone_Law(concrete);
    EXPECT_EQ(clone->hdr.refs, 3);  // an exact copy, header included
    // Each law has its own copy of the name text, so freeing one leaves the other's name intact.
    EXPECT_NE(clone->name, concrete->name);
    EXPECT_STREQ(clone->name, "C30/37");
    // The clone takes over the link and counts as a further user of the steel: 4 becomes 5.
    EXPECT_EQ(steel->hdr.refs, 5);

    XMasque_Law_Params p{};
    XMasque_Law* fresh = XMasque_New_Law(9, 2, nullptr, &p);
    // A law without a link starts with link_value −1.
    EXPECT_EQ(fresh->link_value, -1.0);
    EXPECT_EQ(fresh->name, nullptr);
    ASSERT_EQ(XMasque_Copy_Law(fresh, concrete), 1);
    EXPECT_STREQ(fresh->name, "C30/37");
    EXPECT_EQ(fresh->hdr.number, 9);  // header stays
    EXPECT_EQ(fresh->link, steel);
    EXPECT_EQ(steel->hdr.refs, 6);

    // Setting a null link gives back the reference of the old one, 6 to 5.
    XMasque_Set_Law_Link(fresh, nullptr, 0.0);
    EXPECT_EQ(steel->hdr.refs, 5);
    EXPECT_EQ(fresh->link, nullptr);
    // This law has no link any more and changes nothing for the steel. The clone and the concrete
    // each give one reference back, 5 to 3, although their own counts still stand at 3: freeing a
    // law does not wait for its count to reach 0.
    XMasque_Free_Law(fresh);
    XMasque_Free_Law(clone);
    XMasque_Free_Law(concrete);
    EXPECT_EQ(steel->hdr.refs, 3);
    XMasque_Free_Law(steel);
}

TEST(XMasqueElements, GroupOptionsAndLawParams) {
    XMasque_Law_Params p;
    XMasque_Get_Group_Law_Params(&p, nullptr);  // the parameters of "B35"
    EXPECT_EQ(p.betaD, 23000);
    EXPECT_EQ(p.epsD, -2);
    EXPECT_EQ(p.epsu, -3.5);
    EXPECT_EQ(p.exponent, 2);

    XMasque_Law* law = Clone("B25");
    XMasque_Group* g = XMasque_New_Line_Group(1, law);
    XMasque_Group_Options o = {1, 0.85}, previous;
    // The first argument receives the options in force before the call, here still the factor 1.0
    // of a new group.
    XMasque_Set_Group_Options(&previous, g, &o);
    EXPECT_EQ(previous.factor, 1.0);
    // The getter fills its first argument and returns a pointer to it, so the result can be read
    // in the same expression.
    EXPECT_EQ(XMasque_Get_Group_Options(&previous, g)->factor, 0.85);

    XMasque_Law_Params other = law->params;
    other.betaD = 20000;
    // The exchange writes into the law the group refers to, not into a copy held by the group, so
    // other groups with the same law would see the new parameters as well.
    XMasque_Swap_Group_Law_Params(&p, g, &other);
    EXPECT_EQ(p.betaD, 17500);
    EXPECT_EQ(law->params.betaD, 20000);

    // A field is stored only when it would be active in fourth-component mode.
    const XMasque_Group_Field field = {0, 1, 0, XMASQUE_FIELD_ACTIVE, 0};
    XMasque_Set_Group_Field(g, &field);
    EXPECT_EQ(g->field.c1, 0.0);
    // The mode is global to the process. It is put back at the end, because later tests count on
    // 0; the checks in between are EXPECTs, which do not return before that.
    const int32_t mode = XMasque_Get_Mode();
    XMasque_Set_Mode(XMASQUE_MODE_FOURTH);
    XMasque_Set_Group_Field(g, &field);
    EXPECT_EQ(g->field.c1, 1.0);
    XMasque_Set_Mode(mode);
    XMasque_Free_Group(g);
    XMasque_Free_Law(law);
}

TEST(XMasqueModel, InternalNumbersAndLists) {
    Model_Fixture f;
    ASSERT_NE(f.m, nullptr);
    XMasque_Node* n[3] = {XMasque_New_Node(10, 0, 0), XMasque_New_Node(11, 1, 0),
                          XMasque_New_Node(12, 0, 1)};
    // An id given before the element is added is kept, and it raises the model's largest id. An
    // element with id 0 gets the largest id plus one, so the three nodes end up with 1, 7 and 8,
    // and 2 to 6 stay unused.
    XMasque_Set_Id(&n[1]->hdr, 7);
    for (XMasque_Node* node : n) ASSERT_EQ(XMasque_Add_Node(f.m, node), 1);
    EXPECT_EQ(n[0]->hdr.id, 1);
    EXPECT_EQ(n[1]->hdr.id, 7);
    EXPECT_EQ(n[2]->hdr.id, 8);
    EXPECT_EQ(f.m->max_id, 8);
    EXPECT_EQ(XMasque_Count_Nodes(f.m), 3);
    // The number is the caller's and the id the model's, with a search for each: node n[2] has
    // number 12 but id 8.
    EXPECT_EQ(XMasque_Find_Node(f.m, 11), n[1]);
    EXPECT_EQ(XMasque_Find_Node_Id(f.m, 8), n[2]);
    EXPECT_EQ(XMasque_Find_Node_Id(f.m, 2), nullptr);
    EXPECT_EQ(XMasque_Index_Of_Node(f.m, n[2]), 2);

    Model_Fixture other;
    XMasque_Node* stranger = XMasque_New_Node(1, 0, 0);
    XMasque_Add_Node(other.m, stranger);
    EXPECT_EQ(XMasque_Index_Of_Node(f.m, stranger), -1);
    // Without a model the result is 0, which is also the index of a first element. Only −1 means
    // "not in this model".
    EXPECT_EQ(XMasque_Index_Of_Node(nullptr, stranger), 0);

    // Removing gives the node back without freeing it.
    EXPECT_EQ(XMasque_Remove_Node(f.m, 0), n[0]);
    // The later nodes move up by one, so indices taken before a removal no longer hold.
    EXPECT_EQ(XMasque_Get_Node(f.m, 0), n[1]);
    EXPECT_EQ(XMasque_Remove_Node(f.m, 5), nullptr);
    // The model no longer knows this node and will not release it.
    XMasque_Free_Node(n[0]);

    // The user data area follows the record.
    Composite_Section_Model* with_data = XMasque_New_Model(2, 64);
    char* data = static_cast<char*>(XMasque_User_Data(with_data));
    ASSERT_NE(data, nullptr);
    // The area starts zeroed. Looking at the last byte and then writing all 64 lets a sanitizer
    // notice an area that is too short.
    EXPECT_EQ(data[63], 0);
    std::memset(data, 1, 64);
    XMasque_Free_Model(with_data);
    EXPECT_EQ(XMasque_User_Data(f.m), nullptr);
}

// Stored nodes and edges are elements of the model like allocated ones
// (numbers, lists, references, coordinates in the frame) and are released
// with it; the sanitized suite checks that nothing is freed twice or left.
TEST(XMasqueModel, StoredNodesAndEdgesBelongToTheModel) {
    Model_Fixture f;
    XMasque_Law* law = Clone("BSt 500 S");
    ASSERT_EQ(XMasque_Add_Law(f.m, law), 1);
    XMasque_Group* area = XMasque_New_Area_Group(1, law);
    ASSERT_EQ(XMasque_Add_Group(f.m, area), 1);
    // Enough elements for several blocks, an allocated node among them.
    constexpr int kNodes = 400;
    std::vector<XMasque_Node*> n;
    for (int i = 0; i < kNodes; ++i) {
        // An allocated node amid stored ones: XMasque_Stored must tell them apart although they
        // share one list, and the release must treat each in its own way. It needs
        // XMasque_Add_Node, whereas XMasque_Store_Node lists its node itself.
        if (i == 100) {
            n.push_back(XMasque_New_Node(i + 1, std::cos(0.01 * i), std::sin(0.01 * i)));
            ASSERT_EQ(XMasque_Add_Node(f.m, n.back()), 1);
            EXPECT_FALSE(XMasque_Stored(f.m, n.back()));
            continue;
        }
        n.push_back(XMasque_Store_Node(f.m, i + 1, std::cos(0.01 * i), std::sin(0.01 * i)));
        ASSERT_NE(n.back(), nullptr);
        EXPECT_TRUE(XMasque_Stored(f.m, n.back()));
    }
    for (int i = 0; i < kNodes; ++i) {
        // The modulo closes the ring, 399 back to 0, so that each node starts one edge and ends
        // another.
        XMasque_Node* to = n[(i + 1) % kNodes];
        XMasque_Edge* e = i == 7 ? XMasque_New_Edge(i + 1, n[i], to, 0.0)
                                 : XMasque_Store_Edge(f.m, i + 1, n[i], to, 0.0);
        ASSERT_NE(e, nullptr);
        if (i == 7) {
            ASSERT_EQ(XMasque_Add_Edge(f.m, e), 1);
        }
        EXPECT_EQ(XMasque_Stored(f.m, e), i != 7);
        ASSERT_EQ(XMasque_Group_Add_Item(area, e), 1);
    }
    // Refused calls list nothing; the counts below still come to exactly kNodes.
    EXPECT_EQ(XMasque_Store_Edge(f.m, 0, n[0], nullptr, 0.0), nullptr);
    EXPECT_EQ(XMasque_Store_Node(nullptr, 1, 0, 0), nullptr);
    EXPECT_FALSE(XMasque_Stored(nullptr, n[0]));
    EXPECT_FALSE(XMasque_Stored(f.m, law));

    EXPECT_EQ(XMasque_Count_Nodes(f.m), kNodes);
    EXPECT_EQ(XMasque_Count_Edges(f.m), kNodes);
    for (int i = 0; i < kNodes; ++i) {
        EXPECT_EQ(n[i]->hdr.number, i + 1);
        EXPECT_EQ(n[i]->hdr.id, i + 3);  // after the law and the group
        EXPECT_EQ(n[i]->hdr.refs, 2);    // start of one edge, end of another
        EXPECT_EQ(n[i]->y, std::cos(0.01 * i));
        // Before a frame is applied, the local coordinates equal the given ones.
        EXPECT_EQ(n[i]->zl, std::sin(0.01 * i));
        const XMasque_Edge* e = XMasque_Get_Edge(f.m, i);
        // All nodes were listed before the first edge, so the edge ids follow the last node id,
        // 402: the first edge has 403.
        EXPECT_EQ(e->hdr.id, kNodes + i + 3);
        EXPECT_EQ(e->hdr.refs, 1);
        EXPECT_EQ(e->start, n[i]);
        EXPECT_EQ(e->shape, 0);
    }
    // A quarter turn: y' = z, z' = −y.
    const double quarter = std::numbers::pi / 2;
    Geom_Set_Frame(f.m, 0, 0, quarter, 0);
    ASSERT_EQ(XMasque_Update_Model(f.m, 0), 1);
    // Compared exactly with the full formula and not with z alone, because the cosine of the
    // rounded quarter turn is about 6e-17 and not 0.
    EXPECT_EQ(n[3]->yl, std::cos(quarter) * n[3]->y + std::sin(quarter) * n[3]->z);
}

namespace {

// A model with a law, an area group and a loose node before the chains, as
// an outline of several lines would have them.
struct Chain_Model {
    Model_Fixture f;
    // Owned by the model in f; this is only a pointer for the chain functions and must not be
    // freed.
    XMasque_Group* group = nullptr;
    Chain_Model() {
        XMasque_Law* law = Clone("BSt 500 S");
        XMasque_Add_Law(f.m, law);
        group = XMasque_New_Area_Group(1, law);
        XMasque_Add_Group(f.m, group);
        // With the law as id 1 and the group as id 2, this node takes id 3 and node index 0. A
        // chain thus starts at id 4 and index 1, and code that assumed an empty model would show
        // up.
        XMasque_Store_Node(f.m, 77, 0.5, -0.5);
    }
};

// The chain stored element by element: each node, then the edge from the
// node before, then the closing edge.
int Chain_One_By_One(Chain_Model& c, const std::vector<double>& y, const std::vector<double>& z,
                     bool closed, int32_t node_number, int32_t edge_number) {
    XMasque_Node *first = nullptr, *last = nullptr;
    int edges = 0;
    auto join = [&](XMasque_Node* from, XMasque_Node* to) {
        // The number is counted up before use, so the first edge has edge_number + 1; the nodes do
        // the same. Only an edge that was both stored and taken by the group is counted.
        XMasque_Edge* e = XMasque_Store_Edge(c.f.m, ++edge_number, from, to, 0.0);
        if (e && XMasque_Group_Add_Item(c.group, e)) ++edges;
    };
    for (std::size_t k = 0; k < y.size(); ++k) {
        XMasque_Node* n = XMasque_Store_Node(c.f.m, ++node_number, y[k], z[k]);
        // Joining right after each node fixes the ids: in a fresh Chain_Model the nodes and edges
        // get 4, 5, then edge 6, node 7, edge 8 and so on. A chain stored at once has to give the
        // same sequence.
        if (last) join(last, n);
        if (!first) first = n;
        last = n;
    }
    // With a single node last equals first, and no edge from the node to itself is made. Two nodes
    // closed give two edges, there and back.
    if (closed && first && last != first) join(last, first);
    return edges;
}

// Every field of the model's nodes, edges and the group's items: numbers,
// ids, references, coordinates to the bit, ends as node indices, the lists'
// order, the largest id.
std::vector<int64_t> Fields(const Chain_Model& c) {
    // Comparing bit patterns tells −0.0 from 0.0, which == on doubles would not.
    const auto bits = [](double x) {
        int64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    std::vector<int64_t> v = {c.f.m->max_id, XMasque_Count_Nodes(c.f.m), XMasque_Count_Edges(c.f.m),
                              XMasque_Area_Group_Count(c.group)};
    // Pointers differ between two models, so types are reduced to a comparison and edge ends to
    // node indices. What remains must be equal in both models.
    for (int i = 0; i < XMasque_Count_Nodes(c.f.m); ++i) {
        const XMasque_Node* n = XMasque_Get_Node(c.f.m, i);
        v.insert(v.end(),
                 {n->hdr.type == &XMasque_Type_Node, n->hdr.number, n->hdr.id, n->hdr.refs,
                  bits(n->y), bits(n->z), bits(n->yl), bits(n->zl), XMasque_Stored(c.f.m, n)});
    }
    for (int i = 0; i < XMasque_Count_Edges(c.f.m); ++i) {
        const XMasque_Edge* e = XMasque_Get_Edge(c.f.m, i);
        v.insert(v.end(),
                 {e->hdr.type == &XMasque_Type_Edge, e->hdr.number, e->hdr.id, e->hdr.refs,
                  XMasque_Index_Of_Node(c.f.m, e->start), XMasque_Index_Of_Node(c.f.m, e->end),
                  e->shape, bits(e->stich), XMasque_Stored(c.f.m, e)});
    }
    for (int i = 0; i < XMasque_Area_Group_Count(c.group); ++i)
        v.push_back(XMasque_Index_Of_Edge(c.f.m, XMasque_Area_Group_Get(c.group, i)));
    return v;
}

}  // namespace

// A chain of nodes and edges stored at once is the chain stored element
// by element: none, one node, two, an open and a closed one, one over
// several blocks, and a second chain after a first (the numbers and ids
// go on).
TEST(XMasqueModel, ChainIsItsElementsStoredOneByOne) {
    struct Case {
        int count;
        bool closed;
        int32_t node_number, edge_number;
    } cases[] = {{0, true, 0, 0},    {1, true, 3, 5},   {2, true, 0, 0},
                 {5, false, 10, 20}, {5, true, 10, 20}, {700, true, 1000, 2000}};
    for (const Case& k : cases) {
        std::vector<double> y, z;
        for (int i = 0; i < k.count; ++i) {
            // The −0.0 checks that the sign of a zero coordinate survives storing.
            y.push_back(i == 1 ? -0.0 : std::cos(0.01 * i));
            z.push_back(std::sin(0.01 * i) - 0.5);
        }
        Chain_Model by_one, at_once;
        // Both models live through the two rounds, so the second chain meets lists, ids and blocks
        // already in use. Its edge numbers are 1000 higher while the node numbers repeat: numbers
        // need not be unique, ids come from the model.
        for (int round = 0; round < 2; ++round) {
            const int expected = Chain_One_By_One(by_one, y, z, k.closed, k.node_number,
                                                  k.edge_number + 1000 * round);
            // Expected edge counts are 0, 0, 2, 4, 5 and 700 for the six cases. For the empty
            // chain, data() may be null, yet the result has to be 0 and not the −1 of a refused
            // call.
            EXPECT_EQ(XMasque_Store_Chain(at_once.f.m, at_once.group, y.data(), z.data(), k.count,
                                          k.closed, k.node_number, k.edge_number + 1000 * round),
                      expected)
                << k.count;
            EXPECT_EQ(Fields(at_once), Fields(by_one)) << k.count << " round " << round;
        }
    }
    Chain_Model c;
    const double y[2] = {0, 1}, z[2] = {0, 1};
    // −1 marks a refused call, since 0 is a valid result for a chain without edges. The refusals
    // must come before anything is stored, as the node count at the end shows.
    EXPECT_EQ(XMasque_Store_Chain(nullptr, c.group, y, z, 2, true, 0, 0), -1);
    EXPECT_EQ(XMasque_Store_Chain(c.f.m, nullptr, y, z, 2, true, 0, 0), -1);
    EXPECT_EQ(XMasque_Store_Chain(c.f.m, c.group, nullptr, z, 2, true, 0, 0), -1);
    EXPECT_EQ(XMasque_Store_Chain(c.f.m, c.group, y, z, -1, true, 0, 0), -1);
    XMasque_Group* lines = XMasque_New_Line_Group(2, XMasque_Get_Law(c.f.m, 0));
    ASSERT_EQ(XMasque_Add_Group(c.f.m, lines), 1);
    EXPECT_EQ(XMasque_Store_Chain(c.f.m, lines, y, z, 2, true, 0, 0), -1);
    EXPECT_EQ(XMasque_Count_Nodes(c.f.m), 1);  // the loose node alone
}

TEST(XMasqueModel, SharedModelSurvivesDelete) {
    Model_Fixture f;
    f.m->flags |= XMASQUE_SHARED;
    XMasque_Delete_Model(f.m);
    EXPECT_EQ(XMasque_Count_Nodes(f.m), 0);  // still alive
    // Taken off again before the fixture frees the model.
    f.m->flags &= ~XMASQUE_SHARED;
}

TEST(XMasqueModel, StrainLimits) {
    struct Case {
        const char* what;
        std::vector<const char*> laws;
        double cmin, cmax, smin, smax;
    };
    // Compression limits run from the smallest epsu to the largest epsD: C55/67 alone would give
    // −3.1 and −2.2, B25 widens this to −3.5 and −2. The symmetric limits take the largest epsu,
    // 25 rather than the 5 of BSt 500 S. When one class of law is absent, its limits are those of
    // the other class; without laws all are 0.
    const Case cases[] = {
        {"concrete and reinforcing steel", {"C30/37", "BSt 500 SA"}, -3.5, -2, -25, 25},
        {"steel only", {"BSt 500 S", "BSt 500 SB"}, -25, 25, -25, 25},
        {"concrete only", {"C55/67", "B25"}, -3.5, -2, -3.5, -2},
        {"no laws", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model_Fixture f;
        for (const char* name : c.laws) XMasque_Add_Law(f.m, Clone(name));
        ASSERT_EQ(XMasque_Update_Model(f.m, 0), 1);
        EXPECT_EQ(f.m->comp_min, c.cmin);
        EXPECT_EQ(f.m->comp_max, c.cmax);
        EXPECT_EQ(f.m->sym_min, c.smin);
        EXPECT_EQ(f.m->sym_max, c.smax);
        EXPECT_TRUE(f.m->flags & XMASQUE_LIMITS_CURRENT);
        EXPECT_TRUE(f.m->flags & XMASQUE_LAWS_PREPARED);
        EXPECT_TRUE(f.m->flags & XMASQUE_FIELDS_CHECKED);
    }
    // The range of one law: type 1 and other types with negative epsu are
    // limited in compression only.
    XMasque_Law_Params p{};
    p.epsu = -3;
    XMasque_Law* law = XMasque_New_Law(1, 7, nullptr, &p);
    double lo, hi;
    // The result tells the class: 1 for a law limited in compression only, whose upper bound is
    // then the largest float, and 2 for one limited on both sides at ±epsu.
    EXPECT_EQ(XMasque_Law_Strain_Range(law, &lo, &hi), 1);
    EXPECT_EQ(hi, XMASQUE_FLT_MAX);
    law->params.epsu = 3;
    EXPECT_EQ(XMasque_Law_Strain_Range(law, &lo, &hi), 2);
    EXPECT_EQ(lo, -3);
    law->type_word = 1;
    // For type 1 the sign of epsu does not matter: it stays 3 here and the law still counts as
    // limited in compression only.
    EXPECT_EQ(XMasque_Law_Strain_Range(law, &lo, &hi), 1);
    XMasque_Free_Law(law);
}

TEST(XMasqueModel, FramesAndLocalCoordinates) {
    Model_Fixture f;
    // The last argument 1 stores the inverse of the given frame, hence the angle −0.3.
    ASSERT_EQ(Geom_Set_Frame(f.m, 0, 0, 0.3, 1), 1);
    EXPECT_EQ(f.m->frame.y0, 0);
    EXPECT_EQ(f.m->frame.z0, 0);
    EXPECT_EQ(f.m->frame.angle, -0.3);

    // A frame and its inverse carry a point there and back.
    const XMasque_Frame frame = {0.2, -0.1, 0.7};
    XMasque_Frame inverse;
    Geom_Invert_Frame(&frame, &inverse, 1);
    XMasque_Node* node = XMasque_New_Node(1, 0.5, 0.25);
    XMasque_Add_Node(f.m, node);
    Geom_Copy_Frame(f.m, &frame, 0);
    ASSERT_EQ(XMasque_Update_Model(f.m, 0), 1);
    // The update keeps the frame it used in applied, bit for bit.
    EXPECT_EQ(std::memcmp(&f.m->applied, &frame, sizeof frame), 0);
    const double c = std::cos(0.7), s = std::sin(0.7);
    // The origin is taken off first and the result is turned: 0.5 − 0.2 = 0.3 and 0.25 + 0.1 =
    // 0.35.
    EXPECT_NEAR(node->yl, c * 0.3 + s * 0.35, 1e-15);
    EXPECT_NEAR(node->zl, c * 0.35 - s * 0.3, 1e-15);
    // A changed frame is applied again by the next update.
    Geom_Set_Frame(f.m, 0, 0, 0, 0);
    XMasque_Update_Model(f.m, 0);
    EXPECT_EQ(node->yl, 0.5);

    // The inverse frame carries the local coordinates back.
    Model_Fixture g;
    // The local coordinates from above serve as the given coordinates of a second model, so the
    // inverse frame must lead back to (0.5, 0.25).
    XMasque_Add_Node(g.m, XMasque_New_Node(1, c * 0.3 + s * 0.35, c * 0.35 - s * 0.3));
    Geom_Copy_Frame(g.m, &inverse, 0);
    XMasque_Apply_Frame(g.m);
    EXPECT_NEAR(XMasque_Get_Node(g.m, 0)->yl, 0.5, 1e-15);
    EXPECT_NEAR(XMasque_Get_Node(g.m, 0)->zl, 0.25, 1e-15);

    // The strain plane ε = e0 + ky·y + kz·z in a frame moved to (1, 2).
    const double plane[4] = {1, 0.5, -0.25, 3}, q = 0.4;
    double moved[4];
    ASSERT_EQ(Geom_Move_Strain_Plane(plane, 1, 2, q, moved), 1);
    // The new constant is the strain at the new origin: 1 + 0.5·1 − 0.25·2 = 1. The slopes turn
    // like coordinates, and the fourth component passes through.
    EXPECT_DOUBLE_EQ(moved[0], 1 + 0.5 - 0.5);
    EXPECT_DOUBLE_EQ(moved[1], std::cos(q) * 0.5 - std::sin(q) * 0.25);
    EXPECT_DOUBLE_EQ(moved[2], -std::cos(q) * 0.25 - std::sin(q) * 0.5);
    EXPECT_EQ(moved[3], 3);
    EXPECT_EQ(Geom_Move_Strain_Plane(nullptr, 1, 2, q, moved), 0);
    // A failed call also clears the output, which still held 1 from the call before.
    EXPECT_EQ(moved[0], 0);
}

TEST(XMasqueModel, OptionsFlagsAndLimitVariant) {
    Model_Fixture f;
    XMasque_Add_Law(f.m, Clone("B25"));
    XMasque_Update_Model(f.m, 0);
    // An ASSERT, because the next check would prove nothing if the flag had not been set.
    ASSERT_TRUE(f.m->flags & XMASQUE_LAWS_PREPARED);
    XMasque_Set_Options(f.m, nullptr);  // the options it has
    EXPECT_TRUE(f.m->flags & XMASQUE_LAWS_PREPARED);
    const XMasque_Options o = {XMASQUE_OPT_STIFFEN, 0, 0.01};
    XMasque_Set_Options(f.m, &o);
    EXPECT_FALSE(f.m->flags & XMASQUE_LAWS_PREPARED);
    XMasque_Update_Model(f.m, 0);

    // Only 0x1, 0x2, 0x4 and 0x10000 can be cleared from outside.
    f.m->flags |= XMASQUE_SHARED;
    XMasque_Clear_Flags(f.m, 0xFFFFFFFF);
    // SHARED must outlive a request to clear every bit.
    EXPECT_EQ(f.m->flags & (XMASQUE_CLEARABLE | XMASQUE_SHARED), XMASQUE_SHARED);
    f.m->flags &= ~XMASQUE_SHARED;

    // Set by hand, no hull is built here; it only has to be seen to vanish when the variant
    // changes.
    f.m->flags |= XMASQUE_HULL_CURRENT;
    // The setter returns the variant in force before the call: 0 first, then 1.
    EXPECT_EQ(XMasque_Set_Limit_Variant(f.m, 1), 0);
    EXPECT_EQ(XMasque_Set_Limit_Variant(f.m, 0), 1);
    EXPECT_FALSE(f.m->flags & (XMASQUE_HULL_CURRENT | XMASQUE_LIMIT_VARIANT));

    // Changing law parameters through the model asks for a new preparation.
    XMasque_Update_Model(f.m, 0);
    // A copy with unchanged values. Passing it back still drops the prepared flag, so the values
    // are not compared.
    XMasque_Law_Params p = XMasque_Get_Law(f.m, 0)->params;
    XMasque_Copy_Law_Params(f.m, XMasque_Get_Law(f.m, 0), &p);
    EXPECT_FALSE(f.m->flags & XMASQUE_LAWS_PREPARED);

    // A law with an initial strain is noticed by the preparation.
    p.epsV = 0.2;
    XMasque_Copy_Law_Params(f.m, XMasque_Get_Law(f.m, 0), &p);
    XMasque_Update_Model(f.m, 0);
    EXPECT_TRUE(f.m->flags & XMASQUE_HAS_INITIAL);
}

TEST(XMasqueModel, GroupFieldCheckAndLimitModel) {
    Model_Fixture f;
    XMasque_Law* law = Clone("B25");
    XMasque_Add_Law(f.m, law);
    XMasque_Group* g = XMasque_New_Area_Group(1, law);
    XMasque_Add_Group(f.m, g);
    // Written directly and not through XMasque_Set_Group_Field, so only the update's own check
    // decides whether the field counts.
    g->field = {0, 0, 2.0, XMASQUE_FIELD_ACTIVE, 0};
    ASSERT_EQ(XMasque_Get_Mode(), 0);
    XMasque_Update_Model(f.m, 0);
    // The flag is set although the mode is 0: it records that a group has a field for
    // fourth-component mode, while XMasque_Model_Field_Active also asks for that mode to be on.
    EXPECT_TRUE(f.m->flags & XMASQUE_FIELDS_ACTIVE);
    EXPECT_EQ(XMasque_Get_Mode(), 0);  // restored
    EXPECT_EQ(XMasque_Model_Field_Active(f.m), 0);
    XMasque_Set_Mode(XMASQUE_MODE_FOURTH);
    EXPECT_EQ(XMasque_Model_Field_Active(f.m), 1);
    XMasque_Set_Mode(0);

    // The registration is global, so this expects that no earlier test has left a model
    // registered.
    EXPECT_EQ(XMasque_Release_Limit_Model(), 0);
    EXPECT_EQ(XMasque_Limit_Reference_Switch(), 1);
    EXPECT_EQ(XMasque_Register_Limit_Model(nullptr, nullptr, nullptr, f.m, 0, 0), 1);
    EXPECT_EQ(XMasque_Limit_Model(), f.m);
    // The switch follows the fifth argument, 0 here and 1 in the last registration; with no model
    // registered it reads 1.
    EXPECT_EQ(XMasque_Limit_Reference_Switch(), 0);
    EXPECT_EQ(XMasque_Register_Limit_Model(nullptr, nullptr, nullptr, nullptr, 1, 1), 0);
    EXPECT_EQ(XMasque_Limit_Model(), nullptr);
    XMasque_Register_Limit_Model(nullptr, nullptr, nullptr, f.m, 1, 0);
    EXPECT_EQ(XMasque_Limit_Reference_Switch(), 1);
    // Released before the fixture frees the model, as the global registration would otherwise keep
    // a pointer to it.
    EXPECT_EQ(XMasque_Release_Limit_Model(), 1);
}

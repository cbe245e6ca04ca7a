/*
 * Saves a section model as text, loads it back and prints a diagnostic listing. Each reader parses
 * the fields in the order its writer put them out and looks up the internal numbers in the model
 * under construction, which is why nodes, edges, laws and groups follow in that order, each list
 * with its count in front. The stream position is shared by all steps: a failed read has consumed
 * input and does not rewind, and a failed write leaves the lines already written.
 */
#include "sections/composite/xmasque_text.h"

#include <cctype>
#include <cstring>

#include "foundation/ptrarr.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"

namespace {

// The writer adds these two flags to the type word to announce the optional parts;
// XMasque_Read_Law strips them before the law is built.
constexpr uint32_t kHasCount = 0x400000;  // a parameter count follows
constexpr uint32_t kHasLink = 0x800000;   // a linked law follows
// Number of doubles taken in sequence from params.betaD on, so the file order is the field order
// of XMasque_Law_Params.
constexpr int kParams = 14;
constexpr int kMaxName = 99;
constexpr int kMaxTag = 20;
// Counts beyond this lie outside the format.
constexpr int kMaxCount = 1000000;

// Code page 850 bytes, compared with the result of fgetc; as signed char they would be negative
// and would not match it.
const unsigned char kOpen = 0xAE, kClose = 0xAF;  // « and »

bool Put(int written) {
    return written >= 0;
}

// One count " %d" within 0..kMaxCount.
bool Read_Count(FILE* f, int* n) {
    // The range check bounds the loops of the callers: -1 and 1000001 are refused, 0 is an empty
    // list.
    return std::fscanf(f, " %d", n) == 1 && *n >= 0 && *n <= kMaxCount;
}

// « name »: 1 to 99 bytes up to the closing byte.
bool Read_Name(FILE* f, char name[kMaxName + 1]) {
    // Reads byte by byte because a name may contain blanks, where %s would stop. White space
    // before the opening byte is skipped, anything else there fails.
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    if (c != kOpen) return false;
    int n = 0;
    while ((c = std::fgetc(f)) != EOF && c != kClose) {
        // Reached only with a further byte that is not the closing one, so a name of exactly 99
        // bytes passes and name[99] stays free for the terminating zero.
        if (n == kMaxName) return false;
        name[n++] = char(c);
    }
    name[n] = '\0';
    return c == kClose && n > 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Headers
// ---------------------------------------------------------------------------

int XMasque_Write_Header(FILE* f, const XMasque_Element* e) {
    if (!f || !e || !e->type) return 0;
    return Put(std::fprintf(f, "%s %d %d\n", e->type->tag, e->number, e->id));
}

// Fills *header only after tag and numbers have passed, so a mismatch leaves it as it was, though
// the stream has moved on. The readers use it to carry number and id until the real element
// exists.
int XMasque_Read_Ref(FILE* f, const XMasque_Type* type, XMasque_Element* header) {
    if (!f || !type || !header) return 0;
    char tag[kMaxTag + 1];
    if (std::fscanf(f, " %20s", tag) != 1) return 0;
    // %20s stops after 20 characters even inside a word; the next character tells a complete tag
    // from the front part of a longer one.
    const int next = std::fgetc(f);
    if (next != EOF && !std::isspace(next)) return 0;  // a longer word
    int number, id;
    if (std::fscanf(f, " %d %d", &number, &id) != 2) return 0;
    if (std::strcmp(tag, type->tag) != 0) return 0;
    XMasque_Init_Element(header, type, number, 0);
    header->id = id;
    return 1;
}

// ---------------------------------------------------------------------------
// Writers
// ---------------------------------------------------------------------------

int XMasque_Write_Node(FILE* f, const XMasque_Node* node) {
    if (!f || !node || !XMasque_Write_Header(f, &node->hdr)) return 0;
    // Six significant digits: 12.3456789 goes out as 12.3457, so a model written and read back
    // carries rounded values.
    return Put(std::fprintf(f, "%.6g %.6g\n", node->y, node->z));
}

int XMasque_Write_Edge(FILE* f, const XMasque_Edge* edge) {
    if (!f || !edge || !edge->start || !edge->end || !XMasque_Write_Header(f, &edge->hdr)) return 0;
    return Put(std::fprintf(f, "%d %d %d %.6g\n", edge->shape, edge->start->hdr.id,
                            edge->end->hdr.id, edge->stich));
}

int XMasque_Write_Law(FILE* f, const XMasque_Law* law) {
    if (!f || !law || !XMasque_Write_Header(f, &law->hdr)) return 0;
    // The count flag is set for every law, but count and parameters follow only without
    // XMASQUE_LAW_EXTERN. For an external law the reader takes the parameters from the built-in
    // law of the same name.
    uint32_t word = law->type_word | kHasCount;
    if (law->link) word |= kHasLink;
    if (!Put(Checked_Fprintf(f, "%d «%s»\n"_cp, int32_t(word), law->name ? law->name : "???")))
        return 0;
    if (!(word & XMASQUE_LAW_EXTERN)) {
        const double* p = &law->params.betaD;
        if (!Put(std::fprintf(f, " %d", kParams))) return 0;
        for (int i = 0; i < kParams; ++i)
            if (!Put(std::fprintf(f, " %.6g", p[i]))) return 0;
        if (!Put(std::fprintf(f, "\n"))) return 0;
    }
    // Only the id of the linked law is stored, so that law has to stand earlier in the list for
    // XMasque_Read_Law to find it.
    if (word & kHasLink)
        return Put(std::fprintf(f, " %lf %d\n", law->link_value, law->link->hdr.id));
    return 1;
}

// A missing law stops the group before any output; a missing centre, item list or item is noticed
// only after the first lines are out, so a result of 0 can leave a partial group in the stream.
int XMasque_Write_Group(FILE* f, const XMasque_Group* g) {
    if (!f || !g || !g->law || !XMasque_Write_Header(f, &g->hdr)) return 0;
    if (!Put(std::fprintf(f, "%d %d\n", g->kind, g->law->hdr.id))) return 0;
    if (g->kind == XMASQUE_CIRCLE) {
        if (!g->centre) return 0;
        return Put(std::fprintf(f, "%d %.6g\n", g->centre->hdr.id, g->radius));
    }
    if (!g->items) return 0;
    const int n = PtrArr_Count(g->items);
    if (!Put(std::fprintf(f, "%d\n", n))) return 0;
    for (int i = 0; i < n; ++i) {
        const void* p = PtrArr_Get(g->items, i);
        if (!p) return 0;
        int ok;
        // An area group stores edge pointers directly, point and line groups store
        // XMasque_Group_Item records with a value, so the kind decides the cast.
        if (g->kind == XMASQUE_AREA) {
            ok = std::fprintf(f, "%d\n", static_cast<const XMasque_Edge*>(p)->hdr.id);
        } else {
            const auto* item = static_cast<const XMasque_Group_Item*>(p);
            const XMasque_Element* e = g->kind == XMASQUE_POINTS
                                           ? (item->node ? &item->node->hdr : nullptr)
                                           : (item->edge ? &item->edge->hdr : nullptr);
            if (!e) return 0;
            ok = std::fprintf(f, "%d %.6g\n", e->id, item->value);
        }
        if (!Put(ok)) return 0;
    }
    return 1;
}

namespace {

template <class T>
bool Write_List(FILE* f, Ptr_Array* list, int (*write)(FILE*, const T*)) {
    // A null list is written as count 0, which keeps its place in the file. A null entry makes the
    // element writer return 0 and ends the whole model.
    const int n = list ? PtrArr_Count(list) : 0;
    if (!Put(std::fprintf(f, "%d\n", n))) return false;
    for (int i = 0; i < n; ++i)
        if (!write(f, static_cast<const T*>(PtrArr_Get(list, i)))) return false;
    return true;
}

}  // namespace

int XMasque_Write_Model(FILE* f, const Composite_Section_Model* m) {
    if (!f || !m || !XMasque_Write_Header(f, &m->hdr)) return 0;
    return Write_List<XMasque_Node>(f, m->nodes, XMasque_Write_Node) &&
           Write_List<XMasque_Edge>(f, m->edges, XMasque_Write_Edge) &&
           Write_List<XMasque_Law>(f, m->laws, XMasque_Write_Law) &&
           Write_List<XMasque_Group>(f, m->groups, XMasque_Write_Group);
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

XMasque_Node* XMasque_Read_Node(FILE* f, Composite_Section_Model* model) {
    XMasque_Element header;
    if (!XMasque_Read_Ref(f, &XMasque_Type_Node, &header)) return nullptr;
    double y, z;
    if (std::fscanf(f, " %lf %lf", &y, &z) != 2) return nullptr;
    XMasque_Node* node = XMasque_New_Node(header.number, y, z);
    if (!node) return nullptr;
    XMasque_Copy_Header(&node->hdr, &header);
    // Until the add succeeds the node belongs to this function and is freed here on failure;
    // without a model it goes to the caller.
    if (model && !XMasque_Add_Node(model, node)) {
        XMasque_Free_Node(node);
        return nullptr;
    }
    return node;
}

XMasque_Edge* XMasque_Read_Edge(FILE* f, Composite_Section_Model* model) {
    XMasque_Element header;
    if (!model || !XMasque_Read_Ref(f, &XMasque_Type_Edge, &header)) return nullptr;
    int shape, a, b;
    double stich;
    if (std::fscanf(f, " %d %d %d %lf", &shape, &a, &b, &stich) != 4) return nullptr;
    XMasque_Node* start = XMasque_Find_Node_Id(model, a);
    XMasque_Node* end = XMasque_Find_Node_Id(model, b);
    if (!start || !end) return nullptr;
    XMasque_Edge* edge = XMasque_New_Edge(header.number, start, end, stich);
    if (!edge) return nullptr;
    XMasque_Copy_Header(&edge->hdr, &header);
    if (!XMasque_Add_Edge(model, edge)) {
        XMasque_Free_Edge(edge);
        return nullptr;
    }
    return edge;
}

// The model may be null, but then a law with a positive link id fails, because there is nothing to
// look the id up in.
XMasque_Law* XMasque_Read_Law(FILE* f, Composite_Section_Model* model) {
    XMasque_Element header;
    if (!XMasque_Read_Ref(f, &XMasque_Type_Law, &header)) return nullptr;
    int word_in;
    char name[kMaxName + 1];
    if (std::fscanf(f, " %i", &word_in) != 1 || !Read_Name(f, name)) return nullptr;
    const uint32_t word = uint32_t(word_in);
    const uint32_t type_word = word & ~(kHasCount | kHasLink);

    XMasque_Law_Params params{};
    if (type_word & XMASQUE_LAW_EXTERN) {
        const XMasque_Law* builtin = XMasque_Find_Builtin_Law(name);
        if (!builtin) return nullptr;
        params = builtin->params;
    } else {
        double* p = &params.betaD;
        // Without the count flag ten values follow; the last four of the 14 then stay at the zero
        // set by params{}.
        int count = 10;
        if ((word & kHasCount) && !Read_Count(f, &count)) return nullptr;
        // Surplus values are read and dropped to keep the stream in step: with a count of 16 the
        // first 14 are stored and two are skipped.
        for (int i = 0; i < count; ++i) {
            double v;
            if (std::fscanf(f, " %lf", &v) != 1) return nullptr;
            if (i < kParams) p[i] = v;
        }
    }
    XMasque_Law* law = XMasque_New_Law(header.number, type_word, name, &params);
    if (!law) return nullptr;
    if (word & kHasLink) {
        double value;
        int linked;
        if (std::fscanf(f, " %lf %d", &value, &linked) != 2) {
            XMasque_Free_Law(law);
            return nullptr;
        }
        law->link_value = value;
        law->link_id = linked;
        // An id of zero or below is kept together with the value but sets no pointer. A positive
        // id must name a law already in the model.
        if (linked > 0) {
            XMasque_Law* target = model ? XMasque_Find_Law_Id(model, linked) : nullptr;
            if (!target) {
                XMasque_Free_Law(law);
                return nullptr;
            }
            law->link = target;
            // The new law now holds a counted reference to its target.
            XMasque_Ref_Inc(&target->hdr);
        }
    }
    XMasque_Copy_Header(&law->hdr, &header);
    if (model && !XMasque_Add_Law(model, law)) {
        XMasque_Free_Law(law);
        return nullptr;
    }
    return law;
}

namespace {

// Called for the kinds other than the circle, so the last branch is the line group. On failure the
// items added so far stay in g and the caller frees the group.
bool Read_Items(FILE* f, Composite_Section_Model* model, XMasque_Group* g) {
    int n;
    if (!Read_Count(f, &n)) return false;
    for (int i = 0; i < n; ++i) {
        int id;
        if (g->kind == XMASQUE_AREA) {
            if (std::fscanf(f, " %d", &id) != 1) return false;
            XMasque_Edge* edge = XMasque_Find_Edge_Id(model, id);
            if (!edge || !XMasque_Group_Add_Item(g, edge)) return false;
            continue;
        }
        double value;
        if (std::fscanf(f, " %d %lf", &id, &value) != 2) return false;
        if (g->kind == XMASQUE_POINTS) {
            XMasque_Node* node = XMasque_Find_Node_Id(model, id);
            if (!node || !XMasque_Point_Group_Add(g, node, value)) return false;
        } else {
            XMasque_Edge* edge = XMasque_Find_Edge_Id(model, id);
            if (!edge || !XMasque_Line_Group_Add(g, edge, value)) return false;
        }
    }
    return true;
}

}  // namespace

// The law is looked up before anything is created, as each of the four constructors takes it. An
// unknown kind leaves g null and fails.
XMasque_Group* XMasque_Read_Group(FILE* f, Composite_Section_Model* model) {
    XMasque_Element header;
    if (!model || !XMasque_Read_Ref(f, &XMasque_Type_Group, &header)) return nullptr;
    int kind, law_id;
    if (std::fscanf(f, " %d %d", &kind, &law_id) != 2) return nullptr;
    XMasque_Law* law = XMasque_Find_Law_Id(model, law_id);
    if (!law) return nullptr;
    XMasque_Group* g = nullptr;
    if (kind == XMASQUE_CIRCLE) {
        int centre;
        double radius;
        if (std::fscanf(f, " %d %lf", &centre, &radius) != 2) return nullptr;
        XMasque_Node* node = XMasque_Find_Node_Id(model, centre);
        if (!node || !(g = XMasque_New_Circle(header.number, law, node, radius))) return nullptr;
    } else {
        if (kind == XMASQUE_POINTS)
            g = XMasque_New_Point_Group(header.number, law);
        else if (kind == XMASQUE_AREA)
            g = XMasque_New_Area_Group(header.number, law);
        else if (kind == XMASQUE_LINES)
            g = XMasque_New_Line_Group(header.number, law);
        if (!g) return nullptr;
        if (!Read_Items(f, model, g)) {
            XMasque_Free_Group(g);
            return nullptr;
        }
    }
    XMasque_Copy_Header(&g->hdr, &header);
    if (!XMasque_Add_Group(model, g)) {
        XMasque_Free_Group(g);
        return nullptr;
    }
    return g;
}

namespace {

template <class T>
bool Read_List(FILE* f, Composite_Section_Model* m, T* (*read)(FILE*, Composite_Section_Model*)) {
    int n;
    if (!Read_Count(f, &n)) return false;
    // The pointer is only tested: the element reader has already added its element to the model.
    for (int i = 0; i < n; ++i)
        if (!read(f, m)) return false;
    return true;
}

}  // namespace

Composite_Section_Model* XMasque_Read_Model(FILE* f) {
    XMasque_Element header;
    if (!XMasque_Read_Ref(f, &XMasque_Type_Model, &header)) return nullptr;
    Composite_Section_Model* m = XMasque_New_Model(header.number, 0);
    if (!m) return nullptr;
    m->hdr.id = header.id;
    // The order is fixed by the lookups: edges need nodes, groups need nodes, edges and laws. The
    // first list that fails stops the chain, and the partly filled model is deleted.
    if (!Read_List<XMasque_Node>(f, m, XMasque_Read_Node) ||
        !Read_List<XMasque_Edge>(f, m, XMasque_Read_Edge) ||
        !Read_List<XMasque_Law>(f, m, XMasque_Read_Law) ||
        !Read_List<XMasque_Group>(f, m, XMasque_Read_Group)) {
        XMasque_Delete_Model(m);
        return nullptr;
    }
    return m;
}

// ---------------------------------------------------------------------------
// Dump
// ---------------------------------------------------------------------------

void XMasque_Write_Ref(FILE* f, const XMasque_Element* e) {
    if (!f || !e || !e->type) return;
    std::fprintf(f, " %s %d (%d, R%d)\n", e->type->long_name, e->number, e->id, e->refs);
}

void XMasque_Dump_Node(FILE* f, const XMasque_Node* node) {
    if (!f || !node) return;
    XMasque_Write_Ref(f, &node->hdr);
    std::fprintf(f, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void XMasque_Dump_Edge(FILE* f, const XMasque_Edge* edge) {
    if (!f || !edge) return;
    XMasque_Write_Ref(f, &edge->hdr);
    // The end nodes appear by number, not by the internal id used in the saved text; 0 stands for
    // a missing node.
    std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->shape,
                 edge->start ? edge->start->hdr.number : 0, edge->end ? edge->end->hdr.number : 0,
                 edge->stich);
}

void XMasque_Dump_Material(FILE* f, const XMasque_Law* law) {
    if (!f || !law) return;
    // Line i prints p[i], counted from params.betaD, so the lines must keep the field order. The
    // dump shows the first 8 of the 14 parameters.
    static constexpr Printf_Format<double> kLines[8] = {
        "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
        "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
        "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
        "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
        "     epsu = %.6g (Grenzdehnung in mm/m)\n",
        "     epsV = %.6g (Vordehnung in mm/m)\n",
        "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
        "     steigung = %.6g (Steigung ftd/fyk)\n"};
    XMasque_Write_Ref(f, &law->hdr);
    std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", XMasque_Law_Typ(law->type_word),
                 XMasque_Law_Family(law->type_word),
                 law->type_word & XMASQUE_LAW_EXTERN ? "extern" : "intern");
    std::fprintf(f, "     name = %s\n", law->name ? law->name : "???");
    const double* p = &law->params.betaD;
    for (int i = 0; i < 8; ++i) Checked_Fprintf(f, kLines[i], p[i]);
}

void XMasque_Dump_Law(FILE* f, const XMasque_Law* law) {
    if (law) XMasque_Dump_Material(f, law);
}

// kind is separate from g->kind and selects the cast of the items, so it has to agree with how
// they were stored; XMasque_Dump_Group passes g->kind.
void XMasque_Dump_Group_Items(FILE* f, const XMasque_Group* g, int kind) {
    if (!f || !g) return;
    if (kind == XMASQUE_CIRCLE) {
        std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->radius);
        if (g->centre) XMasque_Write_Ref(f, &g->centre->hdr);
        return;
    }
    if (!g->items || kind < XMASQUE_POINTS || kind > XMASQUE_LINES) return;
    const int n = PtrArr_Count(g->items);
    // Points, area, lines (the circle is written above).
    static constexpr Printf_Format<int> kHeads[3] = {" Querschnittspunktgruppe mit %d Punkten:\n",
                                                     " Querschnittsflaeche mit %d Kanten:\n",
                                                     " Querschnittsliniengruppe mit %d Linien:\n"};
    // Points and area index kHeads by their own constants, which must therefore be 0 and 1; lines
    // are mapped to 2.
    Checked_Fprintf(f, kHeads[kind == XMASQUE_LINES ? 2 : kind], n);
    for (int i = 0; i < n; ++i) {
        const void* p = PtrArr_Get(g->items, i);
        if (!p) continue;
        if (kind == XMASQUE_AREA) {
            XMasque_Write_Ref(f, &static_cast<const XMasque_Edge*>(p)->hdr);
            continue;
        }
        const auto* item = static_cast<const XMasque_Group_Item*>(p);
        if (kind == XMASQUE_POINTS) {
            std::fprintf(f, " Flaeche %.6g bei ", item->value);
            if (item->node) XMasque_Write_Ref(f, &item->node->hdr);
        } else {
            std::fprintf(f, " Dicke %.6g bei ", item->value);
            if (item->edge) XMasque_Write_Ref(f, &item->edge->hdr);
        }
    }
}

void XMasque_Dump_Group(FILE* f, const XMasque_Group* g) {
    if (!f || !g) return;
    XMasque_Write_Ref(f, &g->hdr);
    if (g->law) XMasque_Write_Ref(f, &g->law->hdr);
    XMasque_Dump_Group_Items(f, g, g->kind);
}

namespace {

template <class T>
void Dump_List(FILE* f, Ptr_Array* list, Printf_Format<int> head, void (*dump)(FILE*, const T*)) {
    // The heading counts null entries although the loop skips them, so the listing goes on where
    // Write_List would fail.
    const int n = list ? PtrArr_Count(list) : 0;
    Checked_Fprintf(f, head, n);
    for (int i = 0; i < n; ++i)
        if (const void* p = PtrArr_Get(list, i)) dump(f, static_cast<const T*>(p));
}

}  // namespace

void XMasque_Dump(FILE* f, const Composite_Section_Model* m) {
    if (!f || !m) return;
    XMasque_Write_Ref(f, &m->hdr);
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", m->max_id);
    Dump_List<XMasque_Node>(f, m->nodes, " *** %d Querschnittsknoten ***\n", XMasque_Dump_Node);
    Dump_List<XMasque_Edge>(f, m->edges, " *** %d Querschnittskanten ***\n", XMasque_Dump_Edge);
    Dump_List<XMasque_Law>(f, m->laws, " *** %d Spannungsdehnungslinien ***\n",
                           XMasque_Dump_Material);
    Dump_List<XMasque_Group>(f, m->groups, " *** %d Querschnittsgruppen ***\n", XMasque_Dump_Group);
}

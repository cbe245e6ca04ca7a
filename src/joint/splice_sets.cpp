#include "joint/splice_sets.h"

#include <cmath>
#include <cstring>

namespace {

void Group_Defaults(Splice_Bolt_Group* g, int web, int* result) {
    *result = Bolt_Init_Default(&g->bolt);
    g->rows = 3;
    g->cols = web ? 3 : 1;
    g->option = 0;
    g->e1 = 30.0;
    g->p1 = 60.0;
    g->e2 = web ? 30.0 : 50.0;
    g->p2 = web ? 65.0 : 0.0;
    g->e1_joint = g->e2_far = 0.0;
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

int Write_Group_Distances(FILE* file, const Splice_Bolt_Group* g) {
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf\n", g->rows, g->cols, g->e1, g->p1, g->e2,
                     g->p2) < 0)
        return 1;
    return std::fprintf(file, " %d\n", g->option) < 0 ? 1 : 0;
}

int Read_Group(FILE* file, Splice_Bolt_Group* g, int version) {
    if (Bolt_Read(file, &g->bolt)) return 1;
    if (std::fscanf(file, "%d%d%lf%lf%lf%lf", &g->rows, &g->cols, &g->e1, &g->p1, &g->e2, &g->p2) !=
        6)
        return 1;
    if (version >= 32 && std::fscanf(file, "%d", &g->option) != 1) return 1;
    return 0;
}

}  // namespace

int Splice_Plate_Set_Init(Splice_Plate_Set* set) {
    if (!set) return 0;
    std::memset(set, 0, sizeof *set);
    Plate_Init(&set->outer);
    Plate_Init(&set->inner);
    Bolt_Init(&set->left.bolt);
    return Bolt_Init(&set->right.bolt);
}

int Splice_Plate_Set_Defaults(Splice_Plate_Set* set, int position) {
    if (!set) return 0;
    const int web = position == kSplice_Web;
    set->outer_present = 1;
    set->inner_present = 1;
    set->outer.t = 8.0;
    set->outer.b = web ? 190.0 : 260.0;
    set->outer.l = 400.0;
    set->inner.t = 8.0;
    set->inner.b = 100.0;
    set->inner.l = 400.0;
    int result = 0;
    Group_Defaults(&set->left, web, &result);
    Group_Defaults(&set->right, web, &result);
    set->option = 0;
    set->dt_outer = set->dt_inner = set->gap_pitch = set->p2_across = 0.0;
    return result;
}

void Splice_Bolt_Group_Copy(const Splice_Bolt_Group* source, Splice_Bolt_Group* target) {
    if (!source || !target) return;
    *target = *source;
    Bolt_Copy(&source->bolt, &target->bolt);
}

void Splice_Plate_Set_Copy(const Splice_Plate_Set* source, Splice_Plate_Set* target) {
    if (!source || !target) return;
    *target = *source;
    Plate_Copy(&source->outer, &target->outer);
    Plate_Copy(&source->inner, &target->inner);
    Splice_Bolt_Group_Copy(&source->left, &target->left);
    Splice_Bolt_Group_Copy(&source->right, &target->right);
}

int Splice_Bolt_Group_Equal(const Splice_Bolt_Group* a, const Splice_Bolt_Group* b) {
    if (!a || !b) return 0;
    return a->rows == b->rows && a->cols == b->cols && a->option == b->option &&
           Bolt_Equal(&a->bolt, &b->bolt) && Near(a->e1, b->e1) && Near(a->p1, b->p1) &&
           Near(a->e2, b->e2) && Near(a->p2, b->p2) && Near(a->e1_joint, b->e1_joint) &&
           Near(a->e2_far, b->e2_far);
}

int Splice_Plate_Set_Equal(const Splice_Plate_Set* a, const Splice_Plate_Set* b) {
    if (!a || !b) return 0;
    return a->outer_present == b->outer_present && a->inner_present == b->inner_present &&
           Plates_Equal(&a->outer, &b->outer) && Plates_Equal(&a->inner, &b->inner) &&
           Splice_Bolt_Group_Equal(&a->left, &b->left) &&
           Splice_Bolt_Group_Equal(&a->right, &b->right) && a->option == b->option;
}

int Splice_Bolt_Group_Write(FILE* file, const Splice_Bolt_Group* group) {
    if (!file || !group) return 1;
    if (Bolt_Write(file, &group->bolt)) return 1;
    return Write_Group_Distances(file, group);
}

int Splice_Plate_Set_Write(FILE* file, const Splice_Plate_Set* set) {
    if (!file || !set) return 1;
    if (std::fprintf(file, " %d %d\n", set->outer_present, set->inner_present) < 0) return 1;
    if (Plate_Write(file, &set->outer) || Plate_Write(file, &set->inner)) return 1;
    if (Splice_Bolt_Group_Write(file, &set->left) || Splice_Bolt_Group_Write(file, &set->right))
        return 1;
    return std::fprintf(file, " %d\n", set->option) < 0 ? 1 : 0;
}

int Splice_Plate_Set_Read(FILE* file, Splice_Plate_Set* set, int version) {
    if (!file || !set) return 1;
    if (std::fscanf(file, "%d%d", &set->outer_present, &set->inner_present) != 2) return 1;
    if (Plate_Read(file, &set->outer) || Plate_Read(file, &set->inner)) return 1;
    if (Read_Group(file, &set->left, version) || Read_Group(file, &set->right, version)) return 1;
    if (version >= 30 && std::fscanf(file, "%d", &set->option) != 1) return 1;
    return 0;
}

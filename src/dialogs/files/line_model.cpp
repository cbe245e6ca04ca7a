/*
 * Allocates, fills and releases a cross-section model whose nodes and lines each lie in one block,
 * reached through tables of pointers. The counts are fixed at creation, and the setters store by
 * index within them. Nodes may be set before or after the lines that use them, as a line holds
 * only node indexes.
 */
#include "dialogs/files/line_model.h"

#include <algorithm>

Line_Model* New_Line_Model(int n, int m) {
    // At least one element each, so that nodes[0] and lines[0] exist and hold the block addresses.
    n = std::max(n, 1);
    m = std::max(m, 1);
    auto* model = new Line_Model;
    model->node_count = n;
    model->line_count = m;
    model->nodes = new Line_Model_Node*[n];
    model->lines = new Line_Model_Line*[m];
    auto* node_block = new Line_Model_Node[n];
    auto* line_block = new Line_Model_Line[m];
    for (int i = 0; i < n; ++i) model->nodes[i] = node_block + i;
    for (int i = 0; i < m; ++i) model->lines[i] = line_block + i;
    return model;
}

int Set_Line_Model_Node(Line_Model* model, int index, double y, double z) {
    if (!model || index < 0 || index >= model->node_count) return 0;
    model->nodes[index]->y = y;
    model->nodes[index]->z = z;
    return 1;
}

int Set_Line_Model_Line(Line_Model* model, int index, int start, int end, double rise,
                        double t_start, double t_end, double angle_start, double angle_end,
                        double radius_a_start, double radius_a_end, double radius_b_start,
                        double radius_b_end) {
    // All indexes are checked before anything is stored, so a refused line leaves the reference
    // counts alone.
    if (!model || index < 0 || index >= model->line_count || start < 0 || end < 0 ||
        std::max(start, end) >= model->node_count)
        return 0;
    Line_Model_Line& l = *model->lines[index];
    l.start = start;
    l.end = end;
    l.rise = rise;
    l.t_start = t_start;
    l.t_end = t_end;
    l.angle_start = angle_start;
    l.angle_end = angle_end;
    l.radius_a_start = radius_a_start;
    l.radius_a_end = radius_a_end;
    l.radius_b_start = radius_b_start;
    l.radius_b_end = radius_b_end;
    model->nodes[start]->references++;
    model->nodes[end]->references++;
    return 1;
}

int Free_Line_Model(Line_Model* model) {
    if (!model) return 0;
    // Entry 0 owns the whole block, so it must still point to the block's start and be freed
    // before the table.
    if (model->nodes) delete[] model->nodes[0];
    if (model->lines) delete[] model->lines[0];
    delete[] model->nodes;
    delete[] model->lines;
    delete model;
    return 0;
}

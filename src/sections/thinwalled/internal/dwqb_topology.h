// Winged-edge structure of the thin-walled model: lines ordered by direction
// around every node, the faces on both sides of every line (closed cells and
// outer boundaries) and the connected parts.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"

// Side flag bits of DWQB_Line::left_flags and right_flags.
inline constexpr int32_t DWQB_SIDE_LEFT = 0x1;
inline constexpr int32_t DWQB_SIDE_RIGHT = 0x2;
inline constexpr int32_t DWQB_SIDE_SENSE_NEXT = 0x4;   // the trace turns by next neighbours
inline constexpr int32_t DWQB_SIDE_SENSE_PREV = 0x8;   // the trace turns by previous neighbours
inline constexpr int32_t DWQB_SIDE_FROM_RIGHT = 0x10;  // the face was traced from a right side
inline constexpr int32_t DWQB_SIDE_FROM_LEFT = 0x20;   // the face was traced from a left side
inline constexpr int32_t DWQB_SIDE_ORIGIN = 0x30;
inline constexpr int32_t DWQB_SIDE_CELL = 0x10000;   // the face is a closed cell
inline constexpr int32_t DWQB_SIDE_OUTER = 0x20000;  // the face is an outer boundary

// At most this many lines are ordered around one node.
inline constexpr int DWQB_MAX_NODE_LINES = 100;

// Builds the winged-edge structure, the faces and the parts of the current
// model. More than 100 lines at one node set DWQB_Status to
// DWQB_NODE_OVERFLOW (the first 100 are still ordered and linked).
void _Winged_Edge_Structure();
// Traces the face on one side of a line; state 0x29 (left) or 0x16 (right).
// Returns 1 for a closed cell, 0 for an outer boundary or a failed trace.
int _Winged_Edge_Outline(DWQB_Line* line, int32_t state);
// qsort comparison of two DWQB_Line* by their direction at the node being
// ordered (DWQB_Angle_Node).
int DWQB_Compare_Line_Angle(const void* a, const void* b);
extern const DWQB_Node* DWQB_Angle_Node;
// Direction in [0, 2 pi) in which the line leaves the node.
double DWQB_Line_Angle_At(const DWQB_Line* line, const DWQB_Node* node);
// Repairs the shared corner of two consecutive outline edges; (node_y,
// node_z) is the far node of the line, so that the axis runs through the
// corner's node along the line.
void DWQB_Fix_Outline_Corner(DWQB_Outline_Edge* previous, DWQB_Outline_Edge* next, double node_y,
                             double node_z);

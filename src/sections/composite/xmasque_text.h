// Text form of a composite section model: element by element (header line
// with type tag, number and internal number, then the element's data), the
// whole model in the order nodes, edges, laws, groups, and a German
// diagnostic dump.  References are written as internal numbers, so elements
// follow the elements they refer to.  Names stand between « and ».
//
// Writers return 1 when every write succeeded, 0 for a null stream or
// element or a failed write.  Readers return the new element (added to the
// model when one is given) or null, leaving nothing half built behind.
#pragma once

#include <cstdio>

#include "sections/composite/xmasque.h"

// Element header: "<tag> <number> <internal number>".
int XMasque_Write_Header(FILE* stream, const XMasque_Element* element);
// Reads a header of the expected type into *header (reference count 0): 1 or 0.
int XMasque_Read_Ref(FILE* stream, const XMasque_Type* type, XMasque_Element* header);

int XMasque_Write_Node(FILE* stream, const XMasque_Node* node);
int XMasque_Write_Edge(FILE* stream, const XMasque_Edge* edge);
int XMasque_Write_Law(FILE* stream, const XMasque_Law* law);
int XMasque_Write_Group(FILE* stream, const XMasque_Group* group);
int XMasque_Write_Model(FILE* stream, const Composite_Section_Model* model);

XMasque_Node* XMasque_Read_Node(FILE* stream, Composite_Section_Model* model);
XMasque_Edge* XMasque_Read_Edge(FILE* stream, Composite_Section_Model* model);
XMasque_Law* XMasque_Read_Law(FILE* stream, Composite_Section_Model* model);
XMasque_Group* XMasque_Read_Group(FILE* stream, Composite_Section_Model* model);
Composite_Section_Model* XMasque_Read_Model(FILE* stream);

// Dump.
void XMasque_Write_Ref(FILE* stream, const XMasque_Element* element);
void XMasque_Dump(FILE* stream, const Composite_Section_Model* model);
void XMasque_Dump_Node(FILE* stream, const XMasque_Node* node);
void XMasque_Dump_Edge(FILE* stream, const XMasque_Edge* edge);
void XMasque_Dump_Material(FILE* stream, const XMasque_Law* law);
void XMasque_Dump_Law(FILE* stream, const XMasque_Law* law);
void XMasque_Dump_Group(FILE* stream, const XMasque_Group* group);
void XMasque_Dump_Group_Items(FILE* stream, const XMasque_Group* group, int kind);

// Strain states of the composite section model (composite/xmasque.h): the
// plane strain state in components and in polar form, its transfer and that
// of the internal forces between frames, the field of the fourth strain
// component, node bounds and the neutral axis.
//
// Units: strains in per mille (mm/m), lengths in m, forces in kN and kNm.
// Functions return 1 for success and 0 for failure.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque_model.h"

// ---------------------------------------------------------------------------
// Strain states, frames and the fourth component
// ---------------------------------------------------------------------------

constexpr int32_t XMASQUE_MODE_FOURTH = 0x10000;
int32_t XMasque_Get_Mode();
int32_t XMasque_Set_Mode(int32_t mode);

double XMasque_Field_Value(const XMasque_Group_Field* field, double y, double z);
int XMasque_Field_Active(const XMasque_Group_Field* field);
int XMasque_Model_Field_Active(const Composite_Section_Model* model);

int XMasque_Strain_To_Polar(const XMasque_Strain_Components* in, XMasque_Strain_State* out);
int XMasque_Strain_From_Polar(const XMasque_Strain_State* in, XMasque_Strain_Components* out);
int XMasque_Plane_To_Strain_State(const double plane[3], double factor, XMasque_Strain_State* out);
int XMasque_Add_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out);
int XMasque_Sum_States(const XMasque_Strain_State* a, const XMasque_Strain_State* b,
                       XMasque_Strain_State* out);
int XMasque_State_To_Frame(const XMasque_Strain_State* in, double y0, double z0, double alpha,
                           XMasque_Strain_State* out, int frame_flags);
int XMasque_State_To_Given_Frame(const XMasque_Strain_State* in, const XMasque_Frame* frame,
                                 XMasque_Strain_State* out, int frame_flags);
int XMasque_Forces_To_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                            XMasque_Forces* out, int frame_flags);
int XMasque_Forces_To_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                  XMasque_Forces* out, int frame_flags);
int XMasque_Forces_From_Frame(const XMasque_Forces* in, double y0, double z0, double alpha,
                              XMasque_Forces* out, int frame_flags);
int XMasque_Forces_From_Given_Frame(const XMasque_Forces* in, const XMasque_Frame* frame,
                                    XMasque_Forces* out, int frame_flags);
int XMasque_Add_Forces(const XMasque_Forces* a, const XMasque_Forces* b, XMasque_Forces* out);
int XMasque_Add_Integrals(const XMasque_Integrals* a, const XMasque_Integrals* b,
                          XMasque_Integrals* out);
// bounds: y minimum, y maximum, z minimum, z maximum
int XMasque_Node_Bounds(const Composite_Section_Model* model, double bounds[4], int flag);
// axis: direction of the zero-strain line, nearest point (y, z); axis[3] untouched
int XMasque_Neutral_Axis(const Composite_Section_Model* model, const XMasque_Strain_State* state,
                         double axis[4]);
int XMasque_Strain_At_Point(const Composite_Section_Model* model, const XMasque_Strain_State* state,
                            double y, double z, double* strain);

// Strain-plane solver of the composite section model (sections/composite/xmasque.h):
// the strain state whose resultants are in equilibrium with given forces, and
// the ultimate state (strain utilisation 1) in the direction of given forces
// with its load factor.  Every system is solved by Powell's hybrid method
// (Solve_Hybrj of foundation/nonlinear_solver.h); a user function signals
// convergence with iflag -1, and only that counts as success.
//
// Forces are XMasque_Forces (N, M1, M2, B) about the origin of the model
// frame; strain states XMasque_Strain_State (θ, ε0, κ, w).  Units as in the
// model: kN/m², per mille, m.
//
// Not reentrant: the solver state below is shared by all solutions, and a
// user function must not start another solution.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque.h"

// Tolerance τ on the residual norm and the iteration limit; a null record
// stands for (0.0001, 100).
struct Solver_Options {
    double tolerance;
    int32_t max_iterations;
};

struct Equilibrium_Result {
    XMasque_Strain_State state;  // on entry the start when flag bit 0 is set
    double residual;             // norm of the residuals at the end
    int32_t iterations;
    int32_t status;  // 0 converged, else info + 1 of the last solution
};

struct Strain_Plane_Result {
    XMasque_Strain_State state;  // θ in [0, 2π)
    XMasque_Forces forces;       // resultants of the state
    double residual;
    int32_t iterations;
    int32_t fallback_word;  // written only by the limit-surface fallback
    double load_factor;     // forces × load factor reach the ultimate state; −1 none
    double utilisation;
    int32_t status;  // 0 converged, else info + 1 (preset 1)
};

struct Limit_Surface_Result {
    double theta;
    double t;  // limit-state parameter 0 .. 33
    XMasque_Forces forces;
    double residual;
    int32_t iterations;
    int32_t unused;
    double load_factor;
    int32_t status;
};

// Driver flags.
constexpr int32_t XMASQUE_SOLVE_START_GIVEN = 0x1;  // the result holds the start
constexpr int32_t XMASQUE_SOLVE_NO_FALLBACK = 0x2;  // no fallbacks
constexpr int32_t XMASQUE_SOLVE_NO_SURFACE = 0x4;   // no limit-surface fallback

// Solver state of the module (valid during one solution) and its settings.
struct XMasque_Solver_State {
    Composite_Section_Model* model;
    double w_r;                        // reinforcement factor of every integration
    double tau2;                       // squared tolerance of the residual norm
    double y_r, z_r;                   // reference point of the moments
    double s_N, s_M1, s_M2, s_B;       // scale factors
    const double* target;              // N, M1', M2', B
    double target_moment;              // sqrt(T1² + T2²)
    double d[4], B1[4], B2[4], B3[4];  // unit target direction and its complement
    int32_t basis_current;
    double a1, a2;  // weights of the angle residuals
    int32_t residual_count, jacobian_count, counting;
    double w_min, w_max, ln_w_min, ln_w_max;  // bounds of the reinforcement factor
    // Settings.
    double u_target;      // strain utilisation of the ultimate state (1.0)
    double gamma_target;  // safety-factor setting (1.0)
    int32_t variant;      // 2: projection residuals, else angle residuals
    // Where a user function signalled convergence: Powell's method stops at
    // once and leaves x at the last accepted point, so the drivers take the
    // solution from here.
    int32_t stopped;
    double stop_x[4];
    double stop_norm;
};
extern XMasque_Solver_State XMasque_Solver;

// Equation systems.
int XMasque_Solver_Scales(const double target[4]);
int XMasque_Elastic_Start(const double target[4], XMasque_Strain_State* state);
int XMasque_Reference_Resistance(Composite_Section_Model* model, const double target[4], double w_r,
                                 double S[4], double* y_r, double* z_r);
// The solves take the enlargement of their forces from the reference
// resistance; where bounds of the resultants of every state show it to be
// 1, without the limit states of the moments (on by default; off: every
// solve forms the whole reference resistance).  Returns the former setting.
int32_t XMasque_Set_Reference_Bounds(int32_t on);
// start = (θ, t)
int XMasque_Limit_Start(Composite_Section_Model* model, const double target[4], double start[2],
                        double w_r, double y_r, double z_r);
int XMasque_Direction_Basis(const double direction[4]);
int XMasque_Projection_Residuals(const double limit_point[2], XMasque_Forces* forces,
                                 double residuals[2]);
int XMasque_Angle_Residuals(XMasque_Forces* forces, double residuals[2]);

void XMasque_Surface_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* iflag);
void XMasque_Surface_Angle_Equations(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                     int* iflag);
void XMasque_Limit_Equations_3(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* iflag);
void XMasque_Limit_Equations_4(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* iflag);
void XMasque_Equilibrium_Equations_3(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                     int* iflag);
void XMasque_Equilibrium_Equations_4(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                                     int* iflag);

void XMasque_Reset_Eval_Counts();
void XMasque_Get_Eval_Counts(int32_t* residuals, int32_t* jacobians);
int32_t XMasque_Set_Eval_Counting(int32_t on);

// Drivers.
int XMasque_Equilibrium_Solve(Composite_Section_Model* model, const XMasque_Forces* forces,
                              const Solver_Options* options, double w_r, Equilibrium_Result* result,
                              int32_t flags);
int XMasque_Equilibrium(Composite_Section_Model* model, const XMasque_Forces* forces, double w_r,
                        const Solver_Options* options, Equilibrium_Result* result, int32_t flags);
int XMasque_Limit_In_Direction(Composite_Section_Model* model, const XMasque_Forces* forces,
                               const Solver_Options* options, double w_r, double y_r, double z_r,
                               Strain_Plane_Result* result, int32_t flags, double limit);
int XMasque_Limit_Surface_Solve(Composite_Section_Model* model, const XMasque_Forces* forces,
                                const Solver_Options* options, double w_r, double y_r, double z_r,
                                Limit_Surface_Result* result, int32_t flags);
int XMasque_Limit_Surface(Composite_Section_Model* model, const XMasque_Forces* forces, double w_r,
                          const Solver_Options* options, Limit_Surface_Result* result,
                          int32_t flags);
int XMasque_Strain_Plane_Solve(Composite_Section_Model* model, const XMasque_Forces* forces,
                               double w_r, const Solver_Options* options,
                               Strain_Plane_Result* result, int32_t flags, double u_lim);
int XMasque_Strain_Plane(Composite_Section_Model* model, const XMasque_Forces* forces, double w_r,
                         const Solver_Options* options, Strain_Plane_Result* result, int32_t flags);

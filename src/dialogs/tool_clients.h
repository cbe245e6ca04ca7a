// Tools of the environment that run as programs of their own: the common
// start with its wait box, the wait animation, and the clients of the
// section-force selection tool, the component selection tool (with the
// archive extraction), the plan tool and the photo viewer.
//
// Every tool is started with an argument vector; no command processor is
// involved.  A tool's window counts as open while its process runs.
#pragma once

#include "foundation/wrxexport.h"

// What a caller tells Start_Tool_And_Wait about its tool.
struct Tool_Description {
    const char* title = nullptr;  // window title, compared over title_length
    int title_length = 0;
    const char* executable = nullptr;        // file name in the EXEC directory
    const char* const* arguments = nullptr;  // after the program, ended by NULL
    const char* busy_line_1 = nullptr;
    const char* busy_line_2 = nullptr;
    const char* wait_text = nullptr;
    int wait_length = 0;
    int text_x = 0;  // start of the wait text relative to the screen centre
};

// 1 when the tool was started and its window has closed (or never opened
// within about 3 s); 0 when it was already open or EXEC is not set.  A tool
// that cannot be started is reported as not installed and gives 1 (nothing
// ran, so no answer follows).
int Start_Tool_And_Wait(const Tool_Description& tool);

// The wait animation: an 84 x 84 picture sequence at (x, y) (either negative:
// centred).  It runs on the main thread: Step_Wait_Animation shows the next
// frame when 100 ms have passed and is called by the window system's timer
// and by the wait box's updates.  Start returns 1 when it started, -1 when an
// animation already runs.
int Start_Wait_Animation(int x, int y);
void Step_Wait_Animation(void);
void Stop_Wait_Animation(void);
int Wait_Animation_Frame(void);  // the frame shown, -1 when none runs

// ---- Component selection ---------------------------------------------------

struct Component_Selection {
    int first_number = 0;
    int second_number = 0;
    int archive_flag = 0;
    char component_name[40] = {};
    char text2[40] = {};
    char last_action[40] = {};
    char export_stem[260] = {};
    char text5[40] = {};
    char text6[40] = {};
    char archive_path[260] = {};
};

Component_Selection* Run_Component_Selection_Tool(int mode);

// 0 extracted, 1 archive not readable, 2 target directory not writable,
// 3 EXEC not set, 4 TEMP not set, 5 the member name is refused (absolute or
// with "..") or the extraction failed (details in TEMP\7zprot.txt).
int Extract_From_7z_Archive(const char* archive, const char* member, const char* target_dir);

// ---- Section-force selection -----------------------------------------------

struct BeamCut_Result {
    int id = 0;
    float factor = 0;
    float* values = nullptr;
    char* text1 = nullptr;
    char* text2 = nullptr;
    char* info1 = nullptr;
    char* info2 = nullptr;
    char* info3 = nullptr;
    char* info4 = nullptr;
    char* info5 = nullptr;
};

int Run_Section_Force_Selection_Tool(const char* export_file, int a, int b, int c, int e, int n,
                                     const char* const* cut_names);
int Section_Force_Tool_Installed(void);
int Import_BeamCutMultiResults0(Component_Selection* component, int a, int b, int c, int e, int n,
                                const char* const* cut_names);
int Import_BeamCutMultiResults_Prompted(int a, int b, int c, int e, int n,
                                        const char* const* cut_names);
int Import_BeamCutResults(Component_Selection* component, int a, int b, int c, int e);
int Import_BeamCutResults_Prompted(int a, int b, int c, int e);
int Get_Cut_Result_Values(int set, float* values);
int Get_Cut_Result_Id(int set);
double Get_Cut_Result_Factor(int set);
const char* Get_Cut_Result_Text1(int set);
const char* Get_Cut_Result_Text2(int set);
const char* Get_Cut_Result_Info(int set);
const char* Get_Cut_Result_Info2(int set);
const char* Get_Cut_Result_Info3(int set);
const char* Get_Cut_Result_Info4(int set);
const char* Get_Cut_Result_Info5(int set);
WRXExport_Object* Get_Multicut_Name(int cut);
int Get_Multicut_Set_Count(int cut);
const char* Get_Selected_Export_Stem(void);
void Free_Cut_Results(void);

// ---- Plan tool and photo viewer --------------------------------------------

int Run_Plan_Tool(const char* first, const char* second);
int Run_Plan_Editing_Tool(const char* first);
void Show_Photo_Viewer(const char* picture);

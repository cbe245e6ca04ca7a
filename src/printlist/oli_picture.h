// The general form of a graphic block header, a picture entity that can
// carry the picture file itself, and the size data of a picture asked from
// the environment's picture probe.
#pragma once

#include <cstdio>

using OLI_Caption_Hook = int (*)(FILE* file, void* hook_data);  // non-zero: success

struct OLI_Grafic_Header_Info {
    int flags;  // written after "-999" when not 0; 0x10000: a second window follows
    OLI_Caption_Hook caption_above;  // none: "0 0 0"
    OLI_Caption_Hook caption_below;
    int kind;  // kind 3 writes the value
    double x1, x2, y1, y2;
    double value;
    double second_window[4];
    void* hook_data;
};
extern const OLI_Grafic_Header_Info OLI_Grafic_Header_Defaults;

struct OLI_Picture_Options {
    int flags;  // 0x30 number, 0x1 first pair, 0xE second pair, 0x1000 embedded file
    int number;
    double first[2];
    double second[2];
};
extern const OLI_Picture_Options OLI_Picture_Options_Defaults;

// The probe's answer "OLI_GRAPHIC_Picture_Info".
struct OLI_Picture_Info_Record {
    char name[20];
    int values[2];
    int number;
    double sizes[2];
};
extern const OLI_Picture_Info_Record OLI_Picture_Info_Defaults;

inline constexpr int OLI_PICTURE_EMBED = 0x1000;

// "#SHOWGRAFIC", captions, flags, kind and windows; 0, or -1 without a
// file, when a hook fails or on a write error.
int OLI_Write_Grafic_Header(FILE* file, const OLI_Grafic_Header_Info* info);
// "0" and an empty line; 0, or -1 without a file or on error.
int OLI_Write_Zero_Line(FILE* file);
// Picture entity 75 of a by b; with OLI_PICTURE_EMBED the name is only the
// extension and the file's bytes follow in hex.  0, or -1.
int OLI_Write_Picture(FILE* file, double a, double b, const char* path,
                      const OLI_Picture_Options* options);
// 1 on success, 0 on failure.
int OLI_Write_Picture_Info(FILE* file, const OLI_Picture_Info_Record* record);
// Non-zero on success; the fields read so far stay on failure.
int OLI_Read_Picture_Info(FILE* file, OLI_Picture_Info_Record* record);
// Runs the probe on the picture into a temporary file and reads its answer;
// 1 when the size data was obtained, else 0.  The temporary file is
// removed in every case.
int OLI_Picture_Info(const char* path, OLI_Picture_Info_Record* record);

// The component sketches (sketches/component_sketch.h) for the component
// records: each record gives the fields its sketch reads, and the overloads
// here take the record as the component print passes it.
#pragma once

#include <cstdio>

#include "components/basic/gk01_column_web_shear.h"
#include "components/basic/gk02_column_web_compression.h"
#include "components/basic/gk03_column_web_tension.h"
#include "components/basic/gk04_column_flange_bending.h"
#include "components/basic/gk05_end_plate_bending.h"
#include "components/basic/gk06_flange_cleat_bending.h"
#include "components/basic/gk07_beam_flange_compression.h"
#include "components/basic/gk08_beam_web_tension.h"
#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk10_bolts_tension.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "components/basic/gk15_separation_layer.h"
#include "components/basic/gk19_weld.h"
#include "components/basic/gk20_haunched_beam_compression.h"
#include "sketches/component_sketch.h"

// What each sketch reads of its record.  Profile pointers point into the
// record; the result lives no longer than the record.
Gk01_Sketch Sketch_Fields(const Gk01_Record* r);
Gk02_Sketch Sketch_Fields(const Gk02_Record* r);
Gk03_Sketch Sketch_Fields(const Gk03_Record* r);
Gk04_Sketch Sketch_Fields(const Gk04_Record* r);
// A compression flange, its weld or the column flange width left 0 take
// the tension flange's, its weld's or the end plate's.
Gk05_Sketch Sketch_Fields(const Gk05_Record* r);
Gk06_Sketch Sketch_Fields(const Gk06_Record* r);
Gk07_Sketch Sketch_Fields(const Gk07_Record* r);
Gk08_Sketch Sketch_Fields(const Gk08_Record* r);
Gk09_Sketch Sketch_Fields(const Gk09_Record* r);
Gk10_Sketch Sketch_Fields(const Gk10_Record* r);
Gk11_Sketch Sketch_Fields(const Gk11_Record* r);
Gk12_Sketch Sketch_Fields(const Gk12_Record* r);
Gk15_Sketch Sketch_Fields(const Gk15_Record* r);
Gk19_Sketch Sketch_Fields(const Gk19_Record* r);
Gk20_Sketch Sketch_Fields(const Gk20_Record* r);

// Extents (mm) of the record's sketch; a null pointer skips its value.
#define JD_SKETCH_SIZE(Name, Record)                                                     \
    inline void Sketch_Size_##Name(const Record* r, double* w1, double* w2, double* h) { \
        const auto fields = Sketch_Fields(r);                                            \
        Sketch_Size_##Name(&fields, w1, w2, h);                                          \
    }
// The record's sketch in the open sketch frame.
#define JD_SKETCH_DRAW(Name, Record)                                                            \
    inline void Sketch_Draw_##Name(const Record* r, FILE* file, double S, double x0, double y0, \
                                   double e, double f, int view) {                              \
        const auto fields = Sketch_Fields(r);                                                   \
        Sketch_Draw_##Name(&fields, file, S, x0, y0, e, f, view);                               \
    }

JD_SKETCH_SIZE(ColumnWebShear, Gk01_Record)
JD_SKETCH_SIZE(ColumnWebCompression, Gk02_Record)
JD_SKETCH_SIZE(ColumnWebTension, Gk03_Record)
JD_SKETCH_SIZE(ColumnFlangeBending, Gk04_Record)
JD_SKETCH_SIZE(EndPlateBending, Gk05_Record)
JD_SKETCH_SIZE(FlangeCleatBending, Gk06_Record)
JD_SKETCH_SIZE(BeamFlangeCompression, Gk07_Record)
JD_SKETCH_SIZE(BeamWebTension, Gk08_Record)
JD_SKETCH_SIZE(PlateTensionCompression, Gk09_Record)
JD_SKETCH_SIZE(BoltsTension, Gk10_Record)
JD_SKETCH_SIZE(BoltsShear, Gk11_Record)
JD_SKETCH_SIZE(PlateBearing, Gk12_Record)
JD_SKETCH_SIZE(ThermalLayer, Gk15_Record)
JD_SKETCH_SIZE(WeldComponent, Gk19_Record)
JD_SKETCH_SIZE(HaunchCompression, Gk20_Record)

JD_SKETCH_DRAW(ColumnWebShear, Gk01_Record)
JD_SKETCH_DRAW(ColumnWebCompression, Gk02_Record)
JD_SKETCH_DRAW(ColumnWebTension, Gk03_Record)
JD_SKETCH_DRAW(ColumnFlangeBending, Gk04_Record)
JD_SKETCH_DRAW(EndPlateBending, Gk05_Record)
JD_SKETCH_DRAW(FlangeCleatBending, Gk06_Record)
JD_SKETCH_DRAW(BeamFlangeCompression, Gk07_Record)
JD_SKETCH_DRAW(BeamWebTension, Gk08_Record)
JD_SKETCH_DRAW(PlateTensionCompression, Gk09_Record)
JD_SKETCH_DRAW(BoltsTension, Gk10_Record)
JD_SKETCH_DRAW(BoltsShear, Gk11_Record)
JD_SKETCH_DRAW(PlateBearing, Gk12_Record)
JD_SKETCH_DRAW(ThermalLayer, Gk15_Record)
JD_SKETCH_DRAW(WeldComponent, Gk19_Record)
JD_SKETCH_DRAW(HaunchCompression, Gk20_Record)

#undef JD_SKETCH_SIZE
#undef JD_SKETCH_DRAW

// Hands the drawing of a single bolted connection (sketches) the reader of
// the record and its silent input check; called once at start-up.
#pragma once

void Register_Bolted_Connection_Drawing();

// Connects the plastic limit of the section library with the member checks:
// the partial-section services that the section library asks of the checks
// (the stresses of a partial section, the code word and factor block of the
// partial-section record) and the plastic-limit hooks of Section_Check.
#pragma once

// Installs both directions; called once at start-up.
void Register_Section_Plastic_Limit();

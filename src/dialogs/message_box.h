// The drawn message box: a message channel (foundation/messages.h) shown as
// a register dialog of one scrollable page, the messages drawn as form
// labels with their bold, small and coloured pieces, optionally with a check
// box under them.  The programs register it at start-up; until then the
// message module shows the environment's box.
#pragma once

inline constexpr int MESSAGE_BOX_MAX_WIDTH = 800;

// Makes the drawn box the message module's box.
void Register_Message_Box(void);

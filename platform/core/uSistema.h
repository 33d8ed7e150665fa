#pragma once
// The system the program runs on, where it matters to the program.

// True when the program runs under Wine instead of Windows itself: Wine's
// versions of some system dialogs are simpler than Windows' own.
bool SobWine();

#pragma once
// Qt's own warnings (QStandardPaths on a missing XDG_RUNTIME_DIR, a font or a
// plugin it did not find) are not the program's words: a script that reads
// standard error must see only what the program says. They stay off it unless
// the environment variable AWARD_DEBUG asks for them (set, and not "0"); a
// fatal one, which ends the process, is always shown, with the last ones.
// Called before the application object is made: Qt warns while it starts.

#include <QString>

void KeepQtMessagesForDebugging();

// Why a window cannot be shown, in the program's words (empty when it can, as
// far as can be told before Qt starts): with no screen Qt would end the
// process saying only that its platform plugin failed. Not on Windows.
QString MissingDisplay();
QString NoDisplayText();

#pragma once
// Qt's own warnings (QStandardPaths on a missing XDG_RUNTIME_DIR, a font or a
// plugin it did not find) are not the program's words: a script that reads
// standard error must see only what the program says. They stay off it unless
// the environment variable AWARD_DEBUG asks for them (set, and not "0").
// Called before the application object is made: Qt warns while it starts.

void KeepQtMessagesForDebugging();

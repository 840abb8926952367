#pragma once
// The clipboard after the process has gone. The program ends at once (no
// destructors), which skips the hand-over Qt would make on a normal exit, and
// text the program still holds would go with it.

// Hands the text this program put on the clipboard to whoever keeps it after
// us: the clipboard manager of an X11 session (waiting at most timeoutMs for
// it to take the data), or the system on Windows. Does nothing when the
// clipboard is not ours or nobody can keep it. True when it was handed over.
bool handOverClipboard(int timeoutMs);

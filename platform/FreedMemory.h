#pragma once
// After a large log is read or an award chosen, much of what was worked with
// is freed. The C library on Linux (glibc) keeps freed memory for the next
// allocation and gives back little of it on its own; this hands it back.

// Gives the memory the process has freed back to the system where the C
// library would keep it; elsewhere does nothing.
void ReleaseFreedMemory();

// Stand-in for the family's menu program on Windows (zarozuv.exe): appends
// what followed its own name on its raw command line to menu.log beside it,
// one line a start, in UTF-8 between brackets so that a leading blank shows.
// Plain Win32, linked statically: it runs from any folder without Qt's DLLs.

#include <windows.h>

namespace {

const wchar_t* afterProgramName(const wchar_t* line)
{
    bool quoted = false;
    for (; *line; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (!quoted && (*line == L' ' || *line == L'\t'))
            return line + 1;
    }
    return line;
}

void append(HANDLE file, const wchar_t* text, int length)
{
    char bytes[8192];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, bytes, sizeof bytes, nullptr, nullptr);
    DWORD written = 0;
    if (n > 0)
        WriteFile(file, bytes, DWORD(n), &written, nullptr);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    wchar_t log[MAX_PATH + 16];
    const DWORD size = GetModuleFileNameW(nullptr, log, MAX_PATH);
    if (size == 0 || size >= MAX_PATH)
        return 1;
    wchar_t* slash = log + size;
    while (slash > log && slash[-1] != L'\\')
        --slash;
    lstrcpyW(slash, L"menu.log");

    HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const wchar_t* rest = afterProgramName(GetCommandLineW());
    append(file, L"[", 1);
    append(file, rest, lstrlenW(rest));
    append(file, L"]\r\n", 3);
    CloseHandle(file);
    return 0;
}

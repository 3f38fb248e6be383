#ifndef UTF8_CONSOLE_H
#define UTF8_CONSOLE_H

// A Windows console shows each byte in its own code page, rarely UTF-8, so
// the program's one accented letter would show as two wrong ones. While a
// Utf8Console lives, a console on stdout is switched to UTF-8, and the user
// gets the old code page back however the run ends. Files and pipes are not
// consoles and get the bytes untouched; elsewhere the type does nothing.

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

class Utf8Console
{
public:
    Utf8Console()
    {
        DWORD mode = 0;
        if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) {
            return;
        }
        found_code_page = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCtrlHandler(restore_code_page, TRUE);
        // Some C runtimes re-encode text-mode console output from the ANSI
        // code page; binary mode hands the console our bytes as they are,
        // and the console itself moves to a new line on \n.
        _setmode(_fileno(stdout), _O_BINARY);
    }
    ~Utf8Console() { restore_code_page(0); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
    Utf8Console(Utf8Console&&) = delete;
    Utf8Console& operator=(Utf8Console&&) = delete;

private:
    // Also runs on Ctrl-C and Ctrl-Break, which take no object: hence static.
    static BOOL WINAPI restore_code_page(DWORD /*event*/)
    {
        if (found_code_page != 0) {
            SetConsoleOutputCP(found_code_page);
        }
        return FALSE; // the program still ends as it would have
    }

    // A handler takes no object, so the page to give back lives in the class.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline UINT found_code_page = 0;
};
#else
class Utf8Console
{
};
#endif

#endif

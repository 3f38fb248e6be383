#ifndef UTF8_CONSOLE_H
#define UTF8_CONSOLE_H

// A Windows console shows each byte in its own code page, rarely UTF-8, so
// the program's one accented letter would show as two wrong ones. While a
// Utf8Console lives, a console on stdout is switched to UTF-8. The user gets
// the old code page back when main returns and on Ctrl-C or Ctrl-Break, but
// not when the program is ended abnormally (std::terminate, a crash). Files
// and pipes are not consoles and are left alone, in the C runtime's text
// mode, which writes each end of line there as CRLF. Elsewhere the type does
// nothing.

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
        found_code_page() = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCtrlHandler(on_console_event, TRUE);
        // Some C runtimes re-encode text-mode console output from the ANSI
        // code page; binary mode hands the console our bytes as they are,
        // and the console itself moves to a new line on \n.
        _setmode(_fileno(stdout), _O_BINARY);
    }
    ~Utf8Console() { give_back_code_page(); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
    Utf8Console(Utf8Console&&) = delete;
    Utf8Console& operator=(Utf8Console&&) = delete;

private:
    // Static, because the console handler below takes no object.
    static void give_back_code_page()
    {
        if (found_code_page() != 0) {
            SetConsoleOutputCP(found_code_page());
        }
    }

    // Runs on Ctrl-C, Ctrl-Break and the console's closing, whatever the event.
    static BOOL WINAPI on_console_event(DWORD /*event*/)
    {
        give_back_code_page();
        return FALSE; // the program still ends as it would have
    }

    // A handler takes no object, so the page to give back lives in the class:
    // in a function's static, which is one for the whole program however
    // many files include this header.
    static UINT& found_code_page()
    {
        static UINT page = 0;
        return page;
    }
};
#else
class Utf8Console
{
};
#endif

#endif

// What a user at a Windows console sees. The test starts a copy of itself in
// a fresh console of its own (a hidden one, so that it also works under
// Wine and in CI); that copy sets the console to a usual Western code page,
// runs the program on it, and reports the code page left behind, the
// program's exit status and the screen's text.
#include "texts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr UINT kUserCodePage = 850;
constexpr DWORD kWait = 20000; // ms; Wine can be slow to start a process

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

// The screen's rows up to the cursor, each as wide as the screen, so that a
// line the console wrapped reads on unbroken.
std::string screen(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    std::wstring text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()),
                                    COORD{0, row}, &read);
        text += line.substr(0, read);
    }
    return utf8(text);
}

BOOL WINAPI survive(DWORD /*event*/) { return TRUE; }

// The copy of the test that owns the console. With `interrupt` the
// program's stdin stays open, and Ctrl-C reaches it at its first prompt.
int host(const std::string& input, bool interrupt)
{
    SetConsoleOutputCP(kUserCodePage);
    // CI agents start jobs ignoring Ctrl-C, and children inherit that: give
    // the program the handling a user's console has.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(survive, TRUE);
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE console =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    HANDLE stdin_read = nullptr;
    HANDLE stdin_write = nullptr;
    CreatePipe(&stdin_read, &stdin_write, &inherited, 0);
    SetHandleInformation(stdin_write, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = stdin_read;
    start.hStdOutput = console;
    start.hStdError = console;
    PROCESS_INFORMATION program{};
    std::string command = "racionalis";
    if (CreateProcessA(RACIONALIS_PATH, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &start, &program) == 0) {
        return -1;
    }
    CloseHandle(stdin_read);
    if (interrupt) {
        for (int tries = 0; tries < 200 && screen(console).find("Adja") == std::string::npos;
             ++tries) {
            Sleep(50);
        }
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    } else {
        DWORD written = 0;
        WriteFile(stdin_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    }
    // A program that ignored Ctrl-C would still be waiting for its input.
    const bool ended = WaitForSingleObject(program.hProcess, kWait) == WAIT_OBJECT_0;
    CloseHandle(stdin_write);
    WaitForSingleObject(program.hProcess, kWait);
    DWORD status = 0;
    GetExitCodeProcess(program.hProcess, &status);

    std::ofstream report("console_report.txt", std::ios::binary);
    report << GetConsoleOutputCP() << ' ' << ended << ' ' << status << '\n' << screen(console);
    return 0;
}

struct Seen {
    UINT code_page = 0;
    bool ended = false; // before its stdin was closed
    DWORD status = 0;
    std::string screen;
};

Seen run_in_console(const std::string& input, bool interrupt)
{
    // A report left by an earlier run must not pass for this one's.
    DeleteFileA("console_report.txt");
    std::array<char, MAX_PATH> self{};
    GetModuleFileNameA(nullptr, self.data(), static_cast<DWORD>(self.size()));
    std::string command =
        std::string("console_test --host ") + (interrupt ? "interrupt " : "") + input;
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION copy{};
    // CREATE_NO_WINDOW: a console of its own, with no window to show it.
    if (CreateProcessA(self.data(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                       nullptr, nullptr, &start, &copy) == 0) {
        ADD_FAILURE() << "cannot start the console host";
        return {};
    }
    EXPECT_EQ(WaitForSingleObject(copy.hProcess, kWait), WAIT_OBJECT_0) << "the host hangs";
    DWORD host_status = 1;
    GetExitCodeProcess(copy.hProcess, &host_status);
    EXPECT_EQ(host_status, 0U) << "the host could not run the program";
    CloseHandle(copy.hProcess);
    CloseHandle(copy.hThread);
    Seen seen;
    std::ifstream report("console_report.txt", std::ios::binary);
    report >> seen.code_page >> seen.ended >> seen.status;
    report.ignore(1);
    seen.screen.assign(std::istreambuf_iterator<char>(report), {});
    report.close();
    DeleteFileA("console_report.txt"); // leaves the build folder as it found it
    return seen;
}

TEST(WindowsConsole, ShowsTheAccentAndGivesTheCodePageBack)
{
    std::string sum = texts::record(10, 8, "1.25");
    sum.pop_back(); // the console shows no line end
    struct Case {
        std::string input;
        bool interrupt;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"1 2 3 4", false, sum},
        {"1 0", false, texts::prompts() + texts::zero_message()},
        {"", true, texts::numerator_prompt()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.input + (c.interrupt ? "\" then Ctrl-C" : "\""));
        const Seen seen = run_in_console(c.input, c.interrupt);
        EXPECT_EQ(seen.code_page, kUserCodePage);
        EXPECT_TRUE(seen.ended);
        // Windows ends a program on Ctrl-C with STATUS_CONTROL_C_EXIT, Wine with 0.
        if (!c.interrupt) {
            EXPECT_EQ(seen.status, 0U);
        }
        EXPECT_NE(seen.screen.find(c.shown), std::string::npos) << seen.screen;
    }
}
} // namespace

int main(int argc, char** argv)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's own arguments
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() >= 2 && args[1] == "--host") {
        const bool interrupt = args.size() >= 3 && args[2] == "interrupt";
        std::string input;
        for (std::size_t i = interrupt ? 3 : 2; i < args.size(); ++i) {
            input += args[i] + ' ';
        }
        return host(input, interrupt);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

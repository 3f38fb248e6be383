#include "same_text.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#endif

namespace
{
struct Result {
    std::string output;
    std::string errors; // what it wrote to stderr
    int status;         // exit status, or -1 when it could not run or was ended by a signal
};

// The bytes the program writes for a text: line ends follow the platform's
// convention for text output.
std::string as_written(const std::string& text)
{
#ifdef _WIN32
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return crlf;
#else
    return text;
#endif
}

// A new folder in the system's temporary folder, removed with what is in it
// when the run ends, whether its test passes or fails.
class Scratch
{
public:
    Scratch()
    {
        std::random_device random;
        do {
            path_ = std::filesystem::temp_directory_path() /
                    ("racionalis-e2e-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Scratch(Scratch&&) = delete;
    Scratch& operator=(Scratch&&) = delete;

    [[nodiscard]] std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

enum class Stdout { File, DevFull, Closed };

#ifndef _WIN32
// In a forked child: becomes the program, or exits 127.
[[noreturn]] void exec_program()
{
    std::array<char, sizeof "racionalis"> name{"racionalis"};
    const std::array<char*, 2> argv{name.data(), nullptr};
    ::execv(RACIONALIS_PATH, argv.data());
    ::_exit(127);
}

// In a forked child: opens a file as one of the standard descriptors, or exits 126.
void open_as(int target, const char* file, int flags)
{
    const int fd = ::open(file, flags, 0600); // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (fd < 0 || (fd != target && ::dup2(fd, target) < 0)) {
        ::_exit(126);
    }
    if (fd != target) {
        ::close(fd);
    }
}
#endif

// Runs the program with `input` on its stdin, and its stdout and stderr in
// files. It is started directly, not through a shell, so no path needs
// quoting and the test process's working directory is left alone.
Result run(const std::string& input, [[maybe_unused]] Stdout to = Stdout::File)
{
    const Scratch scratch;
    const std::filesystem::path in = scratch / "in";
    const std::filesystem::path out = scratch / "out";
    const std::filesystem::path err = scratch / "err";
    std::ofstream(in, std::ios::binary) << input;
    Result result{"", "", -1};
#ifdef _WIN32
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const auto open_file = [&](const std::filesystem::path& file, DWORD access, DWORD creation) {
        return CreateFileW(file.c_str(), access, FILE_SHARE_READ, &inherited, creation,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = open_file(in, GENERIC_READ, OPEN_EXISTING);
    start.hStdOutput = open_file(out, GENERIC_WRITE, CREATE_ALWAYS);
    start.hStdError = open_file(err, GENERIC_WRITE, CREATE_ALWAYS);
    PROCESS_INFORMATION program{};
    std::wstring command = L"racionalis";
    if (CreateProcessW(std::filesystem::path(RACIONALIS_PATH).c_str(), command.data(), nullptr,
                       nullptr, TRUE, 0, nullptr, nullptr, &start, &program) == 0) {
        ADD_FAILURE() << "cannot start " << RACIONALIS_PATH;
    } else {
        WaitForSingleObject(program.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(program.hProcess, &status);
        result.status = static_cast<int>(status);
        CloseHandle(program.hProcess);
        CloseHandle(program.hThread);
    }
    // Closed before the scratch folder goes: Windows keeps open files.
    for (HANDLE h : {start.hStdInput, start.hStdOutput, start.hStdError}) {
        CloseHandle(h);
    }
#else
    // Worked out before the fork: the child makes no allocation before exec.
    const std::string in_name = in.string();
    const std::string out_name = to == Stdout::DevFull ? "/dev/full" : out.string();
    const std::string err_name = err.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        open_as(STDIN_FILENO, in_name.c_str(), O_RDONLY);
        if (to == Stdout::Closed) {
            ::close(STDOUT_FILENO);
        } else {
            open_as(STDOUT_FILENO, out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        }
        open_as(STDERR_FILENO, err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        exec_program();
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "cannot run " << RACIONALIS_PATH;
    } else if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
#endif
    result.output = contents(out);
    result.errors = contents(err);
    return result;
}

TEST(Program, WritesTheExactDialogue)
{
    using texts::record;
    struct Case {
        std::string input;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"1 2 3 4\n",
         texts::dialogue(record(10, 8, "1.25"), record(-2, 8, "-0.25"), record(3, 8, "0.375"),
                         record(4, 6, "0.666667"), record(10, 8, "1.25"))},
        {"1 0\n", texts::prompts() + texts::zero_message()},
        {"1 2 3 0", texts::prompts() + texts::prompts() + texts::zero_message()},
        {"", texts::dialogue(record(0, 1, "0"), record(0, 1, "0"), record(0, 1, "0"),
                             record(0, 0, "NaN"), record(0, 1, "0"))},
        {"1 2 0 5", texts::dialogue(record(5, 10, "0.5"), record(5, 10, "0.5"), record(0, 10, "0"),
                                    record(5, 0, "Infinity"), record(5, 10, "0.5"))},
        // A failed read keeps the field and stops every later read.
        {"1/2 3/4", texts::dialogue(record(1, 1, "1"), record(1, 1, "1"), record(0, 1, "0"),
                                    record(1, 0, "Infinity"), record(1, 1, "1"))},
        {"-6 4 x", texts::dialogue(record(-6, 4, "-1.5"), record(-6, 4, "-1.5"), record(0, 4, "0"),
                                   record(-6, 0, "Infinity"), record(-6, 4, "-1.5"))},
        {"2147483647 1 1 1",
         texts::dialogue(record(-2147483648, 1, "-2.14748e+09"),
                         record(2147483646, 1, "2.14748e+09"), record(2147483647, 1, "2.14748e+09"),
                         record(2147483647, 1, "2.14748e+09"),
                         record(-2147483648, 1, "-2.14748e+09"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + visible(c.input) + '"');
        const Result r = run(c.input);
        EXPECT_PRED_FORMAT2(same_text, as_written(c.output), r.output);
        EXPECT_PRED_FORMAT2(same_text, "", r.errors);
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Program, SaysSoAndFailsWhenStdoutCannotBeWritten)
{
#ifdef _WIN32
    GTEST_SKIP() << "cmd has neither a full device nor a way to close a standard handle";
#else
    std::vector<Stdout> unwritable{Stdout::Closed};
    // macOS has no /dev/full: a redirection there would fail in the shell,
    // before the program ever ran.
    if (std::filesystem::exists("/dev/full")) {
        unwritable.push_back(Stdout::DevFull);
    }
    for (const std::string input : {"1 2 3 4", "1 0", ""}) {
        for (const Stdout to : unwritable) {
            SCOPED_TRACE('"' + input +
                         (to == Stdout::Closed ? "\" to a closed stdout" : "\" to /dev/full"));
            const Result r = run(input, to);
            EXPECT_PRED_FORMAT2(same_text, texts::write_error(), r.errors);
            EXPECT_EQ(r.status, 1);
        }
    }
#endif
}

#ifndef _WIN32
// Reads from fd until the bytes read so far end with `expected`, or gives up
// after a few seconds without progress (the program is waiting on us).
std::string read_until(int fd, const std::string& expected)
{
    std::string got;
    std::array<char, 4096> buffer{};
    while (got.size() < expected.size() ||
           got.compare(got.size() - expected.size(), expected.size(), expected) != 0) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) {
            break;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        got.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return got;
}
#endif

TEST(Program, ShowsEachPromptBeforeWaitingOnAPipe)
{
#ifdef _WIN32
    GTEST_SKIP() << "answers each prompt as it arrives, through POSIX pipes and poll";
#else
    std::array<int, 2> to_child{};
    std::array<int, 2> from_child{};
    ASSERT_EQ(::pipe(to_child.data()), 0);
    ASSERT_EQ(::pipe(from_child.data()), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(to_child[0], STDIN_FILENO);
        ::dup2(from_child[1], STDOUT_FILENO);
        for (const int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) {
            ::close(fd);
        }
        exec_program();
    }
    ::close(to_child[0]);
    ::close(from_child[1]);

    const std::string numerator = texts::numerator_prompt();
    const std::string denominator = texts::denominator_prompt();
    std::string output;
    for (const auto& [answer, prompt] : std::vector<std::pair<std::string, std::string>>{
             {"1\n", numerator}, {"2\n", denominator}, {"3\n", numerator}, {"0\n", denominator}}) {
        const std::string got = read_until(from_child[0], prompt);
        EXPECT_EQ(got, prompt);
        output += got;
        ASSERT_EQ(::write(to_child[1], answer.data(), answer.size()),
                  static_cast<ssize_t>(answer.size()));
    }
    ::close(to_child[1]);
    output += read_until(from_child[0], texts::zero_message());
    ::close(from_child[0]);
    EXPECT_EQ(output, texts::prompts() + texts::prompts() + texts::zero_message());
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}
} // namespace

#include "texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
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
    int status;         // exit status, or -1 when ended by a signal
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

enum class Stdout { File, DevFull, Closed };

// Runs the program through the shell (sh, or cmd on Windows) with `input` on
// its stdin and its stderr in a file. The files lie beside the program, named
// after the running test, so that no path needs quoting for either shell.
Result run(const std::string& input, Stdout to = Stdout::File)
{
    const std::filesystem::path program(RACIONALIS_PATH);
    std::filesystem::current_path(program.parent_path());
    const std::string name =
        std::string("e2e_") + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(name + ".in", std::ios::binary) << input;
    std::filesystem::remove(name + ".out");
    std::filesystem::remove(name + ".err");
#ifdef _WIN32
    const std::string command = program.filename().string();
#else
    const std::string command = "./" + program.filename().string();
#endif
    const std::string redirection = to == Stdout::DevFull  ? ">/dev/full"
                                    : to == Stdout::Closed ? ">&-"
                                                           : ">" + name + ".out";
    const std::string line = command + " <" + name + ".in " + redirection + " 2>" + name + ".err";
    // NOLINTNEXTLINE(cert-env33-c): the shell's redirection is the portable way here
    const int status = std::system(line.c_str());
    std::ifstream out(name + ".out", std::ios::binary);
    std::ifstream err(name + ".err", std::ios::binary);
#ifdef _WIN32
    const int exit_status = status;
#else
    const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return {{std::istreambuf_iterator<char>(out), {}},
            {std::istreambuf_iterator<char>(err), {}},
            exit_status};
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
        SCOPED_TRACE('"' + c.input + '"');
        const Result r = run(c.input);
        EXPECT_EQ(r.output, as_written(c.output));
        EXPECT_EQ(r.errors, "");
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
            EXPECT_EQ(r.errors, texts::write_error());
            EXPECT_EQ(r.status, 1);
        }
    }
#endif
}

#ifndef _WIN32
// In a forked child: becomes the program, or exits 127.
[[noreturn]] void exec_program()
{
    std::array<char, sizeof "racionalis"> name{"racionalis"};
    const std::array<char*, 2> argv{name.data(), nullptr};
    ::execv(RACIONALIS_PATH, argv.data());
    ::_exit(127);
}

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

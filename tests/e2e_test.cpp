#include "texts.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct Result {
    std::string output;
    int status; // exit status, or -1 when ended by a signal
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File temporary_with(const std::string& bytes)
{
    File f(std::tmpfile(), &std::fclose);
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fflush(f.get()) != 0 || ::lseek(::fileno(f.get()), 0, SEEK_SET) != 0) {
        throw std::runtime_error("cannot prepare a temporary file");
    }
    return f;
}

// In a forked child: becomes the program, or exits 127.
[[noreturn]] void exec_program()
{
    std::array<char, sizeof "racionalis"> name{"racionalis"};
    const std::array<char*, 2> argv{name.data(), nullptr};
    ::execv(RACIONALIS_PATH, argv.data());
    ::_exit(127);
}

int wait_for(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        throw std::runtime_error("waitpid failed");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

enum class Stdout { Captured, DevFull, Closed };

// Runs the program with the given bytes on stdin.
Result run(const std::string& input, Stdout where = Stdout::Captured)
{
    const File in = temporary_with(input);
    const File out = where == Stdout::DevFull ? File(std::fopen("/dev/full", "we"), &std::fclose)
                                              : temporary_with("");
    if (!out) {
        throw std::runtime_error("cannot open stdout for the program");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::fileno(in.get()), STDIN_FILENO);
        if (where == Stdout::Closed) {
            ::close(STDOUT_FILENO);
        } else {
            ::dup2(::fileno(out.get()), STDOUT_FILENO);
        }
        exec_program();
    }
    const int status = wait_for(pid);
    std::string output;
    if (where == Stdout::Captured) {
        std::array<char, 4096> buffer{};
        std::rewind(out.get());
        for (std::size_t n = 0; (n = std::fread(buffer.data(), 1, buffer.size(), out.get())) > 0;) {
            output.append(buffer.data(), n);
        }
    }
    return {output, status};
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
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Program, FailsWhenStdoutCannotBeWritten)
{
    for (const std::string input : {"1 2 3 4", "1 0", ""}) {
        SCOPED_TRACE('"' + input + '"');
        EXPECT_EQ(run(input, Stdout::DevFull).status, 1);
        EXPECT_EQ(run(input, Stdout::Closed).status, 1);
    }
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

TEST(Program, ShowsEachPromptBeforeWaitingOnAPipe)
{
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
    EXPECT_EQ(wait_for(pid), 0);
}
} // namespace

// Runs the real tuvik-cli (its path in TUVIK_CLI) and checks what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program directly (no shell), so texts like "2+$" pass untouched.
Result runCli(const std::vector<std::string>& args) {
  const char* cli = std::getenv("TUVIK_CLI");
  if (!cli) {
    ADD_FAILURE() << "TUVIK_CLI is not set";
    return {};
  }
  char outPath[] = "/tmp/tuvik_eval_out_XXXXXX";
  char errPath[] = "/tmp/tuvik_eval_err_XXXXXX";
  const int outFd = mkstemp(outPath);
  const int errFd = mkstemp(errPath);
  std::vector<std::string> argv = {cli, "eval"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (auto& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outFd, 1);
    dup2(errFd, 2);
    execv(cli, cargs.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  close(outFd);
  close(errFd);
  Result r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  r.out = readFile(outPath);
  r.err = readFile(errPath);
  std::remove(outPath);
  std::remove(errPath);
  return r;
}

struct EvalCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const EvalCase& c, std::ostream* os) {
  for (const auto& a : c.args) *os << '<' << a << '>';
}

class CliEvalTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(CliEvalTest, PrintsTheValueAndTheBoxes) {
  const EvalCase& c = GetParam();
  const Result r = runCli(c.args);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliEvalTest,
    ::testing::Values(EvalCase{{"1+2"}, 0, "3\n", ""},
                      EvalCase{{"2+$"}, 0, "2\n", "Error: Error in expression \"2+$\" at position 3.\n"},
                      EvalCase{{"1/0"}, 1, "", "Error: Floating point division by zero\n"},
                      EvalCase{{"0/0"}, 1, "", "Error: Invalid floating point operation\n"},
                      EvalCase{{"#3000000000"}, 1, "", "Error: Invalid floating point operation\n"},
                      EvalCase{{std::string(40, '1')}, 1, "", "Error: Floating point overflow\n"},
                      // The reset sequence gives the turtle variables their start values.
                      EvalCase{{"color"}, 0, "255\n", ""}, EvalCase{{"size"}, 0, "100\n", ""},
                      EvalCase{{"linewidth"}, 0, "1\n", ""}, EvalCase{{"x+y+angle"}, 0, "0\n", ""},
                      EvalCase{{"pi"}, 0, "3.1415926535883\n", ""},
                      EvalCase{{"0.1"}, 0, "0.100000000000023\n", ""},
                      EvalCase{{"1/3"}, 0, "0.333333333333485\n", ""}, EvalCase{{"0 - 2.5"}, 0, "-2.5\n", ""},
                      EvalCase{{"0.1+0.2=0.3"}, 0, "1\n", ""},
                      EvalCase{{"speed*2+1"}, 0, "1\n", "Error: variable speed  does not exist.\n"},
                      EvalCase{{"(2+3"}, 0, "5\n", "Error: Error in expression \"(2+3\" at position 5.\n"},
                      EvalCase{{"100000*100000*100000*100000"}, 0, "9.99999999999486E19\n", ""},
                      EvalCase{{"--seed", "3", "#random*1000<1000"}, 0, "1\n", ""},
                      EvalCase{{}, 2, "", "usage: tuvik-cli eval [--seed N] TEXT\n"},
                      EvalCase{{"--seed", "x", "1"}, 2, "", "tuvik-cli eval: --seed wants a whole number\n"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(CliEval, SameSeedGivesTheSameRandomValue) {
  for (const char* seed : {"7", "12345"}) {
    const Result a = runCli({"--seed", seed, "random"});
    const Result b = runCli({"--seed", seed, "random"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out) << "seed " << seed;
    EXPECT_EQ(a.err, "");
    // One of the thousandths 0 to 0.999, printed as the six-byte value.
    const double v = std::strtod(a.out.c_str(), nullptr);
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 0.999 + 1e-9);
    EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6) << a.out;
  }
  std::set<std::string> outputs;
  for (const char* seed : {"1", "2", "3", "4", "5"})
    outputs.insert(runCli({"--seed", seed, "random*1000+random"}).out);
  EXPECT_GT(outputs.size(), 1u);
}

}  // namespace

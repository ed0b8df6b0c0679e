// Runs the real tuvik-cli (found through TUVIK_CLI) on program files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tuvik {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result runCli(const std::vector<std::string>& args, const fs::path& work) {
  const char* cli = std::getenv("TUVIK_CLI");
  if (!cli) return {-1, "", "TUVIK_CLI is not set"};
  std::string command = quote(cli);
  for (const std::string& a : args) command += " " + quote(a);
  command += " >" + quote((work / "stdout").string()) + " 2>" + quote((work / "stderr").string());
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(work / "stdout"), readBytes(work / "stderr")};
}

const std::string kData = std::string(TUVIK_TEST_DATA) + "/programs/";

struct CliCase {
  const char* name;
  std::vector<std::string> args;  // "{OUT}" is a file in a fresh folder
  int status;
  std::string out;
  std::string err;
  std::string written;  // what {OUT} holds afterwards; empty: it must not exist
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class Cli : public ::testing::TestWithParam<CliCase> {};

TEST_P(Cli, ExitsPrintsAndWritesAsExpected) {
  const CliCase& c = GetParam();
  std::string pattern = (fs::temp_directory_path() / "tuvik-cli-XXXXXX").string();
  const fs::path work = ::mkdtemp(pattern.data());
  const fs::path out = work / "out.tvk";
  std::vector<std::string> args = c.args;
  for (std::string& a : args)
    if (a == "{OUT}") a = out.string();
  const Result r = runCli(args, work);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  if (c.written.empty()) {
    EXPECT_FALSE(fs::exists(out));
  } else {
    EXPECT_EQ(readBytes(out), c.written);
  }
  fs::remove_all(work);
}

std::string v2(const std::vector<std::string>& procs) {
  std::string s = "VERSION\r\n2\r\n";
  for (const std::string& p : procs) s += "\r\nPROCEDURE\r\n" + p;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Cli,
    ::testing::Values(
        CliCase{"ListSample",
                {"list", kData + "sample.tvk"},
                0,
                "\t\n\tPROCEDURE 1\n\tbegin procedure\n\t\trepeat 3 times\n\t\t\tbegin block\n"
                "\t\t\t\tmove absolutely to (  10  , y)\n\t\t\t\tdraw a filled square\n\t\t\tend block\n"
                "\t\tcall procedure 3\n\tend procedure\n"
                "\t\n\tPROCEDURE 3\n\tbegin procedure\n\t\tset variable n to n+1\n"
                "\t\tif last key pressed is \"\" then\n\t\t\tdraw the text \"hi \"you\"\" unscaled\n"
                "\tend procedure\n",
                "",
                ""},
        CliCase{"ListVersionOne",
                {"list", kData + "old_sample.tvk"},
                0,
                "\t\n\tPROCEDURE 1\n\tbegin procedure\n\t\tmove relative to (1.5 , 2)\n"
                "\t\tsave environment \"default\"\n\t\tdraw image \"y.bmp\"\n\tend procedure\n"
                "\t\n\tPROCEDURE 6\n\tbegin procedure\n\t\tdraw the text \"some text\" unscaled\n"
                "\tend procedure\n",
                "",
                ""},
        CliCase{"ListEmpty",
                {"list", kData + "v1/set_variable.tvk"},
                0,
                "\t\n\tPROCEDURE 1\n\tbegin procedure\n\t\tset variable  to \n\tend procedure\n",
                "",
                ""},
        CliCase{"ListMissing",
                {"list", kData + "nowhere.tvk"},
                2,
                "",
                "Tuvik: Cannot find program file: " + kData + "nowhere.tvk\n",
                ""},
        CliCase{"ListWrongArguments", {"list"}, 2, "", "usage: tuvik-cli list FILE\n", ""},
        // The values, with their decimal point, stay as typed in every language.
        CliCase{"ListGerman",
                {"list", "--language", "de", kData + "old_sample.tvk"},
                0,
                "\t\n\tABLAUF 1\n\tAblauf anfangen\n\t\tgehen um (1.5 , 2)\n"
                "\t\tOrt merken als \"default\"\n\t\tBild \"y.bmp\" zeichnen\n\tAblauf beenden\n"
                "\t\n\tABLAUF 6\n\tAblauf anfangen\n\t\tden Text \"some text\" in fester Gr\u00f6\u00dfe "
                "schreiben\n"
                "\tAblauf beenden\n",
                "",
                ""},
        CliCase{"ListFrench",
                {"list", "--language", "fr", kData + "v1/set_variable.tvk"},
                0,
                "\t\n\tPROC\u00c9DURE 1\n\td\u00e9but de la proc\u00e9dure\n\t\tdonner \u00e0 la variable  "
                "la valeur \n"
                "\tfin de la proc\u00e9dure\n",
                "",
                ""},
        CliCase{"ListEnglishAsWithout",
                {"list", "--language", "en", kData + "v1/set_variable.tvk"},
                0,
                "\t\n\tPROCEDURE 1\n\tbegin procedure\n\t\tset variable  to \n\tend procedure\n",
                "",
                ""},
        CliCase{"ListUnknownLanguage",
                {"list", "--language", "xx", kData + "old_sample.tvk"},
                2,
                "",
                "tuvik-cli list: unknown language xx (en, de, fr or es)\nusage: tuvik-cli list FILE\n",
                ""},
        CliCase{"ListLanguageWithoutFile",
                {"list", "--language", "de"},
                2,
                "",
                "usage: tuvik-cli list FILE\n",
                ""},
        CliCase{"ConvertVersionOne",
                {"convert", kData + "old_sample.tvk", "{OUT}"},
                0,
                "",
                "",
                v2({std::string("3\r\n\r\n  6021\r\n0\r\n1.5\r\n2\r\n  5003\r\n0\r\ndefault\r\n\r\n  ") +
                        "6031\r\n0\r\ny.bmp\r\n\r\n",
                    "0\r\n\r\n", "0\r\n\r\n", "0\r\n\r\n", "0\r\n\r\n",
                    "1\r\n\r\n  6041\r\n1\r\nsome text\r\n\r\n"})},
        CliCase{"ConvertVersionTwoKeepsTheBytes",
                {"convert", kData + "sample.tvk", "{OUT}"},
                0,
                "",
                "",
                readBytes(kData + "sample.tvk")},
        CliCase{"ConvertNotAProgram",
                {"convert", kData + "v1", "{OUT}"},
                2,
                "",
                "Tuvik: Cannot find program file: " + kData + "v1\n",
                ""},
        CliCase{"ConvertWrongArguments",
                {"convert", kData + "sample.tvk"},
                2,
                "",
                "usage: tuvik-cli convert IN OUT\n",
                ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Failed reads of files made on the spot: the message on stderr, status 2,
// nothing written.
TEST(CliConvert, FailedReadsWriteNothing) {
  std::string pattern = (fs::temp_directory_path() / "tuvik-cli-XXXXXX").string();
  const fs::path work = ::mkdtemp(pattern.data());
  const struct {
    std::string bytes;
    std::string err;
  } cases[] = {
      {"VERSION\r\n3\r\n", "Tuvik: Unknown file type.\n"},
      {v2({"0\r\n\r\n"}), "Tuvik: Error readin file.\n"},
      {v2({"1\r\n\r\n  5401\r\nno\r\n"}), "Error: Invalid numeric input\n"},
  };
  for (const auto& c : cases) {
    std::ofstream(work / "in.tvk", std::ios::binary) << c.bytes;
    for (const char* command : {"list", "convert"}) {
      std::vector<std::string> args = {command, (work / "in.tvk").string()};
      if (std::string(command) == "convert") args.push_back((work / "out.tvk").string());
      const Result r = runCli(args, work);
      EXPECT_EQ(r.status, 2) << command << " " << c.err;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
      EXPECT_FALSE(fs::exists(work / "out.tvk"));
    }
  }
  // A save that fails ends with status 1 and the file system's message.
  const Result r = runCli({"convert", kData + "sample.tvk", (work / "none" / "out.tvk").string()}, work);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: No such file or directory\n");
  fs::remove_all(work);
}

// Every example lists in each language: the same lines as in English, each
// procedure heading and every action in the language's words.
TEST(CliList, EveryExampleInEveryLanguage) {
  std::string pattern = (fs::temp_directory_path() / "tuvik-cli-XXXXXX").string();
  const fs::path work = ::mkdtemp(pattern.data());
  const fs::path examples = fs::path(TUVIK_TEST_DATA) / ".." / ".." / "examples";
  std::vector<fs::path> programs;
  for (const fs::path& dir : {examples, examples / "guide"})
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".tvk") programs.push_back(e.path());
  ASSERT_GE(programs.size(), 90u);
  const struct {
    const char* code;
    const char* heading;
  } languages[] = {{"de", "\tABLAUF "}, {"fr", "\tPROC\u00c9DURE "}, {"es", "\tPROCEDIMIENTO "}};
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(text.substr(start, end - start));
    return out;
  };
  for (const fs::path& program : programs) {
    const Result english = runCli({"list", program.string()}, work);
    ASSERT_EQ(english.status, 0) << program;
    const std::vector<std::string> englishLines = lines(english.out);
    for (const auto& language : languages) {
      const Result listed = runCli({"list", "--language", language.code, program.string()}, work);
      ASSERT_EQ(listed.status, 0) << program << " " << language.code << ": " << listed.err;
      const std::vector<std::string> shown = lines(listed.out);
      ASSERT_EQ(shown.size(), englishLines.size()) << program << " " << language.code;
      for (size_t i = 0; i < shown.size(); ++i) {
        if (englishLines[i].find_first_not_of('\t') == std::string::npos) continue;
        EXPECT_NE(shown[i], englishLines[i]) << program << " " << language.code << " line " << i;
        if (englishLines[i].rfind("\tPROCEDURE ", 0) == 0) {
          EXPECT_EQ(shown[i].rfind(language.heading, 0), 0u);
        }
      }
    }
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace tuvik

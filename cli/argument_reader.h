#pragma once
// How every subcommand of tuvik-cli reads its arguments, so that help,
// errors, `--` and the place of options behave alike: options come only
// before the first file name, and `--` ends them. A later argument that
// looks like an option ("--sheet", "-x.tvk") is a file.

#include <QCommandLineParser>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tuvik::cli {

// One option: its name without dashes, the name of its value (null for a
// switch), its line in --help, and the problem an error names when the
// value is missing.
struct OptionForm {
  const char* name;
  const char* valueName;
  const char* description;
  const char* wantsValue;
};

// What --help and the errors of one subcommand say about it.
struct SubcommandForm {
  const char* name;     // "run"
  const char* syntax;   // "[options] PROGRAM.tvk", for --help
  const char* summary;  // one or more lines for --help, each ending in "\n"
  const char* usage;    // the lines printed after an error, each ending in "\n"
  std::vector<OptionForm> options;
  // An argument that is no known option ends the options and is a file
  // (for a text that may start with a dash, such as "-2+3"); else it is an
  // unknown option.
  bool unknownOptionIsFile = false;
};

class ArgumentReader {
 public:
  explicit ArgumentReader(SubcommandForm form);

  // Reads the arguments that follow the subcommand's name. Empty when the
  // subcommand should go on; else its exit status: 0 after --help, 2 after
  // an error was told on stderr.
  std::optional<int> read(int argc, char** argv);

  bool isSet(const char* name) const;
  std::string value(const char* name) const;
  // The arguments after the options, in order.
  const std::vector<std::string>& files() const { return files_; }

  // "tuvik-cli NAME: PROBLEM" and the usage on stderr; returns 2.
  int fail(const std::string& problem) const;
  // The usage alone on stderr; returns 2.
  int failWithUsage() const;

  // The text --help prints.
  std::string helpText() const;

 private:
  const OptionForm* find(const std::string& argument) const;

  SubcommandForm form_;
  QCommandLineParser parser_;
  std::vector<std::string> files_;
  // Values as given, byte for byte: a file name need not be valid text.
  std::map<std::string, std::string> values_;
};

}  // namespace tuvik::cli

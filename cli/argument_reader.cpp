/*
 * Walks argv itself to split a subcommand's arguments into options and files, then hands the
 * option part to QCommandLineParser, which checks it and answers which options are set. Option
 * values and file names are kept straight from argv, so converting text for the parser cannot
 * change them. read() has to run before isSet(), value() and files() have anything to tell.
 * Parser, help text and usage errors all draw on the same form_.
 */
#include "cli/argument_reader.h"

#include <algorithm>
#include <cstdio>

namespace tuvik::cli {

namespace {

// The null valueName marks a switch, so read() moves on before it would need wantsValue.
const OptionForm kHelpOption = {"help", nullptr, "show this help and exit", nullptr};

// A lone "-" is too short to count and is taken as a file.
bool looksLikeOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// "--name=value" and "-name" name the same option as "--name".
std::string optionName(const std::string& argument) {
  // For "--jobs=4", start is 2 and equals is 6, which leaves "jobs"; "-jobs" starts at 1 and runs
  // to the end.
  const size_t start = argument.rfind("--", 0) == 0 ? 2 : 1;
  const size_t equals = argument.find('=', start);
  return argument.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
}

}  // namespace

ArgumentReader::ArgumentReader(SubcommandForm form) : form_(std::move(form)) {
  // Files are told apart from options before the parser sees them; what it
  // gets is options, then `--`, then files.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  parser_.addOption(QCommandLineOption(QStringList{"h", kHelpOption.name}));
  for (const OptionForm& option : form_.options) {
    const QString name = QString::fromUtf8(option.name);
    parser_.addOption(option.valueName ? QCommandLineOption(name, QString::fromUtf8(option.description),
                                                            QString::fromUtf8(option.valueName))
                                       : QCommandLineOption(name, QString::fromUtf8(option.description)));
  }
}

const OptionForm* ArgumentReader::find(const std::string& argument) const {
  const std::string name = optionName(argument);
  if (name == "h" || name == kHelpOption.name) return &kHelpOption;
  const auto it = std::find_if(form_.options.begin(), form_.options.end(),
                               [&](const OptionForm& o) { return name == o.name; });
  return it == form_.options.end() ? nullptr : &*it;
}

std::optional<int> ArgumentReader::read(int argc, char** argv) {
  QStringList forParser = {QStringLiteral("tuvik-cli")};
  int i = 0;
  for (; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      ++i;
      break;
    }
    if (!looksLikeOption(argument)) break;
    const OptionForm* option = find(argument);
    if (!option) {
      if (form_.unknownOptionIsFile) break;
      return fail("unknown option " + argument);
    }
    forParser << QString::fromLocal8Bit(argv[i]);
    if (!option->valueName) continue;
    if (const size_t equals = argument.find('='); equals != std::string::npos) {
      values_[option->name] = argument.substr(equals + 1);
    } else {
      // The next argument is the value whatever it looks like, even "--". A repeated option
      // overwrites its earlier value.
      if (i + 1 == argc) return fail(option->wantsValue);
      values_[option->name] = argv[++i];
      forParser << QString::fromLocal8Bit(argv[i]);
    }
  }
  forParser << QStringLiteral("--");
  // i stands on the first file, either past a "--" or on the argument that broke the loop; with no
  // files it equals argc and files_ is empty.
  files_.assign(argv + i, argv + argc);
  // parse() reports a problem through its result, where process() would end the program itself.
  if (!parser_.parse(forParser)) return fail(parser_.errorText().toStdString());
  // Help waits until the options have been read without an error, so a missing value after --help
  // still gives status 2.
  if (parser_.isSet(QString::fromUtf8(kHelpOption.name))) {
    const std::string text = helpText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return std::nullopt;
}

bool ArgumentReader::isSet(const char* name) const { return parser_.isSet(QString::fromUtf8(name)); }

std::string ArgumentReader::value(const char* name) const {
  // Empty both for an option not given and for "--name=", so a caller needs isSet() to tell them
  // apart.
  const auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

int ArgumentReader::fail(const std::string& problem) const {
  std::fprintf(stderr, "tuvik-cli %s: %s\n", form_.name, problem.c_str());
  return failWithUsage();
}

int ArgumentReader::failWithUsage() const {
  std::fputs(form_.usage, stderr);
  return 2;
}

std::string ArgumentReader::helpText() const {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionForm& option : form_.options) {
    std::string left = std::string("--") + option.name;
    if (option.valueName) left += std::string(" ") + option.valueName;
    rows.emplace_back(left, option.description);
  }
  rows.emplace_back("-h, --help", kHelpOption.description);
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string text = std::string("Usage: tuvik-cli ") + form_.name + " " + form_.syntax + "\n" +
                     form_.summary + "\nOptions:\n";
  // Pads to the widest entry plus two: "--seed N" (8) beside "-h, --help" (10) gets 4 spaces.
  for (const auto& row : rows)
    text += "  " + row.first + std::string(width - row.first.size() + 2, ' ') + row.second + "\n";
  text += "\nOptions come before the first file name; -- ends them.\n";
  return text;
}

}  // namespace tuvik::cli

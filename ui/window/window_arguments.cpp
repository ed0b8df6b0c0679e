#include "ui/window/window_arguments.h"

#include <QCommandLineParser>

#include "base/build_info.h"

namespace tuvik::ui {

namespace {

bool looksLikeOption(const QString& argument) { return argument.size() > 1 && argument.startsWith('-'); }

QString optionName(const QString& argument) {
  const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  return name.left(name.indexOf('='));
}

WindowArguments failed(const std::string& problem) {
  WindowArguments a;
  a.exitStatus = 2;
  a.err = "tuvik: " + problem + "\n" + kWindowUsage;
  return a;
}

}  // namespace

WindowArguments readWindowArguments(const QStringList& arguments, bool qtOptionsLeft) {
  const QStringList names = {"h", "help", "v", "version"};
  // The parser gets the options, then `--`, then the file names, told apart
  // here so that a file named like an option stays a file.
  QStringList forParser = {arguments.value(0, QStringLiteral("tuvik"))};
  qsizetype i = 1;
  for (; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == QLatin1String("--")) {
      ++i;
      break;
    }
    if (!looksLikeOption(argument)) break;
    if (!names.contains(optionName(argument))) {
      // Perhaps one of Qt's: the application object takes those out, and
      // the second reading decides.
      if (qtOptionsLeft) break;
      return failed("unknown option " + argument.toStdString());
    }
    forParser << argument;
  }
  forParser << QStringLiteral("--") << arguments.mid(i);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  // `--help=x` is the one way left to fail here.
  if (!parser.parse(forParser)) return failed(parser.errorText().toStdString());

  WindowArguments a;
  if (parser.isSet(help)) {
    a.exitStatus = 0;
    a.out = kWindowHelp;
  } else if (parser.isSet(version)) {
    a.exitStatus = 0;
    a.out = std::string("tuvik ") + kVersion + "\n";
  } else if (!qtOptionsLeft) {
    // The first file is the program; any further ones are ignored, as
    // they always were.
    a.file = parser.positionalArguments().value(0);
  }
  return a;
}

}  // namespace tuvik::ui

#include "listing/listing.h"

#include <algorithm>

#include "base/translation.h"
#include "model/command_table.h"

namespace tuvik {

namespace {

constexpr const char* kListingContext = "CommandListing";
constexpr const char* kUnknownCommand = QT_TRANSLATE_NOOP("CommandListing", "UNKNOWN COMMAND");

// Fills a listing text of the command table with the action's values. One
// pass, so a value that itself holds "{1}" is shown as typed.
std::string expand(const char* pattern, const Action& action) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '{' && p[1] && p[2] == '}') {
      switch (p[1]) {
        case '1':
          out += action.value1;
          p += 2;
          continue;
        case '2':
          out += action.value2;
          p += 2;
          continue;
        case 'k':
          // Only the first character of a key counts; an empty key shows as "".
          out += action.value1.substr(0, 1);
          p += 2;
          continue;
        default:
          break;
      }
    }
    out += *p;
  }
  return out;
}

class ListingBuilder {
 public:
  std::vector<ListingLine> build(const Program& program) {
    for (int n = 1; n <= kProcedureCount; ++n) {
      const Procedure& proc = program.procedure(n);
      if (actionCount(proc) == 0) continue;
      indent_ = 1;
      addListingLine(LineStyle::Plain, "");
      addListingLine(LineStyle::Plain, procedureHeading(n));
      addListingLine(LineStyle::Bold,
                     translated(kListingContext, QT_TRANSLATE_NOOP("CommandListing", "begin procedure")));
      indent_ = 2;
      for (int i = 1; i <= actionCount(proc);) i = listAction(proc, i);
      indent_ = 1;
      addListingLine(LineStyle::Bold,
                     translated(kListingContext, QT_TRANSLATE_NOOP("CommandListing", "end procedure")));
    }
    return std::move(lines_);
  }

 private:
  // A count the record cannot hold is read as the nearest one it can.
  static int actionCount(const Procedure& proc) { return std::clamp(proc.actionCount, 0, kMaxActions); }

  // Lists action i and its body; returns the position after them. A
  // controlling action at the end of its procedure has no body, and
  // nothing more is listed for it.
  int listAction(const Procedure& proc, int i) {
    if (i > actionCount(proc)) return i;
    const Action& action = proc.action(i);
    actionLine(action);
    if (isControllingCommand(action.code)) {
      ++indent_;
      const int next = listAction(proc, i + 1);
      --indent_;
      return next;
    }
    if (action.code == cmd::BeginBlock) return listBlock(proc, i);
    return i + 1;
  }

  // The Begin Block at i is listed; lists up to its End Block, which stands
  // at the level of the Begin Block. Without one the block takes the rest.
  int listBlock(const Procedure& proc, int i) {
    ++indent_;
    int j = i + 1;
    while (j <= actionCount(proc) && proc.action(j).code != cmd::EndBlock) j = listAction(proc, j);
    --indent_;
    if (j <= actionCount(proc)) actionLine(proc.action(j));
    return j + 1;
  }

  void actionLine(const Action& action) {
    ListingLine line = actionListingLine(action);
    line.indent = indent_;
    lines_.push_back(std::move(line));
  }

  void addListingLine(LineStyle style, std::string text) {
    lines_.push_back({indent_, style, std::move(text)});
  }

  int indent_ = 0;
  std::vector<ListingLine> lines_;
};

}  // namespace

ListingLine actionListingLine(const Action& action) {
  const CommandInfo* info = findCommand(action.code);
  if (!info) return {0, LineStyle::Italic, translated(kListingContext, kUnknownCommand)};
  const char* pattern =
      action.absolute == 1 && info->listTextAbsolute ? info->listTextAbsolute : info->listText;
  return {0, info->listStyle, expand(translated(kListingContext, pattern).c_str(), action)};
}

std::string procedureHeading(int n) {
  return translated(kListingContext, QT_TRANSLATE_NOOP("CommandListing", "PROCEDURE")) + " " +
         std::to_string(n);
}

std::vector<ListingLine> buildListing(const Program& program) { return ListingBuilder().build(program); }

}  // namespace tuvik

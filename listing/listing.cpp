#include "listing/listing.h"

#include <algorithm>

#include "model/commands.h"

namespace tuvik {

namespace {

constexpr const char* kUnknownCommand = "UNKNOWN COMMAND";

// Fills a listing text of the command table with the action's values. One
// pass, so a value that itself holds "{1}" is shown as typed.
std::string Expand(const char* pattern, const Kids_Action& action) {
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
  std::vector<ListingLine> Build(const Kids_Program& program) {
    for (int n = 1; n <= kProcedureCount; ++n) {
      const Kids_Proc& proc = program.proc(n);
      if (Count(proc) == 0) continue;
      indent_ = 1;
      AddListingLine(LineStyle::Plain, "");
      AddListingLine(LineStyle::Plain, "PROCEDURE " + std::to_string(n));
      AddListingLine(LineStyle::Bold, "begin procedure");
      indent_ = 2;
      for (int i = 1; i <= Count(proc);) i = ListAction(proc, i);
      indent_ = 1;
      AddListingLine(LineStyle::Bold, "end procedure");
    }
    return std::move(lines_);
  }

 private:
  // A count the record cannot hold is read as the nearest one it can.
  static int Count(const Kids_Proc& proc) { return std::clamp(proc.actionCount, 0, kMaxActions); }

  // Lists action i and its body; returns the position after them. A
  // controlling action at the end of its procedure has no body, and
  // nothing more is listed for it.
  int ListAction(const Kids_Proc& proc, int i) {
    if (i > Count(proc)) return i;
    const Kids_Action& action = proc.action(i);
    ActionLine(action);
    if (IsControllingCommand(action.code)) {
      ++indent_;
      const int next = ListAction(proc, i + 1);
      --indent_;
      return next;
    }
    if (action.code == cmd::BeginBlock) return ListBlock(proc, i);
    return i + 1;
  }

  // The Begin Block at i is listed; lists up to its End Block, which stands
  // at the level of the Begin Block. Without one the block takes the rest.
  int ListBlock(const Kids_Proc& proc, int i) {
    ++indent_;
    int j = i + 1;
    while (j <= Count(proc) && proc.action(j).code != cmd::EndBlock) j = ListAction(proc, j);
    --indent_;
    if (j <= Count(proc)) ActionLine(proc.action(j));
    return j + 1;
  }

  void ActionLine(const Kids_Action& action) {
    ListingLine line = actionListingLine(action);
    line.indent = indent_;
    lines_.push_back(std::move(line));
  }

  void AddListingLine(LineStyle style, std::string text) {
    lines_.push_back({indent_, style, std::move(text)});
  }

  int indent_ = 0;
  std::vector<ListingLine> lines_;
};

}  // namespace

ListingLine actionListingLine(const Kids_Action& action) {
  const CommandInfo* info = FindCommand(action.code);
  if (!info) return {0, LineStyle::Italic, kUnknownCommand};
  const char* pattern =
      action.absolute == 1 && info->listTextAbsolute ? info->listTextAbsolute : info->listText;
  return {0, info->listStyle, Expand(pattern, action)};
}

std::vector<ListingLine> BuildListing(const Kids_Program& program) { return ListingBuilder().Build(program); }

}  // namespace tuvik

#pragma once
// The listing of a program, in the current language: one line per action, indented by the
// nesting of repeats, conditions and blocks.

#include <string>
#include <vector>

#include "model/command_table.h"
#include "model/program.h"

namespace tuvik {

struct ListingLine {
  int indent = 0;  // tab characters in front
  LineStyle style = LineStyle::Plain;
  std::string text;
  bool operator==(const ListingLine&) const = default;
};

std::vector<ListingLine> buildListing(const Program& program);

// The line that heads procedure n.
std::string procedureHeading(int n);

// The line that lists one action, without its indent.
ListingLine actionListingLine(const Action& action);

}  // namespace tuvik

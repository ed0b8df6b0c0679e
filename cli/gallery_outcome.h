#pragma once
// How a program of the gallery ended, and how each ending is shown: on the
// progress line, on the page's card and in its summary, and on the contact
// sheet. One row per ending.

#include <cstddef>
#include <iterator>

namespace tuvik::cli {

enum class Outcome { Finished, TimedOut, Failed, Unreadable, Crashed };

// "%1" in a text stands for the timeout in seconds.
struct OutcomeRow {
  Outcome outcome;
  const char* word;         // the progress line, and the sheet's caption
  const char* cssClass;     // the card's class, which colours it
  const char* cardText;     // the card's badge
  const char* summaryText;  // after its count in the page's summary
  unsigned frameColor;      // the sheet's frame around the picture, 0xRRGGBB
  bool captioned;           // whether the sheet shows the word under the name
  unsigned captionColor;
};

inline constexpr OutcomeRow kOutcomes[] = {
    {Outcome::Finished, "finished", "finished", "finished", "finished", 0xdfe3e8, false, 0},
    {Outcome::TimedOut, "stopped by the timeout", "timeout", "still running after %1 s",
     "still running after %1 s, stopped", 0xfb8c00, true, 0xe65100},
    {Outcome::Failed, "ended by an error", "error", "ended by an error", "ended by an error", 0xe53935, true,
     0xc62828},
    {Outcome::Unreadable, "could not be read", "unreadable", "could not be read", "could not be read",
     0xe53935, true, 0xc62828},
    {Outcome::Crashed, "crashed", "crashed", "crashed", "crashed", 0xe53935, true, 0xc62828},
};

// A row's place is its outcome's value; the page's summary counts in this
// order.
constexpr bool outcomesInOrder() {
  for (size_t i = 0; i < std::size(kOutcomes); ++i)
    if (static_cast<size_t>(kOutcomes[i].outcome) != i) return false;
  return true;
}
static_assert(outcomesInOrder());

inline const OutcomeRow& outcomeRow(Outcome outcome) { return kOutcomes[static_cast<size_t>(outcome)]; }

}  // namespace tuvik::cli

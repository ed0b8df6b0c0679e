#pragma once
// How a program of the gallery ended, and how each ending is shown: on the
// progress line, on the page's card and in its summary, and on the contact
// sheet. One row per ending.

#include <QtGlobal>
#include <cstddef>
#include <iterator>

namespace tuvik::cli {

enum class Outcome { Finished, TimedOut, Failed, Unreadable, Crashed };

// "%1" in a text stands for the timeout in seconds. The words are
// translated through the "GalleryOutcome" context on the page and the
// sheet; the progress line stays English, as scripts read it.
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
    {Outcome::Finished, QT_TRANSLATE_NOOP("GalleryOutcome", "finished"), "finished",
     QT_TRANSLATE_NOOP("GalleryOutcome", "finished"), QT_TRANSLATE_NOOP("GalleryOutcome", "finished"),
     0xdfe3e8, false, 0},
    {Outcome::TimedOut, QT_TRANSLATE_NOOP("GalleryOutcome", "stopped by the timeout"), "timeout",
     QT_TRANSLATE_NOOP("GalleryOutcome", "still running after %1 s"),
     QT_TRANSLATE_NOOP("GalleryOutcome", "still running after %1 s, stopped"), 0xfb8c00, true, 0xe65100},
    {Outcome::Failed, QT_TRANSLATE_NOOP("GalleryOutcome", "ended by an error"), "error",
     QT_TRANSLATE_NOOP("GalleryOutcome", "ended by an error"),
     QT_TRANSLATE_NOOP("GalleryOutcome", "ended by an error"), 0xe53935, true, 0xc62828},
    {Outcome::Unreadable, QT_TRANSLATE_NOOP("GalleryOutcome", "could not be read"), "unreadable",
     QT_TRANSLATE_NOOP("GalleryOutcome", "could not be read"),
     QT_TRANSLATE_NOOP("GalleryOutcome", "could not be read"), 0xe53935, true, 0xc62828},
    {Outcome::Crashed, QT_TRANSLATE_NOOP("GalleryOutcome", "crashed"), "crashed",
     QT_TRANSLATE_NOOP("GalleryOutcome", "crashed"), QT_TRANSLATE_NOOP("GalleryOutcome", "crashed"), 0xe53935,
     true, 0xc62828},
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

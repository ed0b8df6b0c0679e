#pragma once
// The gallery's part in the GUI library (cli/gui/, built into
// libtuvik_gui.so): the page and the contact sheet, which need Qt's GUI
// library for their pictures and fonts. tuvik-cli runs the programs and
// hands over what they left.

#include <string>
#include <vector>

#include "cli/gallery_outcome.h"
#include "listing/listing.h"

namespace tuvik::cli {

// One program of the gallery, as its run and its listing left it.
struct GalleryProgram {
  std::string name;  // as named on the command line
  Outcome outcome = Outcome::Finished;
  std::vector<std::string> messages;  // what the run said, a line each
  int exitStatus = 0;                 // a crashed run's: 128 + its signal, or its own
  std::string png;                    // the picture the run wrote; empty when none
  bool listed = false;                // whether it could be read for its listing
  std::vector<ListingLine> listing;
};

class GalleryParts {
 public:
  virtual ~GalleryParts() = default;

  // The sheet's captions need fonts, and fonts the GUI application: made
  // before the runs start.
  virtual void prepareFonts() = 0;
  // Writes the page to `pageFile` and, unless `sheetFile` is empty, the
  // contact sheet, each replacing only a regular file or taking a new name
  // and leaving the old file whole on failure. `unfinished`: the gallery
  // was stopped and `programs` are those that finished, as the page says.
  // Returns 0, or 1 after telling stderr which file could not be written.
  virtual int write(const std::vector<GalleryProgram>& programs, const std::string& timeout,
                    const std::string& pageFile, const std::string& sheetFile, bool unfinished) = 0;
};

// The entry point of libtuvik_gui.so that hands out its parts, a
// GalleryParts* (*)().
inline constexpr const char* kGalleryPartsEntry = "tuvikGalleryParts";

}  // namespace tuvik::cli

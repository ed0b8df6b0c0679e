#include "draw/gui/metafile_library.h"

#include <gtest/gtest.h>

namespace tuvik {
namespace {

// How many of the given entry points were not found.
template <typename... F>
int missing(F... entries) {
  return ((entries == nullptr ? 1 : 0) + ...);
}

// Every entry point the picture reader calls is there in the installed
// libraries; a misspelt name would only show on the first metafile.
TEST(LibrariesOnDemand, MetafileEntryPointsResolve) {
  const WmfLibrary& w = wmfLibrary();
  EXPECT_TRUE(w.loaded);
  EXPECT_EQ(missing(w.apiCreate, w.apiDestroy, w.svgFunction, w.memOpen, w.memClose, w.scan, w.displaySize,
                    w.streamCreate, w.play),
            0);
  EXPECT_TRUE(emfLibrary().loaded);
  EXPECT_EQ(missing(emfLibrary().convert), 0);
}

}  // namespace
}  // namespace tuvik

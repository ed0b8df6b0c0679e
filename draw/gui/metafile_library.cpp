/*
 * Opens the two metafile converters at run time and fills a table of function pointers for each.
 * Each table is kept for the rest of the run, so a failed opening is not retried. Callers check
 * `loaded` before using a pointer.
 */
#include "draw/gui/metafile_library.h"

#include "base/shared_library.h"

namespace tuvik {

namespace {

WmfLibrary openWmf() {
  using W = WmfLibrary;
  const std::vector<LibraryFile<W>> files = {
      {"libwmf-0.2.so.7",
       {
           {"wmf_api_create", &W::apiCreate},
           {"wmf_api_destroy", &W::apiDestroy},
           {"wmf_svg_function", &W::svgFunction},
           {"wmf_mem_open", &W::memOpen},
           {"wmf_mem_close", &W::memClose},
           {"wmf_scan", &W::scan},
           {"wmf_display_size", &W::displaySize},
           {"wmf_stream_create", &W::streamCreate},
           {"wmf_play", &W::play},
       }},
  };
  WmfLibrary lib;
  // An empty result counts as success; anything else leaves `loaded` false, even if some pointers
  // were filled.
  lib.loaded = loadEntryPoints(lib, files).empty();
  return lib;
}

EmfLibrary openEmf() {
  using E = EmfLibrary;
  const std::vector<LibraryFile<E>> files = {{"libemf2svg.so.1", {{"emf2svg", &E::convert}}}};
  EmfLibrary lib;
  lib.loaded = loadEntryPoints(lib, files).empty();
  return lib;
}

}  // namespace

const WmfLibrary& wmfLibrary() {
  static const WmfLibrary lib = openWmf();
  return lib;
}

const EmfLibrary& emfLibrary() {
  static const EmfLibrary lib = openEmf();
  return lib;
}

}  // namespace tuvik

#pragma once
// The metafile converters, opened on the first .wmf or .emf picture only.

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace tuvik {

struct WmfLibrary {
  decltype(&::wmf_api_create) apiCreate = nullptr;
  decltype(&::wmf_api_destroy) apiDestroy = nullptr;
  decltype(&::wmf_svg_function) svgFunction = nullptr;
  decltype(&::wmf_mem_open) memOpen = nullptr;
  decltype(&::wmf_mem_close) memClose = nullptr;
  decltype(&::wmf_scan) scan = nullptr;
  decltype(&::wmf_display_size) displaySize = nullptr;
  decltype(&::wmf_stream_create) streamCreate = nullptr;
  decltype(&::wmf_play) play = nullptr;
  bool loaded = false;
};

struct EmfLibrary {
  decltype(&::emf2svg) convert = nullptr;
  bool loaded = false;
};

// Opened once, on the first call; `loaded` is false when the library or one
// of its entry points is missing, and the picture then is not readable.
const WmfLibrary& wmfLibrary();
const EmfLibrary& emfLibrary();

}  // namespace tuvik

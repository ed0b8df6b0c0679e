#include "draw/metafile_library.h"

#include "base/shared_library.h"

namespace tuvik {

namespace {

WmfLibrary openWmf() {
  WmfLibrary lib;
  SharedLibrary wmf("libwmf-0.2.so.7");
  wmf.resolve(lib.apiCreate, "wmf_api_create");
  wmf.resolve(lib.apiDestroy, "wmf_api_destroy");
  wmf.resolve(lib.svgFunction, "wmf_svg_function");
  wmf.resolve(lib.memOpen, "wmf_mem_open");
  wmf.resolve(lib.memClose, "wmf_mem_close");
  wmf.resolve(lib.scan, "wmf_scan");
  wmf.resolve(lib.displaySize, "wmf_display_size");
  wmf.resolve(lib.streamCreate, "wmf_stream_create");
  wmf.resolve(lib.play, "wmf_play");
  if (!wmf.ok()) return {};
  lib.loaded = true;
  return lib;
}

EmfLibrary openEmf() {
  EmfLibrary lib;
  SharedLibrary emf("libemf2svg.so.1");
  emf.resolve(lib.convert, "emf2svg");
  if (!emf.ok()) return {};
  lib.loaded = true;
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

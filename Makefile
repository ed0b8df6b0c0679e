# The two commands of a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
ARGS       ?=
FUZZ_SECONDS ?= 60
# Where `make install` puts the programs, their library, data and manual pages.
PREFIX     ?= /usr/local
# The lint step of `make test`: the format of every source, and clang-tidy
# over the program's folders (TUVIK_LINT=0 skips clang-tidy while you iterate).
TUVIK_LINT ?= 1
# Folders clang-tidy reads (fuzz/ only builds with clang as a fuzzer). The
# tests and benchmarks follow the same rules; their headers make clang-tidy
# several times slower, so a developer's `make test` leaves them to CI (or to
# make lint LINT_DIRS="tests bench").
LINT_DIRS  ?= base model vars env draw listing sound interp cli ui tools
# CI (CI=true) reads the tests and benchmarks as well.
ifneq ($(CI),)
LINT_DIRS += tests bench
endif

.PHONY: all setup build build-tests run test layers lint asan fuzz bench install package package-test clean format

all: build

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tuvik $(ARGS)

# The build with every test and warnings as errors.
build-tests: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVIK_TESTS=ON -DTUVIK_WERROR=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Format and lint first (they are the quickest to fail), then every test,
# then the core and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (offscreen; the virtual-screen tests are not
# built there).
# Left out of the sanitizer run: the virtual-screen tests (that build has no
# program to start).
ASAN_EXCLUDE ?= '^x11[.]'
test: layers build-tests lint asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -E $(ASAN_EXCLUDE)

# Every #include against the layer table of CONTRIBUTING.md.
layers:
	@python3 scripts/check_layers.py .

lint: build-tests
	@echo "== clang-format"
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
ifeq ($(TUVIK_LINT),0)
	@echo "clang-tidy skipped (TUVIK_LINT=0)"
else
	@echo "== clang-tidy"
	@git ls-files $(addsuffix /*.cpp,$(LINT_DIRS)) | sed 's|^|$(CURDIR)/|' > $(BUILD)/lint-files.txt
	@nice -n 5 run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet $$(cat $(BUILD)/lint-files.txt) > $(BUILD)/lint.log 2>&1 \
	  || { grep -E 'warning:|error:' $(BUILD)/lint.log | sort -u; echo "clang-tidy failed: $(BUILD)/lint.log"; exit 1; }
endif

asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUVIK_SANITIZE=ON -DTUVIK_TESTS=ON -DTUVIK_CORE_ONLY=OFF -DTUVIK_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# libFuzzer with clang; each target runs FUZZ_SECONDS and grows its corpus.
fuzz: setup
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUVIK_SANITIZE=ON -DTUVIK_CORE_ONLY=ON -DTUVIK_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in fuzz/*_fuzz.cpp; do n=$$(basename $$t .cpp); \
	  echo "== $$n"; mkdir -p fuzz/corpus/$$n; \
	  $(FUZZ_BUILD)/$$n -max_total_time=$(FUZZ_SECONDS) -max_len=4096 fuzz/corpus/$$n || exit 1; done

bench: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVIK_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tuvik_bench
	$(BUILD)/tuvik_bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package (tuvik_VERSION_ARCH.deb in the build folder), installed
# under /usr. package-test also checks it with lintian and installs and
# removes it, so it needs root; `make test` does not run it.
package: build
	@cmake --build $(BUILD) --target package

package-test: build
	bash scripts/package-test $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

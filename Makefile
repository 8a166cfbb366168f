# Quick start: `make demo` builds and runs the main job, `make test` builds
# and runs every test: the plain build on Qt 6 and on Qt 5.15, the
# AddressSanitizer and
# UndefinedBehaviorSanitizer build, the thread tests under ThreadSanitizer,
# and a short bounded run of each fuzz target.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_DIR ?= build-fuzz
QT5_DIR ?= build-qt5
SIDE_BY_SIDE_DIR ?= build-side-by-side
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 20
FUZZ_TARGETS = parse symbol_strings format translation_file
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build test test-plain test-qt5 test-side-by-side test-asan test-tsan test-fuzz fuzz-build demo bench fuzz install docs clean

all: build

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j$(JOBS)

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# The default build is on Qt 6; the plain suite, with the installed-package
# consumer, also runs on Qt 5.15.
test-qt5: deps
	cmake -S . -B $(QT5_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNVUNITS_QT_MAJOR=5 -DNVUNITS_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(QT5_DIR) -j$(JOBS)
	ctest --test-dir $(QT5_DIR) --output-on-failure -j$(JOBS)

# Both builds installed into one prefix, with a consumer of each.
test-side-by-side: test-plain test-qt5
	cmake -DQT6_BUILD=$(abspath $(BUILD_DIR)) -DQT5_BUILD=$(abspath $(QT5_DIR)) -DSOURCE_DIR=$(CURDIR) \
	  -DROOT=$(abspath $(SIDE_BY_SIDE_DIR)) -P tests/package/side-by-side.cmake

test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DNVUNITS_SANITIZE=address,undefined -DNVUNITS_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j$(JOBS)

# The thread tests under ThreadSanitizer. Its shadow memory can clash with
# the wide address randomisation of newer kernels, so the tests run without
# randomisation where the system lets a process turn it off.
NO_ASLR := $(shell setarch $$(uname -m) -R true >/dev/null 2>&1 && echo "setarch $$(uname -m) -R")
test-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DNVUNITS_SANITIZE=thread -DNVUNITS_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(TSAN_DIR) -j$(JOBS)
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  $(NO_ASLR) ctest --test-dir $(TSAN_DIR) --output-on-failure -R '^Threads'

# libFuzzer targets (clang, ASan+UBSan). New inputs go to $(FUZZ_DIR)/corpus;
# the seeds in fuzz/corpus are read, never written.
fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNVUNITS_FUZZ=ON \
	  -DNVUNITS_BUILD_TESTS=OFF -DBUILD_TESTING=OFF -DNVUNITS_BUILD_BENCHMARKS=OFF -DNVUNITS_BUILD_TOOLS=OFF \
	  -DNVUNITS_BUILD_EXAMPLES=OFF -DNVUNITS_BUILD_WIDGETS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j$(JOBS)

define run-fuzz
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/artifacts/$$t; \
	  echo "fuzz_$$t: $(1) s"; \
	  $(FUZZ_DIR)/lib/fuzz_$$t -max_total_time=$(1) -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -dict=fuzz/unit_text.dict \
	    -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t/ $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t; \
	done
endef

fuzz: fuzz-build
	$(call run-fuzz,$(FUZZ_SECONDS))

# A short run of each target, so that a broken target fails the build.
test-fuzz: fuzz-build
	$(call run-fuzz,$(FUZZ_TEST_SECONDS))

test: test-plain test-qt5 test-side-by-side test-asan test-tsan test-fuzz

# The converter window too, when there is a display to show it on.
demo: build
	@sh scripts/demo.sh $(BUILD_DIR)
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ] && [ -x $(BUILD_DIR)/bin/converter ]; then $(BUILD_DIR)/bin/converter; fi

install: build
	cmake --install $(BUILD_DIR) --prefix $(or $(PREFIX),/usr/local)

# The API reference of the exported headers, as HTML. The Doxyfile fails on
# any warning, so an undocumented exported member stops it (the plain tests
# run the same check).
DOCS_DIR ?= $(BUILD_DIR)/docs
VERSION := $(shell sed -nE 's/^project.NvCoreUnitsUI VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
docs: deps
	( cat Doxyfile; echo "OUTPUT_DIRECTORY = $(DOCS_DIR)"; echo "PROJECT_NUMBER = $(VERSION)" ) | doxygen -
	@echo "API reference: $(DOCS_DIR)/html/index.html"

# Benchmarks: a Release build of its own; each program runs with repetitions
# and writes JSON, and the report prints the medians and the target ratios.
# The repetitions of a program's cases are interleaved, so that a case and
# its baseline share the slow and fast spells of a shared machine instead of
# each landing in one. CALLGRIND=1 adds instruction counts and sets each
# ratio beside the ratio of the counts. scripts/bench-cli.py then times the
# nvunits tool as whole processes beside GNU units and plain C.
BENCH_DIR ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DNVUNITS_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j$(JOBS)
	rm -f $(BENCH_DIR)/bench-*.json
	@set -e; for p in $(BENCH_DIR)/bin/bench_*; do \
	  echo "== $$p"; \
	  $$p --benchmark_repetitions=10 --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true \
	      --benchmark_report_aggregates_only=true \
	      --benchmark_out=$(BENCH_DIR)/bench-$$(basename $$p).json --benchmark_out_format=json; \
	done
	python3 scripts/bench-cli.py --bin $(BENCH_DIR)/bin --out $(BENCH_DIR)/bench-cli.json $(if $(CALLGRIND),--callgrind)
	python3 scripts/bench-report.py $(if $(CALLGRIND),--callgrind $(BENCH_DIR)/bin) $(BENCH_DIR)/bench-*.json

clean:
	rm -rf $(BUILD_DIR) $(QT5_DIR) $(SIDE_BY_SIDE_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(BENCH_DIR)

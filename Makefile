# Quick start: `make demo` builds and runs the main job, `make test` builds
# and runs every test (plain build, then the sanitizer build).
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build test test-plain test-asan test-tsan demo bench fuzz install clean

all: build

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j$(JOBS)

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DNVUNITS_SANITIZE=address,undefined -DNVUNITS_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j$(JOBS)

test: test-plain test-asan

demo: build
	@sh scripts/demo.sh $(BUILD_DIR)

install: build
	cmake --install $(BUILD_DIR) --prefix $(or $(PREFIX),/usr/local)

# Benchmarks: a Release build of its own; each program runs with repetitions
# and writes JSON, and the report prints the medians and the target ratios.
# CALLGRIND=1 adds instructions per call of the per-call cases.
BENCH_DIR ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DNVUNITS_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j$(JOBS)
	rm -f $(BENCH_DIR)/bench-*.json
	@set -e; for p in $(BENCH_DIR)/bin/bench_*; do \
	  echo "== $$p"; \
	  $$p --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	      --benchmark_out=$(BENCH_DIR)/bench-$$(basename $$p).json --benchmark_out_format=json; \
	done
	python3 scripts/bench-report.py $(if $(CALLGRIND),--callgrind $(BENCH_DIR)/bin) $(BENCH_DIR)/bench-*.json

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR)

# Two entry points: `make run` builds only the host and plays the game in the terminal, `make test` builds and runs
# every test.
JOBS ?= $(shell nproc)
BUILD ?= build/release
ARGS ?=

.PHONY: run test bench sanitize fuzz deps configure build clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lanebattle
	$(BUILD)/app/lanebattle play $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/asan -j $(JOBS) --output-on-failure

# Only the fuzz targets, built with clang under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, then each
# run for FUZZ_SECONDS from its seeds in fuzz/corpus/<target>. New inputs go to build/fuzz/corpus, never into the
# repository; the first target that finds a crash stops the run, its input kept in build/fuzz/found/<target>.
FUZZ_SECONDS ?= 20
# A fixed seed makes a run repeatable: the same binary tries the same inputs in the same order.
FUZZ_SEED ?= 1
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	@for t in build/fuzz/fuzz/fuzz_*; do \
	  name=$${t##*/fuzz_}; mkdir -p build/fuzz/corpus/$$name build/fuzz/found/$$name; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  "$$t" -seed=$(FUZZ_SEED) -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/found/$$name/ build/fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

# Every benchmark program in turn, each figure the median of BENCH_REPS runs; stops at the first that fails.
BENCH_REPS ?= 5
bench: build
	@found=0; for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; found=1; \
	  "$$b" --benchmark_repetitions=$(BENCH_REPS) --benchmark_report_aggregates_only=true || exit 1; \
	done; \
	[ $$found = 1 ] || { echo "no benchmark programs in $(BUILD)/bench (is libbenchmark-dev installed?)"; exit 1; }

clean:
	rm -rf build

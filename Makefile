BUILD ?= build
JOBS ?= $(shell nproc)
BENCH_BUILD ?= build-release

.PHONY: all deps configure build check check-sanitize check-sanitize-readers fuzz clean run-example \
	examples bench bench-build bench-check bench-quick bench-oliview text-order

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJD_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# With JD_NO_SKIP set (.ci/run sets it) a skipped test fails the run:
# scripts/install-deps installs every tool a test needs (clang-format, Xvfb,
# 7z), so a skip there means a check did not run.
check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300 -O Testing/ctest-check.log
	@scripts/no-skips $(BUILD)/Testing/ctest-check.log

# Every example position of examples/ computed by `jointdesign -refresh` into
# build/examples/<position>/, its print list and plot file rendered as PDFs
# beside them by oliview.  Builds only the three programs and the data they
# read, not the test programs.
run-example: configure
	@cmake --build $(BUILD) -j $(JOBS) --target jointdesign jointview oliview_program \
		annex_files profile_catalogues pictures
	@scripts/run-examples $(BUILD)

# Rewrites the example positions' input and title files from their source
# (examples/make_examples.cpp), computes them and pins the print lists of
# the examples whose verdict was checked by hand; it also rewrites the joint
# file's fixture in which every value has its own (examples/every_field.h).
examples: build
	@DATA=$(abspath $(BUILD))/data $(BUILD)/examples/make_examples examples
	@$(BUILD)/examples/make_every_field tests/joint/data/every_field.INP
	@scripts/run-examples --pin $(BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
# the out-of-memory death tests (label no_sanitizer) are left out.  .ci/run
# runs it after make check, then refreshes the examples with the sanitized
# jointdesign (scripts/run-examples --check build-sanitize).
SANITIZE_BUILD ?= build-sanitize
check-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJD_WERROR=ON \
		-DJD_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600 -LE no_sanitizer \
		-O Testing/ctest-check.log
	@scripts/no-skips $(SANITIZE_BUILD)/Testing/ctest-check.log

# The suites of the modules that read outside input (text fields and
# settings, annex files, print options, catalogues and section files, part
# records) under the same sanitizers: only their libraries and test
# programs are built.  .ci/run runs this after make check; the whole
# sanitized suite would not fit its time (CONTRIBUTING.md).  Add
# "components joint" for the component records and the joint file.
SANITIZE_READERS ?= platform foundation annex printlist sections parts oliview
empty :=
space := $(empty) $(empty)
check-sanitize-readers: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJD_WERROR=ON \
		-DJD_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target annex_files profile_catalogues \
		$(addprefix tests_,$(SANITIZE_READERS))
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600 -LE no_sanitizer \
		-L '^($(subst $(space),|,$(SANITIZE_READERS)))$$'

# Every fuzz target for FUZZ_SECONDS (default 60) each; not part of check.
fuzz: deps
	@scripts/fuzz

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)

# The benchmark table of the refresh run (bench/README.md), built in Release
# in build-release/.  The default is the honest run: every row repeated
# BENCH_REPETITIONS times, the rows interleaved in random order, the medians
# reported, the process pinned to one core (BENCH_CORE) where taskset is
# there.  `make bench-quick` runs every row once, unpinned.  BENCH_ARGS
# passes further options (a filter) to both.
BENCH_REPETITIONS ?= 5
BENCH_CORE ?= 1
BENCH_PIN = $(shell command -v taskset >/dev/null 2>&1 && echo taskset -c $(BENCH_CORE))
BENCH_HONEST = --benchmark_repetitions=$(BENCH_REPETITIONS) \
	--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

bench-build: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target jd_bench jointdesign annex_files profile_catalogues pictures

# Before the table: every row starts from the state of a fresh process (the
# print lists of a combinations row and of a refresh row byte for byte
# alone, after each other and after themselves).
bench-check: bench-build
	@DATA=$(abspath $(BENCH_BUILD))/data $(BENCH_BUILD)/bench/jd_bench . \
		$(BENCH_BUILD)/bin/jointdesign --jd-check-rows

bench: bench-check
	@DATA=$(abspath $(BENCH_BUILD))/data $(BENCH_PIN) $(BENCH_BUILD)/bench/jd_bench . \
		$(BENCH_BUILD)/bin/jointdesign $(BENCH_HONEST) $(BENCH_ARGS)

bench-quick: bench-check
	@DATA=$(abspath $(BENCH_BUILD))/data $(BENCH_BUILD)/bench/jd_bench . \
		$(BENCH_BUILD)/bin/jointdesign $(BENCH_ARGS)

# The order of the programs' functions, read-only and writable data
# (cmake/text-order.txt) rewritten from a run of the bench build's
# jointdesign under valgrind on the bare start and every example refresh
# (scripts/text-order).  Rewrite it when the code a refresh runs has moved
# much; a stale order only costs page faults.
text-order: bench-build
	@scripts/text-order $(BENCH_BUILD) cmake/text-order.txt

# Rendering speed of the print-list viewer (bench/README.md): every example
# print list to a PDF, built in Release in build-release/.
bench-oliview: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target oliview_bench
	@$(BENCH_BUILD)/bench/oliview_bench . $(BENCH_ARGS)

# The two commands of the README.
BUILD ?= build
JOBS ?= $(shell nproc)
# Warnings as errors: WERROR=ON (as .ci/run builds) or OFF; unset, a build
# folder keeps what it was configured with (OFF at first).
WERROR ?=
CONFIGURE = cmake -S . -G Ninja $(if $(WERROR),-DVUZO_WERROR=$(WERROR))

.PHONY: all deps build run test test-sanitize coverage bench fuzz clean demo format format-check function-size

all: build

# What the build and the tests need, installed when missing (quick when
# nothing is).
deps:
	@.ci/install-deps

build: deps
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@$(BUILD)/bin/vuzo-demo demo/folder

# Start vuzo on the demo folder: its files lie in demo/folder, drive C: of
# the demo's factor sets and archive is demo/folder/drive_c, and drive A: of
# the back-up demo/folder/drive_a.
run: demo
	@cd demo/folder && VUZO_DRIVE_C="$(CURDIR)/demo/folder/drive_c" \
	  VUZO_DRIVE_A="$(CURDIR)/demo/folder/drive_a" \
	  VUZO_PRINTER="$(CURDIR)/demo/folder/printer.txt" \
	  PATH="$(CURDIR)/$(BUILD)/bin:$$PATH" "$(CURDIR)/$(BUILD)/bin/vuzo"

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The unit, screen and whole-program tests once more, built with the address
# and undefined-behaviour sanitizers.
test-sanitize: deps
	@$(CONFIGURE) -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DVUZO_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS) -E '^e2e_'

# Line and branch coverage of the tests: a Debug build with --coverage in a
# folder of its own, every test run there (the tmux runs too: the programs
# they start are the instrumented ones), then gcovr's figures for each top
# folder of the product code and an HTML report of every file in
# $(BUILD)-coverage/coverage/index.html. Branches that only an exception
# throw takes, or that the compiler made unreachable, are not counted.
COVERAGE = $(BUILD)-coverage
coverage: deps
	@$(CONFIGURE) -B $(COVERAGE) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=--coverage \
	  -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
	@cmake --build $(COVERAGE) -j $(JOBS)
	@find $(COVERAGE) -name '*.gcda' -delete
	@cd $(COVERAGE) && ctest --output-on-failure -j $(JOBS)
	@mkdir -p $(COVERAGE)/coverage
	@gcovr -r . --object-directory $(COVERAGE) -j $(JOBS) --exclude-directories '$(COVERAGE)/CMakeFiles' \
	  $(foreach f,platform data screenlib vuzo utilities,--filter '$(f)/') \
	  --exclude-throw-branches --exclude-unreachable-branches \
	  --html-details $(COVERAGE)/coverage/index.html --json-summary $(COVERAGE)/coverage/summary.json
	@tests/coverage/per_folder.py $(COVERAGE)/coverage/summary.json
	@echo "coverage: report in $(COVERAGE)/coverage/index.html"

# The benchmark suite on a Release build: each figure beside its baseline,
# measured alternately in the same run, and their ratio. BENCH_ARGS passes
# Google Benchmark's options (--benchmark_filter=Lookup ...).
bench: deps
	@$(CONFIGURE) -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)-release -j $(JOBS) --target vuzo_bench
	@$(BUILD)-release/bin/vuzo_bench $(BENCH_ARGS)

# The fuzz targets of fuzz/ (libFuzzer, built by clang with the address and
# undefined-behaviour sanitizers in a folder of their own), each run for
# FUZZ_SECONDS over its seed corpus; FUZZ_TARGETS names some of them
# (FUZZ_TARGETS="records vuzo_run"), all by default.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS ?=
fuzz: deps
	@cmake -S . -G Ninja -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVUZO_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	@fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Every .cpp and .h of the tree in the layout of .clang-format (clang-format
# 14): format-check fails on the first file that differs, format rewrites
# them.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES)
	@echo "format-check: $(words $(FORMAT_FILES)) files as .clang-format lays them out"

format: deps
	@clang-format -i $(FORMAT_FILES)

# No function of the programs' folders over FUNCTION_SIZE_LINES lines, as
# clang-tidy's readability-function-size counts them (the body's lines,
# blank and comment lines among them): each .cpp checked on its own, JOBS at
# a time, with the flags of the build folder's compile_commands.json less
# its warnings (the build reports those); any finding fails.
FUNCTION_SIZE_FILES = $(shell git ls-files 'platform/*.cpp' 'data/*.cpp' 'screenlib/*.cpp' 'vuzo/*.cpp' 'utilities/*.cpp')
FUNCTION_SIZE_LINES = 60
function-size: deps
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@out=$$(printf '%s\n' $(FUNCTION_SIZE_FILES) | xargs -P $(JOBS) -n 1 clang-tidy -p $(BUILD) --quiet \
	  --extra-arg=-w --checks='-*,readability-function-size' --warnings-as-errors='*' \
	  --config='{CheckOptions: [{key: readability-function-size.LineThreshold, value: $(FUNCTION_SIZE_LINES)}]}' \
	  2>&1) || { printf '%s\n' "$$out" | grep -vE '^[0-9]+ .*generated\.$$'; \
	  echo "function-size: the functions above are over $(FUNCTION_SIZE_LINES) lines, or a file failed to parse"; exit 1; }
	@echo "function-size: $(words $(FUNCTION_SIZE_FILES)) files, no function over $(FUNCTION_SIZE_LINES) lines"

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-coverage $(BUILD)-release $(BUILD)-fuzz demo/folder

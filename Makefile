BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake arguments, e.g. CMAKE_ARGS=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
CMAKE_ARGS ?=
# The Makefile is the developers' build: a warning stops it (WERROR=OFF lets
# it warn and go on, as a plain cmake build does).
WERROR ?= ON
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEKLOR_WERROR=$(WERROR) \
  $(CMAKE_ARGS)

.PHONY: all build run test sanitize bench proof powl-error install format schema pictures clean

all: build

# The packages the program needs (run) or the suite too (test), installed in
# one go when missing.
PACKAGES = tools/packages

# The program alone: no test package is needed.  The build folder is
# configured again each time (a fraction of a second) with the choices its
# cache holds, the tests included after a make test; when those no longer
# configure (a test package gone, or the configure of a make test that
# failed), the program is configured alone, so that make run works after any
# make test.
build:
	@$(PACKAGES) run
	@$(CONFIGURE) --log-level=WARNING >/dev/null 2>&1 || { \
	  echo "The build folder does not configure as it is; configuring the program alone."; \
	  $(CONFIGURE) -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF; }
	cmake --build $(BUILD) -j $(JOBS) --target teklor

run: build
	./$(BUILD)/teklor

# The whole suite: unit tests, real-terminal scenarios, the set-up test;
# the benchmarks are built too, so that they keep compiling.
test:
	@$(PACKAGES) test
	$(CONFIGURE) -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer, UBSan and the library's
# assertions, scripted sessions and terminal scenarios included.
SANITIZE_BUILD ?= build-sanitize
sanitize:
	@$(PACKAGES) test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTEKLOR_SANITIZE=ON \
	  -DTEKLOR_WERROR=$(WERROR) -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -LE setup

# The engine's benchmarks (plain and cached searches side by side, the
# rating of one drive), then whole processes against one that only exits.
bench:
	@$(PACKAGES) test
	$(CONFIGURE) -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS) --target teklor_bench process_times teklor
	./$(BUILD)/tests/bench/teklor_bench
	bash tests/bench/processes.sh ./$(BUILD)/teklor ./$(BUILD)/tests/bench/process_times

# Checks the ratings' faster powers against powl at every positive finite
# single-precision argument: the viscosity law for both oils (and its tables
# at every temperature they cover), the speed factor; and the general number
# form's digits of every such single (some minutes each on 8 threads;
# PROOF=speed, viscosity, viscosity-table or digits runs one check alone).
PROOF ?=
proof:
	@$(PACKAGES) run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target power_proof
	./$(BUILD)/power_proof $(PROOF)

# Measures powl's error against a quadruple-precision power over the
# arguments the ratings raise to a power, and checks every result inside the
# interval the faster powers allow it (SAMPLES per family, about a minute).
SAMPLES ?= 4000000
powl-error:
	@$(PACKAGES) run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target powl_error
	./$(BUILD)/powl_error $(SAMPLES)

# Installs the program, optimised and stripped of its debugging information,
# and its manual page under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The JSON Schemas of the machine-readable output, made from the program's
# field lists (the suite checks that doc/ holds these), in the program's own
# language whatever the caller's locale says.
schema: build
	./$(BUILD)/teklor --lang hu fields --schema check > doc/teklor-check.schema.json
	./$(BUILD)/teklor --lang hu fields --schema size > doc/teklor-size.schema.json

# The pictures of doc/ the README shows: the default drive's drawing (dated
# as the suite checks it) and the first page of its calculation record, with
# rsvg-convert and Chromium; in the program's own language, as the suite
# checks them.
PICTURE_DATE = 1798156800
pictures: build
	SOURCE_DATE_EPOCH=$(PICTURE_DATE) ./$(BUILD)/teklor --lang hu check --svg doc/drawing.svg
	rsvg-convert -d 100 -p 100 -b white doc/drawing.svg -o doc/drawing.png
	SOURCE_DATE_EPOCH=$(PICTURE_DATE) ./$(BUILD)/teklor --lang hu check --html $(BUILD)/record.html \
	    --title "Szállítószalag hajtóműve" --number "TK-2026-001" --revision A --author "Kiss Anna"
	python3 tools/record_picture.py $(BUILD)/record.html doc/record.png

clean:
	rm -rf $(BUILD)

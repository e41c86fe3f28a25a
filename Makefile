BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake arguments, e.g. CMAKE_ARGS=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
CMAKE_ARGS ?=
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

.PHONY: all build run test sanitize bench install format clean

all: build

# The build files exist only after a configure that succeeded; a configure
# that failed leaves a cache without them and is simply run again.
$(BUILD)/Makefile:
	$(CONFIGURE)

# The program alone: no test package is needed.
build: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target teklor

run: build
	./$(BUILD)/teklor

# The whole suite: unit tests, real-terminal scenarios, the set-up test;
# the benchmarks are built too, so that they keep compiling.
test:
	$(CONFIGURE) -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer, UBSan and the library's
# assertions, scripted sessions and terminal scenarios included.
SANITIZE_BUILD ?= build-sanitize
sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTEKLOR_SANITIZE=ON \
	  -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^setup\.'

bench:
	$(CONFIGURE) -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS) --target teklor_bench
	./$(BUILD)/tests/bench/teklor_bench

# Installs the program (and its manual page) under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)

# make run   : install what is missing, build, run the main job
# make test  : install what is missing, build, run every test (normal, sanitizer and fuzz builds)
# make bench : build and run the benchmarks
# make referencias : build and rewrite the stored reference outputs (report documents, design results)

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_BENCH?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all setup setup-test build build-run run test test-main test-asan test-fuzz bench referencias format clean

all: build

setup:
	@bash tools/preparar_maquina.sh

setup-test:
	@bash tools/preparar_maquina.sh testes

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup-test $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The main job needs only the two programs and the program's data tree, not the tests.
build-run: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target orvalis orvalis-designer dados_programa

run: build-run
	bash tools/trabalho_principal.sh $(BUILD) $(PROJECTO)

test: test-main test-asan test-fuzz

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core tests again under the address and undefined-behaviour sanitizers.
test-asan: setup-test
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORVALIS_GUI=OFF -DORVALIS_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target orvalis_core_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ORVALIS_USER_DIR=$(CURDIR)/$(BUILD_ASAN)/utilizador-testes $(BUILD_ASAN)/bin/orvalis_core_tests --gtest_brief=1

# Every reader of outside input, fuzzed briefly from its seed corpus.
test-fuzz: setup-test
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DORVALIS_GUI=OFF -DORVALIS_TESTS=OFF -DORVALIS_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	bash fuzz/correr_fuzz.sh $(BUILD_FUZZ)

# The reference outputs of tests/*/referencias/ made again by the built program and stored over
# the old ones (the tests "Referencias*" of orvalis_cli_tests in renewal mode); review the change.
referencias: build
	ORVALIS_RENOVAR_REFERENCIAS=1 QT_QPA_PLATFORM=offscreen \
	  ORVALIS_USER_DIR=$(CURDIR)/$(BUILD)/utilizador-testes \
	  $(BUILD)/bin/orvalis_cli_tests --gtest_filter='*Referencias*' --gtest_brief=1
	@git status --short tests/documents/referencias tests/cli/referencias 2>/dev/null || true

bench: setup-test
	cmake -S . -B $(BUILD_BENCH) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORVALIS_GUI=ON \
	  -DORVALIS_TESTS=OFF -DORVALIS_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	bash bench/correr_bench.sh $(BUILD_BENCH)

format:
	find src apps tests bench fuzz tools -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_BENCH)

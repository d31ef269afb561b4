# A thin front for CMake. Every target first installs the packages that are missing.

JOBS ?= $(shell nproc)
SECONDS ?= 600
SOURCES = $(shell find src server tools tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: all run test soak tour bench fuzz lint format check-format packages clean

all: build/release/build.ninja
	cmake --build --preset release

run: build/release/build.ninja
	cmake --build --preset release --target kelmo content
	build/release/kelmo $(ARGS)

test: build/dev/build.ninja
	cmake --build --preset dev
	ctest --preset dev -j $(JOBS)

# Each run of the monkey begins with a new player.
SOAK_INPUTS ?= 200000
SOAK_RUNS ?= 24
SOAK_SEED ?= 1
soak: build/dev/build.ninja
	cmake --build --preset dev --target kelmo-drive content
	tools/scripts/soak.sh $(SOAK_INPUTS) $(SOAK_RUNS) $(JOBS) $(SOAK_SEED)

tour: all
	rm -rf build/tour && mkdir -p build/tour
	build/release/kelmo-drive --data-dir build/tour/data $(ARGS) < tools/drive/scripts/tour.drive

bench: build/release/build.ninja
	cmake --build --preset release --target kelmo-bench content
	build/release/kelmo-bench $(ARGS)

fuzz: build/release/build.ninja build/fuzz/build.ninja
	cmake --build --preset release --target content
	cmake --build --preset fuzz
	tools/scripts/fuzz.sh $(SECONDS) $(JOBS) $(TARGETS)

lint: check-format build/dev/build.ninja
	tools/scripts/check-includes.sh
	cmake --build --preset dev --target standard_headers engine_headers
	find src server tools -name '*.cpp' | xargs -n 1 -P $(JOBS) clang-tidy-19 --quiet -p build/dev

format: packages
	@clang-format-19 -i $(SOURCES)

check-format: packages
	@clang-format-19 --dry-run --Werror $(SOURCES)

build/%/build.ninja: | packages
	cmake --preset $*

packages:
	@tools/scripts/install-packages.sh

clean:
	rm -rf build

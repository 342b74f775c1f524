# One-command entry points: set-up, build, run and test.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTBUILD := build/test
FUZZBUILD := build/fuzz

.PHONY: all setup release play editor install uninstall package test bench fuzz fuzz-check level-sheets clean

all: release

setup:
	@bash scripts/setup.sh

$(RELEASE)/CMakeCache.txt: | setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

release: setup $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

play: release
	cd $(RELEASE)/bin && ./quillmoor

editor: release
	cd $(RELEASE)/bin && ./quillmooreditor

# Installs the release build under $(PREFIX), into $(DESTDIR) when set (a staging folder); the
# files it wrote are listed in $(RELEASE)/install_manifest.txt, which uninstall removes.
PREFIX ?= /usr/local
install: release
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(RELEASE)/install_manifest.txt -DPREFIX="$(PREFIX)" -P packaging/uninstall.cmake

# The Debian packages quillmoor and quillmoor-data, built from the committed tree as a
# distribution builds them (debian/), into build/package/, then checked by lintian. The compiler
# goes through ccache when it is there, with the user's cache (debhelper gives the build a HOME
# of its own).
PACKAGEBUILD := build/package
VERSION := $(shell sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' debian/changelog)
CCACHE := $(shell command -v ccache)
package: setup
	rm -rf $(PACKAGEBUILD)
	mkdir -p $(PACKAGEBUILD)/quillmoor-$(VERSION)
	git archive --format=tar HEAD | tar -x -C $(PACKAGEBUILD)/quillmoor-$(VERSION)
	cd $(PACKAGEBUILD)/quillmoor-$(VERSION) && \
	  $(if $(CCACHE),CCACHE_DIR="$$(ccache -k cache_dir)" CMAKE_C_COMPILER_LAUNCHER=$(CCACHE) CMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)) \
	  DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc -b
	lintian --fail-on error,warning --info $(PACKAGEBUILD)/quillmoor_$(VERSION)_*.changes

# Every level's start, as the simulator draws it, on one contact sheet per chapter (a run of
# levels of one tile set): build/level-sheets/chapter-N-TILESET.png.
level-sheets: release
	rm -rf build/level-sheets
	$(RELEASE)/bin/contactsheet levels $(RELEASE)/bin/quillmoor.lev build/level-sheets

$(TESTBUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(TESTBUILD) -DCMAKE_BUILD_TYPE=Debug -DQM_TESTS=ON -DQM_SANITIZE=ON -DQM_WERROR=ON

# The test build and every test, then the fuzz targets built with clang and run once over
# their seeds, so that a change that breaks a reader's fuzz target fails the tests too.
test: setup $(TESTBUILD)/CMakeCache.txt
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-check

# The package benchmark loads the data packages made in the same build.
bench: setup
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQM_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target qm_benchmarks data
	cd build/bench/bin && QM_DATA_DIR=$(CURDIR)/build/bench/bin ./qm_benchmarks

FUZZERS := fuzz_levels fuzz_roster fuzz_config fuzz_package fuzz_classic fuzz_best_times fuzz_par_times \
  fuzz_check_no_recover fuzz_seeds

# Builds the fuzz targets and their seeds (docs/fuzzing.md); scripts/fuzz.sh runs one.
fuzz:
	@bash scripts/setup.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_EDITOR=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS) --target $(FUZZERS)

# Every fuzz target run once over its seeds (part of `make test`).
fuzz-check: fuzz
	bash scripts/fuzz_check.sh

clean:
	rm -rf build

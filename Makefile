# The two everyday commands: `make run` and `make test`.
BUILD      := build
RELEASE    := $(BUILD)/release
TESTBUILD  := $(BUILD)/test
CMAKE_GEN  := -G Ninja
JOBS       ?= $(shell nproc)

.PHONY: all deps run release test test-build bench soak package screenshots clean

all: release

deps:
	@scripts/install-deps

$(RELEASE)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(RELEASE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=OFF

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

run: release
	$(RELEASE)/app/orvane-sampler

$(TESTBUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(TESTBUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON

test-build: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)

# Each suite carries its environment (tests/CMakeLists.txt); the desktop suite runs on its own X display.
test: test-build
	cd $(TESTBUILD) && ctest --output-on-failure -j $(JOBS)

bench: release
	bench/run-bench $(RELEASE)

# The monkey's long run: a million random events over at least 200 fresh runs of the program,
# in the sanitizer build, so that a memory fault anywhere along the way stops it. It runs in the
# suites' own environment, which the build tree holds.
soak: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) --target tst_monkey -j $(JOBS)
	env $$(cat $(TESTBUILD)/tests/test-environment) $(TESTBUILD)/tests/tst_monkey eventStreamsKeepEveryInvariant \
	    --monkey-seeds 200 --monkey-budget 1000000 --monkey-events-per-seed 5000 \
	    --monkey-first-seed 1001 --monkey-jobs $(JOBS)

package: release
	cd $(RELEASE) && cpack -G DEB

screenshots: release
	scripts/screenshots $(RELEASE)/app/orvane-sampler

clean:
	rm -rf $(BUILD)

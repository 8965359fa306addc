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

test: test-build
	cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: release
	bench/run-bench $(RELEASE)

package: release
	cd $(RELEASE) && cpack -G DEB

screenshots: release
	scripts/screenshots $(RELEASE)/app/orvane-sampler

clean:
	rm -rf $(BUILD)

# Wraps the CMake build. `make run` plays, `make test` runs the whole suite.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# ON turns compiler warnings into errors, as CI does: `make test WERROR=ON`.
WERROR ?= OFF

.PHONY: run test setup configure build sanitize bench soak assets screenshots package clean

# Builds only the game, not the tests, so a first start is quick.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tattlewick
	cd data && ../$(BUILD)/tattlewick

test: build
	scripts/run-tests.sh $(BUILD)

setup:
	scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTLEWICK_WERROR=$(WERROR) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The same suite under the address and undefined-behaviour sanitizers.
sanitize: setup
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTATTLEWICK_SANITIZE=ON -DTATTLEWICK_WERROR=$(WERROR) >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	scripts/run-tests.sh $(SAN_BUILD)

# The game's launch, frames, processor time, heap allocations, memory and libraries,
# each beside the same figure of a baseline program doing the same job (medians of RUNS
# interleaved runs, about 35 s each). Prints figures; fails nothing.
RUNS ?= 5
bench: build
	scripts/run-bench.sh $(BUILD) $(RUNS)

# A long session of real rounds with the game's resident memory printed every ten rounds.
ROUNDS ?= 300
soak: build
	scripts/run-soak.sh $(BUILD) $(ROUNDS)

# Regenerates every picture, sound and the font under data/ from the sources in assets/.
assets:
	scripts/setup.sh assets
	assets/make-assets.sh

# Plays a round of the real game in a virtual display and saves the title, a sheet, the
# guess panel and a verdict as the screenshots in docs/screenshots/.
screenshots: build
	scripts/take-screenshots.sh $(BUILD)

# The Debian package, tattlewick_VERSION_ARCH.deb, built apart in build-package/.
package: setup
	scripts/make-package.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

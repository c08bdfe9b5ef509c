# Wraps the CMake build. `make run` plays, `make test` runs the whole suite.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# ON turns compiler warnings into errors, as CI does: `make test WERROR=ON`.
WERROR ?= OFF

.PHONY: run test configure build sanitize bench soak assets screenshots package clean \
	windows windows-test bench-windows bench-web web web-run web-test

# Installs a package set (scripts/setup.sh) when something is missing.
setup = TATTLEWICK_SETUP_STAMP=$(BUILD)/setup-$(1).stamp scripts/setup.sh $(1)

# `make run` on a ready machine starts the game with no process of ours before it but
# make itself: make compares the times of the files below and reads CMake's cache, and
# only when one is out of date does it run setup, CMake or the build.
#  - The play set is checked again only when the package database changed since the
#    last check found it complete (setup.sh touches the stamp).
#  - CMake configures only when the build folder has no cache, or one made with another
#    WERROR; after that `cmake --build` reconfigures by itself when a CMake file changes.
#  - The game is built only when a source or a folder of sources (a file added or
#    removed) is newer than it: CMake's own no-op build of this tree takes most of a
#    second.
DPKG_STATUS := $(wildcard /var/lib/dpkg/status)
CACHE := $(BUILD)/CMakeCache.txt
CACHE_TEXT := $(if $(wildcard $(CACHE)),$(file <$(CACHE)))
CACHE_STALE := $(if $(findstring TATTLEWICK_WERROR:BOOL=$(WERROR),$(CACHE_TEXT)),,FORCE)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTATTLEWICK_WERROR=$(WERROR)
GAME_FOLDERS := cmake anim media shell game app
GAME_SOURCES := CMakeLists.txt $(GAME_FOLDERS) $(wildcard $(addsuffix /*,$(GAME_FOLDERS)))

# Builds only the game, not the tests, so a first start is quick; needs only the play set.
run: $(BUILD)/tattlewick
	cd data && exec $(abspath $(BUILD))/tattlewick

$(BUILD)/setup-play.stamp: $(DPKG_STATUS)
	@$(call setup,play)

$(CACHE): $(CACHE_STALE) | $(BUILD)/setup-play.stamp
	$(CONFIGURE) $(if $(CACHE_TEXT),,-DBUILD_TESTING=OFF) >/dev/null

$(BUILD)/tattlewick: $(GAME_SOURCES) $(CACHE)
	cmake --build $(BUILD) -j $(JOBS) --target tattlewick
	@touch $@

FORCE:

test: build
	scripts/run-tests.sh $(BUILD)

# Configures for the whole suite: again only when the cache is missing, was made with
# another WERROR, or leaves the tests out (as `make run` does on a fresh folder).
configure:
	@$(call setup,test)
	$(if $(CACHE_STALE)$(if $(findstring BUILD_TESTING:BOOL=ON,$(CACHE_TEXT)),,off),\
	  $(CONFIGURE) -DBUILD_TESTING=ON >/dev/null)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The same suite under the address and undefined-behaviour sanitizers.
sanitize:
	@$(call setup,test)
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
	@$(call setup,assets)
	assets/make-assets.sh

# Plays a round of the real game in a virtual display and saves the title, a sheet, the
# guess panel and a verdict as the screenshots in docs/screenshots/.
screenshots: build
	@$(call setup,assets)
	scripts/take-screenshots.sh $(BUILD)

# The Debian package, tattlewick_VERSION_ARCH.deb, built apart in build-package/.
package:
	@$(call setup,package)
	scripts/make-package.sh

# The Windows game, cross-built with MinGW-w64: a portable zip and an installer in the top
# folder. The first run also builds the libraries from Debian's sources (several minutes;
# cached outside the clone, in ~/.cache/tattlewick).
WIN_BUILD ?= build-windows
windows:
	@$(call setup,windows)
	scripts/make-windows.sh $(WIN_BUILD) $(WERROR)

# Everything under Wine: the Windows build's own suites, then the Linux build's tests of
# the Windows game (the zip's exe and the installer, driven as a player drives them).
VERSION := $(shell sed -n 's/^project.Tattlewick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
windows-test: windows configure
	cmake -S . -B $(BUILD) \
	  -DTATTLEWICK_WINDOWS_GAME=$(abspath $(WIN_BUILD))/stage/Tattlewick/Tattlewick.exe \
	  -DTATTLEWICK_WINDOWS_INSTALLER=$(abspath tattlewick-$(VERSION)-win64-setup.exe) \
	  -DTATTLEWICK_WINDOWS_PROBES=$(abspath $(WIN_BUILD))/tests >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	scripts/run-tests.sh $(WIN_BUILD)
	scripts/run-tests.sh $(BUILD) -L wine

# The Windows game's launch, frames, processor time and sizes under Wine, each beside the
# same figure of SplashBaseline.exe, the cheapest Windows program showing the splash
# (medians of RUNS interleaved runs, about a minute each). Prints figures;
# fails nothing.
bench-windows: windows
	scripts/run-windows-bench.sh $(WIN_BUILD) $(RUNS)

# The browser's game's download, first frame and processor time in headless Chromium, each
# beside the same figure of the splash page, the cheapest page showing the splash (medians
# of RUNS interleaved runs, about 70 s each). Prints figures; fails nothing.
# The browser comes from Debian, the driver (playwright-core) from the browser tests' npm
# packages, installed as for make web-test (the rule below).
bench-web: web tests/web/node_modules/.package-lock.json
	scripts/run-web-bench.sh $(WEB_BUILD) $(RUNS)

# The browser's game, built with Emscripten: a static site in WEB_BUILD that any web
# server can host. The first run also builds the libraries from Debian's sources (several
# minutes; cached outside the clone, in ~/.cache/tattlewick).
WEB_BUILD ?= build-web
web:
	@$(call setup,web)
	scripts/make-web.sh $(WEB_BUILD) $(WERROR)

# Serves that site on 127.0.0.1 (PORT, 8080 by default) and prints its address.
PORT ?= 8080
web-run: web
	scripts/serve-web.sh $(WEB_BUILD) $(PORT)

# The browser's game played in headless Chromium as a player plays it (tests/web/): the
# site that `make web` built, compared with the Linux game of $(BUILD). The tests' one
# package, playwright-core, comes from the npm registry, installed again only when
# package-lock.json changes; the browser is Debian's chromium.
WEB_TEST_PACKAGES := tests/web/node_modules/.package-lock.json
web-test: web configure $(WEB_TEST_PACKAGES)
	cmake -S . -B $(BUILD) -DTATTLEWICK_WEB_SITE=$(abspath $(WEB_BUILD)) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	scripts/run-tests.sh $(BUILD) -L web

$(WEB_TEST_PACKAGES): tests/web/package-lock.json
	@command -v npm >/dev/null || { \
	  echo "web-test: npm is missing; it installs the tests' packages (Debian: apt-get install npm)" >&2; \
	  exit 1; }
	cd tests/web && npm ci --no-audit --no-fund
	@touch $@

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-package tattlewick_*.deb $(WIN_BUILD) tattlewick-*-win64* \
	  $(WEB_BUILD) tests/web/node_modules

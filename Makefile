# Set-up, build, play and test. Each target installs what is missing first.
.PHONY: deps build build-asan build-clang play test test-asan monkey-long format deb deb-check bench bench-peer \
	fuzz-long soak web web-serve web-test web-check web-bench windows windows-test

deps:
	bash tools/install-deps.sh

# SHIONAGI_WERROR=ON (as CI sets it) makes every warning an error.
werror = $(if $(SHIONAGI_WERROR),-DSHIONAGI_WERROR=$(SHIONAGI_WERROR))

build: deps
	cmake --preset default $(werror)
	cmake --build --preset default

build-asan: deps
	cmake --preset asan $(werror)
	cmake --build --preset asan

# The desktop build again under clang 14, warnings as errors: the browser's
# compiler is a clang 14 too, and what it rejects fails here in a minute.
build-clang:
	bash tools/install-deps.sh
	bash tools/install-deps.sh clang-14
	cmake --preset clang
	cmake --build --preset clang

play: build
	cd build/game && ./shionagi

# The whole suite, then the unit, scene and play-through tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --preset default
	$(MAKE) test-asan

test-asan: build-asan
	ctest --preset asan

# The monkey test for two million frames instead of the suite's hundred thousand.
monkey-long: build-asan
	cd build-asan/game && SHIONAGI_MONKEY_FRAMES=2000000 ../tests/shionagi_tests --gtest_filter='Monkey.*'

# clang-format over every source file; `make test` checks it.
format: deps
	bash tools/format.sh

# The Debian package build/shionagi_VERSION_ARCH.deb, built with debhelper from
# a copy of the source (the game is built again there), then checked by lintian.
deb: deps
	bash tools/build-deb.sh

# Installs the package, checks it and plays its title from /, removes it again.
deb-check:
	bash tools/check-deb.sh

# Frame timing of a fixed set of screens in a private Xvfb (not part of test):
# a table on stdout, the figures in build/bench.json.
bench: build
	bash tools/bench/run.sh build/game build/bench.json

# Our title against the same title drawn by LÖVE, CPU per frame of each and
# their ratio (installs Debian's love package; not part of test).
bench-peer: build
	bash tools/bench/peer.sh build/game

# Broken run-time files, thousands of cases instead of the suite's few
# hundred, in the sanitizer build. FUZZ_CASES and FUZZ_SEED choose.
FUZZ_CASES ?= 3000
FUZZ_SEED ?= 1
fuzz-long: build-asan
	build-asan/tests/shionagi_fuzz --cases $(FUZZ_CASES) --seed $(FUZZ_SEED) --limit 120 --game-dir build-asan/game

# A long session in a real window under Xvfb with random input, reporting
# memory, descriptors and threads every 30 s. SOAK_MINUTES sets its length.
soak: build
	bash tools/soak.sh build/game

# The game for the browser, a static site in build-web/site: SDL2 and its
# companions built once from Debian's sources (build-web/sysroot), then the
# game with Emscripten. Not part of test (see web-test).
web:
	bash tools/install-deps.sh --web
	bash tools/web/build.sh

# Serves build-web/site on http://127.0.0.1:8640/ for a person to play.
web-serve: web
	node tools/web/serve.mjs build-web/site 8640

# The browser build in headless Chromium, its screens matched against the
# desktop build's pictures of the same frames.
web-test: web build
	bash tools/web/test.sh

# The same without the four whole routes: the page, the question, the title,
# the frames and drags matched against the desktop's, the kept settings.
web-check: web build
	SHIONAGI_WEB_QUICK=1 bash tools/web/test.sh

# Figures of the browser build in headless Chromium (not part of test):
# time to the first title frame, the download as gzip, and frames shown,
# updates and GL passes per second on the title, a story step, a battle
# with drags and a result, as JSON on stdout; then over a slow line (1.6
# Mbit/s, 150 ms) the time to the title and the bytes over the wire, and the
# bytes of a second visit and the time to the title of one offline.
web-bench: web
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	node tests/web/figures.mjs build-web/site
	node tests/web/network.mjs build-web/site

# The game for 64-bit Windows, cross-built with MinGW-w64: SDL2 and its
# companions built once from Debian's sources (build-windows/sysroot), then
# one static exe, packed with its data as
# build-windows/shionagi-VERSION-windows-x64.zip. Not part of test.
windows:
	bash tools/install-deps.sh --windows
	bash tools/windows/build.sh

# The Windows build under Wine in a private Xvfb: the unit tests as Windows
# programs, then the zip's exe played, its screens matched against the
# desktop build's.
windows-test: windows build
	bash tools/windows/test.sh

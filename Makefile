# Set-up, build, play and test. Each target installs what is missing first.
.PHONY: deps build play test
deps:
	bash tools/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	cd build/game && ./shionagi

test: build
	ctest --preset default

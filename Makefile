# The two everyday commands: `make run` plays the game (in a window when a display is there), `make test` runs
# every test. Both install what a fresh Debian machine lacks first, and do nothing extra when all is there.

PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libfmt-dev libglm-dev libbullet-dev librecast-dev clang-format \
            libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgl-dev libstb-dev fonts-dejavu-core \
            xvfb xauth libgl1-mesa-dri
RUN_ARGS ?=
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-asan bench clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build/default/build.ninja: | deps
	cmake --preset default >/dev/null

build/asan/build.ninja: | deps
	cmake --preset asan >/dev/null

build: deps build/default/build.ninja
	cmake --build --preset default

run: build
	./build/default/app/hush $(RUN_ARGS)

test: build
	ctest --preset default

test-asan: deps build/asan/build.ninja
	cmake --build --preset asan
	ctest --preset asan

bench: build
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

clean:
	rm -rf build

# make run: install what is missing, build, write the data set beside the
#           program and start it.
# make test: install what is missing, build with the sanitizers, run every test:
#            the in-process ones, then the desktop journeys (label desktop),
#            each under a display, window manager and bus of its own, three
#            at a time (most of a journey is waiting for the program).
.PHONY: all deps build run test builder bench clean windows

DEBS := cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev googletest \
        clang libclang-rt-14-dev libbenchmark-dev fonts-liberation fonts-liberation2 xvfb xauth \
        desktop-file-utils appstream dpkg-dev file lintian \
        openbox xdotool x11-utils imagemagick dbus at-spi2-core python3-pyatspi \
        libsqlite3-dev libcli11-dev nlohmann-json3-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

all: build

deps:
	@missing=""; for p in $(DEBS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_BUILD_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/tarnwick-dataset build
	./build/tarnwick

builder: build
	./build/tarnwick-builder

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_TESTS=ON
	cmake --build build-test -j $(JOBS)
	@runtime=$$(mktemp -d); chmod 700 $$runtime; \
	cd build-test && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$$runtime \
	  ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -LE desktop; \
	status=$$?; rm -rf $$runtime; \
	ctest --output-on-failure -L desktop -j 3 || status=1; \
	exit $$status

# make bench: speed and memory figures, printed side by side; nothing fails on them.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target tarnwick_bench
	cd build-bench && QT_QPA_PLATFORM=offscreen ./bench/tarnwick_bench

# make install: the program folder under PREFIX's lib/, launchers in bin/, the
#               desktop entry, icons, metadata and manual page under share/.
# make uninstall: removes what the last make install put there.
# make package: the Debian package build/tarnwick_VERSION_ARCH.deb.
.PHONY: install uninstall package
PREFIX ?= /usr/local
# Builds as the user; installs through sudo only where the user cannot write.
AS_OWNER = $(shell d="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$d" ]; do d=$$(dirname "$$d"); done; \
                   [ -w "$$d" ] || echo $(SUDO))

install: build
	$(AS_OWNER) env DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' build/install_manifest.txt > build/packaging/installed.txt

uninstall:
	$(AS_OWNER) cmake -DMANIFEST=build/packaging/installed.txt -P packaging/Uninstall.cmake

package: build
	cmake --build build --target package

# make windows: tarnwick-cli.exe and tarnwick-dataset.exe for 64-bit Windows,
#               cross-built statically with Debian's MinGW-w64 into
#               build-windows/, the data set written there by the .exe under
#               wine and compared byte for byte with the Linux one, then the
#               command line's tests run on the .exe under wine.
WINDOWS_DEBS := g++-mingw-w64-x86-64-posix wine wine64 libcli11-dev nlohmann-json3-dev cmake make python3
WINE_ENV := WINEPREFIX=$(CURDIR)/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
windows:
	@$(MAKE) --no-print-directory deps DEBS="$(WINDOWS_DEBS)"
	cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=packaging/windows-toolchain.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTARNWICK_PLAIN_ONLY=ON -DTARNWICK_BUILD_TESTS=ON
	$(WINE_ENV) cmake --build build-windows -j $(JOBS)
	@linux=$$(ls build-test/tarnwick-dataset build/tarnwick-dataset 2>/dev/null | head -n 1); \
	if [ -z "$$linux" ]; then \
	  cmake -S . -B build-windows/linux -DCMAKE_BUILD_TYPE=Release -DTARNWICK_PLAIN_ONLY=ON -DTARNWICK_BUILD_TESTS=OFF && \
	  cmake --build build-windows/linux -j $(JOBS) --target tarnwick-dataset && linux=build-windows/linux/tarnwick-dataset; \
	fi; \
	rm -rf build-windows/linux-dataset && mkdir -p build-windows/linux-dataset && \
	ASAN_OPTIONS=detect_leaks=0 $$linux build-windows/linux-dataset || exit 1; \
	count=0; for file in build-windows/linux-dataset/*.dll; do \
	  cmp "$$file" "build-windows/$$(basename $$file)" || exit 1; count=$$((count + 1)); \
	done; \
	[ $$(ls build-windows/*.dll | wc -l) -eq $$count ] || { echo "the Windows data set has other files"; exit 1; }; \
	echo "The Windows data set is the Linux one, byte for byte ($$count files)."
	@# One wine server for every run of the .exe, not one each; it ends a minute after the last.
	$(WINE_ENV) wineserver --persistent=60
	cd build-windows && $(WINE_ENV) ctest --output-on-failure

clean:
	rm -rf build build-test build-bench build-windows

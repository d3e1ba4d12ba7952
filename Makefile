# `make run` and `make test` do the whole set-up on a fresh Debian machine:
# missing packages are installed, the build is configured and made.

BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz

PACKAGES := build-essential cmake ninja-build pkg-config qt6-base-dev \
	qt6-image-formats-plugins qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev \
	nlohmann-json3-dev libsqlite3-dev libqrencode-dev clang libclang-rt-dev locales-all \
	poppler-utils zbar-tools
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
APT := $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get

.PHONY: all deps build run test test-core test-sanitize test-fuzz bench fuzz format clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installation des paquets manquants :" $$missing; \
		$(APT) update -q && $(APT) install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DVIVADEX_WERROR=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/vivadex

test: test-core test-sanitize test-fuzz

test-core: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DVIVADEX_WERROR=ON -DVIVADEX_SANITIZE=ON \
		-DVIVADEX_UI=OFF -DVIVADEX_BENCH=OFF
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2

# Builds the fuzz targets with clang and replays their corpus once.
test-fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DVIVADEX_FUZZ=ON -DVIVADEX_UI=OFF \
		-DVIVADEX_TESTS=OFF -DVIVADEX_BENCH=OFF
	cmake --build $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) --target rejouer_corpus

# Fuzzes the reader FUZZ_CIBLE (fiche, donnees, textes or csv; default fiche)
# for FUZZ_SECONDS (default 600).
FUZZ_SECONDS ?= 600
FUZZ_CIBLE ?= fiche
fuzz: test-fuzz
	cmake --build $(FUZZ_BUILD) --target graines
	mkdir -p fuzz/corpus-run/$(FUZZ_CIBLE)
	./$(FUZZ_BUILD)/fuzz/fuzz_$(FUZZ_CIBLE) fuzz/corpus-run/$(FUZZ_CIBLE) \
		$(FUZZ_BUILD)/fuzz/graines/$(FUZZ_CIBLE) fuzz/corpus \
		-max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=512 -malloc_limit_mb=256 -print_final_stats=1

bench: build
	for b in $(BUILD)/bench/bench_*; do if [ -f $$b ] && [ -x $$b ]; then $$b || exit 1; fi; done

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

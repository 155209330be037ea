# The commands a newcomer runs; see README.md.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= 2
PREFIX ?= /usr/local

.PHONY: all setup configure build run sample test sanitize-test bench screenshots install package clean

all: build

setup:
	./scripts/setup

# ccache, when present, makes rebuilds of unchanged sources nearly free.
CCACHE := $(shell command -v ccache 2>/dev/null)

LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(CONFIGURE_OPTIONS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./scripts/run-program $(BUILD_DIR)

sample: build
	$(BUILD_DIR)/cli/vantrelcrossword-cli "resources/samples/Solar system.vwl" --seconds 3

# The tests turn warnings into errors (the build folder keeps that setting), run every suite
# with the house rules (layers, formatting), then the lower layers' suites under the sanitizers.
test: CONFIGURE_OPTIONS += -DSTRICT=ON
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) sanitize-test

# A second build folder with AddressSanitizer and UndefinedBehaviorSanitizer, holding only the
# test programs of the layers below the windows.
sanitize-test: setup
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON $(LAUNCHER)
	cmake --build $(SANITIZE_DIR) -j$(JOBS) --target test_programs
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j$(JOBS)

bench: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target generator_bench print_bench settings_store_bench word_list_read_bench pack_bench preview_bench
	$(BUILD_DIR)/bench/generator_bench
	$(BUILD_DIR)/bench/print_bench
	$(BUILD_DIR)/bench/settings_store_bench
	$(BUILD_DIR)/bench/word_list_read_bench
	$(BUILD_DIR)/bench/pack_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/preview_bench

screenshots: build
	./scripts/screenshots $(BUILD_DIR)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A .deb of the installed files, written into the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The commands a newcomer runs; see README.md.
BUILD_DIR ?= build
JOBS ?= 2
PREFIX ?= /usr/local

.PHONY: all setup configure build run sample test bench screenshots install package clean

all: build

setup:
	./scripts/setup

# ccache, when present, makes rebuilds of unchanged sources nearly free.
CCACHE := $(shell command -v ccache 2>/dev/null)

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./scripts/run-program $(BUILD_DIR)

sample: build
	$(BUILD_DIR)/cli/vantrelcrossword-cli "resources/samples/Solar system.vwl" --seconds 3

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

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
	rm -rf $(BUILD_DIR)

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build check run-example clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

run-example: build
	@scripts/run-example $(BUILD)

clean:
	rm -rf $(BUILD)

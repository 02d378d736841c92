# The two commands of the README.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all build run test clean demo

all: build

build:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@$(BUILD)/bin/vuzo-demo demo/folder

# Start vuzo on the demo folder: its files lie in demo/folder, and drive C:
# of the demo's factor sets is demo/folder/drive_c.
run: demo
	@cd demo/folder && VUZO_DRIVE_C="$(CURDIR)/demo/folder/drive_c" \
	  VUZO_PRINTER="$(CURDIR)/demo/folder/printer.txt" \
	  PATH="$(CURDIR)/$(BUILD)/bin:$$PATH" "$(CURDIR)/$(BUILD)/bin/vuzo"

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) demo/folder

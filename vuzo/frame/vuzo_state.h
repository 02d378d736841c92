#pragma once
// The program-wide state of vuzo, created by main and passed by reference.
// It keeps its values when an operation is abandoned.
#include <array>
#include <cstdint>
#include <string>

#include "screenlib/keys.h"
#include "vuzo/frame/factor_set.h"
#include "vuzo/racelines/race_line.h"
#include "vuzo/racelines/walk_state.h"

namespace vuzo {

struct VuzoState {
  screenlib::KeyCodeTable KeyCodeTable;

  // Start-up defaults.
  std::string CurrentYear;      // 2 characters
  std::string EntrySkipFlags;   // 15 Y/N flags
  std::string RacingDate;

  // Status and errors.
  std::int16_t StatusCode = 0;
  std::int16_t OpeningStage = 0;

  // Factor sets and the data files.
  FactorSet CurrentFactorSet;
  std::int16_t CurrentSetNumber = 0;
  std::int16_t FactorSetCount = 0;
  std::array<std::int16_t, 37> FactorFieldRow{};
  std::array<std::int16_t, 37> FactorFieldCol{};
  std::string DataPathPrefix;
  std::array<AutoPickMask, kMaxMasks + 1> MaskTable{};  // slots 1..15
  std::int16_t MaskCount = 0;

  // The entry screen's hand-over.
  std::int16_t AddLinesMode = 0;
  std::int16_t ReturnToPrompt = 0;
  std::string DefaultTrackPref = " ";

  // Race lines: the record buffers, the walk state and the entry items.
  RaceLine RaceLineBuffer;
  IndexEntry IndexBuffer;
  RaceLineWalk Walk;
  std::array<std::string, 26> EntryField{};  // slots 1..25; 20 = the tag
  std::int32_t NewLineRecordNumber = 0;
  std::int16_t ChosenLine = 0;
};

}  // namespace vuzo

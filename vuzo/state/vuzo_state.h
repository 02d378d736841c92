#pragma once
// The program-wide state of vuzo, created by main and passed by reference.
// It keeps its values when an operation is abandoned. Every operation of
// vuzo shares it; it stands below them and knows none of them.
#include <array>
#include <cstdint>
#include <string>

#include "data/auto_pick_mask.h"
#include "data/factor_set.h"
#include "data/index_entry.h"
#include "data/race_line.h"
#include "data/race_line_items.h"
#include "data/tip_record.h"
#include "data/walk_state.h"
#include "screenlib/keys.h"

namespace vuzo {

struct VuzoState {
  screenlib::KeyCodeTable KeyCodeTable;

  // Start-up defaults.
  std::string CurrentYear;     // 2 characters
  std::string EntrySkipFlags;  // 15 Y/N flags

  // The racing date and the race's grade that the analysis, the tip sheet
  // and results posting share.
  std::string RacingDate;
  std::string RaceGrade;
  // The race analysis's last answer at the race-number question, "ALL" while
  // races come from "SETUP.TXT" (kept for the run), and the runners' names
  // by post (slots 1..9).
  std::string RaceSelector;
  std::array<std::string, 10> PostNames{};

  // Status and errors.
  std::int16_t StatusCode = 0;
  std::int16_t OpeningStage = 0;

  // Factor sets and the data files.
  data::FactorSet CurrentFactorSet;
  std::int16_t CurrentSetNumber = 0;
  std::int16_t FactorSetCount = 0;
  std::array<std::int16_t, 37> FactorFieldRow{};
  std::array<std::int16_t, 37> FactorFieldCol{};
  std::string DataPathPrefix;
  std::array<data::AutoPickMask, data::kMaxMasks + 1> MaskTable{};  // slots 1..15
  std::int16_t MaskCount = 0;

  // The entry screen's hand-over.
  std::int16_t AddLinesMode = 0;  // kNewGreyhoundMode or kAddLinesMode
  std::int16_t ReturnToPrompt = 0;
  std::string DefaultTrackPref = " ";

  // Race lines: the record buffers, the walk state and the entry items.
  data::RaceLine RaceLineBuffer;
  data::IndexEntry IndexBuffer;
  data::RaceLineWalk Walk;
  data::ItemTexts EntryField{};  // item k in slot k; slot 20 the tag
  std::int32_t NewLineRecordNumber = 0;
  std::int16_t ChosenLine = 0;

  // The tip files' record buffer.
  data::TipRecord TipBuffer;
};

}  // namespace vuzo

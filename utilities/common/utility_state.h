#pragma once
// The program-wide variables of the utilities that work on a data path,
// created by each program's main routine and passed by reference.
#include <cstdint>
#include <string>

#include "data/factor_set.h"
#include "data/index_entry.h"
#include "data/race_line.h"

namespace utilities {

struct UtilityState {
  // The factor set in use and its data path (OpenUtilityFiles).
  std::int16_t CurrentSetNumber = 0;
  std::int16_t FactorSetCount = 0;
  data::FactorSet CurrentFactorSet;  // the record buffer of factor.fil
  std::string DataPathPrefix;        // "" = the current folder

  // The record buffers of dog.idx and dog.dat (not used by safecopy).
  data::IndexEntry IndexBuffer;
  data::RaceLine RaceLineBuffer;

  // FindGreyhoundInIndex's results, kept until the next search: the typed
  // name upper-cased and the record number of the entry found, which stays
  // in IndexBuffer.
  std::string SearchText;
  std::int64_t MatchRecord = 0;
};

}  // namespace utilities

#pragma once
// The factors that the analysis tests and the whole-card benchmark run on:
// every measure counts (early speed 2, late speed 1, attitude 10,
// propensity 5, speed 0.1, grades A to M 10 down to 1), the default line
// choice, and no totals box.
#include "data/factor_set.h"

namespace testing_support {

inline void SetAnalysisFactors(data::FactorSet& f) {
  f.racesForAnalysis = 0;
  f.earlySpeedFactor = 2;
  f.lateSpeedFactor = 1;
  f.attitudeFactor = 10;
  f.propensityFactor = 5;
  f.speedFactor = 0.1f;
  f.gradeFactor = {10, 8, 6, 4, 2, 1};
  f.showCalculatedTotals = "N";
}

}  // namespace testing_support

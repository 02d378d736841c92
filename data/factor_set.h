/*
 * Describes a factor set both as typed fields and as the raw record behind them; the number beside
 * each field is its byte offset in that record.
 */
#pragma once
// The record of factor.fil: one factor set (184 bytes).
#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace data {

inline constexpr int kFactorSetLength = 184;

struct FactorSet {
  // Encode starts from these bytes and then writes the fields over them, so a change made here to
  // a byte that a field covers is lost.
  platform::Bytes raw = platform::Bytes(kFactorSetLength, 0);
  float earlySpeedFactor = 0;                               // 0
  float lateSpeedFactor = 0;                                // 4
  std::int16_t racesForAnalysis = 0;                        // 8
  // Index 0 is grade A and index 5 is M, at bytes 10 and 30.
  std::array<float, 6> gradeFactor{};                       // 10: A B C D E M
  std::array<std::string, 8> customGradeCode;               // 34: 8 x 2 characters
  std::array<float, 8> customGradeValue{};                  // 50
  float attitudeFactor = 0;                                 // 102
  float postPositionFactor = 0;                             // 106
  float propensityFactor = 0;                               // 110
  float speedFactor = 0;                                    // 114
  std::string showCalculatedTotals = std::string(1, '\0');  // 140
  std::string allowTipsheetComment = std::string(1, '\0');  // 141
  std::string option24 = std::string(1, '\0');              // 142
  std::string option25 = std::string(1, '\0');              // 143
  std::string option26 = std::string(1, '\0');              // 144
  std::string dataPath = std::string(29, '\0');             // 145, 29

  // Needed for customGradeCode, whose strings have no initial value of their own here.
  FactorSet();
  static FactorSet Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace data

/*
 * Defines the in-memory form of both records, each pairing typed members with the raw bytes they
 * were decoded from. The number beside a member is its byte offset in the record, followed by its
 * length where a second number stands.
 */
#pragma once
// The factor sets of factor.fil (184 bytes each) and the auto-pick masks of
// autopick.msk (101 bytes each).
#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace vuzo {

inline constexpr int kFactorSetLength = 184;
inline constexpr int kAutoPickMaskLength = 101;
// The mask table in VuzoState has one element more, because its slots count from 1.
inline constexpr int kMaxMasks = 15;

struct FactorSet {
  // Has the full record length even in a default-built set. Changing a typed member's bytes here
  // has no lasting effect, as Encode writes the members over them.
  platform::Bytes raw = platform::Bytes(kFactorSetLength, 0);
  float earlySpeedFactor = 0;                 // 0
  float lateSpeedFactor = 0;                  // 4
  std::int16_t racesForAnalysis = 0;          // 8
  std::array<float, 6> gradeFactor{};         // 10: A B C D E M
  // Element k belongs with customGradeValue[k].
  std::array<std::string, 8> customGradeCode; // 34: 8 x 2 characters
  std::array<float, 8> customGradeValue{};    // 50
  float attitudeFactor = 0;                   // 102
  float postPositionFactor = 0;               // 106
  float propensityFactor = 0;                 // 110
  float speedFactor = 0;                      // 114
  std::string showCalculatedTotals = std::string(1, '\0');  // 140
  std::string allowTipsheetComment = std::string(1, '\0');  // 141
  std::string option24 = std::string(1, '\0');              // 142
  std::string option25 = std::string(1, '\0');              // 143
  std::string option26 = std::string(1, '\0');              // 144
  std::string dataPath = std::string(29, '\0');             // 145, 29

  FactorSet();
  static FactorSet Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

struct AutoPickMask {
  platform::Bytes raw = platform::Bytes(kAutoPickMaskLength, 0);
  std::string label = std::string(15, '\0');    // 0, 15
  std::string pattern = std::string(50, '\0');  // 15, 50

  static AutoPickMask Decode(const platform::Bytes& bytes);
  platform::Bytes Encode() const;
};

}  // namespace vuzo

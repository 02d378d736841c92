#include "vuzo/frame/factor_editor.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "data/factor_set.h"
#include "data/record_files.h"
#include "platform/bytes.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "vuzo/frame/factor_screen.h"

namespace vuzo {
namespace {

constexpr int kLastField = 35;
constexpr int kCommandLine = 36;

const char kCommandText[] = " [ESC]=Cancel..[F10]=Save..[F9]=Modify.. [F2]=Add New Path ";

enum class Kind { Integer, Float, SpeedFloat, Code, Option, Path };

struct FieldInfo {
  Kind kind;
  std::size_t blanks;
};

FieldInfo InfoOf(int field) {
  if (field == 1) return {Kind::Integer, 5};
  if (field == 7) return {Kind::SpeedFloat, 11};
  if (field <= 13) return {Kind::Float, 5};
  if (field <= 29) return field % 2 == 0 ? FieldInfo{Kind::Code, 2} : FieldInfo{Kind::Float, 2};
  if (field <= 33) return {Kind::Option, 2};
  if (field == 34) return {Kind::Option, 3};
  return {Kind::Path, 29};
}

// The float of a factor or value field.
float* FloatField(data::FactorSet& fs, int field) {
  switch (field) {
    case 2: return &fs.earlySpeedFactor;
    case 3: return &fs.lateSpeedFactor;
    case 4: return &fs.attitudeFactor;
    case 5: return &fs.postPositionFactor;
    case 6: return &fs.propensityFactor;
    case 7: return &fs.speedFactor;
    default: break;
  }
  if (field >= 8 && field <= 13) return &fs.gradeFactor[platform::Slot(field - 8)];
  return &fs.customGradeValue[platform::Slot((field - 15) / 2)];  // 15, 17, ..., 29
}

std::string* TextField(data::FactorSet& fs, int field) {
  if (field >= 14 && field <= 28) return &fs.customGradeCode[platform::Slot((field - 14) / 2)];
  switch (field) {
    case 30: return &fs.showCalculatedTotals;
    case 31: return &fs.allowTipsheetComment;
    case 32: return &fs.option24;
    case 33: return &fs.option25;
    case 34: return &fs.option26;
    default: return &fs.dataPath;
  }
}

// The stored value of a field as the editor shows it after a store.
std::string ShownValue(data::FactorSet& fs, int field) {
  switch (InfoOf(field).kind) {
    case Kind::Integer: return platform::FormatInteger(fs.racesForAnalysis);
    case Kind::Float: return platform::FormatSingle(*FloatField(fs, field));
    case Kind::SpeedFloat: return platform::FormatPicture("##.###", static_cast<double>(fs.speedFactor));
    default: return *TextField(fs, field);
  }
}

// A 32-bit float of the typed value, or nothing when it lies beyond the
// range of a 32-bit float.
std::optional<float> ToSingle(double v) {
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
  return static_cast<float>(v);
}

// Stores the upper-cased answer into the field; false (nothing stored) for a
// number too large for it.
bool StoreValue(data::FactorSet& fs, int field, const std::string& text) {
  switch (InfoOf(field).kind) {
    case Kind::Integer: {
      auto v = platform::ToInt16(platform::RoundHalfEven(platform::NumericValue(text)));
      if (!v) return false;
      fs.racesForAnalysis = *v;
      return true;
    }
    case Kind::Float:
    case Kind::SpeedFloat: {
      auto v = ToSingle(platform::NumericValue(text));
      if (!v) return false;
      *FloatField(fs, field) = *v;
      return true;
    }
    case Kind::Code: *TextField(fs, field) = platform::FitText(text, 2); return true;
    case Kind::Option:
      *TextField(fs, field) = text.empty() ? std::string(" ") : text.substr(0, 1);
      return true;
    case Kind::Path: {
      std::string path = text;
      if (path.empty() || path.back() != '\\') path += '\\';
      *TextField(fs, field) = platform::FitText(path, 29);
      return true;
    }
  }
  return false;
}

void LocateField(platform::Platform& pf, const VuzoState& st, int field) {
  pf.Locate(st.FactorFieldRow[platform::Slot(field)], st.FactorFieldCol[platform::Slot(field)]);
}

// Blanks the field's place, stores the answer and shows the stored value.
// A number too large for its field is refused with a beep; the field keeps
// and shows its old value. True when the value was stored.
bool TakeAnswer(platform::Platform& pf, VuzoState& st, int field, const std::string& answer) {
  std::string text = platform::UpperCase(answer);
  LocateField(pf, st, field);
  pf.screen.Print(std::string(InfoOf(field).blanks, ' '));
  bool stored = StoreValue(st.CurrentFactorSet, field, text);
  LocateField(pf, st, field);
  pf.screen.Print(ShownValue(st.CurrentFactorSet, field));
  if (!stored) pf.Beep();
  return stored;
}

// The command line; true when the editor is left.
bool RunCommandLine(platform::Platform& pf, VuzoState& st) {
  const screenlib::KeyCodeTable& k = st.KeyCodeTable;
  for (;;) {
    pf.screen.Color(11, 0);
    pf.PrintAt(24, 8, kCommandText);
    std::string answer = screenlib::ReadKeyOrText(pf, k);
    if (answer == k.KeyEsc) return true;
    if (answer == "A" || answer == "a" || answer == k.KeyF10) {
      pf.files.Put(data::kVuzoFactorFile, st.CurrentSetNumber, st.CurrentFactorSet.Encode());
      return true;
    }
    if (answer == k.KeyF2) {
      // The count is a 16-bit integer: one more set is an overflow. A file
      // of more sets than that left the count unset at the opening, and the
      // new set would overwrite set 1.
      if (st.FactorSetCount == INT16_MAX || pf.files.RecordCount(data::kVuzoFactorFile) >= INT16_MAX) {
        pf.errors.Raise(platform::err::kOverflow);
        continue;
      }
      const std::int16_t count = st.FactorSetCount;
      const std::int16_t number = st.CurrentSetNumber;
      st.FactorSetCount = static_cast<std::int16_t>(count + 1);
      st.CurrentSetNumber = st.FactorSetCount;
      if (!pf.files.Put(data::kVuzoFactorFile, st.CurrentSetNumber, st.CurrentFactorSet.Encode())) {
        // The set was not appended: the count and the set in use stay as
        // they were, so that neither names a set that factor.fil lacks (the
        // next F2 would leave that record a gap of zero bytes).
        st.FactorSetCount = count;
        st.CurrentSetNumber = number;
      }
      DrawFactorScreen(pf, st);
      continue;
    }
    if (answer == k.KeyF9) {
      pf.screen.Color(11, 0);
      pf.PrintAt(24, 8, std::string(59, ' '));
      return false;
    }
  }
}

}  // namespace

void EditFactorSet(platform::Platform& pf, VuzoState& st) {
  const screenlib::KeyCodeTable& k = st.KeyCodeTable;
  int field = 1;
  for (;;) {
    if (field < 1) field = 1;
    if (field > kLastField) {
      if (RunCommandLine(pf, st)) return;
      field = 1;
      continue;
    }
    pf.screen.Color(14, 3);
    LocateField(pf, st, field);
    pf.screen.ShowCursor(true);
    std::string answer = screenlib::ReadKeyOrText(pf, k);

    if (answer == k.KeyEsc) {
      field = kCommandLine;
    } else if (answer == k.KeyEnter || answer == k.KeyDown || answer == k.KeyRight) {
      if (field == kLastField) {
        LocateField(pf, st, field);
        pf.screen.Print(st.CurrentFactorSet.dataPath);
      }
      ++field;
    } else if (answer == "<" || answer == k.KeyUp || answer == k.KeyLeft) {
      --field;
    } else if (answer == k.KeyPgDn) {
      field += 5;
    } else if (answer == k.KeyPgUp) {
      field -= 5;
    } else if (answer == k.KeyHome) {
      field = 1;
    } else if (answer == k.KeyEnd) {
      field = kLastField;
    } else if (TakeAnswer(pf, st, field, answer)) {
      ++field;
    }
  }
}

}  // namespace vuzo

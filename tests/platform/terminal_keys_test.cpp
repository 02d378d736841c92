/*
 * Raw terminal bytes go in and PC key texts come out, checked first on the table's Match alone and
 * then through a decoder built on that table. Feed adds bytes and Next takes one key: Next(false)
 * holds back while the bytes may still grow into a longer sequence or character, and Next(true)
 * settles them as if nothing more will come. An empty result can thus mean waiting or dropped, and
 * HasBytes tells the two apart. Three parameterized suites cover known sequences, unknown
 * sequences and UTF-8 text; the single tests cover split input, ties and leftovers.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The braces list two characters, so the string has length 2 and begins with character 0. Built
// from a plain C literal it would end at that 0 and be empty. Ext(59) is the bytes 0 and 59, the
// text expected for F1.
std::string Ext(int code) { return std::string{'\0', static_cast<char>(code)}; }

// Everything the decoder makes of `bytes` when no more bytes follow.
std::vector<std::string> DecodeAll(const TerminalKeyTable& table, const std::string& bytes) {
  // Order matters here: keys that are certain are drained with Next(false) first, and just the
  // undecided rest is forced out with Next(true). Forcing from the start would hide a decoder that
  // waits too long or too little.
  TerminalKeyDecoder decoder(table);
  decoder.Feed(bytes);
  std::vector<std::string> keys;
  while (auto key = decoder.Next(false)) keys.push_back(*key);
  while (auto key = decoder.Next(true)) keys.push_back(*key);
  // Both loops stop at the first empty result. If the decoder returned nothing after dropping a
  // sequence while later bytes were still queued, the keys behind it would be lost silently; this
  // check turns that into a failure.
  EXPECT_FALSE(decoder.HasBytes());
  return keys;
}

// One byte sequence and the key it must give. The family text has no part in the decoding; it
// names the case in a failure message.
struct Variant {
  const char* family;
  std::string bytes;
  std::string key;
};

class TerminalKeyVariants : public testing::TestWithParam<Variant> {};

// Each sequence goes through both layers. The table must report a complete match over the full
// length, and a fresh decoder must return the same key and keep no byte back.
TEST_P(TerminalKeyVariants, DecodesToThePcKeyText) {
  const Variant& v = GetParam();
  TerminalKeyTable table;
  KeyMatchResult r = table.Match(v.bytes);
  EXPECT_EQ(r.match, KeyMatch::Complete) << v.family;
  // A shorter length would leave the tail of the sequence in the buffer, where it would be decoded
  // as typed characters.
  EXPECT_EQ(r.length, v.bytes.size()) << v.family;
  EXPECT_EQ(r.key, v.key) << v.family;
  // The decoder gives it at once, without waiting for more.
  TerminalKeyDecoder decoder(table);
  decoder.Feed(v.bytes);
  // Next(false) is the strict form: a sequence that were also the beginning of a longer table
  // entry would give nothing here. So no listed sequence may be a prefix of another entry in the
  // default table.
  EXPECT_EQ(decoder.Next(false), v.key) << v.family;
  EXPECT_FALSE(decoder.HasBytes()) << v.family;
}

// Several spellings lead to one key: F1 is expected from Esc O P, Esc [ 1 1 ~ and Esc [ [ A, each
// giving Ext(59). Enter and Backspace are folded in the same way, so LF comes out as "\r" and DEL
// as "\b", and callers compare with one text per key.
INSTANTIATE_TEST_SUITE_P(
    AllFamilies, TerminalKeyVariants,
    testing::Values(
        // Function keys.
        Variant{"xterm F1", "\x1bOP", Ext(59)}, Variant{"xterm F2", "\x1bOQ", Ext(60)},
        Variant{"xterm F3", "\x1bOR", Ext(61)}, Variant{"xterm F4", "\x1bOS", Ext(62)},
        Variant{"vt100 F1", "\x1b[11~", Ext(59)}, Variant{"vt100 F2", "\x1b[12~", Ext(60)},
        Variant{"rxvt F3", "\x1b[13~", Ext(61)}, Variant{"rxvt F4", "\x1b[14~", Ext(62)},
        Variant{"linux F1", "\x1b[[A", Ext(59)}, Variant{"linux F2", "\x1b[[B", Ext(60)},
        Variant{"linux F3", "\x1b[[C", Ext(61)}, Variant{"linux F4", "\x1b[[D", Ext(62)},
        Variant{"linux F5", "\x1b[[E", Ext(63)}, Variant{"xterm F5", "\x1b[15~", Ext(63)},
        Variant{"vt220 F6", "\x1b[17~", Ext(64)}, Variant{"vt220 F7", "\x1b[18~", Ext(65)},
        Variant{"vt220 F8", "\x1b[19~", Ext(66)}, Variant{"vt220 F9", "\x1b[20~", Ext(67)},
        Variant{"vt220 F10", "\x1b[21~", Ext(68)},
        // Cursor keys, normal and application mode.
        Variant{"xterm Up", "\x1b[A", Ext(72)}, Variant{"xterm Down", "\x1b[B", Ext(80)},
        Variant{"xterm Right", "\x1b[C", Ext(77)}, Variant{"xterm Left", "\x1b[D", Ext(75)},
        Variant{"app Up", "\x1bOA", Ext(72)}, Variant{"app Down", "\x1bOB", Ext(80)},
        Variant{"app Right", "\x1bOC", Ext(77)}, Variant{"app Left", "\x1bOD", Ext(75)},
        // Home and End.
        Variant{"xterm Home", "\x1b[H", Ext(71)}, Variant{"app Home", "\x1bOH", Ext(71)},
        Variant{"linux Home", "\x1b[1~", Ext(71)}, Variant{"rxvt Home", "\x1b[7~", Ext(71)},
        Variant{"xterm End", "\x1b[F", Ext(79)}, Variant{"app End", "\x1bOF", Ext(79)},
        Variant{"linux End", "\x1b[4~", Ext(79)}, Variant{"rxvt End", "\x1b[8~", Ext(79)},
        // Editing keys.
        Variant{"Ins", "\x1b[2~", Ext(82)}, Variant{"Del", "\x1b[3~", Ext(83)},
        Variant{"PgUp", "\x1b[5~", Ext(73)}, Variant{"PgDn", "\x1b[6~", Ext(81)},
        Variant{"Shift-Tab", "\x1b[Z", Ext(15)},
        // Enter and Backspace in both forms.
        Variant{"CR", "\r", "\r"}, Variant{"LF", "\n", "\r"}, Variant{"BS", "\b", "\b"},
        Variant{"DEL", "\x7f", "\b"}));

// Each start is a proper prefix of at least one known sequence. Esc [ 2 may become Ins (Esc [ 2
// ~), F9 (Esc [ 2 0 ~) or F10 (Esc [ 2 1 ~), so the table cannot answer yet.
TEST(TerminalKeyTable, StartOfASequenceIsPartial) {
  TerminalKeyTable table;
  for (const char* start : {"\x1b", "\x1b[", "\x1bO", "\x1b[1", "\x1b[11", "\x1b[[", "\x1b[2"}) {
    // The message skips the Esc character, which would not print readably; for the lone Esc it is
    // empty.
    EXPECT_EQ(table.Match(start).match, KeyMatch::Partial) << start + 1;
  }
}

// None means that no entry begins with these bytes. The letter "a" is None too, since ordinary
// characters are the decoder's business and not the table's. The empty text is formally a prefix
// of every entry, yet it must be None and not Partial.
TEST(TerminalKeyTable, UnknownBytesAreNone) {
  TerminalKeyTable table;
  EXPECT_EQ(table.Match("a").match, KeyMatch::None);
  EXPECT_EQ(table.Match("\x1b[9~").match, KeyMatch::None);
  EXPECT_EQ(table.Match("").match, KeyMatch::None);
}

// The match covers the first three bytes, Esc [ A, and the x is left out of the length. A decoder
// can then remove exactly three bytes and find x as the next key.
TEST(TerminalKeyTable, CompleteSequenceFollowedByMoreBytes) {
  TerminalKeyTable table;
  KeyMatchResult r = table.Match("\x1b[Ax");
  EXPECT_EQ(r.match, KeyMatch::Complete);
  EXPECT_EQ(r.length, 3u);
  EXPECT_EQ(r.key, Ext(72));
}

// The added string shares its first four bytes, Esc [ 1 9, with F8 (Esc [ 1 9 ~) and parts from it
// at the 2. Both can stand in the table because neither is a prefix of the other.
TEST(TerminalKeyTable, AddedTerminfoStringIsDecoded) {
  TerminalKeyTable table;
  table.Add("\x1b[192~", Ext(59));
  EXPECT_EQ(DecodeAll(table, "\x1b[192~"), std::vector<std::string>{Ext(59)});
  table.Add("", Ext(60));  // ignored
  // An empty entry would be complete with length 0, and a decoder taking it would not move forward
  // in its bytes.
  EXPECT_EQ(table.Match("").match, KeyMatch::None);
}

// With one entry a prefix of another, Match answers Partial even though Esc [ Q is itself an
// entry. The decoder therefore waits on Next(false) and settles for Ext(60) on Next(true). When
// the second Q does come, the longer entry wins and gives one Ext(61), not Ext(60) followed by a
// typed Q.
TEST(TerminalKeyTable, ShorterSequenceTakenWhenTheLongerNeverComes) {
  TerminalKeyTable table;
  table.Add("\x1b[Q", Ext(60));
  table.Add("\x1b[QQ", Ext(61));
  EXPECT_EQ(table.Match("\x1b[Q").match, KeyMatch::Partial);
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\x1b[Q");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_EQ(decoder.Next(true), Ext(60));
  EXPECT_EQ(DecodeAll(table, "\x1b[QQ"), std::vector<std::string>{Ext(61)});
}

// Esc is a key and also the first byte of the escape sequences, so the byte alone decides nothing.
// It stays buffered until Next(true) says the wait is over.
TEST(TerminalKeyDecoder, LoneEscWaitsThenIsEsc) {
  TerminalKeyTable table;
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.HasBytes());
  EXPECT_EQ(decoder.Next(true), "\x1b");
  EXPECT_FALSE(decoder.HasBytes());
}

// Undecided bytes must survive between calls. The buffer grows from Esc [ to Esc [ 2 and then to
// Esc [ 2 1 ~, which is F10, Ext(68).
TEST(TerminalKeyDecoder, SequenceSplitAcrossReads) {
  TerminalKeyTable table;
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\x1b[");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  decoder.Feed("2");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  decoder.Feed("1~");
  EXPECT_EQ(decoder.Next(false), Ext(68));
  EXPECT_FALSE(decoder.HasBytes());
}

// The second Esc cannot continue a sequence begun by the first, so neither is swallowed as part of
// an unknown escape.
TEST(TerminalKeyDecoder, DoubleEscIsTwoEscKeys) {
  TerminalKeyTable table;
  EXPECT_EQ(DecodeAll(table, "\x1b\x1b"), (std::vector<std::string>{"\x1b", "\x1b"}));
}

// Traced: a is itself, Esc [ B is Down, "\r" is Enter, Z is itself, 0x7F is Backspace as "\b", and
// Esc O P is F1. Nothing separates the keys but the sequences' own ends.
TEST(TerminalKeyDecoder, KeysInOneReadComeOneByOne) {
  TerminalKeyTable table;
  EXPECT_EQ(DecodeAll(table, "a\x1b[B\rZ\x7f\x1bOP"),
            (std::vector<std::string>{"a", Ext(80), "\r", "Z", "\b", Ext(59)}));
}

struct Dropped {
  const char* what;
  std::string bytes;
};

// Takes sequences that look like keys or reports but have no entry in the default table.
class UnknownEscapes : public testing::TestWithParam<Dropped> {};

// Unknown sequences vanish whole: nothing of them reaches the program as
// typed text, and the key after them is intact.
TEST_P(UnknownEscapes, AreDroppedWhole) {
  TerminalKeyTable table;
  // The added x finds both kinds of error. A sequence cut too early would leak its tail as extra
  // keys, and one cut too late would swallow the x. For Esc O x the input holds two x characters
  // and just the second may come out.
  EXPECT_EQ(DecodeAll(table, GetParam().bytes + "x"), std::vector<std::string>{"x"}) << GetParam().what;
}

// The meta key literal is written in two parts because a is a hexadecimal digit: joined, "\x1ba"
// would be read as one escape and not as Esc followed by a.
INSTANTIATE_TEST_SUITE_P(All, UnknownEscapes,
                         testing::Values(Dropped{"modified cursor key", "\x1b[1;5A"},
                                         Dropped{"unknown tilde key", "\x1b[99~"},
                                         Dropped{"private mode report", "\x1b[?1;2c"},
                                         Dropped{"unknown SS3 key", "\x1bOx"},
                                         Dropped{"unknown linux key", "\x1b[[Z"},
                                         Dropped{"meta key",
                                                 "\x1b"
                                                 "a"},
                                         Dropped{"mouse report", "\x1b[<0;10;5M"}));

// Esc [ 1 ; 5 still lacks its final byte. Both calls return nothing, but for different reasons:
// the first keeps the bytes in case more follow, the second throws them away.
TEST(TerminalKeyDecoder, IncompleteUnknownSequenceIsDroppedAfterTheWait) {
  TerminalKeyTable table;
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\x1b[1;5");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.HasBytes());
  EXPECT_EQ(decoder.Next(true), std::nullopt);
  EXPECT_FALSE(decoder.HasBytes());
}

// Esc [ 1 2 is the beginning of a known F2 sequence, yet the "\r" rules out every continuation.
// The four bytes before it are dropped and the "\r" is read afresh as Enter.
TEST(TerminalKeyDecoder, MalformedSequenceStopsAtAForeignByte) {
  TerminalKeyTable table;
  // A control byte cannot be part of a sequence: Enter survives.
  EXPECT_EQ(DecodeAll(table, "\x1b[12\r"), std::vector<std::string>{"\r"});
}

TEST(TerminalKeyDecoder, PrintableAndControlBytesAreThemselves) {
  TerminalKeyTable table;
  EXPECT_EQ(DecodeAll(table, " ~1\t\x01"), (std::vector<std::string>{" ", "~", "1", "\t", "\x01"}));
  // The byte 0 is dropped because key texts use a leading 0 to mark the two-character keys. The
  // string is built by count, since a literal "\0" would be an empty std::string.
  EXPECT_TRUE(DecodeAll(table, std::string(1, '\0')).empty());
}

// One piece of UTF-8 input and the keys it must give; an empty list means that the character is
// dropped.
struct Typed {
  std::string utf8;
  std::vector<std::string> keys;
};

class TypedUtf8 : public testing::TestWithParam<Typed> {};

TEST_P(TypedUtf8, BecomesItsCodePage437Byte) {
  TerminalKeyTable table;
  EXPECT_EQ(DecodeAll(table, GetParam().utf8), GetParam().keys);
}

// A character with a form in code page 437 becomes one byte: C3 A9 is U+00E9 and gives 0x82. The
// letter behind a dropped character shows that decoding picks up at the right byte: in E2 96 d the
// third byte is no continuation, so two bytes go and d stays. C0 AF is a two-byte spelling of a
// slash and must not come out as one.
INSTANTIATE_TEST_SUITE_P(All, TypedUtf8,
                         testing::Values(Typed{"\xc3\xa9", {"\x82"}},      // é
                                         Typed{"\xc3\xbc", {"\x81"}},      // ü
                                         Typed{"\xc2\xa3", {"\x9c"}},      // £
                                         Typed{"\xe2\x96\x91", {"\xb0"}},  // light shade
                                         Typed{"\xe2\x82\xac", {}},        // € has no form: dropped
                                         // Glyphs of the control bytes are no keys: not Esc, Enter,
                                         // Backspace or Ctrl-A.
                                         Typed{"\xe2\x86\x90"
                                               "f",
                                               {"f"}},  // ← (27)
                                         Typed{"\xe2\x99\xaa"
                                               "g",
                                               {"g"}},  // ♪ (13)
                                         Typed{"\xe2\x97\x98"
                                               "h",
                                               {"h"}},  // ◘ (8)
                                         Typed{"\xe2\x98\xba"
                                               "i",
                                               {"i"}},                     // ☺ (1)
                                         Typed{"\xe2\x8c\x82", {"\x7f"}},  // ⌂ (127) is a glyph key
                                         Typed{"\xf0\x9f\x98\x80"
                                               "a",
                                               {"a"}},  // emoji dropped
                                         Typed{"\x80\xbf"
                                               "b",
                                               {"b"}},  // stray continuation bytes
                                         Typed{"\xc0\xaf"
                                               "c",
                                               {"c"}},  // overlong form
                                         Typed{"\xe2\x96"
                                               "d",
                                               {"d"}},  // broken character
                                         Typed{"\xed\xa0\x80"
                                               "e",
                                               {"e"}}));  // surrogate

// The byte C3 announces a character of two bytes, so it waits like an unfinished escape. Decoding
// it alone would lose both it and the A9 in the next read.
TEST(TerminalKeyDecoder, Utf8CharacterSplitAcrossReads) {
  TerminalKeyTable table;
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\xc3");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.HasBytes());
  decoder.Feed("\xa9");
  EXPECT_EQ(decoder.Next(false), "\x82");
}

// E2 announces three bytes and two came. After the wait they are discarded together, without a
// substitute key for either.
TEST(TerminalKeyDecoder, IncompleteUtf8IsDroppedAfterTheWait) {
  TerminalKeyTable table;
  TerminalKeyDecoder decoder(table);
  decoder.Feed("\xe2\x96");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_EQ(decoder.Next(true), std::nullopt);
  EXPECT_FALSE(decoder.HasBytes());
}

}  // namespace
}  // namespace platform

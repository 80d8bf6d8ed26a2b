// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/score_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/binary_file.h"
#include "platform/io_faults.h"
#include "temp_folder.h"

namespace {

using namespace engine;
using files_testing::Hex;
using files_testing::Mode;
using files_testing::SetMode;
using files_testing::TempFolder;
using files_testing::WriteBytes;

// A record named `name` holding a percentage and a score as the game stores them.
TScoreRecord Result(const std::string& name, int percent, int score = 10) {
  // FillResult sets the name. The stored fields are then overwritten with the file's offsets, 201
  // added to the percentage and 302 to the score before scrambling, so Result("A", 90) shows 90
  // percent.
  TScoreRecord r;
  FillResult(r, name, kBlue, 0, 0, 1);
  r.Percent = ScrambleWord(std::uint16_t(percent + 201));
  r.Score = ScrambleWord(std::uint16_t(score + 302));
  return r;
}

// Joins each record's decoded name and shown percentage, each followed by a space, for example
// "A90 B80 ", so a table's order can be read at a glance.
std::string Names(const TScoreTable& table) {
  std::string names;
  for (const auto& r : table) names += DecodeName(r) + std::to_string(DisplayedPercent(r)) + " ";
  return names;
}

// A table of eleven default records, the same records LoadScoreTable writes for a missing file.
TScoreTable FreshTable() {
  TScoreTable t;
  t.fill(DefaultScoreRecord());
  return t;
}

// ---- scrambling ----

TEST(ScrambleWord, KnownValues) {
  // 302 and 201 are the offsets of a zero score and a zero percentage, so their scrambled forms
  // 0x2324 and 0xE010 appear in every default record. 0 and 0xFFFF stay as they are, since
  // exchanging bits among all-equal bits changes nothing.
  const struct {
    std::uint16_t plain, scrambled;
  } cases[] = {{302, 0x2324}, {201, 0xE010}, {0x0001, 0x4000}, {0x0100, 0x0100}, {0, 0}, {0xFFFF, 0xFFFF}};
  for (const auto& c : cases) EXPECT_EQ(ScrambleWord(c.plain), c.scrambled) << c.plain;
}

TEST(ScrambleWord, ExchangesExactlyTheSixPairs) {
  // partner[b] is the bit that bit b is exchanged with. The pairs are (0, 14), (1, 9), (2, 5), (3,
  // 13), (4, 6) and (7, 15), while bits 8, 10, 11 and 12 stay, so 0x0001 becomes 0x4000 and 0x0100
  // stays.
  const int partner[16] = {14, 9, 5, 13, 6, 2, 4, 15, 8, 1, 10, 11, 12, 3, 0, 7};
  for (int bit = 0; bit < 16; ++bit)
    EXPECT_EQ(ScrambleWord(std::uint16_t(1u << bit)), 1u << partner[bit]) << "bit " << bit;
}

TEST(ScrambleWord, UndoesItselfForEveryValue) {
  // Every bit is either fixed or in one pair, so scrambling twice gives back each of the 65536
  // values. The same function therefore serves for both storing and reading.
  for (unsigned v = 0; v <= 0xFFFF; ++v) ASSERT_EQ(ScrambleWord(ScrambleWord(std::uint16_t(v))), v);
}

TEST(ScrambleWord, StepsWorkOnOneBytePerBit) {
  TBits bits, swapped;
  // Bit i of the word lands in bits[i], one byte per bit, so 0x8001 sets only bits[0] and
  // bits[15].
  WordToBits(0x8001, bits);
  EXPECT_EQ(bits[0], 1);
  EXPECT_EQ(bits[15], 1);
  for (int i = 1; i < 15; ++i) EXPECT_EQ(bits[std::size_t(i)], 0) << i;
  SwapBitPairs(bits, swapped);
  EXPECT_EQ(swapped[14], 1);
  EXPECT_EQ(swapped[7], 1);
  // Bit 0 moves to 14 and bit 15 moves to 7, giving 0x4000 | 0x0080.
  EXPECT_EQ(BitsToWord(swapped), 0x4080);
}

// ---- sorting ----

TEST(SortScoreTable, EqualPercentagesEndWhereTheExchangeSortPutsThem) {
  // The table holds three 70s besides N and four zeros. The expected order shows that equal
  // percentages do not keep their input order: D ends ahead of C and G ends last. Any change of
  // sorting method therefore shows here even when the result is still descending.
  TScoreTable t = {Result("A", 90), Result("B", 80), Result("C", 70), Result("D", 70), Result("E", 60), Result("F", 50),
                   Result("G", 0),  Result("H", 0),  Result("I", 0),  Result("J", 0),  Result("N", 70)};
  SortScoreTable(t);
  EXPECT_EQ(Names(t), "A90 B80 D70 C70 N70 E60 F50 H0 I0 J0 G0 ");
}

// Ten equal results of 60 fill slots 0 to 9. An eleventh equal result stays in slot 10, while a 61
// moves to slot 0 and pushes the ten 60s down to slots 1 to 10.
TEST(SortScoreTable, ANewTieStaysInTheWorkingSlotAndABetterResultLeadsTheTable) {
  TScoreTable t;
  for (int k = 0; k < 10; ++k) t[std::size_t(k)] = Result(std::string(1, char('a' + k)), 60);

  TScoreTable tie = t;
  tie[10] = Result("new", 60);
  SortScoreTable(tie);
  EXPECT_EQ(DecodeName(tie[10]), "new");

  TScoreTable better = t;
  better[10] = Result("new", 61);
  SortScoreTable(better);
  EXPECT_EQ(DecodeName(better[0]), "new");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(DisplayedPercent(better[std::size_t(k)]), 60);
}

TEST(SortScoreTable, LeavesAnOrderedTableOfDistinctKeysAlone) {
  TScoreTable t;
  // Percentages 100, 93, ..., 30 with scores 0 to 10 are distinct and descending, so sorting must
  // move no record.
  for (int k = 0; k < 11; ++k) t[std::size_t(k)] = Result(std::string(1, char('A' + k)), 100 - 7 * k, k);
  const TScoreTable before = t;
  SortScoreTable(t);
  EXPECT_EQ(t, before);
}

// The filler byte and a name byte past the length must travel with the winner. The whole-record
// compare after sorting checks every byte of it.
TEST(SortScoreTable, MovesWholeRecords) {
  TScoreTable t = FreshTable();
  t[10] = Result("Winner", 55, 30);
  t[10].Filler = 0x7E;
  t[10].PlayerName[15] = 'z';  // past the length, still part of the record
  const TScoreRecord winner = t[10];
  SortScoreTable(t);
  EXPECT_EQ(t[0], winner);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(t[std::size_t(k)], DefaultScoreRecord());
}

// ---- the file ----

TEST(ScoreFile, AMissingFileIsCreatedWithElevenDefaultRecords) {
  // Loading a missing file writes eleven default records of 26 bytes, 286 in all, and returns
  // them. Each record is length 5 and the name, 16 zero bytes, then the scrambled zero score and
  // zero percentage, low byte first.
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  const TScoreTable table = LoadScoreTable(path);

  const std::string bytes = platform::ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 286u);
  const std::string expected = "05 45 6D 70 74 79 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 24 23 10 E0";
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Hex(bytes.substr(std::size_t(26 * k), 26)), expected) << "record " << k;
  for (const auto& r : table) {
    EXPECT_EQ(DecodeName(r), "Empty");
    EXPECT_EQ(DisplayedPercent(r), 0);
    EXPECT_EQ(DisplayedScore(r), 0);
  }
  // Score.dat is the only entry, so writing it left nothing beside it.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Score.dat"});
}

TEST(ScoreFile, AStoredWinIsReadBack) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  TScoreTable table = LoadScoreTable(path);
  // SaveScoreTable sorts the table it is given, so afterwards table itself has Eva in slot 0. That
  // is why it equals the table read back and why the file starts with length 3 and Eva.
  FillResult(table[10], "Eva", kBlue, 30, 25, 55);
  SaveScoreTable(table, path);

  const std::string bytes = platform::ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 286u);
  EXPECT_EQ(Hex(bytes.substr(0, 4)), "03 45 76 61");
  const TScoreTable again = LoadScoreTable(path);
  EXPECT_EQ(again, table);
  EXPECT_EQ(DecodeName(again[0]), "Eva");
  // 30 of 55 bubbles is 54.5 percent, shown as 54. The score is the winner's count, 30.
  EXPECT_EQ(DisplayedPercent(again[0]), 54);
  EXPECT_EQ(DisplayedScore(again[0]), 30);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(DecodeName(again[std::size_t(k)]), "Empty");
}

TEST(ScoreFile, AShortFileIsAReadErrorAndStaysAsItWas) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  // One byte short of eleven records: loading must throw and leave the file as it was rather than
  // write defaults over it.
  const std::string shortFile(285, '\x01');
  WriteBytes(path, shortFile);
  try {
    LoadScoreTable(path);
    FAIL() << "a 285-byte file was accepted";
  } catch (const platform::EInOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  EXPECT_EQ(platform::ReadWholeFile(path), shortFile);
}

TEST(ScoreFile, ALongerFileIsReadForItsFirst286BytesAndCutOnTheNextSave) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  std::string bytes;
  for (int k = 0; k < 11; ++k) {
    // ToBytes gives a record's 26 file bytes. Eleven records with falling percentages make the 286
    // bytes, and 14 extra bytes follow them.
    const auto record = Result(std::string(1, char('A' + k)), 90 - k).ToBytes();
    bytes.append(record.begin(), record.end());
  }
  WriteBytes(path, bytes + std::string(14, '\xEE'));

  TScoreTable table = LoadScoreTable(path);
  EXPECT_EQ(Names(table), "A90 B89 C88 D87 E86 F85 G84 H83 I82 J81 K80 ");
  // The save writes only the table's 286 bytes, so the extra bytes are gone afterwards.
  SaveScoreTable(table, path);
  EXPECT_EQ(platform::ReadWholeFile(path), bytes);
}

TEST(ScoreFile, AnEntryOfAnyKindIsNeverReplacedByDefaults) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  // A folder named Score.dat cannot be read. LoadScoreTable must throw and leave the folder in
  // place.
  std::filesystem::create_directory(path);
  EXPECT_THROW(LoadScoreTable(path), platform::EInOutError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(ScoreFile, AFailedSaveLeavesThePreviousFileWhole) {
  using platform::io_faults::Op;
  // The first call of each kind fails: the open, the first write, the close, and the rename across
  // devices.
  const struct {
    Op op;
    int errnoValue;
  } faults[] = {{Op::Open, EACCES}, {Op::Write, ENOSPC}, {Op::Close, EIO}, {Op::Rename, EXDEV}};
  for (const auto& fault : faults) {
    SCOPED_TRACE(int(fault.op));
    TempFolder folder;
    const std::string path = folder.File("Score.dat");
    TScoreTable table = LoadScoreTable(path);
    // The first save gives a file to keep. The second result differs from it, so a partly written
    // or completed replacement would not match before.
    FillResult(table[10], "First", kGreen, 10, 20, 30);
    SaveScoreTable(table, path);
    const std::string before = platform::ReadWholeFile(path);

    FillResult(table[10], "Second", kBlue, 29, 1, 30);
    platform::io_faults::FailAt(fault.op, 1, fault.errnoValue);
    EXPECT_THROW(SaveScoreTable(table, path), platform::EInOutError);
    platform::io_faults::Clear();
    EXPECT_EQ(platform::ReadWholeFile(path), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Score.dat"});
  }
}

// KeepAside moves the file to path + ".damaged" and returns the new name. When that name is taken
// it tries -2, -3 and so on, skipping names in use, so the second file passes the -2 in the way
// and lands at -3.
TEST(ScoreFile, KeepAsideRenamesToTheFirstFreeName) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  WriteBytes(path, "first");
  EXPECT_EQ(KeepAside(path), folder.File("Score.dat.damaged"));
  WriteBytes(path, "second");
  WriteBytes(folder.File("Score.dat.damaged-2"), "in the way");
  EXPECT_EQ(KeepAside(path), folder.File("Score.dat.damaged-3"));

  EXPECT_FALSE(platform::EntryExists(path));
  EXPECT_EQ(platform::ReadWholeFile(folder.File("Score.dat.damaged")), "first");
  EXPECT_EQ(platform::ReadWholeFile(folder.File("Score.dat.damaged-2")), "in the way");
  EXPECT_EQ(platform::ReadWholeFile(folder.File("Score.dat.damaged-3")), "second");
}

// A table whose top result differs from the one in an earlier file.
TScoreTable TableWithWinner(const std::string& name) {
  // Default records with one result in slot 10, which the save sorts to the top.
  TScoreTable table;
  table.fill(DefaultScoreRecord());
  FillResult(table[10], name, kBlue, 29, 1, 30);
  return table;
}

// Runs write and returns the message of the EInOutError it throws, or "no error", so a failed
// expectation still lets the checks on the file run.
std::string ReadOnlyMessage(const std::function<void()>& write) {
  try {
    write();
  } catch (const platform::EInOutError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ScoreFile, AReadOnlyFileIsNeverReplacedNorSetAside) {
  // The modes are read-only for everyone, read-only for the owner alone, and read-only with
  // execute bits. Each must make both a save and KeepAside fail with the same message and leave
  // the bytes, the mode and the single entry as they were.
  for (const unsigned mode : {0444u, 0400u, 0555u}) {
    SCOPED_TRACE(mode);
    TempFolder folder;
    const std::string path = folder.File("Score.dat");
    TScoreTable earlier = TableWithWinner("First"), later = TableWithWinner("Second");
    SaveScoreTable(earlier, path);
    const std::string before = platform::ReadWholeFile(path);
    SetMode(path, mode);

    EXPECT_EQ(ReadOnlyMessage([&] { SaveScoreTable(later, path); }), "File access denied");
    EXPECT_EQ(ReadOnlyMessage([&] { KeepAside(path); }), "File access denied");
    EXPECT_EQ(platform::ReadWholeFile(path), before);
    EXPECT_EQ(Mode(path), mode);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Score.dat"});
  }
}

TEST(ScoreFile, AReplacedFileKeepsItsPermissionBits) {
  // The mode is set on the existing file. The save puts a new file in its place, which must end
  // with the same bits, checked after its new content is confirmed.
  for (const unsigned mode : {0600u, 0640u, 0664u, 0604u}) {
    SCOPED_TRACE(mode);
    TempFolder folder;
    const std::string path = folder.File("Score.dat");
    LoadScoreTable(path);
    SetMode(path, mode);
    TScoreTable table = TableWithWinner("Second");
    SaveScoreTable(table, path);
    EXPECT_EQ(DecodeName(LoadScoreTable(path)[0]), "Second");
    EXPECT_EQ(Mode(path), mode);
  }
}

// Score.dat in one folder is a link to a file in another, as a user sharing one table
// between two copies of the game might set it up.
TEST(ScoreFile, ASymlinkedFileIsWrittenThroughAndTheLinkStays) {
  namespace fs = std::filesystem;
  TempFolder folder;
  fs::create_directory(folder.File("game"));
  fs::create_directory(folder.File("shared"));
  const std::string link = folder.File("game/Score.dat");
  const std::string file = folder.File("shared/table.dat");
  // game/Score.dat is a relative link to shared/table.dat. The first load follows it and creates a
  // regular file at the target instead of a file that replaces the link.
  fs::create_symlink("../shared/table.dat", link);
  LoadScoreTable(link);  // creates the file the link points to
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  SetMode(file, 0640);

  TScoreTable table = TableWithWinner("Linked");
  // Saving through the link must write the target and keep the link, its relative text and the
  // target's 0640 mode.
  SaveScoreTable(table, link);
  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../shared/table.dat");
  EXPECT_EQ(DecodeName(ParseScoreTable(platform::ReadWholeFile(file))[0]), "Linked");
  EXPECT_EQ(Mode(file), 0640u);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game", "shared"}));
  EXPECT_EQ(fs::directory_iterator(folder.File("game"))->path(), link);  // nothing but the link
  EXPECT_EQ(fs::directory_iterator(folder.File("shared"))->path(), file);

  // An unreadable file behind the link is set aside beside itself; the link stays for the
  // next table.
  WriteBytes(file, "damaged");
  // KeepAside on the link moves the file it points to, so the damaged copy lands beside the
  // target. fs::equivalent compares the returned path with that name by the file they refer to.
  EXPECT_TRUE(fs::equivalent(KeepAside(link), file + ".damaged"));
  // With the target moved aside, the link points at nothing until this save writes a new target
  // through it.
  SaveScoreTable(table, link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(platform::ReadWholeFile(file + ".damaged"), "damaged");
  EXPECT_EQ(DecodeName(LoadScoreTable(link)[0]), "Linked");
}

// ---- names ----

TEST(ScoreNames, CzechNamesAreStoredInWindows1250AndReadBack) {
  // Each byte string holds the length byte first, then one byte per character. The first name has
  // 20 characters, the most a record keeps.
  const struct {
    std::string name;
    std::string bytes;  // the length byte and the name bytes
  } cases[] = {
      {"Příliš žluťoučký kůň", "14 50 F8 ED 6C 69 9A 20 9E 6C 75 9D 6F 75 E8 6B FD 20 6B F9 F2"},  // 20 characters
      // ISO-8859-2 would give A9 AE B9 BE BB.
      {"ŠŽšžť", "05 8A 8E 9A 9E 9D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.File("Score.dat");
    TScoreTable table = LoadScoreTable(path);
    FillResult(table[10], c.name, kGreen, 3, 9, 12);
    SaveScoreTable(table, path);

    const std::string bytes = platform::ReadWholeFile(path);
    // Each byte takes three characters of the hex string, two digits and a space, except the last,
    // so size / 3 + 1 covers the length byte and the name. The 17 characters of the second case
    // give 6 bytes.
    EXPECT_EQ(Hex(bytes.substr(0, c.bytes.size() / 3 + 1)), c.bytes);
    EXPECT_EQ(DecodeName(LoadScoreTable(path)[0]), c.name);
  }
}

TEST(ScoreNames, AnExistingFileWithWindows1250BytesShowsTheCzechLetters) {
  TempFolder folder;
  const std::string path = folder.File("Score.dat");
  TScoreTable table;
  table.fill(DefaultScoreRecord());
  SaveScoreTable(table, path);
  std::string bytes = platform::ReadWholeFile(path);
  // Bytes 0 to 7 become length 7 and the seven name bytes; the rest of the default record stays.
  bytes.replace(0, 8, "\x07\x8A\xE1rka \x9D");  // "Šárka ť" as a Windows program stores it
  WriteBytes(path, bytes);
  EXPECT_EQ(DecodeName(LoadScoreTable(path)[0]), "Šárka ť");
}

TEST(ScoreNames, EveryByteDecodesToACharacterThatEncodesBackToIt) {
  // Every one-byte name, decoded to UTF-8 and encoded back, must give the same byte, so an older
  // file's names survive a load and a save.
  for (int byte = 0; byte < 256; ++byte) {
    TScoreRecord r;
    r.PlayerName[0] = 1;
    r.PlayerName[1] = std::uint8_t(byte);
    EXPECT_EQ(EncodeName(DecodeName(r)), std::string(1, char(byte))) << byte;
  }
}

// Characters that Windows-1250 lacks become ?, each invalid UTF-8 byte becomes its own ?, and
// names stop after 20 characters. The limit is counted in characters, so 24 č give 20 bytes.
TEST(ScoreNames, EncodingKeepsTwentyCharactersAndMarksWhatTheCodePageLacks) {
  const struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"Ann", "Ann"},
      {"José Ñuñez", "Jos\xE9 ?u?ez"},            // é is in Windows-1250, ñ is not
      {"€ 5 „ok“", "\x80 5 \x84ok\x93"},         // so are the euro sign and Czech quotes
      {"Ω ł", "? \xB3"},
      {"smile 😀!", "smile ?!"},                  // one character outside the basic plane
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
      {"čččččččččččččččččččččččč", std::string(20, '\xE8')},
      {"a\x80z", "a?z"},                          // a stray continuation byte
      {"a\xC0\xAFz", "a??z"},                     // an overlong '/'
      {"a\xED\xA0\x80z", "a???z"},                // an encoded surrogate
      {"end\xC5", "end?"},                        // cut inside a character
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(EncodeName(c.utf8)), Hex(c.bytes)) << c.utf8;

  // The UTF-16 form behaves the same way: the emoji's surrogate pair becomes one ?, and a lone low
  // surrogate becomes ?.
  EXPECT_EQ(EncodeName(std::u16string(u"Kůň 😀")), "K\xF9\xF2 ?");
  EXPECT_EQ(EncodeName(std::u16string(u"x") + char16_t(0xDC00) + u"y"), "x?y");
}

TEST(ScoreNames, ALengthByteAbove20ShowsTheTwentyNameBytes) {
  TScoreRecord r;
  // A length byte of 200 is held to the 20 name bytes, and the filler X after them is not shown.
  r.PlayerName[0] = 200;
  for (int k = 1; k <= 20; ++k) r.PlayerName[std::size_t(k)] = std::uint8_t('A' + k - 1);
  r.Filler = 'X';
  EXPECT_EQ(DecodeName(r), "ABCDEFGHIJKLMNOPQRST");
}

// ---- results ----

TEST(FillResult, StoresTheWinnersCountAndShare) {
  // Each case gives the counts with the shown percentage and score. The score is the winner's
  // count, and the stored percentage is scrambled with the 201 offset.
  const struct {
    Player winner;
    int blue, green, percent, score;
  } cases[] = {
      {kBlue, 25, 24, 51, 25},
      {kGreen, 24, 25, 52, 25},
      {kBlue, 2, 1, 66, 2},
      {kGreen, 1, 2, 67, 2},
      {kGreen, 0, 228, 100, 228},
  };
  for (const auto& c : cases) {
    TScoreRecord r;
    FillResult(r, "P", c.winner, c.blue, c.green, c.blue + c.green);
    EXPECT_EQ(DisplayedPercent(r), c.percent) << c.blue << ":" << c.green;
    EXPECT_EQ(DisplayedScore(r), c.score) << c.blue << ":" << c.green;
    EXPECT_EQ(r.Percent, ScrambleWord(std::uint16_t(c.percent + 201)));
  }
}

TEST(FillResult, ANameOverwritesOnlyAsManyBytesAsItHas) {
  TScoreRecord r;
  // The shorter name writes its length and two bytes only, so the bytes of LongerName after them
  // stay in the record while DecodeName shows just Bo.
  FillResult(r, "LongerName", kBlue, 1, 0, 1);
  FillResult(r, "Bo", kBlue, 1, 0, 1);
  EXPECT_EQ(r.PlayerName[0], 2);
  EXPECT_EQ(std::string(r.PlayerName.begin() + 1, r.PlayerName.begin() + 11), "BongerName");
  EXPECT_EQ(DecodeName(r), "Bo");
}

TEST(DisplayedNumbers, ADamagedRecordShowsNegativeNumbers) {
  // Stored words smaller than the offsets show below zero: 5 - 302 = -297 and 0 - 201 = -201.
  TScoreRecord r;
  r.Score = ScrambleWord(5);
  r.Percent = ScrambleWord(0);
  EXPECT_EQ(DisplayedScore(r), -297);
  EXPECT_EQ(DisplayedPercent(r), -201);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/io_faults.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using io_faults::Op;

// Each test works in a fresh folder of its own and leaves no planned fault behind.
class BinaryFileTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so it needs the writable
  // buffer from data(), and pattern then holds the real name; a null return stops SetUp before
  // dir_ is set.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kb-binary-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Clear also resets the call counts (CallsAreCountedFailedOnesIncluded checks this), so each
    // test counts and plans faults from zero.
    io_faults::Clear();
    // The folder-lock test sets its locked subfolder back to 0777 after each case, so removal can
    // go into it here.
    fs::remove_all(dir_);
  }

  // Names may contain slashes, such as "no-folder/file", to reach subfolders that may not exist.
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
  // disk for the next call; binary mode and the string's length keep NUL and 0xFF bytes as given.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }

  // Lists only the names directly in dir_, without recursing; tests use it to show that no
  // temporary or stray entry was left behind.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

// Runs f and checks that it throws EInOutError with this number and message.
template <typename F>
void ExpectIoError(F&& f, int code, const std::string& message) {
  // An exception of any other type is not caught here, so it leaves ExpectIoError and the test
  // fails on it.
  try {
    f();
    ADD_FAILURE() << "no EInOutError; expected " << code << " " << message;
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, code);
    EXPECT_EQ(std::string(e.what()), message);
  }
}

// The numbers check byte order and sign: 0x12345678 is stored as 78 56 34 12, -2 as FE FF FF FF
// and INT32_MIN as 00 00 00 80; with the 5 raw bytes that makes 17.
TEST_F(BinaryFileTest, BytesAndLittleEndianNumbersRoundTrip) {
  const unsigned char raw[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
  {
    BinaryFile f(PathOf("data"), BinaryFile::Mode::Create);
    f.Write(raw, sizeof raw);
    f.WriteInt32(0x12345678);
    f.WriteInt32(-2);
    f.WriteInt32(INT32_MIN);
    f.Close();
  }
  // The length is given explicitly because the expected bytes contain NULs, which would end a C
  // string early.
  const std::string expected("\x00\x01\x7F\x80\xFF"
                             "\x78\x56\x34\x12"
                             "\xFE\xFF\xFF\xFF"
                             "\x00\x00\x00\x80",
                             17);
  EXPECT_EQ(ReadWholeFile(PathOf("data")), expected);

  BinaryFile f(PathOf("data"), BinaryFile::Mode::Read);
  EXPECT_EQ(f.Size(), 17u);
  unsigned char back[5] = {};
  f.Read(back, sizeof back);
  EXPECT_EQ(std::string(back, back + 5), std::string(raw, raw + 5));
  EXPECT_EQ(f.ReadInt32(), 0x12345678);
  EXPECT_EQ(f.ReadInt32(), -2);
  EXPECT_EQ(f.ReadInt32(), INT32_MIN);
  f.Close();
  // After Close the object is no longer open; a second Close would throw 103, as
  // FileThatIsNotOpenOrOpenForReadingRefusesTheOperation shows.
  EXPECT_FALSE(f.IsOpen());
}

// ReadWrite does not truncate, so writing 2 bytes at the start replaces "ab" and keeps "cdef";
// Create on an existing file cuts it to 0 bytes.
TEST_F(BinaryFileTest, CreateTruncatesAndReadWriteKeepsContents) {
  Put("data", "abcdef");
  {
    BinaryFile f(PathOf("data"), BinaryFile::Mode::ReadWrite);
    EXPECT_EQ(f.Size(), 6u);
    f.Write("XY", 2);
    f.Close();
  }
  EXPECT_EQ(ReadWholeFile(PathOf("data")), "XYcdef");
  // A temporary that is opened and closed is enough to truncate the file.
  BinaryFile(PathOf("data"), BinaryFile::Mode::Create).Close();
  EXPECT_EQ(ReadWholeFile(PathOf("data")), "");
}

// A missing file gives 2; a missing folder on the path, or a plain file used as a folder, gives 3;
// a folder opened as a file gives 5 in every mode.
TEST_F(BinaryFileTest, OpenFailuresCarryTheRuntimesErrors) {
  Put("plain", "x");
  fs::create_directory(PathOf("folder"));
  struct Case {
    std::string name;
    BinaryFile::Mode mode;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"missing", BinaryFile::Mode::Read, 2, "File not found"},
      {"missing", BinaryFile::Mode::ReadWrite, 2, "File not found"},
      {"no-folder/file", BinaryFile::Mode::Read, 3, "Path not found"},
      {"no-folder/file", BinaryFile::Mode::Create, 3, "Path not found"},
      {"plain/file", BinaryFile::Mode::Read, 3, "Path not found"},
      {"folder", BinaryFile::Mode::Read, 5, "File access denied"},
      {"folder", BinaryFile::Mode::ReadWrite, 5, "File access denied"},
      {"folder", BinaryFile::Mode::Create, 5, "File access denied"},
  };
  for (const Case& c : cases) {
    // The mode enum is printed as an integer.
    SCOPED_TRACE(c.name + " in mode " + std::to_string(int(c.mode)));
    BinaryFile f;
    ExpectIoError([&] { f.Open(PathOf(c.name), c.mode); }, c.code, c.message);
    EXPECT_FALSE(f.IsOpen());
  }
  // Create on "no-folder/file" and on "folder" made no entry, so only the two entries made by the
  // test remain.
  EXPECT_EQ(Entries(), (std::set<std::string>{"plain", "folder"}));  // nothing created on the way
}

// After 4 of the 6 bytes, ReadInt32 needs 4 and Read needs 3, but only 2 are left, so both throw
// 38.
TEST_F(BinaryFileTest, ReadPastTheEndReadsNothing) {
  Put("six", "abcdef");
  BinaryFile f(PathOf("six"), BinaryFile::Mode::Read);
  char buf[8] = {};
  f.Read(buf, 4);
  ExpectIoError([&] { f.ReadInt32(); }, 38, "Read beyond end of file");
  ExpectIoError([&] { f.Read(buf, 3); }, 38, "Read beyond end of file");
  // Reading "ef" shows the position is still 4 after the two refusals; at the end, even a 1-byte
  // read is refused.
  f.Read(buf, 2);  // the failed reads took nothing
  EXPECT_EQ(std::string(buf, 2), "ef");
  ExpectIoError([&] { f.Read(buf, 1); }, 38, "Read beyond end of file");

  Put("empty", "");
  BinaryFile e(PathOf("empty"), BinaryFile::Mode::Read);
  ExpectIoError([&] { e.ReadInt32(); }, 38, "Read beyond end of file");
}

TEST_F(BinaryFileTest, NamedPipesAndDevicesAreRefusedWithoutWaiting) {
  // Opening a pipe that no program writes to would wait for ever; reading a terminal too.
  const std::string pipe = PathOf("pipe");
  // The pipe has no writer; if Open waited on it, this test would hang rather than fail.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/null")})
    for (BinaryFile::Mode mode : {BinaryFile::Mode::Read, BinaryFile::Mode::ReadWrite}) {
      SCOPED_TRACE(path + " in mode " + std::to_string(int(mode)));
      BinaryFile f;
      // Both the pipe and the character device /dev/null are refused in both reading modes, and
      // the object stays closed.
      ExpectIoError([&] { f.Open(path, mode); }, 5, "File access denied");
      EXPECT_FALSE(f.IsOpen());
    }
  ExpectIoError([&] { ReadFileStart(pipe, 100); }, 5, "File access denied");
}

// A never-opened object refuses every call with 103, Close included.
TEST_F(BinaryFileTest, FileThatIsNotOpenOrOpenForReadingRefusesTheOperation) {
  BinaryFile f;
  char c = 0;
  ExpectIoError([&] { f.Read(&c, 1); }, 103, "File not open");
  ExpectIoError([&] { f.Write(&c, 1); }, 103, "File not open");
  ExpectIoError([&] { f.Size(); }, 103, "File not open");
  ExpectIoError([&] { f.Close(); }, 103, "File not open");

  Put("data", "abc");
  f.Open(PathOf("data"), BinaryFile::Mode::Read);
  // Writing to a file opened for reading gives 5, not 103, because the file is open.
  ExpectIoError([&] { f.WriteInt32(1); }, 5, "File access denied");
  f.Close();
  ExpectIoError([&] { f.ReadInt32(); }, 103, "File not open");
  // The refused write changed nothing on disk.
  EXPECT_EQ(ReadWholeFile(PathOf("data")), "abc");
}

// Each case plans a fault on the first call of one operation. The lambda makes each kind of call
// once, in the order open, read, write, close, rename, so it is sure to reach the planned step.
TEST_F(BinaryFileTest, SystemErrorsMapToTheRuntimesNumbers) {
  Put("data", "abcdefgh");
  struct Case {
    Op op;
    int err;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {Op::Open, EACCES, 5, "File access denied"},   {Op::Open, EPERM, 5, "File access denied"},
      {Op::Open, EROFS, 5, "File access denied"},    {Op::Open, EMFILE, 4, "Too many open files"},
      {Op::Open, ENOSPC, 112, "Disk full"},          {Op::Read, EIO, 100, "Disk read error"},
      {Op::Write, EIO, 101, "Disk write error"},     {Op::Write, ENOSPC, 112, "Disk full"},
      {Op::Close, EIO, 101, "Disk write error"},     {Op::Close, ENOSPC, 112, "Disk full"},
      {Op::Rename, EACCES, 5, "File access denied"}, {Op::Rename, EXDEV, 17, "Not same device"},
  };
  for (const Case& c : cases) {
    // testing::Message joins text with the integer values of the operation and the errno.
    SCOPED_TRACE(::testing::Message() << "operation " << int(c.op) << ", errno " << c.err);
    io_faults::FailAt(c.op, 1, c.err);
    ExpectIoError(
        [&] {
          // Read takes the first 2 bytes, so the write lands at offset 2; the rename moves the
          // file onto its own name.
          BinaryFile f(PathOf("data"), BinaryFile::Mode::ReadWrite);
          char buf[2] = {'x', 'y'};
          f.Read(buf, 2);
          f.Write(buf, 2);
          f.Close();
          RenameFile(PathOf("data"), PathOf("data"));
        },
        c.code, c.message);
    // Clearing after each case also resets the counts, so n = 1 means the first call in the next
    // case.
    io_faults::Clear();
  }
}

// The first two reads take 'a' and 'b' and the third fails with 100.
TEST_F(BinaryFileTest, FaultHitsTheNthCallOnly) {
  Put("data", "abcd");
  io_faults::FailAt(Op::Read, 3, EIO);
  BinaryFile f(PathOf("data"), BinaryFile::Mode::Read);
  char c;
  f.Read(&c, 1);
  f.Read(&c, 1);
  // The fourth read gets 'c', so the failed call did not advance the position.
  ExpectIoError([&] { f.Read(&c, 1); }, 100, "Disk read error");
  f.Read(&c, 1);
  EXPECT_EQ(c, 'c');  // the failed call took nothing
}

// Write reaches 3: the failed attempt counts both its writes, including the failing "b", so
// WriteInt32 makes a single write call.
TEST_F(BinaryFileTest, CallsAreCountedFailedOnesIncluded) {
  // The expected totals below then come from this test's calls alone.
  io_faults::Clear();
  io_faults::FailAt(Op::Write, 2, ENOSPC);
  EXPECT_THROW(WriteFileAtomically(PathOf("data"), [](BinaryFile& f) {
                 f.Write("a", 1);
                 f.Write("b", 1);
               }),
               EInOutError);
  WriteFileAtomically(PathOf("data"), [](BinaryFile& f) { f.WriteInt32(7); });
  EXPECT_EQ(ReadFileStart(PathOf("data"), 10).size(), 4u);
  // Open is 3: one for each atomic write and one for ReadFileStart; Rename is 1 because only the
  // successful attempt renames.
  const std::pair<Op, int> expected[] = {{Op::Open, 3}, {Op::Write, 3}, {Op::Close, 2}, {Op::Rename, 1}, {Op::Read, 2}};
  for (const auto& [op, count] : expected) EXPECT_EQ(io_faults::Calls(op), count) << int(op);
  io_faults::Clear();
  // Clear resets every count, not just the planned fault.
  for (const auto& [op, count] : expected) EXPECT_EQ(io_faults::Calls(op), 0) << int(op);
}

// A dangling link counts as existing, so EntryExists looks at the entry itself and does not follow
// the link.
TEST_F(BinaryFileTest, EntryExistsForAnyKindOfEntry) {
  Put("plain", "");
  fs::create_directory(PathOf("folder"));
  fs::create_symlink(PathOf("nowhere"), PathOf("dangling"));
  EXPECT_TRUE(EntryExists(PathOf("plain")));
  EXPECT_TRUE(EntryExists(PathOf("folder")));
  // The link's target "nowhere" is reported missing even though the link to it counts as existing.
  EXPECT_TRUE(EntryExists(PathOf("dangling")));
  EXPECT_FALSE(EntryExists(PathOf("nowhere")));
  EXPECT_FALSE(EntryExists(PathOf("plain/below")));
}

// Renaming over an existing file replaces it and leaves one entry holding the source's bytes.
TEST_F(BinaryFileTest, RenameReplacesTheTargetAndReportsAMissingSource) {
  Put("from", "new");
  Put("to", "old");
  RenameFile(PathOf("from"), PathOf("to"));
  EXPECT_EQ(Entries(), std::set<std::string>{"to"});
  EXPECT_EQ(ReadWholeFile(PathOf("to")), "new");
  // The source is gone after the first rename, so renaming it again gives 2.
  ExpectIoError([&] { RenameFile(PathOf("from"), PathOf("to")); }, 2, "File not found");
  // A missing target folder gives 3, and the file stays where it was with its contents.
  ExpectIoError([&] { RenameFile(PathOf("to"), PathOf("no-folder/to")); }, 3, "Path not found");
  EXPECT_EQ(ReadWholeFile(PathOf("to")), "new");
}

// The temporary name differs from the target and is not repeated.
TEST_F(BinaryFileTest, TemporaryNamesAreFreshNamesInTheSameFolder) {
  const std::string target = PathOf("score.dat");
  const std::string a = TemporaryNameFor(target);
  const std::string b = TemporaryNameFor(target);
  EXPECT_NE(a, target);
  EXPECT_NE(a, b);
  // The same folder matters because a rename across devices fails with EXDEV, which is reported as
  // 17.
  EXPECT_EQ(fs::path(a).parent_path(), dir_);
  EXPECT_EQ(fs::path(b).parent_path(), dir_);
}

TEST_F(BinaryFileTest, ReadWholeFileReturnsEveryByte) {
  // The literal has 9 characters; the tenth byte is its own terminating NUL. The bytes \n and \r
  // must come back untranslated.
  const std::string bytes("\0zero\0\xFF\n\r", 10);
  Put("data", bytes);
  EXPECT_EQ(ReadWholeFile(PathOf("data")), bytes);
  Put("empty", "");
  EXPECT_EQ(ReadWholeFile(PathOf("empty")), "");
  ExpectIoError([&] { ReadWholeFile(PathOf("missing")); }, 2, "File not found");
}

// A limit of 0 gives an empty string, and any limit of 10 or more gives the whole 10-byte file.
TEST_F(BinaryFileTest, ReadFileStartStopsAtTheLimitOrTheEnd) {
  Put("data", "0123456789");
  const struct {
    std::size_t limit;
    const char* expected;
  } cases[] = {{0, ""}, {4, "0123"}, {10, "0123456789"}, {11, "0123456789"}, {1000, "0123456789"}};
  for (const auto& c : cases) EXPECT_EQ(ReadFileStart(PathOf("data"), c.limit), c.expected) << c.limit;
  ExpectIoError([&] { ReadFileStart(PathOf("missing"), 4); }, 2, "File not found");
  fs::create_directory(PathOf("folder"));
  ExpectIoError([&] { ReadFileStart(PathOf("folder"), 4); }, 5, "File access denied");
  io_faults::FailAt(Op::Read, 1, EIO);
  // The read fault is on the first read call, so the error comes from reading, after the open
  // succeeded.
  ExpectIoError([&] { ReadFileStart(PathOf("data"), 4); }, 100, "Disk read error");
}

TEST_F(BinaryFileTest, ByteReaderReadsLikeAFile) {
  // The same bytes and reads as ReadPastTheEndReadsNothing, from memory.
  ByteReader r(std::string_view("abcdef"));
  char buf[8] = {};
  r.Read(buf, 4);
  ExpectIoError([&] { r.ReadInt32(); }, 38, "Read beyond end of file");
  ExpectIoError([&] { r.Read(buf, 3); }, 38, "Read beyond end of file");
  r.Read(buf, 2);
  EXPECT_EQ(std::string(buf, 2), "ef");
  ExpectIoError([&] { r.Read(buf, 1); }, 38, "Read beyond end of file");
  // Size stays at the full 6 bytes whatever reads were made or refused.
  EXPECT_EQ(r.Size(), 6u);

  // In little-endian order, 01 00 00 00 is 1 and FE FF FF FF is -2.
  ByteReader numbers(std::string_view("\x01\x00\x00\x00\xFE\xFF\xFF\xFF", 8));
  EXPECT_EQ(numbers.ReadInt32(), 1);
  EXPECT_EQ(numbers.ReadInt32(), -2);
  // Braces are used because empty(std::string_view()) would declare a function, not a reader.
  ByteReader empty{std::string_view()};
  ExpectIoError([&] { empty.ReadInt32(); }, 38, "Read beyond end of file");
}

// This writes 4 + 4 + 9 = 17 bytes; 42 is the byte '*', so the number appears as "*\0\0\0".
void WriteNewContents(BinaryFile& f) {
  f.Write("new ", 4);
  f.WriteInt32(42);
  f.Write(" contents", 9);
}

// The old contents are longer than the new ones, so the file must shrink to 17 bytes with no
// leftover tail, and no temporary may remain.
TEST_F(BinaryFileTest, WriteFileAtomicallyReplacesTheWholeFile) {
  Put("game", "old contents that are longer than the new ones");
  WriteFileAtomically(PathOf("game"), WriteNewContents);
  EXPECT_EQ(ReadWholeFile(PathOf("game")), std::string("new *\0\0\0 contents", 17));
  EXPECT_EQ(Entries(), std::set<std::string>{"game"});

  WriteFileAtomically(PathOf("fresh"), WriteNewContents);
  EXPECT_EQ(ReadWholeFile(PathOf("fresh")), ReadWholeFile(PathOf("game")));
  EXPECT_EQ(Entries(), (std::set<std::string>{"game", "fresh"}));
}

// In every case, failure included, an existing file keeps its exact bytes and remains the only
// entry; with no old file, the folder stays empty.
TEST_F(BinaryFileTest, FailedAtomicWriteKeepsThePreviousFileAndLeavesNoTemporary) {
  // The length 13 is "old" (3), NUL (1), "contents" (8) and 0xFF (1).
  const std::string old("old\0contents\xFF", 13);
  struct Case {
    const char* name;
    Op op;
    int n;
    int err;
    int code;  // 0: the writer's own exception
  };
  const Case cases[] = {
      {"writer throws", Op::Open, 0, 0, 0},
      {"temporary cannot be created", Op::Open, 1, ENOSPC, 112},
      {"first write", Op::Write, 1, ENOSPC, 112},
      {"later write", Op::Write, 2, EIO, 101},
      {"close", Op::Close, 1, EIO, 101},
      {"rename", Op::Rename, 1, EACCES, 5},
  };
  for (bool targetExisted : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (targetExisted ? ", over an old file" : ", no old file"));
      // On the first pass no "game" exists yet, so this call has to accept a missing file.
      RemoveQuietly(PathOf("game"));
      if (targetExisted) Put("game", old);
      // The "writer throws" case plans no fault, so the writer's own exception is the only
      // failure.
      if (c.n > 0) io_faults::FailAt(c.op, c.n, c.err);
      try {
        WriteFileAtomically(PathOf("game"), [&](BinaryFile& f) {
          WriteNewContents(f);
          // The exception comes after all the contents are written, so the temporary already holds
          // data when it is abandoned.
          if (c.code == 0) throw std::runtime_error("writer gave up");
        });
        ADD_FAILURE() << "the write went through";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, c.code);
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(c.code, 0) << e.what();
      }
      // The fault is cleared before the checks so that the reads below cannot meet it.
      io_faults::Clear();
      if (targetExisted) {
        EXPECT_EQ(ReadWholeFile(PathOf("game")), old);
        EXPECT_EQ(Entries(), std::set<std::string>{"game"});
      } else {
        EXPECT_TRUE(Entries().empty());
      }
    }
  }
}

// Links are followed to the end of their chain, relative ones from the link's own folder; the
// new file is written in the folder of the file it replaces and renamed there, and every link
// on the way stays as it was.
TEST_F(BinaryFileTest, AtomicWritesGoThroughLinksToTheFileTheyPointTo) {
  fs::create_directories(dir_ / "links");
  fs::create_directories(dir_ / "data");
  Put("data/table", "old");
  // A relative link target is resolved from the link's folder, links/, so first leads to second,
  // and second leads to data/table.
  fs::create_symlink("../links/second", dir_ / "links/first");  // relative to links/
  fs::create_symlink(dir_ / "data/table", dir_ / "links/second");
  std::set<std::string> besideTheFile;
  // The writer lists data/ while the write is in progress; two entries there show the temporary
  // sits beside the file and not in links/.
  WriteFileAtomically(PathOf("links/first"), [&](BinaryFile& f) {
    for (const auto& e : fs::directory_iterator(dir_ / "data")) besideTheFile.insert(e.path().filename().string());
    WriteNewContents(f);
  });
  EXPECT_EQ(besideTheFile.size(), 2u);  // the old file and the one being written
  EXPECT_EQ(ReadWholeFile(PathOf("data/table")), std::string("new *\0\0\0 contents", 17));
  // Both links keep their targets, so the rename replaced data/table and not a link.
  EXPECT_EQ(fs::read_symlink(dir_ / "links/first"), "../links/second");
  EXPECT_EQ(fs::read_symlink(dir_ / "links/second"), dir_ / "data/table");
  EXPECT_EQ(fs::directory_iterator(dir_ / "data")->path(), dir_ / "data/table");  // nothing left over

  // A link to nothing yet makes the file it names; a loop of links is a path that leads
  // nowhere.
  fs::create_symlink("data/fresh", dir_ / "dangling");
  // The link lives in dir_, so "data/fresh" is created in dir_/data, and the link itself stays a
  // link.
  WriteFileAtomically(PathOf("dangling"), WriteNewContents);
  EXPECT_EQ(ReadWholeFile(PathOf("data/fresh")), ReadWholeFile(PathOf("data/table")));
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  // loop-a and loop-b point at each other, so the chain never ends.
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  // The loop is reported as 3, and no entry beyond those the test made is created.
  ExpectIoError([&] { WriteFileAtomically(PathOf("loop-a"), WriteNewContents); }, 3, "Path not found");
  EXPECT_EQ(Entries(), (std::set<std::string>{"links", "data", "dangling", "loop-a", "loop-b"}));
}

// The check comes before anything is written, and even root, whom the system lets write any
// file, leaves a file alone whose owner has taken away its own write permission.
TEST_F(BinaryFileTest, AtomicWritesRefuseReadOnlyFilesAndPassOnPermissionBits) {
  // A mode without the owner write bit (0444, 0400, 0500) is refused; a mode with it (0644, 0600,
  // 0620) is written, even when group or other bits differ.
  const struct {
    unsigned mode;
    bool refused;
  } cases[] = {{0444, true}, {0400, true}, {0500, true}, {0644, false}, {0600, false}, {0620, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Put("game", "old");
    fs::permissions(dir_ / "game", fs::perms(c.mode));
    // Clearing here makes Calls(Op::Open) count only this write, and the refused cases require it
    // to stay 0.
    io_faults::Clear();
    const auto write = [&] { WriteFileAtomically(PathOf("game"), WriteNewContents); };
    if (c.refused) {
      ExpectIoError(write, 5, "File access denied");
      EXPECT_EQ(io_faults::Calls(Op::Open), 0);
      EXPECT_EQ(ReadWholeFile(PathOf("game")), "old");
    } else {
      write();
      EXPECT_EQ(ReadWholeFile(PathOf("game")).size(), 17u);
    }
    // In every case the file keeps its old bits, so 0620 stays 0620 instead of becoming the mode a
    // new file would get.
    EXPECT_EQ(fs::status(dir_ / "game").permissions(), fs::perms(c.mode));
    EXPECT_EQ(Entries(), std::set<std::string>{"game"});
    fs::remove(dir_ / "game");
  }
  // A new file gets the usual bits: all that the umask allows, no execute.
  const mode_t umask = ::umask(022);
  ::umask(umask);
  // The process mask was read above by setting it and putting the old value straight back. A new
  // file gets 0666 minus that mask, for example 0644 under 022.
  WriteFileAtomically(PathOf("fresh"), WriteNewContents);
  EXPECT_EQ(fs::status(dir_ / "fresh").permissions(), fs::perms(0666 & ~umask));
}


// ---- a folder that refuses new files ----

// Runs f in a child process as a user other than root (root may create files in any folder):
// the user "nobody" when the tests run as root, else the user running them. The child's exit
// status: 0 when f returned, the EInOutError's number when it threw one, 255 otherwise.
int ExitStatusAsNonRoot(const std::function<void()>& f) {
  // The child ends with _exit, so no atexit handlers or stdio flushes run there. Test failures
  // inside f are not seen by the parent; only the exit status comes back.
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 0;
    // The group is changed before the user. If either change fails, the child exits 254, which no
    // case expects.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(254);
    try {
      f();
    } catch (const EInOutError& e) {
      // An exit status keeps only 8 bits; the numbers expected here (5, 101, 112) fit.
      status = e.ErrorCode;
    } catch (...) {
      status = 255;
    }
    ::_exit(status);
  }
  int status = 0;
  // Returns -1 when fork or waitpid fails or the child did not exit normally, for example when a
  // signal ended it.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A writable file in a folder that refuses new entries is rewritten in place (same file, same
// permission bits); a failure part-way is reported and the old bytes are put back. Nothing is
// written over a file that may not be written, nor created where there was none, and a
// refusal of the temporary file in a folder that allows new files is reported as before.
TEST_F(BinaryFileTest, AFolderThatRefusesTheTemporaryFileHasAWritableFileRewrittenInPlace) {
  // Because the old contents are longer, a rewrite in place must also shorten the file for the
  // comparison to pass.
  const std::string old("old contents that are longer than the new ones");
  const std::string fresh("new *\0\0\0 contents", 17);
  // With 0755 on dir_, the other user can pass through to locked/.
  fs::permissions(dir_, fs::perms(0755));  // the other user passes through
  fs::create_directories(dir_ / "locked");
  const struct {
    const char* name;
    bool folderLocked;
    int fileMode;  // -1: no file there
    Op failOp;
    int failAt;    // 0: no fault planned
    int errnoValue;
    int status;    // the child's exit status: 0, or the error's number
    bool rewritten;
  } cases[] = {
      {"a writable file", true, 0666, Op::Open, 0, 0, 0, true},
      {"a full disk part-way", true, 0666, Op::Write, 2, ENOSPC, 112, false},
      {"a failing close (the second: the first reads the old bytes)", true, 0666, Op::Close, 2, EIO, 101, false},
      {"a read-only file", true, 0444, Op::Open, 0, 0, 5, false},
      {"no file yet", true, -1, Op::Open, 0, 0, 5, false},
      {"an open refused in a folder that allows new files", false, 0666, Op::Open, 1, EACCES, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / "locked", file = folder / "game";
    // The folder is opened up so the test's own user can remove and recreate the file.
    fs::permissions(folder, fs::perms(0777));
    fs::remove(file);
    if (c.fileMode >= 0) {
      Put("locked/game", old);
      fs::permissions(file, fs::perms(c.fileMode));
    }
    // Owned by whoever runs the tests: closed to anyone's new files, root's child included.
    fs::permissions(folder, fs::perms(c.folderLocked ? 0555 : 0777));
    // For "no file yet" stat fails and before stays zeroed; it is only used when a file exists.
    struct stat before {};
    ::stat(file.c_str(), &before);
    const int status = ExitStatusAsNonRoot([&] {
      // The fault is planned inside the child, so only the child's calls are counted and the
      // parent's state is untouched.
      if (c.failAt > 0) io_faults::FailAt(c.failOp, c.failAt, c.errnoValue);
      WriteFileAtomically(file.string(), WriteNewContents);
    });
    EXPECT_EQ(status, c.status);
    // The folder is opened again so the checks below and the next case can read and remove
    // entries.
    fs::permissions(folder, fs::perms(0777));
    if (c.fileMode < 0) {
      EXPECT_FALSE(fs::exists(file));
    } else {
      EXPECT_EQ(ReadWholeFile(file.string()), c.rewritten ? fresh : old);
      struct stat after {};
      ::stat(file.c_str(), &after);
      // An unchanged inode shows the file was rewritten in place, not replaced by a renamed
      // temporary.
      EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not rewritten";
      EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777);
    }
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) left.insert(e.path().filename().string());
    // No temporary is left in the folder, whatever the outcome.
    EXPECT_EQ(left, c.fileMode < 0 ? std::set<std::string>{} : std::set<std::string>{"game"});
  }
}

}  // namespace
}  // namespace platform

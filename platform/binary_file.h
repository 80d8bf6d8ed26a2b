// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Checked binary files: every open, read, write, size query, rename and close either succeeds
// completely or throws EInOutError. A read that would pass the end of the file throws
// "Read beyond end of file" and reads nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"
#include "platform/io_error.h"

namespace platform {

class BinaryFile {
 public:
  // Create truncates an existing file; Overwrite opens an existing one for writing and
  // keeps its bytes until they are written over (see TruncateHere).
  enum class Mode { Read, ReadWrite, Create, Overwrite };

  BinaryFile() = default;
  BinaryFile(const std::string& path, Mode mode) { Open(path, mode); }
  ~BinaryFile();  // closes quietly if still open
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  void Open(const std::string& path, Mode mode);
  void Read(void* buffer, std::size_t count);
  // Reads until count bytes are in or the file ends; returns how many came.
  std::size_t ReadSome(void* buffer, std::size_t count);
  void Write(const void* buffer, std::size_t count);
  std::int32_t ReadInt32();   // little-endian
  void WriteInt32(std::int32_t value);
  std::uint64_t Size();
  // Sets the file's permission bits, whatever the umask made of them at creation.
  void SetPermissions(unsigned bits);
  // Cuts the file off where the next write would go.
  void TruncateHere();
  // Waits until the file's bytes are on the disk (fsync), so that a rename after it never
  // leaves an empty or partial file behind a crash of the whole system.
  void Sync();
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};

// Throws the EInOutError that a system call failing on path with this errno gives.
[[noreturn]] void FailFor(int err, const std::string& path);
// Whether a directory entry of any kind exists under this name.
bool EntryExists(const std::string& path);
// Renames from over to, replacing to; throws EInOutError on failure.
void RenameFile(const std::string& from, const std::string& to);
// Writes a whole file through a temporary file in the same folder that is then renamed over
// the target, so the target is either the old file or the complete new one. The writer gets
// the open temporary file. The rules of PlanReplacement hold: a symbolic link is written
// through to the file it points to, whose folder takes the temporary file; a read-only file is
// refused before anything is written; a replaced file's permission bits pass to the new one.
//
// One exception: when the folder refuses the temporary file (the user may not create files
// there) but the file to replace exists and may be written, it is rewritten in place instead
// (RewriteInPlace), which is not atomic.
template <typename Writer>
void WriteFileAtomically(const std::string& path, Writer&& writer);
std::string TemporaryNameFor(const std::string& path);
void RemoveQuietly(const std::string& path);
// Whether a failure to create the temporary file for `plan` leaves rewriting the target in
// place: the failure was a refusal, the folder is one this process may not create files in,
// and the target is a plain file that it may write (PlanReplacement found it so).
bool MayRewriteInPlace(const Replacement& plan, const EInOutError& createFailure);
// Writes the writer's bytes over the existing file at target and cuts it to their length. A
// failure part-way is reported after the old bytes (read first) are put back as far as the
// disk lets; a crash or power cut part-way leaves a file that is neither the old nor the new.
template <typename Writer>
void RewriteInPlace(const std::string& target, Writer&& writer);
// The bytes of the file, or nothing when it cannot be read; never throws.
std::optional<std::string> ContentsIfReadable(const std::string& path);
// Puts those bytes back as the whole file, as far as it goes; never throws.
void RestoreQuietly(const std::string& path, const std::optional<std::string>& contents);

template <typename Writer>
void WriteFileAtomically(const std::string& path, Writer&& writer) {
  const Replacement plan = PlanReplacement(path);
  const std::string temp = TemporaryNameFor(plan.target);
  BinaryFile f;
  try {
    f.Open(temp, BinaryFile::Mode::Create);
  } catch (const EInOutError& e) {
    if (!MayRewriteInPlace(plan, e)) throw;
    RewriteInPlace(plan.target, writer);
    return;
  }
  try {
    if (plan.permissions >= 0) f.SetPermissions(unsigned(plan.permissions));
    writer(f);
    f.Close();
    RenameFile(temp, plan.target);
  } catch (...) {
    RemoveQuietly(temp);
    throw;
  }
}

template <typename Writer>
void RewriteInPlace(const std::string& target, Writer&& writer) {
  const std::optional<std::string> old = ContentsIfReadable(target);
  try {
    BinaryFile f(target, BinaryFile::Mode::Overwrite);
    writer(f);
    f.TruncateHere();
    f.Close();
  } catch (...) {
    RestoreQuietly(target, old);
    throw;
  }
}

// The whole contents of a file; throws EInOutError.
std::string ReadWholeFile(const std::string& path);
// The first bytes of a file, at most maxBytes, fewer when it is shorter; throws EInOutError.
std::string ReadFileStart(const std::string& path, std::size_t maxBytes);

// Reads a file's bytes already in memory by the rules of BinaryFile, so that a format is
// parsed by one piece of code whether its bytes come from disk or elsewhere: a read that
// would pass the end throws "Read beyond end of file" and takes nothing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  void Read(void* buffer, std::size_t count);
  std::int32_t ReadInt32();  // little-endian
  std::uint64_t Size() const { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace platform

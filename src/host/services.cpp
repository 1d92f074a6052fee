// Plain file services shared by both hosts: where the executable lives, existence tests,
// whole-file reads and crash-safe writes.
#include "host/host.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The one host of the run, whichever kind; defined here so it exists with either host.
Host* TheHost = nullptr;

// readlink does not end the path with a zero and cuts it silently, so a result that fills the
// whole buffer is read again with twice the room. Failure or a path with no slash gives ".", and a
// file at the root gives "/".
std::string ExecutableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return ".";
    if (static_cast<size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<size_t>(length));
      size_t slash = path.find_last_of('/');
      if (slash == std::string::npos) return ".";
      if (slash == 0) return "/";
      return path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);  // the path filled the buffer: it may be cut short
  }
}

// True for anything but a folder, not only regular files.
bool FileExists(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return false;
  return !S_ISDIR(info.st_mode);
}

// -1 for a missing path and for anything that is not a regular file.
long long FileSize(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<long long>(info.st_size);
}

bool FolderExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Write and search rights are both needed to create entries in a folder.
bool FolderWritable(const std::string& path) {
  return FolderExists(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

// Creates the parents first, recursing on the part before the last slash. An empty path fails. A
// mkdir that fails is still success when the folder now exists, as when another process made it in
// the meantime.
bool MakeFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return !path.empty();
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return false;
  return mkdir(path.c_str(), 0755) == 0 || FolderExists(path);
}

std::string UserDataFolder() {
  // The base directory rules: a relative XDG_DATA_HOME is invalid and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share";
  return "";
}

// The size from fstat only reserves room: the loop reads until end of file, so a file that grows
// or shrinks meanwhile is still read whole. On an error `bytes` is left empty.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return false;
  }
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t chunk[65536];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      close(fd);
      bytes.clear();
      return false;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  close(fd);
  return true;
}

namespace {

// write may take fewer bytes than asked, so it loops over the rest.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t done = write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

}  // namespace

// Writes a temporary file beside the target, named with the process id so two processes do not
// share it, then renames it over the target, so readers see the old file or the new one whole.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string temporary = path + ".tmp-" + std::to_string(getpid());

  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  ok = ok && fsync(fd) == 0;
  // close runs even after a failed write, and its own failure also counts.
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
  // On any failure the temporary file is removed and the target is left as it was.
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }

  // Make the rename itself durable. The new file is already in place at this point, so a
  // folder that cannot be synced (some file systems refuse) is not a failure of the write.
  int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}

bool TextFileWriter::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

// Flushes after every write, so the text is in the file even when it is never closed.
bool TextFileWriter::Write(const std::string& text) {
  if (file_ == nullptr) return false;
  std::FILE* f = static_cast<std::FILE*>(file_);
  const bool whole = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fflush(f) == 0 && whole;
}

bool TextFileWriter::Close() {
  if (file_ == nullptr) return true;
  const bool closed = std::fclose(static_cast<std::FILE*>(file_)) == 0;
  file_ = nullptr;
  return closed;
}

// Counts in system_clock's own tick, whose length the standard library leaves to each platform.
uint64_t WallClockTicks() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

// The steady clock never steps back when the wall clock is set, so differences of its readings
// measure time spent.
double PreciseMs() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(t).count();
}

// The per-user file among the other things a file system can hold: a FIFO, a socket or a device
// in the file's place. None of them is opened in a way that can wait, read or replaced.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "fixed_lists.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"
#include "temp_dir.h"

namespace orvanta::store {
namespace {

namespace fs = std::filesystem;
using test_support::FixedLists;
using test_support::TempDir;

constexpr char kCreateKeyError[] = "Failed to create key Last Used Source and Dest";

std::array<int, kSelectionCount> All(int index) {
  std::array<int, kSelectionCount> a{};
  a.fill(index);
  return a;
}

// The message of the save pass's error, or nothing when it succeeded.
std::optional<std::string> SaveError(RegistryBackend& registry, int index) {
  FixedLists lists(index);
  try {
    SaveSelections(registry, lists.Lists());
  } catch (const ERegistryException& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// A pass that waits for ever ends the test program through the alarm instead of hanging it;
// nothing here waits on purpose, so the alarm is far beyond any run.
class StoreFiles : public ::testing::Test {
protected:
  void SetUp() override { ::alarm(120); }
  void TearDown() override { ::alarm(0); }
  fs::path File() const { return dir_ / "orvanta.reg"; }

  TempDir dir_;
};

// What can stand where the file should be, made by the test; each is left as it was.
struct NotAFileCase {
  const char* name;
  void (*make)(const fs::path& file);
  fs::file_type type;  // what the file's name is afterwards, through any link
};

void MakeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }

void MakeLinkToAFifo(const fs::path& file) {
  const fs::path fifo = file.parent_path() / "elsewhere";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, file);
}

void MakeSocket(const fs::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, file.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

void MakeLinkToADevice(const fs::path& file) { fs::create_symlink("/dev/null", file); }

class NotAFile : public StoreFiles, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsNeitherWaitedOnNorReadNorReplaced) {
  const NotAFileCase& c = GetParam();
  c.make(File());
  if (HasFatalFailure()) return;
  const auto namesBefore = dir_.Names();

  FileRegistry registry(File());
  FixedLists restored(-7);
  EXPECT_NO_THROW(RestoreSelections(registry, restored.Lists()));
  EXPECT_EQ(restored.Indices(), All(0));
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError);
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError) << "the second close";

  EXPECT_EQ(fs::status(File()).type(), c.type);
  auto expectedNames = namesBefore;
  expectedNames.push_back("orvanta.reg.lock");
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(dir_.Names(), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFile,
    ::testing::Values(NotAFileCase{"Fifo", MakeFifo, fs::file_type::fifo},
                      NotAFileCase{"LinkToAFifo", MakeLinkToAFifo, fs::file_type::fifo},
                      NotAFileCase{"Socket", MakeSocket, fs::file_type::socket},
                      NotAFileCase{"LinkToADevice", MakeLinkToADevice, fs::file_type::character}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::store

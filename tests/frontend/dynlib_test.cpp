#include "dynlib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "test_support.h"

namespace orvex {
namespace {

using test::BinaryDir;
using test::ScratchDir;
using test::WriteFile;

std::string EngineLibrary() { return (BinaryDir() / "Orvex2017_DLL.so").string(); }

TEST(DynamicLibrary, LoadsTheEngineAndFindsItsEntryPoint) {
  TDynamicLibrary library(EngineLibrary(), true);
  ASSERT_TRUE(library.GetIsOpen());
  auto* entry = reinterpret_cast<int32_t (*)(int32_t)>(library.FindProcedure("IORVEX"));
  ASSERT_NE(entry, nullptr);
  // Any code but 4 is refused without touching a file.
  EXPECT_EQ(entry(0), 1);
  EXPECT_EQ(library.FindProcedure("NoSuchExport"), nullptr);

  library.Close();
  EXPECT_FALSE(library.GetIsOpen());
  EXPECT_THROW(library.FindProcedure("IORVEX"), EDLLNotOpenError);
}

TEST(DynamicLibrary, AnUnopenedLoaderIsClosedAndRefusesLookups) {
  TDynamicLibrary library;
  EXPECT_FALSE(library.GetIsOpen());
  EXPECT_EQ(library.GetFileName(), "");
  try {
    library.FindProcedure("IORVEX");
    FAIL() << "a closed library answered a lookup";
  } catch (const EDLLNotOpenError& e) {
    EXPECT_STREQ(e.what(), "Library is not open");
  }
}

TEST(DynamicLibrary, ChangingTheFileNameClosesTheLibrary) {
  TDynamicLibrary library;
  library.OpenFile(EngineLibrary());
  library.Open();  // opening an open library changes nothing
  ASSERT_TRUE(library.GetIsOpen());
  const std::string other = (BinaryDir() / "no_entry_library.so").string();
  library.SetFileName(other);
  EXPECT_FALSE(library.GetIsOpen());
  EXPECT_EQ(library.GetFileName(), other);
  library.Open();
  EXPECT_TRUE(library.GetIsOpen());
  EXPECT_EQ(library.FindProcedure("IORVEX"), nullptr);
}

// Every way a library can fail to load, the error it raises and the start of
// its message; the loader stays closed in each case.
TEST(DynamicLibrary, LoadFailuresRaiseTheirOwnErrorAndLeaveItClosed) {
  ScratchDir dir("dynlib");
  WriteFile(dir / "notes.so", "this is a text file, not a library\n");
  std::filesystem::create_directory(dir / "folder.so");

  struct Case {
    std::string name;
    std::string fileName;
    std::function<bool(const EDLLError&)> isExpectedKind;
    std::string messageStart;
  };
  const auto notFound = [](const EDLLError& e) { return dynamic_cast<const EFileNotFoundError*>(&e) != nullptr; };
  const auto initFailed = [](const EDLLError& e) { return dynamic_cast<const EInitError*>(&e) != nullptr; };
  const Case cases[] = {
      {"missing path", (dir / "absent.so").string(), notFound, "Library could not be located"},
      {"missing bare name", "liborvex_absent_library.so", notFound, "Library could not be located"},
      {"no name at all", "", notFound, "Library could not be located"},
      {"text file named .so", (dir / "notes.so").string(), initFailed,
       "Library failed to properly initialize: "},
      {"directory named .so", (dir / "folder.so").string(), initFailed,
       "Library failed to properly initialize: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDynamicLibrary library(c.fileName);
    try {
      library.Open();
      ADD_FAILURE() << "opened";
    } catch (const EDLLError& e) {
      EXPECT_TRUE(c.isExpectedKind(e)) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.messageStart, 0), 0u) << e.what();
      EXPECT_EQ(e.FileName(), c.fileName);
    }
    EXPECT_FALSE(library.GetIsOpen());
  }
}

TEST(DynamicLibrary, InitErrorCarriesTheLoadersReason) {
  ScratchDir dir("dynlib");
  WriteFile(dir / "notes.so", "not a library\n");
  try {
    TDynamicLibrary library((dir / "notes.so").string(), true);
    FAIL() << "opened";
  } catch (const EInitError& e) {
    // The reason names the file, so the user can tell which library is broken.
    EXPECT_NE(std::string(e.what()).find("notes.so"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace orvex

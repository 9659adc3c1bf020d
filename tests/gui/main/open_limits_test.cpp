// Opening files at the edges of what a project is: more layers than the
// analysis takes, and a file far too large to be a project.
#include <string>

#include "main_window_fixture.h"
#include "main/window_caption.h"
#include "main_tables.h"
#include "program_data.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// A project of `layers` sand layers, one foot each, written by the program itself.
void WriteProfile(const fs::path& file, int layers) {
  frontend::TMainTables tables;
  auto project = frontend::TProgramData::Create(tables);
  tables.D.SetRowCount(layers);
  for (int row = 0; row < layers; ++row) tables.D.SetFloatValue(frontend::kBottomDepth, row, row + 1);
  project->FileName = file.string();
  project->Save();
}

TEST_F(MainWindowTest, MoreLayersThanTheAnalysisTakesOpenWholeWithOneMessage) {
  for (const int layers : {30, 5000}) {
    const fs::path file = dir.path() / ("deep" + std::to_string(layers) + ".ox8d");
    WriteProfile(file, layers);
    prompts->messages.clear();
    window->OpenNamedFile(Q(file));
    ASSERT_EQ(prompts->messages.size(), 1) << layers << ": " << prompts->messages.join("|").toStdString();
    const QString message = prompts->messages[0];
    EXPECT_TRUE(message.contains(QStringLiteral("This profile has %1 soil layers; the analysis takes at most 29").arg(layers)))
        << message.toStdString();
    EXPECT_FALSE(message.contains("at most 1000")) << message.toStdString();
    EXPECT_EQ(window->Session().Tables().D.RowCount(), layers);
    EXPECT_EQ(FileName(), Q(file));
  }
}

// 2 MB of blank lines after a whole project: refused before it is read, and
// the project open before stays.
TEST_F(MainWindowTest, AFileFarTooLargeToBeAProjectIsRefusedAtOnce) {
  const QString before = FileName();
  std::string text = ReadFile(Example("sand-over-clay.ox8d"));
  text.append(2 << 20, '\n');
  WriteFile(dir / "huge.ox8d", text);
  window->OpenNamedFile(Q(dir / "huge.ox8d"));
  ASSERT_EQ(prompts->messages.size(), 1);
  EXPECT_EQ(prompts->messages[0], Q(dir / "huge.ox8d") +
                                      QStringLiteral(": is %1 bytes long; a data file is at most 1048576 bytes.\n"
                                                     "The file was not opened.")
                                          .arg(text.size()));
  EXPECT_EQ(FileName(), before);
}

}  // namespace
}  // namespace orvex::test

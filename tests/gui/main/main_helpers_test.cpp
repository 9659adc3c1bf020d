// The main window's pure helpers: recent-file order, caption, editor command.
#include <gtest/gtest.h>

#include "main/recent_files.h"
#include "main/text_editor.h"
#include "main/window_caption.h"

namespace orvex::gui {
namespace {

TEST(RecentFiles, MoveToTopKeepsOrderAndTen) {
  TRecentFiles recent({"e", "d", "c", "b", "a"});
  EXPECT_TRUE(recent.MoveToTop("f"));  // a sixth file goes first, the five keep their order
  EXPECT_EQ(recent.Files(), QStringList({"f", "e", "d", "c", "b", "a"}));
  EXPECT_FALSE(recent.MoveToTop("f"));  // already first: nothing changes
  EXPECT_TRUE(recent.MoveToTop("c"));   // a later entry moves up, those above move down
  EXPECT_EQ(recent.Files(), QStringList({"c", "f", "e", "d", "b", "a"}));
  EXPECT_TRUE(recent.MoveToTop("C"));   // names compare with their case
  for (const char* name : {"g", "h", "i", "j", "k"}) recent.MoveToTop(name);
  EXPECT_EQ(recent.Files(), QStringList({"k", "j", "i", "h", "g", "C", "c", "f", "e", "d"}));
}

TEST(RecentFiles, CaptionsShortenPathsUnderTheCurrentFolder) {
  const TRecentFiles recent({"/jobs/a/pier.ox8d", "/other/pile.ox8d"});
  EXPECT_EQ(recent.MenuCaption(0, "/jobs"), "1 a/pier.ox8d");
  EXPECT_EQ(recent.MenuCaption(1, "/jobs"), "2 /other/pile.ox8d");
}

TEST(WindowCaption, NamesTheFileAsTheUserKnowsIt) {
  const struct {
    const char* file;
    const char* caption;
  } cases[] = {
      {"/jobs/pier.ox8d", "ORVEX 2017.8.4 - Pier"},  {"/jobs/pier.OX8D", "ORVEX 2017.8.4 - Pier"},
      {"/jobs/old.oxd", "ORVEX 2017.8.4 - Old.oxd"}, {"/jobs/x.ox8d", "ORVEX 2017.8.4 - x"},
      {"/jobs/9th.ox8d", "ORVEX 2017.8.4 - 9th"},    {"NewShaft.ox8d", "ORVEX 2017.8.4 - NewShaft"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowCaption(c.file), c.caption) << c.file;
  EXPECT_EQ(WithCurrentExtension("/j/old.oxd"), "/j/old.ox8d");
  EXPECT_EQ(WithCurrentExtension("/j.v2/old"), "/j.v2/old.ox8d");
}

// The file is one argument whatever it holds; the command's own words stay apart.
TEST(TextEditor, FileIsOneArgument) {
  const QString file = R"(/jobs/my "pier" 3/a b.ox8o)";
  const TEditorLaunch configured = EditorLaunch("kate --new", "vi", file);
  EXPECT_EQ(configured.program, "kate");
  EXPECT_EQ(configured.arguments, QStringList({"--new", file}));
  const TEditorLaunch visual = EditorLaunch("", "gvim -f", file);
  EXPECT_EQ(visual.program, "gvim");
  EXPECT_EQ(visual.arguments, QStringList({"-f", file}));
  const TEditorLaunch desktop = EditorLaunch(" ", "", file);
  EXPECT_EQ(desktop.program, "xdg-open");
  EXPECT_EQ(desktop.arguments, QStringList({file}));
}

}  // namespace
}  // namespace orvex::gui

// orvex graphs: the listing, the JSON points and the CSV files of a plot data
// file read with the settings of its project's data file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "test_support.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// The one-case fixture beside the data file of its project (one clay layer,
// 3 ft, English, factors of safety), as a run leaves them.
fs::path ProjectWithResults(const test::ScratchDir& dir, const std::string& plotFixture) {
  // Both copies share the stem "pier", so the plot data file sits beside a data file of the same
  // name; copy_file fails if its target exists, so each ScratchDir takes only one call.
  fs::copy_file(test::TestData("plot_one_case.ox8d"), dir / "pier.ox8d");
  // The caller picks the plot fixture, and the returned plot path is what the tests hand to `orvex
  // graphs`.
  fs::copy_file(test::TestData(plotFixture), dir / "pier.ox8p");
  return dir / "pier.ox8p";
}

TEST(GraphsCommand, ListsTitlesAxesLinesAndPointCounts) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  // No --data is given, so the runner has to find pier.ox8d beside the plot file; the "alone" step
  // further down shows the failure when it cannot.
  const test::OrvexOutcome run = test::RunOrvex({"graphs", plot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each fragment is searched for separately, so their order in the output is not checked; a
  // leading "\n" ties a graph name to the start of a line, so "pltQw" cannot match inside a longer
  // name.
  for (const char* expected : {
           ": 14 graphs\n",
           "\npltSkin: Ultimate Skin Friction vs Depth\n"
           "  x: Ultimate Skin Friction (tons)\n"
           "  y: Depth (ft)\n"
           "  line 1: Dia=3 ft, 4 points\n",
           "\nFSpltTotal: ASD/LRFD Total Capacity vs Depth\n  x: Total Resistance/F.S. (tons)\n",
           "\npltAxial: Axial Load vs Settlement (averaged)\n"
           "  x: Axial Load (tons)\n"
           "  y: Settlement (in)\n"
           "  line 1: Dia=3 ft, 16 points\n",
           "  line 3:   Lower Bound, 16 points\n",
           "  line 5: H=10 ft, 10 points\n",
           "\npltQw: Q-w curves (averaged)\n",
       }) {
    // On a miss the message shows both the fragment and the whole listing.
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\nin\n" << run.out;
  }
  // Nothing was asked of the design charts or the additional t-z curves.
  EXPECT_EQ(run.out.find("PltChart"), std::string::npos);
  // Together with the check above, this shows the listing leaves out graph kinds the run did not
  // produce.
  EXPECT_EQ(run.out.find("pltTzAdd"), std::string::npos);
}

TEST(GraphsCommand, JsonCarriesEveryPoint) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  const test::OrvexOutcome run = test::RunOrvex({"graphs", "--json", plot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  const auto& graphs = json.at("graphs");
  // The JSON holds the same 14 graphs as the listing, in an order this test depends on.
  ASSERT_EQ(graphs.size(), 14u);
  // Index 8 fixes pltAxial as the ninth graph, so reordering the graphs breaks this line.
  const auto& axial = graphs.at(8);
  EXPECT_EQ(axial.at("name"), "pltAxial");
  EXPECT_EQ(axial.at("y").at("units"), "in");
  const auto& points = axial.at("lines").at(0).at("points");
  ASSERT_EQ(points.size(), 16u);
  // Points are [x, y] arrays; the last of 16 (index 15) pairs a load of 150 tons with 0.15 in of
  // settlement, the axis units listed for pltAxial.
  EXPECT_DOUBLE_EQ(points.at(15).at(0).get<double>(), 150);
  EXPECT_DOUBLE_EQ(points.at(15).at(1).get<double>(), 0.15);
  // The layers come from the data file, not the plot file, and are attached to the graphs.
  const auto& layers = graphs.at(0).at("layers");
  ASSERT_EQ(layers.size(), 1u);
  // The spaces around the name are compared exactly, so the reader must not trim them.
  EXPECT_EQ(layers.at(0).at("name"), " CLAY ");
  EXPECT_EQ(layers.at(0).at("bottom"), 20);
}

TEST(GraphsCommand, CsvWritesOneFilePerGraph) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  // The csv folder does not exist beforehand, so the command has to create it.
  const test::OrvexOutcome run = test::RunOrvex({"graphs", "--csv", (dir / "csv").string(), plot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each header joins the line caption and the axis caption with ": ", and rows end in CRLF; the
  // row 0.00001,3 shows small values are written in plain decimal rather than rounded to 0 or
  // given in exponent form.
  EXPECT_EQ(test::ReadFile(dir / "csv" / "pltTip.csv"),
            "Dia=3 ft: Ultimate Tip Resistance (tons),Dia=3 ft: Depth (ft)\r\n"
            "0,0\r\n0,1\r\n3,2\r\n0.00001,3\r\n");
  // Captions with a comma are quoted.
  const std::string tz = test::ReadFile(dir / "csv" / "pltTz.csv");
  // rfind with position 0 tests only for a prefix, and only the first two headers are checked; the
  // comma inside the caption forces quotes around the whole field.
  EXPECT_EQ(tz.rfind("\"H=2 ft: Axial Displacement, z (in)\",\"H=2 ft: Unit Load Transfer, t (lbs/in^2)\",", 0),
            0u)
      << tz;
  std::size_t files = 0;
  // Each directory entry is only counted, hence [[maybe_unused]].
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "csv")) ++files;
  // Fourteen files means one per graph and nothing else in the folder.
  EXPECT_EQ(files, 14u);
}

TEST(GraphsCommand, UnreadableFilesEndWithAMessageAndExitCodeOne) {
  test::ScratchDir dir;
  // This fixture has a word where the reader expects a number.
  const fs::path plot = ProjectWithResults(dir, "plot_word_not_a_number.ox8p");
  test::OrvexOutcome run = test::RunOrvex({"graphs", plot.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("An error occurred in running the main program.\n"), std::string::npos) << run.err;
  // The message gives the line and item of the bad word in the engine's own wording, after the
  // general notice checked above.
  EXPECT_NE(run.err.find("Error on Line 6 Item 3\nA floating point number was expected but not found."),
            std::string::npos)
      << run.err;

  // --data overrides the data file found beside the plot file; when the named file does not exist,
  // the error names it.
  run = test::RunOrvex({"graphs", "--data", (dir / "missing.ox8d").string(), plot.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("missing.ox8d"), std::string::npos) << run.err;
}

// The graphs take the layers and diameters from the project's data file: a
// slip of the file names, a plot data file alone, or a project changed after
// its run are named, and a folder that cannot be made is named too.
TEST(GraphsCommand, NamesSlipsMissingOrChangedProjectsAndUnwritableFolders) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  // Passing the data file where the plot data file belongs fails with a hint, not a parse error.
  test::OrvexOutcome run = test::RunOrvex({"graphs", (dir / "pier.ox8d").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(test::Contains(run.err, "pier.ox8d is a data file; give the plot data file (.ox8p)")) << run.err;

  // The copy sits in a folder with no pier.ox8d beside it, so no data file can be found for it.
  const fs::path alone = test::CopyInto(plot, dir / "alone", "pier.ox8p");
  run = test::RunOrvex({"graphs", alone.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(test::Contains(run.err, "from the data file of the project: name it with --data")) << run.err;

  // Making the data file 5 s newer than the plot file marks the project as edited after its run;
  // this is only a warning, so the exit code stays 0.
  fs::last_write_time(dir / "pier.ox8d", fs::last_write_time(plot) + std::chrono::seconds(5));
  run = test::RunOrvex({"graphs", plot.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(test::Contains(run.err, "warning: " + (dir / "pier.ox8d").string() + " was changed after the run"))
      << run.err;

  // A regular file named "file" means dir/file/pictures can never be created as a folder.
  test::WriteFile(dir / "file", "not a folder");
  run = test::RunOrvex({"graphs", plot.string(), "--png", (dir / "file" / "pictures").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(test::Contains(run.err, "orvex graphs: cannot write " + (dir / "file" / "pictures").string()))
      << run.err;
}

// Whatever the engine writes for an example (one case, a rock tip, design
// charts, additional t-z curves), the reader stays in step with it.
TEST(GraphsCommand, ReadsWhatTheEngineWritesForEveryExample) {
  int examples = 0;
  // Example("") gives the examples folder itself.
  for (const auto& entry : fs::directory_iterator(test::Example(""))) {
    if (entry.path().extension() != ".ox8d") continue;
    ++examples;
    // A fresh scratch folder for each example keeps the run outputs apart and keeps copy_file from
    // meeting an existing file.
    test::ScratchDir dir;
    const fs::path data = dir / entry.path().filename();
    fs::copy_file(entry.path(), data);
    const test::OrvexOutcome run = test::RunOrvex({"run", data.string()});
    ASSERT_EQ(run.exitCode, 0) << data << "\n" << run.out << run.err;
    // The run writes the plot data file beside the data file under the same stem, so swapping the
    // extension finds it.
    const test::OrvexOutcome graphs = test::RunOrvex({"graphs", fs::path(data).replace_extension(".ox8p").string()});
    EXPECT_EQ(graphs.exitCode, 0) << data << "\n" << graphs.err;
    // Only two graphs are required, since they appear for every kind of example.
    EXPECT_NE(graphs.out.find("\npltSkin: Ultimate Skin Friction vs Depth\n"), std::string::npos) << graphs.out;
    EXPECT_NE(graphs.out.find("\npltAxial: Axial Load vs Settlement (averaged)\n"), std::string::npos)
        << graphs.out;
  }
  // This fails the test if the folder holds no data files, instead of passing with an empty loop.
  EXPECT_GT(examples, 0);
}

// Pictures and pages for a report, drawn without a display.
TEST(GraphsCommand, PngAndPdfDrawEveryGraph) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  const test::OrvexOutcome png = test::RunOrvex({"graphs", plot.string(), "--png", (dir / "pictures").string()});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(dir / "pictures")) {
    ++pictures;
    // A PNG signature starts with one non-text byte followed by "PNG", hence substr(1, 3).
    EXPECT_EQ(test::ReadFile(entry.path()).substr(1, 3), "PNG") << entry.path();
  }
  EXPECT_EQ(pictures, 14);
  EXPECT_TRUE(fs::exists(dir / "pictures" / "pltSkin.png"));
  // The output lists each picture written, one per line.
  EXPECT_NE(png.out.find("pltQw.png\n"), std::string::npos) << png.out;

  const test::OrvexOutcome pdf = test::RunOrvex({"graphs", plot.string(), "--pdf", (dir / "graphs.pdf").string()});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
  const std::string text = test::ReadFile(dir / "graphs.pdf");
  ASSERT_EQ(text.substr(0, 5), "%PDF-");
  int pages = 0;
  // "/Type /Page" also matches the page tree's "/Type /Pages"; comparing 12 characters at each hit
  // adds 0 for "/Type /Pages" and 1 for a page object.
  for (std::size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
    pages += text.compare(at, 12, "/Type /Pages") != 0;
  // Fourteen pages means one page per graph.
  EXPECT_EQ(pages, 14);
}

TEST(GraphsCommand, UnwritablePdfNamesTheFileAndLeavesNothing) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  // Unlike the --png and --csv folders, the PDF's parent folder is not created by the run.
  const fs::path target = dir / "no-such-folder" / "graphs.pdf";
  const test::OrvexOutcome run = test::RunOrvex({"graphs", plot.string(), "--pdf", target.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(target.string()), std::string::npos) << run.err;
  // A failed write leaves no partial PDF behind.
  EXPECT_FALSE(fs::exists(target));
}


// Only pictures and pages load the drawing library: a runner without it beside
// itself still lists the graphs, and names the library it misses for --png.
TEST(GraphsCommand, ListingNeedsNoDrawingLibraryAndItsLackIsNamed) {
  test::ScratchDir dir;
  const fs::path plot = ProjectWithResults(dir, "plot_one_case.ox8p");
  fs::create_directories(dir / "bin");
  // The runner is copied alone into bin, so its drawing library is not beside it.
  fs::copy_file(test::BinaryDir() / "orvex", dir / "bin" / "orvex");
  const auto run = [&](const std::string& arguments) {
    // std::system runs the copied runner, not the built one that RunOrvex uses, with stdout and
    // stderr sent to files.
    const std::string command = (dir / "bin" / "orvex").string() + " graphs " + plot.string() + arguments + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    // A run that does not exit normally, such as one killed by a signal, yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run(""), 0) << test::ReadFile(dir / "err");
  EXPECT_NE(test::ReadFile(dir / "out").find(": 14 graphs\n"), std::string::npos);
  EXPECT_EQ(run(" --png " + (dir / "pictures").string()), 1);
  // The message names the library path the runner looked for next to itself.
  EXPECT_NE(test::ReadFile(dir / "err").find("cannot load the drawing library " + (dir / "bin" / "orvex_draw.so").string()),
            std::string::npos)
      << test::ReadFile(dir / "err");
  // A failure to load the library leaves no picture behind.
  EXPECT_FALSE(fs::exists(dir / "pictures" / "pltSkin.png"));
}

}  // namespace
}  // namespace orvex

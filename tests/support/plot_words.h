// Reads a plot data file word by word in the order the front end's plot data
// reader takes it, for the engine's tests (which may not link the front end).
#pragma once

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvex::test {

// The words of a file, line by line; a word that is not the number asked for,
// or reading past the end, throws.
class WordStream {
 public:
  explicit WordStream(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
      std::istringstream in(line);
      std::vector<std::string> words;
      for (std::string w; in >> w;) words.push_back(w);
      lines_.push_back(words);
    }
  }
  std::string Word() {
    while (line_ < lines_.size() && word_ >= lines_[line_].size()) ++line_, word_ = 0;
    if (line_ >= lines_.size()) throw std::runtime_error("the file ends early");
    return lines_[line_][word_++];
  }
  double Real() {
    const std::string w = Word();
    size_t used = 0;
    const double v = std::stod(w, &used);
    if (used != w.size()) throw std::runtime_error("not a real: " + w);
    return v;
  }
  int Integer() {
    const double v = Real();
    if (v != std::floor(v)) throw std::runtime_error("not an integer");
    return static_cast<int>(v);
  }
  // To the start of the next text line.
  void NextLine() {
    if (line_ < lines_.size()) ++line_, word_ = 0;
  }
  bool WordsLeft() const {
    for (size_t l = line_; l < lines_.size(); ++l) {
      if (lines_[l].size() > (l == line_ ? word_ : 0)) return true;
    }
    return false;
  }

 private:
  std::vector<std::vector<std::string>> lines_;
  size_t line_ = 0, word_ = 0;
};

// What the front end would take from a plot data file.
struct PlotFileSummary {
  int cases = 0;
  int curveSets = 0;  // ID2
  std::vector<int> points;                       // per case
  std::vector<std::vector<double>> trendLoads;   // per case, the 15 top loads
  std::vector<std::vector<double>> trendMoves;   // per case, the 15 top movements
  int charts = 0, chartDiameters = 0, chartLengths = 0;
  std::vector<double> chartSettlements;
  std::vector<double> chartDiameterValues;  // of the first chart
  std::vector<double> chartLoads;           // every load of every chart
  bool curveSection = false;
  int additional = -1, tz = -1, qw = -1;
  std::vector<double> qwDiameters;
};

inline void ReadCurves(WordStream& in, int& count, bool qw, std::vector<double>* diameters = nullptr) {
  count = in.Integer();
  for (int c = 0; c < count; ++c) {
    if (qw) {
      in.Integer();
      const double d = in.Real();
      in.Integer();
      if (diameters) diameters->push_back(d);
    } else {
      in.Integer(), in.Integer(), in.Real();
    }
    for (int p = 0; p < 20; ++p) in.Real();
  }
}

inline PlotFileSummary ReadPlotFile(const std::vector<std::string>& lines, bool designCharts, bool additionalAsked) {
  WordStream in(lines);
  PlotFileSummary s;
  s.cases = in.Integer();
  int points = in.Integer();
  s.curveSets = in.Integer();
  for (int k = 0; k < s.cases; ++k) {
    s.points.push_back(points);
    for (int v = 0; v < points * 7; ++v) in.Real();
    std::vector<double> loads, moves;
    for (int row = 0; row < 15; ++row) {
      loads.push_back(in.Real());
      moves.push_back(in.Real());
      in.Real(), in.Real();
    }
    s.trendLoads.push_back(loads);
    s.trendMoves.push_back(moves);
    if (s.curveSets > 2) {
      for (int v = 0; v < 30 * 4; ++v) in.Real();
    }
    if (k + 1 < s.cases) {
      in.Integer();
      points = in.Integer();
      in.Integer();
    }
  }
  if (designCharts) {
    s.charts = in.Integer();
    s.chartDiameters = in.Integer();
    s.chartLengths = in.Integer();
    for (int c = 0; c < s.charts; ++c) {
      s.chartSettlements.push_back(in.Real());
      for (int d = 0; d < s.chartDiameters; ++d) {
        const double diameter = in.Real();
        if (c == 0) s.chartDiameterValues.push_back(diameter);
        for (int l = 0; l < s.chartLengths; ++l) {
          in.Real();
          s.chartLoads.push_back(in.Real());
        }
      }
    }
  }
  in.NextLine();
  if (in.WordsLeft()) {
    s.curveSection = true;
    if (additionalAsked) ReadCurves(in, s.additional, false);
    ReadCurves(in, s.tz, false);
    ReadCurves(in, s.qw, true, &s.qwDiameters);
    if (in.WordsLeft()) throw std::runtime_error("words left after the q-w curves");
  }
  return s;
}

}  // namespace orvex::test

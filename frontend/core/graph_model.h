// The graph model: a graph (TGraphPlot) holds sets of lines (TLine) of points
// (TFloatPoint) with the captions and display settings of one result graph.
// The graph window draws it and the export writes it; neither changes the
// numbers. Units of the points are those of the captions' unit tokens ("F2",
// "L2", …) in the graph's unit system `fUnits` (1 English, 2 SI, 3 symbolic).
//
// All lines of one set have the same number of points: a new line gets as
// many points as the set's other lines, and SetCount resizes every line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvex::frontend {

struct TFloatPoint {
  long double x = 0;
  long double y = 0;
};

class TGraphPlot;

// A line of the design drawn over the curves and named in the legend: the
// design load across a capacity graph, the chosen length, the working load
// and the settlement it gives on a load-settlement curve.
struct TDesignMark {
  enum class TKind {
    kVertical,       // x = `x` across the graph
    kHorizontal,     // y = `y` across the graph
    kPointFromAxis,  // from the vertical axis along y = `y` to the point (`x`, `y`), marked there
    kLegendOnly,     // nothing to draw: a note in the legend ("not reached")
  };
  TKind kind = TKind::kVertical;
  long double x = 0, y = 0;
  std::string name;
  int curve = -1;  // drawn in the colour of this curve; -1: the colour of its kind
};

class TLine {
 public:
  // Create: `points` (0, 0) points; `value` is the line's default number.
  TLine(TGraphPlot* AOwner, int points, long double value);

  int GetCount() const { return static_cast<int>(fData.size()); }
  TFloatPoint& Point(int index) { return fData.at(static_cast<std::size_t>(index)); }
  const TFloatPoint& Point(int index) const { return fData.at(static_cast<std::size_t>(index)); }
  // A negative n counts as 0; growing appends (0, 0) points.
  void SetCount(int n);
  // The legend name: fValueS if set, else the owner's default name at this
  // line's position, else the owner's curve name and fValue ("Curve #2").
  std::string GetLineName() const;

  std::vector<TFloatPoint> fData;
  long double fValue;
  std::string fValueS;
  bool fVisible = true;
  bool fActive = true;
  TGraphPlot* Owner;
};

// One set of lines of a graph (curves, layer lines, second or third set).
class TLineSet {
 public:
  explicit TLineSet(TGraphPlot* owner) : owner_(owner) {}

  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // A negative n counts as 0; new lines are numbered after the existing ones
  // and get their point count, removed lines go from the end.
  void SetLineCount(int n);
  // Points of the first line; 0 without lines.
  int GetCount() const { return lines_.empty() ? 0 : lines_.front()->GetCount(); }
  // Every line to n points; nothing without lines.
  void SetCount(int n);
  TLine& GetLines(int i) { return *lines_.at(static_cast<std::size_t>(i)); }
  const TLine& GetLines(int i) const { return *lines_.at(static_cast<std::size_t>(i)); }
  TFloatPoint& GetData(int i, int j) { return GetLines(i).Point(j); }
  const TFloatPoint& GetData(int i, int j) const { return GetLines(i).Point(j); }
  // Position of the line in this set, or -1.
  int IndexOf(const TLine* line) const;

 private:
  TGraphPlot* owner_;
  std::vector<std::unique_ptr<TLine>> lines_;  // lines keep their address: they point at their owner
};

class TGraphPlot {
 public:
  explicit TGraphPlot(std::string name = {});
  TGraphPlot(const TGraphPlot&) = delete;
  TGraphPlot& operator=(const TGraphPlot&) = delete;

  // Curves.
  int GetLineCount() const { return fData.GetLineCount(); }
  void SetLineCount(int n) { fData.SetLineCount(n); }
  int GetCount() const { return fData.GetCount(); }
  void SetCount(int n) { fData.SetCount(n); }
  TLine& GetLines(int i) { return fData.GetLines(i); }
  const TLine& GetLines(int i) const { return fData.GetLines(i); }
  TFloatPoint& GetData(int i, int j) { return fData.GetData(i, j); }
  const TFloatPoint& GetData(int i, int j) const { return fData.GetData(i, j); }
  // Layer lines: one line of one point per soil layer (x the fill pattern, y the layer bottom).
  int GetLayerLineCount() const { return gData.GetLineCount(); }
  void SetLayerLineCount(int n) { gData.SetLineCount(n); }
  int GetLayerCount() const { return gData.GetCount(); }
  void SetLayerCount(int n) { gData.SetCount(n); }
  TLine& GetLayerLines(int i) { return gData.GetLines(i); }
  const TLine& GetLayerLines(int i) const { return gData.GetLines(i); }
  TFloatPoint& GetLayerData(int i, int j) { return gData.GetData(i, j); }

  bool HasSomethingToDraw() const { return GetLineCount() > 0; }
  // Above 3 gives 3, below 1 gives 1.
  void SetUnits(int v);
  const std::string& Caption() const { return fCaption; }

  // The component's identifier ("pltSkin", …), for listings and exports.
  std::string Name;

  bool fAlwaysShowLegend = false;
  std::string fCaption;
  std::string fXCaption, fYCaption;
  std::string fXUnits, fYUnits;
  std::string fXCaption2, fYCaption2, fXUnits2, fYUnits2;
  std::string fXCaption3, fYCaption3, fXUnits3, fYUnits3;
  std::string fCurveName = "Curve #";
  // The graph window (drawn elsewhere) exists for this graph.
  bool fFormExists = false;
  bool fXOnTop = true;
  bool fLimitActive = true;
  TLineSet fData{this};
  TLineSet gData{this};
  TLineSet hData{this};
  TLineSet jData{this};
  bool fShowFontWidth = true;
  bool fShowLegend = true;
  bool fShowLayers = false;
  bool fShowWall = false;
  bool fShowThree = false;
  int fWallLineCount = 0;
  int fSizeFont = 10;
  int fLegendFont = 11;
  int fWidthLine = 1;
  int fMarkers = 1;
  int fUnits = 1;
  // May rewrite the legend text of curve `line`.
  std::function<void(const TGraphPlot& graph, int line, std::string& caption)> fonGetCaption;
  std::vector<std::string> fDefLineNames;
  std::string UserCaption;
  bool UserCaptionOnTop = false;
  long double LayersTop = 0;
  bool Yreversed = false;
  // Drawn over the curves and listed after them in the legend; set afresh
  // with every reading of results.
  std::vector<TDesignMark> fDesignMarks;
};

}  // namespace orvex::frontend

// Graphs into files: a bitmap (PNG or BMP) drawn like a printed page, an SVG
// drawing, and a PDF with one graph per page. Each file is written whole or
// not at all: a failure raises EGraphFileError naming the file and leaves an
// existing file as it was.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "graph_model.h"
#include "graph_painter.h"
#include "graph_view.h"

namespace orvex::render {

class EGraphFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kNotEnoughMemory = "There is not enough memory to complete this task.";

enum class TColourDepth { kBlackAndWhite, k16Colours, k256Colours, kHighColour, kTrueColour };

// What "Save Attributes" asks: the size in inches, the resolution and the colours.
struct TImageAttributes {
  double widthInches = 6;
  double heightInches = 4;
  int ppi = 72;
  TColourDepth colours = TColourDepth::k16Colours;
  QSize Pixels() const;
};

// The graph drawn on a white image of `pixels` (logical) at `ppi`; with a
// device pixel ratio of 2 the image has twice the pixels and the same layout.
// Raises EGraphFileError(kNotEnoughMemory) when the image cannot be made.
QImage RenderGraphImage(const frontend::TGraphPlot& graph, const TGraphView& view, QSize pixels,
                        double ppi, const TPaintStyle& style = {}, double devicePixelRatio = 1);

QImage WithColourDepth(const QImage& image, TColourDepth colours);

// Saves the graph by the file's extension: ".png", ".bmp" (the image of
// `attributes`) or ".svg" (a drawing of the same size).
void SaveGraphFile(const frontend::TGraphPlot& graph, const TGraphView& view,
                   const std::filesystem::path& file, const TImageAttributes& attributes,
                   const TPaintStyle& style = {});

// One landscape Letter page per graph, half-inch margins, captions as titles.
void WriteGraphsPdf(const std::vector<const frontend::TGraphPlot*>& graphs,
                    const std::filesystem::path& file);

}  // namespace orvex::render

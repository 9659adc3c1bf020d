// Axis arithmetic of the result graphs, free of any drawing: the full range
// that holds the data, the tick marks, and the ranges that zooming in and out
// give. A range runs from `start` (left edge, or top edge of the vertical
// axis) to `end`; a reversed vertical axis (elevations) has start > end.
#pragma once

#include <optional>
#include <vector>

namespace orvex::render {

struct TAxisRange {
  long double start = 0;
  long double end = 1;
  long double Low() const { return start < end ? start : end; }
  long double High() const { return start < end ? end : start; }
  long double Span() const { return High() - Low(); }
};

// The unit of an axis over data spanning `span`: a power of ten, one tenth of
// it when the span's leading digits are below 3, so that 0 … 2.9 is not
// stretched to 0 … 10. 0 when the span is not a positive finite number.
long double AxisUnit(long double span);

// The full range of data from `min` to `max`: the minimum rounded down and the
// maximum rounded up to the axis unit, so every point lies inside. Equal
// values are widened by 0.01 either way. `reversed` gives the range from the
// maximum to the minimum. Nothing when the data give no usable unit (no
// finite values).
std::optional<TAxisRange> FullRange(long double min, long double max, bool reversed = false);

// The step between labelled ticks for a raw step: 1, 2, 5 or 10 times a power of ten.
long double NiceStep(long double rawStep);

struct TTick {
  long double value;
  bool major;  // labelled, with a grid line
};

// Ticks across `range` for an axis `pixels` long with text `textHeight` high:
// one labelled tick per 6 text heights at most, four minor ticks between
// them, all at whole multiples of the minor spacing inside the range. None
// when the axis has room for no label.
std::vector<TTick> Ticks(const TAxisRange& range, double pixels, double textHeight);

// Zooming in on a dragged interval a…b of an axis: the interval, oriented like
// `full`, at least 1/20 of the full range wide (widened around its centre)
// and kept inside the full range.
TAxisRange ZoomIn(long double a, long double b, const TAxisRange& full);

// Zooming out around `centre`: twice the current range, at most the full
// range, kept inside the full range.
TAxisRange ZoomOut(long double centre, const TAxisRange& current, const TAxisRange& full);

// Zooming by `factor` (below 1 in, above 1 out) about `anchor`, which keeps
// its place on the axis: the span at least 1/20 and at most the whole of the
// full range, oriented like it and kept inside it.
TAxisRange ZoomAbout(long double anchor, long double factor, const TAxisRange& current, const TAxisRange& full);

}  // namespace orvex::render

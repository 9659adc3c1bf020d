#include "graph_scale.h"

#include <algorithm>
#include <cmath>

namespace orvex::render {

namespace {

// Quotients like 3.0 / 0.1 land a hair off the whole number; never let that
// push a rounded end a whole unit out.
constexpr long double kRoundingSlack = 1e-9L;

// A range of `span` around `centre`, oriented like `full` and shifted to lie inside it.
TAxisRange FitInside(long double centre, long double span, const TAxisRange& full) {
  span = std::min(span, full.Span());
  long double low = centre - span / 2;
  low = std::clamp(low, full.Low(), full.High() - span);
  const long double high = low + span;
  return full.start <= full.end ? TAxisRange{low, high} : TAxisRange{high, low};
}

}  // namespace

long double AxisUnit(long double span) {
  if (!std::isfinite(span) || span <= 0) return 0;
  const long double exponent = std::log10(span);
  const long double whole = std::floor(exponent);
  long double unit = std::pow(10.0L, whole);
  if (exponent - whole < std::log10(3.0L)) unit /= 10;
  return unit;
}

std::optional<TAxisRange> FullRange(long double min, long double max, bool reversed) {
  if (!std::isfinite(min) || !std::isfinite(max) || min > max) return std::nullopt;
  if (min == max) {
    max += 0.01L;
    min -= 0.01L;
  }
  const long double unit = AxisUnit(max - min);
  if (unit == 0) return std::nullopt;
  const long double low = unit * std::floor(min / unit + kRoundingSlack);
  const long double high = unit * std::ceil(max / unit - kRoundingSlack);
  return reversed ? TAxisRange{high, low} : TAxisRange{low, high};
}

long double NiceStep(long double rawStep) {
  const long double power = std::pow(10.0L, std::floor(std::log10(rawStep)));
  const long double leading = std::floor(rawStep / power + kRoundingSlack);
  if (leading < 2) return power;
  if (leading < 5) return 2 * power;
  if (leading < 9) return 5 * power;
  return 10 * power;
}

std::vector<TTick> Ticks(const TAxisRange& range, double pixels, double textHeight) {
  std::vector<TTick> ticks;
  if (textHeight <= 0 || range.Span() <= 0 || !std::isfinite(range.Span())) return ticks;
  const long double labels = std::floor(std::fabs(pixels) / (6 * textHeight));
  if (labels < 1) return ticks;
  const long double spacing = NiceStep(range.Span() / labels) / 5;
  const long double first = std::ceil(range.Low() / spacing - kRoundingSlack);
  const long double last = std::floor(range.High() / spacing + kRoundingSlack);
  // The nice step is more than 2/5 of the raw one (4.99 gives 2): at most
  // 12.5 ticks per label room, plus the ends. Anything more comes from a
  // range no axis can show.
  if (last - first > 15 * labels + 10) return ticks;
  for (long double k = first; k <= last; ++k)
    ticks.push_back({k == 0 ? 0 : k * spacing, std::fmod(k, 5.0L) == 0});
  return ticks;
}

TAxisRange ZoomIn(long double a, long double b, const TAxisRange& full) {
  const long double span = std::max(std::fabs(b - a), full.Span() / 20);
  return FitInside((a + b) / 2, span, full);
}

TAxisRange ZoomOut(long double centre, const TAxisRange& current, const TAxisRange& full) {
  return FitInside(centre, 2 * current.Span(), full);
}

TAxisRange ZoomAbout(long double anchor, long double factor, const TAxisRange& current, const TAxisRange& full) {
  if (!(factor > 0) || !std::isfinite(factor) || current.Span() <= 0) return current;
  const long double span = std::clamp(current.Span() * factor, full.Span() / 20, full.Span());
  // The anchor's share of the way from the low end, kept.
  const long double share = std::clamp((anchor - current.Low()) / current.Span(), 0.0L, 1.0L);
  const long double low = std::clamp(anchor - share * span, full.Low(), full.High() - span);
  return full.start <= full.end ? TAxisRange{low, low + span} : TAxisRange{low + span, low};
}

}  // namespace orvex::render

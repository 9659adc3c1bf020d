#include "graph_model.h"

#include <algorithm>

#include "general_real_text.h"

namespace orvex::frontend {

TLine::TLine(TGraphPlot* AOwner, int points, long double value) : fValue(value), Owner(AOwner) {
  SetCount(points);
}

void TLine::SetCount(int n) { fData.resize(static_cast<std::size_t>(std::max(n, 0))); }

std::string TLine::GetLineName() const {
  if (!fValueS.empty()) return fValueS;
  if (Owner != nullptr) {
    const int position = Owner->fData.IndexOf(this);
    if (position >= 0 && static_cast<std::size_t>(position) < Owner->fDefLineNames.size())
      return Owner->fDefLineNames[static_cast<std::size_t>(position)];
  }
  return (Owner != nullptr ? Owner->fCurveName : std::string()) + GeneralRealText(fValue);
}

void TLineSet::SetLineCount(int n) {
  const auto wanted = static_cast<std::size_t>(std::max(n, 0));
  const int points = GetCount();
  while (lines_.size() < wanted)
    lines_.push_back(std::make_unique<TLine>(owner_, points, static_cast<long double>(lines_.size() + 1)));
  lines_.resize(wanted);
}

void TLineSet::SetCount(int n) {
  for (auto& line : lines_) line->SetCount(n);
}

int TLineSet::IndexOf(const TLine* line) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].get() == line) return static_cast<int>(i);
  return -1;
}

TGraphPlot::TGraphPlot(std::string name) : Name(std::move(name)) {}

void TGraphPlot::SetUnits(int v) { fUnits = std::clamp(v, 1, 3); }

}  // namespace orvex::frontend

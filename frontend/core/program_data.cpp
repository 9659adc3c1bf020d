#include "program_data.h"

#include <algorithm>

namespace orvex::frontend {

namespace {

constexpr std::array<long double, 10> kDefaultSettlementsInches{0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};
constexpr long double kInchesPerMetre = 39.37007874L;

// Factors to English; their reciprocals take values to SI.
constexpr long double kFeetPerMetre = 3.280839895L;
constexpr long double kPoundsPerKilonewton = 224.8089237L;
constexpr long double kTonsPerKilonewton = 0.1124044745L;

}  // namespace

TProgramData::TProgramData(TMainTables& tables) : tables_(&tables) {}

std::unique_ptr<TProgramData> TProgramData::Create(TMainTables& tables) {
  auto project = std::make_unique<TProgramData>(tables);
  TProgramData& p = *project;
  p.FileName = "NewShaft.ox8d";
  p.fUnits = 1;
  p.Title = "New Pile";
  p.SetUnits(1);
  p.IMOD = 1;
  p.FST = 2.5L;
  p.FSB = 3;
  p.METHOD = 2;
  p.KCYCL = 1;
  p.RCYCL = 1;
  p.ID2 = 1;
  p.PINC = 1;
  p.NLRFD = 2;
  p.Yesnewversion = 1;
  p.NPOINTPD = 5;
  p.PDSETT = kDefaultSettlementsInches;
  tables.Empty();
  tables.FillMinimumRows();
  tables.ShowResistanceFactors(p.NLRFD == 1);
  p.SetChanged(false);
  return project;
}

void TProgramData::SetUnits(int value) {
  value = std::clamp(value, 1, 2);
  if (value != fUnits) {
    const bool toEnglish = value == 1;
    const long double length = toEnglish ? kFeetPerMetre : 1 / kFeetPerMetre;
    const long double shortLength = toEnglish ? kInchesPerMetre : 1 / kInchesPerMetre;
    const long double force = toEnglish ? kPoundsPerKilonewton : 1 / kPoundsPerKilonewton;
    const long double heavyForce = toEnglish ? kTonsPerKilonewton : 1 / kTonsPerKilonewton;
    for (long double* field : {&PINC, &DSTART, &DIALIM, &TOPLENG, &BS, &WTD, &PD, &PDMIN, &PDINCR, &DIAMINCR,
                               &ValElevation})
      *field *= length;
    EPILE *= force / (shortLength * shortLength);
    LPD *= heavyForce;
    const int used = std::clamp(NPOINTPD, 0, static_cast<int>(PDSETT.size()));
    for (int i = 0; i < used; ++i) PDSETT[static_cast<std::size_t>(i)] *= shortLength;
  }
  fUnits = value;
  tables_->SetUnits(value);
  // A copy, so that an observer may remove itself while it is told.
  const auto observers = unitsObservers_;
  for (const auto& [id, observer] : observers) observer();
}

void TProgramData::InitPDSET() {
  PDSETT = kDefaultSettlementsInches;
  if (fUnits == 2)
    for (long double& s : PDSETT) s /= kInchesPerMetre;
}

bool TProgramData::Changed() const { return tables_->WindowChanged || tables_->AnyChanged(); }

void TProgramData::SetChanged(bool changed) {
  tables_->WindowChanged = changed;
  if (!changed) tables_->ResetChanged();
}

int TProgramData::AddUnitsObserver(std::function<void()> observer) {
  unitsObservers_.emplace_back(nextObserverId_, std::move(observer));
  return nextObserverId_++;
}

void TProgramData::RemoveUnitsObserver(int id) {
  std::erase_if(unitsObservers_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace orvex::frontend

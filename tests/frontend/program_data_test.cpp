#include "program_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvex::frontend {
namespace {

void ExpectClose(long double actual, long double expected, const char* what) {
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
              1e-8 * std::max(1.0, std::fabs(static_cast<double>(expected))))
      << what;
}

TEST(TProgramData, NewProjectDefaults) {
  TMainTables tables;
  tables.D.SetRowCount(3);
  tables.LayerTable(0)->SetChanged(true);
  auto p = TProgramData::Create(tables);
  EXPECT_EQ(p->FileName, "NewShaft.ox8d");
  EXPECT_EQ(p->Title, "New Pile");
  EXPECT_EQ(p->fUnits, 1);
  EXPECT_EQ(p->METHOD, 2);
  EXPECT_EQ(p->KCYCL, 1);
  EXPECT_EQ(p->RCYCL, 1);
  EXPECT_EQ(p->FST, 2.5L);
  EXPECT_EQ(p->FSB, 3);
  EXPECT_EQ(p->IMOD, 1);
  EXPECT_EQ(p->ID2, 1);
  EXPECT_EQ(p->PINC, 1);
  EXPECT_EQ(p->NLRFD, 2);
  EXPECT_EQ(p->Yesnewversion, 1);
  EXPECT_EQ(p->NPOINTPD, 5);
  const long double settlements[] = {0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p->PDSETT[static_cast<std::size_t>(i)], settlements[i]) << i;
  EXPECT_EQ(p->PD, 0);
  EXPECT_EQ(p->LPD, 0);
  EXPECT_EQ(p->IPENT, 0);
  EXPECT_EQ(p->IChart, 0);
  EXPECT_EQ(tables.D.RowCount(), 1);
  EXPECT_EQ(tables.TblTZDepth.RowCount(), 1);
  EXPECT_FALSE(tables.D.GetColumn(kSideResistanceFactor).Visible);
  EXPECT_FALSE(p->Changed());
}

TEST(TProgramData, UnitSwitchConvertsEveryFieldAndBack) {
  TMainTables tables;
  auto p = TProgramData::Create(tables);
  p->DSTART = 3;
  p->EPILE = 4000000;
  p->LPD = 100;
  p->WTD = 12.5L;
  p->ValElevation = -40;
  p->NPOINTPD = 3;
  tables.D.SetFloatValue(kBottomDepth, 0, 30);
  int told = 0;
  const int id = p->AddUnitsObserver([&] { ++told; });

  p->SetUnits(2);
  ExpectClose(p->DSTART, 0.9144L, "DSTART");
  // 4,000,000 psi x 39.37007874^2 / 224.8089237 kPa per psi (about 6.894758)
  ExpectClose(p->EPILE, 27579031.552L, "EPILE");
  ExpectClose(p->LPD, 889.6443L, "LPD");        // 100 tons x 8.896443 kN per ton
  ExpectClose(p->WTD, 3.81L, "WTD");
  ExpectClose(p->ValElevation, -12.192L, "ValElevation");
  ExpectClose(p->PINC, 0.3048L, "PINC");
  ExpectClose(p->PDSETT[0], 0.00254L, "first settlement");
  ExpectClose(p->PDSETT[2], 0.0127L, "third settlement");
  EXPECT_EQ(p->PDSETT[3], 0.75L);  // beyond NPOINTPD: untouched
  ExpectClose(tables.D.GetFloatValue(kBottomDepth, 0), 9.144L, "layer bottom");
  EXPECT_EQ(p->FST, 2.5L);
  EXPECT_EQ(told, 1);

  p->SetUnits(2);  // already SI: nothing changes
  ExpectClose(p->DSTART, 0.9144L, "DSTART again");

  p->SetUnits(0);  // below 1 acts as English
  EXPECT_EQ(p->fUnits, 1);
  ExpectClose(p->DSTART, 3, "DSTART back");
  ExpectClose(p->EPILE, 4000000, "EPILE back");
  ExpectClose(p->LPD, 100, "LPD back");
  ExpectClose(p->PDSETT[0], 0.1L, "settlement back");
  ExpectClose(tables.D.GetFloatValue(kBottomDepth, 0), 30, "layer bottom back");

  p->RemoveUnitsObserver(id);
  p->SetUnits(7);  // above 2 acts as SI
  EXPECT_EQ(p->fUnits, 2);
  EXPECT_EQ(tables.D.Units(), 2);
  EXPECT_EQ(told, 3);
}

TEST(TProgramData, DesignChartListResetsInTheProjectsUnits) {
  TMainTables tables;
  auto p = TProgramData::Create(tables);
  p->SetUnits(2);
  p->PDSETT.fill(9);
  p->NPOINTPD = 2;
  p->InitPDSET();
  const long double metres[] = {0.00254L, 0.00635L, 0.0127L, 0.01905L, 0.0254L};
  for (int i = 0; i < 5; ++i) ExpectClose(p->PDSETT[static_cast<std::size_t>(i)], metres[i], "settlement");
  ExpectClose(p->PDSETT[9], 0.0254L, "last settlement");
  EXPECT_EQ(p->NPOINTPD, 2);
}

TEST(TProgramData, ChangedMarkCoversWindowAndTables) {
  TMainTables tables;
  auto p = TProgramData::Create(tables);
  p->SetChanged(true);
  EXPECT_TRUE(p->Changed());
  EXPECT_FALSE(tables.AnyChanged());  // changed sets only the window's flag
  p->SetChanged(false);
  tables.LayerTable(0)->SetChanged(true);
  EXPECT_TRUE(p->Changed());
  p->SetChanged(false);
  EXPECT_FALSE(p->Changed());
  EXPECT_FALSE(tables.LayerTable(0)->Changed());
}

}  // namespace
}  // namespace orvex::frontend

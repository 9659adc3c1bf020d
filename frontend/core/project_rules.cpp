#include "project_rules.h"

namespace orvex::frontend {

bool SetDesignMethod(TProgramData& project, TMainTables& tables, int nlrfd) {
  if (project.NLRFD == nlrfd) return false;
  project.NLRFD = nlrfd;
  ShowResistanceFactorsOf(project, tables);
  return true;
}

void ShowResistanceFactorsOf(const TProgramData& project, TMainTables& tables) {
  tables.ShowResistanceFactors(project.NLRFD == 1);
}

bool SetComputationMethod(TProgramData& project, int method) {
  if (project.METHOD == method) return false;
  project.METHOD = method;
  return true;
}

bool MultipleLengthsOn(const TProgramData& project) { return project.METHOD != 1 && project.IPENT == 1; }

bool DesignChartsOn(const TProgramData& project) { return project.IChart == 1; }

bool MultipleLengthsAvailable(const TProgramData& project) {
  return project.METHOD != 1 && (!DesignChartsOn(project) || MultipleLengthsOn(project));
}

bool DesignChartsAvailable(const TProgramData& project) {
  return !MultipleLengthsOn(project) || DesignChartsOn(project);
}

void KeepOneOfLengthAndLoad(TProgramData& project, long double TProgramData::*given) {
  if (project.*given <= 0) return;
  if (given == &TProgramData::PD) project.LPD = 0;
  if (given == &TProgramData::LPD) project.PD = 0;
}

}  // namespace orvex::frontend

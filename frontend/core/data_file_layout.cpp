#include "data_file_layout.h"

namespace orvex {

namespace {

using K = TWordKind;
using R = TValueRule;

// The four per-layer values that close every parameter line.
const TItemLayout kSideLimit{K::Real, "limit of unit side resistance QS"};
const TItemLayout kBaseLimit{K::Real, "limit of unit base resistance QB"};
const TItemLayout kSideFactor{K::Real, "resistance factor for side resistance RS"};
const TItemLayout kBaseFactor{K::Real, "resistance factor for base resistance RB"};

const TLineLayout kSandParameters = {
    {K::Placeholder, "placeholder 0.0"},
    {K::Real, "total unit weight"},
    {K::Real, "friction angle"},
    {K::Real, "interface friction angle"},
    {K::Integer, "SPT blow count N"},
    kSideLimit, kBaseLimit, kSideFactor, kBaseFactor,
};

const TLineLayout kClayParameters = {
    {K::Real, "bearing capacity coefficient Nc"},
    {K::Real, "total unit weight"},
    {K::Placeholder, "placeholder 0.0"},
    {K::Real, "cohesion"},
    {K::Integer, "SPT blow count N"},
    kSideLimit, kBaseLimit, kSideFactor, kBaseFactor,
};

const TLineLayout kClayAlpha = {
    {K::Real, "adhesion factor alpha at the top"},
    {K::Real, "adhesion factor alpha at the bottom"},
};

const TLineLayout kStrongRockParameters = {
    {K::Real, "uniaxial compressive strength of rock"},
    {K::Real, "uniaxial compressive strength of concrete"},
    {K::Real, "spacing of discontinuities"},
    {K::Real, "thickness of discontinuities"},
    {K::Real, "socket diameter"},
    kSideLimit,
    {K::Real, "elastic modulus of intact rock"},
    {K::Real, "RQD"},
    kBaseLimit, kSideFactor, kBaseFactor,
};

const TLineLayout kWeakRockParameters = {
    {K::Real, "uniaxial compressive strength of rock"},
    {K::Integer, "interface condition", R::InterfaceCondition},
    {K::Real, "concrete slump"},
    {K::Real, "interface friction angle"},
    {K::Real, "socket diameter"},
    kSideLimit,
    {K::Real, "elastic modulus of rock core"},
    {K::Real, "RQD"},
    kBaseLimit, kSideFactor, kBaseFactor,
};

const TLineLayout kDecomposedRockParameters = {
    {K::Real, "total unit weight"},
    {K::Integer, "SPT blow count N"},
    {K::Real, "Poisson's ratio"},
    {K::Real, "Young's modulus"},
    {K::Real, "socket diameter"},
    kSideLimit, kBaseLimit, kSideFactor, kBaseFactor,
};

const TLineLayout kGravelParameters = {
    {K::Real, "total unit weight"},
    {K::Integer, "SPT blow count N"},
    {K::Real, "beta"},
    kSideLimit, kBaseLimit, kSideFactor, kBaseFactor,
};

const std::vector<TCriterionLayout> kCriteria = {
    {1, "sand", kSandParameters,
     {{{K::Integer, "side-resistance procedure code M", R::SandProcedure}},
      {{K::Real, "procedure parameter at the top"}, {K::Real, "procedure parameter at the bottom"}}}},
    {2, "clay", kClayParameters, {kClayAlpha}},
    {3, "clay shale", kClayParameters, {kClayAlpha}},
    {4, "strong rock", kStrongRockParameters, {}},
    {5, "decomposed rock", kDecomposedRockParameters, {}},
    {6, "weak rock", kWeakRockParameters, {}},
    {7, "strong rock", kStrongRockParameters, {}},
    {8, "gravelly sand", kGravelParameters, {}},
    {9, "gravel", kGravelParameters, {}},
};

}  // namespace

const TDataFileLayout& DataFileLayout() {
  static const TDataFileLayout layout = {
      .units = {{K::Integer, "unit system"}},
      .options =
          {
              {K::Integer, "analysis mode METHOD", R::AnalysisMode},
              {K::Integer, "type of loading KCYCL"},
              {K::Real, "uplift reduction factor RCYCL"},
              {K::Real, "output depth increment PINC"},
              {K::Integer, "end bearing in sands IMOD"},
              {K::Integer, "design method NLRFD"},
              {K::Integer, "multiple-length switch IPENT"},
              {K::Integer, "design-chart switch IChart"},
              {K::Integer, "UseElevation"},
              {K::Real, "elevation of the shaft top ValElevation"},
              {K::Integer, "t-z curves switch PrintTZCurves", R::Any, true},
          },
      .shaft =
          {
              {K::Real, "minimum stem diameter DSTART", R::Positive},
              {K::Real, "maximum stem diameter DIALIM"},
              {K::Real, "ratio of base to stem diameter RATIO"},
              {K::Real, "bell angle BELANGL"},
              {K::Real, "upper exclusion zone TOPLENG"},
              {K::Real, "bottom exclusion zone BS"},
              {K::Real, "modulus of elasticity of the shaft EPILE"},
          },
      .soil =
          {
              {K::Integer, "number of soil layers"},
              {K::Real, "water table depth WTD"},
              {K::Real, "design load LPD or proposed shaft length PD"},
              {K::Real, "factor of safety on side resistance FST"},
              {K::Real, "factor of safety on base resistance FSB"},
          },
      .multipleLengths = {{K::Real, "minimum shaft length PDMIN"}, {K::Real, "length increment PDINCR"}},
      .designChart =
          {
              {K::Real, "minimum shaft length PDMIN"},
              {K::Real, "length increment PDINCR"},
              {K::Real, "diameter increment DIAMINCR"},
              {K::Integer, "number of settlement values NPOINTPD"},
          },
      .settlement = {K::Real, "settlement PDSETT"},
      .layerHeader = {{K::Real, "soil criterion code"}, {K::Real, "depth of the layer bottom"}},
      .tzDepthCount = {{K::Integer, "number of t-z depths"}},
      .tzDepth = {K::Real, "t-z depth"},
  };
  return layout;
}

const TCriterionLayout* FindCriterionLayout(int code) {
  for (const TCriterionLayout& criterion : kCriteria) {
    if (criterion.code == code) return &criterion;
  }
  return nullptr;
}

}  // namespace orvex

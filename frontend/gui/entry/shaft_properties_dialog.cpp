/*
 * Builds the "Drilled-Shaft Properties" window from seven numeric fields laid out in a grid beside
 * a shaft sketch. Loading and storing the fields is left entirely to TInputDialog. The subclass
 * only decides whether the maximum-diameter field can be edited.
 */
#include "entry/shaft_properties_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "entry/input_dialog.h"
#include "entry/shaft_sketch.h"

namespace orvex::gui {

namespace {

using frontend::TProgramData;

const TFieldSpec kShaftFields[] = {
    {"Minimum Shaft Diameter, B, to be Considered", "L2", &TProgramData::DSTART, 0, 30, "", "minimum stem diameter DSTART"},
    {"Maximum Shaft Diameter, B, to be Considered", "L2", &TProgramData::DIALIM, 0, 30, "(Enter 0 if same as minimum)", "maximum stem diameter DIALIM"},
    {"&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", &TProgramData::RATIO, 0, 10, "(Enter 0 for straight shaft)", "ratio of base to stem diameter RATIO"},
    {"&Angle of Bell with Respect to Vertical,  Ang ", "Deg", &TProgramData::BELANGL, 0, 90, "(Enter 0 for straight shaft)", "bell angle BELANGL"},
    {"Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", &TProgramData::TOPLENG, 0, frontend::TNumericEntry::kDefaultBound, "", "upper exclusion zone TOPLENG"},
    {"Length of Bottom Portion of Shaft without Skin Friction, Lle", "L2", &TProgramData::BS, 0, 100, "", "bottom exclusion zone BS"},
    {"&Modulus of Elasticity of Drilled Shaft ", "F/L^2", &TProgramData::EPILE, 0, 300000000, "", "modulus of elasticity of the shaft EPILE"},
};

class TShaftPropertiesDialog : public TInputDialog {
 public:
  explicit TShaftPropertiesDialog(TProjectSession& session)
      : TInputDialog(session, QObject::tr("Drilled-Shaft Properties")) {
    auto* grid = new QGridLayout;
    AddFields(*grid, kShaftFields);
    // An empty stretching row after the last field keeps the fields packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(new TShaftSketch);
  }

 protected:
  void UpdateEnabling() override {
    // Several lengths are analysed for one diameter only.
    const bool oneDiameter = Project().METHOD == 2 && Project().IPENT == 1;
    // Field matches on the start of the caption, so the caption in kShaftFields must keep
    // beginning with this text.
    EnableField(Field("Maximum Shaft Diameter"), !oneDiameter);
  }
};

}  // namespace

QWidget* CreateShaftPropertiesWindow(TProjectSession& session) { return new TShaftPropertiesDialog(session); }

}  // namespace orvex::gui

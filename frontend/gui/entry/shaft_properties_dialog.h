// "Drilled-Shaft Properties": the stem diameters, the bell, the exclusion
// zones and the shaft modulus, beside a drawing of what they measure.
#pragma once

class QWidget;

namespace orvex::gui {

class TProjectSession;

QWidget* CreateShaftPropertiesWindow(TProjectSession& session);

}  // namespace orvex::gui

// Input windows that are nothing but a list of numeric fields: "Water
// Table" and "Factor of Safety (F.S.)".
#pragma once

class QWidget;

namespace orvex::gui {

class TProjectSession;

QWidget* CreateWaterTableWindow(TProjectSession& session);
QWidget* CreateFactorOfSafetyWindow(TProjectSession& session);

}  // namespace orvex::gui

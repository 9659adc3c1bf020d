// Shared by the soil window suites: a profile set up in the session's soil
// layer table, and the answers to the windows' modal questions.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>

#include "common/project_session.h"
#include "layer_edit.h"
#include "main_tables.h"

namespace orvex::test {

// Layers of the given criteria, bottoms 10, 20, 30 ... ft, each parameter
// at the top and bottom set to a value that names its column and row.
inline long double Marker(int col, int row) { return 10 * (col + 1) + row + 1; }

inline void SetProfile(gui::TProjectSession& session, std::initializer_list<int> codes) {
  frontend::TGridTable& d = session.Tables().D;
  d.SetRowCount(0);
  int layer = 0;
  for (int code : codes) {
    frontend::AddLayer(d);
    d.SetIntValue(frontend::kSoilType, layer, code);
    d.SetFloatValue(frontend::kBottomDepth, layer, 10.0L * (layer + 1));
    frontend::TGridTable& table = *session.Tables().LayerTable(layer);
    for (int col = 0; col < table.ColCount(); ++col)
      for (int row = 0; row < 2; ++row) {
        const bool list = table.GetColumn(col).Class() == frontend::ColumnClass::Enum;
        frontend::SetCellNumber(table, col, row, list ? 1 + row : Marker(col, row));
      }
    ++layer;
  }
}

// Clicks a radio button on its indicator, where a user aims.
inline void ClickRadio(QAbstractButton* radio) {
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

// Runs `act` on the next modal window once it is up (a question box, a
// dialog shown with exec), from inside its own event loop.
inline void WhenModalShows(std::function<void(QWidget&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*modal);
  });
  poll->start();
}

}  // namespace orvex::test

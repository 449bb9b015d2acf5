#pragma once

#include <QWidget>

#include <gtest/gtest.h>

class RowList;

// Working the symbol lookup that is open in `window`.

/// Fills in the form, presses Search and waits for a page of results.
[[nodiscard]] testing::AssertionResult lookUp(QWidget* window, const QString& symbol,
                                              const QString& exchange = QStringLiteral("NSE"),
                                              const QString& instrument = QStringLiteral("EQUITIES"));
/// Waits until no search is out and results are shown.
[[nodiscard]] bool showsLookupResults(QWidget* window);
/// Null when no lookup is open.
RowList* lookupResults(QWidget* window);
/// Taps a result's add mark, or its "BUY" or "SELL".
void tapLookupResult(QWidget* window, int row = 0, const QString& area = QStringLiteral("btnAdd"));

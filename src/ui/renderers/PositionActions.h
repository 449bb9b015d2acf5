#pragma once

#include "bl/trading/reports/Conversion.h"
#include "bl/trading/requests/RequestLife.h"

#include <QWidget>

class Button;
class Label;
class QStackedLayout;
class TextInput;

/// What a selected position offers: its conversion buttons and the square-off, or in their place the entry for the
/// quantity to convert. While a square-off or conversion of the position is open, another one is sent only when the
/// user says so.
class PositionActions : public QWidget {
    Q_OBJECT

public:
    explicit PositionActions(NetPosition position, QWidget* parent = nullptr);

private:
    QWidget* newButtons();
    QWidget* newEntry();

    void openEntry(Conversion::Part part);
    void closeEntry();
    void submit();
    void squareOff();
    /// Calls `go` with true at once, unless a square-off or conversion of the position is open: then the user is
    /// asked first, and `go` is told the answer.
    void askFirst(RequestLife::Kind kind, const std::function<void(bool send)>& go);

    NetPosition m_position;
    /// Only while the entry is open.
    std::optional<Conversion> m_conversion;
    QStackedLayout* m_faces;
    Label* lblQty;
    TextInput* txtQty;
    Label* lblproductType;
};

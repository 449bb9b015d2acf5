#pragma once

#include "bl/trading/ticket/TicketForm.h"
#include "ui/components/PaintPace.h"

#include <QWidget>

#include <functional>
#include <vector>

class Button;
class Label;
class OrderEntryGCB;
class QBoxLayout;
class TextInput;
class TicketQuoteStrip;

/// The order ticket's controls. They show the ticket's form and report what the user does; they hold nothing.
class OrderEntryG : public QWidget {
    Q_OBJECT

public:
    explicit OrderEntryG(OrderEntryGCB& ticket);

    Button* const btnSubmit;
    Button* const btnBack;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A caption and a control side by side.
    struct Row {
        QWidget* widget;
        Label* caption;
    };
    /// A stack of rows whose captions have one width.
    struct Column {
        QBoxLayout* layout;
        int captionWidth;
    };
    struct BoxLimits {
        int maxChars;
        QLatin1StringView characters;
    };

    static Column addColumn(QBoxLayout* parent, int captionWidth);
    static Row addRow(const Column& column, const QString& caption, QWidget* control, QWidget* hint = nullptr);
    void addList(const Column& column, const char* name, const QString& caption, TicketChoice TicketForm::*field);
    TextInput* addBox(const Column& column, const char* name, const QString& caption, TicketBox TicketForm::*field,
                      BoxLimits limits, QWidget* hint = nullptr);
    void addCheck(const Column& column, const char* name, const QString& caption, TicketCheck TicketForm::*field,
                  QWidget* hint = nullptr);
    void addGoodTillTime(const Column& column);
    QWidget* makeHint(const char* name, const QString& description, void (OrderEntryGCB::*action)());

    QWidget* makeMainFields();
    QWidget* makeSecondLeg();
    QBoxLayout* makeButtons();

    void showQuote();
    void showForm();
    void showStage();
    void showTokenPanel(bool shown);

    OrderEntryGCB& m_ticket;
    /// Each copies one field of the form to its controls.
    std::vector<std::function<void(const TicketForm&)>> m_bindings;
    TicketQuoteStrip* const m_quote;
    PaintPace m_quotePace{[this] { showQuote(); }};
    QWidget* const hGrpMainOrderEntryFields;
    QWidget* const grpSecondLevelAuth;
    Button* const btnClear;
    TextInput* txtQty = nullptr;
    QWidget* m_tokenPanel = nullptr;
    /// Gets the focus when the fields are next unlocked.
    QWidget* m_focusAfterLock = nullptr;
};

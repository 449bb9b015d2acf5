#pragma once

#include "common/Callback.h"

#include <QWidget>

#include <memory>

class Button;
class Label;
class QFormLayout;
class QHBoxLayout;
class TextInput;
class ZunoCB;

/// A small form that sends what is typed to the web server: captioned boxes, an error line, and a row of buttons.
/// Once it is closed or hidden, the answers to what it has sent are dropped. Its focus goes to its first box.
class RequestPanel : public QWidget {
    Q_OBJECT

public:
    /// Closes or hides the panel's container.
    Callback<> closeCallback;

    /// For the container, whose back key presses it.
    Button* cancelButton() const { return btnCancel; }

protected:
    struct Callbacks {
        SuccessCallback onAnswer;
        FailureCallback onFailure;
    };

    RequestPanel();

    /// Submit or Enter. Never called while a request is outstanding.
    virtual void submit() = 0;
    virtual void cancel() { closePanel(); }

    // For the layout classes. Each adds below or beside the one before.
    Label* addText(const char* name, const QString& text = {});
    TextInput* addInput(const char* name, const QString& caption);
    TextInput* addSecretInput(const char* name, const QString& caption, int maxChars);
    void setRowVisible(QWidget* field, bool visible);
    /// Puts a control at the left of the button row.
    void addSideControl(QWidget* control, const char* name);

    /// Shows the panel busy, and gives the callbacks to send a request with. Either one ends the busy state.
    [[nodiscard]] Callbacks beginRequest(const SuccessCallback& onAnswer, const FailureCallback& onFailure);
    /// The request was not sent after all.
    void endRequest();
    void closePanel();

    void showError(const QString& text);
    /// Good news, in the place of the error line.
    void showSuccess(const QString& text);
    /// Does not let the focus slip on to the next button, where a second Enter would press it.
    void setButtonEnabled(Button* button, bool enabled);
    /// Hands "-101" and "-100" to the application; true if it was either. The session may be gone afterwards.
    bool reportServerFailure(const QString& answer);

    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    ZunoCB* const oZuno;
    Button* const btnSubmit;

private:
    void setOutstanding(int count);
    void dropAnswers();

    QFormLayout* const m_rows;
    QHBoxLayout* const m_sideControls;
    Label* const lblError;
    QWidget* const busySubmit;
    Button* const btnCancel;
    int m_outstanding = 0;
    /// The context of the outstanding requests' callbacks.
    std::unique_ptr<QObject> m_requests = std::make_unique<QObject>();
};

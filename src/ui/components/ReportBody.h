#pragma once

#include <QWidget>

class Label;
class QStackedLayout;

/// The body of a panel that is filled by a request. It shows one of three things: the content, a turning ring, or a
/// message such as "No data found.".
class ReportBody : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView noDataText{"No data found."};
    static constexpr QLatin1StringView failureText{"The request failed."};

    /// Takes over `content`, and starts by showing it.
    explicit ReportBody(QWidget* content, QWidget* parent = nullptr);

    void showContent();
    void showBusy();
    void showMessage(const QString& text = noDataText);

    /// Puts `failureText` under whatever is shown, so that neither old figures nor an empty report pass for the
    /// server's answer. Each of the three above takes it away again.
    void setFailed(bool failed);

private:
    void showPage(int page);

    QStackedLayout* m_pages;
    Label* lblNoData;
    Label* lblFailed;
};

#pragma once

#include <QWidget>

class AboutG;
class Button;
class QHBoxLayout;
class QStackedLayout;
class Session;

/// The information under the login form: three labels, and the panel of the one that is chosen.
class LoginFooter : public QWidget {
    Q_OBJECT

public:
    explicit LoginFooter(Session& session, QWidget* parent = nullptr);

    AboutG* const grpAbout;

private:
    Button* addPanel(const QString& caption, const char* labelName, QWidget* panel);

    QHBoxLayout* m_labels;
    QStackedLayout* m_panels;
};

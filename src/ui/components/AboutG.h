#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class Label;

/// What the About panel tells of the session's user.
struct AboutUser {
    /// False while a user exists whose login has not succeeded.
    bool loggedIn = true;
    QString userId;
    QString userName;
    QString groupId;
};

/// Says who made the terminal, which version it is and, after login, who is using it. It has no ground of its own.
class AboutG : public QWidget {
    Q_OBJECT

public:
    explicit AboutG(const std::optional<AboutUser>& user = {}, QWidget* parent = nullptr);

    /// Reads the product and version settings again, and shows the user's block if the user is logged in.
    void setAboutDetails(const std::optional<AboutUser>& user = {});

private:
    QWidget* buildProductGroup();
    QWidget* buildUserGroup();

    Label* lblProductName = nullptr;
    Label* lblProductVersion = nullptr;
    QWidget* m_userGroup = nullptr;
    Label* m_userLines = nullptr;
};

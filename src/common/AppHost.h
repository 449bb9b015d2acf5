#pragma once

#include <QString>

namespace Constants {

/// The kinds of message box.
enum AlertType { ALERTYPE_INFO = 1, ALERTYPE_WARNING = 2, ALERTYPE_ERROR = 3 };

} // namespace Constants

/// What the layers below the screens may ask of the application.
class AppHost {
public:
    virtual ~AppHost() = default;

    /// Ends the session and tells the user. The caller may belong to that session and must not use it afterwards.
    virtual void sessionExpired() = 0;
    /// Reports a transport or server failure: -101, -102, -103 or 404.
    virtual void handleHTTPException(int code) = 0;
    /// Shows a message box.
    virtual void displayPopup(const QString& text, int type) = 0;
    /// Shows a message box that the caller may take down again with `closeNotice`. Returns its handle, never 0.
    virtual int displayNotice(const QString& text) = 0;
    /// Takes down the message box shown as `handle`. Nothing happens if the user or the end of a session has closed it
    /// already, or if the handle is 0.
    virtual void closeNotice(int handle) = 0;
    /// Shows a notice that closes by itself.
    virtual void ShowTriggeredAlert(const QString& text) = 0;
    /// Opens an http or https address in the system browser; false when the address is refused.
    virtual bool openAddress(const QString& address) = 0;
};

#pragma once

#include "common/bus/LatestRequest.h"
#include "ui/trading/marketwatch/HostedPanel.h"

class CallDown;
class MessageList;
class QVBoxLayout;
class ReportBody;
class Session;
class TextInput;

/// Lists what the latest answer to one kind of message request held.
class MessagesGCB : public HostedPanel {
    Q_OBJECT

protected:
    using Reader = QList<QStringList> (*)(const QString& answer);
    using Sender = std::function<void(Session&, const SuccessCallback&, const FailureCallback&)>;

    MessagesGCB(const char* listName, Reader read, QString noDataMessage);

    void request(const Sender& send);

    ReportBody* m_report = nullptr;
    QVBoxLayout* m_column;

private:
    void successCallBack(const QString& answer);
    void failCallBack();

    MessageList* m_list;
    Reader m_read;
    QString sNoDataMessage;
};

/// Messages that need no input: asked for at once, with every choice of their tab and by the refresh icon.
class RefreshedMessagesG : public MessagesGCB {
    Q_OBJECT

public:
    void tabChosen() override { btnRefresh_clickHandler(); }

protected:
    RefreshedMessagesG(const char* listName, Reader read, Sender send);

private:
    void btnRefresh_clickHandler() { request(m_send); }

    Sender m_send;
};

/// The messages about the user's orders.
class MessagesOrderMsgG final : public RefreshedMessagesG {
public:
    MessagesOrderMsgG();
};

/// The broker's messages.
class MessagesBrokerMsgG final : public RefreshedMessagesG {
public:
    MessagesBrokerMsgG();
};

/// One exchange's messages of the last hours, asked for only by its button.
class MessagesExchangeMsgG final : public MessagesGCB {
    Q_OBJECT

public:
    MessagesExchangeMsgG();

private:
    QLayout* createForm();
    void btnRetrieveExMessages_clickHandler();

    CallDown* ddlExch;
    TextInput* txtHours;
    /// A message does not name its exchange, so a late answer would pass for the one chosen since.
    LatestRequest m_latest;
};

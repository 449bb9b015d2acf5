#pragma once

#include <QWidget>

class HostedPanels;

/// The message panels and the news, one at a time. Its tab bar stands in their headers, in place of their titles.
class MessagesArea : public QWidget {
    Q_OBJECT

public:
    MessagesArea(HostedPanels& panels, bool newsAllowed);
};

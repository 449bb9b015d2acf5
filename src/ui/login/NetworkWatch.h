#pragma once

#include "common/Clock.h"

class ZunoCB;
struct CustomEvent;

/// Tells the user of a screen before the login when the network is being looked for, and once when it is lost.
class NetworkWatch : public QObject {
    Q_OBJECT

public:
    explicit NetworkWatch(ZunoCB& zuno);

    /// Raises `available` at once if the network is known to be there.
    void start();
    void stop();

signals:
    void available();
    void lost();

private:
    void networkAvailable();
    void networkNotFound(CustomEvent& event);
    void listenForReturn();
    void listenForLoss();

    ZunoCB& m_zuno;
    Timer oTimer;
};

/*
 * Passes answers and closes to the link that a request came by. A QPointer turns null when its
 * link is destroyed, so late calls do nothing.
 */
#include "standin/Request.h"

#include "standin/SocketLink.h"
#include "standin/WebLink.h"

namespace standin {

void Request::answer(const QString& answer) const
{
    if (socket)
        socket->send(answer);
    if (web)
        web->answer(answer);
}

void Request::answerRaw(int status, const QByteArray& body) const
{
    if (web)
        web->respond(status, body);
}

void Request::drop() const
{
    if (socket)
        socket->close();
    if (web)
        web->close();
}

} // namespace standin

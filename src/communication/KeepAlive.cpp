/*
 * Sets the keep-alive times of one TCP socket, or just returns false where the probe options are
 * not defined. The options are set in turn up to the first refusal, so those set before it stay in
 * force.
 */
#include "communication/KeepAlive.h"

#if defined(Q_OS_UNIX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace KeepAlive {

#if defined(TCP_KEEPIDLE) && defined(TCP_KEEPINTVL) && defined(TCP_KEEPCNT)

namespace {

bool set(qintptr descriptor, int option, int value)
{
    return setsockopt(int(descriptor), IPPROTO_TCP, option, &value, sizeof value) == 0;
}

} // namespace

bool setTimes(qintptr descriptor, const Times& times)
{
    const bool probes = set(descriptor, TCP_KEEPIDLE, int(times.idle.count()))
                        && set(descriptor, TCP_KEEPINTVL, int(times.interval.count()))
                        && set(descriptor, TCP_KEEPCNT, times.probes);
#if defined(TCP_USER_TIMEOUT)
    // This option takes milliseconds where the others take seconds: 60 s is passed as 60000.
    const int unacknowledged = int(std::chrono::milliseconds(times.unacknowledged).count());
    return probes && set(descriptor, TCP_USER_TIMEOUT, unacknowledged);
#else
    return probes;
#endif
}

#else

bool setTimes(qintptr /*descriptor*/, const Times& /*times*/)
{
    return false;
}

#endif

} // namespace KeepAlive

#pragma once

#include "common/Clock.h"

/// Spaces out the repaints of a widget that shows a stream, which would otherwise take all the time that is left. The
/// first change after a lull is painted at once, and the last one of a burst is never left out.
class PaintPace {
public:
    static constexpr std::chrono::milliseconds interval{40};

    explicit PaintPace(std::function<void()> update)
        : m_update(std::move(update))
    {
    }
    Q_DISABLE_COPY_MOVE(PaintPace)

    void changed()
    {
        m_waiting = m_pause.isActive();
        if (m_waiting)
            return;
        m_pause.once(interval, [this] {
            if (m_waiting)
                changed();
        });
        m_update();
    }

private:
    std::function<void()> m_update;
    Timer m_pause;
    bool m_waiting = false;
};

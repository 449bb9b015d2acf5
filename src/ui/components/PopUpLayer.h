#pragma once

#include "ui/components/PopUp.h"

#include <QList>
#include <QObject>
#include <QPointer>

/// Shows a window's pop-ups and callouts over its content, in opening order, and keeps input from what they cover.
class PopUpLayer : public QObject {
    Q_OBJECT

public:
    explicit PopUpLayer(QWidget* window);

    /// The layer of the window that `widget` is in, or null.
    static PopUpLayer* of(const QWidget* widget);

    /// Takes over a new pop-up and shows it on top of the others.
    template <std::derived_from<PopUp> T>
    T* open(T* popUp)
    {
        add(popUp);
        return popUp;
    }

    /// The open pop-ups, oldest first.
    QList<PopUp*> popUps() const;
    /// The newest open pop-up, or null.
    PopUp* top() const { return m_entries.isEmpty() ? nullptr : m_entries.last().popUp; }

    void removeAll();
    void removeAllButMessageBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        PopUp* popUp;
        /// Gets the focus back when the pop-up closes.
        QPointer<QWidget> focusBehind;
    };

    void add(PopUp* popUp);
    void remove(const QObject* popUp);
    void placeScrim();
    void followWindow();
    void guardFocus(QWidget* focused);
    bool stopsPointer(QEvent* event);
    bool takesBackKey(const QWidget* receiver, QEvent* event);
    bool stopsInput(QWidget* receiver, QEvent* event) const;

    QWidget* m_window;
    QWidget* m_scrim;
    QList<Entry> m_entries;
    bool m_portrait = false;
    bool m_sweeping = false;
    /// Counts openings and closings; with its value at the last two presses, it tells what a double tap has seen.
    unsigned m_changes = 0;
    unsigned m_changesAtPress = 0;
    unsigned m_changesAtEarlierPress = 0;
};

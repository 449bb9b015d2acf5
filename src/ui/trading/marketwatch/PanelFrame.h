#pragma once

#include "ui/components/Backgrounds.h"

#include <functional>

class BusyIndicator;
class IconButton;
class QHBoxLayout;

/// The frame of every panel of the market-watch screen: a header over a body. From left to right the header holds the
/// title, the panel's controls, the busy mark, the panel's icons and the screen's. Where the header is too short to
/// give the controls the width that they ask for, they move to a strip of their own under it.
class PanelFrame : public TexturedListBackground {
    Q_OBJECT

public:
    explicit PanelFrame(const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    /// Keeps the whole title in sight: where the header is short, the controls give way to it.
    void keepTitleWhole();

    /// The area under the header. Give it a layout, or fill it with one widget by `setContent`.
    QWidget* body() const { return m_body; }
    template <std::derived_from<QWidget> T>
    T* setContent(T* content)
    {
        fillBody(content);
        return content;
    }

    /// Takes over a control, such as a drop-down, and puts it after the title, or on the strip under the header.
    template <std::derived_from<QWidget> T>
    T* addControl(T* control)
    {
        insertControl(control);
        return control;
    }
    /// `description` is the icon's tool tip.
    IconButton* addIcon(const QString& picture, const QString& description, std::function<void()> action);
    /// For flip and zoom, which keep the right end whatever the panel adds later.
    IconButton* addScreenIcon(const QString& picture, const QString& description, std::function<void()> action);

    /// Shows the busy mark; the body stays usable.
    void setBusy(bool busy);
    bool isBusy() const;

signals:
    /// The header was tapped beside its controls.
    void headerTapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillBody(QWidget* content);
    void insertControl(QWidget* control);
    /// Puts the controls in the header if they fit there whole, else on the strip.
    void placeControls();
    int widthWithControls() const;
    IconButton* insertIcon(int position, IconButton* icon, std::function<void()> action);

    HeaderLabelBG* m_header;
    QHBoxLayout* m_row;
    QWidget* m_controls;
    HeaderLabelBG* m_strip;
    BusyIndicator* m_busyMark;
    QWidget* m_body;
    int m_screenIcons = 0;
};

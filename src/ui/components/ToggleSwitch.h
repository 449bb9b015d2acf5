#pragma once

#include "common/Bindable.h"

#include <QAbstractButton>

/// A two-position switch, with the caption of its position on the track. Checked means on.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT

public:
    enum class Skin {
        OnOff,
        /// On is the streaming mode, off the lite mode, under the names that the broker gives them.
        Streaming,
        /// On and off, with a smaller thumb.
        Small,
    };

    explicit ToggleSwitch(Skin skin = Skin::OnOff, QWidget* parent = nullptr);

    const QString& caption() const { return isChecked() ? m_onCaption : m_offCaption; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(Bindable<QString>& setting, QString& caption);

    Skin m_skin;
    QString m_onCaption = QStringLiteral("On");
    QString m_offCaption = QStringLiteral("Off");
};

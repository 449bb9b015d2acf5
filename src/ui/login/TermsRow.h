#pragma once

#include "ui/components/Button.h"

/// The box that accepts the broker's terms, beside the link that shows them.
class TermsRow : public QWidget {
    Q_OBJECT

public:
    explicit TermsRow(QWidget* parent = nullptr);

    CheckBox* const chkTC;

signals:
    void linkTapped();
};
